#pragma once

// The records of the push service: one row of the network's "Pellam"
// vector, the custom part of a registration, and a registered device.

#include <compare>
#include <cstdint>
#include <set>
#include <string>

#include "chain/actor_id.h"
#include "utils/ostrel_magic.h"

struct PellamCustom {
    // Actors whose rows cause no push to the device.
    std::set<ActorId> ignored;

    OSTREL_REFLECT(PellamCustom, ignored)
};

struct PellamData {
    std::string id;
    std::uint64_t timestamp = 0;
    ActorId actor;
    ActorId owner;
    std::string file_id;
    std::string os;
    std::string token;
    std::string custom; // compact JSON of a PellamCustom

    OSTREL_REFLECT(PellamData, id, timestamp, actor, owner, file_id, os, token, custom)
};

struct PellamDevice {
    std::string os;
    std::string token;
    PellamCustom custom;

    // By os, token, then the ignored sets element by element.
    bool operator<(const PellamDevice& other) const {
        if (os != other.os) return os < other.os;
        if (token != other.token) return token < other.token;
        return custom.ignored < other.custom.ignored;
    }
};
