#pragma once

// Arbitrary-precision signed integer (Boost.Multiprecision cpp_int) for
// section numbers and other chain counters that may outgrow 64 bits. Its
// external form (JSON, msgpack, hashed texts, log lines) is lower-case hex.
//
// The multiprecision value lives in inline storage whose type is known only
// to the implementation, so this header stays light for its many users.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include <boost/json/fwd.hpp>
#include <fmt/format.h>
#include <msgpack/adaptor/adaptor_base_decl.hpp>

#include "utils/expected.h"

// Base of a text form: 10 is decimal, every other value hexadecimal.
enum class NumeralBase : std::int32_t {
    Decimal = 10,
    Hexadecimal = 16,
};

enum class BigNumberError : std::int32_t {
    InvalidText = 1, // the text does not read as a number
    Infinity = 2,    // the text is "inf"
};

class BigNumber {
public:
    BigNumber();
    // Never fails: an unreadable text (and "inf") is logged and gives -100000.
    BigNumber(const std::string& text, NumeralBase base);
    BigNumber(const BigNumber& other);
    // The source is left holding 0.
    BigNumber(BigNumber&& other) noexcept;
    BigNumber& operator=(const BigNumber& other);
    BigNumber& operator=(BigNumber&& other) noexcept;
    BigNumber& operator=(long long value);
    ~BigNumber();

    static Utils::expected<BigNumber, BigNumberError> create(const std::string& text, NumeralBase base);
    static BigNumber from_hex(const std::string& text);

    bool operator==(const int& other) const;
    bool operator==(const BigNumber& other) const;
    std::strong_ordering operator<=>(const int& other) const;
    std::strong_ordering operator<=>(const BigNumber& other) const;

    BigNumber operator+(const BigNumber& other) const;
    BigNumber operator+(long long other) const;
    BigNumber operator-(const BigNumber& other) const;
    BigNumber operator-(long long other) const;
    BigNumber operator*(long long other) const;
    // Truncated toward zero; a zero divisor throws std::overflow_error.
    BigNumber operator/(const BigNumber& other) const;
    BigNumber operator/(long long other) const;
    // Takes the dividend's sign; a zero divisor throws std::overflow_error.
    BigNumber operator%(const BigNumber& other) const;
    BigNumber operator%(long long other) const;
    BigNumber& operator+=(const BigNumber& other);
    BigNumber& operator++();
    BigNumber operator++(int);
    BigNumber& operator--();
    BigNumber operator--(int);

    BigNumber abs() const;
    // Empty outside the 32-bit range.
    std::optional<int> to_int() const;
    // Decimal, or lower-case hex without prefix ("-ff" for -255).
    std::string to_string(NumeralBase base) const;
    // Decimal with a space before every third digit from the right ("1 234 567").
    std::string to_grouped_string() const;

private:
    friend struct BigNumberAccess;

    static constexpr std::size_t kStorageSize = 32;
    static constexpr std::size_t kStorageAlign = 16;
    alignas(kStorageAlign) unsigned char m_storage[kStorageSize];
};

std::string to_hex(const BigNumber& number);

template <>
struct fmt::formatter<BigNumber> : fmt::formatter<std::string_view> {
    template <typename FormatContext>
    auto format(const BigNumber& number, FormatContext& ctx) const {
        return fmt::formatter<std::string_view>::format(to_hex(number), ctx);
    }
};

// JSON: a string holding the hex form; any other JSON kind is refused.
void tag_invoke(const boost::json::value_from_tag&, boost::json::value& json, const BigNumber& number);
BigNumber tag_invoke(const boost::json::value_to_tag<BigNumber>&, const boost::json::value& json);

// msgpack: a str holding the hex form.
namespace msgpack {
MSGPACK_API_VERSION_NAMESPACE(MSGPACK_DEFAULT_API_NS) {
namespace adaptor {

template <>
struct convert<BigNumber> {
    const msgpack::object& operator()(const msgpack::object& object, BigNumber& number) const;
};

template <>
struct pack<BigNumber> {
    template <typename Stream>
    msgpack::packer<Stream>& operator()(msgpack::packer<Stream>& packer, const BigNumber& number) const {
        const std::string text = to_hex(number);
        packer.pack_str(static_cast<std::uint32_t>(text.size()));
        packer.pack_str_body(text.data(), static_cast<std::uint32_t>(text.size()));
        return packer;
    }
};

} // namespace adaptor
} // MSGPACK_API_VERSION_NAMESPACE(MSGPACK_DEFAULT_API_NS)
} // namespace msgpack
