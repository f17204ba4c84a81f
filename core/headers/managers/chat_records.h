#pragma once

// The records of the chat service: a chat of the user's chat list, the
// invite that brings it, and the messages of a chat vector. Reflected in
// their JSON key order (which differs from the member order for the chats).

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include <QMetaType>

#include "chain/actor_id.h"
#include "utils/ostrel_magic.h"

namespace Chat {

// Type 2: only the owner posts, messages are stored unencrypted.
enum class ChatType : std::int32_t {};
// Type 3: a member's join notice, whose data is the member's main actor id.
enum class MessageType : std::int32_t {};

inline constexpr ChatType kOwnerOnlyChat{2};
inline constexpr MessageType kJoinNotice{3};

inline constexpr const char* kInviteFolder = ":DApp:Chat:Invite";
inline constexpr const char* kChatFolder = ":DApp:Chat";
inline constexpr const char* kMyChats = "MyChats";

struct ChatData {
    std::optional<ChatType> chat_type;
    std::optional<ActorId> peer_id;

    OSTREL_REFLECT(ChatData, peer_id, chat_type)
};

struct Chat {
    std::string id;
    ActorId owner_id; // owner of the chat's vector
    std::string file_id;
    ChatData chat;
    std::array<std::uint8_t, 32> chat_key{};

    OSTREL_REFLECT(Chat, id, chat_key, chat, owner_id, file_id)
};

struct ChatInvite {
    ActorId owner_id;
    std::string file_id;
    std::optional<ChatType> chat_type;
    std::array<std::uint8_t, 32> chat_key{};

    OSTREL_REFLECT(ChatInvite, owner_id, file_id, chat_type, chat_key)
};

struct MessageData {
    std::optional<MessageType> type;
    std::optional<std::string> data;
    std::optional<std::string> reply_id;
    std::optional<std::uint64_t> original_timestamp;

    OSTREL_REFLECT(MessageData, type, data, reply_id, original_timestamp)
};

struct Message {
    std::string id;
    std::uint64_t timestamp = 0;
    ActorId actor;
    MessageData message;

    OSTREL_REFLECT(Message, id, timestamp, actor, message)
};

} // namespace Chat

Q_DECLARE_METATYPE(Chat::Chat)
Q_DECLARE_METATYPE(Chat::Message)
