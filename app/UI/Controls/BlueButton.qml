import QtQuick
import Mirelk 1.0
import App 254.0

// The light-blue action button: an edge-lit outline picture behind a blue
// label, or with `filled` a solid pill with a dark label; with `isAddButton`
// the round add button. Press feedback dims the picture and the label only.
Rectangle {
    id: button

    property string text: {
        // Named so that the label is written again in a new language.
        void (typeof appSettings !== "undefined" && appSettings ? appSettings.lang : "")
        return qsTr("Select")
    }
    property int pixelSize: 16
    property bool filled: false
    property alias _label: label
    readonly property bool isRounded: width === height
    property bool isAddButton: false

    // The host window's onboarding flag; a window without one (the message
    // window) counts as finished onboarding.
    readonly property bool onboarding: typeof isOnboardingState !== "undefined" && isOnboardingState === true

    signal clicked()

    width: 120
    height: 40
    radius: button.filled || button.isAddButton ? height / 2 : 0
    color: button.filled ? Colors.blue_button.filled_color : Colors.plain.clear
    opacity: button.enabled || button.onboarding ? 1.0 : 0.7

    MouseArea {
        id: area
        objectName: "area"
        anchors.fill: parent
        enabled: button.enabled
        onClicked: button.clicked()

        Image {
            objectName: "picture"
            anchors.fill: parent
            visible: !button.filled
            source: button.isRounded || button.isAddButton ? "qrc:/new_design/UI/Images/new_design/add_rounded.png"
                                                           : "qrc:/new_design/UI/Images/new_design/BlueButton.png"
            smooth: true
            antialiasing: true
            opacity: area.pressed ? 0.7 : 1.0
        }

        Rectangle {
            objectName: "lightAddDisc"
            anchors.fill: parent
            visible: button.isAddButton && !Colors.isDarkTheme
            radius: height / 2
            gradient: Gradient {
                GradientStop { position: 0.0; color: Colors.blue_button_face.begin }
                GradientStop { position: 1.0; color: Colors.blue_button_face.end }
            }

            IconText {
                objectName: "plus"
                anchors.centerIn: parent
                text: IcoMoon.plus
                color: Colors.grape_gray_color
            }
        }
    }

    ManropeText {
        id: label
        objectName: "label"
        anchors.centerIn: parent
        width: button.width - 10
        height: button.height
        visible: !button.isAddButton
        text: button.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        font.pixelSize: button.pixelSize
        font.weight: 500
        color: !button.enabled ? Colors.blue_button.disabled_text_color
                               : button.filled ? Colors.blue_button.filled_text_color : Colors.mining_text_color
        opacity: area.pressed && !button.onboarding ? 0.7 : 1.0
    }
}
