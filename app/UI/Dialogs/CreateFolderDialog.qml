import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Mirelk 1.0
import App 254.0

// The small modal dialog in which the user names a new folder. It only
// trims the name and refuses a blank one; every other rule, and every
// refusal's text, is the folder model's, reported after the dialog closed.
Dialog {
    id: newFolderDialog

    readonly property string untitledFolder: qsTr("Untitled folder")

    title: qsTr("New Folder")
    width: 320
    height: 220
    modal: true
    focus: true
    padding: 0
    topPadding: 0
    bottomPadding: 0
    anchors.centerIn: parent

    Overlay.modal: Blur {}

    // One answer per opening: a second click while the dialog closes does
    // nothing.
    property bool answered: false

    // Create raises the accepted signal without closing: a blank name keeps
    // the dialog open as it was.
    function create() {
        if (!newFolderDialog.answered)
            newFolderDialog.accepted()
    }

    function cancel() {
        if (newFolderDialog.answered)
            return
        newFolderDialog.answered = true
        newFolderDialog.reject()
    }

    onAboutToShow: newFolderDialog.answered = false
    onAccepted: {
        const name = tfNameFolder.text.trim()
        if (name === "")
            return
        newFolderDialog.answered = true
        dfsFolderModel.createFolder(tarvelController.mainActor, name)
        tfNameFolder.text = newFolderDialog.untitledFolder
        tfNameFolder.focus = false
        newFolderDialog.close()
    }
    onRejected: tfNameFolder.text = newFolderDialog.untitledFolder

    background: Rectangle {
        color: Colors.small_dialog.background
        radius: 10
    }

    header: Item {
        implicitHeight: 63

        ManropeText {
            objectName: "newFolderTitle"
            anchors.centerIn: parent
            text: qsTr("New folder")
            font.pixelSize: 16
            font.bold: true
            font.weight: 600
            color: Colors.small_dialog.text
        }
    }

    contentItem: ColumnLayout {
        spacing: 0

        // The name box; its bottom line follows the box's rounded corners.
        Rectangle {
            id: nameBox
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.preferredHeight: 64
            radius: 8
            color: Colors.small_dialog.accent

            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                height: parent.height - 2
                radius: 8
                color: Colors.small_dialog.field
            }

            TextField {
                id: tfNameFolder
                objectName: "tfNameFolder"
                anchors.centerIn: parent
                width: parent.width
                height: 44
                text: newFolderDialog.untitledFolder
                color: Colors.text_field_style.placeholder
                placeholderTextColor: Colors.text_field_style.placeholder
                font.family: Montserrat.manrope
                font.pixelSize: 14
                font.weight: 500
                selectByMouse: true
                verticalAlignment: TextInput.AlignTop
                topPadding: (height - contentHeight) / 2 + 6
                background: Rectangle {
                    color: Colors.small_dialog.field
                    radius: 8
                }
                onActiveFocusChanged: {
                    if (activeFocus && text === newFolderDialog.untitledFolder)
                        text = ""
                }
                onAccepted: newFolderDialog.create()
            }

            ManropeText {
                x: 18
                y: 4
                text: qsTr("Name")
                font.pixelSize: 12
                font.weight: 500
                color: Colors.small_dialog.hint
            }
        }

        Item {
            Layout.fillHeight: true
        }

        Item {
            Layout.fillWidth: true
            Layout.leftMargin: 15
            Layout.rightMargin: 15
            Layout.preferredHeight: 40

            MouseArea {
                id: cancelButton
                objectName: "newFolderCancel"
                anchors.left: parent.left
                anchors.bottom: parent.bottom
                width: cancelText.paintedWidth + 20
                height: 40
                hoverEnabled: true
                onClicked: newFolderDialog.cancel()

                ManropeText {
                    id: cancelText
                    anchors.centerIn: parent
                    text: qsTr("Cancel")
                    color: Colors.small_dialog.text
                    font.pixelSize: 16
                    font.weight: 600
                    opacity: cancelButton.containsMouse ? 0.8 : 1.0
                }
            }

            MouseArea {
                id: createButton
                objectName: "newFolderCreate"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                width: createText.paintedWidth + 20
                height: 40
                hoverEnabled: true
                onClicked: newFolderDialog.create()

                ManropeText {
                    id: createText
                    anchors.centerIn: parent
                    text: qsTr("Create")
                    color: Colors.small_dialog.accent
                    font.pixelSize: 16
                    font.weight: 600
                    opacity: createButton.containsMouse ? 0.8 : 1.0
                }
            }
        }
    }
}
