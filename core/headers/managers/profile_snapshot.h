#pragma once

// A copy of what the GUI shows of the current profile, taken under the
// account controller's lock so that node-thread writes (new wallets, names,
// seed actors, a login) never change it while it is read. Empty without a
// current profile. Holds no key.

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "chain/actor.h"
#include "chain/actor_id.h"

struct ProfileSnapshot {
    // The profile's own actors in the profile's order.
    std::vector<std::pair<ActorId, ActorType>> actors;
    ActorId main;
    ActorId system;
    std::unordered_map<ActorId, std::string> wallet_names;

    bool empty() const { return actors.empty(); }
};
