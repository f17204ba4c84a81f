import QtQuick
import QtQuick.Controls
import Mirelk 1.0
import App 254.0

// The storage page's menu of one folder. It keeps the folder's id: it acts
// on the row that id has when an entry is chosen, which a reload in between
// may have moved.
Menu {
    id: folderContextMenu
    objectName: "folderContextMenu"

    signal openChosen(string folderId)
    signal deleteChosen(int folderIndex, string folderName, string folderId)

    property int folderIndex: -1
    property string folderName: ""
    property string folderId: ""

    background: Rectangle {
        implicitWidth: 175
        implicitHeight: 40
        color: Colors.storage.menu_background
        radius: 8
    }

    StorageMenuItem {
        objectName: "folderMenuOpen"
        text: qsTr("Open")
        onTriggered: {
            folderContextMenu.openChosen(folderContextMenu.folderId)
        }
    }
    StorageMenuItem {
        objectName: "folderMenuDelete"
        text: qsTr("Delete")
        visible: false
        height: 0
        onTriggered: {
            folderContextMenu.deleteChosen(folderContextMenu.folderIndex, folderContextMenu.folderName,
                                           folderContextMenu.folderId)
        }
    }
}
