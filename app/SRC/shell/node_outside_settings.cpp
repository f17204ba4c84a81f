/*
 * Reads the geo-IP addresses and the UPnP switch from the program's settings and passes them to
 * the network layer. fromStore() only reads and checks, and apply() is what changes the lookup and
 * the port mapping, so values take effect only once it is called. The key constants also feed the
 * log lines and the help text, which keeps the names the same in all three.
 */
#include "SRC/shell/node_outside_settings.h"

#include <QSettings>

#include "SRC/shell/service_url.h"
#include "network/port_mapping.h"
#include "utils/logs_manager.h"

namespace {

constexpr const char* kPrimary = "network/geoIpPrimary";
constexpr const char* kSecondary = "network/geoIpSecondary";
constexpr const char* kUpnp = "network/upnp";

QString serviceBase(const QSettings& store, const char* key) {
    // The key doubles as the setting's name in the warning about a refused address.
    const QUrl url = checkedServiceUrl(store.value(QLatin1String(key)).toString(), key);
    return url.isEmpty() ? QString() : url.toString(QUrl::FullyEncoded);
}

} // namespace

NodeOutsideSettings NodeOutsideSettings::fromStore() {
    // The default store is found by the organisation and application names, which must be set
    // before this.
    const QSettings store;
    NodeOutsideSettings settings;
    settings.geoIp.primary = serviceBase(store, kPrimary);
    settings.geoIp.secondary = serviceBase(store, kSecondary);
    // Case and outer spaces do not matter: " TRUE " turns it on, while "yes" or an absent key
    // leaves it off.
    const QString upnp = store.value(QLatin1String(kUpnp)).toString().trimmed().toLower();
    settings.upnp = upnp == QLatin1String("true") || upnp == QLatin1String("1") || upnp == QLatin1String("on");
    return settings;
}

void NodeOutsideSettings::apply() const {
    CountryLookup::set_services(geoIp);
    PortMapping::set_enabled(upnp);
    // One configured service is enough to keep this line out of the log.
    if (geoIp.primary.isEmpty() && geoIp.secondary.isEmpty())
        LOG_MESSAGE(LogLevel::Info, "[Network] No geo-IP service is configured ({}, {}); the country is \"{}\"",
                    kPrimary, kSecondary, CountryLookup::fallback_country);
    if (!upnp) LOG_MESSAGE(LogLevel::None, "[Network] UPnP port mapping is off ({})", kUpnp);
}

QString NodeOutsideSettings::helpText() {
    return QStringLiteral(
               "Settings (in the program's settings file, empty or off unless set):\n"
               "  %1=<base address>  first geo-IP service (https, or http to loopback)\n"
               "  %2=<base address>  second geo-IP service, asked when the first fails\n"
               "  %3=true|false  map the node's port on the home router by UPnP (off by default)")
        .arg(QLatin1String(kPrimary), QLatin1String(kSecondary), QLatin1String(kUpnp));
}
