import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import Mirelk 1.0
import Mirelk 1.0 as Mirelk
import App 254.0

// The profile export section: the profile's data written to a file or shown
// as the recovery phrase or HEX text.
Item {
    objectName: "accountPage"
    // The page that hosts this screen: its state and functions.
    required property Item page

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        SectionHeader {
            title: qsTr("Account")
            onBack: stackview.pop()
        }
        Flickable {
            id: accountFlick
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: width
            contentHeight: accountCards.implicitHeight + 10
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentHeight > height
            ColumnLayout {
                id: accountCards
                objectName: "accountCards"
                width: Math.min(accountFlick.width, page.columnMaxWidth)
                x: (accountFlick.width - width) / 2
                y: 10
                spacing: 10
                AccountCard {
                    objectName: "accountExportCard"
                    icon: IcoMoon.export_profile
                    title: qsTr("Export profile")
                    subtitle: qsTr("Save a copy you can restore this profile from")
                    onPicked: stackview.push(exportMethodsComponent)
                }
                AccountCard {
                    objectName: "accountUsernameCard"
                    icon: IcoMoon.user
                    title: qsTr("Username")
                    subtitle: qsTr("The public name others find you by")
                    onPicked: stackview.push(accountComponent)
                }
                AccountCard {
                    objectName: "accountCredentialsCard"
                    icon: IcoMoon.lock_close
                    title: qsTr("Login and password")
                    subtitle: qsTr("Change the pair your profile is encrypted with")
                    onPicked: stackview.push(credentialsComponent)
                }
                AccountCard {
                    objectName: "accountLogoutCard"
                    icon: IcoMoon.logout
                    title: qsTr("Log out")
                    subtitle: qsTr("Sign out on this device, the profile stays")
                    accent: Colors.red
                    onPicked: logoutMessageBox.open()
                }
                AccountCard {
                    objectName: "accountDisconnectCard"
                    icon: IcoMoon.trash
                    title: qsTr("Disconnect profile")
                    subtitle: qsTr("Remove its keys from this device only")
                    accent: Colors.red
                    onPicked: stackview.push(deleteProfileComponent)
                }
                Item { Layout.preferredHeight: 16 }
            }
        }
    }
}
