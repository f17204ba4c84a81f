/*
 * Keeps the chats of the user's main actor in memory, stores each one as a row in a MyChats
 * collection and turns file events into chat signals of the node. An invite arrives as an
 * encrypted file, through a download or the scan in on_ready, and process_invite opens it, stores
 * the chat with add_chat, sends a join notice and subscribes. Messages go out through
 * send_message, and rows that come in are matched to known chats before they are signalled.
 * m_mutex guards the actor and the chat list, a second mutex guards the cached MyChats row, and
 * signals are sent with neither held.
 */
#include "managers/chat_manager.h"

#include "chain/actor_index.h"
#include "dfs/dfs_controller.h"
#include "dfs/dfs_utils.h"
#include "dfs/dirs_file.h"
#include "managers/account_controller.h"
#include "managers/ostrel_node.h"
#include "managers/pellam_manager.h"
#include "utils/dbrow_convert.h"
#include "utils/encoding.h"
#include "utils/json_convert.h"
#include "utils/logs_manager.h"

namespace {

using Dfs::Tables::DirsFile::ActorSpace::read_rows_since;

// The process-wide MyChats row once found; filled when its file id and name
// are both set, never cleared.
std::mutex g_cache_mutex;
Dfs::DirRow g_my_chats;

std::optional<Dfs::DirRow> cached_my_chats() {
    std::lock_guard lock(g_cache_mutex);
    if (g_my_chats.file_id.empty() || g_my_chats.name.empty()) return std::nullopt;
    return g_my_chats;
}

Dfs::DataSecurityVariant chat_security(const Chat::Chat& chat) {
    // An owner-only chat has no chat key, which monostate expresses. Sending and reading back both
    // take their security from here, so the two sides agree.
    if (chat.chat.chat_type == Chat::kOwnerOnlyChat) return std::monostate{};
    return Dfs::DataSecurityKey{chat.chat_key};
}

std::string text_of(const Cryptography::Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

} // namespace

ChatManager::ChatManager(OstrelNode* node) : m_node(node) {
    DfsController* dfs = node ? node->dfs_controller() : nullptr;
    // Without a node or its file controller nothing is connected, and the object receives no
    // events.
    if (!dfs) return;
    // Direct connections run the handlers in the thread that emits the signal, which is why the
    // shared members need a mutex.
    m_connections.push_back(QObject::connect(
        dfs, &DfsController::downloaded, node,
        [this](ActorId owner, Dfs::DirRow row) { on_downloaded_invites(owner, row); }, Qt::DirectConnection));
    m_connections.push_back(
        QObject::connect(node, &OstrelNode::ready, node, [this] { on_ready(); }, Qt::DirectConnection));
    // Connected after the invite handler on the same signal. Qt calls slots in the order of
    // connection, so a chat accepted from a download is already in m_chats when this one runs.
    m_connections.push_back(QObject::connect(
        dfs, &DfsController::downloaded, node,
        [this](ActorId owner, Dfs::DirRow row) { on_downloaded_chats(owner, row); }, Qt::DirectConnection));
    m_connections.push_back(QObject::connect(
        dfs, &DfsController::vectorRowAdded, node,
        [this](ActorId owner, Dfs::DirRow row, DbRow added) { on_row_added(owner, row, added); },
        Qt::DirectConnection));
    m_connections.push_back(QObject::connect(
        dfs, &DfsController::vectorRowRemoved, node,
        [this](ActorId owner, Dfs::DirRow row, DbRow removed) { on_row_removed(owner, row, removed); },
        Qt::DirectConnection));
}

ChatManager::~ChatManager() {
    // The connections are bound to the node, not to this object, while the lambdas hold this. Left
    // connected, they would call into a destroyed manager.
    for (const auto& connection : m_connections) QObject::disconnect(connection);
}

ActorId ChatManager::actor() const {
    std::lock_guard lock(m_mutex);
    return m_actor;
}

std::vector<Chat::Chat> ChatManager::chats() const {
    std::lock_guard lock(m_mutex);
    return m_chats;
}

std::optional<Dfs::DirRow> ChatManager::my_chats_row() {
    if (auto cached = cached_my_chats()) return cached;
    AccountController* accounts = m_node->account_controller();
    DfsController* dfs = m_node->dfs_controller();
    if (!accounts || !dfs || !accounts->has_current_profile()) return std::nullopt;
    const auto main = accounts->current_profile().main();
    if (!main) return std::nullopt;
    const Actor<KeyPrivate> owner = main->get();
    {
        std::lock_guard lock(m_mutex);
        // Noting the actor here is a side effect others depend on: my_chats_row_or_create reads it
        // back through actor().
        m_actor = owner.id_;
    }
    const auto rows = read_rows_since(dfs->dirs_db(), owner.id_, 0, "");
    if (!rows) return std::nullopt;
    for (const Dfs::DirRow& row : *rows) {
        // The cheap folder test comes first, as each name that passes it has to be decrypted.
        if (!row.folder || *row.folder != ":Vector") continue;
        const auto sealed = Utils::from_base64url(row.name);
        if (!sealed) continue;
        // Names are stored sealed, so the row cannot be looked up by its plain name. Each
        // candidate is opened with the key of the main actor and compared; one that does not
        // decode or open is skipped.
        const auto opened = owner.key_.decrypt(
            Cryptography::ByteView(reinterpret_cast<const std::uint8_t*>(sealed->data()), sealed->size()));
        if (!opened || text_of(*opened) != Chat::kMyChats) continue;
        std::lock_guard lock(g_cache_mutex);
        g_my_chats = row;
        return row;
    }
    return std::nullopt;
}

std::optional<Dfs::DirRow> ChatManager::my_chats_row_or_create() {
    if (auto row = my_chats_row()) return row;
    DfsController* dfs = m_node->dfs_controller();
    const ActorId network = m_node->network_id();
    if (!dfs || network.is_empty()) return std::nullopt;
    // The template belongs to the network's actor, and the new collection is linked to it by file
    // id. Until the network id and template are known, nothing is created and the caller gets
    // nullopt.
    const auto templ = dfs->find_by_name(network, Chat::kMyChats, ":CollectionTemplate");
    if (!templ) return std::nullopt;
    const ActorId owner = actor();
    if (owner.is_empty()) return std::nullopt;
    const auto created = dfs->create_collection_by_link(owner, owner, Chat::kMyChats, network, templ->file_id,
                                                        Dfs::DataSecurity::Self, Dfs::DataSecuritySelf{owner});
    if (!created) return std::nullopt;
    return *created;
}

std::optional<Chat::Chat> ChatManager::find_chat(const ActorId& owner_id, const std::string& file_id) const {
    // Owner and file id must both match. The result is a copy, so it stays usable after the lock
    // is released.
    std::lock_guard lock(m_mutex);
    for (const Chat::Chat& chat : m_chats)
        if (chat.owner_id == owner_id && chat.file_id == file_id) return chat;
    return std::nullopt;
}

std::optional<bool> ChatManager::add_chat(const Chat::Chat& chat) {
    const auto my_chats = my_chats_row_or_create();
    if (!my_chats) return std::nullopt;
    Chat::Chat stored = chat;
    // The random id goes only into the stored row; the chat kept in memory and signalled is the
    // one passed in.
    stored.id = Utils::random_hex(6);
    const ActorId owner = actor();
    const Dfs::DataSecurityVariant self = Dfs::DataSecuritySelf{owner};
    if (!m_node->dfs_controller()->add_vector_row(owner, my_chats->file_id, Utils::to_dbrow(stored), owner, &self,
                                                  false))
        return std::nullopt;
    {
        std::lock_guard lock(m_mutex);
        // The chat enters the list only after its row was stored, so a failed write leaves memory
        // unchanged. The result is either true or nullopt, which lets callers test the optional
        // alone.
        m_chats.push_back(chat);
    }
    // Sent outside the lock, so a slot that runs directly can call chats().
    emit m_node->chatAdded(chat);
    return true;
}

std::optional<bool> ChatManager::send_message(const ActorId& owner_id, const std::string& file_id,
                                              const Chat::Message& message) {
    const auto chat = find_chat(owner_id, file_id);
    if (!chat) return std::nullopt;
    const ActorId me = actor();
    // Only the owner may write to an owner-only chat; anyone else gets nullopt before a row is
    // made.
    if (chat->chat.chat_type == Chat::kOwnerOnlyChat && !(chat->owner_id == me)) return std::nullopt;
    const Dfs::DataSecurityVariant security = chat_security(*chat);
    // Index 0 is taken as the case without a chat key and is passed on as a null pointer.
    const Dfs::DataSecurityVariant* given = security.index() == 0 ? nullptr : &security;
    if (!m_node->dfs_controller()->add_vector_row(owner_id, file_id, Utils::to_dbrow(message), me, given, true))
        return std::nullopt;
    return true;
}

bool ChatManager::process_invite(const ActorId& owner, const Dfs::DirRow& dir_row) {
    // Callers hand in any row they come across, so the filter sits here: a row outside the invite
    // folder or without encryption is not an invite.
    if (!dir_row.folder || *dir_row.folder != Chat::kInviteFolder || !dir_row.encryption) return false;
    AccountController* accounts = m_node->account_controller();
    DfsController* dfs = m_node->dfs_controller();
    ActorIndex* index = m_node->actor_index();
    if (!accounts || !dfs || !index || !accounts->has_current_profile()) return false;
    const auto content = Dfs::read_stored_file(owner, dir_row.file_id);
    if (!content) return false;
    // The invite is opened with the user's own private key and the inviter's public key, so the
    // inviter has to be found in the index first.
    const auto inviter = index->get_actor(dir_row.actor_id, true);
    if (!inviter) return false;
    const auto main = accounts->current_profile().main();
    if (!main) return false;
    const Actor<KeyPrivate> me = main->get();
    const auto opened = me.key_.decrypt_from(Cryptography::ByteView(content->data(), content->size()),
                                             inviter->key_.public_key());
    if (!opened) return false;
    const auto invite = Utils::from_json<Chat::ChatInvite>(text_of(*opened));
    if (!invite) return false;

    Chat::Chat chat;
    chat.owner_id = invite->owner_id;
    chat.file_id = invite->file_id;
    chat.chat.chat_type = invite->chat_type;
    chat.chat.peer_id = dir_row.actor_id;
    chat.chat_key = invite->chat_key;
    {
        std::lock_guard lock(m_mutex);
        // add_chat stores under actor(), which may still be unset when the MyChats row comes from
        // the cache.
        if (m_actor.is_empty()) m_actor = me.id_;
    }
    // If the chat could not be stored, the invite file is left in place and on_ready can try it
    // again. It is removed only after the chat has been stored.
    if (!add_chat(chat)) return false;
    (void)dfs->remove_file(owner, dir_row.file_id);

    // The notice follows add_chat because send_message only knows chats in m_chats. Its result is
    // ignored: in an owner-only chat of someone else it is refused, and the invite still counts as
    // accepted.
    Chat::Message notice;
    notice.id = Utils::random_hex(6);
    notice.message.type = Chat::kJoinNotice;
    notice.message.data = me.id_.text();
    (void)send_message(chat.owner_id, chat.file_id, notice);

    if (PellamManager* pellam = m_node->pellam_manager())
        (void)pellam->subscribe(chat.owner_id, chat.file_id, json_convert::to_json_string(PellamCustom{{me.id_}}));
    return true;
}

void ChatManager::on_downloaded_invites(const ActorId& owner, const Dfs::DirRow& row) {
    if (!(owner == actor())) return;
    const auto my_chats = my_chats_row();
    // The arrival of the user's own MyChats file means that the chats are loaded. Every other file
    // of this actor is tried as an invite.
    if (my_chats && my_chats->file_id == row.file_id) {
        emit m_node->chatsLoaded();
        return;
    }
    (void)process_invite(owner, row);
}

void ChatManager::on_ready() {
    AccountController* accounts = m_node->account_controller();
    DfsController* dfs = m_node->dfs_controller();
    if (!accounts || !dfs || !accounts->has_current_profile()) return;
    const auto main = accounts->current_profile().main();
    if (!main) return;
    const ActorId owner = main->get().id_;
    // Picks up invites that were stored before the node was ready. The rows are read up front, so
    // removing an accepted invite does not disturb the loop.
    const auto rows = read_rows_since(dfs->dirs_db(), owner, 0, "");
    if (!rows) return;
    for (const Dfs::DirRow& row : *rows) (void)process_invite(owner, row);
}

void ChatManager::on_downloaded_chats(const ActorId& owner, const Dfs::DirRow& row) {
    // Copies are collected under the lock and signalled after it, since a slot may call back into
    // this manager.
    std::vector<Chat::Chat> updated;
    {
        std::lock_guard lock(m_mutex);
        for (const Chat::Chat& chat : m_chats)
            if (chat.owner_id == owner || chat.file_id == row.file_id) updated.push_back(chat);
    }
    for (const Chat::Chat& chat : updated) emit m_node->chatUpdated(chat);
}

std::vector<Chat::Chat> ChatManager::matching(const ActorId& owner, const std::string& file_id) const {
    std::vector<Chat::Chat> found;
    std::lock_guard lock(m_mutex);
    for (const Chat::Chat& chat : m_chats) {
        // The given owner may be either side of the chat, its owner or its peer, but the file id
        // must match as well. Another file of the same peer therefore matches nothing.
        const bool member = chat.owner_id == owner || (chat.chat.peer_id && *chat.chat.peer_id == owner);
        if (member && chat.file_id == file_id) found.push_back(chat);
    }
    return found;
}

void ChatManager::on_row_added(const ActorId& owner, const Dfs::DirRow& row, const DbRow& added) {
    const auto status = added.find("status");
    // Only rows with status "1" go on; a row without a status is dropped as well.
    if (status == added.end() || status->second != "1") return;
    // Stands before the id check, so a missing id is logged only for rows that belong to a known
    // chat.
    const std::vector<Chat::Chat> chats = matching(owner, row.file_id);
    if (chats.empty()) return;
    // A message row without its id cannot be read back.
    const auto id = added.find("id");
    if (id == added.end()) {
        LOG_MESSAGE(LogLevel::Warning, "[Chat] A row of {}/{} without an id is left out", owner, row.file_id);
        return;
    }
    for (const Chat::Chat& chat : chats) {
        // The message is built from the row read back with the security of the chat, not from the
        // row that came with the signal. If it is not found or does not convert, no signal is sent
        // for it.
        const auto found = m_node->dfs_controller()->find_collection_row(owner, row.file_id, id->second,
                                                                         chat_security(chat), Dfs::FileType::Vector);
        if (!found) {
            LOG_MESSAGE(LogLevel::None, "[Chat] Row {} of {}/{} not read back", id->second, owner, row.file_id);
            return;
        }
        const auto message = Utils::from_dbrow<Chat::Message>(*found);
        if (!message) return;
        emit m_node->messageAdded(owner, row.file_id, *message);
    }
}

void ChatManager::on_row_removed(const ActorId& owner, const Dfs::DirRow& row, const DbRow& removed) {
    const auto id = removed.find("id");
    // Unlike an added row, a removed one without an id is still signalled, with an empty text in
    // its place.
    const std::string text = id == removed.end() ? std::string() : id->second;
    for (const Chat::Chat& chat : matching(owner, row.file_id)) {
        (void)chat;
        emit m_node->messageRemoved(owner, row.file_id, text);
    }
}
