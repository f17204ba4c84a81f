// The catalogue file: schema, the row record's JSON and row forms, the
// signing hash, and every query and update over ActorsFiles and Dirs.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "chain/key_public.h"
#include "core/dfs/dfs_test_support.h"
#include "dfs/dfs_utils.h"
#include "dfs/dir_row_forms.h"
#include "dfs/dirs_file.h"
#include "support/log_capture.h"
#include "utils/encoding.h"
#include "utils/json_convert.h"

namespace {

using namespace Dfs::Tables::DirsFile;
using dfs_test::file_id;
using dfs_test::file_row;
using dfs_test::make_actor;
using dfs_test::raw_row;
using dfs_test::Store;
using test_support::LogCapture;

TEST(DfsCatalogue, OpeningTwiceKeepsTheSchemaAndRefusesUnknownStates) {
    Store store;
    // Opens a catalogue that store already holds open, so the schema steps meet existing tables
    // and must neither fail nor add duplicates.
    auto again = open();
    ASSERT_TRUE(again.has_value());
    const auto tables = (*again)->table_names();
    EXPECT_EQ(tables, (std::vector<std::string>{"ActorsFiles", "Dirs"}));
    // The name pattern leaves out the indexes SQLite makes itself for primary keys and UNIQUE
    // columns, whose names start with sqlite_autoindex_.
    const auto indexes = (*again)->select("SELECT name FROM sqlite_master WHERE type = 'index' AND name LIKE 'idx_%'");
    EXPECT_EQ(indexes.size(), 5u);
    const auto columns = (*again)->table_columns("ActorsFiles");
    // Stops the test on a wrong count, because the lines below index up to 15. The two hash
    // columns come last, the same places they get when an older table is extended.
    ASSERT_EQ(columns.size(), 16u);
    EXPECT_EQ(columns[0].name, "owner_id");
    EXPECT_EQ(columns[13].name, "sign");
    EXPECT_EQ(columns[14].name, "fragment_hashes");
    EXPECT_EQ(columns[15].name, "template_hash");

    // The CHECK constraint keeps Unknown (100) out of the table.
    const Actor<KeyPrivate> owner = make_actor();
    Dfs::DirRow row = file_row(owner, "a");
    row.state = Dfs::FileState::Unknown;
    // Inserted straight through the connector, so that it is the table's own constraint that
    // refuses the row and not a check made before it.
    EXPECT_FALSE(store.db()->insert("ActorsFiles", DbConnector::to_row(row)));
    EXPECT_EQ(store.db()->count("ActorsFiles"), 0);
}

TEST(DfsCatalogue, ACatalogueWithoutTheHashColumnsGainsThemAndKeepsItsRows) {
    test_support::TempDir dir;
    // The catalogue's path is relative, so the test has to run inside the temporary folder. Being
    // declared after the folder, the guard is destroyed before it.
    test_support::CurrentDirGuard cwd(dir.path());
    std::filesystem::create_directories("dfs");
    const Actor<KeyPrivate> owner = make_actor();
    Dfs::DirRow row = file_row(owner, "older");
    // Signed while both hash fields are empty. The signing hash still gives them a place, so the
    // signature holds later only if the added columns read back as empty text.
    row.sign = *owner.key_.sign(row.signing_hash(owner.id_));
    {
        // The table as catalogues were written before rows carried the two hashes.
        DbConnector older(std::string(Dfs::catalogue_file), DbConnectorType::Regular);
        ASSERT_TRUE(older.open());
        ASSERT_TRUE(older.query(
            "CREATE TABLE ActorsFiles(owner_id TEXT NOT NULL,file_id TEXT NOT NULL,prev_file_id TEXT UNIQUE,actor_id "
            "TEXT NOT NULL,hash TEXT NOT NULL,folder TEXT,name TEXT NOT NULL,size INTEGER NOT NULL,created INTEGER NOT "
            "NULL,last_modified INTEGER NOT NULL,type INTEGER NOT NULL,encryption INTEGER NOT NULL,state INTEGER NOT "
            "NULL,sign TEXT NOT NULL,PRIMARY KEY (owner_id, file_id));"));
        DbRow cells = DbConnector::to_row(row);
        // The table created above has no such columns, and an insert that named them would fail.
        cells.erase("fragment_hashes");
        cells.erase("template_hash");
        cells.erase("prev_file_id");
        ASSERT_TRUE(older.insert("ActorsFiles", cells));
        // Closed before open() runs, so the upgrade works on a file that no other connection is
        // using.
        older.close();
    }
    const auto db = open();
    ASSERT_TRUE(db.has_value());
    const auto columns = (*db)->table_columns("ActorsFiles");
    ASSERT_EQ(columns.size(), 16u);
    EXPECT_EQ(columns[14].name, "fragment_hashes");
    EXPECT_EQ(columns[15].name, "template_hash");
    const auto held = ActorSpace::read_row(*db, owner.id_, row.file_id, "file_id");
    ASSERT_TRUE(held.has_value());
    EXPECT_TRUE(held->fragment_hashes.empty());
    EXPECT_TRUE(held->template_hash.empty());
    // Signed without the hashes, it still verifies.
    const auto valid = owner.public_actor().key_.verify(held->signing_hash(owner.id_), held->sign);
    EXPECT_TRUE(valid && *valid);
}

TEST(DfsCatalogue, OpeningWithoutTheStoreFolderFails) {
    test_support::TempDir dir;
    test_support::CurrentDirGuard cwd(dir.path());
    // Created before open() is called, because the message is written during that call. The dfs
    // folder is deliberately not made: open() reports its absence and doesn't create it.
    LogCapture log;
    const auto db = open();
    ASSERT_FALSE(db.has_value());
    EXPECT_EQ(db.error(), Dfs::DfsError::NotExists);
    EXPECT_NE(log.text().find("[DirsFile] Can't open dirs file"), std::string::npos);
}

TEST(DfsCatalogue, RowFormsReadBackAsTheRecord) {
    const Actor<KeyPrivate> owner = make_actor();
    Dfs::DirRow row = file_row(owner, "forms");
    // One byte other than zero, so that the comparisons of the signature below can't pass on a
    // default-filled array.
    row.sign[0] = 7;
    DbRow cells = DbConnector::to_row(row);
    // An absent optional has no cell at all, which the table stores as NULL.
    EXPECT_FALSE(cells.contains("prev_file_id"));
    EXPECT_FALSE(cells.contains("folder"));
    // Enumerations are stored as their numbers in decimal text: File is 10 and Ready is 2.
    EXPECT_EQ(cells.at("type"), "10");
    EXPECT_EQ(cells.at("state"), "2");
    EXPECT_EQ(cells.at("encryption"), "0");
    // Standard base64 with padding: 64 bytes make 22 groups of up to three, and 22 times 4 is 88
    // characters. The unpadded base64url form of the same bytes has 86.
    EXPECT_EQ(cells.at("sign").size(), 88u);

    // Cell kinds as a table of cases.
    struct Case {
        std::string cell;
        bool encryption;
    };
    for (const Case& c : {Case{"1", true}, Case{"true", true}, Case{"0", false}}) {
        DbRow copy = cells;
        copy["encryption"] = c.cell;
        const auto back = DbConnector::from_row<Dfs::DirRow>(copy);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->encryption, c.encryption) << c.cell;
        EXPECT_EQ(back->type, Dfs::FileType::File);
        EXPECT_EQ(back->state, Dfs::FileState::Ready);
        EXPECT_EQ(back->sign, row.sign);
        EXPECT_FALSE(back->prev_file_id.has_value());
    }
    // An empty prev_file_id counts as absent; a base64url sign reads too.
    DbRow copy = cells;
    copy["prev_file_id"] = "";
    // Both alphabets and both lengths, 88 and 86 characters, have to lead to the same 64 bytes.
    copy["sign"] = Utils::to_base64url(std::string(row.sign.begin(), row.sign.end()));
    const auto back = DbConnector::from_row<Dfs::DirRow>(copy);
    ASSERT_TRUE(back.has_value());
    EXPECT_FALSE(back->prev_file_id.has_value());
    EXPECT_EQ(back->sign, row.sign);
    // A bad actor id gives no record.
    copy["actor_id"] = "not an id";
    EXPECT_FALSE(DbConnector::from_row<Dfs::DirRow>(copy).has_value());
}

