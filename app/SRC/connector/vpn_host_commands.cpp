/*
 * Builds argument lists for sysctl, ip, ufw and iptables, and picks the default-route interface
 * out of the kernel's route table. Both builders that take interface names pass them through
 * isUsableInterfaceName first and give back nothing or an empty list when one fails. No state is
 * kept here, but that check asks the running host, so a name can be accepted at one moment and
 * refused at another.
 */
#include "SRC/connector/vpn_host_commands.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include <net/if.h>

namespace VpnHostCommands {

namespace {

bool isDigits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// IFNAMSIZ counts the terminating NUL, hence >= and not >. The cast below is needed because
// isalnum is undefined for negative char values.
bool hasNameCharacters(const std::string& name) {
    if (name.empty() || name.size() >= IFNAMSIZ) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-' || c == '.';
    });
}

// At least one digit must follow the prefix: "TARVEL_VPN_7" passes, "TARVEL_VPN_" and
// "TARVEL_VPN_7a" do not.
bool startsWithNumbered(const std::string& name, const std::string& prefix) {
    return name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
           isDigits(name.substr(prefix.size()));
}

} // namespace

std::vector<Command> kernelSettings() {
    return {{"sysctl", "-w", "net.ipv4.ip_forward=1"},
            {"sysctl", "-w", "net.ipv6.conf.all.forwarding=1"},
            {"sysctl", "-w", "net.ipv6.conf.all.disable_ipv6=0"},
            {"sysctl", "-w", "net.ipv6.conf.default.disable_ipv6=0"},
            {"sysctl", "-w", "net.ipv6.conf.lo.disable_ipv6=0"}};
}

std::optional<Command> tableRule(const std::string& interfaceName, const std::string& table, bool add) {
    // Tables go by number only; a name such as "main" is refused here.
    if (!isUsableInterfaceName(interfaceName) || !isDigits(table)) return std::nullopt;
    return Command{"ip", "rule", add ? "add" : "del", "iif", interfaceName, "table", table, "priority", "456"};
}

Command managementRule() { return {"ip", "rule", "add", "ipproto", "tcp", "sport", "22", "table", "main"}; }

std::vector<Command> forwardingRules(const std::string& exitInterface, const std::string& outgoing, bool add) {
    if (!isUsableInterfaceName(exitInterface) || !isUsableInterfaceName(outgoing)) return {};
    const Command firewall{"ufw", "route", "allow", "in", "on", exitInterface, "out", "on", outgoing};
    // iptables deletes a rule by its full specification, so adding and removing share one argument
    // list and differ in this flag alone.
    const std::string action = add ? "-A" : "-D";
    const Command accept{"iptables", action, "FORWARD", "-i", exitInterface, "-o", exitInterface, "-m", "state",
                         "--state", "RELATED,ESTABLISHED", "-j", "ACCEPT"};
    const Command masquerade{"iptables", "-t", "nat", action, "POSTROUTING", "-o", outgoing, "-j", "MASQUERADE"};
    if (add) return {firewall, accept, masquerade};
    Command removeFirewall{"ufw", "route", "delete", "allow", "in", "on", exitInterface, "out", "on", outgoing};
    return {accept, masquerade, removeFirewall};
}

std::string outgoingInterfaceName(const std::string& routeTable) {
    std::istringstream lines(routeTable);
    std::string line;
    std::getline(lines, line); // heading
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string name, destination, gateway, flags, refCount, use, metric, mask;
        // Blank or short lines lack the eight columns and are skipped.
        if (!(fields >> name >> destination >> gateway >> flags >> refCount >> use >> metric >> mask)) continue;
        // Zero destination with zero mask is the route to everywhere. The first such line wins,
        // whatever its metric.
        if (destination == "00000000" && mask == "00000000" && hasNameCharacters(name)) return name;
    }
    return {};
}

std::string outgoingInterfaceName() {
    std::ifstream file("/proc/net/route");
    std::stringstream table;
    // A file that does not open leaves the table empty, and the parser then returns an empty name.
    table << file.rdbuf();
    return outgoingInterfaceName(table.str());
}

bool isTunnelTag(const std::string& name) {
    return name == "TARVEL_SERVER" || startsWithNumbered(name, "TARVEL_VPN_") ||
           startsWithNumbered(name, "TARVEL_PROXY_");
}

bool isUsableInterfaceName(const std::string& name) {
    if (!hasNameCharacters(name)) return false;
    // A tunnel tag passes even while no such interface exists; for other names if_nametoindex
    // gives 0 when the host has none.
    return isTunnelTag(name) || if_nametoindex(name.c_str()) != 0;
}

} // namespace VpnHostCommands
