// The full form of a profile: making, saving, reading and changing it.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>
#include <sodium.h>
#include <unistd.h>

#include "chain/actor_index.h"
#include "chain/private_profile.h"
#include "managers/ostrel_node.h"
#include "support/dag_folders.h"
#include "support/isolated.h"
#include "support/temp_dir.h"
#include "utils/hash.h"

namespace {

namespace fs = std::filesystem;
using test_support::CurrentDirGuard;
using test_support::TempDir;

// Checks that a private profile survives being created, sealed to disk, read back, repaired and
// changed, and that damaged input or a failed write is reported without harming the stored file.
// Most tests share a fixture that gives each one an empty temporary working folder, fresh actors
// and one credentials hash. Tests that need a special document open the sealed file, edit its
// JSON, seal it again and hand it to PrivateProfile, so decryption succeeds and the reader is what
// gets tested. Fatal paths run in forked children that share the folder with the parent. The last
// two tests start a node and so run in processes of their own.
class Sodium : public testing::Environment {
public:
    // sodium_init returns 0 the first time, 1 when the library is already set up and -1 on
    // failure, so anything from 0 up is good.
    void SetUp() override { ASSERT_GE(sodium_init(), 0); }
};
// Registering from a static initialiser gets the environment in place before the tests run.
// GoogleTest takes ownership of the pointer and deletes it, so nothing here may free it.
[[maybe_unused]] testing::Environment* const sodium = testing::AddGlobalTestEnvironment(new Sodium);

// Fatal lines go to stdout; death tests read stderr.
#define EXPECT_FATAL(statement, text)                                                                                  \
    EXPECT_DEATH(                                                                                                      \
        {                                                                                                              \
            ::dup2(2, 1);                                                                                              \
            statement;                                                                                                 \
        },                                                                                                             \
        text)

// A missing file and an empty one both give an empty string. Tests that compare two reads
// therefore rely on an earlier check that the file was there.
std::string read_text(const fs::path& path) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec) return {};
    std::string content(static_cast<std::size_t>(size), '\0');
    std::ifstream in(path, std::ios::binary);
    in.read(content.data(), static_cast<std::streamsize>(content.size()));
    return content;
}

// The stream is a temporary that closes at the end of the statement, so the bytes are flushed
// before the caller reads the file again. An existing file is truncated, and a failed write is not
// reported.
void write_text(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

Actor<KeyPrivate> new_actor(ActorType type = ActorType::User) {
    Actor<KeyPrivate> actor;
    actor.create(type);
    return actor;
}

// The path is relative, so it points into the test's own folder only while the current directory
// guard is in force.
std::string profile_path(const ActorId& id) { return "profiles/" + id.text() + ".profile"; }

// Seals a document the way the profile file does.
void write_document(const ActorId& system, const std::string& credentials, const std::string& document) {
    // The last argument must stay the same here and in opened_document, since one helper opens
    // what the other sealed.
    const auto sealed = Cryptography::encrypt_with_password(
        Cryptography::ByteView(reinterpret_cast<const std::uint8_t*>(document.data()), document.size()), credentials,
        false);
    // A failed ASSERT returns from this helper only. The calling test is marked as failed but goes
    // on with whatever file was there before.
    ASSERT_TRUE(sealed.has_value());
    write_text(profile_path(system), std::string(sealed.value().begin(), sealed.value().end()));
}

// Gives the plain JSON text, or an empty string when the file is missing or the credentials do not
// open it. Callers that search the text for something present fail on the empty string too.
std::string opened_document(const ActorId& system, const std::string& credentials) {
    const std::string sealed = read_text(profile_path(system));
    const auto plain = Cryptography::decrypt_with_password(
        Cryptography::ByteView(reinterpret_cast<const std::uint8_t*>(sealed.data()), sealed.size()), credentials, false);
    return plain ? std::string(plain.value().begin(), plain.value().end()) : std::string();
}

// Milliseconds since the Unix epoch by the system clock, the same unit and clock as the profile's
// dates, so the two can be compared directly.
std::uint64_t now_ms() {
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                          std::chrono::system_clock::now().time_since_epoch())
                                          .count());
}

