/*
 * Pins down the behaviour of BigNumber, an integer of unbounded size: text in and out, arithmetic,
 * ordering, range checks and storage. Decimal text is read strictly, while hex text is read
 * loosely in the manner of a C++ hex stream. Text that cannot be read gives a logged message and a
 * fixed fallback value from the constructor, or an error code from create. Conversions are also
 * compared with Python's integers as an independent reference. JSON, msgpack and log output all
 * use the hex text, so the hex tests support the ones at the end.
 */
#include "utils/bignumber.h"

#include <array>
#include <cstdio>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/json.hpp>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <msgpack.hpp>

#include "support/temp_dir.h"
#include "utils/logs_manager.h"

namespace {

// Returns what body printed while console echo is on, then restores the echo setting of the shared
// logger. The unnamed namespace keeps this helper and dec local to the file, so other tests can
// define the same names with other types. Captures cannot be nested, so body must not start one.
template <typename Body>
std::string console_output_of(Body&& body) {
    auto& logs = LogsManager::instance();
    const bool echo = logs.console_echo();
    logs.set_console_echo(true);
    testing::internal::CaptureStdout();
    body();
    std::string output = testing::internal::GetCapturedStdout();
    logs.set_console_echo(echo);
    return output;
}

BigNumber dec(const std::string& text) { return BigNumber(text, NumeralBase::Decimal); }

// Runs script with input saved in a file, whose path the script finds in sys.argv[1], and returns
// what it prints. The shell receives the script inside single quotes, so the script itself must
// not contain one; double quotes and line breaks pass through unchanged.
std::string run_python(const std::string& script, const std::string& input) {
    test_support::TempDir dir;
    const auto input_file = dir / "in.txt";
    std::FILE* f = std::fopen(input_file.c_str(), "w");
    std::fputs(input.c_str(), f);
    // Closing flushes the buffered text to disk. This has to happen before Python starts, or it
    // could read a file that is still empty or cut short.
    std::fclose(f);
    const std::string command = std::string(MIRELK_TEST_PYTHON) + " -c '" + script + "' " + input_file.string();
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) throw std::runtime_error("popen failed");
    std::string output;
    std::array<char, 4096> buffer;
    std::size_t count;
    while ((count = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) output.append(buffer.data(), count);
    // The output is read to its end before pclose waits for Python. Waiting first could leave
    // Python blocked on a full pipe. A nonzero status becomes an exception, so a broken script is
    // not mistaken for wrong conversions.
    if (::pclose(pipe) != 0) throw std::runtime_error("python failed");
    return output;
}

} // namespace

TEST(BigNumber, DefaultIsZero) {
    EXPECT_EQ(BigNumber(), 0);
    EXPECT_EQ(BigNumber().to_string(NumeralBase::Decimal), "0");
    EXPECT_EQ(BigNumber().to_string(NumeralBase::Hexadecimal), "0");
}

TEST(BigNumber, ReadsDecimalText) {
    struct Case {
        std::string text;
        std::string value;
    };
    // Empty text counts as zero and not as an error. Zeros in front are dropped and a negative
    // zero loses its sign, so "-000" reads as "0".
    for (const Case& c : {Case{"000", "0"}, Case{"", "0"}, Case{"0042", "42"}, Case{"42", "42"}, Case{"-42", "-42"},
                          Case{"123456789012345678901234567890", "123456789012345678901234567890"},
                          // Leading zeros after a sign are decimal too, not an octal prefix.
                          Case{"-012", "-12"}, Case{"-0042", "-42"}, Case{"-000", "0"}, Case{"-0", "0"}}) {
        EXPECT_EQ(dec(c.text).to_string(NumeralBase::Decimal), c.value) << c.text;
        const auto created = BigNumber::create(c.text, NumeralBase::Decimal);
        ASSERT_TRUE(created.has_value()) << c.text;
        EXPECT_EQ(created->to_string(NumeralBase::Decimal), c.value) << c.text;
    }
}

