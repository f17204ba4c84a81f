#pragma once

// The VPN page's QML types ("Mirelk" 1.0) whose classes live in the
// Quick-free library, which links nothing of QML: the client layer's module
// names them from here.

#include <QtQml/qqml.h>

#include "SRC/vpnpage/connect_status.h"
#include "SRC/vpnpage/country_filter_model.h"

struct ConnectStatusForeign {
    Q_GADGET
    QML_FOREIGN(ConnectStatus)
    QML_NAMED_ELEMENT(ConnectStatus)
};

struct CountryFilterModelForeign {
    Q_GADGET
    QML_FOREIGN(CountryFilterModel)
    QML_NAMED_ELEMENT(CountryFilterModel)
};
