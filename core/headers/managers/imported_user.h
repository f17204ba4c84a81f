#pragma once

// The record a profile export carries to another device: the profile's
// keys, imported actors and wallet names with its dates. Its JSON form is
// sealed under the credentials hash before it leaves the node; it holds
// secret keys, so a failed read never logs its input.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "chain/actor.h"
#include "chain/actor_id.h"
#include "utils/ostrel_magic.h"

struct ImportedUser {
    std::uint64_t date_ = 0; // time of the export, ms since 1970
    ActorId system_;
    ActorId main_;
    std::vector<Actor<KeyPrivate>> actors_;
    std::vector<Actor<KeyPrivate>> imports_;
    std::unordered_map<ActorId, std::string> wallet_names_;
    std::uint64_t creation_date_ = 0;
    std::uint64_t modified_date_ = 0;

    OSTREL_REFLECT(ImportedUser, date_, system_, main_, actors_, imports_, wallet_names_, creation_date_,
                   modified_date_)
};
