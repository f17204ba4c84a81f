import QtQml

// walletUIController: the wallet's controller. A test writes the balance and
// the synchronisation state and emits its messages; the requests for a
// wallet's transactions and the copies are recorded.
RecordingMock {
    property string estimatedBalance: "~"
    property bool syncing: false
    property string syncTo: ""
    property string progress: ""

    signal message(string message)
    signal miningMessage(string message)

    function showWalletTransactions(actor_id: string, hidden_reward: bool) {
        record("showWalletTransactions", arguments)
    }
    function copyWalletAddress(text: string) { record("copyWalletAddress", arguments) }
    function renamesLoad() { record("renamesLoad", arguments) }
}
