/*
 * Pins the JSON, MessagePack and printed forms of the chain records, so that a change to a field's
 * order, type or text fails here. The helpers in the unnamed namespace build expected MessagePack
 * bytes by hand, make transactions that differ only in timestamp, and capture log output. The
 * tests then compare serialized records with those bytes or texts, read them back, and feed in
 * altered input to fix which deviations are accepted and which are refused. The tests share no
 * mutable records; the one global they touch is the console echo setting of LogsManager, which the
 * capture helper puts back.
 */
#include <string>

#include <gtest/gtest.h>

#include "chain/dag_records.h"
#include "chain/dag_types.h"
#include "chain/section.h"
#include "chain/section_sync.h"
#include "utils/json_convert.h"
#include "utils/logs_manager.h"
#include "utils/message_pack.h"

namespace {

// Both ids are 40 characters long, more than the 31 a fixstr can hold, so expected bytes must wrap
// them with str8. kActor also sorts before kToken, which the balance map test relies on.
const std::string kActor = "0123456789abcdef0123456789abcdef01234567";
const std::string kToken = "468faf2f1be6504a9a26f7f027f7e43380b0d77d";

// Runs the action and returns what it wrote to stdout. Echo is switched on first because log lines
// must reach stdout to be captured, and the earlier setting is restored afterwards. Anything else
// the action prints ends up in the result too. Calls must not be nested, as gtest allows one
// stdout capture at a time.
template <typename Action>
std::string captured_log(Action&& action) {
    LogsManager& logs = LogsManager::instance();
    const bool echo = logs.console_echo();
    logs.set_console_echo(true);
    testing::internal::CaptureStdout();
    action();
    std::string output = testing::internal::GetCapturedStdout();
    logs.set_console_echo(echo);
    return output;
}

// Takes ints so that values such as 0xd9 can be listed without a cast. Zero bytes are kept, which
// a plain string literal passed as a C string would cut off.
std::string bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out.push_back(static_cast<char>(v));
    return out;
}
// MessagePack str8: the tag 0xd9, one length byte, then the text, so the text may have at most 255
// bytes. The cast to int is required because a size_t inside the braces would be a narrowing
// conversion.
std::string str8(const std::string& text) { return bytes({0xd9, static_cast<int>(text.size())}) + text; }
// The length sits in the low five bits of the tag: "1f" gives 0xa2 and then two characters. Text
// must stay within 31 bytes; a length of 32 would merge into 0xa0, the tag of an empty string.
std::string fixstr(const std::string& text) { return bytes({0xa0 | static_cast<int>(text.size())}) + text; }
// Same layout as str8 but tagged as binary, used to show that readers take bin where they expect
// text.
std::string bin8(const std::string& text) { return bytes({0xc4, static_cast<int>(text.size())}) + text; }

// Section numbers in these tests are written in hexadecimal, so hex("20") is 32 and hex("1f") is
// 31.
BigNumber hex(const std::string& text) { return BigNumber(text, NumeralBase::Hexadecimal); }

// Everything except the timestamp is fixed, so two calls with the same timestamp give equal
// transactions and different timestamps give distinct set elements.
Transaction transaction(std::uint64_t timestamp) {
    Transaction tx;
    tx.set_sender(ActorId(kActor));
    tx.set_receiver(ActorId(kToken));
    tx.set_token(ActorId(kToken));
    tx.set_amount(BigNumberFloat(5));
    tx.set_timestamp(timestamp);
    tx.set_section(hex("1f"));
    return tx;
}

} // namespace

