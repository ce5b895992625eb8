import QtQuick
import QtQuick.Window
import Kv 1.0 as Kv
import "KvMovieQuality.js" as MQ

// The camera's own filter of the movie-quality list: one row per condition
// the camera offers, the number of qualities it leaves, and OK to keep the
// conditions or Cancel to drop them.
Window {
    id: root

    flags: Qt.Dialog | Qt.FramelessWindowHint
    modality: Qt.ApplicationModal
    color: "#1d1e20"
    width: 250
    // header, the shown rows and the footer, known as soon as the counts
    // are: the placement reads it before the rows are laid out
    height: 36 + 35 * counts.filter(function(n) { return n > 0 }).length + 40

    property var componentsProvider: null
    property int resultCount: 0
    property alias okButton: ok
    property alias cancelButton: cancel
    property alias detailPopup: detail

    signal submit()
    signal closed()

    readonly property var conditionTargets: ["movieFrameRate", "moviePixel", "movieCompressMethod", "movieVFR",
                                             "movieHLG"]

    function present(x, y, screenX, screenY) {
        deviceAdapter.adp_KVR_func_api_MovieFilter_Ctrl_Start()
        refresh()
        var area = { x: utilities.availableDesktopX(screenX, screenY), y: utilities.availableDesktopY(screenX, screenY),
                     width: utilities.availableDesktopWidth(screenX, screenY),
                     height: utilities.availableDesktopHeight(screenX, screenY) }
        var p = MQ.place(x, y, width, height, area)
        root.x = p.x
        root.y = p.y
        show()
        // Shown again, the window keeps its place in the stack, below the
        // list that a close since made anew: without a window manager to
        // stack a dialog over its parent it would open hidden behind it.
        raise()
    }

    // The conditions' counts, in the order of conditionTargets: a row shows
    // while the camera offers its condition. The window outlives a camera
    // switch or a mode change, so the counts are read again with the list and
    // when a capability read changes one.
    property var counts: []
    function recount() {
        counts = conditionTargets.map(function(t) { return deviceAdapter[t + "CapabilityNum"]() })
    }

    function refresh() {
        recount()
        deviceAdapter.adp_KVR_func_api_Mov_Config_Get_Quality_Detail_List()
        resultCount = deviceAdapter.mov_quality_list_number_of_quality()
        for (var i = 0; i < conditionRepeater.count; ++i) {
            var b = conditionRepeater.itemAt(i)
            if (b)
                b.refresh()
        }
    }

    function accept() {
        if (deviceAdapter.adp_KVR_func_api_MovieFilter_Ctrl_End(Kv.Utilities.MFC_SUBMIT) !== Kv.Utilities.Ternary_True)
            return
        detail.dismiss()
        submit()
        putAway()
    }
    function reject() {
        deviceAdapter.adp_KVR_func_api_MovieFilter_Ctrl_End(Kv.Utilities.MFC_CANCEL)
        detail.dismiss()
        closed()
        putAway()
    }
    // Hidden, not closed: a close would come back to onClosing as one to answer.
    // The list it was opened over has the keyboard again, asked for once the
    // hide is through: until then the filter is the list's modal window, an
    // activation of the list goes on to it. A window manager gives the focus
    // of a window that goes to the main window, not to a tool window such as
    // the list, and may do so after that ask: the list asks once more when
    // the main window becomes active while the hide is fresh. A manager
    // answers within milliseconds; an activation of the main window that
    // comes later is the user's own and keeps the keyboard, as it does
    // without a manager. By then the list may have closed or this window been
    // shown again; either keeps the focus where it is.
    readonly property bool handingBack: handBackMoment.running
    Timer {
        id: handBackMoment
        interval: 200
    }
    function putAway() {
        visible = false
        handBackMoment.restart()
        Qt.callLater(handBack)
    }
    function handBack() {
        var list = transientParent
        if (handingBack && !visible && list && list.visible)
            list.requestActivate()
        else
            handBackMoment.stop()
    }
    onVisibleChanged: if (visible) handBackMoment.stop()
    Connections {
        target: root.handingBack && root.transientParent ? root.transientParent.transientParent : null
        function onActiveChanged() {
            // the main window may go before this connection does
            if (target && target.active) {
                root.handBack()
                handBackMoment.stop()
            }
        }
    }

    // A window manager's close (these popups have no frame, but its shortcut
    // reaches the one in front) is the photographer's Escape.
    onClosing: function(close) {
        close.accepted = false
        root.reject()
    }

    Component.onCompleted: {
        for (var i = 0; i < conditionTargets.length; ++i) {
            var s = deviceAdapter[conditionTargets[i] + "InnerChanged"]
            if (s)
                s.connect(refresh)
            deviceAdapter[conditionTargets[i] + "FlgNumChanged"].connect(recount)
        }
    }

    Item {
        width: parent.width
        height: 36
        // Escape is Cancel; it reaches only an item that holds the keyboard
        // focus, as this one does whenever the window is active and the value
        // list is closed.
        focus: true
        Keys.onEscapePressed: root.reject()
        Text {
            x: 10
            height: parent.height
            verticalAlignment: Text.AlignVCenter
            text: qsTr("Filter condition")
            color: "#dddddd"
            font.pixelSize: 14
            font.bold: true
            font.family: utilities.getFontFamily()
        }
        Text {
            objectName: "countText"
            anchors.right: parent.right
            anchors.rightMargin: 10
            height: parent.height
            verticalAlignment: Text.AlignVCenter
            text: MQ.countText(qsTr("Items"), root.resultCount)
            color: "#FFD600"
            font.pixelSize: 13
            font.family: utilities.getFontFamily()
        }
    }

    Column {
        id: conditionColumn
        y: 36
        width: parent.width
        Repeater {
            id: conditionRepeater
            model: [
                { target: "movieFrameRate", label: qsTr("Frame rate") },
                { target: "moviePixel", label: qsTr("Number of pixels") },
                { target: "movieCompressMethod", label: qsTr("Compression method") },
                { target: "movieVFR", label: qsTr("VFR") },
                { target: "movieHLG", label: qsTr("HLG") }
            ]
            KvOptionMovieQualityButton {
                objectName: modelData.target + "Button"
                target: modelData.target
                visible: root.counts[index] > 0
                width: 250
                height: visible ? 35 : 0
                type: "optionWithText"
                labelText: modelData.label
                // label and value share the one line of the row
                option_string_top_margin: (height - optionItem.height) / 2
                popupTitle: modelData.label
                popup: detail
                componentsProvider: root.componentsProvider
            }
        }
    }

    Row {
        y: root.height - 40
        KvRectangleButton {
            id: ok
            objectName: "okButton"
            type: "actionWithText"
            buttonText: qsTr("OK")
            width: 125
            height: 40
            enabled: root.resultCount > 0
            disabled: !enabled
            onClicked: root.accept()
        }
        KvRectangleButton {
            id: cancel
            objectName: "cancelButton"
            type: "actionWithText"
            buttonText: qsTr("Cancel")
            width: 125
            height: 40
            onClicked: root.reject()
        }
    }

    KvMainMQFilterDetailPopup {
        id: detail
    }
}
