/*
 * Tests, without a network, how one core reaches the next: a client seals a hello to the hop's
 * public key, the hop opens and checks it, and both derive the same pair of session keys. makeHop
 * gives two matching ends, helloOf makes a hello from the one, and refusal judges it at the other.
 * Further tests take the sealed chunk stream that runs under such a key, the guard that remembers
 * hello keys, and the log that thins out repeated refusals. Time is always handed in as a value,
 * so nothing here waits or depends on the clock.
 */
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sodium.h>

#include "chunk_opener.h"
#include "chunk_sealer.h"
#include "hello.h"
#include "refusal_log.h"
#include "replay_guard.h"

namespace {

using namespace tarvel::standin;

// The tests' present, in seconds. Edges and ages are written as offsets from it.
constexpr std::int64_t kNow = 1'800'000'000;

// The two ends of one hop: the inbound holds the private key, the outbound the public key made
// from it.
struct Hop {
    Inbound inbound;
    Outbound outbound;
};

Hop makeHop() {
    // Must come before the other sodium calls. A function that returns a value cannot use ASSERT,
    // so a failed start gives back an empty hop.
    if (::sodium_init() < 0) return {};
    Hop hop;
    ::randombytes_buf(hop.inbound.privateKey.data(), hop.inbound.privateKey.size());
    ::crypto_scalarmult_base(hop.outbound.publicKey.data(), hop.inbound.privateKey.data());
    ::randombytes_buf(hop.outbound.uuid.data(), hop.outbound.uuid.size());
    // The real user stands second, behind another, as does the real short id below. A check that
    // looked only at the first entry would refuse every good hello.
    hop.inbound.users = {Uuid{}, hop.outbound.uuid};
    hop.outbound.shortId = {0x0a, 0x1b};
    hop.inbound.shortIds = {{0xff}, hop.outbound.shortId};
    hop.outbound.serverName = hop.inbound.serverName = "relay.test";
    hop.inbound.tag = "vless-in-1";
    return hop;
}

// Why the hop refuses the hello, or empty.
std::string refusal(const Inbound& inbound, const std::vector<std::uint8_t>& bytes, std::int64_t now = kNow) {
    // The checks need the opened fields, so they run only if the opening gave no reason. Whichever
    // step refuses first names the reason.
    OpenedHello hello;
    std::string why = openHello(bytes, inbound.privateKey, hello);
    return why.empty() ? checkHello(hello, inbound, now) : why;
}

// A new ClientHandshake for each call gives each hello its own fresh key. The handshake is dropped
// on return, so these hellos can be judged but not finished into session keys.
std::vector<std::uint8_t> helloOf(const Outbound& hop, std::int64_t time = kNow) {
    ClientHandshake client;
    return client.hello(hop, "target.test", 7000, time);
}

bool contains(const std::vector<std::uint8_t>& haystack, std::string_view needle) {
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) != haystack.end();
}

