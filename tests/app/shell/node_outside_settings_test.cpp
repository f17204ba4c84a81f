// The node's outside contacts as the settings store holds them: addresses
// that are not allowed count as empty, UPnP is on only when said so, and
// applying hands both to the network layer.

#include <string>

#include <QCoreApplication>
#include <QSettings>

#include <gtest/gtest.h>

#include "SRC/app_identity.h"
#include "SRC/shell/node_outside_settings.h"
#include "network/port_mapping.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

// Takes the settings through a table of stored values: a row is written to a QSettings store in a
// temporary folder, read back with fromStore and handed on with apply, after which CountryLookup
// and PortMapping must give the values the row expects. The store and the network layer's values
// are shared by the whole process, so a row starts by clearing the store, and the test ends by
// clearing it again and applying default settings.
struct Case {
    const char* primary;   // nullptr: not set
    const char* secondary;
    const char* upnp;
    const char* primaryRead;
    const char* secondaryRead;
    bool upnpRead;
};

TEST(NodeOutsideSettings, ReadCheckedAndApplied) {
    const test_support::TempDir dir;
    // The path and both names decide which file QSettings() opens, so they are set before the
    // first store is made; otherwise clear() would empty the settings of whoever runs the test.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString((dir / "config").string()));
    QCoreApplication::setOrganizationName(AppIdentity::kOrganization);
    QCoreApplication::setApplicationName(AppIdentity::kConsoleApplication);
    const Case cases[] = {
        {nullptr, nullptr, nullptr, "", "", false},
        {"https://geo.example.test", "http://127.0.0.1:8080", "true", "https://geo.example.test",
         "http://127.0.0.1:8080", true},
        // Plain http to another host, another scheme or user info: ignored.
        {"http://geo.example.test", "ftp://127.0.0.1", "on", "", "", true},
        {"https://user@geo.example.test", "  ", "1", "", "", true},
        {"", "", "false", "", "", false},
        {"", "", "yes please", "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.primary ? c.primary : "-") + " " + (c.upnp ? c.upnp : "-"));
        {
            QSettings store;
            store.clear();
            // A nullptr leaves the key absent while "" stores an empty value; both must read back
            // as empty.
            if (c.primary) store.setValue(QStringLiteral("network/geoIpPrimary"), QString::fromUtf8(c.primary));
            if (c.secondary) store.setValue(QStringLiteral("network/geoIpSecondary"), QString::fromUtf8(c.secondary));
            if (c.upnp) store.setValue(QStringLiteral("network/upnp"), QString::fromUtf8(c.upnp));
        }
        const NodeOutsideSettings settings = NodeOutsideSettings::fromStore();
        EXPECT_EQ(settings.geoIp.primary.toStdString(), c.primaryRead);
        EXPECT_EQ(settings.geoIp.secondary.toStdString(), c.secondaryRead);
        EXPECT_EQ(settings.upnp, c.upnpRead);
        test_support::LogCapture log;
        settings.apply();
        EXPECT_EQ(CountryLookup::services().primary.toStdString(), c.primaryRead);
        EXPECT_EQ(CountryLookup::services().secondary.toStdString(), c.secondaryRead);
        EXPECT_EQ(PortMapping::enabled(), c.upnpRead);
        // The message is expected only when both addresses read as empty: the second row keeps two
        // and must not log it, the third has both refused and must.
        const bool noService = std::string(c.primaryRead).empty() && std::string(c.secondaryRead).empty();
        EXPECT_EQ(log.text().find("No geo-IP service is configured") != std::string::npos, noService) << log.text();
    }
    QSettings().clear();
    NodeOutsideSettings{}.apply();
}

TEST(NodeOutsideSettings, HelpNamesEverySetting) {
    const QString help = NodeOutsideSettings::helpText();
    for (const char* key : {"network/geoIpPrimary", "network/geoIpSecondary", "network/upnp"})
        EXPECT_TRUE(help.contains(QLatin1String(key))) << key;
}

} // namespace
