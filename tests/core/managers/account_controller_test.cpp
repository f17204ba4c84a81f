/*
 * Tests the life of account profiles inside a started node: creating, listing, logging in,
 * restoring, changing credentials, adding actors, signing out and deleting. A profile is stored in
 * one of two forms, a 64-character seed file (kind 1) or a full record (kind 0), and creating a
 * token actor turns the first into the second. Tests that need a restart run another isolated
 * block over the same folder, so its node has to work from the files left there. Login goes by a
 * hash of login and password, while the files are named after the system actor's id.
 */
#include "managers/account_controller.h"

#include <csignal>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "chain/actor_index.h"
#include "chain/private_profile.h"
#include "chain/seed_profile.h"
#include "encryption/encryption_tools.h"
#include "managers/ostrel_node.h"
#include "node_harness.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "utils/encoding.h"
#include "utils/hash.h"

namespace fs = std::filesystem;
using node_test::ConsoleNode;
using node_test::read_text;
using node_test::spin_until;
using node_test::write_text;
using test_support::LogCapture;
using test_support::TempDir;

namespace {

// Must give the same hash as the node derives from a login and password, because a profile created
// with this hash is later opened through the node's own login.
std::string hash_of(const std::string& login, const std::string& password) {
    return Utils::calculate_hash(login + password);
}

const std::string kLogin = "alice";
const std::string kPassword = "correct horse";

// Relative, so it resolves only while the node's data folder is the current directory. The name
// comes from the system actor's id and not from the login, so it stays the same when the
// credentials change.
fs::path profile_path(const ActorId& id) { return fs::path("profiles") / (id.text() + ".profile"); }

// The list sits in the same folder as the profile files and has no extension. It holds a JSON
// array of system actor ids.
std::string list_text() { return read_text("profiles/profiles"); }

} // namespace

TEST(AccountController, CreateProfileListsItAndKeepsTheSeed) {
    node_test::run_isolated([&] {
        TempDir dir;
        ConsoleNode started(dir.path());
        AccountController& accounts = started.accounts();
        LogCapture log;
        // The capture starts before this call and its text is taken right after it, so the log
        // check below is about the creation alone.
        const SeedProfile seed = accounts.create_profile(hash_of(kLogin, kPassword), ActorType::User);
        const std::string text = log.text();

        ASSERT_EQ(seed.actors().size(), 2u);
        // The order is fixed: the system actor comes first and the main one second. The system
        // actor's id then stands for the profile in the list and on disk.
        const ActorId system = seed.actors()[0].id_;
        const ActorId main = seed.actors()[1].id_;
        // Kind 1 is a profile held as a seed. Kind 0 is a full profile, and also the answer when
        // none is loaded.
        EXPECT_EQ(accounts.profile_kind(), 1);
        EXPECT_TRUE(accounts.has_current_profile());
        EXPECT_EQ(accounts.count(), 1u);
        EXPECT_EQ(accounts.system_actor().id_, system);
        EXPECT_EQ(accounts.current_actor().id_, system);
        EXPECT_EQ(accounts.actor_ids(), (std::vector<ActorId>{system, main}));
        EXPECT_EQ(AccountController::profiles_list(), std::set<ActorId>{system});
        // Compared as raw text, so the list must be written as compact JSON without spaces or a
        // line end.
        EXPECT_EQ(list_text(), "[\"" + system.text() + "\"]");

        // The seed file, written last, is what the profile's file holds.
        const std::string file = read_text(profile_path(system));
        // 64 base64url characters carry 48 bytes. A later test uses this length to show that a
        // profile is still stored in its seed form.
        EXPECT_EQ(file.size(), 64u);
        EXPECT_TRUE(Utils::from_base64url(file));
        EXPECT_TRUE(started.node().actor_index()->exists(system));
        EXPECT_TRUE(started.node().actor_index()->exists(main));
        EXPECT_NE(text.find("[Accounts] Created new profile. System: " + system.text() + ", main: " +
                                  main.text()),
                  std::string::npos);
        // The ready notice may come after create_profile has returned, so the count is polled
        // instead of read once.
        ASSERT_TRUE(spin_until([&] { return started.ready_count == 1; }));
    });
}

