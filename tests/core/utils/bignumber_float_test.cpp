/*
 * Pins down the behaviour of BigNumberFloat: its decimal text, a hex text of its own kind, errors,
 * comparison, arithmetic and storage. Most tests build a value from decimal text with one helper
 * and compare the text it writes back, so a change in reading or printing shows up in many of them
 * at once. JSON, msgpack and log output share the hex text, which makes the hex tests the base for
 * those at the end. Errors take separate routes: the constructor logs and yields zero, create
 * returns an error code, and dividing by a zero BigNumberFloat ends the process.
 */
#include "utils/bignumber_float.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <boost/json.hpp>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <msgpack.hpp>

#include "utils/logs_manager.h"

namespace {

// Runs body and returns what it printed to standard output. Console echo is switched on first
// because the logger's lines must reach standard output to be seen, and the earlier setting is put
// back afterwards since LogsManager is shared by the whole process. body must return normally for
// that restore to run, and it must not start a capture itself, as GoogleTest allows one stdout
// capture at a time.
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

BigNumberFloat dec(const std::string& text) { return BigNumberFloat(text, NumeralBase::Decimal); }
std::string decimal(const BigNumberFloat& n) { return n.to_string(NumeralBase::Decimal); }

// The divisor has to be the plain integer 0LL, whose division is unchecked and gives NaN for 0 /
// 0. Dividing by BigNumberFloat(0) instead would stop the test process.
BigNumberFloat nan_value() { return BigNumberFloat(0) / 0LL; }

} // namespace

TEST(BigNumberFloat, DecimalForm) {
    struct Case {
        std::string text;
        std::string form;
    };
    // The expected text is in canonical form: no plus sign, no exponent, no trailing fraction
    // zeros, a digit before the point and no sign on zero. So "1.5E-2" prints as "0.015" and
    // "-0.000" as "0".
    for (const Case& c : {Case{"100", "100"}, Case{"0", "0"}, Case{"0.5", "0.5"}, Case{"1.10", "1.1"},
                          Case{"0.000015", "0.000015"}, Case{"-2.25", "-2.25"}, Case{"1e3", "1000"},
                          Case{"+1.5", "1.5"}, Case{".5", "0.5"}, Case{"5.", "5"}, Case{"-0", "0"},
                          Case{"-0.000", "0"}, Case{"1.5E-2", "0.015"},
                          Case{"123456789012345678901234567890.123456789", "123456789012345678901234567890.123456789"}}) {
        EXPECT_EQ(decimal(dec(c.text)), c.form) << c.text;
    }
    EXPECT_EQ(decimal(BigNumberFloat(100)), "100");
    // This is the largest unsigned 64-bit value. If it passed through a signed 64-bit integer on
    // the way in, it would print as -1.
    EXPECT_EQ(decimal(BigNumberFloat(18446744073709551615ull)), "18446744073709551615");
    EXPECT_EQ(decimal(BigNumberFloat(BigNumber("123456789012345678901234567890", NumeralBase::Decimal))),
              "123456789012345678901234567890");
    // A quotient with no finite decimal form shows where the digits end: 1 / 3 prints 60 threes
    // after the point.
    EXPECT_EQ(decimal(BigNumberFloat(1) / BigNumberFloat(3)), "0." + std::string(60, '3'));
}

