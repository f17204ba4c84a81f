import QtQuick
import Qt5Compat.GraphicalEffects
import Mirelk 1.0

// A pill-shaped glass panel: a one-pixel rim whose colour shades across a dark
// band, over a solid inner fill. The rim is drawn three ways by platform: a
// flat rim on Windows, one painted canvas on Android, and elsewhere a rotated
// gradient disc clipped to the pill by a mask.
Rectangle {
    id: glass

    // The platform the look is chosen for, read once when the panel is made.
    property string platformName: Qt.platform.os
    readonly property bool flatRim: glass.platformName === "windows"
    readonly property bool useCachedGlassRenderer: glass.platformName === "android"
    readonly property bool maskedDisc: !glass.flatRim && !glass.useCachedGlassRenderer

    property real k: 0.1
    property color mainBorderColor: Colors.glass.main_border
    property color secondBorderColor: Colors.glass.second_border
    property color filledColor: Colors.glass.filled
    property alias rotationGlass: disc.rotation
    property alias radiusFilledRect: fill.radius

    radius: height / 2
    color: glass.flatRim ? glass.mainBorderColor : Colors.plain.clear

    // "rgba(R,G,B,A)" for the canvas: channels 0 … 255 rounded, alpha as is.
    function canvasColor(c) {
        return "rgba(" + Math.round(c.r * 255) + "," + Math.round(c.g * 255) + "," + Math.round(c.b * 255) + ","
                + c.a + ")"
    }

    // A closed rounded rectangle on a 2D context; the radius is kept within
    // 0 … half the width and half the height.
    function roundedRectPath(ctx, x, y, w, h, r) {
        const radius = Math.max(0, Math.min(r, w / 2, h / 2))
        ctx.beginPath()
        ctx.moveTo(x + radius, y)
        ctx.lineTo(x + w - radius, y)
        ctx.quadraticCurveTo(x + w, y, x + w, y + radius)
        ctx.lineTo(x + w, y + h - radius)
        ctx.quadraticCurveTo(x + w, y + h, x + w - radius, y + h)
        ctx.lineTo(x + radius, y + h)
        ctx.quadraticCurveTo(x, y + h, x, y + h - radius)
        ctx.lineTo(x, y + radius)
        ctx.quadraticCurveTo(x, y, x + radius, y)
        ctx.closePath()
    }

    layer.enabled: glass.maskedDisc
    layer.effect: OpacityMask {
        maskSource: mask
    }

    Canvas {
        id: canvas
        objectName: "glassCanvas"
        anchors.fill: parent
        visible: glass.useCachedGlassRenderer
        renderStrategy: Canvas.Cooperative

        onPaint: {
            const ctx = getContext("2d")
            const w = width
            const h = height
            ctx.reset()
            ctx.clearRect(0, 0, w, h)
            glass.roundedRectPath(ctx, 0, 0, w, h, glass.radius)
            ctx.clip()
            ctx.save()
            ctx.translate(w / 2, h / 2)
            ctx.rotate(glass.rotationGlass * Math.PI / 180)
            const size = 1.5 * Math.max(w, h)
            const safeK = Math.max(0, Math.min(glass.k, 0.49))
            const gradient = ctx.createLinearGradient(0, -size / 2, 0, size / 2)
            gradient.addColorStop(0.0, glass.canvasColor(glass.mainBorderColor))
            gradient.addColorStop(0.5 - safeK, glass.canvasColor(glass.mainBorderColor))
            gradient.addColorStop(0.5, glass.canvasColor(glass.secondBorderColor))
            gradient.addColorStop(0.5 + safeK, glass.canvasColor(glass.mainBorderColor))
            gradient.addColorStop(1.0, glass.canvasColor(glass.mainBorderColor))
            ctx.fillStyle = gradient
            ctx.fillRect(-size / 2, -size / 2, size, size)
            ctx.restore()
            glass.roundedRectPath(ctx, 1, 1, Math.max(0, w - 2), Math.max(0, h - 2), glass.radiusFilledRect)
            ctx.fillStyle = glass.canvasColor(glass.filledColor)
            ctx.fill()
        }

        function repaint() {
            if (visible)
                requestPaint()
        }

        Connections {
            target: glass
            function onWidthChanged() { canvas.repaint() }
            function onHeightChanged() { canvas.repaint() }
            function onRadiusChanged() { canvas.repaint() }
            function onKChanged() { canvas.repaint() }
            function onMainBorderColorChanged() { canvas.repaint() }
            function onSecondBorderColorChanged() { canvas.repaint() }
            function onFilledColorChanged() { canvas.repaint() }
            function onRotationGlassChanged() { canvas.repaint() }
            function onRadiusFilledRectChanged() { canvas.repaint() }
        }
    }

    Rectangle {
        id: disc
        objectName: "glassDisc"
        anchors.centerIn: parent
        width: 1.5 * Math.max(glass.width, glass.height)
        height: width
        radius: width / 2
        rotation: 175
        visible: glass.maskedDisc
        gradient: Gradient {
            GradientStop { position: 0.0; color: glass.mainBorderColor }
            GradientStop { position: 0.5 - glass.k; color: glass.mainBorderColor }
            GradientStop { position: 0.5; color: glass.secondBorderColor }
            GradientStop { position: 0.5 + glass.k; color: glass.mainBorderColor }
            GradientStop { position: 1.0; color: glass.mainBorderColor }
        }
    }

    Rectangle {
        id: fill
        objectName: "glassFill"
        anchors.fill: parent
        anchors.margins: 1
        radius: height / 2
        color: glass.filledColor
        visible: !glass.useCachedGlassRenderer
    }

    // The pill that clips the disc; drawn only into the mask.
    Rectangle {
        id: mask
        width: glass.width
        height: glass.height
        radius: glass.radius
        visible: false
    }
}
