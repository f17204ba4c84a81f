// The file-store controller in a running node: mode in ".settings", sizes,
// awaited files, owners kept in light mode, and the directory manager's
// merging of peers' rows (signatures checked), its answers and its marks.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "chain/actor_index.h"
#include "core/dfs/dfs_test_support.h"
#include "core/managers/node_harness.h"
#include "core/network/manager_harness.h"
#include "dfs/dfs_controller.h"
#include "dfs/dir_row_forms.h"
#include "dfs/dfs_utils.h"
#include "dfs/dirs_file.h"
#include "dfs/dirs_manager.h"
#include "dfs/load_manager.h"
#include "managers/account_controller.h"
#include "network/responder.h"
#include "support/log_capture.h"
#include "utils/message_pack.h"
#include "utils/ostrel_settings.h"

namespace {

namespace fs = std::filesystem;
using namespace Dfs::Tables::DirsFile;
using dfs_test::file_row;
using dfs_test::make_actor;
using dfs_test::raw_row;
using node_test::ConsoleNode;
using test_support::LogCapture;
using test_support::TempDir;

// Makes a row as a peer would send it, with one time used for both created and last_modified so
// that a test can tell rows apart by their effect on the mark.
Dfs::DirRow signed_row(const Actor<KeyPrivate>& owner, const std::string& label, Dfs::FileType type,
                       Dfs::FileState state, std::uint64_t time) {
    Dfs::DirRow row = file_row(owner, label);
    row.type = type;
    row.state = state;
    row.created = time;
    row.last_modified = time;
    // Signing comes last because the signature covers the fields set above. A row changed after
    // this point is refused by the merge, as the tampered row below shows.
    row.sign = *owner.key_.sign(row.signing_hash(owner.id_));
    return row;
}

TEST(DfsController, EveryStartWritesLightModeAndCountsSizes) {
    node_test::run_isolated([] {
        TempDir dir;
        {
            // save_settings() takes no path, so the temporary directory has to be the current one
            // while it writes. The block ends the guard before the node starts on the same
            // directory.
            test_support::CurrentDirGuard cwd(dir.path());
            OstrelSettings settings;
            settings.dfs_mode = DfsMode::Full;
            ASSERT_TRUE(Utils::save_settings(settings));
        }
        // The capture has to exist before the node, because the lines looked for are written
        // during its start.
        LogCapture log;
        ConsoleNode started(dir.path());
        DfsController& dfs = *started.node().dfs_controller();
        const std::string text = log.text();
        EXPECT_NE(text.find("[Dfs] Size: Dfs::DfsSize { all: 0, local: 0 }"), std::string::npos);
        EXPECT_NE(text.find("[Dfs] Set mode to DfsMode::Light"), std::string::npos);
        EXPECT_NE(text.find("[Dfs] Started. Current size: 0, available: "), std::string::npos);
        // Full was saved above, so reading Light here shows that the start rewrote the file and
        // did not merely ignore the entry.
        EXPECT_EQ(Utils::load_settings().dfs_mode, DfsMode::Light);
        EXPECT_EQ(dfs.mode(), DfsMode::Light);
        EXPECT_TRUE(fs::is_regular_file("dfs/.dirs"));
        EXPECT_TRUE(fs::is_regular_file("dfs/.converted"));

        dfs.set_mode(DfsMode::Full);
        EXPECT_EQ(Utils::load_settings().dfs_mode, DfsMode::Full);
        EXPECT_EQ(dfs.mode(), DfsMode::Full);

        const Actor<KeyPrivate> owner = make_actor();
        Dfs::DirRow ready = file_row(owner, "ready");
        ready.size = 300;
        Dfs::DirRow known = file_row(owner, "known");
        known.size = 700;
        known.state = Dfs::FileState::Known;
        // The rows go straight into the table, past the controller, so update_size() is called to
        // count them.
        ASSERT_TRUE(dfs.dirs_db()->insert("ActorsFiles", DbConnector::to_row(ready)));
        ASSERT_TRUE(dfs.dirs_db()->insert("ActorsFiles", DbConnector::to_row(known)));
        const Dfs::DfsSize size = dfs.update_size();
        // Both rows count towards all, 300 + 700 = 1000. Only the Ready row counts as local, since
        // the content of a Known one is not here.
        EXPECT_EQ(size.all, 1000u);
        EXPECT_EQ(size.local, 300u);
        // The getters have to agree with what the last update_size() returned.
        EXPECT_EQ(dfs.total_size(), 1000u);
        EXPECT_EQ(dfs.local_size(), 300u);
    });
}

// The store's mode is chosen per run: a switch to full mode is written to
// ".settings" but the next start is light again (the disk check or the
// console's option decides after that); the file's other entries stay.
TEST(DfsController, FullModeLastsForItsRunAndTheNextStartIsLight) {
    // The directory is made outside the isolated runs, so that both nodes start on the same
    // settings file.
    TempDir dir;
    {
        test_support::CurrentDirGuard cwd(dir.path());
        OstrelSettings settings;
        // These entries have nothing to do with the store's mode. They are here to show that
        // rewriting that one entry keeps them.
        settings.first_node = "node.internal";
        settings.dag_mode = DagMode::Light;
        settings.dfs_mode = DfsMode::Full;
        ASSERT_TRUE(Utils::save_settings(settings));
    }
    node_test::run_isolated([&] {
        ConsoleNode started(dir.path());
        DfsController& dfs = *started.node().dfs_controller();
        EXPECT_EQ(dfs.mode(), DfsMode::Light);
        EXPECT_EQ(Utils::load_settings().dfs_mode, DfsMode::Light);
        dfs.set_mode(DfsMode::Full);
        EXPECT_EQ(dfs.mode(), DfsMode::Full);
    });
    {
        test_support::CurrentDirGuard cwd(dir.path());
        const OstrelSettings between = Utils::load_settings();
        // Still Full after the node has stopped: the reset to light belongs to the next start, not
        // to the shutdown.
        EXPECT_EQ(between.dfs_mode, DfsMode::Full);
        EXPECT_EQ(between.first_node.value_or(""), "node.internal");
    }
    node_test::run_isolated([&] {
        LogCapture log;
        ConsoleNode started(dir.path());
        EXPECT_EQ(started.node().dfs_controller()->mode(), DfsMode::Light);
        EXPECT_NE(log.text().find("[Dfs] Set mode to DfsMode::Light"), std::string::npos);
        const OstrelSettings after = Utils::load_settings();
        EXPECT_EQ(after.dfs_mode, DfsMode::Light);
        EXPECT_EQ(after.dag_mode, DagMode::Light);
        // A start that saved fresh settings, and not the loaded ones with one entry changed, would
        // lose this name.
        EXPECT_EQ(after.first_node.value_or(""), "node.internal");
    });
}

TEST(DfsController, AwaitedFilesAreAnsweredOncePerAddition) {
    node_test::run_isolated([] {
        TempDir dir;
        ConsoleNode started(dir.path());
        DfsController& dfs = *started.node().dfs_controller();
        const Actor<KeyPrivate> owner = make_actor();
        const Dfs::DirRow wanted = file_row(owner, "wanted");
        const Dfs::DirRow other = file_row(owner, "other");
        std::vector<std::string> answered;
        // A functor connected without a context object runs at once in the emitting thread, so the
        // list can be read right after the emits.
        QObject::connect(&dfs, &DfsController::waitDownloaded,
                         [&](const ActorId&, const Dfs::DirRow& row) { answered.push_back(row.file_id); });
        emit dfs.downloaded(owner.id_, wanted); // nothing awaited yet
        // Awaiting the same file twice keeps one entry, so the two calls together lead to one
        // answer.
        dfs.add_awaited_file(owner.id_, wanted.file_id);
        dfs.add_awaited_file(owner.id_, wanted.file_id);
        emit dfs.downloaded(owner.id_, other);
        emit dfs.downloaded(owner.id_, wanted);
        emit dfs.downloaded(owner.id_, wanted);
        // Of the four emits only the third is answered: the first comes before the file is
        // awaited, the second is for another file, and the fourth finds the entry already taken
        // out.
        EXPECT_EQ(answered, std::vector<std::string>{wanted.file_id});
        EXPECT_TRUE(dfs.awaited_files().empty());
    });
}

TEST(DfsController, OwnersKeptAreTheNetworkTheProfileAndTheBuiltInOne) {
    node_test::run_isolated([] {
        TempDir dir;
        const Actor<KeyPrivate> built_in = make_actor();
        // The built-in owner is set through a free function and not on a controller, so it can be
        // in place before the node starts.
        Dfs::set_synchronized_owner(built_in.id_);
        ConsoleNode started(dir.path());
        DfsController& dfs = *started.node().dfs_controller();
        // With no profile and no network id yet, the set holds the built-in owner alone; an unset
        // network id must not show up as an empty entry.
        EXPECT_EQ(dfs.synchronized_owners(), std::set<ActorId>{built_in.id_});
        EXPECT_TRUE(dfs.is_synchronized(built_in.id_));
        EXPECT_FALSE(dfs.is_synchronized(make_actor().id_));
        started.accounts().create_profile(Utils::calculate_hash(std::string("user") + "pass"), ActorType::User);
        // The profile's actors are kept as soon as they exist, without a restart. The same holds
        // for the network id set below.
        for (const ActorId& id : started.accounts().actor_ids()) EXPECT_TRUE(dfs.is_synchronized(id));
        const Actor<KeyPrivate> network = make_actor();
        started.node().actor_index()->set_network_id(network.id_);
        EXPECT_TRUE(dfs.is_synchronized(network.id_));
    });
}

TEST(DirsManager, MergeStoresOnlyRowsSignedByTheirOwner) {
    node_test::run_isolated([] {
        TempDir dir;
        ConsoleNode started(dir.path());
        DfsController& dfs = *started.node().dfs_controller();
        DirsManager& dirs = dfs.dirs_manager();
        // Full mode is needed because this owner is neither the network, nor in the profile, nor
        // the built-in one, and so is not among the owners kept in light mode.
        dfs.set_mode(DfsMode::Full);
        const Actor<KeyPrivate> owner = make_actor();
        const Actor<KeyPrivate> forger = make_actor();
        const Actor<KeyPrivate> stranger = make_actor(); // not in the actor index
        ASSERT_TRUE(started.node().actor_index()->add_actor(owner.public_actor()));
        // The forger's key is known too, so its row is refused because the key is not the owner's
        // and not because the signer is unknown.
        ASSERT_TRUE(started.node().actor_index()->add_actor(forger.public_actor()));

        std::vector<std::pair<ActorId, Dfs::DirRow>> added;
        QObject::connect(&dfs, &DfsController::added,
                         [&](const ActorId& id, const Dfs::DirRow& row) { added.emplace_back(id, row); });

        // The two good rows have times 1000 and 2000 and the two refused ones 3000, so a mark of
        // 2000 after the merge shows that refused rows do not move it.
        const Dfs::DirRow folder = signed_row(owner, "folder", Dfs::FileType::Folder, Dfs::FileState::Ready, 1000);
        const Dfs::DirRow ready = signed_row(owner, "ready", Dfs::FileType::File, Dfs::FileState::Ready, 2000);
        Dfs::DirRow forged = signed_row(owner, "forged", Dfs::FileType::File, Dfs::FileState::Ready, 3000);
        // The hash is the right one for this row and owner; only the key that signs it is wrong.
        forged.sign = *forger.key_.sign(forged.signing_hash(owner.id_));
        Dfs::DirRow tampered = signed_row(owner, "tampered", Dfs::FileType::File, Dfs::FileState::Ready, 3000);
        // Here the owner's own signature is good, but for the earlier name, so the hash no longer
        // matches.
        tampered.name = "changed.txt";
        const Dfs::DirRow unknown_owner = signed_row(stranger, "x", Dfs::FileType::File, Dfs::FileState::Ready, 1);

        LogCapture log;
        // Of the five rows, two are stored, two are dropped and the stranger's one waits. A bad
        // row does not take its neighbours with it.
        dirs.merge_rows({{owner.id_, {folder, ready, forged, tampered}}, {stranger.id_, {unknown_owner}}}, "peer-1");
        const std::string text = log.text();
        EXPECT_NE(text.find("[DirsManager] 2 rows of " + owner.id_.text() + " dropped: not signed by the owner"),
                  std::string::npos);
        EXPECT_NE(text.find("rows of " + stranger.id_.text() + " wait: owner not known"), std::string::npos);
        EXPECT_EQ(dfs.dirs_db()->count("ActorsFiles"), 2);
        // The peer sent Ready, which describes its own copy. Here the row is stored as Known until
        // the content arrives.
        EXPECT_EQ(raw_row(*dfs.dirs_db(), ready.file_id).at("state"), "1"); // Known: content not here
        EXPECT_TRUE(raw_row(*dfs.dirs_db(), forged.file_id).empty());
        // Only the folder is announced as added: it has no content to wait for, while the file is
        // still to be downloaded.
        ASSERT_EQ(added.size(), 1u);
        EXPECT_EQ(added[0].second.file_id, folder.file_id);
        EXPECT_EQ(*DirsSpace::read_max_last_modified(dfs.dirs_db()), 2000u);
        // The owner's directory comes with the stored rows. An owner whose rows only wait gets
        // none.
        EXPECT_TRUE(fs::is_directory(Dfs::actor_dir_path(owner.id_)));
        EXPECT_FALSE(fs::exists(Dfs::actor_dir_path(stranger.id_)));

        // The new file goes to the download queue from the peer that sent it.
        auto queued = dfs.load_manager().queued();
        // The folder is not queued, as there is nothing to fetch for it.
        ASSERT_EQ(queued.size(), 1u);
        EXPECT_EQ(queued[0].row.file_id, ready.file_id);
        EXPECT_EQ(queued[0].peer, "peer-1");

        // Sent again: nothing new is stored and the mark does not move back.
        // A Ready file whose copy is missing reaches the download manager
        // through the missing list even when its row was held already.
        DirsSpace::update(dfs.dirs_db(), owner.id_, 5000);
        const Dfs::DirRow held = signed_row(owner, "held", Dfs::FileType::File, Dfs::FileState::Ready, 2500);
        // The row goes in as Ready but no file is written to disk, which makes it the held row
        // with a missing copy.
        ASSERT_TRUE(dfs.dirs_db()->insert("ActorsFiles", DbConnector::to_row(held)));
        dirs.merge_rows({{owner.id_, {ready, held}}}, "peer-2");
        // Two rows from the first merge and the one inserted by hand; the second merge adds none.
        EXPECT_EQ(dfs.dirs_db()->count("ActorsFiles"), 3);
        queued = dfs.load_manager().queued();
        ASSERT_EQ(queued.size(), 2u);
        const auto held_entry = dfs.load_manager().entry({owner.id_, held.file_id});
        ASSERT_TRUE(held_entry.has_value());
        ASSERT_FALSE(held_entry->peers.empty());
        EXPECT_EQ(held_entry->peers.front().identifier, "peer-2");
        // The entry queued first keeps its first peer in front, even though peer-2 has sent the
        // same row since.
        EXPECT_EQ(dfs.load_manager().entry({owner.id_, ready.file_id})->peers.front().identifier, "peer-1");
        // The rows merged last have times 2000 and 2500, both under 5000, so the mark stays.
        EXPECT_EQ(*DirsSpace::read_max_last_modified(dfs.dirs_db()), 5000u);

        // The stranger's row waited for its key and merges once the key is
        // stored; a forged row that waited for a second owner is still refused.
        const Actor<KeyPrivate> late = make_actor();
        Dfs::DirRow late_forged = signed_row(late, "late", Dfs::FileType::File, Dfs::FileState::Ready, 1);
        // While the owner's key is unknown this signature cannot be judged, so the forged row
        // waits like an honest one and is refused only once the key is there.
        late_forged.sign = *forger.key_.sign(late_forged.signing_hash(late.id_));
        dirs.merge_rows({{late.id_, {late_forged}}}, "peer-3");
        // The stranger's row from the first merge and this one.
        EXPECT_EQ(dirs.waiting_rows(), 2u);
        // Looks for the row every 10 ms, so 1000 tries allow about ten seconds. It sleeps without
        // running events, so a merge that needed this thread's event loop would never be seen.
        const auto stored_within = [&](const std::string& file_id, int tries) {
            for (int i = 0; i < tries; ++i) {
                if (!raw_row(*dfs.dirs_db(), file_id).empty()) return true;
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            return false;
        };
        ASSERT_TRUE(started.node().actor_index()->add_actor(stranger.public_actor()));
        ASSERT_TRUE(started.node().actor_index()->add_actor(late.public_actor()));
        EXPECT_TRUE(stored_within(unknown_owner.file_id, 1000));
        EXPECT_EQ(dirs.waiting_rows(), 0u);
        // Absence can only be shown by waiting out all the tries, here about one second.
        EXPECT_FALSE(stored_within(late_forged.file_id, 100));

        // What waits is bounded, however many rows a peer sends.
        const Actor<KeyPrivate> flood = make_actor();
        const Dfs::DirRow flood_row = signed_row(flood, "f", Dfs::FileType::File, Dfs::FileState::Ready, 1);
        // The same row is repeated ten times more than the limit allows. Copies count one by one,
        // so they fill the whole space.
        dirs.merge_rows({{flood.id_, std::vector<Dfs::DirRow>(DirsManager::max_waiting_rows + 10, flood_row)}}, "p");
        // A second unknown owner sends one more row: the limit is shared by all owners, so a peer
        // cannot get round it by naming new ones.
        dirs.merge_rows({{make_actor().id_, {flood_row}}}, "p");
        EXPECT_EQ(dirs.waiting_rows(), DirsManager::max_waiting_rows);
    });
}

TEST(DirsManager, OwnersRemovalDeletesTheLocalCopyAForgedOneDoesNot) {
    node_test::run_isolated([] {
        TempDir dir;
        ConsoleNode started(dir.path());
        DfsController& dfs = *started.node().dfs_controller();
        const Actor<KeyPrivate> owner = make_actor();
        const Actor<KeyPrivate> forger = make_actor();
        ASSERT_TRUE(started.node().actor_index()->add_actor(owner.public_actor()));

        // Puts a file in place as if it had been downloaded: a Ready row in the table and its
        // content on disk.
        const auto store_copy = [&](const std::string& label) {
            Dfs::DirRow row = signed_row(owner, label, Dfs::FileType::File, Dfs::FileState::Ready, 1000);
            EXPECT_TRUE(dfs.dirs_db()->insert("ActorsFiles", DbConnector::to_row(row)));
            // The directory must come first, because an ofstream does not create one and would
            // fail without a word. The temporary stream closes at the end of its statement, so the
            // content is on disk before the merge.
            Dfs::create_actor_dir(owner.id_);
            std::ofstream(*Dfs::stored_file_path(owner.id_, row.file_id)) << "content";
            return row;
        };
        // Builds the removal of a row: the file id stays, the describing fields are blanked, and
        // the time 9000 makes it newer than the stored 1000. The signer is a parameter so that the
        // same removal can be honest or forged.
        const auto removal_of = [&](const Dfs::DirRow& row, const Actor<KeyPrivate>& signer) {
            Dfs::DirRow removed = row;
            removed.hash = "";
            removed.folder.reset();
            removed.name = "";
            removed.size = 0;
            removed.state = Dfs::FileState::Removed;
            removed.last_modified = 9000;
            // Signed after the blanking, so the signature fits the row as it is stored and passed
            // on, without the old name or hash.
            removed.sign = *signer.key_.sign(removed.signing_hash(owner.id_));
            return removed;
        };
        const Dfs::DirRow kept = store_copy("kept");
        const Dfs::DirRow gone = store_copy("gone");
        std::vector<std::string> local_removed;
        QObject::connect(&dfs, &DfsController::localRemoved,
                         [&](const ActorId&, const std::string& id) { local_removed.push_back(id); });

        // Both removals come in one call, so refusing the forged one must not hold up the owner's.
        dfs.dirs_manager().merge_rows({{owner.id_, {removal_of(kept, forger), removal_of(gone, owner)}}}, "peer");
        EXPECT_TRUE(fs::exists(*Dfs::stored_file_path(owner.id_, kept.file_id)));
        EXPECT_FALSE(fs::exists(*Dfs::stored_file_path(owner.id_, gone.file_id)));
        EXPECT_EQ(local_removed, std::vector<std::string>{gone.file_id});
        // The forged removal changes nothing: the state is still 2, the Ready it was stored with.
        EXPECT_EQ(raw_row(*dfs.dirs_db(), kept.file_id).at("state"), "2");
        // The row is kept and marked Removed, not deleted, so the removal itself can still be read
        // with its signature.
        const auto after = ActorSpace::read_row(dfs.dirs_db(), owner.id_, gone.file_id, "file_id");
        ASSERT_TRUE(after.has_value());
        EXPECT_EQ(after->state, Dfs::FileState::Removed);
        EXPECT_EQ(after->name, "");
        // The blanked row still carries the owner's valid signature.
        EXPECT_TRUE(*owner.public_actor().key_.verify(after->signing_hash(owner.id_), after->sign));
    });
}

TEST(DirsManager, AnswersListTheBuiltInOwnerThenTheNetworkId) {
    node_test::run_isolated([] {
        TempDir dir;
        const Actor<KeyPrivate> built_in = make_actor();
        Dfs::set_synchronized_owner(built_in.id_);
        ConsoleNode started(dir.path());
        DfsController& dfs = *started.node().dfs_controller();
        ActorIndex& actors = *started.node().actor_index();
        // The built-in owner is set but has no rows yet, so it must not appear as an empty entry.
        EXPECT_TRUE(dfs.dirs_manager().collect_all_rows().empty());

        const Actor<KeyPrivate> network = make_actor();
        const Actor<KeyPrivate> plain = make_actor();
        const Actor<KeyPrivate> empty = make_actor();
        // The last actor is known but never gets a row, which is why the answer below has three
        // owners and not four.
        for (const auto* actor : {&network, &plain, &built_in, &empty}) ASSERT_TRUE(actors.add_actor(actor->public_actor()));
        actors.set_network_id(network.id_);
        // Rows go in as plain, network, built-in, which is not the order expected back, so the
        // answer cannot simply follow insertion.
        for (const auto* actor : {&plain, &network, &built_in}) {
            Dfs::DirRow row = file_row(*actor, "row of " + actor->id_.text());
            ASSERT_TRUE(ActorSpace::add_dir_row(dfs.dirs_db(), actor->id_, row, *actor));
        }
        const auto reply = dfs.dirs_manager().collect_all_rows();
        ASSERT_EQ(reply.size(), 3u);
        EXPECT_EQ(reply[0].first, built_in.id_);
        EXPECT_EQ(reply[1].first, network.id_);
        EXPECT_EQ(reply[2].first, plain.id_);
        EXPECT_EQ(reply[2].second.size(), 1u);
    });
}

TEST(DirsManager, PagesKeepEveryRowInOrderUnderItsOwnerWithinTheBudget) {
    const Actor<KeyPrivate> first = make_actor();
    const Actor<KeyPrivate> second = make_actor();
    std::vector<DirsManager::OwnerRows> rows(2);
    rows[0].first = first.id_;
    rows[1].first = second.id_;
    for (int i = 0; i < 30; ++i) rows[0].second.push_back(file_row(first, "a" + std::to_string(i)));
    for (int i = 0; i < 20; ++i) rows[1].second.push_back(file_row(second, "b" + std::to_string(i)));
    // The expected weight of a row: a fixed part plus the length of its name. "a10" has a
    // two-digit number, so it stands for the longest names here; those of a0 to a9 are a little
    // shorter.
    const std::size_t row_bytes = 256 + 64 + 64 + file_row(first, "a10").name.size();

    struct Case {
        std::size_t budget;
        std::size_t pages;
    };
    // The first budget holds all 50 rows in one page. Ten rows' worth gives 50 / 10 = 5 pages. A
    // budget of 1 is less than any row, yet each row still goes out, alone on its page, which
    // makes 50.
    for (const Case& c : std::vector<Case>{{1u << 30, 1}, {10 * row_bytes, 5}, {1, 50}}) {
        const auto pages = DirsManager::pages(rows, c.budget);
        EXPECT_EQ(pages.size(), c.pages) << c.budget;
        std::vector<std::pair<ActorId, std::string>> seen;
        for (const auto& page : pages) {
            std::size_t count = 0;
            for (const auto& [owner, owner_rows] : page) {
                // An owner is listed on a page only together with rows, also when its rows are
                // split over several pages.
                EXPECT_FALSE(owner_rows.empty());
                for (const Dfs::DirRow& row : owner_rows) {
                    EXPECT_EQ(row.owner_id, owner);
                    seen.emplace_back(owner, row.file_id);
                    ++count;
                }
            }
            // Taking 2 off the row's weight leaves room for the shorter names: ten rows' budget
            // still allows just 10. The minimum of 1 is for a row heavier than the whole budget.
            EXPECT_LE(count, std::max<std::size_t>(1, c.budget / (row_bytes - 2)));
        }
        std::vector<std::pair<ActorId, std::string>> expected;
        for (const auto& [owner, owner_rows] : rows)
            for (const Dfs::DirRow& row : owner_rows) expected.emplace_back(owner, row.file_id);
        // Joined together, the pages give the original sequence, so no row is lost, repeated or
        // moved to another owner.
        EXPECT_EQ(seen, expected) << c.budget;
    }
}

TEST(DirsManager, ALargeCatalogueGoesToTheAskerInPagesUnderTheMessageLimit) {
    node_test::run_isolated([] {
        manager_test::TestNode node;
        ASSERT_TRUE(node.listening);
        DfsController& dfs = *node.node().dfs_controller();
        manager_test::TestPeer a(manager_test::peer_identifier('1'));
        ASSERT_TRUE(manager_test::join_all(node, {&a}, true));
        const Actor<KeyPrivate> owner = make_actor();
        ASSERT_TRUE(node.actors().add_actor(owner.public_actor()));
        // About three pages of rows with long names.
        std::vector<Dfs::DirRow> rows;
        for (int i = 0; i < 20000; ++i) {
            Dfs::DirRow row = file_row(owner, "row " + std::to_string(i));
            // The long name is what brings the size: each row carries more than 300 characters,
            // about 6 MB of names for the 20000 rows.
            row.name = std::string(300, 'n') + std::to_string(i);
            rows.push_back(row);
        }
        // The call returns the rows it stored, so equal sizes mean that the count waited for below
        // can be reached.
        ASSERT_EQ(ActorSpace::add_dir_rows(dfs.dirs_db(), rows).size(), rows.size());

        Responder from_a;
        // The responder is filled in by hand, as if the request had come from this peer, and names
        // it as the one to answer.
        from_a.receiver_identifiers.insert(a.identifier());
        from_a.network_manager = node.node().network_manager();
        dfs.dirs_manager().network_temp_sync_all(from_a);
        std::size_t received = 0;
        // Twenty thousand rows take a while to page and read back in a
        // sanitizer build on a loaded machine; only their arrival counts.
        constexpr int kPagingLimitMs = 120000;
        ASSERT_TRUE(node_test::spin_until([&] {
            // deliveries_of() gives what has arrived so far each time, so the sum starts again
            // from zero; otherwise earlier pages would be counted twice.
            received = 0;
            for (const auto& delivery : a.deliveries_of(MessageType::DfsSyncDirRows)) {
                const auto page = MessagePack::deserialize<std::vector<DirsManager::OwnerRows>>(delivery.body.data);
                // A page that cannot be read adds nothing, so the total stays short and the wait
                // ends in a failure.
                if (!page) continue;
                for (const auto& [id, owner_rows] : *page) received += owner_rows.size();
            }
            return received == rows.size();
        }, kPagingLimitMs)) << received << " rows in " << a.count_of(MessageType::DfsSyncDirRows) << " messages";
        const auto deliveries = a.deliveries_of(MessageType::DfsSyncDirRows);
        EXPECT_GE(deliveries.size(), 3u);
        // This measures the encoded message and not the estimate used for paging, so the estimate
        // must leave enough room for the encoding.
        for (const auto& delivery : deliveries) EXPECT_LT(delivery.body.data.size(), DirsManager::page_bytes);
    });
}

TEST(DirsManager, AnUnreadableMarkIsLoggedNotFatal) {
    node_test::run_isolated([] {
        TempDir dir;
        ConsoleNode started(dir.path());
        DfsController& dfs = *started.node().dfs_controller();
        // Text is put where a number is expected, so reading the mark fails when the sync request
        // is prepared.
        ASSERT_TRUE(dfs.dirs_db()->query("INSERT INTO Dirs VALUES ('x', 'not a number')"));
        LogCapture log;
        dfs.dirs_manager().network_request_sync(Responder{});
        EXPECT_NE(log.text().find("[Dfs] Sync error"), std::string::npos);
        // The mark only rises.
        const Actor<KeyPrivate> owner = make_actor();
        // The unreadable entry has to go first, or the marks written below could not be read back.
        ASSERT_TRUE(dfs.dirs_db()->query("DELETE FROM Dirs"));
        dfs.dirs_manager().update_dirs(owner.id_, 500);
        // 400 comes after 500 and is lower, so it must leave the mark alone. Rows may arrive in
        // any order of time.
        dfs.dirs_manager().update_dirs(owner.id_, 400);
        EXPECT_EQ(*DirsSpace::read_max_last_modified(dfs.dirs_db()), 500u);
    });
}

} // namespace