TEST(SectionJson, WritesTransactionsAndControlOnlyWhenSet) {
    Section section;
    section.number = hex("ff"); // never part of the file
    // Inserted in reverse on purpose: the expected text has timestamp 1 before 2, so output
    // follows the order of the set and not the order of insertion.
    section.transactions.insert(transaction(2));
    section.transactions.insert(transaction(1));
    // The transactions' own JSON comes from the serializer, so this test fixes only the wrapping
    // and the order, not the form of a transaction.
    const std::string expected_transactions = "[" + json_convert::to_json_string(transaction(1)) + "," +
                                              json_convert::to_json_string(transaction(2)) + "]";
    EXPECT_EQ(json_convert::to_json_string(section), "{\"transactions\":" + expected_transactions + "}");
    section.control = "abc";
    EXPECT_EQ(json_convert::to_json_string(section),
              "{\"transactions\":" + expected_transactions + ",\"control\":\"abc\"}");
    // An empty section still writes its transactions key, while an unset control leaves no key at
    // all.
    EXPECT_EQ(json_convert::to_json_string(Section{}), "{\"transactions\":[]}");
}

TEST(SectionJson, ReadsTransactionsAndOptionalControl) {
    const std::string tx = json_convert::to_json_string(transaction(7));
    // A null control reads as unset, and the number key is ignored, leaving the number at 0
    // instead of 5.
    const auto read = json_convert::from_json_string<Section>("{\"transactions\":[" + tx + "," + tx +
                                                              "],\"control\":null,\"number\":\"5\"}");
    ASSERT_TRUE(read.has_value()) << read.error();
    EXPECT_EQ((*read).transactions.size(), 1U); // the same transaction twice is one element
    EXPECT_EQ(*(*read).transactions.begin(), transaction(7));
    EXPECT_FALSE((*read).control.has_value());
    EXPECT_EQ((*read).number, 0);

    // A missing transactions key is not an error and gives an empty set.
    const auto bare = json_convert::from_json_string<Section>("{\"control\":\"c\"}");
    ASSERT_TRUE(bare.has_value());
    EXPECT_TRUE((*bare).transactions.empty());
    EXPECT_EQ((*bare).control, std::optional<std::string>("c"));

    Section section;
    section.transactions = {transaction(3), transaction(4)};
    section.control = "x";
    const auto round = json_convert::from_json_string<Section>(json_convert::to_json_string(section));
    ASSERT_TRUE(round.has_value());
    EXPECT_EQ((*round).transactions, section.transactions);
    EXPECT_EQ((*round).control, section.control);
}

TEST(SectionJson, MalformedFilesGiveTheErrorTextAndOneWarning) {
    // In turn: an element that is not an object, an object in place of the list, a transaction
    // holding just a sender of XYZ, a control that is a number, text cut off in the middle, and a
    // root that is not an object.
    const char* files[] = {
        "{\"transactions\":[1]}",
        "{\"transactions\":{}}",
        "{\"transactions\":[{\"sender\":\"XYZ\"}]}",
        "{\"control\":5}",
        "{\"transactions\":[",
        "[]",
    };
    for (const char* file : files) {
        // Starts as a success, so the check below passes only if the call inside the lambda really
        // stored an error.
        Utils::expected<Section, std::string> read = Section{};
        const std::string log = captured_log([&] { read = json_convert::from_json_string<Section>(file); });
        ASSERT_FALSE(read.has_value()) << file;
        EXPECT_FALSE(read.error().empty());
        EXPECT_NE(log.find("[Warning]"), std::string::npos) << log;
        // The warning carries both the returned error text and the raw input, so rewording either
        // side of this message breaks the test.
        EXPECT_NE(log.find("Json deserialize error: " + read.error() + ", data: " + file), std::string::npos) << log;
    }
}

TEST(SectionRangeForms, JsonAndMsgpack) {
    const SectionRange range{"0", "1f", "1e"};
    EXPECT_EQ(json_convert::to_json_string(range), "{\"first\":\"0\",\"last\":\"1f\",\"last_cached\":\"1e\"}");
    EXPECT_EQ(MessagePack::serialize(range), bytes({0x93}) + fixstr("0") + fixstr("1f") + fixstr("1e"));

    // In JSON, absent keys leave empty strings, but a value of the wrong type is refused, as the
    // number 1 shows below.
    const auto only_first = json_convert::from_json_string<SectionRange>("{\"first\":\"a\"}");
    ASSERT_TRUE(only_first.has_value());
    EXPECT_EQ((*only_first).first, "a");
    EXPECT_EQ((*only_first).last, "");
    EXPECT_EQ((*only_first).last_cached, "");
    EXPECT_FALSE(json_convert::from_json_string<SectionRange>("{\"first\":1}").has_value());
    EXPECT_FALSE(json_convert::from_json_string<SectionRange>("\"range\"").has_value());

    const auto read = MessagePack::deserialize<SectionRange>(bytes({0x93}) + fixstr("2") + bin8("3") + fixstr("4"));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ((*read).last, "3");
    // MessagePack is stricter than JSON here: fields are found by position, and an array of two is
    // refused instead of leaving last_cached empty.
    EXPECT_FALSE(MessagePack::deserialize<SectionRange>(bytes({0x92}) + fixstr("2") + fixstr("3")).has_value());
}

