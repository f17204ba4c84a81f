import QtQuick
import Qt5Compat.GraphicalEffects
import Mirelk 1.0

// The orbits around the power button while a connection is made and while
// it is up. Three rings each carry a glowing dot; while connecting the dots
// turn with comet trails, each ring on a turn of its own length. When the
// connection comes up each ring finishes its turn and rests with the dots
// lined up below the button; a line then grows from the inner dot to the
// outer one, lighting each glow as it passes, and fades. It reads the page's
// connection state through the page's id, `vpnPage`.
//
// The whole item is turned over: everything is laid out in its own frame,
// and shows rotated by 180 degrees.
Item {
    id: sphere

    // The page's state: 0 not connected, 1 connecting, 2 connected.
    readonly property int pageState: typeof vpnPage !== "undefined" && vpnPage ? vpnPage.state : 0
    property point center: Qt.point(width / 2, height / 2)
    property int wh: 6
    property bool _stopAnim: false
    property bool _adoptedSession: false
    property bool _complete: false

    width: 301
    height: width
    anchors.centerIn: parent
    rotation: 180
    visible: pageState > 0

    function resetOpacity() {
        outer.glowTarget = 0
        middle.glowTarget = 0
        inner.glowTarget = 0
    }

    function startTurns() {
        outer.startTurn()
        middle.startTurn()
        inner.startTurn()
    }

    function react(s) {
        if (s === 0)
            resetOpacity()
        if (s === 1 && !outer.turning) {
            _adoptedSession = false
            linkLine.shown = false
            _stopAnim = false
            startTurns()
            resetOpacity()
        } else if (s === 2 && outer.turning) {
            _stopAnim = true
            linkLine.opacity = 1
            resetOpacity()
        }
    }

    function ringEnded(ring) {
        if (_stopAnim || pageState !== 1)
            return
        ring.startTurn()
        if (ring === inner)
            showLineTimer.restart()
    }

    Connections {
        target: typeof vpnPage !== "undefined" ? vpnPage : null
        function onStateChanged() {
            sphere.react(sphere.pageState)
        }
    }

    component Ring: Item {
        id: ring

        property real radius
        // The trail's length while connecting, in degrees.
        property real connectingArc
        property real arcLength: sphere.pageState === 1 ? connectingArc : 0
        property real turnFrom
        property int turnDuration
        property real glowX: 0
        property real glowY: 0
        property real glowSpread: 0
        // The outer trail keeps its own radius and round caps; the inner
        // one ends a degree short of its dot.
        property bool outerRing: false
        property bool innerRing: false
        // The glow's opacity as last set; shown through a 200 ms fade.
        property real glowTarget: 0
        readonly property alias glowOpacity: glowEffect.opacity
        readonly property bool turning: turnAnimation.running
        readonly property alias paintCount: trail.paintCount
        readonly property alias repaintRequests: trail.repaintRequests
        readonly property alias dot: dot

        function startTurn() {
            turnAnimation.restart()
        }

        function trailAlpha(i) {
            if (i < 40)
                return 0.04 + (i / 40) * 0.56
            if (outerRing)
                return Math.min(1, Math.max(0.04, 0.6 + ((i - 40) / 10) * 0.4))
            return Math.min(1, 0.6 + ((i - 40) / 5) * 0.4)
        }

        x: sphere.center.x - radius - sphere.wh / 2
        y: sphere.center.y - radius - sphere.wh / 2
        width: 2 * radius + sphere.wh
        height: width

        Behavior on arcLength {
            NumberAnimation { duration: 1500 }
        }

        // A trail is repainted only when its length changes, and not while
        // it cannot be seen; it turns with its ring otherwise.
        onArcLengthChanged: trail.requestRepaint()
        onVisibleChanged: {
            if (visible && trail.stale)
                trail.requestRepaint()
        }

        Canvas {
            id: trail

            property int paintCount: 0
            property int repaintRequests: 0
            property bool stale: false

            function requestRepaint() {
                if (!ring.visible) {
                    stale = true
                    return
                }
                stale = false
                ++repaintRequests
                requestPaint()
            }

            objectName: "trail"
            anchors.fill: parent

            onPaint: {
                ++paintCount
                const ctx = getContext("2d")
                ctx.reset()
                ctx.clearRect(0, 0, width, height)
                if (ring.arcLength <= 0)
                    return
                const c = width / 2
                const r = ring.outerRing ? 141 : ring.radius
                const a = ring.arcLength * Math.PI / 180
                const e = (ring.innerRing ? -91 : -90) * Math.PI / 180
                const s = e - a
                const step = (e - s) / 50
                ctx.lineWidth = 2
                ctx.lineCap = ring.outerRing ? "round" : "butt"
                for (let i = 0; i < 50; ++i) {
                    ctx.beginPath()
                    ctx.arc(c, c, r, s + i * step, s + (i + 1) * step, false)
                    ctx.strokeStyle = Qt.rgba(112 / 255, 200 / 255, 1, ring.trailAlpha(i))
                    ctx.stroke()
                }
            }
        }

        DropShadow {
            id: glowEffect
            objectName: "glow"
            x: dot.x
            y: dot.y
            width: dot.width
            height: dot.height
            source: dot
            radius: 16
            samples: 25
            color: Colors.vpn_sphere.blue
            transparentBorder: true
            horizontalOffset: ring.glowX
            verticalOffset: ring.glowY
            spread: ring.glowSpread
            opacity: ring.glowTarget
            visible: opacity > 0

            Behavior on opacity {
                NumberAnimation { duration: 200 }
            }
        }

        Rectangle {
            id: dot
            objectName: "dot"
            x: ring.radius
            y: 0
            width: sphere.wh
            height: sphere.wh
            radius: 3
            gradient: Gradient {
                GradientStop { position: 0.0; color: Colors.vpn_sphere.blue }
                GradientStop { position: 1.0; color: Colors.vpn_sphere.sky_blue }
            }
        }

        RotationAnimation {
            id: turnAnimation
            target: ring
            property: "rotation"
            from: ring.turnFrom
            to: 360
            duration: ring.turnDuration
            easing.type: Easing.OutCubic
            onFinished: sphere.ringEnded(ring)
        }
    }

    // The link line lies beneath the rings; turned over, it grows from the
    // inner ring outwards.
    Item {
        id: lineHolder
        objectName: "lineHolder"
        x: 150
        y: 12
        width: 1
        height: outer.radius - inner.radius + 15
        rotation: 180
        visible: sphere.pageState === 2

        Rectangle {
            id: linkLine
            objectName: "linkLine"

            property bool shown: true

            width: lineHolder.width
            height: visible ? lineHolder.height : 0
            visible: shown
            color: Colors.vpn_sphere.blue
            opacity: 1

            Behavior on height {
                NumberAnimation { duration: 1000; easing.type: Easing.InOutQuad }
            }
            // An adopted tunnel hides the line from the start, without a fade.
            Behavior on opacity {
                enabled: sphere._complete
                NumberAnimation { duration: 1000; easing.type: Easing.InOutQuad }
            }

            // Only a growing line lights the glows: the line falling back to
            // nothing as a new connect begins must leave them out.
            property real _lastHeight: 0
            onHeightChanged: {
                const growing = height > _lastHeight
                _lastHeight = height
                if (!growing || !sphere._complete || sphere._adoptedSession)
                    return
                if (height > 20)
                    inner.glowTarget = 1
                if (height > 40)
                    middle.glowTarget = 1
                if (height > 60)
                    outer.glowTarget = 1
            }
        }
    }

    Ring {
        id: outer
        objectName: "outerRing"
        radius: 141
        connectingArc: 19
        turnFrom: -10
        turnDuration: 2800
        glowX: 2
        glowY: 2
        outerRing: true
    }

    Ring {
        id: middle
        objectName: "middleRing"
        radius: 118
        connectingArc: 54
        turnFrom: 20
        turnDuration: 2900
        glowSpread: 0.3
    }

    Ring {
        id: inner
        objectName: "innerRing"
        radius: sphere.pageState === 1 ? 93 : 95
        connectingArc: 24.54
        turnFrom: -21
        turnDuration: 2500
        glowSpread: 0.3
        innerRing: true
    }

    Timer {
        id: showLineTimer
        interval: 2900
        onTriggered: {
            linkLine.shown = true
            hideLineTimer.restart()
        }
    }

    Timer {
        id: hideLineTimer
        interval: 2000
        onTriggered: linkLine.opacity = 0
    }

    Component.onCompleted: {
        startTurns()
        if (pageState === 2) {
            _adoptedSession = true
            linkLine.opacity = 0
        }
        _complete = true
    }
}
