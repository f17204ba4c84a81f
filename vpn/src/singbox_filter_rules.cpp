#include "singbox_filter_rules.h"

#include <mutex>

#include <boost/json/array.hpp>
#include <boost/json/value.hpp>

namespace tarvel::vpn {

namespace {

// The filter state; its writers are the root controller's filter setters.
struct FilterState {
    std::mutex mutex;
    std::vector<std::string> allowedDomains;
    std::pair<std::string, std::string> dnsProvider;
    std::vector<std::string> filterLists;
    std::string filterFolder;
};

FilterState& state() {
    static FilterState filter;
    return filter;
}

template <typename T>
T copyOut(const T& value) {
    std::lock_guard lock(state().mutex);
    return value;
}

boost::json::array stringArray(const std::vector<std::string>& values) {
    boost::json::array array;
    for (const std::string& value : values) array.emplace_back(value);
    return array;
}

} // namespace

std::vector<std::string> filterLists() { return copyOut(state().filterLists); }
std::string filterFolder() { return copyOut(state().filterFolder); }
std::vector<std::string> allowedDomains() { return copyOut(state().allowedDomains); }
std::pair<std::string, std::string> dnsProvider() { return copyOut(state().dnsProvider); }

void storeAllowedDomains(std::vector<std::string> domains) {
    std::lock_guard lock(state().mutex);
    state().allowedDomains = std::move(domains);
}

void storeDnsProvider(std::pair<std::string, std::string> provider) {
    std::lock_guard lock(state().mutex);
    state().dnsProvider = std::move(provider);
}

void storeFilterLists(std::vector<std::string> lists, std::string folder) {
    std::lock_guard lock(state().mutex);
    state().filterLists = std::move(lists);
    state().filterFolder = std::move(folder);
}

void injectFilterRuleSets(boost::json::object& config, const std::vector<std::string>& lists,
                          const std::string& folder, const std::vector<std::string>& domains) {
    // The rule sets of downloaded filter lists are added with the list files'
    // handling; the lists and folder are not read here yet.
    (void)lists;
    (void)folder;
    boost::json::object& route = config.at("route").as_object();
    boost::json::object& dns = config.at("dns").as_object();
    if (!dns.contains("rules")) dns["rules"] = boost::json::array();
    if (domains.empty()) return;

    boost::json::array& routeRules = route.at("rules").as_array();
    boost::json::object direct{{"domain_suffix", stringArray(domains)}, {"outbound", "direct"}};
    routeRules.insert(routeRules.begin() + (routeRules.empty() ? 0 : 1), std::move(direct));

    const boost::json::array& servers = dns.at("servers").as_array();
    if (!servers.empty() && servers.back().is_object() && servers.back().as_object().contains("tag")) {
        boost::json::array& dnsRules = dns["rules"].as_array();
        boost::json::object resolve{{"domain_suffix", stringArray(domains)},
                                    {"server", servers.back().as_object().at("tag")}};
        dnsRules.insert(dnsRules.begin(), std::move(resolve));
    }
}

} // namespace tarvel::vpn
