import QtQuick
import Mirelk 1.0

// The attribution page's read-outs: a row's value goes to the clipboard and
// into a message, never to the log.
QtObject {
    id: readOut

    // The client controller, which holds the install's attribution data.
    required property var client
    // What copies a value to the clipboard (the wallet controller).
    required property var clipboard
    // The window's message tool tip.
    required property var toolTip

    // One line of the install's conversion data: status, media source and
    // campaign, the first sub-parameter when there is one; text that is no
    // JSON object is shown whole.
    function summary(text) {
        let data = null
        try {
            data = JSON.parse(text)
        } catch (error) {
            return text
        }
        if (data === null)
            return text
        const field = (name, missing) => {
            const value = typeof data === "object" ? data[name] : undefined
            return value === undefined || value === null || String(value) === "" ? missing : String(value)
        }
        let summary = field("af_status", "?") + " | " + field("media_source", "-") + " | " + field("campaign", "-")
        const sub = field("af_sub1", "")
        if (sub !== "")
            summary += " | sub1: " + sub
        return summary
    }

    // A row's value, by the row's kind.
    function show(kind) {
        const copied = "\n" + qsTr("Copied to clipboard")
        let value = ""
        if (kind === "advertisingId") {
            value = String(readOut.client.advertisingId())
            if (value === "") {
                readOut.toolTip.showMessage(qsTr("Advertising ID is empty (debug build, not fetched yet, or limited by user)"),
                                            Tooltip.Message)
                return
            }
            readOut.clipboard.copyWalletAddress(value)
            readOut.toolTip.showMessage("GAID: " + value + copied, Tooltip.Message)
        } else if (kind === "appsFlyerId") {
            value = String(readOut.client.appsFlyerId())
            if (value === "") {
                readOut.toolTip.showMessage(qsTr("AppsFlyer ID is empty (debug build or SDK not started)"),
                                            Tooltip.Message)
                return
            }
            readOut.clipboard.copyWalletAddress(value)
            readOut.toolTip.showMessage("AppsFlyer ID: " + value + copied, Tooltip.Message)
        } else if (kind === "installSource") {
            value = String(readOut.client.appsFlyerConversionData())
            if (value === "") {
                readOut.toolTip.showMessage(qsTr("No attribution yet (debug build, or the SDK has not reported it)"),
                                            Tooltip.Message)
                return
            }
            readOut.clipboard.copyWalletAddress(value)
            readOut.toolTip.showMessage(readOut.summary(value) + "\n" + qsTr("Full data copied to clipboard"),
                                        Tooltip.Message)
        } else if (kind === "aio") {
            value = String(readOut.client.aioReportStatus())
            if (value === "") {
                readOut.toolTip.showMessage(qsTr("No AIO data"), Tooltip.Message)
                return
            }
            readOut.clipboard.copyWalletAddress(value)
            readOut.toolTip.showMessage(value + copied, Tooltip.Message)
        }
    }
}
