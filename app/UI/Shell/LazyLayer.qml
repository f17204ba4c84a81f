import QtQuick

// A layer of the window whose content is read and made when it is first
// needed, not before the window's first frame; once made it stays. The layer
// and its content show and hide together, whichever of the two is told (the
// content may hide itself), and the content sees each showing as a change of
// its visibility, the first one included.
Item {
    id: layer

    // The content's document.
    property url source
    // The content once made, null before.
    readonly property alias item: content.item

    visible: false

    // Makes the content, hidden, when it does not exist yet.
    function make() {
        if (content.status === Loader.Null)
            content.setSource(layer.source, { visible: false })
        return content.item
    }

    onVisibleChanged: {
        if (visible)
            make()
        if (content.item)
            content.item.visible = visible
    }

    Loader {
        id: content
        anchors.fill: parent
        onLoaded: item.visible = layer.visible
    }

    Connections {
        target: content.item
        function onVisibleChanged() {
            layer.visible = content.item.visible
        }
    }
}
