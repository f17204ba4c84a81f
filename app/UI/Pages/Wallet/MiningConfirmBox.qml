import QtQuick
import App 254.0

// Mining on and off: the question asked before each switch, the disk space
// a full chain needs, and the switch the answer makes. The box says what it
// switched and what the user is to be told; the page keeps the state.
TarvelMessageBox {
    id: miningConfirmBox
    objectName: "miningConfirmBox"

    // The node's controller (free space, events) and the chain's (its mode).
    required property var controller
    required property var chain
    required property bool active
    signal switched(bool active)
    signal notice(string text)
    property bool isStart: true
    // The disk check waits for a first measured value: an empty
    // availableGB is unknown, not zero.
    property bool diskCheckPending: false
    title: qsTr("Mining")
    use_check_box: false

    // A full chain needs the disk space for it; unknown space decides nothing.
    function checkDisk() {
        if (!active)
            return
        const available = controller ? controller.availableGB : ""
        if (available === "" || available === undefined) {
            diskCheckPending = true
            return
        }
        diskCheckPending = false
        if (Number(available) < controller.fullDagModeMinSize) {
            switched(false)
            chain.setBlockchainLight(true)
        }
    }

    // The question for the other mode, once there is room for a full chain.
    function ask() {
        const wantActivate = !active
        controller.logEvent2("wallet_mining_click", "Wallet Mining Click",
                             { action: wantActivate ? "start" : "stop" })
        if (wantActivate) {
            if (controller.availableGB === "")
                controller.availableFullModeInit()
            if (Number(controller.availableGB) < controller.fullDagModeMinSize) {
                notice(qsTr("Not enough storage available.\nOnly Light Mode can be enabled"))
                return
            }
        }
        isStart = wantActivate
        info_text = wantActivate
                ? qsTr("This will download the full chain. Are you ready to start mining?")
                : qsTr("This will delete the downloaded chain data. Are you sure you want to stop mining?")
        open()
    }

    onAgree: {
        if (isStart) {
            chain.forceFullDagMode()
            switched(true)
            notice(qsTr("Full chain download started"))
        } else {
            chain.forceLightDagMode()
            switched(false)
            notice(qsTr("Mining stopped"))
        }
    }
}
