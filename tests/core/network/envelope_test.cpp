/*
 * Pins the message envelope between nodes from three sides: the MessagePack bytes of a
 * MessageBody, the digest over part of its fields, and the signature appended to the packed bytes.
 * Most tests start from sample_body(), whose encoding is fixed, or from make_init_message(), and
 * then pack, sign, decode or verify. A wire message is the packed body followed by 64 signature
 * bytes, so a receiver splits off the tail, decodes the rest and recomputes the digest from the
 * decoded fields. Expected bytes are written by hand or with Writer, and expected digests come
 * from an external program, so the code under test does not confirm itself.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <fmt/format.h>

#include "chain/key_private.h"
#include "chain/key_public.h"
#include "network/host_address_format.h"
#include "network/message_body.h"
#include "test_bytes.h"
#include "utils/message_pack.h"

using test_bytes::from_hex;
using test_bytes::to_hex;
using test_bytes::Writer;

namespace {

// Both ids are 40 characters, more than the 31 a MessagePack fixstr can hold, so each is packed
// with the two-byte header d9 28.
const std::string kSender = "0123456789abcdef0123456789abcdef01234567";
const std::string kOther = "89abcdef0123456789abcdef0123456789abcdef";

// True for an empty string as well, so the tests that use it check the length too.
bool is_lower_hex(const std::string& text) {
    return text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// A body with every field set and a single element in each set, so that its
// packed bytes are fixed.
MessageBody sample_body() {
    MessageBody body;
    body.send_mode = SendMode::Broadcast;
    body.type = MessageType::DagTransaction;
    body.status = MessageStatus::Request;
    body.id = "0123456789abcde";
    // The two senders differ on purpose: packing them in the wrong order, or hashing sender in
    // place of init_sender, would then change the expected bytes or digest.
    body.sender = ActorId(kOther);
    body.init_sender = ActorId(kSender);
    body.init_identifier = "node-a";
    body.passed = {"p"};
    body.sent_to = {"s"};
    body.data = std::string("\x92\x01\xc3", 3);
    return body;
}

// Expected encoding of a MessagePack str 8, meaning d9, one length byte, then the text. A
// 40-character id gives "d9 28" and its 40 bytes. It suits texts of 32 to 255 bytes; shorter ones
// take a fixstr header, such as af for 15.
std::string str8(const std::string& text) {
    return fmt::format("d9 {:02x} ", text.size()) + to_hex(text);
}

// Each call makes another key, so signatures differ from run to run and the tests check them by
// verifying, not against fixed bytes.
KeyPrivate new_key() {
    KeyPrivate key;
    key.generate();
    return key;
}

// BLAKE3 of the bytes by the b3sum program, as an independent oracle.
std::string b3sum(const std::string& bytes) {
    // The process id keeps test processes running side by side from overwriting each other's
    // input. Calls within one process reuse the name, so they must run one after another.
    const auto path = std::filesystem::temp_directory_path() / fmt::format("envelope-digest-{}", ::getpid());
    {
        // The inner scope closes the stream, and so flushes it, before the command below reads the
        // file.
        std::ofstream out(path, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    // With --no-names the output is the bare digest, so it needs no parsing beyond dropping the
    // line end.
    const std::string command = fmt::format("{} --no-names '{}'", MIRELK_B3SUM, path.string());
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[128];
        while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
        ::pclose(pipe);
    }
    std::filesystem::remove(path);
    while (!output.empty() && (output.back() == '\n' || output.back() == '\r')) output.pop_back();
    // Empty when the program could not be started. The first digest test asserts 64 characters, so
    // a missing tool is reported as such and not as a wrong digest.
    return output;
}

// Four bytes, lowest first: 30 becomes 1e 00 00 00, and 0xfffffffe becomes fe ff ff ff.
std::string le32(std::uint32_t value) {
    std::string out;
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    return out;
}

// Decodes the whole buffer as a body; a caller holding a wire message must first take off the
// signature.
Utils::expected<MessageBody, MessagePack::DeserializeError> decode(const std::string& bytes) {
    return MessagePack::deserialize<MessageBody>(bytes.data(), bytes.size());
}

} // namespace

// Ties names to wire numbers by casting raw integers. A number without a name prints the prefix
// alone, as 200 gives "MessageType::", so a log line never shows a wrong name for it.
TEST(MessageEnums, PrintByName) {
    EXPECT_EQ(fmt::format("{}", MessageType::DagTransaction), "MessageType::DagTransaction");
    EXPECT_EQ(fmt::format("{}", static_cast<MessageType>(30)), "MessageType::DagTransaction");
    EXPECT_EQ(fmt::format("{}", static_cast<MessageType>(77)), "MessageType::DfsDictionaryContent");
    EXPECT_EQ(fmt::format("{}", MessageType::Unknown), "MessageType::Unknown");
    EXPECT_EQ(fmt::format("{}", static_cast<MessageType>(200)), "MessageType::");
    EXPECT_EQ(fmt::format("{}", static_cast<SendMode>(3)), "SendMode::Broadcast");
    EXPECT_EQ(fmt::format("{}", SendMode::Focused), "SendMode::Focused");
    EXPECT_EQ(fmt::format("{}", static_cast<SendMode>(6)), "SendMode::");
    EXPECT_EQ(fmt::format("{}", static_cast<MessageStatus>(1)), "MessageStatus::Request");
    EXPECT_EQ(fmt::format("{}", MessageStatus::Response), "MessageStatus::Response");
    EXPECT_EQ(fmt::format("{}", static_cast<MessageStatus>(-1)), "MessageStatus::");
}

TEST(MessageEnums, TableHoldsAllProtocolNumbers) {
    const std::set<int> numbers = {0,  1,  2,  15, 16, 19, 30, 31, 32, 33, 34,  39,  40,  41,  42,  50,
                                   53, 54, 55, 56, 58, 59, 60, 62, 63, 70, 71,  72,  73,  74,  75,  76,
                                   77, 78, 79, 89, 90, 91, 100, 101, 102, 110, 111, 112, 113, 250};
    // A set swallows duplicates, so a number typed twice in the list above would show here as a
    // smaller count.
    ASSERT_EQ(numbers.size(), 46u);
    // The range goes one step past a byte on both sides. Were values cut to eight bits, 256 would
    // turn into 0, which has a name, and the check for an empty name would fail.
    for (int n = -1; n <= 256; ++n) {
        const std::string text = fmt::format("{}", static_cast<MessageType>(n));
        if (numbers.count(n)) {
            EXPECT_GT(text.size(), std::string("MessageType::").size()) << n;
        } else {
            EXPECT_EQ(text, "MessageType::") << n;
        }
    }
}

// Fifteen characters is also the only length make_init_message() accepts for a given id, and it
// packs with the single header byte af.
TEST(MessageId, FifteenLowerHexDigits) {
    for (int i = 0; i < 20; ++i) {
        const std::string id = generate_message_id();
        EXPECT_EQ(id.size(), 15u);
        EXPECT_TRUE(is_lower_hex(id)) << id;
    }
}

TEST(MessageId, IdsOfOneSecondDoNotMeet) {
    // Receivers drop a repeated id as a duplicate, so a burst of messages
    // must not repeat one (with a draw below 100000, 20000 ids of one
    // second would repeat about 2000 times).
    std::set<std::string> ids;
    for (int i = 0; i < 20000; ++i) ids.insert(generate_message_id());
    EXPECT_EQ(ids.size(), 20000u);
}

// An empty id argument asks for a generated one. The one actor passed in fills both sender and
// init_sender, since a new message has not been relayed yet, and both peer sets start empty.
TEST(MakeInitMessage, FillsFieldsAndMakesFreshId) {
    const auto body = make_init_message("payload", SendMode::Broadcast, MessageType::NewActor,
                                        MessageStatus::NoStatus, ActorId(kSender), "", "node-1");
    ASSERT_TRUE(body);
    EXPECT_EQ(body->send_mode, SendMode::Broadcast);
    EXPECT_EQ(body->type, MessageType::NewActor);
    EXPECT_EQ(body->status, MessageStatus::NoStatus);
    EXPECT_EQ(body->id.size(), 15u);
    EXPECT_TRUE(is_lower_hex(body->id));
    EXPECT_EQ(body->sender, ActorId(kSender));
    EXPECT_EQ(body->init_sender, ActorId(kSender));
    EXPECT_EQ(body->init_identifier, "node-1");
    EXPECT_TRUE(body->passed.empty());
    EXPECT_TRUE(body->sent_to.empty());
    EXPECT_EQ(body->data, "payload");
}

TEST(MakeInitMessage, KeepsGivenIdOfFifteenAndRefusesOthers) {
    const auto kept = make_init_message("", SendMode::Focused, MessageType::DagSections, MessageStatus::Response,
                                        ActorId(kSender), "abcdefabcdefabc", "n");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->id, "abcdefabcdefabc");
    // Lengths 16, 3 and 14: one too long, one far too short, and one just a character short. All
    // are refused, not cut or padded.
    for (const std::string id : {"abcdefabcdefabcd", "abc", "abcdefabcdefab"}) {
        EXPECT_FALSE(make_init_message("", SendMode::Focused, MessageType::DagSections, MessageStatus::Response,
                                       ActorId(kSender), id, "n"))
            << id;
    }
}

TEST(MessageBodyPack, TenElementArrayInWireOrder) {
    // Reads in wire order: ten elements, mode 3, type 30 (1e), status 1, the 15-character id,
    // sender, init_sender, the identifier, two sets of one string, then data. The data is itself
    // MessagePack but travels as an opaque three-byte str (a3).
    const std::string expected = from_hex("9a 03 1e 01 af " + to_hex("0123456789abcde") + " " + str8(kOther) +
                                          " " + str8(kSender) + " a6 " + to_hex("node-a") + " 91 a1 70 91 a1 73" +
                                          " a3 92 01 c3");
    EXPECT_EQ(to_hex(sample_body().pack()), to_hex(expected));
}

TEST(MessageBodyPack, EmptyDataIsEmptyStrAndSmallestIntegers) {
    auto body = make_init_message("", SendMode::Neighbours, MessageType::Unknown, MessageStatus::Response,
                                  ActorId(kSender), "abcdefabcdefabc", "");
    ASSERT_TRUE(body);
    const std::string packed = body->pack();
    // 9a, then send mode 0, type 250 as uint 8, status 2.
    EXPECT_EQ(to_hex(packed.substr(0, 5)), "9a 00 cc fa 02");
    // Two empty sets, then data as an empty str.
    EXPECT_EQ(to_hex(packed.substr(packed.size() - 3)), "90 90 a0");

    // 113 is 0x71 and fits the one-byte integer form, which ends at 127, so the status moves up to
    // the fourth byte. Type 250 above needed the cc prefix.
    body->type = MessageType::ShareConnections;
    EXPECT_EQ(to_hex(body->pack().substr(0, 4)), "9a 00 71 02");
}

TEST(MessageBodyHash, DigestOfTheNamedFieldsByAnOracle) {
    const MessageBody body = sample_body();
    // The digest input has no separators or length prefixes: mode, type and status as four bytes
    // each, then id, init_sender as text, and data. kSender is the init_sender of the sample body;
    // its sender, kOther, is absent.
    const std::string preimage = le32(3) + le32(30) + le32(1) + body.id + kSender + body.data;
    const std::string oracle = b3sum(preimage);
    ASSERT_EQ(oracle.size(), 64u) << "b3sum did not run";
    EXPECT_EQ(body.calculate_hash(), oracle);

    MessageBody negative = body;
    // A negative mode enters the digest as its two's complement pattern: -2 is 0xfffffffe, hashed
    // as fe ff ff ff.
    negative.send_mode = static_cast<SendMode>(-2);
    EXPECT_EQ(negative.calculate_hash(), b3sum(le32(0xfffffffeu) + le32(30) + le32(1) + body.id + kSender + body.data));
}

// The fields left out are the ones a relay rewrites, so the creator's signature outlives each hop,
// except init_identifier, which is simply not covered. Moving a field between the two groups makes
// nodes disagree on digests.
TEST(MessageBodyHash, CoversExactlyTheNamedFields) {
    const MessageBody base = sample_body();
    const std::string digest = base.calculate_hash();
    EXPECT_EQ(digest.size(), 64u);
    EXPECT_TRUE(is_lower_hex(digest));

    struct Change {
        const char* field;
        void (*apply)(MessageBody&);
        bool changes_digest;
    };
    const Change changes[] = {
        {"sender", [](MessageBody& b) { b.sender = ActorId("ff"); }, false},
        {"init_identifier", [](MessageBody& b) { b.init_identifier = "other"; }, false},
        {"passed", [](MessageBody& b) { b.passed.insert("q"); }, false},
        {"sent_to", [](MessageBody& b) { b.sent_to.clear(); }, false},
        {"send_mode", [](MessageBody& b) { b.send_mode = SendMode::Focused; }, true},
        {"type", [](MessageBody& b) { b.type = MessageType::DagSections; }, true},
        {"status", [](MessageBody& b) { b.status = MessageStatus::Response; }, true},
        {"id", [](MessageBody& b) { b.id = "0123456789abcdf"; }, true},
        {"init_sender", [](MessageBody& b) { b.init_sender = ActorId("ff"); }, true},
        {"data", [](MessageBody& b) { b.data += 'x'; }, true},
    };
    // Each change works on a fresh copy of base, so a differing digest is due to that one field.
    // Comparing with the flag checks both directions: covered fields must alter the digest, the
    // others must not.
    for (const auto& change : changes) {
        MessageBody changed = base;
        change.apply(changed);
        EXPECT_EQ(changed.calculate_hash() != digest, change.changes_digest) << change.field;
    }
}

TEST(WireMessage, SignedPackedDecodedAndVerified) {
    const KeyPrivate key = new_key();
    const KeyPublic public_key(key.public_key());
    // The length is given explicitly because the payload ends in a zero byte, which a plain C
    // string would drop. The data must come through decoding with that byte intact.
    const auto body = make_init_message(std::string("\x93\xa2\x31\x66\xa2\x61\x62\x00", 8), SendMode::Broadcast,
                                        MessageType::DagTransactionResult, MessageStatus::NoStatus,
                                        ActorId(kSender), "", "node-a");
    ASSERT_TRUE(body);
    const auto wire = body->wire_message(key);
    ASSERT_TRUE(wire);
    const std::string packed = body->pack();
    ASSERT_EQ(wire->size(), packed.size() + 64);
    EXPECT_EQ(wire->substr(0, packed.size()), packed);

    // The signature is Ed25519 over the 64 digest characters.
    const auto direct = public_key.verify(body->calculate_hash(), *body->sign(key));
    ASSERT_TRUE(direct);
    EXPECT_TRUE(*direct);

    // The receiver's side: the last 64 bytes are the signature and the bytes before them are the
    // body. Verification on the decoded copy succeeds only if the hashed fields were restored
    // exactly.
    const std::string signature = wire->substr(wire->size() - 64);
    const auto decoded = MessagePack::deserialize<MessageBody>(wire->data(), wire->size() - 64);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->id, body->id);
    EXPECT_EQ(decoded->id.size(), 15u);
    EXPECT_EQ(decoded->type, MessageType::DagTransactionResult);
    EXPECT_EQ(decoded->send_mode, SendMode::Broadcast);
    EXPECT_EQ(decoded->init_sender, ActorId(kSender));
    EXPECT_EQ(decoded->init_identifier, "node-a");
    EXPECT_EQ(decoded->data, body->data);
    EXPECT_TRUE(decoded->verify(signature, public_key));
}

// A relay changes sender, passed and sent_to, packs the body again and appends the signature it
// received. It needs no key of its own, because those three fields stay outside the digest.
TEST(WireMessage, RelayedCopyKeepsTheCreatorsSignature) {
    const KeyPrivate key = new_key();
    const KeyPublic public_key(key.public_key());
    auto body = make_init_message("x", SendMode::Broadcast, MessageType::NewActor, MessageStatus::NoStatus,
                                  ActorId(kSender), "", "node-a");
    ASSERT_TRUE(body);
    const auto signature = body->sign(key);
    ASSERT_TRUE(signature);
    const std::string signature_bytes(reinterpret_cast<const char*>(signature->data()), signature->size());

    MessageBody relayed = *body;
    relayed.sender = ActorId(kOther);
    relayed.passed.insert("node-a");
    relayed.sent_to = {"node-b", "node-c"};
    const std::string relay_wire = relayed.pack() + signature_bytes;
    const auto received = MessagePack::deserialize<MessageBody>(relay_wire.data(), relay_wire.size() - 64);
    ASSERT_TRUE(received);
    EXPECT_EQ(received->sender, ActorId(kOther));
    // Compared as sets, because the packed order of two elements in an unordered set is not fixed.
    // That is also why sample_body() holds one element per set.
    EXPECT_EQ(received->sent_to, (std::unordered_set<std::string>{"node-b", "node-c"}));
    EXPECT_TRUE(received->verify(signature_bytes, public_key));
}

// Starts from a signature that verifies, then varies one thing at a time: the key, a hashed field,
// one signature bit, the signature length, and an empty public key. Each variation must be refused
// without an exception.
TEST(WireMessage, VerificationRefusesWhatTheCreatorDidNotSign) {
    const KeyPrivate key = new_key();
    const KeyPublic public_key(key.public_key());
    const KeyPublic stranger(new_key().public_key());
    const MessageBody body = sample_body();
    const auto signature = body.sign(key);
    ASSERT_TRUE(signature);
    const std::string good(reinterpret_cast<const char*>(signature->data()), signature->size());

    EXPECT_TRUE(body.verify(good, public_key));
    EXPECT_FALSE(body.verify(good, stranger));

    MessageBody tampered = body;
    tampered.data = "forged";
    EXPECT_FALSE(tampered.verify(good, public_key));
    // Reset to the original, so the next refusal is due to init_sender alone and not to the forged
    // data.
    tampered = body;
    tampered.init_sender = ActorId(kOther);
    EXPECT_FALSE(tampered.verify(good, public_key));

    std::string flipped = good;
    flipped[10] = static_cast<char>(flipped[10] ^ 1);
    EXPECT_FALSE(body.verify(flipped, public_key));
    EXPECT_FALSE(body.verify(good.substr(0, 63), public_key));
    EXPECT_FALSE(body.verify(std::string(64, '\0'), public_key));
    EXPECT_FALSE(body.verify(good, KeyPublic{}));
}

// An empty key gives no signature, and wire_message() passes that failure on; it does not return a
// packed body without its 64-byte tail.
TEST(WireMessage, SigningWithAnEmptyKeyBuildsNothing) {
    const MessageBody body = sample_body();
    EXPECT_FALSE(body.sign(KeyPrivate{}));
    EXPECT_FALSE(body.wire_message(KeyPrivate{}));
}

TEST(MessageBodyDecode, RoundTripOfEveryField) {
    const MessageBody body = sample_body();
    const auto decoded = decode(body.pack());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->send_mode, body.send_mode);
    EXPECT_EQ(decoded->type, body.type);
    EXPECT_EQ(decoded->status, body.status);
    EXPECT_EQ(decoded->id, body.id);
    EXPECT_EQ(decoded->sender, body.sender);
    EXPECT_EQ(decoded->init_sender, body.init_sender);
    EXPECT_EQ(decoded->init_identifier, body.init_identifier);
    EXPECT_EQ(decoded->passed, body.passed);
    EXPECT_EQ(decoded->sent_to, body.sent_to);
    EXPECT_EQ(decoded->data, body.data);
}

// The element count may differ from ten in either direction. Missing trailing fields keep their
// defaults and extra elements are skipped, so nodes with shorter or longer bodies can still read
// each other.
TEST(MessageBodyDecode, ShortArrayKeepsDefaultsLongArrayIgnoresSurplus) {
    Writer seven;
    seven.array(7).integer(3).integer(30).integer(1).str("0123456789abcde").str(kSender).str(kSender).str("n");
    const auto short_body = decode(seven.bytes());
    ASSERT_TRUE(short_body);
    EXPECT_EQ(short_body->init_identifier, "n");
    EXPECT_TRUE(short_body->passed.empty());
    EXPECT_TRUE(short_body->sent_to.empty());
    EXPECT_TRUE(short_body->data.empty());

    // With no elements at all, everything is a default: both ids read as 40 zeros and the type as
    // Custom.
    Writer empty;
    empty.array(0);
    const auto defaults = decode(empty.bytes());
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->sender.text(), std::string(40, '0'));
    EXPECT_EQ(defaults->init_sender.text(), std::string(40, '0'));
    EXPECT_EQ(defaults->type, MessageType::Custom);

    Writer twelve;
    twelve.array(12).integer(3).integer(30).integer(1).str("0123456789abcde").str(kSender).str(kSender).str("n");
    // Continues the same array: seven elements above, then passed, an empty sent_to and data make
    // ten, and the map and the integer are the two surplus ones.
    twelve.array(1).str("p").array(0).str("data").map(0).integer(7);
    const auto long_body = decode(twelve.bytes());
    ASSERT_TRUE(long_body);
    EXPECT_EQ(long_body->data, "data");
    EXPECT_EQ(long_body->passed, (std::unordered_set<std::string>{"p"}));
}

// MessagePack has separate str and bin kinds. The decoder takes either one for text fields, set
// elements and data, and the payload includes bytes that are not valid UTF-8.
TEST(MessageBodyDecode, BinAndStrCarryTheSameBytes) {
    const std::string payload("\x00\xff\x93", 3);
    Writer as_str;
    Writer as_bin;
    for (Writer* w : {&as_str, &as_bin}) {
        w->array(10).integer(0).integer(0).integer(0);
        if (w == &as_str) {
            w->str("id").str(kSender).str(kSender).str("n").array(1).str("p").array(0).str(payload);
        } else {
            w->bin("id").bin(kSender).bin(kSender).bin("n").array(1).bin("p").array(0).bin(payload);
        }
    }
    const auto a = decode(as_str.bytes());
    const auto b = decode(as_bin.bytes());
    ASSERT_TRUE(a);
    ASSERT_TRUE(b);
    EXPECT_EQ(a->data, payload);
    EXPECT_EQ(b->data, payload);
    EXPECT_EQ(a->id, b->id);
    EXPECT_EQ(a->init_sender, b->init_sender);
    EXPECT_EQ(a->passed, b->passed);
}

// Decoding checks kinds and integer range, not meaning. An unnamed mode, a three-character sender
// and a 41-character init_sender all arrive unchanged, so code that needs valid values must check
// them after decoding.
TEST(MessageBodyDecode, IdsTakenAsTheyAreAndTypesNotCompared) {
    const std::string long_id(41, 'a');
    Writer w;
    w.array(6).integer(-7).integer(77).integer(9).str("short").str("ABC").str(long_id);
    const auto body = decode(w.bytes());
    ASSERT_TRUE(body);
    EXPECT_EQ(static_cast<int>(body->send_mode), -7);
    EXPECT_EQ(body->type, MessageType::DfsDictionaryContent);
    EXPECT_EQ(static_cast<int>(body->status), 9);
    EXPECT_EQ(body->id, "short");
    EXPECT_EQ(body->sender.text(), "ABC");
    EXPECT_EQ(body->init_sender.text(), long_id);
}

TEST(MessageBodyDecode, WrongKindsAndRangesFail) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Gives a writer holding just the array header. Each case then adds valid elements up to the
    // one that is wrong, so the failure comes from that element.
    const auto prefix = [](int elements) {
        Writer w;
        w.array(static_cast<std::uint32_t>(elements));
        return w;
    };
    std::vector<Case> cases;
    cases.push_back({"not an array", Writer().map(0).bytes()});
    cases.push_back({"nil", Writer().nil().bytes()});
    cases.push_back({"mode as str", prefix(1).str("3").bytes()});
    cases.push_back({"type as bool", prefix(2).integer(0).boolean(true).bytes()});
    // One past the int32 maximum, 2147483647; the next case is one below the minimum. Both must
    // fail instead of wrapping round to another number.
    cases.push_back({"status above int32", prefix(3).integer(0).integer(0).uinteger(2147483648u).bytes()});
    cases.push_back({"mode below int32", prefix(1).integer(-2147483649LL).bytes()});
    cases.push_back({"id as integer", prefix(4).integer(0).integer(0).integer(0).integer(5).bytes()});
    cases.push_back({"sender as nil", prefix(5).integer(0).integer(0).integer(0).str("i").nil().bytes()});
    cases.push_back({"passed as str", prefix(8).integer(0).integer(0).integer(0).str("i").str("s").str("s")
                                          .str("n").str("p").bytes()});
    cases.push_back({"passed element int", prefix(8).integer(0).integer(0).integer(0).str("i").str("s").str("s")
                                               .str("n").array(1).integer(1).bytes()});
    cases.push_back({"data as array", prefix(10).integer(0).integer(0).integer(0).str("i").str("s").str("s")
                                          .str("n").array(0).array(0).array(0).bytes()});
    // The header, three integers and the id take 20 bytes, so a cut at 30 falls inside sender: two
    // header bytes and 8 of its 40 characters.
    cases.push_back({"truncated", sample_body().pack().substr(0, 30)});
    for (const auto& c : cases) {
        const auto result = decode(c.bytes);
        ASSERT_FALSE(result) << c.what;
        EXPECT_EQ(result.error(), MessagePack::DeserializeError::UnpackError) << c.what;
    }
    // The bounds themselves are accepted.
    const auto edges = decode(prefix(3).integer(2147483647).integer(-2147483648LL).integer(0).bytes());
    ASSERT_TRUE(edges);
    EXPECT_EQ(static_cast<int>(edges->type), -2147483648);
}

// Taking 64 bytes from a 64-byte message leaves a body of length zero. That is reported as
// EmptyData, apart from the UnpackError given for malformed bytes.
TEST(MessageBodyDecode, SignatureOnlyWireMessageIsEmptyBody) {
    const std::string wire(64, '\x01');
    const auto result = MessagePack::deserialize<MessageBody>(wire.data(), wire.size() - 64);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error(), MessagePack::DeserializeError::EmptyData);
}

TEST(MessageBodyDecode, TrailingBytesIgnored) {
    const std::string packed = sample_body().pack();
    // c1 is the one byte MessagePack never assigns, so this passes only if decoding stops at the
    // end of the array and does not read on.
    const auto result = decode(packed + "\xc1garbage");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->id, "0123456789abcde");
}

TEST(MessageEnums, PeerAddressesPrintAsText) {
    EXPECT_EQ(fmt::format("{}", QHostAddress("192.168.1.7")), "192.168.1.7");
    EXPECT_EQ(fmt::format("{}", QHostAddress("::1")), "::1");
    EXPECT_EQ(fmt::format("{}", QHostAddress()), "null");
    // A width applies to the printed text as a whole: "null" has four characters and is padded on
    // the left to six.
    EXPECT_EQ(fmt::format("[{:>6}]", QHostAddress()), "[  null]");
}
