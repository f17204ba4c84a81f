// VPN records between nodes: the msgpack and JSON forms, and how a receiver
// tells the records apart, as one table of byte fixtures.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "support/log_capture.h"
#include "utils/json_convert.h"
#include "utils/message_pack.h"
#include "SRC/connector/vpn_peer_record.h"

namespace {

using MessagePack::serialize;

// Forty lower-case hex digits; the decode table below shows the same length in upper case being
// refused as a capability's actor.
const std::string kActor = "00112233445566778899aabbccddeeff00112233";

// Taking int lets bytes above 0x7F be written without a narrowing error, and push_back keeps zero
// bytes that a C string literal would end at.
std::string bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out.push_back(static_cast<char>(v));
    return out;
}

// The msgpack array 16 header: 0xDC, then the count with its high byte first, so 25 becomes DC 00
// 19. Counts above 65535 do not fit, as the cast to char drops the upper bits.
std::string array16(std::size_t n) { return bytes({0xDC, static_cast<int>(n >> 8), static_cast<int>(n & 0xFF)}); }

// The msgpack bin 8 form, which has a one-byte length and so holds for strings of up to 255 bytes.
// kActor becomes C4 28 and its 40 characters.
std::string bin(const std::string& s) { return bytes({0xC4, static_cast<int>(s.size())}) + s; }

// The encoded elements of a message, one per member, in wire order.
std::vector<std::string> elements(const VPNMessage& message) {
    std::vector<std::string> out;
    // The fold over the comma operator runs left to right, so an element's index here is its
    // position on the wire. The tests rely on that when they replace parts by number, such as 6
    // for vpnType or 16 for uuid.
    std::apply([&](const auto&... member) { (out.push_back(serialize(message.*(member.pointer))), ...); },
               ostrel_magic::wire_members<VPNMessage>());
    return out;
}

// An array header of `header` elements followed by the first `count` parts.
std::string join(const std::vector<std::string>& parts, std::size_t count, std::size_t header = 0) {
    // A header of 0 means "use count". Another value makes the header disagree with the parts, so
    // join(parts, 25, 26) needs one more element appended by the caller to be well formed.
    std::string out = array16(header ? header : count);
    for (std::size_t i = 0; i < count && i < parts.size(); ++i) out += parts[i];
    return out;
}

// Sets all 25 members. The neighbouring flags at each end hold opposite values, so a swap of two
// of them would show in a round trip.
VPNMessage fullMessage() {
    VPNMessage m;
    m.is_wireguard = false;
    m.is_client_ios = true;
    m.initialSender = kActor;
    m.allSenders = {kActor, std::string(40, 'a')};
    m.initialSenderNetworkIdentifier = "node-7";
    m.vpnCommand = static_cast<std::int32_t>(NetworkVPNCommand::CONNECTION);
    m.vpnType = static_cast<std::int32_t>(NodeRole::PROXY);
    m.resultChainIndex = 3;
    // The values cover different integer encodings: -2, 0 and 7 fit in a single byte, while 70000
    // needs the four-byte form.
    m.lockedChainIndex = {-2, 0, 7, 70000};
    m.countryEndpoint = "RANDOM";
    m.proxyCounter = -1;
    m.lookingForNodeID = std::string(40, 'b');
    m.networkIdentifiersToIgnore = {kActor};
    m.localIP = "10.1.0.2";
    m.publicIP = "198.51.100.1";
    m.publicKey = "pk";
    m.uuid = "6f1c0e52-3d9a-4b7e-8f00-0123456789ab";
    m.uuidTempForServer = "x";
    // The repeated address is deliberate input: this list must keep duplicates and order, unlike
    // the set-typed members.
    m.allIPsToSet = {"10.0.0.1", "10.0.0.1", "9.9.9.9"};
    m.senderID = kActor;
    m.blockedSenders = {std::string(40, 'c')};
    m.sing_uuid = "u";
    m.short_ids = {"ab", "cd"};
    m.access_google = true;
    m.access_yandex = false;
    return m;
}

// The enumerators before None must follow the order of the alternatives in VpnPeerRecord, because
// kindOf casts the variant index straight to this type. None stays last so that it does not
// collide with an index.
enum class Kind { Message, Offers, Capability, Country, Request, None };

Kind kindOf(const std::optional<VpnPeerRecord>& record) {
    if (!record) return Kind::None;
    return static_cast<Kind>(record->index());
}

// The text is read after the body has run and while the capture is still in scope. Results other
// than the log have to leave the body through variables it captures by reference.
std::string captured(const std::function<void()>& body) {
    test_support::LogCapture capture;
    body();
    return capture.text();
}