TEST(DfsCatalogue, JsonTypeReadsFromNumberOrDecimalText) {
    const Actor<KeyPrivate> owner = make_actor();
    // Left open after the type key, so that each case supplies the value and the closing brace.
    // The other keys stay absent.
    const std::string base = "{\"actor_id\":\"" + owner.id_.text() + "\",\"type\":";
    const auto number = Utils::from_json<Dfs::DirRow>(base + "30}");
    const auto text = Utils::from_json<Dfs::DirRow>(base + "\"30\"}");
    ASSERT_TRUE(number.has_value());
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(number->type, Dfs::FileType::Vector);
    EXPECT_EQ(text->type, Dfs::FileType::Vector);
    EXPECT_EQ(text->state, Dfs::FileState::Known); // absent keys keep the defaults
    // Starts after the two good reads, so the message found below belongs to the failing one.
    LogCapture log;
    EXPECT_FALSE(Utils::from_json<Dfs::DirRow>(base + "\"vector\"}").has_value());
    EXPECT_NE(log.text().find("Json deserialize error"), std::string::npos);
    // The JSON form keeps the Part's key order and omits absent optionals.
    Dfs::DirRow row = file_row(owner, "json");
    const std::string json = json_convert::to_json_string(row);
    // rfind with position 0 can match only at the start, which makes this a test for a prefix.
    EXPECT_EQ(json.rfind("{\"actor_id\":", 0), 0u);
    EXPECT_EQ(json.find("prev_file_id"), std::string::npos);
    EXPECT_LT(json.find("\"hash\""), json.find("\"name\""));
}

