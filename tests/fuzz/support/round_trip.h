#pragma once

// Checks shared by the decoder fuzz targets. A decoder must never crash,
// leak or trip a sanitizer on any input; beyond that, whatever it accepts
// must encode to bytes it reads back, and the second encoding must equal the
// first (the first read may normalise: pad ids, drop repeats).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "utils/json_convert.h"
#include "utils/logs_manager.h"
#include "utils/message_pack.h"

namespace fuzz {

inline void require(bool condition) {
    if (!condition) __builtin_trap();
}

template <typename T>
void msgpack_round_trip(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const auto first = MessagePack::deserialize<T>(input);
    if (!first) return;
    const std::string once = MessagePack::serialize(*first);
    const auto second = MessagePack::deserialize<T>(once);
    require(second.has_value());
    require(MessagePack::serialize(*second) == once);
}

template <typename T>
void json_round_trip(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto first = json_convert::from_json_string<T>(input);
    if (!first) return;
    const std::string once = json_convert::to_json_string(*first);
    const auto second = json_convert::from_json_string<T>(once);
    require(second.has_value());
    require(json_convert::to_json_string(*second) == once);
}

} // namespace fuzz
