import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Mirelk 1.0
import App 254.0

// The one place where a wallet's name changes. Each opening starts from the
// wallet's current name; "Ok" hands the name on only when it is neither
// blank nor longer than 50 characters, and otherwise stays open with it.
Popup {
    id: dialog
    objectName: "renameWalletDialog"

    property string id_wallet: ""
    property string name_wallet: ""
    // The wallet's row, as text; handed on as a number.
    property string index: ""
    readonly property int maxNameLength: 50

    function printValues() {
        console.debug("id_wallet:", id_wallet)
        console.debug("name_wallet:", name_wallet)
        console.debug("index:", index)
    }

    function save() {
        const name = renameTF.text
        // The node would keep an empty name nowhere and a blank one as
        // nothing to show, while the dialog closed as if saved.
        if (name.trim() === "") {
            notificationToolTip.showMessage(qsTr("Enter a wallet name"))
            return
        }
        if (name.length > maxNameLength) {
            notificationToolTip.showMessage(qsTr("The wallet name must be shorter"))
            return
        }
        if (walletUIController)
            walletUIController.renameWallet(id_wallet, name, Number(index))
        close()
        renameTF.text = ""
        // A profile without a seed phrase holds the names itself: the user
        // is offered its export again.
        if (!isNewProfile)
            showExportPage()
    }

    width: 300
    height: content.implicitHeight
    padding: 0
    anchors.centerIn: parent
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    Overlay.modal: Blur { sourceItem: dialog.parent }

    onAboutToShow: renameTF.text = name_wallet

    background: Rectangle {
        color: Colors.small_dialog.background
        radius: 10
    }

    contentItem: ColumnLayout {
        id: content
        spacing: 15

        Item { Layout.fillHeight: true }

        ManropeText {
            objectName: "renameTitle"
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 18
            font.bold: true
            color: Colors.small_dialog.text
            text: qsTr("Rename wallet")
        }

        Item { Layout.fillHeight: true }

        TextField {
            id: renameTF
            objectName: "renameTF"
            Layout.fillWidth: true
            Layout.leftMargin: 27
            Layout.rightMargin: 27
            Layout.preferredHeight: 44
            color: Colors.text_field_style.placeholder
            placeholderTextColor: Colors.text_field_style.placeholder
            font.family: Montserrat.manrope
            font.pixelSize: 14
            font.weight: 500
            selectByMouse: true
            leftPadding: 18
            rightPadding: 18
            bottomPadding: 0
            verticalAlignment: TextInput.AlignTop
            implicitHeight: 44
            // The line centred in the box, then moved below the caption.
            topPadding: Math.round((44 - fieldMetrics.height) / 2) + 6

            FontMetrics {
                id: fieldMetrics
                font: renameTF.font
            }

            background: Rectangle {
                color: Colors.small_dialog.field
                radius: 8
            }

            ManropeText {
                objectName: "renameCaption"
                x: 18
                y: 4
                // The field's fixed caption.
                text: qsTr("Name")
                color: Colors.small_dialog.hint
                font.pixelSize: 12
                font.weight: 500
            }
        }

        Item { Layout.fillHeight: true }

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            Layout.leftMargin: 15
            Layout.rightMargin: 15

            DialogTextButton {
                objectName: "renameCancel"
                anchors.left: parent.left
                anchors.bottom: parent.bottom
                text: qsTr("Cancel")
                textColor: Colors.small_dialog.text
                onClicked: dialog.close()
            }

            DialogTextButton {
                objectName: "renameOk"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                text: qsTr("Ok")
                textColor: Colors.green
                onClicked: dialog.save()
            }
        }
    }

    // A 100 × 40 text button whose label dims under the pointer.
    component DialogTextButton: MouseArea {
        id: button
        property alias text: label.text
        property alias textColor: label.color
        width: 100
        height: 40
        hoverEnabled: true

        ManropeText {
            id: label
            objectName: "label"
            anchors.centerIn: parent
            font.pixelSize: 16
            font.weight: 600
            opacity: button.containsMouse ? 0.7 : 1.0
        }
    }
}
