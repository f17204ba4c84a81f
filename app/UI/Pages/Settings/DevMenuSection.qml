import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Mirelk 1.0
import App 254.0

// The developer tools: diagnostics, peers, the light chain and resets.
ColumnLayout {
    objectName: "devMenuPage"
    // The page that hosts this screen: its state and functions.
    required property Item page
    // The settings' navigation stack: sections are pushed on it and popped.
    required property StackView stack
    // The window's settings.
    required property QtObject appSettings
    // The tools the page or the window opens.
    signal connectionsRequested()
    signal logRequested()
    signal logExportRequested()
    signal attributionRequested()
    signal filterDiagnosticsRequested()
    signal wipeRequested()

    spacing: 0

    SectionHeader {
        title: qsTr("Dev Menu")
        onBack: stack.pop()
    }
    Flickable {
        id: devMenuFlick
        objectName: "devMenuFlickable"
        Layout.fillWidth: true
        Layout.fillHeight: true
        contentWidth: width
        contentHeight: devMenuColumn.implicitHeight + 20
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height

        ColumnLayout {
            id: devMenuColumn
            objectName: "devMenuColumn"
            y: 10
            width: Math.min(devMenuFlick.width, page.columnMaxWidth)
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10

            ManropeText {
                objectName: "devMenuNote"
                Layout.fillWidth: true
                Layout.bottomMargin: 4
                text: qsTr("Switches and screens meant for testing. They change how the app behaves — leave them alone unless you know what they do.")
                font.pixelSize: 12
                color: Colors.grape_gray_color
                wrapMode: Text.WordWrap
            }
            SettingsToggleCard {
                objectName: "trackerCard"
                icon: IcoMoon.attention
                title: qsTr("Enable Tracker")
                subtitle: qsTr("Send crash and bug reports to the issue tracker")
                checked: appSettings.bugReportEnabled
                onToggled: appSettings.bugReportEnabled = checked
            }
            SettingsCard {
                objectName: "connectionsCard"
                icon: IcoMoon.connections
                title: qsTr("Connections")
                subtitle: qsTr("Peers this node is talking to right now")
                onPicked: connectionsRequested()
            }
            SettingsCard {
                objectName: "logsCard"
                icon: IcoMoon.attention
                title: qsTr("Logs")
                subtitle: qsTr("Read the current run's log inside the app")
                onPicked: logRequested()
            }
            SettingsCard {
                objectName: "exportLogsCard"
                icon: IcoMoon.share
                title: qsTr("Export logs")
                subtitle: qsTr("Pick a run and share its log file")
                onPicked: logExportRequested()
            }
            SettingsCard {
                objectName: "attributionCard"
                icon: IcoMoon.information
                title: qsTr("Attribution")
                subtitle: qsTr("Where this install was reported to come from")
                onPicked: attributionRequested()
            }
            SettingsCard {
                objectName: "filterDiagCard"
                icon: IcoMoon.shield
                title: qsTr("Content filters")
                subtitle: qsTr("Which block lists reached the tunnel, and when")
                onPicked: filterDiagnosticsRequested()
            }
            SettingsCard {
                objectName: "wipeCard"
                icon: IcoMoon.trash
                title: qsTr("Remove profiles and all user data")
                subtitle: qsTr("Wipes every profile on this device and closes the app")
                danger: true
                onPicked: wipeRequested()
            }
        }
    }
}
