import QtQuick
import QtTest
import Mirelk 1.0
import App 254.0
import "qrc:/UI/Controls/onboarding_tour.js" as Tour
import "controls.js" as Controls

// The onboarding hint panel in a holder sized as the pages size it: the
// step table, "Next" from every step with the other tours done or not, the
// pages' close rules, steps outside the tours, the holder following the
// texts; and the dashed connectors.
TestCase {
    id: testCase
    name: "OnboardingPanel"
    when: windowShown
    visible: true
    width: 600
    height: 500

    readonly property var keys: ["onboard_vpn_finished", "onboard_dfs_finished", "onboard_wallet_finished",
                                 "onboard_finished"]

    Component {
        id: holderComponent
        // The page's holder: 340 px wide and as high as the panel's texts.
        Item {
            readonly property alias panel: holderPanel
            x: 20
            y: 20
            width: 340
            height: holderPanel._implicitHeightInfo + 32
            OnboardingInformPanel {
                id: holderPanel
            }
        }
    }

    Component {
        id: connectorComponent
        OnboardingConnector {}
    }

    function init() {
        failOnWarning(/.*/)
        keys.forEach(key => appSettings[key] = false)
        root.onboarding_current_page = Onboarding.Vpn_Tab_To_Connect
    }

    function cleanup() {
        keys.forEach(key => appSettings[key] = false)
        root.onboarding_current_page = Onboarding.Vpn_Tab_To_Connect
    }

    function makeHolder() {
        const holder = createTemporaryObject(holderComponent, testCase)
        verify(holder)
        verify(holder.panel)
        return holder
    }
    function makePanel() {
        return makeHolder().panel
    }
    function setKeys(vpn, dfs, wallet, all) {
        appSettings.onboard_vpn_finished = vpn
        appSettings.onboard_dfs_finished = dfs
        appSettings.onboard_wallet_finished = wallet
        appSettings.onboard_finished = all === true
    }
    function keyState() {
        return keys.map(key => appSettings[key])
    }
    function clickNext(panel) {
        const next = Controls.find(panel, "onboardingNextButton")
        verify(next && next.visible)
        mouseClick(next, next.width / 2, next.height / 2)
    }

    // --- The step table ---------------------------------------------------

    function test_stepTable_data() {
        return [
            { tag: "Vpn_Tab_To_Connect", step: Onboarding.Vpn_Tab_To_Connect, n: 1, m: 5,
              title: "Tap to connect<br>securely to the VPN", description: "Protect your data in one click" },
            { tag: "Vpn_Connection_Status", step: Onboarding.Vpn_Connection_Status, n: 2, m: 5,
              title: "Connection Status",
              description: "Check if you're securely connected or<br>not. Stay aware of your VPN protection" },
            { tag: "Vpn_Location_Select", step: Onboarding.Vpn_Location_Select, n: 3, m: 5,
              title: "Location Select<br>& Connection Info",
              description: "To proceed, please select a location from the list of available options" },
            { tag: "Wallet_Access", step: Onboarding.Wallet_Access, n: 4, m: 5, title: "Wallet Access",
              description: "Track your balance and earnings.<br>Everything you've mined in one place" },
            { tag: "Notifications_And_Settings", step: Onboarding.Notifications_And_Settings, n: 5, m: 5,
              title: "Notifications & Settings",
              description: "Manage alerts and preferences here.<br>Set it once, enjoy forever." },
            { tag: "Storage_Space", step: Onboarding.Storage_Space, n: 1, m: 4,
              title: "Your remaining storage space<br>is shown here", description: "" },
            { tag: "Storage_Search", step: Onboarding.Storage_Search, n: 2, m: 4,
              title: "Search for files by name", description: "" },
            { tag: "Storage_View_Options", step: Onboarding.Storage_View_Options, n: 3, m: 4,
              title: "Tap and hold to view options", description: "" },
            { tag: "Storage_Notification_and_Settings", step: Onboarding.Storage_Notification_and_Settings, n: 4, m: 4,
              title: "Notifications & Settings",
              description: "Manage alerts and preferences here.<br>Set it once, enjoy forever." },
            { tag: "Wallet_Estimate_Balance", step: Onboarding.Wallet_Estimate_Balance, n: 1, m: 3,
              title: "Your estimated balance", description: "The value of crypto assets<br>changes dynamically" },
            { tag: "Wallet_Transaction_List", step: Onboarding.Wallet_Transaction_List, n: 2, m: 3,
              title: "Your recent transactions<br>appear here", description: "" },
            { tag: "Wallet_Select", step: Onboarding.Wallet_Select, n: 3, m: 3,
              title: "Tap to create another wallet<br><br>", description: "KELT Balances, Change active<br>wallet" }
        ]
    }

    function test_stepTable(data) {
        root.onboarding_current_page = data.step
        const panel = makePanel()
        compare(panel.index_page, data.n)
        compare(panel.count_steps, data.m)
        compare(panel.title(), data.title)
        compare(panel.description(), data.description)
        const stepLine = Controls.find(panel, "onboardingStepLine")
        verify(stepLine.visible)
        compare(stepLine.text, "Step " + data.n + " of " + data.m)
        const description = Controls.find(panel, "onboardingDescription")
        compare(description.visible, data.description !== "")
        // The title keeps its line breaks but those at its end, which would
        // only add an empty line; a bare "&" shows as it is.
        const title = Controls.find(panel, "onboardingTitle")
        compare(title.text, data.title.replace(/(<br>)+$/, "").replace(/&/g, "&amp;"))
        // The last step's button ends the tour and says so.
        compare(Controls.find(panel, "onboardingNextButton").text, data.n === data.m ? "Done" : "Next")
        // The number follows the window's step.
        root.onboarding_current_page = data.step === Onboarding.Wallet_Select ? Onboarding.Vpn_Tab_To_Connect
                                                                             : Onboarding.Wallet_Select
        compare(panel.index_page, data.step === Onboarding.Wallet_Select ? 1 : 3)
    }

    // Values that are no step of a tour: no step line, no texts, and
    // "Next" changes nothing (it only logs).
    function test_stepOutsideTheTours_data() {
        return [
            { tag: "Storage_Upgrade", step: Onboarding.Storage_Upgrade },
            { tag: "Finished", step: Onboarding.Finished },
            { tag: "a value a page wrote by mistake", step: 99 },
            { tag: "negative", step: -1 }
        ]
    }

    function test_stepOutsideTheTours(data) {
        root.onboarding_current_page = data.step
        const panel = makePanel()
        compare(panel.index_page, 0)
        compare(panel.count_steps, 0)
        compare(panel.title(), "")
        compare(panel.description(), "")
        const stepLine = Controls.find(panel, "onboardingStepLine")
        verify(!stepLine.visible)
        verify(stepLine.text.indexOf("undefined") < 0, stepLine.text)
        verify(!Controls.find(panel, "onboardingDescription").visible)
        const closes = Controls.spy(testCase, panel, "closeBoarding")
        clickNext(panel)
        compare(root.onboarding_current_page, data.step)
        compare(keyState(), [false, false, false, false])
        compare(closes.count, 0)
        compare(Tour.next(panel.tours, data.step, appSettings), null)
    }

    // --- "Next" -----------------------------------------------------------------

    // From every step, with the storage and wallet tours done or not (the
    // VPN key as given): the step after, the four keys after, and whether
    // closeBoarding came. The panel sits on the wallet page for this: its
    // handler of closeBoarding is the wallet page's close rule.
    function test_next_data() {
        const S = Onboarding
        const successors = [
            [S.Vpn_Tab_To_Connect, S.Vpn_Connection_Status], [S.Vpn_Connection_Status, S.Vpn_Location_Select],
            [S.Vpn_Location_Select, S.Wallet_Access], [S.Wallet_Access, S.Notifications_And_Settings],
            [S.Storage_Space, S.Storage_Search], [S.Storage_Search, S.Storage_View_Options],
            [S.Storage_View_Options, S.Storage_Notification_and_Settings],
            [S.Wallet_Estimate_Balance, S.Wallet_Transaction_List], [S.Wallet_Transaction_List, S.Wallet_Select]
        ]
        const rows = []
        for (const [from, to] of successors)
            for (const dfs of [false, true])
                for (const wallet of [false, true])
                    rows.push({ tag: from + " dfs " + dfs + " wallet " + wallet, step: from, vpn: false, dfs: dfs,
                                wallet: wallet, after: to, keys: [false, dfs, wallet, false], closes: 0 })
        // The last steps, one row each.
        const last = [
            // step, vpn, dfs, wallet -> step after, keys after, closes
            [S.Notifications_And_Settings, false, false, false, S.Storage_Space, [true, false, false, false], 0],
            [S.Notifications_And_Settings, false, true, false, S.Storage_Space, [true, true, false, false], 0],
            [S.Notifications_And_Settings, false, false, true, S.Storage_Space, [true, false, true, false], 0],
            [S.Notifications_And_Settings, false, true, true, S.Storage_Space, [true, true, true, true], 0],
            [S.Storage_Notification_and_Settings, false, false, false, S.Wallet_Estimate_Balance, [false, true, false, false], 0],
            [S.Storage_Notification_and_Settings, false, false, true, S.Wallet_Estimate_Balance, [false, true, true, false], 0],
            [S.Storage_Notification_and_Settings, true, false, false, S.Wallet_Estimate_Balance, [true, true, false, false], 0],
            [S.Storage_Notification_and_Settings, true, false, true, S.Wallet_Estimate_Balance, [true, true, true, true], 0],
            [S.Wallet_Select, false, false, false, S.Storage_Space, [false, false, true, false], 1],
            [S.Wallet_Select, true, false, false, S.Storage_Space, [true, false, true, false], 1],
            [S.Wallet_Select, false, true, false, S.Wallet_Select, [false, true, true, false], 0],
            [S.Wallet_Select, true, true, false, S.Wallet_Select, [true, true, true, true], 0]
        ]
        for (const [step, vpn, dfs, wallet, after, keys, closes] of last)
            rows.push({ tag: "last " + step + " vpn " + vpn + " dfs " + dfs + " wallet " + wallet, step: step,
                        vpn: vpn, dfs: dfs, wallet: wallet, after: after, keys: keys, closes: closes })
        return rows
    }

    function test_next(data) {
        setKeys(data.vpn, data.dfs, data.wallet)
        root.onboarding_current_page = data.step
        const panel = makePanel()
        const closes = Controls.spy(testCase, panel, "closeBoarding")
        panel.closeBoarding.connect(() => panel.closeTour("wallet"))
        clickNext(panel)
        compare(root.onboarding_current_page, data.after)
        compare(keyState(), data.keys)
        compare(closes.count, data.closes)
    }

    // "Next" through the whole VPN tour from its start.
    function test_nextThroughTheVpnTour() {
        const panel = makePanel()
        const seen = []
        for (let i = 0; i < 5; ++i) {
            seen.push(panel.index_page + "/" + panel.count_steps)
            clickNext(panel)
        }
        compare(seen, ["1/5", "2/5", "3/5", "4/5", "5/5"])
        compare(root.onboarding_current_page, Onboarding.Storage_Space)
        compare(keyState(), [true, false, false, false])
    }

    // --- Closing ------------------------------------------------------------------

    function test_closeButtonOnlyEmits() {
        root.onboarding_current_page = Onboarding.Vpn_Location_Select
        const panel = makePanel()
        const closes = Controls.spy(testCase, panel, "closeBoarding")
        const close = Controls.find(panel, "onboardingCloseButton")
        verify(close.visible)
        compare(close.width, 30)
        compare(close.height, 30)
        compare(Controls.find(close, "glyph").text, IcoMoon.close)
        compare(Controls.find(close, "glyph").color, Colors.onboarding.close_button_pressed_color)
        mouseClick(close, 15, 15)
        compare(closes.count, 1)
        compare(root.onboarding_current_page, Onboarding.Vpn_Location_Select)
        compare(keyState(), [false, false, false, false])
    }

    // The pages' close rules: page, keys and step before -> keys and step after.
    function test_closeRule_data() {
        const S = Onboarding
        return [
            { tag: "vpn, nothing else done", page: "vpn", before: [false, false, false], step: S.Vpn_Tab_To_Connect,
              keys: [true, false, false, false], after: S.Storage_Space },
            { tag: "vpn, storage done, wallet not", page: "vpn", before: [false, true, false], step: S.Vpn_Connection_Status,
              keys: [true, true, false, false], after: S.Vpn_Connection_Status },
            { tag: "vpn, wallet done, storage not", page: "vpn", before: [false, false, true], step: S.Wallet_Access,
              keys: [true, false, true, false], after: S.Storage_Space },
            { tag: "vpn at the location step, both others done", page: "vpn", before: [false, true, true],
              step: S.Vpn_Location_Select, keys: [true, true, true, true], after: S.Vpn_Location_Select },
            { tag: "dfs, nothing else done", page: "dfs", before: [false, false, false], step: S.Storage_View_Options,
              keys: [false, true, false, false], after: S.Storage_View_Options },
            { tag: "dfs, vpn done", page: "dfs", before: [true, false, false], step: S.Storage_Search,
              keys: [true, true, false, false], after: S.Storage_Search },
            { tag: "dfs, both others done", page: "dfs", before: [true, false, true], step: S.Storage_Notification_and_Settings,
              keys: [true, true, true, true], after: S.Storage_Notification_and_Settings },
            { tag: "wallet, nothing else done", page: "wallet", before: [false, false, false], step: S.Wallet_Select,
              keys: [false, false, true, false], after: S.Wallet_Select },
            { tag: "wallet, both others done", page: "wallet", before: [true, true, false], step: S.Wallet_Transaction_List,
              keys: [true, true, true, true], after: S.Wallet_Transaction_List },
            { tag: "another page", page: "settings", before: [false, false, false], step: S.Wallet_Select,
              keys: [false, false, false, false], after: S.Wallet_Select }
        ]
    }

    function test_closeRule(data) {
        setKeys(data.before[0], data.before[1], data.before[2])
        root.onboarding_current_page = data.step
        const panel = makePanel()
        panel.closeTour(data.page)
        compare(keyState(), data.keys)
        compare(root.onboarding_current_page, data.after)
    }

    // --- Texts and size -------------------------------------------------------------

    // A step without a description: the holder shrinks by that line.
    function test_holderFollowsTheDescription() {
        // Both titles take one line (the 36 px row).
        root.onboarding_current_page = Onboarding.Wallet_Estimate_Balance
        const holder = makeHolder()
        const panel = holder.panel
        const description = Controls.find(panel, "onboardingDescription")
        verify(description.visible)
        verify(description.height > 30, "two lines of 14 px")
        const withDescription = panel._implicitHeightInfo
        const descriptionHeight = description.height
        compare(holder.height, withDescription + 32)
        compare(panel.height, holder.height, "the panel fills its holder")
        compare(panel.width, 340)
        root.onboarding_current_page = Onboarding.Storage_Search
        verify(!description.visible)
        tryCompare(panel, "_implicitHeightInfo", withDescription - descriptionHeight)
        compare(holder.height, panel._implicitHeightInfo + 32)
        // Title row (36), gap (14), rule (1), footer (46).
        compare(panel._implicitHeightInfo, 36 + 14 + 1 + 46)
        compare(panel.implicitHeight, panel._implicitHeightInfo + 32)
    }

    function test_withBreaksOnly_data() {
        return [
            { tag: "breaks stay", text: "a<br>b<br><br>", styled: "a<br>b<br><br>" },
            { tag: "ampersand", text: "Location Select<br>& Connection Info",
              styled: "Location Select<br>&amp; Connection Info" },
            { tag: "other markup shows as text", text: "<b>bold</b> <a href=\"x\">x</a>",
              styled: "&lt;b&gt;bold&lt;/b&gt; &lt;a href=&quot;x&quot;&gt;x&lt;/a&gt;" },
            { tag: "break forms", text: "a<br/>b<BR>c<br />d", styled: "a<br>b<br>c<br>d" },
            { tag: "empty", text: "", styled: "" }
        ]
    }

    function test_withBreaksOnly(data) {
        compare(Tour.withBreaksOnly(data.text, Colors.richTextEscaped), data.styled)
    }

    function test_cardLook() {
        const panel = makePanel()
        compare(panel.color, Colors.background)
        compare(panel.radius, 8)
        compare(panel.border.color, Colors.onboarding.border)
        const content = Controls.find(panel, "onboardingContent")
        compare(content.width, 312)
        compare(content.x, 14)
        const title = Controls.find(panel, "onboardingTitle")
        compare(title.font.pixelSize, 16)
        compare(title.font.weight, 600)
        compare(title.color, Colors.onboarding.title)
        const description = Controls.find(panel, "onboardingDescription")
        compare(description.font.pixelSize, 14)
        compare(description.color, Colors.onboarding.description)
        const next = Controls.find(panel, "onboardingNextButton")
        compare(next.width, 107)
        compare(next.height, 40)
        verify(next.filled)
        compare(next.text, "Next")
        const stepLine = Controls.find(panel, "onboardingStepLine")
        compare(stepLine.height, 40)
        compare(stepLine.font.weight, 500)
        compare(stepLine.color, Colors.onboarding.step_text)
        // The step line and the button share their middle.
        const a = stepLine.mapToItem(panel, 0, stepLine.height / 2).y
        const b = next.mapToItem(panel, 0, next.height / 2).y
        compare(a, b)
    }

    // --- Connectors ----------------------------------------------------------------------

    function dashesOf(connector) {
        const dashes = []
        const queue = [connector]
        while (queue.length) {
            const item = queue.shift()
            if (item !== connector && item.objectName === "dash")
                dashes.push(item)
            for (let i = 0; i < item.children.length; ++i)
                queue.push(item.children[i])
        }
        return dashes
    }

    function test_verticalConnector_data() {
        return [
            { tag: "two above the first VPN step", count: 2, dashX: 170 },
            { tag: "seven at the middle", count: 7, dashX: 170 },
            { tag: "twenty-one", count: 21, dashX: 170 },
            { tag: "seven off the middle", count: 7, dashX: 290 },
            { tag: "none", count: 0, dashX: 170 }
        ]
    }

    function test_verticalConnector(data) {
        const connector = createTemporaryObject(connectorComponent, testCase,
                                                { count: data.count, dashX: data.dashX })
        const dashes = dashesOf(connector)
        compare(dashes.length, data.count)
        compare(connector.height, data.count === 0 ? 0 : data.count * 8 - 4)
        compare(connector.width, 340)
        for (let i = 0; i < dashes.length; ++i) {
            compare(dashes[i].width, 2)
            compare(dashes[i].height, 4)
            compare(dashes[i].color, Colors.onboarding.background)
            const at = dashes[i].mapToItem(connector, 0, 0)
            compare(at.y, i * 8, "4 px apart")
            compare(at.x + 1, data.dashX, "centred on the given x")
        }
    }

    function test_horizontalConnector_data() {
        return [
            { tag: "250 px", length: 250, count: 50 },
            { tag: "not a multiple of five", length: 123, count: 24 },
            { tag: "shorter than a dash", length: 4, count: 0 }
        ]
    }

    function test_horizontalConnector(data) {
        const connector = createTemporaryObject(connectorComponent, testCase,
                                                { vertical: false, length: data.length,
                                                  color: Colors.dfs_page.onboarding_box_color })
        const dashes = dashesOf(connector)
        compare(dashes.length, data.count)
        compare(connector.width, data.length)
        compare(connector.height, 2)
        verify(connector.clip, "nothing drawn beyond its length")
        for (let i = 0; i < dashes.length; ++i) {
            compare(dashes[i].width, 4)
            compare(dashes[i].height, 2)
            compare(dashes[i].color, Colors.dfs_page.onboarding_box_color)
            const at = dashes[i].mapToItem(connector, 0, 0)
            compare(at.x + 4, data.length - i * 8, "from the panel's edge outwards, 4 px apart")
        }
    }
}