TEST(StandinHello, BothSidesAgreeOnKeysAndTheHopReadsTheTarget) {
    const Hop hop = makeHop();
    ClientHandshake client;
    const std::vector<std::uint8_t> bytes = client.hello(hop.outbound, "target.test", 7000, kNow);
    ASSERT_EQ(bytes.size(), kHelloSize);
    OpenedHello hello;
    ASSERT_EQ(openHello(bytes, hop.inbound.privateKey, hello), "");
    EXPECT_EQ(hello.fields.host, "target.test");
    EXPECT_EQ(hello.fields.port, 7000);
    EXPECT_EQ(hello.fields.serverName, "relay.test");
    EXPECT_EQ(hello.fields.uuid, hop.outbound.uuid);
    EXPECT_EQ(hello.fields.shortId, hop.outbound.shortId);
    EXPECT_EQ(hello.fields.time, kNow);
    EXPECT_EQ(checkHello(hello, hop.inbound, kNow), "");

    // answerHello fills in the hop's own ephemeral public key along with its session keys. The
    // client needs that key to finish, and it must be the same ClientHandshake that made the
    // hello, since that object holds the matching secret.
    Key hopEphemeral{};
    SessionKeys atHop, atClient;
    ASSERT_TRUE(answerHello(hello, hop.inbound.privateKey, hopEphemeral, atHop));
    ASSERT_TRUE(client.finish(hopEphemeral, atClient));
    EXPECT_EQ(atHop.clientToHop, atClient.clientToHop);
    EXPECT_EQ(atHop.hopToClient, atClient.hopToClient);
    // Each direction has its own key, so bytes sent one way cannot be opened as if they came the
    // other way.
    EXPECT_NE(atHop.clientToHop, atHop.hopToClient);

    // Nothing the hello carries is readable in it.
    for (const std::string_view field : {"target.test", "relay.test"}) EXPECT_FALSE(contains(bytes, field)) << field;
    const std::string uuid(hop.outbound.uuid.begin(), hop.outbound.uuid.end());
    EXPECT_FALSE(contains(bytes, uuid));
    // Two hellos of the same fields share no bytes in place (a fresh key each).
    const std::vector<std::uint8_t> again = helloOf(hop.outbound);
    // Unrelated random bytes agree in one place out of 256. The limit of one in 16 is sixteen
    // times that, so chance does not trip it, while any sizeable block left the same would.
    std::size_t same = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) same += bytes[i] == again[i];
    EXPECT_LT(same, bytes.size() / 16);
}

TEST(StandinHello, EachWrongValueIsRefusedForItsReason) {
    const Hop hop = makeHop();
    // Each case edits a copy of the good outbound, or moves the time, and leaves the inbound as it
    // is. The skew is inclusive on both sides: exactly kHelloClockSkew early or late is accepted,
    // one second more is refused. A wrong public key seals the hello to somebody else, so it
    // already fails at the opening and not in a field check.
    const struct {
        const char* what;
        void (*edit)(Outbound&);
        std::int64_t time;
        const char* reason;
    } cases[] = {
        {"user id", [](Outbound& o) { o.uuid[0] ^= 1; }, kNow, "unknown user id"},
        {"short id", [](Outbound& o) { o.shortId = {0x0a, 0x1c}; }, kNow, "unknown short id"},
        {"server name", [](Outbound& o) { o.serverName = "other.test"; }, kNow, "wrong server name"},
        {"key", [](Outbound& o) { o.publicKey[5] ^= 0x40; }, kNow, "wrong key or changed hello"},
        {"time late", [](Outbound&) {}, kNow - kHelloClockSkew - 1, "time out of range"},
        {"time early", [](Outbound&) {}, kNow + kHelloClockSkew + 1, "time out of range"},
        {"time at the late edge", [](Outbound&) {}, kNow - kHelloClockSkew, ""},
        {"time at the early edge", [](Outbound&) {}, kNow + kHelloClockSkew, ""},
    };
    for (const auto& c : cases) {
        Outbound wrong = hop.outbound;
        c.edit(wrong);
        EXPECT_EQ(refusal(hop.inbound, helloOf(wrong, c.time)), c.reason) << c.what;
    }
    // An inbound without short ids takes only the empty one.
    Inbound open = hop.inbound;
    open.shortIds.clear();
    Outbound empty = hop.outbound;
    empty.shortId.clear();
    EXPECT_EQ(refusal(open, helloOf(empty)), "");
    EXPECT_EQ(refusal(open, helloOf(hop.outbound)), "unknown short id");
    // A field that does not fit makes no hello at all.
    Outbound longShortId = hop.outbound;
    // The field has room for 8 bytes. A ninth must give an empty result, not a hello with a
    // shortened id.
    longShortId.shortId.assign(9, 1);
    EXPECT_TRUE(helloOf(longShortId).empty());
}

