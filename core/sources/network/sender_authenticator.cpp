/*
 * Decides whether a message was really signed by the sender it names. check() takes the sender's
 * key from the cache, the lookup or the message's own payload, then verifies the signature,
 * reusing a result that precheck() may have started on the pool. Messages can be parked per sender
 * with hold(), and leave through take_releasable() once a key is known or through expire() when
 * too old. The key cache, the prechecks and the held queues have no lock here; pool threads touch
 * only the Precheck objects.
 */
#include "network/sender_authenticator.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <utility>

#include <boost/asio/post.hpp>
#include <boost/asio/thread_pool.hpp>

#include "utils/logs_manager.h"
#include "utils/message_pack.h"

// One started check: the signed hash, the key and the signature, and its
// state (0 waiting, 1 taken, 2 valid, 3 not valid).
struct SenderAuthenticator::Precheck {
    // Copies, not references: a pool task may still run the check after the package itself is
    // gone.
    std::string hash;
    KeyPublic key;
    Cryptography::Signature signature{};
    std::atomic<int> state{0};

    static constexpr int waiting = 0;
    static constexpr int taken = 1;
    static constexpr int valid = 2;
    static constexpr int not_valid = 3;

    // Runs the check unless another thread has taken it; true when this call ran it.
    bool run() {
        // Of the pool task and the thread asking for the result, only one wins this exchange, so
        // the signature is verified once.
        int expected = waiting;
        if (!state.compare_exchange_strong(expected, taken)) return false;
        const auto verdict = key.verify(hash, signature);
        // A verification that gives no verdict counts as not valid. The state is stored before the
        // notify, so a woken waiter sees the final value.
        state.store(verdict && *verdict ? valid : not_valid);
        state.notify_all();
        return true;
    }
    bool result() {
        // A check nobody has taken yet is run right here, so the caller never waits for a task
        // still queued in the pool. Otherwise the state is at least taken, and the loop sleeps
        // until it reaches valid or not_valid.
        if (!run()) {
            for (int now = state.load(); now < valid; now = state.load()) state.wait(now);
        }
        return state.load() == valid;
    }
};

SenderAuthenticator::SenderAuthenticator(KeyLookup lookup) : m_lookup(std::move(lookup)) {}

SenderAuthenticator::~SenderAuthenticator() {
    if (m_pool) m_pool->join();
}

void SenderAuthenticator::precheck(const std::vector<const NetworkPackageStorage*>& packages) {
    // Results belong to one batch. Tasks still running from the last one keep their checks alive
    // through their own shared pointers.
    m_prechecks.clear();
    // One message gains nothing from another thread.
    if (packages.size() < 2) return;
    if (!m_pool) {
        // hardware_concurrency() may return 0 when the count is unknown; the clamp turns that into
        // one thread.
        const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, max_check_threads);
        m_pool = std::make_unique<boost::asio::thread_pool>(threads);
    }
    std::vector<std::shared_ptr<Precheck>> started;
    started.reserve(packages.size());
    for (const NetworkPackageStorage* package : packages) {
        if (package == nullptr || package->signature.size() != message_signature_size) continue;
        const auto creator = ActorId::from_string(package->body.init_sender.text());
        if (!creator || creator->is_empty()) continue;
        // Looked up on the calling thread, since key_of may change the cache. A sender without a
        // known key is skipped and left to check().
        const auto key = key_of(*creator);
        if (!key) continue;
        auto check = std::make_shared<Precheck>();
        check->hash = package->body.calculate_hash();
        check->key = *key;
        std::copy(package->signature.begin(), package->signature.end(), check->signature.begin());
        // On a repeated signature the first check stays. It is used up by the first message that
        // asks, and the next one is verified in full.
        if (!m_prechecks.emplace(package->signature, check).second) continue;
        started.push_back(std::move(check));
    }
    // One task per thread, each taking the checks in turn: a wake-up per
    // thread rather than one per message.
    const auto next = std::make_shared<std::atomic<std::size_t>>(0);
    const auto checks = std::make_shared<const std::vector<std::shared_ptr<Precheck>>>(std::move(started));
    const std::size_t tasks = std::min<std::size_t>(checks->size(), max_check_threads);
    for (std::size_t i = 0; i < tasks; ++i) {
        boost::asio::post(*m_pool, [next, checks] {
            // fetch_add hands each index to one task. With 3 checks the tasks draw 0, 1 and 2
            // between them, and a draw of 3 or more ends a task.
            for (std::size_t index = next->fetch_add(1); index < checks->size(); index = next->fetch_add(1))
                (*checks)[index]->run();
        });
    }
}

std::optional<bool> SenderAuthenticator::prechecked(const NetworkPackageStorage& package, const KeyPublic& key) {
    if (m_prechecks.empty()) return std::nullopt;
    const auto found = m_prechecks.find(package.signature);
    if (found == m_prechecks.end()) return std::nullopt;
    // Taken out of the map before it is compared, so each precheck answers at most one message,
    // even when it turns out not to match.
    const std::shared_ptr<Precheck> started = std::move(found->second);
    m_prechecks.erase(found);
    // The check stands for this message only when it covered the same hash under the same key.
    if (started->key.public_key_ != key.public_key_ || started->hash != package.body.calculate_hash()) return std::nullopt;
    return started->result();
}

bool SenderAuthenticator::self_certified(const Actor<KeyPublic>& actor) {
    return id_matches_key(actor);
}

