import QtQuick
import Mirelk 1.0

// One glyph of the icon font, centred in its box; pages set the glyph, its
// colour and its size.
Text {
    font.family: IcoMoon.iconmoon
    text: IcoMoon.funnel
    verticalAlignment: Text.AlignVCenter
    horizontalAlignment: Text.AlignHCenter
}
