import QtQuick
import QtQuick.Controls
import Mirelk 1.0
import App 254.0

// One entry of the storage page's pop-up menus: the standard menu entry with
// an optional picture left of its text. Triggering, closing and keyboard
// navigation stay the menu's own.
MenuItem {
    id: menuItem

    property string imageIcon: ""
    readonly property bool useImageAsIcon: imageIcon !== ""

    font.weight: 500
    font.pixelSize: 14

    indicator: Item {
        objectName: "storageMenuIndicator"
        implicitWidth: 44
        implicitHeight: 34
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        visible: menuItem.useImageAsIcon

        Image {
            anchors.centerIn: parent
            width: 30
            height: 30
            antialiasing: true
            source: menuItem.imageIcon
        }
    }

    contentItem: ManropeText {
        objectName: "storageMenuText"
        // The picture fills the indicator's 44 px from the entry's left edge:
        // the text starts after it, not under it.
        leftPadding: menuItem.useImageAsIcon ? menuItem.indicator.width : 16
        text: menuItem.text
        font: menuItem.font
        color: Colors.storage_menu.text
        opacity: menuItem.enabled ? 1.0 : 0.3
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        objectName: "storageMenuBackground"
        implicitWidth: 100
        implicitHeight: 34
        color: menuItem.highlighted ? Colors.storage_menu.highlight : Colors.plain.clear
        opacity: menuItem.enabled ? 1 : 0.3
    }
}
