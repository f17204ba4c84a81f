#pragma once

#include <cstdint>

#include "utils/ostrel_magic.h"

// How much of the distributed file store the node keeps; stored in
// ".settings" as a number.
enum class DfsMode : std::int32_t {
    Full = 0,
    Light = 1,
};
OSTREL_REFLECT_ENUM(DfsMode, Full, Light)
