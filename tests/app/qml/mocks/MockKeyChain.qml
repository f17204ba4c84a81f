import QtQml

// keyChain: the credential store. Calls are recorded; a test answers them
// with the store's signals (keyRestored, keyStored, keyDeleted, and a
// failure as keyError beside error).
RecordingMock {
    signal keyStored(string key)
    signal keyRestored(string key, string value)
    signal keyDeleted(string key)
    signal error(string errorText)
    signal keyError(string key, string errorText)

    function readKey(key: string) { record("readKey", arguments) }
    function writeKey(key: string, value: string) { record("writeKey", arguments) }
    function deleteKey(key: string) { record("deleteKey", arguments) }
}
