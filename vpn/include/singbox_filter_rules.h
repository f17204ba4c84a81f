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
// callers check what they store.
void storeAllowedDomains(std::vector<std::string> domains);
void storeDnsProvider(std::pair<std::string, std::string> provider);
void storeFilterLists(std::vector<std::string> lists, std::string folder);

// Adds the filter's route and DNS rules to a client document: the document
// gains a DNS "rules" array, and allowed domains go direct and are resolved
// by the document's last (plain) DNS server. Raises the JSON library's error
// when the document has no "route" or "dns" object.
void injectFilterRuleSets(boost::json::object& config, const std::vector<std::string>& lists,
                          const std::string& folder, const std::vector<std::string>& domains);

} // namespace tarvel::vpn
