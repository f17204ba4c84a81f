import QtQuick
import QtQuick.Window

// A square picture button, by default the round help button. The picture is
// decoded at the size it is drawn on this screen, not at the artwork's size.
MouseArea {
    id: button

    property alias image: picture.source

    width: 48
    height: width

    Image {
        id: picture
        objectName: "picture"
        anchors.fill: parent
        source: "qrc:/new_design/UI/Images/new_design/question_button.png"
        antialiasing: true
        smooth: true
        cache: true
        sourceSize.width: Math.floor(button.width * Screen.devicePixelRatio)
        sourceSize.height: Math.floor(button.height * Screen.devicePixelRatio)
        opacity: button.pressed ? 0.7 : 1.0
    }
}
