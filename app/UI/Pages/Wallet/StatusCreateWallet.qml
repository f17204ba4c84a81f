import QtQuick
import Mirelk 1.0
import App 254.0

// The confirmation of a created wallet. "Continue" goes back to the wallet
// page and, for a profile without a seed phrase, on to the profile export,
// which now holds one wallet more.
TarvelPage {
    id: statusCreateRoot
    objectName: "statusCreateWalletPage"

    signal closeStatusCreateWallet()
    // The flow is closed without a step.
    signal back()
    // After the first wallet of an older profile, the export page is asked for.
    signal exportRequested()
    // The profile was made in this run.
    required property bool isNewProfile
    // The window's page on show: a change of page closes the flow.
    required property int shownPage
    onShownPageChanged: statusCreateRoot.back()

    function proceed() {
        console.log("Pressed go to wallet")
        closeStatusCreateWallet()
        if (!statusCreateRoot.isNewProfile)
            exportRequested()
    }

    // Nothing beneath the page takes the pointer.
    MouseArea {
        objectName: "statusCreateWalletShield"
        anchors.fill: parent
    }

    Rectangle {
        objectName: "statusCreateWalletCard"
        anchors.centerIn: parent
        width: cl.width + 28
        height: cl.height + 44
        radius: 8
        color: Colors.background
        border.width: 1
        border.color: Colors.border_color
    }

    Column {
        id: cl
        objectName: "statusCreateWalletColumn"
        anchors.centerIn: parent
        spacing: 0

        IconText {
            objectName: "statusCreateWalletCheck"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 24
            height: 24
            font.pixelSize: 24
            color: Colors.status_create_wallet.check
            text: IcoMoon.check
        }

        Item { width: 1; height: 30 }

        ManropeText {
            objectName: "statusCreateWalletText"
            anchors.horizontalCenter: parent.horizontalCenter
            width: paintedWidth
            height: 24
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 16
            color: Colors.createWalletPage.title_text
            text: qsTr("New wallet created successfully")
        }

        Item { width: 1; height: 30 }

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 360
            height: 1
            color: Colors.createWalletPage.separator
        }

        Item { width: 1; height: 30 }

        Item {
            objectName: "statusCreateWalletContinue"
            anchors.horizontalCenter: parent.horizontalCenter
            width: continueRow.implicitWidth
            height: 16

            Row {
                id: continueRow
                objectName: "continueRow"
                height: parent.height
                opacity: continueArea.pressed ? 0.7 : 1.0

                ManropeText {
                    height: parent.height
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: 14
                    color: Colors.status_create_wallet.text
                    text: qsTr("Continue")
                }

                IconText {
                    width: 16
                    height: 16
                    rotation: 270
                    font.pixelSize: 16
                    color: Colors.status_create_wallet.text
                    text: IcoMoon.down
                }
            }

            MouseArea {
                id: continueArea
                objectName: "continueArea"
                anchors.fill: parent
                onClicked: statusCreateRoot.proceed()
            }
        }
    }
}
