import QtQuick
import Mirelk 1.0
import App 254.0

// The location card with the page's words on it: the user's pick and its
// node count, the call to pick a region, or local filtering's own name.
LocationCard {
    id: pickCard

    // The window's settings: texts follow its language.
    required property QtObject appSettings
    // A tunnel is up: with no pick its exit is named.
    property bool connected: false
    // Local filtering's name for itself, shown in local mode.
    property string localLabel: ""
    // The pick's node count in words.
    required property string nodesText

    title: {
        void pickCard.appSettings.lang
        if (pickCard.local)
            return pickCard.localLabel
        if (!pickCard.picked && !pickCard.connected)
            return qsTr("Select Region for connection")
        return Utils.mask(Utils.getCountryTranslation(pickCard.country), pickCard.masked)
    }
    subtitle: {
        void pickCard.appSettings.lang
        if (pickCard.local)
            return qsTr("locally, your location")
        return pickCard.picked ? pickCard.nodesText : ""
    }
}
