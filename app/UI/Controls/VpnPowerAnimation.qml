import QtQuick
import QtQuick.Shapes
import Qt5Compat.GraphicalEffects
import Mirelk 1.0

// The power glyph of the connect button: an open ring with a stem, drawn as
// one set of strokes that morphs between the idle outline, the connecting
// spinner and the lit outline. It draws only the glyph; the page sets its
// mode, size and opacity and asks for the press squash. The ring and stem
// are computed arcs and lines, so a partial stroke is a shorter path rather
// than a trimmed one.
Item {
    id: control

    // The connection status as a number; the document compares the plain
    // numbers, as its own type name is not in its scope.
    enum Mode { Off, Connecting, Connected }

    property int mode: 0

    readonly property real k: Math.min(width, height) / 96
    // The layers' texture: twice the control's size in device pixels.
    readonly property size _layerTextureSize: Qt.size(Math.ceil(width * 2 * Screen.devicePixelRatio),
                                                      Math.ceil(height * 2 * Screen.devicePixelRatio))
    readonly property color idleColor: Colors.power_button.idle
    readonly property color activeColor: Colors.power_button.active

    property real arcProgress: 1
    property real arcErase: 0
    property real stemProgress: 1
    property real stemRetract: 0
    readonly property real spokeInner: 16.286
    readonly property real spokeOuter: 30
    property real spinnerOpacity: 0
    property color strokeColor: idleColor
    property real glowStrength: 0
    readonly property bool connecting: mode === 1
    property real loopPhase: 0
    property real pressScale: 1

    // The stem, in stage units from the centre upwards.
    readonly property real stemInner: 2
    readonly property real stemOuter: 32 + (spokeOuter - 32) * stemRetract
    readonly property real stemFull: stemOuter - stemInner
    readonly property real stemVisible: stemFull <= 0 ? 0
                                                      : (stemFull - (spokeInner - stemInner) * stemRetract) / stemFull
    readonly property real stemPulse: spokeOpacity(loopPhase + 10 / 23)

    // The ring's arc: it starts at the right lip of the gap, at -48.59
    // degrees, and sweeps 277.18 degrees clockwise to the left lip.
    readonly property real ringStart: -48.59 + 277.18 * arcErase
    readonly property real ringSweep: 277.18 * (arcProgress - arcErase)

    function smoothStep(t) {
        return t * t * (3 - 2 * t)
    }

    function spokeOpacity(phase) {
        const f = (((phase % 1) + 1) % 1) * 23
        if (f < 10)
            return smoothStep(f / 10)
        if (f < 20)
            return smoothStep(1 - (f - 10) / 10)
        return 0
    }

    // Spoke 0 is where the stem stands: it never shows itself.
    function spokeAlpha(i) {
        return i === 0 ? 0 : spokeOpacity(loopPhase - 3 * i / 23 + 10 / 23 + 1)
    }

    function playPress() {
        pressAnimation.restart()
    }

    function stateFor(m) {
        switch (m) {
        case 0: return "off"
        case 1: return "connecting"
        case 2: return "connected"
        }
        return ""
    }

    // The first state is entered through the general transition too, so the
    // state is set here, once the item is complete, rather than by `when`
    // conditions (which apply at creation without a transition).
    property bool _complete: false
    onModeChanged: {
        if (_complete)
            state = stateFor(mode)
    }
    Component.onCompleted: {
        _complete = true
        state = stateFor(mode)
    }

    component Spoke: ShapePath {
        required property int index
        readonly property real angle: index * Math.PI / 4

        strokeColor: Qt.rgba(control.idleColor.r, control.idleColor.g, control.idleColor.b,
                             control.spokeAlpha(index))
        strokeWidth: 6 * control.k
        fillColor: Colors.plain.clear
        capStyle: ShapePath.RoundCap
        startX: (48 + control.spokeInner * Math.sin(angle)) * control.k
        startY: (48 - control.spokeInner * Math.cos(angle)) * control.k

        PathLine {
            x: (48 + control.spokeOuter * Math.sin(angle)) * control.k
            y: (48 - control.spokeOuter * Math.cos(angle)) * control.k
        }
    }

    Shape {
        id: spinnerLayer
        objectName: "spinnerLayer"
        anchors.fill: parent
        visible: control.spinnerOpacity > 0 && control.k > 0
        opacity: control.spinnerOpacity
        scale: control.pressScale
        // Shapes are not antialiased by themselves off the software renderer:
        // drawn at twice the size and reduced smoothly, four samples a pixel.
        // Not multisampled: a software OpenGL compiles its multisampled
        // drawing anew for each window, about 100 ms in the first frame.
        layer.enabled: visible
        layer.textureSize: control._layerTextureSize
        layer.smooth: true

        Spoke { index: 0 }
        Spoke { index: 1 }
        Spoke { index: 2 }
        Spoke { index: 3 }
        Spoke { index: 4 }
        Spoke { index: 5 }
        Spoke { index: 6 }
        Spoke { index: 7 }
    }

    Item {
        id: glyphLayer
        objectName: "glyphLayer"

        // Stem ends in stage y, outer end first.
        readonly property real stemTop: 48 - control.stemOuter
        readonly property real stemBottom: stemTop + control.stemFull * control.stemProgress * control.stemVisible

        anchors.fill: parent
        visible: (control.arcProgress > 0 || control.stemProgress > 0) && control.k > 0
        opacity: 1 - control.spinnerOpacity * (1 - control.stemPulse)
        scale: control.pressScale
        // The halo exists only while it shows. It blurs the glyph as drawn at
        // the control's own size: from the doubled texture its taps, a pixel
        // apart, would skip every other row and column and streak the halo.
        layer.enabled: visible && control.glowStrength > 0
        layer.effect: control.glowStrength > 0 ? glowEffect : null

        Shape {
            anchors.fill: parent
            // Antialiased as the spinner layer is.
            layer.enabled: glyphLayer.visible
            layer.textureSize: control._layerTextureSize
            layer.smooth: true

            ShapePath {
                objectName: "ring"
                // A zero sweep would still leave a round cap's dot.
                strokeColor: control.ringSweep > 0.001 ? control.strokeColor : Colors.plain.clear
                strokeWidth: 6 * control.k
                fillColor: Colors.plain.clear
                capStyle: ShapePath.RoundCap
                joinStyle: ShapePath.RoundJoin

                PathAngleArc {
                    centerX: 48 * control.k
                    centerY: 48 * control.k
                    radiusX: 32 * control.k
                    radiusY: 32 * control.k
                    startAngle: control.ringStart
                    sweepAngle: Math.max(0, control.ringSweep)
                }
            }

            ShapePath {
                objectName: "stem"
                strokeColor: glyphLayer.stemBottom > glyphLayer.stemTop + 0.001 ? control.strokeColor : Colors.plain.clear
                strokeWidth: 6 * control.k
                fillColor: Colors.plain.clear
                capStyle: ShapePath.RoundCap
                startX: 48 * control.k
                startY: glyphLayer.stemTop * control.k

                PathLine {
                    x: 48 * control.k
                    y: glyphLayer.stemBottom * control.k
                }
            }
        }
    }

    Component {
        id: glowEffect

        DropShadow {
            objectName: "glow"
            color: Qt.rgba(control.activeColor.r, control.activeColor.g, control.activeColor.b,
                           control.glowStrength)
            horizontalOffset: 0
            verticalOffset: 0
            radius: 20 * control.k
            samples: 41
            spread: 0.1
            transparentBorder: true
        }
    }

    // One clock for every spoke and the stem's pulse.
    NumberAnimation {
        id: spinnerClock
        target: control
        property: "loopPhase"
        from: 0
        to: 1
        duration: 766
        loops: Animation.Infinite
        running: control.connecting && control.visible
    }

    SequentialAnimation {
        id: pressAnimation
        NumberAnimation {
            target: control
            property: "pressScale"
            to: 0.85
            duration: 333
            easing.type: Easing.InOutCubic
        }
        NumberAnimation {
            target: control
            property: "pressScale"
            to: 1
            duration: 333
            easing.type: Easing.InOutCubic
        }
    }

    states: [
        State {
            name: "off"
            PropertyChanges {
                target: control
                arcProgress: 1
                arcErase: 0
                stemProgress: 1
                stemRetract: 0
                spinnerOpacity: 0
                strokeColor: control.idleColor
                glowStrength: 0
            }
        },
        State {
            name: "connecting"
            PropertyChanges {
                target: control
                arcProgress: 1
                arcErase: 1
                stemProgress: 1
                stemRetract: 1
                spinnerOpacity: 1
                strokeColor: control.idleColor
                glowStrength: 0
            }
        },
        State {
            name: "connected"
            PropertyChanges {
                target: control
                arcProgress: 1
                arcErase: 0
                stemProgress: 1
                stemRetract: 0
                spinnerOpacity: 0
                strokeColor: control.activeColor
                glowStrength: 1
            }
        }
    ]

    transitions: [
        Transition {
            from: "off"
            to: "connecting"
            SequentialAnimation {
                ParallelAnimation {
                    NumberAnimation { property: "arcErase"; duration: 320; easing.type: Easing.InOutCubic }
                    NumberAnimation { property: "stemRetract"; duration: 380; easing.type: Easing.InOutCubic }
                }
                NumberAnimation { property: "spinnerOpacity"; duration: 220 }
            }
        },
        Transition {
            from: "connecting"
            to: "connected"
            SequentialAnimation {
                NumberAnimation { property: "spinnerOpacity"; duration: 200 }
                // The ring redraws from the right lip.
                PropertyAction { property: "arcProgress"; value: 0 }
                PropertyAction { property: "arcErase"; value: 0 }
                ParallelAnimation {
                    NumberAnimation { property: "stemRetract"; duration: 380; easing.type: Easing.InOutCubic }
                    NumberAnimation { property: "arcProgress"; from: 0; duration: 520; easing.type: Easing.OutCubic }
                    ColorAnimation { property: "strokeColor"; duration: 520 }
                    NumberAnimation { property: "glowStrength"; duration: 640; easing.type: Easing.OutCubic }
                }
            }
        },
        Transition {
            from: "connected"
            to: "off"
            // A recolour only: the ring is whole in both.
            ParallelAnimation {
                ColorAnimation { property: "strokeColor"; duration: 420 }
                NumberAnimation { property: "glowStrength"; duration: 320; easing.type: Easing.OutCubic }
            }
        },
        Transition {
            from: "connecting"
            to: "off"
            SequentialAnimation {
                NumberAnimation { property: "spinnerOpacity"; duration: 180 }
                PropertyAction { property: "arcProgress"; value: 0 }
                PropertyAction { property: "arcErase"; value: 0 }
                ParallelAnimation {
                    NumberAnimation { property: "stemRetract"; duration: 360; easing.type: Easing.InOutCubic }
                    NumberAnimation { property: "arcProgress"; from: 0; duration: 420; easing.type: Easing.InOutCubic }
                    ColorAnimation { property: "strokeColor"; duration: 360 }
                    NumberAnimation { property: "glowStrength"; duration: 300 }
                }
            }
        },
        Transition {
            // Every other change, the first entry at creation included.
            from: "*"
            to: "*"
            ParallelAnimation {
                NumberAnimation {
                    properties: "arcProgress,arcErase,stemProgress,stemRetract"
                    duration: 360
                    easing.type: Easing.InOutCubic
                }
                NumberAnimation { property: "spinnerOpacity"; duration: 200 }
                ColorAnimation { property: "strokeColor"; duration: 360 }
                NumberAnimation { property: "glowStrength"; duration: 360 }
            }
        }
    ]
}
