import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Mirelk 1.0
import App 254.0

// The account section: the user name, the credentials, export, biometrics,
// deleting the profile and logging out.
ColumnLayout {
    id: usernamePage
    objectName: "usernamePage"
    // The page that hosts this screen: its state and functions.
    required property Item page
    // The settings' navigation stack: sections are pushed on it and popped.
    required property StackView stack
    // The window's notification tooltip.
    required property QtObject toolTip

    spacing: 0
    property string storedName: ""
    // Set by a successful save: one save per visit, the pop under way.
    property bool saved: false

    function reload() {
        storedName = uiController.loadUserName(tarvelController.mainActor)
        usernameTf.text = storedName
    }
    function report(message) {
        toolTip.showMessage(message, Tooltip.Message)
        txtUsernameError.text = message
    }
    function save() {
        if (saved)
            return
        const name = usernameTf.text
        if (name === "") {
            if (uiController.removeUsername()) {
                storedName = ""
                report(qsTr("Username successfully removed"))
            } else {
                report(qsTr("Error"))
            }
            return
        }
        const refusal = page.usernameRefusal(name)
        if (refusal !== "") {
            report(refusal)
            return
        }
        if (!uiController.addUsername(name)) {
            report(qsTr("Error"))
            return
        }
        saved = true
        report(qsTr("Username saved successfully"))
        stack.pop()
    }
    Component.onCompleted: reload()
    Connections {
        target: uiController
        function onUsernameActiveChanged() {
            if (uiController.usernameActive)
                usernamePage.reload()
        }
    }

    SectionHeader {
        title: qsTr("Change username")
        onBack: stack.pop()
    }
    ManropeText {
        Layout.fillWidth: true
        Layout.topMargin: 4
        text: qsTr("This name is public: other people find you by it, and it is unique across the whole network. You can change it later.")
        font.pixelSize: 13
        color: Colors.grape_gray_color
        wrapMode: Text.WordWrap
    }
    Item { Layout.preferredHeight: 16 }
    TarvelTextField {
        id: usernameTf
        objectName: "usernameTf"
        Layout.fillWidth: true
        Layout.preferredHeight: 48
        // A whole font: the field's own is given in points.
        font: Qt.font({ family: Montserrat.manrope, pixelSize: 16 })
        placeholderText: "@username"
        enabled: uiController.usernameActive
        BusyIndicator {
            anchors.centerIn: parent
            height: parent.height - 12
            width: height
            running: page.visible && !uiController.usernameActive
            visible: running
        }
    }
    // The names come with the network's catalogue: why the field waits.
    NetworkWaitNote {
        objectName: "usernameWaitNote"
        Layout.fillWidth: true
        Layout.topMargin: 8
        visible: !uiController.usernameActive
    }
    ManropeText {
        Layout.fillWidth: true
        Layout.topMargin: 8
        text: qsTr("6 to 30 characters · latin letters, digits, dot and underscore · at least two letters · cannot start with a digit, dot or underscore")
        font.pixelSize: 11
        color: Colors.grape_gray_color
        wrapMode: Text.WordWrap
    }
    ManropeText {
        id: txtUsernameError
        objectName: "txtUsernameError"
        Layout.fillWidth: true
        Layout.preferredHeight: 24
        font.pixelSize: 12
        font.weight: Font.DemiBold
        color: Colors.def_color_text
        textFormat: Text.PlainText
    }
    Item { Layout.preferredHeight: 34 }
    BlueButton {
        objectName: "usernameSave"
        property string new_user_name: usernameTf.text
        Layout.preferredWidth: 140
        Layout.preferredHeight: 48
        Layout.alignment: Qt.AlignHCenter
        filled: true
        text: qsTr("Save")
        enabled: !usernamePage.saved && new_user_name !== usernamePage.storedName
        onClicked: usernamePage.save()
    }
    Item { Layout.fillHeight: true }
}
