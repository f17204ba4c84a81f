import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Mirelk 1.0
import App 254.0

// The sites that go outside the tunnel: an input that adds one, the stored
// list with a trash glyph per row. The list lives in the store as JSON text
// and reaches the root controller whole after every change. A site is taken
// only when the controller's own rule keeps it; a stored entry that the
// rule drops is listed as not applied.
ColumnLayout {
    id: domainsPage
    objectName: "domainsPage"
    // The window's settings.
    required property QtObject appSettings
    // The window's notification tooltip.
    required property QtObject toolTip
    // The window's phone layout.
    required property bool mobile
    // The window's text font.
    required property string generalFont
    spacing: 0

    readonly property string exampleDomain: "example.com"
    readonly property var domains: {
        void appSettings.vpnAllowedDomains
        return appSettings.allowedDomainsList()
    }
    readonly property int columnMaxWidth: domainsPage.mobile ? 364 : 420

    function applies(domain) {
        return !!tarvelController && tarvelController.isAllowedDomain(domain)
    }

    function addDomain(value) {
        const domain = String(value).trim().toLowerCase()
        if (domain === "" || !applies(domain)) {
            domainsPage.toolTip.showMessage(qsTr("Enter a site address, e.g. ") + exampleDomain, Tooltip.ErrorMessage)
            return false
        }
        const list = appSettings.allowedDomainsList()
        if (list.indexOf(domain) < 0) {
            list.push(domain)
            appSettings.vpnAllowedDomains = JSON.stringify(list)
            appSettings.pushAllowedDomains()
        }
        return true
    }

    function removeDomain(index) {
        const list = appSettings.allowedDomainsList()
        if (index < 0 || index >= list.length)
            return
        list.splice(index, 1)
        appSettings.vpnAllowedDomains = JSON.stringify(list)
        appSettings.pushAllowedDomains()
    }

    function submit() {
        if (addDomain(domainInput.text))
            domainInput.text = ""
    }

    Component.onDestruction: Qt.inputMethod.hide()

    // The controls, centred, at most the column width wide.
    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: domainsColumn.implicitHeight
        ColumnLayout {
            id: domainsColumn
            objectName: "domainsColumn"
            width: Math.min(parent.width, domainsPage.columnMaxWidth)
            x: (parent.width - width) / 2
            spacing: 8

            ManropeText {
                Layout.fillWidth: true
                text: qsTr("These sites go outside the VPN, so your provider can see them. Subdomains included. Some browsers may still send a site through the VPN. Applies after you reconnect")
                font.pixelSize: 13
                color: Colors.grape_gray_color
                wrapMode: Text.WordWrap
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 40
                    radius: 10
                    color: Colors.vpn_filters.chip_track
                    TextInput {
                        id: domainInput
                        objectName: "domainInput"
                        anchors.fill: parent
                        anchors.leftMargin: 12
                        anchors.rightMargin: 12
                        verticalAlignment: TextInput.AlignVCenter
                        font.pixelSize: 14
                        font.family: domainsPage.generalFont
                        color: Colors.def_color_text
                        clip: true
                        selectionColor: Colors.mining_text_color
                        selectByMouse: true
                        focus: false
                        inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
                        onAccepted: domainsPage.submit()
                    }
                    ManropeText {
                        objectName: "domainHint"
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        visible: domainInput.text === ""
                        text: domainsPage.exampleDomain
                        font.pixelSize: 14
                        color: Colors.grape_gray_color
                    }
                }
                Rectangle {
                    objectName: "addDomainButton"
                    Layout.preferredWidth: 72
                    Layout.preferredHeight: 40
                    radius: 10
                    color: Colors.vpn_filters.chip_selected
                    ManropeText {
                        anchors.centerIn: parent
                        text: qsTr("Add")
                        font.pixelSize: 14
                        font.weight: Font.DemiBold
                        color: Colors.mining_text_color
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: domainsPage.submit()
                    }
                }
            }
        }
    }
    Item {
        Layout.preferredHeight: 8
    }
    ListView {
        id: domainsList
        objectName: "domainsList"
        Layout.preferredWidth: Math.min(domainsPage.width, domainsPage.columnMaxWidth)
        Layout.fillHeight: true
        Layout.alignment: Qt.AlignHCenter
        clip: true
        model: domainsPage.domains
        spacing: 2
        ScrollIndicator.vertical: ScrollIndicator {}
        delegate: RowLayout {
            id: domainRow
            objectName: "domainRow"
            required property string modelData
            required property int index
            readonly property bool applied: domainsPage.applies(modelData)
            width: domainsList.width
            height: 48
            spacing: 10
            ManropeText {
                objectName: "domainName"
                Layout.fillWidth: true
                text: domainRow.modelData
                textFormat: Text.PlainText
                font.pixelSize: 14
                color: Colors.def_color_text
                elide: Text.ElideRight
            }
            ManropeText {
                objectName: "domainNotApplied"
                visible: !domainRow.applied
                text: qsTr("not applied")
                font.pixelSize: 12
                color: Colors.red
            }
            IconText {
                objectName: "domainTrash"
                Layout.preferredWidth: 16
                Layout.preferredHeight: 16
                text: IcoMoon.trash
                font.pixelSize: 15
                color: Colors.grape_gray_color
                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -8
                    cursorShape: Qt.PointingHandCursor
                    onClicked: domainsPage.removeDomain(domainRow.index)
                }
            }
        }
    }
}
