import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Mirelk 1.0
import App 254.0

// The profile export section: the profile's data written to a file or shown
// as the recovery phrase or HEX text.
Item {
    id: exportProfileSection
    objectName: "accountPage"
    // The page that hosts this screen: its state and functions.
    required property Item page
    // The settings' navigation stack: sections are pushed on it and popped.
    required property StackView stack
    // The window's phone layout.
    required property bool mobile
    // The account's sections and the log-out, which the page opens.
    signal exportMethodsRequested()
    signal usernameRequested()
    signal credentialsRequested()
    signal logoutRequested()
    signal deleteProfileRequested()

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        SectionHeader {
            title: qsTr("Account")
            onBack: stack.pop()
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
                    mobile: exportProfileSection.mobile
                    objectName: "accountExportCard"
                    icon: IcoMoon.export_profile
                    title: qsTr("Export profile")
                    subtitle: qsTr("Save a copy you can restore this profile from")
                    onPicked: exportMethodsRequested()
                }
                AccountCard {
                    mobile: exportProfileSection.mobile
                    objectName: "accountUsernameCard"
                    icon: IcoMoon.user
                    title: qsTr("Username")
                    subtitle: qsTr("The public name others find you by")
                    onPicked: usernameRequested()
                }
                AccountCard {
                    mobile: exportProfileSection.mobile
                    objectName: "accountCredentialsCard"
                    icon: IcoMoon.lock_close
                    title: qsTr("Login and password")
                    subtitle: qsTr("Change the pair your profile is encrypted with")
                    onPicked: credentialsRequested()
                }
                AccountCard {
                    mobile: exportProfileSection.mobile
                    objectName: "accountLogoutCard"
                    icon: IcoMoon.logout
                    title: qsTr("Log out")
                    subtitle: qsTr("Sign out on this device, the profile stays")
                    accent: Colors.red
                    onPicked: logoutRequested()
                }
                AccountCard {
                    mobile: exportProfileSection.mobile
                    objectName: "accountDisconnectCard"
                    icon: IcoMoon.trash
                    title: qsTr("Disconnect profile")
                    subtitle: qsTr("Remove its keys from this device only")
                    accent: Colors.red
                    onPicked: deleteProfileRequested()
                }
                Item { Layout.preferredHeight: 16 }
            }
        }
    }
}
