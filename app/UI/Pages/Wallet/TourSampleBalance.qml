import QtQuick
import Mirelk 1.0
import App 254.0

// The wallet walk-through's sample estimated balance, as large as the
// figure it stands for.
Item {
    id: sampleBalance
    objectName: "onboardingSampleBalance"
    // The window's phone layout.
    required property bool mobile
    width: sampleBalanceText.implicitWidth
    height: 40

    ManropeText {
        id: sampleBalanceText
        objectName: "onboardingSampleBalanceText"
        anchors.fill: parent
        font.pixelSize: 28
        font.bold: true
        color: Colors.def_color_text
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: sampleBalance.mobile ? Text.AlignHCenter : Text.AlignLeft
        textFormat: Text.PlainText
        text: "935.00 KELT"
    }
}
