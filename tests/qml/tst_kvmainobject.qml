import QtQuick
import QtTest
import Kv 1.0 as Kv
import "qrc:/qml"

// The application object and the windows it starts with: a failing SDK start,
// the version update's stop steps, the server's notice shown as text, and
// the splash's version digits.
TestCase {
    id: test
    name: "KvMainObject"
    when: windowShown

    property var log: []

    function recorder(prefix, names, answer) {
        var o = {}
        names.forEach(function(n) {
            o[n] = function() {
                log.push(prefix + n)
                return answer ? answer(prefix + n) : Kv.Utilities.Ternary_True
            }
        })
        return o
    }

    function createMainObject(answer) {
        log = []
        var device = recorder("", ["adp_KVR_func_api_Init", "adp_KVR_func_api_Set_SendCommand_RetryType_Config",
            "adp_KVR_func_api_Set_SendCommand_TimeOutVal_Config", "adp_KVR_func_api_DbgLog_Config",
            "adp_KVR_func_api_Reg_NotifyCallback", "adp_KVR_func_api_Set_Awake_Msg",
            "adp_KVR_func_api_ptpip_Set_SendCommand_TimeOutVal_Config",
            "adp_KVR_func_api_ptpip_Set_SearchDev_TimeOutVal_Config", "adp_KVR_func_api_ptpip_Set_Pc_Name",
            "adp_KVR_func_api_ptpip_Set_Ip_Addr", "beginClose", "stopCallbackThread", "adp_KVR_func_api_CloseSession",
            "adp_KVR_func_api_Finish"], answer)
        device.deviceSearch = recorder("search.", ["stopSearch", "startSearch"])
        device.pictureWait = waitStandIn
        // A movie the window hands over joins what the close gave up.
        device.movieWithdrawnAtClose = function(handle) {
            givenUpStandIn.push({ camera: "Studio-A", object: handle, inFlight: false, movie: true, cardKeeps: false })
        }
        device.picturesGivenUpAtClose = function() { return givenUpStandIn }
        device.isFwupProcessing = function() { return firmwareRuns }
        device.camera_list_get_selected_camera_uuid = function() { return "uuid-A" }
        device.camera_list_get_camera_individual_id = function(uuid) { return uuid === "uuid-A" ? "Studio-A" : "" }
        // The exposure's picture is on its way once the camera was told to end it.
        device.endExposureAtClose = function() {
            log.push("endExposureAtClose")
            if (!exposureEnds)
                return Kv.Utilities.Ternary_False
            waitStandIn.remaining += 1
            return Kv.Utilities.Ternary_True
        }
        var component = Qt.createComponent("qrc:/qml/KvMainObject.qml")
        compare(component.status, Component.Ready, component.errorString())
        return made = createTemporaryObject(component, test, {
            sdkDevice: device,
            sdkFlash: recorder("flash.", ["adp_KVR_func_api_Reg_NotifyCallback", "stopCallbackThread"], answer),
            versionSource: recorder("version.", ["openURL"]),
            errorDialog: errorStandIn,
            folderNotice: folderStandIn,
            quitHandler: function() { log.push("quit") }
        })
    }

    // The program ends once the failures the stopped transfers sent have
    // come: the quit comes a turn of the event loop later.
    function compareLogSoon(expected) {
        tryVerify(function() { return log.length >= expected.length }, 5000)
        compare(log, expected)
    }

    // Up, a box waits for its answer.
    QtObject {
        id: errorStandIn
        property string text
        property int textFormat: Qt.AutoText
        property bool visible: false
        property Kv.AnswerHold hold: Kv.AnswerHold { count: errorStandIn.visible ? 1 : 0 }
    }

    // The back end's wait for the pictures on their way, and what the close
    // gave up.
    QtObject {
        id: waitStandIn
        property int remaining: 0
        property bool waiting: false
        signal ended(bool complete)
        function start() {
            waiting = remaining > 0
            if (waiting)
                log.push("wait.start")
            return waiting
        }
        function cancel() {
            log.push("wait.cancel")
            finish(false)
        }
        function finish(complete) {
            waiting = false
            ended(complete)
        }
    }
    property var givenUpStandIn: []
    property bool firmwareRuns: false
    property bool exposureEnds: true

    QtObject {
        id: folderStandIn
        property string text
        property int textFormat: Qt.AutoText
        property bool visible: false
        property Kv.AnswerHold hold: Kv.AnswerHold { count: folderStandIn.visible ? 1 : 0 }
    }

    // the picture folder a test changed: [type, path]
    property var savedFolder: null

    // the last application object made; the notices it holds back must not
    // reach the stand-ins once the next test has them
    property var made: null

    function cleanup() {
        waitStandIn.remaining = 0
        waitStandIn.waiting = false
        givenUpStandIn = []
        firmwareRuns = false
        exposureEnds = true
        if (made) {
            made.waitingNotices = []
            made.closeBox.visible = false
            if (made.mainWindow)
                made.mainWindow.failureNotice.visible = false
        }
        errorStandIn.text = ""
        errorStandIn.textFormat = Qt.AutoText
        errorStandIn.visible = false
        folderStandIn.text = ""
        folderStandIn.textFormat = Qt.AutoText
        folderStandIn.visible = false
        versionData.update_versionUpCheck = false
        if (savedFolder !== null) {
            applicationSettings.storeFolderType = savedFolder[0]
            applicationSettings.storeFolderUrl = savedFolder[1]
            savedFolder = null
        }
    }

    // A folder in the settings that pictures cannot go to is told at start,
    // before any picture goes to the default folder instead.
    function test_unusableFolderIsToldAtStart_data() {
        var S = Kv.ApplicationSettings
        return [
            { tag: "relative", type: S.StoFolderType_User, folder: "pictures", told: true },
            { tag: "link leading nowhere", type: S.StoFolderType_User, folder: testFolder + "/unplugged", told: true },
            { tag: "markup", type: S.StoFolderType_User, folder: "<b>pictures</b>", told: true },
            { tag: "usable", type: S.StoFolderType_User, folder: testFolder, told: false },
            { tag: "relative, default folder", type: S.StoFolderType_Default, folder: "pictures", told: false }
        ]
    }
    function test_unusableFolderIsToldAtStart(data) {
        savedFolder = [applicationSettings.storeFolderType, applicationSettings.storeFolderUrl]
        applicationSettings.storeFolderType = Kv.ApplicationSettings.StoFolderType_Default
        applicationSettings.storeFolderUrl = data.folder
        applicationSettings.storeFolderType = data.type
        var o = createMainObject()
        verify(o)
        wait(20)
        compare(folderStandIn.visible, data.told)
        compare(folderStandIn.text, data.told ? "The import folder in the settings file cannot be used:\n" + data.folder
                                                + "\nPictures are imported into the Pictures folder until it can be used "
                                                + "again at a later start, or until you choose an import folder in "
                                                + "Setting." : "")
        // the folder as it was typed, never as markup
        compare(folderStandIn.textFormat, data.told ? Qt.PlainText : Qt.AutoText)
    }

    function test_failingStartShowsTheErrorBox_data() {
        return [
            { tag: "init", failing: "adp_KVR_func_api_Init", error: true },
            { tag: "flash callback", failing: "flash.adp_KVR_func_api_Reg_NotifyCallback", error: true },
            { tag: "pc name", failing: "adp_KVR_func_api_ptpip_Set_Pc_Name", error: true },
            { tag: "all succeed", failing: "", error: false }
        ]
    }

    // The windows exist either way: a missing window document leaves its
    // member empty, the connect window is up.
    function test_failingStartShowsTheErrorBox(data) {
        var o = createMainObject(function(name) {
            return name === data.failing ? Kv.Utilities.Ternary_False : Kv.Utilities.Ternary_True
        })
        verify(o)
        compare(errorStandIn.visible, data.error)
        compare(errorStandIn.text, data.error ? "An internal error occurred." : "")
        compare(o.init_sdk(), !data.error)
        verify(o.connectWindow)
        compare(o.disconnectFlg, false)
        compare(log.indexOf("adp_KVR_func_api_Finish"), -1)
    }

    // With no window open the update still stops the search and both
    // callback threads before the SDK is finished; a page that does not
    // open is told and stops nothing.
    function test_versionUpdateStopsBeforeFinishing_data() {
        return [
            { tag: "page opened", opened: true, log: ["version.openURL", "beginClose", "search.stopSearch", "stopCallbackThread",
                  "flash.stopCallbackThread", "adp_KVR_func_api_CloseSession", "adp_KVR_func_api_CloseSession",
                  "adp_KVR_func_api_Finish", "quit"] },
            { tag: "address refused", opened: false, log: ["version.openURL"] }
        ]
    }
    function test_versionUpdateStopsBeforeFinishing(data) {
        var o = createMainObject()
        o.versionSource = recorder("version.", ["openURL"], function() { return data.opened })
        errorStandIn.visible = false
        log = []
        o.versionUpExec()
        compareLogSoon(data.log)
        compare(errorStandIn.visible, !data.opened)
        if (!data.opened)
            return
        // Closing the connect window afterwards does not finish the SDK again.
        log = []
        o.closeConnectWindow(null)
        compareLogSoon(["quit"])
    }

    // A lost camera puts the windows away without stopping anything; the
    // next close, once a camera is back or from the search window, still
    // stops the search, both threads and the sessions before the SDK goes.
    function test_closingAfterADisconnectStopsEverything_data() {
        return [
            { tag: "main window after a new connection", reconnect: true },
            { tag: "search window while searching", reconnect: false },
            { tag: "termination signal while the search window is up", reconnect: false, signal: true }
        ]
    }
    function test_closingAfterADisconnectStopsEverything(data) {
        var o = createMainObject()
        tryVerify(function() { return o.mainWindow && o.searchCameraListWindow }, 10000)
        o.initWindows(true)
        o.disconnectCompleted()
        verify(!o.mainWindow.visible)
        verify(log.indexOf("search.startSearch") >= 0)
        log = []
        if (data.reconnect) {
            o.initWindows(true)
            verify(o.mainWindow.visible)
            o.mainWindow.close()
        } else {
            o.searchCameraListWindow.visible = true
            if (data.signal)
                o.closeOnSignal()
            else
                o.searchCameraListWindow.close()
        }
        compareLogSoon(["beginClose", "search.stopSearch", "stopCallbackThread", "flash.stopCallbackThread",
                        "adp_KVR_func_api_CloseSession", "adp_KVR_func_api_Finish", "quit"])
    }

    // A camera taking new firmware is not left midway: the close is refused
    // with a word, and goes on once the update has ended. A termination
    // signal's close says so, for the signal to be kept.
    function test_closeRefusedWhileTheFirmwareIsUpdated_data() {
        return [ { tag: "window's close", signal: false }, { tag: "termination signal", signal: true } ]
    }
    function test_closeRefusedWhileTheFirmwareIsUpdated(data) {
        var o = createMainObject()
        tryVerify(function() { return o.mainWindow }, 10000)
        o.initWindows(true)
        log = []
        firmwareRuns = true
        // the signal's close: whether the close runs
        var close = function(runs) {
            if (data.signal)
                compare(o.closeOnSignal(), runs)
            else
                o.mainWindow.close()
        }
        close(false)
        verify(o.mainWindow.visible)
        compare(log, [])
        compare(folderStandIn.text, qsTranslate("KvMainObject", "close_refused_firmware"))
        folderStandIn.visible = false
        firmwareRuns = false
        close(true)
        tryVerify(function() { return log[log.length - 1] === "quit" }, 5000)
    }

    // The close first ends a bulb exposure and lets the pictures on their
    // way arrive, saying so, with a way to close at once; what it gives up
    // and what fails meanwhile is named in its box, and the program ends once
    // that and a failure notice still up are answered.
    function test_closeWaitsForPicturesOnTheirWay_data() {
        var stops = ["beginClose", "search.stopSearch", "stopCallbackThread", "flash.stopCallbackThread",
                     "adp_KVR_func_api_CloseSession", "adp_KVR_func_api_Finish"]
        var card = " was not saved on the computer; the camera's card keeps it."
        var fullDisk = function(o) {
            objectcopy.objectTransferFailed("P1000004.RW2", "No space left on device", "Studio-A",
                                            Kv.ObjectCopy.TF_Full, true, false)
        }
        // A movie recorded from the program, announced and listed; its
        // question a stand-in (the real one is a widget's).
        var questionsStandIn = function(o) {
            o.mainWindow.transferController.createDocument = function(name) {
                return Qt.createQmlObject("import QtQuick; QtObject { property string text; property bool visible; "
                                          + "signal yes; signal no; signal rejected; signal movieRecStatusUpdate; "
                                          + "function dismiss() { visible = false } }", test)
            }
        }
        var movieComes = function(o) {
            questionsStandIn(o)
            o.mainWindow.transferController.notifyObjectAdd()
            objectcopy.movieHandle = 70
            objectcopy.objectAddDataSize = 5 * 1048576
            objectcopy.setObjectAddStateValue(Kv.ObjectCopy.OAS_Movie_Confirm)
        }
        var drained = function(o) {
            compare(o.mainWindow.transferController.confirmMovieDialogs.length, 0)
            waitStandIn.remaining = 0
            waitStandIn.finish(true)
        }
        return [
            { tag: "termination signal while a movie is offered", signal: true,
              before: function(o) {
                  o.mainWindow.transferController.armMovieWatch()
                  movieComes(o)
                  tryVerify(function() { return o.mainWindow.transferController.confirmMovieDialogs.length === 1 }, 5000)
              },
              end: drained, givenUp: [], log: ["wait.start"].concat(stops),
              box: ["Studio-A: the program closed before it arrived \u2013 a movie" + card] },
            { tag: "a movie announced while the close waits",
              before: function(o) { o.mainWindow.transferController.armMovieWatch() }, during: movieComes,
              end: drained, givenUp: [], log: ["wait.start"].concat(stops),
              box: ["Studio-A: the program closed before it arrived \u2013 a movie" + card] },
            // Its recording started on the camera before the window could
            // watch for it: the close cuts it off all the same.
            { tag: "a movie offered while the close waits, not watched for",
              during: movieComes, end: drained, givenUp: [], log: ["wait.start"].concat(stops),
              box: ["Studio-A: the program closed before it arrived \u2013 a movie" + card] },
            // The question leaves with the window: its frames stay on the
            // card, counted by the back end's stop.
            { tag: "termination signal while a 6K/4K burst is offered", signal: true,
              before: function(o) {
                  questionsStandIn(o)
                  objectcopy.cut6K4KDataNum = 30
                  objectcopy.setCut6K4KStateValue(Kv.ObjectCopy.CT6K4K_Confirm)
                  verify(o.mainWindow.transferController.confirm6K4KDlg !== null)
              },
              end: function(o) {
                  compare(o.mainWindow.transferController.confirm6K4KDlg, null)
                  objectcopy.setCut6K4KStateValue(Kv.ObjectCopy.CT6K4K_Unknown)
                  drained(o)
              },
              givenUp: [], log: ["wait.start"].concat(stops, ["quit"]), box: [] },
            { tag: "queue drains", end: function(o) { waitStandIn.remaining = 0; waitStandIn.finish(true) },
              givenUp: [], log: ["wait.start"].concat(stops, ["quit"]), box: [] },
            { tag: "camera stops answering", end: function(o) { waitStandIn.finish(false) },
              givenUp: [{ camera: "Studio-A", inFlight: true, cardKeeps: false },
                        { camera: "Studio-B", inFlight: false, cardKeeps: true, file: "P1000007.JPG" }],
              log: ["wait.start"].concat(stops),
              box: ["Studio-A: the camera did not deliver it \u2013 a picture was not kept.",
                    "Studio-B: the program closed before it arrived \u2013 picture P1000007.JPG" + card] },
            { tag: "closed at once", end: function(o) { mouseClick(o.closeWaitWindow.closeNowButton) },
              givenUp: [{ camera: "Studio-B", inFlight: false, cardKeeps: false }],
              log: ["wait.start", "wait.cancel"].concat(stops),
              box: ["Studio-B: the program closed before it arrived \u2013 a picture was not kept."] },
            { tag: "closed at once, a movie announced behind the pictures",
              end: function(o) { mouseClick(o.closeWaitWindow.closeNowButton) },
              givenUp: [{ camera: "Studio-A", inFlight: false, movie: true, cardKeeps: false }],
              log: ["wait.start", "wait.cancel"].concat(stops),
              box: ["Studio-A: the program closed before it arrived \u2013 a movie" + card] },
            // Announced to the window watching for a recorded movie, and
            // named by the back end where the close left it: once.
            { tag: "closed at once, a still announced while the movie watch waits",
              before: function(o) { o.mainWindow.transferController.armMovieWatch() },
              during: function(o) { o.mainWindow.transferController.notifyObjectAdd() },
              end: function(o) { mouseClick(o.closeWaitWindow.closeNowButton) },
              givenUp: [{ camera: "Studio-A", inFlight: false, cardKeeps: true }],
              log: ["wait.start", "wait.cancel"].concat(stops),
              box: ["Studio-A: the program closed before it arrived \u2013 a picture" + card] },
            { tag: "closed at once, a movie announced while the movie watch waits",
              before: function(o) { o.mainWindow.transferController.armMovieWatch() },
              during: function(o) { o.mainWindow.transferController.notifyObjectAdd() },
              end: function(o) { mouseClick(o.closeWaitWindow.closeNowButton) },
              givenUp: [{ camera: "Studio-A", inFlight: false, movie: true, cardKeeps: false }],
              log: ["wait.start", "wait.cancel"].concat(stops),
              box: ["Studio-A: the program closed before it arrived \u2013 a movie" + card] },
            { tag: "closed at once while a picture was being copied",
              end: function(o) { mouseClick(o.closeWaitWindow.closeNowButton) },
              givenUp: [{ camera: "Studio-A", inFlight: true, cutShort: true, cardKeeps: true }],
              log: ["wait.start", "wait.cancel"].concat(stops),
              box: ["Studio-A: the program closed while it was being copied \u2013 a picture" + card] },
            { tag: "full disk while the close waits", during: fullDisk,
              end: function(o) { waitStandIn.remaining = 0; waitStandIn.finish(true) },
              givenUp: [], log: ["wait.start"].concat(stops),
              box: ["Studio-A: the storage folder is full \u2013 picture P1000004.RW2 was not kept."] },
            { tag: "failure notice up at the close", before: fullDisk,
              end: function(o) { waitStandIn.remaining = 0; waitStandIn.finish(true) },
              givenUp: [], log: ["wait.start"].concat(stops), box: [], notice: true,
              answers: [answerFailureNotice()] },
            // Every window of the close answered from the keyboard, as it
            // takes it when it shows.
            { tag: "closed at once by Return, box by Escape",
              end: function(o) { typeInto(o.closeWaitWindow, [Qt.Key_Return]) },
              givenUp: [{ camera: "Studio-B", inFlight: false, cardKeeps: false }],
              log: ["wait.start", "wait.cancel"].concat(stops), answerKeys: [Qt.Key_Escape],
              box: ["Studio-B: the program closed before it arrived \u2013 a picture was not kept."] },
            { tag: "closed at once by Escape, box by Enter",
              end: function(o) { typeInto(o.closeWaitWindow, [Qt.Key_Escape]) },
              givenUp: [{ camera: "Studio-B", inFlight: false, cardKeeps: false }],
              log: ["wait.start", "wait.cancel"].concat(stops), answerKeys: [Qt.Key_Enter],
              box: ["Studio-B: the program closed before it arrived \u2013 a picture was not kept."] },
            { tag: "closed at once by Tab then Space, box by Space",
              end: function(o) { typeInto(o.closeWaitWindow, [Qt.Key_Tab, Qt.Key_Space]) },
              givenUp: [{ camera: "Studio-B", inFlight: false, cardKeeps: false }],
              log: ["wait.start", "wait.cancel"].concat(stops), answerKeys: [Qt.Key_Space],
              box: ["Studio-B: the program closed before it arrived \u2013 a picture was not kept."] },
            // The Escape meant for the notice, pressed as the close's wait
            // window takes its place, is no "Close now".
            { tag: "failure notice up at the close, Escape as the wait shows", before: fullDisk,
              end: function(o) {
                  typeInto(o.closeWaitWindow, [Qt.Key_Escape], true)
                  verify(o.closeWaitWindow.visible)
                  waitStandIn.remaining = 0
                  waitStandIn.finish(true)
              },
              givenUp: [], log: ["wait.start"].concat(stops), box: [], notice: true,
              answers: [answerFailureNotice()] },
            { tag: "failure notice up at the close, answered by Return", before: fullDisk,
              end: function(o) { waitStandIn.remaining = 0; waitStandIn.finish(true) },
              givenUp: [], log: ["wait.start"].concat(stops), box: [], notice: true,
              answers: [answerFailureNotice([Qt.Key_Return])] },
            { tag: "failure notice minimised before the close",
              before: function(o) { fullDisk(o); minimise(o.mainWindow.failureNotice) },
              end: function(o) { waitStandIn.remaining = 0; waitStandIn.finish(true) },
              givenUp: [], log: ["wait.start"].concat(stops), box: [], notice: true, answers: [answerFailureNotice()] },
            { tag: "settings not saved during the close",
              answer: function(name) {
                  // told later, as the settings tell it
                  if (name === "adp_KVR_func_api_Finish")
                      Qt.callLater(function() {
                          applicationSettings.settingsNotSaved("/home/studio/.config", Kv.ApplicationSettings.SaveFail_DiskFull, "")
                      })
                  return Kv.Utilities.Ternary_True
              },
              end: function(o) { waitStandIn.remaining = 0; waitStandIn.finish(true) },
              givenUp: [], log: ["wait.start"].concat(stops), box: [], answers: [answerError("/home/studio/.config")] },
            { tag: "a notice waiting behind another",
              before: function(o) { o.showError("first", Qt.PlainText); o.showError("second", Qt.PlainText) },
              end: function(o) { waitStandIn.remaining = 0; waitStandIn.finish(true) },
              givenUp: [], log: ["wait.start"].concat(stops), box: [], answers: [answerError("first"), answerError("second")] },
            // A failure while the photographer works in the main window
            // takes the keyboard, with no manager to hand it over too.
            { tag: "failure notice answered by Return before the close",
              before: function(o) {
                  o.mainWindow.requestActivate()
                  tryVerify(function() { return keyboard.focusWindow() === o.mainWindow }, 5000)
                  fullDisk(o)
                  typeInto(o.mainWindow.failureNotice, [Qt.Key_Return])
                  // back to the main window, with no manager to hand it on
                  tryVerify(function() { return keyboard.keysGo() !== "nowhere" }, 5000, "the keyboard is nowhere")
              },
              end: function(o) { waitStandIn.remaining = 0; waitStandIn.finish(true) },
              givenUp: [], log: ["wait.start"].concat(stops, ["quit"]), box: [] },
            { tag: "bulb exposure open", remaining: 0,
              before: function(o) { o.mainWindow.bulbRecStartFlg = true },
              end: function(o) { waitStandIn.remaining = 0; waitStandIn.finish(true) },
              givenUp: [],
              log: ["endExposureAtClose", "wait.start"]
                   .concat(stops, ["quit"]), box: [] },
            { tag: "termination signal, camera stops answering", signal: true, end: function(o) { waitStandIn.finish(false) },
              givenUp: [{ camera: "Studio-A", inFlight: true, cardKeeps: false }],
              log: ["wait.start"].concat(stops),
              box: ["Studio-A: the camera did not deliver it \u2013 a picture was not kept."] },
            { tag: "bulb exposure the camera does not end",
              before: function(o) { o.mainWindow.bulbRecStartFlg = true; exposureEnds = false },
              end: function(o) { waitStandIn.remaining = 0; waitStandIn.finish(true) },
              givenUp: [{ camera: "Studio-A", inFlight: false, exposureOpen: true, cardKeeps: true }],
              log: ["endExposureAtClose", "wait.start"].concat(stops),
              box: ["Studio-A: the camera did not end the exposure; its shutter is still open \u2013 a picture was"
                    + " not kept."] }
        ]
    }
    // The keys typed, once the window has the keyboard, and once it takes
    // keys (`atOnce`: in its first moment).
    function typeInto(window, keys, atOnce) {
        tryVerify(function() { return keyboard.focusWindow() === window && (atOnce || keyboard.takesKeys(window)) },
                  5000)
        keys.forEach(function(key) { keyClick(key) })
    }
    // A notice answered from the keyboard, or by its button.
    function answer(notice, keys) {
        if (keys)
            typeInto(notice, keys)
        else
            mouseClick(notice.okButton)
    }
    // Minimised as its button does, where a window manager is.
    function minimise(w) {
        if (!keyboard.managed()) {
            w.showMinimized()
            return
        }
        tryVerify(function() { return keyboard.shownBySystem(w) }, 5000)
        tryVerify(function() {
            if (w.visibility !== Window.Minimized)
                keyboard.minimiseFromSystem(w)
            return w.visibility === Window.Minimized && !keyboard.shownBySystem(w)
        }, 5000)
    }
    // Each answer finds its box up, restored when it was minimised.
    function answerFailureNotice(keys) {
        return function(o) {
            var notice = o.mainWindow.failureNotice
            verify(notice.visible)
            tryVerify(function() {
                return notice.visibility !== Window.Minimized && (!keyboard.managed() || keyboard.shownBySystem(notice))
            }, 5000, "the notice stays minimised")
            answer(notice, keys)
        }
    }
    function answerError(text) {
        return function(o) {
            tryCompare(errorStandIn, "visible", true, 5000)
            verify(errorStandIn.text.indexOf(text) >= 0, errorStandIn.text)
            errorStandIn.visible = false
        }
    }
    SignalSpy {
        id: boxesWaitSpy
        target: Kv.AwaitedAnswers
        signalName: "forwardWanted"
    }
    function test_closeWaitsForPicturesOnTheirWay(data) {
        var o = createMainObject(data.answer)
        boxesWaitSpy.clear()
        tryVerify(function() { return o.mainWindow }, 10000)
        o.initWindows(true)
        if (data.before)
            data.before(o)
        compare(o.mainWindow.failureNotice.visible, data.notice === true)
        log = []
        waitStandIn.remaining = data.remaining === undefined ? 3 : data.remaining
        givenUpStandIn = data.givenUp.slice()
        var close = data.signal ? o.closeOnSignal : function() { o.mainWindow.close() }
        close()
        // Nothing stops while the pictures come; the window says so.
        verify(o.mainWindow.visible)
        var opening = log.slice()
        compare(opening[opening.length - 1], "wait.start")
        verify(o.mainWindow.bulbRecStartFlg === !exposureEnds)
        verify(o.closeWaitWindow.visible)
        compare(o.closeWaitWindow.text, "Pictures are still being saved on the computer (" + waitStandIn.remaining
                                         + " left). The program closes once they are saved.")
        // A second close meanwhile starts no second wait.
        close()
        compare(log, opening)
        // A failure meanwhile waits for the close's box.
        if (data.during)
            data.during(o)
        verify(!o.closeBox.visible)

        data.end(o)
        verify(!o.closeWaitWindow.visible)
        verify(!o.mainWindow.visible)
        // The program ends, or its box shows, once the failures on their
        // way have come.
        if (data.box.length === 0 && !data.answers) {
            compareLogSoon(data.log)
            verify(!o.closeBox.visible)
            return
        }
        if (data.answers) {
            // Not before every box waiting is answered.
            tryVerify(function() { return boxesWaitSpy.count > 0 }, 5000)
            data.answers.forEach(function(step) {
                compare(log, data.log)
                step(o)
            })
            compareLogSoon(data.log.concat(["quit"]))
            verify(!o.closeBox.visible)
            return
        }
        tryCompare(o.closeBox, "visible", true, 5000)
        compare(log, data.log)
        compare(o.closeBox.modality, Qt.ApplicationModal)
        compare(o.closeBox.text().split("\n"), [qsTranslate("KvTransferFailureNotice", "transfer_failed_intro_close")]
                                             .concat(data.box))
        answer(o.closeBox, data.answerKeys)
        compareLogSoon(data.log.concat(["quit"]))
    }

    // The camera's name is shown as typed, whatever markup it holds.
    function test_connectionErrorMessage_data() {
        return [
            { tag: "ordinary name", name: "DC-S1" },
            { tag: "markup in the name", name: "<b>x</b><img src='http://127.0.0.1:9/id.png'>" }
        ]
    }
    function test_connectionErrorMessage(data) {
        var o = createMainObject()
        o.notifyConnectErrorMessage(0, data.name, 26)
        verify(errorStandIn.visible)
        compare(errorStandIn.text, "Failed to connect to the camera.\r\n\r\nCamera : " + data.name
                + "\r\nError code : 0x0000001A\r\n")
        compare(errorStandIn.textFormat, Qt.PlainText)
    }

    // What the last ending did not keep when the display went is told once,
    // as the main window first shows with its notice; a start closed from
    // the search window before that leaves it for the next.
    function test_lastEndingToldOnce_data() {
        return [
            { tag: "the main window shows", closedFromSearch: false },
            { tag: "the start before closed from the search window", closedFromSearch: true }
        ]
    }
    function test_lastEndingToldOnce(data) {
        // The file beside the settings, read at each start, gone once told.
        var file = [{ camera: "Studio-A", object: 2, file: "P1000002.JPG", cardKeeps: true },
                    { camera: "Studio-B", object: 7, file: "", cardKeeps: false },
                    // storage "PC", where the card keeps no picture but its movies
                    { camera: "Studio-C", object: 9, file: "", cardKeeps: false, movie: true }]
        var told = 0
        function start() {
            var o = createMainObject()
            tryVerify(function() { return o.mainWindow }, 10000)
            o.lastEnding = { pictures: file, told: function() { file = []; ++told } }
            return o
        }
        if (data.closedFromSearch) {
            var first = start()
            first.closeSearchCameraListWindow(null)
            tryVerify(function() { return log.indexOf("quit") >= 0 }, 5000)
            compare(told, 0)
        }
        var o = start()
        var notice = o.mainWindow.failureNotice
        verify(!notice.visible)
        o.initWindows(true)
        compare(notice.notice.lines.length, 3)
        verify(notice.text().indexOf("Studio-B: " + qsTranslate("KvTransferFailureNotice", "transfer_failed_display_gone"))
               >= 0, notice.text())
        // By its name on the card where the last ending had it.
        verify(notice.text().indexOf("\u2013 picture P1000002.JPG was not saved") >= 0, notice.text())
        verify(notice.text().indexOf("\u2013 a movie was not saved on the computer; the camera's card keeps it") >= 0,
               notice.text())
        o.initWindows(true)
        compare(notice.notice.lines.length, 3)
        compare(told, 1)
        notice.visible = false
    }

    function test_versionNoticeIsText() {
        var o = createMainObject()
        var dialog = o.versionUpDialog
        verify(!dialog.visible)
        versionData.now_appName = "KAVRO Rozado 2.12"
        versionData.update_notice = "<b>Fixes</b><img src='http://x.example/a.png'>\\nMore"
        versionData.update_versionUpCheck = true
        versionData.update_xmlFileReadCompleted = true
        tryCompare(dialog, "visible", true)
        compare(dialog.noticeText.text,
                "<HTML>&lt;b&gt;Fixes&lt;/b&gt;&lt;img src=&#39;http://x.example/a.png&#39;&gt;<br>More</HTML>")
        compare(dialog.title, "KAVRO Rozado 2.12")
        dialog.noButton.clicked()
        verify(!dialog.visible)
        versionData.update_versionUpCheck = false
    }

    // The notices of the start, the offer of a newer version and the
    // connection errors come one after the other: a box is modal and the
    // offer stays on top. Each is told once, and the errors of a session
    // that has ended are not told after it.
    function test_noticesComeOneAtATime_data() {
        var folder = function(o) { o.storeFolderUnusable("/media/unplugged/Shots") }
        var offer = function(o) {
            versionData.update_versionUpCheck = true
            versionData.update_xmlFileReadCompleted = false
            versionData.update_xmlFileReadCompleted = true
        }
        var error = function(name) { return function(o) { o.notifyConnectErrorMessage(0, name, 26) } }
        var notSaved = function(cause) {
            return function(o) { applicationSettings.settingsNotSaved("/home/studio/.config", cause, "system words") }
        }
        var connect = function(o) { o.initWindows(true) }
        var end = function(o) { o.disconnectCompleted() }
        var attemptBegins = function(o) { o.connectAttemptBegins() }
        var attemptEnds = function(o) { o.connectAttemptEnds() }
        var pageNotOpened = function(o) {
            o.versionSource = recorder("version.", ["openURL"], function() { return false })
            o.versionUpExec()
        }
        var failures = [offer]
        for (var i = 0; i < 10; ++i)
            failures.push(error(["DC-S1", "DC-S5", "DC-G9"][i % 3]))
        // Forty cameras fail behind the offer: the first 32 are told.
        var many = [offer], told = ["offer"]
        for (var c = 10; c < 50; ++c) {
            many.push(error("Studio " + c))
            if (c < 42)
                told.push("Studio " + c)
        }
        return [{ tag: "refused folder, then a newer version", asked: [folder, offer], shown: ["folder", "offer"] },
                { tag: "newer version, then a connection error", asked: [offer, error("DC-S1")],
                  shown: ["offer", "DC-S1"] },
                { tag: "ten failures of three cameras behind the offer", asked: failures,
                  shown: ["offer", "DC-S1", "DC-S5", "DC-G9"] },
                { tag: "the error on the screen again", asked: [error("DC-S1"), error("DC-S1")], shown: ["DC-S1"] },
                { tag: "session ended with its box up", asked: [connect, error("DC-S1"), error("DC-S5"), folder,
                  end, error("DC-G9")], shown: ["folder", "DC-G9"] },
                { tag: "session ended behind the folder notice", asked: [folder, connect, error("DC-S1"), end],
                  shown: ["folder"] },
                { tag: "session ended with the update page's error up", asked: [pageNotOpened, connect,
                  error("DC-S1"), end], shown: ["update page"] },
                { tag: "attempt that did not connect", asked: [error("DC-S1"), error("DC-S5"), end],
                  shown: ["DC-S1", "DC-S5"] },
                { tag: "session ended inside its attempt's errors", asked: [connect, attemptBegins, error("DC-S1"),
                  end, error("DC-S5"), attemptEnds, error("DC-G9")], shown: ["DC-G9"] },
                { tag: "more failures than can wait", asked: many, shown: told },
                { tag: "settings not saved twice", asked: [notSaved(Kv.ApplicationSettings.SaveFail_DiskFull),
                  notSaved(Kv.ApplicationSettings.SaveFail_DiskFull)],
                  shown: ["\n/home/studio/.config\nThe disk is full.\n"] },
                { tag: "settings not saved, other cause", asked: [notSaved(Kv.ApplicationSettings.SaveFail_Other)],
                  shown: ["\nsystem words\n"] },
                { tag: "settings file refused", asked: [notSaved(Kv.ApplicationSettings.SaveFail_NotAFile)],
                  shown: ["\nsystem words is not an ordinary file"] },
                { tag: "settings file too large", asked: [notSaved(Kv.ApplicationSettings.SaveFail_SettingsTooLarge)],
                  shown: ["the Pictures folder with the default file names"] }]
    }
    function test_noticesComeOneAtATime(data) {
        var o = createMainObject()
        data.asked.forEach(function(ask) { ask(o) })
        var boxes = [o.versionUpDialog, folderStandIn, errorStandIn]
        data.shown.forEach(function(name) {
            var box = name === "offer" ? boxes[0] : name === "folder" ? boxes[1] : boxes[2]
            tryCompare(box, "visible", true)
            compare(boxes.filter(function(b) { return b.visible }).length, 1, "shown over the notice on the screen")
            if (box === errorStandIn)
                verify(box.text.indexOf(name) > 0, box.text)
            // the offer answered with its No, a box with its button
            if (box === o.versionUpDialog)
                box.noButton.clicked()
            else
                box.visible = false
        })
        wait(20)
        compare(boxes.filter(function(b) { return b.visible }).length, 0, "still told: " + errorStandIn.text)
    }

    Component {
        id: splashComponent
        KvSplashWindow {}
    }

    function test_splashShowsTheVersionDigits() {
        var splash = createTemporaryObject(splashComponent, test)
        verify(splash.visible)
        compare(splash.width, 480)
        compare(splash.versionRow.x, 80)
        compare(splash.versionRow.y, splash.height / 2 + 20)
        var sources = []
        for (var i = 0; i < splash.versionRow.children.length; ++i) {
            var c = splash.versionRow.children[i]
            if (c.source !== undefined)
                sources.push(String(c.source))
        }
        compare(sources, ["qrc:/images/449_splash_ver.svg", "qrc:/images/449_splash_2.svg",
                          "qrc:/images/449_splash_dot.svg", "qrc:/images/449_splash_1.svg",
                          "qrc:/images/449_splash_2.svg", ""])
    }

    // The main window's power-saving wait keeps its flag in the back end.
    function test_powerSavingWaitFlagIsWritable() {
        compare(deviceAdapter.isPowerSavingWaitDialogOpen, false)
        deviceAdapter.isPowerSavingWaitDialogOpen = true
        compare(deviceAdapter.isPowerSavingWaitDialogOpen, true)
        deviceAdapter.isPowerSavingWaitDialogOpen = false
    }

    Component {
        id: connectWindowComponent
        KvConnectWindow {}
    }

    // The search reports from its thread: an interface busy through a whole
    // search, right after the search before ended, hears of its end, once.
    function test_searchEndHeardWhileTheInterfaceIsBusy_data() {
        return [{ tag: "busy 3 s", busy: 3000 }, { tag: "busy 1.5 s", busy: 1500 }]
    }
    function test_searchEndHeardWhileTheInterfaceIsBusy(data) {
        if (!deviceAdapter.isCamerasConnected)
            compare(deviceAdapter.adp_KVR_func_api_Init(), 1)
        var window = createTemporaryObject(connectWindowComponent, test)
        var ends = []
        window.searchCompleted.connect(function(background) { ends.push(background) })
        var search = function() { verify(deviceAdapter.deviceSearch.startSearch(false, false, 1)) }
        if (deviceAdapter.deviceSearch.devSearchStatus !== Kv.DeviceSearch.DEVSEARCH_STATUS_Stop) {
            search()
            tryVerify(function() { return ends.length === 1 }, 10000)
            ends = []
        }
        search()
        interfaceThread.block(data.busy)
        tryVerify(function() { return ends.length > 0 }, 10000)
        wait(20)
        compare(ends, [false])
        verify(!window.visible)
    }

    // The windows are built asynchronously; a search or a connection that
    // ends first must still leave its window on the screen once it exists.
    function test_earlyAnswersReachWindowsBuiltLater() {
        var main = createMainObject()
        main.searchCompleted(false)
        tryVerify(function() { return main.searchCameraListWindow && main.searchCameraListWindow.visible }, 10000)
        main.initWindows(true)
        tryVerify(function() { return main.mainWindow && main.mainWindow.visible }, 10000)
        main.hideSearchWindow()
        main.initWindows(false)
        verify(!main.mainWindow.visible)
    }
}
