#pragma once

// The node's chat service. A member learns of a chat through an invite file
// sealed for the member's main actor in the folder ":DApp:Chat:Invite"; the
// service opens it, records the chat in the private "MyChats" vector,
// removes the invite, posts a join notice and registers the device for the
// chat's pushes. The store's events become the node's chat signals.

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <QMetaObject>

#include "chain/actor_id.h"
#include "dfs/dir_row.h"
#include "managers/chat_records.h"
#include "utils/db_connector.h"

class OstrelNode;

class ChatManager {
public:
    explicit ChatManager(OstrelNode* node);
    ~ChatManager();
    ChatManager(const ChatManager&) = delete;
    ChatManager& operator=(const ChatManager&) = delete;

    std::optional<Dfs::DirRow> my_chats_row();
    std::optional<Dfs::DirRow> my_chats_row_or_create();
    std::optional<Chat::Chat> find_chat(const ActorId& owner_id, const std::string& file_id) const;
    std::optional<bool> add_chat(const Chat::Chat& chat);
    std::optional<bool> send_message(const ActorId& owner_id, const std::string& file_id, const Chat::Message& message);
    bool process_invite(const ActorId& owner, const Dfs::DirRow& dir_row);

    std::vector<Chat::Chat> chats() const;

private:
    void on_downloaded_invites(const ActorId& owner, const Dfs::DirRow& row);
    void on_ready();
    void on_downloaded_chats(const ActorId& owner, const Dfs::DirRow& row);
    void on_row_added(const ActorId& owner, const Dfs::DirRow& row, const DbRow& added);
    void on_row_removed(const ActorId& owner, const Dfs::DirRow& row, const DbRow& removed);
    // The chats of the list a row of (owner, file) belongs to.
    std::vector<Chat::Chat> matching(const ActorId& owner, const std::string& file_id) const;
    ActorId actor() const;

    OstrelNode* m_node;
    // The reactions run on the store's threads, ready on the node's.
    mutable std::recursive_mutex m_mutex;
    ActorId m_actor;
    std::vector<Chat::Chat> m_chats;
    std::vector<QMetaObject::Connection> m_connections;
};
