// Profile export and import between two data folders (two devices).

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chain/actor_index.h"
#include "chain/private_profile.h"
#include "chain/seed_profile.h"
#include "encryption/encryption_tools.h"
#include "managers/account_controller.h"
#include "managers/imported_user.h"
#include "managers/ostrel_node.h"
#include "node_harness.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "utils/encoding.h"
#include "utils/hash.h"
#include "utils/json_convert.h"

namespace fs = std::filesystem;
using node_test::ConsoleNode;
using node_test::read_text;
using node_test::snapshot;
using node_test::write_text;
using test_support::LogCapture;
using test_support::TempDir;

namespace {

const std::string kLogin = "alice";
const std::string kPassword = "correct horse";

// Import takes the login and password separately and returns this hash on success. Login and
// reading a profile file take the hash itself, so the tests compute it here for both uses.
std::string hash_of(const std::string& login, const std::string& password) {
    return Utils::calculate_hash(login + password);
}

// Seals a plaintext the way a profile or an export is sealed. With nonce_from_key set it produces
// the seed kind, which is 16 bytes longer than the plaintext; without it the result also carries
// its nonce, as import expects of a full record.
std::string sealed_text(const std::string& plain, const std::string& hash, bool nonce_from_key) {
    auto sealed = Cryptography::encrypt_with_password(
        Cryptography::ByteView(reinterpret_cast<const std::uint8_t*>(plain.data()), plain.size()), hash,
        nonce_from_key);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and cannot
    // be used in a function that returns a string. The next line therefore has to handle a failed
    // result itself.
    EXPECT_TRUE(sealed);
    return sealed ? std::string(sealed->begin(), sealed->end()) : std::string();
}

// A profile on disk in its full form (no seed held after the next login).
void make_full_profile(const fs::path& folder) {
    // The node lives inside the lambda, so it is gone before a test opens the same folder with a
    // node of its own.
    node_test::run_isolated([&] {
        ConsoleNode started(folder);
        started.accounts().create_profile(hash_of(kLogin, kPassword), ActorType::User);
        // The token actor makes the difference to a seed profile: without this step the next login
        // reports kind 1, as in the seed test, and with it kind 0.
        started.accounts().create_token_actor(ActorId());
    });
}

} // namespace

TEST(ProfileTransfer, SeedProfileExportRestoresTheSameActors) {
    // Both folders are declared outside the lambdas because they must outlive the two runs.
    // Whatever the second run needs from the first is handed over in files.
    TempDir from;
    TempDir to;
    node_test::run_isolated([&] {
        ConsoleNode started(from.path());
        const SeedProfile seed = started.accounts().create_profile(hash_of(kLogin, kPassword), ActorType::User);
        auto exported = started.node().export_profile();
        ASSERT_TRUE(exported);
        // A seed profile is exported as the exact content of its file on disk. The relative path
        // resolves in the folder of the running node.
        EXPECT_EQ(*exported, read_text(fs::path("profiles") / (seed.actors()[0].id_.text() + ".profile")));
        // 64 bytes stay below the 100 at which import begins to treat data as a full record, so
        // this export takes the seed path.
        EXPECT_EQ(exported->size(), 64u);
        write_text(from / "export.profile", *exported);
        write_text(from / "ids", seed.actors()[0].id_.text() + seed.actors()[1].id_.text());
    });
    const fs::path file = from / "export.profile";
    const std::string ids = read_text(from / "ids");
    node_test::run_isolated([&] {
        ConsoleNode started(to.path());
        LogCapture log;
        auto imported = started.node().import_profile_file(file.string(), kLogin, kPassword);
        // The text is copied right after the import, so it holds the lines of that call and can be
        // printed if the import failed.
        const std::string text = log.text();
        ASSERT_TRUE(imported) << text;
        EXPECT_EQ(*imported, hash_of(kLogin, kPassword));
        EXPECT_NE(text.find("Importing profile from file: " + file.string()), std::string::npos);
        EXPECT_NE(text.find("Profile successfully imported!"), std::string::npos);
        // Import puts the profile on disk but logs nobody in. The actors appear once login_by_hash
        // is called with the returned hash.
        EXPECT_TRUE(started.accounts().empty());
        ASSERT_TRUE(started.node().login_by_hash(*imported));
        // Joining the ids in order checks their positions as well as their values: the first actor
        // must still be the first after the import.
        EXPECT_EQ(started.accounts().actor_ids()[0].text() + started.accounts().actor_ids()[1].text(), ids);
        EXPECT_EQ(started.accounts().profile_kind(), 1);
    });
}

