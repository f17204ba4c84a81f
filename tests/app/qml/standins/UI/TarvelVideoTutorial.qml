import QtQuick

// Test stand-in of the video tutorial overlay hosted by the main window: it
// keeps the clip it was given; a click hides it.
Rectangle {
    objectName: "videoTutorialBox"
    property string videoSource: ""
    color: "#CC0D0D0D"

    Text {
        anchors.centerIn: parent
        color: "#FFFFFF"
        textFormat: Text.PlainText
        text: "TarvelVideoTutorial stand-in " + parent.videoSource
    }
    MouseArea {
        anchors.fill: parent
        onClicked: parent.visible = false
    }
}
