/*
 * Turns a dotted address into four numbers with fixed meanings and back into text. The constructor
 * splits the text, reads each part and throws std::invalid_argument at the first one outside its
 * range, so an object built from text holds values that passed the checks. The exit's address is a
 * shared constant made through the same constructor.
 */
#include "ip_local_interface.h"

#include <charconv>
#include <stdexcept>
#include <vector>

namespace tarvel::vpn {

namespace {

// Empty parts count: "1..2" gives three parts and an empty text gives one, which lets the caller
// reject a wrong shape by the number of parts.
std::vector<std::string> splitKeepingEmpty(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (;;) {
        const auto end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

// Leading decimal digits (with an optional sign) as an int; 0 when there are none.
std::int32_t readNumber(const std::string& part) {
    std::int32_t value = 0;
    const char* first = part.data();
    // from_chars takes a minus sign but no plus, so a plus is stepped over first.
    if (!part.empty() && part.front() == '+') ++first;
    const auto [end, error] = std::from_chars(first, part.data() + part.size(), value);
    (void)end;
    // Digits followed by other text still count, "12ab" being 12; a number too large for 32 bits
    // gives 0.
    return error == std::errc() ? value : 0;
}

} // namespace

IPLocalInterface::IPLocalInterface(const std::string& address) {
    // Fixed and not read from the text; toString leaves it out as well.
    prefixLength = 24;
    const std::vector<std::string> parts = splitKeepingEmpty(address, '.');
    if (parts.size() != 4) throw std::invalid_argument("IPLocalInterface::IPLocalInterface, Invalid IP address format");
    // Text without digits reads as 0, which the range check below turns away.
    vpnType = readNumber(parts[0]);
    if (vpnType != 100 && vpnType != 101 && vpnType != 102)
        throw std::invalid_argument("IPLocalInterface::IPLocalInterface, Invalid IP address vpn Type");
    proxyChainIndex = readNumber(parts[1]);
    // Both ends are allowed, which gives 100 possible chain indexes.
    if (proxyChainIndex < 100 || proxyChainIndex > 199)
        throw std::invalid_argument("IPLocalInterface::IPLocalInterface, Invalid IP address proxy chain index");
    localIndex = readNumber(parts[2]);
    if (localIndex != 0) throw std::invalid_argument("IPLocalInterface::IPLocalInterface, Invalid IP address local index");
    lastNumber = readNumber(parts[3]);
    if (lastNumber != 1) throw std::invalid_argument("IPLocalInterface::IPLocalInterface, Invalid IP address last number");
}

// A type of 0 cannot come from the constructor above, so it marks an object that holds no address
// and gives an empty text.
std::string IPLocalInterface::toString() const {
    if (vpnType == 0) return {};
    return std::to_string(vpnType) + "." + std::to_string(proxyChainIndex) + "." + std::to_string(localIndex) + "." +
           std::to_string(lastNumber);
}

const IPLocalInterface& exitLocalInterface() {
    // Parsed once, at the first call, and shared from then on. The literal must keep to the
    // constructor's rules, or that first call throws; it reads as type 102, chain index 100, local
    // index 0 and last number 1.
    static const IPLocalInterface address("102.100.0.1");
    return address;
}

} // namespace tarvel::vpn