TEST(AccountController, LoginThroughTheSeedFileAfterARestart) {
    TempDir dir;
    const std::string hash = hash_of(kLogin, kPassword);
    node_test::run_isolated([&] {
        ConsoleNode started(dir.path());
        started.accounts().create_profile(hash, ActorType::User);
        // The id reaches the second run through a file in the data folder.
        node_test::write_text("created", started.accounts().system_actor().id_.text());
    });
    node_test::run_isolated([&] {
        ConsoleNode started(dir.path());
        AccountController& accounts = started.accounts();
        const ActorId system(read_text("created"));
        // Starting a node does not load a profile, even when the folder has one; that takes a
        // login.
        EXPECT_TRUE(accounts.empty());

        struct Case {
            std::string name;
            std::string hash;
            LoginError error;
        };
        // An empty hash is refused as such, while a wrong password gives an ordinary hash that
        // opens no profile. Neither failure may leave a current profile behind.
        for (const Case& c : {Case{"empty", "", LoginError::EmptyHash},
                              Case{"wrong", hash_of(kLogin, "wrong"), LoginError::NoMatch}}) {
            auto result = accounts.login(c.hash);
            ASSERT_FALSE(result) << c.name;
            EXPECT_EQ(result.error(), c.error) << c.name;
            EXPECT_TRUE(accounts.empty()) << c.name;
        }
        // matching_profiles tells which profiles a hash opens without logging in, as the ready
        // count of 0 below confirms.
        EXPECT_TRUE(accounts.matching_profiles(hash_of(kLogin, "wrong")).empty());
        EXPECT_EQ(accounts.matching_profiles(hash), std::set<ActorId>{system});

        EXPECT_EQ(started.ready_count, 0);
        // The node takes the plain login and password and hashes them itself; the result must
        // equal the hash that the profile was created with.
        ASSERT_TRUE(started.node().login(kLogin, kPassword));
        EXPECT_EQ(accounts.system_actor().id_, system);
        EXPECT_EQ(accounts.profile_kind(), 1);
        EXPECT_EQ(accounts.current_profile().credentials_hash(), hash);
        ASSERT_TRUE(spin_until([&] { return started.ready_count == 1; }));
    });
}

TEST(AccountController, LoginWithoutProfiles) {
    node_test::run_isolated([&] {
        TempDir dir;
        ConsoleNode started(dir.path());
        auto result = started.accounts().login(hash_of(kLogin, kPassword));
        ASSERT_FALSE(result);
        // With nothing listed the answer is NoProfiles, so a caller can tell an empty folder from
        // wrong credentials, which give NoMatch.
        EXPECT_EQ(result.error(), LoginError::NoProfiles);
        EXPECT_TRUE(started.accounts().matching_profiles(hash_of(kLogin, kPassword)).empty());
        EXPECT_FALSE(started.accounts().has_current_profile());
        // Asking for the seed without a profile yields empty text, unlike system_actor, which
        // aborts in that state.
        EXPECT_EQ(started.accounts().seed_hex(), "");
    });
}

