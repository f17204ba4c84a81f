#pragma once

// An actor of the chain: its id, its type and its key. Actor<KeyPrivate>
// holds the whole key pair and can sign; Actor<KeyPublic> is its public form.
// The id is a function of the public key alone (the first 40 hex characters
// of its BLAKE3 hash), so the type never changes it.

#include <concepts>
#include <cstdint>
#include <string>

#include "chain/actor_id.h"
#include "chain/key_private.h"
#include "chain/key_public.h"
#include "utils/expected.h"
#include "utils/ostrel_magic.h"

enum class ActorType : std::int32_t {
    User = 0,
    DAppMaster = 1,
    Service = 2,
};
OSTREL_REFLECT_ENUM(ActorType, User, DAppMaster, Service)

// The id of the actor owning this public key.
ActorId actor_id_from_public_key(const Cryptography::PublicKey& public_key);

template <typename Key>
struct Actor {
    // Member templates, so that instantiating Actor<KeyPublic> never
    // instantiates them (not every compiler honours the constraint there).
    // Sets the type, a new random key and the id of that key.
    template <typename K = Key>
        requires std::same_as<K, KeyPrivate>
    void create(ActorType type);
    // The same seed and index give the same key and id on every node and run.
    template <typename K = Key>
        requires std::same_as<K, KeyPrivate>
    void generate_from_seed(const Cryptography::Seed& seed, std::int32_t index, ActorType type);

    // The same actor as every other node holds it: id, type and public key.
    template <typename K = Key>
        requires std::same_as<K, KeyPrivate>
    Actor<KeyPublic> public_actor() const;

    // The actor store's file form, the compact JSON array [id, type, public
    // key as unpadded base64url]. Defined only for an actor with an id and a
    // key; an empty one is a fatal error.
    template <typename K = Key>
        requires std::same_as<K, KeyPublic>
    std::string toJsonArray() const;
    // Reads that form; an id element that is not an id throws ActorIdException.
    template <typename K = Key>
        requires std::same_as<K, KeyPublic>
    static Utils::expected<Actor, std::string> fromJson(const std::string& bytes);

    // Reflected in this order: id_, type_, key_.
    ActorId id_;
    Key key_;
    ActorType type_ = ActorType::User;

    OSTREL_REFLECT(Actor, id_, type_, key_)
};

extern template struct Actor<KeyPrivate>;
extern template struct Actor<KeyPublic>;

// True when the actor's id is the one its public key gives: any other pairing
// would put one key behind somebody else's id.
template <typename Key>
bool id_matches_key(const Actor<Key>& actor) {
    return !actor.id_.is_empty() && actor_id_from_public_key(actor.key_.public_key()) == actor.id_;
}
