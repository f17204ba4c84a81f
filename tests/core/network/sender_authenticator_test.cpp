// The sender check on its own: verdicts by key, and the store of messages
// whose creators are not known yet, with its bounds on count, bytes and age.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "network/sender_authenticator.h"

namespace {

constexpr std::int64_t kNow = 1700000000;

struct Creator {
    Creator() { actor.create(ActorType::User); }
    Actor<KeyPrivate> actor;
};

// A signed message of `creator` whose wire form has `wire_size` bytes as far
// as the store is concerned.
SenderAuthenticator::HeldMessage held_message(const Creator& creator, std::size_t wire_size,
                                              std::int64_t held_at = kNow, const std::string& data = "x") {
    auto body = make_init_message(data, SendMode::Neighbours, MessageType::Custom, MessageStatus::Request,
                                  creator.actor.id_, {}, "node");
    EXPECT_TRUE(body);
    const auto signature = body->sign(creator.actor.key_);
    EXPECT_TRUE(signature);
    SenderAuthenticator::HeldMessage message;
    message.package = {*body, "connection", std::string(signature->begin(), signature->end())};
    message.wire_size = wire_size;
    message.held_at = held_at;
    return message;
}

// The actor index as the authenticator sees it: keys it holds by id.
struct KnownKeys {
    std::map<std::string, KeyPublic> keys;
    SenderAuthenticator::KeyLookup lookup() {
        return [this](const ActorId& id) -> std::optional<KeyPublic> {
            const auto found = keys.find(id.text());
            if (found == keys.end()) return std::nullopt;
            return found->second;
        };
    }
    void learn(const Creator& creator) { keys.insert_or_assign(creator.actor.id_.text(), KeyPublic(creator.actor.key_.public_key())); }
};

} // namespace

TEST(SenderAuthenticator, VerdictsByKey) {
    KnownKeys known;
    SenderAuthenticator authenticator(known.lookup());
    Creator a, impostor;
    const auto message = held_message(a, 10);
    EXPECT_EQ(authenticator.check(message.package), SenderAuthenticator::Verdict::UnknownSender);
    known.learn(a);
    EXPECT_EQ(authenticator.check(message.package), SenderAuthenticator::Verdict::Verified);
    // Named as A, signed by another key.
    auto forged = held_message(impostor, 10);
    forged.package.body.init_sender = a.actor.id_;
    EXPECT_EQ(authenticator.check(forged.package), SenderAuthenticator::Verdict::Forged);
    // A's signature over a changed payload.
    auto tampered = message;
    tampered.package.body.data = "y";
    EXPECT_EQ(authenticator.check(tampered.package), SenderAuthenticator::Verdict::Forged);
}

