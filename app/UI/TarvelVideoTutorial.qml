import QtQuick
import Mirelk 1.0

// Stand-in for the video tutorial until its own document lands: the clip it
// was given and a click on the backdrop hides it.
Rectangle {
    objectName: "videoTutorialBox"
    property string videoSource: ""
    color: "#CC0D0D0D"

    Text {
        anchors.centerIn: parent
        color: "#FFFFFF"
        textFormat: Text.PlainText
        text: "TarvelVideoTutorial " + parent.videoSource
    }
    MouseArea {
        anchors.fill: parent
        onClicked: parent.visible = false
    }
}
