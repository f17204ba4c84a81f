import QtQuick
import Qt5Compat.GraphicalEffects
import Mirelk 1.0

// Holds one item (its child, filling it) whose top and bottom bands fade out
// towards the edges. The item is drawn between the two bands, and each band
// again from a live texture of that band alone under a gradient mask: a
// texture of the whole item would draw every frame of it twice. Input
// reaches the item in the bands too. The software renderer draws no shader
// effects: there the item is clipped at the edges instead.
Item {
    id: fadedEdges

    default property alias content: bandClip.data
    // Each band's share of the height, read when the height changes.
    property real edgeShare: 0.04
    readonly property Item faded: bandClip.children.length > 0 ? bandClip.children[0] : null

    EdgeBandClip {
        id: bandClip
        objectName: "fadedEdgesClip"
        anchors.fill: parent
        clip: true
        edge: GraphicsInfo.api !== GraphicsInfo.Software ? Math.round(height * fadedEdges.edgeShare) : 0
    }

    component Band: Item {
        id: band
        property bool atTop: true
        anchors.left: parent.left
        anchors.right: parent.right
        height: bandClip.edge
        visible: height > 0 && fadedEdges.faded !== null

        ShaderEffectSource {
            id: capture
            anchors.fill: parent
            // No texture at all while the band is not drawn.
            sourceItem: band.visible ? fadedEdges.faded : null
            sourceRect: Qt.rect(0, band.atTop ? 0 : fadedEdges.height - band.height, band.width, band.height)
            live: true
            hideSource: false
            visible: false
        }
        OpacityMask {
            anchors.fill: parent
            source: capture
            maskSource: Rectangle {
                width: band.width
                height: band.height
                gradient: Gradient {
                    GradientStop { position: 0.0; color: band.atTop ? "transparent" : "black" }
                    GradientStop { position: 1.0; color: band.atTop ? "black" : "transparent" }
                }
            }
        }
    }

    Band {
        objectName: "topFade"
        anchors.top: parent.top
    }
    Band {
        objectName: "bottomFade"
        atTop: false
        anchors.bottom: parent.bottom
    }
}