TEST(StandinHello, AChangedByteBreaksTheSeal) {
    const Hop hop = makeHop();
    const std::vector<std::uint8_t> bytes = helloOf(hop.outbound);
    // Walks over the whole hello, so no byte of it can be changed unnoticed, the part outside the
    // sealed fields included.
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::vector<std::uint8_t> changed = bytes;
        changed[i] ^= 0x01;
        EXPECT_NE(refusal(hop.inbound, changed), "") << "byte " << i;
    }
    // A wrong length has its own reason, apart from that of a broken seal.
    EXPECT_EQ(refusal(hop.inbound, std::vector<std::uint8_t>(bytes.begin(), bytes.end() - 1)), "malformed hello");
}

TEST(StandinHello, FieldsHaveOneEncodingWithinTheirBounds) {
    HelloFields fields;
    fields.uuid[3] = 7;
    fields.shortId = {1, 2, 3};
    fields.serverName = "relay.test";
    // The longest host that fits: its room is 254 bytes, one of them for the length.
    fields.host = std::string(253, 'h');
    fields.port = 443;
    fields.time = kNow;
    std::array<std::uint8_t, kHelloFieldsSize> plain{};
    ASSERT_TRUE(encodeHelloFields(fields, plain));
    HelloFields read;
    ASSERT_TRUE(decodeHelloFields(plain, read));
    EXPECT_EQ(read.host, fields.host);
    EXPECT_EQ(read.shortId, fields.shortId);
    EXPECT_EQ(read.time, kNow);

    // The block has fixed places: 16 bytes of user id, then the short id at 16 (a length byte and
    // 8), the server name at 25 and the host at 279 (a length byte and 253 each), and the port at
    // 533. These numbers repeat the encoder's layout by hand and must change with it.
    const std::size_t shortIdAt = 16, nameAt = shortIdAt + 9, hostAt = nameAt + 254, portAt = hostAt + 254;
    // Each case sets one byte of a valid block. The "dirty" ones write behind the used part: the
    // short id has 3 bytes, at 17 to 19, so byte 20 must be zero, and likewise byte 36 after the
    // ten letters of "relay.test". If such bytes were let through, the same fields would have many
    // encodings.
    const struct {
        const char* what;
        std::size_t at;
        std::uint8_t value;
    } bad[] = {
        {"short id over 8", shortIdAt, 9},
        {"dirty short id room", shortIdAt + 1 + 3, 1},
        {"empty server name", nameAt, 0},
        {"server name over its room", nameAt, 254},
        {"dirty server name room", nameAt + 1 + 10, 'x'},
        {"empty host", hostAt, 0},
        {"host over its room", hostAt, 254},
    };
    for (const auto& c : bad) {
        auto changed = plain;
        changed[c.at] = c.value;
        EXPECT_FALSE(decodeHelloFields(changed, read)) << c.what;
    }
    auto portZero = plain;
    portZero[portAt] = portZero[portAt + 1] = 0;
    EXPECT_FALSE(decodeHelloFields(portZero, read));
    EXPECT_FALSE(decodeHelloFields(std::span(plain).first(kHelloFieldsSize - 1), read));
    // The plus turns each lambda into a plain function pointer. Without it the three would have
    // different types and could not share one list.
    for (const auto edit : {+[](HelloFields& f) { f.host.clear(); }, +[](HelloFields& f) { f.port = 0; },
                            +[](HelloFields& f) { f.serverName.assign(254, 's'); }}) {
        HelloFields wrong = fields;
        edit(wrong);
        // The encoder has to hold to the same bounds as the decoder, so that no side can make a
        // block the other refuses.
        EXPECT_FALSE(encodeHelloFields(wrong, plain));
    }
}

