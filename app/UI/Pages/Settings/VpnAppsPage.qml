import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Mirelk 1.0
import App 254.0

// The installed apps, each with its switch: through the tunnel (on) or
// direct (off). Toggles change a working copy of the bypass list; a timer
// writes it to the store and pushes it 400 ms after the last change, and
// leaving the page saves a change still waiting.
ColumnLayout {
    id: appsPage
    objectName: "appsPage"
    // The window's settings.
    required property QtObject appSettings
    // The window's phone layout.
    required property bool mobile
    // The window's text font, and whether apps show their own icons.
    required property string generalFont
    required property bool androidPlatform
    spacing: 0

    property var allApps: []
    property bool loading: true
    property string query: ""
    property int filterMode: 0
    property var excluded: []
    readonly property alias persistTimer: saveTimer
    readonly property int columnMaxWidth: appsPage.mobile ? 364 : 420

    // The bypass list sorted, searched by halves and kept sorted through each
    // switch: the engine's Set looks through its entries one by one, which
    // made each switch compare every app with every bypassing one, and
    // sorting the list again at each switch cost more than the switch.
    property var excludedSorted: []
    // Where `value` is, or would go, in the ascending `sorted`.
    function placeIn(sorted, value) {
        let low = 0
        let high = sorted.length
        while (low < high) {
            const middle = (low + high) >> 1
            if (sorted[middle] < value)
                low = middle + 1
            else
                high = middle
        }
        return low
    }
    // Whether the ascending `sorted` holds `value`.
    function holds(sorted, value) {
        const at = placeIn(sorted, value)
        return at < sorted.length && sorted[at] === value
    }
    function bypasses(pkg) {
        return holds(excludedSorted, pkg)
    }
    function useExcluded(list) {
        excluded = list
        excludedSorted = list.slice().sort()
        refilter()
    }
    // Each app's name in lower case, made once per delivery.
    readonly property var lowerNames: allApps.map(app => String(app.name).toLowerCase())
    // The places in allApps of the apps the list shows, in their order: made
    // again for a delivery, a search or a tab, and for a switch only its
    // app's rows come or go.
    property var shownIndexes: []
    // Whether the list shows `app`, of lower-case `name`, for the search `q`
    // (lower case) under the tab `mode`, with the bypass list `sorted`.
    function shows(app, name, q, mode, sorted) {
        if (q !== "" && name.indexOf(q) < 0)
            return false
        if (mode === 0)
            return true
        return holds(sorted, app.package) === (mode === 2)
    }
    function refilter() {
        const q = query.toLowerCase()
        const mode = filterMode
        const apps = allApps
        const names = lowerNames
        const sorted = excludedSorted
        const shown = []
        for (let i = 0; i < apps.length; ++i) {
            if (shows(apps[i], names[i], q, mode, sorted))
                shown.push(i)
        }
        shownIndexes = shown
    }
    // Under "All" the list does not depend on the switches, so a switch
    // leaves the rows (and the scroll position) alone.
    function refilterApp(pkg) {
        const mode = filterMode
        if (mode === 0)
            return
        const q = query.toLowerCase()
        const apps = allApps
        const names = lowerNames
        const sorted = excludedSorted
        let shown = shownIndexes
        let changed = false
        for (let i = 0; i < apps.length; ++i) {
            if (apps[i].package !== pkg)
                continue
            const wanted = shows(apps[i], names[i], q, mode, sorted)
            const at = placeIn(shown, i)
            if ((at < shown.length && shown[at] === i) === wanted)
                continue
            if (!changed) {
                shown = shown.slice()
                changed = true
            }
            if (wanted)
                shown.splice(at, 0, i)
            else
                shown.splice(at, 1)
        }
        if (changed)
            shownIndexes = shown
    }
    onQueryChanged: refilter()
    onFilterModeChanged: refilter()
    onLowerNamesChanged: refilter()
    onShownIndexesChanged: syncRows()

    // The list's rows follow shownIndexes by the runs of rows that left or
    // came, so a switch under a filter moves one row instead of making the
    // list build every row in view again. Past a few dozen runs (a typed
    // search) one reset is cheaper.
    ListModel {
        id: rowModel
    }
    property var rowIndexes: []
    property var rowsFrom: null
    function syncRows() {
        const target = shownIndexes
        if (rowsFrom !== allApps) {
            rowsFrom = allApps
            resetRows(target)
            return
        }
        const current = rowIndexes
        const runs = []
        let i = 0, j = 0
        while (i < current.length || j < target.length) {
            if (j >= target.length || (i < current.length && current[i] < target[j])) {
                const from = i
                while (i < current.length && (j >= target.length || current[i] < target[j]))
                    ++i
                runs.push({ at: j, removed: i - from, added: [] })
            } else if (i >= current.length || target[j] < current[i]) {
                const from = j
                while (j < target.length && (i >= current.length || target[j] < current[i]))
                    ++j
                runs.push({ at: from, removed: 0, added: target.slice(from, j) })
            } else {
                ++i
                ++j
            }
        }
        if (runs.length > 32) {
            resetRows(target)
            return
        }
        // Each run's place counts the runs before it as done.
        for (const run of runs) {
            if (run.removed > 0)
                rowModel.remove(run.at, run.removed)
            for (let k = 0; k < run.added.length; ++k)
                rowModel.insert(run.at + k, { appIndex: run.added[k] })
        }
        rowIndexes = target
    }
    function resetRows(target) {
        rowModel.clear()
        rowModel.append(target.map(index => ({ appIndex: index })))
        rowIndexes = target
    }

    function setAppVpn(pkg, useVpn) {
        const sorted = excludedSorted
        const at = placeIn(sorted, pkg)
        let end = at
        while (end < sorted.length && sorted[end] === pkg)
            ++end
        const has = end > at
        const bypass = !useVpn
        if (bypass !== has) {
            const next = sorted.slice()
            if (has) {
                excluded = excluded.filter(entry => entry !== pkg)
                next.splice(at, end - at)
            } else {
                excluded = excluded.concat([pkg])
                next.splice(at, 0, pkg)
            }
            excludedSorted = next
            refilterApp(pkg)
        }
        saveTimer.restart()
    }

    function setAll(useVpn) {
        useExcluded(useVpn ? [] : allApps.map(app => app.package))
        saveTimer.restart()
    }

    function save() {
        appSettings.vpnExcludedApps = JSON.stringify(excluded)
        appSettings.pushExcludedApps()
    }

    Timer {
        id: saveTimer
        objectName: "persistTimer"
        interval: 400
        repeat: false
        onTriggered: appsPage.save()
    }

    Connections {
        target: tarvelController
        function onInstalledAppsReady(apps) {
            appsPage.allApps = apps || []
            appsPage.loading = false
        }
    }

    Component.onCompleted: {
        if (tarvelController)
            tarvelController.requestInstalledApps()
        useExcluded(appSettings.excludedAppsList())
    }
    Component.onDestruction: {
        Qt.inputMethod.hide()
        if (saveTimer.running) {
            saveTimer.stop()
            save()
        }
    }

    component Chip: Rectangle {
        id: chip
        property string text: ""
        property bool selected: true
        property int labelSize: 13
        signal clicked()
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        radius: 8
        color: selected ? Colors.vpn_filters.chip_selected : "transparent"
        ManropeText {
            anchors.centerIn: parent
            text: chip.text
            font.pixelSize: chip.labelSize
            font.weight: Font.DemiBold
            color: chip.selected ? Colors.mining_text_color : Colors.grape_gray_color
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: chip.clicked()
        }
    }

    // The controls, centred, at most the column width wide.
    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: appsColumn.implicitHeight
        ColumnLayout {
            id: appsColumn
            objectName: "appsColumn"
            width: Math.min(parent.width, appsPage.columnMaxWidth)
            x: (parent.width - width) / 2
            spacing: 8

            ManropeText {
                Layout.fillWidth: true
                text: qsTr("Apps switched off here go outside the VPN — your provider can see their traffic. Applies after you reconnect")
                font.pixelSize: 13
                color: Colors.grape_gray_color
                wrapMode: Text.WordWrap
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 40
                radius: 10
                color: Colors.vpn_filters.chip_track
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 12
                    anchors.rightMargin: 12
                    spacing: 8
                    IconText {
                        Layout.preferredWidth: 16
                        Layout.preferredHeight: 16
                        text: IcoMoon.search
                        font.pixelSize: 15
                        color: Colors.grape_gray_color
                    }
                    Item {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        TextInput {
                            id: appSearch
                            objectName: "appSearch"
                            anchors.fill: parent
                            verticalAlignment: TextInput.AlignVCenter
                            font.pixelSize: 14
                            font.family: appsPage.generalFont
                            color: Colors.def_color_text
                            clip: true
                            selectionColor: Colors.mining_text_color
                            selectedTextColor: Colors.def_color_text
                            selectByMouse: true
                            focus: false
                            onTextChanged: appsPage.query = text
                        }
                        ManropeText {
                            anchors.verticalCenter: parent.verticalCenter
                            visible: appSearch.text === ""
                            text: qsTr("Search apps")
                            font.pixelSize: 14
                            color: Colors.grape_gray_color
                        }
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Chip {
                    objectName: "allThroughVpn"
                    Layout.preferredHeight: 32
                    text: qsTr("All through VPN")
                    onClicked: appsPage.setAll(true)
                }
                Chip {
                    objectName: "allDirect"
                    Layout.preferredHeight: 32
                    text: qsTr("All direct")
                    onClicked: appsPage.setAll(false)
                }
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 32
                radius: 8
                color: Colors.vpn_filters.chip_track
                RowLayout {
                    anchors.fill: parent
                    anchors.margins: 3
                    spacing: 3
                    Repeater {
                        model: [qsTr("All"), qsTr("Via VPN"), qsTr("Bypassed")]
                        delegate: Chip {
                            required property string modelData
                            required property int index
                            objectName: "appsTab" + index
                            Layout.fillHeight: true
                            radius: 6
                            labelSize: 12
                            text: modelData
                            selected: appsPage.filterMode === index
                            onClicked: appsPage.filterMode = index
                        }
                    }
                }
            }
        }
    }
    Item {
        Layout.preferredHeight: 8
    }
    // The list's place: the busy placeholder until the answer, then the list.
    Item {
        Layout.preferredWidth: Math.min(appsPage.width, appsPage.columnMaxWidth)
        Layout.fillHeight: true
        Layout.alignment: Qt.AlignHCenter

        Item {
            objectName: "appsLoading"
            anchors.fill: parent
            visible: appsPage.loading
            BusyIndicator {
                anchors.centerIn: parent
                running: appsPage.loading
            }
        }
        ListView {
            id: appsList
            objectName: "appsList"
            anchors.fill: parent
            visible: !appsPage.loading
            clip: true
            model: rowModel
            spacing: 2
            ScrollIndicator.vertical: ScrollIndicator {}
            delegate: RowLayout {
                id: appRow
                objectName: "appRow"
                required property int appIndex
                // A new delivery of the apps reaches the rows before they are
                // made again from it, and may be shorter.
                readonly property var modelData: appsPage.allApps[appIndex] || ({ name: "", package: "" })
                readonly property string appPackage: modelData.package
                width: appsList.width
                height: 52
                spacing: 10
                Item {
                    Layout.preferredWidth: 32
                    Layout.preferredHeight: 32
                    // Icons come from the platform that lists the apps; without
                    // its provider the app's initial stands in.
                    Image {
                        anchors.fill: parent
                        visible: appsPage.androidPlatform
                        source: appsPage.androidPlatform ? "image://appicon/" + appRow.appPackage : ""
                        sourceSize: Qt.size(64, 64)
                        asynchronous: true
                    }
                    Rectangle {
                        anchors.fill: parent
                        visible: !appsPage.androidPlatform
                        radius: 8
                        color: Colors.vpn_filters.chip_selected
                        ManropeText {
                            anchors.centerIn: parent
                            text: String(appRow.modelData.name).charAt(0).toUpperCase()
                            textFormat: Text.PlainText
                            font.pixelSize: 14
                            font.weight: Font.DemiBold
                            color: Colors.mining_text_color
                        }
                    }
                }
                ManropeText {
                    objectName: "appName"
                    Layout.fillWidth: true
                    text: appRow.modelData.name
                    textFormat: Text.PlainText
                    font.pixelSize: 14
                    color: Colors.def_color_text
                    elide: Text.ElideRight
                }
                Item {
                    Layout.preferredWidth: 48
                    Layout.preferredHeight: 26
                    Layout.alignment: Qt.AlignVCenter
                    TarvelSwitch {
                        id: appSwitch
                        objectName: "appSwitch"
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.right: parent.right
                        checked: !appsPage.bypasses(appRow.appPackage)
                        onClicked: {
                            appsPage.setAppVpn(appRow.appPackage, checked)
                            checked = Qt.binding(() => !appsPage.bypasses(appRow.appPackage))
                        }
                    }
                }
            }
        }
    }
}
