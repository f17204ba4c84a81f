import QtQuick

// Test stand-in of the login page hosted by the main window: it covers the
// content, shows its name and counts the presses that reach it.
Rectangle {
    id: loginPage
    objectName: "loginPage"
    property int presses: 0
    // The saved sign-in's entry names, which the settings page reads.
    property string keychainName: "HashDebug"
    readonly property string keychainProfileKey: keychainName + ".profile"
    color: "#0D0A20"
    visible: true

    MouseArea {
        objectName: "loginPageArea"
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onPressed: loginPage.presses += 1
    }

    Text {
        objectName: "pageName"
        anchors.centerIn: parent
        color: "#FFFFFF"
        font.pixelSize: 20
        text: "LoginPage stand-in"
    }
}