// A stream of three chunks, the last one final.
std::vector<std::vector<std::uint8_t>> sealedChunks(const Key& key, std::array<std::uint8_t, kChunkHeaderSize>& header) {
    // One sealer makes the whole stream, and its state moves on with each chunk, so the frames
    // open only in this order and only with the header from its start.
    ChunkSealer sealer;
    header = sealer.start(key);
    std::vector<std::vector<std::uint8_t>> frames;
    // A short chunk, one of the largest size and an empty one. The empty one carries the final
    // mark, so a stream can be ended without any data left to send.
    const std::vector<std::uint8_t> payloads[] = {{'a', 'b', 'c'}, std::vector<std::uint8_t>(kMaxChunk, 'x'), {}};
    for (std::size_t i = 0; i < 3; ++i) {
        std::vector<std::uint8_t> frame;
        sealer.seal(payloads[i], i == 2, frame);
        frames.push_back(std::move(frame));
    }
    return frames;
}

// Opens frames in order; how many opened before the first refusal.
int openedCount(const Key& key, const std::array<std::uint8_t, kChunkHeaderSize>& header,
                const std::vector<std::vector<std::uint8_t>>& frames, bool& sawFinal) {
    ChunkOpener opener;
    // -1 tells a refused start apart from 0, a stream that started but whose first chunk did not
    // open. sawFinal is left untouched in that case.
    if (!opener.start(key, header)) return -1;
    int opened = 0;
    sawFinal = false;
    for (const auto& frame : frames) {
        if (frame.size() < 2) return opened;
        // The first two bytes announce the sealed size, which must equal what follows them in the
        // frame. The opener is given only the part behind those two bytes.
        const std::size_t size = ChunkOpener::sealedSize(std::span(frame).first<2>());
        if (size != frame.size() - 2) return opened;
        std::vector<std::uint8_t> chunk;
        bool final = false;
        if (!opener.open(std::span(frame).subspan(2), chunk, final)) return opened;
        // Holds the mark of the last chunk that opened, so it is true only if the count stopped
        // right after a final chunk.
        sawFinal = final;
        ++opened;
    }
    return opened;
}

TEST(StandinHopStream, OpensInOrderAndRefusesChangesReordersAndStrangers) {
    ASSERT_GE(::sodium_init(), 0);
    Key key{};
    ::randombytes_buf(key.data(), key.size());
    std::array<std::uint8_t, kChunkHeaderSize> header{};
    const auto frames = sealedChunks(key, header);
    bool final = false;
    EXPECT_EQ(openedCount(key, header, frames, final), 3);
    EXPECT_TRUE(final);
    EXPECT_EQ(frames[0].size(), 2 + 3 + kChunkSealBytes);

    auto changed = frames;
    // Only the second frame is damaged, so the first still opens and the count is 1.
    changed[1][100] ^= 1;
    EXPECT_EQ(openedCount(key, header, changed, final), 1);
    auto swapped = frames;
    // Both frames are intact, but the first one met is not the one expected at that place.
    std::swap(swapped[0], swapped[1]);
    EXPECT_EQ(openedCount(key, header, swapped, final), 0);
    auto afterFinal = frames;
    // A fourth frame behind the final one is not taken; the count stays at 3.
    afterFinal.push_back(frames[0]);
    EXPECT_EQ(openedCount(key, header, afterFinal, final), 3);
    // A stream cut before its final chunk opens, but never says it ended.
    auto cut = frames;
    cut.pop_back();
    EXPECT_EQ(openedCount(key, header, cut, final), 2);
    EXPECT_FALSE(final);
    Key other = key;
    other[0] ^= 1;
    // 0 and not -1: the start accepts a wrong key, and the first chunk is what shows it.
    EXPECT_EQ(openedCount(other, header, frames, final), 0);

    // 0 stands for a length that is refused. One is beyond the largest chunk, the other a byte
    // less than the seal adds, which even an empty chunk has.
    const std::uint8_t tooBig[2] = {0xff, 0xff};
    const std::uint8_t tooSmall[2] = {0, kChunkSealBytes - 1};
    EXPECT_EQ(ChunkOpener::sealedSize(tooBig), 0u);
    EXPECT_EQ(ChunkOpener::sealedSize(tooSmall), 0u);
}

