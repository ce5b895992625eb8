import QtQuick
import QtTest
import Kv 1.0 as Kv
import "qrc:/qml"
import "qrc:/qml/KvMainFunction.js" as Main
import "qrc:/qml/KvSubFunction.js" as Sub
import "Drawn.js" as Drawn

// The main window against a connected simulated camera: its buttons follow
// the camera's offer, a change reaches the camera, and the shutter, AF/AE
// and movie buttons drive it.
TestCase {
    id: test
    name: "KvMainWindow"
    when: windowShown

    readonly property var u: Kv.Utilities

    KvMainWindow {
        id: win
    }
    // the same catalogue the window's buttons use
    KvOptionComponentsProvider {
        id: provider
    }

    SignalSpy {
        id: afaeStartSpy
        target: win
        signalName: "afaeStart"
    }
    SignalSpy {
        id: afaeStopSpy
        target: win
        signalName: "afaeStop"
    }

    SignalSpy {
        id: previewPopupSpy
        target: win
        signalName: "changePreviewTypePopup"
    }
    SignalSpy {
        id: previewWindowSpy
        target: win
        signalName: "changePreviewTypeWindow"
    }

    SignalSpy {
        id: forwardedSpy
        target: win
    }

    function initTestCase() {
        if (!deviceAdapter.isCamerasConnected) {
            compare(deviceAdapter.adp_KVR_func_api_Init(), 1)
            verify(deviceAdapter.deviceSearch.startSearch(false, false, 1))
            tryVerify(function() { return deviceAdapter.searchList.length > 0 }, 10000)
            tryCompare(deviceAdapter.deviceSearch, "devSearchStatus", 0, 10000)
            compare(deviceAdapter.connectEnableDevice(), 1)
        }
        verify(deviceAdapter.isCamerasConnected)
        // the camera-event worker runs the queued writes, as after the shell's start
        compare(deviceAdapter.adp_KVR_func_api_Reg_NotifyCallback(), 1)
        // what the camera offers, read as the shell does after connecting
        verify(Sub.get_sdk_capability(null))
        win.cameraValueGetComplete()
    }

    // the dials a row turned, turned back after it: [camera, setting, code]
    property var dialled: []
    function cleanup() {
        dialled.forEach(function(d) { simulator.turnDial(d[0], d[1], d[2]) })
        dialled = []
        if (bodies.length > 0) {
            var left = deviceAdapter.camera_list_get_number_of_displayed_camera() - bodies.length
            bodies.forEach(function(b) { simulator.unplug(b) })
            tryVerify(function() { return deviceAdapter.camera_list_get_number_of_displayed_camera() === left }, 10000)
            bodies = []
        }
        keyboard.answerActivationAsWindowManager(null)
        // the camera's filter session ends with the filter window's Cancel only
        var filter = win.movieQualityPopup.filterWindow
        if (filter && filter.visible)
            filter.reject()
        win.popupClose()
    }

    // The window at full height, where every button is drawn.
    function showExpanded() {
        win.show()
        tryCompare(win.contentItem, "height", win.height)
        if (win.compact) {
            win.toggleSize()
            tryCompare(win, "height", 669, 2000)
        }
    }

    function test_buttons_follow_the_offer_data() {
        return [
            { tag: "white balance", button: "whiteBalanceButton", target: "whiteBalance" },
            { tag: "iso", button: "isoButton", target: "iso" },
            { tag: "aperture", button: "apertureButton", target: "aperture" },
            { tag: "shutter speed", button: "shutterSpeedButton", target: "shutterSpeed" },
            { tag: "picture size", button: "pictureSizeButton", target: "pictureSize" },
            { tag: "picture quality", button: "pictureQualityButton", target: "imgInfoQuality" },
            { tag: "focus mode", button: "focusModeButton", target: "focusMode" },
            { tag: "AF mode", button: "afModeButton", target: "autoFocusMode" },
            { tag: "photo style", button: "photoStyleButton", target: "photoStyle" },
            { tag: "metering", button: "meteringButton", target: "meteringMode" },
            { tag: "colour temperature", button: "colorTemperatureButton", target: "whiteBalanceKSet" },
            // the camera's shutter angles are hundredths of a degree
            { tag: "shutter angle", button: "shutterSpeedButton", target: "shutterSpeedAngle", dial: ["ssGain", 2],
              text: "180d" }
        ]
    }
    function test_buttons_follow_the_offer(data) {
        var button = win[data.button]
        if (data.dial)
            dialled = simulator.connectedCameras().map(function(c) {
                return [c, data.dial[0], simulator.turnDial(c, data.dial[0], data.dial[1])]
            })
        tryCompare(button, "target", data.target, 5000)
        verify(deviceAdapter[data.target + "CapabilityNum"]() >= 2)
        compare(button.value, deviceAdapter[data.target])
        if (data.text !== undefined)
            compare(button.optionText, data.text)
        verify(button.enabled)
        button.isForcedDisable = true
        button.optionSelect(deviceAdapter[data.target])
        verify(!button.enabled)
        button.isForcedDisable = false
        button.optionSelect(deviceAdapter[data.target])
        verify(button.enabled)
    }

    function test_change_reaches_the_camera() {
        var button = win.whiteBalanceButton
        var before = deviceAdapter.whiteBalance
        var v = -1
        for (var i = 0; i < provider.whiteBalance.length && v === -1; ++i) {
            var candidate = provider.whiteBalance[i].properties.value
            if (candidate !== before && deviceAdapter.whiteBalanceCapability(candidate) === u.Ternary_True)
                v = candidate
        }
        verify(v !== -1)
        button.valueChangeFlg = true
        button.value = v
        tryCompare(deviceAdapter, "whiteBalance", v, 5000)
        // a fresh read of the camera shows it, and the button with it
        compare(deviceAdapter.adp_KVR_func_api_WB_GetCapability(), 1)
        tryCompare(deviceAdapter, "whiteBalance", v, 5000)
        tryCompare(button, "value", v, 5000)
    }

    // A list opens with the camera's current value in view, wherever it
    // lies in the list, and inside the window.
    function test_lists_open_on_the_current_value_data() {
        return [{ tag: "white balance", button: "whiteBalanceButton" },
                { tag: "drive mode", button: "driveModeButton" }]
    }
    function test_lists_open_on_the_current_value(data) {
        var shown = win.visible
        showExpanded()
        var button = win[data.button]
        Drawn.click(test, win, button)
        var popup = button.driveModePopup ? button.driveModePopup : button.popup
        tryCompare(popup, "visible", true)
        Drawn.checkedInView(test, popup)
        verify(Drawn.inside(win, popup.frame))
        win.visible = shown
    }

    // The creative-video list, opened from its entry of the recording-mode
    // list, closes with that list and stays with the drive mode's.
    function test_creative_video_list_closes_with_the_recording_mode_data() {
        return [{ tag: "recording mode refreshed", refresh: "recordingModeSetting", stays: false },
                { tag: "drive mode refreshed", refresh: "driveModeSetting", stays: true }]
    }
    function test_creative_video_list_closes_with_the_recording_mode(data) {
        var shown = win.visible
        showExpanded()
        // a custom mode, which offers the recording modes with creative video among them
        var custom = utilities.enumRecordingModeToVal(u.RM_Custom1)
        var modes = simulator.connectedCameras().map(function(c) { return [c, simulator.turnDial(c, "recordingMode", custom)] })
        tryCompare(win.recordingModeButton, "target", "recordingMode", 5000)
        Drawn.click(test, win, win.recordingModeButton)
        tryCompare(win.recordingModeButton.popup, "visible", true)
        var entry = win.recordingModeButton.popup.objects.filter(function(o) { return o.target === "creativeVideoAE" })[0]
        entry.clickSub()
        var list = entry.popup
        tryCompare(list, "visible", true)
        win[data.refresh]()
        compare(list.visible, data.stays)
        win.popupClose()
        modes.forEach(function(m) { simulator.turnDial(m[0], "recordingMode", m[1]) })
        tryVerify(function() { return win.recordingModeButton.target !== "recordingMode" }, 5000)
        win.visible = shown
    }

    // Escape closes every popup the window's buttons open, as a press beside
    // it or its Cancel does: a list over the window, a window of its own, a
    // list over such a window. The popups it was opened over stay, and the
    // next Escape closes the next of them: the focus goes back to the window
    // a closed popup was opened over without a click. Each row opens its
    // popups with clicks and gives them outermost first, each with the window
    // the key goes to; a row may close the innermost another way than Escape.
    property var modesBefore: []
    function test_popups_close_on_escape_data() {
        var inMain = function(popup) { return [popup, win] }
        var own = function(popup) { return [popup, popup] }
        var click = function(window, item) { Drawn.click(test, window, item) }
        // what the user clicks in a window of its own has the window's focus
        // first, as the click gives it
        var clickIn = function(window, item) {
            window.requestActivate()
            tryVerify(function() { return keyboard.focusWindow() === window && window.activeFocusItem !== null })
            click(window, item)
        }
        var photoStyle = function() { click(win, win.photoStyleButton) }
        var movieQuality = function() { click(win, win.movieQualityButton) }
        var filter = function() {
            movieQuality()
            tryVerify(function() { return win.movieQualityPopup.refineButton.visible })
            clickIn(win.movieQualityPopup, win.movieQualityPopup.refineButton)
        }
        var filterOverList = function() {
            return [own(win.movieQualityPopup), own(win.movieQualityPopup.filterWindow)]
        }
        return [
            { tag: "number list", open: function() { click(win, win.isoButton) },
              popups: function() { return [inMain(win.generalPopup)] } },
            { tag: "value list", open: function() { click(win, win.whiteBalanceButton) },
              popups: function() { return [inMain(win.generalPopup)] } },
            { tag: "shooting mode", open: function() { click(win, win.recordingModeButton) },
              popups: function() { return [inMain(win.recordingModeButton.popup)] } },
            { tag: "drive mode", open: function() { click(win, win.driveModeButton) },
              popups: function() { return [inMain(win.driveModeButton.driveModePopup)] } },
            { tag: "self-timer", open: function() {
                click(win, win.driveModeButton)
                var first = win.driveModeButton.driveModePopup
                tryCompare(first.frame, "height", first.frame.finalHeight)
                var entry = first.objects.filter(function(o) { return o.value === u.DM_SelfTimer })[0]
                // scrolled to, where the list is longer than its frame
                first.list.contentY = Math.min(entry.y, first.list.contentHeight - first.list.height)
                click(win, entry)
            }, popups: function() { return [inMain(win.driveModeButton.selfTimerPopup)] } },
            { tag: "creative control", open: function() {
                // the mode dial turned at the camera
                var cameras = simulator.connectedCameras()
                modesBefore = cameras.map(function(c) { return [c, simulator.turnDial(c, "recordingMode", 4)] })
                tryCompare(win.recordingModeButton, "popup", win.ccPopup, 5000)
                click(win, win.recordingModeButton)
            }, popups: function() { return [own(win.ccPopup)] },
              after: function() {
                modesBefore.forEach(function(m) { simulator.turnDial(m[0], "recordingMode", m[1]) })
                tryVerify(function() { return win.recordingModeButton.popup !== win.ccPopup }, 5000)
            } },
            { tag: "white-balance tuning", open: function() { click(win, win.wbAdjustButton) },
              popups: function() { return [own(win.wbPopup)] } },
            { tag: "photo style", open: photoStyle, popups: function() { return [own(win.photoStylePopup)] } },
            { tag: "photo style's list", open: function() {
                photoStyle()
                clickIn(win.photoStylePopup, win.photoStylePopup.styleButton)
            }, popups: function() {
                return [own(win.photoStylePopup), [win.photoStylePopup.optionPopup, win.photoStylePopup]]
            } },
            { tag: "movie quality", open: movieQuality, popups: function() { return [own(win.movieQualityPopup)] } },
            { tag: "movie-quality filter", open: filter, popups: filterOverList },
            // the filter closed its other ways gives the list the keyboard as its Escape does
            { tag: "movie-quality filter's Cancel", open: filter, popups: filterOverList,
              close: function(window) { clickIn(window, window.cancelButton) } },
            { tag: "movie-quality filter's OK", open: filter, popups: filterOverList,
              close: function(window) { clickIn(window, window.okButton) } },
            { tag: "movie-quality filter's system close", open: filter, popups: filterOverList,
              close: function(window) { keyboard.closeFromSystem(window) } },
            // a manager that gives the main window the focus after the list asked for it
            { tag: "movie-quality filter's OK, the manager late", manager: "late", open: filter,
              popups: filterOverList, close: function(window) { clickIn(window, window.okButton) } },
            // the hand-back ends with the hide: the main window activated later keeps the keyboard
            { tag: "movie-quality filter's OK, the main window later", manager: "none", open: filter,
              popups: filterOverList, close: function(window) {
                clickIn(window, window.okButton)
                tryVerify(function() { return keyboard.focusWindow() === win.movieQualityPopup })
                tryVerify(function() { return !window.handingBack }, 1000, "the hand-back outlived its moment")
                win.requestActivate()
                tryVerify(function() { return keyboard.focusWindow() === win })
                wait(50)
                compare(keyboard.focusWindow(), win, "the list took the keyboard")
                win.movieQualityPopup.requestActivate()
            } },
            { tag: "movie-quality filter's list", open: function() {
                filter()
                var window = win.movieQualityPopup.filterWindow
                clickIn(window, findChild(window.contentItem, "moviePixelButton"))
            }, popups: function() {
                var window = win.movieQualityPopup.filterWindow
                return [own(win.movieQualityPopup), own(window), [window.detailPopup, window]]
            } }
        ]
    }
    function test_popups_close_on_escape(data) {
        var shown = win.visible
        showExpanded()
        keyboard.answerActivationAsWindowManager(data.manager === "none" ? null : win, data.manager === "late")
        data.open()
        var popups = data.popups()
        for (var i = 0; i < popups.length; ++i)
            tryCompare(popups[i][0], "visible", true)
        for (var j = popups.length - 1; j >= 0; --j) {
            // The key goes to the window the user works in, not to the popup.
            var window = popups[j][1]
            if (j === popups.length - 1)
                window.requestActivate()
            tryVerify(function() {
                return keyboard.managerAnswered() && keyboard.focusWindow() === window && window.activeFocusItem !== null
            }, 5000, "the focus is in " + window)
            if (data.close && j === popups.length - 1)
                data.close(window)
            else
                keyClick(Qt.Key_Escape)
            tryCompare(popups[j][0], "visible", false)
            for (var k = 0; k < j; ++k)
                verify(popups[k][0].visible, "Escape closed " + popups[k][0] + " too")
        }
        tryVerify(function() { return keyboard.focusWindow() === win && win.activeFocusItem !== null }, 5000,
                  "the focus is back in the main window")
        if (data.after)
            data.after()
        win.visible = shown
    }

    // A popup that is a window of its own (but the movie-quality list, which
    // a press beside it closes) is modal: the system's close of the window is
    // refused while it is open. The program's own close closes whichever
    // popup is open, and then the window.
    function test_popups_close_with_the_window_data() {
        return test_popups_close_on_escape_data().filter(function(r) { return !r.close })
    }
    function test_popups_close_with_the_window(data) {
        var shown = win.visible
        showExpanded()
        data.open()
        var popups = data.popups()
        for (var i = 0; i < popups.length; ++i)
            tryCompare(popups[i][0], "visible", true)
        var own = popups.filter(function(p) { return p[0] === p[1] && p[0] !== win.movieQualityPopup })
        var modal = own.length > 0 ? own[own.length - 1][0] : null
        compare(keyboard.modalWindow(), modal)
        if (modal) {
            keyboard.closeFromSystem(win)
            verify(win.visible, "the system closed the window behind " + modal)
            for (var k = 0; k < popups.length; ++k)
                verify(popups[k][0].visible, popups[k][0] + " closed with the system's close")
        }
        win.close()
        verify(!win.visible, "the window's close was ignored")
        for (var j = 0; j < popups.length; ++j)
            verify(!popups[j][0].visible, popups[j][0] + " stayed open")
        if (data.after)
            data.after()
        win.visible = shown
    }

    // The popup windows have no frame, but a window manager's close shortcut
    // reaches the one in front: it answers the popup as Escape does, so the
    // camera is not left as the popup last set it.
    function test_system_close_of_a_popup_window_is_escape_data() {
        var rows = test_popups_close_on_escape_data()
        // a camera got `more` calls of that name than it had
        var made = function(name, more) {
            var cameras = simulator.connectedCameras()
            var before = cameras.map(function(c) { return simulator.callCount(c, name) })
            return function() {
                return cameras.some(function(c, i) { return simulator.callCount(c, name) >= before[i] + more })
            }
        }
        var answers = {
            "white-balance tuning": function() {
                var before = win.wbPopup.valAB
                win.wbPopup.valAB = before === 10 ? 11 : 10
                win.wbPopup.onChangeValue()
                tryCompare(deviceAdapter, "wbAdjustAB", win.wbPopup.valAB, 5000)
                return function() { return deviceAdapter.wbAdjustAB === before }
            },
            // the pick is dropped with the filters, not handed to the camera
            "creative control": function() {
                var popup = win.ccPopup
                var target = win.recordingModeButton.target
                var before = deviceAdapter[target]
                var other = popup.objects.filter(function(o) { return !o.checked && Drawn.inside(popup, o) })[0]
                Drawn.click(test, popup, other)
                compare(popup.headerText, other.optionText)
                return function() {
                    return popup.objects.length === 0 && popup.headerText === "" && deviceAdapter[target] === before
                }
            },
            // the restore and the backup's delete; the open's backup may come yet
            "photo style": function() { return made("Rec_Ctrl_Backup_Req", 2) },
            "movie-quality filter": function() { return made("MovieFilter_Ctrl_End", 1) }
        }
        return rows.filter(function(r) { return answers[r.tag] !== undefined })
                   .map(function(r) { r.answered = answers[r.tag]; return r })
    }
    function test_system_close_of_a_popup_window_is_escape(data) {
        var shown = win.visible
        showExpanded()
        data.open()
        var popups = data.popups()
        var popup = popups[popups.length - 1][0]
        // shown, not only asked to show: its state at the show is what it reverts to
        tryVerify(function() { return keyboard.focusWindow() === popup }, 5000)
        var answered = data.answered()
        keyboard.closeFromSystem(popup)
        tryVerify(answered, 5000, "the camera is left as " + popup + " last set it")
        verify(!popup.visible)
        win.closePopups()
        if (data.after)
            data.after()
        win.visible = shown
    }

    // The slider and the movie-quality button are documents of their own:
    // a pick on them must still reach the camera, the list open and close.
    function test_exposure_slider_writes_the_camera() {
        var slider = win.exposureSlider
        compare(slider.target, "exposureVal")
        compare(slider.modelNum, u.Expo_Max)
        if (deviceAdapter.exposureRangeMax <= deviceAdapter.exposureRangeMin)
            skip("the simulated camera offers no exposure compensation")
        var before = deviceAdapter.exposureVal
        var v = before === deviceAdapter.exposureRangeMin ? before + 1 : before - 1
        slider.sliderValueChanged(v)
        tryCompare(deviceAdapter, "exposureVal", v, 5000)
        slider.sliderValueChanged(before)
        tryCompare(deviceAdapter, "exposureVal", before, 5000)
    }
    function test_movie_quality_button_opens_its_popup() {
        var button = win.movieQualityButton
        compare(button.target, "recMovie")
        compare(button.popup, win.movieQualityPopup)
        compare(button.componentsProvider, win.mqComponentsProvider)
        button.clickSub()
        tryVerify(function() { return win.movieQualityPopup.visible }, 2000)
        button.clickSub()
        tryVerify(function() { return !win.movieQualityPopup.visible }, 2000)
    }

    // What the transfer controller asks of the window reaches the shell.
    function test_transfer_requests_reach_the_window_data() {
        return [
            { tag: "live view stop", request: "liveViewStop", forwarded: "liveViewStop" },
            { tag: "live view start", request: "liveViewStart", forwarded: "liveViewStart" },
            { tag: "copy flag cleared", request: "copyFlagCleared", forwarded: "tetherModeUpdate" }
        ]
    }
    function test_transfer_requests_reach_the_window(data) {
        forwardedSpy.signalName = data.forwarded
        forwardedSpy.clear()
        win.transferController[data.request]()
        compare(forwardedSpy.count, 1)
    }

    function test_read_outs() {
        win.cameraValueGetComplete()
        compare(win.pictureCountText, Main.pictureCountText(deviceAdapter.imageFreeSpace, deviceAdapter.statusOfCards))
        compare(win.recordingTimeText, Main.recordingTimeText(deviceAdapter.secondFreeSpace, deviceAdapter.statusOfCards))
        compare("" + win.batteryImage, Main.batteryImage(deviceAdapter.batteryLevel))
    }

    // The camera's error box as the real one behaves: a box on the screen
    // takes no second open() until it has been answered.
    QtObject {
        id: errorBoxStandIn
        property string text
        property bool visible
        property var shown: []
        function open() { if (!visible) { visible = true; shown.push(text) } }
        function close() { visible = false }
    }
    // Clears the cameras' errors and waits until the adapter has read the
    // empty lists: a read still on its way would find the next row's error.
    function clearErrors(cameras) {
        var reads = cameras.map(function(c) { return simulator.callCount(c, "GetSetupInfoError") })
        cameras.forEach(function(c) { simulator.reportErrors(c, [0]) })
        tryVerify(function() {
            return cameras.every(function(c, i) { return simulator.callCount(c, "GetSetupInfoError") > reads[i] })
        }, 5000)
    }
    // The box tells the camera's newest error that has a text: the first
    // in the library's order, whatever the camera's clock says. Each list
    // the camera sends in turn, grown by a newer error, shows that error.
    function test_camera_error_box_tells_the_newest_error_data() {
        return [
            { tag: "one hour, a code without text between", lists: [[12, 1, 397]], shown: [12] },
            { tag: "newer errors come first", lists: [[107], [108, 107], [12, 108, 107]], shown: [107, 108, 12] },
            { tag: "a later hour further down: the clock was set back", lists: [[[397, 0x26031514], [12, 0x26031609]]],
              shown: [397] },
            { tag: "without text first", lists: [[1, 397]], shown: [397] },
            { tag: "dates that cannot be read", lists: [[[12, 0], [397, 0x26031514]],
                                                      [[108, 0x26133514], [12, 0], [397, 0x26031514]],
                                                      [[107, 0x26A31514], [108, 0x26133514], [12, 0], [397, 0x26031514]]],
              shown: [12, 108, 107] },
            { tag: "years without their century", lists: [[[12, 0x26031514], [397, 0x70010100]],
                                                        [[108, 0x26031609], [12, 0x26031514], [397, 0x70010100], [107, 0x99123123]]],
              shown: [12, 108] }
        ]
    }
    function test_camera_error_box_tells_the_newest_error(data) {
        var box = win.cameraErrorBox
        var camera = simulator.connectedCameras()[0]
        win.seenCameraErrors = ({})
        errorBoxStandIn.shown = []
        errorBoxStandIn.visible = false
        win.cameraErrorBox = errorBoxStandIn
        data.lists.forEach(function(list, i) {
            simulator.reportErrors(camera, list)
            tryVerify(function() { return errorBoxStandIn.shown.length > i }, 5000)
            errorBoxStandIn.close()
        })
        win.cameraErrorBox = box
        clearErrors([camera])
        compare(errorBoxStandIn.shown.map(function(t) { return Number(/: (\d+)<br>/.exec(t.split(qsTranslate("KvMainWindow", "Error Code"))[1])[1]) }),
                data.shown)
    }

    SignalSpy {
        id: cameraErrorSpy
        target: deviceAdapter
        signalName: "cameraErrorNotify"
    }
    // Two cameras' errors close together: each has a box of its own, under
    // its own name, the second once the first is answered.
    // A camera that sends its list again and again: one box, and a later
    // list replaces the box of the same camera still waiting.
    function test_each_camera_error_under_its_name_data() {
        return [
            { tag: "0 ms apart", apartMs: 0 },
            { tag: "300 ms apart", apartMs: 300 },
            { tag: "while the first box is up", apartMs: -1 },
            { tag: "the same list five times", apartMs: -2, sends: [[0, [12]], [0, [12]], [0, [12]], [0, [12]], [0, [12]]],
              shown: [["Studio-A", 12]] },
            { tag: "a later list replaces the box waiting", apartMs: -2, sends: [[0, [12]], [1, [107]], [1, [108, 107]]],
              shown: [["Studio-A", 12], ["Studio-B", 108]] },
            // bodies of one model without ids show one name
            { tag: "two bodies, one name, the same error", apartMs: -2, bodies: 2, sends: [[0, [12]], [1, [12]]],
              shown: [["Rozado Sim", 12], ["Rozado Sim", 12]] },
            { tag: "two bodies, one name, a later list of the first", apartMs: -2, bodies: 2,
              sends: [[0, [12]], [1, [397]], [0, [108, 12]]],
              shown: [["Rozado Sim", 12], ["Rozado Sim", 397], ["Rozado Sim", 108]] }
        ]
    }
    // USB bodies that a row plugged in and connected, pulled out by cleanup
    property var bodies: []
    function plugBodiesWithoutIds(count) {
        for (var i = 0; i < count; ++i)
            bodies = bodies.concat([simulator.plugUsbCamera("")])
        compare(deviceAdapter.adp_KVR_func_api_Search_Camera_List(false), u.Ternary_True)
        tryVerify(function() {
            var on = simulator.connectedCameras()
            return bodies.every(function(b) { return on.indexOf(b) >= 0 })
        }, 10000)
        return bodies
    }
    function test_each_camera_error_under_its_name(data) {
        var cameras = data.bodies ? plugBodiesWithoutIds(data.bodies) : simulator.connectedCameras()
        var box = win.cameraErrorBox
        var sends = data.sends || [[0, [12]], [1, [397]]]
        var expected = data.shown || [["Studio-A", 12], ["Studio-B", 397]]
        win.seenCameraErrors = ({})
        errorBoxStandIn.shown = []
        errorBoxStandIn.visible = false
        win.cameraErrorBox = errorBoxStandIn
        cameraErrorSpy.clear()
        sends.forEach(function(send, k) {
            if (k > 0 && data.apartMs > 0)
                wait(data.apartMs)
            else if (k > 0 && data.apartMs === -1)
                tryVerify(function() { return errorBoxStandIn.shown.length === 1 }, 5000)
            else if (k > 0 && data.apartMs === -2)
                tryCompare(cameraErrorSpy, "count", k, 5000)
            simulator.reportErrors(cameras[send[0]], send[1])
        })
        tryCompare(cameraErrorSpy, "count", sends.length, 5000)
        // every notice has come: the boxes answered one by one leave none
        expected.forEach(function(e, n) {
            tryVerify(function() { return errorBoxStandIn.shown.length === n + 1 }, 2000)
            errorBoxStandIn.close()
        })
        compare(win.waitingCameraErrors.length, 0)
        win.cameraErrorBox = box
        clearErrors(cameras)
        var tr = function(t) { return qsTranslate("KvMainWindow", t) }
        // under the default cameras' own names
        compare(errorBoxStandIn.shown, expected.map(function(e) {
            return Main.cameraErrorText(tr, e[0], "26/03/15 14", e[1], tr("ERR-" + e[1]))
        }))
    }

    // Both holds go through the camera: the flag only moves on success.
    function test_afae_and_single_shot() {
        if (!Main.canHoldAfae(deviceAdapter.focusMode))
            skip("the simulated camera has no AF/MF focus mode")
        if (deviceAdapter.driveMode !== u.DM_Single || deviceAdapter.shutterSpeed === u.SS_Bulb)
            skip("the simulated camera is not in single drive")
        afaeStartSpy.clear()
        afaeStopSpy.clear()
        win.afaeLock()
        verify(win.afaeStartFlg)
        compare(afaeStartSpy.count, 1)
        // a shot releases the half-press
        win.shutterClicked()
        verify(!win.afaeStartFlg)
        compare(afaeStopSpy.count, 1)
    }

    function test_movie_start_and_stop() {
        if (deviceAdapter.motionPictureFormat === u.MPF_AVCHD)
            skip("the simulated camera records AVCHD")
        verify(!win.movieRecStartFlg)
        win.movieRec()
        verify(win.movieRecStartFlg)
        // a start from here arms the collection of the movies it will announce
        verify(win.transferController.isWaiting())
        tryVerify(function() { return Main.isRecordingStatus(deviceAdapter.cameraStatus) }, 5000)
        win.movieRec()
        verify(!win.movieRecStartFlg)
        tryVerify(function() { return !Main.isRecordingStatus(deviceAdapter.cameraStatus) }, 5000)
        // the camera's later status reports settle the button too
        tryVerify(function() { return "" + win.movieButton.source === "qrc:/images/12_rec_off.svg" }, 5000)
        // The button is also redrawn from the cards' status, which can come
        // in before the camera's own report of the stop: the flag follows
        // that report, so wait for it rather than for the button.
        tryVerify(function() { return !win.movieRecStartFlg }, 5000)
    }

    // A recording started elsewhere (the live-view window, another camera
    // list) reaches the window through the camera's status alone.
    function test_recording_seen_from_the_camera() {
        if (deviceAdapter.motionPictureFormat === u.MPF_AVCHD)
            skip("the simulated camera records AVCHD")
        verify(!win.movieRecStartFlg)
        compare(deviceAdapter.adp_KVR_func_api_MoveRec_Ctrl_Start(), u.Ternary_True)
        tryVerify(function() { return win.movieRecStartFlg }, 5000)
        compare("" + win.movieButton.source, "qrc:/images/13_rec_on.svg")
        verify(win.driveModeButton.isForcedDisable)
        verify(win.recordingModeButton.isForcedDisable)
        compare(deviceAdapter.adp_KVR_func_api_MoveRec_Ctrl_Stop(), u.Ternary_True)
        tryVerify(function() { return !win.movieRecStartFlg }, 5000)
        tryVerify(function() { return "" + win.movieButton.source === "qrc:/images/12_rec_off.svg" }, 5000)
        verify(!win.driveModeButton.isForcedDisable)
        verify(!win.recordingModeButton.isForcedDisable)
    }

    // A held burst starts on the press and ends on the release, both on the
    // camera; the drive-mode button follows the mode to its burst speeds.
    function test_held_burst() {
        var before = deviceAdapter.driveMode
        if (deviceAdapter.driveModeCapability(u.DM_Burst) !== u.Ternary_True)
            skip("the simulated camera offers no burst")
        deviceAdapter.driveMode = u.DM_Burst
        tryCompare(deviceAdapter, "driveMode", u.DM_Burst, 5000)
        // a write from here is not echoed back as a change: refresh as the
        // camera's report would
        win.driveModeSetting()
        compare(win.driveModeButton.target, "burstSpeed")
        if (deviceAdapter.burstSpeed === u.BS_6K4K)
            skip("the simulated camera bursts in 6K/4K")
        previewPopupSpy.clear()
        previewWindowSpy.clear()
        win.shutterPressed(true)
        verify(win.burstRecStartFlg)
        compare(previewPopupSpy.count, 1)
        // a click between press and release sends nothing in burst drive
        win.shutterClicked()
        win.shutterPressed(false)
        verify(!win.burstRecStartFlg)
        compare(previewWindowSpy.count, 1)
        // the shutter disabled while it is held ends the burst at once
        var shown = win.visible
        showExpanded()
        var p = Drawn.centre(win, win.shutterButton)
        mousePress(win.contentItem, p.x, p.y)
        verify(win.burstRecStartFlg)
        win.shutterButton.disabled = true
        verify(!win.burstRecStartFlg)
        mouseRelease(win.contentItem, p.x, p.y)
        win.shutterButton.disabled = false
        // a card error while it is held: the release still ends the burst
        mousePress(win.contentItem, p.x, p.y)
        verify(win.burstRecStartFlg)
        win.shutterButton.error = true
        mouseRelease(win.contentItem, p.x, p.y)
        win.shutterButton.error = false
        verify(!win.burstRecStartFlg)
        win.visible = shown
        deviceAdapter.driveMode = before
        tryCompare(deviceAdapter, "driveMode", before, 5000)
        win.driveModeSetting()
        compare(win.driveModeButton.target, "driveMode")
    }

    // A button the window disabled takes nothing: no click, no long press,
    // and a press under way when it is disabled ends without either. Each
    // row disables a button the window's own way and names the camera call
    // or the window's signal that must not come of the gesture.
    function test_disabled_button_takes_nothing_data() {
        // the camera saves power and the computer's tether is off; gives the undo
        var powerSavingOff = function() {
            var before = simulator.connectedCameras().map(function(c) {
                return [c, simulator.turnDial(c, "tetherMode", u.PwTether_OFF)]
            })
            compare(deviceAdapter.adp_KVR_func_api_PowerSaving_GetCapability(), u.Ternary_True)
            verify(deviceAdapter.camSupportPowerSaving)
            compare(deviceAdapter.pwTetherConnectMode, u.PwTether_OFF)
            win.initSetupTetherMode()
            return function() {
                before.forEach(function(b) { simulator.turnDial(b[0], "tetherMode", b[1]) })
                deviceAdapter.adp_KVR_func_api_PowerSaving_GetCapability()
                win.initSetupTetherMode()
            }
        }
        // two movies of a take announced, waiting for the import offer; then
        // a refresher of the camera's reports may run
        var moviesAnnounced = function(report) { return function() {
            win.transferController.armMovieWatch()
            deviceAdapter.objectAddEventReceivedNotify()
            deviceAdapter.objectAddEventReceivedNotify()
            if (report)
                win[report]()
            return function() {
                compare(win.transferController.currentAddedFileCount, 2, "the take's movies are no longer awaited")
                objectcopy.objectAddDroppedNotify(1)
                objectcopy.objectAddDroppedNotify(2)
                tryVerify(function() { return !win.isCopying }, 5000)
            }
        } }
        var rows = [["movie, movies announced", "movieButton", moviesAnnounced(""), "click", "MoveRec_Ctrl_Start"]]
        ;["cameraStatusSetting", "hdmiSdiStatusSetting", "initSetupTetherMode"].forEach(function(report) {
            rows.push(["movie, movies announced, " + report, "movieButton", moviesAnnounced(report), "click",
                       "MoveRec_Ctrl_Start"])
        })
        var gestures = ["click", "hold", "held, then disabled"]
        gestures.forEach(function(g) {
            rows.push(["movie, power saving", "movieButton", powerSavingOff, g, "MoveRec_Ctrl_Start"],
                      ["shutter, power saving", "shutterButton", powerSavingOff, g, "Rec_Ctrl_Release"],
                      ["AF/AE, power saving", "afaeButton", powerSavingOff, g, "Rec_Ctrl_Release", "afaeStart"])
        })
        rows.push(["Flash, power saving", "flashButton", powerSavingOff, "click", "", "toggleFlashView"])
        return rows.map(function(r) {
            return { tag: r[0] + ", " + r[3], button: r[1], disable: r[2], gesture: r[3], call: r[4], signal: r[5] }
        })
    }
    function test_disabled_button_takes_nothing(data) {
        if (deviceAdapter.driveMode !== u.DM_Single || deviceAdapter.shutterSpeed === u.SS_Bulb
                || !Main.canHoldAfae(deviceAdapter.focusMode))
            skip("the simulated camera is not in single drive with AF or MF")
        var shown = win.visible
        showExpanded()
        var button = win[data.button]
        var cameras = simulator.connectedCameras()
        var calls = function() {
            return cameras.reduce(function(n, c) { return n + (data.call ? simulator.callCount(c, data.call) : 0) }, 0)
        }
        var before = calls()
        forwardedSpy.signalName = data.signal ? data.signal : "toggleLiveView"
        forwardedSpy.clear()
        var undo = data.gesture === "held, then disabled" ? null : data.disable()
        var p = Drawn.centre(win, button)
        mousePress(win.contentItem, p.x, p.y)
        if (data.gesture !== "click")
            wait(Qt.styleHints.mousePressAndHoldInterval + 200)
        if (undo === null)
            undo = data.disable()
        verify(button.disabled)
        mouseRelease(win.contentItem, p.x, p.y)
        compare(calls(), before, data.call + " was sent")
        compare(forwardedSpy.count, 0, data.signal + " came")
        undo()
        verify(!button.disabled)
        win.visible = shown
    }

    // The size button moves the height in steps to the other size and back:
    // the limits a window manager is given let each step through and close
    // on the size at the end. Whatever the manager makes of it, the move
    // ends, the button comes back, and the size stored is the size shown.
    property var heightsSeen: []
    property int keptHeight: 0
    Connections {
        target: win
        function onHeightChanged() {
            test.heightsSeen.push(win.height)
            if (test.keptHeight > 0 && win.height !== test.keptHeight)
                keyboard.resizeFromSystem(win, win.width, test.keptHeight)
        }
    }
    function test_size_animation_data() {
        return [{ tag: "to the other size and back" }, { tag: "a manager that keeps the height", kept: true }]
    }
    function test_size_animation(data) {
        if (data.kept && Qt.platform.pluginName !== "offscreen")
            skip("a real window system has its own manager")
        var shown = win.visible
        win.show()
        tryCompare(win.contentItem, "height", win.height)
        for (var round = 0; round < 2; ++round) {
            var from = win.height
            var other = from === win.compactHeight ? win.normalHeight : win.compactHeight
            var to = data.kept ? from : other
            keptHeight = data.kept ? from : 0
            heightsSeen = []
            Drawn.click(test, win, win.sizeButton)
            verify(win.sizeTimer.running)
            verify(win.sizeButton.disabled)
            // a second click while it runs does nothing
            win.toggleSize()
            tryVerify(function() { return !win.sizeTimer.running }, 5000, "the move never ended")
            // the height shown, as the window system gave it
            tryCompare(win.contentItem, "height", to, 5000)
            verify(!win.sizeButton.disabled)
            tryCompare(win, "compact", to === win.compactHeight)
            compare(applicationSettings.windowSize, to === win.compactHeight ? Kv.ApplicationSettings.WindowShrinked
                                                                             : Kv.ApplicationSettings.WindowExpanded)
            if (data.kept)
                continue
            compare([win.minimumHeight, win.maximumHeight], [to, to])
            var steps = [], h = from
            while (h !== to)
                steps.push(h = Main.nextHeight(h, to))
            verify(heightsSeen.every(function(seen) { return steps.indexOf(seen) >= 0 }),
                   "heights " + heightsSeen + " on the way from " + from + " to " + to)
        }
        keptHeight = 0
        win.visible = shown
    }

    function test_mask_follows_its_bits() {
        win.searchCamWindowVisibleSetting(true)
        verify(win.maskPanel.visible)
        win.preferenceWindowVisibleSetting(true)
        win.searchCamWindowVisibleSetting(false)
        verify(win.maskPanel.visible)
        win.preferenceWindowVisibleSetting(false)
        verify(!win.maskPanel.visible)
    }
}
