import QtQuick
import QtQuick.Layouts
import Mirelk 1.0
import App 254.0

// The header of a settings section: the back chevron and the title.
RowLayout {
    id: sectionHeader
    property string title: ""
    signal back()
    Layout.fillWidth: true
    Layout.preferredHeight: 64
    Layout.maximumHeight: 64
    spacing: 8

    SquareButton {
        objectName: "sectionBack"
        Layout.preferredWidth: 32
        Layout.preferredHeight: 32
        size: 32
        icon: IcoMoon.down
        rotation_icon: 90
        onClicked: sectionHeader.back()
    }
    ManropeText {
        objectName: "sectionTitle"
        Layout.fillWidth: true
        Layout.fillHeight: true
        text: sectionHeader.title
        font.pixelSize: 24
        font.weight: Font.DemiBold
        color: Colors.def_color_text
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
