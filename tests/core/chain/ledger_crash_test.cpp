// What a restart finds after the process is killed at each write step of a
// move of the balance cache and of storing an actor, and the bounds of what
// peers feed the actor index.

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "chain/actor_index.h"
#include "chain/chain_ids.h"
#include "chain/dag.h"
#include "dag_test_support.h"
#include "network/responder.h"
#include "support/file_text.h"

using namespace dag_test;

namespace {

const ActorId kToken(std::string(chain::kNativeCoinTokenId));

ActorId id(char c) { return ActorId(std::string(40, c)); }

Transaction payment(long long section) {
    return make_transaction(TransactionType::Regular, id('a'), id('b'), "1", kToken, section);
}

// Section 0 gives a 100 coins, every later section pays one to b.
void build_up_to(long long top) {
    Dag dag(nullptr);
    dag.add_transaction(make_transaction(TransactionType::Reward, id('a'), id('a'), "100", kToken, 0));
    for (long long s = 1; s <= top; ++s) dag.add_transaction(payment(s));
}

void kill_at(std::string_view wanted, std::string_view step) {
    if (step == wanted) ::raise(SIGKILL);
}

Actor<KeyPublic> public_actor() {
    Actor<KeyPrivate> actor;
    actor.create(ActorType::User);
    return actor.public_actor();
}

} // namespace

TEST(LedgerCrash, ACacheMoveKilledAtEachWriteStepKeepsTheBalances) {
    GTEST_FLAG_SET(death_test_style, "fast");
    for (const std::string step : {"rows", "commit", "range"}) {
        DataFolder folder(DagMode::Full);
        build_up_to(54);
        EXPECT_EXIT(
            {
                Dag dag(nullptr);
                ASSERT_EQ(dag.cache().cached_section(), num(20));
                dag.cache().set_step_hook([&step](std::string_view at) { kill_at(step, at); });
                // The top reaches 55: the cache moves to 40.
                dag.add_transaction(payment(55));
                std::_Exit(0);
            },
            ::testing::KilledBySignal(SIGKILL), "")
            << step;
        Dag dag(nullptr);
        EXPECT_EQ(dag.current_section(), num(55)) << step;
        const BalanceMap balances = dag.calculate_balances({id('a'), id('b')}, std::nullopt);
        EXPECT_EQ(balances.at({id('a'), kToken}), amount("45")) << step;
        EXPECT_EQ(balances.at({id('b'), kToken}), amount("55")) << step;
        // The next move goes on from where the store stands.
        for (long long s = 56; s <= 75; ++s) dag.add_transaction(payment(s));
        EXPECT_EQ(dag.cache().cached_section(), num(60)) << step;
        const BalanceMap later = dag.calculate_balances({id('a')}, std::nullopt);
        EXPECT_EQ(later.at({id('a'), kToken}), amount("25")) << step;
    }
}

TEST(LedgerCrash, AClearingKilledAtEachStepKeepsTheBalancesOfWhatIsStored) {
    GTEST_FLAG_SET(death_test_style, "fast");
    struct Case {
        const char* step; // empty: the clearing ends
        long long top;    // what the restart holds
    };
    for (const Case& c : {Case{"fold back rows", 60}, Case{"fold back commit", 60}, Case{"", 29}}) {
        DataFolder folder(DagMode::Full);
        build_up_to(60);
        EXPECT_EXIT(
            {
                Dag dag(nullptr);
                ASSERT_EQ(dag.cache().cached_section(), num(40));
                dag.cache().set_step_hook([&c](std::string_view at) { kill_at(c.step, at); });
                dag.clear_from(num(30));
                ::raise(SIGKILL);
            },
            ::testing::KilledBySignal(SIGKILL), "")
            << c.step;
        Dag dag(nullptr);
        const BalanceMap balances = dag.calculate_balances({id('a'), id('b')}, std::nullopt);
        EXPECT_EQ(balances.at({id('a'), kToken}), amount(std::to_string(100 - c.top))) << c.step;
        EXPECT_EQ(balances.at({id('b'), kToken}), amount(std::to_string(c.top))) << c.step;
        // Stored again, the cleared sections count once.
        for (long long s = c.top + 1; s <= 60; ++s) dag.add_transaction(payment(s));
        const BalanceMap again = dag.calculate_balances({id('a'), id('b')}, std::nullopt);
        EXPECT_EQ(again.at({id('a'), kToken}), amount("40")) << c.step;
        EXPECT_EQ(again.at({id('b'), kToken}), amount("60")) << c.step;
    }
}