TEST(ProfileTransfer, FullExportRoundTrips) {
    TempDir from;
    TempDir to;
    make_full_profile(from.path());
    node_test::run_isolated([&] {
        ConsoleNode started(from.path());
        AccountController& accounts = started.accounts();
        ASSERT_TRUE(accounts.login(hash_of(kLogin, kPassword)));
        // Guards the precondition of this test: with a seed profile the export would be the short
        // form and the record checks below would not apply.
        ASSERT_EQ(accounts.profile_kind(), 0);
        // Adds the fourth actor, after the two from create_profile and the token actor. It is the
        // one wallet with a name, hence the expected 4 actors and 1 wallet name.
        const Actor<KeyPrivate> wallet = accounts.create_wallet(ActorId(), "Savings");
        auto exported = started.node().export_profile();
        ASSERT_TRUE(exported);
        // Nonce, MAC and the sealed record.
        EXPECT_GE(exported->size(), 100u);
        // The last argument must match the way the record was sealed: false means the nonce is
        // taken from the data, not derived from the key.
        auto opened = Cryptography::decrypt_with_password(
            Cryptography::ByteView(reinterpret_cast<const std::uint8_t*>(exported->data()), exported->size()),
            hash_of(kLogin, kPassword), false);
        ASSERT_TRUE(opened);
        const std::string json(opened->begin(), opened->end());
        // rfind with position 0 can match only at the start, so this is a prefix check. It pins
        // the order in which the keys are written.
        EXPECT_EQ(json.rfind("{\"date\":", 0), 0u) << "keys in the record's order";
        auto user = json_convert::from_json_string<ImportedUser>(json);
        ASSERT_TRUE(user);
        EXPECT_EQ(user->system_, accounts.system_actor().id_);
        EXPECT_EQ(user->actors_.size(), 4u);
        EXPECT_EQ(user->wallet_names_.at(wallet.id_), "Savings");
        EXPECT_EQ(user->creation_date_, accounts.current_profile().creation_date());
        // The exported record is raw bytes, and import_profile_file expects base64 text, so it is
        // encoded before it goes into the file.
        write_text(from / "export.profile", Utils::to_base64url(*exported));
        write_text(from / "created", std::to_string(user->creation_date_));
        write_text(from / "system", user->system_.text());
    });
    const fs::path file = from / "export.profile";
    const std::string text = read_text(file);
    // Neither '+' nor '/' nor '=' may occur: the export uses the URL alphabet and has no padding.
    EXPECT_EQ(text.find_first_of("+/="), std::string::npos);

    node_test::run_isolated([&] {
        ConsoleNode started(to.path());
        auto imported = started.node().import_profile_file(file.string(), kLogin, kPassword);
        ASSERT_TRUE(imported);
        const ActorId system(read_text(from / "system"));
        // Checked before any login, so the profile must have been filed by the import itself,
        // under the id of the system actor.
        EXPECT_EQ(AccountController::profiles_list(), std::set<ActorId>{system});
        EXPECT_TRUE(started.node().actor_index()->exists(system));
        // Opening the file with the returned hash shows that the import sealed the profile under
        // the same credentials as the export.
        auto profile = PrivateProfile::read_file(system, *imported, &started.node());
        ASSERT_TRUE(profile);
        EXPECT_EQ(profile->actors().size(), 4u);
        EXPECT_EQ(profile->wallet_names().size(), 1u);
        EXPECT_EQ(std::to_string(profile->creation_date()), read_text(from / "created"));
        // The creation date must survive unchanged, while the modified date has only a lower
        // bound, so an import may set it anew.
        EXPECT_GE(profile->modified_date(), profile->creation_date());

        ASSERT_TRUE(started.node().login_by_hash(*imported));
        EXPECT_EQ(started.accounts().system_actor().id_, system);
        EXPECT_EQ(started.accounts().profile_kind(), 0);
    });
}

