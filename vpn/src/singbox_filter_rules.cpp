/*
 * Keeps the filter settings in one state under a mutex and turns them into sing-box rules in a
 * JSON config. Setters replace a value and getters return copies, so no caller holds a reference
 * into the state. The injection does not read that state: it works on the lists, folder and
 * domains passed to it. Tag and file path come from the same function, which ties a list's
 * definition to its file on disk.
 */
#include "singbox_filter_rules.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>

#include <boost/json/array.hpp>
#include <boost/json/value.hpp>
#include <sodium.h>

namespace tarvel::vpn {

namespace json = boost::json;

namespace {

// The filter state; its writers are the root controller's filter setters.
struct FilterState {
    // Guards the four fields below; take it through copyOut or a store function.
    std::mutex mutex;
    std::vector<std::string> allowedDomains;
    std::pair<std::string, std::string> dnsProvider;
    std::vector<std::string> filterLists;
    std::string filterFolder;
};

FilterState& state() {
    // Created at the first call, so other static objects may use it during start-up.
    static FilterState filter;
    return filter;
}

// The reference is taken before the lock, which reads no content; the copy for the return value is
// made while the lock is still held.
template <typename T>
T copyOut(const T& value) {
    std::lock_guard lock(state().mutex);
    return value;
}

json::array stringArray(const std::vector<std::string>& values) {
    json::array array;
    for (const std::string& value : values) array.emplace_back(value);
    return array;
}

// Limits the name before the "filter-" prefix is added.
constexpr std::size_t kMaxTagName = 64;
constexpr std::size_t kTagHashBytes = 4;

bool tagCharacter(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
           c == '-';
}

// Eight hex digits of a BLAKE2b hash of the address.
std::string shortHash(const std::string& address) {
    std::array<unsigned char, kTagHashBytes> hash{};
    // Without libsodium the result is eight zeros, so long names still get a suffix of the usual
    // length.
    if (sodium_init() < 0) return std::string(kTagHashBytes * 2, '0');
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(address.data()),
                       address.size(), nullptr, 0);
    std::array<char, kTagHashBytes * 2 + 1> hex{};
    sodium_bin2hex(hex.data(), hex.size(), hash.data(), hash.size());
    return std::string(hex.data());
}

// True when the file begins with "SRS" and a version byte of at least 1
// (read as a signed byte, so 128 and above count as negative).
bool usableRuleSetFile(const std::string& path) {
    // The error code keeps an unreadable path from throwing; it counts as unusable.
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (error || !std::filesystem::exists(status)) return false;
    std::ifstream file(path, std::ios::binary);
    std::array<char, 4> head{};
    // A file shorter than four bytes fails here.
    if (!file.read(head.data(), head.size())) return false;
    if (head[0] != 'S' || head[1] != 'R' || head[2] != 'S') return false;
    return static_cast<std::int8_t>(head[3]) >= 1;
}

// An existing array stays as it is; a missing one is made because the callers use at(), which
// throws on an absent key.
void ensureDnsRules(json::object& dns) {
    if (!dns.contains("rules")) dns["rules"] = json::array();
}

// Position `at` of `rules`, or its end when shorter.
void insertAt(json::array& rules, std::size_t at, json::object rule) {
    rules.insert(rules.begin() + static_cast<std::ptrdiff_t>(std::min(at, rules.size())), std::move(rule));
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

// Folder and lists change under one lock, since the paths are built from both.
void storeFilterLists(std::vector<std::string> lists, std::string folder) {
    std::lock_guard lock(state().mutex);
    state().filterFolder = std::move(folder);
    state().filterLists = std::move(lists);
}

// The tag comes from the last path part: "lists/ads.srs" gives "filter-ads". It depends on the
// address alone, so the same list keeps its tag and file name from run to run.
std::string filterRuleSetTag(const std::string& address) {
    const std::size_t slash = address.rfind('/');
    std::string name = slash == std::string::npos ? address : address.substr(slash + 1);
    if (name.size() >= 4) {
        const std::size_t ending = name.rfind(".srs");
        // Cuts from the last ".srs" to the end, so "ads.srs?x=1" also becomes "ads".
        if (ending != std::string::npos) name.erase(ending);
    }
    // Reached by an address that ends in a slash or whose last part is just ".srs".
    if (name.empty()) name = "list";
    // Works byte by byte, so a two-byte UTF-8 letter becomes two underscores.
    for (char& c : name)
        if (!tagCharacter(static_cast<unsigned char>(c))) c = '_';
    if (name.size() > kMaxTagName) {
        const std::string hash = shortHash(address);
        // 55 characters, a dash and 8 digits make 64 again. The hash covers the full address, so
        // long names with the same beginning can be told apart.
        name = name.substr(0, kMaxTagName - hash.size() - 1) + "-" + hash;
    }
    return "filter-" + name;
}

std::string filterRuleSetPath(const std::string& folder, const std::string& address) {
    return folder + "/" + filterRuleSetTag(address) + ".srs";
}

// Expects "route" and "dns" objects in the config, and at() throws without them. Rules are tried
// from the top, so the allowed domains must stand ahead of the reject rule.
void injectFilterRuleSets(json::object& config, const std::vector<std::string>& lists, const std::string& folder,
                          const std::vector<std::string>& domains) {
    json::array definitions;
    std::vector<std::string> tags;
    for (const std::string& list : lists) {
        const std::string tag = filterRuleSetTag(list);
        // A second list with the same tag names the same file: one
        // definition serves both (a core refuses a tag defined twice).
        if (std::find(tags.begin(), tags.end(), tag) != tags.end()) continue;
        const std::string path = filterRuleSetPath(folder, list);
        // A list without a usable file is left out, so no rule refers to a file that cannot be
        // loaded.
        if (!usableRuleSetFile(path)) continue;
        definitions.push_back(json::object{{"tag", tag}, {"type", "local"}, {"format", "binary"}, {"path", path}});
        tags.push_back(tag);
    }

    json::object& route = config.at("route").as_object();
    json::object& dns = config.at("dns").as_object();
    ensureDnsRules(dns);

    if (!domains.empty()) {
        json::array& routeRules = route.at("rules").as_array();
        // Position 1 leaves the config's first route rule in front.
        insertAt(routeRules, 1, json::object{{"domain_suffix", stringArray(domains)}, {"outbound", "direct"}});
        const json::array& servers = dns.at("servers").as_array();
        // Allowed names are resolved by the last DNS server in the list; without a tag there is
        // nothing to refer to, and the DNS rule is skipped.
        if (!servers.empty() && servers.back().is_object() && servers.back().as_object().contains("tag")) {
            json::array& dnsRules = dns.at("rules").as_array();
            insertAt(dnsRules, 0,
                     json::object{{"domain_suffix", stringArray(domains)},
                                  {"server", servers.back().as_object().at("tag")}});
        }
    }

    // With no usable list the config keeps just the rules for allowed domains, if there were some.
    if (tags.empty()) return;
    // Replaces an earlier "rule_set". A new key can move the other values of the object, so the
    // rules array is looked up again below.
    route["rule_set"] = std::move(definitions);
    ensureDnsRules(dns);
    const json::object reject{{"rule_set", stringArray(tags)}, {"action", "reject"}};
    // Directly after the allowed domains: rules A, B become A, allow, reject, B, or A, reject, B
    // without domains. In DNS the reject rule goes last, as the allow rule already stands first.
    insertAt(route.at("rules").as_array(), domains.empty() ? 1 : 2, reject);
    dns.at("rules").as_array().push_back(reject);
}

} // namespace tarvel::vpn
