import QtQuick
import Mirelk 1.0

// Three light-blue comets circling one centre on orbits of their own radius,
// tail, start angle and speed. The tails are painted once; only the boxes
// that hold them turn. The face is turned over, so the first head starts at
// the bottom.
Item {
    id: spinner

    // While true (and the spinner is shown) the orbits turn; stopped, they
    // stand at their angle, and each start begins again at its start angle.
    property bool running: true
    property int wh: 6
    property point center: Qt.point(width / 2, height / 2)

    // A spinner whose owner forgot to bind `running` still costs nothing
    // while hidden.
    readonly property bool turning: running && visible

    implicitWidth: 120
    implicitHeight: 120
    rotation: 180

    component Orbit: Item {
        id: orbit

        property int radius
        property real arcLength
        property real startAngle
        property int duration
        // Paints of the tail, for the check that turning never repaints it.
        readonly property alias paintCount: tail.paintCount

        x: spinner.center.x - radius - spinner.wh / 2
        y: spinner.center.y - radius - spinner.wh / 2
        width: 2 * radius + spinner.wh
        height: width

        Canvas {
            id: tail

            property int paintCount: 0

            objectName: "tail"
            anchors.fill: parent

            onPaint: {
                ++paintCount
                const ctx = getContext("2d")
                ctx.reset()
                ctx.clearRect(0, 0, width, height)
                const c = width / 2
                const a = orbit.arcLength * Math.PI / 180
                const e = -Math.PI / 2 + 2 * Math.PI
                const s = e - a
                const steps = 50
                const step = a / steps
                ctx.lineWidth = 2
                ctx.lineCap = "round"
                for (let i = 0; i < steps; ++i) {
                    const alpha = i < 40 ? 0.04 + (i / 40) * 0.56 : 0.6 + ((i - 40) / 10) * 0.4
                    ctx.beginPath()
                    ctx.arc(c, c, orbit.radius, s + i * step, s + (i + 1) * step, false)
                    ctx.strokeStyle = Qt.rgba(112 / 255, 200 / 255, 1, alpha)
                    ctx.stroke()
                }
            }
        }

        Rectangle {
            objectName: "head"
            x: spinner.wh / 2 + orbit.radius - spinner.wh / 2
            y: 0
            width: spinner.wh
            height: spinner.wh
            radius: spinner.wh / 2
            color: Colors.vpn_sphere.blue
        }

        RotationAnimation on rotation {
            id: turn
            from: orbit.startAngle
            to: orbit.startAngle + 360
            duration: orbit.duration
            direction: RotationAnimation.Clockwise
            loops: Animation.Infinite
            running: spinner.turning
        }
    }

    Orbit {
        objectName: "orbit1"
        radius: 52
        arcLength: 38
        startAngle: 0
        duration: 1400
    }

    Orbit {
        objectName: "orbit2"
        radius: 40
        arcLength: 54
        startAngle: 120
        duration: 1600
    }

    Orbit {
        objectName: "orbit3"
        radius: 28
        arcLength: 48
        startAngle: 240
        duration: 1200
    }
}
