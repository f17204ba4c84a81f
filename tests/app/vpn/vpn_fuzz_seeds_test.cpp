// The seed corpora of the VPN fuzz targets are real encoded records: this
// test builds them and checks the committed files against them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "SRC/connector/geo_ip_database.h"
#include "SRC/connector/rest_request_framing.h"
#include "support/mmdb_writer.h"
#include "support/seed_corpus.h"
#include "support/vpn_families.h"
#include "utils/json_convert.h"

namespace fs = std::filesystem;

namespace {

using Seeds = fuzz::SeedFiles;

// The selector becomes a single leading byte and the msgpack form follows at once, so pick(4,
// true) gives the two bytes 04 C3. The numbers used in allSeeds are part of the seed format, since
// decodes hands over the selector and the record together.
template <typename T>
std::string pick(std::uint8_t selector, const T& payload) {
    return std::string(1, static_cast<char>(selector)) + MessagePack::serialize(payload);
}

std::map<std::string, Seeds> allSeeds() {
    const std::string actor = "00112233445566778899aabbccddeeff00112233";
    VPNMessage message;
    message.initialSender = actor;
    message.allSenders = {actor};
    message.vpnType = static_cast<std::int32_t>(NodeRole::SERVER);
    message.lockedChainIndex = {0, 1};
    message.countryEndpoint = "RANDOM";
    message.uuid = "6f1c0e52-3d9a-4b7e-8f00-0123456789ab";
    message.allIPsToSet = {"10.0.0.2"};
    message.short_ids = {"ab12"};
    message.access_google = true;
    VpnCountryCapabilityMessage capability;
    capability.actor = ActorId(actor);
    capability.country = "Germany";
    capability.status = true;
    VpnOffers offers;
    offers["Germany"][ActorId(actor)] = VPNStatus{true, 1};

    std::map<std::string, Seeds> seeds;
    // A reference into a std::map stays valid while other targets are inserted below.
    Seeds& records = seeds["app_vpn_records_msgpack"];
    records["message"] = pick(0, message);
    records["offers"] = pick(1, offers);
    records["capability"] = pick(2, capability);
    records["country"] = pick(3, VpnCountryMessage{ActorId(actor), "France", true, 1});
    records["request"] = pick(4, true);
    seeds["app_vpn_message_json"]["message"] = vpnMessageToJson(message);
    // Content-Length has to equal the body size, here the 7 bytes of {"a":1}, because decodes
    // accepts only a Complete frame.
    seeds["app_rest_request_framing"]["request"] = "POST / HTTP/1.1\r\nContent-Length: 7\r\n\r\n{\"a\":1}";
    for (const auto& [name, version, record] : {std::tuple{"ipv4_24", 4, 24}, std::tuple{"ipv6_28", 6, 28}}) {
        test_support::MmdbWriter writer(version, record);
        writer.share_strings(true);
        writer.insert("1.2.0.0", 16, test_support::MmdbValue::country("DE", "Germany"));
        writer.insert("1.2.3.0", 24, test_support::MmdbValue::country("FR", "France"));
        if (version == 6) writer.insert("2001:db8::", 32, test_support::MmdbValue::country("NL", "Netherlands"));
        seeds["app_geo_ip_database"][name] = writer.bytes();
    }
    return seeds;
}

// The names compared here must match the keys set in allSeeds; a target without a branch falls
// through to false.
bool decodes(const std::string& target, const std::string& seed) {
    if (target == "app_vpn_records_msgpack") return fuzz::VpnPayloads::decodes(seed);
    if (target == "app_vpn_message_json") return Utils::from_json<VPNMessage>(seed).has_value();
    if (target == "app_rest_request_framing")
        return RestRequestFraming::frame(QByteArray::fromStdString(seed), 1048576).state ==
               RestRequestFraming::State::Complete;
    if (target == "app_geo_ip_database") {
        const fs::path path = fs::temp_directory_path() / ("mirelk-seed-" + std::to_string(::getpid()) + ".mmdb");
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the database opens it.
        std::ofstream(path, std::ios::binary).write(seed.data(), static_cast<std::streamsize>(seed.size()));
        GeoIpDatabase database;
        // A failed open skips the lookup. The result is kept in a variable so that the file is
        // removed on either outcome.
        const bool ok = database.open(QString::fromStdString(path.string())) && database.lookup("1.2.3.4");
        fs::remove(path);
        return ok;
    }
    return false;
}

} // namespace

TEST(VpnFuzzSeeds, CommittedSeedsAreRealEncodedRecords) {
    fuzz::check_committed_seeds(allSeeds(), decodes);
}