TEST(BigNumber, ReadsHexTextLikeAHexStream) {
    struct Case {
        std::string text;
        std::string value;
    };
    // Reading skips leading blanks and stops at the first character that does not fit: "1fzz"
    // gives 1f, which is 31, and "10 20" gives 10, which is 16. The last two rows are 2^128 - 1
    // and 2^64, both too large for a 64-bit integer.
    for (const Case& c : {Case{"", "0"}, Case{"ff", "255"}, Case{"FF", "255"}, Case{"0xff", "255"},
                          Case{"0XfF", "255"}, Case{"-ff", "-255"}, Case{"-0xff", "-255"}, Case{"1fzz", "31"},
                          Case{"  \t1f", "31"}, Case{"zz", "0"}, Case{"10 20", "16"},
                          Case{"ffffffffffffffffffffffffffffffff", "340282366920938463463374607431768211455"},
                          Case{"10000000000000000", "18446744073709551616"}}) {
        EXPECT_EQ(BigNumber::from_hex(c.text).to_string(NumeralBase::Decimal), c.value) << c.text;
        // Base 8 stands in for a base that is neither decimal nor hex. The constructor does not
        // reject it but reads the text as hex, so "ff" still gives 255.
        EXPECT_EQ(BigNumber(c.text, static_cast<NumeralBase>(8)).to_string(NumeralBase::Decimal), c.value)
            << "every base other than 10 is hex: " << c.text;
    }
}

TEST(BigNumber, UnreadableTextLogsAndGivesTheFallbackValue) {
    for (const auto& [text, base] : std::vector<std::pair<std::string, NumeralBase>>{
             {"12a", NumeralBase::Decimal},
             {" 12", NumeralBase::Decimal},
             {"+5", NumeralBase::Decimal},
             // A decimal reader reads decimal digits only: no hex prefix.
             {"-0x10", NumeralBase::Decimal},
             {"0x10", NumeralBase::Decimal},
             {"-", NumeralBase::Decimal},
             {"--1", NumeralBase::Decimal},
             {"x", NumeralBase::Hexadecimal},
             {"+", NumeralBase::Hexadecimal},
             {"+ff", NumeralBase::Hexadecimal},
             {"0x", NumeralBase::Hexadecimal},
             {"--1", NumeralBase::Hexadecimal},
             {"1-2", NumeralBase::Hexadecimal},
             {"inf", NumeralBase::Decimal},
             {"inf", NumeralBase::Hexadecimal},
         }) {
        BigNumber number;
        const std::string logged = console_output_of([&] { number = BigNumber(text, base); });
        // The fallback is -100000, where BigNumberFloat falls back to 0. A caller that must tell a
        // failure from a real -100000 has to use create.
        EXPECT_EQ(number, -100000) << text;
        EXPECT_NE(logged.find("Incorrect BigNumber value: " + text), std::string::npos) << logged;
    }
}

TEST(BigNumber, CreateReportsErrors) {
    EXPECT_EQ(BigNumber::create("inf", NumeralBase::Decimal).error(), BigNumberError::Infinity);
    EXPECT_EQ(BigNumber::create("inf", NumeralBase::Hexadecimal).error(), BigNumberError::Infinity);
    EXPECT_EQ(BigNumber::create("", NumeralBase::Decimal).value(), 0);
    // Unlike BigNumberFloat::create, this create logs invalid text as well as returning the error.
    // Capturing the output keeps the message off the console and lets the next check look for it.
    std::string logged = console_output_of([] {
        EXPECT_EQ(BigNumber::create("12a", NumeralBase::Decimal).error(), BigNumberError::InvalidText);
    });
    EXPECT_NE(logged.find("Incorrect BigNumber value: 12a"), std::string::npos);
    EXPECT_EQ(BigNumber::create("0x", NumeralBase::Hexadecimal).error(), BigNumberError::InvalidText);
    EXPECT_EQ(BigNumber::create("-", NumeralBase::Hexadecimal).error(), BigNumberError::InvalidText);
}

TEST(BigNumber, WritesDecimalAndHex) {
    EXPECT_EQ(dec("-255").to_string(NumeralBase::Hexadecimal), "-ff");
    EXPECT_EQ(dec("-255").to_string(NumeralBase::Decimal), "-255");
    EXPECT_EQ(dec("255").to_string(NumeralBase::Hexadecimal), "ff");
    EXPECT_EQ(dec("18446744073709551616").to_string(NumeralBase::Hexadecimal), "10000000000000000");
    EXPECT_EQ(dec("18446744073709551615").to_string(NumeralBase::Hexadecimal), "ffffffffffffffff");
    EXPECT_EQ(to_hex(dec("4096")), "1000");
    EXPECT_EQ(dec("7").to_string(static_cast<NumeralBase>(2)), "7") << "other bases write hex";
}

