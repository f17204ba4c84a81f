import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Mirelk 1.0
import App 254.0

// The about section: version, links and the licence credits.
ColumnLayout {
    objectName: "aboutPage"
    // The page that hosts this screen: its state and functions.
    required property Item page
    // The settings' navigation stack: sections are pushed on it and popped.
    required property StackView stack
    // The program's version line, as the window shows it.
    required property string versionStr
    // The licence credits are asked for.
    signal licensesRequested()

    spacing: 0

    SectionHeader {
        title: qsTr("About")
        onBack: stack.pop()
    }
    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: 40
    }
    ManropeText {
        objectName: "productName"
        Layout.fillWidth: true
        text: "Mirelk VPN"
        font.pixelSize: 28
        font.weight: Font.DemiBold
        color: Colors.def_color_text
        horizontalAlignment: Text.AlignHCenter
    }
    ManropeText {
        objectName: "versionLine"
        Layout.fillWidth: true
        Layout.topMargin: 6
        text: versionStr
        font.pixelSize: 14
        color: Colors.settings_page.text
        horizontalAlignment: Text.AlignHCenter
    }
    Item {
        Layout.fillWidth: true
        Layout.topMargin: 28
        Layout.preferredHeight: poweredBy.implicitHeight
        ManropeText {
            id: poweredBy
            objectName: "poweredBy"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Powered by Ostrel")
            font.pixelSize: 16
            font.weight: Font.Medium
            // A link's colour only when there is a site to open.
            color: page.platformUrl !== "" ? Colors.mining_text_color : Colors.settings_page.text
        }
        // Only the painted text, and only when the site is set.
        MouseArea {
            objectName: "poweredByArea"
            anchors.centerIn: poweredBy
            width: poweredBy.paintedWidth
            height: poweredBy.height
            enabled: page.platformUrl !== ""
            cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: Qt.openUrlExternally(page.platformUrl)
        }
    }
    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: 40
    }
    ActionSettingsItem {
        objectName: "licensesRow"
        Layout.preferredHeight: 64
        text: qsTr("Third-party licenses")
        icon: IcoMoon.license
        onClicked: licensesRequested()
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true
    }
}