TEST(ProfileTransfer, ExportWithoutAProfile) {
    node_test::run_isolated([&] {
        TempDir dir;
        ConsoleNode started(dir.path());
        auto exported = started.node().export_profile();
        // Nobody has logged in on this node, so there is no current profile to export and an error
        // comes back instead of empty data.
        ASSERT_FALSE(exported);
        EXPECT_EQ(exported.error(), ImportError::EmptyProfile);
    });
}

TEST(ProfileTransfer, DataOf99BytesIsASeedAnd100BytesARecord) {
    node_test::run_isolated([&] {
        TempDir dir;
        ConsoleNode started(dir.path());
        const std::string hash = hash_of(kLogin, kPassword);
        // A sealed seed with a longer plaintext: 16 + 83 = 99 bytes.
        const std::string seed_kind = sealed_text(std::string(83, 's'), hash, true);
        ASSERT_EQ(seed_kind.size(), 99u);
        auto as_seed = started.node().import_profile(seed_kind, kLogin, kPassword);
        // The seed path accepts an 83 byte plaintext: opening it with the right hash is enough,
        // and a profile is stored for it.
        ASSERT_TRUE(as_seed);
        EXPECT_EQ(AccountController::profiles_list().size(), 1u);

        // One byte more, sealed in the same way: 16 + 84 = 100. The data now counts as a record,
        // whose nonce is expected inside it, so opening fails and is reported as wrong credentials
        // although the password is right.
        const std::string longer = sealed_text(std::string(84, 's'), hash, true);
        ASSERT_EQ(longer.size(), 100u);
        auto as_record = started.node().import_profile(longer, kLogin, kPassword);
        ASSERT_FALSE(as_record);
        EXPECT_EQ(as_record.error(), ImportProfileError::WrongCredentials);
    });
}

