import QtQuick
import Mirelk 1.0

// Plain text in the Manrope family, as ManropeText draws it.
Text {
    font.family: Montserrat.manrope
}
