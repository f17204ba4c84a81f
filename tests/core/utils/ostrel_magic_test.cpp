/*
 * Checks how records and enums that list their members in a macro turn into display text, JSON and
 * MessagePack, and how the two data formats read back. The types in magic_test are small fixtures
 * with private, hidden, templated, nested and wire-only members. Most record tests start from
 * sample_record() or from a literal document, convert it and compare the result with exact text or
 * bytes, so a changed fixture value or list order breaks several literals at once. Tests of
 * warnings go through captured_log(), which changes the echo setting of the shared logger for the
 * length of one call.
 */
#include "utils/ostrel_magic.h"

#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "utils/encoding.h"
#include "utils/json_convert.h"
#include "utils/logs_manager.h"
#include "utils/message_pack.h"

namespace magic_test {

// The values run from 0 to 2 without a gap, so 3 and 77 serve below as numbers that have no name.
enum class Color : std::int32_t { Red, Green, Blue };
OSTREL_REFLECT_ENUM(Color, Red, Green, Blue)

enum class Kind : std::int32_t { Folder = 0, File = 10, Collection = 20 };
// The gaps tell a value from its position: Collection is written as 20 in JSON and not as 2, and 5
// falls between two names.
OSTREL_REFLECT_ENUM(Kind, Folder, File, Collection)

struct Inner {
    // This prefix and the trailing underscore of count_ are both dropped on output, which gives
    // the keys "name" and "count".
    std::string m_name;
    int count_ = 0;
    OSTREL_REFLECT(Inner, m_name, count_)
};

struct Record {
    std::string text_;
    // The two outputs treat an empty optional differently: display text says null, while JSON
    // leaves the key out.
    std::optional<std::string> maybe_;
    int number_ = 0;
    std::uint64_t big_ = 0;
    bool flag_ = false;
    Color color_ = Color::Red;
    std::set<std::string> tags_;
    std::vector<std::string> list_;
    // 32 bytes are 256 bits, which take 43 base64url characters without padding; the 64 bytes of
    // sign_ take 86.
    std::array<std::uint8_t, 32> key_{};
    std::array<std::uint8_t, 64> sign_{};
    std::vector<Inner> inners_;
    Inner inner_;
    // Listed in another order than declared: the list decides.
    OSTREL_REFLECT(Record, flag_, text_, maybe_, number_, big_, color_, tags_, list_, key_, sign_, inners_, inner_)
};

// The member list sits in the private section, so this type shows that the converters reach
// members which outside code can't name. The tests themselves go through set(), value() and
// kind().
class Private {
public:
    void set(std::string value, Kind kind) {
        value_ = std::move(value);
        kind_ = kind;
    }
    const std::string& value() const { return value_; }
    Kind kind() const { return kind_; }

private:
    std::string value_;
    Kind kind_ = Kind::Folder;
    OSTREL_REFLECT(Private, value_, kind_)
};

// secret_key_ stands in both lists: it is a reflected member, and the second list keeps it out of
// display text and makes carries_secret() true for this type.
struct Key {
    std::array<std::uint8_t, 64> secret_key_{};
    std::array<std::uint8_t, 32> public_key_{};
    OSTREL_REFLECT(Key, secret_key_, public_key_)
    OSTREL_HIDDEN_MEMBERS(Key, secret_key_)
};

// Hides nothing itself. It carries a secret only through the element type of keys, so the check
// has to look inside containers.
struct Wallet {
    std::string name;
    std::vector<Key> keys;
    OSTREL_REFLECT(Wallet, name, keys)
};

struct Empty {
    OSTREL_REFLECT(Empty)
};

// The macro gets the bare name Owner, yet display text shows the template argument too. Whether an
// Owner carries a secret depends on K.
template <typename K>
struct Owner {
    std::string id_;
    K key_;
    OSTREL_REFLECT(Owner, id_, key_)
};

struct Outer {
    // Display text keeps only the last scope, "Phase::Busy", while type_name() gives the whole
    // path with Outer in it.
    enum class Phase : std::int32_t { Idle = 0, Busy = 1 };
    OSTREL_REFLECT_NESTED_ENUM(Phase, Idle, Busy)
};

// Uses the wire macro in place of OSTREL_REFLECT; the only test of this type is a MessagePack
// round trip.
struct Pairing {
    std::pair<std::string, int> pair;
    std::map<std::string, int> map;
    std::tuple<std::string, int, bool> tuple;
    std::vector<std::uint8_t> bytes;
    OSTREL_WIRE_MEMBERS(Pairing, pair, map, tuple, bytes)
};

} // namespace magic_test

