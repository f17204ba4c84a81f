import QtQuick
import Mirelk 1.0

// The text item of nearly every page: plain text in Manrope.
Text {
    font.family: Montserrat.manrope
}