// The fraction is not a base 16 fraction. Its leading decimal zeros are kept and the remaining
// digits are written as one hex integer: in 0.000015 the four zeros stay and 15 becomes f, giving
// "0.0000f", while 0.16 gives "0.10" because 16 is 10 in hex. Each row is checked in both
// directions, so both texts must be in canonical form.
TEST(BigNumberFloat, HexForm) {
    struct Case {
        std::string decimal;
        std::string hex;
    };
    for (const Case& c : {Case{"0.000015", "0.0000f"}, Case{"12.5", "c.5"}, Case{"1.05", "1.05"},
                          Case{"0.16", "0.10"}, Case{"255.255", "ff.ff"}, Case{"255", "ff"}, Case{"0", "0"},
                          Case{"-1.5", "-1.5"}, Case{"-0.5", "-0.5"}, Case{"-255", "-ff"},
                          Case{"16.000016", "10.000010"}}) {
        EXPECT_EQ(dec(c.decimal).to_string(NumeralBase::Hexadecimal), c.hex) << c.decimal;
        EXPECT_EQ(to_hex(dec(c.decimal)), c.hex) << c.decimal;
        EXPECT_EQ(decimal(BigNumberFloat::from_hex(c.hex)), c.decimal) << c.hex;
    }
    EXPECT_EQ(decimal(BigNumberFloat::from_hex("ff")), "255");
    EXPECT_EQ(decimal(BigNumberFloat::from_hex(".5")), "0.5");
    EXPECT_EQ(decimal(BigNumberFloat::from_hex("5.")), "5");
    EXPECT_EQ(decimal(BigNumberFloat::from_hex("")), "0");
    // Reading accepts a 0x prefix and a fraction that writing would not produce: 1f is 31, and
    // "0a" is one zero followed by 10, so the fraction is .010 and prints as .01.
    EXPECT_EQ(decimal(BigNumberFloat::from_hex("0x1f.0a")), "31.01");
}

TEST(BigNumberFloat, HexFormRoundTripsEveryAmount) {
    for (const std::string text : {"0.1", "0.01", "0.000000000000000000000000000001", "99999999.99999999", "1.000001",
                                   "-123.0456", "7", "1000000000000000000000000.5"}) {
        const BigNumberFloat value = dec(text);
        // Values are compared rather than texts. For -123.0456 the fraction keeps its zero and 456
        // becomes 1c8, so the text in between is "-7b.01c8". Losing a leading zero there would
        // change the amount tenfold.
        EXPECT_EQ(BigNumberFloat::from_hex(to_hex(value)), value) << text << " -> " << to_hex(value);
    }
}

TEST(BigNumberFloat, UnreadableTextLogsAndGivesZero) {
    struct Case {
        std::string text;
        NumeralBase base;
    };
    // The decimal reader of the library alone would take "12a" as 12 and
    // "1.2.3" as 1.00000002; such texts are refused as a whole.
    for (const Case& c : {Case{"abc", NumeralBase::Decimal}, Case{"12a", NumeralBase::Decimal},
                          Case{"1.2.3", NumeralBase::Decimal}, Case{" 1", NumeralBase::Decimal},
                          Case{"1 ", NumeralBase::Decimal}, Case{"-", NumeralBase::Decimal},
                          Case{".", NumeralBase::Decimal}, Case{"1e", NumeralBase::Decimal},
                          Case{"nan", NumeralBase::Decimal}, Case{"infinity", NumeralBase::Decimal},
                          Case{"1e99999999", NumeralBase::Decimal}, Case{"0x10", NumeralBase::Decimal},
                          // A hex part that does not read spoils the whole text.
                          Case{"x", NumeralBase::Hexadecimal}, Case{"1.x", NumeralBase::Hexadecimal},
                          Case{"+1.5", NumeralBase::Hexadecimal}}) {
        // Starting from 7 makes the later check for 0 prove that the failed read really assigned a
        // zero.
        BigNumberFloat value(7);
        const std::string logged = console_output_of([&] { value = BigNumberFloat(c.text, c.base); });
        EXPECT_EQ(value, 0) << c.text;
        EXPECT_NE(logged.find("Incorrect BigNumberFloat value: " + c.text), std::string::npos) << c.text << logged;
        // The message must name BigNumberFloat and the whole text. A hex part that fails must not
        // add a BigNumber message of its own, which would report one bad input twice.
        EXPECT_EQ(logged.find("Incorrect BigNumber value"), std::string::npos) << logged;
    }
}

