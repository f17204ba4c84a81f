import QtQuick
import QtTest
import Mirelk 1.0
import Mirelk 1.0 as Mirelk
import "controls.js" as Controls

// The notifications page and its pop-up in the real main window, against a
// real VariantModel under notificationController: date headers (also as
// rows arrive and as the date turns), row sizes, what each type shows, the
// details view and its copy, the absent and the empty model, plain text of
// what peers sent, and the pop-up's flag, Escape and stacks.
MainWindowCase {
    id: testCase
    name: "Notifications"
    realDocuments: ["/UI/Pages/Notification.qml", "/UI/Pages/NotificationPopup.qml"]

    readonly property var model: harness.notificationModel()
    readonly property string alice: "a1b2c3d4e5f60718293a4b5c6d7e8f9012345678"
    readonly property string bob: "0000000000000000000000000000000000000abc"
    readonly property var months: ["January", "February", "March", "April", "May", "June", "July", "August",
                                   "September", "October", "November", "December"]

    function init() {
        failOnWarning(/^(?!This plugin does not support raise\(\)).*/)
        tarvel.clear()
        ui.clear()
        walletUIController.clear()
        model.clear()
        harness.setWindowMember("notificationController", model)
    }

    function dateOf(when) {
        return (when.getDate() < 10 ? "0" : "") + when.getDate() + " " + months[when.getMonth()] + " "
                + when.getFullYear()
    }
    function todayText() { return dateOf(new Date()) }

    function row(type, date, extra) {
        const r = { type: type, sender: alice, receiver: bob, date: date, time: "10:15", amount: "12.5",
                    is_today: false, time_date: "10:15:00 " + date.slice(0, 2) + "/01/24" }
        for (const key in extra || {})
            r[key] = extra[key]
        return r
    }
    function fill(dates) {
        for (const date of dates)
            model.append(row(0, date))
    }

    // Signed in, notifications open; the page of the form `width` shows.
    function openNotifications(width) {
        open(onboarded, width || 1000)
        signIn()
        window.notificationsOpen = true
        const page = shownPage()
        verify(page !== null, "a notifications page shows")
        waitForRendering(window.contentItem)
        return page
    }
    function popup() { return harness.objectById(container().menu_selector, "notificationPopup") }
    function popupPage() { return harness.findInWindow(window, "notificationPopupPage") }
    function mobilePage() { return child("notificationPage") }
    function shownPage() { return window.isMobile ? mobilePage() : popupPage() }
    function part(page, name) { return childOf(page, name) }
    function list(page) { return part(page, "notificationList") }
    function stack(page) { return part(page, "notificationStack") }
    function rowAt(page, i) {
        const view = list(page)
        view.positionViewAtIndex(i, ListView.Contain)
        const item = view.itemAtIndex(i)
        verify(item !== null, "row " + i)
        return item
    }
    function headers(page) {
        const out = []
        for (let i = 0; i < model.count; ++i) {
            const header = childOf(rowAt(page, i), "rowHeader")
            out.push(header.visible ? header.text : "")
        }
        return out
    }
    function openDetails(page, i) {
        mouseClick(rowAt(page, i))
        tryCompare(stack(page), "busy", false)
        compare(stack(page).depth, 2)
        return stack(page).currentItem
    }
    function banner() { return child("notificationToolTip") }

    // --- Headers ----------------------------------------------------------------

    function test_headers_data() {
        const a = "03 January 2024", b = "02 January 2024"
        return [
            { tag: "first row", dates: [a], shown: [a] },
            { tag: "same date", dates: [a, a], shown: [a, ""] },
            { tag: "other date", dates: [a, b], shown: [a, b] },
            { tag: "today", dates: [todayText(), todayText(), a], shown: ["Today", "", a] },
            { tag: "a date again after another", dates: [a, b, a], shown: [a, b, a] },
        ]
    }

    function test_headers(data) {
        fill(data.dates)
        compare(headers(openNotifications()), data.shown)
    }

    // A row made yesterday and marked "today" then reads its date: the header
    // follows the clock, not the mark.
    function test_aRowMarkedTodayOnAnEarlierDayReadsItsDate() {
        const yesterday = new Date()
        yesterday.setDate(yesterday.getDate() - 1)
        model.append(row(0, dateOf(yesterday), { is_today: true }))
        model.append(row(0, "01 January 2000", { is_today: true }))
        compare(headers(openNotifications()), [dateOf(yesterday), "01 January 2000"])
    }

    // At midnight the page takes the new date: the same rows then read their
    // date, the model unchanged.
    function test_theHeaderFlipsAtMidnight() {
        fill(["01 January 2000", todayText()])
        const page = openNotifications()
        // Ids of the page's own document.
        const today = harness.objectById(stack(page), "today")
        const timer = harness.objectById(stack(page), "midnightTimer")
        verify(today !== null && timer !== null)
        verify(timer.running)
        verify(timer.interval > 0 && timer.interval <= 24 * 3600 * 1000 + 1000, "due by the next midnight")
        // The page as it was on the old day.
        today.text = "01 January 2000"
        compare(headers(page), ["Today", todayText()])
        timer.triggered()
        compare(headers(page), ["01 January 2000", "Today"])
        verify(timer.running, "due again the next midnight")
    }

    // Delegates are re-filled as the list scrolls: each row still decides
    // its header against the row above it, far down and back up.
    function test_headersHoldWhileScrolling() {
        const dates = [], shown = []
        for (let i = 0; i < 150; ++i) {
            const date = (10 + Math.floor(i / 3)) + " March 2023"
            shown.push(i % 3 === 0 ? date : "")
            dates.push(date)
        }
        fill(dates)
        const page = openNotifications()
        compare(headers(page), shown)
        list(page).positionViewAtBeginning()
        const reversed = []
        for (let i = model.count - 1; i >= 0; --i) {
            const header = childOf(rowAt(page, i), "rowHeader")
            reversed.unshift(header.visible ? header.text : "")
        }
        compare(reversed, shown)
    }

    function test_rowHeights_data() {
        return [
            { tag: "desktop", width: 1000, heights: [81, 65, 81] },
            { tag: "mobile", width: 400, heights: [106, 80, 106] },
        ]
    }

    function test_rowHeights(data) {
        fill(["03 January 2024", "03 January 2024", "02 January 2024"])
        const page = openNotifications(data.width)
        const heights = []
        for (let i = 0; i < model.count; ++i)
            heights.push(rowAt(page, i).height)
        compare(heights, data.heights)
    }

    // --- Types and details ------------------------------------------------------

    function test_types_data() {
        const base = "qrc:/new_design/UI/Images/new_design/"
        return [
            { tag: "deposit", type: 0, image: base + "deposited.svg", title: "Deposited", sign: "+", address: "sender" },
            { tag: "withdrawal", type: 1, image: base + "withdraw.svg", title: "Withdraw", sign: "-", address: "receiver" },
            { tag: "reward", type: 2, image: base + "rewards.svg", title: "Mining reward", sign: "+", address: "sender" },
            { tag: "other", type: 50, image: "", title: "", sign: "+", address: "sender" },
        ]
    }

    function test_types(data) {
        model.append(row(data.type, "03 January 2024", { amount: "7.25", time_date: "09:08:07 03/01/24" }))
        const page = openNotifications()
        const item = rowAt(page, 0)
        compare(String(childOf(item, "rowIcon").source), data.image)
        if (data.image !== "")
            tryCompare(childOf(item, "rowIcon"), "status", Image.Ready)
        compare(childOf(item, "rowTitle").text, data.title)
        compare(childOf(item, "rowAmount").text, data.sign + "7.25 KELT")
        compare(childOf(item, "rowTime").text, "10:15")

        const details = openDetails(page, 0)
        compare(page.detail_type, data.type)
        compare(page.detail_amount, "7.25")
        compare(page.detail_address, data.address === "sender" ? alice : bob)
        compare(page.detail_time_date, "09:08:07 03/01/24")
        compare(String(childOf(details, "detailsIcon").source), data.image)
        compare(childOf(details, "detailsAmount").text, data.sign + "7.25 KELT")
        compare(childOf(details, "detailsTime").text, "09:08:07 03/01/24")
        compare(childOf(details, "detailsAddress").text, page.detail_address)
        compare(list(page).currentIndex, 0)

        mouseClick(childOf(details, "detailsBack"))
        tryCompare(stack(page), "busy", false)
        compare(stack(page).depth, 1)
        compare(stack(page).currentItem, part(page, "notificationListView"))
    }

    function test_aClickOnTheHeaderOpensTheRowToo() {
        fill(["03 January 2024", "02 January 2024"])
        const page = openNotifications()
        const header = childOf(rowAt(page, 1), "rowHeader")
        verify(header.visible)
        mouseClick(header)
        tryCompare(stack(page), "busy", false)
        compare(stack(page).depth, 2)
        compare(list(page).currentIndex, 1)
    }

    // The copy takes the whole address, whatever the line shows of it; the
    // line keeps both ends of a long address in sight.
    function test_copyTakesTheWholeAddress() {
        const whole = alice + alice + alice
        model.append(row(0, "03 January 2024", { sender: whole }))
        const page = openNotifications()
        const details = openDetails(page, 0)
        const shown = childOf(details, "detailsAddress")
        compare(shown.elide, Text.ElideMiddle)
        verify(shown.truncated, "too long for the line")
        mouseClick(childOf(details, "detailsCopy"))
        const calls = walletUIController.callsOf("copyWalletAddress")
        compare(calls.length, 1)
        compare(calls[0].args[0], whole)
        tryCompare(banner(), "visible", true)
        compare(banner().message, "ADDRESS COPIED TO CLIPBOARD")
        compare(banner().currentType, Mirelk.Tooltip.CopiedAddress)
    }

    // What the model holds came from peers: markup in it shows as typed.
    function test_modelTextsArePlain() {
        const markup = "<b>1</b><img src='x'>"
        model.append(row(0, "<i>03</i> January", { amount: markup, time: "<u>10</u>", sender: markup,
                                                 time_date: "<s>10:15</s>" }))
        const page = openNotifications()
        const item = rowAt(page, 0)
        for (const name of ["rowHeader", "rowAmount", "rowTime"])
            compare(childOf(item, name).textFormat, Text.PlainText, name)
        compare(childOf(item, "rowHeader").text, "<i>03</i> January")
        const details = openDetails(page, 0)
        for (const name of ["detailsAmount", "detailsTime", "detailsAddress"])
            compare(childOf(details, name).textFormat, Text.PlainText, name)
        compare(childOf(details, "detailsAddress").text, markup)
    }

    // --- No model, empty model --------------------------------------------------

    function test_withoutTheModelOnlyTheTitleShows() {
        harness.setWindowMember("notificationController", undefined)
        const page = openNotifications()
        verify(part(page, "notificationTitle").visible)
        compare(part(page, "notificationTitle").text, "Notification")
        verify(part(page, "notificationCloseButton").visible)
        compare(part(page, "notificationEmpty").visible, false)
        compare(list(page).visible, false)
        // Published later, at the node's set-up.
        harness.setWindowMember("notificationController", model)
        tryCompare(part(page, "notificationEmpty"), "visible", true)
        model.append(row(0, "03 January 2024"))
        tryCompare(list(page), "visible", true)
        compare(part(page, "notificationEmpty").visible, false)
    }

    function test_anEmptyModelShowsTheBell() {
        const page = openNotifications()
        verify(part(page, "notificationEmpty").visible)
        compare(part(page, "notificationBell").text, IcoMoon.bell)
        verify(Controls.find(part(page, "notificationEmpty"),
                             "", item => item.text === "You don't have any notifications" && item.visible) !== null)
        compare(list(page).visible, false)
    }

    // --- Live rows --------------------------------------------------------------

    function test_anInsertionAtTheFrontDecidesTheOldFirstHeaderAgain_data() {
        return [
            { tag: "same date", inserted: "03 January 2024", shown: ["03 January 2024", "", "02 January 2024"] },
            { tag: "other date", inserted: "04 January 2024",
              shown: ["04 January 2024", "03 January 2024", "02 January 2024"] },
        ]
    }

    function test_anInsertionAtTheFrontDecidesTheOldFirstHeaderAgain(data) {
        fill(["03 January 2024", "02 January 2024"])
        const page = openNotifications()
        compare(headers(page), ["03 January 2024", "02 January 2024"])
        model.prepend(row(0, data.inserted))
        compare(headers(page), data.shown)
        // And when the front row goes again.
        model.remove(0, 1)
        compare(headers(page), ["03 January 2024", "02 January 2024"])
    }

    function test_aRowArrivingUnderTheDetailsLeavesThemAlone() {
        model.append(row(1, "03 January 2024", { amount: "3" }))
        const page = openNotifications()
        const details = openDetails(page, 0)
        model.prepend(row(0, "04 January 2024", { amount: "99", sender: "ff" }))
        compare(stack(page).depth, 2)
        compare(stack(page).currentItem, details)
        compare(childOf(details, "detailsAmount").text, "-3 KELT")
        compare(childOf(details, "detailsAddress").text, bob)
        compare(model.count, 2)
    }

    // --- The pop-up -------------------------------------------------------------

    function test_thePopupFollowsTheFlag() {
        model.append(row(0, "03 January 2024"))
        openNotifications()
        const p = popup()
        for (let i = 0; i < 12; ++i) {
            window.notificationsOpen = true
            tryCompare(p, "visible", true)
            compare(mobilePage().visible, false)
            switch (i % 3) {
            case 0: p.dismiss(); break
            case 1: mouseClick(part(popupPage(), "notificationCloseButton")); break
            case 2: window.notificationsOpen = false; break
            }
            compare(window.notificationsOpen, false)
            tryCompare(p, "visible", false)
        }
        // Across the layout switch: hidden on mobile whatever the flag.
        window.notificationsOpen = true
        resize(400)
        tryCompare(p, "visible", false)
        compare(mobilePage().visible, true)
        compare(part(mobilePage(), "notificationCloseButton").visible, false)
        resize(1000)
        tryCompare(p, "visible", true)
        compare(window.notificationsOpen, true)
    }

    function test_escapeDismissesOnlyWithTheFocusInThePopup() {
        openNotifications()
        const p = popup()
        tryVerify(() => p.activeFocus, 5000, "the shown pop-up takes the focus")
        keyClick(Qt.Key_Escape)
        compare(window.notificationsOpen, false)
        tryCompare(p, "visible", false)

        window.notificationsOpen = true
        tryCompare(p, "visible", true)
        const elsewhere = Qt.createQmlObject("import QtQuick; Item { focus: true }", window.contentItem)
        elsewhere.forceActiveFocus()
        verify(!p.activeFocus)
        keyClick(Qt.Key_Escape)
        compare(window.notificationsOpen, true, "Escape elsewhere leaves the pop-up open")
        compare(p.visible, true)
        elsewhere.destroy()
    }

    function test_theFirstClickOutsideOnlyCloses() {
        openNotifications()
        const area = child("clickAwayArea")
        tryVerify(() => area.visible)
        mouseClick(window.contentItem, 40, window.contentItem.height / 2)
        compare(window.notificationsOpen, false)
        tryCompare(popup(), "visible", false)
        compare(area.visible, false)
    }

    // Each form keeps its own stack across closing and across the switch.
    function test_eachFormKeepsItsStack() {
        model.append(row(0, "03 January 2024"))
        const wide = openNotifications(1000)
        openDetails(wide, 0)
        popup().dismiss()
        tryCompare(popup(), "visible", false)
        window.notificationsOpen = true
        tryCompare(popup(), "visible", true)
        compare(stack(wide).depth, 2, "reopened on the details")

        resize(400)
        const narrow = mobilePage()
        tryCompare(narrow, "visible", true)
        compare(stack(narrow).depth, 1, "the other form has its own stack")
        mouseClick(rowAt(narrow, 0))
        tryCompare(stack(narrow), "busy", false)
        compare(stack(narrow).depth, 2)
        mouseClick(childOf(stack(narrow).currentItem, "detailsBack"))
        tryCompare(stack(narrow), "busy", false)
        compare(stack(narrow).depth, 1)

        resize(1000)
        tryCompare(popup(), "visible", true)
        compare(stack(wide).depth, 2, "the pop-up's details survive the switch")
        compare(stack(narrow).depth, 1)
    }
}
