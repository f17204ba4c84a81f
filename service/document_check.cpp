/*
 * Checks a JSON configuration and, when it names rule sets, writes a copy that reads them through
 * descriptors already open. documentRefusal() parses once, then tests the statistics API, the
 * inbounds, the log output and the rule set files in that order, and the first objection is
 * returned. Only a document that passed them all is changed, so rewritten is never filled together
 * with a refusal.
 */
#include "document_check.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/stat.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include <boost/json/serialize.hpp>

#include "engine/service_pipe_protocol.h"

namespace tarvel::vpn {

namespace {

// Null covers both a missing key and a value of another kind, so callers skip either.
const boost::json::object* objectAt(const boost::json::object& parent, std::string_view key) {
    const boost::json::value* value = parent.if_contains(key);
    return value != nullptr && value->is_object() ? &value->get_object() : nullptr;
}

// An open regular file of the caller.
bool ownFile(int fd, uid_t callerUid) {
    struct stat info {};
    // fstat asks about the open descriptor, so no path is looked up again; a descriptor that is
    // not open fails here.
    return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == callerUid;
}

// The ports the documents' templates give tunnel inbounds: a relay's
// 51800-51899 and an exit's 51900 and 51901.
constexpr std::int64_t kFirstTunnelPort = 51800;
constexpr std::int64_t kLastTunnelPort = 51901;

bool loopbackAddress(const boost::json::value* listen) {
    if (listen == nullptr || !listen->is_string()) return false;
    const std::string text(listen->get_string());
    in_addr v4{};
    if (::inet_pton(AF_INET, text.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    return ::inet_pton(AF_INET6, text.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

// A proxy a core run as root opens for anyone who can reach it would hand
// out the host's network: only tunnel inbounds, which authenticate their
// clients, face the network, and only on their own ports.
std::string inboundRefusal(const boost::json::value& inbound) {
    const boost::json::object* object = inbound.if_object();
    const boost::json::value* type = object != nullptr ? object->if_contains("type") : nullptr;
    if (type == nullptr || !type->is_string())
        return "Configuration refused: an inbound is not an object with a type";
    if (type->get_string() == "tun") return {};
    if (type->get_string() == "vless") {
        const boost::json::value* port = object->if_contains("listen_port");
        // The port must be a JSON integer: 51850 passes, "51850" in quotes does not.
        if (port == nullptr || !port->is_int64() || port->get_int64() < kFirstTunnelPort ||
            port->get_int64() > kLastTunnelPort)
            return "Configuration refused: a tunnel inbound must listen on a tunnel port";
        return {};
    }
    if (!loopbackAddress(object->if_contains("listen")))
        return "Configuration refused: a proxy inbound must listen on the loopback address";
    return {};
}

} // namespace

std::string documentRefusal(std::string_view config, uid_t callerUid, std::span<const int> files,
                            std::string& rewritten) {
    rewritten.clear();
    std::string error;
    std::optional<boost::json::value> parsed = parsePipeJson(config, error);
    if (!parsed || !parsed->is_object()) return {};
    boost::json::object& document = parsed->get_object();

    if (const boost::json::object* experimental = objectAt(document, "experimental")) {
        if (const boost::json::object* api = objectAt(*experimental, "clash_api")) {
            if (const boost::json::value* controller = api->if_contains("external_controller")) {
                if (!controller->is_string() || !controller->get_string().starts_with("127.0.0.1:"))
                    return "Configuration refused: the statistics API must listen on 127.0.0.1";
            }
        }
    }
    if (const boost::json::value* inbounds = document.if_contains("inbounds"); inbounds != nullptr && inbounds->is_array()) {
        for (const boost::json::value& inbound : inbounds->get_array())
            if (std::string refusal = inboundRefusal(inbound); !refusal.empty()) return refusal;
    }
    if (const boost::json::object* log = objectAt(document, "log"); log != nullptr && log->contains("output"))
        return "Configuration refused: a log output file is not allowed";

    const std::vector<std::string> paths = ruleSetPaths(*parsed);
    // Too few files are caught in the loop, which can name the first rule set left without one.
    if (files.size() > paths.size()) return "Configuration refused: more files came than the document has rule sets";
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (i >= files.size()) return "Configuration refused: rule set " + paths[i] + " came without its open file";
        if (!ownFile(files[i], callerUid))
            return "Configuration refused: rule set " + paths[i] + " is not a regular file of the caller";
    }
    if (paths.empty()) return {};
    std::size_t next = 0;
    // The loop has to meet the entries in the order of ruleSetPaths, since next walks the files
    // that were checked against paths by index. /proc/self is the process that opens the path, so
    // the core needs the descriptors under the same numbers.
    for (boost::json::value& set : document["route"].as_object()["rule_set"].as_array()) {
        boost::json::object* entry = set.if_object();
        if (entry == nullptr || !entry->contains("path")) continue;
        (*entry)["path"] = "/proc/self/fd/" + std::to_string(files[next++]);
    }
    rewritten = boost::json::serialize(document);
    return {};
}

} // namespace tarvel::vpn
