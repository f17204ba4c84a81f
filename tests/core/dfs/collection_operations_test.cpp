// The controller's operations on vectors, dictionaries and historical
// collections in a running node with a profile, and its handlers of the
// collection and vector messages peers send.

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <future>
#include <thread>
#include <string>
#include <vector>

#include "chain/actor_index.h"
#include "core/dfs/dfs_test_support.h"
#include "core/dfs/profile_node.h"
#include "dfs/dfs_utils.h"
#include "dfs/dirs_file.h"
#include "dfs/dirs_manager.h"
#include "dfs/historical_collection.h"
#include "dfs/packets.h"
#include "dfs/store_dictionary_lookup.h"
#include "network/responder.h"
#include "support/log_capture.h"
#include "utils/db_session.h"
#include "utils/file_io.h"
#include "utils/hash.h"
#include "utils/json_convert.h"
#include "utils/thread_pool_boost.h"

namespace {

namespace fs = std::filesystem;
using namespace Dfs::Tables::DirsFile;
using Dfs::DfsError;
using Dfs::FieldBuilder;
using Dfs::FieldType;
using dfs_test::make_actor;
using dfs_test::ProfileNode;
using test_support::LogCapture;
using test_support::TempDir;

// The key field is marked unique and made the template's primary, so a row is found by its wallet
// value: find_collection_row with "w1" returns the row whose wallet is "w1". A test that adds two
// rows must therefore give them different wallets unless it means to write the same row again.
Dfs::CollectionTemplate names_template() {
    Dfs::CollectionTemplate t = *Dfs::make_template("Names");
    FieldBuilder key("wallet", FieldType{1});
    key.m_unique = true;
    t.primary = key;
    t.append_fields({FieldBuilder("name", FieldType{1})});
    return t;
}

// Reads the row from the database on each call and returns a copy, so a row fetched before an
// operation can be compared with one fetched after it. The result is dereferenced without a check:
// call it just for files that are already catalogued.
Dfs::DirRow catalogue_row(DfsController& dfs, const ActorId& owner, const std::string& file_id) {
    return *ActorSpace::read_row(dfs.dirs_db(), owner, file_id, "file_id");
}

// Records what the controller signals, so that a test can tell a change that was stored and
// announced from one that was refused. Connections without a context object run directly in the
// emitting thread, so after a call that does its work in place the vectors are already filled. The
// lambdas hold this, so the object must stay where it was built for as long as the controller may
// emit.
struct Events {
    explicit Events(DfsController& dfs) {
        // The owner and the catalogue row are dropped; a test that needs the catalogue reads it
        // again with catalogue_row, which shows what was stored and not just what was signalled.
        QObject::connect(&dfs, &DfsController::vectorRowAdded, [this](ActorId, Dfs::DirRow, DbRow row) {
            added.push_back(row);
        });
        QObject::connect(&dfs, &DfsController::vectorRowRemoved, [this](ActorId, Dfs::DirRow, DbRow row) {
            removed.push_back(row);
        });
        QObject::connect(&dfs, &DfsController::downloaded, [this](ActorId, Dfs::DirRow row) { downloaded.push_back(row); });
        QObject::connect(&dfs, &DfsController::collectionChanged,
                         [this](ActorId, Dfs::DirRow, HistoricalCollectionRow row) { changed.push_back(row); });
    }
    // Filled in the order of arrival and never cleared, so a size counts from the construction of
    // the object. A test that expects a second event must compare with 2, not with 1.
    std::vector<DbRow> added, removed;
    std::vector<Dfs::DirRow> downloaded;
    std::vector<HistoricalCollectionRow> changed;
};

// Checks creation from four sides: the catalogue row against the opened vector, a second vector of
// the same name, the actors allowed, and a template taken from a published file. The refusals are
// told apart by their error codes, so a check that moves to another place in create_vector can
// change which code comes back.
TEST(CollectionOperations, VectorsAreCreatedCataloguedAndRefusedTwice) {
    node_test::run_isolated([] {
        TempDir dir;
        ProfileNode n(dir.path());
        DfsController& dfs = n.dfs();
        const auto row = dfs.create_vector(n.owner, n.owner, "Renames", names_template(), Dfs::DataSecurity::None, {});
        ASSERT_TRUE(row);
        EXPECT_EQ(row->folder, std::string(":Vector"));
        EXPECT_EQ(row->state, Dfs::FileState::Ready);
        EXPECT_EQ(row->type, Dfs::FileType::Vector);
        EXPECT_FALSE(row->encryption);
        const auto opened = dfs.open_vector(n.owner, row->file_id, false, ActorId(), nullptr);
        ASSERT_TRUE(opened);
        // The content hash of no rows; the template's own is signed beside it.
        EXPECT_EQ(row->hash, opened->second.content_hash()->hash);
        EXPECT_EQ(row->size, 0u);
        EXPECT_EQ(row->template_hash, opened->second.template_hash()->hash);
        // The same owner and name as the first vector, so the catalogue already holds the entry
        // and the creation stops with DirDuplicate instead of making a second file.
        EXPECT_EQ(dfs.create_vector(n.owner, n.owner, "Renames", names_template(), Dfs::DataSecurity::None, {}).error(),
                  DfsError::DirDuplicate);

        // Sealed names are compared after opening them.
        const Dfs::DataSecurityVariant self = Dfs::DataSecuritySelf{n.owner};
        const auto sealed = dfs.create_vector(n.owner, n.owner, "MyChats", names_template(), Dfs::DataSecurity::Self, self);
        ASSERT_TRUE(sealed);
        // The stored name is the sealed text, not the one passed in. A duplicate check that
        // compared stored text with "MyChats" would miss the match.
        EXPECT_NE(sealed->name, "MyChats");
        EXPECT_TRUE(sealed->encryption);
        EXPECT_EQ(dfs.create_vector(n.owner, n.owner, "MyChats", names_template(), Dfs::DataSecurity::Self, self).error(),
                  DfsError::DirDuplicate);

        // Owners and authors must be the profile's.
        const auto stranger = make_actor();
        // The first actor is the owner and the second the author, and a wrong one gives a
        // different error: a foreign owner is Unknown, a foreign author NoAuthorActor.
        EXPECT_EQ(dfs.create_vector(stranger.id_, n.owner, "X", names_template(), Dfs::DataSecurity::None, {}).error(),
                  DfsError::Unknown);
        EXPECT_EQ(dfs.create_vector(n.owner, stranger.id_, "Y", names_template(), Dfs::DataSecurity::None, {}).error(),
                  DfsError::NoAuthorActor);

        // From a published template file; a missing one creates nothing.
        const auto before = ActorSpace::read_rows_since(dfs.dirs_db(), n.owner, 0, "")->size();
        EXPECT_EQ(dfs.create_collection_by_link(n.owner, n.owner, "L", n.owner, dfs_test::file_id("none"),
                                                Dfs::DataSecurity::None, {})
                      .error(),
                  DfsError::Unknown);
        EXPECT_EQ(ActorSpace::read_rows_since(dfs.dirs_db(), n.owner, 0, "")->size(), before);
        const fs::path source = dir.path() / "names.json";
        // The template is written as JSON and published like any other file;
        // create_collection_by_link later gets just the publisher and the file id and has to read
        // the template back from there.
        node_test::write_text(source, json_convert::to_json_string(names_template()));
        const auto published = dfs.load_typed_file(n.owner, n.owner, source, 2, "names.json", 0, nullptr);
        ASSERT_TRUE(published);
        const auto linked = dfs.create_collection_by_link(n.owner, n.owner, "Linked", n.owner, published->file_id,
                                                          Dfs::DataSecurity::None, {});
        ASSERT_TRUE(linked);
        const auto linked_vector = dfs.open_vector(n.owner, linked->file_id, false, ActorId(), nullptr);
        ASSERT_TRUE(linked_vector);
        // The catalogue entry is called "Linked" while the template keeps its own name "Names",
        // which shows that the template came from the published file and not from the arguments.
        EXPECT_EQ(linked_vector->second.collection_template().m_name, "Names");
    });
}

// Follows one vector through its rows' life: an add to an absent vector, an active row, a row
// written as inactive, reading, and removal. After the first add the catalogue row, the content
// hash and the signalled row are compared with each other, since all three have to describe the
// same change.
TEST(CollectionOperations, AddedRowsRefreshTheCatalogueAndAreSignalled) {
    node_test::run_isolated([] {
        TempDir dir;
        ProfileNode n(dir.path());
        DfsController& dfs = n.dfs();
        Events events(dfs);
        {
            // The capture lives in a block of its own, so it covers the refused add and nothing
            // that follows.
            LogCapture log;
            EXPECT_FALSE(dfs.add_vector_row(n.owner, dfs_test::file_id("absent"), {{"name", "x"}}, ActorId(), nullptr,
                                            false));
            EXPECT_NE(log.text().find("[Dfs] Can't find vector"), std::string::npos);
        }
        const auto row = dfs.create_vector(n.owner, n.owner, "Renames", names_template(), Dfs::DataSecurity::None, {});
        ASSERT_TRUE(row);
        ASSERT_TRUE(dfs.add_vector_row(n.owner, row->file_id, {{"wallet", "w1"}, {"name", "first"}}, ActorId(), nullptr,
                                       false));
        ASSERT_EQ(events.added.size(), 1u);
        EXPECT_EQ(events.added[0].at("actor"), n.owner.text()); // the zero id acts as the main actor
        const Dfs::DirRow refreshed = catalogue_row(dfs, n.owner, row->file_id);
        // Opened after the add, so its content hash includes the new row; a hash taken from the
        // creation would be that of an empty vector.
        const auto opened = dfs.open_vector(n.owner, row->file_id, false, ActorId(), nullptr);
        EXPECT_EQ(refreshed.hash, opened->second.content_hash()->hash);
        // The signalled cells are text, so the timestamp is parsed before it is compared. The
        // catalogue takes the row's own time, not a second reading of the clock.
        EXPECT_EQ(refreshed.last_modified, *Dfs::parse_decimal(events.added[0].at("timestamp")));
        // Signed again by its owner: the changed row still verifies where it is passed on.
        EXPECT_NE(refreshed.sign, row->sign);
        EXPECT_TRUE(dfs.dirs_manager().is_signed_by_owner(n.owner, refreshed));

        // A row written with status 0 goes through the same call as an ordinary add but is
        // signalled as a removal: removed grows to 1 while added stays at 1.
        ASSERT_TRUE(dfs.add_vector_row(n.owner, row->file_id, {{"wallet", "w2"}, {"name", "gone"}, {"status", "0"}},
                                       ActorId(), nullptr, false));
        EXPECT_EQ(events.removed.size(), 1u);
        EXPECT_EQ(events.added.size(), 1u);

        // Reading: the active rows only; one row by key; nothing active: NotFound.
        const auto active = dfs.collection_rows(n.owner, row->file_id, "", {}, {}, Dfs::FileType::Vector);
        ASSERT_TRUE(active);
        EXPECT_EQ(active->size(), 1u);
        // With a condition of its own the query is not narrowed to active rows: "gone" has status
        // 0 and is still returned. A caller who passes a condition and wants active rows has to
        // say so in it.
        const auto bound = dfs.collection_rows(n.owner, row->file_id, "where name = ?1", {{"name", "gone"}}, {},
                                               Dfs::FileType::Vector);
        ASSERT_TRUE(bound);
        EXPECT_EQ(bound->size(), 1u);
        EXPECT_EQ(dfs.find_collection_row(n.owner, row->file_id, "w1", {}, Dfs::FileType::Vector)->at("name"), "first");

        // Only the author removes a row.
        const auto other = make_actor();
        // Makes the other actor known to the node before it tries the removal, so the refusal is
        // not for want of its public key.
        ASSERT_TRUE(n.node().actor_index()->add_actor(other.public_actor()));
        EXPECT_FALSE(dfs.remove_vector_row(n.owner, row->file_id, "w1", other.id_));
        EXPECT_TRUE(dfs.remove_vector_row(n.owner, row->file_id, "w1", ActorId()));
        // The vector still holds w1 and w2, but neither is active any more, and that is NotFound.
        // A file that was never catalogued gives Unknown, so callers can tell an empty vector from
        // a missing one.
        EXPECT_EQ(dfs.collection_rows(n.owner, row->file_id, "", {}, {}, Dfs::FileType::Vector).error(),
                  DfsVectorError::NotFound);
        EXPECT_EQ(dfs.collection_rows(n.owner, dfs_test::file_id("none"), "", {}, {}, Dfs::FileType::Vector).error(),
                  DfsVectorError::Unknown);
    });
}

// Keeps the two roles of a catalogue row apart: actor_id names who wrote the entry, while the
// signature is checked under the owner's key. Vectors and plain files are both tried, because they
// are created through different calls.
TEST(CollectionOperations, RowsWrittenByAnotherActorOfTheProfileAreSignedByTheirOwner) {
    node_test::run_isolated([] {
        TempDir dir;
        ProfileNode n(dir.path());
        DfsController& dfs = n.dfs();
        const ActorId author = n.started.accounts().system_actor().id_;
        // With one actor in both roles the checks below would pass whichever key had signed, so
        // the test stops here if the two are the same.
        ASSERT_NE(author, n.owner);

        // The vector's creation row names its author; peers check it under the owner's key.
        const auto vector = dfs.create_vector(n.owner, author, "Authored", names_template(), Dfs::DataSecurity::None, {});
        ASSERT_TRUE(vector);
        EXPECT_EQ(vector->actor_id, author);
        // Checks the row as read back from the database, not the one create_vector returned,
        // because the stored row is what is_signed_by_owner has to accept later.
        EXPECT_TRUE(dfs.dirs_manager().is_signed_by_owner(n.owner, catalogue_row(dfs, n.owner, vector->file_id)));
        // It signs the template it was created with for good.
        const auto opened = dfs.open_vector(n.owner, vector->file_id, false, ActorId(), nullptr);
        ASSERT_TRUE(opened);
        EXPECT_EQ(vector->template_hash, opened->second.template_hash()->hash);
        EXPECT_TRUE(vector->within_bounds());

        const fs::path source = dir.path() / "authored.bin";
        node_test::write_text(source, "written by the system actor");
        const auto file = dfs.load_file(n.owner, author, source, "", "authored.bin", 0, nullptr);
        ASSERT_TRUE(file);
        EXPECT_EQ(file->actor_id, author);
        EXPECT_TRUE(dfs.dirs_manager().is_signed_by_owner(n.owner, catalogue_row(dfs, n.owner, file->file_id)));
    });
}

// Two authors write rows whose key order is the reverse of their author order, so a hash that
// depends on the wrong order shows up as a mismatch.
TEST(CollectionOperations, AKeyedVectorsStoredContentChecksAgainstItsKeyOrderedHash) {
    node_test::run_isolated([] {
        TempDir dir;
        ProfileNode n(dir.path());
        DfsController& dfs = n.dfs();
        const ActorId other = n.started.accounts().system_actor().id_;
        const auto row = dfs.create_vector(n.owner, n.owner, "Ordered", names_template(), Dfs::DataSecurity::None, {});
        ASSERT_TRUE(row);
        // Keys in the opposite order to their authors' ids: ordering by
        // author would give another hash than ordering by key.
        const bool owner_first = n.owner < other;
        // If the owner's id is the lower one, the owner writes k2 and the other actor k1: by
        // author the rows run k2, k1, by key k1, k2. If it is the higher one, the owner writes k1
        // and the other actor k2, and by author the order is again k2, k1.
        ASSERT_TRUE(dfs.add_vector_row(n.owner, row->file_id, {{"wallet", owner_first ? "k2" : "k1"}, {"name", "a"}},
                                       n.owner, nullptr, false));
        ASSERT_TRUE(dfs.add_vector_row(n.owner, row->file_id, {{"wallet", owner_first ? "k1" : "k2"}, {"name", "b"}},
                                       other, nullptr, false));
        const Dfs::DirRow refreshed = catalogue_row(dfs, n.owner, row->file_id);
        // Guards the test itself: if hashing the stored rows by author gave the catalogue's hash,
        // the check on the next line would succeed for either order and prove nothing.
        ASSERT_NE(Dfs::stored_database_hash(n.owner, row->file_id, "actor").first, refreshed.hash);
        EXPECT_TRUE(dfs.verify_stored_file(n.owner, row->file_id, refreshed.hash));
        // A hash of unrelated text has to fail, which shows that the success above comes from
        // comparing the content and not from the file merely being there.
        EXPECT_FALSE(dfs.verify_stored_file(n.owner, row->file_id, Utils::calculate_hash("other")));
    });
}

// A dictionary of the profile's main actor, catalogued under the folder and name.
bool add_dictionary(ProfileNode& n, const std::string& file_id, const std::string& folder, const std::string& name) {
    // The dictionary's files are made first and the catalogue row second, both under the same
    // file_id, since the id is what leads from the row to the files. If the files can't be made,
    // no row is added, and the result is false when either step fails.
    if (!DfsVector::create(&n.node(), n.main(), n.owner, file_id, Dfs::dictionary_template(), Dfs::DataSecurity::None,
                           {}, Dfs::FileType::Dictionary))
        return false;
    // Starts from the helper's ordinary file row and overwrites what makes it a dictionary. The
    // type has to be Dictionary here as well as in the create call, or the catalogue and the file
    // would disagree.
    Dfs::DirRow row = dfs_test::file_row(n.main(), "dictionary");
    row.file_id = file_id;
    row.type = Dfs::FileType::Dictionary;
    row.folder = folder;
    row.name = name;
    return ActorSpace::add_dir_row(n.dfs().dirs_db(), n.owner, row, n.main());
}

// Dictionaries take their rows through add_vector_row like vectors do, with the cells "id" and
// "value". Asking by file id works here although the entry lies in the folder ":Vector", so the
// folder plays no part in this look-up.
TEST(CollectionOperations, DictionariesAnswerTheFirstMatchingValue) {
    node_test::run_isolated([] {
        TempDir dir;
        ProfileNode n(dir.path());
        DfsController& dfs = n.dfs();
        const std::string file_id = dfs_test::file_id("dictionary");
        ASSERT_TRUE(add_dictionary(n, file_id, ":Vector", "dictionary.txt"));
        ASSERT_TRUE(dfs.add_vector_row(n.owner, file_id, {{"id", "k1"}, {"value", "v1"}}, ActorId(), nullptr, false));
        ASSERT_TRUE(dfs.add_vector_row(n.owner, file_id, {{"id", "k2"}, {"value", "v2"}}, ActorId(), nullptr, false));
        EXPECT_EQ(dfs.dictionary_value(n.owner, file_id, "k2", {}), std::optional<std::string>("v2"));
        // A key without a row gives an empty optional, not an empty string, so a caller can tell a
        // missing entry from one whose value is empty.
        EXPECT_FALSE(dfs.dictionary_value(n.owner, file_id, "k3", {}));
        // The same id again takes the place of the earlier value: k2 first answers "v2" and
        // afterwards "v3".
        ASSERT_TRUE(dfs.add_vector_row(n.owner, file_id, {{"id", "k2"}, {"value", "v3"}}, ActorId(), nullptr, false));
        EXPECT_EQ(dfs.dictionary_value(n.owner, file_id, "k2", {}), std::optional<std::string>("v3"));
    });
}

// Here the dictionary is named by folder and name instead of by file id, so the look-up has to
// pass through the catalogue first. Each part of the address is then made wrong in turn, followed
// by the state of the entry.
TEST(CollectionOperations, TheLedgersDictionaryLookUpFindsTheNamedDictionary) {
    node_test::run_isolated([] {
        TempDir dir;
        ProfileNode n(dir.path());
        DfsController& dfs = n.dfs();
        // Built before the dictionary exists and used unchanged after it was added, so the look-up
        // searches the catalogue on each call and keeps no earlier miss.
        const Dfs::StoreDictionaryLookup lookup(dfs);
        EXPECT_FALSE(lookup.dictionary_value(n.owner, ":Dictionary", "token_allocations", "a:b")); // no file
        const std::string file_id = dfs_test::file_id("allocations");
        ASSERT_TRUE(add_dictionary(n, file_id, ":Dictionary", "token_allocations"));
        ASSERT_TRUE(dfs.add_vector_row(n.owner, file_id, {{"id", "a:b"}, {"value", "12.5"}}, ActorId(), nullptr, false));
        EXPECT_EQ(lookup.dictionary_value(n.owner, ":Dictionary", "token_allocations", "a:b"),
                  std::optional<std::string>("12.5"));
        EXPECT_FALSE(lookup.dictionary_value(n.owner, ":Dictionary", "token_allocations", "a:c"));
        EXPECT_FALSE(lookup.dictionary_value(n.owner, ":Vector", "token_allocations", "a:b")); // another folder
        // A removed dictionary locks nothing.
        ActorSpace::update_state(dfs.dirs_db(), n.owner, file_id, Dfs::FileState::Removed);
        EXPECT_FALSE(lookup.dictionary_value(n.owner, ":Dictionary", "token_allocations", "a:b"));
    });
}

// Plays a peer whose rows arrive through network_vector_add and sends three: a good one, a forged
// one and a late one. For each, the event count, the catalogue row and the stored cells are looked
// at separately, because the late row is signalled without changing either of the other two.
TEST(CollectionOperations, PeersRowsAreStoredOnlyWhenTheyVerifyAndMoveTheCatalogueOnlyThen) {
    node_test::run_isolated([] {
        TempDir dir;
        ProfileNode n(dir.path());
        DfsController& dfs = n.dfs();
        Events events(dfs);
        const auto row = dfs.create_vector(n.owner, n.owner, "Shared", names_template(), Dfs::DataSecurity::None, {});
        ASSERT_TRUE(row);
        const auto peer = make_actor();
        // The node checks a row's signature with the public key of its author, so the peer has to
        // be in the actor index before its first row arrives.
        ASSERT_TRUE(n.node().actor_index()->add_actor(peer.public_actor()));
        // Opened in the peer's name, so that the signing hash is the one the peer itself would
        // sign. The handle serves just for that; the rows go in through the controller.
        auto peer_handle =
            DfsVector::open(&n.node(), peer, n.owner, row->file_id, Dfs::DataSecurity::None, {}, Dfs::FileType::Vector);
        ASSERT_TRUE(peer_handle);
        // Time and status are set before the hash is taken, because they are part of what is
        // signed; actor and sign are added afterwards. The signature's bytes are stored as a
        // string, since the cells of a row are text. Changing a cell after this call makes the
        // signature fail, which the forged row below makes use of.
        const auto signed_row = [&](DbRow cells, std::uint64_t time) {
            cells["timestamp"] = std::to_string(time);
            cells["status"] = "1";
            const auto signature = peer.key_.sign(*peer_handle->signing_hash(cells));
            cells["actor"] = peer.id_.text();
            cells["sign"] = std::string(signature->begin(), signature->end());
            return cells;
        };
        // One reading of the clock serves the three rows, so their order is certain: now, now +
        // 5000 and now - 1000.
        const std::uint64_t now = Dfs::now_ms();
        dfs.network_vector_add(n.owner, row->file_id, signed_row({{"wallet", "p"}, {"name", "peer"}}, now));
        ASSERT_EQ(events.added.size(), 1u);
        const Dfs::DirRow after_first = catalogue_row(dfs, n.owner, row->file_id);
        EXPECT_EQ(after_first.last_modified, now);

        // A forged row: nothing stored, nothing signalled, the catalogue stays.
        DbRow forged = signed_row({{"wallet", "f"}, {"name", "x"}}, now + 5000);
        forged["name"] = "y";
        dfs.network_vector_add(n.owner, row->file_id, forged);
        EXPECT_EQ(events.added.size(), 1u);
        const Dfs::DirRow after_forged = catalogue_row(dfs, n.owner, row->file_id);
        EXPECT_EQ(after_forged.last_modified, now);
        EXPECT_EQ(after_forged.hash, after_first.hash);

        // An older row of a key is reported again but does not move the time back.
        dfs.network_vector_add(n.owner, row->file_id, signed_row({{"wallet", "p"}, {"name", "older"}}, now - 1000));
        EXPECT_EQ(events.added.size(), 2u);
        EXPECT_EQ(catalogue_row(dfs, n.owner, row->file_id).last_modified, now);
        EXPECT_EQ(dfs.find_collection_row(n.owner, row->file_id, "p", {}, Dfs::FileType::Vector)->at("name"), "peer");
    });
}

// Turns a freshly made vector's catalogue row into the older form by hand, lets resign_own_rows
// repair it, and compares the result with the values kept from before.
TEST(CollectionOperations, OwnVectorRowsSignedInTheOlderFormAreSignedAgain) {
    node_test::run_isolated([] {
        TempDir dir;
        ProfileNode n(dir.path());
        DfsController& dfs = n.dfs();
        const auto made = dfs.create_vector(n.owner, n.owner, "Old", names_template(), Dfs::DataSecurity::None, {});
        ASSERT_TRUE(made);
        ASSERT_TRUE(dfs.add_vector_row(n.owner, made->file_id, {{"wallet", "w"}, {"name", "held"}}, ActorId(), nullptr,
                                       false));
        // The older form signed a vector's row without its size and time,
        // and its content hash was the ordered one.
        Dfs::DirRow row = catalogue_row(dfs, n.owner, made->file_id);
        const auto opened = dfs.open_vector(n.owner, made->file_id, false, ActorId(), nullptr);
        ASSERT_TRUE(opened);
        const auto lattice = opened->second.content_hash();
        const auto ordered = opened->second.ordered_content_hash();
        ASSERT_TRUE(lattice && ordered);
        // Shows that the catalogue starts out with the lattice hash, so that finding it again at
        // the end means it was put back and not simply left alone.
        ASSERT_EQ(row.hash, lattice->hash);
        row.hash = ordered->hash;
        row.size = ordered->size;
        // The order of the parts has to be exactly this, since a hash over the same parts in
        // another order is a different one. An absent previous id or folder adds nothing, and the
        // last "0" stands for an unencrypted row.
        const std::string older = Utils::calculate_hash(n.owner.text() + row.actor_id.text() + row.file_id +
                                                        row.prev_file_id.value_or("") + row.hash + row.folder.value_or("") +
                                                        row.name + std::to_string(row.created) +
                                                        std::to_string(static_cast<int>(row.type)) + "0");
        row.sign = *n.main().key_.sign(older);
        ASSERT_TRUE(ActorSpace::update_signed_content(dfs.dirs_db(), row));
        // Confirms that the row no longer verifies under the present form; otherwise the count of
        // 1 below would not show a repair.
        ASSERT_FALSE(dfs.dirs_manager().is_signed_by_owner(n.owner, catalogue_row(dfs, n.owner, made->file_id)));

        EXPECT_EQ(dfs.resign_own_rows(n.owner), 1u);
        const Dfs::DirRow again = catalogue_row(dfs, n.owner, made->file_id);
        EXPECT_TRUE(dfs.dirs_manager().is_signed_by_owner(n.owner, again));
        // Signed again, it names the content by today's hash.
        EXPECT_EQ(again.hash, lattice->hash);
        EXPECT_EQ(again.size, lattice->size);
        // A millisecond later, so that peers holding the earlier form take it.
        EXPECT_EQ(again.last_modified, row.last_modified + 1);
        // The stored file is accepted by either pair of hash and size, the lattice one and the
        // ordered one, so a row that still names the content in the older way goes on matching the
        // same file.
        EXPECT_TRUE(dfs.verify_stored_file(n.owner, made->file_id, again.hash, again.size));
        EXPECT_TRUE(dfs.verify_stored_file(n.owner, made->file_id, ordered->hash, ordered->size));
        EXPECT_EQ(dfs.resign_own_rows(n.owner), 0u); // nothing left to sign
        EXPECT_EQ(dfs.resign_own_rows(make_actor().id_), 0u); // not the profile's
    });
}

// The text the previous version signed: the fields joined with nothing between.
std::string joined_signing_hash(const Dfs::DirRow& row, const ActorId& owner) {
    // Must join the fields in this very order. The parts after the encryption flag are added just
    // when they apply: a removed row gains "removed", and a row with fragment hashes or a template
    // hash gains that hash behind its label. A plain file without either ends at the flag.
    std::string text = owner.text() + row.actor_id.text() + row.file_id + row.prev_file_id.value_or("") + row.hash +
                       row.folder.value_or("") + row.name + std::to_string(row.size) + std::to_string(row.created) +
                       std::to_string(row.last_modified) + std::to_string(static_cast<int>(row.type)) +
                       (row.encryption ? "1" : "0");
    if (row.state == Dfs::FileState::Removed) text += "removed";
    if (!row.fragment_hashes.empty()) text += "fragments" + row.fragment_hashes;
    if (!row.template_hash.empty()) text += "template" + row.template_hash;
    return Utils::calculate_hash(text);
}

// Every own row signed with the joined text is signed again at sign-in:
// files, folders and removals as well as vectors; a row no owner could
// have written (dated ahead) is left as it is.
TEST(CollectionOperations, OwnRowsSignedWithTheJoinedTextAreSignedAgain) {
    node_test::run_isolated([] {
        TempDir dir;
        ProfileNode n(dir.path());
        DfsController& dfs = n.dfs();
        // Four kinds of row go through the same treatment: a file that stays, a file that is
        // removed, a folder, and a file whose time will lie ahead. The removed one is needed
        // because its signed text differs by the word "removed".
        const auto file = dfs.load_data(n.owner, n.owner, {1, 2, 3}, "", "kept.bin", 0, nullptr);
        const auto gone = dfs.load_data(n.owner, n.owner, {4, 5, 6}, "", "gone.bin", 0, nullptr);
        const auto folder = dfs.create_folder(n.owner, "Folder", std::nullopt, 0, nullptr);
        const auto ahead = dfs.load_data(n.owner, n.owner, {7}, "", "ahead.bin", 0, nullptr);
        ASSERT_TRUE(file && gone && folder && ahead);
        ASSERT_TRUE(dfs.remove_file(n.owner, gone->file_id));
        for (const std::string& id : {file->file_id, gone->file_id, folder->file_id, ahead->file_id}) {
            // The row is read back inside the loop, after remove_file has run, so the text signed
            // for the removed file carries its present state.
            Dfs::DirRow row = catalogue_row(dfs, n.owner, id);
            // Ten days of 86400000 ms, that is 864000000 ms ahead of now. It is set before signing
            // because last_modified is part of the signed text.
            if (id == ahead->file_id) row.last_modified = Dfs::now_ms() + 10ull * 86400000;
            row.sign = *n.main().key_.sign(joined_signing_hash(row, n.owner));
            ASSERT_TRUE(ActorSpace::update_signed_content(dfs.dirs_db(), row));
            ASSERT_FALSE(dfs.dirs_manager().is_signed_by_owner(n.owner, catalogue_row(dfs, n.owner, id))) << id;
        }
        // A vector whose own row inside was signed with the joined text.
        const auto made = dfs.create_vector(n.owner, n.owner, "Joined", names_template(), Dfs::DataSecurity::None, {});
        ASSERT_TRUE(made);
        ASSERT_TRUE(dfs.add_vector_row(n.owner, made->file_id, {{"wallet", "w1"}, {"name", "alice"}}, ActorId(),
                                       nullptr, false));
        {
            // The handle is kept inside this block, so it is gone before resign_own_rows opens and
            // rewrites the same vector.
            auto opened = dfs.open_vector(n.owner, made->file_id, false, ActorId(), nullptr);
            ASSERT_TRUE(opened);
            DbRow held = *opened->second.find_row("w1");
            // Status, time, author, file id and then the cell values with nothing between them, in
            // the manner of joined_signing_hash. The values are written out literally, so they
            // have to stay the same as the wallet and name added above.
            const std::string joined = held.at("status") + held.at("timestamp") + n.owner.text() + made->file_id +
                                       "w1" + "alice";
            const auto signature = n.main().key_.sign(Utils::calculate_hash(joined));
            held["sign"] = std::string(signature->begin(), signature->end());
            // Written straight into the table, because add_vector_row would sign the row in the
            // present form and the row to be repaired would never exist.
            DbSession db(opened->second.path());
            ASSERT_TRUE(db.write("Vector", held, true));
            ASSERT_FALSE(opened->second.verify_row(*opened->second.find_row("w1")));
        }
        // One each for the kept file, the removed file, the folder and the vector. The row dated
        // ahead is not counted, or the result would be 5.
        EXPECT_EQ(dfs.resign_own_rows(n.owner), 4u);
        {
            auto opened = dfs.open_vector(n.owner, made->file_id, false, ActorId(), nullptr);
            ASSERT_TRUE(opened);
            EXPECT_TRUE(opened->second.verify_row(*opened->second.find_row("w1"))) << "the vector's row not signed again";
            const Dfs::DirRow vector_row = catalogue_row(dfs, n.owner, made->file_id);
            // A new signature inside the vector changes its content, so the catalogue has to name
            // the content as it is after the repair, and the owner's signature has to cover that
            // hash.
            EXPECT_EQ(vector_row.hash, opened->second.content_hash()->hash);
            EXPECT_TRUE(dfs.dirs_manager().is_signed_by_owner(n.owner, vector_row));
        }
        for (const std::string& id : {file->file_id, gone->file_id, folder->file_id}) {
            const Dfs::DirRow again = catalogue_row(dfs, n.owner, id);
            EXPECT_TRUE(dfs.dirs_manager().is_signed_by_owner(n.owner, again)) << id << " not signed again";
        }
        // Signing again must not bring a file back: the row stays Removed and is merely signed in
        // the new form.
        EXPECT_EQ(catalogue_row(dfs, n.owner, gone->file_id).state, Dfs::FileState::Removed);
        EXPECT_FALSE(dfs.dirs_manager().is_signed_by_owner(n.owner, catalogue_row(dfs, n.owner, ahead->file_id)));
        // A second pass finds nothing, although the row dated ahead still doesn't verify. It is
        // passed over, not tried again at each sign-in.
        EXPECT_EQ(dfs.resign_own_rows(n.owner), 0u);
    });
}

// The profile holds neither the owner's nor the peer's private key here, so it can't sign a
// changed catalogue row for this vector. The test follows that row through a peer's change, which
// must leave it alone, and through a newer and an older row of the owner.
TEST(CollectionOperations, AnotherOwnersVectorKeepsTheRowItsOwnerSignedAndTakesItsNewerOne) {
    node_test::run_isolated([] {
        TempDir dir;
        ProfileNode n(dir.path());
        DfsController& dfs = n.dfs();
        const auto owner = make_actor();
        const auto peer = make_actor();
        ASSERT_TRUE(n.node().actor_index()->add_actor(owner.public_actor()));
        ASSERT_TRUE(n.node().actor_index()->add_actor(peer.public_actor()));

        // The owner's vector as its own node made it: the files, the signed
        // creation row and the package it sends.
        const std::string file_id = dfs_test::file_id("owned");
        Dfs::create_actor_dir(owner.id_);
        auto made = DfsVector::create(&n.node(), owner, owner.id_, file_id, names_template(), Dfs::DataSecurity::None,
                                      {}, Dfs::FileType::Vector);
        ASSERT_TRUE(made);
        Dfs::DirRow row = dfs_test::file_row(owner, "owned");
        row.file_id = file_id;
        row.type = Dfs::FileType::Vector;
        row.folder = ":Vector";
        row.hash = made->template_hash()->hash;
        row.size = made->template_hash()->size;
        // Small fixed times make the order easy to follow: the row starts at 1000, the owner's
        // newer one below has 2000, and the peer's row uses the real clock. The signature comes
        // last, since it covers the fields set above it.
        row.created = row.last_modified = 1000;
        row.sign = *owner.key_.sign(row.signing_hash(owner.id_));
        const auto package = made->content_package();
        ASSERT_TRUE(package);
        // The package is taken first, because it is read from these files. Removing both of them
        // puts the node in the position of one that has never held the vector.
        fs::remove(made->path());
        fs::remove(made->template_path());

        // The row goes in before the content: apply_vector_content is then able to set the state
        // of an entry that exists. The file id comes back when a row is taken, an empty string
        // when it is not, as the last call of this test shows.
        ASSERT_EQ(dfs.network_store_file(owner.id_, row, Dfs::NetworkStoreFile::Network), file_id);
        dfs.apply_vector_content(*package);
        EXPECT_EQ(catalogue_row(dfs, owner.id_, file_id).state, Dfs::FileState::Ready);

        // A row of another author changes the vector, not the owner's row.
        auto peer_handle =
            DfsVector::open(&n.node(), peer, owner.id_, file_id, Dfs::DataSecurity::None, {}, Dfs::FileType::Vector);
        ASSERT_TRUE(peer_handle);
        // The hash is taken over these four cells; actor and sign are added after it. Adding a
        // further cell later would leave it outside the signature.
        DbRow cells{{"wallet", "p"}, {"name", "peer"}, {"timestamp", std::to_string(Dfs::now_ms())}, {"status", "1"}};
        const auto signature = peer.key_.sign(*peer_handle->signing_hash(cells));
        cells["actor"] = peer.id_.text();
        cells["sign"] = std::string(signature->begin(), signature->end());
        dfs.network_vector_add(owner.id_, file_id, cells);
        EXPECT_EQ(dfs.find_collection_row(owner.id_, file_id, "p", {}, Dfs::FileType::Vector)->at("name"), "peer");
        Dfs::DirRow held = catalogue_row(dfs, owner.id_, file_id);
        // The peer's row can be read from the vector, yet the catalogue keeps the old hash and the
        // time 1000. The hash may therefore lag behind the content until the owner signs again;
        // writing the new hash without the owner's key would break the signature checked below.
        EXPECT_EQ(held.hash, row.hash);
        EXPECT_EQ(held.last_modified, 1000u);
        EXPECT_TRUE(dfs.dirs_manager().is_signed_by_owner(owner.id_, held));

        // The owner's newer row naming the content held here is taken,
        // though nothing needs downloading; its older form is not.
        Dfs::DirRow resigned = held;
        // The handle was opened before the peer's row was added, but the hash is asked for now and
        // covers that row, so the owner's new entry names just what this node already holds.
        resigned.hash = peer_handle->content_hash()->hash;
        resigned.size = peer_handle->content_hash()->size;
        resigned.last_modified = 2000;
        resigned.sign = *owner.key_.sign(resigned.signing_hash(owner.id_));
        EXPECT_EQ(dfs.network_store_file(owner.id_, resigned, Dfs::NetworkStoreFile::Network), file_id);
        held = catalogue_row(dfs, owner.id_, file_id);
        EXPECT_EQ(held.last_modified, 2000u);
        EXPECT_EQ(held.hash, resigned.hash);
        EXPECT_EQ(held.state, Dfs::FileState::Ready);
        EXPECT_TRUE(dfs.dirs_manager().is_signed_by_owner(owner.id_, held));
        // The first row again, with time 1000 against the 2000 now held. It is validly signed but
        // older, so it is refused and the catalogue doesn't go back.
        EXPECT_EQ(dfs.network_store_file(owner.id_, row, Dfs::NetworkStoreFile::Network), "");
        EXPECT_EQ(catalogue_row(dfs, owner.id_, file_id).last_modified, 2000u);
    });
}

// Sends the same package twice, first with a broken template and then whole, and checks that the
// state and the downloaded signal move together and just on the second try.
TEST(CollectionOperations, VectorContentIsReadyOnlyWhenItWasApplied) {
    node_test::run_isolated([] {
        TempDir dir;
        ProfileNode n(dir.path());
        DfsController& dfs = n.dfs();
        Events events(dfs);
        const auto made = dfs.create_vector(n.owner, n.owner, "Source", names_template(), Dfs::DataSecurity::None, {});
        ASSERT_TRUE(made);
        ASSERT_TRUE(dfs.add_vector_row(n.owner, made->file_id, {{"wallet", "a"}, {"name", "x"}}, ActorId(), nullptr,
                                       false));
        auto package = dfs.open_vector(n.owner, made->file_id, false, ActorId(), nullptr)->second.content_package();
        ASSERT_TRUE(package);

        // The same file as a peer's row known here but not yet held.
        const auto path = *Dfs::stored_file_path(n.owner, made->file_id);
        fs::remove(path);
        fs::remove(path.string() + ".vector");
        // Removing the files doesn't touch the catalogue, so the state is set back by hand. Left
        // at Ready, it would hide whether apply_vector_content had changed it.
        ActorSpace::update_state(dfs.dirs_db(), n.owner, made->file_id, Dfs::FileState::Known);

        Dfs::Packets::DfsVectorContentPackage broken = *package;
        // Without fields the template describes no table in which the rows could be stored, so the
        // package can't be applied although its rows are unchanged.
        broken.template_.m_fields.clear();
        dfs.apply_vector_content(broken);
        EXPECT_EQ(catalogue_row(dfs, n.owner, made->file_id).state, Dfs::FileState::Known);
        EXPECT_TRUE(events.downloaded.empty());

        // The unchanged package works right after the broken one, so the failed attempt left
        // nothing behind that stands in the way of a later one.
        dfs.apply_vector_content(*package);
        EXPECT_EQ(catalogue_row(dfs, n.owner, made->file_id).state, Dfs::FileState::Ready);
        ASSERT_EQ(events.downloaded.size(), 1u);
        EXPECT_EQ(dfs.find_collection_row(n.owner, made->file_id, "a", {}, Dfs::FileType::Vector)->at("name"), "x");

        // A request answered through a responder without network logs nothing sent.
        LogCapture log;
        dfs.network_request_vector(n.owner, made->file_id, Responder{});
        dfs.network_request_vector(n.owner, dfs_test::file_id("none"), Responder{});
        // Covers both requests, the second of which names a file that isn't catalogued: neither
        // writes this message to the log.
        EXPECT_EQ(log.text().find("Can't find row"), std::string::npos);
    });
}

// A package of a peer behind the owner, every row genuinely signed, is not
// the vector its owner's row describes: the vector stays Known and is asked
// again; the owner's content makes it Ready.
TEST(CollectionOperations, AStalePackageDoesNotMakeTheVectorReady) {
    node_test::run_isolated([] {
        TempDir dir;
        ProfileNode n(dir.path());
        DfsController& dfs = n.dfs();
        Events events(dfs);
        const auto made = dfs.create_vector(n.owner, n.owner, "Moving", names_template(), Dfs::DataSecurity::None, {});
        ASSERT_TRUE(made);
        ASSERT_TRUE(dfs.add_vector_row(n.owner, made->file_id, {{"wallet", "a"}, {"name", "x"}}, ActorId(), nullptr,
                                       false));
        // Taken between the two adds, so this package holds row "a" alone. The second add then
        // signs the catalogue row over "a" and "b", and from there on the package no longer
        // matches it.
        const auto stale = dfs.open_vector(n.owner, made->file_id, false, ActorId(), nullptr)->second.content_package();
        ASSERT_TRUE(dfs.add_vector_row(n.owner, made->file_id, {{"wallet", "b"}, {"name", "y"}}, ActorId(), nullptr,
                                       false));
        const auto fresh = dfs.open_vector(n.owner, made->file_id, false, ActorId(), nullptr)->second.content_package();
        ASSERT_TRUE(stale && fresh);

        // The owner's row, last signed with both rows, known here but not held.
        const auto path = *Dfs::stored_file_path(n.owner, made->file_id);
        fs::remove(path);
        ActorSpace::update_state(dfs.dirs_db(), n.owner, made->file_id, Dfs::FileState::Known);

        // Capturing starts here so that "kept aside" can come just from applying the packages and
        // not from the setup.
        LogCapture log;
        dfs.apply_vector_content(*stale);
        EXPECT_EQ(catalogue_row(dfs, n.owner, made->file_id).state, Dfs::FileState::Known)
            << "a stale package must not make the vector Ready";
        EXPECT_TRUE(events.downloaded.empty());
        EXPECT_NE(log.text().find("kept aside"), std::string::npos) << log.text();
        EXPECT_TRUE(dfs.requested_files().contains({n.owner, made->file_id})) << "the vector should be asked again";

        // Holds both rows, so its content matches the hash in the owner's row. The stale attempt
        // before it must not block it, and the one downloaded event belongs to this package.
        dfs.apply_vector_content(*fresh);
        EXPECT_EQ(catalogue_row(dfs, n.owner, made->file_id).state, Dfs::FileState::Ready);
        EXPECT_EQ(events.downloaded.size(), 1u);
        EXPECT_EQ(dfs.find_collection_row(n.owner, made->file_id, "b", {}, Dfs::FileType::Vector)->at("name"), "y");
    });
}

// Fixes the order of a stop by force: the pool is blocked, a package is queued behind the
// blockers, the stop begins, and then the blockers are let go. Without that the job could run
// before the stop and the test would pass or fail by chance.
TEST(CollectionOperations, StoppedJobsThatWaitedOnThePoolNeverRun) {
    node_test::run_isolated([] {
        TempDir dir;
        ProfileNode n(dir.path());
        DfsController& dfs = n.dfs();
        Events events(dfs);
        const auto made = dfs.create_vector(n.owner, n.owner, "Late", names_template(), Dfs::DataSecurity::None, {});
        ASSERT_TRUE(made);
        auto package = dfs.open_vector(n.owner, made->file_id, false, ActorId(), nullptr)->second.content_package();
        ASSERT_TRUE(package);
        const auto path = *Dfs::stored_file_path(n.owner, made->file_id);
        fs::remove(path);
        fs::remove(path.string() + ".vector");
        ActorSpace::update_state(dfs.dirs_db(), n.owner, made->file_id, Dfs::FileState::Known);

        // Every thread of the store's pool busy: the package's job waits in
        // the queue while the store stops.
        const auto pool = ThreadPoolBoost::dfs_pool(1);
        std::promise<void> release;
        // A shared future lets several blockers wait for the same release; each lambda holds its
        // own copy of it.
        const std::shared_future<void> released = release.get_future().share();
        std::atomic<std::size_t> busy{0};
        for (std::size_t i = 0; i < pool->thread_count(); ++i)
            pool->post([&busy, released] {
                ++busy;
                released.wait();
            });
        // Waits until the blockers are running and not merely queued. One thread still free could
        // take up the package's job below and make the vector Ready.
        ASSERT_TRUE(node_test::spin_until([&] { return busy.load() == pool->thread_count(); }));
        dfs.network_vector_content(*package);
        std::atomic<bool> stopped{false};
        // stop_jobs doesn't return until the queued job is dealt with, and that job can't move
        // before release is set further down. Called on this thread it would wait for ever.
        std::thread stopper([&] {
            dfs.stop_jobs();
            stopped = true;
        });
        // The stop has begun and waits for the queued job, which cannot have
        // run yet.
        ASSERT_TRUE(node_test::spin_until([&] { return dfs.jobs_stopped(); }));
        // jobs_stopped() already says yes while the call itself has not returned. The first marks
        // the beginning of the stop, the flag in the lambda its end.
        EXPECT_FALSE(stopped.load());
        release.set_value();
        stopper.join();
        EXPECT_TRUE(stopped.load());
        // Passed over, not run: the vector is still to be fetched.
        EXPECT_EQ(catalogue_row(dfs, n.owner, made->file_id).state, Dfs::FileState::Known);
        EXPECT_FALSE(fs::exists(path));
        // Jobs asked for after the stop are refused.
        dfs.network_vector_content(*package);
        // The marker is queued after anything the refused call could have posted, so once it has
        // run, such a job would have been taken up too. The short spin after it leaves time for
        // the job's effects to show before they are ruled out.
        std::promise<void> marker;
        pool->post([&marker] { marker.set_value(); });
        marker.get_future().wait();
        node_test::spin_for(100);
        EXPECT_EQ(catalogue_row(dfs, n.owner, made->file_id).state, Dfs::FileState::Known);
        EXPECT_TRUE(events.downloaded.empty());
    });
}

// A catalogued collection of the owner with a history of three rows of
// which none is applied yet.
struct CollectionFixture {
    // Builds the history in steps that depend on each other: the collection is created, which
    // gives its first row, two rows are added, the complete history is read back, and the
    // catalogue entry comes last. The checks are EXPECTs because gtest's ASSERT macros return from
    // the function and can't be used in a constructor.
    explicit CollectionFixture(ProfileNode& n) : node(n) {
        file_id = DfsController::unique_file_id("collection");
        Dfs::CollectionTemplate t = *Dfs::make_template("Items");
        FieldBuilder id("id", FieldType{0});
        id.m_is_primary = true;
        // The database doesn't number the rows itself. The id is one of the cells a history row
        // writes, which is why a test can make up a row with the id 9.
        id.m_autoincrement = SqlAutoincrement::NoAutoincrement;
        t.append_fields({id, FieldBuilder("timestamp", FieldType{13}), FieldBuilder("title", FieldType{1})});
        auto made = HistoricalCollection::create(&n.node(), n.main(), n.owner, file_id, t, Dfs::DataSecurity::None, {});
        EXPECT_TRUE(made);
        for (const char* title : {"one", "two"}) {
            HistoricalCollectionRow row;
            row.operation = CollectionOperation{2};
            row.data = std::string(R"({"title":")") + title + R"("})";
            row.actor_id = n.owner;
            // The row is handed over without id, time or signature of the test's own. The complete
            // rows are read back below, and those are what the tests send as a peer's.
            made->add_row(row);
        }
        history = *Dfs::history_rows(*made);
        Dfs::DirRow row = dfs_test::file_row(n.main(), "collection");
        row.file_id = file_id;
        row.type = Dfs::FileType::Collection;
        EXPECT_TRUE(ActorSpace::add_dir_row(n.dfs().dirs_db(), n.owner, row, n.main()));
    }
    // Opens the collection anew on each call, so it shows what is stored at that moment. When the
    // rows can't be read it gives an empty list, so an empty result may mean either no applied row
    // or no readable table.
    std::vector<DbRow> data_rows() {
        auto opened = HistoricalCollection::open(&node.node(), node.main(), node.owner, file_id,
                                                 Dfs::DataSecurity::None, {});
        auto rows = opened->read_rows();
        return rows ? *rows : std::vector<DbRow>{};
    }
    // Held by reference: the node has to outlive the fixture, so declare it first.
    ProfileNode& node;
    std::string file_id;
    // The genesis at index 0 and then the rows "one" and "two". It is a copy from the time of
    // construction, so it stays usable after a test removes the collection's files.
    std::vector<HistoricalCollectionRow> history;
};

TEST(CollectionOperations, CollectionContentIsTakenOnlyAsItsVerifiedHistoryWritesIt) {
    node_test::run_isolated([] {
        TempDir dir;
        ProfileNode n(dir.path());
        DfsController& dfs = n.dfs();
        Events events(dfs);
        CollectionFixture c(n);
        ASSERT_EQ(c.history.size(), 3u);
        // The expected cells are derived from the history row itself. Content from a peer is taken
        // when it equals what a verified history row writes, so this is the form that passes.
        DbRow good = *HistoricalCollection::applied_cells(c.history[1]);
        DbRow altered = *HistoricalCollection::applied_cells(c.history[2]);
        altered["title"] = "forged";
        DbRow unknown = good;
        // The ids the history writes belong to the rows "one" and "two"; no history row writes 9,
        // so these cells have nothing to be checked against although the title is a true one.
        unknown["id"] = "9";
        dfs.network_collection_content(n.owner, c.file_id, {good, altered, unknown});
        const auto rows = c.data_rows();
        // Of the three rows sent just the good one is applied. The other two are left out one by
        // one and don't cause the whole message to be refused: the state still becomes Ready.
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].at("title"), "one");
        EXPECT_EQ(catalogue_row(dfs, n.owner, c.file_id).state, Dfs::FileState::Ready);
        EXPECT_EQ(events.downloaded.size(), 1u);

        // A verified row change is stored, applied, passed on and signalled; a forged one is not.
        HistoricalCollectionRow change;
        // Continues the chain of the fixture's history, whose last row is 2.
        change.id = 3;
        change.prev_id = 2;
        change.operation = CollectionOperation{2};
        change.data = R"({"title":"three"})";
        change.timestamp = Dfs::now_ms();
        change.actor_id = n.owner;
        HistoricalCollectionRow forged = change;
        // Carries a genuine signature, but over the text with "three"; the data is changed
        // afterwards. The sign then belongs to other data and the row has to be refused.
        forged.sign = *n.main().key_.sign(HistoricalCollection::row_hash(change));
        forged.data = R"({"title":"other"})";
        // The forged row is sent first and uses the same id 3 as the true one. If it had been
        // stored, the true change could not be expected to take that place afterwards.
        dfs.network_collection_row_change(n.owner, c.file_id, forged, Responder{});
        EXPECT_TRUE(events.changed.empty());
        change.sign = *n.main().key_.sign(HistoricalCollection::row_hash(change));
        dfs.network_collection_row_change(n.owner, c.file_id, change, Responder{});
        ASSERT_EQ(events.changed.size(), 1u);
        // One row from the content and one from this change. The row "two", which arrived altered,
        // is still not applied, or the count would be 3.
        EXPECT_EQ(c.data_rows().size(), 2u);

        // Answering a request through a local responder: read and logged only.
        LogCapture log;
        dfs.network_request_collection(n.owner, c.file_id, Responder{});
        EXPECT_NE(log.text().find("[Dfs] Response for request collection: " + n.owner.text()), std::string::npos);
    });
}