TEST(AccountController, TwoProfilesWithOneLoginAreAmbiguous) {
    TempDir dir;
    const std::string hash = hash_of(kLogin, kPassword);
    node_test::run_isolated([&] {
        ConsoleNode started(dir.path());
        started.accounts().create_profile(hash, ActorType::User);
        // The same hash does not lead back to the first profile: a second creation makes new
        // actors, and so a new system id and another entry in the list.
        started.accounts().create_profile(hash, ActorType::User);
        EXPECT_EQ(AccountController::profiles_list().size(), 2u);
    });
    node_test::run_isolated([&] {
        ConsoleNode started(dir.path());
        AccountController& accounts = started.accounts();
        LogCapture log;
        auto result = accounts.login(hash);
        const std::string text = log.text();
        ASSERT_FALSE(result);
        // login does not choose between two profiles that both open with this hash. The caller
        // gets the candidates from matching_profiles and passes the chosen one to login_to.
        EXPECT_EQ(result.error(), LoginError::MultipleMatches);
        EXPECT_NE(text.find("[Accounts] Multiple profiles found for this login and password combination"),
                  std::string::npos);
        const std::set<ActorId> both = accounts.matching_profiles(hash);
        // Asserted and not just expected, because rbegin of an empty set must not be dereferenced
        // below.
        ASSERT_EQ(both.size(), 2u);
        // Choosing one of them still loads it.
        EXPECT_TRUE(accounts.login_to(*both.rbegin(), hash));
        EXPECT_EQ(accounts.system_actor().id_, *both.rbegin());
    });
}

TEST(AccountController, SeedHexAndPhraseRestoreTheSameActors) {
    // One folder makes the profile and the other two restore it, one from hex and one from words,
    // so neither restore can lean on files that are already there.
    TempDir first;
    TempDir second;
    TempDir third;
    node_test::run_isolated([&] {
        ConsoleNode started(first.path());
        AccountController& accounts = started.accounts();
        EXPECT_EQ(accounts.seed_hex(), "");
        const SeedProfile seed = accounts.create_profile(hash_of(kLogin, kPassword), ActorType::User);
        const std::string hex = accounts.seed_hex();
        // 96 hex digits are 48 bytes, as many as the 64 base64url characters of a seed file carry.
        EXPECT_EQ(hex.size(), 96u);
        EXPECT_TRUE(Utils::is_lower_hex(hex));
        const std::vector<std::string> words = accounts.seed_phrase();
        EXPECT_EQ(words.size(), 24u);
        std::string phrase;
        // A space goes in front of every word but the first, when phrase is still empty.
        for (const std::string& word : words) phrase += (phrase.empty() ? "" : " ") + word;
        EXPECT_TRUE(AccountController::validate_phrase(phrase));
        write_text(first / "hex", hex);
        write_text(first / "phrase", phrase);
        // The ids are joined as system and then main, 40 digits each. Both restores below must
        // give them back in this order.
        write_text(first / "ids", seed.actors()[0].id_.text() + seed.actors()[1].id_.text());
    });
    const std::string ids = read_text(first / "ids");
    const std::string hex = read_text(first / "hex");
    const std::string phrase = read_text(first / "phrase");

    node_test::run_isolated([&] {
        ConsoleNode started(second.path());
        AccountController& accounts = started.accounts();
        // The hex is tied to the credentials it was exported under. With another password the
        // import fails and, as the next line checks, leaves no profiles list behind.
        EXPECT_FALSE(accounts.import_hex(kLogin, "other password", hex));
        EXPECT_FALSE(fs::exists("profiles/profiles"));
        EXPECT_FALSE(accounts.import_hex(kLogin, kPassword, "not hex"));
        ASSERT_TRUE(accounts.import_hex(kLogin, kPassword, hex));
        EXPECT_TRUE(accounts.empty()); // restored, not logged in
        ASSERT_TRUE(accounts.login(hash_of(kLogin, kPassword)));
        EXPECT_EQ(accounts.actor_ids()[0].text() + accounts.actor_ids()[1].text(), ids);
    });
    node_test::run_isolated([&] {
        ConsoleNode started(third.path());
        AccountController& accounts = started.accounts();
        EXPECT_FALSE(accounts.import_phrase(kLogin, kPassword, "not a phrase"));
        // The words lead to the same two ids as the hex did, so either form is enough to bring the
        // profile back together with its login and password.
        ASSERT_TRUE(accounts.import_phrase(kLogin, kPassword, phrase));
        ASSERT_TRUE(accounts.login(hash_of(kLogin, kPassword)));
        EXPECT_EQ(accounts.actor_ids()[0].text() + accounts.actor_ids()[1].text(), ids);
    });
}

