/*
 * Tests the form of addresses, keys, UUIDs, short ids and chain indexes, and prepares outside text
 * for the log. The functions keep no state and answer from their arguments alone; a malformed
 * value gives false. Passing says nothing about whether a key or id belongs to anyone.
 */
#include "SRC/connector/vpn_peer_checks.h"

#include <algorithm>
#include <array>
#include <cctype>

#include <QHostAddress>
#include <QString>

#include <sodium.h>

#include "utils/net_address.h"

namespace VpnPeerChecks {

namespace {

bool isHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

} // namespace

bool isPublicIPv4(const std::string& text) {
    const QString address = QString::fromStdString(text);
    QHostAddress parsed;
    if (!parsed.setAddress(address) || parsed.protocol() != QAbstractSocket::IPv4Protocol) return false;
    // Only the dotted form itself, not the shortened forms the parser takes.
    if (parsed.toString() != address) return false;
    // The range is judged last, on text already known to be the dotted form of an IPv4 address.
    return Utils::is_public_ip(address);
}

bool isRealityKey(const std::string& text) {
    // 43 characters carry 258 bits and 32 bytes need 256; the decoder refuses text whose two spare
    // bits are not zero.
    if (text.size() != 43) return false;
    std::array<unsigned char, 32> bytes{};
    std::size_t length = 0;
    if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &length, nullptr,
                          sodium_base64_VARIANT_URLSAFE_NO_PADDING) != 0)
        return false;
    return length == bytes.size();
}

bool isUuid(const std::string& text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Groups of 8, 4, 4 and 4 digits put the dashes at 8, 13, 18 and 23; 32 digits and 4
        // dashes make 36.
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? text[i] != '-' : !isHex(text[i])) return false;
    }
    return true;
}

bool areShortIds(const std::vector<std::string>& ids) {
    // all_of is true for an empty list, so emptiness needs its own test.
    if (ids.empty()) return false;
    return std::all_of(ids.begin(), ids.end(), [](const std::string& id) {
        return !id.empty() && id.size() <= 16 && std::all_of(id.begin(), id.end(), isHex);
    });
}

bool isChainIndex(int index) { return index >= 0 && index <= 99; }

} // namespace VpnPeerChecks

std::string VpnPeerChecks::forLog(std::string_view text, std::size_t limit) {
    std::string shown(text.substr(0, limit));
    // Example: "abc" and a two-byte character, cut at 4, leaves a lone lead byte; it is dropped,
    // "abc" stays and the mark counts 2 bytes. A whole multi-byte character ending right at the
    // cut goes too.
    if (text.size() > limit) {
        // Not half a UTF-8 sequence at the cut.
        while (!shown.empty() && (static_cast<unsigned char>(shown.back()) & 0xc0) == 0x80) shown.pop_back();
        if (!shown.empty() && static_cast<unsigned char>(shown.back()) >= 0xc0) shown.pop_back();
    }
    // Each replacement is one byte for one, so the count below stays right; bytes above 0x7f are
    // kept for UTF-8.
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    if (text.size() > shown.size()) shown += "...[cut, " + std::to_string(text.size() - shown.size()) + " more bytes]";
    return shown;
}
