/*
 * Turns member names, type names and raw bytes into readable text.
 */
#include "utils/ostrel_magic.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "utils/encoding.h"

std::string clean_member_name(const char* name) {
    std::string_view key(name);
    // The length check keeps a bare "m_" from losing its prefix, so it ends up as "m". "m_value_"
    // gives "value", and a name of underscores alone gives an empty string.
    if (key.size() >= 3 && key.starts_with("m_")) key.remove_prefix(2);
    const auto first = key.find_first_not_of('_');
    if (first == std::string_view::npos) return {};
    const auto last = key.find_last_not_of('_');
    return std::string(key.substr(first, last - first + 1));
}

std::string clean_type_name(std::string name) {
    for (const std::string_view word : {std::string_view("class "), std::string_view("struct ")}) {
        for (auto at = name.find(word); at != std::string::npos; at = name.find(word, at))
            name.erase(at, word.size());
    }
    return name;
}

std::string demangled_type_name(const std::type_info& info) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it must be released with free, not
    // delete.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(info.name(), nullptr, nullptr, &status), &std::free);
    // If demangling fails, the raw name is returned.
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(info.name());
}

namespace ostrel_magic {

void describe_bytes(std::string& out, const std::uint8_t* data, std::size_t size) {
    out += '"';
    // all_of is true for an empty range, so size 0 prints "empty" just like bytes that are all
    // zero.
    if (std::all_of(data, data + size, [](std::uint8_t byte) { return byte == 0; })) {
        out += "empty";
    } else {
        out += Utils::to_base64url(std::string(reinterpret_cast<const char*>(data), size));
    }
    out += '"';
}

} // namespace ostrel_magic
