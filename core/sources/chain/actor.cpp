#include "chain/actor.h"

#include <string>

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

template struct Actor<KeyPrivate>;
template struct Actor<KeyPublic>;
template void Actor<KeyPrivate>::create<KeyPrivate>(ActorType);
template void Actor<KeyPrivate>::generate_from_seed<KeyPrivate>(const Cryptography::Seed&, std::int32_t, ActorType);
