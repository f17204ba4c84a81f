#pragma once

// JSON forms of reflected records (utils/ostrel_magic.h), on Boost.JSON.
// Include this only where records are read or written as JSON: it pulls in
// Boost.JSON.
//
// Reading starts from a default-constructed record and takes, member by
// member in list order, the keys that are present; unknown keys are ignored.
// Writing stores every member whose JSON is not null, in list order. Readers
// throw; only the entry points (json_convert::from_json_string and
// Utils::from_json) catch, log and return the failure's text.

#include <array>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>
#include <boost/json/value_from.hpp>
#include <boost/json/value_to.hpp>

#include "utils/expected.h"
#include "utils/logs_manager.h"
#include "utils/ostrel_magic.h"

namespace json_convert::detail {

// Helpers with a fixed body, in json_convert.cpp.
std::int64_t read_integer(const boost::json::value& value);
std::uint64_t read_unsigned(const boost::json::value& value);
bool read_bool(const boost::json::value& value);
std::string read_string(const boost::json::value& value);
// The number an enum member holds: a signed integer, or a text read the way
// std::stoll reads it (with this system's own failure texts).
std::int64_t read_enum_number(const boost::json::value& value);
// Base64url without padding; "base 64 decode error" on undecodable text.
void read_bytes(const boost::json::value& value, std::uint8_t* data, std::size_t size);
boost::json::value write_bytes(const std::uint8_t* data, std::size_t size);

template <std::size_t N>
std::array<std::uint8_t, N> array_uint8_from_json(const boost::json::value& value) {
    std::array<std::uint8_t, N> bytes{};
    read_bytes(value, bytes.data(), N);
    return bytes;
}

template <std::size_t N>
boost::json::value array_uint8_to_json(const std::array<std::uint8_t, N>& bytes) {
    return write_bytes(bytes.data(), N);
}

template <typename T>
T from_json_impl(const boost::json::value& value);
template <typename T>
boost::json::value to_json_impl(const T& value);

template <typename V>
void read_value(const boost::json::value& json, V& out) {
    using namespace ostrel_magic;
    if constexpr (std::is_same_v<V, std::string>) {
        out = read_string(json);
    } else if constexpr (std::is_same_v<V, bool>) {
        out = read_bool(json);
    } else if constexpr (std::is_integral_v<V> && std::is_unsigned_v<V>) {
        out = static_cast<V>(read_unsigned(json));
    } else if constexpr (std::is_integral_v<V>) {
        out = static_cast<V>(read_integer(json));
    } else if constexpr (std::is_enum_v<V>) {
        out = static_cast<V>(read_enum_number(json));
    } else if constexpr (is_optional<V>::value) {
        if (json.is_null()) {
            out.reset();
        } else {
            typename V::value_type inner{};
            read_value(json, inner);
            out = std::move(inner);
        }
    } else if constexpr (is_byte_array<V>::value) {
        out = V{};
        read_bytes(json, out.data(), out.size());
    } else if constexpr (is_vector<V>::value || is_set<V>::value) {
        const boost::json::array& array = json.as_array();
        V result;
        if constexpr (is_vector<V>::value) result.reserve(array.size());
        for (const boost::json::value& element : array) {
            typename V::value_type item{};
            read_value(element, item);
            if constexpr (is_vector<V>::value) {
                result.push_back(std::move(item));
            } else {
                // Ordered by the copy the set keeps (see message_pack.h).
                result.insert(typename V::value_type(std::move(item)));
            }
        }
        out = std::move(result);
    } else if constexpr (is_map<V>::value) {
        const boost::json::object& object = json.as_object();
        V result;
        for (const auto& entry : object) {
            typename V::key_type key{};
            read_value(boost::json::value(entry.key()), key);
            typename V::mapped_type mapped{};
            read_value(entry.value(), mapped);
            result.insert_or_assign(std::move(key), std::move(mapped));
        }
        out = std::move(result);
    } else if constexpr (Reflected<V>) {
        out = from_json_impl<V>(json);
    } else {
        // Types with a JSON form of their own (ids, big numbers).
        out = boost::json::value_to<V>(json);
    }
}

template <typename V>
boost::json::value write_value(const V& value) {
    using namespace ostrel_magic;
    if constexpr (std::is_same_v<V, std::string>) {
        return boost::json::value(value);
    } else if constexpr (std::is_same_v<V, bool>) {
        return boost::json::value(value);
    } else if constexpr (std::is_integral_v<V> && std::is_unsigned_v<V>) {
        return boost::json::value(static_cast<std::uint64_t>(value));
    } else if constexpr (std::is_integral_v<V>) {
        return boost::json::value(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_enum_v<V>) {
        return boost::json::value(static_cast<std::int64_t>(value));
    } else if constexpr (is_optional<V>::value) {
        return value ? write_value(*value) : boost::json::value(nullptr);
    } else if constexpr (is_byte_array<V>::value) {
        return write_bytes(value.data(), value.size());
    } else if constexpr (is_vector<V>::value || is_set<V>::value) {
        boost::json::array array;
        array.reserve(value.size());
        for (const auto& element : value) {
            boost::json::value json = write_value(element);
            if (!json.is_null()) array.push_back(std::move(json));
        }
        return array;
    } else if constexpr (is_map<V>::value) {
        boost::json::object object;
        for (const auto& [key, mapped] : value) {
            const boost::json::value key_json = write_value(key);
            object.insert_or_assign(key_json.as_string(), write_value(mapped));
        }
        return object;
    } else if constexpr (Reflected<V>) {
        return to_json_impl(value);
    } else {
        return boost::json::value_from(value);
    }
}

template <typename T>
T from_json_impl(const boost::json::value& value) {
    const boost::json::object& object = value.as_object();
    T record{};
    std::apply(
        [&](const auto&... member) {
            (
                [&] {
                    const auto it = object.find(clean_member_name(member.name));
                    if (it != object.end()) read_value(it->value(), record.*(member.pointer));
                }(),
                ...);
        },
        ostrel_magic::members<T>());
    return record;
}

template <typename T>
boost::json::value to_json_impl(const T& record) {
    boost::json::object object;
    std::apply(
        [&](const auto&... member) {
            (
                [&] {
                    boost::json::value json = write_value(record.*(member.pointer));
                    if (!json.is_null()) object.emplace(clean_member_name(member.name), std::move(json));
                }(),
                ...);
        },
        ostrel_magic::members<T>());
    return object;
}

// What a failure log shows of an input: the text itself, or its first
// kLoggedInputBytes bytes and its size when it is longer (peer input may be
// up to a MiB).
inline constexpr std::size_t kLoggedInputBytes = 256;
std::string logged_input(std::string_view text);

// Parses with the library's defaults (nesting depth 32, no comments, no
// trailing commas, invalid UTF-8 refused); throws on failure.
boost::json::value parse(std::string_view text);

} // namespace json_convert::detail

namespace json_convert {

template <typename T>
Utils::expected<T, std::string> from_json_string(std::string_view text) {
    std::string error;
    try {
        return detail::from_json_impl<T>(detail::parse(text));
    } catch (const std::exception& e) {
        error = e.what();
    } catch (...) {
        error = "unknown error";
    }
    // Records that hold secret keys keep their input out of the log.
    const std::string shown = ostrel_magic::carries_secret<T>() ? std::string() : detail::logged_input(text);
    LOG_MESSAGE(LogLevel::Warning, "Json deserialize error: {}, data: {}", error, shown);
    return Utils::unexpected(std::move(error));
}

template <typename T>
std::string to_json_string(const T& record) {
    return boost::json::serialize(detail::to_json_impl(record));
}

} // namespace json_convert

namespace Utils {

template <typename T>
Utils::expected<T, std::string> from_json(std::string_view text) {
    return json_convert::from_json_string<T>(text);
}

// The JSON value that a reflected member of the given type reads, made from
// the text of a database cell: null for an empty cell, else a number, a
// boolean or a text by the type's readable name.
boost::json::value dbrow_value_to_json(const std::string& cell, const std::type_info& type);

} // namespace Utils
