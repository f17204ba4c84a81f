#pragma once

// Checks that a received envelope was signed by the system actor it names as
// its creator, before any handler sees it. Keys come from the actor index;
// an actor record inside the message itself is used when its id is the one
// derived from its key (actor ids are digests of their keys, so such a record
// cannot be forged). A message whose creator is not known yet is held,
// within bounds, while the creator's actor is asked for, and run once the
// actor is stored.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "chain/actor.h"
#include "chain/actor_id.h"
#include "chain/key_public.h"
#include "network/message_body.h"

namespace boost::asio {
class thread_pool;
}

class SenderAuthenticator {
public:
    enum class Verdict {
        Verified,
        UnknownSender,
        Forged,
    };

    struct HeldMessage {
        NetworkPackageStorage package;
        std::string ip;
        std::size_t wire_size = 0;
        std::int64_t held_at = 0; // seconds since the epoch
    };

    // Messages held at most, in all and per creator, their wire bytes in all
    // and per creator, and how long. Both counts and bytes bound what
    // unknown senders can make this node keep.
    static constexpr std::size_t max_held = 512;
    static constexpr std::size_t max_held_per_sender = 64;
    static constexpr std::size_t max_held_bytes = 32 * 1024 * 1024;
    static constexpr std::size_t max_held_bytes_per_sender = 8 * 1024 * 1024;
    static constexpr std::int64_t held_seconds = 60;
    // Keys kept in memory; the cache starts afresh beyond this.
    static constexpr std::size_t max_cached_keys = 20000;

    // The stored public key of an actor, if any.
    using KeyLookup = std::function<std::optional<KeyPublic>(const ActorId&)>;

    explicit SenderAuthenticator(KeyLookup lookup);
    ~SenderAuthenticator();
    SenderAuthenticator(const SenderAuthenticator&) = delete;
    SenderAuthenticator& operator=(const SenderAuthenticator&) = delete;

    Verdict check(const NetworkPackageStorage& package);

    // Starts the signature checks of these decoded messages on worker
    // threads, for check() to find done when their turn comes; it waits for
    // one still running and does one not started yet itself. Messages whose
    // creator's key is not known yet are left to check(). Checks started by
    // an earlier call that no check() took are dropped.
    void precheck(const std::vector<const NetworkPackageStorage*>& packages);
    // Threads of the signature checks.
    static constexpr unsigned max_check_threads = 4;

    // Keeps the message until its creator is known; false when it had to be
    // dropped (bounds reached). `first_for_sender` tells whether the actor
    // still has to be asked for.
    bool hold(HeldMessage message, bool& first_for_sender);
    // Held messages whose creators' keys are now known, in arrival order.
    std::vector<HeldMessage> take_releasable();
    // Drops held messages older than held_seconds; returns how many.
    std::size_t expire(std::int64_t now_seconds);
    std::size_t held_count() const { return m_held_total; }
    std::size_t held_bytes() const { return m_held_bytes; }

    // An actor record that proves its own key: its id is derived from it.
    static bool self_certified(const Actor<KeyPublic>& actor);

private:
    std::optional<KeyPublic> key_of(const ActorId& id);
    std::optional<KeyPublic> key_in_payload(const MessageBody& body) const;
    void remember(const ActorId& id, const KeyPublic& key);

    struct Precheck;
    // The verdict of a started check of this package under this key, or
    // none when no such check was started.
    std::optional<bool> prechecked(const NetworkPackageStorage& package, const KeyPublic& key);

    KeyLookup m_lookup;
    std::unordered_map<std::string, KeyPublic> m_keys;
    // Started checks by signature bytes; the workers share only the entries.
    std::unordered_map<std::string, std::shared_ptr<Precheck>> m_prechecks;
    std::unique_ptr<boost::asio::thread_pool> m_pool;
    struct SenderQueue {
        std::deque<HeldMessage> messages; // oldest first
        std::size_t bytes = 0;
    };

    // Held messages by creator id text.
    std::unordered_map<std::string, SenderQueue> m_held;
    std::size_t m_held_total = 0;
    std::size_t m_held_bytes = 0;
};
