// The worker record and its saved JSON form.

#include <gtest/gtest.h>

#include <QJsonDocument>

#include "SRC/connector/vpn_config_storage.h"

using VPNConfigStorage::VPNWorkers;

namespace {

// Text that is not valid JSON gives an empty object rather than an error, so a mistyped literal
// reads here as a record without keys.
QJsonObject parse(const char* json) { return QJsonDocument::fromJson(json).object(); }

// Members of the same type get different values wherever possible, so a key written from one
// member and read into another shows up in the round trip.
VPNWorkers proxyWorker() {
    VPNWorkers w;
    w.uuid = "6f1c0e52-3d9a-4b7e-8f00-0123456789ab";
    w.chainIndex = 4;
    w.requesterNodeID = std::string(40, 'a');
    w.requesterPublicKey = "requester-key";
    w.requesterIP = "198.51.100.6";
    w.requesterAccessGoogle = true;
    w.allIPsToSet = {"10.0.0.2", "10.0.0.3"};
    w.localIPForSetup = "10.1.0.1";
    w.nextPublicKey = "next-key";
    w.nextSingUuid = "next-uuid";
    w.nextShortIds = {"ab12"};
    w.nextNodeID = std::string(40, 'b');
    w.nextNodeIP = "203.0.113.2";
    w.nextNodeNetworkIdentifier = "net-b";
    w.nextNodeType = NodeRole::SERVER;
    // The requester has Google set and Yandex left at its default, the next node the reverse, so
    // swapping either pair changes the record.
    w.nextAccessYandex = true;
    w.inboundPublicKey = "in-pub";
    w.inboundPrivateKey = "in-priv";
    w.inboundSingUuid = "in-uuid";
    w.inboundShortIds = {"cd34", "ef56"};
    // This and the values 12, 13 and 14 below belong to members that are not saved. They differ
    // from the default -1, so getting -1 back proves they were left out.
    w.lastStatsPollTS = 11;
    // Too large for 32 bits, so a narrowing conversion on the way to JSON or back would change it.
    w.lastUpdateRequesterTS = 1700000000001;
    w.lastUpdateNextTS = -1;
    w.lastSendedNextTS = 1700000000003;
    w.lastInternetReachableTS = 0;
    w.restoredTS = 12;
    w.uploadedBytes = 13;
    w.downloadedBytes = 14;
    w.isClientIOS = true;
    w.role = NodeRole::PROXY;
    return w;
}

} // namespace

TEST(VpnWorker, DefaultRecord) {
    const VPNWorkers w;
    EXPECT_TRUE(w.uuid.empty());
    EXPECT_TRUE(w.allIPsToSet.empty());
    EXPECT_FALSE(w.isClientIOS);
    // The braced list compiles only while all eight members share one type.
    for (std::int64_t t : {w.lastStatsPollTS, w.lastUpdateRequesterTS, w.lastUpdateNextTS, w.lastSendedNextTS,
                           w.lastInternetReachableTS, w.restoredTS, w.uploadedBytes, w.downloadedBytes})
        EXPECT_EQ(t, -1);
}

TEST(VpnWorker, JsonFormKeysAndValues) {
    const QJsonObject json = workerToJson(proxyWorker());
    // The complete set of saved keys: adding, dropping or renaming one fails the comparison below.
    // The two access flags that proxyWorker leaves unset are listed too, as they are still
    // written.
    const QStringList keys{"uuid", "chainIndex", "requesterNodeID", "requesterPublicKey", "requesterIP", "requesterAccessGoogle",
                           "requesterAccessYandex", "allIPsToSet", "localIPForSetup", "nextPublicKey",
                           "nextSingUuid", "nextShortIds", "nextNodeID", "nextNodeIP", "nextNodeNetworkIdentifier",
                           "nextNodeType", "nextAccessGoogle", "nextAccessYandex", "inboundPublicKey",
                           "inboundPrivateKey", "inboundSingUuid", "inboundShortIds", "lastUpdateRequesterTS",
                           "lastUpdateNextTS", "lastSendedNextTS", "lastInternetReachableTS", "isClientIOS", "role"};
    // QJsonObject returns its keys sorted, while the list above follows the record's own order.
    QStringList sorted = keys;
    sorted.sort();
    EXPECT_EQ(json.keys(), sorted);
    EXPECT_EQ(json.value("chainIndex"), QJsonValue(4));
    EXPECT_EQ(json.value("nextNodeType"), QJsonValue("SERVER"));
    EXPECT_EQ(json.value("role"), QJsonValue("PROXY"));
    // QJsonValue compares type as well as value, so the same time written as a JSON number would
    // fail here.
    EXPECT_EQ(json.value("lastUpdateRequesterTS"), QJsonValue("1700000000001"));
    EXPECT_EQ(json.value("lastUpdateNextTS"), QJsonValue("-1"));
    EXPECT_EQ(json.value("lastInternetReachableTS"), QJsonValue("0"));
    EXPECT_EQ(json.value("inboundShortIds"), QJsonValue(QJsonArray{"cd34", "ef56"}));
    EXPECT_EQ(json.value("requesterAccessGoogle"), QJsonValue(true));
    EXPECT_EQ(json.value("requesterIP"), QJsonValue("198.51.100.6"));
}

