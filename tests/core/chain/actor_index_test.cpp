// The actor store the profile and the DAG use: its files, its table, the
// known ids and the network id.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <sodium.h>
#include <unistd.h>

#include "chain/actor_index.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "utils/db_connector.h"

namespace {

namespace fs = std::filesystem;
using test_support::CurrentDirGuard;
using test_support::LogCapture;
using test_support::TempDir;

class Sodium : public testing::Environment {
public:
    // sodium_init returns 0 the first time and 1 when the library is already initialised, so both
    // count as success.
    void SetUp() override { ASSERT_GE(sodium_init(), 0); }
};
// GoogleTest takes ownership of the environment, so nothing here deletes it. The registration runs
// during static initialisation, before main starts the tests.
[[maybe_unused]] testing::Environment* const sodium = testing::AddGlobalTestEnvironment(new Sodium);

// The key pair is generated in full, but the result carries just the id, the type and the public
// half.
Actor<KeyPublic> public_actor(ActorType type = ActorType::User) {
    Actor<KeyPrivate> actor;
    actor.create(type);
    Actor<KeyPublic> out;
    out.id_ = actor.id_;
    out.type_ = actor.type_;
    out.key_ = KeyPublic(actor.key_.public_key_);
    return out;
}

std::string read_text(const fs::path& path) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec) return {};
    std::string content(static_cast<std::size_t>(size), '\0');
    std::ifstream in(path, std::ios::binary);
    in.read(content.data(), static_cast<std::streamsize>(content.size()));
    return content;
}

TEST(ActorJsonArray, FileFormRoundTrip) {
    const auto actor = public_actor(ActorType::Service);
    const std::string json = actor.toJsonArray();
    const std::string head = "[\"" + actor.id_.text() + "\",2,\"";
    ASSERT_EQ(json.substr(0, head.size()), head);
    // The key's 32 bytes are 256 bits, which take 43 base64 characters of 6 bits when the padding
    // is left out. The other 2 are the closing quote and bracket.
    EXPECT_EQ(json.size(), head.size() + 43 + 2);
    EXPECT_EQ(json.find('='), std::string::npos);
    const auto back = Actor<KeyPublic>::fromJson(json);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back.value().id_, actor.id_);
    EXPECT_EQ(back.value().type_, ActorType::Service);
    EXPECT_EQ(back.value().key_.public_key_, actor.key_.public_key_);
    // Elements after the third are ignored.
    EXPECT_TRUE(Actor<KeyPublic>::fromJson(json.substr(0, json.size() - 1) + ",5]").has_value());
}

TEST(ActorJsonArray, Rejections) {
    const std::string id(40, 'a');
    EXPECT_EQ(Actor<KeyPublic>::fromJson("").error(), "[Actor] json is empty");
    for (const char* bad : {"{}", "[1,2]", "not json", "\"x\""}) EXPECT_EQ(Actor<KeyPublic>::fromJson(bad).error(), "?1");
    EXPECT_EQ(Actor<KeyPublic>::fromJson("[\"" + id + "\",0,\"***\"]").error(), "Invalid base64 in public key");
    // A malformed id leaves fromJson as an exception while the other rejections come back as an
    // error value, so a caller has to handle both.
    EXPECT_THROW(static_cast<void>(Actor<KeyPublic>::fromJson("[\"xyz\",0,\"AAAA\"]")), ActorIdException);
    // An id element that is not a text reads as the empty text, the zero id.
    EXPECT_TRUE(Actor<KeyPublic>::fromJson("[1,0,\"AAAA\"]")->id_.is_empty());
    // A type that is not a number reads as User; a short key is zero-filled.
    const auto read = Actor<KeyPublic>::fromJson("[\"" + id + "\",\"x\",\"AQ\"]");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read.value().type_, ActorType::User);
    // "AQ" holds the six-bit values 0 and 16, whose first eight bits are 00000001: one byte of
    // value 1, with zeros behind it.
    EXPECT_EQ(read.value().key_.public_key_[0], 1);
    EXPECT_EQ(read.value().key_.public_key_[1], 0);
}

TEST(ActorJsonArrayDeathTest, AnEmptyActorHasNoFileForm) {
    // A death test matches its pattern against the child's standard error, so standard output is
    // redirected there first and the message is found on either stream.
    EXPECT_DEATH(
        {
            ::dup2(2, 1);
            static_cast<void>(Actor<KeyPublic>().toJsonArray());
        },
        "Why actor empty\\?");
}

