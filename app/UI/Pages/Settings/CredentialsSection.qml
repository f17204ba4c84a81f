import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Mirelk 1.0
import App 254.0

// The credentials section: the login and the password changed together.
Item {
    id: credentialsPage
    objectName: "credentialsPage"
    // The page that hosts this screen: its state and functions.
    required property Item page
    // The settings' navigation stack: sections are pushed on it and popped.
    required property StackView stack
    // The window's settings.
    required property QtObject appSettings
    // The window's notification tooltip.
    required property QtObject toolTip
    // The keys the login page keeps the automatic sign-in under.
    required property string keychainName
    required property string keychainProfileKey
    // The profile was made in this run: its HEX key is still to be noted.
    required property bool isNewProfile

    readonly property bool mismatch: repeatPasswordTf.text !== "" && repeatPasswordTf.text !== newPasswordTf.text
    readonly property bool ready: currentLoginTf.text.trim() !== "" && currentPasswordTf.text !== ""
                                  && newLoginTf.text.trim().length >= 3 && newPasswordTf.text.length >= 3
                                  && newPasswordTf.text === repeatPasswordTf.text

    function change() {
        if (!ready)
            return
        const ok = uiController.changeCredentials(currentLoginTf.text.trim(), currentPasswordTf.text,
                                                  newLoginTf.text.trim(), newPasswordTf.text)
        if (!ok) {
            toolTip.showMessage(qsTr("Current login or password is incorrect"),
                                            Tooltip.ErrorMessage)
            return
        }
        for (const field of [currentLoginTf, currentPasswordTf, newLoginTf, newPasswordTf, repeatPasswordTf])
            field.text = ""
        // The saved automatic sign-in holds the old pair.
        appSettings.autologin = false
        if (page._keyChain) {
            page._keyChain.deleteKey(keychainName)
            page._keyChain.deleteKey(keychainProfileKey)
        }
        toolTip.showMessage(qsTr("Login and password changed"), Tooltip.Message)
        stack.pop()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        SectionHeader {
            title: qsTr("Login and password")
            onBack: stack.pop()
        }
        Flickable {
            id: credFlick
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: width
            contentHeight: credColumn.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentHeight > height
            ColumnLayout {
                id: credColumn
                width: credFlick.width
                spacing: 10
                ManropeText {
                    Layout.fillWidth: true
                    Layout.bottomMargin: 6
                    text: qsTr("These are stored nowhere: they are the key your profile is encrypted with. Changing them re-encrypts it on this device.")
                    font.pixelSize: 13
                    color: Colors.grape_gray_color
                    wrapMode: Text.WordWrap
                }
                TarvelTextField {
                    id: currentLoginTf
                    objectName: "currentLoginTf"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 48
                    _radius: 12
                    font.family: Montserrat.manrope
                    font.pointSize: 16
                    placeholderText: qsTr("Current login")
                }
                TarvelTextField {
                    id: currentPasswordTf
                    objectName: "currentPasswordTf"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 48
                    _radius: 12
                    font.family: Montserrat.manrope
                    font.pointSize: 16
                    echoMode: TextInput.Password
                    placeholderText: qsTr("Current password")
                }
                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 1
                    Layout.topMargin: 6
                    Layout.bottomMargin: 6
                    color: Colors.login_card.separator
                }
                TarvelTextField {
                    id: newLoginTf
                    objectName: "newLoginTf"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 48
                    _radius: 12
                    font.family: Montserrat.manrope
                    font.pointSize: 16
                    placeholderText: qsTr("New login")
                }
                TarvelTextField {
                    id: newPasswordTf
                    objectName: "newPasswordTf"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 48
                    _radius: 12
                    font.family: Montserrat.manrope
                    font.pointSize: 16
                    echoMode: TextInput.Password
                    placeholderText: qsTr("New password")
                }
                TarvelTextField {
                    id: repeatPasswordTf
                    objectName: "repeatPasswordTf"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 48
                    _radius: 12
                    font.family: Montserrat.manrope
                    font.pointSize: 16
                    echoMode: TextInput.Password
                    placeholderText: qsTr("Repeat new password")
                    hasError: credentialsPage.mismatch
                }
                ManropeText {
                    objectName: "mismatchText"
                    Layout.fillWidth: true
                    visible: credentialsPage.mismatch
                    Layout.preferredHeight: visible ? implicitHeight : 0
                    text: qsTr("Passwords do not match")
                    color: Colors.mismatch_text
                    font.pixelSize: 12
                }
                Rectangle {
                    objectName: "hexNote"
                    visible: credentialsPage.isNewProfile
                    Layout.fillWidth: true
                    Layout.topMargin: 10
                    Layout.preferredHeight: hexNoteColumn.implicitHeight + 24
                    radius: 12
                    color: Qt.rgba(0.44, 0.78, 1.0, 0.06)
                    border.width: 1
                    border.color: Colors.text_field_style.border_color
                    ColumnLayout {
                        id: hexNoteColumn
                        anchors.top: parent.top
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.margins: 12
                        spacing: 2
                        ManropeText {
                            Layout.fillWidth: true
                            text: qsTr("Your exported HEX will change")
                            font.pixelSize: 13
                            font.weight: Font.DemiBold
                            color: Colors.mining_text_color
                        }
                        ManropeText {
                            Layout.fillWidth: true
                            text: qsTr("Export it again after the change. Your seed phrase stays the same.")
                            font.pixelSize: 12
                            color: Colors.grape_gray_color
                            wrapMode: Text.WordWrap
                        }
                    }
                }
                OutlineButton {
                    objectName: "credentialsChange"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 48
                    Layout.topMargin: 10
                    text: qsTr("Change")
                    enabled: credentialsPage.ready
                    onClicked: credentialsPage.change()
                }
                Item { Layout.preferredHeight: 20 }
            }
        }
    }
}
