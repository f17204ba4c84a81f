import QtQuick
import Mirelk 1.0

// A fade over one edge of the wallet page's list: at the top once the
// content has scrolled under it, at the bottom always.
Rectangle {
    id: shadow

    // The top edge's fade darkens upwards, the bottom edge's downwards.
    property bool atTop: true

    height: 40
    gradient: Gradient {
        GradientStop { position: 0.0; color: shadow.atTop ? Colors.wallet.shadow : Colors.wallet.shadow_20p }
        GradientStop { position: shadow.atTop ? 0.7 : 0.3; color: Colors.wallet.shadow_60p }
        GradientStop { position: 1.0; color: shadow.atTop ? Colors.wallet.shadow_20p : Colors.wallet.shadow }
    }
}