TEST(VpnWorker, RoundTripKeepsEverySavedMember) {
    const VPNWorkers original = proxyWorker();
    const auto read = workerFromJson(workerToJson(original));
    ASSERT_TRUE(read.has_value());
    VPNWorkers expected = original;
    // The unsaved members come back at their defaults.
    expected.lastStatsPollTS = expected.restoredTS = expected.uploadedBytes = expected.downloadedBytes = -1;
    // This uses the record's own operator==, so a member added later is checked only if that
    // comparison includes it.
    EXPECT_EQ(*read, expected);
}

TEST(VpnWorker, RolesReadOrDerived) {
    struct Case {
        const char* json;
        NodeRole role;
        NodeRole next;
    };
    // Role names match only in exact upper case. Otherwise the role is derived: no
    // requesterPublicKey gives CLIENT, that key alone gives SERVER, and the key with nextNodeID
    // gives PROXY. An unreadable or missing nextNodeType becomes SERVER. The fifth row thus gives
    // CLIENT and SERVER, as 2 is not text and "client" is lower case.
    const Case cases[] = {
        {R"({"uuid":"u","chainIndex":0,"role":"SERVER","nextNodeType":"PROXY"})", NodeRole::SERVER, NodeRole::PROXY},
        {R"({"uuid":"u","chainIndex":0,"role":"proxy"})", NodeRole::CLIENT, NodeRole::SERVER},
        {R"({"uuid":"u","chainIndex":0,"role":"proxy","requesterPublicKey":"k"})", NodeRole::SERVER,
         NodeRole::SERVER},
        {R"({"uuid":"u","chainIndex":0,"role":"Proxy","requesterPublicKey":"k","nextNodeID":"n"})", NodeRole::PROXY,
         NodeRole::SERVER},
        {R"({"uuid":"u","chainIndex":0,"role":2,"nextNodeType":"client"})", NodeRole::CLIENT, NodeRole::SERVER},
        {R"({"uuid":"u","chainIndex":0,"nextNodeType":"CLIENT"})", NodeRole::CLIENT, NodeRole::CLIENT},
    };
    for (const Case& c : cases) {
        const auto read = workerFromJson(parse(c.json));
        // A failed ASSERT ends the whole test, so later rows do not run; the streamed JSON names
        // the row.
        ASSERT_TRUE(read.has_value()) << c.json;
        EXPECT_EQ(read->role, c.role) << c.json;
        EXPECT_EQ(read->nextNodeType, c.next) << c.json;
    }
}

TEST(VpnWorker, TimesReadAsDecimalTextOnly) {
    // A saved time that cannot be read becomes 0, not the default -1, which stays only on members
    // the reader does not fill.
    const auto read = workerFromJson(parse(R"({"uuid":"u","chainIndex":1,"lastUpdateRequesterTS":"-5",
        "lastUpdateNextTS":1700000000000,"lastSendedNextTS":"12abc","isClientIOS":true})"));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->lastUpdateRequesterTS, -5);
    EXPECT_EQ(read->lastUpdateNextTS, 0);        // a number, not text
    EXPECT_EQ(read->lastSendedNextTS, 0);        // not a number
    EXPECT_EQ(read->lastInternetReachableTS, 0); // missing
    EXPECT_EQ(read->lastStatsPollTS, -1);        // not saved: default
    EXPECT_EQ(read->restoredTS, -1);
    EXPECT_TRUE(read->isClientIOS);
}

TEST(VpnWorker, RecordsWithoutUuidOrChainIndexAreRefused) {
    // Each record breaks one of the two required members: absent, empty, negative, fractional or
    // of the wrong JSON type. The text "1" is not converted to an index.
    const char* refused[] = {R"({"chainIndex":1})", R"({"uuid":"","chainIndex":1})", R"({"uuid":"u"})",
                             R"({"uuid":"u","chainIndex":-1})", R"({"uuid":"u","chainIndex":"1"})",
                             R"({"uuid":"u","chainIndex":1.5})", R"({"uuid":5,"chainIndex":1})"};
    for (const char* json : refused) EXPECT_FALSE(workerFromJson(parse(json)).has_value()) << json;
    // The smallest record accepted: index 0 is valid, and no other key is required.
    EXPECT_TRUE(workerFromJson(parse(R"({"uuid":"u","chainIndex":0})")).has_value());
}

TEST(VpnWorker, StringArrays) {
    // Elements that are not strings become empty strings instead of being dropped, so four
    // elements stay four and keep their positions. The outer parentheses stop the macro from
    // splitting its arguments at the commas inside the braces.
    EXPECT_EQ(jsonArrayToStrings(QJsonArray{"a", 1, QJsonValue(), "b"}), (std::vector<std::string>{"a", "", "", "b"}));
    EXPECT_EQ(stringsToJsonArray({"x", ""}), (QJsonArray{"x", ""}));
}