TEST(BigNumberFloat, CreateReportsErrorsWithoutLogging) {
    // The checks run inside the capture, so a failing one also prints its report into logged and
    // makes the final comparison with "" fail as well.
    std::string logged = console_output_of([] {
        EXPECT_EQ(BigNumberFloat::create("inf", NumeralBase::Decimal).error(), BigNumberError::Infinity);
        EXPECT_EQ(BigNumberFloat::create("inf", NumeralBase::Hexadecimal).error(), BigNumberError::Infinity);
        EXPECT_EQ(BigNumberFloat::create("", NumeralBase::Decimal).value(), 0);
        EXPECT_EQ(BigNumberFloat::create("abc", NumeralBase::Decimal).error(), BigNumberError::InvalidText);
        EXPECT_EQ(BigNumberFloat::create("1.2.3", NumeralBase::Decimal).error(), BigNumberError::InvalidText);
        EXPECT_EQ(BigNumberFloat::create("x.1", NumeralBase::Hexadecimal).error(), BigNumberError::InvalidText);
        EXPECT_EQ(BigNumberFloat::create("c.5", NumeralBase::Hexadecimal).value(), dec("12.5"));
        EXPECT_EQ(BigNumberFloat::create("2.5", NumeralBase::Decimal).value(), dec("2.5"));
    });
    EXPECT_EQ(logged, "");
}

TEST(BigNumberFloat, UnsupportedBaseThrows) {
    try {
        (void)dec("1.5").to_string(static_cast<NumeralBase>(8));
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Unsupported base");
    }
}

TEST(BigNumberFloat, ComparisonsAndNaN) {
    EXPECT_EQ(dec("2.5"), dec("2.50"));
    EXPECT_NE(dec("2.5"), dec("2.51"));
    EXPECT_EQ(dec("3"), 3);
    EXPECT_NE(dec("3.1"), 3);
    EXPECT_LT(dec("-0.5"), 0);
    EXPECT_GT(dec("0.000015"), 0);
    EXPECT_LT(dec("1.4"), dec("1.5"));

    const BigNumberFloat nan = nan_value();
    ASSERT_TRUE(nan.is_nan());
    EXPECT_FALSE(nan == nan);
    EXPECT_TRUE(nan != nan);
    EXPECT_FALSE(nan == 0);
    EXPECT_TRUE(nan != dec("1"));
    // A NaN is unequal under == yet ranks as equal under <=>, because strong_ordering has no
    // unordered result. Code that sorts or branches on <=> cannot tell a NaN from a match and
    // needs is_nan() first.
    EXPECT_EQ(nan <=> dec("5"), std::strong_ordering::equal);
    EXPECT_EQ(dec("5") <=> nan, std::strong_ordering::equal);
    EXPECT_EQ(nan <=> 7, std::strong_ordering::equal);
    EXPECT_EQ(decimal(nan), "nan");
}

// The limit is on digits, not on a machine type: 999999999999999999 has 18 digits and passes,
// while adding one gives 19 digits and fails although it still fits a signed 64-bit integer. The
// sign does not count. The long row starting with 1.000 has a fraction so small that a double
// would round it away, so the check has to look at the exact value.
TEST(BigNumberFloat, SmallIntegersAreFiniteIntegersOfAtMost18Digits) {
    struct Case {
        std::string text;
        bool small;
    };
    const std::vector<Case> cases = {
        {"0", true},
        {"1", true},
        {"-1", true},
        {"1000000", true},
        {"999999999999999999", true},
        {"-999999999999999999", true},
        {"1000000000000000000", false},
        {"-1000000000000000000", false},
        {"0.5", false},
        {"-0.5", false},
        {"999999.000001", false},
        {"1.000000000000000000000000000000000000000000000001", false},
        {"0.000015", false},
    };
    for (const Case& c : cases) EXPECT_EQ(dec(c.text).is_small_integer(), c.small) << c.text;
    EXPECT_FALSE(nan_value().is_small_integer());
    EXPECT_FALSE((BigNumberFloat(1) / 0LL).is_small_integer());
}