TEST(AccountController, ValidatePhrase) {
    // In a BIP-39 phrase the last word carries the checksum. Eleven times abandon and then about
    // checks out; the phrase with a twelfth abandon at the end has a valid length and known words
    // but fails on the checksum.
    const std::string valid =
        "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about";
    EXPECT_TRUE(AccountController::validate_phrase(valid));
    EXPECT_FALSE(AccountController::validate_phrase(""));
    // Both words are known, so this one is refused for its length.
    EXPECT_FALSE(AccountController::validate_phrase("abandon abandon"));
    EXPECT_FALSE(AccountController::validate_phrase(
        "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon"));
}

TEST(AccountController, ChangeCredentialsOfASeedProfile) {
    TempDir dir;
    node_test::run_isolated([&] {
        ConsoleNode started(dir.path());
        AccountController& accounts = started.accounts();
        {
            LogCapture log;
            // Without a loaded profile the change is refused and logged, not fatal. The braces end
            // this capture before the next one starts.
            const bool changed = accounts.change_credentials(kLogin, kPassword, "bob", "new");
            EXPECT_FALSE(changed);
            EXPECT_NE(log.text().find("[Account] No profile to change credentials for"), std::string::npos);
        }
        const SeedProfile seed = accounts.create_profile(hash_of(kLogin, kPassword), ActorType::User);
        const fs::path file = profile_path(seed.actors()[0].id_);
        // A credentials change keeps the file's name, so the content before and after can be
        // compared at one path.
        const std::string before = read_text(file);
        {
            LogCapture log;
            // Being logged in is not enough: the old credentials must be given again and must
            // match the loaded profile.
            const bool changed = accounts.change_credentials(kLogin, "wrong", "bob", "new");
            EXPECT_FALSE(changed);
            EXPECT_NE(log.text().find("[Account] Current credentials do not match"), std::string::npos);
        }
        // Changing to the same credentials reports success and leaves the file byte for byte as it
        // was.
        EXPECT_TRUE(accounts.change_credentials(kLogin, kPassword, kLogin, kPassword));
        EXPECT_EQ(read_text(file), before);

        EXPECT_TRUE(accounts.change_credentials(kLogin, kPassword, "bob", "new"));
        EXPECT_NE(read_text(file), before);
        // The loaded profile takes the new hash at once, together with the file, so no new login
        // is needed after a change.
        EXPECT_EQ(accounts.current_profile().credentials_hash(), hash_of("bob", "new"));
    });
    node_test::run_isolated([&] {
        ConsoleNode started(dir.path());
        // A fresh login shows that the file itself now opens with the new credentials and no
        // longer with the old ones.
        EXPECT_FALSE(started.accounts().login(hash_of(kLogin, kPassword)));
        EXPECT_TRUE(started.accounts().login(hash_of("bob", "new")));
    });
}

TEST(AccountController, ChangeCredentialsOfAFullProfile) {
    TempDir dir;
    node_test::run_isolated([&] {
        ConsoleNode started(dir.path());
        started.accounts().create_profile(hash_of(kLogin, kPassword), ActorType::User);
        // A saved change writes the full form over the seed file.
        started.accounts().create_token_actor(ActorId());
    });
    node_test::run_isolated([&] {
        ConsoleNode started(dir.path());
        AccountController& accounts = started.accounts();
        ASSERT_TRUE(accounts.login(hash_of(kLogin, kPassword)));
        // The file now holds the full form, so the profile has kind 0, three actors (system, main
        // and token) and no seed to show as hex.
        EXPECT_EQ(accounts.profile_kind(), 0);
        EXPECT_EQ(accounts.actor_ids().size(), 3u);
        EXPECT_EQ(accounts.seed_hex(), "");
        EXPECT_TRUE(accounts.change_credentials(kLogin, kPassword, "bob", "new"));
    });
    node_test::run_isolated([&] {
        ConsoleNode started(dir.path());
        EXPECT_FALSE(started.accounts().login(hash_of(kLogin, kPassword)));
        ASSERT_TRUE(started.accounts().login(hash_of("bob", "new")));
        // The token actor must survive the change too, not just the two actors that a new profile
        // starts with.
        EXPECT_EQ(started.accounts().actor_ids().size(), 3u);
    });
}