class PrivateProfileTest : public testing::Test {
protected:
    void SetUp() override {
        // Dying children are forked, so they work in this test's folder.
        testing::FLAGS_gtest_death_test_style = "fast";
        // The fixture's members are built before SetUp runs, so the guard has already switched
        // folders and this lands in the temporary one.
        fs::create_directory("profiles");
    }
    void TearDown() override { testing::FLAGS_gtest_death_test_style = m_style; }

    // Filled when the fixture is constructed, which is before SetUp changes the flag, so TearDown
    // can put the earlier style back for other tests.
    const std::string m_style = testing::FLAGS_gtest_death_test_style;

    TempDir folder;
    // The guard takes its path from folder, so it must be declared after it. Destruction runs the
    // other way round, and the guard ends while the folder still exists.
    CurrentDirGuard in_folder{folder.path()};
    // The hash covers name and password joined with nothing between them, here \"alicesecret\".
    // ChangesAreSaved builds its second hash in the same way.
    const std::string credentials = Utils::calculate_hash(std::string("alice") + "secret");
    const Actor<KeyPrivate> system_actor = new_actor();
    const Actor<KeyPrivate> main_actor = new_actor();
};

TEST_F(PrivateProfileTest, CreatedProfileIsSavedAndReadsBack) {
    const auto before = now_ms();
    // The last argument asks for an immediate save. With false the profile stays in memory, as
    // ChangesAreSaved shows.
    const auto profile = PrivateProfile::create(system_actor, main_actor, credentials, nullptr, true);
    EXPECT_TRUE(profile.is_valid());
    EXPECT_EQ(profile.path(), profile_path(system_actor.id_));
    EXPECT_TRUE(fs::exists(profile.path()));
    // A save writes to the \".tmp\" name and then renames it over the profile, so a finished save
    // leaves no temporary file.
    EXPECT_FALSE(fs::exists(profile.path() + ".tmp"));
    EXPECT_GE(profile.creation_date(), before);
    EXPECT_EQ(profile.current().id_, system_actor.id_);
    EXPECT_EQ(profile.system().id_, system_actor.id_);
    EXPECT_EQ(profile.main()->get().id_, main_actor.id_);
    EXPECT_EQ(profile.credentials_hash(), credentials);

    const auto key = Cryptography::derive_key(credentials, Cryptography::Salt{});
    ASSERT_TRUE(key.has_value());
    // The same file is read in two ways: by credentials, and by a key already derived from them
    // with a default salt while the credentials text is left empty. Both must give the same
    // profile.
    for (const auto& read : {PrivateProfile::read_file(system_actor.id_, credentials, nullptr),
                             PrivateProfile::read_file(system_actor.id_, "", nullptr, key.value())}) {
        ASSERT_TRUE(read.has_value());
        // This has to be fatal, because the lines below index actors 0 and 1. The order is fixed
        // as well: the system actor first, then the main actor.
        ASSERT_EQ(read.value().actors().size(), 2u);
        EXPECT_EQ(read.value().actors()[0].id_, system_actor.id_);
        EXPECT_EQ(read.value().actors()[1].key_.secret_key_, main_actor.key_.secret_key_);
        EXPECT_EQ(read.value().actors()[1].key_.public_key_, main_actor.key_.public_key_);
        EXPECT_EQ(read.value().creation_date(), profile.creation_date());
        EXPECT_EQ(read.value().modified_date(), profile.modified_date());
        // Only the document's members: no credentials and no current actor.
        EXPECT_TRUE(read.value().credentials_hash().empty());
        EXPECT_EQ(read.value().current().id_, system_actor.id_);
    }
}

