/*
 * Wraps a multiprecision integer in a value type with arithmetic, comparison, text conversion, and
 * JSON and MessagePack adaptors. The integer lives in raw storage inside each BigNumber:
 * constructors build it there, the destructor ends it, and everything between reaches it through
 * raw. Text comes in through read, which picks the decimal or the hexadecimal parser, and goes out
 * through to_string. Unreadable text becomes a marker value in the constructor and from_hex, but
 * an error in create. The adaptors exchange numbers as hexadecimal strings.
 */
#include "utils/bignumber.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

#include <boost/json/value.hpp>
#include <msgpack.hpp>

#include "bignumber_access.h"
#include "utils/logs_manager.h"

namespace {

// Stored by the text constructor when parsing fails. The text "-100000" gives the same number, so
// code that must tell the two apart uses create.
constexpr long long kUnreadableValue = -100000;

BigInt& raw(BigNumber& n) { return BigNumberAccess::value(n); }
const BigInt& raw(const BigNumber& n) { return BigNumberAccess::value(n); }

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// An optional '-', then decimal digits only. Leading zeros are dropped on
// both sides of the sign, so the integer type's own text reader never sees an
// octal ("012") or hexadecimal ("0x") prefix.
bool read_decimal(const std::string& text, BigInt& out) {
    // Nothing but a leading '-' is tolerated: "+5", " 5" and "0x10" are all refused. "-0012"
    // passes, loses its zeros and ends as -12.
    std::string_view digits(text);
    const bool negative = !digits.empty() && digits.front() == '-';
    if (negative) {
        digits.remove_prefix(1);
        if (digits.empty()) return false;
    }
    if (digits.find_first_not_of("0123456789") != std::string_view::npos) return false;
    const std::size_t start = digits.find_first_not_of('0');
    // Only zeros, as in "000" or "-0", so no digit is left to hand to assign.
    if (start == std::string_view::npos) {
        out = 0;
        return true;
    }
    try {
        // The sign is left out and applied afterwards, so assign sees plain digits that start with
        // 1 to 9.
        out.assign(std::string(digits.substr(start)));
    } catch (const std::exception&) {
        return false;
    }
    if (negative) out = -out;
    return true;
}

} // namespace

// Reads the way a hex-mode input stream reads cpp_int: leading white space is
// skipped, the longest run of sign, 'x' and hex-digit characters is taken and
// the rest ignored. An empty run is 0. The run must be an optional '-', an
// optional "0x"/"0X" and at least one hex digit.

bool BigNumberDetail::read_hex(const std::string& text, BigInt& out) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    static constexpr std::string_view kRunChars = "+-xXabcdefABCDEF0123456789";
    std::size_t end = i;
    while (end < text.size() && kRunChars.find(text[end]) != std::string_view::npos) ++end;
    // Text such as "zz" has no run at all and reads as 0, while "x" has a run without a hex digit
    // and is refused.
    if (end == i) {
        out = 0;
        return true;
    }
    std::string_view run(text.data() + i, end - i);
    bool negative = false;
    if (run.front() == '-') {
        negative = true;
        run.remove_prefix(1);
    }
    // The prefix is looked for after the sign, so "-0x1f" gives -31. A bare "0x" leaves nothing
    // and fails on the next line.
    if (run.size() >= 2 && run[0] == '0' && (run[1] == 'x' || run[1] == 'X')) run.remove_prefix(2);
    if (run.empty()) return false;
    BigInt value = 0;
    // Whole 64-bit groups keep the multiprecision work down for long texts.
    std::uint64_t group = 0;
    int group_digits = 0;
    for (const char c : run) {
        const int digit = hex_digit(c);
        // Signs and 'x' belong to the run, so one in the wrong place, as in "+5" or "1-2", fails
        // the whole text instead of ending the number early. out is not touched in that case.
        if (digit < 0) return false;
        group = (group << 4) | static_cast<std::uint64_t>(digit);
        if (++group_digits == 16) {
            value <<= 64;
            value |= group;
            group = 0;
            group_digits = 0;
        }
    }
    // The last group may be short: 18 digits are one full group plus two digits, so the value
    // moves up by 8 bits before those are added. After exactly 16 digits there is nothing left to
    // add.
    if (group_digits > 0) {
        value <<= 4 * group_digits;
        value |= group;
    }
    out = negative ? BigInt(-value) : value;
    return true;
}