TEST(AccountController, ALaterFullProfileLoginDropsTheHeldSeed) {
    TempDir dir;
    node_test::run_isolated([&] {
        ConsoleNode started(dir.path());
        started.accounts().create_profile(hash_of(kLogin, kPassword), ActorType::User);
        started.accounts().create_token_actor(ActorId());
    });
    node_test::run_isolated([&] {
        ConsoleNode started(dir.path());
        AccountController& accounts = started.accounts();
        // Creating this profile leaves its seed held in the controller. Logging in to the other,
        // full profile has to drop it, or the seed calls and the export would answer for the wrong
        // account.
        accounts.create_profile(hash_of("bob", "pw"), ActorType::User);
        ASSERT_EQ(accounts.profile_kind(), 1);
        ASSERT_TRUE(accounts.login(hash_of(kLogin, kPassword)));
        EXPECT_EQ(accounts.profile_kind(), 0);
        EXPECT_EQ(accounts.seed_hex(), "");
        auto exported = started.node().export_profile();
        ASSERT_TRUE(exported);
        // A seed file has 64 characters, so 100 or more rules out that form.
        EXPECT_GE(exported->size(), 100u); // the full record of this profile, not the other one's seed
    });
}

TEST(AccountController, DeleteCurrentProfile) {
    node_test::run_isolated([&] {
        TempDir dir;
        ConsoleNode started(dir.path());
        AccountController& accounts = started.accounts();
        {
            LogCapture log;
            const bool deleted = accounts.delete_current_profile();
            EXPECT_FALSE(deleted);
            EXPECT_NE(log.text().find("[Account] No profile to delete"), std::string::npos);
        }
        const SeedProfile kept = accounts.create_profile(hash_of("other", "x"), ActorType::User);
        // Creating a second profile makes it the current one, so the deletion below must remove
        // this one and leave the first in the list.
        const SeedProfile seed = accounts.create_profile(hash_of(kLogin, kPassword), ActorType::User);
        const ActorId id = seed.actors()[0].id_;
        LogCapture log;
        const bool deleted = accounts.delete_current_profile();
        const std::string text = log.text();
        EXPECT_TRUE(deleted);
        EXPECT_FALSE(fs::exists(profile_path(id)));
        EXPECT_EQ(AccountController::profiles_list(), std::set<ActorId>{kept.actors()[0].id_});
        EXPECT_NE(text.find("[Account] Deleted profile " + id.text()), std::string::npos);
        // Still loaded until the user logs out; a second deletion finds no file to remove.
        EXPECT_TRUE(accounts.has_current_profile());
        EXPECT_TRUE(accounts.delete_current_profile());
    });
}

TEST(AccountController, ClearingTheCurrentProfileSignsOutUntilTheNextLogin) {
    node_test::run_isolated([&] {
        TempDir dir;
        ConsoleNode started(dir.path());
        AccountController& accounts = started.accounts();
        const SeedProfile seed = accounts.create_profile(hash_of(kLogin, kPassword), ActorType::User);
        const ActorId id = seed.actors()[0].id_;
        ASSERT_TRUE(accounts.has_current_profile());
        ASSERT_EQ(accounts.profile_kind(), 1);
        // Clearing forgets the profile in memory and leaves its file and list entry alone.
        // Deletion is the reverse: it removes those two and keeps the profile loaded.
        accounts.clear_current_profile();
        EXPECT_FALSE(accounts.has_current_profile());
        EXPECT_TRUE(accounts.snapshot().empty());
        // Here 0 means that no profile is loaded, so has_current_profile has to be asked before 0
        // is read as a full profile.
        EXPECT_EQ(accounts.profile_kind(), 0);
        EXPECT_EQ(accounts.seed_hex(), "");
        EXPECT_FALSE(started.node().export_profile());
        // Twice is harmless; the profile stays listed and opens again.
        accounts.clear_current_profile();
        EXPECT_EQ(AccountController::profiles_list(), std::set<ActorId>{id});
        ASSERT_TRUE(accounts.login(hash_of(kLogin, kPassword)));
        EXPECT_TRUE(accounts.has_current_profile());
        EXPECT_EQ(accounts.system_actor().id_, id);
    });
}

