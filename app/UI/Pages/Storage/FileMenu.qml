import QtQuick
import Mirelk 1.0
import App 254.0

// The storage page's file menu: the pressed file's name and state, and its
// actions (export, delete), handed to the page by their row.
Rectangle {
    id: menuFile
    objectName: "menuFile"

    // The pressed file's fields.
    required property Item file
    // The window's notification tooltip: the lock icon's note goes there.
    required property QtObject toolTip
    signal actionChosen(int action)

    width: 200
    height: 126
    radius: 8
    color: Colors.background

    // A click on the menu outside its rows and icon stays in the menu.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
    }

    ListView {
        id: menuFileList
        objectName: "menuFileList"
        width: Math.min(200, parent.width)
        height: 126
        clip: true
        interactive: false
        spacing: 0
        model: [qsTr("Export"), qsTr("Delete")]

        header: Rectangle {
            objectName: "menuFileHeader"
            width: menuFileList.width
            height: 30
            radius: 8
            color: Colors.background

            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 8
                color: parent.color
            }

            IconText {
                id: menuFileIcon
                objectName: "menuFileIcon"
                width: 30
                height: 30
                text: menuFile.file.encrypted ? IcoMoon.lock_close : IcoMoon.file
                font.pixelSize: 20
                color: Colors.dfs_page.list_text
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter

                TapHandler {
                    objectName: "menuFileIconTap"
                    margin: 10
                    onTapped: menuFile.toolTip.showMessage(
                                  menuFile.file.encrypted ? "\uD83D\uDD12 " + qsTr("File encrypted")
                                                        : "\uD83D\uDD13 " + qsTr("File decrypted"),
                                  Tooltip.Message)
                }
            }

            MonserratText {
                objectName: "menuFileState"
                anchors.left: menuFileIcon.right
                anchors.right: parent.right
                height: 30
                verticalAlignment: Text.AlignVCenter
                color: Colors.def_color_text
                text: menuFile.file.encrypted ? qsTr("File encrypted") : qsTr("File decrypted")
                elide: Text.ElideRight
            }
        }

        delegate: Rectangle {
            id: menuFileRow
            objectName: "menuFileRow"
            required property int index
            required property string modelData
            width: 200
            height: 48
            radius: index === 1 ? 8 : 0
            color: menuRowMouse.containsMouse ? Colors.dfs_page.column_menu_list_pressed
                                              : Colors.dfs_page.column_menu_list_unpressed
            opacity: menuRowMouse.pressed ? 0.7 : 1.0

            // Only the menu's lower corners are round.
            Rectangle {
                anchors.top: parent.top
                width: parent.width
                height: 8
                color: parent.color
                visible: menuFileRow.index === 1
            }

            ManropeText {
                anchors.fill: parent
                leftPadding: 14
                verticalAlignment: Text.AlignVCenter
                text: menuFileRow.modelData
                font.pixelSize: 16
                font.weight: 500
                // The rows are dark in both themes: the light theme's
                // dark text would not show on them.
                color: menuFileRow.index === 1 ? Colors.red : Colors.storage.menu_text
            }

            MouseArea {
                id: menuRowMouse
                objectName: menuFileRow.index === 0 ? "menuFileExport" : "menuFileDelete"
                anchors.fill: parent
                hoverEnabled: true
                onClicked: menuFile.actionChosen(menuFileRow.index)
            }
        }
    }
}
