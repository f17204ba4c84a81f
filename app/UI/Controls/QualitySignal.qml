import QtQuick
import Mirelk 1.0
import App 254.0

// Three signal bars beside a country, with an optional ping line under them.
// The level is also the number of lit bars; an unknown level keeps the last
// colours. Every country row has one, and a search makes the rows in view
// again at once: the bars are placed by hand, without layouts, and the lit
// ones share one gradient.
Item {
    id: signal

    property int qualityModel: 3
    // The lit bars' colours, left to right.
    property var colorQuality: [Colors.quality_signal.excelent_quality_begin,
                                Colors.quality_signal.excelent_quality_end]
    property bool isShowPing: false
    property int pingMs: 87

    implicitWidth: 40
    implicitHeight: 40

    onQualityModelChanged: {
        if (qualityModel === 3)
            colorQuality = [Colors.quality_signal.excelent_quality_begin, Colors.quality_signal.excelent_quality_end]
        else if (qualityModel === 2)
            colorQuality = [Colors.quality_signal.good_quality, Colors.quality_signal.good_quality]
        else if (qualityModel === 1)
            colorQuality = [Colors.quality_signal.bad_quality, Colors.quality_signal.bad_quality]
    }

    Gradient {
        id: litGradient
        orientation: Gradient.Horizontal
        GradientStop {
            position: 0
            color: signal.colorQuality[0]
        }
        GradientStop {
            position: 1
            color: signal.colorQuality[1]
        }
    }

    component Bar: Rectangle {
        required property int index
        objectName: "bar" + index
        x: 6 * index
        y: barArea.height - height
        width: 4
        height: barArea.height / 3 * (index + 1)
        radius: 2
        color: Colors.quality_signal.signal_color
        gradient: index + 1 <= signal.qualityModel ? litGradient : null
    }

    // The bars, with the ping line under them when it shows, in the middle
    // of the box.
    Item {
        id: barArea
        objectName: "barArea"
        width: signal.width
        height: 24
        y: (signal.height - height - (ping.visible ? ping.height : 0)) / 2

        Item {
            objectName: "bars"
            x: (parent.width - width) / 2
            width: 16
            height: parent.height

            Bar { index: 0 }
            Bar { index: 1 }
            Bar { index: 2 }
        }
    }

    // Made only while it shows: the rows of a country list never show it.
    Loader {
        id: ping
        y: barArea.y + barArea.height
        width: signal.width
        height: 10
        active: signal.isShowPing
        visible: active
        sourceComponent: ManropeText {
            objectName: "ping"
            text: {
                // Named so that the line is written again in a new language.
                void (typeof appSettings !== "undefined" && appSettings ? appSettings.lang : "")
                return qsTr("%1 ms").arg(signal.pingMs)
            }
            font.pixelSize: 12
            color: Colors.mining_text_color
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}
