#pragma once

// Exact decimal amounts for the ledger's reference model: an integer count
// of 10^-80 units, on Boost's arbitrary-size integer. Nothing here is the
// node's: the model reads the node's balances from their decimal text and
// writes its amounts as decimal text, and does all its sums itself.

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <boost/multiprecision/cpp_int.hpp>

namespace ledger_model {

using Amount = boost::multiprecision::cpp_int;

// Digits after the point the model holds: beyond the 60 significant digits
// a balance may carry, so that a sum the node cannot hold is still exact here.
constexpr int kScale = 80;
// Significant digits an amount or balance may have.
constexpr std::size_t kExactDigits = 60;

inline const Amount& one() {
    static const Amount unit = boost::multiprecision::pow(Amount(10), kScale);
    return unit;
}

// 10^e, for -kScale <= e.
inline Amount power_of_ten(int e) {
    if (e >= 0) return one() * boost::multiprecision::pow(Amount(10), static_cast<unsigned>(e));
    return boost::multiprecision::pow(Amount(10), static_cast<unsigned>(kScale + e));
}

inline Amount whole(long long n) { return Amount(n) * one(); }

// Digits from the first non-zero one to the last; 0 for zero.
inline std::size_t significant_digits(const Amount& a) {
    if (a == 0) return 0;
    const std::string text = (a < 0 ? Amount(-a) : a).str();
    return text.find_last_not_of('0') + 1;
}

// Cuts toward zero to at most `digits` significant digits.
inline Amount cut_to_digits(const Amount& a, std::size_t digits) {
    if (a == 0) return a;
    const std::string text = (a < 0 ? Amount(-a) : a).str();
    if (text.size() <= digits) return a;
    const Amount step = boost::multiprecision::pow(Amount(10), static_cast<unsigned>(text.size() - digits));
    return a / step * step;
}

// The smallest amount the wire carries is 1e-60: an amount as a
// transaction can carry it, cut toward zero to that and to 60 digits.
inline Amount on_wire(const Amount& a) {
    const Amount smallest = power_of_ten(-static_cast<int>(kExactDigits));
    return cut_to_digits(a - a % smallest, kExactDigits);
}

// Plain decimal text: no exponent, no trailing zeros after the point.
inline std::string decimal_text(const Amount& a) {
    const bool negative = a < 0;
    const Amount magnitude = negative ? Amount(-a) : a;
    std::string whole_part = Amount(magnitude / one()).str();
    std::string fraction = Amount(magnitude % one()).str();
    std::string text = (negative ? "-" : "") + whole_part;
    if (fraction != "0") {
        fraction.insert(0, static_cast<std::size_t>(kScale) - fraction.size(), '0');
        fraction.erase(fraction.find_last_not_of('0') + 1);
        text += "." + fraction;
    }
    return text;
}

// Reads "-12.5", "3", "1e-60", "4.2E+7"; empty when the text is not a
// number or holds digits below the model's scale.
inline std::optional<Amount> parse_decimal(const std::string& text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    std::string digits;
    int point = -1;
    for (; i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == '.'); ++i) {
        if (text[i] == '.') {
            if (point >= 0) return std::nullopt;
            point = static_cast<int>(digits.size());
        } else {
            digits += text[i];
        }
    }
    if (digits.empty()) return std::nullopt;
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool minus = false;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) minus = text[i++] == '-';
        if (i == text.size()) return std::nullopt;
        for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
            exponent = exponent * 10 + (text[i] - '0');
            if (exponent > 100000) return std::nullopt;
        }
        if (minus) exponent = -exponent;
    }
    if (i != text.size()) return std::nullopt;
    // value = digits * 10^(exponent - fraction digits)
    const long long fraction = point < 0 ? 0 : static_cast<long long>(digits.size()) - point;
    const long long shift = exponent - fraction + kScale;
    // A leading zero would make the text octal to cpp_int.
    const std::size_t first = digits.find_first_not_of('0');
    Amount value(first == std::string::npos ? std::string("0") : digits.substr(first));
    if (shift >= 0) {
        value *= boost::multiprecision::pow(Amount(10), static_cast<unsigned>(shift));
    } else {
        const Amount step = boost::multiprecision::pow(Amount(10), static_cast<unsigned>(-shift));
        if (value % step != 0) return std::nullopt;
        value /= step;
    }
    return negative ? Amount(-value) : value;
}

// Reads the lower-case hex text of a whole number ("3e8"), as the wire
// writes whole amounts; empty for any other text.
inline std::optional<Amount> parse_whole_hex(const std::string& text) {
    if (text.empty()) return std::nullopt;
    Amount value = 0;
    for (const char ch : text) {
        const std::size_t digit = std::string_view("0123456789abcdef").find(ch);
        if (digit == std::string_view::npos) return std::nullopt;
        value = value * 16 + static_cast<unsigned>(digit);
    }
    return value * one();
}

} // namespace ledger_model
