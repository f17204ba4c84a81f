/*
 * Derives actor ids from public keys and converts actors to and from their JSON text. Both ways of
 * making a key set the id right after it, so the two match; an actor read by fromJson carries
 * whatever id its text names, and code that takes actors from peers must compare that id with
 * actor_id_from_public_key. The template bodies live here, so other sources link against the
 * instantiations at the end.
 */
#include "chain/actor.h"

#include <algorithm>
#include <string>

#include <boost/json/array.hpp>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>

#include "utils/encoding.h"
#include "utils/hash.h"
#include "utils/logs_manager.h"

ActorId actor_id_from_public_key(const Cryptography::PublicKey& public_key) {
    const std::string key_text(reinterpret_cast<const char*>(public_key.data()), public_key.size());
    const std::string hash = Utils::calculate_hash(key_text, Utils::HashAlgorithm::Blake3);
    if (hash.size() < ActorId::kLength) LOG_FATAL("[Actor] Create: error size of hash");
    return ActorId(hash.substr(0, ActorId::kLength));
}

template <typename Key>
template <typename K>
    requires std::same_as<K, KeyPrivate>
void Actor<Key>::create(ActorType type) {
    type_ = type;
    key_.generate();
    id_ = actor_id_from_public_key(key_.public_key());
}

template <typename Key>
template <typename K>
    requires std::same_as<K, KeyPrivate>
void Actor<Key>::generate_from_seed(const Cryptography::Seed& seed, std::int32_t index, ActorType type) {
    type_ = type;
    key_.generate_from_seed(seed, index);
    id_ = actor_id_from_public_key(key_.public_key());
}

// Takes over the id, the type and the public half of the key only, so the result can go to peers
// or into a file without the private key.
template <typename Key>
template <typename K>
    requires std::same_as<K, KeyPrivate>
Actor<KeyPublic> Actor<Key>::public_actor() const {
    Actor<KeyPublic> open;
    open.id_ = id_;
    open.type_ = type_;
    open.key_ = KeyPublic(key_.public_key());
    return open;
}

template <typename Key>
template <typename K>
    requires std::same_as<K, KeyPublic>
std::string Actor<Key>::toJsonArray() const {
    // Neither the zero id nor an all-zero key has a file form; ActorIndex::store_actor refuses
    // both before it calls this.
    if (id_.is_empty() || Utils::is_zero32(key_.public_key_)) LOG_FATAL("Why actor empty?");
    const std::string key_bytes(reinterpret_cast<const char*>(key_.public_key_.data()), key_.public_key_.size());
    boost::json::array array;
    array.emplace_back(id_.text());
    // The type is stored as its number, so renumbering ActorType would change the meaning of files
    // already written.
    array.emplace_back(static_cast<std::int64_t>(type_));
    array.emplace_back(Utils::to_base64url(key_bytes));
    return boost::json::serialize(array);
}

template <typename Key>
template <typename K>
    requires std::same_as<K, KeyPublic>
Utils::expected<Actor<Key>, std::string> Actor<Key>::fromJson(const std::string& bytes) {
    if (bytes.empty()) return Utils::unexpected(std::string("[Actor] json is empty"));
    boost::system::error_code ec;
    const boost::json::value json = boost::json::parse(bytes, ec);
    if (ec || !json.is_array() || json.as_array().size() < 3) return Utils::unexpected(std::string("?1"));
    const auto& array = json.as_array();

    Actor actor;
    // A value that is not a string becomes the zero id, while text that is too long or not hex
    // throws ActorIdException; callers therefore need a catch besides the check of the result.
    actor.id_ = ActorId(array[0].is_string() ? std::string(array[0].as_string()) : std::string());
    const auto type = array[1].if_int64();
    actor.type_ = static_cast<ActorType>(type ? static_cast<int>(*type) : 0);
    const auto key = Utils::from_base64url(array[2].is_string() ? std::string(array[2].as_string()) : std::string());
    if (!key) return Utils::unexpected(std::string("Invalid base64 in public key"));
    // The smaller size bounds the copy, so it neither reads past the decoded bytes nor writes past
    // the key array.
    std::copy_n(key->begin(), std::min(key->size(), actor.key_.public_key_.size()), actor.key_.public_key_.begin());
    return actor;
}

template struct Actor<KeyPrivate>;
template struct Actor<KeyPublic>;
// Instantiating the struct does not instantiate its member templates, so each one used from
// another source needs its own line here or linking fails.
template void Actor<KeyPrivate>::create<KeyPrivate>(ActorType);
template void Actor<KeyPrivate>::generate_from_seed<KeyPrivate>(const Cryptography::Seed&, std::int32_t, ActorType);
template Actor<KeyPublic> Actor<KeyPrivate>::public_actor<KeyPrivate>() const;
template std::string Actor<KeyPublic>::toJsonArray<KeyPublic>() const;
template Utils::expected<Actor<KeyPublic>, std::string> Actor<KeyPublic>::fromJson<KeyPublic>(const std::string&);
