import QtQuick
import QtTest
import Mirelk 1.0
import "controls.js" as Controls

// The country picker over the controller's country model: the busy state,
// the header rows, the rows' lines, the search, the highlight kept by name,
// the header pinned while countries arrive, the flags kept decoded, and
// peers' names shown as the plain text they are.
TestCase {
    id: testCase
    name: "CountrySelectList"
    when: windowShown
    visible: true
    width: 1000
    height: 720

    readonly property var model: harness.countryModel()

    Component {
        id: hostComponent
        ControlHost {}
    }

    function init() {
        model.clear()
        Colors.isDarkTheme = true
        harness.setWindowMember("localModeSupported", true)
    }

    function cleanup() {
        model.clear()
        Colors.isDarkTheme = true
        harness.setWindowMember("localModeSupported", true)
        harness.useTranslation("")
        appSettings.lang = ""
    }

    function fill(names) {
        for (let i = 0; i < names.length; ++i)
            model.append({ nameCountry: names[i], count: i + 1, type: 2 })
    }

    function makePicker(properties) {
        const host = createTemporaryObject(hostComponent, testCase, {
            width: 420, height: 600,
            properties: Object.assign({ width: 400, height: 600 }, properties || {})
        })
        verify(host)
        host.source = "qrc:/UI/Controls/CountrySelectList.qml"
        tryVerify(() => host.control !== null, 5000)
        return host.control
    }

    function list(picker) { return picker.listView }
    // The list takes model changes in at its next layout (the next frame);
    // the cases take them in at once.
    function settle(...pickers) {
        for (const picker of pickers)
            list(picker).forceLayout()
    }
    function header(picker) { return list(picker).headerItem }
    function randomRow(picker) { return Controls.find(header(picker), "randomRow") }
    function localRow(picker) { return Controls.find(header(picker), "localFilterRow") }
    function spinner(picker) { return Controls.find(list(picker), "countrySpinner") }

    // The delegate of a shown row (created once it is in view).
    function rowItem(picker, index) {
        const view = list(picker)
        view.forceLayout()
        return view.itemAtIndex(index)
    }

    function shownNames(picker) {
        const names = []
        for (let i = 0; i < picker.count; ++i)
            names.push(rowItem(picker, i).nameCountry)
        return names
    }

    function type(picker, text) {
        picker.searchField.text = text
        compare(picker.searchField.text, text)
        settle(picker)
    }

    function test_anEmptyModelShowsTheTurningSpinnerOnly() {
        const picker = makePicker()
        compare(picker.count, 0)
        const busy = spinner(picker)
        verify(busy)
        verify(busy.visible)
        verify(busy.running)
        compare(randomRow(picker).height, 0)
        verify(!randomRow(picker).visible)
        compare(localRow(picker).active, false)
        compare(localRow(picker).height, 0)
        // Shown in the middle of the list's view.
        const centre = busy.mapToItem(list(picker), busy.width / 2, busy.height / 2)
        fuzzyCompare(centre.x, list(picker).width / 2, 1)
        fuzzyCompare(centre.y, list(picker).height / 2, 1)

        fill(["Germany"])
        settle(picker)
        verify(!busy.visible, "the first row hides it")
        verify(!busy.running)
        model.clear()
        settle(picker)
        verify(busy.visible)
        fill(["Germany"])
        type(picker, "zz")
        settle(picker)
        verify(!busy.visible, "a search that matches nothing shows no spinner")
        picker.visible = false
        verify(!busy.running)
    }

    function test_headerRowsNeedTwoCountries_data() {
        return [
            { tag: "one", names: ["Germany"], random: false, local: false, supported: true },
            { tag: "two", names: ["Germany", "Japan"], random: true, local: true, supported: true },
            { tag: "two without local filtering", names: ["Germany", "Japan"], random: true, local: false,
              supported: false }
        ]
    }

    function test_headerRowsNeedTwoCountries(data) {
        harness.setWindowMember("localModeSupported", data.supported)
        const picker = makePicker()
        fill(data.names)
        settle(picker)
        compare(picker.count, data.names.length)
        compare(randomRow(picker).visible, data.random)
        compare(randomRow(picker).height, data.random ? 55 : 0)
        compare(localRow(picker).active, data.local)
        compare(localRow(picker).visible, data.local)
        compare(localRow(picker).height, data.local ? 55 : 0)
        if (data.local)
            tryVerify(() => localRow(picker).item !== null && localRow(picker).status === Loader.Ready, 5000)
        compare(spinner(picker).visible, false)
    }

    function test_rowLines_data() {
        return [
            { tag: "none", count: 0, line: "0 node" },
            { tag: "one", count: 1, line: "1 node" },
            { tag: "two", count: 2, line: "2 nodes" },
            { tag: "many", count: 15, line: "15 nodes" }
        ]
    }

    function test_rowLines(data) {
        const picker = makePicker()
        model.append({ nameCountry: "Germany", count: data.count, type: 2 })
        const row = rowItem(picker, 0)
        verify(row)
        compare(row.height, 55)
        compare(Controls.find(row, "countryName").text, "Germany")
        compare(Controls.find(row, "nodeCount").text, data.line)
        compare(Controls.find(row, "nodeCount").font.family, Montserrat.monserrat)
        compare(Controls.find(row, "flag").source.toString(), Utils.getFlagByNameCountry("Germany"))
        compare(Controls.find(row, "flag").sourceSize.width, 64 * Screen.devicePixelRatio)
    }

    function test_nodeCountChangedOnlyWhenTheCountChanges() {
        const picker = makePicker()
        fill(["Germany", "Japan"])
        settle(picker)
        const spy = Controls.spy(testCase, picker, "nodeCountChanged")
        model.set(1, "count", 7)
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], "Japan")
        compare(spy.signalArguments[0][1], 7)
        compare(Controls.find(rowItem(picker, 1), "nodeCount").text, "7 nodes")
        model.set(1, "count", 7)
        compare(spy.count, 1, "the same count again")
        model.set(1, "type", 1)
        compare(spy.count, 1, "another role of the row")
        model.set(0, "count", 1)
        compare(spy.count, 1, "Germany's count stays 1")
        model.announce("Peru", 3)
        compare(spy.count, 1, "an arrival")
        // Rows out of view report too; rows the search hides do not.
        model.set(2, "count", 4)
        compare(spy.count, 2)
        compare(Array.from(spy.signalArguments[1]), ["Peru", 4])
        type(picker, "pe")
        model.set(0, "count", 9)
        compare(spy.count, 2, "a hidden row")
        type(picker, "")
        model.set(0, "count", 10)
        compare(spy.count, 3)
        compare(Array.from(spy.signalArguments[2]), ["Germany", 10])
    }

    function test_searchFiltersByEitherLanguage_data() {
        return [
            { tag: "empty", text: "", names: ["Germany", "Japan", "The Netherlands", "South Korea"] },
            { tag: "capitals", text: "GER", names: ["Germany"] },
            { tag: "lower case", text: "ger", names: ["Germany"] },
            { tag: "leading space", text: " k", names: ["South Korea"] },
            { tag: "trailing space", text: "korea ", names: [] },
            { tag: "translation only", text: "allem", names: ["Germany"] },
            { tag: "translated capitals", text: "PAYS", names: ["The Netherlands"] }
        ]
    }

    function test_searchFiltersByEitherLanguage(data) {
        verify(harness.useTranslation(":/test_translations/utils_fr.qm"))
        const picker = makePicker()
        fill(["Germany", "Japan", "The Netherlands", "South Korea"])
        type(picker, data.text)
        compare(shownNames(picker), data.names)
        // A search that matches nothing leaves an empty list and no header.
        if (data.names.length < 2)
            compare(randomRow(picker).visible, false)
    }

    function test_aLanguageSwitchKeepsTheRowsUntilTheSearchIsEdited() {
        const picker = makePicker()
        fill(["Germany", "Japan"])
        verify(harness.useTranslation(":/test_translations/utils_fr.qm"))
        appSettings.lang = "fr"
        type(picker, "allem")
        compare(shownNames(picker), ["Germany"])
        compare(Controls.find(rowItem(picker, 0), "countryName").text, "Allemagne")
        harness.useTranslation("")
        appSettings.lang = "en"
        compare(Controls.find(rowItem(picker, 0), "countryName").text, "Germany", "the name follows at once")
        compare(shownNames(picker), ["Germany"], "the rows stay")
        type(picker, "allema")
        compare(picker.count, 0, "the edited search runs in the new language")
        type(picker, "")
        compare(picker.count, 2)
    }

    function test_theSearchIsClearedWhenShownOrHidden() {
        const picker = makePicker()
        fill(["Germany", "Japan"])
        type(picker, "ger")
        compare(picker.count, 1)
        picker.visible = false
        compare(picker.searchField.text, "")
        compare(picker.count, 2, "clearing runs the search again")
        picker.visible = true
        type(picker, "jap")
        compare(picker.count, 1)
        picker.visible = false
        picker.visible = true
        compare(picker.searchField.text, "")
        compare(picker.searchField.focusTf, false)
    }

    function test_clicksReportTheRowAsShown() {
        const picker = makePicker()
        fill(["Germany", "Japan", "Jamaica"])
        type(picker, "ja")
        const clicked = Controls.spy(testCase, picker, "countryClicked")
        const doubled = Controls.spy(testCase, picker, "countryDoubleClicked")
        const random = Controls.spy(testCase, picker, "randomClicked")
        const second = rowItem(picker, 1)
        mouseClick(second, 100, 20)
        compare(clicked.count, 1)
        compare(Array.from(clicked.signalArguments[0]), ["Jamaica", 1, 3])
        wait(Qt.styleHints.mouseDoubleClickInterval + 50)
        mouseDoubleClickSequence(second, 100, 20)
        compare(clicked.count, 2, "the double click's first click")
        compare(doubled.count, 1)
        compare(Array.from(doubled.signalArguments[0]), ["Jamaica", 1, 3])
        mouseClick(randomRow(picker), 100, 20)
        compare(random.count, 1)
        compare(clicked.count, 2)
    }

    function test_theHighlightStaysOnItsCountry() {
        const first = makePicker()
        const second = makePicker()
        fill(["Germany", "Japan", "Jamaica", "Peru"])
        // Handed from one picker to the other by name, each searching.
        type(second, "ja")
        first.setCurrentIndex(2)
        compare(first.currentCountry, "Jamaica")
        second.setCurrentCountry(first.currentCountry)
        tryCompare(second.listView, "currentIndex", 1)
        verify(rowItem(second, 1).highlighted)
        verify(!rowItem(second, 0).highlighted)
        compare(Qt.colorEqual(rowItem(second, 1).color, Colors.connect_zone), true)

        // Searching moves the row, not the highlight.
        type(first, "ja")
        tryCompare(first.listView, "currentIndex", 1)
        verify(rowItem(first, 1).highlighted)
        type(first, "")
        tryCompare(first.listView, "currentIndex", 2)
        // Arrivals, and rows leaving before it.
        model.announce("Chile", 2)
        compare(first.currentCountry, "Jamaica")
        tryCompare(first.listView, "currentIndex", 2)
        verify(rowItem(first, 2).highlighted)
        model.remove(0, 1)
        tryCompare(first.listView, "currentIndex", 1)
        model.insert(0, { nameCountry: "Spain", count: 1, type: 2 })
        tryCompare(first.listView, "currentIndex", 2)
        tryCompare(second.listView, "currentIndex", 1)
        // The country gone: nothing is highlighted, until it comes back.
        model.remove(2, 1)
        tryCompare(first.listView, "currentIndex", -1)
        model.announce("Jamaica", 1)
        tryCompare(first.listView, "currentIndex", first.count - 1)
        // -1 and rows that do not exist remove it.
        first.setCurrentIndex(-1)
        compare(first.currentCountry, "")
        tryCompare(first.listView, "currentIndex", -1)
        first.setCurrentIndex(1)
        first.setCurrentIndex(99)
        tryCompare(first.listView, "currentIndex", -1)
        for (let i = 0; i < first.count; ++i)
            verify(!rowItem(first, i).highlighted)
    }

    function test_theHeaderStaysInViewUntilTheFirstDrag() {
        const picker = makePicker({ height: 300 })
        const view = list(picker)
        for (let i = 0; i < 12; ++i) {
            model.announce("Country " + i, 1)
            // An arrival is an insertion: the list lays it out at its next layout.
            settle(picker)
            tryVerify(() => view.contentY === view.originY, 2000, "pinned after arrival " + i)
        }
        verify(randomRow(picker).visible)
        const randomTop = randomRow(picker).mapToItem(view, 0, 0).y
        compare(randomTop, 0, "the Random row at the top")
        // The user drags the list; arrivals no longer move it.
        mouseDrag(view, view.width / 2, view.height - 20, 0, -200)
        tryVerify(() => !view.moving, 5000)
        verify(view.userScrolled)
        const scrolled = view.contentY
        verify(scrolled > view.originY)
        model.append({ nameCountry: "Country 12", count: 1, type: 2 })
        wait(50)
        compare(view.contentY, scrolled)
    }

    // Countries arriving in a burst, one insertion each, before the list lays
    // itself out once.
    function test_aBurstOfArrivalsEndsAtTheTop() {
        const picker = makePicker({ height: 300 })
        const view = list(picker)
        for (let i = 0; i < 20; ++i)
            model.announce("Country " + i, 1)
        tryVerify(() => view.count === 20 && view.originY === -110 && view.contentY === view.originY, 2000,
                  "contentY " + view.contentY + ", originY " + view.originY)
        compare(randomRow(picker).mapToItem(view, 0, 0).y, 0)
    }

    function test_theFlagShadowOnlyInTheLightTheme() {
        const picker = makePicker()
        fill(["Germany", "Japan"])
        const shadow = () => Controls.find(rowItem(picker, 0), "flagShadow")
        compare(shadow().active, false)
        Colors.isDarkTheme = false
        tryVerify(() => Controls.find(rowItem(picker, 0), "flag").status === Image.Ready, 5000)
        compare(shadow().active, true)
        compare(shadow().width, 36)
        Colors.isDarkTheme = true
        compare(shadow().active, false)
    }

    // The light theme's shadow shows around the flag, not a second copy of
    // it: just left of the German flag's yellow stripe the shadow's grey.
    function test_theFlagShadowShowsNoCopyBesideTheFlag() {
        const picker = makePicker()
        fill(["Germany"])
        Colors.isDarkTheme = false
        const flag = () => Controls.find(rowItem(picker, 0), "flag")
        tryVerify(() => flag().status === Image.Ready, 5000)
        verify(Controls.find(rowItem(picker, 0), "flagShadow").active)
        waitForRendering(testCase)
        const image = grabImage(testCase)
        const f = flag()
        const at = f.mapToItem(testCase, -1, f.height * 0.85)
        const inside = f.mapToItem(testCase, 2, f.height * 0.85)
        const stripe = image.pixel(Math.round(inside.x), Math.round(inside.y))
        verify(stripe.r - stripe.b > 0.6, "the stripe is yellow: " + stripe)
        const beside = image.pixel(Math.round(at.x), Math.round(at.y))
        verify(beside.r - beside.b < 0.2, "grey beside the flag, not yellow: " + beside)
    }

    // The flags of the rows in view, each once it has come.
    function flagsInView(view) {
        const flags = []
        const rows = view.contentItem.children
        for (let i = 0; i < rows.length; ++i) {
            const row = rows[i]
            if (row.objectName !== "countryRow" || !row.visible || row.y + row.height <= view.contentY
                    || row.y >= view.contentY + view.height)
                continue
            flags.push(Controls.find(row, "flag"))
        }
        return flags
    }

    // A flag a row has shown stays decoded while the picker lives: after the
    // flags of every country have passed (more than the image cache keeps
    // of pictures no item holds), the first row scrolled back into view has
    // its flag at once instead of decoding it again.
    function test_aFlagShownOnceIsNotDecodedAgain() {
        fill(Utils.countryFlagFiles.map(row => row[0]))
        const picker = makePicker()
        const view = list(picker)
        settle(picker)
        tryVerify(() => flagsInView(view).length > 5 && flagsInView(view).every(flag => flag.status === Image.Ready),
                  5000)
        while (!view.atYEnd) {
            view.contentY = Math.min(view.contentY + view.height, view.originY + view.contentHeight - view.height)
            view.forceLayout()
            tryVerify(() => flagsInView(view).every(flag => flag.status === Image.Ready), 5000,
                      "the flags at " + view.contentY)
        }
        // Each picture once, though some countries share theirs.
        const sources = new Set(Utils.countryFlagFiles.map(row => Utils.getFlagByNameCountry(row[0])))
        const kept = Controls.find(picker, "keptFlags").children
        let images = 0
        for (let i = 0; i < kept.length; ++i)
            images += kept[i].status !== undefined ? 1 : 0
        compare(images, sources.size)
        view.contentY = view.originY
        view.forceLayout()
        const flags = flagsInView(view)
        verify(flags.length > 5)
        for (const flag of flags)
            compare(flag.status, Image.Ready, flag.source.toString())
    }

    function test_anUnknownNameHasNoFlagAndItsOwnName() {
        const picker = makePicker()
        model.append({ nameCountry: "Atlantis", count: 1, type: 2 })
        const row = rowItem(picker, 0)
        compare(Controls.find(row, "flag").source.toString(), "")
        compare(Controls.find(row, "flag").visible, false)
        Colors.isDarkTheme = false
        compare(Controls.find(row, "flagShadow").active, false)
        compare(Controls.find(row, "countryName").text, "Atlantis")
    }

    function test_peersNamesAndTheSearchArePlainText() {
        const base = harness.startHttpServer()
        const name = "<b>Bold</b><img src=\"" + base + "/flag.png\">"
        const picker = makePicker()
        model.append({ nameCountry: name, count: 1, type: 2 })
        model.append({ nameCountry: "Japan", count: 2, type: 2 })
        const row = rowItem(picker, 0)
        const text = Controls.find(row, "countryName")
        compare(text.textFormat, Text.PlainText)
        compare(text.text, name)
        compare(Controls.find(row, "nodeCount").textFormat, Text.PlainText)
        type(picker, "<b>")
        compare(shownNames(picker), [name])
        wait(200)
        compare(harness.httpRequestCount(), 0, "nothing is fetched")
    }

    // For a person to look at: twelve countries mid-search in each theme.
    function test_picture_data() {
        return [{ tag: "dark", dark: true }, { tag: "light", dark: false }]
    }

    function test_picture(data) {
        Colors.isDarkTheme = data.dark
        const host = createTemporaryObject(hostComponent, testCase, {
            width: 400, height: 660, properties: { width: 400, height: 660, rowColor: Colors.background }
        })
        const backdrop = createTemporaryQmlObject("import QtQuick; import Mirelk 1.0; "
                                                  + "Rectangle { z: -1; color: Colors.background }", host)
        backdrop.anchors.fill = host
        host.source = "qrc:/UI/Controls/CountrySelectList.qml"
        tryVerify(() => host.control !== null, 5000)
        const picker = host.control
        const names = ["Germany", "France", "Japan", "Canada", "Brazil", "Spain", "Italy", "Sweden", "Norway",
                       "Poland", "Austria", "Australia"]
        for (let i = 0; i < names.length; ++i)
            model.announce(names[i], i % 4)
        compare(picker.count, 12)
        type(picker, "a")
        picker.setCurrentCountry("Canada")
        const shown = shownNames(picker)
        verify(shown.length > 2 && shown.length < 12, shown.join(", "))
        for (let i = 0; i < shown.length; ++i)
            tryVerify(() => rowItem(picker, i) && Controls.find(rowItem(picker, i), "flag").status === Image.Ready, 5000)
        waitForRendering(host)
        const shot = grabImage(host)
        shot.save(harness.outputFolder() + "/country_picker_" + data.tag + ".png")
        // Not blank: the rows' text differs from the background.
        const bg = Qt.color(Colors.background)
        const name = Controls.find(rowItem(picker, 0), "countryName")
        let inked = 0
        for (let x = 0; x < name.paintedWidth; ++x) {
            const p = name.mapToItem(host, x, name.paintedHeight / 2)
            if (!Qt.colorEqual(shot.pixel(Math.round(p.x), Math.round(p.y)), bg))
                ++inked
        }
        verify(inked > 5, "the first name is drawn")
        // Each flag fills its box: the middle and the corners' insides differ
        // from the row behind it.
        for (let i = 0; i < Math.min(shown.length, 6); ++i) {
            const row = rowItem(picker, i)
            const box = Controls.find(row, "flagBox")
            const rowFill = Qt.color(row.color)
            for (const at of [[16, 16], [6, 10], [26, 22]]) {
                const p = box.mapToItem(host, at[0], at[1])
                verify(!Qt.colorEqual(shot.pixel(Math.round(p.x), Math.round(p.y)), rowFill),
                       shown[i] + " flag at " + at)
            }
            // Nothing of the flag outside its box but the light theme's shadow.
            const outside = box.mapToItem(host, 32 + 6, 16)
            const spill = shot.pixel(Math.round(outside.x), Math.round(outside.y))
            verify(Qt.colorEqual(spill, rowFill) || !data.dark, shown[i] + " beside its flag")
        }
    }
}
