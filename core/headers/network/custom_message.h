#pragma once

// Payload of Custom messages: the VPN connector's own records, addressed by
// an actor id. A define list of 2: read as far as it reaches, the id taken as
// it is, so a peer's text passes through to the connector unchanged.

#include <string>

#include <QMetaType>

#include "chain/actor_id.h"
#include "utils/ostrel_magic.h"

struct CustomMessage {
    ActorId actor;
    std::string data;

    OSTREL_REFLECT(CustomMessage, actor, data)
    OSTREL_DEFINE_LIST(CustomMessage)
};

Q_DECLARE_METATYPE(CustomMessage)
