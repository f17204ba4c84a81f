/*
 * Pins the exact behaviour of the base64, base64url and hex helpers with fixed tables and with
 * random bytes sent through encoder and decoder. The decoders report bad input in different ways:
 * from_base64 throws, from_base64url returns an error value, and hex_to_bytes signals nothing
 * beyond the bytes it returns. Tests that use random input seed their generator with a constant,
 * so a failure repeats on the next run. Strings that contain a zero byte are built with an
 * explicit length, since a plain literal would end at that byte.
 */
#include "utils/encoding.h"

#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using Utils::Base64Alphabet;
using Utils::Base64Error;

namespace {

// The encoder takes a byte pointer and a length, so this adapter lets the tests pass text. The
// length comes from the view, which keeps embedded zero bytes in the input.
std::string base64(std::string_view bytes, Base64Alphabet alphabet = Base64Alphabet::Standard) {
    return Utils::to_base64(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), alphabet);
}

std::string hex(std::string_view bytes) {
    return Utils::to_hex(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

TEST(EncodingBase64, EncodesRfcVectorsAndBothPaddings) {
    // "\xfb\xff" is chosen to reach the last two characters of the alphabet: its 16 bits split
    // into 62, 63 and 60 after filling with zeros, which gives "+/8" and one pad.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"abc", "YWJj"},
        {"ab", "YWI="},   {"a", "YQ=="},         {"\xfb\xff", "+/8="},   {std::string("\0\0\0", 3), "AAAA"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(base64(bytes), text) << bytes;
    }
    // The UrlSafe alphabet still pads, but with dots in place of equals signs. It is therefore not
    // the same output as to_base64url, which adds no padding.
    EXPECT_EQ(base64("a", Base64Alphabet::UrlSafe), "YQ..");
    EXPECT_EQ(base64("ab", Base64Alphabet::UrlSafe), "YWI.");
    EXPECT_EQ(base64("\xfb\xff", Base64Alphabet::UrlSafe), "-_8.");
}

TEST(EncodingBase64, DecodesPaddedUnpaddedAndEitherAlphabet) {
    // The decoder takes no alphabet argument and accepts both sets of characters. Missing padding
    // is fine too: two characters carry 12 bits and give one byte, three carry 18 bits and give
    // two.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"YWI=", "ab"}, {"YWI.", "ab"}, {"YWI", "ab"},        {"YQ", "a"},         {"YQ==", "a"},
        {"YQ..", "a"},  {"YWJj", "abc"}, {"", ""},             {"-_8", "\xfb\xff"}, {"+/8", "\xfb\xff"},
        {"+/8=", "\xfb\xff"},
        // Padding ends only its own group; what follows a pad in the third place is not read.
        {"YQ==YWJj", "aabc"}, {"YQ=!YWI", "aab"},
    };
    for (const auto& [text, bytes] : cases) {
        EXPECT_EQ(Utils::from_base64(text, false), bytes) << text;
    }
}

TEST(EncodingBase64, InvalidTextThrowsRuntimeError) {
    // The texts fail for different reasons. "Y" and "YWJjY" leave a lone character whose 6 bits
    // cannot fill a byte. "=QQQ", "Y=QQ" and "YWJj=" have a pad in the first or second place of a
    // group. The others hold a character outside both alphabets.
    for (const std::string text : {"Y", "YW J", "YWJjY", "=QQQ", "Y=QQ", "YW\nJj", "YW!j", "\xc3\xa9QQ", "YWJj="}) {
        SCOPED_TRACE(text);
        try {
            (void)Utils::from_base64(text, false);
            // Reached only when the call returned normally, which would otherwise let the test
            // pass without checking anything.
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& e) {
            // The wording of the message is part of what is pinned, so rewording it breaks this
            // test.
            EXPECT_STREQ(e.what(), "Input is not valid base64-encoded data.");
        }
    }
}

TEST(EncodingBase64, IgnoresLineFeedsOnlyWhenAsked) {
    EXPECT_EQ(Utils::from_base64("YW\nJj\n", true), "abc");
    // Once the line feed is skipped nothing is left, and that decodes to an empty result instead
    // of an error.
    EXPECT_EQ(Utils::from_base64("\n", true), "");
    EXPECT_THROW((void)Utils::from_base64("YW\nJj", false), std::runtime_error);
}

TEST(EncodingBase64, CharacterValues) {
    // The checks sit on the first and last character of each range, where an off-by-one in the
    // mapping would show. The characters for 62 and 63 exist in two forms, one for each alphabet.
    EXPECT_EQ(Utils::base64_value('A'), 0);
    EXPECT_EQ(Utils::base64_value('Z'), 25);
    EXPECT_EQ(Utils::base64_value('a'), 26);
    EXPECT_EQ(Utils::base64_value('z'), 51);
    EXPECT_EQ(Utils::base64_value('0'), 52);
    EXPECT_EQ(Utils::base64_value('9'), 61);
    EXPECT_EQ(Utils::base64_value('+'), 62);
    EXPECT_EQ(Utils::base64_value('-'), 62);
    EXPECT_EQ(Utils::base64_value('/'), 63);
    EXPECT_EQ(Utils::base64_value('_'), 63);
    // Padding has no value of its own: '=' and '.' give -1 just like foreign characters. The byte
    // 0xff is negative where char is signed, so the lookup has to cope with that as well.
    for (const char c : {'=', '.', ' ', '\0', '\n', static_cast<char>(0xff)}) EXPECT_EQ(Utils::base64_value(c), -1);
}

TEST(EncodingBase64Url, EncodesWithoutPadding) {
    EXPECT_EQ(Utils::to_base64url("\xfb\xff"), "-_8");
    EXPECT_EQ(Utils::to_base64url("a"), "YQ");
    EXPECT_EQ(Utils::to_base64url("abc"), "YWJj");
    EXPECT_EQ(Utils::to_base64url(""), "");
    // 32 bytes are ten full groups, or 40 characters, plus two bytes that need three more.
    // Likewise 64 bytes are 21 groups, or 84 characters, plus one byte that needs two.
    EXPECT_EQ(Utils::to_base64url(std::string(32, '\xff')).size(), 43u);
    EXPECT_EQ(Utils::to_base64url(std::string(64, '\x3e')).size(), 86u);
}

TEST(EncodingBase64Url, DecodesAndReportsErrors) {
    EXPECT_EQ(Utils::from_base64url("-_8").value(), "\xfb\xff");
    EXPECT_EQ(Utils::from_base64url("+/8").value(), "\xfb\xff");
    EXPECT_EQ(Utils::from_base64url("YQ").value(), "a");
    EXPECT_EQ(Utils::from_base64url("").value(), "");
    // The last text is given a length of 4 so that its zero byte reaches the decoder; it must be
    // refused as a foreign character and not taken as the end of the text.
    for (const std::string& text :
         std::vector<std::string>{"Y", "YWJjY", "YW J", "a%b=", "====", "Y===", std::string("YQ\0A", 4)}) {
        // PrintToString escapes unprintable bytes, so the text with the zero byte can be read in a
        // failure message.
        SCOPED_TRACE(testing::PrintToString(text));
        const auto result = Utils::from_base64url(text);
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error(), Base64Error::DecodeFailed);
    }
}

