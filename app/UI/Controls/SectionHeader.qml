import QtQuick
import QtQuick.Layouts
import Mirelk 1.0
import App 254.0

// The header of a settings section: the back chevron and the title. The
// developer tools' pages set their own title size and weight, a title box
// of their own height and the menu style of the button.
RowLayout {
    id: sectionHeader
    property string title: ""
    property alias titleSize: sectionTitle.font.pixelSize
    property alias titleWeight: sectionTitle.font.weight
    // The title's box: the row's height where negative.
    property real titleHeight: -1
    property alias menuButton: sectionBack.menu_button
    signal back()
    Layout.fillWidth: true
    Layout.preferredHeight: 64
    Layout.maximumHeight: 64
    spacing: 8

    SquareButton {
        id: sectionBack
        objectName: "sectionBack"
        Layout.preferredWidth: 32
        Layout.preferredHeight: 32
        size: 32
        icon: IcoMoon.down
        rotation_icon: 90
        onClicked: sectionHeader.back()
    }
    ManropeText {
        id: sectionTitle
        objectName: "sectionTitle"
        Layout.fillWidth: true
        Layout.fillHeight: sectionHeader.titleHeight < 0
        Layout.preferredHeight: sectionHeader.titleHeight
        text: sectionHeader.title
        font.pixelSize: 24
        font.weight: Font.DemiBold
        color: Colors.def_color_text
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
