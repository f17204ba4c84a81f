import QtQml

// dfsFileFilterModel: the storage page's file list; a test emits its export
// results.
RecordingMock {
    signal message(string message)
}
