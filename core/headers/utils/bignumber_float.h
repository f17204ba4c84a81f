#pragma once

// Decimal number of 60 significant digits (Boost.Multiprecision
// cpp_dec_float<60>) for amounts and balances, so that 0.000015 stays exact.
// Its external form (JSON, msgpack, hashed texts, log lines) is the hex form
// built from the decimal text: 12.5 is "c.5", 0.000015 is "0.0000f".
//
// As with BigNumber, the value lives in inline storage whose type is known
// only to the implementation.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>

#include <boost/json/fwd.hpp>
#include <fmt/format.h>
#include <msgpack/adaptor/adaptor_base_decl.hpp>

#include "utils/bignumber.h"
#include "utils/expected.h"

class BigNumberFloat {
public:
    BigNumberFloat();
    BigNumberFloat(int value);
    BigNumberFloat(unsigned long long value);
    BigNumberFloat(const BigNumber& value);
    // Never fails: an unreadable text is logged and gives 0.
    BigNumberFloat(const std::string& text, NumeralBase base);
    BigNumberFloat(const BigNumberFloat& other);
    BigNumberFloat& operator=(const BigNumberFloat& other);
    BigNumberFloat& operator=(long long value);
    ~BigNumberFloat();

    // "inf" is Infinity, an unreadable text InvalidText (nothing is logged).
    static Utils::expected<BigNumberFloat, BigNumberError> create(const std::string& text, NumeralBase base);
    static BigNumberFloat from_hex(const std::string& text);

    // A NaN on either side is unequal to everything, itself included...
    bool operator==(const int& other) const;
    bool operator==(const BigNumberFloat& other) const;
    // ...and orders as equal to everything.
    std::strong_ordering operator<=>(const int& other) const;
    std::strong_ordering operator<=>(const BigNumberFloat& other) const;

    BigNumberFloat operator+(const BigNumberFloat& other) const;
    BigNumberFloat operator+(long long other) const;
    BigNumberFloat operator-(const BigNumberFloat& other) const;
    BigNumberFloat operator*(const BigNumberFloat& other) const;
    BigNumberFloat operator*(long long other) const;
    // A zero divisor stops the process: callers guard their divisor.
    BigNumberFloat operator/(const BigNumberFloat& other) const;
    // Unchecked: a zero divisor gives infinity (or NaN for 0 / 0).
    BigNumberFloat operator/(long long other) const;
    BigNumberFloat& operator+=(const BigNumberFloat& other);
    BigNumberFloat& operator-=(const BigNumberFloat& other);
    BigNumberFloat& operator*=(const BigNumberFloat& other);

    bool is_nan() const;
    // A finite integer of at most 18 digits: its decimal form is its digits
    // alone, and it sums exactly with any other such integer.
    bool is_small_integer() const;
    // Decimal form (no trailing zeros, no trailing '.') or hex form; any other
    // base throws std::invalid_argument("Unsupported base").
    std::string to_string(NumeralBase base) const;
    // Cuts toward zero to at most `places` digits after the point.
    BigNumberFloat truncate(int places) const;

private:
    friend struct BigNumberFloatAccess;

    static constexpr std::size_t kStorageSize = 64;
    static constexpr std::size_t kStorageAlign = 8;
    alignas(kStorageAlign) unsigned char m_storage[kStorageSize];
};

std::string to_hex(const BigNumberFloat& number);

template <>
struct fmt::formatter<BigNumberFloat> : fmt::formatter<std::string_view> {
    template <typename FormatContext>
    auto format(const BigNumberFloat& number, FormatContext& ctx) const {
        return fmt::formatter<std::string_view>::format(to_hex(number), ctx);
    }
};

// JSON: a string holding the hex form; any other JSON kind is refused.
void tag_invoke(const boost::json::value_from_tag&, boost::json::value& json, const BigNumberFloat& number);
BigNumberFloat tag_invoke(const boost::json::value_to_tag<BigNumberFloat>&, const boost::json::value& json);

// msgpack: a str holding the hex form.
namespace msgpack {
MSGPACK_API_VERSION_NAMESPACE(MSGPACK_DEFAULT_API_NS) {
namespace adaptor {

template <>
struct convert<BigNumberFloat> {
    const msgpack::object& operator()(const msgpack::object& object, BigNumberFloat& number) const;
};

template <>
struct pack<BigNumberFloat> {
    template <typename Stream>
    msgpack::packer<Stream>& operator()(msgpack::packer<Stream>& packer, const BigNumberFloat& number) const {
        const std::string text = to_hex(number);
        packer.pack_str(static_cast<std::uint32_t>(text.size()));
        packer.pack_str_body(text.data(), static_cast<std::uint32_t>(text.size()));
        return packer;
    }
};

} // namespace adaptor
} // MSGPACK_API_VERSION_NAMESPACE(MSGPACK_DEFAULT_API_NS)
} // namespace msgpack
