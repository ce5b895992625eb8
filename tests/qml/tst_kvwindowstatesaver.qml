import QtQuick
import QtQuick.Window
import QtTest
import Kv 1.0 as Kv
import "qrc:/qml"
import "qrc:/qml/KvWindowState.js" as WindowState

// Keeping a window's place: unusable stored states fall back to the centred
// default, and maximising then hiding stores the size from before.
TestCase {
    name: "KvWindowStateSaver"
    when: windowShown

    function test_restoredState_data() {
        var d = { x: 300, y: 200, width: 500, height: 400, maximised: false }
        var f = { left: 4, top: 24, right: 4, bottom: 8 }
        return [
            { tag: "stored", s: { x: 10, y: 20, width: 640, height: 480, maximised: true }, fixed: false,
              out: { x: 10, y: 20, width: 640, height: 480, maximised: true } },
            { tag: "x 0 is unusable", s: { x: 0, y: 20, width: 640, height: 480 }, fixed: false, out: d },
            { tag: "y negative", s: { x: 10, y: -5, width: 640, height: 480 }, fixed: false, out: d },
            { tag: "x past the desktop", s: { x: 1920, y: 20, width: 640, height: 480 }, fixed: false, out: d },
            { tag: "y past the desktop", s: { x: 10, y: 1080, width: 640, height: 480 }, fixed: false, out: d },
            { tag: "zero width", s: { x: 10, y: 20, width: 0, height: 480 }, fixed: false, out: d },
            { tag: "zero height", s: { x: 10, y: 20, width: 640, height: 0 }, fixed: false, out: d },
            { tag: "main window keeps its width", s: { x: 10, y: 20, width: 800, height: 480, maximised: false }, fixed: true,
              out: { x: 10, y: 20, width: 500, height: 480, maximised: false } },
            { tag: "huge size fits the screen", s: { x: 100, y: 100, width: 1e5, height: 1e5 }, fixed: false,
              out: { x: 1, y: 1, width: 1919, height: 1079, maximised: false } },
            { tag: "huge size restored again stays", s: { x: 1, y: 1, width: 1919, height: 1079 }, fixed: false,
              out: { x: 1, y: 1, width: 1919, height: 1079, maximised: false } },
            { tag: "main window's huge height fits", s: { x: 10, y: 20, width: 323, height: 5000 }, fixed: true,
              out: { x: 10, y: 1, width: 500, height: 1079, maximised: false } },
            { tag: "huge size fits with its frame", s: { x: 100, y: 100, width: 1e5, height: 1e5 }, fixed: false,
              frame: f, out: { x: 4, y: 24, width: 1912, height: 1048, maximised: false } },
            { tag: "frame's title bar moves on the screen", s: { x: 10, y: 5, width: 640, height: 480 }, fixed: false,
              frame: f, out: { x: 10, y: 24, width: 640, height: 480, maximised: false } },
            { tag: "frame's far edges move on the screen", s: { x: 1400, y: 700, width: 518, height: 380 }, fixed: false,
              frame: f, out: { x: 1398, y: 692, width: 518, height: 380, maximised: false } },
            { tag: "minimum beyond the area keeps the title bar", s: { x: 10, y: 5, width: 1, height: 1 }, fixed: false,
              areas: [{ x: 0, y: 0, width: 1024, height: 600 }], min: { width: 532, height: 669 }, frame: f,
              out: { x: 10, y: 24, width: 532, height: 669, maximised: false } },
            { tag: "grown after restore moves in", s: { x: 1597, y: 768, width: 323, height: 576 }, fixed: false,
              areas: [{ x: 0, y: 0, width: 1920, height: 1200 }], frame: f,
              out: { x: 1593, y: 616, width: 323, height: 576, maximised: false } },
            { tag: "far corner out of reach", s: { x: 1915, y: 1075, width: 640, height: 480 }, fixed: false, out: d },
            { tag: "fits the second screen it lands on", s: { x: 2000, y: 100, width: 5000, height: 5000 }, fixed: false,
              areas: [{ x: 0, y: 0, width: 1920, height: 1080 }, { x: 1920, y: 0, width: 1280, height: 1024 }],
              out: { x: 1921, y: 1, width: 1279, height: 1023, maximised: false } },
            { tag: "screen unplugged", s: { x: 2000, y: 100, width: 640, height: 480 }, fixed: false, out: d },
            { tag: "1 x 1 opens at the minimum", s: { x: 10, y: 20, width: 1, height: 1 }, fixed: false,
              min: { width: 532, height: 669 }, out: { x: 10, y: 20, width: 532, height: 669, maximised: false } },
            { tag: "minimum beyond a small screen", s: { x: 10, y: 20, width: 1, height: 1 }, fixed: false,
              areas: [{ x: 0, y: 0, width: 1024, height: 600 }], min: { width: 532, height: 669 },
              out: { x: 10, y: 20, width: 532, height: 669, maximised: false } },
            { tag: "1 x 1 in the far corner moves in", s: { x: 1850, y: 1130, width: 1, height: 1 }, fixed: false,
              areas: [{ x: 0, y: 0, width: 1920, height: 1200 }], min: { width: 532, height: 669 },
              out: { x: 1388, y: 531, width: 532, height: 669, maximised: false } },
            { tag: "moves in on its own screen", s: { x: 3000, y: 900, width: 640, height: 480 }, fixed: false,
              areas: [{ x: 0, y: 0, width: 1920, height: 1080 }, { x: 1920, y: 0, width: 1280, height: 1024 }],
              out: { x: 2560, y: 544, width: 640, height: 480, maximised: false } }
        ]
    }
    function test_restoredState(data) {
        var restore = function(stored, frame) {
            return WindowState.restoredState(stored, data.areas || [{ x: 0, y: 0, width: 1920, height: 1080 }],
                                             { x: 300, y: 200, width: 500, height: 400, maximised: false }, data.fixed,
                                             data.min || { width: 0, height: 0 }, frame)
        }
        var s = restore(data.s, data.frame)
        // as text, so that a failure shows the place and size
        compare(JSON.stringify(s), JSON.stringify(data.out))
        // the next start restores the same, before the frame is known and after
        compare(JSON.stringify(restore(s)), JSON.stringify(data.out), "again")
        compare(JSON.stringify(restore(s, data.frame)), JSON.stringify(data.out), "again in its frame")
    }

    Component {
        id: windowComponent
        Window {
            width: 300
            height: 200
            property alias saver: saver
            KvWindowStateSaver {
                id: saver
                window: parent.Window.window
                targetWindow: Kv.ApplicationSettings.WinList_Live
                defaultWidth: 420
                defaultHeight: 310
            }
        }
    }

    // A shown window whose content grows while it stands where it was put
    // is moved in, frame and all; one the photographer or another program
    // has moved is left where it is, also half off the screen. Without a
    // window manager a window that is never active has no frame.
    function test_grown_window_moves_in_until_moved_data() {
        return [{ tag: "where it was put", moved: false }, { tag: "moved by hand", moved: true, to: 310 },
                { tag: "never active, without a frame, moved from outside", moved: true, to: 200,
                  flags: Qt.ToolTip | Qt.FramelessWindowHint }]
    }
    function test_grown_window_moves_in_until_moved(data) {
        var w = Kv.ApplicationSettings.WinList_Live
        var bottom = utilities.availableDesktopY(0, 0) + utilities.availableDesktopHeight(0, 0)
        applicationSettings.setWinStateXForWindow(w, utilities.availableDesktopX(0, 0) + 20)
        applicationSettings.setWinStateYForWindow(w, bottom - 320)
        applicationSettings.setWinStateWidthForWindow(w, 300)
        applicationSettings.setWinStateHeightForWindow(w, 300)
        applicationSettings.setWinStateMaximisedForWindow(w, false)
        var win = createTemporaryObject(windowComponent, null, data.flags ? { flags: data.flags } : {})
        win.visible = true
        verify(waitForRendering(win.contentItem))
        compare(win.y, bottom - 320)
        if (data.flags)
            verify(!win.active && utilities.windowFrameMargins(win).top === 0)
        var y = data.moved ? bottom - data.to : win.y
        if (data.moved) {
            win.y = y
            tryCompare(win, "y", y)
            wait(20)
            compare(win.y, y)
        }
        win.height = 400
        tryCompare(win, "height", 400)
        wait(0)
        if (data.moved)
            compare(win.y, y)
        else
            tryCompare(win, "y", bottom - 400 - utilities.windowFrameMargins(win).bottom)
    }

    // The camera list keeps its place: stored and shown, it opens there
    // (with nothing usable stored, at its default size), and where it is
    // then moved is stored as it is hidden.
    function test_camera_list_keeps_its_place_data() {
        return [{ tag: "stored", x: 50, y: 60, width: 400, height: 420 },
                { tag: "nothing stored", x: 0, y: 0, width: 0, height: 0, opens: { width: 323, height: 232 } }]
    }
    function test_camera_list_keeps_its_place(data) {
        var w = Kv.ApplicationSettings.WinList_CamList
        var left = utilities.availableDesktopX(0, 0), top = utilities.availableDesktopY(0, 0)
        var stored = { x: data.x && left + data.x, y: data.y && top + data.y, width: data.width, height: data.height }
        for (var key in stored)
            applicationSettings["setWinState" + key.charAt(0).toUpperCase() + key.slice(1) + "ForWindow"](w, stored[key])
        applicationSettings.setWinStateMaximisedForWindow(w, false)
        var win = createTemporaryObject(Qt.createComponent("qrc:/qml/KvCameraListWindow2.qml"), null)
        win.visible = true
        verify(waitForRendering(win.contentItem))
        var opens = data.opens || stored
        for (key in opens)
            compare(win[key], opens[key], key)
        // the window system tells of the move and the hiding in turn; a
        // window manager tells of the move when it has made it
        var told = false
        win.yChanged.connect(function() { told = win.y === top + 80 })
        win.x = left + 100
        win.y = top + 80
        tryVerify(function() { return told })
        win.visible = false
        tryVerify(function() { return applicationSettings.winStateYForWindow(w) === top + 80 })
        compare(applicationSettings.winStateXForWindow(w), left + 100)
        compare(applicationSettings.winStateWidthForWindow(w), opens.width)
    }

    function test_maximise_then_hide_keeps_the_size_before() {
        var w = Kv.ApplicationSettings.WinList_Live
        applicationSettings.setWinStateXForWindow(w, 0)
        var win = createTemporaryObject(windowComponent, null)
        verify(win !== null)
        // the stored x of 0 gave the default size
        compare(win.width, 420)
        compare(win.height, 310)
        win.visible = true
        win.x = 40
        win.y = 50
        win.width = 333
        win.height = 222
        tryCompare(win.saver, "curWidth", 333)
        win.visibility = Window.Maximized
        tryVerify(function() { return win.saver.curMaximised })
        win.visible = false
        tryVerify(function() { return applicationSettings.winStateMaximisedForWindow(w) })
        compare(applicationSettings.winStateWidthForWindow(w), 333)
        compare(applicationSettings.winStateHeightForWindow(w), 222)
    }
}