// A payment of one coin from a to c, in a section of its own or beside b's.
Transaction to_c(long long section) {
    return make_transaction(TransactionType::Regular, id('a'), id('c'), "1", kToken, section, 1700000000001);
}

// Storing a transaction killed at each step of writing its section's file or
// the range file: the restart reads every section whole, its balances are
// those of the transactions it holds, and the transaction sent again counts
// once.
TEST(LedgerCrash, ASectionWriteKilledAtEachStepKeepsTheBalancesOfWhatIsStored) {
    GTEST_FLAG_SET(death_test_style, "fast");
    struct Case {
        const char* name;
        long long section; // 55 raises the top and moves the cache; 50 holds b's payment already;
                           // the cache has folded 20, and takes the payment in
        bool range_moves;  // the range file is rewritten only when its sections move
    };
    const std::vector<std::string> steps = {"section temporary", "section synced", "section renamed",
                                            "range temporary",   "range synced",   "range renamed"};
    for (const Case& c : {Case{"a new top section", 55, true}, Case{"a stored section", 50, false},
                          Case{"a folded section", 20, false}}) {
        for (const std::string& step : steps) {
            if (!c.range_moves && step.starts_with("range")) continue;
            const std::string name = std::string(c.name) + ", killed at " + step;
            DataFolder folder(DagMode::Full);
            build_up_to(54);
            EXPECT_EXIT(
                {
                    Dag dag(nullptr);
                    dag.set_step_hook([&step](std::string_view at) { kill_at(step, at); });
                    dag.add_transaction(to_c(c.section));
                    std::_Exit(0);
                },
                ::testing::KilledBySignal(SIGKILL), "")
                << name;
            Dag dag(nullptr);
            long long held = 0; // c's payment, once the restart holds it
            for (long long n = 0; n <= 55; ++n) {
                const bool file = std::filesystem::exists(Dag::section_path(num(n)));
                const auto section = dag.section(num(n));
                EXPECT_EQ(section.has_value(), file) << name << ": section " << n << " cut";
                if (!section) continue;
                for (const Transaction& t : section->transactions) held += t.receiver() == id('c') ? 1 : 0;
            }
            // The top may have moved before the section was written, never after.
            EXPECT_GE(dag.current_section(), num(held == 1 ? c.section : 54)) << name;
            EXPECT_LE(dag.current_section(), num(55)) << name;
            const BalanceMap balances = dag.calculate_balances({id('a'), id('b'), id('c')}, std::nullopt);
            EXPECT_EQ(balances.at({id('a'), kToken}), amount(std::to_string(100 - 54 - held))) << name;
            EXPECT_EQ(balances.at({id('b'), kToken}), amount("54")) << name;
            const auto paid = balances.find({id('c'), kToken});
            EXPECT_EQ(paid == balances.end() ? amount("0") : paid->second, amount(std::to_string(held))) << name;
            // Sent again, with the next payments to b: each counts once.
            EXPECT_TRUE(dag.add_transaction(to_c(c.section))) << name;
            for (long long s = 55; s <= 75; ++s) dag.add_transaction(payment(s));
            const BalanceMap again = dag.calculate_balances({id('a'), id('b'), id('c')}, std::nullopt);
            EXPECT_EQ(again.at({id('a'), kToken}), amount("24")) << name;
            EXPECT_EQ(again.at({id('b'), kToken}), amount("75")) << name;
            EXPECT_EQ(again.at({id('c'), kToken}), amount("1")) << name;
        }
    }
}

