#pragma once

// msgpack forms of payload values and records, on msgpack-c. Include this
// only where values are packed or decoded: it pulls in msgpack-c.
//
// Value kinds: texts are str (bin accepted when read), byte strings bin (str
// accepted), types with a msgpack form of their own (ids, big numbers) that
// form, a bin being read like a str, integers the
// smallest msgpack integer (range-checked when read, unsigned types refuse
// negatives), flags true/false only, optionals nil or the value, fixed byte
// arrays bin of N (at most N bytes read, the rest left zero), lists and sets
// arrays, maps maps (a repeated key keeps the last value), pairs arrays of
// exactly 2, tuples arrays read as far as they reach. A reflected record is
// a "record list": an array of at least as many elements as it has wire
// members, element i read into member i, further elements ignored.
//
// A record with a form of its own provides, found by argument-dependent
// lookup, `void ostrel_msgpack_read(const msgpack::object&, T&)` and
// `template <typename S> void ostrel_msgpack_write(msgpack::packer<S>&, const T&)`.

#include <cstdint>
#include <limits>
#include <string>
#include <tuple>
#include <type_traits>

#include <msgpack.hpp>

#include "utils/expected.h"
#include "utils/logs_manager.h"
#include "utils/ostrel_magic.h"

namespace MessagePack {

enum class DeserializeError : std::int32_t {
    EmptyData = 0,
    UnpackError = 1,
};
OSTREL_REFLECT_ENUM(DeserializeError, EmptyData, UnpackError)

namespace wire {

[[noreturn]] inline void type_error() { throw msgpack::type_error(); }

inline void expect_array(const msgpack::object& object, std::uint32_t at_least) {
    if (object.type != msgpack::type::ARRAY || object.via.array.size < at_least) type_error();
}

// The bytes of a str or bin.
inline std::string_view raw_text(const msgpack::object& object) {
    if (object.type == msgpack::type::STR) return {object.via.str.ptr, object.via.str.size};
    if (object.type == msgpack::type::BIN) return {object.via.bin.ptr, object.via.bin.size};
    type_error();
}

template <typename I>
I read_integer(const msgpack::object& object) {
    if (object.type == msgpack::type::POSITIVE_INTEGER) {
        if (object.via.u64 > static_cast<std::uint64_t>(std::numeric_limits<I>::max())) type_error();
        return static_cast<I>(object.via.u64);
    }
    if constexpr (std::is_signed_v<I>) {
        if (object.type == msgpack::type::NEGATIVE_INTEGER) {
            if (object.via.i64 < static_cast<std::int64_t>(std::numeric_limits<I>::min())) type_error();
            return static_cast<I>(object.via.i64);
        }
    }
    type_error();
}

template <typename V>
void read(const msgpack::object& object, V& out);
template <typename S, typename V>
void write(msgpack::packer<S>& packer, const V& value);

template <typename T>
concept OwnReader = requires(const msgpack::object& object, T& out) { ostrel_msgpack_read(object, out); };
template <typename T>
concept OwnWriter = requires(msgpack::packer<msgpack::sbuffer>& packer, const T& value) {
    ostrel_msgpack_write(packer, value);
};

template <typename T>
constexpr std::uint32_t wire_size() {
    return static_cast<std::uint32_t>(std::tuple_size_v<decltype(ostrel_magic::wire_members<T>())>);
}

template <typename T>
concept RecordList = ostrel_magic::Reflected<T> || ostrel_magic::HasWireMembers<T>;

template <typename T>
void read_record_list(const msgpack::object& object, T& out) {
    expect_array(object, wire_size<T>());
    const msgpack::object* element = object.via.array.ptr;
    std::apply([&](const auto&... member) { (read(*element++, out.*(member.pointer)), ...); },
               ostrel_magic::wire_members<T>());
}

template <typename S, typename T>
void write_record_list(msgpack::packer<S>& packer, const T& value) {
    packer.pack_array(wire_size<T>());
    std::apply([&](const auto&... member) { (write(packer, value.*(member.pointer)), ...); },
               ostrel_magic::wire_members<T>());
}

template <typename Tuple, std::size_t... I>
void read_tuple(const msgpack::object& object, Tuple& out, std::index_sequence<I...>) {
    if (object.type != msgpack::type::ARRAY) type_error();
    const std::uint32_t size = object.via.array.size;
    ((I < size ? read(object.via.array.ptr[I], std::get<I>(out)) : void()), ...);
}

inline std::uint32_t checked_size(std::size_t size) {
    if (size > std::numeric_limits<std::uint32_t>::max())
        throw msgpack::container_size_overflow("container size overflow");
    return static_cast<std::uint32_t>(size);
}

template <typename V>
struct is_tuple : std::false_type {};
template <typename... A>
struct is_tuple<std::tuple<A...>> : std::true_type {};

template <typename V>
void read(const msgpack::object& object, V& out) {
    using namespace ostrel_magic;
    if constexpr (OwnReader<V>) {
        ostrel_msgpack_read(object, out);
    } else if constexpr (std::is_same_v<V, std::string>) {
        out.assign(raw_text(object));
    } else if constexpr (std::is_same_v<V, std::vector<std::uint8_t>>) {
        const std::string_view bytes = raw_text(object);
        out.assign(bytes.begin(), bytes.end());
    } else if constexpr (std::is_same_v<V, bool>) {
        if (object.type != msgpack::type::BOOLEAN) type_error();
        out = object.via.boolean;
    } else if constexpr (std::is_integral_v<V>) {
        out = read_integer<V>(object);
    } else if constexpr (std::is_enum_v<V>) {
        out = static_cast<V>(read_integer<std::underlying_type_t<V>>(object));
    } else if constexpr (is_optional<V>::value) {
        if (object.type == msgpack::type::NIL) {
            out.reset();
        } else {
            typename V::value_type inner{};
            read(object, inner);
            out = std::move(inner);
        }
    } else if constexpr (is_byte_array<V>::value) {
        const std::string_view bytes = raw_text(object);
        if (bytes.size() > out.size()) type_error();
        out = V{};
        std::copy(bytes.begin(), bytes.end(), out.begin());
    } else if constexpr (is_vector<V>::value || is_set<V>::value) {
        if (object.type != msgpack::type::ARRAY) type_error();
        V result;
        if constexpr (is_vector<V>::value) result.reserve(object.via.array.size);
        for (std::uint32_t i = 0; i < object.via.array.size; ++i) {
            typename V::value_type item{};
            read(object.via.array.ptr[i], item);
            if constexpr (is_vector<V>::value) {
                result.push_back(std::move(item));
            } else {
                // A record may hold a field as read that its copies recompute
                // (a transaction's hash); the set must be ordered by the copy
                // it keeps, so that copy is made before the insert.
                result.insert(typename V::value_type(std::move(item)));
            }
        }
        out = std::move(result);
    } else if constexpr (is_map<V>::value) {
        if (object.type != msgpack::type::MAP) type_error();
        V result;
        for (std::uint32_t i = 0; i < object.via.map.size; ++i) {
            typename V::key_type key{};
            read(object.via.map.ptr[i].key, key);
            typename V::mapped_type mapped{};
            read(object.via.map.ptr[i].val, mapped);
            result.insert_or_assign(typename V::key_type(std::move(key)), std::move(mapped));
        }
        out = std::move(result);
    } else if constexpr (is_pair<V>::value) {
        if (object.type != msgpack::type::ARRAY || object.via.array.size != 2) type_error();
        read(object.via.array.ptr[0], out.first);
        read(object.via.array.ptr[1], out.second);
    } else if constexpr (is_tuple<V>::value) {
        read_tuple(object, out, std::make_index_sequence<std::tuple_size_v<V>>{});
    } else if constexpr (RecordList<V>) {
        read_record_list(object, out);
    } else {
        // Types with a msgpack form of their own (ids, big numbers) travel as
        // a text; a bin holding it is accepted like a str.
        if (object.type == msgpack::type::BIN) {
            msgpack::object text;
            text.type = msgpack::type::STR;
            text.via.str.size = object.via.bin.size;
            text.via.str.ptr = object.via.bin.ptr;
            text.convert(out);
        } else {
            object.convert(out);
        }
    }
}

template <typename S, typename V>
void write(msgpack::packer<S>& packer, const V& value) {
    using namespace ostrel_magic;
    if constexpr (OwnWriter<V>) {
        ostrel_msgpack_write(packer, value);
    } else if constexpr (std::is_same_v<V, std::string>) {
        packer.pack_str(checked_size(value.size()));
        packer.pack_str_body(value.data(), static_cast<std::uint32_t>(value.size()));
    } else if constexpr (std::is_same_v<V, std::vector<std::uint8_t>> || is_byte_array<V>::value) {
        packer.pack_bin(checked_size(value.size()));
        packer.pack_bin_body(reinterpret_cast<const char*>(value.data()), static_cast<std::uint32_t>(value.size()));
    } else if constexpr (std::is_same_v<V, bool>) {
        value ? packer.pack_true() : packer.pack_false();
    } else if constexpr (std::is_integral_v<V>) {
        packer.pack(value);
    } else if constexpr (std::is_enum_v<V>) {
        packer.pack(static_cast<std::underlying_type_t<V>>(value));
    } else if constexpr (is_optional<V>::value) {
        if (value) {
            write(packer, *value);
        } else {
            packer.pack_nil();
        }
    } else if constexpr (is_vector<V>::value || is_set<V>::value) {
        packer.pack_array(checked_size(value.size()));
        for (const auto& element : value) write(packer, element);
    } else if constexpr (is_map<V>::value) {
        packer.pack_map(checked_size(value.size()));
        for (const auto& [key, mapped] : value) {
            write(packer, key);
            write(packer, mapped);
        }
    } else if constexpr (is_pair<V>::value) {
        packer.pack_array(2);
        write(packer, value.first);
        write(packer, value.second);
    } else if constexpr (is_tuple<V>::value) {
        packer.pack_array(static_cast<std::uint32_t>(std::tuple_size_v<V>));
        std::apply([&](const auto&... element) { (write(packer, element), ...); }, value);
    } else if constexpr (RecordList<V>) {
        write_record_list(packer, value);
    } else {
        packer.pack(value);
    }
}

} // namespace wire

void log_empty_input(const std::string& type);

// Limits that refuse, before anything is allocated, a container or text that
// declares more elements or bytes than the input holds: such input could
// never decode, and msgpack-c would otherwise reserve room for up to 2^32
// elements on the word of a five-byte header.
msgpack::unpack_limit limits_for(std::size_t input_size);

template <typename T>
Utils::expected<T, DeserializeError> deserialize(const std::string& bytes) {
    if (bytes.empty()) {
        log_empty_input(type_name<T>());
        return Utils::unexpected(DeserializeError::EmptyData);
    }
    try {
        const msgpack::object_handle handle =
            msgpack::unpack(bytes.data(), bytes.size(), nullptr, nullptr, limits_for(bytes.size()));
        T value{};
        wire::read(handle.get(), value);
        return value;
    } catch (...) {
        return Utils::unexpected(DeserializeError::UnpackError);
    }
}

// The msgpack bytes of a value, packed into a buffer that starts at 8192
// bytes. Throws msgpack::container_size_overflow past 2^32 - 1 elements.
template <typename T>
std::string serialize(const T& value) {
    msgpack::sbuffer buffer(8192);
    msgpack::packer<msgpack::sbuffer> packer(buffer);
    wire::write(packer, value);
    return std::string(buffer.data(), buffer.size());
}

} // namespace MessagePack

// msgpack-c's own entry points (msgpack::pack, object::as<T>) reach the same
// forms for reflected records.
namespace msgpack {
MSGPACK_API_VERSION_NAMESPACE(MSGPACK_DEFAULT_API_NS) {
namespace adaptor {

template <typename T>
struct convert<T, std::enable_if_t<MessagePack::wire::RecordList<T>>> {
    const msgpack::object& operator()(const msgpack::object& object, T& value) const {
        MessagePack::wire::read(object, value);
        return object;
    }
};

template <typename T>
struct pack<T, std::enable_if_t<MessagePack::wire::RecordList<T>>> {
    template <typename Stream>
    msgpack::packer<Stream>& operator()(msgpack::packer<Stream>& packer, const T& value) const {
        MessagePack::wire::write(packer, value);
        return packer;
    }
};

} // namespace adaptor
} // MSGPACK_API_VERSION_NAMESPACE(MSGPACK_DEFAULT_API_NS)
} // namespace msgpack
