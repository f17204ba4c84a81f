import QtQuick
import QtQuick.Layouts
import Mirelk 1.0
import Mirelk 1.0 as Mirelk
import App 254.0

// The picker's row of local filtering: ad and content blocking on this
// device through the controller's local filter tunnel, without a VPN
// server. A click starts it with the user's filter lists (the enhanced ads
// list when the user chose none) and shows the VPN page; the gear opens the
// content-filter settings. With no list to hand over (no list host is
// configured) it starts nothing: a tunnel that filters nothing would claim
// to block ads.
Rectangle {
    id: row

    readonly property int enabledFilters: (appSettings.adBlockEnabled ? 1 : 0) + (appSettings.filterNsfw ? 1 : 0)
                                          + (appSettings.filterGambling ? 1 : 0) + (appSettings.filterMalware ? 1 : 0)
    readonly property string label: {
        void (typeof appSettings !== "undefined" && appSettings ? appSettings.lang : "")
        return enabledFilters > 0 ? qsTr("Local ad blocker") : qsTr("Ad blocking Pro")
    }
    // The rule-set addresses a click hands over.
    readonly property var handOverLists: listsToHandOver()
    readonly property bool configured: handOverLists.length > 0

    // A local start asked here that has not come up yet: should it fail,
    // the lists a tunnel loads go back to the user's own.
    property bool startPending: false

    function listsToHandOver() {
        const catalog = typeof root !== "undefined" && root ? root.vpnFilterCatalog : undefined
        if (!catalog)
            return []
        if (enabledFilters === 0)
            return catalog.ads ? catalog.ads.enhanced || [] : []
        const categories = [
            { on: appSettings.adBlockEnabled, enhanced: appSettings.adsEnhanced, lists: catalog.ads },
            { on: appSettings.filterNsfw, enhanced: appSettings.nsfwEnhanced, lists: catalog.nsfw },
            { on: appSettings.filterGambling, enhanced: appSettings.gamblingEnhanced, lists: catalog.gambling },
            { on: appSettings.filterMalware, enhanced: appSettings.malwareEnhanced, lists: catalog.malware }
        ]
        let urls = []
        for (const category of categories)
            if (category.on && category.lists)
                urls = urls.concat((category.enhanced ? category.lists.enhanced : category.lists.light) || [])
        return urls
    }

    function closePopup() {
        // Only the VPN page's location pop-up has one.
        if (typeof selectLocationPopup !== "undefined" && selectLocationPopup)
            selectLocationPopup.close()
    }

    function start() {
        if (connectController.connectStatus !== ConnectStatus.NotConnected)
            return
        if (!configured) {
            notificationToolTip.showMessage(qsTr("Local filtering is not configured: there are no filter lists to load."),
                                            Tooltip.ErrorMessage)
            return
        }
        tarvelController.logEvent2("vpn_local_filter_click", "VPN Local Filter Click", { filters: enabledFilters })
        if (enabledFilters > 0)
            appSettings.pushFilterLists()
        else
            tarvelController.setFilterLists(handOverLists)
        startPending = true
        connectController.connectLocalMode()
        closePopup()
        sellected_window = Mirelk.MenuSelector.Vpn
    }

    function openSettings() {
        // Left open, the pop-up would hide the settings page.
        closePopup()
        sellected_window = Mirelk.MenuSelector.Settings
        if (typeof settingsPage !== "undefined" && settingsPage)
            settingsPage.openContentFilters()
    }

    height: 55
    radius: 8
    color: Colors.plain.clear

    Connections {
        target: typeof connectController !== "undefined" ? connectController : null
        function onLocalModeActiveChanged() {
            if (connectController.localModeActive) {
                row.startPending = false
                return
            }
            appSettings.pushFilterLists()
        }
        function onConnectStatusChanged() {
            if (!row.startPending || connectController.connectStatus !== ConnectStatus.NotConnected)
                return
            row.startPending = false
            appSettings.pushFilterLists()
        }
    }

    // Beneath the content, so that the gear keeps its own clicks.
    MouseArea {
        objectName: "localFilterArea"
        anchors.fill: parent
        onClicked: row.start()
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        spacing: 10

        Item {
            Layout.preferredWidth: 32
            Layout.preferredHeight: 32
            Layout.alignment: Qt.AlignVCenter
            IconText {
                anchors.centerIn: parent
                text: IcoMoon.shield
                font.pixelSize: 24
                color: Colors.mining_text_color
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 0
            ManropeText {
                objectName: "localFilterLabel"
                Layout.fillWidth: true
                Layout.preferredHeight: paintedHeight
                textFormat: Text.PlainText
                text: row.label
                font.pixelSize: 14
                color: Colors.country_list.country_name
            }
            MonserratText {
                objectName: "localFilterDescription"
                Layout.fillWidth: true
                Layout.preferredHeight: paintedHeight
                textFormat: Text.PlainText
                text: {
                    void (typeof appSettings !== "undefined" && appSettings ? appSettings.lang : "")
                    return row.configured ? qsTr("locally, your location") : qsTr("not configured")
                }
                font.pixelSize: 12
                color: Colors.country_list.country_name_description
            }
        }
        Item {
            objectName: "localFilterGear"
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            Layout.rightMargin: 4
            Layout.alignment: Qt.AlignVCenter
            IconText {
                anchors.centerIn: parent
                text: IcoMoon.settings
                font.pixelSize: 22
                color: Colors.country_list.country_name_description
            }
            MouseArea {
                anchors.fill: parent
                onClicked: row.openSettings()
            }
        }
    }
}
