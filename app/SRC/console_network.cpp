/*
 * Provides the console's network settings calls, none of which uses the node it is given. A first
 * node address is checked and stored in the settings; reconnecting only logs a message.
 */
#include "SRC/console_network.h"

#include "utils/net_address.h"
#include "utils/ostrel_settings.h"

namespace ConsoleNetwork {

QString localServerIp(OstrelNode&) { return Utils::find_local_ip(0).ip().toString(); }

bool setFirstNode(OstrelNode&, const std::string& address) {
    if (!Utils::is_ip_address(address) && !Utils::is_valid_domain(address)) {
        LOG_MESSAGE(LogLevel::Warning, "[Network] Incorrect first node: {}", address);
        return false;
    }
    // Reached only with an accepted address, so a rejected one leaves the stored first node
    // unchanged.
    if (!Utils::update_settings([&address](OstrelSettings& settings) { settings.first_node = address; })) {
        LOG_MESSAGE(LogLevel::Warning, "[Network] First node settings write error");
        return false;
    }
    return true;
}

void reconnectFirstNodes(OstrelNode&) {
    LOG_MESSAGE(LogLevel::None, "[Network] No network in this build: no first node is dialled");
}

} // namespace ConsoleNetwork
