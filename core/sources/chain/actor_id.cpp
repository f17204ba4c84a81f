/*
 * Keeps actor ids as text of kLength lower-case hex digits, padded with zeros on the left; all
 * zeros mean no actor. Text enters through the constructor, which throws, or through from_string,
 * which returns an error value instead. The JSON and MessagePack readers go through the
 * constructor, so text that is no id leaves them as an exception.
 */
#include "chain/actor_id.h"

#include <algorithm>
#include <utility>

#include <QByteArray>
#include <QString>
#include <boost/json/value.hpp>
#include <msgpack.hpp>

#include "utils/encoding.h"

namespace {

bool is_zero_text(const std::string& text) {
    return text.size() == ActorId::kLength && std::all_of(text.begin(), text.end(), [](char c) { return c == '0'; });
}

} // namespace

ActorId::ActorId() : m_id(kLength, '0') {}

ActorId::ActorId(const std::string& text) : m_id(text) { validate(); }

ActorId::ActorId(ActorId&& other) noexcept : m_id(std::move(other.m_id)) { other.m_id.assign(kLength, '0'); }

ActorId& ActorId::operator=(const ActorId& other) {
    if (this != &other) {
        m_id = other.m_id;
        validate();
    }
    return *this;
}

ActorId& ActorId::operator=(ActorId&& other) {
    // Without this check a self-move would end with the id overwritten by zeros.
    if (this == &other) return *this;
    m_id = std::move(other.m_id);
    // The source gets its zeros before validate() can throw, so it holds a well-formed id even
    // when the assignment fails.
    other.m_id.assign(kLength, '0');
    validate();
    return *this;
}

Utils::expected<ActorId, ActorError> ActorId::from_string(std::string text) {
    if (text.size() > kLength) return Utils::unexpected(ActorError::IncorrectSize);
    if (!Utils::is_lower_hex(text)) return Utils::unexpected(ActorError::IncorrectHex);
    text.insert(0, kLength - text.size(), '0');
    // A short text with a "0x" prefix no longer has it at the front.
    if (!Utils::is_lower_hex(text)) return Utils::unexpected(ActorError::IncorrectHex);
    // The text is already padded and checked, so it goes straight into the member and skips the
    // constructor that would throw.
    ActorId id;
    id.m_id = std::move(text);
    return id;
}

bool ActorId::is_empty() const { return m_id.empty() || is_zero_text(m_id); }

QByteArray ActorId::toByteArray() const { return QByteArray(m_id.data(), static_cast<qsizetype>(m_id.size())); }

QString ActorId::toQString() const { return QString::fromLatin1(m_id.data(), static_cast<qsizetype>(m_id.size())); }

// Padding comes before the hex check, so an empty text turns into the zero id and "a1" into zeros
// ending in a1. The size check must stay first, since the subtraction would wrap around for a
// longer text.
void ActorId::validate() {
    if (m_id.size() > kLength)
        throw ActorIdException(fmt::format("[ActorId] Not correct size: {} / '{}'", m_id.size(), m_id));
    m_id.insert(0, kLength - m_id.size(), '0');
    if (!Utils::is_lower_hex(m_id)) throw ActorIdException(fmt::format("[ActorId] Not correct hex: {}", m_id));
}

// FNV-1a over bytes taken as unsigned; an empty text gives the start value. The hex digits of an
// id are all below 128, so widening them as signed values would give the same hash.
std::uint64_t fnv1a_64(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

void tag_invoke(const boost::json::value_from_tag&, boost::json::value& json, const ActorId& id) {
    json.emplace_string() = id.text();
}

ActorId tag_invoke(const boost::json::value_to_tag<ActorId>&, const boost::json::value& json) {
    const boost::json::string& text = json.as_string();
    return ActorId(std::string(text.data(), text.size()));
}

namespace msgpack {
MSGPACK_API_VERSION_NAMESPACE(MSGPACK_DEFAULT_API_NS) {
namespace adaptor {

// Both object types are read as the id's hex characters, not as raw bytes. The new id is built
// before it is assigned, so a refused text leaves the target unchanged.
const msgpack::object& convert<ActorId>::operator()(const msgpack::object& object, ActorId& id) const {
    switch (object.type) {
    case msgpack::type::STR:
        id = ActorId(std::string(object.via.str.ptr, object.via.str.size));
        break;
    case msgpack::type::BIN:
        id = ActorId(std::string(object.via.bin.ptr, object.via.bin.size));
        break;
    default:
        throw msgpack::type_error();
    }
    return object;
}

} // namespace adaptor
} // MSGPACK_API_VERSION_NAMESPACE(MSGPACK_DEFAULT_API_NS)
} // namespace msgpack
