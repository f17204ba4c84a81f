// Historical collections: the signed chain of operations beside the data
// table, its genesis template, applying rows, and the row hash.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/dfs/dfs_test_support.h"
#include "dfs/dfs_utils.h"
#include "dfs/historical_collection.h"
#include "dfs/historical_collection_row_forms.h"
#include "utils/json_convert.h"

namespace {

namespace fs = std::filesystem;
using Dfs::FieldBuilder;
using Dfs::FieldType;
using dfs_test::make_actor;
using test_support::TempDir;

// The id field is primary but without autoincrement, so the data table takes the id given by the
// history row and refuses the same id twice.
Dfs::CollectionTemplate items_template() {
    Dfs::CollectionTemplate t = *Dfs::make_template("Items");
    FieldBuilder id("id", FieldType{0});
    id.m_is_primary = true;
    id.m_autoincrement = SqlAutoincrement::NoAutoincrement;
    t.append_fields({id, FieldBuilder("timestamp", FieldType{13}), FieldBuilder("title", FieldType{1})});
    return t;
}

// Builds a complete signed row without adding it to a collection. The timestamp follows from the
// id, so id 0 gets 1700000000000 and id 1 gets 1700000000001, which keeps expected values
// predictable.
HistoricalCollectionRow row_of(std::uint32_t id, std::optional<std::uint32_t> prev, int operation, std::string data,
                               const Actor<KeyPrivate>& actor) {
    HistoricalCollectionRow row;
    row.id = id;
    row.prev_id = prev;
    row.operation = CollectionOperation{operation};
    row.data = std::move(data);
    row.timestamp = 1700000000000ull + id;
    row.actor_id = actor.id_;
    // Signed last, because row_hash reads the fields set above. It can run on a row without a sign
    // since the sign takes no part in the hash.
    row.sign = *actor.key_.sign(HistoricalCollection::row_hash(row));
    return row;
}

// The order of the members matters: dir is declared first because cwd is built from its path.
// Destruction runs the other way round, so the guard goes before the directory it was made with.
struct Folder {
    Folder() : cwd(dir.path()) {}
    TempDir dir;
    test_support::CurrentDirGuard cwd;
};

TEST(HistoricalCollections, GenesisCarriesTheTemplateAndRowsChainOn) {
    Folder folder;
    const auto actor = make_actor();
    const std::string file_id = dfs_test::file_id("c");
    auto made = HistoricalCollection::create(nullptr, actor, actor.id_, file_id, items_template(),
                                             Dfs::DataSecurity::None, {});
    ASSERT_TRUE(made);
    EXPECT_EQ(made->history_path().string(), made->data_path().string() + ".collection");
    const auto genesis = made->last_row();
    ASSERT_TRUE(genesis);
    EXPECT_EQ(genesis->id, 0u);
    EXPECT_FALSE(genesis->prev_id);
    EXPECT_EQ(genesis->operation, CollectionOperation{1});
    // The genesis data is the template as JSON, so a template built a second time from the same
    // fields must serialise to the same text.
    EXPECT_EQ(genesis->data, json_convert::to_json_string(items_template()));
    EXPECT_EQ(*actor.public_actor().key_.verify(HistoricalCollection::row_hash(*genesis), genesis->sign), true);

    // Only the operation, data and actor are filled in. add_row supplies the place in the chain,
    // id 1 after genesis 0, and links it back through prev_id.
    HistoricalCollectionRow next;
    next.operation = CollectionOperation{2};
    next.data = R"({"title":"first"})";
    next.actor_id = actor.id_;
    made->add_row(next);
    const auto second = made->last_row();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->id, 1u);
    // A prev_id of 0 is a real link to the genesis row and must stay distinct from the absent one
    // checked above.
    EXPECT_EQ(second->prev_id, 0u);

    auto opened = HistoricalCollection::open(nullptr, actor, actor.id_, file_id, Dfs::DataSecurity::None, {});
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->table(), "Items");
    const auto history = Dfs::history_rows(*opened);
    ASSERT_TRUE(history);
    ASSERT_EQ(history->size(), 2u);
    EXPECT_EQ((*history)[1].data, next.data);
    EXPECT_EQ((*history)[1].sign, second->sign);

    // The stored form: a NULL prev_id, the sign as padded standard base64.
    DbConnector db(opened->history_path());
    ASSERT_TRUE(db.open());
    const auto raw = db.select("SELECT * FROM historical_chain WHERE id = 0");
    db.close();
    ASSERT_EQ(raw.size(), 1u);
    EXPECT_FALSE(raw[0].contains("prev_id"));
    // Base64 turns three bytes into four characters. A sign of 64 bytes makes 21 full groups and
    // one byte over, hence 22 groups or 88 characters, the last one padded with '='.
    EXPECT_EQ(raw[0].at("sign").size(), 88u);
    EXPECT_EQ(raw[0].at("sign").back(), '=');
}