TEST_F(PrivateProfileTest, FileLayoutAndDocument) {
    const auto profile = PrivateProfile::create(system_actor, main_actor, credentials, nullptr, true);
    const std::string sealed = read_text(profile.path());
    const std::string document = opened_document(system_actor.id_, credentials);
    ASSERT_FALSE(document.empty());
    // Nonce, tag, then the document's bytes.
    EXPECT_EQ(sealed.size(), 24u + 16u + document.size());
    // The JSON is written without spaces. Other tests search the text for pieces such as
    // \"modified_date\":1234} and would miss them if the writer put a space after the colon.
    EXPECT_EQ(document.find(' '), std::string::npos);
    EXPECT_EQ(document.find(credentials), std::string::npos);

    const auto json = boost::json::parse(document).as_object();
    std::vector<std::string> keys;
    for (const auto& member : json) keys.emplace_back(member.key());
    // Boost.JSON keeps members in the order in which they were parsed, so this checks the order in
    // the file and not just the set of names. A new member must be added here in its place.
    EXPECT_EQ(keys, (std::vector<std::string>{"system", "main", "actors", "imports", "wallet_names", "creation_date",
                                              "modified_date"}));
    EXPECT_EQ(json.at("system").as_string(), system_actor.id_.text());
    EXPECT_EQ(json.at("main").as_string(), main_actor.id_.text());
    EXPECT_TRUE(json.at("creation_date").is_number());
    // The parser stores a positive number that fits as a signed integer, so as_uint64 would throw.
    // to_number converts from whichever kind was stored.
    EXPECT_EQ(json.at("creation_date").to_number<std::uint64_t>(), profile.creation_date());
    const auto& actor = json.at("actors").as_array().at(0).as_object();
    std::vector<std::string> actor_keys;
    for (const auto& member : actor) actor_keys.emplace_back(member.key());
    EXPECT_EQ(actor_keys, (std::vector<std::string>{"id", "type", "key"}));
    // The actor type is saved as a plain number, and new_actor makes a User by default, so 0 is
    // the stored form of User. Renumbering the types would change the meaning of existing files.
    EXPECT_EQ(actor.at("type").as_int64(), 0);
    // The lengths fit text that carries six bits a character without padding: 64 bytes are 512
    // bits and take 86 characters, 32 bytes are 256 bits and take 43.
    EXPECT_EQ(actor.at("key").as_object().at("secret_key").as_string().size(), 86u);
    EXPECT_EQ(actor.at("key").as_object().at("public_key").as_string().size(), 43u);
}

TEST_F(PrivateProfileTest, EverySaveSealsWithAFreshNonce) {
    auto profile = PrivateProfile::create(system_actor, main_actor, credentials, nullptr, true);
    // The argument becomes the modified date. Giving 1234 both times keeps the document the same,
    // so any difference between the two files comes from the sealing.
    profile.save(1234);
    const std::string first = read_text(profile.path());
    profile.save(1234);
    const std::string second = read_text(profile.path());
    // The first 24 bytes of the file are the nonce. Saves under one set of credentials share a
    // key, and using a nonce twice with one key would break the secrecy of both files.
    EXPECT_NE(first.substr(0, 24), second.substr(0, 24));
    EXPECT_NE(opened_document(system_actor.id_, credentials).find("\"modified_date\":1234}"), std::string::npos);
}