TEST(BigNumber, TextFormsAgreeWithPython) {
    // Random values across many magnitudes, checked against Python's integers.
    std::mt19937_64 random(12345);
    std::vector<std::string> values;
    // Lengths run 1, 8, 15 and so on up to 120, which makes 18 lengths and, with both signs, 36
    // values.
    for (int digits = 1; digits <= 120; digits += 7) {
        // The first digit is from 1 to 9. A leading zero would be dropped on reading and the
        // decimal text would no longer match v.
        std::string text(1, static_cast<char>('1' + random() % 9));
        for (int i = 1; i < digits; ++i) text += static_cast<char>('0' + random() % 10);
        values.push_back(text);
        values.push_back("-" + text);
    }
    std::string input;
    for (const auto& v : values) input += v + "\n";
    std::istringstream expected(
        run_python("import sys\nfor l in open(sys.argv[1]).read().split():\n"
                   "    v = int(l)\n    print((\"-\" if v < 0 else \"\") + format(abs(v), \"x\"))",
                   input));
    for (const auto& v : values) {
        std::string hex;
        // Python prints one line for each input line in the same order, so this loop must walk
        // values in the order they were written. If a line were missing, hex would be empty and
        // the comparison would fail.
        std::getline(expected, hex);
        const BigNumber number = dec(v);
        EXPECT_EQ(number.to_string(NumeralBase::Decimal), v);
        EXPECT_EQ(number.to_string(NumeralBase::Hexadecimal), hex) << v;
        EXPECT_EQ(BigNumber::from_hex(hex), number) << hex;
    }
}

TEST(BigNumber, Arithmetic) {
    const BigNumber a = dec("100000000000000000000");
    EXPECT_EQ((a + dec("1")).to_string(NumeralBase::Decimal), "100000000000000000001");
    EXPECT_EQ((a + 5LL).to_string(NumeralBase::Decimal), "100000000000000000005");
    EXPECT_EQ((a - 1LL).to_string(NumeralBase::Decimal), "99999999999999999999");
    EXPECT_EQ((dec("3") - dec("5")), -2);
    EXPECT_EQ((a * 3).to_string(NumeralBase::Decimal), "300000000000000000000");
    // Division cuts toward zero and the remainder takes the sign of the dividend: -7 / 2 is -3
    // with remainder -1, since -3 * 2 - 1 = -7. Rounding down, as Python does, would give -4 and
    // 1.
    EXPECT_EQ(dec("-7") / dec("2"), -3);
    EXPECT_EQ(dec("7") / 2LL, 3);
    EXPECT_EQ(dec("-7") % dec("2"), -1);
    EXPECT_EQ(dec("7") % -2LL, 1);
    // A zero divisor throws here for both operand types, and for remainder as well as quotient.
    // BigNumberFloat differs: it stops the process or yields infinity or NaN.
    EXPECT_THROW(dec("7") / BigNumber(), std::overflow_error);
    EXPECT_THROW(dec("7") % 0LL, std::overflow_error);
    EXPECT_THROW(dec("7") / 0LL, std::overflow_error);
    EXPECT_THROW(dec("7") % BigNumber(), std::overflow_error);

    BigNumber n = dec("9");
    // The address checks show that +=, ++n and --n return n itself. The value goes from 9 to 10,
    // 11 and 12, then back through 11 to 10.
    EXPECT_EQ(&(n += dec("1")), &n);
    EXPECT_EQ(n, 10);
    EXPECT_EQ(&++n, &n);
    EXPECT_EQ(n, 11);
    n++;
    EXPECT_EQ(n, 12);
    EXPECT_EQ(&--n, &n);
    n--;
    EXPECT_EQ(n, 10);
    n = -5LL;
    EXPECT_EQ(n, -5);
    EXPECT_EQ(n.abs(), 5);
    EXPECT_EQ(dec("0").abs(), 0);
}

TEST(BigNumber, Ordering) {
    EXPECT_LT(dec("-5"), dec("3"));
    EXPECT_LT(dec("-5"), 3);
    // The left side is far beyond 32 bits, so the comparison must not narrow it to the type of the
    // right side.
    EXPECT_GT(dec("100000000000000000000"), 2147483647);
    EXPECT_EQ(dec("5") <=> 5, std::strong_ordering::equal);
    EXPECT_EQ(dec("5") <=> dec("5"), std::strong_ordering::equal);
    // The nine pairs of a negative, a zero and a positive value check that comparing with an int
    // gives the same order as comparing with a BigNumber of that value.
    for (const int value : {-3, 0, 4})
        for (const int other : {-3, 0, 4})
            EXPECT_EQ(BigNumber(std::to_string(value), NumeralBase::Decimal) <=> other,
                      BigNumber(std::to_string(value), NumeralBase::Decimal) <=>
                          BigNumber(std::to_string(other), NumeralBase::Decimal));
}

