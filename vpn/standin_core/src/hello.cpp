#include "hello.h"

#include <algorithm>

#include <sodium.h>

namespace tarvel::standin {

namespace {

constexpr std::uint8_t kMagic[4] = {'T', 'V', 'C', '1'};

std::array<std::uint8_t, 32> macKey(const std::uint8_t shared[32], const Key& ephemeral, const Key& hopPublic) {
    std::array<std::uint8_t, 32> key{};
    crypto_generichash_state state;
    crypto_generichash_init(&state, nullptr, 0, key.size());
    crypto_generichash_update(&state, shared, 32);
    crypto_generichash_update(&state, ephemeral.data(), ephemeral.size());
    crypto_generichash_update(&state, hopPublic.data(), hopPublic.size());
    crypto_generichash_final(&state, key.data(), key.size());
    return key;
}

} // namespace

HelloRead readHello(std::span<const std::uint8_t> data, Hello& out) {
    std::size_t at = 0;
    const auto have = [&](std::size_t count) { return data.size() - at >= count; };
    // The magic is checked as soon as its bytes are there, so a stranger
    // is dropped before it sends the rest.
    const std::size_t magicSeen = std::min(data.size(), sizeof kMagic);
    if (!std::equal(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(magicSeen), kMagic))
        return HelloRead::Malformed;
    if (!have(sizeof kMagic + 32 + 16 + 1)) return HelloRead::NeedMore;
    at = sizeof kMagic;
    std::copy_n(data.begin() + static_cast<std::ptrdiff_t>(at), 32, out.ephemeral.begin());
    at += 32;
    std::copy_n(data.begin() + static_cast<std::ptrdiff_t>(at), 16, out.uuid.begin());
    at += 16;
    const auto text = [&](std::size_t minimum, std::size_t maximum, std::string& into) -> HelloRead {
        if (!have(1)) return HelloRead::NeedMore;
        const std::size_t length = data[at];
        if (length < minimum || length > maximum) return HelloRead::Malformed;
        if (!have(1 + length)) return HelloRead::NeedMore;
        into.assign(reinterpret_cast<const char*>(data.data() + at + 1), length);
        at += 1 + length;
        return HelloRead::Complete;
    };
    std::string shortId;
    if (const HelloRead step = text(0, 8, shortId); step != HelloRead::Complete) return step;
    out.shortId.assign(shortId.begin(), shortId.end());
    if (const HelloRead step = text(1, 253, out.serverName); step != HelloRead::Complete) return step;
    if (const HelloRead step = text(1, 253, out.host); step != HelloRead::Complete) return step;
    if (!have(2 + 32)) return HelloRead::NeedMore;
    out.port = static_cast<std::uint16_t>((data[at] << 8) | data[at + 1]);
    at += 2;
    if (out.port == 0) return HelloRead::Malformed;
    std::copy_n(data.begin() + static_cast<std::ptrdiff_t>(at), 32, out.mac.begin());
    out.size = at + 32;
    return HelloRead::Complete;
}

std::vector<std::uint8_t> makeHello(const Outbound& hop, std::string_view host, std::uint16_t port) {
    Key ephemeral{};
    std::uint8_t secret[32];
    ::randombytes_buf(secret, sizeof secret);
    ::crypto_scalarmult_base(ephemeral.data(), secret);
    std::uint8_t shared[32];
    const bool derived = ::crypto_scalarmult(shared, secret, hop.publicKey.data()) == 0;
    ::sodium_memzero(secret, sizeof secret);
    if (!derived) ::randombytes_buf(shared, sizeof shared); // a key no hop accepts
    const std::array<std::uint8_t, 32> key = macKey(shared, ephemeral, hop.publicKey);
    ::sodium_memzero(shared, sizeof shared);

    std::vector<std::uint8_t> hello(kMagic, kMagic + sizeof kMagic);
    hello.insert(hello.end(), ephemeral.begin(), ephemeral.end());
    hello.insert(hello.end(), hop.uuid.begin(), hop.uuid.end());
    const auto text = [&hello](const auto& bytes) {
        hello.push_back(static_cast<std::uint8_t>(bytes.size()));
        hello.insert(hello.end(), bytes.begin(), bytes.end());
    };
    text(hop.shortId);
    text(hop.serverName);
    text(host.substr(0, 253));
    hello.push_back(static_cast<std::uint8_t>(port >> 8));
    hello.push_back(static_cast<std::uint8_t>(port & 0xff));
    std::uint8_t mac[32];
    ::crypto_generichash(mac, sizeof mac, hello.data(), hello.size(), key.data(), key.size());
    hello.insert(hello.end(), mac, mac + sizeof mac);
    return hello;
}

std::string checkHello(std::span<const std::uint8_t> data, const Hello& hello, const Inbound& inbound) {
    Key hopPublic{};
    ::crypto_scalarmult_base(hopPublic.data(), inbound.privateKey.data());
    std::uint8_t shared[32];
    if (::crypto_scalarmult(shared, inbound.privateKey.data(), hello.ephemeral.data()) != 0) return "bad key share";
    const std::array<std::uint8_t, 32> key = macKey(shared, hello.ephemeral, hopPublic);
    ::sodium_memzero(shared, sizeof shared);
    std::uint8_t mac[32];
    ::crypto_generichash(mac, sizeof mac, data.data(), hello.size - 32, key.data(), key.size());
    if (::sodium_memcmp(mac, hello.mac.data(), sizeof mac) != 0) return "wrong key";
    if (std::find(inbound.users.begin(), inbound.users.end(), hello.uuid) == inbound.users.end())
        return "unknown user id";
    const bool shortIdKnown = inbound.shortIds.empty()
                                  ? hello.shortId.empty()
                                  : std::find(inbound.shortIds.begin(), inbound.shortIds.end(), hello.shortId) !=
                                        inbound.shortIds.end();
    if (!shortIdKnown) return "unknown short id";
    if (hello.serverName != inbound.serverName) return "wrong server name";
    return {};
}

} // namespace tarvel::standin
