/*
 * Looks up paths by key in a text table that lies beside the running executable. The first lookup
 * finds the executable through /proc, parses the table and keeps it for the life of the process;
 * later lookups only search it. Each failure prints a reason to stderr and aborts.
 */
#include "support/build_paths.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <system_error>

namespace test_support {
namespace {

using Paths = std::map<std::string, std::string, std::less<>>;

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "build paths: %s\n", what.c_str());
    std::abort();
}

Paths read_paths() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) fail("cannot find this program: " + error.message());
    const std::string file = program.string() + ".paths";
    std::ifstream in(file);
    if (!in) fail("cannot read " + file);
    Paths paths;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        // The first '=' splits the line, so a value may contain more of them or be empty, but a
        // key may not be empty.
        const auto equals = line.find('=');
        if (equals == std::string::npos || equals == 0) fail("bad line in " + file + ": " + line);
        // emplace leaves an existing entry alone: of duplicate keys the first wins.
        paths.emplace(line.substr(0, equals), line.substr(equals + 1));
    }
    return paths;
}

} // namespace

const char* build_path(const char* key) {
    // Read once; the map is never changed after, so the pointers stay valid.
    static const Paths paths = read_paths();
    const auto found = paths.find(key);
    if (found == paths.end()) fail(std::string("no path named ") + key);
    return found->second.c_str();
}

} // namespace test_support
