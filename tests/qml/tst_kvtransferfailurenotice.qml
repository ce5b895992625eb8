import QtQuick
import QtTest
import Kv 1.0 as Kv
import "qrc:/qml"
import "qrc:/qml/KvTransferFailure.js" as Failure

// The notice of files that did not reach the computer, against the real
// ObjectCopy and a connected simulated camera: a burst makes one notice,
// and shooting is never held up by it.
TestCase {
    id: test
    name: "KvTransferFailureNotice"
    when: windowShown

    KvTransferFailureNotice { id: notice }

    function test_fill_data() {
        return [
            { tag: "in order", template: "%1: %2 (%3)", values: ["A", "B", "C"], out: "A: B (C)" },
            { tag: "a value holding a marker stays as it is", template: "%1 / %2", values: ["cam%2", "x"],
              out: "cam%2 / x" },
            { tag: "translation in another order", template: "%3 - %1", values: ["A", "B", "C"], out: "C - A" }
        ]
    }
    function test_fill(data) {
        compare(Failure.fill(data.template, data.values), data.out)
    }

    // Every picture of bursts over twelve cameras is named; only past what
    // the notice keeps are the rest counted. However many come, only the
    // lines in view are laid out, and the list scrolls to its last line.
    // The notice lies on the screen with its frame, also when it grows low
    // on the screen while the window manager answers late (a busy machine).
    function test_lines_beyond_the_shown_ones_are_counted_data() {
        return [
            { tag: "twelve cameras' bursts", count: 26, more: 0 },
            { tag: "past what is kept", count: Failure.shownLines + 3, more: 3 },
            { tag: "a flood of twelve cameras on a full disk", count: 2160, more: 160 },
            { tag: "grown low on the screen", count: 60, more: 0, low: true }
        ]
    }
    function test_lines_beyond_the_shown_ones_are_counted(data) {
        function line(i) {
            return notice.lineText("P" + i + ".JPG", "", "Studio-" + (i % 12), Kv.ObjectCopy.TF_Full, true, false)
        }
        var list = findChild(notice.contentItem, "noticeList")
        var vx = notice.screen.virtualX, vy = notice.screen.virtualY
        var area = Qt.rect(utilities.availableDesktopX(vx, vy), utilities.availableDesktopY(vx, vy),
                           utilities.availableDesktopWidth(vx, vy), utilities.availableDesktopHeight(vx, vy))
        for (var i = 0; i < data.count; ++i) {
            objectcopy.objectTransferFailed("P" + i + ".JPG", "", "Studio-" + (i % 12), Kv.ObjectCopy.TF_Full, true,
                                            false)
            if (data.low && i === 0) {
                // framed by the manager, then put low and shown there
                tryVerify(function() { return !keyboard.managed() || frame().top > 0 })
                notice.y = area.y + area.height - 300
                tryVerify(function() { return shownFrame().y === notice.y - frame().top })
                keyboard.holdManager(true)
            } else if (data.low) {
                // each step of the growth one request to the manager
                waitForItemPolished(list)
            }
        }
        keyboard.holdManager(false)
        // once the manager has answered the last request
        tryVerify(function() { return shownFrame().height === notice.height + frame().top + frame().bottom })
        tryVerify(function() { var f = shownFrame(); return f.y >= area.y && f.y + f.height <= area.y + area.height },
                  5000, JSON.stringify([shownFrame(), area]))
        var lines = notice.text().split("\n")
        compare(lines.length, 1 + data.count - data.more + (data.more > 0 ? 1 : 0))
        compare(lines[1], line(0))
        var last = data.more > 0 ? qsTranslate("KvTransferFailureNotice", "transfer_failed_more").replace("%1", data.more)
                                 : line(data.count - 1)
        compare(lines[lines.length - 1], last)
        waitForItemPolished(list)
        var laidOut = 0
        for (var c = 0; c < list.contentItem.children.length; ++c)
            laidOut += list.contentItem.children[c].visible ? list.contentItem.children[c].height : 0
        verify(laidOut <= list.height + 2 * (list.cacheBuffer || 0) + 200, laidOut)
        compare(lastShown(list, data.more > 0), last)
    }

    // The notice as the screen shows it, with the window manager's frame
    // (the offscreen platform's is its own).
    function shownFrame() {
        var f = keyboard.frameOf(notice), m = frame()
        return f.width > 0 ? f : Qt.rect(notice.x - m.left, notice.y - m.top, notice.width + m.left + m.right,
                                         notice.height + m.top + m.bottom)
    }
    function frame() {
        return utilities.windowFrameMargins(notice)
    }

    // A notice of many lines stays on the screen, its button too, and its
    // list scrolls to the last line.
    function test_long_notice_scrolls() {
        for (var i = 0; i < 26; ++i)
            objectcopy.objectTransferFailed("P10000" + (10 + i) + ".JPG", "", "Studio-" + (i % 12), Kv.ObjectCopy.TF_Full,
                                            true, true)
        tryCompare(notice, "visible", true)
        compare(notice.text().split("\n").length, 27)
        verify(notice.height <= notice.screen.desktopAvailableHeight, notice.height)
        var list = findChild(notice.contentItem, "noticeList")
        waitForItemPolished(list)
        verify(list.contentHeight > list.height)
        compare(lastShown(list, false), notice.text().split("\n")[26])
    }

    // The last line of the list, scrolled to its end, whole in view. The
    // list knows the height of the lines it has not laid out only roughly:
    // its end is where it comes to rest.
    function lastShown(list, counted) {
        list.positionViewAtEnd()
        for (var i = 0; i < 5 && !list.atYEnd; ++i) {
            waitForItemPolished(list)
            list.contentY = list.originY + list.contentHeight - list.height
        }
        waitForItemPolished(list)
        var last = counted ? list.footerItem : list.itemAtIndex(list.count - 1)
        verify(last.y >= list.contentY && last.y + last.height <= list.contentY + list.height + 1,
               [last.y, last.height, list.contentY, list.height].join())
        return last.text
    }

    property string uuid: ""
    property string cameraName: ""

    function initTestCase() {
        if (!deviceAdapter.isCamerasConnected) {
            compare(deviceAdapter.adp_KVR_func_api_Init(), 1)
            verify(deviceAdapter.deviceSearch.startSearch(false, false, 1))
            tryVerify(function() { return deviceAdapter.searchList.length > 0 }, 10000)
            tryCompare(deviceAdapter.deviceSearch, "devSearchStatus", 0, 10000)
            compare(deviceAdapter.connectEnableDevice(), 1)
        }
        verify(deviceAdapter.isCamerasConnected)
        uuid = deviceAdapter.camera_list_get_selected_camera_uuid()
        cameraName = deviceAdapter.camera_list_get_camera_individual_id(uuid)
                || deviceAdapter.camera_list_get_camera_modelName(uuid)
        verify(cameraName !== "")
    }
    // the picture folder a test changed: [type, path]
    property var savedFolder: null
    function cleanup() {
        keyboard.holdManager(false)
        notice.close()
        keyboard.endElsewhere()
        if (savedFolder !== null) {
            applicationSettings.storeFolderUrl = savedFolder[1]
            applicationSettings.storeFolderType = savedFolder[0]
            savedFolder = null
        }
    }

    // Pictures the camera cannot hand over (objects it does not know): the
    // first opens the notice, the rest of the burst joins it.
    function test_burst_makes_one_notice() {
        var line = cameraName + ": the camera did not deliver it \u2013 a picture was not saved on the computer; "
                + "the camera's card keeps it."
        objectcopy.startObjectReqTransfer(0x7FFF0001, uuid)
        tryCompare(notice, "visible", true)
        compare(notice.modality, Qt.NonModal)
        objectcopy.startObjectReqTransfer(0x7FFF0002, uuid)
        compare(notice.text().split("\n"), [qsTranslate("KvTransferFailureNotice", "transfer_failed_intro"), line, line])
        // once closed, the next failure starts a notice of its own
        mouseClick(notice.okButton)
        verify(!notice.visible)
        objectcopy.startObjectReqTransfer(0x7FFF0003, uuid)
        tryCompare(notice, "visible", true)
        compare(notice.text().split("\n").length, 2)
    }

    // A notice of a window put away (a lost camera took the main window)
    // comes up all the same when the close asks for it: the close waits
    // for its answer, and nothing on the screen would give it.
    function test_notice_of_a_hidden_window_comes_forward() {
        var owner = createTemporaryQmlObject("import QtQuick.Window; Window { visible: false }", test)
        var held = createTemporaryQmlObject('import "qrc:/qml"; KvTransferFailureNotice { following: false }', owner)
        compare(held.transientParent, owner)
        held.report("P1000001.JPG", "No space left on device", "Studio-A", Kv.ObjectCopy.TF_Full, true, false)
        verify(!held.visible)
        verify(Kv.AwaitedAnswers.count > 0)
        Kv.AwaitedAnswers.bringForward()
        tryCompare(held, "visible", true)
        held.close()
    }

    // A failure told while the photographer types in another program, over
    // a box held back from the keyboard or none: the notice takes none of
    // the keys (the other program needs a manager to take the keyboard).
    function test_notice_leaves_the_keys_elsewhere_data() {
        return [{ tag: "nothing else up", box: false }, { tag: "a box held back", box: true }]
    }
    function test_notice_leaves_the_keys_elsewhere(data) {
        if (!keyboard.typeElsewhere())
            skip("another program's window needs a window manager (the wm run)")
        tryVerify(function() { return keyboard.keysGo() === "elsewhere" }, 10000)
        var box = null
        if (data.box) {
            box = createTemporaryQmlObject("import QtQuick.Window; Window { modality: Qt.ApplicationModal; "
                                           + "width: 200; height: 100 }", test)
            box.visible = true
            tryVerify(function() { return keyboard.shownBySystem(box) }, 5000)
        }
        objectcopy.startObjectReqTransfer(0x7FFF0001, uuid)
        tryCompare(notice, "visible", true)
        tryVerify(function() { return keyboard.shownBySystem(notice) }, 5000)
        verify(keyboard.typeText("a lazy turn "))
        tryVerify(function() { return keyboard.gotElsewhere().indexOf("(keysym 0x6e, n)") >= 0 }, 5000,
                  "the keys went to the program's windows")
        verify(keyboard.keysGo() === "elsewhere")
    }

    // A release into a folder that cannot be made: the picture the camera
    // sends is lost, and the notice says so. The folder passes the settings'
    // check (its parent takes files), but its name is longer than any file
    // system takes; one that fails the check would send the picture to the
    // default folder instead.
    function test_release_into_unusable_folder() {
        savedFolder = [applicationSettings.storeFolderType, applicationSettings.storeFolderUrl]
        applicationSettings.storeFolderType = Kv.ApplicationSettings.StoFolderType_User
        applicationSettings.storeFolderUrl = testFolder + "/" + "n".repeat(300) + "/pictures"
        compare(deviceAdapter.adp_KVR_func_api_Reg_NotifyCallback(), 1)
        deviceAdapter.adp_KVR_func_api_Rec_Ctrl_Release_one_shot()
        tryCompare(notice, "visible", true, 5000)
        // The picture by its name on the camera, to be found on the card.
        var line = notice.text().split("\n")[1]
        compare(line.replace(/P\d{7}\.JPG/, "P.JPG"), cameraName + ": the storage folder cannot be created or written "
                + "to \u2013 picture P.JPG was not saved on the computer; the camera's card keeps it.")
    }

    // Each cause reads as the photographer would say it, first; the disk's
    // own words come with a write failure. Then what became of the picture:
    // on the camera's card, or (store location "PC", no card) kept nowhere.
    // A picture is one on its camera, never a file of that name in the
    // folder (another camera's, often); a frame is named by its path here.
    function test_causes_data() {
        var card = " was not saved on the computer; the camera's card keeps it."
        return [
            { tag: "folder", cause: Kv.ObjectCopy.TF_Folder, path: "", onCamera: true, cardKeeps: true,
              line: "A1: the storage folder cannot be created or written to \u2013 a picture" + card },
            { tag: "camera", cause: Kv.ObjectCopy.TF_CameraRead, path: "P1000003.JPG", onCamera: true, cardKeeps: true,
              line: "A1: the camera did not deliver it \u2013 picture P1000003.JPG" + card },
            { tag: "disk", cause: Kv.ObjectCopy.TF_Write, path: "P1000003.JPG", onCamera: true, cardKeeps: true,
              line: "A1: the storage folder cannot be written to: No space left on device \u2013 picture P1000003.JPG"
                    + card },
            { tag: "full disk, store location PC", cause: Kv.ObjectCopy.TF_Full, path: "P1000003.JPG", onCamera: true,
              cardKeeps: false, line: "A1: the storage folder is full \u2013 picture P1000003.JPG was not kept." },
            { tag: "unwritable, store location PC", cause: Kv.ObjectCopy.TF_Write, path: "", onCamera: true,
              cardKeeps: false,
              line: "A1: the storage folder cannot be written to: No space left on device \u2013 a picture was not kept." },
            { tag: "a kind of file not saved", cause: Kv.ObjectCopy.TF_Format, path: "", onCamera: true, cardKeeps: true,
              line: "A1: it is a kind of file this program does not save \u2013 a picture" + card },
            { tag: "the close came first", cause: Kv.ObjectCopy.TF_Closed, path: "", onCamera: true, cardKeeps: true,
              line: "A1: the program closed before it arrived \u2013 a picture" + card },
            { tag: "the close cut the copy short", cause: Kv.ObjectCopy.TF_CutShort, path: "", onCamera: true,
              cardKeeps: true, line: "A1: the program closed while it was being copied \u2013 a picture" + card },
            { tag: "left hidden in a folder turned read-only, store location PC", cause: Kv.ObjectCopy.TF_LeftHidden,
              path: "P1000003.JPG", onCamera: true, cardKeeps: false, detail: "/p/.IMG_0001.jpg.part-Ab12Cd",
              line: "A1: it could not be put under its name; what arrived of it stays in the hidden file "
                    + "/p/.IMG_0001.jpg.part-Ab12Cd \u2013 picture P1000003.JPG was not saved under its own name." },
            { tag: "frame on the disk", cause: Kv.ObjectCopy.TF_Write, path: "/p/F_0001.jpg", onCamera: false,
              cardKeeps: true, line: "A1: /p/F_0001.jpg (the storage folder cannot be written to: No space left on device)" },
            { tag: "frames of a cut that ended", cause: Kv.ObjectCopy.TF_CameraRead, notCut: 12,
              line: "A1: 12 frames of the 6K/4K photo, still on the camera's card (the camera did not deliver it)" },
            { tag: "a burst of a count not told", cause: Kv.ObjectCopy.TF_CameraRead, notCut: -1,
              line: "A1: the frames of the 6K/4K photo, still on the camera's card (the camera did not deliver it)" },
            { tag: "a movie not offered", cause: Kv.ObjectCopy.TF_MovieNotOffered, path: "P1000004.MOV", onCamera: true,
              cardKeeps: true, line: "A1: the camera did not describe it properly, so it was not offered for import "
                                     + "\u2013 movie P1000004.MOV" + card }
        ]
    }
    function test_causes(data) {
        if (data.notCut)
            objectcopy.framesNotCut(Math.max(0, data.notCut), "camera lost", "A1", data.cause)
        else
            objectcopy.objectTransferFailed(data.path, data.detail || "No space left on device", "A1", data.cause,
                                            data.onCamera, data.cardKeeps)
        compare(notice.text().split("\n"), [qsTranslate("KvTransferFailureNotice", "transfer_failed_intro"), data.line])
        verify(notice.text().indexOf("check the cameras") < 0)
    }
}
