#include "network/sender_authenticator.h"

#include <algorithm>
#include <utility>

#include "utils/logs_manager.h"
#include "utils/message_pack.h"

SenderAuthenticator::SenderAuthenticator(KeyLookup lookup) : m_lookup(std::move(lookup)) {}

bool SenderAuthenticator::self_certified(const Actor<KeyPublic>& actor) {
    return id_matches_key(actor);
}

void SenderAuthenticator::remember(const ActorId& id, const KeyPublic& key) {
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
    if (!body.verify(package.signature, *key)) return Verdict::Forged;
    if (from_payload) remember(*creator, *key);
    return Verdict::Verified;
}

bool SenderAuthenticator::hold(HeldMessage message, bool& first_for_sender) {
    const std::string sender = message.package.body.init_sender.text();
    auto& queue = m_held[sender];
    first_for_sender = queue.messages.empty();
    const std::size_t size = message.wire_size;
    if (m_held_total >= max_held || queue.messages.size() >= max_held_per_sender ||
        size > max_held_bytes - m_held_bytes || size > max_held_bytes_per_sender - queue.bytes) {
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
    std::stable_sort(ready.begin(), ready.end(),
                     [](const HeldMessage& a, const HeldMessage& b) { return a.held_at < b.held_at; });
    return ready;
}

std::size_t SenderAuthenticator::expire(std::int64_t now_seconds) {
    std::size_t dropped = 0;
    for (auto it = m_held.begin(); it != m_held.end();) {
        SenderQueue& queue = it->second;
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
