#pragma once

// The process-wide VPN filter state (domains never filtered, the user's DNS
// provider, the chosen filter lists and their folder) and its injection into
// a client document. Every getter copies its value out under the state's one
// mutex, so no reader holds it while it works.

#include <string>
#include <utility>
#include <vector>

#include <boost/json/object.hpp>

namespace tarvel::vpn {

std::vector<std::string> filterLists();
std::string filterFolder();
std::vector<std::string> allowedDomains();
// first: the DNS-over-HTTPS host, second: the plain resolver; either may be empty.
std::pair<std::string, std::string> dnsProvider();

// The state's writers: each replaces one value, under the mutex. The
// callers check what they store (filter_settings.h).
void storeAllowedDomains(std::vector<std::string> domains);
void storeDnsProvider(std::pair<std::string, std::string> provider);
void storeFilterLists(std::vector<std::string> lists, std::string folder);

// The rule-set tag of a list address: "filter-" and the address's last
// segment without its ".srs" ending ("list" when nothing is left). The tag
// names a file, so it holds only letters, digits, '.', '_' and '-' (others
// become '_'), and a name over 64 characters is cut and given a short hash
// of the whole address, so two long addresses keep two tags.
std::string filterRuleSetTag(const std::string& address);
// Where a list's downloaded file lives: the folder, "/", the tag and ".srs".
std::string filterRuleSetPath(const std::string& folder, const std::string& address);

// Adds the filter's rule sets, route rules and DNS rules to a client
// document: each list whose local file is a binary rule set (it begins
// "SRS" and a version byte of at least 1) becomes a local rule set whose
// traffic and DNS queries are rejected; allowed domains go direct and are
// resolved by the document's last (plain) DNS server. Lists with unusable
// files are left out silently; lists sharing a tag share one file and one
// definition. Raises the JSON library's error when the document has no
// "route" or "dns" object.
void injectFilterRuleSets(boost::json::object& config, const std::vector<std::string>& lists,
                          const std::string& folder, const std::vector<std::string>& domains);

} // namespace tarvel::vpn
