import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Mirelk 1.0
import App 254.0

// The VPN section: the tunnel's mode, resolvers, filters and sites.
ColumnLayout {
    id: vpnSettingsPage
    objectName: "vpnSettingsPage"
    // The page that hosts this screen: its state and functions.
    required property Item page
    // The settings' navigation stack: sections are pushed on it and popped.
    required property StackView stack
    // The window's settings.
    required property QtObject appSettings
    // The window's phone layout.
    required property bool mobile
    // The window's resolver table and filter catalogue.
    required property var dnsProviders
    required property var filterCatalog
    // The platform: the apps row is Android's, the sites row the desktop's
    // and iOS's.
    required property bool androidPlatform
    required property bool desktop
    required property bool iosPlatform
    // The apps and sites sections, which the page opens.
    signal appsRequested()
    signal sitesRequested()

    // Set by the content-filter deep link: the filter list opens on
    // top of this page once it is made.
    property bool openFiltersOnLoad: false
    readonly property alias customDialog: dnsCustomDialog

    // The DNS row's text: the stored entry's name, or the address of
    // the user's own server; entry 0 for an index that names none.
    readonly property string dnsChoice: {
        const rows = vpnSettingsPage.dnsProviders || []
        const index = appSettings.vpnDnsIndex
        const row = Number.isInteger(index) && index >= 0 && index < rows.length ? rows[index] : rows[0]
        if (!row)
            return ""
        return row.custom && appSettings.vpnDnsCustom !== "" ? appSettings.vpnDnsCustom : row.name
    }
    // The catalogue holds rule sets: without them every switch would
    // push an empty list.
    readonly property bool filtersConfigured: {
        const catalog = vpnSettingsPage.filterCatalog
        if (!catalog)
            return false
        return ["ads", "nsfw", "gambling", "malware"].some(name => {
            const lists = catalog[name]
            return !!lists && ((lists.light || []).length > 0 || (lists.enhanced || []).length > 0)
        })
    }
    readonly property int filtersOn: [appSettings.adBlockEnabled, appSettings.filterMalware,
                                      appSettings.filterGambling, appSettings.filterNsfw]
                                     .filter(on => on).length
    readonly property string filtersCount: !filtersConfigured ? qsTr("Not configured")
                                           : filtersOn > 0 ? qsTr("%n on", "", filtersOn) : qsTr("Off")

    spacing: 0

    SectionHeader {
        title: qsTr("VPN Settings")
        onBack: stack.pop()
    }
    Flickable {
        id: filtersFlick
        objectName: "filtersFlick"
        Layout.fillWidth: true
        Layout.fillHeight: true
        contentWidth: width
        contentHeight: filtersSection.implicitHeight + 40
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {}

        ColumnLayout {
            id: filtersSection
            objectName: "filtersSection"
            width: Math.min(filtersFlick.width, page.columnMaxWidth)
            x: (filtersFlick.width - width) / 2
            y: 10
            spacing: 10

            SettingsToggleCard {
                objectName: "multiHopCard"
                icon: IcoMoon.multi_hop
                title: qsTr("Multi-hop")
                subtitle: qsTr("Extra servers hide your real IP from the exit. Slower, more private")
                checked: appSettings.useProxy
                onToggled: {
                    appSettings.useProxy = checked
                    // At once: the store writes lazily, and a connect
                    // right after would take the previous route.
                    if (connectController)
                        connectController.setUseProxy(checked)
                }
            }
            VpnSettingsRow {
                objectName: "dnsRow"
                icon: IcoMoon.dns
                title: qsTr("DNS")
                subtitle: qsTr("Which server looks up site addresses")
                value: vpnSettingsPage.dnsChoice
                onClicked: stack.push(dnsListComponent)
            }
            Component {
                id: dnsListComponent
                ColumnLayout {
                    objectName: "dnsPage"
                    spacing: 0
                    SectionHeader {
                        title: qsTr("DNS")
                        onBack: stack.pop()
                    }
                    DnsProviderList {
                        appSettings: vpnSettingsPage.appSettings
                        mobile: vpnSettingsPage.mobile
                        providers: vpnSettingsPage.dnsProviders
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        onCustomPicked: index => dnsCustomDialog.openWith(appSettings.vpnDnsCustom, index)
                    }
                }
            }
            DnsCustomDialog {
                id: dnsCustomDialog
                appSettings: vpnSettingsPage.appSettings
            }
            VpnSettingsRow {
                objectName: "contentFiltersRow"
                icon: IcoMoon.content_filter
                title: qsTr("Content filters")
                subtitle: qsTr("Ads, malware, gambling, adult sites")
                value: vpnSettingsPage.filtersCount
                onClicked: stack.push(contentFiltersComponent)
            }
            Component {
                id: contentFiltersComponent
                ColumnLayout {
                    objectName: "contentFiltersPage"
                    spacing: 0
                    SectionHeader {
                        title: qsTr("Content filters")
                        onBack: stack.pop()
                    }
                    ContentFilterList {
                        appSettings: vpnSettingsPage.appSettings
                        mobile: vpnSettingsPage.mobile
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        configured: vpnSettingsPage.filtersConfigured
                    }
                }
            }
            VpnSettingsRow {
                objectName: "appsRow"
                Layout.preferredHeight: 56
                visible: vpnSettingsPage.androidPlatform
                icon: IcoMoon.connections
                title: qsTr("Apps using VPN")
                onClicked: vpnSettingsPage.appsRequested()
            }
            VpnSettingsRow {
                objectName: "sitesRow"
                Layout.preferredHeight: 56
                visible: vpnSettingsPage.desktop || vpnSettingsPage.iosPlatform
                icon: IcoMoon.bypass_vpn
                title: qsTr("Sites bypassing VPN")
                onClicked: vpnSettingsPage.sitesRequested()
            }
        }
    }

    // On the next turn of the event loop, and only while this page is
    // still the top one: a second deep link may have replaced it.
    Timer {
        interval: 0
        running: vpnSettingsPage.openFiltersOnLoad
        onTriggered: {
            vpnSettingsPage.openFiltersOnLoad = false
            if (stack.currentItem === vpnSettingsPage)
                stack.push(contentFiltersComponent)
        }
    }
}
