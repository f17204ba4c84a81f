import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Mirelk 1.0
import App 254.0

// The licence credits of the parts the program is built on.
ColumnLayout {
    objectName: "licensesPage"
    // The page that hosts this screen: its state and functions.
    required property Item page
    // The settings' navigation stack: sections are pushed on it and popped.
    required property StackView stack

    spacing: 0

    SectionHeader {
        title: qsTr("Third-party licenses")
        onBack: stack.pop()
    }
    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: 16
    }
    ListView {
        objectName: "licensesList"
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: 16
        // The stack fades its bottom edge out: the last row can be scrolled
        // clear of the fade.
        bottomMargin: 48
        clip: true
        ScrollIndicator.vertical: ScrollIndicator {}
        model: ThirdPartyLicenses {
            id: licenseModel
            // That data's licence asks for a credit wherever it is
            // used: only while the program ships it.
            Component.onCompleted: {
                if (typeof hasGeoDatabase !== "undefined" && hasGeoDatabase === true)
                    return
                for (let i = 0; i < count; ++i) {
                    if (get(i).name === "ip-location-db geo-whois-asn-country") {
                        remove(i)
                        return
                    }
                }
            }
        }
        delegate: Column {
            id: licenseRow
            objectName: "licenseRow"
            required property string name
            required property string license
            required property string url
            width: ListView.view.width
            spacing: 2
            ManropeText {
                objectName: "licenseName"
                width: parent.width
                text: licenseRow.name
                textFormat: Text.PlainText
                font.pixelSize: 16
                font.weight: Font.Medium
                color: Colors.def_color_text
                wrapMode: Text.WordWrap
            }
            ManropeText {
                objectName: "licenseText"
                width: parent.width
                text: licenseRow.license
                textFormat: Text.PlainText
                font.pixelSize: 13
                color: Colors.settings_page.text
            }
            ManropeText {
                objectName: "licenseLink"
                width: parent.width
                text: licenseRow.url
                textFormat: Text.PlainText
                font.pixelSize: 13
                color: Colors.mining_text_color
                elide: Text.ElideRight
                MouseArea {
                    objectName: "licenseLinkArea"
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: Qt.openUrlExternally(licenseRow.url)
                }
            }
        }
    }
}