TEST(DfsCatalogue, SigningHashCoversTheFieldsThePartNames) {
    const Actor<KeyPrivate> owner = make_actor();
    Dfs::DirRow row = file_row(owner, "hash");
    // Fixed times, because the expected text below contains them as "5" and "6".
    row.created = 5;
    row.last_modified = 6;
    // Each field length-prefixed after the kind of record; the hash fields
    // always take their place, empty or not.
    const auto field = [](const std::string& text) { return std::to_string(text.size()) + ":" + text; };
    // Builds the signed text by hand. The owner's id stands twice, first as the owner and then as
    // the row's actor, who are the same here. The two empty fields are the predecessor and the
    // folder. Size, times, type and encryption are written as constants, so the helper fits only
    // rows that keep the values of the one above; the removed flag and the two hashes are what may
    // vary.
    const auto expected_text = [&](const Dfs::DirRow& r, const std::string& removed) {
        return field("dfs catalogue row") + field(owner.id_.text()) + field(owner.id_.text()) + field(r.file_id) +
               field("") + field(r.hash) + field("") + field(r.name) + field("1000") + field("5") + field("6") +
               field("10") + field("0") + field(removed) + field(r.fragment_hashes) + field(r.template_hash);
    };
    const std::string expected = Utils::calculate_hash(expected_text(row, "0"));
    EXPECT_EQ(row.signing_hash(owner.id_), expected);
    // An absent predecessor or folder is the empty one: the catalogue stores both as NULL.
    Dfs::DirRow empty_optionals = row;
    // An empty text and no value must hash alike. A row signed with one would otherwise fail once
    // it came back from the table as the other.
    empty_optionals.prev_file_id = std::string();
    empty_optionals.folder = std::string();
    EXPECT_EQ(empty_optionals.signing_hash(owner.id_), expected);
    Dfs::DirRow bigger = row;
    bigger.size = 2000;
    EXPECT_NE(bigger.signing_hash(owner.id_), row.signing_hash(owner.id_));
    // Every kept field is signed, whatever the type: a forged size or a
    // later time must not pass as the owner's.
    for (const Dfs::FileType type : {Dfs::FileType::File, Dfs::FileType::Folder, Dfs::FileType::Collection,
                                     Dfs::FileType::Vector, Dfs::FileType::Dictionary}) {
        Dfs::DirRow typed = row;
        typed.type = type;
        Dfs::DirRow resized = typed;
        resized.size = 1;
        Dfs::DirRow later = typed;
        later.last_modified = 99;
        // Only the size differs between the two rows (1 instead of 1000), so a type whose size was
        // left out of the hash would fail here. The next line does the same for the time.
        EXPECT_NE(typed.signing_hash(owner.id_), resized.signing_hash(owner.id_)) << static_cast<int>(type);
        EXPECT_NE(typed.signing_hash(owner.id_), later.signing_hash(owner.id_)) << static_cast<int>(type);
    }
    Dfs::DirRow removed = row;
    removed.state = Dfs::FileState::Removed;
    EXPECT_NE(removed.signing_hash(owner.id_), row.signing_hash(owner.id_));
    Dfs::DirRow known = row;
    known.state = Dfs::FileState::Known;
    EXPECT_EQ(known.signing_hash(owner.id_), row.signing_hash(owner.id_)); // state is hashed only as "removed"

    // The fragment and template hashes are signed in their places.
    Dfs::DirRow fragmented = row;
    fragmented.fragment_hashes = std::string(64, 'a');
    EXPECT_EQ(fragmented.signing_hash(owner.id_), Utils::calculate_hash(expected_text(fragmented, "0")));
    Dfs::DirRow other_fragment = fragmented;
    // A single changed character in the middle of the list has to change the hash.
    other_fragment.fragment_hashes[3] = 'b';
    EXPECT_NE(fragmented.signing_hash(owner.id_), other_fragment.signing_hash(owner.id_));
    Dfs::DirRow templated = row;
    templated.type = Dfs::FileType::Vector;
    // Copied before any template hash is set, so in the end the two rows differ in that hash
    // alone.
    Dfs::DirRow other_template = templated;
    templated.template_hash = std::string(64, 'c');
    other_template.template_hash = std::string(64, 'd');
    EXPECT_NE(templated.signing_hash(owner.id_), other_template.signing_hash(owner.id_));
    // The removal is given time 6, which the row already has, so the difference can't be put down
    // to a new time.
    EXPECT_NE(templated.signing_hash(owner.id_), (Dfs::DirRow{templated}.removal(6).signing_hash(owner.id_)));
    // A removal drops both hash fields, as there is no content left for them to describe.
    EXPECT_TRUE(templated.removal(7).template_hash.empty());
    EXPECT_TRUE(fragmented.removal(7).fragment_hashes.empty());
}

