import QtQuick
import QtQuick.Controls
import Mirelk 1.0
import App 254.0

// The mobile add menu: a sheet that slides up from the window's bottom.
Popup {
    id: addFileOrFolderMobile

    // The storage page, which starts what the entries choose, and the
    // window's height the sheet slides up from.
    required property Item page
    required property real windowHeight
    objectName: "addFileOrFolderMobile"
    parent: Overlay.overlay
    modal: true
    width: addFileOrFolderMobile.page.width
    height: mobileMenuColumn.implicitHeight + 50
    padding: 0
    // The pop-up drives this item's opacity; the dimming keeps its own.
    Overlay.modal: Item {
        BlackRectangle {}
    }
    background: Rectangle {
        color: Colors.storage.menu_background
        radius: 10
    }
    enter: Transition {
        NumberAnimation { property: "y"; from: addFileOrFolderMobile.windowHeight; to: addFileOrFolderMobile.windowHeight - 250; duration: 200 }
    }
    exit: Transition {
        NumberAnimation { property: "y"; to: addFileOrFolderMobile.windowHeight; duration: 0 }
    }

    Column {
        id: mobileMenuColumn
        x: 15
        y: 30
        width: parent.width - 15
        spacing: 4

        Repeater {
            model: [
                { name: "mobileMenuNewFolder", text: qsTr("New folder"),
                  image: "qrc:/new_design/UI/Images/new_design/new_folder.png" },
                { name: "mobileMenuUploadFile", text: qsTr("Upload file"),
                  image: "qrc:/new_design/UI/Images/new_design/upload_file.png" }
            ]

            Item {
                id: mobileEntry
                required property int index
                required property var modelData
                width: mobileMenuColumn.width
                height: 53

                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 12
                    opacity: mobileEntryMouse.pressed ? 0.7 : 1.0

                    Image {
                        width: 24
                        height: 24
                        anchors.verticalCenter: parent.verticalCenter
                        source: mobileEntry.modelData.image
                        sourceSize: Qt.size(48, 48)
                    }
                    ManropeText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: mobileEntry.modelData.text
                        font.pixelSize: 16
                        font.weight: 500
                        color: Colors.storage.menu_text
                    }
                }

                MouseArea {
                    id: mobileEntryMouse
                    objectName: mobileEntry.modelData.name
                    anchors.fill: parent
                    onClicked: {
                        addFileOrFolderMobile.close()
                        if (mobileEntry.index === 0)
                            addFileOrFolderMobile.page.startNewFolder("mobile_menu")
                        else
                            addFileOrFolderMobile.page.startUpload("mobile_menu")
                    }
                }
            }
        }
    }
}