// The search resumes one character after each hit, so overlapping matches count too: "aa" occurs
// twice in "aaa".
std::size_t countOf(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

} // namespace

TEST(VpnMessage, DefaultsAndTheirExactBytes) {
    const VPNMessage m;
    // Both enums are stored as plain integers, so a zeroed message reads as HANDSHAKE and CLIENT.
    // Renumbering either enum would change the meaning of the zeros in the bytes below.
    EXPECT_EQ(m.command(), NetworkVPNCommand::HANDSHAKE);
    EXPECT_EQ(m.role(), NodeRole::CLIENT);
    // 16-bit array header of 25; false, "", [] and 0 in their shortest forms.
    EXPECT_EQ(packVpnMessage(m), bytes({0xDC, 0x00, 0x19, 0xC2, 0xC2, 0xA0, 0x90, 0xA0, 0x00, 0x00, 0x00, 0x90, 0xA0,
                                        0x00, 0xA0, 0x90, 0xA0, 0xA0, 0xA0, 0xA0, 0xA0, 0x90, 0xA0, 0x90, 0xA0, 0x90,
                                        0xC2, 0xC2}));
    // Members at their default are still written out, in the same order as in the msgpack array.
    EXPECT_EQ(vpnMessageToJson(m),
              "{\"is_wireguard\":false,\"is_client_ios\":false,\"initialSender\":\"\",\"allSenders\":[],"
              "\"initialSenderNetworkIdentifier\":\"\",\"vpnCommand\":0,\"vpnType\":0,\"resultChainIndex\":0,"
              "\"lockedChainIndex\":[],\"countryEndpoint\":\"\",\"proxyCounter\":0,\"lookingForNodeID\":\"\","
              "\"networkIdentifiersToIgnore\":[],\"localIP\":\"\",\"publicIP\":\"\",\"publicKey\":\"\",\"uuid\":\"\","
              "\"uuidTempForServer\":\"\",\"allIPsToSet\":[],\"senderID\":\"\",\"blockedSenders\":[],"
              "\"sing_uuid\":\"\",\"short_ids\":[],\"access_google\":false,\"access_yandex\":false}");
}

TEST(VpnMessage, IntegersTakeTheirShortestForm) {
    VPNMessage m;
    m.resultChainIndex = 200;    // uint8
    m.proxyCounter = -33;        // int8
    m.lockedChainIndex = {70000}; // uint32
    const std::vector<std::string> parts = elements(m);
    // 200 is above 127, the largest value that fits in a single byte, so a uint8 marker precedes
    // it.
    EXPECT_EQ(parts[7], bytes({0xCC, 200}));
    // -33 is one below the range of the single-byte negative form, which ends at -32; 0xDF is 256
    // - 33.
    EXPECT_EQ(parts[10], bytes({0xD0, 0xDF}));
    // 0x91 opens an array of one element. 70000 is 0x00011170, too large for 16 bits, so all four
    // bytes follow the 0xCE marker.
    EXPECT_EQ(parts[8], bytes({0x91, 0xCE, 0x00, 0x01, 0x11, 0x70}));
}

TEST(VpnMessage, RoundTripsInBothForms) {
    const VPNMessage m = fullMessage();
    const auto unpacked = MessagePack::deserialize<VPNMessage>(packVpnMessage(m));
    ASSERT_TRUE(unpacked.has_value());
    EXPECT_EQ(*unpacked, m);
    const auto parsed = Utils::from_json<VPNMessage>(vpnMessageToJson(m));
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(*parsed, m);
    // Comparing the text as well catches a change of member order or formatting that equality of
    // the structs would not show.
    EXPECT_EQ(vpnMessageToJson(*parsed), vpnMessageToJson(m));
}

TEST(VpnMessage, NamesOfCommandsAndRoles) {
    EXPECT_EQ(vpnCommandName(NetworkVPNCommand::DISCONNECT), "DISCONNECT");
    EXPECT_EQ(nodeRoleName(NodeRole::SERVER), "SERVER");
    // A number outside the enum yields an empty name rather than a failure, whereas the lookups by
    // name below are case-sensitive and return nullopt.
    EXPECT_EQ(nodeRoleName(static_cast<NodeRole>(3)), "");
    EXPECT_EQ(nodeRoleFromName("PROXY"), NodeRole::PROXY);
    EXPECT_EQ(nodeRoleFromName("proxy"), std::nullopt);
    EXPECT_EQ(vpnCommandFromName("HANDSHAKE"), NetworkVPNCommand::HANDSHAKE);
    EXPECT_EQ(vpnCommandFromName("Handshake"), std::nullopt);
}

