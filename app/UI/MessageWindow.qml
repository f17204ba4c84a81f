import QtQuick
import QtQuick.Window
import Qt.labs.settings
import Mirelk 1.0

// Shown when another instance holds the data directory.
Window {
    id: messageWindow
    objectName: "messageWindow"
    width: 420
    height: 180
    visible: true
    color: "#200a0d"
    title: "Mirelk"

    // The appearance the user chose in the main window.
    Settings {
        id: appSettings
        property bool isDarkTheme: true
    }

    // The window's place: centred in the available area of its own screen
    // (the desktop's available size when there is one screen).
    function centredIn(area, width, height) {
        return { x: area.x + Math.round((area.width - width) / 2), y: area.y + Math.round((area.height - height) / 2) }
    }

    Component.onCompleted: {
        const single = Qt.application.screens.length <= 1
        const area = { x: Screen.virtualX, y: Screen.virtualY,
                       width: single ? Screen.desktopAvailableWidth : Screen.width,
                       height: single ? Screen.desktopAvailableHeight : Screen.height }
        const place = centredIn(area, messageWindow.width, messageWindow.height)
        messageWindow.x = place.x
        messageWindow.y = place.y
        console.log("isDarkMode", appSettings.isDarkTheme)
        Colors.isDarkTheme = appSettings.isDarkTheme
    }

    Text {
        objectName: "messageText"
        anchors.top: parent.top
        anchors.topMargin: 32
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 48
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        color: "#ffffff"
        font.pixelSize: 16
        text: qsTr("Mirelk is already running with this data folder.")
    }

    Rectangle {
        objectName: "okButton"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        anchors.horizontalCenter: parent.horizontalCenter
        width: 120
        height: 36
        radius: 6
        color: "#3c5aff"
        Text {
            anchors.centerIn: parent
            color: "#ffffff"
            text: qsTr("OK")
        }
        MouseArea {
            anchors.fill: parent
            onClicked: Qt.quit()
        }
    }
}
