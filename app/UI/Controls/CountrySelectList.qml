import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import Mirelk 1.0
import App 254.0

// The country picker: a search field over a list of the exit countries that
// peers offer, headed by the Random row and the local-filtering row. It only
// shows and reports; the caller decides what a click does and drives the
// highlight. Indexes are rows of the list as filtered now; the highlight is
// kept by the country's name, so a search, a reset or an arrival never moves
// it onto another country. Names and counts come from peers: plain text only.
ColumnLayout {
    id: picker

    property color rowColor: Colors.plain.clear
    property string analyticsSource: "locations"
    property int searchSideMargin: 12
    property alias searchField: search
    property alias listView: list
    readonly property alias count: list.count
    // The highlighted country's English name; empty highlights none.
    readonly property alias currentCountry: keeper.currentName

    signal countryClicked(string nameCountry, int index, int countNodes)
    signal countryDoubleClicked(string nameCountry, int index, int countNodes)
    signal randomClicked()
    signal nodeCountChanged(string nameCountry, int countNodes)

    // Highlights row `i` of the filtered list; -1 (or a row that does not
    // exist) removes the highlight.
    function setCurrentIndex(i) {
        keeper.currentName = countries.nameAt(i)
        keeper.follow()
    }

    // Highlights the country of that name wherever it is shown, now and
    // after later searches and arrivals.
    function setCurrentCountry(name) {
        keeper.currentName = name ? String(name) : ""
        keeper.follow()
    }

    spacing: 0

    QtObject {
        id: keeper
        property string currentName: ""
        // The list's current row is the highlighted name's row as filtered now.
        function follow() {
            const row = countries.rowOfName(currentName)
            if (list.currentIndex !== row)
                list.currentIndex = row
        }
        // After a change of the rows: once every view of the model has taken
        // the change in (setting the list's current row makes it lay out its
        // pending changes, which inside the model's signal would be half
        // made).
        function followLater() {
            Qt.callLater(follow)
        }
    }

    // Every flag a row has asked for stays decoded while the picker lives.
    // The image cache lets go of the pictures no item holds beyond a couple
    // of megabytes, less than the flags of all countries at their decoded
    // size, and a fast scroll then decoded and uploaded each flag again
    // whenever a reused row brought it back.
    Item {
        id: flagKeeper
        objectName: "keptFlags"
        visible: false
        property var _sources: ({})

        function keep(source) {
            const key = source.toString()
            if (key === "" || _sources[key])
                return
            _sources[key] = true
            keptFlagSources.append({ source: key })
        }

        Repeater {
            model: ListModel { id: keptFlagSources }
            // The same picture as a row's flag: its source at its size.
            Image {
                source: model.source
                asynchronous: true
                cache: true
                sourceSize.width: 64 * Screen.devicePixelRatio
                sourceSize.height: 64 * Screen.devicePixelRatio
            }
        }
    }

    CountryFilterModel {
        id: countries
        sourceModel: typeof connectController !== "undefined" && connectController
                     ? connectController.countryModel : null
        onModelReset: keeper.followLater()
        onRowsInserted: keeper.followLater()
        onRowsRemoved: keeper.followLater()
        onLayoutChanged: keeper.followLater()
        // Every shown row, in view or not.
        onNodeCountChanged: (name, count) => picker.nodeCountChanged(name, count)
    }

    TarvelTextField {
        id: search
        objectName: "countrySearch"
        Layout.fillWidth: true
        Layout.preferredHeight: 40
        Layout.leftMargin: picker.searchSideMargin
        Layout.rightMargin: picker.searchSideMargin
        placeholderText: {
            void (typeof appSettings !== "undefined" && appSettings ? appSettings.lang : "")
            return qsTr("Search")
        }
        font.family: Montserrat.manrope
        font.pointSize: 16
        focusTf: false
        // Every edit runs the search again; showing or hiding the field
        // starts it afresh.
        onTextChanged: {
            countries.filterText = text
            countries.invalidate()
            keeper.follow()
        }
        onVisibleChanged: text = ""
    }

    ListView {
        id: list
        objectName: "countryList"
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        model: countries
        currentIndex: -1
        // Rows that scroll out are kept for the rows that scroll in: a long
        // scroll makes a screenful of rows, not one per country passed.
        reuseItems: true

        // True from the user's first drag or flick on.
        property bool userScrolled: false

        ScrollIndicator.vertical: ScrollIndicator {}

        onMovementStarted: userScrolled = true
        onCountChanged: pinHeader()
        onOriginYChanged: pinHeader()

        // Arrivals shift the view and the header's height follows the rows:
        // until the user moves the list, it goes back to its very top once
        // the relayout is done. Deferred to the next turn of the event loop
        // (repeated requests make one) rather than to a 0 ms QML Timer: in
        // the program's window such a timer, which runs on the animation
        // clock, did not fire again after a burst of arrivals.
        function pinHeader() {
            if (!userScrolled)
                Qt.callLater(pinToTop)
        }

        function pinToTop() {
            if (userScrolled)
                return
            // Changes the list has not laid out yet would move its origin
            // after this.
            forceLayout()
            contentY = originY
        }

        header: Column {
            width: list.width
            // The header grows with the first rows; the list keeps its
            // first row where it was and the header ends up above the view.
            onHeightChanged: list.pinHeader()

            Rectangle {
                id: randomRow
                objectName: "randomRow"
                width: parent.width
                height: list.count > 1 ? 55 : 0
                visible: list.count > 1
                radius: 8
                color: picker.rowColor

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
                            text: IcoMoon.flash
                            color: Colors.mining_text_color
                            font.pixelSize: 24
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignVCenter
                        spacing: 0
                        ManropeText {
                            Layout.fillWidth: true
                            Layout.preferredHeight: paintedHeight
                            text: {
                                void (typeof appSettings !== "undefined" && appSettings ? appSettings.lang : "")
                                return qsTr("Random connection")
                            }
                            font.pixelSize: 14
                            color: Colors.country_list.country_name
                        }
                        MonserratText {
                            Layout.fillWidth: true
                            Layout.preferredHeight: paintedHeight
                            text: {
                                void (typeof appSettings !== "undefined" && appSettings ? appSettings.lang : "")
                                return qsTr("any available")
                            }
                            font.pixelSize: 12
                            color: Colors.country_list.country_name_description
                        }
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: picker.randomClicked()
                }
            }

            // By URL, so that a build without local filtering still loads.
            Loader {
                id: localFilterRow
                objectName: "localFilterRow"
                width: parent.width
                active: typeof localModeSupported !== "undefined" && localModeSupported === true && list.count > 1
                visible: active
                height: active ? 55 : 0
                source: "qrc:/UI/Controls/LocalFilterItem.qml"
            }
        }

        LoadingSpinner {
            id: spinner
            objectName: "countrySpinner"
            // In the scrolling content, in the middle of what is in view.
            x: (list.width - width) / 2
            y: list.contentY + (list.height - height) / 2
            visible: list.count === 0 && search.text === ""
            running: visible && picker.visible
        }

        delegate: Rectangle {
            id: row
            objectName: "countryRow"
            // A row kept for reuse is no row of the list until it is reused.
            ListView.onPooled: visible = false
            ListView.onReused: visible = true
            // Bound to the row's roles, not taken once at creation: rows
            // that arrive and leave before the list lays itself out again
            // keep their own data.
            readonly property int index: model.index
            readonly property string nameCountry: model.nameCountry
            readonly property int count: model.count
            readonly property bool highlighted: nameCountry === keeper.currentName && keeper.currentName !== ""

            width: list.width
            height: 55
            radius: 8
            color: highlighted ? Colors.connect_zone : picker.rowColor

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 8
                spacing: 10

                Item {
                    objectName: "flagBox"
                    Layout.preferredWidth: 32
                    Layout.preferredHeight: 32
                    Layout.alignment: Qt.AlignVCenter

                    // The light theme lays a soft shadow under the flag.
                    Loader {
                        objectName: "flagShadow"
                        active: !Colors.isDarkTheme && flag.status === Image.Ready
                        anchors.centerIn: parent
                        width: parent.width + 4
                        height: parent.height + 4
                        sourceComponent: Item {
                            // The effect draws its source as well, at the
                            // effect's own size and corner: over the flag's
                            // own area that copy lies under the flag, and only
                            // the blur shows around it (over the larger box
                            // it showed beside the flag, two pixels up-left).
                            DropShadow {
                                anchors.fill: parent
                                anchors.margins: 2
                                source: flag
                                color: Colors.vpn_page.flag_shadow
                                radius: 8
                                samples: 17
                                horizontalOffset: 0
                                verticalOffset: 0
                                transparentBorder: true
                                opacity: 0.7
                            }
                        }
                    }
                    Image {
                        id: flag
                        objectName: "flag"
                        anchors.fill: parent
                        source: Utils.getFlagByNameCountry(row.nameCountry)
                        visible: source.toString() !== ""
                        smooth: true
                        antialiasing: true
                        // No mipmaps: at half the decoded size the smooth
                        // filter already takes in every pixel of the picture,
                        // and the first mipmapped texture of a window costs a
                        // software OpenGL over 100 ms of shader compiling.
                        cache: true
                        // Decoded off the GUI thread: rows that come into view
                        // do not wait for their pictures.
                        asynchronous: true
                        sourceSize.width: 64 * Screen.devicePixelRatio
                        sourceSize.height: 64 * Screen.devicePixelRatio
                        Component.onCompleted: flagKeeper.keep(source)
                        onSourceChanged: flagKeeper.keep(source)
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter
                    spacing: 0
                    ManropeText {
                        objectName: "countryName"
                        Layout.fillWidth: true
                        Layout.preferredHeight: paintedHeight
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        text: {
                            void (typeof appSettings !== "undefined" && appSettings ? appSettings.lang : "")
                            return Utils.getCountryTranslation(row.nameCountry)
                        }
                        font.pixelSize: 14
                        color: Colors.country_list.country_name
                    }
                    MonserratText {
                        objectName: "nodeCount"
                        Layout.fillWidth: true
                        Layout.preferredHeight: paintedHeight
                        textFormat: Text.PlainText
                        text: {
                            void (typeof appSettings !== "undefined" && appSettings ? appSettings.lang : "")
                            return row.count + " " + (row.count > 1 ? qsTr("nodes") : qsTr("node"))
                        }
                        font.pixelSize: 12
                        color: Colors.country_list.country_name_description
                    }
                }
                Item {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 1
                }
                QualitySignal {
                    Layout.preferredWidth: 40
                    Layout.preferredHeight: 40
                    Layout.alignment: Qt.AlignVCenter
                }
            }

            MouseArea {
                anchors.fill: parent
                onClicked: picker.countryClicked(row.nameCountry, row.index, row.count)
                onDoubleClicked: picker.countryDoubleClicked(row.nameCountry, row.index, row.count)
            }
        }
    }
}
