#pragma once

// The node's store of public actors: one JSON file per actor under
// "actors/<last two id characters>/<id>" and the table Actors of ids in
// actors/actors, with the known ids held in memory. It also holds the id of
// the network this node belongs to, and reconciles its actor set with peers:
// each side sends a fixed 2048-byte digest of its ids with its actor count
// and answers a digest with the actors of the buckets that differ.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <QObject>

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

class ActorIndex : public QObject {
    Q_OBJECT

public:
    // 256 slots of 64 bits; bucket b's slot travels little-endian at bytes 8b..8b+7.
    static constexpr std::size_t digest_slots = 256;
    static constexpr std::size_t digest_size = digest_slots * 8;
    using Digest = std::array<std::uint64_t, digest_slots>;
    // Actors per answer message, and the pause after each full one.
    static constexpr std::size_t batch_size = 100;
    static constexpr int batch_pause_ms = 2;
    // Slack of the two ways the first synchronisation ends: a digest from a
    // peer with at most one actor more, or buffered actors within this many
    // of the largest count a peer announced.
    static constexpr std::uint64_t digest_margin = 1;
    static constexpr std::uint64_t batch_margin = 15;

    // Opens or creates the store and loads the known ids; a store that
    // cannot be opened or created ends the process. The node owns the index
    // (it has no Qt parent).
    explicit ActorIndex(OstrelNode* node);
    ~ActorIndex() override;
    ActorIndex(const ActorIndex&) = delete;
    ActorIndex& operator=(const ActorIndex&) = delete;

    long long actors_count() const;
    ActorId network_id() const;
    // Keeps the first id stored; a different later one is refused.
    void set_network_id(const ActorId& id);
    bool first_sync_done() const;

    // The actor's file is stored and readable. Asks the network for nothing.
    bool exists(const ActorId& id) const;
    // The bytes of the actor's file; empty when missing or unreadable.
    std::string read_actor_data(const ActorId& id) const;
    std::vector<ActorId> actor_ids() const;
    std::string actor_file_path(const ActorId& id) const;

    Utils::expected<void, ActorIndexError> save_actor_file(const Actor<KeyPublic>& actor, const std::string& json);
    // Stores a new actor: its file, then its row. A row that cannot be
    // written takes the file back, so the actor can be stored again later.
    Utils::expected<void, ActorIndexError> add_actor(const Actor<KeyPublic>& actor);
    bool insert_actor_row(const Actor<KeyPublic>& actor);
    // Commits the rows of announced actors still waiting in their group;
    // true when none is left waiting (a row that cannot be written takes its
    // actor back out of the store).
    bool commit_grouped_rows();
    // Rows of actors announced one by one wait in one open transaction for
    // at most this many actors or until the event loop of the index's thread
    // turns, whichever comes first.
    static constexpr std::size_t group_rows = 64;
    // Stores an actor made on this node and announces it to the network, or
    // queues it with the node while no peer connection is active.
    Utils::expected<void, ActorIndexError> add_and_announce_actor(const Actor<KeyPublic>& actor);

    // The stored actor; a missing one is asked of the neighbours when
    // `request` is set.
    Utils::expected<Actor<KeyPublic>, ActorIndexError> get_actor(const ActorId& id, bool request) const;
    // The stored actor, or an empty one after asking the neighbours for it.
    Actor<KeyPublic> get_actor_requesting(const ActorId& id) const;
    void send_get_actor_message(const ActorId& id) const;

    // Handlers of received messages and the start of a peer synchronisation.
    // Actors from peers are refused unless their id is the one their key gives.
    Utils::expected<void, ActorIndexError> network_new_actor(const Actor<KeyPublic>& actor);
    void network_actors(const std::vector<Actor<KeyPublic>>& actors);
    void network_actors_hash(std::uint64_t peer_count, const std::vector<std::uint8_t>& digest,
                             const Responder& request);
    void start_sync(const Responder& peer);
    void send_profile_actors(const Responder& peer) const;