TEST(EncodingBase64Url, RoundTripOfRandomBytes) {
    std::mt19937 generator(12345);
    // Sizes from 0 to 199 cover each remainder modulo three, and with it each form a final group
    // can take.
    for (std::size_t size = 0; size < 200; ++size) {
        std::string bytes(size, '\0');
        for (char& b : bytes) b = static_cast<char>(generator());
        const std::string url = Utils::to_base64url(bytes);
        EXPECT_EQ(url.find_first_of("+/="), std::string::npos);
        EXPECT_EQ(Utils::from_base64url(url).value(), bytes);
        EXPECT_EQ(Utils::from_base64(base64(bytes), false), bytes);
        // Dots as padding and the URL characters go through the same from_base64 as the standard
        // form in the line above.
        EXPECT_EQ(Utils::from_base64(base64(bytes, Base64Alphabet::UrlSafe), false), bytes);
    }
}

TEST(EncodingBase64Url, ArbitraryTextNeverThrows) {
    // Random texts over the alphabets, padding and a few strangers: the
    // checked decoder answers with a value or an error, nothing else.
    const std::string pool("ABCxyz019+/-_=.\n \0\xff", 19);
    std::mt19937 generator(777);
    int decoded = 0;
    for (int round = 0; round < 20000; ++round) {
        // Lengths run from 0 to 11, enough for two full groups and a partial third.
        std::string text(generator() % 12, '\0');
        for (char& c : text) c = pool[generator() % pool.size()];
        Utils::expected<std::string, Base64Error> result;
        ASSERT_NO_THROW(result = Utils::from_base64url(text)) << testing::PrintToString(text);
        if (result) {
            ++decoded;
            // Each group of four characters that was started gives at most three bytes. For 11
            // characters the bound is (11 + 3) / 4 * 3 = 9.
            EXPECT_LE(result->size(), (text.size() + 3) / 4 * 3);
        } else {
            EXPECT_EQ(result.error(), Base64Error::DecodeFailed);
        }
    }
    // Makes sure the size check above ran at least once.
    EXPECT_GT(decoded, 0);
}

