#pragma once

// How content and names written into the store are protected: the kind
// (also the int kind argument of the controller's write operations) and the
// data each kind needs.

#include <array>
#include <cstdint>
#include <variant>

#include "chain/actor_id.h"
#include "utils/ostrel_magic.h"

namespace Dfs {

enum class DataSecurity : std::int32_t {
    None = 0,
    Self = 111,  // sealed by an actor for itself
    Actor = 222, // sealed from one actor to another
    Key = 333,   // a symmetric key
};
OSTREL_REFLECT_ENUM(DataSecurity, None, Self, Actor, Key)

struct DataSecuritySelf {
    ActorId actor_id;
};

struct DataSecurityActor {
    ActorId sender_id;
    ActorId receiver_id;
};

struct DataSecurityKey {
    std::array<std::uint8_t, 32> key{};
};

// Index 0 means no security; the alternative must match the kind.
using DataSecurityVariant = std::variant<std::monostate, DataSecuritySelf, DataSecurityActor, DataSecurityKey>;

} // namespace Dfs
