// The chat service: invites sealed for the main actor, the MyChats list,
// join notices and the chat signals the store's events become.

#include "managers/chat_manager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chain/actor_index.h"
#include "core/managers/network_fixture.h"
#include "dfs/dirs_file.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "utils/dbrow_convert.h"
#include "utils/json_convert.h"

namespace {

using node_test::NetworkNode;
using test_support::TempDir;

// Runs the chat service on a node built in a temporary folder and checks both what it stores and
// what it signals. ChatRig publishes the network records, creates a second actor as the inviter
// and gathers the node's chat signals in vectors. A test makes a chat vector with room(), seals an
// invite to it with invite(), sets the row's encryption flag and passes the row to process_invite.
// The result is then read back through rows() and the gathered signals. The rooms, the invites and
// the expected values share the one key built here.
std::array<std::uint8_t, 32> chat_key() {
    std::array<std::uint8_t, 32> key{};
    // Gives the bytes 1 to 32, each different, so a key that lost or swapped bytes on its way
    // through an invite would fail the later comparison.
    for (std::size_t i = 0; i < key.size(); ++i) key[i] = static_cast<std::uint8_t>(i + 1);
    return key;
}

TEST(ChatRecords, JsonKeysComeInTheirOrder) {
    Chat::Chat chat;
    chat.owner_id = ActorId(std::string(40, 'a'));
    chat.file_id = "f";
    chat.chat.chat_type = Chat::kOwnerOnlyChat;
    chat.chat.peer_id = ActorId(std::string(40, 'b'));
    const std::string json = json_convert::to_json_string(chat);
    // With a start position of 0, rfind can match only at index 0, so this checks the beginning of
    // the text rather than a find anywhere.
    EXPECT_EQ(json.rfind(R"({"id":"","chat_key":")", 0), 0u) << json;
    // The owner-only type is written as the number 2, and owner_id must follow directly after the
    // nested chat object.
    EXPECT_NE(json.find(R"("chat":{"peer_id":")" + std::string(40, 'b') + R"(","chat_type":2},"owner_id")"),
              std::string::npos)
        << json;
    // Types read from numbers or decimal texts.
    const auto invite = Utils::from_json<Chat::ChatInvite>(R"({"chat_type":"2","file_id":"x"})");
    // The text "2" parses to the same type as the number would, and the fields left out do not
    // fail the parse. A word such as "two" fails the whole invite.
    ASSERT_TRUE(invite);
    EXPECT_EQ(invite->chat_type, Chat::kOwnerOnlyChat);
    EXPECT_FALSE(Utils::from_json<Chat::ChatInvite>(R"({"chat_type":"two"})"));
}

// The signal handlers capture this, so a rig has to stay at the address where it was built and
// must not be copied or moved.
struct ChatRig {
    explicit ChatRig(const std::filesystem::path& folder) : n(folder), dir(folder) {
        records = n.publish_all();
        // The inviter's public half is then added to the node's actor index. Without a known
        // sender process_invite leaves an invite alone, as the last test shows.
        inviter = n.accounts().create_wallet(ActorId(), "inviter");
        (void)n.node().actor_index()->add_actor(inviter.public_actor());
        QObject::connect(&n.node(), &OstrelNode::chatAdded, [this](Chat::Chat chat) { added.push_back(chat); });
        QObject::connect(&n.node(), &OstrelNode::messageAdded,
                         [this](ActorId, std::string, Chat::Message message) { messages.push_back(message); });
        QObject::connect(&n.node(), &OstrelNode::messageRemoved,
                         [this](ActorId, std::string, std::string id) { removed.push_back(id); });
    }

    // A chat vector of the network actor, sealed with the chat key.
    Dfs::DirRow room(const std::string& name, bool owner_only) {
        const auto t = node_test::keyed_template(name, "id", {"message"});
        // An owner-only room is stored without data security, so its rows are read with an empty
        // security value. Any other room needs the chat key for writing and reading.
        const auto row = owner_only ? n.dfs().create_vector(n.network, n.network, name, t, Dfs::DataSecurity::None, {})
                                    : n.dfs().create_vector(n.network, n.network, name, t, Dfs::DataSecurity::Key,
                                                            Dfs::DataSecurityKey{chat_key()});
        EXPECT_TRUE(row);
        return *row;
    }

    // The inviter's invite, sealed for the main actor, in the main actor's space.
    Dfs::DirRow invite(const Dfs::DirRow& room, std::optional<Chat::ChatType> type, const std::string& name) {
        // The chat key travels inside the JSON, which is why the whole text is sealed before it is
        // stored. A type of nullopt stands for an ordinary chat.
        Chat::ChatInvite invite{n.network, room.file_id, type, chat_key()};
        const std::string json = json_convert::to_json_string(invite);
        const auto main_key = n.accounts().current_profile().main()->get().key_.public_key();
        const auto sealed = inviter.key_.encrypt_to(
            Cryptography::ByteView(reinterpret_cast<const std::uint8_t*>(json.data()), json.size()), main_key);
        EXPECT_TRUE(sealed);
        const auto path = dir / name;
        node_test::write_text(path, std::string(sealed->begin(), sealed->end()));
        // The file goes into the main actor's space but under the inviter's id, and the returned
        // row carries that id as its actor_id.
        auto row = n.dfs().load_file(n.main, inviter.id_, path, Chat::kInviteFolder, name, 0, nullptr);
        EXPECT_TRUE(row);
        return *row;
    }

    // A lookup that fails comes back as an empty list, the same as a vector without rows.
    std::vector<DbRow> rows(const ActorId& owner, const std::string& file_id, const Dfs::DataSecurityVariant& security) {
        auto found = n.dfs().collection_rows(owner, file_id, "", {}, security, Dfs::FileType::Vector);
        return found ? *found : std::vector<DbRow>{};
    }

    NetworkNode n;
    std::filesystem::path dir;
    node_test::NetworkRecords records;
    Actor<KeyPrivate> inviter;
    std::vector<Chat::Chat> added;
    std::vector<Chat::Message> messages;
    std::vector<std::string> removed;
};

TEST(ChatInvites, AnAcceptedInviteJoinsTheChatOnce) {
    node_test::run_isolated([] {
        TempDir dir;
        ChatRig rig(dir.path());
        ChatManager& chats = *rig.n.node().chat_manager();
        const Dfs::DirRow room = rig.room("Room", false);
        Dfs::DirRow invite = rig.invite(room, std::nullopt, "invite-1");
        EXPECT_EQ(invite.actor_id, rig.inviter.id_);

        // Without the encryption flag the row is no invite.
        EXPECT_FALSE(chats.process_invite(rig.n.main, invite));
        // The flag is set by hand on the local row, and it is the only change between the refused
        // call and the accepted one.
        invite.encryption = true;
        ASSERT_TRUE(chats.process_invite(rig.n.main, invite));

        ASSERT_EQ(rig.added.size(), 1u);
        EXPECT_EQ(rig.added[0].id, "");
        EXPECT_EQ(rig.added[0].owner_id, rig.n.network);
        EXPECT_EQ(rig.added[0].file_id, room.file_id);
        // The invite itself names the network actor as owner. The peer is the actor who sent the
        // invite, taken from the row.
        EXPECT_EQ(rig.added[0].chat.peer_id, rig.inviter.id_);
        EXPECT_EQ(rig.added[0].chat_key, chat_key());
        ASSERT_TRUE(chats.find_chat(rig.n.network, room.file_id));

        // One MyChats row, its id 6 lower-case hex digits.
        const auto my_chats = chats.my_chats_row();
        ASSERT_TRUE(my_chats);
        const auto listed = rig.rows(rig.n.main, my_chats->file_id, Dfs::DataSecuritySelf{rig.n.main});
        ASSERT_EQ(listed.size(), 1u);
        EXPECT_EQ(listed[0].at("id").size(), 6u);
        EXPECT_EQ(listed[0].at("id").find_first_not_of("0123456789abcdef"), std::string::npos);
        EXPECT_EQ(listed[0].at("file_id"), room.file_id);

        // The join notice, sealed with the chat key, and its signal.
        const auto posted = rig.rows(rig.n.network, room.file_id, Dfs::DataSecurityKey{chat_key()});
        // Joining posts exactly one row to the room, and its message column holds JSON with type 3
        // and the new member's id as data.
        ASSERT_EQ(posted.size(), 1u);
        EXPECT_EQ(posted[0].at("message"), R"({"type":3,"data":")" + rig.n.main.text() + R"("})");
        {
            // Fetches the same row singly by its id and converts it to a Message. The captured log
            // is printed if the conversion fails.
            const auto back = rig.n.dfs().find_collection_row(rig.n.network, room.file_id, posted[0].at("id"),
                                                              Dfs::DataSecurityKey{chat_key()}, Dfs::FileType::Vector);
            ASSERT_TRUE(back) << static_cast<int>(back.error());
            test_support::LogCapture log;
            EXPECT_TRUE(Utils::from_dbrow<Chat::Message>(*back)) << log.text();
        }
        // The member's own join notice also comes back as a messageAdded signal, so the count
        // starts at 1 for the checks below.
        ASSERT_EQ(rig.messages.size(), 1u);
        EXPECT_EQ(rig.messages[0].message.type, Chat::kJoinNotice);
        EXPECT_EQ(rig.messages[0].message.data, rig.n.main.text());

        // The invite is consumed: a second look does not take it again.
        EXPECT_FALSE(rig.n.dfs().find_by_name(rig.n.main, "invite-1", Chat::kInviteFolder));
        // The row passed in is unchanged, flag included, so the refusal comes from what the node
        // now holds.
        EXPECT_FALSE(chats.process_invite(rig.n.main, invite));
        EXPECT_EQ(rig.added.size(), 1u);
        // No device token: the push registration writes nothing.
        EXPECT_TRUE(rig.rows(rig.n.network, rig.records.pellam->file_id, {}).empty());

        // A peer's removal of a message is told with its id; a row of status
        // "0" adds no message, and a row of another vector is not this chat's.
        DbRow tomb = posted[0];
        tomb["status"] = "0";
        // Emitting the store's signals directly stands in for a peer's change. The count stays at
        // 1, the join notice alone.
        emit rig.n.dfs().vectorRowAdded(rig.n.network, room, tomb);
        EXPECT_EQ(rig.messages.size(), 1u);
        emit rig.n.dfs().vectorRowRemoved(rig.n.network, room, tomb);
        ASSERT_EQ(rig.removed.size(), 1u);
        EXPECT_EQ(rig.removed[0], posted[0].at("id"));
        // Only the file id differs while owner and row stay the same, so the removal must be
        // matched by file id too.
        Dfs::DirRow elsewhere = room;
        elsewhere.file_id = std::string(64, '1');
        emit rig.n.dfs().vectorRowRemoved(rig.n.network, elsewhere, tomb);
        EXPECT_EQ(rig.removed.size(), 1u);
    });
}

TEST(ChatInvites, AnOwnerOnlyChatOfAnotherOwnerTakesNoPostFromTheMember) {
    node_test::run_isolated([] {
        TempDir dir;
        ChatRig rig(dir.path());
        ChatManager& chats = *rig.n.node().chat_manager();
        const Dfs::DirRow room = rig.room("News", true);
        Dfs::DirRow invite = rig.invite(room, Chat::kOwnerOnlyChat, "invite-2");
        invite.encryption = true;
        ASSERT_TRUE(chats.process_invite(rig.n.main, invite));
        EXPECT_EQ(rig.added.size(), 1u);
        // Accepting the invite still adds the chat, but no join notice is written, because only
        // the owner may post here.
        EXPECT_TRUE(rig.rows(rig.n.network, room.file_id, {}).empty());
        Chat::Message message;
        message.id = "abcdef";
        // The chat is known by now, so this refusal is about the member's right to post, while the
        // next one is about an unknown file id.
        EXPECT_FALSE(chats.send_message(rig.n.network, room.file_id, message));
        EXPECT_FALSE(chats.send_message(rig.n.network, std::string(64, '0'), message)); // no such chat
        EXPECT_TRUE(rig.messages.empty());
    });
}

TEST(ChatInvites, AnInviteFromAnUnknownActorWaitsAndTheListsDownloadIsTold) {
    node_test::run_isolated([] {
        TempDir dir;
        ChatRig rig(dir.path());
        ChatManager& chats = *rig.n.node().chat_manager();
        int loaded = 0;
        QObject::connect(&rig.n.node(), &OstrelNode::chatsLoaded, [&] { ++loaded; });
        const Dfs::DirRow room = rig.room("Room", false);
        Dfs::DirRow invite = rig.invite(room, std::nullopt, "invite-3");
        invite.encryption = true;
        // Changes the sender on the local copy only. The stored file keeps the inviter as its
        // author.
        invite.actor_id = ActorId(std::string(40, '7')); // not stored here
        EXPECT_FALSE(chats.process_invite(rig.n.main, invite));
        EXPECT_TRUE(rig.added.empty());
        EXPECT_TRUE(rig.n.dfs().find_by_name(rig.n.main, "invite-3", Chat::kInviteFolder)); // it stays

        // Once MyChats exists, its download is told and is no invite.
        ASSERT_TRUE(chats.my_chats_row_or_create());
        // The plain lookup must now find the list that the call above created, and its row is what
        // the download signal carries.
        const auto my_chats = chats.my_chats_row();
        ASSERT_TRUE(my_chats);
        emit rig.n.dfs().downloaded(rig.n.main, *my_chats);
        EXPECT_EQ(loaded, 1);
    });
}

} // namespace