// A relay that moves characters from one signed field to the next, as the
// earlier joined text allowed, no longer keeps the owner's signature valid.
TEST(DfsCatalogue, FieldsShiftedIntoTheirNeighboursBreakTheSignature) {
    const Actor<KeyPrivate> owner = make_actor();
    Dfs::DirRow row = file_row(owner, "shift");
    row.size = 12;
    row.created = 1700000000000;
    row.last_modified = 1700000000123;
    // 64 characters, so that the last case can cut off exactly the one at index 63.
    row.folder = std::string(64, 'b');
    // Signed after the fields above are set; a field changed later would break the signature
    // before any case had run.
    row.sign = *owner.key_.sign(row.signing_hash(owner.id_));
    // The fields run together without lengths. Every case must leave this text unchanged, which
    // shows that the lengths alone tell the rows apart.
    const auto joined = [](const Dfs::DirRow& r) {
        return r.folder.value_or("") + r.name + std::to_string(r.size) + std::to_string(r.created) +
               std::to_string(r.last_modified);
    };
    struct Case {
        const char* what;
        std::function<void(Dfs::DirRow&)> change;
    };
    const std::vector<Case> cases = {
        {"a digit from last_modified to created (a time centuries ahead)",
         [](Dfs::DirRow& r) {
             // "1700000000000" + "1700000000123" and "17000000000001" + "700000000123" are the
             // same digits. In the signed text the lengths change from 13 and 13 to 14 and 12.
             r.created = 17000000000001;
             r.last_modified = 700000000123;
         }},
        {"a digit from the size to created",
         [](Dfs::DirRow& r) {
             // "12" + "1700000000000" becomes "1" + "21700000000000": the joined digits stay the
             // same while the size drops from 12 to 1.
             r.size = 1;
             r.created = 21700000000000;
         }},
        {"a digit from created to the size",
         [](Dfs::DirRow& r) {
             r.size = 121;
             r.created = 700000000000;
         }},
        {"the folder's last character into the name",
         [](Dfs::DirRow& r) {
             // The character must be taken before pop_back: after it the folder has 63 characters
             // and substr(63) would give an empty text.
             r.name = r.folder->substr(63) + r.name;
             r.folder->pop_back();
         }},
    };
    const KeyPublic key(owner.key_.public_key());
    // The unchanged row has to verify first, or the refusals below would say nothing about the
    // shifted fields.
    ASSERT_TRUE(*key.verify(row.signing_hash(owner.id_), row.sign));
    for (const Case& c : cases) {
        Dfs::DirRow forged = row;
        c.change(forged);
        ASSERT_EQ(joined(forged), joined(row)) << c.what << ": the case must keep the earlier joined text";
        const auto valid = key.verify(forged.signing_hash(owner.id_), forged.sign);
        // Asks for a check that ran and said no. A verify that failed to run at all would also
        // leave the row unaccepted, but it doesn't count as a pass here.
        EXPECT_TRUE(valid && !*valid) << c.what << ": the shifted row still verifies";
    }
}

TEST(DfsCatalogue, HashFieldsOfTheWrongShapeAreOutOfBounds) {
    const Actor<KeyPrivate> owner = make_actor();
    const std::string digest(64, 'e');
    struct Case {
        Dfs::FileType type;
        std::uint64_t size;
        std::string fragments;
        std::string template_hash;
        bool within;
    };
    // A file carries either no hashes or one for each started fragment: size 1000 and exactly
    // fragment_size need one, and one byte more needs two. A hash is 64 lower-case hex digits, so
    // both "E" and "g" are refused. Only a vector may have a template hash, and a folder or vector
    // may not have fragment hashes.
    const std::vector<Case> cases{
        {Dfs::FileType::File, 1000, "", "", true},
        {Dfs::FileType::File, 1000, digest, "", true},
        {Dfs::FileType::File, 0, "", "", true},
        {Dfs::FileType::File, Dfs::fragment_size, digest, "", true},
        {Dfs::FileType::File, Dfs::fragment_size + 1, digest + digest, "", true},
        {Dfs::FileType::File, Dfs::fragment_size + 1, digest, "", false}, // one hash short
        {Dfs::FileType::File, 1000, digest + digest, "", false},          // one hash too many
        {Dfs::FileType::File, 1000, std::string(63, 'e') + "E", "", false},
        {Dfs::FileType::File, 1000, std::string(63, 'e') + "g", "", false},
        {Dfs::FileType::File, 1000, "", digest, false}, // a template belongs to a vector
        {Dfs::FileType::Vector, 1000, "", digest, true},
        {Dfs::FileType::Vector, 1000, digest, "", false},
        {Dfs::FileType::Vector, 1000, "", digest + "e", false},
        {Dfs::FileType::Dictionary, 1000, "", digest, false},
        {Dfs::FileType::Folder, 0, digest, "", false},
    };
    for (const Case& c : cases) {
        Dfs::DirRow row = file_row(owner, "shape");
        row.type = c.type;
        row.size = c.size;
        row.fragment_hashes = c.fragments;
        row.template_hash = c.template_hash;
        EXPECT_EQ(row.within_bounds(), c.within)
            << static_cast<int>(c.type) << " " << c.size << " " << c.fragments.size() << " " << c.template_hash;
    }
    Dfs::DirRow two = file_row(owner, "two");
    // Five bytes past one fragment, so the file has two fragments and needs two hashes.
    two.size = Dfs::fragment_size + 5;
    two.fragment_hashes = std::string(64, '1') + std::string(64, '2');
    // Fragments are numbered from 1, with 64 characters each: number 1 starts at character 0 and
    // number 2 at 64. Number 0 and numbers past the end give an empty text.
    EXPECT_EQ(two.fragment_hash(1), std::string(64, '1'));
    EXPECT_EQ(two.fragment_hash(2), std::string(64, '2'));
    EXPECT_TRUE(two.fragment_hash(0).empty());
    EXPECT_TRUE(two.fragment_hash(3).empty());
    // A peer's number so large that multiplying it would wrap round to 1.
    EXPECT_TRUE(two.fragment_hash((std::uint64_t{1} << 58) + 1).empty());
}

