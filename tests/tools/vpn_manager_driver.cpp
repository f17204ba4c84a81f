// A VPN manager (VPNManagerSingBox with the backend TARVEL_VPN_INPROCESS
// chooses) driven by lines on standard input, for tests that place one in
// each network namespace of a chain. Each command is a word and one JSON
// object:
//
//   endpoints {"camouflageHost1": ..., "resolver1": ...}   -> "OK"
//   permission {"value": "PROXY_SERVER"}                   -> "OK"
//   client {"config": C, "access": A}                      -> "RESULT <type> <sing-box part or null>"
//   proxy {"config": C, "requester": A, "next": A}         -> "RESULT ..."
//   server {"config": C, "access": A}                      -> "RESULT ..."
//   key {"index": 0}                                       -> "KEY <public key>"
//   disconnect {"chain": 3} or {}                          -> "RESULT ..."
//   local {"google": true, "yandex": false}                -> "RESULT ..." (chain 99)
//   filters {"lists": [...], "domains": [...], "doh": D, "plain": P}
//                                                          -> "FOLDER <filter folder>"
//   stats {"chain": 3}                                     -> "STATS <totals or null>"
//
// C holds chainIndex, interfaceName, localInterface (text), listenPort and
// singBox (the members of the sing-box part); A holds google and yandex.
// The manager's own messages go to standard error. End of input ends it.
// The filter folder lies below XDG_DATA_HOME, as the application's would.

#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include <QCoreApplication>
#include <QStringList>
#include <boost/json.hpp>

#include "filter_settings.h"
#include "singbox_filter_rules.h"
#include "vpn_manager_singbox.h"

namespace {

namespace json = boost::json;
using tarvel::vpn::VPNManager;

// A missing key and a value that is not a string both come back as an empty string, so a mistyped
// field is not reported and callers can test for absence with empty().
std::string text(const json::object& object, const char* key) {
    const json::value* value = object.if_contains(key);
    return value && value->is_string() ? std::string(value->as_string()) : std::string();
}

// A missing key or a value that is not an array gives an empty list, but an entry that is not a
// string throws out of as_string and ends the command with a FAILED line.
std::vector<std::string> texts(const json::object& object, const char* key) {
    std::vector<std::string> out;
    if (const json::value* value = object.if_contains(key); value && value->is_array())
        for (const json::value& entry : value->as_array()) out.emplace_back(entry.as_string());
    return out;
}

json::array array(const std::vector<std::string>& values) {
    json::array out;
    for (const auto& value : values) out.emplace_back(value);
    return out;
}

// Both flags are required: {"google": true} alone throws from at(), and so does a value that is
// not a boolean. The values are passed by position, so a swap of the two would still compile.
VPNManager::AccessHost accessOf(const json::object& object) {
    return {object.at("google").as_bool(), object.at("yandex").as_bool()};
}

// Reads the flags from an object nested under `key`; the "local" command carries them at the top
// level and calls accessOf directly.
VPNManager::AccessHost access(const json::object& request, const char* key) {
    return accessOf(request.at(key).as_object());
}

QStringList qtTexts(const json::object& object, const char* key) {
    QStringList out;
    for (const std::string& value : texts(object, key)) out << QString::fromStdString(value);
    return out;
}

// An empty optional becomes "STATS null", which keeps "no data for this chain" apart from totals
// that are zero.
std::string stats(VPNManager& manager, int chain) {
    const auto totals = manager.getSignBoxActiveData(chain);
    if (!totals) return "STATS null";
    return "STATS " + json::serialize(json::object{{"downloadTotal", totals->downloadTotal},
                                                   {"memory", totals->memory},
                                                   {"uploadTotal", totals->uploadTotal}});
}

// Only "config" and its chainIndex are mandatory. chainIndex must be written as a JSON integer: 3
// is accepted, while 3.0 is parsed as a double and makes as_int64 throw. The text fields fall back
// to empty strings.
VPNManager::Config config(const json::object& request) {
    const json::object& c = request.at("config").as_object();
    VPNManager::Config out;
    out.chainIndex = static_cast<int>(c.at("chainIndex").as_int64());
    out.interfaceName = text(c, "interfaceName");
    // The interface object is built only from a non-empty text; otherwise the field keeps the
    // value a fresh Config has.
    if (const std::string local = text(c, "localInterface"); !local.empty())
        out.localInterface = tarvel::vpn::IPLocalInterface(local);
    out.listenPort = text(c, "listenPort");
    out.inboundPublicKey = text(c, "inboundPublicKey");
    out.inboundPrivateKey = text(c, "inboundPrivateKey");
    // Without "singBox" the whole part keeps its defaults; if it is there but not an object,
    // as_object throws.
    if (const json::value* part = c.if_contains("singBox")) {
        const json::object& s = part->as_object();
        out.singBox.inboundUuid = text(s, "inboundUuid");
        out.singBox.inboundShortIds = texts(s, "inboundShortIds");
        out.singBox.outboundPublicKey = text(s, "outboundPublicKey");
        out.singBox.outboundShortIds = texts(s, "outboundShortIds");
        out.singBox.outboundAddress = text(s, "outboundAddress");
        // A port left out keeps the default of Config, and a port given as text, such as "443",
        // throws instead of being converted.
        if (const json::value* port = s.if_contains("outboundPort")) out.singBox.outboundPort = static_cast<int>(port->as_int64());
        out.singBox.outboundUuid = text(s, "outboundUuid");
    }
    return out;
}

// Builds the reply from what the manager reports after a command, since the connect and disconnect
// calls hand nothing back here. With no chain, or a chain the manager has no sing-box part for,
// the line ends in "null".
std::string result(VPNManager& manager, std::optional<int> chain) {
    std::string line = std::string("RESULT ") + tarvel::vpn::workingTypeName(manager.workingType()) + " ";
    const auto part = chain ? manager.chainSingBoxConfig(*chain) : std::nullopt;
    if (!part) return line + "null";
    json::object s{{"instanceId", part->instanceId},
                   {"inboundUuid", part->inboundUuid},
                   {"inboundShortIds", array(part->inboundShortIds)},
                   {"outboundPublicKey", part->outboundPublicKey},
                   {"outboundShortIds", array(part->outboundShortIds)},
                   {"outboundAddress", part->outboundAddress},
                   {"outboundPort", part->outboundPort},
                   {"outboundUuid", part->outboundUuid}};
    return line + json::serialize(s);
}

} // namespace

