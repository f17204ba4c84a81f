/*
 * Checks the MessagePack bytes of chain result, section and control packets and of custom
 * messages. Expected bytes are written out by hand or built with Writer, then compared with
 * serialize or fed to deserialize, so both directions are pinned to the wire format and not merely
 * to each other. Section numbers travel as hexadecimal text, which is why num and hex appear side
 * by side. Two reading policies are covered: the chain records tested with too few elements are
 * refused, while CustomMessage fills missing elements with defaults. The tests share only
 * stateless helpers and may run in any order.
 */
#include <gtest/gtest.h>

#include <string>

#include <fmt/format.h>

#include "chain/dag_packets.h"
#include "network/custom_message.h"
#include "test_bytes.h"
#include "utils/message_pack.h"

using MessagePack::DeserializeError;
using MessagePack::deserialize;
using MessagePack::serialize;
using test_bytes::from_hex;
using test_bytes::to_hex;
using test_bytes::Writer;

namespace {

BigNumber hex(const std::string& text) {
    return BigNumber(text, NumeralBase::Hexadecimal);
}

// Returns void because ASSERT_FALSE needs it. A failed assertion leaves only this helper, before
// error() is read from a successful result, and the calling test goes on; the label in what then
// tells which input was at fault.
template <typename T>
void expect_error(const std::string& bytes, DeserializeError error, const char* what) {
    const auto result = deserialize<T>(bytes);
    ASSERT_FALSE(result) << what;
    EXPECT_EQ(result.error(), error) << what;
}

// Takes a native integer, so a test can state the expected value independently of the hexadecimal
// text on the wire: num(31) must equal what "1f" decodes to.
BigNumber num(long long value) {
    BigNumber number;
    number = value;
    return number;
}

} // namespace

TEST(TransactionResultPacket, PacksTheDocumentedEightBytes) {
    TransactionResult result;
    result.section = num(31);
    result.hash = "ab";
    result.error = TransactionProveError::NoError;
    // 93 opens an array of three, a2 31 66 is the text "1f" for 31, a2 61 62 is "ab", and the
    // error code is the single integer byte 00.
    EXPECT_EQ(to_hex(serialize(result)), "93 a2 31 66 a2 61 62 00");

    const auto decoded = deserialize<TransactionResult>(from_hex("93 a2 31 66 a2 61 62 00"));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->section, num(31));
    EXPECT_EQ(decoded->hash, "ab");
    EXPECT_EQ(decoded->error, TransactionProveError::NoError);
}

TEST(TransactionResultPacket, ErrorFieldIsSigned32Bit) {
    Writer minus_one;
    minus_one.array(3).str("1f").str("ab").integer(-1);
    const auto decoded = deserialize<TransactionResult>(minus_one.bytes());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(static_cast<int>(decoded->error), -1);

    // 2147483648 is one more than a signed 32-bit integer can hold. It has to fail, not wrap round
    // to a negative error code.
    Writer too_big;
    too_big.array(3).str("1f").str("ab").uinteger(2147483648u);
    expect_error<TransactionResult>(too_big.bytes(), DeserializeError::UnpackError, "2^31");

    Writer as_text;
    as_text.array(3).str("1f").str("ab").str("0");
    expect_error<TransactionResult>(as_text.bytes(), DeserializeError::UnpackError, "error as str");
}

TEST(TransactionResultPacket, NonHexSectionDoesNotFailThePacket) {
    Writer w;
    // Only the section text is unreadable here. The elements after it must still land in their own
    // fields, with 16 arriving as InvalidSignature.
    w.array(3).str("zz").str("ab").integer(16);
    const auto decoded = deserialize<TransactionResult>(w.bytes());
    ASSERT_TRUE(decoded);
    // The number's own reader decides the value of unreadable text.
    EXPECT_EQ(decoded->section, hex("zz"));
    EXPECT_EQ(decoded->hash, "ab");
    EXPECT_EQ(decoded->error, TransactionProveError::InvalidSignature);

    // The bin type is accepted in place of str for both text fields, and "1f" still reads as 31.
    // The integer 31 in the next case is refused although it names the same section, because the
    // field must arrive as text.
    Writer as_bin;
    as_bin.array(3).bin("1f").bin("ab").integer(0);
    const auto from_bin = deserialize<TransactionResult>(as_bin.bytes());
    ASSERT_TRUE(from_bin);
    EXPECT_EQ(from_bin->section, num(31));

    Writer as_integer;
    as_integer.array(3).integer(31).str("ab").integer(0);
    expect_error<TransactionResult>(as_integer.bytes(), DeserializeError::UnpackError, "section as integer");
}