// Every way a receiver meets the bytes of a Custom message, tried in the
// dispatcher's order.
TEST(VpnPeerRecord, DecodeOrderAndRefusals) {
    const VPNMessage full = fullMessage();
    const std::vector<std::string> parts = elements(full);

    std::vector<std::string> typeAsString = parts;
    typeAsString[6] = serialize(std::string("PROXY"));
    std::vector<std::string> asBinary = parts;
    asBinary[16] = bin(full.uuid);
    // allSenders as an array of two with one binary and one ordinary string, in the sorted order
    // of the set. The decoder has to accept both forms side by side.
    asBinary[3] = bytes({0x92}) + bin(kActor) + serialize(std::string(40, 'a'));
    std::vector<std::string> outOfRange = parts;
    // 0x80000000 is 2147483648, one more than a 32-bit signed integer can hold, so
    // resultChainIndex must be refused rather than wrapped.
    outOfRange[7] = bytes({0xCE, 0x80, 0x00, 0x00, 0x00});
    std::vector<std::string> intAsBool = parts;
    // The msgpack form is strict here: 1 is no bool. The JSON reader, by contrast, takes 2 as
    // true.
    intAsBool[0] = serialize(std::int32_t{1});

    VpnCountryCapabilityMessage capability;
    capability.actor = ActorId(kActor);
    capability.country = "Germany";
    capability.status = true;
    capability.accessFirstHost = true;
    VpnCountryCapabilityMessage otherKind = capability;
    // Only the kind string differs, so the case shows that a record of the right shape is still
    // refused when its kind is unknown.
    otherKind.kind = "vpn_country_capability_v2";
    VpnCountryCapabilityMessage zeroActor = capability;
    zeroActor.actor = ActorId();
    VpnCountryCapabilityMessage noCountry = capability;
    noCountry.country.clear();
    const VpnCountryMessage country{ActorId(kActor), "France", true, 1};
    const VpnCountryMessage countryWithout{ActorId(kActor), "", true, 1};
    // Built by hand, since the actor has to reach the wire in upper case. 0x97 opens an array of
    // seven elements, starting with kind, actor and country.
    const std::string capabilityUpper =
        bytes({0x97}) + serialize(std::string(kVpnCountryCapabilityKind)) + serialize(std::string(40, 'A')) +
        serialize(std::string("Germany")) + serialize(true) + serialize(std::int32_t{1}) + serialize(false) +
        serialize(false);
    const std::string capabilityBinActor = bytes({0x97}) + serialize(std::string(kVpnCountryCapabilityKind)) +
                                           bin(kActor) + bin("Germany") + serialize(true) +
                                           serialize(std::int32_t{1}) + serialize(false) + serialize(false);

    VpnOffers offers;
    offers["Germany"][ActorId(kActor)] = VPNStatus{true, 1};
    // The zero actor is accepted inside an offers table, although it makes a capability record
    // invalid.
    offers["Japan"][ActorId()] = VPNStatus{false, 2};
    // A map of one entry, with the integer 1 as key and an empty map as value. Countries are
    // string keys, so the table is refused.
    const std::string offersIntKey = bytes({0x81, 0x01, 0x80});

    struct Case {
        const char* name;
        std::string input;
        Kind kind;
        const char* log; // a line the refusal logs, or nullptr
    };
    // A longer array than 25 is accepted and its surplus ignored, while a shorter one fails. Input
    // that no decoder takes ends in the VPNMessage error, even when it resembles another record; a
    // capability or country record that decodes but lacks an actor or country logs its own message
    // instead.
    const Case cases[] = {
        {"message of 25", serialize(full), Kind::Message, nullptr},
        {"message of 26", join(parts, 25, 26) + serialize(true), Kind::Message, nullptr},
        {"message of 24", join(parts, 24), Kind::None, "[VPN] VPNMessage deserialize error"},
        {"vpnType as string", join(typeAsString, 25), Kind::None, "[VPN] VPNMessage deserialize error"},
        {"binary strings", join(asBinary, 25), Kind::Message, nullptr},
        {"chain index beyond 32 bits", join(outOfRange, 25), Kind::None, "[VPN] VPNMessage deserialize error"},
        {"integer for a bool", join(intAsBool, 25), Kind::None, "[VPN] VPNMessage deserialize error"},
        {"header asking for 2^32-1", bytes({0xDD, 0xFF, 0xFF, 0xFF, 0xFF, 0xC2}), Kind::None,
         "[VPN] VPNMessage deserialize error"},
        {"offers table", serialize(offers), Kind::Offers, nullptr},
        {"offers with a number key", offersIntKey, Kind::None, "[VPN] VPNMessage deserialize error"},
        {"capability", serialize(capability), Kind::Capability, nullptr},
        {"capability, binary actor and country", capabilityBinActor, Kind::Capability, nullptr},
        {"capability of another kind", serialize(otherKind), Kind::None, "[VPN] VPNMessage deserialize error"},
        {"capability, upper-case actor", capabilityUpper, Kind::None, "[VPN] VPNMessage deserialize error"},
        {"capability, zero actor", serialize(zeroActor), Kind::None,
         "Invalid VpnCountryCapabilityMessage: actor is zero or country is empty"},
        {"capability, no country", serialize(noCountry), Kind::None,
         "Invalid VpnCountryCapabilityMessage: actor is zero or country is empty"},
        {"country", serialize(country), Kind::Country, nullptr},
        {"country, no country", serialize(countryWithout), Kind::None,
         "Invalid VpnCountryMessage: actor is zero or country is empty. Actor: "
         "'00112233445566778899aabbccddeeff00112233', country: ''"},
        {"offers request true", serialize(true), Kind::Request, nullptr},
        {"offers request false", bytes({0xC2}), Kind::Request, nullptr},
        {"a number", serialize(std::int32_t{5}), Kind::None, "[VPN] VPNMessage deserialize error"},
        {"garbage", bytes({0xC1}), Kind::None, "[VPN] VPNMessage deserialize error"},
        {"empty", std::string(), Kind::None, "[VPN] VPNMessage deserialize error"},
    };
    for (const Case& c : cases) {
        std::optional<VpnPeerRecord> record;
        const std::string log = captured([&] { record = decodeVpnPeerRecord(c.input); });
        EXPECT_EQ(kindOf(record), c.kind) << c.name;
        if (c.log) {
            // The refusal must be reported exactly once, so a decoder that repeats the line while
            // the others are tried fails the case.
            EXPECT_EQ(countOf(log, c.log), 1u) << c.name << "\n" << log;
            EXPECT_NE(log.find("[Critical]"), std::string::npos) << c.name << "\n" << log;
        } else {
            // Accepted input may still log at lower levels, since decoders earlier in the order
            // can reject it first; only a critical line is ruled out.
            EXPECT_EQ(log.find("[Critical]"), std::string::npos) << c.name << "\n" << log;
        }
    }
}

