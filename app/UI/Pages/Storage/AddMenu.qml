import QtQuick
import QtQuick.Controls
import Mirelk 1.0
import App 254.0

// The storage page's add menu on the desktop: a new folder, an upload.
Menu {
    id: addMenu
    objectName: "addMenu"

    signal newFolderChosen()
    signal uploadChosen()

    background: Rectangle {
        implicitWidth: 180
        implicitHeight: 70
        color: Colors.storage.menu_background
        radius: 8
    }

    StorageMenuItem {
        objectName: "addMenuNewFolder"
        text: qsTr("New folder")
        imageIcon: "qrc:/new_design/UI/Images/new_design/new_folder.png"
        onTriggered: addMenu.newFolderChosen()
    }
    StorageMenuItem {
        objectName: "addMenuUploadFile"
        text: qsTr("Upload file")
        imageIcon: "qrc:/new_design/UI/Images/new_design/upload_file.png"
        onTriggered: addMenu.uploadChosen()
    }
}
