#pragma once

// Text encodings of binary data: base64 (two alphabets) and its unpadded URL
// form, hexadecimal text, random hexadecimal identifiers and the all-zero
// test of 32-byte keys.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "utils/expected.h"

namespace Utils {

enum class Base64Alphabet : std::uint8_t {
    Standard = 0, // "+/" with '=' padding
    UrlSafe = 1,  // "-_" with '.' padding
};

enum class Base64Error : std::uint32_t {
    PrepareFailed = 1, // the text could not be prepared for decoding
    DecodeFailed = 2,  // the text is not valid base64
};

std::string to_base64(const std::uint8_t* data, std::size_t size, Base64Alphabet alphabet);
// Accepts both alphabets at once and unpadded texts. Throws std::runtime_error
// for invalid text: use from_base64url for a checked result.
std::string from_base64(const std::string& text, bool ignore_line_feeds);
// Standard base64 with "+/" turned into "-_" and no padding.
std::string to_base64url(const std::string& bytes);
expected<std::string, Base64Error> from_base64url(const std::string& text);
// The 6-bit value of a character of either alphabet, or -1.
int base64_value(char c);

std::string to_hex(const std::uint8_t* data, std::size_t size);
// Decodes pairs of hex digits up to the first non-digit; bytes not decoded
// are zero, and an odd digit count gives an empty result.
std::string hex_to_bytes(std::string_view hex);
// An optional "0x" prefix (also "0X" for is_hex) followed by hex digits.
bool is_hex(std::string_view text);
bool is_lower_hex(std::string_view text);
std::string random_hex(std::uint64_t length);

bool is_zero32(const std::array<std::uint8_t, 32>& bytes);

} // namespace Utils