TEST(EncodingHex, ToHexIsLowerCase) {
    EXPECT_EQ(hex(""), "");
    // Small values keep their leading zero, so 0x0a becomes "0a" and the output has two digits for
    // each byte.
    EXPECT_EQ(hex(std::string("\x00\x0a\xab\xff", 4)), "000aabff");
    const std::array<std::uint8_t, 3> bytes = {0xDE, 0xAD, 0x01};
    EXPECT_EQ(Utils::to_hex(bytes.data(), bytes.size()), "dead01");
}

TEST(EncodingHex, HexToBytes) {
    // The cases fit one rule. Reading stops at the first character that is not a digit, and an odd
    // number of digits up to there gives an empty result. Otherwise the result has half as many
    // bytes as the text has characters, rounded down, and those after the stop stay zero: "12 34"
    // has five characters, so it gives 0x12 and 0x00.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"0a0B", std::string("\x0a\x0b", 2)},
        {"abc", ""},
        {"zz", std::string(1, '\0')},
        {"ab!!", std::string("\xab\x00", 2)},
        {"", ""},
        {"FFff00", std::string("\xff\xff\x00", 3)},
        {"a!bc", ""},
        {"0x12", ""}, // one digit before the stop
        {"12 34", std::string("\x12\x00", 2)},
        {"1", ""},
    };
    for (const auto& [text, bytes] : cases) {
        EXPECT_EQ(Utils::hex_to_bytes(text), bytes) << text;
    }
    std::mt19937 generator(99);
    for (std::size_t size = 0; size < 64; ++size) {
        std::string bytes(size, '\0');
        for (char& b : bytes) b = static_cast<char>(generator());
        EXPECT_EQ(Utils::hex_to_bytes(hex(bytes)), bytes);
    }
}

TEST(EncodingHex, HexTests) {
    struct Case {
        std::string text;
        bool hex;
        bool lower;
    };
    // One prefix is allowed and at least one digit must follow it, so "0x" and "0x0x1" fail. For
    // the lower-case test the prefix counts too: "0X1f" is hex but not lower hex, while plain
    // digits pass both.
    const std::vector<Case> cases = {
        {"0X1f", true, false}, {"0x1f", true, true}, {"1F", true, false}, {"1f", true, true},
        {"0x", false, false},  {"0X", false, false}, {"", false, false},  {"g1", false, false},
        {"0", true, true},     {"00", true, true},   {"0x0", true, true}, {"0xg", false, false},
        {"0x1F", true, false}, {"x1", false, false}, {"0x0x1", false, false},
        {"468faf2f1be6504a9a26f7f027f7e43380b0d77d", true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utils::is_hex(c.text), c.hex) << c.text;
        EXPECT_EQ(Utils::is_lower_hex(c.text), c.lower) << c.text;
    }
}

TEST(EncodingHex, RandomHex) {
    // The argument counts digits, not bytes; zero is allowed and gives an empty string.
    EXPECT_EQ(Utils::random_hex(0), "");
    const std::string id = Utils::random_hex(40);
    ASSERT_EQ(id.size(), 40u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    // Over many digits every one of the sixteen shows up, and calls differ.
    const std::string many = Utils::random_hex(4096);
    // With 4096 evenly spread digits the chance that one of the sixteen is absent is negligible,
    // so this does not fail at random.
    EXPECT_EQ(std::set<char>(many.begin(), many.end()).size(), 16u);
    EXPECT_NE(Utils::random_hex(40), Utils::random_hex(40));
}

TEST(EncodingKeys, IsZero32) {
    // The braces zero the array; without them its bytes would be indeterminate and the first check
    // meaningless.
    std::array<std::uint8_t, 32> key{};
    EXPECT_TRUE(Utils::is_zero32(key));
    key[31] = 1;
    EXPECT_FALSE(Utils::is_zero32(key));
    key[31] = 0;
    // The last byte is cleared first, so the result now depends on the first byte alone. Together
    // the two checks catch a comparison that stops short at either end.
    key[0] = 0x80;
    EXPECT_FALSE(Utils::is_zero32(key));
}

} // namespace
