#pragma once

// Checks shared by the decoder fuzz targets. A decoder must never crash,
// leak or trip a sanitizer on any input. Beyond that, whatever it accepts
// must encode to bytes it accepts again, and every set of transactions in
// the result must be ordered by the transactions it holds.
//
// Records without decimal fractions must also re-encode to the same bytes
// (the first read may normalise: pad ids, drop repeats). Those with
// fractions are not held to that: a fraction's hex text of more than 60
// significant digits does not keep its value through a read.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <set>
#include <string>
#include <string_view>

#include "chain/transaction.h"
#include "utils/json_convert.h"
#include "utils/logs_manager.h"
#include "utils/message_pack.h"

namespace fuzz {

enum class Bytes { Same, MayDiffer };

inline void require(bool condition) {
    if (!condition) __builtin_trap();
}

inline void check_order(const std::set<Transaction>& transactions) {
    for (auto it = transactions.begin(); it != transactions.end(); ++it) {
        require(transactions.count(*it) == 1);
        const auto next = std::next(it);
        if (next != transactions.end()) require(*it < *next && !(*next < *it));
    }
}

// Records hand their sets of transactions to check_order.
template <typename T>
void check_invariants(const T&) {}

template <typename T, Bytes bytes>
void msgpack_round_trip(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const auto first = MessagePack::deserialize<T>(input);
    if (!first) return;
    check_invariants(*first);
    const std::string once = MessagePack::serialize(*first);
    const auto second = MessagePack::deserialize<T>(once);
    require(second.has_value());
    check_invariants(*second);
    if constexpr (bytes == Bytes::Same) require(MessagePack::serialize(*second) == once);
}

template <typename T, Bytes bytes>
void json_round_trip(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto first = json_convert::from_json_string<T>(input);
    if (!first) return;
    check_invariants(*first);
    const std::string once = json_convert::to_json_string(*first);
    const auto second = json_convert::from_json_string<T>(once);
    require(second.has_value());
    check_invariants(*second);
    if constexpr (bytes == Bytes::Same) require(json_convert::to_json_string(*second) == once);
}

} // namespace fuzz