TEST(SectionSyncForm, ArrayOfRangeEndTransactionsAndControls) {
    SectionSync sync;
    sync.range_end = hex("20");
    sync.section_transactions = {transaction(1)};
    sync.section_controls = {DagControl{hex("a"), "ctl"}};
    sync.sender_last = hex("99"); // does not travel
    const std::string packed = MessagePack::serialize(sync);
    // Reads as an array of three: the range end as hex text, a list of one transaction, then a
    // list of one control, which is itself an array of two, section id and text.
    EXPECT_EQ(packed, bytes({0x93}) + fixstr("20") + bytes({0x91}) + MessagePack::serialize(transaction(1)) +
                          bytes({0x91, 0x92}) + fixstr("a") + fixstr("ctl"));

    const auto read = MessagePack::deserialize<SectionSync>(packed);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ((*read).range_end, hex("20"));
    EXPECT_EQ((*read).section_transactions, sync.section_transactions);
    ASSERT_EQ((*read).section_controls.size(), 1U);
    EXPECT_EQ((*read).section_controls[0].section_id, hex("a"));
    EXPECT_EQ((*read).section_controls[0].control, "ctl");
    EXPECT_EQ((*read).sender_last, 0);
}

TEST(SectionSyncForm, ReadingRules) {
    const std::string tx = MessagePack::serialize(transaction(1));
    // Four elements read from the first three; a control of three elements and
    // a control text in bin are accepted.
    const auto longer = MessagePack::deserialize<SectionSync>(bytes({0x94}) + fixstr("1") + bytes({0x91}) + tx +
                                                              bytes({0x91, 0x93}) + fixstr("2") + bin8("c") +
                                                              bytes({0xc3}) + fixstr("extra"));
    ASSERT_TRUE(longer.has_value());
    EXPECT_EQ((*longer).section_controls.at(0).control, "c");
    // The extra fourth element is skipped and does not end up in sender_last, which keeps its
    // default of 0.
    EXPECT_EQ((*longer).sender_last, 0);

    // Each entry departs from the valid form in one place. For the case marked ten, the
    // transaction's own array header and its last 66 bytes are removed and a header announcing ten
    // elements is put in front.
    const std::string failing[] = {
        bytes({0x92}) + fixstr("1") + bytes({0x90}),                                       // two elements
        bytes({0x93}) + fixstr("1") + bytes({0x90, 0x91, 0x91}) + fixstr("2"),             // control of one
        bytes({0x93}) + fixstr("1") + bytes({0x91, 0x9a}) + tx.substr(1, tx.size() - 1 - 66) + bytes({0x90}), // ten
        bytes({0x93}) + bytes({0x01, 0x90, 0x90}),                                         // range end as integer
        bytes({0x93}) + fixstr("1") + bytes({0x80, 0x90}),                                 // transactions as a map
        bytes({0xc0}),
    };
    for (const std::string& data : failing) {
        const auto result = MessagePack::deserialize<SectionSync>(data);
        ASSERT_FALSE(result.has_value()) << data.size();
        // Wrong shapes and a bare nil give the same error; empty input has its own, EmptyData,
        // checked in the last test.
        EXPECT_EQ(result.error(), MessagePack::DeserializeError::UnpackError);
    }
    // The same frame with both lists empty is accepted, so the failures above come from the
    // altered parts and not from the hand-built envelope.
    EXPECT_TRUE(MessagePack::deserialize<SectionSync>(bytes({0x93}) + fixstr("1") + bytes({0x90, 0x90})).has_value());
}