TEST_F(PrivateProfileTest, ReadErrors) {
    const auto profile = PrivateProfile::create(system_actor, main_actor, credentials, nullptr, true);
    const std::string good = read_text(profile.path());
    const ActorId& id = system_actor.id_;

    // No profile was ever saved under the main actor's id, so opening the file fails before any
    // decryption.
    EXPECT_EQ(PrivateProfile::read_file(main_actor.id_, credentials, nullptr).error(),
              PrivateProfileReadError::OpenFailed);
    // Wrong credentials give the same error as a damaged file, because a failed tag check cannot
    // tell the two apart.
    EXPECT_EQ(PrivateProfile::read_file(id, Utils::calculate_hash("mallory"), nullptr).error(),
              PrivateProfileReadError::DecryptFailed);
    EXPECT_EQ(PrivateProfile::read_file(id, "", nullptr).error(), PrivateProfileReadError::DecryptFailed);

    std::string flipped = good;
    // One changed bit in the middle keeps the length right, so the tag check alone has to catch
    // it.
    flipped[good.size() / 2] = static_cast<char>(flipped[good.size() / 2] ^ 0x01);
    // Nonce and tag take 24 + 16 = 40 bytes. A cut at 39 is too short to hold both, while a cut at
    // 40 holds both around an empty text that the tag does not match. The others are one byte
    // short, changed, one byte long, and plain filler.
    const std::string damaged[] = {"", good.substr(0, 39), good.substr(0, 40), good.substr(0, good.size() - 1),
                                   flipped, good + "x", std::string(4096, 'z')};
    for (const auto& content : damaged) {
        write_text(profile.path(), content);
        EXPECT_EQ(PrivateProfile::read_file(id, credentials, nullptr).error(), PrivateProfileReadError::DecryptFailed)
            << content.size();
        // open reports the failure as an invalid profile without actors, where read_file returns
        // the error itself.
        const auto opened = PrivateProfile::open(id, credentials, nullptr);
        EXPECT_FALSE(opened.is_valid());
        EXPECT_TRUE(opened.actors().empty());
    }
}

TEST_F(PrivateProfileTest, DocumentsThatAreNotProfiles) {
    const ActorId& id = system_actor.id_;
    // Each text is sealed properly, so the failure must come from parsing. The cases are a root
    // that is no object, text that is no JSON, ids with characters outside hex or 41 characters
    // long instead of 40, members of the wrong type, and a key that cannot be decoded.
    const std::string not_profiles[] = {
        "[1,2]",
        "not json",
        "{\"system\":\"xyz\"}",
        "{\"system\":\"" + std::string(41, 'a') + "\"}",
        "{\"actors\":[{\"id\":\"" + std::string(40, 'G') + "\"}]}",
        "{\"actors\":{}}",
        "{\"creation_date\":\"soon\"}",
        "{\"actors\":[{\"key\":{\"secret_key\":\"***\"}}]}",
    };
    for (const auto& document : not_profiles) {
        write_document(id, credentials, document);
        EXPECT_EQ(PrivateProfile::read_file(id, credentials, nullptr).error(), PrivateProfileReadError::ParseFailed)
            << document;
    }

    // Unknown keys are ignored, missing ones keep their defaults, short ids are padded.
    write_document(id, credentials,
                   "{\"system\":\"abc\",\"extra\":[1,{\"x\":null}],\"actors\":[],\"creation_date\":5,"
                   "\"modified_date\":6}");
    const auto read = PrivateProfile::read_file(id, credentials, nullptr);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read.value().actors().size(), 0u);
    EXPECT_EQ(read.value().creation_date(), 5u);
}

TEST_F(PrivateProfileTest, ImportsAreKeptButNeverSearched) {
    const auto imported = new_actor(ActorType::Service);
    // The returned profile is dropped on purpose. This test needs just the file, as a well-formed
    // document to edit.
    PrivateProfile::create(system_actor, main_actor, credentials, nullptr, true);
    const std::string document = opened_document(system_actor.id_, credentials);
    ASSERT_NE(document.find("\"imports\":[]"), std::string::npos);
    auto json = boost::json::parse(document).as_object();
    // The actors are copied into the imports, the system actor's entry is dropped, and the
    // remaining entry gets the id of another actor. This yields a valid import without spelling
    // out the key format by hand.
    json["imports"] = json.at("actors").as_array();
    json["imports"].as_array().erase(json["imports"].as_array().begin());
    json["imports"].as_array()[0].as_object()["id"] = imported.id_.text();
    write_document(system_actor.id_, credentials, boost::json::serialize(json));

    const auto opened = PrivateProfile::open(system_actor.id_, credentials, nullptr);
    ASSERT_EQ(opened.imports().size(), 1u);
    EXPECT_EQ(opened.imports()[0].id_, imported.id_);
    // The id is in the imports, yet the search does not find it. An empty id gets an error of its
    // own, so callers can tell \"none given\" from \"not found\".
    EXPECT_EQ(opened.find_actor(imported.id_).error(), PrivateProfileError::NoActor);
    EXPECT_EQ(opened.find_actor(ActorId()).error(), PrivateProfileError::ZeroActor);
    EXPECT_EQ(opened.find_actor(main_actor.id_)->get().id_, main_actor.id_);
}

