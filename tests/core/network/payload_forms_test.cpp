/*
 * Pins the exact bytes and the failure behaviour of the MessagePack payloads that nodes exchange.
 * The usual path is to serialize a value, compare a prefix or the whole with hex written out by
 * hand, then deserialize and compare fields; malformed input is built by hand with a Writer or
 * from hex. Failures come in two kinds, EmptyData for no bytes and UnpackError for bytes that do
 * not fit the type, and they differ in what they log. The tests that read the log switch the
 * process-wide LogsManager to a file in a temporary folder, so their bodies are separate functions
 * run in isolation.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QVariant>

#include "chain/actor.h"
#include "chain/dag_packets.h"
#include "chain/section.h"
#include "chain/section_sync.h"
#include "chain/transaction.h"
#include "dfs/file_data.h"
#include "dfs/file_link.h"
#include "dfs/packets.h"
#include "dfs/request_reward.h"
#include "network/custom_message.h"
#include "network/message_body.h"
#include "support/isolated.h"
#include "support/temp_dir.h"
#include "test_bytes.h"
#include "utils/message_pack.h"

using MessagePack::DeserializeError;
using MessagePack::deserialize;
using MessagePack::serialize;
using test_bytes::from_hex;
using test_bytes::to_hex;
using test_bytes::Writer;

namespace {

// Forty characters, so MessagePack packs it as d9 28 (a text with a one-byte length, 0x28 = 40)
// followed by the characters.
const std::string kActor = "0123456789abcdef0123456789abcdef01234567";

// Gives the log file as it stands now, one entry per line. A file that cannot be opened gives an
// empty list, just as an empty file does.
std::vector<std::string> log_lines() {
    std::vector<std::string> lines;
    const auto& logs = LogsManager::instance();
    std::ifstream in(logs.log_file_path());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

Actor<KeyPublic> public_actor() {
    Actor<KeyPrivate> own;
    own.create(ActorType::Service);
    return own.public_actor();
}

// Each call makes a new sender, so two results differ in sender and signature even for the same
// section. The section is also added to the timestamp: section 31 gives 1700000000031. Signing
// comes last, after all the fields are set.
Transaction signed_transaction(long long section) {
    Actor<KeyPrivate> sender;
    sender.create(ActorType::User);
    Transaction transaction;
    transaction.set_sender(sender.id_);
    transaction.set_receiver(ActorId(kActor));
    transaction.set_amount(BigNumberFloat(5));
    transaction.set_timestamp(1700000000000ull + static_cast<std::uint64_t>(section));
    BigNumber number;
    number = section;
    transaction.set_section(number);
    EXPECT_TRUE(transaction.sign(sender));
    return transaction;
}

// ASSERT_FALSE leaves only this helper, not the calling test, and keeps error() from being read on
// a result that holds a value. `what` names the input in the failure message.
template <typename T>
void expect_unpack_error(const std::string& bytes, const char* what) {
    const auto result = deserialize<T>(bytes);
    ASSERT_FALSE(result) << what;
    EXPECT_EQ(result.error(), DeserializeError::UnpackError) << what;
}

// Nested one-element arrays around an integer.
std::string nested_arrays(int depth) {
    // 0x91 is the header of an array of one, so depth 3 gives 91 91 91 01. Each level costs one
    // byte, which keeps even very deep input small.
    return std::string(static_cast<std::size_t>(depth), '\x91') + '\x01';
}

} // namespace

TEST(ActorPayloads, PublicActorIsARecordListOfThree) {
    const Actor<KeyPublic> actor = public_actor();
    const std::string packed = serialize(actor);
    const std::string key(reinterpret_cast<const char*>(actor.key_.public_key_.data()), 32);
    // 93 opens three elements: d9 28 and the id as 40 characters, 02 for the Service type, then 91
    // c4 20, a list of one holding 32 (0x20) key bytes. The key is nested in its own list, so
    // dropping that level would change the wire form.
    EXPECT_EQ(to_hex(packed), to_hex(from_hex("93 d9 28 " + to_hex(actor.id_.text()) + " 02 91 c4 20 " + to_hex(key))));
    const auto back = deserialize<Actor<KeyPublic>>(packed);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->id_, actor.id_);
    EXPECT_EQ(back->type_, ActorType::Service);
    EXPECT_EQ(back->key_.public_key_, actor.key_.public_key_);
}

TEST(ActorPayloads, IdValidatedKeyOfAtMost32Bytes) {
    // Writes the same layout as a real actor but leaves the lengths of id and key free, so that
    // each can be pushed past its limit alone.
    const auto actor_bytes = [](const std::string& id, const std::string& key) {
        Writer w;
        w.array(3).str(id).integer(0).array(1).bin(key);
        return w.bytes();
    };
    // An id of 39 characters is accepted and filled up to 40 with a leading zero, while 41
    // characters are refused.
    const auto short_id = deserialize<Actor<KeyPublic>>(actor_bytes(std::string(39, 'a'), std::string(32, 'k')));
    ASSERT_TRUE(short_id);
    EXPECT_EQ(short_id->id_.text(), "0" + std::string(39, 'a'));
    expect_unpack_error<Actor<KeyPublic>>(actor_bytes(std::string(41, 'a'), std::string(32, 'k')), "41 characters");

    // A key shorter than 32 bytes fills the front of the array: index 19 is the last byte given,
    // and indexes 20 to 31 must read zero rather than leftover memory. One byte too many, 33, is
    // refused instead of being cut.
    const auto short_key = deserialize<Actor<KeyPublic>>(actor_bytes(kActor, std::string(20, '\x07')));
    ASSERT_TRUE(short_key);
    EXPECT_EQ(short_key->key_.public_key_[19], 7);
    for (std::size_t i = 20; i < 32; ++i) EXPECT_EQ(short_key->key_.public_key_[i], 0) << i;
    expect_unpack_error<Actor<KeyPublic>>(actor_bytes(kActor, std::string(33, 'k')), "key of 33 bytes");

    Writer two;
    two.array(2).str(kActor).integer(0);
    expect_unpack_error<Actor<KeyPublic>>(two.bytes(), "two elements");
}

TEST(ActorPayloads, ListsSetsAndDigestPair) {
    const std::vector<Actor<KeyPublic>> actors = {public_actor(), public_actor()};
    const auto list = deserialize<std::vector<Actor<KeyPublic>>>(serialize(actors));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[1].id_, actors[1].id_);

    // One bad element fails the whole list.
    Writer bad;
    // The first element is a valid actor spliced in as raw bytes; the second has the 41-character
    // id that is refused on its own. No partial list comes back.
    bad.array(2).raw(serialize(actors[0])).array(3).str(std::string(41, 'a')).integer(0).array(1).bin("");
    expect_unpack_error<std::vector<Actor<KeyPublic>>>(bad.bytes(), "bad element");

    // The request set takes ids as they are; repeats collapse.
    Writer ids;
    ids.array(3).str("b").str("A-not-hex").str("b");
    const auto set = deserialize<std::set<ActorId>>(ids.bytes());
    ASSERT_TRUE(set);
    EXPECT_EQ(set->size(), 2u);
    // The repeated "b" leaves two ids, and "A-not-hex" comes first because 'A' (0x41) sorts before
    // 'b' (0x62).
    EXPECT_EQ(set->begin()->text(), "A-not-hex");

    using Digest = std::pair<std::uint64_t, std::vector<std::uint8_t>>;
    // 2048 is 0x0800, too long for a one-byte length, so the bytes get the header c5 08 00. With
    // 92 for the pair and 07 for the number, that makes the five bytes checked below.
    const Digest digest{7, std::vector<std::uint8_t>(2048, 0xab)};
    const std::string packed = serialize(digest);
    EXPECT_EQ(to_hex(packed.substr(0, 5)), "92 07 c5 08 00");
    const auto back = deserialize<Digest>(packed);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->second.size(), 2048u);
    // A pair must have exactly two elements. This is stricter than the record lists, where surplus
    // elements are ignored.
    Writer three;
    three.array(3).integer(7).bin("d").nil();
    expect_unpack_error<Digest>(three.bytes(), "pair of three");

    // The Actor request: one text, the wanted id.
    EXPECT_EQ(to_hex(serialize(kActor)), to_hex(from_hex("d9 28 " + to_hex(kActor))));
}

TEST(RewardPayload, RecordListOfFiveWithTransaction) {
    Dfs::Reward::RequestReward reward;
    reward.data_stored_size = 1024;
    reward.bytes_sent = 5;
    reward.bytes_received = 0;
    // Hexadecimal 1f is 31. The number travels as its hex text, a2 31 66, not as a MessagePack
    // integer.
    reward.sections_stored = BigNumber("1f", NumeralBase::Hexadecimal);
    reward.transaction = signed_transaction(31);
    const std::string packed = serialize(reward);
    // 95 opens five elements, cd 04 00 is 1024 in two bytes, 05 and 00 are the byte counts, and a2
    // 31 66 is "1f". That makes nine bytes, so the transaction starts at index 9.
    EXPECT_EQ(to_hex(packed.substr(0, 9)), "95 cd 04 00 05 00 a2 31 66");
    EXPECT_EQ(static_cast<unsigned char>(packed[9]), 0x9b); // the transaction's 11 elements
    const auto back = deserialize<Dfs::Reward::RequestReward>(packed);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->data_stored_size, 1024u);
    EXPECT_EQ(back->transaction.hash(), reward.transaction.hash());
    EXPECT_EQ(back->transaction.signature(), reward.transaction.signature());
    // rfind with position 0 can match only at the start, so a result of 0 means that the formatted
    // text begins with this prefix. The transaction's own fields are left out because they change
    // with each run.
    EXPECT_EQ(fmt::format("{}", *back).rfind("Dfs::Reward::RequestReward { data_stored_size: 1024, bytes_sent: 5, "
                                             "bytes_received: 0, sections_stored: 1f, transaction: Transaction { ",
                                             0),
              0u);

    Writer four;
    four.array(4).integer(1).integer(2).integer(3).str("1");
    expect_unpack_error<Dfs::Reward::RequestReward>(four.bytes(), "four elements");
}

// Walks the layers in both directions: the record is serialized, compressed, and the compressed
// bytes are packed once more as a text. A reader has to undo them in the reverse order. Sizes are
// passed explicitly at each step because the compressed bytes may contain zeros.
TEST(SectionPayloads, CompressedBodyInsideAText) {
    SectionSync sync;
    sync.range_end = BigNumber("2", NumeralBase::Hexadecimal);
    sync.section_transactions = {signed_transaction(1), signed_transaction(2)};
    sync.section_controls = {DagControl{BigNumber("2", NumeralBase::Hexadecimal), "c"}};
    const std::string body = serialize(sync);
    const QByteArray compressed = qCompress(QByteArray(body.data(), static_cast<qsizetype>(body.size())));
    const std::string payload = serialize(std::string(compressed.constData(), static_cast<std::size_t>(compressed.size())));

    const auto text = deserialize<std::string>(payload);
    ASSERT_TRUE(text);
    const QByteArray plain = qUncompress(QByteArray(text->data(), static_cast<qsizetype>(text->size())));
    const auto back = deserialize<SectionSync>(std::string(plain.constData(), static_cast<std::size_t>(plain.size())));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->section_transactions.size(), 2u);
    EXPECT_EQ(back->section_controls.at(0).control, "c");

    SectionRange range{"0", "1f", "1e"};
    EXPECT_EQ(to_hex(serialize(range)), "93 a1 30 a2 31 66 a2 31 65");
}

TEST(ShareConnectionsPayload, PackedTextsAndBadElementsLeftOut) {
    const std::vector<std::string> packed_ips = {serialize(std::string("10.0.0.2")), serialize(std::string("10.0.0.3"))};
    const std::string payload = serialize(packed_ips);
    EXPECT_EQ(to_hex(payload.substr(0, 3)), "92 a9 a8");

    auto items = deserialize<std::vector<std::string>>(payload);
    ASSERT_TRUE(items);
    // The bad element goes between the two good ones, so the second address is found only if
    // decoding carries on after a failure.
    items->insert(items->begin() + 1, from_hex("92 01 02")); // not a packed text
    items->push_back("");                                    // empty: logged and left out
    EXPECT_EQ(MessagePack::deserialize_vector<std::string>(*items),
              (std::vector<std::string>{"10.0.0.2", "10.0.0.3"}));

    // The leniency belongs to deserialize_vector, which takes the inner elements one at a time.
    // The outer list is strict: one element that is not a text fails all of it.
    Writer not_texts;
    not_texts.array(2).str("a").integer(1);
    expect_unpack_error<std::vector<std::string>>(not_texts.bytes(), "integer element");
}

void empty_inputs_log_their_type() {
    test_support::TempDir dir;
    // The guard is declared after the folder and so is destroyed first: the process leaves the
    // directory before the folder goes away. The directory is also changed before file output is
    // enabled.
    test_support::CurrentDirGuard cwd(dir.path());
    LogsManager::instance().enable_file_output();

    // The tag carries only a type, so the lambda can be run for each payload type without building
    // a value of it.
    const auto empty = [](auto tag) {
        using T = typename decltype(tag)::type;
        const auto result = deserialize<T>(std::string());
        EXPECT_FALSE(result);
        if (!result) {
            EXPECT_EQ(result.error(), DeserializeError::EmptyData);
        }
    };
    empty(std::type_identity<CustomMessage>{});
    empty(std::type_identity<Actor<KeyPublic>>{});
    empty(std::type_identity<TransactionResult>{});
    empty(std::type_identity<DagLastInfo>{});
    empty(std::type_identity<Dfs::FileData>{});
    empty(std::type_identity<Dfs::Packets::RequestDfsSize>{});
    empty(std::type_identity<bool>{});
    // The form that takes a pointer and a length must treat a null pointer with length 0 as empty
    // input too.
    const auto body = MessagePack::deserialize<MessageBody>(nullptr, 0);
    EXPECT_FALSE(body);

    const auto lines = log_lines();
    // Same order as the calls above, since line i of the log is compared with name i.
    const std::vector<std::string> names = {"CustomMessage",
                                            "Actor<KeyPublic>",
                                            "TransactionResult",
                                            "DagLastInfo",
                                            "Dfs::FileData",
                                            "Dfs::Packets::RequestDfsSize",
                                            "bool",
                                            "MessageBody"};
    // Each empty input writes exactly one line. The check has to stop the function on a mismatch,
    // because the loop indexes `lines` by the size of `names`.
    ASSERT_EQ(lines.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Only the end of the line is compared, so whatever stands before the closing bracket may
        // vary.
        const std::string expected = "] [main] [MessagePack] Empty deserialize " + names[i];
        EXPECT_EQ(lines[i].substr(lines[i].size() - expected.size()), expected) << lines[i];
    }
}

TEST(PayloadEmptyInput, EveryPayloadTypeLogsItsName) {
    RUN_ISOLATED(empty_inputs_log_their_type());
}

void unpack_errors_log_nothing() {
    test_support::TempDir dir;
    test_support::CurrentDirGuard cwd(dir.path());
    LogsManager::instance().enable_file_output();
    // Three kinds of misfit: a nil where a record list is expected, a list of two that breaks off
    // inside its first text, and a complete list whose elements do not fit the record. None is
    // empty, so none may write the line that empty input does.
    EXPECT_FALSE(deserialize<TransactionResult>(from_hex("c0")));
    EXPECT_FALSE(deserialize<CustomMessage>(from_hex("92 a1")));
    EXPECT_FALSE(deserialize<Dfs::FileData>(from_hex("92 01 02")));
    EXPECT_TRUE(log_lines().empty());
}

TEST(PayloadEmptyInput, UnpackErrorsWriteNoLine) {
    RUN_ISOLATED(unpack_errors_log_nothing());
}

void deep_nesting_is_refused() {
    test_support::TempDir dir;
    test_support::CurrentDirGuard cwd(dir.path());
    LogsManager::instance().enable_file_output();

    // A define list ignores surplus elements, so only the limit refuses this.
    Writer shallow;
    // Thirty levels in the surplus third element stay within the limit, so the message decodes and
    // the log stays empty. This is the control for the deep case, which differs only in depth.
    shallow.array(3).str(kActor).str("d").raw(nested_arrays(30));
    EXPECT_TRUE(deserialize<CustomMessage>(shallow.bytes()));
    EXPECT_TRUE(log_lines().empty());

    Writer deep;
    // The same message with 200000 levels is a little over 200000 bytes long, yet it would exhaust
    // the stack of a decoder that recursed without a limit. It must come back as an ordinary
    // UnpackError.
    deep.array(3).str(kActor).str("d").raw(nested_arrays(200000));
    const auto refused = deserialize<CustomMessage>(deep.bytes());
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(), DeserializeError::UnpackError);
    const auto lines = log_lines();
    // Unlike other unpack errors, a refusal for depth is logged, once, with the type and the full
    // input size. The accepted message above added no line, so the count is exactly one.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("[Warning]"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(fmt::format("[MessagePack] Refused CustomMessage of {} bytes: depth size overflow",
                                        deep.bytes().size())),
              std::string::npos)
        << lines[0];
}

TEST(HostileInput, NestingBeyondTheLimitIsRefusedAndLogged) {
    RUN_ISOLATED(deep_nesting_is_refused());
}

TEST(HostileInput, DeclaredSizesBeyondTheInputAllocateNothing) {
    // Each header claims up to 2^32 - 1 elements or bytes that are not there.
    const std::string claims[] = {
        from_hex("dd ff ff ff ff 01"),       // array 32
        from_hex("df ff ff ff ff 01 01"),    // map 32
        from_hex("db ff ff ff ff 61"),       // str 32
        from_hex("c6 ff ff ff ff 61"),       // bin 32
        from_hex("c9 ff ff ff ff 01 61"),    // ext 32
        from_hex("9e dd ff ff ff ff"),       // nested inside a record
        from_hex("95 a1 30 dc ff ff 00 00"), // array 16
    };
    // Every claim is tried as a record, as a list of texts and through the pointer form. In the
    // last one, 95 a1 30 is a list of five starting with "0", then dc ff ff announces 65535
    // elements of which two follow.
    for (const auto& bytes : claims) {
        EXPECT_FALSE(deserialize<Dfs::DirRow>(bytes)) << to_hex(bytes);
        EXPECT_FALSE(deserialize<std::vector<std::string>>(bytes)) << to_hex(bytes);
        EXPECT_FALSE(MessagePack::deserialize<MessageBody>(bytes.data(), bytes.size())) << to_hex(bytes);
    }
}

TEST(HostileInput, EveryTruncationOfARealMessageFailsCleanly) {
    Dfs::Packets::DfsVectorContentPackage package;
    package.owner = ActorId(kActor);
    package.file_id = "f";
    package.template_.m_name = "Vector";
    package.template_.m_fields.resize(2);
    package.rows = {{{"a", "1"}, {"b", "2"}}};
    const std::string whole = serialize(package);
    // The whole message has to decode first; otherwise the failures of its prefixes would prove
    // nothing.
    ASSERT_TRUE(deserialize<Dfs::Packets::DfsVectorContentPackage>(whole));
    // Starts at 1 because an empty input takes the separate EmptyData path, and stops before the
    // full size, which is valid.
    for (std::size_t size = 1; size < whole.size(); ++size) {
        EXPECT_FALSE(deserialize<Dfs::Packets::DfsVectorContentPackage>(whole.substr(0, size))) << size;
    }
}

TEST(QtMetatypes, ReceivedMessagesTravelInVariants) {
    NetworkPackageStorage storage;
    storage.body.id = "0123456789abcde";
    storage.identifier = "peer";
    storage.signature = std::string(64, 's');
    // value<T>() returns a default-built object when the variant holds another type, so comparing
    // fields shows that the stored message itself came back.
    const QVariant package = QVariant::fromValue(storage);
    EXPECT_EQ(package.value<NetworkPackageStorage>().body.id, "0123456789abcde");
    EXPECT_EQ(package.value<NetworkPackageStorage>().signature.size(), 64u);

    const QVariant custom = QVariant::fromValue(CustomMessage{ActorId(kActor), "vpn"});
    EXPECT_EQ(custom.value<CustomMessage>().data, "vpn");
}