// Sections 0 .. top as a founder serves them, one signed reward of 1 each.
std::vector<Dag::ReceivedSection> served_sections(const Actor<KeyPrivate>& founder, long long top) {
    std::vector<Dag::ReceivedSection> sections;
    for (long long s = 0; s <= top; ++s) {
        const Transaction t = signed_transaction(TransactionType::Reward, founder, founder.id_, "1", kToken, s,
                                                 1700000000000 + static_cast<std::uint64_t>(s) * Dag::kRewardIntervalMs);
        sections.push_back(Dag::ReceivedSection{num(s), {t}});
    }
    return sections;
}

// Received sections written as one group, killed at each step of the
// group's write, of the range file that commits it and of the cache move
// after it: the restart reads every section whole, holds no file above its
// top, its balance is that of the rewards its files hold (the group all or
// nothing), and the same sections received again count once each.
TEST(LedgerCrash, ReceivedSectionsKilledAtEachStepOfTheirGroupKeepTheBalancesOfWhatIsStored) {
    GTEST_FLAG_SET(death_test_style, "fast");
    const Actor<KeyPrivate> founder = new_actor();
    const std::vector<Dag::ReceivedSection> all = served_sections(founder, 60);
    const std::vector<Dag::ReceivedSection> first(all.begin(), all.begin() + 31);
    const std::vector<Dag::ReceivedSection> second(all.begin() + 31, all.end());
    struct Case {
        const char* step;
        bool cache_step; // a step of the cache's move, not of the Dag's writes
        long long held;  // rewards the restart holds
    };
    for (const Case& c : {Case{"sections temporary", false, 31}, Case{"sections synced", false, 31},
                          Case{"sections renamed in part", false, 31}, Case{"sections renamed", false, 31},
                          Case{"range temporary", false, 31}, Case{"range synced", false, 31},
                          Case{"range renamed", false, 61}, Case{"rows", true, 61}, Case{"commit", true, 61},
                          Case{"range", true, 61}}) {
        DataFolder folder(DagMode::Full);
        RecordingNetwork network;
        network.know(founder);
        {
            Dag dag(nullptr);
            dag.set_network(&network);
            ASSERT_EQ(dag.admit_received_sections(first, true), first.size());
            ASSERT_EQ(dag.cache().cached_section(), num(0));
        }
        EXPECT_EXIT(
            {
                Dag dag(nullptr);
                dag.set_network(&network);
                // The range steps counted are the ones after the group's files.
                bool renamed = false;
                dag.set_step_hook([&](std::string_view at) {
                    if (at == "sections renamed") renamed = true;
                    if (!c.cache_step && (renamed || at.starts_with("sections"))) kill_at(c.step, at);
                });
                dag.cache().set_step_hook([&c](std::string_view at) {
                    if (c.cache_step) kill_at(c.step, at);
                });
                (void)dag.admit_received_sections(second, true);
                std::_Exit(0);
            },
            ::testing::KilledBySignal(SIGKILL), "")
            << c.step;
        Dag dag(nullptr);
        dag.set_network(&network);
        long long held = 0;
        for (long long n = 0; n <= 60; ++n) {
            const bool file = std::filesystem::exists(Dag::section_path(num(n)));
            const auto section = dag.section(num(n));
            EXPECT_EQ(section.has_value(), file) << c.step << ": section " << n << " cut";
            EXPECT_TRUE(!file || n <= dag.current_section()) << c.step << ": section " << n << " above the top";
            if (section) held += static_cast<long long>(section->transactions.size());
        }
        EXPECT_EQ(held, c.held) << c.step;
        EXPECT_EQ(dag.current_section(), num(c.held - 1)) << c.step;
        EXPECT_EQ(dag.calculate_balances({founder.id_}, std::nullopt).at({founder.id_, kToken}),
                  amount(std::to_string(held)))
            << c.step;
        // Received again, every section counts once.
        EXPECT_EQ(dag.admit_received_sections(second, true), second.size()) << c.step;
        EXPECT_EQ(dag.current_section(), num(60)) << c.step;
        EXPECT_EQ(dag.cache().cached_section(), num(40)) << c.step;
        EXPECT_EQ(dag.calculate_balances({founder.id_}, std::nullopt).at({founder.id_, kToken}), amount("61"))
            << c.step;
    }
}