TEST_F(PrivateProfileTest, LoadTakesDatesFromTheFileWhenTheDocumentHasNone) {
    write_document(system_actor.id_, credentials,
                   "{\"system\":\"" + system_actor.id_.text() + "\",\"main\":\"" + main_actor.id_.text() +
                       "\",\"actors\":" + "[]}");
    const fs::path path = profile_path(system_actor.id_);
    // Moving the write time two days back keeps it well apart from the present, so a creation date
    // taken from the clock would not pass for one taken from the file.
    const auto written = fs::last_write_time(path) - std::chrono::hours(48);
    fs::last_write_time(path, written);
    const auto file_ms = static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::file_clock::to_sys(written).time_since_epoch())
            .count());

    const auto before = now_ms();
    const auto profile = PrivateProfile::open(system_actor.id_, credentials, nullptr);
    EXPECT_EQ(profile.creation_date(), file_ms);
    EXPECT_GE(profile.modified_date(), before);
    // And saved again with the dates.
    const auto read = PrivateProfile::read_file(system_actor.id_, credentials, nullptr);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read.value().creation_date(), file_ms);
}

TEST_F(PrivateProfileTest, LoadWithTwoActorsAndNoMainTakesTheSecond) {
    PrivateProfile::create(system_actor, main_actor, credentials, nullptr, true);
    auto json = boost::json::parse(opened_document(system_actor.id_, credentials)).as_object();
    // Both actors stay and only the reference to the main one goes. The loader then takes the
    // second actor instead of making a new one, so no node is needed, and the count stays at 2.
    json.erase("main");
    write_document(system_actor.id_, credentials, boost::json::serialize(json));
    const auto opened = PrivateProfile::open(system_actor.id_, credentials, nullptr);
    EXPECT_EQ(opened.main()->get().id_, main_actor.id_);
    EXPECT_EQ(opened.actors().size(), 2u);
    EXPECT_NE(opened_document(system_actor.id_, credentials).find("\"main\":\"" + main_actor.id_.text()),
              std::string::npos);
}

TEST_F(PrivateProfileTest, ChangesAreSaved) {
    auto profile = PrivateProfile::create(system_actor, main_actor, credentials, nullptr, false);
    EXPECT_FALSE(fs::exists(profile.path()));
    const auto wallet = new_actor();
    profile.add_actor(wallet, false);
    EXPECT_FALSE(fs::exists(profile.path()));
    // This save writes the whole profile, including the wallet that was added without saving: 2
    // created and 2 added make 4, with the wallet third at index 2.
    profile.add_actor(new_actor(), true);
    auto read = PrivateProfile::read_file(system_actor.id_, credentials, nullptr);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read.value().actors().size(), 4u);
    EXPECT_EQ(read.value().actors()[2].id_, wallet.id_);

    const std::string other = Utils::calculate_hash(std::string("alice") + "new password");
    // The new hash takes effect on disk at once, without a call to save: the old credentials stop
    // opening the file and the new ones do.
    profile.set_credentials_hash(other);
    EXPECT_EQ(PrivateProfile::read_file(system_actor.id_, credentials, nullptr).error(),
              PrivateProfileReadError::DecryptFailed);
    EXPECT_TRUE(PrivateProfile::read_file(system_actor.id_, other, nullptr).has_value());

    // Without a node's actor index no wallet can be vouched for.
    EXPECT_FALSE(profile.rename_wallet(wallet.id_, "savings"));
}

