/*
 * Finds the host name in the first bytes of a connection by one of two parsers, chosen by the
 * first byte: 22 goes to the TLS reader, anything else to the HTTP one. The TLS path narrows
 * nested Readers from record to handshake to extension to name, so a wrong inner length cannot
 * reach past its enclosing part. Both paths end in the same check and lower-casing, and give an
 * empty string for bytes that do not parse. sniffWantsMore chooses by the same first byte, so a
 * caller can gather bytes until it says false and then ask sniffHost.
 */
#include "sniff.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace tarvel::standin {

namespace {

constexpr std::size_t kMaxName = 253;

// Letters, digits, dots, dashes: a name the rules can match.
bool usableName(std::string_view name) {
    // The lambda takes unsigned char because isalnum is undefined for negative values, which a
    // plain char gives for bytes from 0x80 up. Underscores pass as well.
    return !name.empty() && name.size() <= kMaxName && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) != 0 || c == '.' || c == '-' || c == '_';
    });
}

std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// A bounded reader over the bytes.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}
    bool skip(std::size_t size) {
        // m_at stays at or below the size, so this subtraction cannot wrap, while m_at + size
        // could with a huge size.
        if (m_bytes.size() - m_at < size) return false;
        m_at += size;
        return true;
    }
    // Big-endian: with width 2 the bytes 0x01 0x02 give 258. When too few bytes are left, neither
    // value nor the position changes.
    bool number(std::size_t width, std::size_t& value) {
        if (m_bytes.size() - m_at < width) return false;
        value = 0;
        for (std::size_t i = 0; i < width; ++i) value = (value << 8) | m_bytes[m_at++];
        return true;
    }
    // Cuts the next bytes off as a reader of their own and steps past them, so the outer reader
    // stands at the following field however much of inner is read.
    bool take(std::size_t size, Reader& inner) {
        if (m_bytes.size() - m_at < size) return false;
        inner = Reader(m_bytes.subspan(m_at, size));
        m_at += size;
        return true;
    }
    std::span<const std::uint8_t> rest() const { return m_bytes.subspan(m_at); }
    bool done() const { return m_at == m_bytes.size(); }

private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_at = 0;
};

std::string serverName(std::span<const std::uint8_t> first) {
    Reader record(first);
    std::size_t type = 0, length = 0, handshakeType = 0, handshakeLength = 0, value = 0;
    // Reader has no default constructor, so these start on the whole input and are replaced by
    // take before they are read.
    Reader body(first), hello(first);
    // A handshake record holding a ClientHello.
    if (!record.number(1, type) || type != 22 || !record.skip(2) || !record.number(2, length) ||
        !record.take(length, body) || !body.number(1, handshakeType) || handshakeType != 1 ||
        !body.number(3, handshakeLength) || !body.take(handshakeLength, hello))
        return {};
    // Version, random, session id, cipher suites, compression methods.
    if (!hello.skip(2 + 32) || !hello.number(1, value) || !hello.skip(value) || !hello.number(2, value) ||
        !hello.skip(value) || !hello.number(1, value) || !hello.skip(value))
        return {};
    Reader extensions(first);
    if (!hello.number(2, value) || !hello.take(value, extensions)) return {};
    // Stops at the first server_name extension, whatever comes of it; a truncated extension before
    // it ends the search with no name.
    while (!extensions.done()) {
        std::size_t kind = 0;
        Reader extension(first);
        if (!extensions.number(2, kind) || !extensions.number(2, value) || !extensions.take(value, extension))
            return {};
        // take has already moved past the extension's value, so continuing lands on the next
        // header.
        if (kind != 0) continue;
        // server_name: a list of (type, name); the first host name.
        Reader list(first);
        if (!extension.number(2, value) || !extension.take(value, list)) return {};
        while (!list.done()) {
            std::size_t nameType = 0;
            Reader name(first);
            if (!list.number(1, nameType) || !list.number(2, value) || !list.take(value, name)) return {};
            if (nameType != 0) continue;
            const auto bytes = name.rest();
            const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
            // The first host name entry decides: when it is unusable the answer is empty and later
            // entries are not tried.
            return usableName(text) ? lower(text) : std::string();
        }
        return {};
    }
    return {};
}

std::string hostHeader(std::span<const std::uint8_t> first) {
    const std::string_view text(reinterpret_cast<const char*>(first.data()), first.size());
    // The blank line must have arrived, so a Host header cut off in the middle is not taken for a
    // shorter name.
    const std::size_t end = text.find("\r\n\r\n");
    if (end == std::string_view::npos) return {};
    const std::size_t space = text.find(' ');
    // A request line: a method of capital letters, then a space.
    if (space == std::string_view::npos || space == 0 || space > 16 ||
        !std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(space),
                     [](unsigned char c) { return c >= 'A' && c <= 'Z'; }))
        return {};
    // at stands on the line break before the header to be read, which skips the request line.
    // While at is below end a later break exists, at the latest the one at end, so next is always
    // found.
    for (std::size_t at = text.find("\r\n"); at != std::string_view::npos && at < end;) {
        const std::size_t next = text.find("\r\n", at + 2);
        const std::string_view line = text.substr(at + 2, next - at - 2);
        at = next;
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos || lower(line.substr(0, colon)) != "host") continue;
        std::string_view value = line.substr(colon + 1);
        while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
        while (!value.empty() && value.back() == ' ') value.remove_suffix(1);
        // Without the port; an address in brackets is no name.
        if (const std::size_t port = value.rfind(':'); port != std::string_view::npos) value = value.substr(0, port);
        // With the port cut off, "Example.com:8080" gives "example.com". A bracketed address still
        // holds its "[" here and fails the check.
        return usableName(value) ? lower(value) : std::string();
    }
    return {};
}

} // namespace

bool sniffWantsMore(std::span<const std::uint8_t> first) {
    if (first.empty()) return true;
    // Bytes 3 and 4 are the record's length: 0x02 0x00 means 512, so more is wanted until 517
    // bytes are there, the 5 of the header included.
    if (first[0] == 22) return first.size() < 5 || first.size() < 5u + ((first[3] << 8) | first[4]);
    const std::string_view text(reinterpret_cast<const char*>(first.data()), first.size());
    const std::size_t letters = static_cast<std::size_t>(
        std::find_if(text.begin(), text.end(), [](unsigned char c) { return c < 'A' || c > 'Z'; }) - text.begin());
    // Letters alone may be the start of a method, up to the 16 that hostHeader accepts.
    if (letters == text.size()) return letters <= 16;
    return letters > 0 && text[letters] == ' ' && text.find("\r\n\r\n") == std::string_view::npos;
}

std::string sniffHost(std::span<const std::uint8_t> first) {
    if (first.empty()) return {};
    if (first[0] == 22) return serverName(first);
    return hostHeader(first);
}

} // namespace tarvel::standin