int main(int argc, char** argv) {
    // Qt derives per-application data paths from these two names, so they are set before anything
    // that could ask for such a path.
    QCoreApplication::setOrganizationName(QStringLiteral("Velmor Group"));
    QCoreApplication::setApplicationName(QStringLiteral("MirelkVpn"));
    // The traffic request runs its event loop on this thread.
    QCoreApplication application(argc, argv);
    // Declared after the application object and therefore destroyed before it when main returns.
    // The pointer lets construction happen inside the try while the manager outlives that block.
    std::unique_ptr<tarvel::vpn::VPNManagerSingBox> manager;
    try {
        manager = std::make_unique<tarvel::vpn::VPNManagerSingBox>();
    } catch (const std::exception& error) {
        std::cout << "FAILED " << error.what() << std::endl;
        return 1;
    }
    // Tells the test that commands may now be sent; endl flushes, which matters when standard
    // output is a pipe.
    std::cout << "READY" << std::endl;
    std::string line;
    while (std::getline(std::cin, line)) {
        // For `stats {"chain": 3}` the space is at 5, so the command is "stats" and the JSON
        // starts at 6. With no space, substr(0, npos) takes the whole line.
        const auto space = line.find(' ');
        const std::string command = line.substr(0, space);
        // The try sits inside the loop, so a command that throws is answered and the next line is
        // still read.
        try {
            // A bare word gets an empty object, which makes `disconnect` equal to `disconnect {}`.
            const json::object request =
                space == std::string::npos ? json::object() : json::parse(line.substr(space + 1)).as_object();
            if (command == "endpoints") {
                // These are matched by position and are all strings, so a changed order would
                // compile unnoticed. A key left out is passed on as an empty string.
                manager->setTunnelEndpoints({text(request, "camouflageHost1"), text(request, "camouflageHost2"),
                                             text(request, "dohResolver"), text(request, "resolver1"),
                                             text(request, "resolver2")});
                std::cout << "OK" << std::endl;
            } else if (command == "permission") {
                const std::string value = text(request, "value");
                // Anything but the two proxy names, including a missing or misspelled value,
                // selects CLIENT and is still answered with OK.
                manager->setVpnPermission(value == "PROXY_SERVER" ? tarvel::vpn::VPNPermission::PROXY_SERVER
                                          : value == "PROXY"      ? tarvel::vpn::VPNPermission::PROXY
                                                                  : tarvel::vpn::VPNPermission::CLIENT);
                std::cout << "OK" << std::endl;
            } else if (command == "client" || command == "server" || command == "proxy") {
                // The config and the access flags are read before the connect call runs, so a
                // malformed request throws without reaching the manager.
                const VPNManager::Config chain = config(request);
                if (command == "client") manager->connectAsClient(chain, access(request, "access"));
                else if (command == "server") manager->connectAsServer(chain, access(request, "access"));
                else manager->connectAsProxy(chain, access(request, "requester"), access(request, "next"));
                std::cout << result(*manager, chain.chainIndex) << std::endl;
            } else if (command == "local") {
                manager->connectLocal(accessOf(request));
                // The request names no chain here; the reply looks up the fixed index of the local
                // chain.
                std::cout << result(*manager, tarvel::vpn::VPNManagerSingBox::kLocalChainIndex) << std::endl;
            } else if (command == "filters") {
                // Each "filters" command passes on all the settings: a key left out goes in as an
                // empty list or string, not as "unchanged".
                tarvel::vpn::setAllowedDomains(qtTexts(request, "domains"));
                tarvel::vpn::setDnsProvider(QString::fromStdString(text(request, "doh")),
                                            QString::fromStdString(text(request, "plain")));
                tarvel::vpn::setFilterLists(qtTexts(request, "lists"));
                std::cout << "FOLDER " << tarvel::vpn::filterFolder() << std::endl;
            } else if (command == "stats") {
                std::cout << stats(*manager, static_cast<int>(request.at("chain").as_int64())) << std::endl;
            } else if (command == "key") {
                const auto pair = manager->realityKeyPair(static_cast<int>(request.at("index").as_int64()));
                // Only the first half of the pair is printed; with no pair the line is "KEY " and
                // nothing more.
                std::cout << "KEY " << (pair ? pair->first : std::string()) << std::endl;
            } else if (command == "disconnect") {
                // Stays empty when no chain is named. The empty optional goes to disconnect as it
                // is, and result then ends its line in "null".
                std::optional<int> chain;
                if (const json::value* index = request.if_contains("chain")) chain = static_cast<int>(index->as_int64());
                manager->disconnect(chain);
                std::cout << result(*manager, chain) << std::endl;
            } else {
                // A blank input line ends up here too, with an empty command name.
                std::cout << "FAILED unknown command " << command << std::endl;
            }
        } catch (const std::exception& error) {
            std::cout << "FAILED " << error.what() << std::endl;
        }
    }
    return 0;
}