// Transfers from the network held for a group and written together, the
// process killed while they are held and at each step of their group's
// write: the restart reads every section whole, holds no file above its top,
// and its balances are those of the transactions its files hold; the same
// transfers received again count once each.
TEST(LedgerCrash, HeldTransactionsKilledBeforeAndWhileTheirGroupIsWrittenKeepTheBalancesOfWhatIsStored) {
    GTEST_FLAG_SET(death_test_style, "fast");
    const Actor<KeyPrivate> a = new_actor();
    const Actor<KeyPrivate> c = new_actor();
    std::uint64_t now = 1800000000000;
    // To c in section 3, which holds b's payment already, and in the new sections 4 and 5.
    std::vector<Transaction> transfers;
    for (long long s = 3; s <= 5; ++s)
        transfers.push_back(signed_transaction(TransactionType::Regular, a, c.id_, "1", kToken, s,
                                               now + static_cast<std::uint64_t>(s)));
    struct Case {
        const char* step;
        long long held; // transfers to c the restart holds
    };
    for (const Case& k : {Case{"intake held", 0}, Case{"sections temporary", 0}, Case{"sections synced", 0},
                          Case{"sections renamed in part", 1}, Case{"sections renamed", 1},
                          Case{"range temporary", 1}, Case{"range synced", 1}, Case{"range renamed", 3}}) {
        DataFolder folder(DagMode::Full);
        RecordingNetwork network;
        network.know(a);
        network.know(c);
        {
            Dag dag(nullptr);
            dag.add_transaction(make_transaction(TransactionType::Reward, a.id_, a.id_, "100", kToken, 0));
            for (long long s = 1; s <= 3; ++s)
                dag.add_transaction(make_transaction(TransactionType::Regular, a.id_, id('b'), "1", kToken, s));
        }
        const auto ready = [&](Dag& dag) {
            dag.set_network(&network);
            dag.set_clock([&now] { return now; });
            dag.process_cached(false);
        };
        EXPECT_EXIT(
            {
                Dag dag(nullptr);
                ready(dag);
                dag.set_intake_group(8);
                int holds = 0;
                dag.set_step_hook([&](std::string_view at) {
                    // Killed with all three held, before the group's write.
                    if (at == "intake held" && ++holds < 3) return;
                    kill_at(k.step, at);
                });
                for (const Transaction& t : transfers) {
                    now += Dag::kRateLimitMs;
                    if (!dag.network_transaction(t)) std::_Exit(1);
                }
                if (dag.pending_intake_count() != 3) std::_Exit(2);
                dag.flush_intake();
                std::_Exit(0);
            },
            ::testing::KilledBySignal(SIGKILL), "")
            << k.step;
        Dag dag(nullptr);
        ready(dag);
        long long held = 0;
        for (long long n = 0; n <= 5; ++n) {
            const bool file = std::filesystem::exists(Dag::section_path(num(n)));
            const auto section = dag.section(num(n));
            EXPECT_EQ(section.has_value(), file) << k.step << ": section " << n << " cut";
            EXPECT_TRUE(!file || n <= dag.current_section()) << k.step << ": section " << n << " above the top";
            if (!section) continue;
            for (const Transaction& t : section->transactions) held += t.receiver() == c.id_ ? 1 : 0;
        }
        EXPECT_EQ(held, k.held) << k.step;
        const BalanceMap balances = dag.calculate_balances({a.id_, id('b'), c.id_}, std::nullopt);
        EXPECT_EQ(balances.at({a.id_, kToken}), amount(std::to_string(100 - 3 - held))) << k.step;
        EXPECT_EQ(balances.at({id('b'), kToken}), amount("3")) << k.step;
        const auto paid = balances.find({c.id_, kToken});
        EXPECT_EQ(paid == balances.end() ? amount("0") : paid->second, amount(std::to_string(held))) << k.step;
        // Received again: the ones stored are duplicates, the others count once.
        for (const Transaction& t : transfers) {
            now += Dag::kRateLimitMs;
            (void)dag.network_transaction(t);
        }
        const BalanceMap again = dag.calculate_balances({a.id_, c.id_}, std::nullopt);
        EXPECT_EQ(again.at({a.id_, kToken}), amount("94")) << k.step;
        EXPECT_EQ(again.at({c.id_, kToken}), amount("3")) << k.step;
    }
}

