import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Mirelk 1.0
import App 254.0

// What the tunnel will really block: each configured rule-set list, whether
// it reached the disk, its size, format version and times, and a forced
// refresh of them all. Everything comes from the root controller.
ColumnLayout {
    id: filterDiagPage
    objectName: "filterDiagPage"
    spacing: 0

    property var rows: []

    signal back()

    function refresh() {
        const answer = tarvelController ? tarvelController.filterListDetails() : null
        rows = answer ? answer : []
    }

    function summaryText() {
        if (!tarvelController)
            return qsTr("nothing downloaded yet")
        const state = String(tarvelController.filterBuildState)
        const size = String(tarvelController.filterFileSize)
        if (size === "")
            return state !== "" ? state : qsTr("nothing downloaded yet")
        return [state, size, qsTr("updated %1").arg(String(tarvelController.filterUpdatedAt)),
                String(tarvelController.filterListsPath)].join("\n")
    }

    // Joined rather than filled in one template, so that a value holding
    // "%2" stays as it is.
    function detailsText(row) {
        if (!row.present)
            return qsTr("not downloaded yet")
        return String(row.size) + " · " + qsTr("srs v%1").arg(Number(row.srsVersion) || 0) + "\n"
                + qsTr("downloaded %1").arg(String(row.downloaded)) + "\n"
                + qsTr("checked %1").arg(String(row.checked))
    }

    Component.onCompleted: refresh()

    Connections {
        target: tarvelController
        function onFilterStatusChanged() { filterDiagPage.refresh() }
    }

    SectionHeader {
        title: qsTr("Content filters")
        titleSize: 20
        titleWeight: Font.Bold
        titleHeight: 24
        menuButton: true
        onBack: filterDiagPage.back()
    }

    Flickable {
        id: diagFlick
        objectName: "diagFlickable"
        Layout.fillWidth: true
        Layout.fillHeight: true
        contentWidth: width
        contentHeight: diagColumn.implicitHeight

        ColumnLayout {
            id: diagColumn
            objectName: "diagColumn"
            width: diagFlick.width
            spacing: 10

            Rectangle {
                objectName: "summaryBox"
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                Layout.topMargin: 8
                Layout.preferredHeight: summaryColumn.implicitHeight + 24
                radius: 10
                color: Colors.plain.clear
                border.width: 1
                border.color: Colors.vpn_filters.chip_track

                ColumnLayout {
                    id: summaryColumn
                    anchors.fill: parent
                    anchors.margins: 12
                    spacing: 4

                    DmsansText {
                        Layout.fillWidth: true
                        text: qsTr("Lists on disk")
                        font.pixelSize: 15
                        font.weight: Font.DemiBold
                        color: Colors.def_color_text
                    }
                    DmsansText {
                        objectName: "summaryText"
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: filterDiagPage.summaryText()
                        font.pixelSize: 12
                        color: Colors.grape_gray_color
                        wrapMode: Text.WrapAnywhere
                    }
                }
            }

            DmsansText {
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.topMargin: 4
                text: qsTr("Configured lists")
                font.pixelSize: 15
                font.weight: Font.DemiBold
                color: Colors.def_color_text
            }

            DmsansText {
                objectName: "noFiltersText"
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                visible: filterDiagPage.rows.length === 0
                text: qsTr("No filters are enabled")
                font.pixelSize: 12
                color: Colors.grape_gray_color
                wrapMode: Text.WordWrap
            }

            Repeater {
                model: filterDiagPage.rows

                Rectangle {
                    id: listBox
                    objectName: "filterListBox"
                    required property var modelData
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    Layout.preferredHeight: rowColumn.implicitHeight + 24
                    radius: 10
                    color: Colors.plain.clear
                    border.width: 1
                    border.color: listBox.modelData.present ? Colors.vpn_filters.chip_track : Colors.red

                    ColumnLayout {
                        id: rowColumn
                        anchors.fill: parent
                        anchors.margins: 12
                        spacing: 3

                        DmsansText {
                            objectName: "filterListName"
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            text: String(listBox.modelData.name)
                            font.pixelSize: 13
                            font.weight: Font.DemiBold
                            color: Colors.def_color_text
                            wrapMode: Text.WrapAnywhere
                        }
                        DmsansText {
                            objectName: "filterListDetails"
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            text: filterDiagPage.detailsText(listBox.modelData)
                            font.pixelSize: 12
                            color: Colors.grape_gray_color
                            wrapMode: Text.WordWrap
                        }
                        DmsansText {
                            objectName: "filterListUrl"
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            text: String(listBox.modelData.url)
                            font.pixelSize: 10
                            color: Colors.grape_gray_color
                            wrapMode: Text.WrapAnywhere
                        }
                    }
                }
            }

            SquareButton {
                objectName: "forceUpdateButton"
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                Layout.topMargin: 6
                Layout.bottomMargin: 24
                Layout.preferredHeight: 40
                text: qsTr("Force update")
                onClicked: {
                    tarvelController.forceRefreshFilterLists()
                    filterDiagPage.refresh()
                }
            }
        }
    }
}