    // The digest of a set of ids, and its pieces.
    static Digest actors_digest(const std::set<ActorId>& ids);
    static std::uint64_t bucket_hash(std::vector<std::string> texts);
    static std::uint8_t bucket_of(const std::string& text);
    static std::vector<std::uint8_t> digest_bytes(const Digest& digest);
    // A received digest: shorter ones are padded with zero bytes, bytes
    // beyond the digest's size are ignored.
    static Digest digest_from_bytes(const std::vector<std::uint8_t>& bytes);
    // The buckets whose slots differ, ascending.
    static std::vector<std::uint8_t> digest_difference(const Digest& local, const Digest& remote);
    // The known ids, ascending, that fall into the given buckets.
    std::vector<ActorId> ids_in_buckets(const std::vector<std::uint8_t>& buckets) const;
    // Sends the actors of `ids` to the peer of `request` in messages of at
    // most batch_size actors, each with a fresh message id. Runs on the
    // shared chain pool.
    void send_actors_batches(const Responder& request, const std::vector<ActorId>& ids) const;
    // Stores the actors buffered during the first synchronisation in one
    // transaction; on failure they stay buffered.
    Utils::expected<void, ActorIndexError> save_pending_actors();
    std::size_t pending_count() const;
    std::uint64_t largest_announced_count() const;
    // Actors buffered from peers during the first synchronisation; beyond it
    // new ones are dropped, and a peer's announced count counts only up to
    // what the store and the buffer can hold.
    static constexpr std::size_t kPendingLimit = 200000;
    void set_pending_limit(std::size_t limit);
    // Called at each write step of an actor ("file", "row"); tests end the
    // process there to check what a restart finds.
    void set_step_hook(std::function<void(std::string_view)> hook) { step_hook_ = std::move(hook); }

    // Stops answering peers: waits for the answer tasks running now; queued
    // ones do nothing when they run. Called before the network goes away.
    void stop_sending();

signals:
    void newActorSaved(ActorId actor_id);
    void actorSaved(ActorId actor_id);
    void firstSyncStarted();
    void firstSyncEnded();
    void firstSyncProgress(int progress, int all);

private:
    struct SendTasks;
    struct RowGroup;
    enum class RowWrite { Now, Grouped };

    // The reason an actor from a peer is refused, logged; none when accepted.
    static Utils::expected<void, ActorIndexError> check_peer_actor(const Actor<KeyPublic>& actor);
    void remove_actor_file(const ActorId& id);
    // add_actor with the row written now or in the open group.
    Utils::expected<void, ActorIndexError> store_actor(const Actor<KeyPublic>& actor, RowWrite write);
    // The row in the group's transaction (opened on first use); false when
    // it cannot be written.
    bool insert_grouped_row(const Actor<KeyPublic>& actor);
    // Stores actors from one message that came after the first
    // synchronisation: each file, then its row, all rows in one transaction,
    // so the message's actors share one commit.
    void store_arrivals(const std::vector<const Actor<KeyPublic>*>& actors);
    Digest local_digest() const;
    void end_first_sync();
    bool stopping() const;

    OstrelNode* node_;
    std::string actors_folder_;
    std::int16_t shard_length_ = 2;
    // Callers come from several threads: mutex_ guards the members below it;
    // store_mutex_ keeps one writer at a time on the files and the table, so
    // the test for an existing file and the write that follows are one step.
    mutable std::mutex mutex_;
    long long actor_count_ = 0;
    ActorId network_id_;
    std::set<ActorId> known_ids_;
    std::uint64_t largest_announced_count_ = 0;
    bool first_sync_done_ = false;
    std::map<std::string, Actor<KeyPublic>> pending_actors_;
    std::size_t pending_limit_ = kPendingLimit;
    mutable std::recursive_mutex store_mutex_;
    // Guarded by store_mutex_: the rows written but not yet committed.
    std::unique_ptr<RowGroup> row_group_;
    std::shared_ptr<SendTasks> send_tasks_;
    std::function<void(std::string_view)> step_hook_;
    // Actors read from their files, each with the identity of the file it
    // came from (device, inode, size, change time): a lookup that finds the
    // same file again takes the parsed actor instead of reading and parsing
    // it. Any write, cut or removal of the file changes that identity; files
    // changed within the last second are not kept.
    struct ReadActor {
        std::array<std::int64_t, 5> file;
        Actor<KeyPublic> actor;
    };
    static constexpr std::size_t kMaxReadActors = 4096;
    mutable std::mutex read_mutex_;
    mutable std::map<ActorId, ReadActor> read_actors_;
};