namespace {

// cpp_int raises this error for some zero divisors but divides by others
// directly (a plain integer, or a remainder by a one-limb value): every zero
// divisor is refused here the same way.
void check_divisor(bool zero) {
    if (zero) throw std::overflow_error("Integer Division by zero.");
}

bool read(const std::string& text, NumeralBase base, BigInt& out) {
    // Empty text means 0 in both bases, not an error.
    if (text.empty()) {
        out = 0;
        return true;
    }
    return base == NumeralBase::Decimal ? read_decimal(text, out) : BigNumberDetail::read_hex(text, out);
}

} // namespace

// Builds the digits from the lowest upwards and reverses them at the end. Negative values are a
// '-' before the magnitude, so -255 gives "-ff", which read_hex turns back into -255.
std::string BigNumberDetail::hex_text(const BigInt& value) {
    if (value.is_zero()) return "0";
    std::string digits;
    BigInt magnitude = boost::multiprecision::abs(value);
    static constexpr char kDigits[] = "0123456789abcdef";
    while (!magnitude.is_zero()) {
        auto group = static_cast<std::uint64_t>(magnitude & std::numeric_limits<std::uint64_t>::max());
        magnitude >>= 64;
        // Lower groups must give all 16 digits, zeros included, while the top group stops after
        // its highest non-zero digit. For 2^64 the first group adds sixteen zeros and the second a
        // single 1; without the magnitude test those zeros would be lost.
        for (int i = 0; i < 16 && (group != 0 || !magnitude.is_zero()); ++i) {
            digits.push_back(kDigits[group & 0xF]);
            group >>= 4;
        }
    }
    if (value.sign() < 0) digits.push_back('-');
    std::reverse(digits.begin(), digits.end());
    return digits;
}

// m_storage is only bytes, so the integer has to be constructed in place before raw may be used on
// it.
BigNumber::BigNumber() { new (m_storage) BigInt(); }

// Delegating to the default constructor makes sure a live integer exists before read assigns to
// it.
BigNumber::BigNumber(const std::string& text, NumeralBase base) : BigNumber() {
    // "inf" needs its own test: in hexadecimal mode it has no readable run and would quietly
    // become 0.
    if (text == "inf" || !read(text, base, raw(*this))) {
        LOG_MESSAGE(LogLevel::None, "Incorrect BigNumber value: {}", text);
        raw(*this) = kUnreadableValue;
    }
}

BigNumber::BigNumber(const BigNumber& other) { new (m_storage) BigInt(raw(other)); }

BigNumber::BigNumber(BigNumber&& other) noexcept {
    new (m_storage) BigInt(std::move(raw(other)));
    // Leaves the source at a defined value, 0, that can still be used.
    raw(other) = 0;
}

BigNumber& BigNumber::operator=(const BigNumber& other) {
    raw(*this) = raw(other);
    return *this;
}

BigNumber& BigNumber::operator=(BigNumber&& other) noexcept {
    // Without this test, moving a number onto itself would set it to 0.
    if (this != &other) {
        raw(*this) = std::move(raw(other));
        raw(other) = 0;
    }
    return *this;
}

BigNumber& BigNumber::operator=(long long value) {
    raw(*this) = value;
    return *this;
}

// The integer was made by placement new, so nothing else would run its destructor and release
// memory it may hold.
BigNumber::~BigNumber() { raw(*this).~BigInt(); }

// Parses by the same rules as the constructor but returns the failure, with "inf" reported apart
// from malformed text.
Utils::expected<BigNumber, BigNumberError> BigNumber::create(const std::string& text, NumeralBase base) {
    if (text == "inf") return Utils::unexpected(BigNumberError::Infinity);
    BigNumber number;
    if (!read(text, base, raw(number))) {
        LOG_MESSAGE(LogLevel::None, "Incorrect BigNumber value: {}", text);
        return Utils::unexpected(BigNumberError::InvalidText);
    }
    return number;
}

BigNumber BigNumber::from_hex(const std::string& text) { return BigNumber(text, NumeralBase::Hexadecimal); }

bool BigNumber::operator==(const int& other) const { return raw(*this) == other; }
bool BigNumber::operator==(const BigNumber& other) const { return raw(*this) == raw(other); }

// compare gives a negative, zero or positive int; setting it against 0 turns that into an
// ordering.
std::strong_ordering BigNumber::operator<=>(const int& other) const { return raw(*this).compare(other) <=> 0; }
std::strong_ordering BigNumber::operator<=>(const BigNumber& other) const {
    return raw(*this).compare(raw(other)) <=> 0;
}

