import QtQuick
import QtQuick.Window
import Kv 1.0 as Kv

// The dark layer over a secondary window while the camera or another window
// holds the user: one reason bit per holder, shown while any is set, and it
// swallows every click, wheel turn and hover of the window beneath. The
// window keeps what lies under it disabled too (`holding`), so that no
// gesture or key reaches it either. Clicking the held window brings the
// window that holds the user forward.
Rectangle {
    id: root

    objectName: "maskPanel"
    property int mode: 0
    // only some windows stay out of the way while a camera connects
    property bool followsConnecting: false
    readonly property bool holding: mode !== 0

    readonly property int maskBusy: 1
    readonly property int maskPreference: 2
    readonly property int maskMenu: 8
    readonly property int maskSearch: 16
    readonly property int maskConnecting: 32

    // A bit was set or cleared while the window is held.
    signal held()

    anchors.fill: parent
    z: 200
    color: "black"
    opacity: 0.5
    visible: holding

    function setMask(bit, on) {
        mode = on ? (mode | bit) : (mode & ~bit)
        if (holding)
            held()
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: function(wheel) { wheel.accepted = true }
    }

    readonly property bool windowActive: Window.active
    onWindowActiveChanged: {
        if (windowActive && holding)
            utilities.preferenceWindowActive()
    }

    Connections {
        target: deviceAdapter
        ignoreUnknownSignals: true
        function onCameraStatusChanged() {
            var s = deviceAdapter.cameraStatus
            if (s === Kv.Utilities.CamStatus_Menu_Displayed) {
                root.setMask(root.maskMenu, true)
                root.setMask(root.maskBusy, false)
            } else if (s === Kv.Utilities.CamStatus_MovRec_Others || s === Kv.Utilities.CamStatus_Playing
                       || s === Kv.Utilities.CamStatus_Processing) {
                root.setMask(root.maskBusy, true)
                root.setMask(root.maskMenu, false)
            }
        }
        function onCameraStatusCompleteNotify() {
            var s = deviceAdapter.cameraStatus
            if (s !== Kv.Utilities.CamStatus_Menu_Displayed && s !== Kv.Utilities.CamStatus_MovRec_Others
                    && s !== Kv.Utilities.CamStatus_Playing && s !== Kv.Utilities.CamStatus_Processing) {
                root.setMask(root.maskBusy, false)
                root.setMask(root.maskMenu, false)
            }
        }
        function onCamConnectStatusChanged() {
            if (!root.followsConnecting)
                return
            var s = deviceAdapter.camConnectStatus
            if (s === Kv.Utilities.CamConnectSts_Connecting)
                root.setMask(root.maskConnecting, true)
            else if (s === Kv.Utilities.CamConnectSts_Unknown || s === Kv.Utilities.CamConnectSts_Success
                     || s === Kv.Utilities.CamConnectSts_SuccessBackground)
                root.setMask(root.maskConnecting, false)
        }
    }

    Connections {
        target: utilities
        ignoreUnknownSignals: true
        function onPreferenceWindowVisibleChangedNotify(flg) { root.setMask(root.maskPreference, flg) }
        function onSearchCamWindowVisibleChangedNotify(flg) { root.setMask(root.maskSearch, flg) }
    }
}