// The catalogue entry stays while the collection's files are removed, so the node has to rebuild
// them from what it receives. First come two histories that can't be used, then one with a single
// bad row, and last the complete one twice.
TEST(CollectionOperations, ReceivedHistoriesRebuildTheCollectionFromAVerifiedGenesis) {
    node_test::run_isolated([] {
        TempDir dir;
        ProfileNode n(dir.path());
        DfsController& dfs = n.dfs();
        CollectionFixture c(n);
        const auto path = *Dfs::stored_file_path(n.owner, c.file_id);
        fs::remove(path);
        fs::remove(path.string() + ".collection");

        // A genesis whose template does not parse, or whose sign fails, creates nothing.
        std::vector<HistoricalCollectionRow> bad = c.history;
        bad[0].data = "not a template";
        // Signed again after the change, so the signature is good and the unreadable template is
        // the one reason left for refusing it. The next case is the reverse: a readable template
        // whose signature was cleared.
        bad[0].sign = *n.main().key_.sign(HistoricalCollection::row_hash(bad[0]));
        dfs.network_collection_history(n.owner, c.file_id, bad);
        EXPECT_FALSE(fs::exists(path));
        std::vector<HistoricalCollectionRow> unsigned_rows = c.history;
        unsigned_rows[0].sign.fill(0);
        dfs.network_collection_history(n.owner, c.file_id, unsigned_rows);
        EXPECT_FALSE(fs::exists(path));

        std::vector<HistoricalCollectionRow> received = c.history;
        received[2].data = R"({"title":"forged"})"; // its sign no longer verifies
        // Genesis and first row are intact, the third row is not. The collection is created from
        // the good genesis and the altered row is left out, so one bad row later in the history
        // doesn't prevent the rebuild.
        dfs.network_collection_history(n.owner, c.file_id, received);
        ASSERT_TRUE(fs::exists(path));
        auto opened = HistoricalCollection::open(&n.node(), n.main(), n.owner, c.file_id, Dfs::DataSecurity::None, {});
        ASSERT_TRUE(opened);
        const auto history = Dfs::history_rows(*opened);
        ASSERT_TRUE(history);
        ASSERT_GE(history->size(), 2u);
        // The signature equals the one sent, so the received genesis was stored as it came. A
        // genesis written anew by this node would begin a different history.
        EXPECT_EQ((*history)[0].sign, c.history[0].sign);
        EXPECT_EQ((*history)[1].data, c.history[1].data);
        for (const auto& row : *history) EXPECT_NE(row.data, R"({"title":"forged"})");

        // The same history again adds no genesis of this node's own.
        dfs.network_collection_history(n.owner, c.file_id, c.history);
        dfs.network_collection_history(n.owner, c.file_id, c.history);
        const auto again = Dfs::history_rows(*opened);
        ASSERT_TRUE(again);
        EXPECT_EQ(again->size(), c.history.size());
        for (const auto& row : *again) EXPECT_EQ(row.actor_id, n.owner);
    });
}

