import QtQuick
import QtTest
import Mirelk 1.0
import App 254.0
import "controls.js" as Controls

// The tutorial tooltip on a page-sized host: its place and size, the text
// size rule, the second offer, which presses follow an offer on desktop and
// on mobile, closing, the show animation, the illustration by page; and a
// page using it as the pages do (close and tapped clear the window's flag,
// tapped starts the video).
TestCase {
    id: testCase
    name: "TutorialToolTip"
    when: windowShown
    visible: true
    width: 1000
    height: 720

    readonly property string walletText: "Pssst, we’ve got a Wallet guide for you."
    readonly property string miningText: "Learn about Mining."

    Item {
        id: page
        width: 800
        height: 600
    }

    Component {
        id: tooltipComponent
        TarvelTutorialToolTip {
            pageName: "vpn_page"
            tooltipText: "Learn about Mirelk's enhanced security in 40 seconds!"
        }
    }

    // A page as the VPN, storage and wallet pages place the tooltip.
    Component {
        id: pageUsing
        Item {
            id: usingPage
            width: 800
            height: 600
            property alias tooltip: pageTooltip
            TarvelTutorialToolTip {
                id: pageTooltip
                visible: root.visibleTutorial
                pageName: "wallet_page"
                tooltipText: testCase.walletText
                seconPageName: "mining_page"
                secondTooltipText: testCase.miningText
                onClose: root.visibleTutorial = false
                onTapped: key => {
                    console.log("begin show tutorial " + key)
                    root.visibleTutorial = false
                    root.showVideoTutorialFor(key)
                }
            }
        }
    }

    function init() {
        failOnWarning(/.*/)
        root.isMobile = false
        root.visibleTutorial = false
        root.sellected_window = 0
        root.clear()
        page.width = 800
    }

    function cleanup() {
        root.isMobile = false
        root.visibleTutorial = false
        root.sellected_window = 0
    }

    function make(properties) {
        const made = createTemporaryObject(tooltipComponent, page, properties || {})
        verify(made)
        settle(made)
        return made
    }
    // Shown and laid out: the show animation over, the offers in place.
    function settle(tip) {
        if (!tip.visible)
            return
        // Exactly at rest: the eases come to 1 so slowly that their last
        // frames are already within a fuzzy compare's reach of it.
        tryVerify(() => tip.scale === 1 && tip.opacity === 1)
        const second = offer(tip, "secondOffer")
        tryVerify(() => !second.visible || second.y > offer(tip, "firstOffer").height)
    }
    function offer(tooltip, name) {
        return Controls.find(tooltip, name)
    }
    function labelOf(offerItem) {
        return Controls.find(offerItem, "offerText")
    }
    // A point of the label over its link (link true) or over its text off
    // the link, in the label's coordinates. On the link it is the middle of
    // the link's first line, not its edge, where a press mapped through the
    // window can land beside it.
    function pointOn(label, link) {
        for (let y = 2; y < label.height; y += 3)
            for (let x = 2; x < label.width; x += 3) {
                const at = label.linkAt(x, y)
                if (!link && at === "" && x < label.contentWidth / 2 && y < label.contentHeight)
                    return Qt.point(x, y)
                if (link && at === "#tap")
                    return middleOfLink(label, x, y)
            }
        return null
    }
    function middleOfLink(label, x, y) {
        const on = (px, py) => label.linkAt(px, py) === "#tap"
        let left = x, right = x, top = y, bottom = y
        while (left > 0 && on(left - 1, y)) --left
        while (right + 1 < label.width && on(right + 1, y)) ++right
        const middle = Math.floor((left + right) / 2)
        while (top > 0 && on(middle, top - 1)) --top
        while (bottom + 1 < label.height && on(middle, bottom + 1)) ++bottom
        return Qt.point(middle, Math.floor((top + bottom) / 2))
    }
    function words(count) {
        const list = []
        for (let i = 0; i < count; ++i)
            list.push(i % 3 === 0 ? "learn" : i % 3 === 1 ? "the" : "wallet")
        return list.join(" ")
    }

    // --- Place and look ----------------------------------------------------

    function test_placeOnDesktopAndMobile() {
        const tip = make()
        compare(tip.width, 330)
        compare(tip.x, 800 - 30 - 330)
        compare(tip.y + tip.height, 600 - 14)
        compare(tip.z, 9000)
        const content = Controls.find(tip, "tutorialContent")
        compare(tip.height, content.implicitHeight + 28 + 18)
        const bubble = Controls.find(tip, "tutorialBubble")
        compare(bubble.y, 18)
        compare(bubble.width, 330 - 8)
        compare(bubble.radius, 10)
        compare(bubble.color, "#0d0b21")
        compare(bubble.border.color, "#2a4464")
        compare(content.x, 14)
        compare(content.y, 18 + 14)
        compare(content.width, 322 - (14 + 104 + 8))
        const close = Controls.find(tip, "tutorialCloseButton")
        compare(close.width, 38)
        compare(close.x + close.width, tip.width)
        compare(close.y, 0)

        root.isMobile = true
        compare(tip.width, 800 - 32)
        compare(tip.x, 16, "centred")
        compare(tip.y + tip.height, 600 - 5)
        compare(labelOf(offer(tip, "firstOffer")).text.indexOf(">Tap here</a>") > 0, true)
        root.isMobile = false
        verify(labelOf(offer(tip, "firstOffer")).text.indexOf(">Click here</a>") > 0)
        // Back on desktop the width is the desktop's again, and follows a
        // narrower page to the right edge.
        compare(tip.width, 330)
        compare(tip.x, 800 - 30 - 330)
        page.width = 600
        compare(tip.x, 600 - 30 - 330)
        compare(tip.y + tip.height, 600 - 14)
        // A page with a button in that corner keeps room free under the card.
        tip.bottomClearance = 66
        compare(tip.y + tip.height, 600 - 14 - 66)
    }

    // Up to four lines at 14 px: 14 px; five and more: 12 px. The count is
    // taken at 14 px only, so a text of five lines there, which would fit
    // four at 12 px, stays at 12 px (no binding loop: warnings fail).
    function test_sizeRule() {
        const tip = make({ tooltipText: "Short offer." })
        const first = offer(tip, "firstOffer")
        const label = labelOf(first)
        const measure = Controls.find(first, "offerMeasure")
        compare(label.font.pixelSize, 14)
        compare(measure.font.pixelSize, 14)
        verify(!measure.visible)
        compare(first.linesAt14, 1)
        let count = 1
        let lines = {}
        for (; count < 200; ++count) {
            tip.tooltipText = words(count)
            lines[first.linesAt14] = lines[first.linesAt14] || count
            if (first.linesAt14 > 5)
                break
        }
        verify(lines[4] && lines[5], "texts of four and of five lines at 14 px")
        tip.tooltipText = words(lines[5] - 1)
        compare(first.linesAt14, 4)
        compare(label.font.pixelSize, 14, "four lines")
        compare(label.implicitHeight, measure.implicitHeight)
        tip.tooltipText = words(lines[5])
        compare(first.linesAt14, 5)
        compare(label.font.pixelSize, 12, "five lines")
        verify(label.implicitHeight < measure.implicitHeight, "drawn smaller than measured")
        // Each offer decides for itself.
        tip.seconPageName = "mining_page"
        tip.secondTooltipText = miningText
        compare(labelOf(offer(tip, "secondOffer")).font.pixelSize, 14)
        verify(labelOf(offer(tip, "secondOffer")).font.bold)
        compare(labelOf(offer(tip, "secondOffer")).color, "#ffffff")
    }

    function test_secondOfferOnlyWithItsKey() {
        const tip = make({ pageName: "wallet_page", tooltipText: walletText, secondTooltipText: miningText })
        const content = Controls.find(tip, "tutorialContent")
        verify(!offer(tip, "secondOffer").visible)
        verify(!Controls.find(tip, "offerRule").visible)
        const alone = tip.height
        tip.seconPageName = "mining_page"
        verify(offer(tip, "secondOffer").visible)
        const rule = Controls.find(tip, "offerRule")
        verify(rule.visible)
        compare(rule.height, 1)
        compare(rule.color, "#302f41")
        compare(rule.width, content.width)
        tryVerify(() => tip.height > alone)
        compare(tip.height, content.implicitHeight + 46)
    }

    // Offer texts are escaped before the link goes after them.
    function test_offerTextIsEscaped() {
        const tip = make({ tooltipText: "Fish & <b>chips</b>" })
        const label = labelOf(offer(tip, "firstOffer"))
        verify(label.text.indexOf("Fish &amp; &lt;b&gt;chips&lt;/b&gt; <a href=\"#tap\"") === 0, label.text)
        verify(pointOn(label, true) !== null, "the link is still a link")
    }

    // --- Following an offer ----------------------------------------------------

    function test_desktopFollowsTheLinkOnly() {
        const tip = make({ pageName: "wallet_page", tooltipText: walletText, seconPageName: "mining_page",
                           secondTooltipText: miningText })
        const taps = Controls.spy(testCase, tip, "tapped")
        for (const [name, key] of [["firstOffer", "wallet_page"], ["secondOffer", "mining_page"]]) {
            const item = offer(tip, name)
            const label = labelOf(item)
            const area = Controls.find(item, "offerArea")
            const off = pointOn(label, false)
            verify(off !== null, name)
            mouseMove(label, off.x, off.y)
            compare(area.cursorShape, name === "firstOffer" ? Qt.ArrowCursor : Qt.PointingHandCursor, name)
            mouseClick(label, off.x, off.y)
            compare(taps.count, 0, name + ": a click beside the link does nothing")
            const on = pointOn(label, true)
            verify(on !== null, name)
            mouseMove(label, on.x, on.y)
            tryCompare(area, "cursorShape", Qt.PointingHandCursor)
            mouseClick(label, on.x, on.y)
            compare(taps.count, 1, name)
            compare(taps.signalArguments[0][0], key)
            taps.clear()
            mouseMove(page, 5, 5)
        }
    }

    function test_mobileFollowsTheWholeText() {
        root.isMobile = true
        const tip = make({ pageName: "wallet_page", tooltipText: walletText, seconPageName: "mining_page",
                           secondTooltipText: miningText })
        const taps = Controls.spy(testCase, tip, "tapped")
        for (const [name, key] of [["firstOffer", "wallet_page"], ["secondOffer", "mining_page"]]) {
            const label = labelOf(offer(tip, name))
            const off = pointOn(label, false)
            mouseClick(label, off.x, off.y)
            compare(taps.count, 1, name + ": beside the link")
            compare(taps.signalArguments[0][0], key)
            const on = pointOn(label, true)
            mouseClick(label, on.x, on.y)
            compare(taps.count, 2, name + ": on the link, once")
            compare(taps.signalArguments[1][0], key)
            taps.clear()
        }
    }

    // --- Closing --------------------------------------------------------------------

    function test_closeButton() {
        const tip = make()
        const closes = Controls.spy(testCase, tip, "close")
        const close = Controls.find(tip, "tutorialCloseButton")
        mousePress(close, 19, 19)
        compare(close.opacity, 0.7)
        mouseRelease(close, 19, 19)
        compare(close.opacity, 1.0)
        compare(closes.count, 1)
    }

    function test_pageSwitchClosesOnlyWhileShown() {
        const tip = make()
        const closes = Controls.spy(testCase, tip, "close")
        root.sellected_window = 2
        compare(closes.count, 1)
        tip.visible = false
        root.sellected_window = 1
        compare(closes.count, 1, "hidden: nothing to close")
    }

    function test_showAnimationReplays() {
        const tip = make()
        tryCompare(tip, "opacity", 1)
        tryCompare(tip, "scale", 1)
        for (let round = 0; round < 2; ++round) {
            tip.visible = false
            tip.visible = true
            compare(tip.opacity, 0, "from the start again")
            compare(tip.scale, 0.8)
            tryVerify(() => tip.scale > 1, 1000, "the card grows past its size")
            tryCompare(tip, "opacity", 1)
            tryCompare(tip, "scale", 1)
        }
    }

    // --- The illustration -------------------------------------------------------------

    function test_illustrationByPage_data() {
        return [
            { tag: "VPN", pageName: "vpn_page", source: "qrc:/new_design/UI/Images/new_design/tutorial_tarvel_1.webp", bottom: 1 },
            { tag: "wallet", pageName: "wallet_page", source: "qrc:/new_design/UI/Images/new_design/tutorial_tarvel_2.webp", bottom: 0 },
            { tag: "storage", pageName: "dfs_page", source: "qrc:/new_design/UI/Images/new_design/tutorial_tarvel_3.webp", bottom: 1 },
            { tag: "mining", pageName: "mining_page", source: "", bottom: 1 },
            { tag: "none", pageName: "", source: "", bottom: 1 }
        ]
    }

    function test_illustrationByPage(data) {
        const tip = make({ pageName: data.pageName })
        const picture = Controls.find(tip, "tutorialIllustration")
        compare(String(picture.source), data.source)
        compare(picture.visible, data.source !== "")
        compare(picture.width, 104)
        compare(picture.height, 132)
        compare(picture.x + picture.width, tip.width - 16)
        compare(picture.y + picture.height, tip.height - data.bottom)
        compare(picture.fillMode, Image.PreserveAspectCrop)
        if (data.source !== "") {
            tryCompare(picture, "status", Image.Ready)
            compare(picture.sourceSize.width, 208, "drawn at twice the box")
            compare(picture.sourceSize.height, 264)
        }
    }

    // --- As a page uses it --------------------------------------------------------------

    function test_pageUse_data() {
        return [
            { tag: "first offer", name: "firstOffer", key: "wallet_page" },
            { tag: "second offer", name: "secondOffer", key: "mining_page" }
        ]
    }

    function test_pageUse(data) {
        const host = createTemporaryObject(pageUsing, testCase)
        const tip = host.tooltip
        verify(!tip.visible)
        root.visibleTutorial = true
        verify(tip.visible)
        settle(tip)
        const label = labelOf(offer(tip, data.name))
        const on = pointOn(label, true)
        mouseClick(label, on.x, on.y)
        compare(root.visibleTutorial, false)
        verify(!tip.visible)
        const calls = root.callsOf("showVideoTutorialFor")
        compare(calls.length, 1)
        compare(calls[0].args[0], data.key)
    }

    function test_pageUseCloseAndSwitch() {
        const host = createTemporaryObject(pageUsing, testCase)
        const tip = host.tooltip
        root.visibleTutorial = true
        const close = Controls.find(tip, "tutorialCloseButton")
        mouseClick(close, 19, 19)
        compare(root.visibleTutorial, false)
        root.visibleTutorial = true
        root.sellected_window = 1
        compare(root.visibleTutorial, false, "a page switch closes it")
        compare(root.callsOf("showVideoTutorialFor").length, 0)
    }
}
