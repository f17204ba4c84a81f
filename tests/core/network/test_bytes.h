/*
 * Converts between text and raw bytes in both directions and assembles msgpack data piece by
 * piece. The two hex functions are inverses for lowercase pairs, so a failed comparison can be
 * printed in the notation the golden bytes are written in. The writer appends to one buffer
 * through chained calls and checks nothing, which is what lets a test declare sizes its elements
 * do not match.
 */
#pragma once

// Byte helpers of the network tests: hex literals for golden bytes, and a
// small msgpack writer for hand-made (often malformed) input.

#include <cstdint>
#include <string>
#include <string_view>

#include <msgpack.hpp>

namespace test_bytes {

// "93 a2 31 66" -> the four bytes; blanks are ignored.
inline std::string from_hex(std::string_view hex) {
    std::string out;
    // -1 means no digit is pending. For "93", the 9 waits here and the 3 completes 9 * 16 + 3 =
    // 147. A last digit without a partner is dropped.
    int high = -1;
    for (const char c : hex) {
        int value;
        if (c >= '0' && c <= '9') {
            value = c - '0';
        } else if (c >= 'a' && c <= 'f') {
            value = c - 'a' + 10;
        } else {
            // Uppercase digits end up here too, so "A2" would lose its A.
            continue;
        }
        if (high < 0) {
            high = value;
        } else {
            out.push_back(static_cast<char>(high * 16 + value));
            high = -1;
        }
    }
    return out;
}

inline std::string to_hex(std::string_view bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    for (const char c : bytes) {
        // Without the cast a byte from 0x80 up could be negative and index outside the digits.
        const auto b = static_cast<unsigned char>(c);
        if (!out.empty()) out.push_back(' ');
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 15]);
    }
    return out;
}

// Builds msgpack input element by element.
class Writer {
public:
    Writer() = default;

    // Writes the header only; the caller adds the elements, as many or as few as the test wants.
    Writer& array(std::uint32_t size) { return packer().pack_array(size), *this; }
    Writer& map(std::uint32_t size) { return packer().pack_map(size), *this; }
    Writer& str(std::string_view text) {
        packer().pack_str(static_cast<std::uint32_t>(text.size()));
        packer().pack_str_body(text.data(), static_cast<std::uint32_t>(text.size()));
        return *this;
    }
    Writer& bin(std::string_view bytes) {
        packer().pack_bin(static_cast<std::uint32_t>(bytes.size()));
        packer().pack_bin_body(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
        return *this;
    }
    Writer& integer(std::int64_t value) { return packer().pack(value), *this; }
    Writer& uinteger(std::uint64_t value) { return packer().pack(value), *this; }
    Writer& boolean(bool value) { return (value ? packer().pack_true() : packer().pack_false()), *this; }
    Writer& nil() { return packer().pack_nil(), *this; }
    Writer& raw(std::string_view bytes) { return m_buffer.write(bytes.data(), bytes.size()), *this; }

    std::string bytes() const { return std::string(m_buffer.data(), m_buffer.size()); }

private:
    msgpack::packer<msgpack::sbuffer> packer() { return msgpack::packer<msgpack::sbuffer>(m_buffer); }

    msgpack::sbuffer m_buffer;
};

} // namespace test_bytes