void SenderAuthenticator::remember(const ActorId& id, const KeyPublic& key) {
    // A full cache is emptied as a whole rather than entry by entry, which bounds its size; later
    // misses go back to the lookup.
    if (m_keys.size() >= max_cached_keys) m_keys.clear();
    m_keys.insert_or_assign(id.text(), key);
}

std::optional<KeyPublic> SenderAuthenticator::key_of(const ActorId& id) {
    if (const auto found = m_keys.find(id.text()); found != m_keys.end()) return found->second;
    if (!m_lookup) return std::nullopt;
    auto key = m_lookup(id);
    if (key) remember(id, *key);
    return key;
}

std::optional<KeyPublic> SenderAuthenticator::key_in_payload(const MessageBody& body) const {
    const auto matching = [&](const Actor<KeyPublic>& actor) -> std::optional<KeyPublic> {
        // The payload may carry any actor, so its key counts only if the id is the sender's own
        // and matches that key.
        if (actor.id_.text() == body.init_sender.text() && self_certified(actor)) return actor.key_;
        return std::nullopt;
    };
    switch (body.type) {
    case MessageType::NewActor:
    case MessageType::Actor: {
        const auto actor = MessagePack::deserialize<Actor<KeyPublic>>(body.data);
        return actor ? matching(*actor) : std::nullopt;
    }
    case MessageType::Actors:
    case MessageType::ActorsHash: {
        // Only a response is searched for keys; with another status the list is not even unpacked.
        if (body.status != MessageStatus::Response) return std::nullopt;
        const auto actors = MessagePack::deserialize<std::vector<Actor<KeyPublic>>>(body.data);
        if (!actors) return std::nullopt;
        for (const auto& actor : *actors) {
            if (auto key = matching(actor)) return key;
        }
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

SenderAuthenticator::Verdict SenderAuthenticator::check(const NetworkPackageStorage& package) {
    const MessageBody& body = package.body;
    // Short hex texts name the id they pad to; the signature covers the text sent.
    const auto creator = ActorId::from_string(body.init_sender.text());
    if (!creator || creator->is_empty()) return Verdict::Forged;
    auto key = key_of(*creator);
    const bool from_payload = !key;
    if (!key) key = key_in_payload(body);
    if (!key) return Verdict::UnknownSender;
    // A check that failed runs again in full, for its log line.
    if (prechecked(package, *key) != std::optional<bool>(true) && !body.verify(package.signature, *key))
        return Verdict::Forged;
    // A key from the payload is cached only after the signature has passed, so a forged message
    // leaves nothing behind in the cache.
    if (from_payload) remember(*creator, *key);
    return Verdict::Verified;
}

bool SenderAuthenticator::hold(HeldMessage message, bool& first_for_sender) {
    const std::string sender = message.package.body.init_sender.text();
    auto& queue = m_held[sender];
    // Set before the limits are checked, so it is filled in even when the message is refused.
    first_for_sender = queue.messages.empty();
    const std::size_t size = message.wire_size;
    // The size is compared with the room left instead of being added to the total, so a huge
    // wire_size cannot overflow the sum. With 100 bytes allowed and 70 held, 30 still fits and 31
    // is refused.
    if (m_held_total >= max_held || queue.messages.size() >= max_held_per_sender ||
        size > max_held_bytes - m_held_bytes || size > max_held_bytes_per_sender - queue.bytes) {
        // The lookup above may have just created this queue. No empty queue may stay in the map,
        // because take_releasable() reads the front message of each one.
        if (queue.messages.empty()) m_held.erase(sender);
        return false;
    }
    queue.messages.push_back(std::move(message));
    queue.bytes += size;
    ++m_held_total;
    m_held_bytes += size;
    return true;
}

std::vector<SenderAuthenticator::HeldMessage> SenderAuthenticator::take_releasable() {
    std::vector<HeldMessage> ready;
    for (auto it = m_held.begin(); it != m_held.end();) {
        const auto sender = ActorId::from_string(it->second.messages.front().package.body.init_sender.text());
        if (!sender || !key_of(*sender)) {
            ++it;
            continue;
        }
        m_held_total -= it->second.messages.size();
        m_held_bytes -= it->second.bytes;
        for (auto& message : it->second.messages) ready.push_back(std::move(message));
        it = m_held.erase(it);
    }
    // Queues were gathered sender by sender; this puts them back in order of holding time. Being
    // stable, it keeps each sender's own order when times are equal.
    std::stable_sort(ready.begin(), ready.end(),
                     [](const HeldMessage& a, const HeldMessage& b) { return a.held_at < b.held_at; });
    return ready;
}

std::size_t SenderAuthenticator::expire(std::int64_t now_seconds) {
    std::size_t dropped = 0;
    for (auto it = m_held.begin(); it != m_held.end();) {
        SenderQueue& queue = it->second;
        // Only the front is looked at, so this counts on each queue being filled in order of
        // held_at. A message held at 100 is dropped once the time reaches 100 + held_seconds.
        while (!queue.messages.empty() && now_seconds - queue.messages.front().held_at >= held_seconds) {
            queue.bytes -= queue.messages.front().wire_size;
            m_held_bytes -= queue.messages.front().wire_size;
            queue.messages.pop_front();
            ++dropped;
        }
        it = queue.messages.empty() ? m_held.erase(it) : std::next(it);
    }
    m_held_total -= dropped;
    return dropped;
}