TEST(VpnPeerRecord, DecodedValues) {
    VPNMessage full = fullMessage();
    std::vector<std::string> parts = elements(full);
    parts[16] = bin(full.uuid);
    // The 26th element is a string this time, and the uuid is in binary form; the decoded message
    // must still equal the one built from plain members.
    auto record = decodeVpnPeerRecord(join(parts, 25, 26) + serialize(std::string("ignored")));
    // The record is tested before its alternative, and the ASSERT leaves the test before std::get
    // could throw on the wrong type.
    ASSERT_TRUE(record && std::holds_alternative<VPNMessage>(*record));
    EXPECT_EQ(std::get<VPNMessage>(*record), full);

    VpnOffers offers;
    offers["Germany"][ActorId(kActor)] = VPNStatus{true, 1};
    // Ids of the table are taken as the peer wrote them.
    ActorId unchecked;
    unchecked.assign_unchecked("not-an-id");
    offers["Germany"][unchecked] = VPNStatus{false, 0};
    record = decodeVpnPeerRecord(serialize(offers));
    ASSERT_TRUE(record && std::holds_alternative<VpnOffers>(*record));
    EXPECT_EQ(std::get<VpnOffers>(*record), offers);

    // These defaults matter to senders: the capability in the table above sets neither kind nor
    // type and is still recognised.
    const VpnCountryCapabilityMessage defaults;
    EXPECT_EQ(defaults.kind, "vpn_country_capability_v1");
    EXPECT_EQ(defaults.type, 1);
    EXPECT_TRUE(defaults.actor.is_empty());

    // The byte C2 is msgpack false. A request carrying false is still a request, so the presence
    // of the record and its value are checked separately.
    record = decodeVpnPeerRecord(bytes({0xC2}));
    ASSERT_TRUE(record && std::holds_alternative<VpnOffersRequest>(*record));
    EXPECT_FALSE(std::get<VpnOffersRequest>(*record).value);
}

