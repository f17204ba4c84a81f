import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Mirelk 1.0
import App 254.0

// The content-filter page's list: one card per category with its switch
// and, for three of them, the Lite / Pro level. Every change is stored and
// the rule-set list pushed at once. Without a filter catalogue the switches
// and chips take no input and the page says it is not configured.
Flickable {
    id: filtersFlick
    objectName: "contentFiltersFlick"
    // The window's settings.
    required property QtObject appSettings
    // The window's phone layout.
    required property bool mobile

    // The catalogue holds rule sets to hand over.
    property bool configured: true

    readonly property bool anyPro: appSettings.adsEnhanced || appSettings.nsfwEnhanced
                                   || appSettings.gamblingEnhanced || appSettings.malwareEnhanced

    readonly property var categories: [
        { icon: IcoMoon.shield, title: qsTr("Block ads"), desc: qsTr("Hides most ads in apps and websites"),
          enhDesc: qsTr("Lite stops the big ad networks, Google's included. Pro adds the long tail plus trackers and hidden analytics"),
          key: "adBlockEnabled", enh: "adsEnhanced", hasLevels: true },
        { icon: IcoMoon.attention, title: qsTr("Block malware & phishing"),
          desc: qsTr("Protects you from scam and virus websites that steal passwords and money"),
          enhDesc: qsTr("Lite covers long-known threats. Pro is refreshed daily, catching brand-new scam sites before they spread"),
          key: "filterMalware", enh: "malwareEnhanced", hasLevels: true },
        { icon: IcoMoon.card, title: qsTr("Block gambling"), desc: qsTr("Blocks casino and betting websites"),
          enhDesc: "", key: "filterGambling", enh: "gamblingEnhanced", hasLevels: false },
        { icon: IcoMoon.visability, title: qsTr("Block adult sites"),
          desc: qsTr("Hides adult websites. Useful for family devices"),
          enhDesc: qsTr("Lite covers the well-known sites. Pro catches the mirrors and the long tail Lite misses"),
          key: "filterNsfw", enh: "nsfwEnhanced", hasLevels: true }
    ]

    function setOn(key, on) {
        if (!configured)
            return
        appSettings[key] = on
        appSettings.pushFilterLists()
    }

    function setLevel(onKey, levelKey, pro) {
        if (!configured || !appSettings[onKey])
            return
        appSettings[levelKey] = pro
        appSettings.pushFilterLists()
    }

    contentWidth: width
    contentHeight: contentFiltersColumn.implicitHeight + 24
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollIndicator.vertical: ScrollIndicator {}

    component Notice: Rectangle {
        id: notice
        property string text: ""
        Layout.fillWidth: true
        Layout.preferredHeight: noticeRow.implicitHeight + 20
        radius: 10
        color: "transparent"
        border.width: 1
        border.color: Colors.mining_text_color
        RowLayout {
            id: noticeRow
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            IconText {
                Layout.preferredWidth: 16
                Layout.preferredHeight: 16
                text: IcoMoon.attention
                font.pixelSize: 15
                color: Colors.mining_text_color
            }
            ManropeText {
                Layout.fillWidth: true
                text: notice.text
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: Colors.mining_text_color
                wrapMode: Text.WordWrap
            }
        }
    }

    ColumnLayout {
        id: contentFiltersColumn
        objectName: "contentFiltersColumn"
        width: Math.min(filtersFlick.width, filtersFlick.mobile ? 364 : 420)
        x: (filtersFlick.width - width) / 2
        y: 10
        spacing: 10

        ManropeText {
            Layout.fillWidth: true
            text: qsTr("Blocks unwanted content in every app while the VPN is connected. Lite lists are instant and unnoticeable; Pro lists block far more and take a moment longer to connect")
            font.pixelSize: 13
            color: Colors.grape_gray_color
            wrapMode: Text.WordWrap
        }
        Notice {
            objectName: "notConfiguredNotice"
            visible: !filtersFlick.configured
            text: qsTr("Not configured")
        }
        Notice {
            objectName: "reconnectNotice"
            text: qsTr("Changes apply after you reconnect")
        }
        Rectangle {
            objectName: "memoryNote"
            Layout.fillWidth: true
            Layout.preferredHeight: memoryText.implicitHeight + 20
            visible: filtersFlick.anyPro
            radius: 10
            color: "transparent"
            border.width: 1
            border.color: Colors.vpn_filters.chip_track
            ManropeText {
                id: memoryText
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: 10
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Pro lists hold hundreds of thousands of domains — connecting takes a little longer and the app uses more resources")
                font.pixelSize: 12
                color: Colors.grape_gray_color
                wrapMode: Text.WordWrap
            }
        }
        Repeater {
            model: filtersFlick.categories
            delegate: CardFill {
                id: filterCard
                damped: false
                objectName: "filterCard"
                required property var modelData
                readonly property string key: modelData.key
                readonly property bool catOn: appSettings[modelData.key]
                readonly property bool catEnh: appSettings[modelData.enh]
                readonly property bool showEnh: catOn && catEnh
                readonly property bool showLite: catOn && !showEnh

                Layout.fillWidth: true
                Layout.preferredHeight: cardColumn.implicitHeight + 28

                ColumnLayout {
                    id: cardColumn
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.leftMargin: 14
                    anchors.rightMargin: 14
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 10
                        Item {
                            Layout.preferredWidth: 36
                            Layout.preferredHeight: 36
                            Rectangle {
                                anchors.fill: parent
                                radius: 18
                                color: Qt.rgba(Colors.mining_text_color.r, Colors.mining_text_color.g, Colors.mining_text_color.b, 0.12)
                            }
                            IconText {
                                anchors.centerIn: parent
                                text: filterCard.modelData.icon
                                font.pixelSize: 18
                                color: Colors.mining_text_color
                            }
                        }
                        ManropeText {
                            objectName: "filterTitle"
                            Layout.fillWidth: true
                            text: filterCard.modelData.title
                            font.pixelSize: 15
                            font.weight: Font.DemiBold
                            color: Colors.def_color_text
                            elide: Text.ElideRight
                        }
                        Item {
                            Layout.preferredWidth: 48
                            Layout.preferredHeight: 26
                            Layout.alignment: Qt.AlignVCenter
                            TarvelSwitch {
                                id: filterSwitch
                                objectName: "filterSwitch"
                                anchors.verticalCenter: parent.verticalCenter
                                anchors.right: parent.right
                                checked: filterCard.catOn
                                enabled: filtersFlick.configured
                                opacity: enabled ? 1.0 : 0.35
                                onClicked: {
                                    filtersFlick.setOn(filterCard.key, checked)
                                    // The store rules what the switch shows.
                                    checked = Qt.binding(() => filterCard.catOn)
                                }
                            }
                        }
                    }
                    ManropeText {
                        Layout.fillWidth: true
                        text: filterCard.modelData.desc
                        font.pixelSize: 13
                        color: Colors.grape_gray_color
                        wrapMode: Text.WordWrap
                    }
                    ManropeText {
                        objectName: "filterLevelText"
                        Layout.fillWidth: true
                        visible: filterCard.modelData.hasLevels
                        text: filterCard.modelData.enhDesc
                        font.pixelSize: 13
                        color: Colors.grape_gray_color
                        wrapMode: Text.WordWrap
                    }
                    Rectangle {
                        objectName: "levelSelector"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 36
                        visible: filterCard.modelData.hasLevels
                        radius: 10
                        color: Colors.vpn_filters.chip_track
                        opacity: filterCard.catOn ? 1.0 : 0.35

                        RowLayout {
                            anchors.fill: parent
                            anchors.margins: 3
                            spacing: 3
                            Rectangle {
                                objectName: "liteChip"
                                readonly property bool lit: filterCard.showLite
                                Layout.fillWidth: true
                                Layout.fillHeight: true
                                Layout.preferredWidth: 1
                                radius: 8
                                color: lit ? Colors.vpn_filters.chip_selected : "transparent"
                                ManropeText {
                                    anchors.centerIn: parent
                                    text: qsTr("Lite")
                                    font.pixelSize: 13
                                    font.weight: Font.DemiBold
                                    color: parent.lit ? Colors.mining_text_color : Colors.grape_gray_color
                                }
                                MouseArea {
                                    anchors.fill: parent
                                    enabled: filtersFlick.configured
                                    onClicked: filtersFlick.setLevel(filterCard.key, filterCard.modelData.enh, false)
                                }
                            }
                            Rectangle {
                                objectName: "proChip"
                                readonly property bool lit: filterCard.showEnh
                                Layout.fillWidth: true
                                Layout.fillHeight: true
                                Layout.preferredWidth: 1
                                radius: 8
                                color: "transparent"
                                // The gold fill, the same in both palettes.
                                Rectangle {
                                    objectName: "proFill"
                                    anchors.fill: parent
                                    radius: 8
                                    visible: parent.lit
                                    gradient: Gradient {
                                        orientation: Gradient.Horizontal
                                        GradientStop { position: 0.0; color: "#FFBF1C" }
                                        GradientStop { position: 1.0; color: "#535314" }
                                    }
                                }
                                ManropeText {
                                    anchors.centerIn: parent
                                    text: qsTr("Pro")
                                    font.pixelSize: 13
                                    font.weight: Font.DemiBold
                                    color: parent.lit ? Colors.vpn_filters.gold_text : Colors.grape_gray_color
                                }
                                MouseArea {
                                    anchors.fill: parent
                                    enabled: filtersFlick.configured
                                    onClicked: filtersFlick.setLevel(filterCard.key, filterCard.modelData.enh, true)
                                }
                            }
                        }
                    }
                }
            }
        }
        ManropeText {
            Layout.fillWidth: true
            text: qsTr("If a site breaks, switch its filter back to Lite")
            font.pixelSize: 13
            color: Colors.grape_gray_color
            wrapMode: Text.WordWrap
        }
        Item {
            Layout.preferredHeight: 4
        }
    }
}
