/*
 * Turns a chain's worker record into a JSON object and reads it back, with two helpers for lists
 * of strings. Both directions spell out the same keys by hand, so a key changed in one must change
 * in the other, or that member silently comes back with its fallback value. Reading goes member by
 * member and forgives wrong types, giving empty text, false, an empty list or 0; the record as a
 * whole is judged at the end, by its uuid and chain index. Members that neither direction touches,
 * such as restoredTS or exitBehindProxyID, keep the struct's defaults after a restore.
 */
#include "SRC/connector/vpn_config_storage.h"

#include <QJsonValue>
#include <QString>

using VPNConfigStorage::VPNWorkers;

namespace {

QString text(const std::string& s) { return QString::fromStdString(s); }

std::string text(const QJsonObject& object, const char* key) { return object.value(key).toString().toStdString(); }

// Decimal text carries every 64-bit value exactly, while a JSON number read as a double is exact
// only up to 2^53. The "none" mark -1 becomes "-1" and reads back as -1.
QString timeText(std::int64_t ms) { return QString::number(ms); }

// A JSON number under the key is refused like a missing one, and "12x" fails because the whole
// text must parse. The fallback 0 is not the record's "none" mark -1: it is a real time, the
// epoch, so any age measured from it is very large.
std::int64_t timeFrom(const QJsonObject& object, const char* key) {
    const QJsonValue value = object.value(key);
    if (!value.isString()) return 0;
    bool ok = false;
    const qlonglong ms = value.toString().toLongLong(&ok, 10);
    return ok ? ms : 0;
}

// A missing key reads as empty text and goes through the same lookup as an unknown name, so the
// caller sees one kind of failure and picks its own fallback.
std::optional<NodeRole> roleFrom(const QJsonObject& object, const char* key) {
    return nodeRoleFromName(object.value(key).toString().toStdString());
}

} // namespace

QJsonObject workerToJson(const VPNWorkers& worker) {
    QJsonObject object;
    object.insert("uuid", text(worker.uuid));
    object.insert("chainIndex", worker.chainIndex);
    object.insert("requesterNodeID", text(worker.requesterNodeID));
    object.insert("requesterPublicKey", text(worker.requesterPublicKey));
    object.insert("requesterIP", text(worker.requesterIP));
    object.insert("requesterAccessGoogle", worker.requesterAccessGoogle);
    object.insert("requesterAccessYandex", worker.requesterAccessYandex);
    object.insert("allIPsToSet", stringsToJsonArray(worker.allIPsToSet));
    object.insert("localIPForSetup", text(worker.localIPForSetup));
    object.insert("nextPublicKey", text(worker.nextPublicKey));
    object.insert("nextSingUuid", text(worker.nextSingUuid));
    object.insert("nextShortIds", stringsToJsonArray(worker.nextShortIds));
    object.insert("nextNodeID", text(worker.nextNodeID));
    object.insert("nextNodeIP", text(worker.nextNodeIP));
    object.insert("nextNodeNetworkIdentifier", text(worker.nextNodeNetworkIdentifier));
    // Roles are saved by name, not by enum number, so reordering NodeRole does not change the
    // meaning of saved records.
    object.insert("nextNodeType", text(nodeRoleName(worker.nextNodeType)));
    object.insert("nextAccessGoogle", worker.nextAccessGoogle);
    object.insert("nextAccessYandex", worker.nextAccessYandex);
    object.insert("inboundPublicKey", text(worker.inboundPublicKey));
    object.insert("inboundPrivateKey", text(worker.inboundPrivateKey));
    object.insert("inboundSingUuid", text(worker.inboundSingUuid));
    object.insert("inboundShortIds", stringsToJsonArray(worker.inboundShortIds));
    object.insert("lastUpdateRequesterTS", timeText(worker.lastUpdateRequesterTS));
    object.insert("lastUpdateNextTS", timeText(worker.lastUpdateNextTS));
    object.insert("lastSendedNextTS", timeText(worker.lastSendedNextTS));
    object.insert("lastInternetReachableTS", timeText(worker.lastInternetReachableTS));
    object.insert("isClientIOS", worker.isClientIOS);
    object.insert("role", text(nodeRoleName(worker.role)));
    return object;
}

