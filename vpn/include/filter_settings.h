#pragma once

// The checked writers of the VPN filter state, for the root controller's
// filter slots: they keep only values the tunnel documents can carry, log
// what they store and replace the state's values (singbox_filter_rules.h).
// Each returns what it stored.

#include <string>
#include <utility>
#include <vector>

#include <QString>
#include <QStringList>

namespace tarvel::vpn {

constexpr int kMaxFilterLists = 10;
constexpr int kMaxHostNameLength = 253;

// A letter or digit first and last, letters, digits, dots and hyphens
// between, at most 253 characters.
bool isHostName(const QString& text);
// The same, with colons allowed between (IPv6 addresses).
bool isHostOrAddress(const QString& text);

// What the allowed-domain list keeps of an entry: trimmed and lower-cased,
// a host name with a dot.
bool isAllowedDomain(const QString& text);
// Trimmed, lower-cased host names that contain a dot, in the given order.
std::vector<std::string> setAllowedDomains(const QStringList& domains);
// Each value kept when it is a host name or address, else stored empty.
std::pair<std::string, std::string> setDnsProvider(const QString& doh, const QString& plain);
// At most ten addresses beginning "https://", in order; the folder of their
// files becomes filterListsFolder().
std::vector<std::string> setFilterLists(const QStringList& urls);

// The application's writable data folder followed by "/vpn/filters".
std::string filterListsFolder();

} // namespace tarvel::vpn
