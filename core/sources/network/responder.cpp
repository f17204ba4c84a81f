/*
 * Sends an already packed message through the network manager; without a manager, or when
 * check_send refuses, the result is empty.
 */
#include "network/responder.h"

#include "network/network_manager.h"

std::string Responder::send_packed(const std::string& packed, MessageType message_type, SendMode mode,
                                   MessageStatus status) const {
    if (!network_manager || !network_manager->check_send(message_type, mode, status, *this)) return {};
    return network_manager->send_data(packed, message_type, mode, status, *this);
}