TEST(DfsCatalogue, ErrorTextsNameTheValue) {
    EXPECT_EQ(fmt::format("{}", Dfs::DfsError::NotExists), "DfsError::NotExists");
    // A value without a name prints the type and nothing after it.
    EXPECT_EQ(fmt::format("{}", static_cast<Dfs::DfsError>(23)), "DfsError::");
    EXPECT_EQ(fmt::format("{}", Dfs::FileType::Folder), "FileType::Folder");
    EXPECT_EQ(fmt::format("{}", Dfs::FileState::Ready), "FileState::Ready");
}

TEST(DfsStoredFiles, PathsAreFormedOnlyFromValidFileIds) {
    Store store;
    const Actor<KeyPrivate> owner = make_actor();
    const std::string good = file_id("good");
    const auto path = Dfs::stored_file_path(owner.id_, good);
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(path->filename().string(), good);
    EXPECT_EQ(Dfs::actor_file_path(owner.id_, good), std::filesystem::path("dfs/" + owner.id_.text() + "/" + good));
    // The first two have the wrong length. The others keep the right length and swap in characters
    // that don't belong, among them both path separators and a leading "../", so a check of length
    // alone would let them through.
    for (const std::string& bad : {good.substr(1), good + "0", "A" + good.substr(1), good.substr(1) + "/",
                                   good.substr(1) + "\\", good.substr(1) + ".", std::string("../") + good.substr(3)}) {
        const auto refused = Dfs::stored_file_path(owner.id_, bad);
        ASSERT_FALSE(refused.has_value()) << bad;
        EXPECT_EQ(static_cast<int>(refused.error()), 1);
        // This function has no error to return, so an empty path is its sign of refusal and
        // callers have to test for it.
        EXPECT_TRUE(Dfs::actor_file_path(owner.id_, bad).empty()) << bad;
    }

    // Stored content: read whole; empty and missing files are not readable.
    Dfs::create_actor_dir(owner.id_);
    EXPECT_TRUE(std::filesystem::is_directory(Dfs::actor_dir_path(owner.id_)));
    // The temporary stream is closed at the end of the statement, so the bytes are in the file
    // before it is read.
    std::ofstream(*path, std::ios::binary) << "stored bytes";
    const auto content = Dfs::read_stored_file(owner.id_, good);
    ASSERT_TRUE(content.has_value());
    EXPECT_EQ(std::string(content->begin(), content->end()), "stored bytes");
    // Opening the stream and writing nothing leaves a file of zero length.
    std::ofstream(*Dfs::stored_file_path(owner.id_, file_id("empty")), std::ios::binary);
    EXPECT_EQ(Dfs::read_stored_file(owner.id_, file_id("empty")).error(), Dfs::DfsError::NotReadable);
    EXPECT_EQ(Dfs::read_stored_file(owner.id_, file_id("missing")).error(), Dfs::DfsError::NotReadable);
    // A malformed id gives the same error as a missing file, so callers can't tell the two apart
    // by the error.
    EXPECT_EQ(Dfs::read_stored_file(owner.id_, "x").error(), Dfs::DfsError::NotReadable);
    EXPECT_TRUE(Dfs::stored_database_hash(owner.id_, "x", "actor").first.empty());
}

TEST(DfsChain, RowsOfOneOwnerFormAChain) {
    Store store;
    const Actor<KeyPrivate> owner = make_actor();
    // Kept outside the block so that the text outlives the capture, which ends with it.
    std::string log_text;
    std::vector<Dfs::DirRow> rows;
    {
        LogCapture log;
        // An owner without rows gives an empty text and not an error. It is the value the first
        // row starts its chain from.
        EXPECT_EQ(ActorSpace::read_last_file_id(store.db(), owner.id_), "");
        for (const char* label : {"one", "two", "three"}) {
            Dfs::DirRow row = file_row(owner, label);
            ASSERT_TRUE(ActorSpace::add_dir_row(store.db(), owner.id_, row, owner));
            // Stored after the call because add_dir_row works on the row itself; the copy kept
            // here is the row as the call left it.
            rows.push_back(row);
        }
        log_text = log.text();
    }
    EXPECT_EQ(log_text.find("chain ends"), std::string::npos);
    EXPECT_NE(log_text.find("[add_dir_row] owner=" + owner.id_.text() + ", name=one.txt, file_id=" + rows[0].file_id +
                            ", prev_file_id=Some(), result=true"),
              std::string::npos);
    // The column is UNIQUE. SQLite lets any number of NULLs stand in such a column, while a second
    // empty text would clash, for instance with another owner's first row.
    EXPECT_FALSE(raw_row(*store.db(), rows[0].file_id).contains("prev_file_id")); // NULL
    EXPECT_EQ(raw_row(*store.db(), rows[1].file_id).at("prev_file_id"), rows[0].file_id);
    EXPECT_EQ(raw_row(*store.db(), rows[2].file_id).at("prev_file_id"), rows[1].file_id);
    EXPECT_EQ(ActorSpace::read_last_file_id(store.db(), owner.id_), rows[2].file_id);
    EXPECT_GT(rows[0].created, 0u);

    // Each stored row verifies against its signer's key.
    const auto stored = ActorSpace::read_rows_since(store.db(), owner.id_, 0, "");
    // The loop below would pass without checking anything if no rows were read, so the count is
    // asserted first.
    ASSERT_EQ(stored->size(), 3u);
    for (const Dfs::DirRow& row : *stored) {
        // Recomputed from the stored columns, so this also covers the predecessor written when the
        // row was linked into the chain.
        const auto valid = owner.public_actor().key_.verify(row.signing_hash(owner.id_), row.sign);
        ASSERT_TRUE(valid.has_value());
        EXPECT_TRUE(*valid);
    }
}

