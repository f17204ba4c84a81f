import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Mirelk 1.0
import App 254.0

// The export section's methods: recovery phrase, HEX text or a file.
Item {
    id: exportMethodsSection
    objectName: "exportMethodsPage"
    // The page that hosts this screen: its state and functions.
    required property Item page
    // The settings' navigation stack: sections are pushed on it and popped.
    required property StackView stack
    // The window's phone layout.
    required property bool mobile
    // The profile was made in this run: its HEX key is still to be noted.
    required property bool isNewProfile
    // An export dialog of the window is open over the section.
    required property bool exportShown

    enabled: !exportShown
    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        SectionHeader {
            title: qsTr("Export profile")
            onBack: stack.pop()
        }
        Flickable {
            id: exportFlick
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: width
            contentHeight: exportSection.implicitHeight + 20
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentHeight > height
            ColumnLayout {
                id: exportSection
                width: Math.min(exportFlick.width, page.columnMaxWidth)
                x: (exportFlick.width - width) / 2
                y: 10
                spacing: 10
                ManropeText {
                    Layout.fillWidth: true
                    Layout.bottomMargin: 4
                    text: qsTr("A copy of your profile lets anyone who holds it sign in as you. Keep it somewhere only you can reach.")
                    font.pixelSize: 12
                    color: Colors.grape_gray_color
                    wrapMode: Text.WordWrap
                }
                ExportCard {
                    mobile: exportMethodsSection.mobile
                    objectName: "exportFileCard"
                    icon: IcoMoon.file
                    title: qsTr("As a file")
                    subtitle: qsTr("An encrypted .profile you keep somewhere safe")
                    exportType: 0
                    newVersion: false
                    onPicked: page.chooseExport(exportType, newVersion)
                }
                ExportCard {
                    mobile: exportMethodsSection.mobile
                    objectName: "exportPhraseCard"
                    visible: exportMethodsSection.isNewProfile
                    icon: IcoMoon.key
                    title: qsTr("As a phrase")
                    subtitle: qsTr("24 words to write down. Survives a password change")
                    exportType: 1
                    onPicked: page.chooseExport(exportType, newVersion)
                }
                ExportCard {
                    mobile: exportMethodsSection.mobile
                    objectName: "exportHexCard"
                    visible: exportMethodsSection.isNewProfile
                    icon: IcoMoon.import_keystore
                    title: qsTr("As HEX")
                    subtitle: qsTr("One line tied to your current login and password")
                    exportType: 2
                    onPicked: page.chooseExport(exportType, newVersion)
                }
            }
        }
    }
}
