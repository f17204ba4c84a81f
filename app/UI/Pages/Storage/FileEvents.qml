import QtQuick

// What the storage page's file model reports that changes the usage: a file
// added or removed, a listing whose rows and used space are in.
QtObject {
    id: fileEvents

    // The page's file model (null until the node is up).
    required property var fileModel

    // A file came or went: the used space may have changed.
    signal filesChanged()
    // A listing's rows and used space are in, unfiltered by the search yet.
    signal listingLoaded()

    readonly property Connections _added: Connections {
        target: fileEvents.fileModel
        ignoreUnknownSignals: true
        function onFileAdded() { fileEvents.filesChanged() }
    }
    readonly property Connections _loaded: Connections {
        target: fileEvents.fileModel
        ignoreUnknownSignals: true
        function onLoadingChanged() {
            if (!fileEvents.fileModel.loading)
                fileEvents.listingLoaded()
        }
    }
    readonly property Connections _removed: Connections {
        target: fileEvents.fileModel
        ignoreUnknownSignals: true
        function onFileRemoved() { fileEvents.filesChanged() }
    }
}
