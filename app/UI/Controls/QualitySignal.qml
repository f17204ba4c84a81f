import QtQuick
import QtQuick.Layouts
import Mirelk 1.0
import App 254.0

// Three signal bars beside a country, with an optional ping line under them.
// The level is also the number of lit bars; an unknown level keeps the last
// colours.
Item {
    id: signal

    property int qualityModel: 3
    property var excelent_quality: [Colors.quality_signal.excelent_quality_begin,
                                    Colors.quality_signal.excelent_quality_end]
    property var good_quality: [Colors.quality_signal.good_quality, Colors.quality_signal.good_quality]
    property var bad_quality: [Colors.quality_signal.bad_quality, Colors.quality_signal.bad_quality]
    property var colorQuality: excelent_quality
    property bool isShowPing: false
    property int pingMs: 87

    implicitWidth: 40
    implicitHeight: 40

    function changeColorSignalQuality() {
        if (qualityModel === 3)
            colorQuality = excelent_quality
        else if (qualityModel === 2)
            colorQuality = good_quality
        else if (qualityModel === 1)
            colorQuality = bad_quality
    }

    onQualityModelChanged: changeColorSignalQuality()

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Item {
            id: barArea
            objectName: "barArea"
            Layout.fillWidth: true
            Layout.preferredHeight: 24

            Component.onCompleted: signal.changeColorSignalQuality()

            Row {
                objectName: "bars"
                anchors.horizontalCenter: parent.horizontalCenter
                height: parent.height
                spacing: 2

                Repeater {
                    model: 3

                    Rectangle {
                        required property int index
                        readonly property bool lit: index + 1 <= signal.qualityModel

                        objectName: "bar" + index
                        anchors.bottom: parent.bottom
                        width: 4
                        height: barArea.height / 3 * (index + 1)
                        radius: 2
                        gradient: Gradient {
                            orientation: Gradient.Horizontal
                            GradientStop {
                                position: 0
                                color: lit ? signal.colorQuality[0] : Colors.quality_signal.signal_color
                            }
                            GradientStop {
                                position: 1
                                color: lit ? signal.colorQuality[1] : Colors.quality_signal.signal_color
                            }
                        }
                    }
                }
            }
        }

        ManropeText {
            objectName: "ping"
            Layout.fillWidth: true
            Layout.preferredHeight: 10
            visible: signal.isShowPing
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
