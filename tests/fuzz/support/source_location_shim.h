#pragma once

// Forced into every source of the fuzz build. clang 14 lacks
// __builtin_source_location, so libstdc++ 12 leaves std::source_location
// out; the logger needs it. This supplies it from the older builtins, for
// this toolchain only.

#if defined(__clang__) && defined(__has_builtin)
#if !__has_builtin(__builtin_source_location)

#include <cstdint>

namespace std {

struct source_location {
    static constexpr source_location current(const char* file = __builtin_FILE(),
                                             const char* function = __builtin_FUNCTION(),
                                             std::uint_least32_t line = __builtin_LINE(),
                                             std::uint_least32_t column = __builtin_COLUMN()) noexcept {
        source_location location;
        location.m_file = file;
        location.m_function = function;
        location.m_line = line;
        location.m_column = column;
        return location;
    }

    constexpr source_location() noexcept = default;
    constexpr std::uint_least32_t line() const noexcept { return m_line; }
    constexpr std::uint_least32_t column() const noexcept { return m_column; }
    constexpr const char* file_name() const noexcept { return m_file; }
    constexpr const char* function_name() const noexcept { return m_function; }

private:
    const char* m_file = "";
    const char* m_function = "";
    std::uint_least32_t m_line = 0;
    std::uint_least32_t m_column = 0;
};

} // namespace std

#endif
#endif
