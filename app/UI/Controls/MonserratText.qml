import QtQuick
import Mirelk 1.0

// A plain text item in Montserrat.
Text {
    font.family: Montserrat.monserrat
}
