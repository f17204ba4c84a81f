import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Mirelk 1.0
import App 254.0

// The language section: every interface language, the one in force ticked.
ColumnLayout {
    objectName: "languagePage"
    // The page that hosts this screen: its state and functions.
    required property Item page
    // The settings' navigation stack: sections are pushed on it and popped.
    required property StackView stack

    spacing: 0

    SectionHeader {
        z: 1
        title: qsTr("Language")
        onBack: stack.pop()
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
            color: current ? Colors.choice_list.current_row
                 : langArea.containsMouse ? Colors.choice_list.hovered_row
                 : Colors.choice_list.row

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
