/*
 * Turns the engine's client, relay and exit templates into runnable documents by overwriting the
 * fields that differ per test. Each document builder takes its own copy of a template, sets the
 * control API, then hands the proxy entries to fill_inbound or fill_outbound. The two ends of a
 * hop must agree: a HopTarget's uuid, serverName and shortId have to be accepted by the HopInbound
 * it points at, and its publicKey must belong to that inbound's privateKey. Entries are found by
 * key and array position, so the builders depend on the templates' order.
 */
#pragma once

// Finished VPN core documents for tests, made from the engine's templates the
// way the tunnel builders fill them: fresh keys, user ids, short ids and
// statistics secrets, and the test's own addresses and ports.

#include <string>
#include <vector>

#include <boost/json.hpp>
#include <sodium.h>

#include "engine/singbox_templates.h"

namespace test_support {

struct RealityKeys {
    std::string privateKey; // base64url, 43 characters
    std::string publicKey;
};

inline std::string base64url(const unsigned char* data, std::size_t size) {
    // The encoded length counts the terminating NUL: 32 bytes need 44 characters here, 43 of them
    // text.
    std::string out(sodium_base64_ENCODED_LEN(size, sodium_base64_VARIANT_URLSAFE_NO_PADDING), '\0');
    ::sodium_bin2base64(out.data(), out.size(), data, size, sodium_base64_VARIANT_URLSAFE_NO_PADDING);
    // Cuts at the first NUL, so the terminator does not end up inside the JSON string.
    out.resize(out.find('\0'));
    return out;
}

inline std::string random_hex(std::size_t bytes) {
    std::vector<unsigned char> raw(bytes);
    ::randombytes_buf(raw.data(), raw.size());
    // sodium_bin2hex also writes a NUL, hence the extra character that pop_back removes: 16 bytes
    // give a buffer of 33 and a result of 32.
    std::string out(bytes * 2 + 1, '\0');
    ::sodium_bin2hex(out.data(), out.size(), raw.data(), raw.size());
    out.pop_back();
    return out;
}

inline RealityKeys make_reality_keys() {
    // sodium_init returns 1 when already initialised, so repeated calls are fine; on failure both
    // keys come back empty.
    if (::sodium_init() < 0) return {};
    // Random bytes serve directly as the X25519 private key because crypto_scalarmult_base clamps
    // the scalar itself. `shared` receives the public key.
    unsigned char secret[32], shared[32];
    ::randombytes_buf(secret, sizeof secret);
    ::crypto_scalarmult_base(shared, secret);
    return {base64url(secret, 32), base64url(shared, 32)};
}

inline std::string random_uuid() {
    const std::string hex = random_hex(16);
    // Cuts the 32 hex digits into groups of 8, 4, 4, 4 and 12.
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
           hex.substr(20);
}

// What a connecting side (client outbound or relay outbound) uses.
struct HopTarget {
    std::string server;
    int port = 0;
    std::string uuid;
    std::string shortId;
    std::string serverName;
    std::string publicKey;
};

// What an accepting side (relay or exit inbound) checks.
struct HopInbound {
    int port = 0;
    std::string uuid;
    std::vector<std::string> shortIds;
    std::string serverName;
    std::string privateKey;
};

inline void set_api(boost::json::object& document, int apiPort, const std::string& secret) {
    // as_object does not create a missing object, so the template must already hold
    // experimental.clash_api.
    boost::json::object& api = document["experimental"].as_object()["clash_api"].as_object();
    api["external_controller"] = "127.0.0.1:" + std::to_string(apiPort);
    api["secret"] = secret;
}

inline void fill_outbound(boost::json::object& outbound, const HopTarget& hop) {
    outbound["server"] = hop.server;
    outbound["server_port"] = hop.port;
    outbound["uuid"] = hop.uuid;
    boost::json::object& tls = outbound["tls"].as_object();
    tls["server_name"] = hop.serverName;
    tls["reality"].as_object()["public_key"] = hop.publicKey;
    tls["reality"].as_object()["short_id"] = hop.shortId;
}

inline void fill_inbound(boost::json::object& inbound, const HopInbound& hop) {
    inbound["listen_port"] = hop.port;
    // Only the first user is changed, so the template must have at least one.
    inbound["users"].as_array()[0].as_object()["uuid"] = hop.uuid;
    boost::json::object& tls = inbound["tls"].as_object();
    tls["server_name"] = hop.serverName;
    boost::json::object& reality = tls["reality"].as_object();
    reality["handshake"].as_object()["server"] = hop.serverName;
    reality["private_key"] = hop.privateKey;
    // Built anew so that the ids replace the template's instead of joining them.
    boost::json::array ids;
    for (const std::string& id : hop.shortIds) ids.emplace_back(id);
    reality["short_id"] = std::move(ids);
}

// The client's TUN device is named `tunName`: two clients in one namespace
// need two names.
inline boost::json::object client_document(int apiPort, const std::string& secret, int mixedPort,
                                           const HopTarget& hop, const std::string& tunName = "tarvel-test") {
    boost::json::object document = tarvel::vpn::SingBoxTemplates().client();
    set_api(document, apiPort, secret);
    boost::json::array& servers = document["dns"].as_object()["servers"].as_array();
    servers[0].as_object()["server"] = "resolver.test";
    servers[1].as_object()["server"] = "10.213.250.53";
    boost::json::array& inbounds = document["inbounds"].as_array();
    inbounds[0].as_object()["listen_port"] = mixedPort;
    inbounds[1].as_object()["interface_name"] = tunName;
    fill_outbound(document["outbounds"].as_array()[0].as_object(), hop);
    return document;
}

inline boost::json::object relay_document(int apiPort, const std::string& secret, const HopInbound& in,
                                          const HopTarget& out) {
    boost::json::object document = tarvel::vpn::SingBoxTemplates().relay();
    set_api(document, apiPort, secret);
    fill_inbound(document["inbounds"].as_array()[0].as_object(), in);
    fill_outbound(document["outbounds"].as_array()[0].as_object(), out);
    return document;
}

// The exit with its first inbound only.
inline boost::json::object exit_document(int apiPort, const std::string& secret, const HopInbound& in) {
    boost::json::object document = tarvel::vpn::SingBoxTemplates().exit();
    set_api(document, apiPort, secret);
    boost::json::array& inbounds = document["inbounds"].as_array();
    // Removes just the element at index 1, so the template needs at least two inbounds. Erasing
    // comes before inbounds[0] is referenced.
    inbounds.erase(inbounds.begin() + 1);
    fill_inbound(inbounds[0].as_object(), in);
    return document;
}

} // namespace test_support
