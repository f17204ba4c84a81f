import QtQuick
import Qt5Compat.GraphicalEffects
import Mirelk 1.0

// The short celebration behind the power button when a connection comes up:
// three breathing colour blobs, and on the right a hazy nebula of two
// clouds, the hop route (blurred, so it reads as mist), data pulses along it
// and twinkling stars. A show fades in, holds, fades out and hides the
// control. While hidden no loop runs and no off-screen layer exists.
Item {
    id: glow

    property bool multiHop: false
    property bool compact: false
    property bool showRoute: true
    readonly property real sideNear: compact ? 0.70 : 0.76
    readonly property real sideFar: compact ? 0.82 : 0.91
    // Hop points as fractions of the width (x) and the height (y).
    readonly property var routePoints: multiHop
                                       ? [Qt.point(sideNear + 0.02, 0.30), Qt.point(sideFar, 0.43),
                                          Qt.point(sideNear, 0.57), Qt.point(sideFar - 0.02, 0.70)]
                                       : [Qt.point(sideNear + 0.04, 0.31), Qt.point(sideFar - 0.03, 0.69)]
    readonly property int segmentCount: routePoints.length - 1

    // Set while play() restarts a running show, whose stop must not hide.
    property bool _restarting: false

    visible: false
    opacity: 0

    // Shows the control and runs the show from its beginning; a call during
    // a show starts it over, so there is only ever one.
    function play() {
        visible = true
        _restarting = true
        showAnim.stop()
        _restarting = false
        showAnim.start()
    }

    function stopNow() {
        showAnim.stop()
        opacity = 0
        visible = false
    }

    function pixel(point) {
        return Qt.point(point.x * width, point.y * height)
    }

    SequentialAnimation {
        id: showAnim
        NumberAnimation { target: glow; property: "opacity"; from: 0; to: 1; duration: 800; easing.type: Easing.OutCubic }
        PauseAnimation { duration: 1400 }
        NumberAnimation { target: glow; property: "opacity"; to: 0; duration: 1100; easing.type: Easing.InOutSine }
        onStopped: {
            if (!glow._restarting)
                glow.visible = false
        }
    }

    // A soft colour disc that breathes and sways; its gradient never
    // changes, so it is drawn once into a layer and only transformed.
    component Blob: RadialGradient {
        id: blob

        property color tint
        property int period: 4000
        property real drift: 0.09 * glow.width
        readonly property real centreX: (glow.width - width) / 2
        // Step lengths in whole milliseconds, the fraction dropped.
        readonly property int xScaleStep: period
        readonly property int yScaleStep: Math.floor(period * 1.2)
        readonly property int swayStep: Math.floor(period * 1.4)
        readonly property alias xScale: blobScale.xScale
        readonly property alias yScale: blobScale.yScale
        readonly property alias breatheXLoop: breatheX
        readonly property alias breatheYLoop: breatheY
        readonly property alias swayLoop: sway

        width: 0.72 * glow.width
        height: width
        x: centreX
        y: (glow.height - height) / 2 - drift
        layer.enabled: glow.visible
        layer.smooth: true
        gradient: Gradient {
            GradientStop { position: 0.0; color: Qt.rgba(blob.tint.r, blob.tint.g, blob.tint.b, 0.28) }
            GradientStop { position: 0.5; color: Qt.rgba(blob.tint.r, blob.tint.g, blob.tint.b, 0) }
        }
        transform: Scale {
            id: blobScale
            origin.x: blob.width / 2
            origin.y: blob.height / 2
            xScale: 1.12
            yScale: 0.86
        }

        SequentialAnimation {
            id: breatheX
            running: glow.visible
            loops: Animation.Infinite
            NumberAnimation { target: blobScale; property: "xScale"; to: 1.18; duration: blob.xScaleStep; easing.type: Easing.InOutSine }
            NumberAnimation { target: blobScale; property: "xScale"; to: 0.9; duration: blob.xScaleStep; easing.type: Easing.InOutSine }
        }
        SequentialAnimation {
            id: breatheY
            running: glow.visible
            loops: Animation.Infinite
            NumberAnimation { target: blobScale; property: "yScale"; to: 0.8; duration: blob.yScaleStep; easing.type: Easing.InOutSine }
            NumberAnimation { target: blobScale; property: "yScale"; to: 1.2; duration: blob.yScaleStep; easing.type: Easing.InOutSine }
        }
        SequentialAnimation {
            id: sway
            running: glow.visible
            loops: Animation.Infinite
            NumberAnimation { target: blob; property: "x"; to: blob.centreX + blob.drift; duration: blob.swayStep; easing.type: Easing.InOutSine }
            NumberAnimation { target: blob; property: "x"; to: blob.centreX - blob.drift; duration: blob.swayStep; easing.type: Easing.InOutSine }
        }
    }

    // A tall, narrow haze of the nebula, centred on (centreX, centreY).
    component Cloud: RadialGradient {
        id: cloud

        property color tint
        property real centreX
        property real centreY
        property int period
        readonly property alias yScale: cloudScale.yScale
        readonly property alias billowLoop: billow

        width: 0.62 * glow.width
        height: 0.72 * glow.height
        x: centreX * glow.width - width / 2
        y: centreY * glow.height - height / 2
        layer.enabled: glow.visible
        layer.smooth: true
        gradient: Gradient {
            GradientStop { position: 0.0; color: Qt.rgba(cloud.tint.r, cloud.tint.g, cloud.tint.b, 0.14) }
            GradientStop { position: 0.5; color: Qt.rgba(cloud.tint.r, cloud.tint.g, cloud.tint.b, 0) }
        }
        transform: Scale {
            id: cloudScale
            origin.x: cloud.width / 2
            origin.y: cloud.height / 2
            xScale: 0.55
            yScale: 1
        }

        SequentialAnimation {
            id: billow
            running: glow.visible
            loops: Animation.Infinite
            NumberAnimation { target: cloudScale; property: "yScale"; to: 1.15; duration: cloud.period; easing.type: Easing.InOutSine }
            NumberAnimation { target: cloudScale; property: "yScale"; to: 0.9; duration: cloud.period; easing.type: Easing.InOutSine }
        }
    }

    // A data pulse on one segment: `t` runs from its first point (0) to its
    // second (1); it is invisible at either end and fades over 18 % of it.
    component Pulse: Rectangle {
        id: pulse

        property point from
        property point to
        property real t
        property real peak
        property bool forward: true
        property int pause
        readonly property alias loop: travel

        x: from.x + (to.x - from.x) * t - width / 2
        y: from.y + (to.y - from.y) * t - height / 2
        radius: width / 2
        color: Colors.connect_glow.spark
        opacity: peak * Math.min(1, Math.min(t, 1 - t) / 0.18)

        SequentialAnimation {
            id: travel
            running: glow.visible
            loops: Animation.Infinite
            PauseAnimation { duration: pulse.pause }
            NumberAnimation {
                target: pulse
                property: "t"
                from: pulse.forward ? 0 : 1
                to: pulse.forward ? 1 : 0
                duration: 2200
                easing.type: Easing.InOutSine
            }
        }
    }

    component Star: Rectangle {
        id: star

        required property int index
        property real px
        property real py
        property real size
        readonly property int fade: 1700 + 180 * index
        readonly property alias twinkleLoop: twinkle

        x: (px + (glow.compact ? -0.07 : 0)) * glow.width
        y: py * glow.height
        width: size
        height: size
        radius: size / 2
        color: Colors.connect_glow.spark
        opacity: 0.4

        SequentialAnimation {
            id: twinkle
            running: glow.visible
            loops: Animation.Infinite
            PauseAnimation { duration: star.index * 500 }
            NumberAnimation { target: star; property: "opacity"; to: 0.7; duration: star.fade; easing.type: Easing.InOutSine }
            NumberAnimation { target: star; property: "opacity"; to: 0.25; duration: star.fade; easing.type: Easing.InOutSine }
        }
    }

    Blob {
        objectName: "blob1"
        tint: Colors.mining_text_color
        period: 5200
    }
    Blob {
        objectName: "blob2"
        tint: Colors.green
        period: 6400
    }
    Blob {
        objectName: "blob3"
        tint: Colors.connect_glow.violet
        period: 7600
    }

    // The clouds, dimmed as the mist. They billow on every frame: inside the
    // blurred layer they would make it draw and blur itself again each
    // frame, and a blur adds nothing to gradients this soft.
    Cloud {
        objectName: "cloud1"
        opacity: routeLayer.opacity
        tint: Colors.connect_glow.violet
        centreX: glow.compact ? 0.76 : 0.84
        centreY: 0.42
        period: 6000
    }
    Cloud {
        objectName: "cloud2"
        opacity: routeLayer.opacity
        tint: Colors.mining_text_color
        centreX: glow.compact ? 0.74 : 0.82
        centreY: 0.60
        width: 0.58 * glow.width
        height: 0.66 * glow.height
        period: 7400
    }

    // The route's points in pixels with room for the dots and the blur's
    // spread, within the control: the blurred layer covers only this, since
    // each frame draws the whole layer.
    readonly property rect routeBox: {
        const margin = 40
        let left = width, top = height, right = 0, bottom = 0
        for (const point of routePoints) {
            left = Math.min(left, point.x * width)
            right = Math.max(right, point.x * width)
            top = Math.min(top, point.y * height)
            bottom = Math.max(bottom, point.y * height)
        }
        left = Math.max(0, left - margin)
        top = Math.max(0, top - margin)
        return Qt.rect(left, top, Math.max(0, Math.min(width, right + margin) - left),
                       Math.max(0, Math.min(height, bottom + margin) - top))
    }

    // Lines and dots as one blurred mist. Nothing in it moves, so it is drawn
    // and blurred once per show.
    Item {
        id: routeLayer
        objectName: "routeLayer"
        x: glow.routeBox.x
        y: glow.routeBox.y
        width: glow.routeBox.width
        height: glow.routeBox.height
        opacity: 0.55
        layer.enabled: glow.visible
        layer.smooth: true
        layer.effect: FastBlur {
            radius: 10
        }

        // The route in the control's own coordinates.
        Item {
            x: -routeLayer.x
            y: -routeLayer.y
            width: glow.width
            height: glow.height

            Repeater {
                model: glow.segmentCount

                Rectangle {
                    required property int index
                    readonly property point from: glow.pixel(glow.routePoints[index])
                    readonly property point to: glow.pixel(glow.routePoints[index + 1])

                    objectName: "segment"
                    visible: glow.showRoute
                    x: from.x
                    y: from.y - 1
                    width: Math.sqrt((to.x - from.x) * (to.x - from.x) + (to.y - from.y) * (to.y - from.y))
                    height: 2
                    radius: 1
                    color: Qt.rgba(Colors.mining_text_color.r, Colors.mining_text_color.g, Colors.mining_text_color.b, 0.18)
                    // About the middle of its left end, the segment's first point.
                    transformOrigin: Item.Left
                    rotation: Math.atan2(to.y - from.y, to.x - from.x) * 180 / Math.PI
                }
            }

            Repeater {
                model: glow.routePoints

                Item {
                    required property var modelData
                    readonly property point at: glow.pixel(modelData)

                    objectName: "hopDot"
                    visible: glow.showRoute
                    x: at.x - 10
                    y: at.y - 10
                    width: 20
                    height: 20

                    Rectangle {
                        anchors.centerIn: parent
                        width: 16
                        height: 16
                        radius: 8
                        color: Qt.rgba(Colors.mining_text_color.r, Colors.mining_text_color.g, Colors.mining_text_color.b, 0.15)
                    }
                    Rectangle {
                        anchors.centerIn: parent
                        width: 6
                        height: 6
                        radius: 3
                        color: Qt.rgba(Colors.mining_text_color.r, Colors.mining_text_color.g, Colors.mining_text_color.b, 0.6)
                    }
                }
            }
        }
    }

    // The pulses move, so they stay out of the blurred layer.
    Repeater {
        model: glow.segmentCount

        Item {
            id: pulses

            required property int index
            readonly property point from: glow.pixel(glow.routePoints[index])
            readonly property point to: glow.pixel(glow.routePoints[index + 1])

            objectName: "pulses"
            visible: glow.showRoute
            anchors.fill: parent
            opacity: 0.55

            Pulse {
                objectName: "forwardPulse"
                from: pulses.from
                to: pulses.to
                width: 5
                height: 5
                t: 0
                peak: 0.5
                pause: 300
            }
            Pulse {
                objectName: "backPulse"
                from: pulses.from
                to: pulses.to
                width: 4
                height: 4
                t: 1
                peak: 0.28
                forward: false
                pause: 900 + 300 * pulses.index
            }
        }
    }

    Repeater {
        model: [
            { px: 0.72, py: 0.33, size: 2 },
            { px: 0.94, py: 0.37, size: 1.5 },
            { px: 0.83, py: 0.45, size: 3 },
            { px: 0.71, py: 0.50, size: 1.5 },
            { px: 0.93, py: 0.55, size: 2 },
            { px: 0.75, py: 0.63, size: 2 },
            { px: 0.90, py: 0.66, size: 1.5 },
            { px: 0.82, py: 0.36, size: 1.5 },
        ]

        Star {
            required property var modelData
            objectName: "star"
            px: modelData.px
            py: modelData.py
            size: modelData.size
        }
    }
}