TEST_F(PrivateProfileTest, CopyAndMove) {
    auto profile = PrivateProfile::create(system_actor, main_actor, credentials, nullptr, false);
    // The copy is taken before the move and keeps its own actors and credentials.
    const PrivateProfile copy = profile;
    EXPECT_EQ(copy.actors().size(), 2u);
    EXPECT_EQ(copy.credentials_hash(), credentials);
    const PrivateProfile moved = std::move(profile);
    EXPECT_EQ(moved.system().id_, system_actor.id_);
    EXPECT_FALSE(profile.is_valid()); // NOLINT(bugprone-use-after-move): moved-from stays usable
    const PrivateProfile empty;
    EXPECT_FALSE(empty.is_valid());
    EXPECT_EQ(empty.find_actor(system_actor.id_).error(), PrivateProfileError::NoActor);
}

TEST_F(PrivateProfileTest, BrokenInvariantsAreFatal) {
    const PrivateProfile empty;
    EXPECT_FATAL(empty.system(), "OstrelUser system error");
    EXPECT_FATAL(empty.main(), "Zero main");
    // A profile can be created without credentials as long as it is not saved. save then ends the
    // process before a file appears, and the check below would see one, since the child works in
    // the same folder.
    auto profile = PrivateProfile::create(system_actor, main_actor, "", nullptr, false);
    EXPECT_FATAL(profile.save(0), "Incorrect private profile save");
    EXPECT_FALSE(fs::exists(profile.path()));
}

TEST_F(PrivateProfileTest, AFailedWriteKeepsThePreviousFile) {
    auto profile = PrivateProfile::create(system_actor, main_actor, credentials, nullptr, true);
    const std::string before = read_text(profile.path());
    const std::string temp = profile.path() + ".tmp";

    // A full disk: the temporary file is the device that is always full.
    fs::create_symlink("/dev/full", temp);
    // Opening the device works and writing fails. Output is buffered, so the error may show at the
    // write or only at the flush, and either message is accepted. The child dies, while this
    // process keeps its profile and can try again.
    EXPECT_FATAL(profile.save(0), "Can't write|Can't flush the profile");
    EXPECT_EQ(read_text(profile.path()), before);
    // is_symlink looks at the link itself, where exists would follow it to the device. The failed
    // save must have removed the link.
    EXPECT_FALSE(fs::is_symlink(temp));

    // A temporary file that cannot be created.
    fs::create_directory(temp);
    // A directory with something in it cannot be opened as a file, nor cleared away by a plain
    // remove, so the save cannot get past it.
    write_text(fs::path(temp) / "x", "x");
    EXPECT_FATAL(profile.save(0), "Can't open file for writing");
    EXPECT_EQ(read_text(profile.path()), before);
    // Clears the way for the next case, which needs the temporary file to be written so that the
    // rename is what fails.
    fs::remove_all(temp);

    // A rename that cannot replace the profile file.
    const std::string blocked_path = profile.path();
    fs::remove(blocked_path);
    fs::create_directory(blocked_path);
    // A file cannot be renamed over a directory. The failed save must delete its temporary file
    // and leave the directory alone.
    write_text(fs::path(blocked_path) / "x", "x");
    EXPECT_FATAL(profile.save(0), "Can't replace the profile");
    EXPECT_FALSE(fs::exists(temp));
    EXPECT_TRUE(fs::is_directory(blocked_path));
}

