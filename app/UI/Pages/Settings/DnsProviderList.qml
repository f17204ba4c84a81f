import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Mirelk 1.0
import App 254.0

// The DNS page's list: one row per entry of the window's resolver table.
// A public resolver is stored and handed to the root controller at once;
// the custom entry asks its dialog first (customPicked).
Flickable {
    id: dnsFlick
    objectName: "dnsFlick"
    // The window's settings.
    required property QtObject appSettings
    // The window's phone layout.
    required property bool mobile

    signal customPicked(int index)

    // The resolver table, as the window lists it.
    required property var providers
    // The entry in effect: the stored index, entry 0 when it names none (as
    // the push and the VPN settings' row read it).
    readonly property int effectiveIndex: {
        const index = appSettings.vpnDnsIndex
        return Number.isInteger(index) && index >= 0 && index < providers.length ? index : 0
    }

    function pick(index) {
        const row = providers[index]
        if (!row)
            return
        if (row.custom) {
            customPicked(index)
            return
        }
        appSettings.vpnDnsIndex = index
        appSettings.pushDnsProvider()
    }

    contentWidth: width
    contentHeight: dnsListColumn.implicitHeight + 10
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollIndicator.vertical: ScrollIndicator {}

    ColumnLayout {
        id: dnsListColumn
        objectName: "dnsListColumn"
        width: Math.min(dnsFlick.width, dnsFlick.mobile ? 364 : 420)
        x: (dnsFlick.width - width) / 2
        y: 10
        spacing: 10

        ManropeText {
            objectName: "dnsIntro"
            Layout.fillWidth: true
            text: qsTr("The DNS server turns site names into addresses. Lookups stay inside the tunnel; filtering servers also block malware or adult content in every app")
            font.pixelSize: 13
            color: Colors.grape_gray_color
            wrapMode: Text.WordWrap
        }
        Repeater {
            model: dnsFlick.providers
            delegate: CardFill {
                id: providerRow
                damped: false
                objectName: "dnsProviderRow"
                required property var modelData
                required property int index
                readonly property bool effective: dnsFlick.effectiveIndex === index
                readonly property string detail: modelData.custom
                    ? (appSettings.vpnDnsCustom !== "" ? appSettings.vpnDnsCustom : qsTr("Your own server"))
                    : (modelData.plain === "" ? qsTr("Default — no setup needed") : modelData.plain)

                Layout.fillWidth: true
                Layout.preferredHeight: 60
                border.width: effective ? 1 : 0
                border.color: Colors.mining_text_color

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 14
                    anchors.rightMargin: 14
                    spacing: 10
                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.alignment: Qt.AlignVCenter
                        spacing: 1
                        ManropeText {
                            objectName: "providerName"
                            Layout.fillWidth: true
                            text: providerRow.modelData.name
                            font.pixelSize: 15
                            font.weight: providerRow.effective ? Font.DemiBold : Font.Normal
                            color: providerRow.effective ? Colors.mining_text_color : Colors.def_color_text
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                        ManropeText {
                            objectName: "providerDetail"
                            Layout.fillWidth: true
                            text: providerRow.detail
                            textFormat: Text.PlainText
                            font.pixelSize: 11
                            color: Colors.grape_gray_color
                            elide: Text.ElideRight
                        }
                    }
                    IconText {
                        objectName: "providerCheck"
                        Layout.preferredWidth: 16
                        Layout.preferredHeight: 16
                        Layout.alignment: Qt.AlignVCenter
                        visible: providerRow.effective
                        text: IcoMoon.checkmark
                        font.pixelSize: 14
                        color: Colors.mining_text_color
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: dnsFlick.pick(providerRow.index)
                }
            }
        }
        Item {
            Layout.preferredHeight: 14
        }
    }
}
