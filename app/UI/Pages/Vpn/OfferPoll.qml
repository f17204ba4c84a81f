import QtQuick

// The offer poll: asks the peers for their VPN offers until 7 countries are
// known, then never again.
Timer {
    id: offerPoll
    objectName: "offerPoll"

    // The country model the offers fill.
    required property var model

    interval: 5000
    repeat: true
    running: true
    onTriggered: {
        if (offerPoll.model && offerPoll.model.rowCount() > 6) {
            stop()
            return
        }
        if (typeof uiController !== "undefined" && uiController)
            uiController.sendVpnsRequest()
    }
}
