import QtQuick
import QtTest
import Mirelk 1.0
import Mirelk 1.0 as Mirelk
import ".."
import "../controls.js" as Controls

// The wallet page's walk-through and its tutorial hint in the real main
// window on a fresh store: where each step's card and leader stand, what
// "Next" and the close button write, that a reset of the flags brings every
// layer back, that a finished walk-through stays finished in a new window,
// and which guide each of the hint's links plays.
MainWindowCase {
    id: testCase
    name: "WalletOnboarding"
    realDocuments: ["/UI/Pages/Wallet.qml", "/UI/Controls/WalletEditMobileMenu.qml", "/UI/Controls/QrFullscreen.qml"]

    readonly property var otherToursDone: ({ onboard_vpn_finished: true, onboard_dfs_finished: true })

    function init() {
        failOnWarning(/^(?!This plugin does not support raise\(\)).*/)
        tarvel.clear()
        ui.clear()
        walletUIController.clear()
        // Synced: the page's own selector is fully shown after the walk-through.
        walletUIController.estimatedBalance = "12.5"
        walletUIController.syncing = false
        walletModel.clear()
    }

    // Signed in and on the wallet page, the store holding `stored`.
    function openWallet(stored, width) {
        open(stored, width)
        signIn()
        window.sellected_window = Mirelk.MenuSelector.Wallet
        return page()
    }

    function page() { return child("walletPage") }
    function part(name) { return childOf(page(), name) }
    function panel() { return part("onboardingInformPanel") }
    function column() { return part("onboardingColumn") }
    function layersShown() {
        return ["walletOnboardingShadow", "onboardingWalletsChip", "onboardingSampleBalance", "onboardingColumn"]
            .map(name => part(name).visible)
    }
    function findAll(item, name) {
        const found = []
        Controls.find(item, name, candidate => {
            if (candidate.objectName === name)
                found.push(candidate)
            return false
        })
        return found
    }
    // The x of a leader's dots within the column, and how many it has.
    function leader(name) {
        const item = part(name)
        const dots = findAll(item, "dash")
        const first = dots.length ? dots[0].mapToItem(column(), dots[0].width / 2, 0) : null
        return { shown: item.visible, count: dots.length, x: first ? first.x : -1,
                 width: dots.length ? dots[0].width : 0, height: dots.length ? dots[0].height : 0,
                 length: item.height }
    }
    function next() {
        const button = childOf(panel(), "onboardingNextButton")
        verify(button.visible)
        mouseClick(button)
    }
    function closePanel() { mouseClick(childOf(panel(), "onboardingCloseButton")) }

    // --- Steps -------------------------------------------------------------------

    function test_steps_data() {
        const rows = []
        // The card's place follows what the step points at: the figure (78
        // or 60 from the top, 40 high), the chip (18 from the top, 22 high)
        // or the transactions card.
        const steps = [
            { step: 1, page: Onboarding.Wallet_Estimate_Balance, title: "Your estimated balance",
              description: "The value of crypto assets<br>changes dynamically", upper: 7, chipZ: 9, sampleZ: 10000,
              desktop: { x: 50, y: 78 + 40, leaderX: 50 }, mobile: { y: 60 + 40, leaderX: 170 } },
            { step: 2, page: Onboarding.Wallet_Transaction_List, title: "Your recent transactions<br>appear here",
              description: "", upper: 0, chipZ: 9, sampleZ: 0,
              desktop: { x: "centred", y: 0, leaderX: 170 }, mobile: { y: 60 - 40, leaderX: 170 } },
            { step: 3, page: Onboarding.Wallet_Select, title: "Tap to create another wallet<br><br>",
              description: "KELT Balances, Change active<br>wallet", chipZ: 10000, sampleZ: 0,
              desktop: { x: "centred", y: 18, upper: 0, side: true },
              mobile: { y: 18 + 22, upper: 2, leaderX: 170 } },
        ]
        for (const row of steps) {
            rows.push(Object.assign({ tag: "step " + row.step + ", desktop", width: 1000 }, row, row.desktop))
            rows.push(Object.assign({ tag: "step " + row.step + ", mobile", width: 420 }, row, row.mobile,
                                    { x: "centred" }))
        }
        return rows
    }

    function test_steps(data) {
        const wallet = openWallet(otherToursDone, data.width)
        compare(window.onboarding_current_page, Onboarding.Wallet_Estimate_Balance, "a visit starts at step 1")
        window.onboarding_current_page = data.page
        compare(layersShown(), [true, true, true, true])
        compare(panel().title(), data.title)
        compare(panel().description(), data.description)
        compare(childOf(panel(), "onboardingDescription").visible, data.description !== "")
        compare(childOf(panel(), "onboardingStepLine").text, "Step " + data.step + " of 3")

        const col = column()
        const expectedX = data.x === "centred" ? (wallet.width - 340) / 2 : data.x
        compare(col.x, expectedX)
        compare(col.width, 340)
        compare(col.z, 10000)
        const holder = part("tutorialInformationBoxForAllPlatform")
        compare(holder.width, 340)
        compare(holder.height, panel()._implicitHeightInfo + 32)
        compare(panel().height, holder.height, "the card fills its holder")

        const upper = leader("onboardingUpperLeader")
        const lower = leader("onboardingLowerLeader")
        const side = part("onboardingSideLeader")
        compare(upper.shown, data.upper > 0)
        compare(lower.shown, data.step === 2)
        compare(side.visible, data.side === true)
        if (data.upper > 0) {
            compare(col.y, data.y)
            compare(upper.count, data.upper)
            compare(upper.x, data.leaderX)
            compare([upper.width, upper.height], [2, 4])
            compare(upper.length, data.upper * 8 - 4)
            tryCompare(holder, "y", upper.length + 4, 2000, "the leader above the card")
        } else if (data.step === 2) {
            // The dashes run from under the card down to the top of the
            // transactions card, the card moved down by less than one dash
            // so that the last one ends on it.
            tryCompare(holder, "y", 0, 2000, "the card on top")
            tryCompare(part("onboardingLowerLeader"), "y", holder.height + 4)
            // (The sample rows come in first and settle the list.)
            const list = part("txsModelList")
            tryVerify(() => list.count === 10)
            tryCompare(list, "contentY", list.originY)
            const listTop = () => part("transactionsBox").mapToItem(wallet, 0, 0).y
            const leaderEnd = () => {
                const now = leader("onboardingLowerLeader")
                return column().y + holder.height + 4 + now.count * 8 - 4
            }
            tryVerify(() => Math.abs(leaderEnd() - listTop()) <= 0.5, 2000,
                      "the dashes end at " + leaderEnd() + ", the list's card starts at " + listTop())
            verify(col.y >= data.y && col.y < data.y + 8, "the card at " + col.y)
            const settled = leader("onboardingLowerLeader")
            compare(settled.x, data.leaderX)
            compare([settled.width, settled.height], [2, 4])
            verify(settled.count > 0)
            compare(settled.length, settled.count * 8 - 4)
        } else {
            // Across from the card's right edge to the chip's middle.
            const chipBox = part("onboardingWalletsChip")
            compare(col.y, data.y)
            compare(side.x, col.x + 340)
            compare(side.length, chipBox.x - side.x)
            compare(side.y, Math.round(chipBox.y + chipBox.height / 2) - 1)
            verify(findAll(side, "dash").length > 0)
            verify(part("currentLabelRow").visible, "the current balance's label stays in view")
        }

        // The sample figure in place of the estimated balance.
        const sample = part("onboardingSampleBalance")
        compare(childOf(sample, "onboardingSampleBalanceText").text, "935.00 KELT")
        compare(sample.y, data.width < 450 ? 60 : 78)
        compare(sample.x, data.width < 450 ? (wallet.width - sample.width) / 2 : 28)
        compare(sample.height, 40)
        verify(sample.width > 100)
        compare(sample.z, data.sampleZ)

        // The shadow dims the page, but for the transactions card in step 2;
        // the chip stands above it only in step 3, the figure in step 1.
        const shadow = part("walletOnboardingShadow")
        compare(shadow.z, 10)
        compare([shadow.width, shadow.height],
                [wallet.width, data.step === 2 ? part("transactionsBox").mapToItem(wallet, 0, 0).y : wallet.height])
        const chip = part("onboardingWalletsChip")
        compare(chip.z, data.chipZ)
        verify(data.step === 3 ? chip.z > shadow.z : chip.z < shadow.z)
        compare([chip.width, chip.height, chip.radius, chip.y], [100, 22, 11, 18])
        compare(chip.x, data.width < 450 ? (wallet.width - 100) / 2 : wallet.width - 100 - 18)
        compare(childOf(chip, "onboardingWalletsChipText").text, "Wallets")
        // The page under the shadow starts at its top: the balance panel in
        // view above the sample rows, not scrolled away by their arrival.
        const list = part("txsModelList")
        tryVerify(() => list.count === 10)
        tryCompare(list, "contentY", list.originY)
        verify(part("balancePanel").mapToItem(wallet, 0, 0).y >= 0)
        // The real selector is out of sight and reach meanwhile.
        compare(part("selectWalletRect").opacity, 0)
        compare(part("selectWallet").enabled, false)
    }

    // --- Next --------------------------------------------------------------------

    function test_nextInTheFirstTwoSteps() {
        openWallet(otherToursDone, 1000)
        next()
        compare(window.onboarding_current_page, Onboarding.Wallet_Transaction_List)
        next()
        compare(window.onboarding_current_page, Onboarding.Wallet_Select)
        compare(window.appSettings.onboard_wallet_finished, false)
        compare(layersShown(), [true, true, true, true])
    }

    function test_nextInTheLastStep_data() {
        return [
            { tag: "storage and VPN finished", dfs: true, vpn: true,
              page: Onboarding.Wallet_Select, all: true },
            { tag: "storage finished, VPN not", dfs: true, vpn: false,
              page: Onboarding.Wallet_Select, all: false },
            { tag: "storage unfinished, VPN finished", dfs: false, vpn: true,
              page: Onboarding.Storage_Space, all: false },
            { tag: "neither finished", dfs: false, vpn: false,
              page: Onboarding.Storage_Space, all: false },
        ]
    }

    function test_nextInTheLastStep(data) {
        openWallet({ onboard_vpn_finished: data.vpn, onboard_dfs_finished: data.dfs }, 1000)
        window.onboarding_current_page = Onboarding.Wallet_Select
        next()
        compare(window.appSettings.onboard_wallet_finished, true)
        compare(window.onboarding_current_page, data.page)
        compare(window.appSettings.onboard_finished, data.all)
        compare(window.appSettings.onboard_vpn_finished, data.vpn)
        compare(window.appSettings.onboard_dfs_finished, data.dfs)
        compare(layersShown(), [false, false, false, false])
        // The page's own content again.
        compare(part("estimatedFigure").visible, true)
        compare(part("selectWalletRect").opacity, 1)
    }

    // --- Close -------------------------------------------------------------------

    function test_close_data() {
        const rows = []
        for (const page of [Onboarding.Wallet_Estimate_Balance, Onboarding.Wallet_Transaction_List,
                            Onboarding.Wallet_Select]) {
            rows.push({ tag: "step " + (page - 9) + ", other tours done", page: page, stored: otherToursDone, all: true })
            rows.push({ tag: "step " + (page - 9) + ", storage unfinished", page: page,
                        stored: { onboard_vpn_finished: true }, all: false })
        }
        return rows
    }

    function test_close(data) {
        openWallet(data.stored, 1000)
        window.onboarding_current_page = data.page
        closePanel()
        compare(window.appSettings.onboard_wallet_finished, true)
        compare(window.onboarding_current_page, data.page, "closing does not move the counter")
        compare(window.appSettings.onboard_finished, data.all)
        compare(layersShown(), [false, false, false, false])
    }

    // --- Again from the settings -------------------------------------------------

    function test_resetFlagsBringEveryLayerBack() {
        openWallet(otherToursDone, 1000)
        closePanel()
        compare(layersShown(), [false, false, false, false])
        // What the settings page's "Show tutorial" writes, and where it goes.
        window.appSettings.onboard_finished = false
        window.appSettings.onboard_vpn_finished = false
        window.appSettings.onboard_dfs_finished = false
        window.appSettings.onboard_wallet_finished = false
        window.onboarding_current_page = Onboarding.Vpn_Tab_To_Connect
        window.sellected_window = Mirelk.MenuSelector.Vpn
        compare(page().visible, false)
        window.sellected_window = Mirelk.MenuSelector.Wallet
        compare(window.onboarding_current_page, Onboarding.Wallet_Estimate_Balance)
        compare(layersShown(), [true, true, true, true])
        compare(panel().title(), "Your estimated balance")
        waitForRendering(window.contentItem)
    }

    // From a fresh store: three presses end it, the store keeps it, and a
    // new window on that store shows the page without the walk-through.
    function test_threeNextsEndItForGood() {
        openWallet({}, 1000)
        next()
        next()
        next()
        compare(window.appSettings.onboard_wallet_finished, true)
        compare(window.onboarding_current_page, Onboarding.Storage_Space, "the storage tour comes next")
        compare(window.appSettings.onboard_finished, false)
        closeWindow()
        compare(String(harness.storedSetting("onboard_wallet_finished")), "true")
        compare(String(harness.storedSetting("onboard_finished")), "false")

        const component = Qt.createComponent("qrc:/Main.qml")
        verify(component.status === Component.Ready, component.errorString())
        window = component.createObject(null)
        resize(1000)
        window.height = 700
        tryVerify(() => child("waiter") === null, 5000)
        signIn()
        window.sellected_window = Mirelk.MenuSelector.Wallet
        compare(page().visible, true)
        compare(window.appSettings.onboard_wallet_finished, true)
        compare(layersShown(), [false, false, false, false])
        compare(window.onboarding_current_page, Onboarding.Vpn_Tab_To_Connect, "the wallet page sets no step")
    }

    // --- Tutorial hint -----------------------------------------------------------

    function test_tutorialHint_data() {
        return [
            { tag: "desktop, wallet guide", width: 1000, offer: "firstOffer", clip: "wallet.mp4" },
            { tag: "desktop, mining guide", width: 1000, offer: "secondOffer", clip: "mining.mp4" },
            { tag: "mobile, wallet guide", width: 420, offer: "firstOffer", clip: "wallet.mp4" },
            { tag: "mobile, mining guide", width: 420, offer: "secondOffer", clip: "mining.mp4" },
        ]
    }

    function test_tutorialHint(data) {
        openWallet(onboarded, data.width)
        const hint = part("walletTutorialToolTip")
        compare(hint.visible, false)
        window.visibleTutorial = true
        compare(hint.visible, true)
        compare(hint.pageName, "wallet_page")
        compare(hint.seconPageName, "mining_page")
        compare(hint.tooltipText, "Pssst, we’ve got a Wallet guide for you.")
        compare(hint.secondTooltipText, "Learn about Mining.")
        compare(hint.z, 9000)
        const offer = childOf(hint, data.offer)
        if (data.width < 450)
            mouseClick(childOf(offer, "offerArea"))
        else
            childOf(offer, "offerText").linkActivated("#tap")
        compare(window.visibleTutorial, false)
        compare(hint.visible, false)
        const video = child("videoTutorialBox")
        compare(video.visible, true)
        verify(video.videoSource.endsWith("/" + data.clip), video.videoSource)
    }

    function test_tutorialHintClose() {
        openWallet(onboarded, 1000)
        window.visibleTutorial = true
        const hint = part("walletTutorialToolTip")
        mouseClick(childOf(hint, "tutorialCloseArea"))
        compare(window.visibleTutorial, false)
        compare(hint.visible, false)
        compare(child("videoTutorialBox"), null, "no guide plays")
    }
}