// A valid signature alone doesn't give the right to change a collection: the author must also be
// its owner. The stranger tries the three ways in, by history, by row change and by content.
TEST(CollectionOperations, OnlyTheOwnersHistoryRowsChangeACollection) {
    node_test::run_isolated([] {
        TempDir dir;
        ProfileNode n(dir.path());
        DfsController& dfs = n.dfs();
        CollectionFixture c(n);
        const auto stranger = make_actor();
        ASSERT_TRUE(n.node().actor_index()->add_actor(stranger.public_actor()));
        // Rows the stranger wrote and signed itself: each verifies, none is the owner's.
        const auto strangers = [&](HistoricalCollectionRow row) {
            row.actor_id = stranger.id_;
            row.sign = *stranger.key_.sign(HistoricalCollection::row_hash(row));
            EXPECT_TRUE(dfs.verify_history_row(row));
            return row;
        };
        const auto path = *Dfs::stored_file_path(n.owner, c.file_id);

        // A history whose genesis is the stranger's creates nothing.
        fs::remove(path);
        fs::remove(path.string() + ".collection");
        std::vector<HistoricalCollectionRow> foreign = c.history;
        foreign[0] = strangers(foreign[0]);
        dfs.network_collection_history(n.owner, c.file_id, foreign);
        EXPECT_FALSE(fs::exists(path));

        // In the owner's history, the stranger's rows are left out.
        std::vector<HistoricalCollectionRow> mixed = c.history;
        // The genesis and the first row remain the owner's and the third is the stranger's, so 2
        // of the 3 rows are kept.
        mixed[2] = strangers(mixed[2]);
        dfs.network_collection_history(n.owner, c.file_id, mixed);
        auto opened = HistoricalCollection::open(&n.node(), n.main(), n.owner, c.file_id, Dfs::DataSecurity::None, {});
        ASSERT_TRUE(opened);
        auto history = Dfs::history_rows(*opened);
        ASSERT_TRUE(history);
        ASSERT_EQ(history->size(), 2u);
        for (const auto& row : *history) EXPECT_EQ(row.actor_id, n.owner);

        // Its change of a row changes nothing; its row in content is not taken.
        HistoricalCollectionRow change = c.history[2];
        change.data = R"({"title":"theirs"})";
        dfs.network_collection_row_change(n.owner, c.file_id, strangers(change), Responder{});
        history = Dfs::history_rows(*opened);
        ASSERT_EQ(history->size(), 2u);
        // The cells the stranger's row would write if it were in the history. They are well
        // formed, but no stored row stands behind them, so the content can't be verified.
        const auto cells = HistoricalCollection::applied_cells(strangers(change));
        ASSERT_TRUE(cells);
        dfs.network_collection_content(n.owner, c.file_id, {*cells});
        for (const DbRow& row : c.data_rows()) EXPECT_NE(row.at("title"), "theirs");
    });
}

} // namespace
