// Fuzzes the stand-in VPN core's document validator: any text a caller
// hands to CreateSingBoxInstance, and the routing of an accepted document.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include <sodium.h>

#include "core_config.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = ::sodium_init() >= 0;
    if (!ready) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    tarvel::standin::CoreConfig config;
    if (tarvel::standin::validateConfig(text, config) == 0) {
        for (const std::string_view host : {"a.test", "www.allowed.test", "10.0.0.1", ""}) (void)config.route(host);
    }
    return 0;
}
