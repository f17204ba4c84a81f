import QtQuick

// The views that show a secret (recovery words, a key, a clear password):
// each registers once and leaves the list when it is destroyed; onScreen
// holds while any of them is visible.
QtObject {
    id: secretViews

    property var views: []
    readonly property bool onScreen: views.some(view => view && view.visible)

    function register(item) {
        if (!item || views.indexOf(item) >= 0)
            return
        views = views.concat([item])
        // A watcher owned by the item leaves the list when the item goes.
        const watcher = _watcher.createObject(item)
        watcher.gone.connect(() => { views = views.filter(view => view && view !== item) })
    }

    readonly property Component _watcher: Component {
        QtObject {
            signal gone()
            Component.onDestruction: gone()
        }
    }
}
