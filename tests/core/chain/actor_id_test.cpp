/*
 * Checks how a 40-character hexadecimal id is built, read, compared and written out. Text goes in
 * through a constructor that throws or through from_string, which returns an error instead, and
 * the accepted result is judged by its stored text. The JSON and msgpack tests then send ids
 * through both formats and expect the same validation on the way back in. The tests share nothing
 * but two constant texts and three small helpers, so they can run in any order.
 */
#include "chain/actor_id.h"

#include <map>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QString>
#include <boost/json.hpp>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <msgpack.hpp>

namespace {

const std::string kZero(40, '0');
const std::string kSample = "468faf2f1be6504a9a26f7f027f7e43380b0d77d";

// An empty result means that the constructor accepted the text. An exception of another type is
// not caught here and fails the calling test.
std::string exception_text(const std::string& text) {
    try {
        ActorId id(text);
    } catch (const ActorIdException& e) {
        return e.what();
    }
    return {};
}

std::string packed(const msgpack::object& object) {
    msgpack::sbuffer buffer;
    msgpack::pack(buffer, object);
    return std::string(buffer.data(), buffer.size());
}

ActorId unpack_id(const std::string& bytes) {
    // The handle owns the memory the unpacked object refers to, so the conversion to an id has to
    // happen while the handle is alive.
    const auto handle = msgpack::unpack(bytes.data(), bytes.size());
    return handle.get().as<ActorId>();
}

} // namespace

TEST(ActorId, DefaultAndEmptyTextAreTheZeroId) {
    EXPECT_EQ(ActorId().toStdString(), kZero);
    EXPECT_EQ(ActorId(std::string()).toStdString(), kZero);
    EXPECT_TRUE(ActorId().is_empty());
    EXPECT_TRUE(ActorId(std::string()).is_empty());
    EXPECT_FALSE(ActorId(kSample).is_empty());
    EXPECT_FALSE(ActorId("1").is_empty());
}

TEST(ActorId, ShortTextIsLeftPadded) {
    EXPECT_EQ(ActorId("abc").toStdString(), std::string(37, '0') + "abc");
    EXPECT_EQ(ActorId(kSample).toStdString(), kSample);
    // The prefix counts towards the 40 characters: 2 + 38 = 40, so nothing is padded and the 0x
    // stays in the stored text.
    EXPECT_EQ(ActorId("0x" + std::string(38, 'a')).toStdString(), "0x" + std::string(38, 'a'));
}

TEST(ActorId, MalformedTextThrowsWithTheDocumentedMessage) {
    const std::string long_text(41, 'a');
    EXPECT_EQ(exception_text(long_text), "[ActorId] Not correct size: 41 / '" + long_text + "'");
    EXPECT_EQ(exception_text("ABC"), "[ActorId] Not correct hex: " + std::string(37, '0') + "ABC");
    // Padding comes before the hex check. Four characters get 36 zeros in front, which moves the x
    // into the middle, where it is no longer a prefix but a wrong digit.
    EXPECT_EQ(exception_text("0x12"), "[ActorId] Not correct hex: " + std::string(36, '0') + "0x12");
    EXPECT_EQ(exception_text("g"), "[ActorId] Not correct hex: " + std::string(39, '0') + "g");
    // The explicit length 5 keeps the zero byte and what follows it; a plain literal would end at
    // "ab". The comparison covers the 26 characters of the fixed part of the message.
    EXPECT_EQ(exception_text(std::string("ab\0cd", 5)).substr(0, 26), "[ActorId] Not correct hex:");
    EXPECT_EQ(exception_text(kSample), "");
    // The length is right here and the digits are valid apart from their case, so upper case alone
    // is enough for a refusal.
    EXPECT_THROW(ActorId("468FAF2F1BE6504A9A26F7F027F7E43380B0D77D"), ActorIdException);
    static_assert(std::is_base_of_v<std::runtime_error, ActorIdException>);
}

TEST(ActorId, FromStringNeverThrows) {
    struct Case {
        std::string text;
        std::optional<ActorError> error;
        std::string id;
    };
    // Two rows need care. The empty text is an error here although the constructor turns it into
    // the zero id, and 41 letters Z break both rules but report the size, which is therefore
    // checked first.
    const std::vector<Case> cases = {
        {"", ActorError::IncorrectHex, ""},
        {std::string(41, '1'), ActorError::IncorrectSize, ""},
        {std::string(41, 'Z'), ActorError::IncorrectSize, ""},
        {"ABC", ActorError::IncorrectHex, ""},
        {"xyz", ActorError::IncorrectHex, ""},
        {"0x12", ActorError::IncorrectHex, ""},
        {"0x", ActorError::IncorrectHex, ""},
        {"abc", std::nullopt, std::string(37, '0') + "abc"},
        {kSample, std::nullopt, kSample},
        {"0x" + std::string(38, 'f'), std::nullopt, "0x" + std::string(38, 'f')},
    };
    for (const auto& c : cases) {
        const auto result = ActorId::from_string(c.text);
        if (c.error) {
            ASSERT_FALSE(result.has_value()) << c.text;
            EXPECT_EQ(result.error(), *c.error) << c.text;
        } else {
            ASSERT_TRUE(result.has_value()) << c.text;
            EXPECT_EQ(result->toStdString(), c.id);
        }
    }
}

