import QtQuick
import QtQuick.Window
import QtQuick.Controls
import Kv 1.0 as Kv
import "KvTransferFailure.js" as Failure
import "KvShell.js" as Shell
import "KvWindowState.js" as WindowState

// Tells the photographer which pictures or 6K/4K frames did not reach the
// computer, naming camera, cause and picture, and whether the picture is
// lost or still on the camera's card (not with the store location "PC").
// A picture is named as a picture on its camera: the camera's own names
// coincide over a session of several cameras, and a file of that name in
// the folder is then another camera's good picture. A window of its own
// that blocks nothing: shooting goes on, and failures that come while it is
// up join its list instead of opening another. A movie that fails is told
// by its own import dialog. As the close's box (`closing`) it names what
// the close gave up and the failures that came while the close waited,
// shows itself only when the close has ended (`showCollected`) and blocks
// the program's windows.
Window {
    id: root

    flags: Qt.Dialog | Qt.CustomizeWindowHint | Qt.WindowTitleHint | Qt.WindowCloseButtonHint
    modality: closing ? Qt.ApplicationModal : Qt.NonModal
    title: "KAVRO Rozado"
    color: "#1d1e20"
    width: 480
    height: list.y + list.height + 20 + ok.height
    readonly property int availableHeight: screen ? screen.desktopAvailableHeight : 600
    // A notice that grows while it is up keeps its button on the screen,
    // with the frame the window manager puts around it: the window's y is
    // its own, below the title bar, and the manager that answers late
    // leaves the frame where its answers put it.
    onHeightChanged: {
        if (!visible || !screen)
            return
        var vx = screen.virtualX, vy = screen.virtualY
        var room = WindowState.roomFor({ x: utilities.availableDesktopX(vx, vy), y: utilities.availableDesktopY(vx, vy),
                                         width: utilities.availableDesktopWidth(vx, vy),
                                         height: utilities.availableDesktopHeight(vx, vy) },
                                       utilities.windowFrameMargins(root))
        if (y + height > room.y + room.height)
            y = Math.max(room.y, room.y + room.height - height)
    }

    property bool closing: false
    // Whether the transfers' failures come here.
    property bool following: !closing
    // The lines kept and the count of the rest. A line that comes is laid
    // out on its own, and only when it comes into view: those shown are not
    // built again, so a flood of failures from twelve cameras on a full disk
    // costs each line once and the program keeps answering.
    property var notice: Failure.newNotice()
    ListModel { id: shownLines }
    property int more: 0
    readonly property string intro: closing ? qsTr("transfer_failed_intro_close") : qsTr("transfer_failed_intro")
    readonly property string moreLine: Failure.moreLine(more, qsTr("transfer_failed_more"))
    // The whole notice as one text, made when asked: a text that grew with
    // every line would cost the script engine's collector the whole text
    // again for each line.
    function text() {
        return Failure.text(notice, intro, qsTr("transfer_failed_more"))
    }
    readonly property string fontFamily: utilities.getFontFamily()
    property alias okButton: ok

    function reasonText(cause, detail) {
        switch (cause) {
        case Kv.ObjectCopy.TF_Folder:
            return qsTr("transfer_failed_folder")
        case Kv.ObjectCopy.TF_CameraRead:
            return qsTr("transfer_failed_camera")
        case Kv.ObjectCopy.TF_Full:
            return qsTr("transfer_failed_full")
        case Kv.ObjectCopy.TF_Closed:
            return qsTr("transfer_failed_closed")
        case Kv.ObjectCopy.TF_Format:
            return qsTr("transfer_failed_format")
        case Kv.ObjectCopy.TF_CutShort:
            return qsTr("transfer_failed_cut_short")
        case Kv.ObjectCopy.TF_MovieNotOffered:
            return qsTr("transfer_failed_not_offered")
        case Kv.ObjectCopy.TF_LeftHidden:
            return Failure.fill(qsTr("transfer_failed_left"), [detail])
        case Kv.ObjectCopy.TF_NotSelected:
            return qsTr("transfer_failed_not_selected")
        case Kv.ObjectCopy.TF_ExposureOpen:
            return qsTr("transfer_failed_exposure_open")
        case Kv.ObjectCopy.TF_DisplayGone:
            return qsTr("transfer_failed_display_gone")
        case Kv.ObjectCopy.TF_CameraGone:
            return qsTr("transfer_failed_camera_gone")
        case Kv.ObjectCopy.TF_NewBurst:
            return qsTr("transfer_failed_new_burst")
        }
        return Failure.fill(qsTr("transfer_failed_write"), [detail])
    }

    // The cause first, then what became of the picture; a frame by its path.
    function lineText(filePath, reason, camera, cause, onCamera, cardKeeps, movie) {
        var named = filePath !== ""
        var why = reasonText(cause, reason)
        if (!onCamera)
            return Failure.fill(qsTr("transfer_failed_line"),
                                [camera, named ? filePath : qsTr("transfer_failed_no_name"), why])
        var noun = cause === Kv.ObjectCopy.TF_MovieNotOffered ? qsTr("transfer_failed_movie")
                                                              : qsTr("transfer_failed_picture")
        var picture = named ? Failure.fill(noun, [filePath])
                            : movie ? qsTr("transfer_failed_no_name_movie") : qsTr("transfer_failed_no_name")
        // What stayed in the folder is neither lost nor only on the card.
        var template = cause === Kv.ObjectCopy.TF_LeftHidden ? qsTr("transfer_failed_line_kept")
                     : cardKeeps ? qsTr("transfer_failed_line_card") : qsTr("transfer_failed_line_lost")
        return Failure.fill(template, [camera, picture, why])
    }

    // `movie`: a movie the program has no name for.
    function report(filePath, reason, camera, cause, onCamera, cardKeeps, movie) {
        // A notice the user closed starts afresh; the close's box collects
        // until it is shown, once.
        if (!visible && !closing)
            startAfresh()
        var line = lineText(filePath, reason, camera, cause, onCamera, cardKeeps, movie)
        Failure.add(notice, line)
        if (notice.more > more)
            more = notice.more
        else
            shownLines.append({ line: line })
        if (!visible && !closing) {
            showWaiting()
            // On a screen with no manager nothing hands a new window the
            // keyboard; it is taken from the program's own window only,
            // never from another program the photographer types in (Qt
            // counts a box held back from the keyboard as its focus).
            if (Kv.AwaitedAnswers.programHasKeyboard())
                requestActivate()
        }
    }

    function startAfresh() {
        notice = Failure.newNotice()
        shownLines.clear()
        more = 0
    }

    // The close's box, shown when it has anything to say; false when not.
    function showCollected() {
        if (notice.lines.length === 0)
            return false
        showWaiting()
        return true
    }

    // Up or minimised, the notice waits for its answer: from where it opens
    // (the window tells that it is shown only a turn later) until it is
    // closed or hidden.
    Kv.AnswerHold {
        id: answerHold
        window: root
    }
    onVisibleChanged: answerHold.count = visible ? 1 : 0
    onClosing: answerHold.count = 0
    // Shown through its property, which the window keeps when the window
    // it belongs to is hidden or shown again.
    function showWaiting() {
        // Its height from its lines before it maps, not a turn after.
        list.forceLayout()
        answerHold.count = 1
        visible = true
    }

    Connections {
        target: objectcopy
        enabled: root.following
        function onObjectTransferFailed(filePath, reason, camera, cause, onCamera, cardKeeps) {
            root.report(filePath, reason, camera, cause, onCamera, cardKeeps)
        }
        function onFramesNotCut(count, reason, camera, cause) {
            // 0: the camera did not tell how many
            var frames = count > 0 ? Failure.fill(qsTr("transfer_failed_frames"), [count])
                                   : qsTr("transfer_failed_burst")
            root.report(frames, reason, camera, cause, false, true)
        }
    }

    // Every line can be read: a long list scrolls inside a box that keeps
    // its button on the screen.
    component NoticeLine: Text {
        width: list.width - 12
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: "#dddddd"
        font.pixelSize: 13
        font.family: root.fontFamily
    }
    ListView {
        id: list
        objectName: "noticeList"
        x: 20
        y: 20
        width: root.width - 40
        height: Math.min(contentHeight, Math.max(100, root.availableHeight * 0.6))
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {
            policy: list.contentHeight > list.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
        }
        model: shownLines
        header: NoticeLine {
            text: root.intro
        }
        delegate: NoticeLine {
            required property string line
            text: line
        }
        // Once lines are only counted, the count is the last line.
        footer: root.more > 0 ? countedRest : null
        Component {
            id: countedRest
            NoticeLine {
                text: root.moreLine
            }
        }
    }

    // The keyboard, which the window takes as it shows: OK from the keys.
    Item {
        focus: true
        Keys.onPressed: function(event) {
            var answer = Shell.oneAnswerKey(event)
            event.accepted = answer >= 0
            if (answer > 0)
                root.close()
        }
    }

    KvRectangleButton {
        id: ok
        objectName: "okButton"
        y: root.height - height
        width: root.width
        height: 40
        type: "actionWithText"
        buttonText: qsTr("transfer_failed_ok")
        onClicked: root.close()
    }
}