TEST(FileSectionsSyncForm, ArrayOfRangeEndFilesAndSenderLast) {
    FileSectionsSync sync;
    sync.range_end = hex("7");
    // Each file travels as a pair of section id and file content, and the content is passed on as
    // plain bytes.
    sync.section_files = {{hex("5"), "{\"transactions\":[]}"}, {hex("6"), "{}"}};
    sync.sender_last = hex("1f");
    const std::string packed = MessagePack::serialize(sync);
    EXPECT_EQ(packed, bytes({0x93}) + fixstr("7") + bytes({0x92, 0x92}) + fixstr("5") +
                          fixstr("{\"transactions\":[]}") + bytes({0x92}) + fixstr("6") + fixstr("{}") + fixstr("1f"));
    const auto read = MessagePack::deserialize<FileSectionsSync>(packed);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ((*read).range_end, hex("7"));
    EXPECT_EQ((*read).section_files, sync.section_files);
    EXPECT_EQ((*read).sender_last, hex("1f"));

    // A file entry of three elements, file bytes in bin, a fourth element.
    const auto loose = MessagePack::deserialize<FileSectionsSync>(bytes({0x94}) + fixstr("7") + bytes({0x91, 0x93}) +
                                                                  fixstr("5") + bin8("raw") + bytes({0x00}) +
                                                                  fixstr("8") + bytes({0xc0}));
    // Content such as raw is accepted although it is not JSON, so reading this record does not
    // parse the files it carries.
    ASSERT_TRUE(loose.has_value());
    EXPECT_EQ((*loose).section_files.at(0).second, "raw");
    // Unlike SectionSync, this record does send sender_last, as the third element; the trailing
    // nil is ignored.
    EXPECT_EQ((*loose).sender_last, hex("8"));

    // In turn: two elements only, a file entry without content, content given as the integer 5,
    // and a sender_last given as the integer 8 instead of text.
    const std::string failing[] = {
        bytes({0x92}) + fixstr("7") + bytes({0x90}),
        bytes({0x93}) + fixstr("7") + bytes({0x91, 0x91}) + fixstr("5") + fixstr("8"),
        bytes({0x93}) + fixstr("7") + bytes({0x91, 0x92}) + fixstr("5") + bytes({0x05}) + fixstr("8"),
        bytes({0x93}) + fixstr("7") + bytes({0x90, 0x08}),
    };
    for (const std::string& data : failing) EXPECT_FALSE(MessagePack::deserialize<FileSectionsSync>(data).has_value());
}

TEST(DagLightPackageForm, BalanceMapKeyedByActorAndToken) {
    // The larger key is inserted first, so the expected bytes also prove that the map orders its
    // entries.
    DagLightPackage package;
    package.light_balances[{ActorId(kToken), ActorId(kToken)}] = BigNumberFloat(1);
    package.light_balances[{ActorId(kActor), ActorId(kToken)}] = BigNumberFloat("12.5", NumeralBase::Decimal);
    package.light_section = hex("1f");
    package.light_controls = {{hex("5"), "x"}};
    // The outer array has four elements: the balance map, the section, a list that stays empty
    // here, and the controls. Each map key is an array of two ids. The amount 12.5 travels as c.5:
    // the whole part 12 becomes hex c and the fraction digit stays 5.
    const std::string packed = MessagePack::serialize(package);
    // Map entries in key order: the smaller actor id first.
    EXPECT_EQ(packed, bytes({0x94, 0x82, 0x92}) + str8(kActor) + str8(kToken) + fixstr("c.5") + bytes({0x92}) +
                          str8(kToken) + str8(kToken) + fixstr("1") + fixstr("1f") + bytes({0x90, 0x91, 0x92}) +
                          fixstr("5") + fixstr("x"));
    const auto read = MessagePack::deserialize<DagLightPackage>(packed);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ((*read).light_balances.size(), 2U);
    EXPECT_EQ((*read).light_balances.at({ActorId(kActor), ActorId(kToken)}), BigNumberFloat("12.5", NumeralBase::Decimal));
    EXPECT_EQ((*read).light_section, hex("1f"));
    EXPECT_EQ((*read).light_controls, package.light_controls);
}

