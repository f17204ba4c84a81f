/*
 * Converts bytes to and from base64 and hex text, and offers checks for hex strings and all-zero
 * arrays. One value table decodes both base64 alphabets, while the encoder picks the alphabet and
 * its padding character together. The base64url pair is layered on the plain functions: it swaps
 * characters and drops or restores padding around them. Plain decoding throws on bad input,
 * whereas the base64url decoder turns exceptions into error values.
 */
#include "utils/encoding.h"

#include <algorithm>
#include <random>
#include <stdexcept>

#include <sodium.h>

namespace Utils {

namespace {

constexpr std::string_view kStandardCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kUrlSafeCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// Both forms count because to_base64 pads the URL-safe alphabet with '.' and the standard one with
// '='.
constexpr bool is_padding(char c) { return c == '=' || c == '.'; }

int checked_value(char c) {
    const int value = base64_value(c);
    if (value < 0) throw std::runtime_error("Input is not valid base64-encoded data.");
    return value;
}

bool is_hex_digit(char c, bool lower_only) {
    if (c >= '0' && c <= '9') return true;
    if (c >= 'a' && c <= 'f') return true;
    return !lower_only && c >= 'A' && c <= 'F';
}

bool hex_after_prefix(std::string_view text, bool lower_only) {
    if (text.empty()) return false;
    // At least three characters are needed, so a bare "0x" keeps its 'x' and fails the digit
    // check. With lower_only, "0X" is not taken as a prefix and fails the same way. Odd digit
    // counts are accepted.
    if (text.size() >= 3 && text[0] == '0' && (text[1] == 'x' || (!lower_only && text[1] == 'X')))
        text.remove_prefix(2);
    return std::all_of(text.begin(), text.end(), [lower_only](char c) { return is_hex_digit(c, lower_only); });
}

} // namespace

// Accepts both alphabets at once, so a text may even mix '+' and '-'. Padding characters give -1
// like any other foreign character, so decoders must test for padding first.
int base64_value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+' || c == '-') return 62;
    if (c == '/' || c == '_') return 63;
    return -1;
}

std::string to_base64(const std::uint8_t* data, std::size_t size, Base64Alphabet alphabet) {
    const std::string_view characters = alphabet == Base64Alphabet::UrlSafe ? kUrlSafeCharacters : kStandardCharacters;
    const char padding = alphabet == Base64Alphabet::UrlSafe ? '.' : '=';
    std::string text;
    // Rounds up to whole groups of three bytes, four characters each: 4 bytes need 4 * (6 / 3) = 8
    // characters.
    text.reserve(4 * ((size + 2) / 3));
    std::size_t i = 0;
    for (; i + 3 <= size; i += 3) {
        const std::uint32_t group = (std::uint32_t{data[i]} << 16) | (std::uint32_t{data[i + 1]} << 8) | data[i + 2];
        text.push_back(characters[(group >> 18) & 0x3F]);
        text.push_back(characters[(group >> 12) & 0x3F]);
        text.push_back(characters[(group >> 6) & 0x3F]);
        text.push_back(characters[group & 0x3F]);
    }
    // One leftover byte fills two characters, its last two bits padded with zeros: 'M' is 77,
    // which gives indexes 19 and 16, so "TQ==".
    if (size - i == 1) {
        const std::uint32_t group = std::uint32_t{data[i]} << 16;
        text.push_back(characters[(group >> 18) & 0x3F]);
        text.push_back(characters[(group >> 12) & 0x3F]);
        text.push_back(padding);
        text.push_back(padding);
    } else if (size - i == 2) {
        const std::uint32_t group = (std::uint32_t{data[i]} << 16) | (std::uint32_t{data[i + 1]} << 8);
        text.push_back(characters[(group >> 18) & 0x3F]);
        text.push_back(characters[(group >> 12) & 0x3F]);
        text.push_back(characters[(group >> 6) & 0x3F]);
        text.push_back(padding);
    }
    return text;
}

