/*
 * Keeps a decimal of 60 digits in the raw storage of BigNumberFloat and converts it to and from
 * text, JSON and msgpack. The constructors create the Decimal in place, the methods reach it
 * through raw, and the destructor ends it, so the storage holds a live value for as long as the
 * object exists. Text comes in through read, which picks the decimal or the mixed hex form, and
 * goes out through decimal_text, on which hex_text and truncate build. Unreadable text becomes a
 * logged zero in the text constructor and in from_hex, but an error in create.
 */
#include "utils/bignumber_float.h"

#include <new>
#include <stdexcept>

#include <boost/json/value.hpp>
#include <boost/multiprecision/cpp_dec_float.hpp>
#include <msgpack.hpp>

#include "bignumber_access.h"
#include "utils/logs_manager.h"

using Decimal = boost::multiprecision::number<boost::multiprecision::cpp_dec_float<60>>;

struct BigNumberFloatAccess {
    static_assert(sizeof(Decimal) <= BigNumberFloat::kStorageSize, "grow BigNumberFloat::kStorageSize");
    static_assert(alignof(Decimal) <= BigNumberFloat::kStorageAlign, "raise BigNumberFloat::kStorageAlign");

    // The storage is declared as plain bytes, so std::launder is needed to reach the Decimal that
    // placement new put there.
    static Decimal& value(BigNumberFloat& n) { return *std::launder(reinterpret_cast<Decimal*>(n.m_storage)); }
    static const Decimal& value(const BigNumberFloat& n) {
        return *std::launder(reinterpret_cast<const Decimal*>(n.m_storage));
    }
    // The default constructor has already created a Decimal, so the assignment works on a live
    // object and not on raw bytes.
    static BigNumberFloat make(const Decimal& v) {
        BigNumberFloat number;
        value(number) = v;
        return number;
    }
};

namespace {

// Digits asked for after the point; decimal_text then cuts the trailing zeros.
constexpr unsigned kFixedDigits = 60;

Decimal& raw(BigNumberFloat& n) { return BigNumberFloatAccess::value(n); }
const Decimal& raw(const BigNumberFloat& n) { return BigNumberFloatAccess::value(n); }

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The decimal grammar: optional sign, digits with an optional point (at least
// one digit in all), optional exponent. The library's own reader accepts
// more than that ("12a" as 12, "1.2.3" as 1.00000002, "nan"), so the text is
// checked first.
bool is_decimal_text(const std::string& text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    // Counts the digits on both sides of the point together, so "5." and ".5" pass while "." and
    // "+" fail.
    std::size_t digits = 0;
    while (i < n && is_digit(text[i])) ++i, ++digits;
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && is_digit(text[i])) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
        std::size_t exponent_digits = 0;
        while (i < n && is_digit(text[i])) ++i, ++exponent_digits;
        // Longer exponents are outside the type's range anyway.
        if (exponent_digits == 0 || exponent_digits > 9) return false;
    }
    // Anything left over, such as the "a" of "12a", refuses the text.
    return i == n;
}

