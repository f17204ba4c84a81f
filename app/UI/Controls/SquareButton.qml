import QtQuick
import Mirelk 1.0
import App 254.0

// The shared glyph button: a glyph of the icon font with an optional small
// caption under it, no background or border. Mouse and touch only; in the
// mobile layout its touch area reaches 10 px beyond every edge.
Item {
    id: button

    property string icon: IcoMoon.bookmark
    property int size: 102
    property real koef_icon_size: 1.0
    property bool selected: false
    property QtObject style: Colors.button_square_default_style
    property color pressed_color: button.selected || touchArea.pressed ? button.style.pressed_color_icon
                                                                       : Colors.grape_gray_color
    property int rotation_icon: 0
    property string text: ""
    // Set by pages on their header back chevrons; nothing here depends on it.
    property bool menu_button: false

    // Windows without the main window's layout flag count as desktop.
    readonly property bool mobileLayout: typeof isMobile !== "undefined" && isMobile === true

    signal pressed()
    signal released()
    signal clicked()

    implicitWidth: size
    implicitHeight: column.implicitHeight + 20

    Column {
        id: column
        anchors.centerIn: parent
        width: parent.width

        Text {
            objectName: "glyph"
            width: 24
            height: 24
            anchors.horizontalCenter: parent.horizontalCenter
            font.family: IcoMoon.iconmoon
            font.pixelSize: 24 * button.koef_icon_size
            text: button.icon
            rotation: button.rotation_icon
            color: button.pressed_color
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            opacity: touchArea.pressed ? 0.7 : 1.0
        }
        MonserratText {
            objectName: "caption"
            width: parent.width
            visible: button.text !== ""
            text: button.text
            font.pixelSize: 10
            elide: Text.ElideRight
            color: button.pressed_color
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            opacity: touchArea.pressed ? 0.7 : 1.0
        }
    }

    MouseArea {
        id: touchArea
        objectName: "touchArea"
        anchors.fill: parent
        anchors.margins: button.mobileLayout ? -10 : 0
        // Double-clicks and press-and-hold go on to what lies beneath.
        propagateComposedEvents: true
        onPressed: button.pressed()
        onReleased: button.released()
        onClicked: button.clicked()
    }
}
