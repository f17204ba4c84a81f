#pragma once

// Member lists of plain records and name tables of enums, written once per
// type, and what is derived from them here: the one-line text description of
// a record for log lines, the "Enum::Value" text of an enum and the fmt
// formatters of both. The JSON forms live in utils/json_convert.h and the
// msgpack forms in utils/message_pack.h, so that this header stays light.
//
// A record lists its members inside its class (private members included):
//
//     struct NodeId {
//         ActorId actor_id;
//         std::string node_identifier;
//         OSTREL_REFLECT(NodeId, actor_id, node_identifier)
//     };
//
// and an enum right after its declaration, in the same namespace:
//
//     enum class DagMode : std::int32_t { Full = 0, Light = 1 };
//     OSTREL_REFLECT_ENUM(DagMode, Full, Light)
//
// Enums declared inside a class use OSTREL_REFLECT_NESTED_ENUM in the class.
// Members that must never reach a log line (secret keys) are named once more
// with OSTREL_HIDDEN_MEMBERS; every record that holds such a member, directly
// or through containers, counts as a secret-carrying record.

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/format.h>

// ---------------------------------------------------------------------------
// Preprocessor iteration (up to 256 arguments).

#define OSTREL_MAGIC_PARENS ()
// Four levels of four rescans each: 4^4 = 256 steps of the iteration.
#define OSTREL_MAGIC_EXPAND(...) OSTREL_MAGIC_EXPAND4(OSTREL_MAGIC_EXPAND4(OSTREL_MAGIC_EXPAND4(OSTREL_MAGIC_EXPAND4(__VA_ARGS__))))
#define OSTREL_MAGIC_EXPAND4(...) OSTREL_MAGIC_EXPAND3(OSTREL_MAGIC_EXPAND3(OSTREL_MAGIC_EXPAND3(OSTREL_MAGIC_EXPAND3(__VA_ARGS__))))
#define OSTREL_MAGIC_EXPAND3(...) OSTREL_MAGIC_EXPAND2(OSTREL_MAGIC_EXPAND2(OSTREL_MAGIC_EXPAND2(OSTREL_MAGIC_EXPAND2(__VA_ARGS__))))
#define OSTREL_MAGIC_EXPAND2(...) OSTREL_MAGIC_EXPAND1(OSTREL_MAGIC_EXPAND1(OSTREL_MAGIC_EXPAND1(OSTREL_MAGIC_EXPAND1(__VA_ARGS__))))
#define OSTREL_MAGIC_EXPAND1(...) __VA_ARGS__
#define OSTREL_MAGIC_FOR_EACH(macro, ctx, ...)                                                                   \
    __VA_OPT__(OSTREL_MAGIC_EXPAND(OSTREL_MAGIC_FOR_EACH_STEP(macro, ctx, __VA_ARGS__)))
#define OSTREL_MAGIC_FOR_EACH_STEP(macro, ctx, first, ...)                                                       \
    macro(ctx, first) __VA_OPT__(, OSTREL_MAGIC_FOR_EACH_AGAIN OSTREL_MAGIC_PARENS(macro, ctx, __VA_ARGS__))
#define OSTREL_MAGIC_FOR_EACH_AGAIN() OSTREL_MAGIC_FOR_EACH_STEP

#define OSTREL_MAGIC_MEMBER_ENTRY(Type, m) ::ostrel_magic::Member<Type, decltype(Type::m)>{#m, &Type::m}
#define OSTREL_MAGIC_ENUM_ENTRY(Enum, v) ::ostrel_magic::EnumEntry<Enum>{Enum::v, #v}
#define OSTREL_MAGIC_NAME_ENTRY(ctx, m) std::string_view(#m)

// The member list of a record, in list order; placed inside the class.
#define OSTREL_REFLECT(Type, ...)                                                                                \
    friend auto ostrel_members(const Type*) noexcept {                                                         \
        return std::make_tuple(OSTREL_MAGIC_FOR_EACH(OSTREL_MAGIC_MEMBER_ENTRY, Type, __VA_ARGS__));           \
    }

