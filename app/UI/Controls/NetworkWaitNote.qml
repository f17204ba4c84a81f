import QtQuick
import Mirelk 1.0
import App 254.0

// Under a list or field that waits on the network: why it waits, and, with
// no peer at all, the command line that joins a network (selectable, in a
// fixed-width face, so that it reads and copies exactly). With peers,
// `busyText` (by default the synchronisation) says what is on its way.
Column {
    id: note
    objectName: "networkWaitNote"

    // What is awaited once a peer is there; empty for the synchronisation.
    property string busyText: ""
    readonly property bool noPeer: typeof uiController === "undefined" || !uiController
                                   || uiController.networkSockets === 0
    readonly property alias text: reason.text
    readonly property string command: "mirelk --connect-to-node <address>"

    spacing: 6

    ManropeText {
        id: reason
        objectName: "networkWaitReason"
        width: note.width
        font.pixelSize: 13
        color: Colors.location_select_color
        opacity: 0.85
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        text: {
            void (typeof appSettings !== "undefined" && appSettings ? appSettings.lang : "")
            if (note.noPeer)
                return qsTr("No peer yet. To join a network, start Mirelk with a node's address:")
            return note.busyText !== "" ? note.busyText : qsTr("Synchronising with the network…")
        }
    }

    TextEdit {
        objectName: "networkWaitCommand"
        visible: note.noPeer
        width: note.width
        readOnly: true
        selectByMouse: true
        textFormat: TextEdit.PlainText
        horizontalAlignment: TextEdit.AlignHCenter
        wrapMode: TextEdit.WrapAtWordBoundaryOrAnywhere
        font.family: "monospace"
        font.pixelSize: 13
        color: Colors.location_select_color
        selectionColor: Colors.connect_zone
        text: note.command
    }
}
