#pragma once

// The node's own outside contacts, as settings of the program's store: the
// two geo-IP services that give the node its public address and country
// ("network/geoIpPrimary", "network/geoIpSecondary": base addresses, https,
// or http to loopback) and UPnP port mapping on a home LAN ("network/upnp",
// true or false). Empty and off unless configured: the country is then the
// fallback and no port is mapped. Both start-ups read them before the node
// starts and apply them to the network layer.

#include <QString>

#include "network/country_lookup.h"

struct NodeOutsideSettings {
    CountryLookup::Services geoIp;
    bool upnp = false;

    // The store's values; an address that is not allowed counts as empty
    // (with one Warning).
    static NodeOutsideSettings fromStore();

    // Hands the values to the country lookup and the port mapping, and says
    // in one line each what is off.
    void apply() const;

    // The settings and their meaning, for the console's --help.
    static QString helpText();
};