TEST(DfsChain, TwoChainEndsFallBackToTheNewestRow) {
    Store store;
    const Actor<KeyPrivate> owner = make_actor();
    Dfs::DirRow first = file_row(owner, "first");
    first.created = 100;
    Dfs::DirRow second = file_row(owner, "second");
    second.created = 200;
    // Inserted past add_dir_row, which would have linked the second row to the first. Neither is
    // named as a predecessor, so both count as ends of the chain.
    ASSERT_TRUE(store.db()->insert("ActorsFiles", DbConnector::to_row(first)));
    ASSERT_TRUE(store.db()->insert("ActorsFiles", DbConnector::to_row(second)));
    LogCapture log;
    // With two candidates the later creation time decides, 200 over 100. The chain is not refused;
    // the oddity is only logged.
    EXPECT_EQ(ActorSpace::read_last_file_id(store.db(), owner.id_), second.file_id);
    EXPECT_NE(log.text().find("[DFS] read_last_file_id: owner " + owner.id_.text() + " has 2 chain ends (expected 1)"),
              std::string::npos);
    EXPECT_NE(log.text().find("[DFS] read_last_file_id: owner " + owner.id_.text() + " - used fallback, got " +
                              second.file_id),
              std::string::npos);
}

TEST(DfsQueries, FindByNameFoldersAndQuotesAreBoundValues) {
    Store store;
    const Actor<KeyPrivate> owner = make_actor();
    Dfs::DirRow folder = file_row(owner, "folder");
    folder.type = Dfs::FileType::Folder;
    // The quote would end a text literal if names were pasted into the SQL.
    folder.name = "it's a folder";
    folder.hash = "";
    Dfs::DirRow inside = file_row(owner, "inside");
    inside.name = "o'brien.txt";
    inside.folder = folder.file_id;
    Dfs::DirRow top = file_row(owner, "top");
    top.name = "o'brien.txt";
    top.created = 1; // older: found second
    Dfs::DirRow gone = file_row(owner, "gone");
    gone.name = "gone.txt";
    gone.state = Dfs::FileState::Removed;
    Dfs::DirRow gone_folder = file_row(owner, "gone folder");
    gone_folder.type = Dfs::FileType::Folder;
    gone_folder.state = Dfs::FileState::Removed;
    // Goes through pointers so that add_dir_row works on the rows themselves and not on copies;
    // the checks below use their ids.
    for (Dfs::DirRow* row : {&folder, &inside, &top, &gone, &gone_folder})
        ASSERT_TRUE(ActorSpace::add_dir_row(store.db(), owner.id_, *row, owner));

    const auto in_folder = ActorSpace::find_by_name(store.db(), owner.id_, folder.file_id, "o'brien.txt");
    ASSERT_TRUE(in_folder.has_value());
    EXPECT_EQ(in_folder->file_id, inside.file_id);
    // An empty folder does not shut out the search. Two rows carry this name, and the check looks
    // only at the name, so it doesn't settle which of them is returned.
    const auto anywhere = ActorSpace::find_by_name(store.db(), owner.id_, "", "o'brien.txt");
    ASSERT_TRUE(anywhere.has_value());
    EXPECT_EQ(anywhere->name, "o'brien.txt");
    // A removed row is still in the table but is treated as not there.
    EXPECT_EQ(ActorSpace::find_by_name(store.db(), owner.id_, "", "gone.txt").error(), Dfs::DfsError::NotExists);
    // Pasted into the query, this would make the condition true for every row. As a bound value it
    // is just the id of a folder that doesn't exist.
    EXPECT_EQ(ActorSpace::find_by_name(store.db(), owner.id_, "' OR '1'='1", "o'brien.txt").error(),
              Dfs::DfsError::NotExists);

    const auto files = ActorSpace::read_folder_files(store.db(), owner.id_, folder.file_id);
    ASSERT_EQ(files->size(), 1u);
    EXPECT_EQ(files->front().file_id, inside.file_id);
    const auto folders = ActorSpace::read_folders(store.db(), owner.id_);
    // The removed folder is left out, so one of the two remains.
    ASSERT_EQ(folders->size(), 1u);
    EXPECT_EQ(folders->front().name, "it's a folder");
    EXPECT_TRUE(*ActorSpace::is_folder(store.db(), owner.id_, folder.file_id));
    EXPECT_FALSE(*ActorSpace::is_folder(store.db(), owner.id_, top.file_id));
    EXPECT_EQ(ActorSpace::is_folder(store.db(), owner.id_, file_id("none")).error(), Dfs::DfsError::NotExists);
    // For a row that isn't there read_row answers DirError, while is_folder and find_by_name
    // answer NotExists. Callers that tell errors apart need to know this.
    EXPECT_EQ(ActorSpace::read_row(store.db(), owner.id_, file_id("none"), "file_id").error(), Dfs::DfsError::DirError);
    // A column name can't be bound as a value, so an unsuitable one has to be refused before it
    // becomes part of the query.
    EXPECT_EQ(ActorSpace::read_row(store.db(), owner.id_, top.name, "name; DROP TABLE Dirs").error(),
              Dfs::DfsError::DirError);
    // The last argument is SQL that is added to the query, unlike the bound values before it.
    // State 2 is Ready: of the five rows, the two removed ones drop out.
    const auto ready = ActorSpace::read_rows_since(store.db(), owner.id_, 0, "AND state = 2 ORDER by created DESC");
    EXPECT_EQ(ready->size(), 3u);
}