TEST(AccountController, WalletsOfASeedProfileTakeTheNextIndexes) {
    node_test::run_isolated([&] {
        TempDir dir;
        ConsoleNode started(dir.path());
        AccountController& accounts = started.accounts();
        const SeedProfile seed = accounts.create_profile(hash_of(kLogin, kPassword), ActorType::User);
        // A new seed profile uses indexes 0 and 1, so the first wallet takes 2 and the next one 3.
        // The expected actors below are rebuilt from the seed, which a randomly made wallet could
        // not match.
        const Actor<KeyPrivate> second = accounts.create_wallet(ActorId(), "second");
        const Actor<KeyPrivate> third = accounts.create_wallet(ActorId(), "third");
        EXPECT_NE(second.id_, third.id_);
        Actor<KeyPrivate> expected2;
        expected2.generate_from_seed(accounts.seed_profile().seed(), 2, ActorType::User);
        Actor<KeyPrivate> expected3;
        expected3.generate_from_seed(accounts.seed_profile().seed(), 3, ActorType::User);
        EXPECT_EQ(second.id_, expected2.id_);
        EXPECT_EQ(third.id_, expected3.id_);
        EXPECT_EQ(accounts.actor_ids().size(), 4u);
        EXPECT_TRUE(started.node().actor_index()->exists(third.id_));
        // The seed file stays: a seed profile's wallets are found again from it.
        EXPECT_EQ(read_text(profile_path(seed.actors()[0].id_)).size(), 64u);
    });
}

TEST(AccountController, FurtherSeedActorsAreFoundOnLoginAndOnce) {
    TempDir dir;
    node_test::run_isolated([&] {
        ConsoleNode started(dir.path());
        started.accounts().create_profile(hash_of(kLogin, kPassword), ActorType::User);
        started.accounts().create_wallet(ActorId(), "w2");
        started.accounts().create_wallet(ActorId(), "w3");
    });
    node_test::run_isolated([&] {
        ConsoleNode started(dir.path());
        AccountController& accounts = started.accounts();
        int generated = 0;
        // Connected before the login, so the count covers actors found during the login as well as
        // by the two calls after it.
        QObject::connect(&accounts, &AccountController::dogenerated, [&] { ++generated; });
        ASSERT_TRUE(accounts.login(hash_of(kLogin, kPassword)));
        // The actor index knows wallets 2 and 3, so the login finds them.
        EXPECT_EQ(accounts.actor_ids().size(), 4u);
        accounts.derive_seed_actors();
        accounts.derive_seed_actors();
        // Actors that are already loaded are neither added again nor announced, so
        // derive_seed_actors can be repeated without effect.
        EXPECT_EQ(generated, 0);
        EXPECT_EQ(accounts.actor_ids().size(), 4u);
    });
}