TEST(DagLightPackageForm, ReadingRules) {
    const std::string key = bytes({0x92}) + str8(kActor) + str8(kToken);
    // The map header announces two entries and both use the same key, so a single balance of 2 is
    // left.
    const auto twice = MessagePack::deserialize<DagLightPackage>(bytes({0x94, 0x82}) + key + fixstr("1") + key +
                                                                 fixstr("2") + fixstr("0") + bytes({0x90, 0x90}));
    ASSERT_TRUE(twice.has_value());
    ASSERT_EQ((*twice).light_balances.size(), 1U);
    EXPECT_EQ((*twice).light_balances.begin()->second, BigNumberFloat(2)); // the last value wins

    // The third case is a control of three elements. It is refused here, although SectionSync
    // accepts a control of that length, so the two readers cannot be swapped freely.
    const std::string failing[] = {
        bytes({0x93, 0x80}) + fixstr("0") + bytes({0x90}),                                     // three elements
        bytes({0x94, 0x81, 0x93}) + str8(kActor) + str8(kToken) + fixstr("x") + fixstr("1") + fixstr("0") +
            bytes({0x90, 0x90}),                                                               // key of three
        bytes({0x94, 0x80}) + fixstr("0") + bytes({0x90, 0x91, 0x93}) + fixstr("5") + fixstr("x") + fixstr("y"),
        bytes({0x94, 0x90}) + fixstr("0") + bytes({0x90, 0x90}),                               // balances not a map
    };
    for (const std::string& data : failing) EXPECT_FALSE(MessagePack::deserialize<DagLightPackage>(data).has_value());

    // The ids of a balance key are taken as they travel, not validated.
    const auto loose = MessagePack::deserialize<DagLightPackage>(bytes({0x94, 0x81, 0x92}) + fixstr("XY") +
                                                                 str8(kToken) + fixstr("1") + fixstr("0") +
                                                                 bytes({0x90, 0x90}));
    ASSERT_TRUE(loose.has_value());
    EXPECT_EQ((*loose).light_balances.begin()->first.first.text(), "XY");
}

TEST(DagRecordsText, PrintedForms) {
    const DagControl control{hex("14"), "abc"};
    EXPECT_EQ(fmt::format("{}", control), "DagControl { section_id: 14, control: \"abc\" }");
    EXPECT_EQ(fmt::format("{}", HashInterval{hex("0"), hex("1f"), "h"}), "HashInterval { from: 0, to: 1f, hash: \"h\" }");
    EXPECT_EQ(fmt::format("{}", NodeId{ActorId(kActor), "node"}),
              "NodeId { actor_id: " + kActor + ", node_identifier: \"node\" }");
    EXPECT_EQ(fmt::format("{}", std::optional<DagControl>(control)),
              "Some(DagControl { section_id: 14, control: \"abc\" })");
    EXPECT_EQ(fmt::format("{}", std::optional<DagControl>()), "None");
    // Decimal 20 prints as 14, since 1 * 16 + 4 = 20: section ids are shown in hex without a
    // prefix.
    EXPECT_NE(fmt::format("{}", DagControl{BigNumber("20", NumeralBase::Decimal), ""}).find("section_id: 14,"),
              std::string::npos);
}

TEST(DagRecordsText, RecordListsOfControlsAndIntervals) {
    // A control on its own also tolerates a surplus third element, while a HashInterval that is
    // one element short is refused below.
    const auto control = MessagePack::deserialize<DagControl>(bytes({0x93}) + fixstr("14") + fixstr("c") + bytes({0xc0}));
    ASSERT_TRUE(control.has_value());
    EXPECT_EQ((*control).section_id, hex("14"));
    EXPECT_EQ(MessagePack::serialize(HashInterval{hex("1"), hex("2"), "h"}),
              bytes({0x93}) + fixstr("1") + fixstr("2") + fixstr("h"));
    EXPECT_FALSE(MessagePack::deserialize<HashInterval>(bytes({0x92}) + fixstr("1") + fixstr("2")).has_value());
}