TEST(DfsQueries, PeerRowsAreStoredOnceAndAsKnown) {
    Store store;
    const Actor<KeyPrivate> owner = make_actor();
    Dfs::DirRow ready = file_row(owner, "ready");
    Dfs::DirRow folder = file_row(owner, "folder");
    folder.type = Dfs::FileType::Folder;
    folder.state = Dfs::FileState::Ready;
    folder.prev_file_id = ready.file_id;
    Dfs::DirRow no_hash = file_row(owner, "no hash");
    no_hash.hash = "";
    const auto inserted = ActorSpace::add_dir_rows(store.db(), {ready, folder, no_hash});
    // The file row without a hash is passed over and the other two are still written, so one bad
    // row doesn't undo the batch.
    ASSERT_EQ(inserted.size(), 2u);
    EXPECT_EQ(inserted[0].state, Dfs::FileState::Ready); // returned as received
    // The file came as Ready (2) and is stored as Known (1), while the folder keeps its 2. The
    // returned rows still show the state they came with, so they can't be used to learn what was
    // stored.
    EXPECT_EQ(raw_row(*store.db(), ready.file_id).at("state"), "1");
    EXPECT_EQ(raw_row(*store.db(), folder.file_id).at("state"), "2");
    EXPECT_TRUE(raw_row(*store.db(), no_hash.file_id).empty());
    // The row is already held with the same time, so nothing is written and nothing is returned.
    EXPECT_TRUE(ActorSpace::add_dir_rows(store.db(), {ready}).empty());
}

TEST(DfsQueries, AHeldPeerRowGivesWayOnlyToANewerOne) {
    Store store;
    const Actor<KeyPrivate> owner = make_actor();
    Dfs::DirRow held = file_row(owner, "changing");
    held.type = Dfs::FileType::Vector;
    held.last_modified = 100;
    ASSERT_EQ(ActorSpace::add_dir_rows(store.db(), {held}).size(), 1u);
    // Sets the state held here to Ready, so that the later steps can show when it is kept and when
    // it falls back to Known.
    ActorSpace::update_state(store.db(), owner.id_, held.file_id, Dfs::FileState::Ready);

    // The same time, or an older one, changes nothing.
    Dfs::DirRow same_time = held;
    // A different hash makes a wrongly accepted row visible in the table.
    same_time.hash = Utils::calculate_hash("same time");
    Dfs::DirRow older = held;
    older.hash = Utils::calculate_hash("older");
    older.last_modified = 99;
    // The time has to be strictly later than the 100 held: neither 100 nor 99 is enough.
    EXPECT_TRUE(ActorSpace::add_dir_rows(store.db(), {same_time, older}).empty());
    EXPECT_EQ(raw_row(*store.db(), held.file_id).at("hash"), held.hash);

    // A newer row with the same content keeps it Ready.
    Dfs::DirRow renamed = held;
    renamed.name = "renamed";
    renamed.last_modified = 150;
    ASSERT_EQ(ActorSpace::add_dir_rows(store.db(), {renamed}).size(), 1u);
    EXPECT_EQ(raw_row(*store.db(), held.file_id).at("name"), "renamed");
    // The content hash hasn't changed, so the Ready state still holds and is not reset.
    EXPECT_EQ(raw_row(*store.db(), held.file_id).at("state"), "2");

    // A newer row with other content takes its place and is Known.
    Dfs::DirRow newer = renamed;
    newer.hash = Utils::calculate_hash("newer");
    newer.size = 77;
    newer.last_modified = 200;
    const auto written = ActorSpace::add_dir_rows(store.db(), {newer});
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].hash, newer.hash);
    const DbRow after = raw_row(*store.db(), held.file_id);
    EXPECT_EQ(after.at("hash"), newer.hash);
    EXPECT_EQ(after.at("size"), "77");
    EXPECT_EQ(after.at("last_modified"), "200");
    // The hash is new, so what made the row Ready no longer applies and it goes back to Known (1).
    EXPECT_EQ(after.at("state"), "1");
    EXPECT_EQ(after.at("sign"), Utils::to_base64(newer.sign.data(), newer.sign.size(), Utils::Base64Alphabet::Standard));

    // A removal held stays, whatever comes later.
    ActorSpace::update_state(store.db(), owner.id_, held.file_id, Dfs::FileState::Removed);
    Dfs::DirRow revived = newer;
    // 300 is later than the 200 held and would win over a live row. The removal outweighs the
    // time, so an old copy can't bring the file back.
    revived.last_modified = 300;
    EXPECT_TRUE(ActorSpace::add_dir_rows(store.db(), {revived}).empty());
    EXPECT_EQ(raw_row(*store.db(), held.file_id).at("state"), "0");
}