TEST(SenderAuthenticator, HeldMessagesAreBoundedByCountAndBytes) {
    using SA = SenderAuthenticator;
    struct Case {
        const char* name;
        std::size_t senders;  // creators taking turns
        std::size_t size;     // wire bytes of each message
        std::size_t accepted; // messages kept before the first refusal
    };
    const std::size_t per_sender_by_bytes = SA::max_held_bytes_per_sender / (1024 * 1024);
    const std::vector<Case> cases = {
        {"count per creator", 1, 100, SA::max_held_per_sender},
        {"count in all", SA::max_held / SA::max_held_per_sender + 2, 100, SA::max_held},
        {"bytes per creator", 1, 1024 * 1024, per_sender_by_bytes},
        {"bytes in all", 8, 1024 * 1024, SA::max_held_bytes / (1024 * 1024)},
        {"one message beyond a creator's bytes", 1, SA::max_held_bytes_per_sender + 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SenderAuthenticator authenticator({});
        std::vector<Creator> creators(c.senders);
        std::size_t accepted = 0;
        bool refused = false;
        std::vector<bool> asked(c.senders, false);
        for (std::size_t i = 0; i < SA::max_held * 2 && !refused; ++i) {
            const std::size_t turn = i % c.senders;
            bool first = false;
            if (authenticator.hold(held_message(creators[turn], c.size), first)) {
                ++accepted;
                // The creator's actor is asked for once, with its first message.
                EXPECT_EQ(first, !asked[turn]);
                asked[turn] = true;
            } else {
                refused = true;
            }
        }
        EXPECT_TRUE(refused);
        EXPECT_EQ(accepted, c.accepted);
        EXPECT_EQ(authenticator.held_count(), c.accepted);
        EXPECT_EQ(authenticator.held_bytes(), c.accepted * c.size);
        EXPECT_LE(authenticator.held_bytes(), SA::max_held_bytes);
        // Another creator still has room unless the whole store is full.
        Creator other;
        bool first = false;
        const bool store_full = c.accepted == SA::max_held || c.accepted * c.size + 100 > SA::max_held_bytes;
        EXPECT_EQ(authenticator.hold(held_message(other, 100), first), !store_full);
    }
}

TEST(SenderAuthenticator, HeldMessagesExpireAfterSixtySeconds) {
    SenderAuthenticator authenticator({});
    Creator a, b;
    bool first = false;
    ASSERT_TRUE(authenticator.hold(held_message(a, 100, kNow), first));
    ASSERT_TRUE(authenticator.hold(held_message(a, 200, kNow + 30), first));
    ASSERT_TRUE(authenticator.hold(held_message(b, 300, kNow + 10), first));

    EXPECT_EQ(authenticator.expire(kNow + SenderAuthenticator::held_seconds - 1), 0u);
    EXPECT_EQ(authenticator.held_count(), 3u);
    EXPECT_EQ(authenticator.expire(kNow + SenderAuthenticator::held_seconds), 1u);
    EXPECT_EQ(authenticator.held_count(), 2u);
    EXPECT_EQ(authenticator.held_bytes(), 500u);
    EXPECT_EQ(authenticator.expire(kNow + 10 + SenderAuthenticator::held_seconds), 1u);
    EXPECT_EQ(authenticator.held_bytes(), 200u);
    EXPECT_EQ(authenticator.expire(kNow + 30 + SenderAuthenticator::held_seconds), 1u);
    EXPECT_EQ(authenticator.held_count(), 0u);
    EXPECT_EQ(authenticator.held_bytes(), 0u);
    // An emptied creator is asked for again with its next message.
    ASSERT_TRUE(authenticator.hold(held_message(a, 100, kNow + 100), first));
    EXPECT_TRUE(first);
}

TEST(SenderAuthenticator, KnownCreatorsReleaseTheirMessagesInArrivalOrder) {
    KnownKeys known;
    SenderAuthenticator authenticator(known.lookup());
    Creator a, b;
    bool first = false;
    ASSERT_TRUE(authenticator.hold(held_message(a, 100, kNow + 2, "a2"), first));
    ASSERT_TRUE(authenticator.hold(held_message(b, 100, kNow + 1, "b1"), first));
    ASSERT_TRUE(authenticator.hold(held_message(a, 100, kNow, "a0"), first));
    EXPECT_TRUE(authenticator.take_releasable().empty());

    known.learn(a);
    const auto released = authenticator.take_releasable();
    ASSERT_EQ(released.size(), 2u);
    EXPECT_EQ(released[0].package.body.data, "a0");
    EXPECT_EQ(released[1].package.body.data, "a2");
    EXPECT_EQ(authenticator.held_count(), 1u);
    EXPECT_EQ(authenticator.held_bytes(), 100u);
}

TEST(SenderAuthenticator, PrecheckedRunsGiveTheVerdictsOfCheckAlone) {
    KnownKeys known;
    SenderAuthenticator authenticator(known.lookup());
    Creator a, b, stranger, impostor;
    known.learn(a);
    known.learn(b);

    std::vector<SenderAuthenticator::HeldMessage> messages;
    for (int i = 0; i < 40; ++i) messages.push_back(held_message(i % 2 == 0 ? a : b, 10, kNow, "m" + std::to_string(i)));
    // Named as A, signed by another key.
    auto forged = held_message(impostor, 10, kNow, "forged");
    forged.package.body.init_sender = a.actor.id_;
    messages.push_back(forged);
    const auto unknown = held_message(stranger, 10, kNow, "unknown");
    messages.push_back(unknown);
    // A signature cut short and a missing package: passed over.
    auto cut = held_message(a, 10, kNow, "cut");
    cut.package.signature.resize(10);
    std::vector<const NetworkPackageStorage*> packages;
    for (const auto& message : messages) packages.push_back(&message.package);
    packages.push_back(&cut.package);
    packages.push_back(nullptr);

    authenticator.precheck(packages);
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(authenticator.check(messages[static_cast<std::size_t>(i)].package),
                  SenderAuthenticator::Verdict::Verified)
            << i;
    EXPECT_EQ(authenticator.check(forged.package), SenderAuthenticator::Verdict::Forged);
    EXPECT_EQ(authenticator.check(unknown.package), SenderAuthenticator::Verdict::UnknownSender);

    EXPECT_EQ(authenticator.check(cut.package), SenderAuthenticator::Verdict::Forged);

    // A prechecked signature does not vouch for another payload under it.
    authenticator.precheck(packages);
    auto tampered = messages[0];
    tampered.package.body.data = "changed";
    EXPECT_EQ(authenticator.check(tampered.package), SenderAuthenticator::Verdict::Forged);
    // Nor for the same payload named as another creator.
    auto renamed = messages[1];
    renamed.package.body.init_sender = a.actor.id_;
    EXPECT_EQ(authenticator.check(renamed.package), SenderAuthenticator::Verdict::Forged);
    // The rest still verify, started or not.
    for (std::size_t i = 2; i < 40; ++i)
        EXPECT_EQ(authenticator.check(messages[i].package), SenderAuthenticator::Verdict::Verified) << i;
}
