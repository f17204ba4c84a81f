#pragma once

// The node's public address and the country it lies in, asked of two geo-IP
// JSON services: the first one, then the second when the first fails, and a
// fixed answer when both fail. A call blocks its thread (a local event loop
// lets that thread's other events run meanwhile) for at most one time limit
// per service asked. Countries found are kept for the process.

#include <optional>
#include <string>
#include <utility>

#include <QString>

#include "utils/expected.h"

class CountryLookup {
public:
    // Where the two services are: base addresses ("http://host[:port]" or
    // "https://host[:port]"), a setting of the process. An empty base is a
    // service not asked; both are empty unless configured.
    struct Services {
        QString primary;
        QString secondary;
    };

    // Longest wait for one service's whole answer.
    static constexpr int time_limit_ms = 4000;
    static constexpr char fallback_country[] = "Security";

    static void set_services(Services services);
    static Services services();

    explicit CountryLookup(Services services, int time_limit = time_limit_ms);

    // (address, country) of `ip`, or of the caller's own public address when
    // `ip` is empty; `secondary` starts at the second service. Never fails:
    // when no service answers, (ip, or `fallback_address` when ip is empty;
    // "Security").
    std::pair<QString, QString> request(const QString& ip, bool secondary, const QString& fallback_address) const;

    // Country names as the node shows them (a few official forms shortened).
    static QString normalised_country(const QString& name);
    // The country last found for an address in this process.
    static std::optional<QString> cached_country(const QString& address);

private:
    // One service's answer, or what went wrong.
    Utils::expected<std::pair<QString, QString>, std::string> ask(bool secondary, const QString& ip) const;

    Services m_services;
    int m_time_limit;
};
