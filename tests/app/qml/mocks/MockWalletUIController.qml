import QtQml

// walletUIController: the wallet's controller; a test emits its messages.
RecordingMock {
    signal message(string message)
    signal miningMessage(string message)
}
