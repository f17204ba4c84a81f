import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Mirelk 1.0
import App 254.0

// The attribution section: the install's advertising and conversion data.
ColumnLayout {
    objectName: "attributionPage"
    // The page that hosts this screen: its state and functions.
    required property Item page
    // The settings' navigation stack: sections are pushed on it and popped.
    required property StackView stack

    spacing: 0

    SectionHeader {
        title: qsTr("Attribution")
        onBack: stack.pop()
    }
    Item { Layout.preferredHeight: 16 }
    ActionSettingsItem {
        objectName: "advertisingIdRow"
        Layout.preferredHeight: 72
        icon: IcoMoon.information
        text: qsTr("Advertising ID")
        onClicked: page.readOutAttribution("advertisingId")
    }
    ActionSettingsItem {
        objectName: "appsFlyerIdRow"
        Layout.preferredHeight: 72
        icon: IcoMoon.information
        text: qsTr("AppsFlyer ID")
        onClicked: page.readOutAttribution("appsFlyerId")
    }
    ActionSettingsItem {
        objectName: "installSourceRow"
        Layout.preferredHeight: 72
        icon: IcoMoon.information
        text: qsTr("Install source")
        onClicked: page.readOutAttribution("installSource")
    }
    ActionSettingsItem {
        objectName: "aioConversionsRow"
        Layout.preferredHeight: 72
        icon: IcoMoon.information
        text: qsTr("AIO conversions")
        onClicked: page.readOutAttribution("aio")
    }
    Item { Layout.fillHeight: true }
}