// GCC 12 sees an impossible string size inside the library's reader once it
// is inlined here (known false positives of -Wstringop-overflow and -Wrestrict).
#pragma GCC diagnostic push
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wstringop-overflow"
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
// Writes out only on success; a refused text leaves the caller's value as it was.
bool read_decimal(const std::string& text, Decimal& out) {
    if (!is_decimal_text(text)) return false;
    try {
        Decimal value(text);
        // Nine exponent digits still admit numbers too large for the type; those turn into
        // infinity and are refused here.
        if (!boost::multiprecision::isfinite(value)) return false;
        out = value;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
#pragma GCC diagnostic pop

// One hex part read as BigNumber::from_hex reads it. A part that does not
// read makes the whole text unreadable rather than taking from_hex's
// fallback value (-100000) as if it were a number.
bool read_hex_part(const std::string& text, BigInt& out) {
    // An empty part counts as zero, which lets ".8" and "a." read.
    if (text.empty()) {
        out = 0;
        return true;
    }
    return BigNumberDetail::read_hex(text, out);
}

// "I.F" in hex: I and the digits of F after its leading zeros are hex
// integers; the leading zeros of F are kept as they are.
bool read_hex(const std::string& text, Decimal& out) {
    std::string body = text;
    bool negative = false;
    // The sign is taken off the whole text first, because in "-0.8" the integer part is 0 and
    // could not carry it.
    if (!body.empty() && body.front() == '-') {
        negative = true;
        body.erase(0, 1);
    }
    const std::size_t point = body.find('.');
    Decimal value;
    if (point == std::string::npos) {
        BigInt integer;
        if (!read_hex_part(body, integer)) return false;
        value = Decimal(integer);
    } else {
        const std::string integer_text = body.substr(0, point);
        std::string fraction_text = body.substr(point + 1);
        // For an empty or all-zero fraction the search finds nothing, and the minimum then takes
        // the full length: "5.00" keeps two zeros and leaves an empty part that reads as 0.
        const std::size_t zeros = std::min(fraction_text.find_first_not_of('0'), fraction_text.size());
        fraction_text.erase(0, zeros);
        BigInt integer;
        BigInt fraction;
        if (!read_hex_part(integer_text, integer) || !read_hex_part(fraction_text, fraction)) return false;
        // "ff.0010" gives integer 255, two kept zeros and fraction 0x10, which is 16, so the
        // decimal text is "255.0016". The fraction is a decimal digit string written in hex, not a
        // sum of sixteenths.
        const std::string decimal = integer.str() + "." + std::string(zeros, '0') + fraction.str();
        if (!read_decimal(decimal, value)) return false;
    }
    out = negative ? Decimal(-value) : value;
    return true;
}

bool read(const std::string& text, NumeralBase base, Decimal& out) {
    // Empty text is zero in both bases, so neither the constructor nor create treats it as an
    // error.
    if (text.empty()) {
        out = 0;
        return true;
    }
    return base == NumeralBase::Decimal ? read_decimal(text, out) : read_hex(text, out);
}

std::string decimal_text(const Decimal& value) {
    // Infinity and NaN have no digits to trim, so the library's own word for them is returned.
    if (!boost::multiprecision::isfinite(value)) return value.str();
    std::string text = value.str(kFixedDigits, std::ios_base::fixed);
    const std::size_t point = text.find('.');
    if (point != std::string::npos) {
        // "2.500" ends at the 5 and becomes "2.5"; in "3.000" the last character that is not a
        // zero is the point itself, so one step back drops it too and leaves "3".
        std::size_t end = text.find_last_not_of('0');
        if (end == point) --end;
        text.erase(end + 1);
    }
    // A tiny negative value can lose its digits in the fixed form and leave a bare signed zero.
    if (text == "-0") text = "0";
    return text;
}

std::string hex_text(const Decimal& value) {
    if (!boost::multiprecision::isfinite(value)) return value.str();
    const bool negative = value.sign() < 0;
    // The sign is written separately, so the digits are taken from the absolute value.
    const std::string decimal = decimal_text(negative ? Decimal(-value) : value);
    std::string hex = negative ? "-" : "";
    const std::size_t point = decimal.find('.');
    if (point == std::string::npos) return hex + BigNumberDetail::hex_text(BigInt(decimal));
    // The decimal form has no trailing zeros, so the fraction has a non-zero digit.
    const std::string fraction = decimal.substr(point + 1);
    // The zeros are copied as they stand because an integer cannot hold them: 255.0016 is written
    // as "ff.0010". Cutting them also matters to BigInt, which reads a leading 0 as the mark of an
    // octal number.
    const std::size_t zeros = fraction.find_first_not_of('0');
    hex += BigNumberDetail::hex_text(BigInt(decimal.substr(0, point)));
    hex += '.';
    hex.append(zeros, '0');
    hex += BigNumberDetail::hex_text(BigInt(fraction.substr(zeros)));
    return hex;
}

} // namespace

BigNumberFloat::BigNumberFloat() { new (m_storage) Decimal(); }

BigNumberFloat::BigNumberFloat(int value) { new (m_storage) Decimal(value); }

BigNumberFloat::BigNumberFloat(unsigned long long value) { new (m_storage) Decimal(value); }

// An integer with more digits than Decimal holds loses its low ones here.
BigNumberFloat::BigNumberFloat(const BigNumber& value) { new (m_storage) Decimal(BigNumberAccess::value(value)); }

// Delegating to the default constructor creates the Decimal first, so read has a live object to
// assign to.
BigNumberFloat::BigNumberFloat(const std::string& text, NumeralBase base) : BigNumberFloat() {
    if (!read(text, base, raw(*this))) {
        LOG_MESSAGE(LogLevel::None, "Incorrect BigNumberFloat value: {}", text);
        raw(*this) = 0;
    }
}

BigNumberFloat::BigNumberFloat(const BigNumberFloat& other) { new (m_storage) Decimal(raw(other)); }

BigNumberFloat& BigNumberFloat::operator=(const BigNumberFloat& other) {
    raw(*this) = raw(other);
    return *this;
}

BigNumberFloat& BigNumberFloat::operator=(long long value) {
    raw(*this) = value;
    return *this;
}

BigNumberFloat::~BigNumberFloat() { raw(*this).~Decimal(); }

// Only the exact text "inf" is reported as Infinity; other unreadable texts give InvalidText, and
// nothing is logged.
Utils::expected<BigNumberFloat, BigNumberError> BigNumberFloat::create(const std::string& text, NumeralBase base) {
    if (text == "inf") return Utils::unexpected(BigNumberError::Infinity);
    BigNumberFloat number;
    if (!read(text, base, raw(number))) return Utils::unexpected(BigNumberError::InvalidText);
    return number;
}

BigNumberFloat BigNumberFloat::from_hex(const std::string& text) {
    return BigNumberFloat(text, NumeralBase::Hexadecimal);
}

bool BigNumberFloat::is_nan() const { return boost::multiprecision::isnan(raw(*this)); }

bool BigNumberFloat::is_small_integer() const {
    // Ten to the eighteenth, exclusive on both sides, so a value that passes fits a signed 64-bit
    // integer.
    static const Decimal limit(1000000000000000000ULL);
    const Decimal& value = raw(*this);
    return value.backend().isint() && value < limit && value > -limit;
}

bool BigNumberFloat::operator==(const int& other) const { return !is_nan() && raw(*this) == other; }

bool BigNumberFloat::operator==(const BigNumberFloat& other) const {
    return !is_nan() && !other.is_nan() && raw(*this) == raw(other);
}

// The return type has no unordered result, so NaN compares as equal here: neither < nor > holds,
// while operator== still returns false.
std::strong_ordering BigNumberFloat::operator<=>(const int& other) const {
    if (is_nan()) return std::strong_ordering::equal;
    return raw(*this).compare(other) <=> 0;
}

std::strong_ordering BigNumberFloat::operator<=>(const BigNumberFloat& other) const {
    if (is_nan() || other.is_nan()) return std::strong_ordering::equal;
    return raw(*this).compare(raw(other)) <=> 0;
}

BigNumberFloat BigNumberFloat::operator+(const BigNumberFloat& other) const {
    return BigNumberFloatAccess::make(raw(*this) + raw(other));
}

BigNumberFloat BigNumberFloat::operator+(long long other) const {
    return BigNumberFloatAccess::make(raw(*this) + other);
}

BigNumberFloat BigNumberFloat::operator-(const BigNumberFloat& other) const {
    return BigNumberFloatAccess::make(raw(*this) - raw(other));
}

BigNumberFloat BigNumberFloat::operator*(const BigNumberFloat& other) const {
    return BigNumberFloatAccess::make(raw(*this) * raw(other));
}

BigNumberFloat BigNumberFloat::operator*(long long other) const {
    return BigNumberFloatAccess::make(raw(*this) * other);
}

BigNumberFloat BigNumberFloat::operator/(const BigNumberFloat& other) const {
    if (!other.is_nan() && raw(other).is_zero()) LOG_FATAL("BigNumberFloat: Division by zero");
    return BigNumberFloatAccess::make(raw(*this) / raw(other));
}

BigNumberFloat BigNumberFloat::operator/(long long other) const {
    return BigNumberFloatAccess::make(raw(*this) / other);
}

BigNumberFloat& BigNumberFloat::operator+=(const BigNumberFloat& other) {
    raw(*this) += raw(other);
    return *this;
}

BigNumberFloat& BigNumberFloat::operator-=(const BigNumberFloat& other) {
    raw(*this) -= raw(other);
    return *this;
}

BigNumberFloat& BigNumberFloat::operator*=(const BigNumberFloat& other) {
    raw(*this) *= raw(other);
    return *this;
}

std::string BigNumberFloat::to_string(NumeralBase base) const {
    switch (base) {
    case NumeralBase::Decimal: return decimal_text(raw(*this));
    case NumeralBase::Hexadecimal: return hex_text(raw(*this));
    }
    // Reached only by a value outside the two enumerators.
    throw std::invalid_argument("Unsupported base");
}

// Cuts the decimal text instead of rounding, so it moves towards zero: -1.29 at one place gives
// -1.2. Negative places count as 0.
BigNumberFloat BigNumberFloat::truncate(int places) const {
    const std::string text = decimal_text(raw(*this));
    const std::size_t point = text.find('.');
    const std::size_t keep = static_cast<std::size_t>(places < 0 ? 0 : places);
    if (point == std::string::npos || text.size() - point - 1 <= keep) return *this;
    // At 0 places "1.29" is cut to "1.", which the decimal grammar accepts as 1.
    return BigNumberFloat(text.substr(0, point + 1 + keep), NumeralBase::Decimal);
}

std::string to_hex(const BigNumberFloat& number) { return number.to_string(NumeralBase::Hexadecimal); }

void tag_invoke(const boost::json::value_from_tag&, boost::json::value& json, const BigNumberFloat& number) {
    json.emplace_string() = to_hex(number);
}

// Takes the hex form that value_from writes; a string that does not read becomes a logged zero,
// not an exception.
BigNumberFloat tag_invoke(const boost::json::value_to_tag<BigNumberFloat>&, const boost::json::value& json) {
    const boost::json::string& text = json.as_string();
    return BigNumberFloat::from_hex(std::string(text.data(), text.size()));
}

namespace msgpack {
MSGPACK_API_VERSION_NAMESPACE(MSGPACK_DEFAULT_API_NS) {
namespace adaptor {

const msgpack::object& convert<BigNumberFloat>::operator()(const msgpack::object& object,
                                                          BigNumberFloat& number) const {
    if (object.type != msgpack::type::STR) throw msgpack::type_error();
    // The msgpack string has no terminating zero, so its size has to be passed along.
    number = BigNumberFloat::from_hex(std::string(object.via.str.ptr, object.via.str.size));
    return object;
}

} // namespace adaptor
} // MSGPACK_API_VERSION_NAMESPACE(MSGPACK_DEFAULT_API_NS)
} // namespace msgpack
