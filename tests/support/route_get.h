#pragma once

// The interface a namespace's routes send an address to ("ip route get").

#include <cstdio>
#include <string>

namespace test_support {

// Empty when the address is unreachable there.
inline std::string route_device(const std::string& ns, const std::string& address) {
    FILE* pipe = ::popen(("ip -n " + ns + " route get " + address + " 2>/dev/null").c_str(), "r");
    if (!pipe) return {};
    char line[512] = {};
    const std::string route = std::fgets(line, sizeof line, pipe) ? line : "";
    ::pclose(pipe);
    const auto at = route.find(" dev ");
    if (at == std::string::npos) return {};
    const auto begin = at + 5;
    return route.substr(begin, route.find(' ', begin) - begin);
}

} // namespace test_support