using namespace magic_test;

namespace {

// Runs `action` with the console echo on and returns what the logger printed.
template <typename Action>
std::string captured_log(Action&& action) {
    // The logger is one instance shared by all tests in the process, so its echo setting is saved
    // here and put back once the output is collected.
    LogsManager& logs = LogsManager::instance();
    const bool echo = logs.console_echo();
    logs.set_console_echo(true);
    // GoogleTest allows one stdout capture at a time, so the action must not start another. The
    // echo has to be on before the action runs, or there would be nothing to collect.
    testing::internal::CaptureStdout();
    action();
    std::string output = testing::internal::GetCapturedStdout();
    logs.set_console_echo(echo);
    return output;
}

// Counts matches that don't overlap, since each search resumes behind the last hit: "aa" is found
// once in "aaa". The part must not be empty, because the search would then stay in place for good.
std::size_t count_of(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

Record sample_record() {
    Record record;
    record.text_ = "hello";
    record.number_ = -5;
    // The largest 64-bit value, 2^64 - 1. Any detour through a signed type would show it as -1.
    record.big_ = 18446744073709551615ULL;
    record.flag_ = true;
    record.color_ = Color::Blue;
    // Given out of order on purpose: the set sorts them, so the expected outputs list "a" first.
    record.tags_ = {"b", "a"};
    record.list_ = {"x", "y"};
    // Gives the bytes 1, 8, 15 and so on up to 31 * 7 + 1 = 218, which still fits a byte. The
    // first three encode to "AQgP", the start of the expected key text.
    for (std::size_t i = 0; i < record.key_.size(); ++i) record.key_[i] = static_cast<std::uint8_t>(i * 7 + 1);
    // The bits of 0xfb 0xff split into 62, 63 and 60, which are "-", "_" and "8". The first two
    // are the characters in which base64url differs from plain base64.
    record.sign_[0] = 0xfb;
    record.sign_[1] = 0xff;
    record.inners_ = {Inner{"one", 1}, Inner{"two", 2}};
    record.inner_ = Inner{"solo", 9};
    return record;
}

// Builds the string from a range and not from a pointer, so zero bytes inside a message are kept.
std::string packed(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

} // namespace

TEST(CleanMemberName, FollowsTheKeyRule) {
    // The prefix "m_" counts only at the very start and goes once: "m_m_a" keeps its second one
    // and "_m_ab" keeps its only one. "m_" alone becomes "m" and not an empty key, while names
    // made only of underscores do become empty.
    const std::pair<const char*, const char*> cases[] = {
        {"system_", "system"}, {"public_key_", "public_key"}, {"m_name", "name"}, {"id_", "id"},
        {"__x__", "x"},        {"m_x", "x"},                  {"m_", "m"},        {"___", ""},
        {"_", ""},             {"plain", "plain"},            {"m_m_a", "m_a"},   {"_m_ab", "m_ab"},
    };
    for (const auto& [name, key] : cases) EXPECT_EQ(clean_member_name(name), key) << name;
}

TEST(CleanTypeName, RemovesClassAndStructWords) {
    // The words are also removed inside template arguments, and "KeyPrivate" stays whole. The
    // third case below shows that a repeated word goes as well.
    EXPECT_EQ(clean_type_name("class Actor<struct KeyPrivate>"), "Actor<KeyPrivate>");
    EXPECT_EQ(clean_type_name("struct Dfs::DirRow"), "Dfs::DirRow");
    EXPECT_EQ(clean_type_name("class class Foo"), "Foo");
    EXPECT_EQ(type_name<Inner>(), "magic_test::Inner");
    EXPECT_EQ(type_name<Outer::Phase>(), "magic_test::Outer::Phase");
}

TEST(EnumToString, PrintsEnumAndValueNames) {
    EXPECT_EQ(enum_to_string(Color::Green), "Color::Green");
    EXPECT_EQ(enum_to_string(Kind::Collection), "Kind::Collection");
    EXPECT_EQ(enum_to_string(Kind::Folder), "Kind::Folder");
    // A number without a name leaves the part after the colons empty; the number itself isn't
    // printed and nothing is thrown.
    EXPECT_EQ(enum_to_string(static_cast<Kind>(5)), "Kind::");
    EXPECT_EQ(enum_to_string(static_cast<Color>(3)), "Color::");
    EXPECT_EQ(enum_to_string(Outer::Phase::Busy), "Phase::Busy");
    EXPECT_EQ(enum_to_string(MessagePack::DeserializeError::UnpackError), "DeserializeError::UnpackError");
}

TEST(EnumFormatter, AppliesTextSpecificationToWholeText) {
    EXPECT_EQ(fmt::format("{}", Color::Red), "Color::Red");
    // Width covers the enum name, the colons and the value name together: "Color::Red" has 10
    // characters, so a width of 12 adds two. Precision cuts the same whole text, which is why 5
    // leaves just "Color".
    EXPECT_EQ(fmt::format("{:>12}", Color::Red), "  Color::Red");
    EXPECT_EQ(fmt::format("{:*<12}", Color::Red), "Color::Red**");
    EXPECT_EQ(fmt::format("{:.5}", Color::Red), "Color");
    // Width and precision may also come from further arguments. Here 14 leaves four spaces, two on
    // each side.
    EXPECT_EQ(fmt::format("{:^{}}", Color::Red, 14), "  Color::Red  ");
    EXPECT_EQ(fmt::format("{:.{}}", Kind::File, 3), "Kin");
}

TEST(StructToString, DescribesMembersInListOrder) {
    const Record record = sample_record();
    // Three things differ from the JSON of the same record: type names stand before the braces,
    // the enum appears by name, and the empty optional appears as null. The sign text is "-_8"
    // followed by 83 letters A, 86 characters in all.
    const std::string expected =
        "magic_test::Record { flag: true, text: \"hello\", maybe: null, number: -5, big: 18446744073709551615, "
        "color: Color::Blue, tags: [ \"a\", \"b\" ], list: [ \"x\", \"y\" ], "
        "key: \"AQgPFh0kKzI5QEdOVVxjanF4f4aNlJuiqbC3vsXM09o\", sign: \"-_8" +
        std::string(83, 'A') +
        "\", inners: [ magic_test::Inner { name: \"one\", count: 1 }, magic_test::Inner { name: \"two\", count: 2 } "
        "], inner: magic_test::Inner { name: \"solo\", count: 9 } }";
    EXPECT_EQ(struct_to_string(record), expected);
    EXPECT_EQ(fmt::format("{}", record), expected);
}

TEST(StructToString, EmptyContainersZeroBytesAndEmptyRecords) {
    Record record;
    // An optional that holds an empty string must stay distinct from an empty optional, so it
    // prints quotes and not null.
    record.maybe_ = "";
    const std::string text = struct_to_string(record);
    EXPECT_NE(text.find("maybe: \"\""), std::string::npos);
    EXPECT_NE(text.find("tags: [], list: []"), std::string::npos);
    // Arrays whose bytes are all zero print as the word "empty" and not as a long run of letters
    // A.
    EXPECT_NE(text.find("key: \"empty\", sign: \"empty\""), std::string::npos);
    EXPECT_EQ(struct_to_string(Empty{}), "magic_test::Empty {  }");
}

TEST(StructToString, NeverPrintsHiddenMembers) {
    Wallet wallet;
    wallet.name = "w";
    Key key;
    key.secret_key_.fill(0xAB);
    key.public_key_.fill(0x01);
    wallet.keys.push_back(key);
    const std::string text = fmt::format("{}", wallet);
    // Looks for the member's name, while the next check looks for its encoded value; both have to
    // be absent.
    EXPECT_EQ(text.find("secret"), std::string::npos);
    EXPECT_EQ(text.find(Utils::to_base64url(std::string(64, '\xAB'))), std::string::npos);
    // Three bytes of 0x01 encode to "AQEB". This shows that the rest of the key is still printed
    // and that the record wasn't dropped as a whole.
    EXPECT_NE(text.find("public_key: \"AQEB"), std::string::npos);
    EXPECT_TRUE(ostrel_magic::carries_secret<Key>());
    EXPECT_TRUE(ostrel_magic::carries_secret<Wallet>());
    // The check passes through both the optional and the vector to reach Key.
    EXPECT_TRUE(ostrel_magic::carries_secret<std::optional<std::vector<Key>>>());
    EXPECT_FALSE(ostrel_magic::carries_secret<Record>());
}

TEST(StructToString, WorksForClassTemplates) {
    Owner<Key> owner;
    owner.id_ = "x";
    owner.key_.secret_key_.fill(0x77);
    owner.key_.public_key_.fill(0x00);
    EXPECT_EQ(fmt::format("{}", owner),
              "magic_test::Owner<magic_test::Key> { id: \"x\", key: magic_test::Key { public_key: \"empty\" } }");
    EXPECT_TRUE(ostrel_magic::carries_secret<Owner<Key>>());
    EXPECT_FALSE(ostrel_magic::carries_secret<Owner<Inner>>());
    EXPECT_EQ(json_convert::to_json_string(Owner<Inner>{"i", Inner{"n", 1}}),
              "{\"id\":\"i\",\"key\":{\"name\":\"n\",\"count\":1}}");
}

TEST(RecordFormatter, RefusesFormatSpecification) {
    // fmt::runtime puts the check of the format string off until the call. A literal with a bad
    // specification may already be refused by the compiler, and then there would be no exception
    // to test.
    EXPECT_THROW((void)fmt::format(fmt::runtime("{:>5}"), Inner{}), fmt::format_error);
}

TEST(JsonConvert, WritesKeysInListOrderCompactly) {
    // flag comes first because the member list puts it there, although text_ is declared first.
    // There is no "maybe" key since that optional is empty, and the enum is written as its number.
    const std::string json = json_convert::to_json_string(sample_record());
    EXPECT_EQ(json,
              "{\"flag\":true,\"text\":\"hello\",\"number\":-5,\"big\":18446744073709551615,\"color\":2,"
              "\"tags\":[\"a\",\"b\"],\"list\":[\"x\",\"y\"],\"key\":\"AQgPFh0kKzI5QEdOVVxjanF4f4aNlJuiqbC3vsXM09o\","
              "\"sign\":\"-_8" +
                  std::string(83, 'A') +
                  "\",\"inners\":[{\"name\":\"one\",\"count\":1},{\"name\":\"two\",\"count\":2}],"
                  "\"inner\":{\"name\":\"solo\",\"count\":9}}");
}

TEST(JsonConvert, RoundTripsRecordsAndPrivateMembers) {
    const Record original = sample_record();
    const auto read = json_convert::from_json_string<Record>(json_convert::to_json_string(original));
    ASSERT_TRUE(read.has_value()) << read.error();
    // Record has no comparison operator, so the two records are compared through their JSON text.
    EXPECT_EQ(json_convert::to_json_string(*read), json_convert::to_json_string(original));
    EXPECT_EQ((*read).key_, original.key_);

    Private p;
    p.set("v", Kind::Collection);
    EXPECT_EQ(json_convert::to_json_string(p), "{\"value\":\"v\",\"kind\":20}");
    // The keys come in the opposite order to the member list and the enum comes as text: reading
    // goes by key name, and "10" becomes Kind::File.
    const auto back = json_convert::from_json_string<Private>("{\"kind\":\"10\",\"value\":\"w\"}");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ((*back).value(), "w");
    EXPECT_EQ((*back).kind(), Kind::File);
}

TEST(JsonConvert, MissingKeysKeepDefaultsAndExtraKeysAreIgnored) {
    // Reading fills a record that starts from its member initialisers, so color_ stays Red and the
    // lists stay empty when their keys are absent.
    const auto read = json_convert::from_json_string<Record>("{\"text\":\"t\",\"unknown\":[1,2],\"number\":3}");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ((*read).text_, "t");
    EXPECT_EQ((*read).number_, 3);
    EXPECT_FALSE((*read).maybe_.has_value());
    EXPECT_EQ((*read).color_, Color::Red);
    EXPECT_TRUE((*read).inners_.empty());
}

TEST(JsonConvert, EmptyOptionalWritesNoKeyAndNullReadsEmpty) {
    Record record;
    EXPECT_EQ(json_convert::to_json_string(record).find("maybe"), std::string::npos);
    // null is accepted for a plain text too and leaves it empty. Numbers and flags refuse null, as
    // the table in the next test shows.
    const auto read = json_convert::from_json_string<Record>("{\"maybe\":null,\"text\":null}");
    ASSERT_TRUE(read.has_value());
    EXPECT_FALSE((*read).maybe_.has_value());
    EXPECT_EQ((*read).text_, "");
    const auto present = json_convert::from_json_string<Record>("{\"maybe\":\"m\"}");
    ASSERT_TRUE(present.has_value());
    EXPECT_EQ((*present).maybe_, std::optional<std::string>("m"));
}

TEST(JsonConvert, ScalarReadersFollowTheirTable) {
    // number, big and flag are the expected members after a successful read. In rows with ok set
    // to false they aren't looked at.
    struct Case {
        const char* json;
        bool ok;
        int number;
        std::uint64_t big;
        bool flag;
    };
    // Integers and flags convert into each other, and integers wrap to the width of the member: -1
    // becomes 2^64 - 1 in an unsigned 64-bit member, and 4294967297, which is 2^32 + 1, becomes 1
    // in an int. Fractions, texts and nulls are refused, and so is any document whose outermost
    // value isn't an object.
    const Case cases[] = {
        {"{\"number\":true,\"big\":false}", true, 1, 0, false},
        {"{\"number\":-7,\"big\":7}", true, -7, 7, false},
        {"{\"big\":-1}", true, 0, 18446744073709551615ULL, false},
        {"{\"number\":4294967297}", true, 1, 0, false}, // width conversion, no range check
        {"{\"flag\":5}", true, 0, 0, true},
        {"{\"flag\":0}", true, 0, 0, false},
        {"{\"number\":1.5}", false, 0, 0, false},
        {"{\"number\":\"1\"}", false, 0, 0, false},
        {"{\"number\":null}", false, 0, 0, false},
        {"{\"big\":[1]}", false, 0, 0, false},
        {"{\"flag\":\"true\"}", false, 0, 0, false},
        {"{\"flag\":null}", false, 0, 0, false},
        {"{\"text\":5}", false, 0, 0, false},
        {"{\"tags\":\"a\"}", false, 0, 0, false},
        {"{\"inner\":[]}", false, 0, 0, false},
        {"[]", false, 0, 0, false},
        {"\"text\"", false, 0, 0, false},
    };
    for (const Case& c : cases) {
        const auto read = json_convert::from_json_string<Record>(c.json);
        // Has to be an ASSERT, because the checks further down dereference the result.
        ASSERT_EQ(read.has_value(), c.ok) << c.json;
        if (!c.ok) {
            EXPECT_FALSE(read.error().empty());
            continue;
        }
        EXPECT_EQ((*read).number_, c.number) << c.json;
        EXPECT_EQ((*read).big_, c.big) << c.json;
        EXPECT_EQ((*read).flag_, c.flag) << c.json;
    }
}

TEST(JsonConvert, EnumAcceptsNumberTextAndSignedInteger) {
    // Text follows the rules of stoll: leading space is skipped, a plus sign is allowed and
    // reading stops at the first character that isn't a digit. " +2xyz" therefore gives 2.
    const char* same[] = {"{\"color\":2}", "{\"color\":\"2\"}", "{\"color\":\" +2xyz\"}"};
    for (const char* json : same) {
        const auto read = json_convert::from_json_string<Record>(json);
        ASSERT_TRUE(read.has_value()) << json;
        EXPECT_EQ((*read).color_, Color::Blue);
    }
    // Outside the table but stored as it is.
    const auto outside = json_convert::from_json_string<Record>("{\"color\":77}");
    ASSERT_TRUE(outside.has_value());
    // The enum has a fixed 32-bit underlying type, so it can hold 77 even though no name belongs
    // to it. Code that switches over a Color read from JSON has to expect such values.
    EXPECT_EQ(static_cast<int>((*outside).color_), 77);

    const auto invalid = json_convert::from_json_string<Record>("{\"color\":\"blue\"}");
    ASSERT_FALSE(invalid.has_value());
    EXPECT_EQ(invalid.error(), "invalid stoll argument");
    // Twenty nines exceed the signed 64-bit limit of about 9.2 * 10^18. That is a different
    // failure from text without digits, and each has its own message.
    const auto range = json_convert::from_json_string<Record>("{\"color\":\"99999999999999999999\"}");
    ASSERT_FALSE(range.has_value());
    EXPECT_EQ(range.error(), "stoll argument out of range");
    // 2^64 - 1 doesn't fit a signed 64-bit integer, and an enum accepts only signed ones. It is
    // also stricter than an int member, which takes true as 1.
    EXPECT_FALSE(json_convert::from_json_string<Record>("{\"color\":18446744073709551615}").has_value());
    EXPECT_FALSE(json_convert::from_json_string<Record>("{\"color\":true}").has_value());
    EXPECT_FALSE(json_convert::from_json_string<Record>("{\"color\":1.0}").has_value());
}

TEST(JsonConvert, TextIsTakenUpToItsFirstNul) {
    // The escape stands for a zero character in the middle of a five-character text; only the two
    // characters before it survive.
    const auto read = json_convert::from_json_string<Record>("{\"text\":\"ab\\u0000cd\"}");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ((*read).text_, "ab");
}

TEST(JsonConvert, SetsDropRepeatsAndVectorsKeepOrder) {
    const auto read = json_convert::from_json_string<Record>("{\"tags\":[\"z\",\"a\",\"z\"],\"list\":[\"z\",\"a\",\"z\"]}");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ((*read).tags_, (std::set<std::string>{"a", "z"}));
    // The vector keeps the repeated "z" and the order of the document, while the set above ends up
    // sorted with a single "z".
    EXPECT_EQ((*read).list_, (std::vector<std::string>{"z", "a", "z"}));
    EXPECT_FALSE(json_convert::from_json_string<Record>("{\"list\":[1]}").has_value());
    EXPECT_FALSE(json_convert::from_json_string<Record>("{\"inners\":[1]}").has_value());
}

TEST(JsonConvert, ByteArraysUseUnpaddedBase64Url) {
    std::array<std::uint8_t, 32> key{};
    key.fill(0xff);
    const boost::json::value written = json_convert::detail::array_uint8_to_json(key);
    const std::string text(written.as_string().c_str());
    // Padding would make this 44 characters long with "=" at the end.
    EXPECT_EQ(text.size(), 43U);
    EXPECT_EQ(text.find('='), std::string::npos);
    EXPECT_EQ(json_convert::detail::array_uint8_from_json<32>(written), key);

    std::array<std::uint8_t, 64> sign{};
    sign.fill(0x5a);
    EXPECT_EQ(json_convert::detail::array_uint8_to_json(sign).as_string().size(), 86U);

    // Shorter data leaves zero bytes at the end; longer data is cut.
    const auto shorter = json_convert::detail::array_uint8_from_json<32>(boost::json::value("-_8"));
    // Three characters carry 18 bits: two whole bytes, and two spare bits that are dropped. The
    // remaining 30 bytes stay zero.
    EXPECT_EQ(shorter[0], 0xfb);
    EXPECT_EQ(shorter[1], 0xff);
    EXPECT_EQ(shorter[2], 0x00);
    const auto longer = json_convert::detail::array_uint8_from_json<32>(
        boost::json::value(Utils::to_base64url(std::string(40, '\x11'))));
    // The input encodes 40 bytes; the first 32 fill the array and the last 8 are left out.
    std::array<std::uint8_t, 32> all{};
    all.fill(0x11);
    EXPECT_EQ(longer, all);

    // A single character carries 6 bits, too few for one byte, so decoding fails and the whole
    // record is refused.
    const auto bad = json_convert::from_json_string<Record>("{\"key\":\"Y\"}");
    ASSERT_FALSE(bad.has_value());
    EXPECT_EQ(bad.error(), "base 64 decode error");
    EXPECT_FALSE(json_convert::from_json_string<Record>("{\"key\":12}").has_value());
}

TEST(JsonConvert, RefusesMalformedDocumentsWithOneWarning) {
    const char* documents[] = {
        "{\"text\":",                       // truncated
        "{\"text\":\"a\",}",                // trailing comma
        "{/*c*/\"text\":\"a\"}",            // comment
        "{\"text\":\"\xff\xfe\"}",          // invalid UTF-8
        "",                                 // nothing
    };
    for (const char* document : documents) {
        // Starts out holding a record, so the later check for an error proves that the call inside
        // the lambda replaced it.
        Utils::expected<Record, std::string> read = Record{};
        const std::string log = captured_log([&] { read = json_convert::from_json_string<Record>(document); });
        EXPECT_FALSE(read.has_value()) << document;
        EXPECT_EQ(count_of(log, "[Warning]"), 1U) << log;
        EXPECT_NE(log.find("Json deserialize error: "), std::string::npos);
        // The warning repeats the input as it came, invalid UTF-8 bytes included. This holds for
        // records without hidden members; Wallet further down behaves differently.
        EXPECT_NE(log.find(std::string(", data: ") + document), std::string::npos) << log;
    }
}

TEST(JsonConvert, NestingDeeperThanThirtyTwoIsRefused) {
    std::string deep = "{\"inners\":";
    // Together with the outer object this makes 41 levels, past the limit of 32 in the test's
    // name.
    for (int i = 0; i < 40; ++i) deep += "[";
    for (int i = 0; i < 40; ++i) deep += "]";
    deep += "}";
    EXPECT_FALSE(json_convert::from_json_string<Record>(deep).has_value());
    std::string shallow = "{\"tags\":[]}";
    EXPECT_TRUE(json_convert::from_json_string<Record>(shallow).has_value());
}

TEST(JsonConvert, SecretRecordsKeepTheirInputOutOfTheLog) {
    // The document is well-formed JSON, and the number where public_key needs a text makes the
    // read fail. The failure thus happens while the secret text is at hand.
    const std::string secret_input = "{\"keys\":[{\"secret_key\":\"SECRETSECRET\",\"public_key\":5}]}";
    Utils::expected<Wallet, std::string> read = Wallet{};
    const std::string log = captured_log([&] { read = json_convert::from_json_string<Wallet>(secret_input); });
    EXPECT_FALSE(read.has_value());
    EXPECT_EQ(log.find("SECRETSECRET"), std::string::npos) << log;
    EXPECT_NE(log.find("Json deserialize error: "), std::string::npos);
    // Not even the key names of the input may reach the log. The warning itself is still written,
    // as the line above checks.
    EXPECT_EQ(log.find("keys"), std::string::npos) << log;
}

TEST(JsonConvert, FromJsonIsTheSameEntryPoint) {
    const auto read = Utils::from_json<Inner>("{\"name\":\"n\",\"count\":2}");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ((*read).m_name, "n");
    EXPECT_EQ((*read).count_, 2);
}

TEST(MessagePackDeserialize, EmptyInputLogsOnceAndGivesEmptyData) {
    Utils::expected<Inner, MessagePack::DeserializeError> read = Inner{};
    const std::string log = captured_log([&] { read = MessagePack::deserialize<Inner>(std::string()); });
    ASSERT_FALSE(read.has_value());
    // Empty input has an error of its own; truncated or mistyped data gives UnpackError instead.
    EXPECT_EQ(read.error(), MessagePack::DeserializeError::EmptyData);
    EXPECT_EQ(count_of(log, "[MessagePack] Empty deserialize magic_test::Inner"), 1U) << log;
}

TEST(MessagePackDeserialize, RecordListsReadAtLeastTheirMembers) {
    // [ "n", 5 ]
    const auto read = MessagePack::deserialize<Inner>(packed({0x92, 0xa1, 'n', 0x05}));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ((*read).m_name, "n");
    EXPECT_EQ((*read).count_, 5);
    // Extra elements ignored, extra bytes after the value ignored.
    const auto longer = MessagePack::deserialize<Inner>(packed({0x93, 0xc4, 0x01, 'b', 0x7f, 0xc0, 0xc1, 0xff}));
    ASSERT_TRUE(longer.has_value());
    EXPECT_EQ((*longer).m_name, "b");
    EXPECT_EQ((*longer).count_, 127);

    // 0x80000000 is one more than an int can hold. The last three inputs announce about 2^32
    // elements or bytes with nothing behind them; they have to come back as UnpackError like the
    // others, not end the test through a huge allocation.
    const std::vector<std::uint8_t> failing[] = {
        {0x91, 0xa1, 'n'},             // one element short
        {0xc0},                        // nil
        {0x92, 0xa1},                  // truncated
        {0x92, 0xa1, 'n', 0xc3},       // bool for an int
        {0x92, 0x05, 0x05},            // int for a text
        {0x92, 0xa1, 'n', 0xce, 0x80, 0x00, 0x00, 0x00}, // 2147483648 for an int
        {0x82, 0xa1, 'n', 0x01, 0xa1, 'c', 0x01},        // a map is no record list
        {0xdd, 0xff, 0xff, 0xff, 0xff},                  // 2^32 - 1 elements announced
        {0xdf, 0xff, 0xff, 0xff, 0xff},                  // as many map entries
        {0xdb, 0xff, 0xff, 0xff, 0xff},                  // a text of 4 GiB
    };
    for (const auto& bytes : failing) {
        const auto result = MessagePack::deserialize<Inner>(packed(bytes));
        ASSERT_FALSE(result.has_value()) << bytes.size();
        EXPECT_EQ(result.error(), MessagePack::DeserializeError::UnpackError);
    }
    // 0xa0 is an empty text and 0xff is -1 in its one-byte form.
    const auto negative = MessagePack::deserialize<Inner>(packed({0x92, 0xa0, 0xff}));
    ASSERT_TRUE(negative.has_value());
    EXPECT_EQ((*negative).count_, -1);
}

TEST(MessagePackDeserialize, UnsignedBoolAndFixedBytesKinds) {
    EXPECT_EQ(*MessagePack::deserialize<std::uint64_t>(packed({0xcf, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff})),
              18446744073709551615ULL);
    // The byte 0xff means -1, which an unsigned target refuses here, whereas the JSON reader wraps
    // -1 to 2^64 - 1.
    EXPECT_FALSE(MessagePack::deserialize<std::uint64_t>(packed({0xff})).has_value());
    // The eight bytes after 0xcf are big-endian and give 2^32, one more than a 32-bit target can
    // hold.
    const std::vector<std::uint8_t> too_big = {0xcf, 0, 0, 0, 1, 0, 0, 0, 0};
    EXPECT_FALSE(MessagePack::deserialize<std::uint32_t>(packed(too_big)).has_value());
    EXPECT_TRUE(*MessagePack::deserialize<bool>(packed({0xc3})));
    EXPECT_FALSE(*MessagePack::deserialize<bool>(packed({0xc2})));
    // A number isn't taken as a flag here, although the JSON reader does accept one.
    EXPECT_FALSE(MessagePack::deserialize<bool>(packed({0x01})).has_value());

    // 0xc4 starts a binary value and the next byte is its length, so 20 bytes are offered to an
    // array of 32. Indexes 0 to 19 are filled and the rest stay zero.
    std::vector<std::uint8_t> twenty = {0xc4, 20};
    for (int i = 0; i < 20; ++i) twenty.push_back(0x42);
    using Key32 = std::array<std::uint8_t, 32>;
    const auto key = MessagePack::deserialize<Key32>(packed(twenty));
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ((*key)[19], 0x42);
    EXPECT_EQ((*key)[20], 0x00);
    EXPECT_EQ((*key)[31], 0x00);
    std::vector<std::uint8_t> thirty_three = {0xc4, 33};
    // 35 is the two header bytes plus 33 data bytes. One byte too many is refused here, while the
    // JSON reader cuts longer data.
    thirty_three.resize(35, 0x42);
    EXPECT_FALSE(MessagePack::deserialize<Key32>(packed(thirty_three)).has_value());
}

TEST(MessagePackDeserialize, PairsTuplesMapsAndBytes) {
    Pairing value;
    value.pair = {"p", 1};
    value.map = {{"a", 1}, {"b", 2}};
    value.tuple = {"t", 3, true};
    value.bytes = {1, 2, 3};
    const std::string bytes = MessagePack::serialize(value);
    const auto read = MessagePack::deserialize<Pairing>(bytes);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ((*read).pair, value.pair);
    EXPECT_EQ((*read).map, value.map);
    EXPECT_EQ((*read).tuple, value.tuple);
    EXPECT_EQ((*read).bytes, value.bytes);

    // A pair needs exactly two elements.
    using IntPair = std::pair<int, int>;
    EXPECT_FALSE(MessagePack::deserialize<IntPair>(packed({0x93, 1, 2, 3})).has_value());
    EXPECT_FALSE(MessagePack::deserialize<IntPair>(packed({0x91, 1})).has_value());
    // A tuple reads as far as the array reaches.
    const auto tuple = MessagePack::deserialize<std::tuple<int, std::string>>(packed({0x91, 7}));
    ASSERT_TRUE(tuple.has_value());
    EXPECT_EQ(std::get<0>(*tuple), 7);
    // The array held only the 7, so the second element keeps its default value.
    EXPECT_EQ(std::get<1>(*tuple), "");
    // A repeated key keeps the last value.
    const auto map = MessagePack::deserialize<std::map<std::string, int>>(packed({0x82, 0xa1, 'k', 1, 0xa1, 'k', 2}));
    ASSERT_TRUE(map.has_value());
    EXPECT_EQ((*map).at("k"), 2);
}

TEST(MessagePackSerialize, RecordsPackAsArraysOfTheirMembers) {
    Private p;
    p.set("ab", Kind::File);
    // An array of two: a text of two bytes, then File as its number 10. No member names are sent,
    // so a changed order in the member list changes the wire format.
    EXPECT_EQ(MessagePack::serialize(p), packed({0x92, 0xa2, 'a', 'b', 0x0a}));
    Record record = sample_record();
    const auto read = MessagePack::deserialize<Record>(MessagePack::serialize(record));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(json_convert::to_json_string(*read), json_convert::to_json_string(record));
    // msgpack-c's own entry points reach the same form.
    msgpack::sbuffer buffer;
    msgpack::pack(buffer, p);
    EXPECT_EQ(std::string(buffer.data(), buffer.size()), MessagePack::serialize(p));
    // The handle owns the memory behind the unpacked object, so it is kept in a variable while
    // get() is in use.
    const msgpack::object_handle handle = msgpack::unpack(buffer.data(), buffer.size());
    EXPECT_EQ(handle.get().as<Private>().value(), "ab");
}