TEST(ProfileTransfer, BadImportsChangeNothingOnDisk) {
    TempDir from;
    make_full_profile(from.path());
    std::string export_text;
    node_test::run_isolated([&] {
        ConsoleNode started(from.path());
        ASSERT_TRUE(started.accounts().login(hash_of(kLogin, kPassword)));
        auto exported = started.node().export_profile();
        ASSERT_TRUE(exported);
        write_text(from / "export.profile", Utils::to_base64url(*exported));
    });
    export_text = read_text(from / "export.profile");

    node_test::run_isolated([&] {
        TempDir to;
        ConsoleNode started(to.path());
        OstrelNode& node = started.node();
        // An existing profile gives the snapshot something to protect, so the comparison catches
        // damage to bob's files as well as files left behind by a failed import.
        started.accounts().create_profile(hash_of("bob", "pw"), ActorType::User);
        write_text(to / "good", export_text);
        write_text(to / "empty", "");
        write_text(to / "not-base64", "***");
        // The text decodes to 20 bytes, which is below 100 and so goes to the seed path. The bytes
        // were not sealed with this hash, so the import fails there and not in the base64 step.
        write_text(to / "short", Utils::to_base64url(std::string(20, 'x')));
        // Eight characters are two whole base64 groups, or 6 bytes. The rest still decodes, so the
        // error comes from opening the shortened data and not from the decoder.
        write_text(to / "truncated", export_text.substr(0, export_text.size() - 8));
        const auto before = snapshot(to / "profiles");

        // An empty line means that no log text is checked for the case.
        struct Case {
            std::string name;
            std::string path;
            std::string login;
            std::string password;
            ImportFileError error;
            std::string line;
        };
        // Shared by three cases: a wrong password, data of the wrong size and a truncated record
        // give the same message, so the log does not tell them apart.
        const std::string wrong_line =
            "Import operation failed: The username or password entered is incorrect. Please try again";
        // The two credential cases use the good file, so the empty field is what gets refused.
        // This is stricter than import_profile, which accepts an empty login as long as there is a
        // password.
        const Case cases[] = {
            {"no login", (to / "good").string(), "", kPassword, ImportFileError::EmptyCredentials, ""},
            {"no password", (to / "good").string(), kLogin, "", ImportFileError::EmptyCredentials, ""},
            {"missing", (to / "missing").string(), kLogin, kPassword, ImportFileError::CannotOpen,
             "Import operation failed: unable to open file " + (to / "missing").string()},
            {"empty", (to / "empty").string(), kLogin, kPassword, ImportFileError::EmptyFile,
             "Import operation failed: file is empty"},
            {"not base64", (to / "not-base64").string(), kLogin, kPassword, ImportFileError::Base64Error,
             "Import operation failed: base64 decode error"},
            {"wrong password", (to / "good").string(), kLogin, "wrong", ImportFileError::ImportFailed, wrong_line},
            {"wrong size", (to / "short").string(), kLogin, kPassword, ImportFileError::ImportFailed, wrong_line},
            {"truncated", (to / "truncated").string(), kLogin, kPassword, ImportFileError::ImportFailed,
             wrong_line},
        };
        for (const Case& c : cases) {
            // A new capture for each case keeps a message from an earlier case from satisfying the
            // search.
            LogCapture log;
            auto result = node.import_profile_file(c.path, c.login, c.password);
            const std::string text = log.text();
            ASSERT_FALSE(result) << c.name;
            EXPECT_EQ(result.error(), c.error) << c.name;
            if (!c.line.empty()) {
                EXPECT_NE(text.find(c.line), std::string::npos) << c.name << text;
            }
            // Comparing inside the loop names the case that changed the folder; a single check at
            // the end could not.
            EXPECT_EQ(snapshot(to / "profiles"), before) << c.name;
        }
    });
}

TEST(ProfileTransfer, ImportErrorsOfDecodedData) {
    node_test::run_isolated([&] {
        TempDir dir;
        ConsoleNode started(dir.path());
        OstrelNode& node = started.node();
        const std::string hash = hash_of(kLogin, kPassword);
        struct Case {
            std::string name;
            std::string data;
            std::string login;
            std::string password;
            ImportProfileError error;
        };
        const std::string system(40, 'a');
        // A record that binds somebody else's id to a key of its own, among its
        // actors or its imported actors: the actor index would then drop the
        // real owner's messages as forged.
        Actor<KeyPrivate> owner;
        owner.create(ActorType::User);
        Actor<KeyPrivate> victim;
        victim.create(ActorType::User);
        // Starts as a copy of owner, keys included, and then takes the victim's id. The id and the
        // key no longer belong together, which is what the import has to notice.
        Actor<KeyPrivate> stolen = owner;
        stolen.id_ = victim.id_;
        // Builds a record that is otherwise well formed: system and main both name owner, who is
        // among the actors in both uses. The stolen entry is then the reason for the rejection,
        // whichever of the two lists holds it.
        const auto record = [&](std::vector<Actor<KeyPrivate>> actors, std::vector<Actor<KeyPrivate>> imports) {
            ImportedUser user;
            user.system_ = owner.id_;
            user.main_ = owner.id_;
            user.actors_ = std::move(actors);
            user.imports_ = std::move(imports);
            return sealed_text(json_convert::to_json_string(user), hash, false);
        };
        // The padding carries the hand-written records past 100 bytes, since shorter data would be
        // opened as a seed. The "bad id" text, for example, has 95 characters, and the 16 bytes
        // added by sealing already make 111 before the nonce is counted.
        const Case cases[] = {
            {"empty data", "", kLogin, kPassword, ImportProfileError::EmptyData},
            {"empty credentials", "x", "", "", ImportProfileError::EmptyCredentials},
            {"not json", sealed_text(std::string(80, '{'), hash, false), kLogin, kPassword,
             ImportProfileError::InvalidJson},
            {"bad id", sealed_text("{\"system\":\"not an id\",\"padding\":\"" + std::string(60, 'p') + "\"}", hash, false),
             kLogin, kPassword, ImportProfileError::InvalidJson},
            {"no system actor",
             sealed_text("{\"system\":\"" + system + "\",\"actors\":[],\"padding\":\"" + std::string(40, 'p') + "\"}",
                         hash, false),
             kLogin, kPassword, ImportProfileError::InvalidJson},
            {"stolen actor id", record({owner, stolen}, {}), kLogin, kPassword, ImportProfileError::InvalidJson},
            {"stolen import id", record({owner}, {stolen}), kLogin, kPassword, ImportProfileError::InvalidJson},
        };
        for (const Case& c : cases) {
            LogCapture log;
            auto result = node.import_profile(c.data, c.login, c.password);
            const std::string text = log.text();
            ASSERT_FALSE(result) << c.name;
            EXPECT_EQ(result.error(), c.error) << c.name;
            // The opened record is never written to the log.
            EXPECT_EQ(text.find(std::string(40, 'p')), std::string::npos) << c.name << text;
        }
        EXPECT_FALSE(fs::exists("profiles/profiles"));
        EXPECT_FALSE(fs::exists(fs::path("profiles") / (system + ".profile")));
        EXPECT_FALSE(fs::exists(fs::path("profiles") / (owner.id_.text() + ".profile")));
        // Both ids must be unknown to the index. A rejected record leaves nothing behind, not even
        // the entry for owner, whose id and key do match.
        EXPECT_TRUE(started.node().actor_index()->read_actor_data(victim.id_).empty());
        EXPECT_TRUE(started.node().actor_index()->read_actor_data(owner.id_).empty());
        EXPECT_EQ(import_profile_error_message(ImportProfileError::InvalidJson), "Json data is empty");
        EXPECT_EQ(import_profile_error_message(ImportProfileError::NotStarted), "The node has not started yet");
        // 9 is a value the function has no text for, so it must fall back to the general message.
        EXPECT_EQ(import_profile_error_message(static_cast<ImportProfileError>(9)), "Unknown import error");
    });
}