TEST(AccountController, WalletsAndTokensOfAFullProfile) {
    TempDir dir;
    node_test::run_isolated([&] {
        ConsoleNode started(dir.path());
        started.accounts().create_profile(hash_of(kLogin, kPassword), ActorType::User);
        // Creating a token actor turns the stored profile into the full form, so the next run
        // works on a profile without a seed.
        started.accounts().create_token_actor(ActorId());
    });
    node_test::run_isolated([&] {
        ConsoleNode started(dir.path());
        AccountController& accounts = started.accounts();
        ASSERT_TRUE(accounts.login(hash_of(kLogin, kPassword)));
        ASSERT_EQ(accounts.profile_kind(), 0);
        const Actor<KeyPrivate> wallet = accounts.create_wallet(ActorId(), "Savings");
        const Actor<KeyPrivate> other = accounts.create_wallet(ActorId(), "Other");
        EXPECT_NE(wallet.id_, other.id_);
        EXPECT_EQ(accounts.current_profile().wallet_names().at(wallet.id_), "Savings");
        EXPECT_TRUE(accounts.rename_wallet(ActorId(), wallet.id_, "Spending"));
        // An empty name is refused, so a wallet cannot lose its name through a rename.
        EXPECT_FALSE(accounts.rename_wallet(ActorId(), wallet.id_, ""));

        // An actor that is passed in is taken over with its own id; without one the controller
        // makes a new Service actor.
        Actor<KeyPrivate> given;
        given.create(ActorType::Service);
        const Actor<KeyPrivate> token = accounts.create_token_actor(ActorId(), given);
        EXPECT_EQ(token.id_, given.id_);
        const Actor<KeyPrivate> made = accounts.create_token_actor(accounts.system_actor().id_);
        EXPECT_EQ(made.type_, ActorType::Service);
        EXPECT_TRUE(started.node().actor_index()->exists(made.id_));
    });
    node_test::run_isolated([&] {
        ConsoleNode started(dir.path());
        AccountController& accounts = started.accounts();
        ASSERT_TRUE(accounts.login(hash_of(kLogin, kPassword)));
        // System, main and the first run's token make 3; two wallets and two tokens from the
        // second run bring the total to 7.
        EXPECT_EQ(accounts.actor_ids().size(), 7u);
        const auto names = accounts.current_profile().wallet_names();
        // Just the two wallets have names; the system, main and token actors do not appear in this
        // map.
        EXPECT_EQ(names.size(), 2u);
        // The wallet's id was not handed over from the earlier run, so the new name is looked for
        // among the values.
        bool renamed = false;
        for (const auto& [id, name] : names) renamed = renamed || name == "Spending";
        EXPECT_TRUE(renamed);
    });
}

namespace {

void check_damaged_profiles_list() {
    TempDir dir;
    ConsoleNode started(dir.path());
    // A well-formed id has 40 hex digits.
    const std::string valid(40, 'a');
    struct Case {
        std::string name;
        std::string text;
        std::set<ActorId> ids;
    };
    // Text that is not a JSON array yields no ids. Inside an array bad elements are skipped one by
    // one: zz is not an id, 7 is not a string, and the run of b has 41 digits, one too many. The
    // valid id is what remains.
    const Case cases[] = {
        {"not json", "{[", {}},
        {"not an array", "{\"a\":1}", {}},
        {"bad element", "[\"" + valid + "\",\"zz\",7,\"" + std::string(41, 'b') + "\"]", {ActorId(valid)}},
    };
    for (const Case& c : cases) {
        write_text("profiles/profiles", c.text);
        // A new capture for this case; with one shared by the loop, a message from an earlier case
        // could satisfy the check.
        LogCapture log;
        const std::set<ActorId> ids = AccountController::profiles_list();
        const std::string text = log.text();
        EXPECT_EQ(ids, c.ids) << c.name;
        EXPECT_NE(text.find("[Accounts] Profiles list"), std::string::npos) << c.name;
    }

    // Adding to a damaged list keeps a copy of what was there.
    write_text("profiles/profiles", "{[");
    const ActorId added(std::string(40, 'c'));
    // Inserting replaces the unreadable text with a new list that holds just this id, so the old
    // text has to be saved to a second file first.
    AccountController::insert_profile_id(added);
    EXPECT_EQ(AccountController::profiles_list(), std::set<ActorId>{added});
    EXPECT_EQ(read_text("profiles/profiles.damaged"), "{[");
    // The listed id has no profile file behind it, and login must fail on that instead of
    // crashing.
    EXPECT_FALSE(started.accounts().login(hash_of(kLogin, kPassword)));
}

} // namespace