TEST(BigNumberFloat, Arithmetic) {
    // Decimal arithmetic keeps this exact; binary doubles would print 0.30000000000000004.
    EXPECT_EQ(decimal(dec("0.1") + dec("0.2")), "0.3");
    EXPECT_EQ(decimal(dec("0.1") + 2LL), "2.1");
    EXPECT_EQ(decimal(dec("1") - dec("0.000015")), "0.999985");
    EXPECT_EQ(decimal(dec("1.5") * dec("-2")), "-3");
    EXPECT_EQ(decimal(dec("0.000015") * 3LL), "0.000045");
    EXPECT_EQ(decimal(dec("1") / dec("8")), "0.125");
    EXPECT_EQ(decimal(dec("1") / 4LL), "0.25");
    EXPECT_EQ(decimal(dec("-1.5") + dec("1.5")), "0");
    // A product of a negative number and zero must print without a minus sign.
    EXPECT_EQ(decimal(dec("-1") * dec("0")), "0");
    EXPECT_EQ(decimal(dec("5") / 0LL), "inf") << "unchecked";

    BigNumberFloat x = dec("10");
    // Comparing addresses shows that the compound operators return the object itself and not a
    // copy, so they can be chained.
    EXPECT_EQ(&(x += dec("0.5")), &x);
    EXPECT_EQ(decimal(x), "10.5");
    EXPECT_EQ(&(x -= dec("0.25")), &x);
    EXPECT_EQ(decimal(x), "10.25");
    EXPECT_EQ(&(x *= dec("2")), &x);
    EXPECT_EQ(decimal(x), "20.5");
    x = 7LL;
    EXPECT_EQ(x, 7);
    BigNumberFloat y;
    y = x;
    EXPECT_EQ(y, 7);
}

TEST(BigNumberFloat, DivisionByZeroStopsTheProcess) {
    // The logger writes to standard output; the death test reads standard error.
    EXPECT_DEATH(
        {
            ::dup2(2, 1);
            (void)(dec("1") / dec("0"));
        },
        "BigNumberFloat: Division by zero");
    // A NaN divisor is not a zero divisor.
    EXPECT_TRUE((dec("1") / nan_value()).is_nan());
}

TEST(BigNumberFloat, Truncate) {
    struct Case {
        std::string value;
        int places;
        std::string result;
    };
    // Digits are dropped toward zero without rounding: 1.999 at 2 places is 1.99, and -1.23456 at
    // 3 places is -1.234. A negative number of places acts as 0, so 1.5 at -1 gives 1 and the
    // units digit is kept.
    for (const Case& c : {Case{"1.23456", 3, "1.234"}, Case{"-1.23456", 3, "-1.234"}, Case{"2.5", 3, "2.5"},
                          Case{"0.0004", 3, "0"}, Case{"-0.0004", 3, "0"}, Case{"7", 3, "7"},
                          Case{"1.999", 0, "1"}, Case{"1.999", 2, "1.99"}, Case{"1.5", -1, "1"}}) {
        EXPECT_EQ(decimal(dec(c.value).truncate(c.places)), c.result) << c.value << " " << c.places;
    }
}

TEST(BigNumberFloat, JsonIsTheHexString) {
    const BigNumberFloat amount = dec("0.000015");
    const boost::json::value json = boost::json::value_from(amount);
    EXPECT_EQ(boost::json::serialize(json), "\"0.0000f\"");
    EXPECT_EQ(boost::json::value_to<BigNumberFloat>(json), amount);
    EXPECT_EQ(boost::json::value_to<BigNumberFloat>(boost::json::value("c.5")), dec("12.5"));
    // A JSON number is refused even though it holds the same amount, so a value cannot slip in by
    // way of a double.
    EXPECT_THROW(boost::json::value_to<BigNumberFloat>(boost::json::value(12.5)), std::exception);
}

TEST(BigNumberFloat, MsgpackIsTheHexStr) {
    const BigNumberFloat amount = dec("12.5");
    msgpack::sbuffer buffer;
    msgpack::pack(buffer, amount);
    // The handle owns the memory behind the unpacked object, so it has to stay in scope while
    // get() is used.
    const auto handle = msgpack::unpack(buffer.data(), buffer.size());
    ASSERT_EQ(handle.get().type, msgpack::type::STR);
    EXPECT_EQ(handle.get().as<std::string>(), "c.5");
    EXPECT_EQ(handle.get().as<BigNumberFloat>(), amount);

    msgpack::sbuffer number;
    msgpack::pack(number, 12.5);
    const auto wrong = msgpack::unpack(number.data(), number.size());
    EXPECT_THROW(wrong.get().as<BigNumberFloat>(), msgpack::type_error);
}

TEST(BigNumberFloat, LogsAsHex) { EXPECT_EQ(fmt::format("amount {}", dec("12.5")), "amount c.5"); }