TEST(DfsQueries, UpdatesChangeOnlyTheirColumns) {
    Store store;
    const Actor<KeyPrivate> owner = make_actor();
    Dfs::DirRow row = file_row(owner, "vector");
    // Filled in so that the empty column after the removal is a real change.
    row.fragment_hashes = std::string(64, 'f');
    ASSERT_TRUE(ActorSpace::add_dir_row(store.db(), owner.id_, row, owner));
    const DbRow before = raw_row(*store.db(), row.file_id);

    Dfs::DirRow changed = row;
    changed.hash = Utils::calculate_hash("new");
    changed.size = 5;
    changed.last_modified = 77;
    // Changed in the record but not meant to be written: the update takes hash, size and time from
    // it and leaves the other columns checked below alone.
    changed.name = "ignored";
    EXPECT_TRUE(ActorSpace::update_file_after_stored(store.db(), changed));
    DbRow after = raw_row(*store.db(), row.file_id);
    EXPECT_EQ(after.at("hash"), changed.hash);
    EXPECT_EQ(after.at("size"), "5");
    EXPECT_EQ(after.at("last_modified"), "77");
    for (const char* kept : {"sign", "name", "state"}) EXPECT_EQ(after.at(kept), before.at(kept)) << kept;

    // The state is set by its own call, ahead of the one that clears the columns. The check for
    // state 0 below covers the result of both together.
    ActorSpace::update_state(store.db(), owner.id_, row.file_id, Dfs::FileState::Removed);
    std::array<std::uint8_t, 64> sign{};
    // Three bytes of 0xfb are "+/v7" in standard base64 and "-_v7" in the url form, so this
    // filling shows which alphabet was written.
    sign.fill(0xfb);
    ActorSpace::update_file_after_stored_remove(store.db(), owner.id_, row.file_id, sign, 99);
    after = raw_row(*store.db(), row.file_id);
    EXPECT_EQ(after.at("state"), "0");
    EXPECT_EQ(after.at("name"), "");
    EXPECT_EQ(after.at("hash"), "");
    EXPECT_EQ(after.at("size"), "0");
    EXPECT_EQ(after.at("last_modified"), "99");
    // The folder becomes NULL and so has no cell, while name and hash become empty texts.
    EXPECT_FALSE(after.contains("folder"));
    EXPECT_EQ(after.at("fragment_hashes"), "");
    EXPECT_EQ(after.at("template_hash"), "");
    // The signature in the same standard form as every other row's.
    EXPECT_EQ(after.at("sign"), Utils::to_base64(sign.data(), sign.size(), Utils::Base64Alphabet::Standard));
    const auto back = ActorSpace::read_row(store.db(), owner.id_, row.file_id, "file_id");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->sign, sign);
}

TEST(DfsQueries, DirsTableTimes) {
    Store store;
    using namespace Dfs::Tables::DirsFile::DirsSpace;
    // An empty table gives 0 instead of an error, which works as a starting point for asking for
    // everything later.
    EXPECT_EQ(*read_max_last_modified(store.db()), 0u);
    const Actor<KeyPrivate> a = make_actor();
    const Actor<KeyPrivate> b = make_actor();
    // There is one row for each actor: the second update for a replaces 250000 with 300000, so two
    // rows remain after three calls.
    update(store.db(), a.id_, 250000);
    update(store.db(), b.id_, 900000);
    update(store.db(), a.id_, 300000); // replaces
    EXPECT_EQ(*read_max_last_modified(store.db()), 900000u);
    EXPECT_EQ(read_all(store.db())->size(), 2u);
    // a's own time is 300000 and is left out, so only b's 900000 qualifies. One less, and both do.
    EXPECT_EQ(read_rows_since(store.db(), 300000)->size(), 1u); // strictly greater
    EXPECT_EQ(read_rows_since(store.db(), 299999)->size(), 2u);
    // SQLite accepts text even in a column declared for integers and ranks it above every number,
    // so a maximum taken in SQL is this text. It has to be reported as an error and not read as a
    // time.
    ASSERT_TRUE(store.db()->query("INSERT INTO Dirs VALUES ('x', 'not a number')"));
    EXPECT_EQ(read_max_last_modified(store.db()).error(), Dfs::DfsError::NotFile);
}

} // namespace