class ActorIndexTest : public testing::Test {
protected:
    void SetUp() override { fs::create_directory("actors"); }

    TempDir folder;
    // Declared after the folder, the guard is constructed when the folder exists and destroyed
    // before it. SetUp runs after both, so "actors" is made inside the temporary folder.
    CurrentDirGuard in_folder{folder.path()};
};

TEST_F(ActorIndexTest, ANewStore) {
    // The capture has to start before the index is constructed, because the constructor writes the
    // count.
    LogCapture log;
    ActorIndex index(nullptr);
    EXPECT_NE(log.text().find("[ActorIndex] Count: 0"), std::string::npos);
    EXPECT_EQ(index.actors_count(), 0);
    EXPECT_TRUE(fs::exists("actors/actors"));
    EXPECT_TRUE(index.network_id().is_empty());
}

TEST_F(ActorIndexTest, AddedActorsAreStoredOnceAndFoundAgain) {
    const auto actor = public_actor();
    {
        ActorIndex index(nullptr);
        EXPECT_FALSE(index.exists(actor.id_));
        ASSERT_TRUE(index.add_actor(actor).has_value());
        EXPECT_TRUE(index.exists(actor.id_));
        // The last two of the 40 characters name the subfolder: an id ending in 7d is stored under
        // actors/7d/.
        const auto path = "actors/" + actor.id_.text().substr(38) + "/" + actor.id_.text();
        EXPECT_EQ(index.actor_file_path(actor.id_), path);
        EXPECT_EQ(read_text(path), actor.toJsonArray());
        // Adding a stored actor again is reported as an error, not as a silent success, and leaves
        // the count alone.
        const auto again = index.add_actor(actor);
        ASSERT_FALSE(again.has_value());
        EXPECT_EQ(static_cast<int>(again.error()), 2);
        EXPECT_EQ(index.actors_count(), 1);
        EXPECT_FALSE(index.exists(ActorId()));
    }
    ActorIndex reopened(nullptr);
    EXPECT_EQ(reopened.actors_count(), 1);
    EXPECT_EQ(reopened.actor_ids(), std::vector<ActorId>{actor.id_});
    EXPECT_TRUE(reopened.exists(actor.id_));

    DbConnector db(std::string("actors/actors"));
    ASSERT_TRUE(db.open());
    EXPECT_EQ(db.select_all("Actors"), (std::vector<DbRow>{{{"id", actor.id_.text()}, {"type", "0"}}}));
}

TEST_F(ActorIndexTest, DamagedFilesAndEmptyActorsDoNotStopAnything) {
    ActorIndex index(nullptr);
    const auto actor = public_actor();
    // An output stream creates no folders, and this actor was never added, so the test makes the
    // subfolder itself.
    fs::create_directories(fs::path(index.actor_file_path(actor.id_)).parent_path());
    std::ofstream(index.actor_file_path(actor.id_)) << "[\"nonsense\"";
    EXPECT_FALSE(index.exists(actor.id_));
    // This is sound JSON with a bad id, the case in which fromJson throws; exists has to answer
    // false instead of letting the exception out. Opening the stream again replaces the earlier
    // content.
    std::ofstream(index.actor_file_path(actor.id_)) << "[\"zz\",0,\"AAAA\"]";
    EXPECT_FALSE(index.exists(actor.id_));
    EXPECT_FALSE(index.add_actor(Actor<KeyPublic>()).has_value());
    auto keyless = actor;
    keyless.key_ = KeyPublic();
    EXPECT_FALSE(index.add_actor(keyless).has_value());
}

TEST_F(ActorIndexTest, NetworkIdIsStoredOnce) {
    ActorIndex index(nullptr);
    const ActorId first(std::string(40, '1'));
    const ActorId second(std::string(40, '2'));
    LogCapture log;
    index.set_network_id(first);
    index.set_network_id(first);
    index.set_network_id(second);
    EXPECT_EQ(index.network_id(), first);
    const auto& text = log.text();
    // The first and the last position being equal rules out a second save line, although the
    // setter was called three times.
    EXPECT_EQ(text.find("[ActorIndex] Save network id: "), text.rfind("[ActorIndex] Save network id: "));
    EXPECT_NE(text.find("Another network id: " + first.text() + " != " + second.text()), std::string::npos);
}

} // namespace
