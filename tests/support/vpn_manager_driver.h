#pragma once

// Speaking to a VPN manager driver (tests/tools/vpn_manager_driver.cpp) run
// as a line process: one command line, one answer line.

#include <string>
#include <utility>

#include <boost/json.hpp>

#include "support/node_process.h"

namespace test_support {

// The driver's answer to `line`, or "no answer" after 30 s.
inline std::string driver_ask(LineProcess& driver, const std::string& line) {
    driver.send(line);
    const auto answer = driver.wait_for(
        [](const std::string& l) {
            for (const char* prefix : {"RESULT ", "KEY ", "FAILED", "FOLDER ", "STATS "})
                if (l.rfind(prefix, 0) == 0) return true;
            return l == "OK";
        },
        30000);
    return answer.value_or("no answer");
}

// A command answered "RESULT <type> <part>": the working type and the
// chain's recorded sing-box part (null when none). Any other answer comes
// back whole in place of the type.
inline std::pair<std::string, boost::json::value> driver_connect(LineProcess& driver, const std::string& command,
                                                                 const boost::json::object& request) {
    const std::string answer = driver_ask(driver, command + " " + boost::json::serialize(request));
    const auto space = answer.find(' ', 7);
    if (answer.rfind("RESULT ", 0) != 0 || space == std::string::npos) return {answer, nullptr};
    return {answer.substr(7, space - 7), boost::json::parse(answer.substr(space + 1))};
}

// The public key of pair 0 of the driver's key pool.
inline std::string driver_public_key(LineProcess& driver) {
    const std::string answer = driver_ask(driver, "key {\"index\":0}");
    return answer.rfind("KEY ", 0) == 0 ? answer.substr(4) : std::string();
}

// The "endpoints" command with the tests' camouflage hosts and resolvers.
inline std::string driver_endpoints_line() {
    return "endpoints " + boost::json::serialize(boost::json::object{{"camouflageHost1", "camouflage-a.test"},
                                                                     {"camouflageHost2", "camouflage-b.test"},
                                                                     {"resolver1", "10.213.250.1"},
                                                                     {"resolver2", "10.213.250.2"}});
}

} // namespace test_support
