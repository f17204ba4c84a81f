import QtQuick
import Mirelk 1.0
import App 254.0

// A pill with a dark indigo horizontal gradient for secondary actions. It is
// a mouse area: pages handle its `clicked`. Items a page declares inside it
// are drawn above face and label.
MouseArea {
    id: button

    property string text: ""
    property alias _radius: face.radius
    readonly property int implWidth: Math.floor(label.implicitWidth + 24)

    // The host window's onboarding flag; a window without one counts as false.
    readonly property bool onboarding: typeof isOnboardingState !== "undefined" && isOnboardingState === true
    readonly property real dimming: button.onboarding ? 1.0 : (button.pressed || !button.enabled ? 0.7 : 1.0)

    width: implWidth
    height: 40

    Rectangle {
        id: face
        objectName: "face"
        anchors.fill: parent
        radius: height / 2
        opacity: button.dimming
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: Colors.deep_indigo_button.begin_gradient_color }
            GradientStop { position: 1.0; color: Colors.deep_indigo_button.end_gradient_color }
        }
    }

    // Not elided: a label wider than the button overflows both ends alike.
    ManropeText {
        id: label
        objectName: "label"
        anchors.centerIn: parent
        width: button.width - 10
        height: button.height
        text: button.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: 16
        color: Colors.deep_indigo_text_color
        opacity: button.dimming
    }
}
