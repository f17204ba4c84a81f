import QtQuick
import QtQuick.Window
import QtQuick.Layouts
// Qualified: the settings page of App is also called Settings.
import Qt.labs.settings as Labs
import Mirelk 1.0
import App 254.0

// Shown when another instance holds the data directory: the logo, the
// message and OK, which ends this program. No controller exists behind it.
Window {
    id: wnd
    objectName: "messageWindow"

    readonly property int calculatedWidth: contentRow.implicitWidth + 20
    readonly property int calculatedHeight: 140
    // Shared controls read the onboarding flag from their window.
    readonly property bool isOnboardingState: false

    width: calculatedWidth
    minimumWidth: calculatedWidth
    maximumWidth: calculatedWidth
    height: calculatedHeight
    minimumHeight: calculatedHeight
    maximumHeight: calculatedHeight
    visible: true
    color: Colors.background
    flags: Qt.Window | Qt.CustomizeWindowHint | Qt.WindowTitleHint | Qt.WindowCloseButtonHint
    title: "Mirelk"

    // The appearance the user chose in the main window.
    Labs.Settings {
        id: appSettings
        property bool isDarkTheme: true
    }

    // Centred in the available area of its own screen.
    Component.onCompleted: {
        const place = Utils.centredIn(Utils.screenArea(wnd.screen, Qt.application.screens.length), wnd.width, wnd.height)
        wnd.x = place.x
        wnd.y = place.y
        console.log("isDarkMode", appSettings.isDarkTheme)
        Colors.isDarkTheme = appSettings.isDarkTheme
    }

    Row {
        id: contentRow
        anchors.centerIn: parent
        spacing: 10
        height: wnd.height - 20

        Image {
            objectName: "logo"
            height: parent.height
            width: height
            source: "qrc:/images/UI/Images/tarvel_logo.png"
            sourceSize.height: height * Screen.devicePixelRatio
            antialiasing: true
        }

        ColumnLayout {
            width: Math.ceil(Math.max(heading.implicitWidth, line.implicitWidth, 120))
            height: parent.height
            spacing: 4

            ManropeText {
                id: heading
                objectName: "heading"
                Layout.fillWidth: true
                color: Colors.message_window_text
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 18
                font.weight: 600
                text: qsTr("Mirelk is already running.")
            }

            ManropeText {
                id: line
                objectName: "messageText"
                Layout.fillWidth: true
                Layout.fillHeight: true
                color: Colors.detault_text_color
                font.pixelSize: 12
                font.weight: 400
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: qsTr("Only one instance of the application is allowed at a time.")
            }

            BlueButton {
                objectName: "okButton"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 120
                Layout.preferredHeight: 35
                filled: true
                text: qsTr("OK")
                Component.onCompleted: _label.font.weight = 600
                onClicked: Qt.quit()
            }
        }
    }
}