TEST(LedgerCrash, AnActorKilledAtEachWriteStepIsReadableAfterTheRestart) {
    GTEST_FLAG_SET(death_test_style, "fast");
    for (const std::string step : {"temporary", "file", "row"}) {
        test_support::TempDir dir;
        test_support::CurrentDirGuard in_dir(dir.path());
        std::filesystem::create_directory("actors");
        const Actor<KeyPublic> actor = public_actor();
        EXPECT_EXIT(
            {
                ActorIndex index(nullptr);
                index.set_step_hook([&step](std::string_view at) { kill_at(step, at); });
                (void)index.add_actor(actor);
                std::_Exit(0);
            },
            ::testing::KilledBySignal(SIGKILL), "")
            << step;
        ActorIndex index(nullptr);
        // The peer announces it again: the actor is stored whole.
        (void)index.add_actor(actor);
        EXPECT_TRUE(index.exists(actor.id_)) << step;
        ASSERT_TRUE(index.get_actor(actor.id_, false)) << step;
        EXPECT_EQ(index.get_actor(actor.id_, false)->key_.public_key_, actor.key_.public_key_) << step;
        EXPECT_EQ(index.actor_ids(), std::vector<ActorId>{actor.id_}) << step;
        ActorIndex reopened(nullptr);
        EXPECT_EQ(reopened.actors_count(), 1) << step;
    }
}

TEST(LedgerCrash, ACutActorFileIsReplacedByTheNextAnnouncement) {
    for (const bool empty : {true, false}) {
        test_support::TempDir dir;
        test_support::CurrentDirGuard in_dir(dir.path());
        std::filesystem::create_directory("actors");
        ActorIndex index(nullptr);
        const Actor<KeyPublic> actor = public_actor();
        const std::string whole = actor.toJsonArray();
        const std::string path = index.actor_file_path(actor.id_);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << (empty ? std::string() : whole.substr(0, whole.size() / 2));
        ASSERT_FALSE(index.exists(actor.id_)) << empty;
        EXPECT_TRUE(index.add_actor(actor)) << empty;
        EXPECT_TRUE(index.exists(actor.id_)) << empty;
        // A whole file is never replaced.
        EXPECT_FALSE(index.add_actor(actor)) << empty;
        EXPECT_EQ(index.actors_count(), 1) << empty;
    }
}

// A looked-up actor is kept with its file's identity; the file cut, removed
// or replaced behind the index's back is read again, never taken from memory.
TEST(LedgerCrash, AnActorReadAgainFollowsItsFile) {
    test_support::TempDir dir;
    test_support::CurrentDirGuard in_dir(dir.path());
    std::filesystem::create_directory("actors");
    ActorIndex index(nullptr);
    const Actor<KeyPublic> actor = public_actor();
    ASSERT_TRUE(index.add_actor(actor));
    const std::string path = index.actor_file_path(actor.id_);
    const std::string whole = actor.toJsonArray();
    // Only a file that has not changed for a second is kept in memory.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    for (int i = 0; i < 2; ++i) {
        const auto read = index.get_actor(actor.id_, false);
        ASSERT_TRUE(read) << i;
        EXPECT_EQ(read->key_.public_key_, actor.key_.public_key_) << i;
    }
    // Cut in place to nothing, then to half of it.
    std::ofstream(path, std::ios::binary | std::ios::trunc).close();
    EXPECT_FALSE(index.get_actor(actor.id_, false));
    std::ofstream(path, std::ios::binary | std::ios::trunc) << whole.substr(0, whole.size() / 2);
    EXPECT_FALSE(index.get_actor(actor.id_, false));
    // Written whole again, then removed.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << whole;
    ASSERT_TRUE(index.get_actor(actor.id_, false));
    std::filesystem::remove(path);
    EXPECT_FALSE(index.get_actor(actor.id_, false));
    EXPECT_TRUE(index.get_actor_requesting(actor.id_).id_.is_empty());
    // Another actor's record put under this id's name is read as it is.
    const Actor<KeyPublic> other = public_actor();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << other.toJsonArray();
    const auto swapped = index.get_actor(actor.id_, false);
    ASSERT_TRUE(swapped);
    EXPECT_EQ(swapped->key_.public_key_, other.key_.public_key_);
}

