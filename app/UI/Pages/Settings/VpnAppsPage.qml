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
    property int excludedRev: 0
    readonly property alias persistTimer: saveTimer
    readonly property int columnMaxWidth: appsPage.mobile ? 364 : 420

    // The bypass list as a set, rebuilt once per change rather than searched
    // once per app and keystroke.
    readonly property var excludedSet: {
        void excludedRev
        return new Set(excluded)
    }
    // Each app's name in lower case, made once per delivery.
    readonly property var lowerNames: allApps.map(app => String(app.name).toLowerCase())
    readonly property var shownApps: {
        const q = query.toLowerCase()
        const mode = filterMode
        // Under "All" the list does not depend on the switches, so a toggle
        // leaves the rows (and the scroll position) alone.
        const bypassing = mode === 0 ? null : excludedSet
        const names = lowerNames
        const shown = []
        for (let i = 0; i < allApps.length; ++i) {
            if (q !== "" && names[i].indexOf(q) < 0)
                continue
            if (mode !== 0 && bypassing.has(allApps[i].package) !== (mode === 2))
                continue
            shown.push(allApps[i])
        }
        return shown
    }

    function setAppVpn(pkg, useVpn) {
        const has = excludedSet.has(pkg)
        if (useVpn && has)
            excluded = excluded.filter(entry => entry !== pkg)
        else if (!useVpn && !has)
            excluded = excluded.concat([pkg])
        excludedRev += 1
        saveTimer.restart()
    }

    function setAll(useVpn) {
        excluded = useVpn ? [] : allApps.map(app => app.package)
        excludedRev += 1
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
        excluded = appSettings.excludedAppsList()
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
            model: appsPage.shownApps
            spacing: 2
            ScrollIndicator.vertical: ScrollIndicator {}
            delegate: RowLayout {
                id: appRow
                objectName: "appRow"
                required property var modelData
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
                        checked: !appsPage.excludedSet.has(appRow.appPackage)
                        onClicked: {
                            appsPage.setAppVpn(appRow.appPackage, checked)
                            checked = Qt.binding(() => !appsPage.excludedSet.has(appRow.appPackage))
                        }
                    }
                }
            }
        }
    }
}