TEST(AccountController, ADamagedProfilesListIsReportedNotFatal) { node_test::run_isolated(check_damaged_profiles_list); }

// The statement runs in a child process, because system_actor is expected to abort without a
// profile. gtest matches the message against stderr alone, so dup2 sends stdout there as well.
// Reaching _Exit(0) would mean that the call returned, and that exit code then fails the check for
// SIGABRT.
TEST(AccountController, LookupsWithoutAProfileAreFatal) {
    EXPECT_EXIT(
        {
            ::dup2(2, 1);
            TempDir dir;
            ConsoleNode started(dir.path());
            started.accounts().system_actor();
            std::_Exit(0);
        },
        testing::KilledBySignal(SIGABRT), "No system actor");
}

TEST(AccountController, FullProfileLoginRegistersItsActorsAndCountsMatches) {
    // Profile files in their full form, written before the node knows any of
    // their actors (as a copied data folder or an import leaves them).
    TempDir dir;
    const std::string hash = hash_of(kLogin, kPassword);
    // No node is running when these files are written, so the lambda itself enters the data
    // folder, creates the profiles directory and adds the id to the list. Without the list entry a
    // login would not find the profile.
    const auto write_full_profile = [&](const Actor<KeyPrivate>& system, const Actor<KeyPrivate>& main) {
        test_support::CurrentDirGuard cwd(dir.path());
        fs::create_directories("profiles");
        PrivateProfile::create(system, main, hash, nullptr, true);
        AccountController::insert_profile_id(system.id_);
    };
    Actor<KeyPrivate> system, main, other_system, other_main;
    // The actors are made at random outside the node, so its index cannot know them until a login
    // registers them.
    for (Actor<KeyPrivate>* actor : {&system, &main, &other_system, &other_main}) actor->create(ActorType::User);

    write_full_profile(system, main);
    node_test::run_isolated([&] {
        ConsoleNode started(dir.path());
        ActorIndex& index = *started.node().actor_index();
        // Secures the premise: if the actor were known already, the same check after the login
        // would prove nothing.
        ASSERT_FALSE(index.exists(system.id_));
        AccountController& accounts = started.accounts();
        ASSERT_TRUE(accounts.login(hash));
        EXPECT_EQ(accounts.profile_kind(), 0);
        EXPECT_EQ(accounts.system_actor().id_, system.id_);
        // Every actor of the profile is in the index now, with its own key.
        for (const Actor<KeyPrivate>* actor : {&system, &main}) {
            EXPECT_TRUE(index.exists(actor->id_)) << actor->id_.text();
            const auto stored = index.get_actor(actor->id_, false);
            ASSERT_TRUE(stored.has_value());
            // Comparing the key as well catches an entry that has the right id but the other
            // actor's key.
            EXPECT_EQ(stored->key_.public_key_, actor->key_.public_key());
        }
    });

    // A second full profile under the same login and password: neither loads.
    write_full_profile(other_system, other_main);
    node_test::run_isolated([&] {
        ConsoleNode started(dir.path());
        AccountController& accounts = started.accounts();
        auto result = accounts.login(hash);
        ASSERT_FALSE(result);
        // Full profiles follow the same rule as seed profiles: when two open with one hash, no
        // choice is made and none is loaded.
        EXPECT_EQ(result.error(), LoginError::MultipleMatches);
        EXPECT_FALSE(accounts.has_current_profile());
        EXPECT_EQ(accounts.matching_profiles(hash), (std::set<ActorId>{system.id_, other_system.id_}));
        // Other credentials still find nothing among them.
        auto wrong = accounts.login(hash_of(kLogin, "wrong"));
        ASSERT_FALSE(wrong);
        // What counts is how many profiles open with the hash, not how many are listed, so two
        // entries and a wrong password still give NoMatch.
        EXPECT_EQ(wrong.error(), LoginError::NoMatch);
    });
}
