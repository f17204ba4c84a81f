import QtQuick
import QtQuick.Controls
import Mirelk 1.0
import App 254.0

// The storage page's loading state: a spinner under the search slot while
// the file model lists a folder.
Item {
    id: loadingState
    objectName: "dfsLoadingState"

    // The storage page: what it shows and what is searched.
    required property Item page

    Column {
        anchors.centerIn: parent
        spacing: 14

        BusyIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            running: loadingState.page.showDfsLoader
            visible: running
        }

        ManropeText {
            objectName: "dfsLoadingText"
            anchors.horizontalCenter: parent.horizontalCenter
            color: Colors.dusty_blue
            font.pixelSize: 16
            font.weight: 500
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Loading storage...")
        }
    }
}