TEST(LedgerBounds, PendingActorsAndAnnouncedCountsAreCapped) {
    test_support::TempDir dir;
    test_support::CurrentDirGuard in_dir(dir.path());
    std::filesystem::create_directory("actors");
    ActorIndex index(nullptr);
    index.set_pending_limit(40);
    // A peer claims every actor there could be.
    index.network_actors_hash(std::numeric_limits<std::uint64_t>::max(), {}, Responder{});
    EXPECT_EQ(index.largest_announced_count(), 40u + ActorIndex::batch_margin);
    std::vector<Actor<KeyPublic>> batch;
    for (int i = 0; i < 30; ++i) batch.push_back(public_actor());
    index.network_actors(batch);
    EXPECT_FALSE(index.first_sync_done());
    EXPECT_EQ(index.pending_count(), 30u);
    batch.clear();
    for (int i = 0; i < 30; ++i) batch.push_back(public_actor());
    // The buffer fills at 40 and the first synchronisation ends.
    index.network_actors(batch);
    EXPECT_TRUE(index.first_sync_done());
    EXPECT_EQ(index.actors_count(), 40);
}

// A received group fills section 5, which this node holds empty, and adds
// 6 .. 10; the range file that commits the group cannot be written (a folder
// stands where its temporary goes). Nothing of the group counts: section 5
// reads as before and none above it is stored. Once the range file can be
// written, the same sections are stored, and no old copy is left beside them.
TEST(LedgerCrash, AGroupWhoseRangeFileFailsGivesTheSectionsItReplacedTheirOldContentBack) {
    const Actor<KeyPrivate> founder = new_actor();
    const std::vector<Dag::ReceivedSection> all = served_sections(founder, 10);
    const std::vector<Dag::ReceivedSection> below(all.begin(), all.begin() + 5);
    const std::vector<Dag::ReceivedSection> above(all.begin() + 5, all.end());
    DataFolder folder(DagMode::Full);
    RecordingNetwork network;
    network.know(founder);
    Dag dag(nullptr);
    dag.set_network(&network);
    ASSERT_EQ(dag.admit_received_sections(below, true), below.size());
    ASSERT_TRUE(dag.save_section(Section{num(5), {}, std::nullopt}));
    const std::string section5 = Dag::section_path(num(5));
    const std::string before = test_support::file_text(section5);
    ASSERT_FALSE(before.empty());

    std::filesystem::create_directories("dag/range.tmp");
    EXPECT_EQ(dag.admit_received_sections(above, true), 0u);
    EXPECT_EQ(test_support::file_text(section5), before);
    ASSERT_TRUE(dag.section(num(5)));
    EXPECT_TRUE(dag.section(num(5))->transactions.empty());
    for (long long n = 6; n <= 10; ++n) EXPECT_FALSE(std::filesystem::exists(Dag::section_path(num(n)))) << n;
    EXPECT_FALSE(std::filesystem::exists(section5 + ".old"));
    EXPECT_LT(dag.current_section(), num(6));
    EXPECT_EQ(dag.calculate_balances({founder.id_}, std::nullopt).at({founder.id_, kToken}), amount("5"));

    std::filesystem::remove("dag/range.tmp");
    EXPECT_EQ(dag.admit_received_sections(above, true), above.size());
    ASSERT_TRUE(dag.section(num(5)));
    EXPECT_EQ(dag.section(num(5))->transactions.size(), 1u);
    EXPECT_EQ(dag.current_section(), num(10));
    EXPECT_FALSE(std::filesystem::exists(section5 + ".old"));
    EXPECT_EQ(dag.calculate_balances({founder.id_}, std::nullopt).at({founder.id_, kToken}), amount("11"));
}