BigNumber BigNumber::operator+(const BigNumber& other) const { return BigNumberAccess::make(raw(*this) + raw(other)); }
BigNumber BigNumber::operator+(long long other) const { return BigNumberAccess::make(raw(*this) + other); }
BigNumber BigNumber::operator-(const BigNumber& other) const { return BigNumberAccess::make(raw(*this) - raw(other)); }
BigNumber BigNumber::operator-(long long other) const { return BigNumberAccess::make(raw(*this) - other); }
BigNumber BigNumber::operator*(long long other) const { return BigNumberAccess::make(raw(*this) * other); }
// Division drops the fraction towards zero and the remainder takes the sign of the dividend: -7 /
// 2 is -3 and -7 % 2 is -1.
BigNumber BigNumber::operator/(const BigNumber& other) const {
    check_divisor(raw(other).is_zero());
    return BigNumberAccess::make(raw(*this) / raw(other));
}
BigNumber BigNumber::operator/(long long other) const {
    check_divisor(other == 0);
    return BigNumberAccess::make(raw(*this) / other);
}
BigNumber BigNumber::operator%(const BigNumber& other) const {
    check_divisor(raw(other).is_zero());
    return BigNumberAccess::make(raw(*this) % raw(other));
}
BigNumber BigNumber::operator%(long long other) const {
    check_divisor(other == 0);
    return BigNumberAccess::make(raw(*this) % other);
}

BigNumber& BigNumber::operator+=(const BigNumber& other) {
    raw(*this) += raw(other);
    return *this;
}

BigNumber& BigNumber::operator++() {
    ++raw(*this);
    return *this;
}

BigNumber BigNumber::operator++(int) {
    BigNumber before(*this);
    ++raw(*this);
    return before;
}

BigNumber& BigNumber::operator--() {
    --raw(*this);
    return *this;
}

BigNumber BigNumber::operator--(int) {
    BigNumber before(*this);
    --raw(*this);
    return before;
}

BigNumber BigNumber::abs() const { return BigNumberAccess::make(boost::multiprecision::abs(raw(*this))); }

std::optional<int> BigNumber::to_int() const {
    const BigInt& value = raw(*this);
    // The range is checked first, so a value that does not fit gives nullopt instead of a changed
    // number.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
    return value.convert_to<int>();
}

std::string BigNumber::to_string(NumeralBase base) const {
    if (base == NumeralBase::Decimal) return raw(*this).str();
    return BigNumberDetail::hex_text(raw(*this));
}

std::string BigNumber::to_grouped_string() const {
    const std::string text = to_string(NumeralBase::Decimal);
    // Up to five characters stay ungrouped: "12345" is returned as it is, while "1234567" becomes
    // "1 234 567".
    if (text.size() < 6) return text;
    std::string grouped;
    grouped.reserve(text.size() + text.size() / 3);
    std::size_t counted = 0;
    // Walks from the last digit so that groups of three count from the right. The test on i keeps
    // a space from landing in front of the first character.
    for (std::size_t i = text.size(); i-- > 0;) {
        grouped.push_back(text[i]);
        if (++counted % 3 == 0 && i != 0) grouped.push_back(' ');
    }
    std::reverse(grouped.begin(), grouped.end());
    return grouped;
}

std::string to_hex(const BigNumber& number) { return number.to_string(NumeralBase::Hexadecimal); }

void tag_invoke(const boost::json::value_from_tag&, boost::json::value& json, const BigNumber& number) {
    json.emplace_string() = to_hex(number);
}

// A JSON value that is not a string throws from as_string, but a string that cannot be read does
// not: it yields the constructor's marker value.
BigNumber tag_invoke(const boost::json::value_to_tag<BigNumber>&, const boost::json::value& json) {
    const boost::json::string& text = json.as_string();
    return BigNumber::from_hex(std::string(text.data(), text.size()));
}

namespace msgpack {
MSGPACK_API_VERSION_NAMESPACE(MSGPACK_DEFAULT_API_NS) {
namespace adaptor {

const msgpack::object& convert<BigNumber>::operator()(const msgpack::object& object, BigNumber& number) const {
    if (object.type != msgpack::type::STR) throw msgpack::type_error();
    // The string is passed with its length because MessagePack text has no closing zero byte.
    // Unreadable text gives the marker value here as well; only a wrong type throws.
    number = BigNumber::from_hex(std::string(object.via.str.ptr, object.via.str.size));
    return object;
}

} // namespace adaptor
} // MSGPACK_API_VERSION_NAMESPACE(MSGPACK_DEFAULT_API_NS)
} // namespace msgpack