// The wire order of a record's msgpack array when it differs from its member
// list (or when the record has no member list); placed inside the class.
#define OSTREL_WIRE_MEMBERS(Type, ...)                                                                           \
    friend auto ostrel_wire_members(const Type*) noexcept {                                                    \
        return std::make_tuple(OSTREL_MAGIC_FOR_EACH(OSTREL_MAGIC_MEMBER_ENTRY, Type, __VA_ARGS__));           \
    }

// Marks a record whose msgpack form is a define list (read as far as the
// array reaches) rather than a record list; placed inside the class.
#define OSTREL_DEFINE_LIST(Type)                                                                                 \
    friend constexpr bool ostrel_define_list(const Type*) noexcept { return true; }

// Members left out of the text description; placed inside the class.
#define OSTREL_HIDDEN_MEMBERS(Type, ...)                                                                         \
    friend constexpr auto ostrel_hidden_members(const Type*) noexcept {                                        \
        return std::array{OSTREL_MAGIC_FOR_EACH(OSTREL_MAGIC_NAME_ENTRY, Type, __VA_ARGS__)};                  \
    }

#define OSTREL_MAGIC_ENUM_BODY(Enum, ...)                                                                        \
    static constexpr ::ostrel_magic::EnumEntry<Enum> entries[] = {                                             \
        OSTREL_MAGIC_FOR_EACH(OSTREL_MAGIC_ENUM_ENTRY, Enum, __VA_ARGS__)};                                    \
    return ::ostrel_magic::EnumInfo<Enum>{::ostrel_magic::unqualified_name(#Enum), std::span(entries)};

// The name table of an enum declared at namespace scope; placed after it in
// the same namespace.
#define OSTREL_REFLECT_ENUM(Enum, ...)                                                                           \
    [[maybe_unused]] inline ::ostrel_magic::EnumInfo<Enum> ostrel_enum_info(const Enum*) noexcept {            \
        OSTREL_MAGIC_ENUM_BODY(Enum, __VA_ARGS__)                                                              \
    }

// The name table of an enum declared inside a class; placed in that class.
#define OSTREL_REFLECT_NESTED_ENUM(Enum, ...)                                                                    \
    friend ::ostrel_magic::EnumInfo<Enum> ostrel_enum_info(const Enum*) noexcept {                             \
        OSTREL_MAGIC_ENUM_BODY(Enum, __VA_ARGS__)                                                              \
    }

namespace ostrel_magic {

template <typename Owner, typename M>
struct Member {
    using owner_type = Owner;
    using value_type = M;
    const char* name;
    M Owner::*pointer;
};

template <typename E>
struct EnumEntry {
    E value;
    std::string_view name;
};

template <typename E>
struct EnumInfo {
    std::string_view name;
    std::span<const EnumEntry<E>> entries;
};

constexpr std::string_view unqualified_name(std::string_view name) noexcept {
    const auto colon = name.rfind("::");
    return colon == std::string_view::npos ? name : name.substr(colon + 2);
}

template <typename T>
concept Reflected = requires(const T* p) { ostrel_members(p); };

template <typename T>
concept HasWireMembers = requires(const T* p) { ostrel_wire_members(p); };

template <typename E>
concept ReflectedEnum = std::is_enum_v<E> && requires(const E* p) { ostrel_enum_info(p); };

template <typename T>
concept IsDefineList = requires(const T* p) { ostrel_define_list(p); };

template <typename T>
concept HasHiddenMembers = requires(const T* p) { ostrel_hidden_members(p); };

template <Reflected T>
auto members() noexcept {
    return ostrel_members(static_cast<const T*>(nullptr));
}

// The msgpack array order: the wire list when the record has one, else the
// member list.
template <typename T>
auto wire_members() noexcept {
    if constexpr (HasWireMembers<T>) {
        return ostrel_wire_members(static_cast<const T*>(nullptr));
    } else {
        return ostrel_members(static_cast<const T*>(nullptr));
    }
}

template <ReflectedEnum E>
EnumInfo<E> enum_info() noexcept {
    return ostrel_enum_info(static_cast<const E*>(nullptr));
}

template <typename T>
bool is_hidden_member(std::string_view name) noexcept {
    if constexpr (HasHiddenMembers<T>) {
        for (std::string_view hidden : ostrel_hidden_members(static_cast<const T*>(nullptr)))
            if (hidden == name) return true;
    }
    (void)name;
    return false;
}

template <typename T>
struct is_optional : std::false_type {};
template <typename V>
struct is_optional<std::optional<V>> : std::true_type {};

template <typename T>
struct is_vector : std::false_type {};
template <typename V, typename A>
struct is_vector<std::vector<V, A>> : std::true_type {};

template <typename T>
struct is_set : std::false_type {};
template <typename V, typename C, typename A>
struct is_set<std::set<V, C, A>> : std::true_type {};

template <typename T>
struct is_map : std::false_type {};
template <typename K, typename V, typename C, typename A>
struct is_map<std::map<K, V, C, A>> : std::true_type {};
template <typename K, typename V, typename H, typename E, typename A>
struct is_map<std::unordered_map<K, V, H, E, A>> : std::true_type {};

template <typename T>
struct is_pair : std::false_type {};
template <typename A, typename B>
struct is_pair<std::pair<A, B>> : std::true_type {};

template <typename T>
struct is_byte_array : std::false_type {};
template <std::size_t N>
struct is_byte_array<std::array<std::uint8_t, N>> : std::true_type {};

// Whether a type holds, anywhere inside it, a member that is hidden from the
// text description (a secret key). Such records also keep their input out of
// the JSON reader's failure log.
template <typename T>
constexpr bool carries_secret();

namespace detail {
template <typename Tuple, std::size_t... I>
constexpr bool any_member_carries_secret(std::index_sequence<I...>) {
    return (carries_secret<typename std::tuple_element_t<I, Tuple>::value_type>() || ...);
}
} // namespace detail

template <typename T>
constexpr bool carries_secret() {
    if constexpr (is_optional<T>::value || is_vector<T>::value || is_set<T>::value) {
        return carries_secret<typename T::value_type>();
    } else if constexpr (is_map<T>::value) {
        return carries_secret<typename T::key_type>() || carries_secret<typename T::mapped_type>();
    } else if constexpr (is_pair<T>::value) {
        return carries_secret<typename T::first_type>() || carries_secret<typename T::second_type>();
    } else if constexpr (Reflected<T>) {
        if constexpr (HasHiddenMembers<T>) {
            return true;
        } else {
            using Tuple = decltype(members<T>());
            return detail::any_member_carries_secret<Tuple>(std::make_index_sequence<std::tuple_size_v<Tuple>>{});
        }
    } else {
        return false;
    }
}

} // namespace ostrel_magic

// ---------------------------------------------------------------------------
// Names.

// External key of a member: a leading "m_" goes when the name has at least
// three characters, then every leading and trailing underscore.
std::string clean_member_name(const char* name);

// Printable type name: every "class " and then every "struct " removed.
std::string clean_type_name(std::string name);

// The demangled name of a type as the compiler's type information gives it.
std::string demangled_type_name(const std::type_info& info);

template <typename T>
std::string type_name() {
    return clean_type_name(demangled_type_name(typeid(T)));
}

// "Enum::Value"; a value outside the table gives "Enum::".
template <ostrel_magic::ReflectedEnum E>
std::string enum_to_string(E value) {
    const auto info = ostrel_magic::enum_info<E>();
    std::string_view value_name;
    for (const auto& entry : info.entries) {
        if (entry.value == value) {
            value_name = entry.name;
            break;
        }
    }
    return fmt::format("{}::{}", info.name, value_name);
}

// ---------------------------------------------------------------------------
// Text descriptions.

namespace ostrel_magic {
// Base64url text of bytes, "empty" for all-zero bytes, both between quotes.
void describe_bytes(std::string& out, const std::uint8_t* data, std::size_t size);
} // namespace ostrel_magic

template <typename T>
std::string struct_to_string(const T& record);

template <typename V>
void describe_value(std::string& out, const V& value) {
    using namespace ostrel_magic;
    if constexpr (std::is_same_v<V, std::string>) {
        out += '"';
        out += value;
        out += '"';
    } else if constexpr (is_optional<V>::value) {
        if (value) {
            describe_value(out, *value);
        } else {
            out += "null";
        }
    } else if constexpr (std::is_same_v<V, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_integral_v<V>) {
        fmt::format_to(std::back_inserter(out), "{}", value);
    } else if constexpr (ReflectedEnum<V>) {
        out += enum_to_string(value);
    } else if constexpr (is_byte_array<V>::value) {
        describe_bytes(out, value.data(), value.size());
    } else if constexpr (is_vector<V>::value || is_set<V>::value) {
        if (value.empty()) {
            out += "[]";
            return;
        }
        out += "[ ";
        bool first = true;
        for (const auto& element : value) {
            if (!first) out += ", ";
            first = false;
            describe_value(out, element);
        }
        out += " ]";
    } else if constexpr (is_map<V>::value) {
        if (value.empty()) {
            out += "{}";
            return;
        }
        out += "{ ";
        bool first = true;
        for (const auto& [key, mapped] : value) {
            if (!first) out += ", ";
            first = false;
            describe_value(out, key);
            out += ": ";
            describe_value(out, mapped);
        }
        out += " }";
    } else if constexpr (Reflected<V>) {
        out += struct_to_string(value);
    } else if constexpr (fmt::is_formattable<V>::value) {
        // Types with a formatter of their own (ids, big numbers) print as it
        // writes them, bare.
        fmt::format_to(std::back_inserter(out), "{}", value);
    } else {
        static_assert(sizeof(V) == 0, "no text form for this member type");
    }
}

// One member's piece of a description: separator, key, ": " and value.
template <typename Owner, typename M>
void describe_field(std::string& out, const Owner& record, const ostrel_magic::Member<Owner, M>& member,
                    bool first) {
    if (!first) out += ", ";
    out += clean_member_name(member.name);
    out += ": ";
    describe_value(out, record.*(member.pointer));
}

// "Type { key: value, key: value }", hidden members left out.
template <typename T>
std::string struct_to_string(const T& record) {
    std::string out = type_name<T>();
    out += " { ";
    bool first = true;
    std::apply(
        [&](const auto&... member) {
            (
                [&] {
                    if (ostrel_magic::is_hidden_member<T>(member.name)) return;
                    describe_field(out, record, member, first);
                    first = false;
                }(),
                ...);
        },
        ostrel_magic::members<T>());
    out += " }";
    return out;
}

// ---------------------------------------------------------------------------
// fmt formatters: records take only "{}"; enums take the options of a text
// (fill, alignment, width, precision).

template <typename T>
    requires ostrel_magic::Reflected<T>
struct fmt::formatter<T, char> {
    constexpr auto parse(fmt::format_parse_context& ctx) {
        auto it = ctx.begin();
        if (it != ctx.end() && *it != '}') throw fmt::format_error("a record takes no format options");
        return it;
    }
    template <typename Context>
    auto format(const T& value, Context& ctx) const {
        const std::string text = struct_to_string(value);
        return std::copy(text.begin(), text.end(), ctx.out());
    }
};

template <typename E>
    requires ostrel_magic::ReflectedEnum<E>
struct fmt::formatter<E, char> : fmt::formatter<std::string_view, char> {
    template <typename Context>
    auto format(E value, Context& ctx) const {
        const std::string text = enum_to_string(value);
        return fmt::formatter<std::string_view, char>::format(std::string_view(text), ctx);
    }
};