// At an age of kWindowSeconds - 1 the key is still refused, at kWindowSeconds it is new again. The
// refused tries in between do not extend the time. A hello stamped T passes the clock check from T
// - skew to T + skew, which is why a window shorter than twice the skew would let it in a second
// time.
TEST(StandinReplayGuard, RefusesAKeySeenInTheWindowAndForgetsItAfter) {
    ReplayGuard guard;
    const Uuid user{1};
    Key key{};
    key[0] = 1;
    const std::string from = "\x7f\x00\x00\x01";
    EXPECT_EQ(guard.admit(user, from, key, kNow), ReplayGuard::Verdict::Fresh);
    EXPECT_EQ(guard.admit(user, from, key, kNow), ReplayGuard::Verdict::Replayed);
    EXPECT_EQ(guard.admit(user, from, key, kNow + ReplayGuard::kWindowSeconds - 1), ReplayGuard::Verdict::Replayed);
    EXPECT_EQ(guard.admit(user, from, key, kNow + ReplayGuard::kWindowSeconds), ReplayGuard::Verdict::Fresh);
    // The window covers every time a hello may carry.
    EXPECT_GE(ReplayGuard::kWindowSeconds, 2 * kHelloClockSkew);
}

// The address a test hello comes from: 10.0.0.n.
std::string source(int n) { return std::string{10, 0, 0, static_cast<char>(n)}; }

// A flood of valid hellos under one user id fills that user's window only:
// another user's hellos are still taken, and its keys stay remembered.
TEST(StandinReplayGuard, OneUsersFloodRefusesOnlyThatUser) {
    ReplayGuard guard;
    const Uuid flooder{0xf1};
    const Uuid honest{0x0a};
    Key remembered{};
    remembered.fill(0x5a);
    ASSERT_EQ(guard.admit(honest, source(1), remembered, kNow), ReplayGuard::Verdict::Fresh);
    // From as many addresses as its window takes shares.
    for (std::size_t i = 0; i < ReplayGuard::kMaxKeysPerUser; ++i) {
        Key k{};
        // The counter's own bytes start the key, so no two keys of the flood are alike.
        std::copy_n(reinterpret_cast<const std::uint8_t*>(&i), sizeof i, k.begin());
        ASSERT_EQ(guard.admit(flooder, source(2 + static_cast<int>(i / ReplayGuard::kMaxKeysPerSource)), k, kNow),
                  ReplayGuard::Verdict::Fresh);
    }
    Key last{};
    last.fill(0xee);
    // An address the flood has not used, so the answer is Full and not SourceFull. This holds
    // while the flood needs no more than the 98 addresses from 2 to 99.
    EXPECT_EQ(guard.admit(flooder, source(100), last, kNow + 1), ReplayGuard::Verdict::Full);
    // The same key serves both users. At the end the flooder gets it in at kNow + kWindowSeconds,
    // when it is one second short of leaving the honest user's window, so keys are remembered for
    // each user separately.
    EXPECT_EQ(guard.admit(honest, source(1), last, kNow + 1), ReplayGuard::Verdict::Fresh);
    EXPECT_EQ(guard.admit(honest, source(1), remembered, kNow + 1), ReplayGuard::Verdict::Replayed);
    // The flooder's window empties with time like any other.
    EXPECT_EQ(guard.admit(flooder, source(100), last, kNow + ReplayGuard::kWindowSeconds), ReplayGuard::Verdict::Fresh);
}