// Both ends of the 32-bit int range convert, and one step past either end gives an empty result
// instead of a wrapped number.
TEST(BigNumber, ToIntChecksTheRange) {
    EXPECT_FALSE(dec("2147483648").to_int().has_value());
    EXPECT_EQ(dec("-2147483648").to_int(), -2147483648);
    EXPECT_EQ(dec("2147483647").to_int(), 2147483647);
    EXPECT_FALSE(dec("-2147483649").to_int().has_value());
    EXPECT_FALSE(dec("100000000000000000000000").to_int().has_value());
}

TEST(BigNumber, GroupedText) {
    struct Case {
        std::string value;
        std::string grouped;
    };
    // Grouping works on characters, with the sign counted as one. Texts of up to five characters
    // stay whole, so "12345" and "-1234" are unchanged. Longer ones are split in threes from the
    // right: "-12345" gives "-12 345", and "-123456" leaves the sign alone in front as "- 123
    // 456".
    for (const Case& c : {Case{"12345", "12345"}, Case{"100000", "100 000"}, Case{"123456", "123 456"},
                          Case{"1234567", "1 234 567"}, Case{"-123456", "- 123 456"}, Case{"-12345", "-12 345"},
                          Case{"-1234", "-1234"}, Case{"0", "0"}}) {
        EXPECT_EQ(dec(c.value).to_grouped_string(), c.grouped) << c.value;
    }
}

TEST(BigNumber, CopyAndMove) {
    BigNumber a = dec("123456789012345678901234567890");
    BigNumber b(a);
    EXPECT_EQ(a, b);
    BigNumber c(std::move(a));
    EXPECT_EQ(c, b);
    // A moved-from BigNumber is a usable zero, a stronger promise than the usual "valid but
    // unspecified" state. The same holds after move assignment below.
    EXPECT_EQ(a, 0); // NOLINT(bugprone-use-after-move)
    BigNumber d;
    d = std::move(c);
    EXPECT_EQ(d, b);
    EXPECT_EQ(c, 0); // NOLINT(bugprone-use-after-move)
    // Assigning a number to itself must keep its digits, which would be lost if the old value were
    // released before being copied.
    d = d;
    EXPECT_EQ(d, b);
    std::vector<BigNumber> many(100, b);
    // Adding to a vector built with exactly 100 elements normally makes it grow, so the existing
    // numbers are carried to new storage and must keep their values.
    many.emplace_back(dec("1"));
    EXPECT_EQ(many[50], b);
}

TEST(BigNumber, JsonIsTheHexString) {
    const BigNumber n = dec("-255");
    const boost::json::value json = boost::json::value_from(n);
    EXPECT_EQ(boost::json::serialize(json), "\"-ff\"");
    EXPECT_EQ(boost::json::value_to<BigNumber>(json), n);
    // Reading accepts a 0x prefix that writing does not add. A JSON number or null is refused
    // rather than converted.
    EXPECT_EQ(boost::json::value_to<BigNumber>(boost::json::value("0x10")), 16);
    EXPECT_THROW(boost::json::value_to<BigNumber>(boost::json::value(16)), std::exception);
    EXPECT_THROW(boost::json::value_to<BigNumber>(boost::json::value(nullptr)), std::exception);
}

TEST(BigNumber, MsgpackIsTheHexStr) {
    // 10^21 needs 70 bits, more than a msgpack integer can hold, so the string form is what keeps
    // such values whole.
    const BigNumber n = dec("1000000000000000000000");
    msgpack::sbuffer buffer;
    msgpack::pack(buffer, n);
    const auto handle = msgpack::unpack(buffer.data(), buffer.size());
    ASSERT_EQ(handle.get().type, msgpack::type::STR);
    EXPECT_EQ(handle.get().as<std::string>(), "3635c9adc5dea00000");
    EXPECT_EQ(handle.get().as<BigNumber>(), n);

    msgpack::sbuffer number;
    // A packed integer is a different msgpack type and is refused, even though 5 would fit.
    msgpack::pack(number, 5);
    const auto wrong = msgpack::unpack(number.data(), number.size());
    EXPECT_THROW(wrong.get().as<BigNumber>(), msgpack::type_error);
}

// A plain {} prints hex without a prefix, so 300 appears as 12c. Anyone reading a log has to know
// that such numbers are not decimal.
TEST(BigNumber, LogsAsHex) { EXPECT_EQ(fmt::format("section {}", dec("300")), "section 12c"); }
