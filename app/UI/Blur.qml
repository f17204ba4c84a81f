import QtQuick
import Qt5Compat.GraphicalEffects
import Mirelk 1.0

// A frosted backdrop: a live, blurred picture of the main window's header and
// current page under a light black tint. The header and the page stay where
// they are; they are drawn into textures and those are blurred. Captures and
// blur exist only while the backdrop is visible, so a closed dialog costs no
// drawing time.
Item {
    id: backdrop

    // The page the dialog lies over, named by the caller; the picture always
    // shows the header and the current page.
    property var sourceItem: typeof dfsPage !== "undefined" ? dfsPage : null
    property int radiusBlur: 64

    // The window's parts, read by name. Outside the main window (or while the
    // page loader is inactive) a part is absent and its capture stays empty.
    readonly property Item headerItem: backdrop.itemOrNull(typeof tarvelHeader !== "undefined" ? tarvelHeader : null)
    readonly property Item contentItem: backdrop.itemOrNull(typeof loader_Item !== "undefined" && loader_Item
                                                            ? loader_Item.item : null)
    readonly property bool mobileLayout: typeof isMobile !== "undefined" && isMobile === true
    readonly property real headerHeight: backdrop.headerItem && backdrop.headerItem.visible ? backdrop.headerItem.height : 0

    function itemOrNull(candidate) {
        return candidate instanceof Item ? candidate : null
    }

    Loader {
        objectName: "frost"
        anchors.fill: parent
        active: backdrop.visible
        // The picture is taken and blurred at half the size and drawn
        // doubled: a blur this wide keeps no detail the half size lacks,
        // and each of its passes fills a quarter of the pixels. On the
        // half-size picture the blur spreads further for a given radius;
        // 5/8 of it there matches the full-size look.
        sourceComponent: Item {
            objectName: "halfSize"
            width: parent.width / 2
            height: parent.height / 2
            scale: 2
            transformOrigin: Item.TopLeft

            Item {
                id: composite
                objectName: "composite"
                anchors.fill: parent
                // Only the blur below draws it.
                visible: false

                ShaderEffectSource {
                    objectName: "headerCapture"
                    width: parent.width
                    height: backdrop.headerHeight / 2
                    sourceItem: backdrop.headerItem
                    textureSize: Qt.size(Math.ceil(width), Math.ceil(height))
                    live: true
                    hideSource: false
                }
                ShaderEffectSource {
                    objectName: "contentCapture"
                    y: backdrop.mobileLayout ? backdrop.headerHeight / 2 : 0
                    width: parent.width
                    height: parent.height - y
                    sourceItem: backdrop.contentItem
                    textureSize: Qt.size(Math.ceil(width), Math.ceil(height))
                    live: true
                    hideSource: false
                }
            }

            FastBlur {
                objectName: "blur"
                anchors.fill: parent
                source: composite
                radius: backdrop.radiusBlur * 5 / 8
                transparentBorder: false
                cached: false
            }
        }
    }

    Rectangle {
        objectName: "tint"
        anchors.fill: parent
        color: Colors.shade.blur_tint
    }
}