// Tests that need the node's actor index run in a process of their own:
// a process starts one node only.
TEST(PrivateProfileNodeTest, RenameWalletNeedsAKnownActorAndAName) {
    // The stranger is refused first for being unknown to the node's index, then, once added there,
    // for the empty name. Equal bytes afterwards prove that neither refusal saved, because even an
    // unchanged document would get a new nonce. The second accepted name replaces the first, so
    // one entry remains.
    RUN_ISOLATED({
        TempDir folder;
        CurrentDirGuard in_folder(folder.path());
        OstrelNode node(false, true, 17593);
        node.process();
        const std::string credentials = Utils::calculate_hash(std::string("bob") + "pw");
        const auto system_actor = new_actor();
        const auto main_actor = new_actor();
        auto profile = PrivateProfile::create(system_actor, main_actor, credentials, &node, true);
        const std::string before = read_text(profile.path());

        const auto stranger = new_actor();
        EXPECT_FALSE(profile.rename_wallet(stranger.id_, "x"));
        ASSERT_TRUE(node.actor_index()->add_actor(stranger.public_actor()).has_value());
        EXPECT_FALSE(profile.rename_wallet(stranger.id_, ""));
        EXPECT_EQ(read_text(profile.path()), before);

        // The id need not be one of the profile's own actors.
        EXPECT_TRUE(profile.rename_wallet(stranger.id_, "friend"));
        EXPECT_TRUE(profile.rename_wallet(stranger.id_, "best friend"));
        EXPECT_EQ(profile.wallet_names().at(stranger.id_), "best friend");
        const auto read = PrivateProfile::read_file(system_actor.id_, credentials, &node);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read.value().wallet_names().size(), 1u);
        EXPECT_EQ(read.value().wallet_names().at(stranger.id_), "best friend");
        test_support::wait_for_background_removals();
    });
}

TEST(PrivateProfileNodeTest, LoadRepairsAMissingMainActor) {
    // The first round leaves just the system actor in the file and the second leaves no actors. In
    // both, open must make a new User as main actor, enter it in the node's index, queue it for
    // announcement and save the profile.
    RUN_ISOLATED({
        TempDir folder;
        CurrentDirGuard in_folder(folder.path());
        OstrelNode node(false, true, 17593);
        node.process();
        const std::string credentials = Utils::calculate_hash(std::string("carol") + "pw");
        const auto system_actor = new_actor();

        for (const bool with_system : {true, false}) {
            // The second round creates the profile again under the same system actor, which
            // overwrites the file repaired in the first.
            auto profile = PrivateProfile::create(system_actor, new_actor(), credentials, &node, true);
            auto json = boost::json::parse(opened_document(system_actor.id_, credentials)).as_object();
            json.erase("main");
            auto& actors = json["actors"].as_array();
            actors.erase(actors.begin() + 1);
            if (!with_system) actors.clear();
            write_document(system_actor.id_, credentials, boost::json::serialize(json));

            const auto opened = PrivateProfile::open(system_actor.id_, credentials, &node);
            ASSERT_EQ(opened.actors().size(), with_system ? 2u : 1u);
            // The new actor goes to the end: index 1 after the system actor, or index 0 when the
            // list was empty.
            const auto& repaired = opened.actors()[with_system ? 1 : 0];
            EXPECT_EQ(opened.main()->get().id_, repaired.id_);
            EXPECT_EQ(repaired.type_, ActorType::User);
            EXPECT_TRUE(node.actor_index()->exists(repaired.id_));
            // Taking the announcements empties the queue, so each round sees one. It also shows
            // that create queued nothing for its own main actor.
            const auto queued = node.take_actor_announcements();
            ASSERT_EQ(queued.size(), 1u);
            EXPECT_EQ(queued[0].id_, repaired.id_);
            EXPECT_EQ(queued[0].key_.public_key_, repaired.key_.public_key_);
            // Saved with the new main actor.
            const auto read = PrivateProfile::read_file(system_actor.id_, credentials, &node);
            ASSERT_TRUE(read.has_value());
            EXPECT_EQ(read.value().main()->get().id_, repaired.id_);
        }
        test_support::wait_for_background_removals();
    });
}

} // namespace