TEST(ActorId, MovesLeaveTheZeroId) {
    ActorId source(kSample);
    ActorId moved(std::move(source));
    EXPECT_EQ(moved.toStdString(), kSample);
    // A moved-from id holds 40 zeros instead of an unspecified text, so it still has a valid form.
    EXPECT_EQ(source.toStdString(), kZero); // NOLINT(bugprone-use-after-move)

    ActorId target;
    ActorId other(kSample);
    target = std::move(other);
    EXPECT_EQ(target.toStdString(), kSample);
    EXPECT_EQ(other.toStdString(), kZero); // NOLINT(bugprone-use-after-move)

    ActorId& self = target;
    // Resetting the source after a move would wipe the target when both are one object, so
    // self-assignment has to keep the text.
    target = std::move(self);
    EXPECT_EQ(target.toStdString(), kSample);
}

TEST(ActorId, CopiesAndAssignments) {
    const ActorId a(kSample);
    ActorId b(a);
    EXPECT_EQ(b, a);
    ActorId c;
    c = a;
    EXPECT_EQ(c, a);
}

TEST(ActorId, ComparisonIsByText) {
    const ActorId small("1");
    const ActorId large("a");
    // Both texts are padded to 40 characters, so the last one decides: '1' (0x31) sorts before 'a'
    // (0x61).
    EXPECT_LT(small, large);
    EXPECT_GT(large, small);
    EXPECT_EQ(ActorId("a"), ActorId(std::string(39, '0') + "a"));
    EXPECT_NE(small, large);
    std::map<ActorId, int> ordered{{large, 2}, {small, 1}, {ActorId(), 0}};
    EXPECT_EQ(ordered.begin()->first, ActorId());
    EXPECT_EQ(ordered.rbegin()->first, large);
}

TEST(ActorId, HashIsFnv1aOfTheText) {
    EXPECT_EQ(fnv1a_64(""), 14695981039346656037ull);
    EXPECT_EQ(fnv1a_64("a"), 0xaf63dc4c8601ec8cull);
    EXPECT_EQ(std::hash<ActorId>()(ActorId(kSample)), static_cast<std::size_t>(fnv1a_64(kSample)));
    std::unordered_set<ActorId> ids{ActorId("1"), ActorId("2"), ActorId("1")};
    EXPECT_EQ(ids.size(), 2u);
}

TEST(ActorId, TextForms) {
    const ActorId id(kSample);
    EXPECT_EQ(fmt::format("{}", id), kSample);
    // A width of 42 around 40 characters leaves two spaces on the left.
    EXPECT_EQ(fmt::format("[{:>42}]", id), "[  " + kSample + "]");
    EXPECT_EQ(id.toByteArray(), QByteArray(kSample.c_str()));
    EXPECT_EQ(id.toQString(), QString::fromStdString(kSample));
}

TEST(ActorId, JsonIsAStringReadThroughValidation) {
    const ActorId id(kSample);
    const boost::json::value json = boost::json::value_from(id);
    EXPECT_EQ(boost::json::serialize(json), "\"" + kSample + "\"");
    EXPECT_EQ(boost::json::value_to<ActorId>(json), id);
    EXPECT_EQ(boost::json::value_to<ActorId>(boost::json::value("abc")).toStdString(), std::string(37, '0') + "abc");
    EXPECT_THROW(boost::json::value_to<ActorId>(boost::json::value("ABC")), ActorIdException);
    EXPECT_THROW(boost::json::value_to<ActorId>(boost::json::value(12)), std::exception);
    EXPECT_THROW(boost::json::value_to<ActorId>(boost::json::value(nullptr)), std::exception);
}

TEST(ActorId, MsgpackIsAStrAndAcceptsBin) {
    const ActorId id(kSample);
    msgpack::sbuffer buffer;
    msgpack::pack(buffer, id);
    const std::string bytes(buffer.data(), buffer.size());
    // One byte for the str 8 marker, one for the length 40 and 40 characters make 42. The shorter
    // fixstr form ends at 31 characters.
    ASSERT_EQ(bytes.size(), 42u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xd9u); // str 8
    EXPECT_EQ(bytes.substr(2), kSample);
    EXPECT_EQ(unpack_id(bytes), id);

    msgpack::sbuffer bin;
    msgpack::packer<msgpack::sbuffer> packer(bin);
    packer.pack_bin(3);
    packer.pack_bin_body("abc", 3);
    EXPECT_EQ(unpack_id(std::string(bin.data(), bin.size())).toStdString(), std::string(37, '0') + "abc");

    // A value of the wrong msgpack type and a string with wrong content fail with different
    // exceptions, so a reader of foreign bytes has to expect both.
    EXPECT_THROW(unpack_id(packed(msgpack::object(42))), msgpack::type_error);
    msgpack::sbuffer bad;
    msgpack::pack(bad, std::string("NOT-HEX"));
    EXPECT_THROW(unpack_id(std::string(bad.data(), bad.size())), ActorIdException);

    // Inside a record: a vector of ids packs and unpacks as an array of strs.
    const std::vector<ActorId> ids{ActorId("1"), ActorId(kSample)};
    msgpack::sbuffer list;
    msgpack::pack(list, ids);
    const auto handle = msgpack::unpack(list.data(), list.size());
    EXPECT_EQ(handle.get().as<std::vector<ActorId>>(), ids);
}

TEST(ActorId, TokenIdIsTheSameType) {
    // Being one type, the two names give no compile-time protection against passing a token where
    // an actor is meant.
    static_assert(std::is_same_v<TokenId, ActorId>);
    const TokenId native("468faf2f1be6504a9a26f7f027f7e43380b0d77d");
    EXPECT_EQ(native, ActorId(kSample));
}