TEST(HistoricalCollections, RowHashCoversEveryFieldButTheSign) {
    const auto actor = make_actor();
    HistoricalCollectionRow row = row_of(0, std::nullopt, 1, "D", actor);
    // Each field length-prefixed after the kind of record; an absent
    // prev_id is '-'.
    const auto text = [&](const std::string& id, const std::string& prev, const std::string& operation) {
        // For the row with id 0 the timestamp has 13 digits, so the hashed text reads "15:dfs
        // history row", "1:0", "-", "1:1", "1:D", "13:1700000000000" and then "40:" with the
        // actor's id, joined without separators.
        return Utils::calculate_hash("15:dfs history row" + id + prev + operation + "1:D" +
                                     std::to_string(std::to_string(row.timestamp).size()) + ":" +
                                     std::to_string(row.timestamp) + "40:" + actor.id_.text());
    };
    EXPECT_EQ(HistoricalCollection::row_hash(row), text("1:0", "-", "1:1"));
    HistoricalCollectionRow with_prev = row;
    with_prev.prev_id = 5;
    EXPECT_EQ(HistoricalCollection::row_hash(with_prev), text("1:0", "1:5", "1:1"));
    HistoricalCollectionRow negative = row;
    negative.operation = CollectionOperation{-3};
    // The minus counts towards the length, so -3 is written "2:-3" and cannot be taken for the
    // bare '-' of an absent prev_id.
    EXPECT_EQ(HistoricalCollection::row_hash(negative), text("1:0", "-", "2:-3"));
    // Digits moved between fields that the earlier text joined give another text.
    HistoricalCollectionRow one = row_of(1, 23, 1, "D", actor);
    // Copied from the first row rather than made with row_of, which would derive another timestamp
    // from id 12. Ids and links 1, 23 and 12, 3 both join to "123", but with prefixes they read
    // "1:12:23" and "2:121:3".
    HistoricalCollectionRow twelve = one;
    twelve.id = 12;
    twelve.prev_id = 3;
    EXPECT_NE(HistoricalCollection::row_hash(one), HistoricalCollection::row_hash(twelve));
    const std::string stamp = std::to_string(row.timestamp);
    HistoricalCollectionRow shifted = row;
    // The leading 1 of the timestamp moves into the data: "D" and 1700000000000 become "D1" and
    // 700000000000. Joined bare they are the same characters, so only the length prefixes keep the
    // hashes apart.
    shifted.data = "D" + stamp.substr(0, 1);
    shifted.timestamp = std::stoull(stamp.substr(1));
    EXPECT_NE(HistoricalCollection::row_hash(shifted), HistoricalCollection::row_hash(row));

    const std::string base = HistoricalCollection::row_hash(row);
    HistoricalCollectionRow changed = row;
    changed.sign.fill(1);
    EXPECT_EQ(HistoricalCollection::row_hash(changed), base);
    for (int field = 0; field < 5; ++field) {
        // Starting again from the original row leaves one changed field per round, so a hash that
        // stays equal points at the field number printed. The prev_id is covered by the comparison
        // with "1:5" above.
        changed = row;
        switch (field) {
        case 0: changed.id = 9; break;
        case 1: changed.operation = CollectionOperation{2}; break;
        case 2: changed.data = "E"; break;
        case 3: changed.timestamp += 1; break;
        case 4: changed.actor_id = make_actor().id_; break;
        }
        EXPECT_NE(HistoricalCollection::row_hash(changed), base) << field;
    }
    EXPECT_EQ(base.size(), 64u);
}

// apply_row writes to the data table and store_row to the history. The two are called separately
// here, so the tables can be seen to differ when one accepts a row and the other does not.
TEST(HistoricalCollections, ApplyingRowsWritesTheirOwnIdAndTime) {
    Folder folder;
    const auto actor = make_actor();
    const std::string file_id = dfs_test::file_id("apply");
    auto collection = HistoricalCollection::create(nullptr, actor, actor.id_, file_id, items_template(),
                                                   Dfs::DataSecurity::None, {});
    ASSERT_TRUE(collection);
    // An empty table is reported as the error NoRows, not as an empty list.
    EXPECT_EQ(collection->read_rows().error(), CollectionError::NoRows);

    // The data names its own id 77 and timestamp 5. Both must lose to the row's values, 1 and
    // 1700000000001, while the title is taken from the data.
    const auto data_row = row_of(1, 0, 2, R"({"title":"t","id":"77","timestamp":"5"})", actor);
    ASSERT_TRUE(collection->apply_row(data_row));
    // Operation 4 is applied (id and time only) but the history refuses it.
    const auto four = row_of(2, 1, 4, "ignored", actor);
    ASSERT_TRUE(collection->apply_row(four));
    collection->store_row(data_row);
    collection->store_row(four);
    const auto rows = collection->read_rows();
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[0].at("id"), "1");
    EXPECT_EQ((*rows)[0].at("timestamp"), std::to_string(data_row.timestamp));
    EXPECT_EQ((*rows)[0].at("title"), "t");
    EXPECT_EQ((*rows)[1].at("id"), "2");
    // A column that is NULL is left out of the row read back, so the missing title shows as an
    // absent key.
    EXPECT_FALSE((*rows)[1].contains("title"));
    EXPECT_EQ(collection->read_rows("WHERE id = 2")->size(), 1u);
    // The last history row is still 1 although 2 was passed to store_row, which is how the refusal
    // of operation 4 shows.
    EXPECT_EQ(collection->last_row()->id, 1u);

    // The same id again is ignored by the data table; bad operation-2 data fails.
    EXPECT_EQ(collection->apply_row(data_row).error(), CollectionError::ApplyError);
    EXPECT_EQ(collection->apply_row(row_of(3, 2, 2, "not json", actor)).error(), CollectionError::ApplyError);
    // This is valid JSON, but the title is a number where the table's data is given as strings,
    // and that fails too.
    EXPECT_EQ(collection->apply_row(row_of(4, 3, 2, R"({"title":5})", actor)).error(), CollectionError::ApplyError);
    // The count is unchanged, so none of the three failed calls left a row behind.
    EXPECT_EQ(collection->read_rows()->size(), 2u);
}