TEST(ProfileTransfer, RecordWithoutImportsOrNamesAndEmptyLogin) {
    node_test::run_isolated([&] {
        TempDir dir;
        ConsoleNode started(dir.path());
        Actor<KeyPrivate> system;
        system.create(ActorType::User);
        Actor<KeyPrivate> main;
        main.create(ActorType::User);
        ImportedUser user;
        user.date_ = 1;
        user.system_ = system.id_;
        user.main_ = main.id_;
        user.actors_ = {system, main};
        user.creation_date_ = 1700000000000;
        user.modified_date_ = 1700000000001;
        std::string json = json_convert::to_json_string(user);
        // Leave out the two optional keys.
        for (const std::string key : {",\"imports\":[]", ",\"wallet_names\":{}"}) {
            const auto at = json.find(key);
            // Besides reporting a changed key format, this protects the next line: erase throws
            // std::out_of_range when given npos.
            ASSERT_NE(at, std::string::npos) << json;
            // Each key text begins with its comma, so removing it leaves valid JSON, provided that
            // another key comes before it in the record.
            json.erase(at, key.size());
        }
        // An empty login with a password is still credentials here.
        const std::string hash = hash_of("", kPassword);
        // The empty login still takes part in the hash, which here is the hash of the password
        // alone.
        auto imported = started.node().import_profile(sealed_text(json, hash, false), "", kPassword);
        ASSERT_TRUE(imported);
        EXPECT_EQ(*imported, hash);
        auto profile = PrivateProfile::read_file(system.id_, hash, &started.node());
        ASSERT_TRUE(profile);
        // A missing key reads as an empty collection and does not make the record invalid, unlike
        // the missing system actor in the test above.
        EXPECT_TRUE(profile->imports().empty());
        EXPECT_TRUE(profile->wallet_names().empty());
        // The date comes from the record, not from the time of the import.
        EXPECT_EQ(profile->creation_date(), 1700000000000u);
    });
}
