// The content hash of vectors: a lattice hash of the rows kept beside them,
// moved by each row stored, equal wherever the same rows are held, and the
// ordered hash rows were signed with before still recognised.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/dfs/dfs_test_support.h"
#include "dfs/dfs_utils.h"
#include "dfs/dfs_vector.h"
#include "dfs/vector_state.h"
#include "utils/db_session.h"
#include "utils/hash.h"

namespace {

// The earlier ordered hash of a vector's file, as an older node computed it.
std::string ordered_file_hash(const std::filesystem::path& path, const std::string& column) {
    DbConnector db(path, DbConnectorType::Regular);
    if (!db.open()) return {};
    const std::string hash = db.content_hash(column, {"VectorState"}).first;
    db.close();
    return hash;
}

namespace fs = std::filesystem;
using Dfs::FieldBuilder;
using Dfs::FieldType;
using dfs_test::make_actor;
using test_support::TempDir;

// Keyed by "wallet"; with unique_name a second unique column besides the key.
Dfs::CollectionTemplate names_template(bool keyed, bool unique_name = false) {
    Dfs::CollectionTemplate t = *Dfs::make_template("Names");
    FieldBuilder name("name", FieldType{1});
    name.m_unique = unique_name;
    t.append_fields({name, FieldBuilder("note", FieldType{1})});
    if (keyed) {
        FieldBuilder key("wallet", FieldType{1});
        key.m_unique = true;
        t.primary = key;
    }
    return t;
}

DfsVector create(const Actor<KeyPrivate>& actor, const std::string& label, bool keyed, bool unique_name = false) {
    Dfs::create_actor_dir(actor.id_);
    auto made = DfsVector::create(nullptr, actor, actor.id_, dfs_test::file_id(label), names_template(keyed, unique_name),
                                  Dfs::DataSecurity::None, {}, Dfs::FileType::Vector);
    EXPECT_TRUE(made);
    return std::move(*made);
}

// The state computed afresh from every row of the file.
std::string recomputed(const DfsVector& vector) {
    DbSession db(vector.path());
    EXPECT_TRUE(db.is_open());
    const auto state = Dfs::VectorState::rebuild(db.connector());
    return state ? state->digest().hash : std::string();
}

std::size_t row_count(const DfsVector& vector) {
    DbConnector db(vector.path());
    EXPECT_TRUE(db.open());
    const auto count = static_cast<std::size_t>(db.count("Vector"));
    db.close();
    return count;
}

// A row as its author's node signs it, written straight into the file as a
// program that does not know the state would.
void write_around_the_state(const DfsVector& vector, const Actor<KeyPrivate>& actor, DbRow row) {
    row["timestamp"] = std::to_string(Dfs::now_ms());
    row["status"] = "1";
    const auto signature = actor.key_.sign(*vector.signing_hash(row));
    row["actor"] = actor.id_.text();
    row["sign"] = std::string(signature->begin(), signature->end());
    DbConnector db(vector.path());
    ASSERT_TRUE(db.open());
    ASSERT_TRUE(db.replace("Vector", row));
    db.close();
}

TEST(DfsVectorState, TheSameRowsGiveTheSameHashWhateverOrderAndPathTheyCameBy) {
    TempDir dir;
    test_support::CurrentDirGuard cwd(dir.path());
    const auto actor = make_actor();
    DfsVector vector = create(actor, "source", true);
    const std::string empty = vector.content_hash()->hash;
    EXPECT_EQ(empty, recomputed(vector));

    std::vector<std::string> seen{empty};
    for (int i = 1; i <= 5; ++i) {
        DbRow row{{"wallet", "w" + std::to_string(i)}, {"name", "n" + std::to_string(i)}};
        ASSERT_TRUE(vector.add_row(row));
        seen.push_back(vector.content_hash()->hash);
    }
    DbRow renamed{{"wallet", "w2"}, {"name", "renamed"}, {"note", "a note"}};
    ASSERT_TRUE(vector.add_row(renamed));
    ASSERT_TRUE(vector.remove_row("w3"));
    seen.push_back(vector.content_hash()->hash);
    // Each step gives a new hash, and the kept one is the one computed from all rows.
    for (std::size_t i = 0; i < seen.size(); ++i)
        for (std::size_t j = i + 1; j < seen.size(); ++j) EXPECT_NE(seen[i], seen[j]) << i << " " << j;
    const auto held = vector.content_hash();
    ASSERT_TRUE(held);
    EXPECT_EQ(held->hash, recomputed(vector));
    EXPECT_EQ(held->hash.size(), 64u);
    EXPECT_EQ(row_count(vector), 5u);
    // Another definition than the ordered hash, which stays as it was.
    const auto ordered = vector.ordered_content_hash();
    ASSERT_TRUE(ordered);
    EXPECT_NE(held->hash, ordered->hash);
    EXPECT_EQ(ordered->hash, ordered_file_hash(vector.path(), "wallet"));

    const auto package = vector.content_package();
    ASSERT_TRUE(package);
    const std::string template_hash = *Utils::calculate_file_hash(vector.template_path());
    // Rows are signed for their vector: the other nodes hold it under the
    // same owner and id, each in a data folder of its own.
    {
        // A node that takes the whole package.
        TempDir other;
        test_support::CurrentDirGuard there(other.path());
        Dfs::create_actor_dir(actor.id_);
        DfsVector whole = *DfsVector::open_bare(nullptr, actor, actor.id_, vector.file_id(), Dfs::DataSecurity::None,
                                                {}, Dfs::FileType::Vector);
        ASSERT_TRUE(whole.apply_content(*package, held->hash, template_hash));
        EXPECT_EQ(whole.content_hash()->hash, held->hash);
        EXPECT_EQ(whole.content_hash()->size, held->size);
    }
    {
        // A node that takes the rows one by one, last first.
        TempDir other;
        test_support::CurrentDirGuard there(other.path());
        DfsVector single = create(actor, "source", true);
        for (auto row = package->rows.rbegin(); row != package->rows.rend(); ++row)
            ASSERT_TRUE(single.store_row(*row, true));
        EXPECT_EQ(single.content_hash()->hash, held->hash);
    }
    {
        // Other rows, another hash.
        TempDir other;
        test_support::CurrentDirGuard there(other.path());
        DfsVector fewer = create(actor, "source", true);
        for (std::size_t i = 1; i < package->rows.size(); ++i) ASSERT_TRUE(fewer.store_row(package->rows[i], true));
        EXPECT_NE(fewer.content_hash()->hash, held->hash);
    }
}

TEST(DfsVectorState, RowsThatAWriteReplacesLeaveTheState) {
    TempDir dir;
    test_support::CurrentDirGuard cwd(dir.path());
    const auto actor = make_actor();
    struct Case {
        const char* label;
        bool keyed, unique_name;
        std::vector<DbRow> rows;
        std::size_t left;
    };
    const std::vector<Case> cases = {
        // A second row under a key takes the first's place.
        {"key", true, false, {{{"wallet", "k"}, {"name", "a"}}, {{"wallet", "k"}, {"name", "b"}}}, 1},
        // Another unique column: the row holding the name gives way, whatever its key.
        {"unique name",
         true,
         true,
         {{{"wallet", "k1"}, {"name", "x"}}, {{"wallet", "k2"}, {"name", "y"}}, {{"wallet", "k3"}, {"name", "x"}}},
         2},
        // Both at once: one write replaces two rows.
        {"two at once",
         true,
         true,
         {{{"wallet", "k1"}, {"name", "x"}}, {{"wallet", "k2"}, {"name", "y"}}, {{"wallet", "k1"}, {"name", "y"}}},
         1},
        // No key: one row per author.
        {"actor", false, false, {{{"name", "first"}}, {{"name", "second"}}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        DfsVector vector = create(actor, c.label, c.keyed, c.unique_name);
        for (DbRow row : c.rows) ASSERT_TRUE(vector.add_row(row));
        EXPECT_EQ(row_count(vector), c.left);
        EXPECT_EQ(vector.content_hash()->hash, recomputed(vector));
    }
}

TEST(DfsVectorState, AStateLeftStaleOrOfAnotherVersionIsComputedAgain) {
    TempDir dir;
    test_support::CurrentDirGuard cwd(dir.path());
    const auto actor = make_actor();
    DfsVector vector = create(actor, "stale", true);
    DbRow first{{"wallet", "a"}, {"name", "x"}};
    ASSERT_TRUE(vector.add_row(first));
    const std::string before = vector.content_hash()->hash;

    // Rows written past the state, as an older program would write them.
    write_around_the_state(vector, actor, {{"wallet", "b"}, {"name", "y"}});
    write_around_the_state(vector, actor, {{"wallet", "a"}, {"name", "z"}});
    const std::string after = vector.content_hash()->hash;
    EXPECT_NE(after, before);
    EXPECT_EQ(after, recomputed(vector));
    DbRow next{{"wallet", "c"}, {"name", "w"}};
    ASSERT_TRUE(vector.add_row(next));
    EXPECT_EQ(vector.content_hash()->hash, recomputed(vector));

    // A state of another definition, or damaged, is not read.
    for (const std::string& change : {std::string("UPDATE VectorState SET version = 2"),
                                      std::string("UPDATE VectorState SET lanes = x'00'"),
                                      std::string("DELETE FROM VectorState")}) {
        SCOPED_TRACE(change);
        const std::string right = vector.content_hash()->hash;
        {
            DbConnector db(vector.path());
            ASSERT_TRUE(db.open());
            ASSERT_TRUE(db.query(change));
            db.close();
        }
        EXPECT_EQ(vector.content_hash()->hash, right);
    }
}

TEST(DfsVectorState, RowsSignedWithTheOrderedHashStillMatchTheirContent) {
    TempDir dir;
    test_support::CurrentDirGuard cwd(dir.path());
    const auto actor = make_actor();
    DfsVector vector = create(actor, "migrated", true);
    for (const char* key : {"k2", "k1", "k3"}) {
        DbRow row{{"wallet", key}, {"name", std::string("name of ") + key}};
        ASSERT_TRUE(vector.add_row(row));
    }
    const auto lattice = vector.content_hash();
    const auto ordered = vector.ordered_content_hash();
    ASSERT_TRUE(lattice && ordered);

    // The ordered hash as a file without the state gives it: an older node's copy.
    const fs::path copy = dir.path() / "older-copy";
    fs::copy_file(vector.path(), copy);
    {
        DbConnector db(copy);
        ASSERT_TRUE(db.open());
        ASSERT_TRUE(db.query("DROP TABLE VectorState"));
        EXPECT_EQ(db.content_hash("wallet"), std::make_pair(ordered->hash, static_cast<std::int64_t>(ordered->size)));
        db.close();
    }

    struct Case {
        std::string hash;
        std::optional<std::uint64_t> size;
        bool held;
    };
    const std::vector<Case> cases = {
        {lattice->hash, lattice->size, true},
        {lattice->hash, std::nullopt, true},
        {ordered->hash, ordered->size, true},
        {ordered->hash, std::nullopt, true},
        // The size an ordered hash signs is the bytes it covers: another size is not looked at.
        {ordered->hash, ordered->size + 1, false},
        {Utils::calculate_hash("other"), ordered->size, false},
        {Utils::calculate_hash("other"), std::nullopt, false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(vector.holds_content(cases[i].hash, cases[i].size), cases[i].held) << "case " << i;
}

} // namespace
