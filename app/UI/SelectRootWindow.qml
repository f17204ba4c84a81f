import QtQuick
import QtQuick.Window

// Asks for the data root on the first start.
Window {
    id: selectRootWindow
    objectName: "selectRootWindow"
    width: 520
    height: 200
    visible: true
    color: "#200a0d"
    title: qsTr("Choose Mirelk data folder")

    signal folderSelected(string path)

    function accept() {
        selectRootWindow.folderSelected(folderField.text)
        selectRootWindow.close()
    }

    Column {
        anchors.centerIn: parent
        spacing: 16
        width: parent.width - 48

        Text {
            color: "#ffffff"
            font.pixelSize: 16
            text: qsTr("Data folder")
        }
        Rectangle {
            width: parent.width
            height: 36
            radius: 4
            color: "#ffffff"
            TextInput {
                id: folderField
                objectName: "folderField"
                anchors.fill: parent
                anchors.margins: 8
                verticalAlignment: TextInput.AlignVCenter
                clip: true
                text: defaultDataRoot
            }
        }
        Rectangle {
            objectName: "okButton"
            anchors.right: parent.right
            width: 120
            height: 36
            radius: 6
            color: "#3c5aff"
            Text {
                anchors.centerIn: parent
                color: "#ffffff"
                text: qsTr("OK")
            }
            MouseArea {
                anchors.fill: parent
                onClicked: selectRootWindow.accept()
            }
        }
    }
}
