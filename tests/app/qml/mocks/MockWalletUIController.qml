import QtQml

// walletUIController: the wallet's controller. A test writes the balance and
// the synchronisation state and emits its messages; the requests for a
// wallet's transactions and the copies are recorded; the balance check
// reads walletModel.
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
    // As the real one on a Ready chain (`answerChainReady`): true when the
    // amount is a number above zero and the wallet's row in walletModel
    // holds at least that much.
    property bool answerChainReady: true
    function hasSufficientBalance(walletId: string, amount: string) {
        record("hasSufficientBalance", arguments)
        const value = Number(amount)
        if (!answerChainReady || !walletModel || amount === "" || isNaN(value) || value <= 0)
            return false
        for (let i = 0; i < walletModel.count; ++i) {
            const row = walletModel.get(i)
            if (row.wallet_id !== walletId)
                continue
            const balance = Number(row.balance)
            return row.balance !== "" && !isNaN(balance) && balance >= value
        }
        return false
    }
    function copyWalletAddress(text: string) { record("copyWalletAddress", arguments) }
    function renamesLoad() { record("renamesLoad", arguments) }
    function renameWallet(walletId: string, nameWallet: string, index: int) { record("renameWallet", arguments) }
}