// The chains of a shared exit share its user id: a flood from one address
// fills only that address's share of the window, the user's hellos from
// another address are still taken, and a key seen from one address is a
// replay from any other.
TEST(StandinReplayGuard, AFloodFromOneAddressLeavesTheSameUserRoomFromAnother) {
    ReplayGuard guard;
    const Uuid shared{0x5e};
    Key honestKey{};
    honestKey.fill(0x11);
    ASSERT_EQ(guard.admit(shared, source(1), honestKey, kNow), ReplayGuard::Verdict::Fresh);
    Key first{};
    for (std::size_t i = 0; i < ReplayGuard::kMaxKeysPerSource; ++i) {
        Key k{};
        // A mark in the last byte, behind the part the counter is copied over, so the copy leaves
        // it in place.
        k[31] = 0xf0;
        std::copy_n(reinterpret_cast<const std::uint8_t*>(&i), sizeof i, k.begin());
        // Kept to be tried again from the other address below.
        if (i == 0) first = k;
        ASSERT_EQ(guard.admit(shared, source(2), k, kNow), ReplayGuard::Verdict::Fresh) << i;
    }
    Key more{};
    more.fill(0xee);
    // SourceFull and not Full: the user's window still has room, only this address has used up its
    // share.
    EXPECT_EQ(guard.admit(shared, source(2), more, kNow + 1), ReplayGuard::Verdict::SourceFull);
    // The key just turned away is taken from the other address, so a refusal for lack of room does
    // not store it.
    EXPECT_EQ(guard.admit(shared, source(1), more, kNow + 1), ReplayGuard::Verdict::Fresh);
    EXPECT_EQ(guard.admit(shared, source(1), first, kNow + 1), ReplayGuard::Verdict::Replayed);
    // This address is still full, yet the answer is Replayed: a known key is recognised before the
    // share is counted.
    EXPECT_EQ(guard.admit(shared, source(2), honestKey, kNow + 1), ReplayGuard::Verdict::Replayed);
    // The address gets its share back as its keys age out.
    Key later{};
    later.fill(0xdd);
    EXPECT_EQ(guard.admit(shared, source(2), later, kNow + ReplayGuard::kWindowSeconds), ReplayGuard::Verdict::Fresh);
}

TEST(StandinRefusalLog, WritesAtMostOneLineASecondWithTheCountOfTheRest) {
    using tarvel::standin::RefusalLog;
    RefusalLog log;
    const RefusalLog::Clock::time_point start{std::chrono::seconds(1000)};
    EXPECT_EQ(log.lineAt("inbound in", "refused a hello: replayed hello", start),
              "tarvel-vpn-core: inbound in: refused a hello: replayed hello");
    // 983 repeats within the first second, each giving an empty line and being counted.
    for (int i = 1; i <= 983; ++i)
        ASSERT_EQ(log.lineAt("inbound in", "refused a hello: replayed hello", start + std::chrono::milliseconds(i)),
                  "")
            << i;
    // Another reason or side has its own line.
    EXPECT_EQ(log.lineAt("inbound in", "refused a hello: time out of range", start + std::chrono::milliseconds(10)),
              "tarvel-vpn-core: inbound in: refused a hello: time out of range");
    EXPECT_EQ(log.lineAt("outbound o", "the hop gave no answer", start + std::chrono::milliseconds(20)),
              "tarvel-vpn-core: outbound o: the hop gave no answer");
    // One full second after its last line the reason may speak again, and it reports those 983.
    // The refusal for another reason at 10 ms is not among them.
    EXPECT_EQ(log.lineAt("inbound in", "refused a hello: replayed hello", start + std::chrono::seconds(1)),
              "tarvel-vpn-core: inbound in: refused a hello: replayed hello (983 more refusals since the last line)");
    // Measured from this side's own line at 20 ms, so 480 ms have passed and it is held back. The
    // line at three seconds then reports that one.
    EXPECT_EQ(log.lineAt("outbound o", "the hop gave no answer", start + std::chrono::milliseconds(500)), "");
    EXPECT_EQ(log.lineAt("outbound o", "the hop gave no answer", start + std::chrono::seconds(3)),
              "tarvel-vpn-core: outbound o: the hop gave no answer (1 more refusals since the last line)");
}

} // namespace