TEST(VpnPeerRecord, EmptyInputGoesThroughEveryDecoder) {
    const std::string log = captured([] { EXPECT_FALSE(decodeVpnPeerRecord(std::string())); });
    // One line per decoder tried, the VPNMessage one included, so adding a record type to the
    // order changes this number.
    EXPECT_EQ(countOf(log, "[MessagePack] Empty deserialize"), 5u) << log;
    EXPECT_EQ(countOf(log, "[MessagePack] Empty deserialize VPNMessage"), 1u) << log;
    EXPECT_EQ(countOf(log, "[VPN] VPNMessage deserialize error"), 1u) << log;
}

TEST(VpnMessageJson, ReaderRules) {
    struct Case {
        const char* json;
        bool ok;
        // Left null for refused input; it is called only when ok is true, as calling an empty
        // std::function throws.
        std::function<void(const VPNMessage&)> check;
    };
    // Absent keys keep their defaults and unknown ones are skipped. Booleans and numbers convert
    // into each other, but a string is not read as a number, nor a number as a string, nor a lone
    // string as an array.
    const Case cases[] = {
        {"{}", true, [](const VPNMessage& m) { EXPECT_EQ(m, VPNMessage{}); }},
        {R"({"vpnCommand": true})", true, [](const VPNMessage& m) { EXPECT_EQ(m.vpnCommand, 1); }},
        {R"({"is_wireguard": 2, "access_yandex": 0})", true,
         [](const VPNMessage& m) {
             EXPECT_TRUE(m.is_wireguard);
             EXPECT_FALSE(m.access_yandex);
         }},
        {R"({"uuid": null, "allSenders": ["b", null, "a", "b"], "unknown": {"x": 1}})", true,
         [](const VPNMessage& m) {
             EXPECT_EQ(m.uuid, "");
             // A null inside an array becomes an empty string, and the set merges the two "b"
             // entries, so four elements leave three.
             EXPECT_EQ(m.allSenders, (std::set<std::string>{"", "a", "b"}));
         }},
        {R"({"lockedChainIndex": [3, 1, 3, -4], "allIPsToSet": ["x", "x"]})", true,
         [](const VPNMessage& m) {
             EXPECT_EQ(m.lockedChainIndex, (std::set<std::int32_t>{-4, 1, 3}));
             // Duplicates survive here because the member is a vector; the two 3s in
             // lockedChainIndex collapse in a set.
             EXPECT_EQ(m.allIPsToSet, (std::vector<std::string>{"x", "x"}));
         }},
        {R"({"uuid": 5})", false, nullptr},
        {R"({"vpnType": "PROXY"})", false, nullptr},
        {R"({"lockedChainIndex": ["1"]})", false, nullptr},
        {R"({"allSenders": "a"})", false, nullptr},
        {"[1]", false, nullptr},
        {"{", false, nullptr},
        {"", false, nullptr},
    };
    for (const Case& c : cases) {
        std::optional<VPNMessage> read;
        std::string error;
        const std::string log = captured([&] {
            auto result = Utils::from_json<VPNMessage>(c.json);
            if (result) read = *result;
            else error = result.error();
        });
        // Stops the test on a mismatch, so that read is not dereferenced while empty below.
        ASSERT_EQ(read.has_value(), c.ok) << c.json;
        if (c.ok) {
            c.check(*read);
            EXPECT_EQ(log.find("[Warning]"), std::string::npos) << log;
        } else {
            // These inputs are short enough to be logged whole, and the line must carry the same
            // error text that the caller receives.
            EXPECT_NE(log.find("Json deserialize error: " + error + ", data: " + c.json), std::string::npos)
                << c.json << "\n" << log;
        }
    }
}

TEST(VpnMessageJson, LongPeerInputIsLoggedAsAShortPrefix) {
    // The number given for uuid makes the parse fail, and the key of 1048576 characters brings the
    // input to 1048604 bytes.
    std::string input = R"({"uuid": 5, "publicKey": ")" + std::string(1 << 20, 'k') + "\"}";
    const std::string log = captured([&] { EXPECT_FALSE(Utils::from_json<VPNMessage>(input).has_value()); });
    // The log keeps the first kLoggedInputBytes bytes and then states the full size, so the cut is
    // visible to the reader.
    EXPECT_NE(log.find(", data: " + input.substr(0, json_convert::detail::kLoggedInputBytes) + "... (" +
                       std::to_string(input.size()) + " bytes)"),
              std::string::npos);
    // Bounds the whole log, which would also catch the long key being written by some other line.
    EXPECT_LT(log.size(), 2000u);
}