// The two section numbers are not neighbours on the wire: the control hash sits between them. Here
// "14" is hexadecimal for 20. Packing the decoded value again must give the same bytes, so a swap
// made in only one direction would show up.
TEST(DagLastInfoPacket, WireOrderPutsHashBeforeControlSection) {
    Writer w;
    w.array(5).str("1f").str("9c0e").str("14").integer(7).integer(1);
    const auto info = deserialize<DagLastInfo>(w.bytes());
    ASSERT_TRUE(info);
    EXPECT_EQ(info->last_section, num(31));
    EXPECT_EQ(info->control_hash, "9c0e");
    EXPECT_EQ(info->control_section, num(20));
    EXPECT_EQ(info->value, 7u);
    EXPECT_EQ(info->status, DagStatus::Ready);
    EXPECT_EQ(serialize(*info), w.bytes());
}

// Extra trailing elements are tolerated, so a sender may append fields without breaking this
// reader, but a missing one makes the whole packet fail.
TEST(DagLastInfoPacket, SurplusIgnoredShortArrayFails) {
    Writer six;
    six.array(6).str("1f").str("9c0e").str("14").integer(7).integer(1).str("extra");
    EXPECT_TRUE(deserialize<DagLastInfo>(six.bytes()));

    Writer four;
    four.array(4).str("1f").str("9c0e").str("14").integer(7);
    expect_error<DagLastInfo>(four.bytes(), DeserializeError::UnpackError, "four elements");

    // The fourth element is unsigned. A value of -7 must be refused, not turned into a huge
    // positive number.
    Writer negative_value;
    negative_value.array(5).str("1f").str("9c0e").str("14").integer(-7).integer(1);
    expect_error<DagLastInfo>(negative_value.bytes(), DeserializeError::UnpackError, "negative uint64");
}

// A section of -1 is packed as a minus sign followed by hexadecimal digits. The first four bytes
// are the header of five elements (95) and the two-character text "-1" (a2 2d 31).
TEST(DagLastInfoPacket, MinusOneTravelsAsText) {
    DagLastInfo info;
    info.last_section = num(-1);
    info.control_section = num(0);
    info.status = DagStatus::Sync;
    const std::string packed = serialize(info);
    EXPECT_EQ(to_hex(packed.substr(0, 4)), "95 a2 2d 31");
    const auto back = deserialize<DagLastInfo>(packed);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->last_section, num(-1));
    EXPECT_EQ(back->status, DagStatus::Sync);
}

TEST(ControlPackets, ExactLayouts) {
    // The digits are lower case, with no prefix and no padding, so 0x1ff takes three characters:
    // a3 31 66 66.
    ControlRangeRequest request{hex("a"), hex("1ff")};
    EXPECT_EQ(to_hex(serialize(request)), "92 a1 61 a3 31 66 66");

    DagControl control{hex("14"), "c0"};
    EXPECT_EQ(to_hex(serialize(control)), "92 a2 31 34 a2 63 30");

    HashInterval interval{hex("1"), hex("10"), "h"};
    EXPECT_EQ(to_hex(serialize(interval)), "93 a1 31 a2 31 30 a1 68");
    const auto interval_back = deserialize<HashInterval>(serialize(interval));
    ASSERT_TRUE(interval_back);
    EXPECT_EQ(interval_back->to, num(16));
    EXPECT_EQ(interval_back->hash, "h");

    // After the two bounds, the first 92 is the length of the control list and the second 92 is
    // the header of the first control inside it. Controls are nested arrays and are not flattened
    // into the response.
    DagControlRangeResponse response{hex("0"), hex("2"), {control, DagControl{hex("2"), "c2"}}};
    EXPECT_EQ(to_hex(serialize(response)),
              "93 a1 30 a1 32 92 92 a2 31 34 a2 63 30 92 a1 32 a2 63 32");
    const auto back = deserialize<DagControlRangeResponse>(serialize(response));
    ASSERT_TRUE(back);
    ASSERT_EQ(back->controls.size(), 2u);
    EXPECT_EQ(back->controls[1].section_id, num(2));
    EXPECT_EQ(back->controls[1].control, "c2");
}

