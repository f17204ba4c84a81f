// The file-store jobs every login starts: the system actor's plain files
// move to the main actor, sealed, and the main actor's plain files are
// sealed where they lie; what the jobs must leave alone stays as it is.

#include <gtest/gtest.h>

#include <QThreadPool>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/dfs/profile_node.h"
#include "core/managers/node_harness.h"
#include "dfs/dfs_controller.h"
#include "dfs/dfs_utils.h"
#include "dfs/dirs_file.h"
#include "managers/account_controller.h"
#include "support/log_capture.h"
#include "utils/hash.h"

namespace {

namespace fs = std::filesystem;
using namespace Dfs::Tables::DirsFile;
using dfs_test::ProfileNode;
using node_test::read_text;
using node_test::write_text;
using test_support::LogCapture;
using test_support::TempDir;

// Store::add passes the kind to load_file as it stands. Only kSelf also brings a DataSecuritySelf
// variant naming the owner; any other kind goes with a null pointer.
constexpr int kPlain = 0;
constexpr int kSelf = 111;

// Holds references to the node and its controller, so a Store must not outlive the ProfileNode it
// was built from. The rows that add returns are the "before" pictures which the two expect methods
// later compare with the database.
struct Store {
    ProfileNode& n;
    DfsController& dfs;
    fs::path dir;

    Dfs::DirRow add(const ActorId& owner, const std::string& folder, const std::string& name, int kind,
                    const std::string& content) {
        // The source path depends on the name alone, so adding "taken.txt" for a second owner
        // overwrites the first one's source. The stored copies are checked by hash later, so they
        // must not depend on that source.
        const fs::path source = dir / ("src-" + name);
        write_text(source, content);
        const Dfs::DataSecurityVariant self = Dfs::DataSecuritySelf{owner};
        const auto row = dfs.load_file(owner, owner, source, folder, name, kind, kind == kSelf ? &self : nullptr);
        EXPECT_TRUE(row.has_value()) << name << " " << (row ? 0 : static_cast<int>(row.error()));
        // A failed load gives an empty row after the failure is recorded, so the test goes on
        // without reading a value that is not there.
        return row ? *row : Dfs::DirRow{};
    }

    Dfs::DirRow row(const ActorId& owner, const std::string& file_id) {
        // Reads the database again on every call, so the result shows what the jobs left and not
        // what add returned.
        const auto found = ActorSpace::read_row(dfs.dirs_db(), owner, file_id, "file_id");
        EXPECT_TRUE(found.has_value()) << file_id;
        return found ? *found : Dfs::DirRow{};
    }

    std::size_t rows_of(const ActorId& owner) {
        // A read that fails counts as zero rows, the same as an owner without files.
        const auto rows = ActorSpace::read_rows_since(dfs.dirs_db(), owner, 0, "");
        return rows ? rows->size() : 0;
    }

    // The row stands as it was stored, with its copy.
    void expect_untouched(const ActorId& owner, const Dfs::DirRow& before) {
        const Dfs::DirRow now = row(owner, before.file_id);
        EXPECT_EQ(now.state, Dfs::FileState::Ready) << before.name;
        EXPECT_EQ(now.name, before.name);
        // An equal time shows that the row was not written again, even with the same name and
        // state.
        EXPECT_EQ(now.last_modified, before.last_modified) << before.name;
        EXPECT_TRUE(dfs.verify_stored_file(owner, before.file_id, before.hash)) << before.name;
    }