std::string from_base64(const std::string& input, bool ignore_line_feeds) {
    if (input.empty()) return {};
    std::string stripped;
    // Only '\n' is removed; a '\r' or a space still makes the decoder throw.
    if (ignore_line_feeds) {
        stripped = input;
        stripped.erase(std::remove(stripped.begin(), stripped.end(), '\n'), stripped.end());
    }
    const std::string& text = ignore_line_feeds ? stripped : input;
    const std::size_t length = text.size();

    std::string bytes;
    bytes.reserve((length / 4) * 3);
    for (std::size_t i = 0; i < length; i += 4) {
        // One character carries just six bits, too few for a byte, so a group of one is rejected.
        if (i + 1 >= length) throw std::runtime_error("Input is not valid base64-encoded data.");
        const int a = checked_value(text[i]);
        const int b = checked_value(text[i + 1]);
        // "TWFu" has values 19, 22, 5, 46. The first byte is 19 * 4 + 1 = 77 'M', the second 6 *
        // 16 + 1 = 97 'a', the third 1 * 64 + 46 = 110 'n'.
        bytes.push_back(static_cast<char>((a << 2) | (b >> 4)));
        // Missing padding is treated like present padding. It ends only its own group, so
        // "TQ==TQ==" decodes to "MM".
        if (i + 2 >= length || is_padding(text[i + 2])) continue;
        const int c = checked_value(text[i + 2]);
        bytes.push_back(static_cast<char>(((b & 0x0F) << 4) | (c >> 2)));
        if (i + 3 >= length || is_padding(text[i + 3])) continue;
        const int d = checked_value(text[i + 3]);
        bytes.push_back(static_cast<char>(((c & 0x03) << 6) | d));
    }
    return bytes;
}

std::string to_base64url(const std::string& bytes) {
    std::string text =
        to_base64(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), Base64Alphabet::Standard);
    std::replace(text.begin(), text.end(), '+', '-');
    std::replace(text.begin(), text.end(), '/', '_');
    // '=' occurs only as padding, so cutting at the first one loses no data.
    if (const auto padding = text.find('='); padding != std::string::npos) text.resize(padding);
    return text;
}

// Padding is restored to a multiple of four before decoding. A text with one character left over,
// such as "A", becomes "A===" and yields DecodeFailed, since '=' has no value in second place.
expected<std::string, Base64Error> from_base64url(const std::string& text) {
    std::string standard;
    try {
        standard = text;
        std::replace(standard.begin(), standard.end(), '-', '+');
        std::replace(standard.begin(), standard.end(), '_', '/');
        while (standard.size() % 4 != 0) standard.push_back('=');
    } catch (...) {
        return unexpected(Base64Error::PrepareFailed);
    }
    try {
        return from_base64(standard, false);
    } catch (...) {
        return unexpected(Base64Error::DecodeFailed);
    }
}

std::string to_hex(const std::uint8_t* data, std::size_t size) {
    // sodium_bin2hex also writes a terminating zero, hence the extra byte, which the resize then
    // drops.
    std::string hex(size * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), data, size);
    hex.resize(size * 2);
    return hex;
}

std::string hex_to_bytes(std::string_view hex) {
    if (hex.empty()) return {};
    std::string buffer(hex.size() / 2 + 1, '\0');
    std::size_t decoded = 0;
    const char* end = nullptr;
    const int result = sodium_hex2bin(reinterpret_cast<unsigned char*>(buffer.data()), buffer.size(), hex.data(),
                                      hex.size(), nullptr, &decoded, &end);
    if (result != 0) return {};
    buffer.resize(hex.size() / 2);
    return buffer;
}

bool is_hex(std::string_view text) { return hex_after_prefix(text, false); }

bool is_lower_hex(std::string_view text) { return hex_after_prefix(text, true); }

std::string random_hex(std::uint64_t length) {
    static constexpr std::string_view kDigits = "0123456789abcdef";
    std::random_device device;
    std::mt19937 generator(device());
    std::string text;
    text.reserve(static_cast<std::size_t>(length));
    // The generator yields 32-bit values, so shifting by 28 leaves the top four bits, an index
    // from 0 to 15.
    for (std::uint64_t i = 0; i < length; ++i) text.push_back(kDigits[generator() >> 28]);
    return text;
}

bool is_zero32(const std::array<std::uint8_t, 32>& bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0; });
}

} // namespace Utils
