import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import Mirelk 1.0
import Mirelk 1.0 as Mirelk
import App 254.0

// The language section: every interface language, the one in force ticked.
ColumnLayout {
    objectName: "languagePage"
    // The page that hosts this screen: its state and functions.
    required property Item page

    spacing: 0

    SectionHeader {
        z: 1
        title: qsTr("Language")
        onBack: stackview.pop()
    }
    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: 20
    }
    ListView {
        id: languageListView
        objectName: "languageListView"
        Layout.fillHeight: true
        Layout.fillWidth: true
        Layout.maximumWidth: page.columnMaxWidth
        Layout.alignment: Qt.AlignHCenter
        spacing: 6
        clip: true
        ScrollIndicator.vertical: ScrollIndicator {}
        model: LanguageModel {}
        delegate: Rectangle {
            id: langDelegate
            objectName: "langDelegate"
            required property string name
            required property string code
            readonly property bool current: code === page.currentLanguage()
            width: ListView.view.width
            height: 48
            radius: 12
            color: current ? "#3070C8FF"
                 : langArea.containsMouse ? (Colors.isDarkTheme ? "#15FFFFFF" : "#15000000")
                 : (Colors.isDarkTheme ? "#08FFFFFF" : "#08000000")

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                spacing: 12
                ManropeText {
                    objectName: "langName"
                    Layout.fillWidth: true
                    text: langDelegate.name
                    font.pixelSize: 14
                    font.weight: langDelegate.current ? Font.DemiBold : Font.Normal
                    color: Colors.def_color_text
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }
                IconText {
                    objectName: "langCheck"
                    Layout.preferredWidth: 20
                    Layout.preferredHeight: 20
                    visible: langDelegate.current
                    text: IcoMoon.checkmark
                    font.pixelSize: 16
                    color: Colors.mining_text_color
                }
            }
            MouseArea {
                id: langArea
                objectName: "langArea"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: page.pickLanguage(langDelegate.code)
            }
        }
    }
}
