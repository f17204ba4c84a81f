// The store's local file operations in a running node with a profile:
// adding plain and sealed files, buffers and folders, exporting them again,
// removing them, finding them by name; and the handlers of the file
// messages peers send (announcements, state answers, removals).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "chain/actor_index.h"
#include "core/dfs/dfs_test_support.h"
#include "core/dfs/profile_node.h"
#include "core/managers/node_harness.h"
#include "dfs/dfs_controller.h"
#include "dfs/dfs_utils.h"
#include "dfs/dir_row_forms.h"
#include "dfs/dirs_manager.h"
#include "dfs/dirs_file.h"
#include "dfs/load_manager.h"
#include "dfs/packets.h"
#include "managers/account_controller.h"
#include "network/responder.h"
#include "support/log_capture.h"
#include "utils/encoding.h"
#include "utils/hash.h"

namespace {

namespace fs = std::filesystem;
using dfs_test::content_of_size;
using namespace Dfs::Tables::DirsFile;
using Dfs::DfsError;
using dfs_test::make_actor;
using node_test::ConsoleNode;
using node_test::read_text;
using node_test::write_text;
using test_support::LogCapture;
using test_support::TempDir;

// These kinds go in as the kind argument of load_file, load_typed_file, load_data and
// create_folder, and each needs its own form of security data: kPlain takes nullptr, kSelf a
// DataSecuritySelf, kActor a DataSecurityActor with both actors, kKey a DataSecurityKey. A kind
// paired with missing or foreign data is refused with IncorrectSecurityData, as the refusal table
// below shows.
constexpr int kPlain = 0;
constexpr int kSelf = 111;
constexpr int kActor = 222;
constexpr int kKey = 333;

using dfs_test::ProfileNode;

// An id cannot be a pure function of the text passed in: two calls with "same" must give two
// different ids. Code that needs the id later has to take it from the returned row, because
// calling again yields another one.
TEST(DfsFileOperations, UniqueFileIdsAreHexAndDifferForTheSameText) {
    const std::string a = DfsController::unique_file_id("same");
    const std::string b = DfsController::unique_file_id("same");
    EXPECT_TRUE(Dfs::is_valid_file_id(a));
    EXPECT_TRUE(Dfs::is_valid_file_id(b));
    EXPECT_NE(a, b);
}

// Follows one unsealed file through its whole life: load_file copies and signs it, the row is read
// back from the database, export_file writes it out again, and a tampered copy is refused at the
// end. The order matters, since the last step overwrites the stored copy that the earlier checks
// read.
TEST(DfsFileOperations, PlainFileIsStoredSignedAnnouncedAndExportedByteForByte) {
    node_test::run_isolated([] {
        // The directory is declared before the node, so it is destroyed after it: the node is gone
        // before the directory it was given.
        TempDir dir;
        ProfileNode n(dir.path());
        DfsController& dfs = n.dfs();
        const fs::path source = dir.path() / "source.bin";
        // The size is chosen to need more than one fragment and leave a short last one: 700000 =
        // 256000 + 256000 + 188000. The fragment hash check further down cuts the text at the same
        // places.
        const std::string content = content_of_size(700000);
        write_text(source, content);

        std::vector<std::string> events;
        // The lambdas are connected without a context object, so Qt runs them directly at the
        // moment of the emit. All three write to one vector, which therefore records the order
        // across different signals.
        QObject::connect(&dfs, &DfsController::stored, [&](ActorId, Dfs::DirRow) { events.push_back("stored"); });
        QObject::connect(&dfs, &DfsController::added, [&](ActorId, Dfs::DirRow) { events.push_back("added"); });
        QObject::connect(&dfs, &DfsController::uploadProgress,
                         [&](ActorId, std::string, int p) { events.push_back("upload " + std::to_string(p)); });
        const std::uint64_t local_before = dfs.local_size();

        const auto row = dfs.load_file(n.owner, n.owner, source, "", "report.bin", kPlain, nullptr);
        ASSERT_TRUE(row.has_value()) << static_cast<int>(row.error());
        // The exact comparison fixes both order and number: the row is reported as stored, then as
        // added, then progress starts at 0, all before load_file returns. A repeated or late
        // signal would fail here.
        EXPECT_EQ((std::vector<std::string>{"stored", "added", "upload 0"}), events);
        EXPECT_EQ(row->state, Dfs::FileState::Ready);
        EXPECT_EQ(row->type, Dfs::FileType::File);
        EXPECT_FALSE(row->encryption);
        EXPECT_FALSE(row->folder.has_value());
        EXPECT_EQ(row->name, "report.bin");
        EXPECT_EQ(row->size, content.size());
        // An unsealed file is kept byte for byte, so the hash of the source is also the hash of
        // the stored copy. For a sealed file the stored bytes differ from the source.
        EXPECT_EQ(row->hash, *Utils::calculate_file_hash(source));
        // Each of its three fragments' hashes is signed with the row.
        EXPECT_EQ(row->fragment_hashes, Utils::calculate_hash(content.substr(0, 256000)) +
                                            Utils::calculate_hash(content.substr(256000, 256000)) +
                                            Utils::calculate_hash(content.substr(512000)));
        EXPECT_TRUE(row->within_bounds());
        // Reads the row again from the database, to show that the fragment hashes were saved with
        // it and do not exist only in the returned object.
        EXPECT_EQ(Dfs::Tables::DirsFile::ActorSpace::read_row(dfs.dirs_db(), n.owner, row->file_id, "file_id")
                      ->fragment_hashes,
                  row->fragment_hashes);
        EXPECT_NE(row->created, 0u);
        // The local size grows by the content's length, 700000 bytes for this one file, not by a
        // number of files or fragments.
        EXPECT_EQ(dfs.local_size(), local_before + content.size());
        const auto key = n.started.node().actor_index()->get_actor(n.owner, false);
        ASSERT_TRUE(key.has_value());
        // The signature is made over signing_hash, which takes the owner's id as well as the row,
        // and it is verified with the key that the actor index holds for that owner.
        EXPECT_TRUE(*key->key_.verify(row->signing_hash(n.owner), row->sign));
        EXPECT_EQ(read_text(*Dfs::stored_file_path(n.owner, row->file_id)), content);
        EXPECT_TRUE(dfs.verify_stored_file(n.owner, row->file_id, row->hash));
        // The copy on disk is intact here; only the expected hash is wrong. The answer must
        // therefore depend on the hash the caller passes in.
        EXPECT_FALSE(dfs.verify_stored_file(n.owner, row->file_id, Utils::calculate_hash("other")));

        // The same name again in the same folder is a duplicate.
        EXPECT_EQ(dfs.load_file(n.owner, n.owner, source, "", "report.bin", kPlain, nullptr).error(),
                  DfsError::DirDuplicate);

        const fs::path out = dir.path() / "out";
        fs::create_directories(out);
        // With no name given, the output file takes the name from the row, report.bin. No key is
        // needed because the row is not encrypted.
        ASSERT_TRUE(dfs.export_file(n.owner, row->file_id, out, std::nullopt).has_value());
        EXPECT_EQ(read_text(out / "report.bin"), content);
        // Exporting twice into the same folder does not overwrite: the first output stays and the
        // second call fails.
        EXPECT_EQ(dfs.export_file(n.owner, row->file_id, out, std::nullopt).error(), ExportFileError::OutputFileExists);
        // A missing output folder is an error; the export does not create it. The two folders used
        // for output in this test are made beforehand for that reason.
        EXPECT_EQ(dfs.export_file(n.owner, row->file_id, dir.path() / "missing", std::nullopt).error(),
                  ExportFileError::OutupDirNotExits);
        EXPECT_EQ(dfs.export_file(n.owner, dfs_test::file_id("none"), out, std::nullopt).error(),
                  ExportFileError::DirRowNotExists);

        // A changed copy no longer exports.
        write_text(*Dfs::stored_file_path(n.owner, row->file_id), "changed");
        // A fresh folder is needed here. In the first one report.bin already exists, which could
        // give OutputFileExists instead of the error about the changed copy.
        const fs::path out2 = dir.path() / "out2";
        fs::create_directories(out2);
        EXPECT_EQ(dfs.export_file(n.owner, row->file_id, out2, std::nullopt).error(),
                  ExportFileError::LocalFileNotValid);
    });
}

// Walks a table of bad inputs through load_file and checks the exact error of each. After the loop
// it checks that neither a database row nor a copied file remains from any of them.
TEST(DfsFileOperations, RefusalsComeInTheirOrderAndStoreNothing) {
    node_test::run_isolated([] {
        TempDir dir;
        ProfileNode n(dir.path());
        DfsController& dfs = n.dfs();
        const fs::path source = dir.path() / "a.txt";
        write_text(source, "hello");
        const fs::path big = dir.path() / "big.bin";
        { std::ofstream(big, std::ios::binary).put('x'); }
        // One byte over the limit is the smallest size that must be refused. Resizing sets the
        // length without writing hundreds of megabytes.
        fs::resize_file(big, DfsController::max_file_size + 1); // sparse
        // This actor is generated here and not added to the profile, so naming it as the author
        // must fail although the owner is valid.
        const ActorId stranger = make_actor().id_;
        // A well formed variant of the wrong alternative: it holds key data while the case asks
        // for kSelf. This differs from the kKey case, which passes no data at all.
        const Dfs::DataSecurityVariant wrong = Dfs::DataSecurityKey{};

        struct Case {
            const char* what;
            fs::path path;
            std::string folder;
            std::string name;
            int kind;
            const Dfs::DataSecurityVariant* security;
            ActorId actor;
            DfsError error;
        };
        // Each entry spoils one thing and leaves the rest valid, so its error can have only one
        // cause. The plain a.txt entry with the unknown author has valid names, file and security
        // data, and so gets as far as the author check.
        const std::vector<Case> cases = {
            {"quote in folder", source, "x'y", "a.txt", kPlain, nullptr, n.owner, DfsError::InvalidName},
            {"quote in name", source, "", "a'.txt", kPlain, nullptr, n.owner, DfsError::InvalidName},
            {"missing source", dir.path() / "none", "", "a.txt", kPlain, nullptr, n.owner, DfsError::NotReadable},
            {"folder as source", dir.path(), "", "a.txt", kPlain, nullptr, n.owner, DfsError::NotFile},
            {"above 700 MiB", big, "", "big.bin", kPlain, nullptr, n.owner, DfsError::MaxFileSize},
            {"reserved name", source, "", "con.txt", kPlain, nullptr, n.owner, DfsError::InvalidName},
            {"forbidden character", source, "", "a<b.txt", kPlain, nullptr, n.owner, DfsError::InvalidName},
            {"self without its data", source, "", "a.txt", kSelf, &wrong, n.owner, DfsError::IncorrectSecurityData},
            {"key without its data", source, "", "a.txt", kKey, nullptr, n.owner, DfsError::IncorrectSecurityData},
            {"author not in the profile", source, "", "a.txt", kPlain, nullptr, stranger, DfsError::NoAuthorActor},
        };
        for (const Case& c : cases) {
            // The owner stays the same throughout; the second argument, the author, is what the
            // last entry changes.
            const auto result = dfs.load_file(n.owner, c.actor, c.path, c.folder, c.name, c.kind, c.security);
            ASSERT_FALSE(result.has_value()) << c.what;
            EXPECT_EQ(result.error(), c.error) << c.what;
        }
        // One count after the loop covers all cases together, because no entry is expected to add
        // a row.
        EXPECT_EQ(dfs.dirs_db()->count("ActorsFiles"), 0);
        // No copy stays behind a refused addition.
        std::size_t copies = 0;
        // The iterator throws if the owner's folder does not exist, so this line also relies on
        // the folder being there even though every addition was refused.
        for (const auto& entry : fs::directory_iterator(Dfs::actor_dir_path(n.owner))) copies += entry.is_regular_file();
        EXPECT_EQ(copies, 0u);
    });
}

// Seals files in three ways, for the owner itself, with a given key and for another actor, and
// checks who can export them again. The first two come back as the original text; a wrong key or a
// foreign recipient must yield an error and no output.
TEST(DfsFileOperations, SealedFilesHideTheirNamesAndExportWithTheirKeys) {
    node_test::run_isolated([] {
        TempDir dir;
        ProfileNode n(dir.path());
        DfsController& dfs = n.dfs();
        const fs::path source = dir.path() / "secret.txt";
        const std::string content = content_of_size(130000); // three chunks
        write_text(source, content);

        const Dfs::DataSecurityVariant self = Dfs::DataSecuritySelf{n.owner};
        const auto sealed = dfs.load_file(n.owner, n.owner, source, "private", "secret.txt", kSelf, &self);
        ASSERT_TRUE(sealed.has_value()) << static_cast<int>(sealed.error());
        EXPECT_TRUE(sealed->encryption);
        EXPECT_NE(sealed->name, "secret.txt");
        // The sealed name is text in the database, and padding characters must not appear in it.
        // The export test further down writes sealed names with to_base64url in the same way.
        EXPECT_EQ(sealed->name.find('='), std::string::npos);
        ASSERT_TRUE(sealed->folder.has_value());
        EXPECT_NE(*sealed->folder, "private");
        EXPECT_NE(read_text(*Dfs::stored_file_path(n.owner, sealed->file_id)), content);
        // The caller passes the readable name although the row holds only the sealed one, so the
        // lookup has to open or match sealed names with the profile's own key.
        const auto by_name = dfs.own_file_by_name("secret.txt");
        ASSERT_TRUE(by_name.has_value());
        EXPECT_EQ(by_name->file_id, sealed->file_id);
        // A kind folder stays readable.
        const auto contract = dfs.load_typed_file(n.owner, n.owner, source, 3, "terms.txt", kSelf, &self);
        ASSERT_TRUE(contract.has_value());
        // Type 3 maps to the folder ":Contracts". Unlike "private" above, this folder text must
        // come back unchanged even though the file itself is sealed.
        EXPECT_EQ(contract->folder, std::optional<std::string>(":Contracts"));
        // Sealing must not hide a duplicate: the same readable name in the same folder is refused
        // a second time, as it is for plain files.
        EXPECT_EQ(dfs.load_typed_file(n.owner, n.owner, source, 3, "terms.txt", kSelf, &self).error(),
                  DfsError::DirDuplicate);

        const fs::path out = dir.path() / "out";
        fs::create_directories(out);
        // No key is passed: the file was sealed for the owner, whose private key is in this
        // profile. The output carries the readable name, so the name is opened along with the
        // content.
        ASSERT_TRUE(dfs.export_file(n.owner, sealed->file_id, out, std::nullopt).has_value());
        EXPECT_EQ(read_text(out / "secret.txt"), content);

        Dfs::DataSecurityKey key;
        // Fills the key with a repeatable pattern, 1, 8, 15 and so on, so that the test does not
        // depend on random input.
        for (std::size_t i = 0; i < key.key.size(); ++i) key.key[i] = static_cast<std::uint8_t>(i * 7 + 1);
        const Dfs::DataSecurityVariant with_key = key;
        const auto keyed = dfs.load_file(n.owner, n.owner, source, "", "keyed.txt", kKey, &with_key);
        ASSERT_TRUE(keyed.has_value());
        // The row does not carry the key, so the caller has to supply at export the same bytes
        // that were used for sealing.
        ASSERT_TRUE(dfs.export_file(n.owner, keyed->file_id, out, key.key).has_value());
        EXPECT_EQ(read_text(out / "keyed.txt"), content);
        std::array<std::uint8_t, 32> wrong_key{};
        const fs::path out2 = dir.path() / "out2";
        fs::create_directories(out2);
        // A key of the right length that did not seal this file ends in the general Unknown error.
        // The folder out2 is kept for failing exports only, which lets the emptiness check at the
        // end of the test cover this one too.
        EXPECT_EQ(dfs.export_file(n.owner, keyed->file_id, out2, wrong_key).error(), ExportFileError::Unknown);

        // Sealed for another actor: this profile cannot open it, and no
        // partly decrypted file is left behind.
        const Actor<KeyPrivate> peer = make_actor();
        // The security data names the peer only by its id, so the peer's public part has to be in
        // the actor index before a file can be sealed for it.
        ASSERT_TRUE(n.started.node().actor_index()->add_actor(peer.public_actor()));
        const Dfs::DataSecurityVariant to_peer = Dfs::DataSecurityActor{n.owner, peer.id_};
        const auto shared = dfs.load_file(n.owner, n.owner, source, "", "shared.txt", kActor, &to_peer);
        ASSERT_TRUE(shared.has_value());
        // The owner made this file and still cannot open it: the private key of the recipient is
        // in the local variable peer, not in the profile.
        EXPECT_EQ(dfs.export_file(n.owner, shared->file_id, out2, std::nullopt).error(), ExportFileError::Unknown);
        EXPECT_TRUE(fs::is_empty(out2));
    });
}

// Covers the additions that do not start from a file on disk, then removal. The first buffer is
// reused later, once as a parent that is not a folder and once as the file to remove, so it must
// stay in place until then.
TEST(DfsFileOperations, BuffersFoldersAndRemovals) {
    node_test::run_isolated([] {
        TempDir dir;
        ProfileNode n(dir.path());
        DfsController& dfs = n.dfs();
        // The path is relative, so the count depends on the working directory of the process.
        // Comparing before and after, instead of expecting zero, tolerates files that were there
        // already.
        const auto temporary_files = [] {
            std::size_t count = 0;
            for (const auto& entry : fs::directory_iterator("tmp")) count += entry.is_regular_file();
            return count;
        };
        const std::size_t temporary_before = temporary_files();
        const std::vector<std::uint8_t> data{1, 2, 3, 4, 5};
        const auto first = dfs.load_data(n.owner, n.owner, data, "", "one.bin", kPlain, nullptr);
        const auto second = dfs.load_data(n.owner, n.owner, data, "", "two.bin", kPlain, nullptr);
        ASSERT_TRUE(first.has_value());
        ASSERT_TRUE(second.has_value());
        // Equal bytes do not share a row: the same buffer under two names gives two files with
        // their own ids, so removing one leaves the other alone.
        EXPECT_NE(first->file_id, second->file_id);
        // The literal uses octal escapes, so it is the five bytes 1 to 5, the same as the buffer,
        // and not the digits as text.
        EXPECT_EQ(read_text(*Dfs::stored_file_path(n.owner, first->file_id)), std::string("\1\2\3\4\5"));
        EXPECT_EQ(temporary_files(), temporary_before); // the temporary copies are gone

        // Folders.
        EXPECT_EQ(dfs.create_folder(n.owner, "", std::nullopt, kPlain, nullptr).error(), DfsError::InvalidFolderName);
        // A quote or an empty text gives InvalidFolderName, while the reserved name on the next
        // line gives InvalidName. Callers that tell these errors apart rely on the difference.
        EXPECT_EQ(dfs.create_folder(n.owner, "a'b", std::nullopt, kPlain, nullptr).error(), DfsError::InvalidFolderName);
        EXPECT_EQ(dfs.create_folder(n.owner, "nul", std::nullopt, kPlain, nullptr).error(), DfsError::InvalidName);
        // Two different failures of the parent argument: an id with no row gives FolderNotFound,
        // and an id that belongs to a file gives ParentNotFolder.
        EXPECT_EQ(dfs.create_folder(n.owner, "sub", dfs_test::file_id("x"), kPlain, nullptr).error(),
                  DfsError::FolderNotFound);
        EXPECT_EQ(dfs.create_folder(n.owner, "sub", first->file_id, kPlain, nullptr).error(), DfsError::ParentNotFolder);
        const auto folder = dfs.create_folder(n.owner, "Photos", std::nullopt, kPlain, nullptr);
        ASSERT_TRUE(folder.has_value());
        EXPECT_EQ(folder->type, Dfs::FileType::Folder);
        // A folder has no content to hash, so its hash is taken from a text built of the word
        // folder, the owner and the name. For a folder without a parent, nothing follows the last
        // colon.
        EXPECT_EQ(folder->hash, Utils::calculate_hash("folder:" + n.owner.text() + ":Photos:"));
        EXPECT_EQ(dfs.create_folder(n.owner, "Photos", std::nullopt, kPlain, nullptr).error(), DfsError::DirDuplicate);
        const auto child = dfs.create_folder(n.owner, "2026", folder->file_id, kPlain, nullptr);
        ASSERT_TRUE(child.has_value());
        // A nested folder points to its parent by file id, not by name. The name "Photos" does not
        // appear in the child's folder field.
        EXPECT_EQ(child->folder, std::optional<std::string>(folder->file_id));
        EXPECT_EQ(dfs.create_folder(make_actor().id_, "x", std::nullopt, kPlain, nullptr).error(),
                  DfsError::NoOwnerActor);

        // Removal: the copy goes, the row stays blanked and signed.
        std::vector<std::string> removed;
        QObject::connect(&dfs, &DfsController::removed, [&](ActorId, std::string id) { removed.push_back(id); });
        // Removing an unknown id returns false and must not emit the signal: the comparison after
        // the next call expects exactly one entry in the vector.
        EXPECT_FALSE(dfs.remove_file(n.owner, dfs_test::file_id("unknown")));
        ASSERT_TRUE(dfs.remove_file(n.owner, first->file_id));
        EXPECT_EQ(removed, std::vector<std::string>{first->file_id});
        EXPECT_FALSE(fs::exists(*Dfs::stored_file_path(n.owner, first->file_id)));
        // The row must still be found after removal. Its state tells that the file is gone, which
        // a deleted row could not do.
        const auto row = ActorSpace::read_row(dfs.dirs_db(), n.owner, first->file_id, "file_id");
        ASSERT_TRUE(row.has_value());
        EXPECT_EQ(row->state, Dfs::FileState::Removed);
        EXPECT_EQ(row->name, "");
        const auto key = n.started.node().actor_index()->get_actor(n.owner, false);
        // Blanking changes the row, so the signature has to be made anew over the blanked form;
        // the one from the time of adding would not match.
        EXPECT_TRUE(*key->key_.verify(row->signing_hash(n.owner), row->sign));

        // Another owner's file cannot be removed here.
        const Actor<KeyPrivate> other = make_actor();
        Dfs::DirRow foreign = dfs_test::file_row(other, "foreign");
        // Inserted straight into the table, because load_file refuses an owner that is not in the
        // profile. The row exists, so the removal below fails because of its owner and not because
        // it cannot find the file.
        ASSERT_TRUE(dfs.dirs_db()->insert("ActorsFiles", DbConnector::to_row(foreign)));
        LogCapture log;
        EXPECT_FALSE(dfs.remove_file(other.id_, foreign.file_id));
        EXPECT_NE(log.text().find("[Dfs] Can't remove file, because no owner"), std::string::npos);
    });
}

// Rows written elsewhere (another device of the profile, a peer) can carry
// any name; only a plain file name is joined to the output folder.
TEST(DfsFileOperations, ExportsRefuseNamesThatAreNoPlainFileNames) {
    node_test::run_isolated([] {
        TempDir dir;
        ProfileNode n(dir.path());
        DfsController& dfs = n.dfs();
        // The output folder sits one level below another folder of the test, so "../escape.txt"
        // would land in "out", where the test can look for it, and still inside the temporary
        // directory.
        const fs::path out = dir.path() / "out" / "inner";
        fs::create_directories(out);
        const std::string content = "held content";
        // Builds a row and its stored copy by hand, without load_file, whose own name checks would
        // refuse most of these names. The checks inside use EXPECT and not ASSERT, because a
        // failing ASSERT returns without a value, which does not compile in a lambda that returns
        // a row.
        const auto store_row = [&](const std::string& label, const std::string& name, bool sealed) {
            Dfs::DirRow row;
            row.actor_id = n.owner;
            row.owner_id = n.owner;
            row.file_id = dfs_test::file_id(label);
            row.name = name;
            row.type = Dfs::FileType::File;
            row.state = Dfs::FileState::Ready;
            row.encryption = sealed;
            const fs::path stored = *Dfs::stored_file_path(n.owner, row.file_id);
            Dfs::create_actor_dir(n.owner);
            // In the sealed case both the content and the name are encrypted with the profile's
            // main actor, so that export can open them and reach the name check. Otherwise the
            // refusal could come from failed decryption.
            if (sealed) {
                const fs::path plain = dir.path() / ("plain-" + label);
                write_text(plain, content);
                EXPECT_TRUE(n.main().key_.encrypt_file(plain, stored).has_value());
                const std::string name_bytes = name;
                const auto box = n.main().key_.encrypt(
                    {reinterpret_cast<const std::uint8_t*>(name_bytes.data()), name_bytes.size()});
                EXPECT_TRUE(box.has_value());
                // The encrypted name is raw bytes and has to be stored as text. This replaces the
                // readable name set above, so the row shows nothing of it.
                row.name = Utils::to_base64url(std::string(box->begin(), box->end()));
            } else {
                write_text(stored, content);
            }
            // Hash and size are taken from the stored file after it is written, which for a sealed
            // row means the encrypted bytes. Export refuses a copy that does not match its row, so
            // wrong values here would hide the name check behind LocalFileNotValid.
            row.hash = *Utils::calculate_file_hash(stored);
            row.size = fs::file_size(stored);
            EXPECT_TRUE(ActorSpace::add_dir_row(dfs.dirs_db(), n.owner, row, n.main()));
            return row;
        };
        // The list mixes paths that climb or descend, both kinds of separator, the two dot names,
        // a reserved name, a forbidden character and an empty name. The backslash entry must be
        // refused also where the platform treats it as an ordinary character.
        const std::vector<std::string> names = {"../escape.txt", "..", ".", "sub/escape.txt", "sub\\escape.txt",
                                                "nul", "a<b.txt", ""};
        int index = 0;
        for (const bool sealed : {false, true}) {
            for (const std::string& name : names) {
                if (sealed && name.empty()) continue; // an empty text does not seal
                // The running index gives each row its own label and thus its own file id: eight
                // plain rows take bad0 to bad7, and seven sealed ones take bad8 to bad14.
                const Dfs::DirRow row = store_row("bad" + std::to_string(index++), name, sealed);
                const auto exported = dfs.export_file(n.owner, row.file_id, out, std::nullopt);
                ASSERT_FALSE(exported.has_value()) << (sealed ? "sealed " : "plain ") << name;
                EXPECT_EQ(exported.error(), ExportFileError::Unknown) << (sealed ? "sealed " : "plain ") << name;
            }
        }
        EXPECT_TRUE(fs::is_empty(out));
        // Looks at the exact place where "../escape.txt" would have gone from the inner folder. An
        // empty output folder alone would not reveal a file written next to it.
        EXPECT_FALSE(fs::exists(dir.path() / "out" / "escape.txt"));
        // The same rows with plain file names export.
        for (const bool sealed : {false, true}) {
            const std::string name = sealed ? "fine-sealed.txt" : "fine.txt";
            // The control case: with the same helper and the same output folder only the name
            // differs, which ties the refusals above to the names. The labels become good0 and
            // good1.
            const Dfs::DirRow row = store_row("good" + std::to_string(sealed), name, sealed);
            ASSERT_TRUE(dfs.export_file(n.owner, row.file_id, out, std::nullopt).has_value()) << name;
            EXPECT_EQ(read_text(out / name), content);
        }
    });
}

// --- handlers of peers' file messages ---------------------------------------

Dfs::DirRow signed_file(const Actor<KeyPrivate>& owner, const std::string& label, std::uint64_t time) {
    // Signs last, after the times are set, because the signature covers them. A caller that then
    // changes a signed field such as size or type must sign again, or the row counts as forged;
    // several tests below do one or the other on purpose.
    Dfs::DirRow row = dfs_test::file_row(owner, label);
    row.created = time;
    row.last_modified = time;
    row.sign = *owner.key_.sign(row.signing_hash(owner.id_));
    return row;
}

// Sends rows to network_store_file as if peers had announced them. The call returns the file id
// when the row is taken and an empty string when it is refused or changes nothing. The steps build
// on each other: the same file goes through the times 5000, 9000 and 9500.
TEST(DfsFileMessages, AnnouncementsAreStoredKnownWhenTheOwnerSignedThem) {
    node_test::run_isolated([] {
        TempDir dir;
        ProfileNode n(dir.path());
        DfsController& dfs = n.dfs();
        const Actor<KeyPrivate> owner = make_actor();
        const Actor<KeyPrivate> forger = make_actor();
        ASSERT_TRUE(n.started.node().actor_index()->add_actor(owner.public_actor()));
        // The forger is a known actor too, so the refusal of its row can only come from the
        // signature not being the owner's.
        ASSERT_TRUE(n.started.node().actor_index()->add_actor(forger.public_actor()));
        const std::uint64_t total_before = dfs.total_size();

        const Dfs::DirRow row = signed_file(owner, "announced", 5000);
        EXPECT_EQ(dfs.network_store_file(owner.id_, row, Dfs::NetworkStoreFile::Network), row.file_id);
        auto held = ActorSpace::read_row(dfs.dirs_db(), owner.id_, row.file_id, "file_id");
        ASSERT_TRUE(held.has_value());
        EXPECT_EQ(held->state, Dfs::FileState::Known);
        // A file that is merely Known already counts in the total size, although no byte of it is
        // stored here yet.
        EXPECT_EQ(dfs.total_size(), total_before + row.size);
        // Announced again while Known: replaced, and still counted once (the
        // mining reward is paid on these counters).
        const std::uint64_t local_after = dfs.local_size();
        EXPECT_EQ(dfs.network_store_file(owner.id_, row, Dfs::NetworkStoreFile::Network), row.file_id);
        EXPECT_EQ(dfs.total_size(), total_before + row.size);
        EXPECT_EQ(dfs.local_size(), local_after);

        Dfs::DirRow forged = signed_file(owner, "forged", 5000);
        // The signature is valid for the forger's key and covers the right hash, but the row
        // claims another owner. It has to be checked against the key of the owner and not of
        // whoever signed.
        forged.sign = *forger.key_.sign(forged.signing_hash(owner.id_));
        EXPECT_EQ(dfs.network_store_file(owner.id_, forged, Dfs::NetworkStoreFile::Network), "");
        EXPECT_FALSE(ActorSpace::read_row(dfs.dirs_db(), owner.id_, forged.file_id, "file_id").has_value());

        // An older signed form of a row held here changes nothing.
        const Dfs::DirRow newer = signed_file(owner, "announced", 9000);
        EXPECT_EQ(dfs.network_store_file(owner.id_, newer, Dfs::NetworkStoreFile::Network), row.file_id);
        // Resends the version from time 5000 after the one from 9000. Its signature is still
        // genuine, so only the comparison of times can keep it from undoing the newer row.
        EXPECT_EQ(dfs.network_store_file(owner.id_, row, Dfs::NetworkStoreFile::Network), "");
        held = ActorSpace::read_row(dfs.dirs_db(), owner.id_, row.file_id, "file_id");
        EXPECT_EQ(held->last_modified, 9000u);
        EXPECT_EQ(dfs.total_size(), total_before + row.size); // the newer form: the same bytes
        // A held row that grows adds only the growth.
        Dfs::DirRow grown = signed_file(owner, "announced", 9500);
        grown.size = row.size + 10;
        // The size was changed after signed_file had signed, so the row is signed again; without
        // this it would be refused as forged and the growth never counted.
        grown.sign = *owner.key_.sign(grown.signing_hash(owner.id_));
        EXPECT_EQ(dfs.network_store_file(owner.id_, grown, Dfs::NetworkStoreFile::Network), row.file_id);
        EXPECT_EQ(dfs.total_size(), total_before + row.size + 10);

        // A folder is stored Ready; the same folder again changes nothing.
        Dfs::DirRow folder = signed_file(owner, "folder", 6000);
        folder.type = Dfs::FileType::Folder;
        folder.size = 0;
        folder.sign = *owner.key_.sign(folder.signing_hash(owner.id_));
        EXPECT_EQ(dfs.network_store_file(owner.id_, folder, Dfs::NetworkStoreFile::Network), folder.file_id);
        // A folder has no content to fetch, so it skips the Known state in which an announced file
        // waits for its data.
        EXPECT_EQ(ActorSpace::read_row(dfs.dirs_db(), owner.id_, folder.file_id, "file_id")->state,
                  Dfs::FileState::Ready);
        LogCapture log;
        EXPECT_EQ(dfs.network_store_file(owner.id_, folder, Dfs::NetworkStoreFile::Network), "");
        EXPECT_NE(log.text().find("[Dfs] Ignoring file download: file already exists"), std::string::npos);
    });
}

// Checks the limits on rows that carry a valid signature: a genuine owner may still announce
// something the store must not take. Then come rows altered after signing, and finally a state
// answer with the wrong hash.
TEST(DfsFileMessages, PeerRowsAreTakenOnlyWithinTheStoresBounds) {
    node_test::run_isolated([] {
        TempDir dir;
        ProfileNode n(dir.path());
        DfsController& dfs = n.dfs();
        const Actor<KeyPrivate> owner = make_actor();
        ASSERT_TRUE(n.started.node().actor_index()->add_actor(owner.public_actor()));
        const std::uint64_t total_before = dfs.total_size();

        struct Case {
            const char* what;
            Dfs::FileType type;
            std::uint64_t size;
            bool taken;
        };
        // The first two entries stand on both sides of the limit: max_file_size itself is taken,
        // one byte more is not. The last entry has a small size of 10, so only its type value can
        // be the reason for refusal.
        const std::vector<Case> cases = {
            {"a file at the cap", Dfs::FileType::File, DfsController::max_file_size, true},
            {"a file over the cap", Dfs::FileType::File, DfsController::max_file_size + 1, false},
            {"a file of 10^15 bytes", Dfs::FileType::File, 1000000000000000ull, false},
            {"a vector over the cap", Dfs::FileType::Vector, DfsController::max_file_size + 1, false},
            {"a collection over the cap", Dfs::FileType::Collection, DfsController::max_file_size + 1, false},
            {"a type the store does not know", static_cast<Dfs::FileType>(7), 10, false},
        };
        std::vector<Dfs::DirRow> rows;
        for (const Case& item : cases) {
            Dfs::DirRow row = signed_file(owner, item.what, 5000);
            row.type = item.type;
            row.size = item.size;
            // Signed again after type and size are set, so each row is genuine and a refusal can
            // only come from the bounds. The case text serves as the label and gives every row its
            // own id.
            row.sign = *owner.key_.sign(row.signing_hash(owner.id_));
            rows.push_back(row);
            EXPECT_EQ(dfs.network_store_file(owner.id_, row, Dfs::NetworkStoreFile::Network),
                      item.taken ? row.file_id : std::string())
                << item.what;
            EXPECT_EQ(ActorSpace::read_row(dfs.dirs_db(), owner.id_, row.file_id, "file_id").has_value(), item.taken)
                << item.what;
        }
        // Only the first case was taken, so the total rises by exactly max_file_size. Had a
        // refused row been counted, for example the one with 10 bytes, the sum would be off.
        EXPECT_EQ(dfs.total_size(), total_before + DfsController::max_file_size);
        // The same bounds hold for the rows of a catalogue synchronisation.
        const std::vector<Dfs::DirRow> verified = dfs.dirs_manager().verified_rows(owner.id_, rows);
        ASSERT_EQ(verified.size(), 1u);
        EXPECT_EQ(verified.front().file_id, rows.front().file_id);

        // A later time or another size than the owner signed is refused for
        // every type.
        for (const Dfs::FileType type : {Dfs::FileType::File, Dfs::FileType::Vector, Dfs::FileType::Dictionary}) {
            Dfs::DirRow row = signed_file(owner, "forged " + std::to_string(static_cast<int>(type)), 6000);
            row.type = type;
            row.sign = *owner.key_.sign(row.signing_hash(owner.id_));
            // Both copies keep the signature made for time 6000 and the original size. Changing
            // either field alone must make it invalid, so neither a fresher time nor a larger size
            // can be claimed in the owner's name.
            Dfs::DirRow later = row;
            later.last_modified = 7000;
            Dfs::DirRow bigger = row;
            bigger.size = row.size * 1000;
            EXPECT_EQ(dfs.network_store_file(owner.id_, later, Dfs::NetworkStoreFile::Network), "");
            EXPECT_EQ(dfs.network_store_file(owner.id_, bigger, Dfs::NetworkStoreFile::Network), "");
            EXPECT_FALSE(ActorSpace::read_row(dfs.dirs_db(), owner.id_, row.file_id, "file_id").has_value());
        }

        // A state answer naming another hash queues no entry, whatever the type.
        dfs.set_mode(DfsMode::Full);
        Dfs::DirRow vector = signed_file(owner, "vector", 8000);
        vector.type = Dfs::FileType::Vector;
        vector.sign = *owner.key_.sign(vector.signing_hash(owner.id_));
        ASSERT_EQ(dfs.network_store_file(owner.id_, vector, Dfs::NetworkStoreFile::Network), vector.file_id);
        Responder from_peer;
        // This identifier stands for the peer the answer came from; a queued entry lists it among
        // the peers to load from.
        from_peer.receiver_identifiers.insert("peer-a");
        const Dfs::FileLink link{owner.id_, vector.file_id};
        dfs.network_file_state_response(
            {owner.id_, vector.file_id, Dfs::FileState::Ready, Utils::calculate_hash("other"), true}, from_peer);
        EXPECT_FALSE(dfs.load_manager().entry(link).has_value());
        // The same answer with the hash from the signed row is queued. The pair of calls differs
        // only in the hash, so that alone decides.
        dfs.network_file_state_response({owner.id_, vector.file_id, Dfs::FileState::Ready, vector.hash, true},
                                        from_peer);
        EXPECT_TRUE(dfs.load_manager().entry(link).has_value());
    });
}

// The data folder's disk (its reading injected) cannot take a file: the
// addition and the queueing stop with the disk's own message and figures,
// told through diskFull, and nothing counts as stored.
TEST(DfsFileOperations, AFullDiskOfTheDataFolderStopsAddingAndQueueingWithItsOwnMessage) {
    node_test::run_isolated([] {
        TempDir dir;
        ProfileNode n(dir.path());
        DfsController& dfs = n.dfs();
        dfs.set_mode(DfsMode::Full);
        std::vector<std::string> told;
        // Collects every message across both halves of the test, so the counts below are running
        // totals: two after the additions, three after the peer's file.
        QObject::connect(&dfs, &DfsController::diskFull, [&](std::string text) { told.push_back(text); });
        ::setenv("MIRELK_AVAILABLE_DISK_BYTES", "999", 1);
        // 20000 bytes against the 999 that are reported free. Both numbers come back in the
        // message checked below.
        const std::vector<std::uint8_t> data(20000, 7);
        const std::uint64_t local_before = dfs.local_size();
        // Runs the plain and the self sealed way, since both have to check the space. The kind
        // also goes into the file name, so the plain file is called big0.bin, which the lookup
        // further down uses.
        for (const int kind : {kPlain, static_cast<int>(Dfs::DataSecurity::Self)}) {
            const Dfs::DataSecurityVariant self = Dfs::DataSecuritySelf{n.owner};
            const auto added = dfs.load_data(n.owner, n.owner, data, "", "big" + std::to_string(kind) + ".bin", kind,
                                             kind == kPlain ? nullptr : &self);
            ASSERT_FALSE(added.has_value()) << "kind " << kind;
            EXPECT_EQ(added.error(), DfsError::StorageFull) << "kind " << kind;
        }
        ASSERT_EQ(told.size(), 2u);
        // Only the first message is compared with its figures. It belongs to the plain file, whose
        // needed space is just the length of the buffer.
        EXPECT_NE(told.front().find("Not enough free space on the disk of the data folder: 20000 bytes needed, 999 "
                                    "bytes free"),
                  std::string::npos)
            << told.front();
        EXPECT_EQ(dfs.local_size(), local_before);
        EXPECT_FALSE(dfs.file_by_name(n.owner, "big0.bin").has_value());

        // A peer's file larger than the free space is not queued.
        const Actor<KeyPrivate> owner = make_actor();
        ASSERT_TRUE(n.started.node().actor_index()->add_actor(owner.public_actor()));
        const Dfs::DirRow row = signed_file(owner, "large", 5000);
        // Guards the test itself: if the helper's row were 999 bytes or smaller, it would fit and
        // the refusal below would prove nothing.
        ASSERT_GT(row.size, 999u);
        // Announcing still works on a full disk, because it stores only the row. The space is
        // checked when the file itself is to be queued.
        ASSERT_EQ(dfs.network_store_file(owner.id_, row, Dfs::NetworkStoreFile::Network), row.file_id);
        Responder from_peer;
        from_peer.receiver_identifiers.insert("peer-a");
        dfs.network_file_state_response({owner.id_, row.file_id, Dfs::FileState::Ready, row.hash, false}, from_peer);
        EXPECT_FALSE(dfs.load_manager().entry({owner.id_, row.file_id}).has_value());
        ASSERT_EQ(told.size(), 3u);
        EXPECT_NE(told.back().find("Not enough free space on the disk of the data folder"), std::string::npos);

        // With room, the same file is queued.
        ::setenv("MIRELK_AVAILABLE_DISK_BYTES", "100000000", 1);
        // The very same answer is sent again and now succeeds. The earlier refusal must therefore
        // leave no lasting mark on the file, and the free space must be read anew for each
        // attempt.
        dfs.network_file_state_response({owner.id_, row.file_id, Dfs::FileState::Ready, row.hash, false}, from_peer);
        EXPECT_TRUE(dfs.load_manager().entry({owner.id_, row.file_id}).has_value());
        ::unsetenv("MIRELK_AVAILABLE_DISK_BYTES");
    });
}

// Sends state answers for one announced file, first three that must not queue it, then a right
// one, and then follows how peers join the entry or replace it.
TEST(DfsFileMessages, StateAnswersQueueOnlyReadyFilesWithTheSignedHash) {
    node_test::run_isolated([] {
        TempDir dir;
        ProfileNode n(dir.path());
        DfsController& dfs = n.dfs();
        dfs.set_mode(DfsMode::Full);
        const Actor<KeyPrivate> owner = make_actor();
        ASSERT_TRUE(n.started.node().actor_index()->add_actor(owner.public_actor()));
        const Dfs::DirRow row = signed_file(owner, "wanted", 5000);
        ASSERT_EQ(dfs.network_store_file(owner.id_, row, Dfs::NetworkStoreFile::Network), row.file_id);

        Responder from_peer;
        from_peer.receiver_identifiers.insert("peer-a");
        const Dfs::FileLink link{owner.id_, row.file_id};
        // A peer that only knows the file has nothing to send, so its answer is ignored even
        // though the hash is right.
        dfs.network_file_state_response({owner.id_, row.file_id, Dfs::FileState::Known, row.hash, false}, from_peer);
        EXPECT_FALSE(dfs.load_manager().entry(link).has_value());
        dfs.network_file_state_response({owner.id_, row.file_id, Dfs::FileState::Ready, Utils::calculate_hash("x"), false},
                                        from_peer);
        EXPECT_FALSE(dfs.load_manager().entry(link).has_value());
        dfs.network_file_state_response(
            {owner.id_, dfs_test::file_id("no row"), Dfs::FileState::Ready, row.hash, false}, from_peer);
        // Checks the whole queue and not just the link, because the last answer named a file id
        // without a row, which the link would not show.
        EXPECT_TRUE(dfs.load_manager().queued().empty());

        dfs.network_file_state_response({owner.id_, row.file_id, Dfs::FileState::Ready, row.hash, true}, from_peer);
        auto entry = dfs.load_manager().entry(link);
        ASSERT_TRUE(entry.has_value());
        // Queueing does not change the state: the row stays Known while its data is still to be
        // fetched.
        EXPECT_EQ(entry->row.state, Dfs::FileState::Known);
        EXPECT_TRUE(entry->announce);
        ASSERT_EQ(entry->peers.size(), 1u);
        EXPECT_EQ(entry->peers[0].identifier, "peer-a");
        // A second announcement adds nothing, not even its peer; a peer that
        // answers a continue-upload request is added.
        Responder other;
        other.receiver_identifiers.insert("peer-b");
        dfs.network_file_state_response({owner.id_, row.file_id, Dfs::FileState::Ready, row.hash, false}, other);
        EXPECT_EQ(dfs.load_manager().entry(link)->peers.size(), 1u);
        // The first call adds peer-b and returns true; the second finds it already listed and
        // returns false, so the entry ends with two peers and no duplicate.
        EXPECT_TRUE(dfs.load_manager().network_continue_upload(link, "peer-b"));
        EXPECT_FALSE(dfs.load_manager().network_continue_upload(link, "peer-b"));
        EXPECT_EQ(dfs.load_manager().entry(link)->peers.size(), 2u);
        // A requested file replaces its queued entry.
        dfs.request_file(owner.id_, row.file_id);
        dfs.network_file_state_response({owner.id_, row.file_id, Dfs::FileState::Ready, row.hash, false}, other);
        entry = dfs.load_manager().entry(link);
        ASSERT_EQ(entry->peers.size(), 1u);
        EXPECT_EQ(entry->peers[0].identifier, "peer-b");
        EXPECT_TRUE(dfs.requested_files().empty());

        // Fragments nobody asked for are not written.
        Dfs::Packets::FragmentData fragment{owner.id_, row.file_id, std::string(1000, 'x'), 0, 1000, 1, 1};
        LogCapture log;
        // peer-b is a listed peer of this file, yet that is not enough: no fragment was asked of
        // it, so the data is dropped before any file or read storage is created.
        dfs.load_manager().network_file_fragment(fragment, "peer-b");
        EXPECT_NE(log.text().find("dropped: not asked for or out of bounds"), std::string::npos);
        EXPECT_FALSE(fs::exists(*Dfs::stored_file_path(owner.id_, row.file_id)));
        EXPECT_FALSE(dfs.load_manager().has_read_storage(link));
    });
}

// A removal message carries only the owner, the file id, a signature and a time. The receiver has
// to build the blanked row itself and check the signature against it; the three calls try a forged
// signature, an unknown owner and a genuine removal.
TEST(DfsFileMessages, RemovalsTakeEffectOnlyWithTheOwnersSignature) {
    node_test::run_isolated([] {
        TempDir dir;
        ProfileNode n(dir.path());
        DfsController& dfs = n.dfs();
        const Actor<KeyPrivate> owner = make_actor();
        const Actor<KeyPrivate> forger = make_actor();
        ASSERT_TRUE(n.started.node().actor_index()->add_actor(owner.public_actor()));
        Dfs::DirRow row = signed_file(owner, "to remove", 5000);
        row.state = Dfs::FileState::Ready;
        // The row and its copy are put in place directly, since the store has no private key of
        // this owner and could not add the file through load_file.
        ASSERT_TRUE(dfs.dirs_db()->insert("ActorsFiles", DbConnector::to_row(row)));
        Dfs::create_actor_dir(owner.id_);
        const fs::path copy = *Dfs::stored_file_path(owner.id_, row.file_id);
        write_text(copy, "content");

        const std::uint64_t when = 8000;
        // The sender signs the row as it will look after removal, including the time 8000. Both
        // sides must derive the same blanked row from the same time, or the signature would not
        // verify.
        const Dfs::DirRow blanked = row.removal(when);
        {
            LogCapture log;
            dfs.network_file_remove(owner.id_, row.file_id, *forger.key_.sign(blanked.signing_hash(owner.id_)), when);
            EXPECT_NE(log.text().find("[Dfs] Can't verify file remove " + owner.id_.text() + " / " + row.file_id),
                      std::string::npos);
            EXPECT_TRUE(fs::exists(copy));
        }
        {
            const Actor<KeyPrivate> unknown = make_actor();
            // This owner is left out of the actor index on purpose: the row exists, but there is
            // no key to check a signature with, and the log must name that reason.
            Dfs::DirRow theirs = signed_file(unknown, "theirs", 1);
            ASSERT_TRUE(dfs.dirs_db()->insert("ActorsFiles", DbConnector::to_row(theirs)));
            LogCapture log;
            dfs.network_file_remove(unknown.id_, theirs.file_id, theirs.sign, when);
            EXPECT_NE(log.text().find("[Dfs] Can't remove file, because no owner ActorIndexError::NoActor"),
                      std::string::npos);
        }
        // Connected only after the two refused removals, so the signal check covers the genuine
        // one; the refusals are checked through the log, and the forged one also through the copy
        // that remains.
        std::vector<std::string> removed;
        QObject::connect(&dfs, &DfsController::removed, [&](ActorId, std::string id) { removed.push_back(id); });
        const auto sign = *owner.key_.sign(blanked.signing_hash(owner.id_));
        dfs.network_file_remove(owner.id_, row.file_id, sign, when);
        EXPECT_FALSE(fs::exists(copy));
        EXPECT_EQ(removed, std::vector<std::string>{row.file_id});
        const auto held = ActorSpace::read_row(dfs.dirs_db(), owner.id_, row.file_id, "file_id");
        EXPECT_EQ(held->state, Dfs::FileState::Removed);
        // The row keeps the owner's own signature and time as they arrived. This node cannot sign
        // for the owner, and the kept signature still lets the removal be verified with the
        // owner's public key.
        EXPECT_EQ(held->sign, sign);
        EXPECT_EQ(held->last_modified, when);
    });
}

} // namespace
