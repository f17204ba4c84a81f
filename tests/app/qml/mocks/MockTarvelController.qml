import QtQml

// tarvelController: the analytics and filter-list calls QML makes.
RecordingMock {
    function logEvent(name, params) { record("logEvent", arguments) }
    function logEvent2(first, second, params) { record("logEvent2", arguments) }
    function setFilterLists(urls) { record("setFilterLists", arguments) }
}
