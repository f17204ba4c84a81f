#pragma once

// Identifier of an actor (account, wallet, token, service, data owner): 40
// lower-case hexadecimal characters. Shorter hex text is left-padded with
// '0'; anything else is refused. The zero id (forty '0') means "no actor".

#include <compare>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include <boost/json/fwd.hpp>
#include <fmt/format.h>
#include <msgpack/adaptor/adaptor_base_decl.hpp>

#include "utils/expected.h"

class QByteArray;
class QString;

class ActorIdException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class ActorError : std::uint32_t {
    IncorrectSize = 0, // longer than 40 characters
    IncorrectHex = 1,  // empty, or not lower-case hex
};

class ActorId {
public:
    static constexpr std::size_t kLength = 40;

    ActorId();
    // Validates; throws ActorIdException on malformed text.
    explicit ActorId(const std::string& text);
    // Copies are of ids already checked.
    ActorId(const ActorId& other) = default;
    // The source is left holding the zero id.
    ActorId(ActorId&& other) noexcept;
    // Both assignments validate. A throwing assignment leaves the target
    // holding the rejected (padded) text.
    ActorId& operator=(const ActorId& other);
    ActorId& operator=(ActorId&& other);
    ~ActorId() = default;

    // Never throws for malformed text.
    static Utils::expected<ActorId, ActorError> from_string(std::string text);

    bool is_empty() const;
    std::string toStdString() const { return m_id; }
    const std::string& text() const { return m_id; }
    QByteArray toByteArray() const;
    QString toQString() const;

    friend bool operator==(const ActorId& a, const ActorId& b) { return a.m_id == b.m_id; }
    friend std::strong_ordering operator<=>(const ActorId& a, const ActorId& b) { return a.m_id.compare(b.m_id) <=> 0; }

private:
    void validate();

    std::string m_id;
};

// Token identifiers are actor ids.
using TokenId = ActorId;

// FNV-1a 64 over the text; only ever used in memory.
std::uint64_t fnv1a_64(std::string_view text);

template <>
struct std::hash<ActorId> {
    std::size_t operator()(const ActorId& id) const noexcept { return static_cast<std::size_t>(fnv1a_64(id.text())); }
};

template <>
struct fmt::formatter<ActorId> : fmt::formatter<std::string_view> {
    template <typename FormatContext>
    auto format(const ActorId& id, FormatContext& ctx) const {
        return fmt::formatter<std::string_view>::format(id.text(), ctx);
    }
};

// JSON: a string holding the text, read through the validating constructor.
void tag_invoke(const boost::json::value_from_tag&, boost::json::value& json, const ActorId& id);
ActorId tag_invoke(const boost::json::value_to_tag<ActorId>&, const boost::json::value& json);

// msgpack: a str holding the text; a bin is accepted when reading.
namespace msgpack {
MSGPACK_API_VERSION_NAMESPACE(MSGPACK_DEFAULT_API_NS) {
namespace adaptor {

template <>
struct convert<ActorId> {
    const msgpack::object& operator()(const msgpack::object& object, ActorId& id) const;
};

template <>
struct pack<ActorId> {
    template <typename Stream>
    msgpack::packer<Stream>& operator()(msgpack::packer<Stream>& packer, const ActorId& id) const {
        const std::string& text = id.text();
        packer.pack_str(static_cast<std::uint32_t>(text.size()));
        packer.pack_str_body(text.data(), static_cast<std::uint32_t>(text.size()));
        return packer;
    }
};

} // namespace adaptor
} // MSGPACK_API_VERSION_NAMESPACE(MSGPACK_DEFAULT_API_NS)
} // namespace msgpack