TEST(DagEnums, PrintedNames) {
    EXPECT_EQ(fmt::format("{}", DagMode::Light), "DagMode::Light");
    EXPECT_EQ(fmt::format("{}", DagMode::Full), "DagMode::Full");
    EXPECT_EQ(fmt::format("{}", DagStatus::Sync), "DagStatus::Sync");
    EXPECT_EQ(fmt::format("{}", DagStatus::Timered), "DagStatus::Timered");
    // A value without a name prints the bare type prefix instead of failing; the same holds for
    // TransactionProveError at 33.
    EXPECT_EQ(fmt::format("{}", static_cast<DagStatus>(6)), "DagStatus::");
    EXPECT_EQ(fmt::format("{}", TransactionProveError::TooOften), "TransactionProveError::TooOften");
    EXPECT_EQ(fmt::format("{}", TransactionProveError::NoError), "TransactionProveError::NoError");
    EXPECT_EQ(fmt::format("{}", TransactionProveError::SelfPleasure), "TransactionProveError::SelfPleasure");
    EXPECT_EQ(fmt::format("{}", TransactionProveError::TimeInFuture), "TransactionProveError::TimeInFuture");
    EXPECT_EQ(fmt::format("{}", TransactionProveError::RewardOutsideFlow), "TransactionProveError::RewardOutsideFlow");
    EXPECT_EQ(fmt::format("{}", TransactionProveError::InexactAmount), "TransactionProveError::InexactAmount");
    EXPECT_EQ(fmt::format("{}", static_cast<TransactionProveError>(33)), "TransactionProveError::");
    // Width and fill apply to the whole text: DagMode::Full has 13 characters, so a width of 16
    // adds three.
    EXPECT_EQ(fmt::format("{:>16}", DagMode::Full), "   DagMode::Full");
    EXPECT_EQ(fmt::format("{:-<16}", DagMode::Full), "DagMode::Full---");
    // Every value from 0 to 32 has its own name.
    std::set<std::string> names;
    for (int value = 0; value < 33; ++value) names.insert(enum_to_string(static_cast<TransactionProveError>(value)));
    EXPECT_EQ(names.size(), 33U);
    // Needed besides the size check: a single unnamed value would print the bare prefix, which is
    // still unique in the set and would leave the count at 33.
    EXPECT_EQ(names.count("TransactionProveError::"), 0U);
}

TEST(ChainRecordsBadInput, DecodeFailuresLogNothingAndEmptyInputLogsTheType) {
    // 0x94 announces four elements, but 0xc1 is a byte that MessagePack never assigns, so decoding
    // cannot get past the first element.
    const std::string garbage = bytes({0x94, 0xc1, 0xff, 0x00});
    std::string log = captured_log([&] {
        EXPECT_FALSE(MessagePack::deserialize<SectionSync>(garbage).has_value());
        EXPECT_FALSE(MessagePack::deserialize<FileSectionsSync>(garbage).has_value());
        EXPECT_FALSE(MessagePack::deserialize<DagLightPackage>(garbage).has_value());
        EXPECT_FALSE(MessagePack::deserialize<Transaction>(garbage).has_value());
    });
    // The comparison is exact, so a single log line from any of the four readers would fail it.
    // JSON reading differs: its failures are logged as warnings.
    EXPECT_EQ(log, "");
    log = captured_log([&] {
        const auto result = MessagePack::deserialize<SectionSync>(std::string());
        // Inside a lambda, ASSERT returns from the lambda alone, so the capture is still closed
        // and the log check below still runs.
        ASSERT_FALSE(result.has_value());
        EXPECT_EQ(result.error(), MessagePack::DeserializeError::EmptyData);
    });
    EXPECT_NE(log.find("[MessagePack] Empty deserialize SectionSync"), std::string::npos) << log;
}