// The element rules also hold inside the list. One control without its second element fails the
// whole response, while a surplus nil inside a control is skipped.
TEST(ControlPackets, EveryControlNeedsTwoElements) {
    Writer w;
    w.array(3).str("0").str("2").array(2).array(2).str("1").str("c1").array(1).str("2");
    expect_error<DagControlRangeResponse>(w.bytes(), DeserializeError::UnpackError, "control of one element");

    Writer extra;
    extra.array(3).str("0").str("2").array(1).array(3).str("1").str("c1").nil();
    const auto decoded = deserialize<DagControlRangeResponse>(extra.bytes());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->controls.at(0).control, "c1");
}

// A nil in place of a record is an unpacking error and does not produce a record of defaults.
// Input with no bytes at all has its own code, EmptyData, so callers can tell the two apart.
TEST(RecordLists, NilAndEmptyInput) {
    expect_error<TransactionResult>(from_hex("c0"), DeserializeError::UnpackError, "nil");
    expect_error<HashInterval>(from_hex("c0"), DeserializeError::UnpackError, "nil");
    expect_error<DagLastInfo>("", DeserializeError::EmptyData, "empty");
    expect_error<ControlRangeRequest>(from_hex("91 a1 31"), DeserializeError::UnpackError, "one short");
}

// c1 is a byte that MessagePack never assigns to a type, so a reader that went on past the first
// complete object would fail here. Decoding must stop after the third element.
TEST(RecordLists, TrailingGarbageIgnored) {
    const auto decoded = deserialize<TransactionResult>(from_hex("93 a2 31 66 a2 61 62 00 c1 ff ff"));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->hash, "ab");
}

TEST(CustomMessagePacket, DefineListOfTwo) {
    const std::string actor = "0123456789abcdef0123456789abcdef01234567";
    // The explicit length of 5 is needed because the data holds a zero byte, at which a plain
    // literal would end. The 40-character actor is too long for the one-byte string header, which
    // reaches 31, and so gets d9 28.
    CustomMessage message{ActorId(actor), std::string("\x01\x00vpn", 5)};
    const std::string packed = serialize(message);
    EXPECT_EQ(to_hex(packed), "92 d9 28 " + to_hex(actor) + " a5 01 00 76 70 6e");
    const auto back = deserialize<CustomMessage>(packed);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->actor, ActorId(actor));
    EXPECT_EQ(back->data, message.data);
}

// Elements that are absent keep their defaults: empty data, and an actor of forty zeros. The short
// actor "abc" is neither padded nor refused. This leniency covers only arrays; a map fails even
// when its key is named like a member.
TEST(CustomMessagePacket, ShortArrayDefaultsAndMapFails) {
    Writer one;
    one.array(1).str("abc");
    const auto decoded = deserialize<CustomMessage>(one.bytes());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->actor.text(), "abc");
    EXPECT_TRUE(decoded->data.empty());

    const auto none = deserialize<CustomMessage>(Writer().array(0).bytes());
    ASSERT_TRUE(none);
    EXPECT_EQ(none->actor.text(), std::string(40, '0'));

    Writer map;
    map.map(1).str("actor").str("data");
    expect_error<CustomMessage>(map.bytes(), DeserializeError::UnpackError, "map");
}

// The text is one character longer than a normal 40-character id. The reader must neither cut nor
// reject it, or a message passed on would differ from the one received.
TEST(CustomMessagePacket, ActorTextPassesThroughUnchanged) {
    const std::string long_text(41, 'f');
    Writer w;
    w.array(2).str(long_text).str("d");
    const auto decoded = deserialize<CustomMessage>(w.bytes());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->actor.text(), long_text);
    // And it goes out again as it came.
    EXPECT_EQ(serialize(*decoded), w.bytes());
}

// Numbers print as bare hexadecimal digits, strings in quotes, and the error as its qualified
// enumerator name. Changing any of these alters the printed text that this test fixes.
TEST(PayloadPrinting, RecordsPrintTheirMembers) {
    EXPECT_EQ(fmt::format("{}", DagControl{hex("14"), "c"}), "DagControl { section_id: 14, control: \"c\" }");
    EXPECT_EQ(fmt::format("{}", TransactionResult{hex("1f"), "ab", TransactionProveError::TooOften}),
              "TransactionResult { section: 1f, hash: \"ab\", error: TransactionProveError::TooOften }");
}
