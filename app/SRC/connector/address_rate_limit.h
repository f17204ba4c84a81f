#pragma once

// Counts what each remote address asks for within a sliding window and
// refuses what goes past the allowance. The table of addresses is bounded
// too: while it is full, a new address gets nothing until an old one ages
// out, so many addresses cannot grow it.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>

#include <QString>

class AddressRateLimit {
public:
    AddressRateLimit(int allowance, std::chrono::milliseconds window, std::size_t maxAddresses);

    // True, and counted, when `address` has had fewer than the allowance
    // within the window ending at nowMs (a monotonic clock).
    bool take(const QString& address, std::int64_t nowMs);

private:
    void forgetBefore(std::int64_t cutoff);

    int m_allowance;
    std::int64_t m_windowMs;
    std::size_t m_maxAddresses;
    std::map<QString, std::deque<std::int64_t>> m_taken;
};
