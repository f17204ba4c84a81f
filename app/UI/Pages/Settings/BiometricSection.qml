import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Mirelk 1.0
import App 254.0

// The biometric section: signing in and confirming with biometrics.
ColumnLayout {
    id: biometricPage
    objectName: "biometricSettingsPage"
    // The page that hosts this screen: its state and functions.
    required property Item page
    // The settings' navigation stack: sections are pushed on it and popped.
    required property StackView stack
    // The window's settings.
    required property QtObject appSettings
    // The window's name for its biometric unlock, and the switch's text.
    required property string biometricBrand
    required property string biometricText

    property alias biometricSwitch: biometricSwitch
    spacing: 0

    function save() {
        if (appSettings.biometricEnabled && !biometricSwitch.checked) {
            page.requestBiometricDisable()
            return
        }
        appSettings.biometricEnabled = biometricSwitch.checked
        stack.pop()
    }

    SectionHeader {
        title: biometricPage.biometricBrand
        onBack: stack.pop()
    }
    Item { Layout.fillHeight: true }
    ColumnLayout {
        Layout.alignment: Qt.AlignHCenter
        Layout.maximumWidth: page.columnMaxWidth
        Layout.preferredWidth: page.columnMaxWidth
        Layout.topMargin: 8
        spacing: 10
        CardFill {
            Layout.fillWidth: true
            Layout.preferredHeight: 68
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 14
                anchors.rightMargin: 14
                spacing: 10
                IconText {
                    Layout.preferredWidth: 20
                    Layout.preferredHeight: 20
                    text: IcoMoon.face_id
                    font.pixelSize: 18
                    color: Colors.mining_text_color
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 1
                    ManropeText {
                        Layout.fillWidth: true
                        text: biometricPage.biometricText
                        font.pixelSize: 15
                        font.weight: Font.DemiBold
                        color: Colors.def_color_text
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    ManropeText {
                        Layout.fillWidth: true
                        text: qsTr("Asked on automatic sign-in and before exporting the profile")
                        font.pixelSize: 11
                        color: Colors.grape_gray_color
                        wrapMode: Text.WordWrap
                    }
                }
                TarvelSwitch {
                    id: biometricSwitch
                    objectName: "biometricSwitch"
                    Layout.alignment: Qt.AlignVCenter
                    checked: appSettings.biometricEnabled
                }
            }
        }
        ManropeText {
            Layout.fillWidth: true
            Layout.topMargin: 4
            text: qsTr("This guards the session already saved on this device: the app asks for your fingerprint or face before signing you in automatically, and before it hands out a copy of your profile.")
            font.pixelSize: 12
            color: Colors.grape_gray_color
            wrapMode: Text.WordWrap
        }
        ManropeText {
            Layout.fillWidth: true
            text: qsTr("It does not replace your password, and it does not encrypt anything on its own — signing in by hand still works as before.")
            font.pixelSize: 12
            color: Colors.grape_gray_color
            wrapMode: Text.WordWrap
        }
    }
    Item { Layout.fillHeight: true }
    OutlineButton {
        objectName: "biometricSave"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: page.columnMaxWidth
        Layout.maximumWidth: page.columnMaxWidth
        Layout.preferredHeight: 48
        text: qsTr("Save")
        onClicked: biometricPage.save()
    }
    Item { Layout.preferredHeight: 20 }
}
