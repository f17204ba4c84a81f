#pragma once

// The node's store of public actors: one JSON file per actor under
// "actors/<last two id characters>/<id>" and the table Actors of ids in
// actors/actors, with the known ids held in memory. It also holds the id of
// the network this node belongs to.

#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "chain/actor.h"
#include "chain/actor_id.h"
#include "utils/expected.h"

class OstrelNode;
class Responder;

enum class ActorIndexError : std::uint32_t {
    Unknown = 0,
    NoActor = 1,
    ZeroActor = 2,
};

class ActorIndex {
public:
    // Opens or creates the store and loads the known ids; a store that
    // cannot be opened or created ends the process.
    explicit ActorIndex(OstrelNode* node);
    ActorIndex(const ActorIndex&) = delete;
    ActorIndex& operator=(const ActorIndex&) = delete;

    long long actors_count() const;
    ActorId network_id() const;
    // Keeps the first id stored; a different later one is refused.
    void set_network_id(const ActorId& id);

    // The actor's file is stored and readable. Asks the network for nothing.
    bool exists(const ActorId& id) const;
    // The bytes of the actor's file; empty when missing or unreadable.
    std::string read_actor_data(const ActorId& id) const;
    std::vector<ActorId> actor_ids() const;
    std::string actor_file_path(const ActorId& id) const;

    Utils::expected<void, ActorIndexError> save_actor_file(const Actor<KeyPublic>& actor, const std::string& json);
    Utils::expected<void, ActorIndexError> add_actor(const Actor<KeyPublic>& actor);
    bool insert_actor_row(const Actor<KeyPublic>& actor);
    // Stores an actor made on this node and hands it to the node to be
    // announced to the network.
    Utils::expected<void, ActorIndexError> add_and_announce_actor(const Actor<KeyPublic>& actor);

    // The stored actor; a missing one is asked of the neighbours when
    // `request` is set.
    Utils::expected<Actor<KeyPublic>, ActorIndexError> get_actor(const ActorId& id, bool request) const;
    // The stored actor, or an empty one after asking the neighbours for it.
    Actor<KeyPublic> get_actor_requesting(const ActorId& id) const;
    void send_get_actor_message(const ActorId& id) const;

    // Handlers of received messages and the start of a peer synchronisation.
    Utils::expected<void, ActorIndexError> network_new_actor(const Actor<KeyPublic>& actor);
    void network_actors(const std::vector<Actor<KeyPublic>>& actors);
    void network_actors_hash(std::uint64_t peer_count, const std::vector<std::uint8_t>& digest,
                             const Responder& request);
    void start_sync(const Responder& peer);
    void send_profile_actors(const Responder& peer) const;

private:
    OstrelNode* node_;
    std::string actors_folder_;
    std::int16_t shard_length_ = 2;
    // Callers come from several threads; these three are shared.
    mutable std::mutex mutex_;
    long long actor_count_ = 0;
    ActorId network_id_;
    std::set<ActorId> known_ids_;
};