TEST(HistoricalCollections, OpeningNeedsBothFilesAndATemplateInTheGenesisRow) {
    Folder folder;
    const auto actor = make_actor();
    const auto open = [&](const std::string& label) {
        return HistoricalCollection::open(nullptr, actor, actor.id_, dfs_test::file_id(label), Dfs::DataSecurity::None,
                                          {});
    };
    EXPECT_EQ(open("none").error(), CollectionError::NoHistory);
    // Here "bad" is passed as the file id itself, without dfs_test::file_id. Opening reports it as
    // a missing history, creating as a history that could not be made.
    EXPECT_EQ(HistoricalCollection::open(nullptr, actor, actor.id_, "bad", Dfs::DataSecurity::None, {}).error(),
              CollectionError::NoHistory);
    EXPECT_EQ(HistoricalCollection::create(nullptr, actor, actor.id_, "bad", items_template(), Dfs::DataSecurity::None,
                                           {})
                  .error(),
              CollectionError::HistoryCreateError);

    // A genesis row of operation 2 or 3 gives no template.
    for (const int operation : {2, 3}) {
        const std::string label = "op" + std::to_string(operation);
        auto made = HistoricalCollection::create(nullptr, actor, actor.id_, dfs_test::file_id(label), items_template(),
                                                 Dfs::DataSecurity::None, {});
        ASSERT_TRUE(made);
        DbConnector db(made->history_path());
        ASSERT_TRUE(db.open());
        // The genesis row is replaced by a properly signed one with the same id and no prev_id,
        // and both files stay in place. The operation and the data are then what keeps open from
        // finding a template.
        ASSERT_TRUE(db.query("DELETE FROM historical_chain"));
        ASSERT_TRUE(db.insert("historical_chain",
                              DbConnector::to_row(row_of(0, std::nullopt, operation, "{}", actor))));
        db.close();
        EXPECT_EQ(open(label).error(), CollectionError::TemplateError) << operation;
    }

    // A missing data file.
    auto made = HistoricalCollection::create(nullptr, actor, actor.id_, dfs_test::file_id("data"), items_template(),
                                             Dfs::DataSecurity::None, {});
    ASSERT_TRUE(made);
    // Only the data file goes. The history is still there, so the error differs from the NoHistory
    // given when nothing was created.
    fs::remove(made->data_path());
    EXPECT_EQ(open("data").error(), CollectionError::NoCollectionFile);

    // A template without fields makes no data table.
    EXPECT_EQ(HistoricalCollection::create(nullptr, actor, actor.id_, dfs_test::file_id("empty"),
                                           *Dfs::make_template("Empty"), Dfs::DataSecurity::None, {})
                  .error(),
              CollectionError::TemplateError);
}

TEST(HistoricalCollections, HistoryRowsLeaveOutUnreadableRows) {
    Folder folder;
    const auto actor = make_actor();
    auto made = HistoricalCollection::create(nullptr, actor, actor.id_, dfs_test::file_id("rows"), items_template(),
                                             Dfs::DataSecurity::None, {});
    ASSERT_TRUE(made);
    {
        DbConnector db(made->history_path());
        ASSERT_TRUE(db.open());
        // The row is turned into its database form first, because the typed actor_id could not
        // hold this text. Reading it back fails on that column.
        DbRow bad = DbConnector::to_row(row_of(1, 0, 2, "{}", actor));
        bad["actor_id"] = "not an actor";
        ASSERT_TRUE(db.insert("historical_chain", bad));
        db.close();
    }
    const auto rows = Dfs::history_rows(*made);
    ASSERT_TRUE(rows);
    // The genesis row is still returned: an unreadable row is skipped and does not fail the whole
    // read.
    EXPECT_EQ(rows->size(), 1u);

    // A history path that cannot be opened as a database.
    fs::remove(made->history_path());
    // A directory at that path exists but cannot be opened as a database file, so this tests a
    // failed open rather than a missing path.
    fs::create_directory(made->history_path());
    EXPECT_EQ(Dfs::history_rows(*made).error(), CollectionError::NoHistory);
}

} // namespace
