#include "document_check.h"

#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <memory>

#include "engine/service_pipe_protocol.h"

namespace tarvel::vpn {

namespace {

const boost::json::object* objectAt(const boost::json::object& parent, std::string_view key) {
    const boost::json::value* value = parent.if_contains(key);
    return value != nullptr && value->is_object() ? &value->get_object() : nullptr;
}

// A regular file of the caller, reached without any symbolic link.
bool ownFile(const std::string& path, uid_t callerUid) {
    if (path.empty() || path.front() != '/') return false;
    std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr), &std::free);
    if (!resolved || path != resolved.get()) return false;
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == callerUid;
}

} // namespace

std::string documentRefusal(std::string_view config, uid_t callerUid) {
    std::string error;
    const std::optional<boost::json::value> parsed = parsePipeJson(config, error);
    if (!parsed || !parsed->is_object()) return {};
    const boost::json::object& document = parsed->get_object();

    if (const boost::json::object* experimental = objectAt(document, "experimental")) {
        if (const boost::json::object* api = objectAt(*experimental, "clash_api")) {
            if (const boost::json::value* controller = api->if_contains("external_controller")) {
                if (!controller->is_string() || !controller->get_string().starts_with("127.0.0.1:"))
                    return "Configuration refused: the statistics API must listen on 127.0.0.1";
            }
        }
    }
    if (const boost::json::object* log = objectAt(document, "log"); log != nullptr && log->contains("output"))
        return "Configuration refused: a log output file is not allowed";
    if (const boost::json::object* route = objectAt(document, "route")) {
        if (const boost::json::value* sets = route->if_contains("rule_set"); sets != nullptr && sets->is_array()) {
            for (const boost::json::value& set : sets->get_array()) {
                if (!set.is_object()) continue;
                const boost::json::value* path = set.get_object().if_contains("path");
                if (path == nullptr) continue;
                const std::string text = path->is_string() ? std::string(path->get_string()) : std::string();
                if (!ownFile(text, callerUid))
                    return "Configuration refused: rule set " + text + " is not a regular file of the caller";
            }
        }
    }
    return {};
}

} // namespace tarvel::vpn