    // The old row is removed with its copy, and the main actor holds a sealed
    // file of that name in the folder (plain id) that exports to the content.
    void expect_sealed_for(const ActorId& old_owner, const Dfs::DirRow& before, const ActorId& owner,
                           const std::optional<std::string>& folder, const std::string& content) {
        // The removed row must still be found by its id: removal marks the row and takes only the
        // stored copy from the disk.
        const Dfs::DirRow old = row(old_owner, before.file_id);
        EXPECT_EQ(old.state, Dfs::FileState::Removed) << before.name;
        EXPECT_FALSE(fs::exists(*Dfs::stored_file_path(old_owner, before.file_id))) << before.name;
        // Asked for by the plain name although the row holds an encrypted one. For the main
        // actor's own files old and new owner are the same, so this lookup must give the new row,
        // not the removed one.
        const auto moved = dfs.file_by_name(owner, before.name);
        // A failed ASSERT leaves only this helper; the test body goes on with its next file.
        ASSERT_TRUE(moved.has_value()) << before.name;
        EXPECT_NE(moved->file_id, before.file_id);
        EXPECT_TRUE(moved->encryption);
        EXPECT_EQ(moved->state, Dfs::FileState::Ready);
        EXPECT_NE(moved->name, before.name);
        EXPECT_EQ(n.started.accounts().decrypt_name(owner, moved->name), before.name);
        // No folder means top level. The folder id is encrypted in the row like the name, so it is
        // decrypted before it is compared with the plain id.
        if (folder) {
            ASSERT_TRUE(moved->folder.has_value());
            EXPECT_EQ(n.started.accounts().decrypt_name(owner, *moved->folder), folder);
        } else {
            EXPECT_FALSE(moved->folder.has_value()) << before.name;
        }
        // A directory for each name; the export must put the file there under its plain name.
        const fs::path out = dir / ("out-" + before.name);
        fs::create_directories(out);
        ASSERT_TRUE(dfs.export_file(owner, moved->file_id, out, std::nullopt).has_value()) << before.name;
        EXPECT_EQ(read_text(out / before.name), content);
    }
};

TEST(PostLoginJobs, SystemFilesMoveToTheMainActorAndPlainFilesAreSealed) {
    node_test::run_isolated([] {
        TempDir dir;
        ProfileNode n(dir.path());
        Store store{n, n.dfs(), dir.path()};
        const ActorId system = n.started.accounts().system_actor().id_;
        const ActorId main = n.owner;

        // The system actor's files.
        const Dfs::DirRow old_top = store.add(system, "", "old.txt", kPlain, "system top level");
        const auto docs = n.dfs().create_folder(system, "Docs", std::nullopt, kPlain, nullptr);
        ASSERT_TRUE(docs.has_value());
        const Dfs::DirRow old_inner = store.add(system, docs->file_id, "inner.txt", kPlain, "in a system folder");
        // The folder is given as a literal starting with a colon, not as the id of a created
        // folder. Plain files there, like the one in ":Chat" below, must stay plain.
        const Dfs::DirRow old_terms = store.add(system, ":Contracts", "terms.txt", kPlain, "contract");
        const Dfs::DirRow old_sealed = store.add(system, "", "own.txt", kSelf, "sealed to the system actor");
        const Dfs::DirRow old_taken = store.add(system, "", "taken.txt", kPlain, "the system's copy");
        // A catalogued file whose content is not here yet.
        Dfs::DirRow known = old_top;
        // The rest of the row, its content hash included, is still that of old.txt; the new id
        // makes it a separate file.
        known.file_id = Utils::calculate_hash("known");
        known.name = "known.txt";
        known.state = Dfs::FileState::Known;
        ASSERT_TRUE(ActorSpace::add_dir_row(n.dfs().dirs_db(), system, known, n.started.accounts().system_actor()));
        ActorSpace::update_state(n.dfs().dirs_db(), system, known.file_id, Dfs::FileState::Known);
        // Bytes lie at the stored path while the row says Known, so a job that looked only for a
        // file on disk would wrongly take it.
        write_text(*Dfs::stored_file_path(system, known.file_id), "part of a download");

        // The main actor's files.
        const Dfs::DirRow taken = store.add(main, "", "taken.txt", kSelf, "the main actor's copy");
        const Dfs::DirRow notes = store.add(main, "", "notes.txt", kPlain, "plain notes");
        const auto photos = n.dfs().create_folder(main, "Photos", std::nullopt, kPlain, nullptr);
        ASSERT_TRUE(photos.has_value());
        const Dfs::DirRow picture = store.add(main, photos->file_id, "pic.bin", kPlain, std::string(130000, 'p'));
        const Dfs::DirRow chat = store.add(main, ":Chat", "room.txt", kPlain, "read by the chat service");
        const Dfs::DirRow secret = store.add(main, "", "secret.txt", kSelf, "sealed already");

        // Capture starts after the setup, so the search below sees only what is logged from the
        // jobs on.
        LogCapture log;
        // ProfileNode already waited for the jobs of its own login, so the plain files added since
        // then are untouched until this call.
        n.node().post_login();
        n.node().wait_for_file_jobs();

        store.expect_sealed_for(system, old_top, main, std::nullopt, "system top level");
        // The system actor's folders are not the main actor's: top level.
        store.expect_sealed_for(system, old_inner, main, std::nullopt, "in a system folder");
        store.expect_sealed_for(main, notes, main, std::nullopt, "plain notes");
        store.expect_sealed_for(main, picture, main, photos->file_id, std::string(130000, 'p'));

        store.expect_untouched(system, old_terms);
        store.expect_untouched(system, old_sealed);
        // The main actor has a file of that name already.
        store.expect_untouched(system, old_taken);
        store.expect_untouched(main, taken);
        store.expect_untouched(main, chat);
        store.expect_untouched(main, secret);
        // Only the state is compared: the partial bytes do not match the hash copied from old.txt,
        // so expect_untouched would fail here.
        EXPECT_EQ(store.row(system, known.file_id).state, Dfs::FileState::Known);
        EXPECT_EQ(store.row(system, docs->file_id).state, Dfs::FileState::Ready);
        EXPECT_EQ(log.text().find("REMOVE ERROR"), std::string::npos);

        // The next login finds nothing left to do.
        const std::size_t system_rows = store.rows_of(system);
        // Sealing a file adds a row with a new id, so a second run that sealed anything again
        // would raise these counts.
        const std::size_t main_rows = store.rows_of(main);
        n.node().post_login();
        n.node().wait_for_file_jobs();
        EXPECT_EQ(store.rows_of(system), system_rows);
        EXPECT_EQ(store.rows_of(main), main_rows);
    });
}

// Uses a ConsoleNode directly because ProfileNode would create a profile. The nested folder makes
// the removal of "blocks" recursive, and "dfs" must look the same before and after.
TEST(PostLoginJobs, WithoutAProfileOnlyTheOldBlocksGo) {
    node_test::run_isolated([] {
        TempDir dir;
        node_test::ConsoleNode started(dir.path());
        fs::create_directories("blocks/a");
        fs::create_directories("dfs");
        const auto before = node_test::snapshot("dfs");
        started.node().post_login();
        started.node().wait_for_file_jobs();
        // Work on the global thread pool is waited for as well, so that the checks on the disk do
        // not run ahead of it.
        QThreadPool::globalInstance()->waitForDone();
        EXPECT_FALSE(started.accounts().has_current_profile());
        EXPECT_FALSE(fs::exists("blocks"));
        EXPECT_EQ(node_test::snapshot("dfs"), before);
    });
}

} // namespace