std::optional<VPNWorkers> workerFromJson(const QJsonObject& object) {
    VPNWorkers worker;
    // The fallback must be given here: the struct itself starts with CLIENT for the next node.
    worker.nextNodeType = roleFrom(object, "nextNodeType").value_or(NodeRole::SERVER);
    worker.uuid = text(object, "uuid");
    const QJsonValue chainIndex = object.value("chainIndex");
    // toInt(-1) also yields -1 for a number that is no whole int, such as 1.5, so every unusable
    // index ends as the one value refused at the end.
    worker.chainIndex = chainIndex.isDouble() ? chainIndex.toInt(-1) : -1;
    worker.requesterNodeID = text(object, "requesterNodeID");
    worker.requesterPublicKey = text(object, "requesterPublicKey");
    worker.requesterIP = text(object, "requesterIP");
    worker.requesterAccessGoogle = object.value("requesterAccessGoogle").toBool();
    worker.requesterAccessYandex = object.value("requesterAccessYandex").toBool();
    worker.allIPsToSet = jsonArrayToStrings(object.value("allIPsToSet").toArray());
    worker.localIPForSetup = text(object, "localIPForSetup");
    worker.nextPublicKey = text(object, "nextPublicKey");
    worker.nextSingUuid = text(object, "nextSingUuid");
    worker.nextShortIds = jsonArrayToStrings(object.value("nextShortIds").toArray());
    worker.nextNodeID = text(object, "nextNodeID");
    worker.nextNodeIP = text(object, "nextNodeIP");
    worker.nextNodeNetworkIdentifier = text(object, "nextNodeNetworkIdentifier");
    worker.nextAccessGoogle = object.value("nextAccessGoogle").toBool();
    worker.nextAccessYandex = object.value("nextAccessYandex").toBool();
    worker.inboundPublicKey = text(object, "inboundPublicKey");
    worker.inboundPrivateKey = text(object, "inboundPrivateKey");
    worker.inboundSingUuid = text(object, "inboundSingUuid");
    worker.inboundShortIds = jsonArrayToStrings(object.value("inboundShortIds").toArray());
    worker.lastUpdateRequesterTS = timeFrom(object, "lastUpdateRequesterTS");
    worker.lastUpdateNextTS = timeFrom(object, "lastUpdateNextTS");
    worker.lastSendedNextTS = timeFrom(object, "lastSendedNextTS");
    worker.lastInternetReachableTS = timeFrom(object, "lastInternetReachableTS");
    worker.isClientIOS = object.value("isClientIOS").toBool();
    // A readable saved role wins; the inference below serves records without one.
    if (const auto role = roleFrom(object, "role")) {
        worker.role = *role;
    } else if (worker.requesterPublicKey.empty()) {
        // No requester key means that nobody enters the chain through this node, so it is the
        // client's end.
        worker.role = NodeRole::CLIENT;
    } else {
        // With a requester key set, an empty nextNodeID gives SERVER, as nothing follows an exit,
        // and a filled one gives PROXY.
        worker.role = worker.nextNodeID.empty() ? NodeRole::SERVER : NodeRole::PROXY;
    }
    // The uuid is the key of the worker table and the index names the tunnel, so a record lacking
    // either cannot be put back.
    if (worker.uuid.empty() || worker.chainIndex < 0) return std::nullopt;
    return worker;
}

// Count and order are kept, since nothing is skipped: ["a", 5, "b"] gives "a", "", "b".
std::vector<std::string> jsonArrayToStrings(const QJsonArray& array) {
    std::vector<std::string> strings;
    strings.reserve(static_cast<std::size_t>(array.size()));
    for (const QJsonValue& element : array) strings.push_back(element.toString().toStdString());
    return strings;
}

QJsonArray stringsToJsonArray(const std::vector<std::string>& strings) {
    QJsonArray array;
    for (const std::string& s : strings) array.append(text(s));
    return array;
}
