/*
 * Runs DbConnector against real SQLite files in temporary folders and checks what it returns, what
 * it logs and what it leaves on disk. Fixture tests start from an open database holding one table
 * of mixed column types; the others build their own connectors, since they test opening, closing,
 * packing, hashing, locking and kept statements. Values go in as text, are bound by the declared
 * type of the column named beside them, and come back as text, so many checks compare a written
 * text with the one read. Refusals are checked twice where it matters: by the return value and by
 * the captured log. Misuse, such as querying a database that is not open, ends the process and is
 * tested in a forked child.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <thread>
#include <unistd.h>

#include <sqlite3.h>

#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "utils/db_connector.h"
#include "utils/db_table.h"

namespace {

namespace fs = std::filesystem;
using test_support::LogCapture;
using test_support::TempDir;

// Fatal lines go to stdout; death tests read stderr.
#define EXPECT_FATAL(statement, text)                                                                                  \
    EXPECT_DEATH(                                                                                                      \
        {                                                                                                              \
            ::dup2(2, 1);                                                                                              \
            statement;                                                                                                 \
        },                                                                                                             \
        text)

std::string file_in(const TempDir& folder, const std::string& name) { return (folder / name).string(); }

// Gives an empty string when the size can't be read, as for a missing file. Two missing files
// would therefore compare equal, so callers also check that the file exists or that the content
// has a certain size.
std::string read_bytes(const fs::path& path) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec) return {};
    std::string content(static_cast<std::size_t>(size), '\0');
    std::ifstream in(path, std::ios::binary);
    in.read(content.data(), static_cast<std::streamsize>(content.size()));
    return content;
}

// GoogleTest builds a new fixture object for each test, so every test starts with its own folder
// and an empty table t.
class DbConnectorTest : public testing::Test {
protected:
    // A failed ASSERT here makes GoogleTest skip the test body, so no test runs against a database
    // that did not open.
    void SetUp() override {
        ASSERT_TRUE(db.open());
        // The declared types are chosen for the binder: most are ones it accepts, while
        // VARCHAR(20) and lower-case json are ones it refuses. The position of each column matters
        // too, because TableColumnsAndNames looks them up by index.
        ASSERT_TRUE(db.query("CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT, score REAL, small INT, "
                             "data BLOB, doc JSON, num NUMERIC, wide VARCHAR(20), lower text, doc2 json)"));
    }

    // Must stay declared before db: its path is needed to construct db, and members are destroyed
    // in reverse order, so the database is closed before its folder goes.
    TempDir folder;
    DbConnector db{file_in(folder, "test.db")};
};

TEST_F(DbConnectorTest, QueryRunsOnlyTheFirstStatement) {
    EXPECT_TRUE(db.query("INSERT INTO t (id) VALUES (1); INSERT INTO t (id) VALUES (2);"));
    // The second INSERT is dropped without an error: query has returned true, yet one row is
    // there.
    EXPECT_EQ(db.count("t"), 1);
    EXPECT_TRUE(db.execute("INSERT INTO t (id) VALUES (3)"));
    EXPECT_EQ(db.count("t"), 2);
}

// Success means that the statement ran to its end without giving a row. A SELECT over an empty
// table passes, and the same text fails as soon as there is a row to return.
TEST_F(DbConnectorTest, QueryOfASelectIsTrueOnlyWithoutRows) {
    EXPECT_TRUE(db.query("SELECT * FROM t"));
    ASSERT_TRUE(db.query("INSERT INTO t (id) VALUES (1)"));
    LogCapture log;
    EXPECT_FALSE(db.query("SELECT * FROM t"));
    const auto text = log.text();
    EXPECT_NE(text.find("[Warning]"), std::string::npos);
    // The log names the file, the false result and the statement, so a failed query can be traced
    // to its database.
    EXPECT_NE(text.find("[DbConnector] " + db.file_name() + "(false): SELECT * FROM t"), std::string::npos);
    EXPECT_NE(text.find("[DbConnector] Query error: "), std::string::npos);
}

TEST_F(DbConnectorTest, QueryOfBadOrEmptyTextFails) {
    LogCapture log;
    EXPECT_FALSE(db.query("NOT SQL AT ALL"));
    EXPECT_FALSE(db.query(""));
    EXPECT_FALSE(db.query("   "));
    // One log covers all three calls, so this holds as soon as any of them has logged an error;
    // the return values are what test each text.
    EXPECT_NE(log.text().find("Query error"), std::string::npos);
}

TEST_F(DbConnectorTest, QueryCompactedCollapsesWhiteSpace) {
    // Runs of spaces, tabs, line feeds and carriage returns shrink to one space, so the literal 'a
    // b' with two spaces is stored as "a b".
    EXPECT_TRUE(db.query_compacted("INSERT   INTO\n\t t (id,\n name)\r\n VALUES (1,\n 'a  b')"));
    // White space inside literals is collapsed too: the statement is made
    // only from program-written texts.
    EXPECT_EQ(db.select("SELECT name FROM t").at(0).at("name"), "a b");
}

TEST_F(DbConnectorTest, InsertIgnoresAndReplaceOverwrites) {
    EXPECT_TRUE(db.insert("t", {{"id", "1"}, {"name", "first"}}));
    {
        LogCapture log;
        // The key 1 is taken, so the row is skipped: insert returns false because nothing was
        // stored, not because SQLite reported an error.
        EXPECT_FALSE(db.insert("t", {{"id", "1"}, {"name", "second"}}));
        // A skipped duplicate is an ordinary outcome and must leave no line from the connector in
        // the log.
        EXPECT_EQ(log.text().find("[DbConnector]"), std::string::npos);
    }
    EXPECT_EQ(db.select("SELECT name FROM t WHERE id = 1").at(0).at("name"), "first");
    // Replace removes the row holding the same key before storing the new one, which is why the
    // count below stays at 1.
    EXPECT_TRUE(db.replace("t", {{"id", "1"}, {"name", "second"}}));
    EXPECT_EQ(db.select("SELECT name FROM t WHERE id = 1").at(0).at("name"), "second");
    EXPECT_EQ(db.count("t"), 1);
}

TEST_F(DbConnectorTest, InsertBindsByDeclaredType) {
    // The length is passed because the literal holds a NUL: without it the string would end after
    // "a" and the test would lose the bytes that matter.
    const std::string blob("a\0b\xff", 4);
    ASSERT_TRUE(db.insert("t", {{"id", "-5"},
                                {"name", "x'); DROP TABLE t; --"},
                                {"score", "0.1"},
                                {"small", "42"},
                                {"data", blob},
                                {"doc", "{\"a\":1}"},
                                {"num", "2.5"}}));
    const auto rows = db.select("SELECT * FROM t");
    ASSERT_EQ(rows.size(), 1u);
    const auto& row = rows[0];
    EXPECT_EQ(row.at("id"), "-5");
    // The quote and the DROP TABLE are stored as plain text, because values are bound and never
    // become part of the statement.
    EXPECT_EQ(row.at("name"), "x'); DROP TABLE t; --");
    // Reals are read back with six decimals, so "0.1" returns as "0.100000" and "2.5" as
    // "2.500000". Text written to such a column does not come back unchanged.
    EXPECT_EQ(row.at("score"), "0.100000");
    EXPECT_EQ(row.at("small"), "42");
    // Blobs are read by their length, so the NUL in the middle survives; text cells stop at the
    // first NUL instead.
    EXPECT_EQ(row.at("data"), blob);
    EXPECT_EQ(row.at("doc"), "{\"a\":1}");
    EXPECT_EQ(row.at("num"), "2.500000");
    // NULL cells are absent.
    EXPECT_FALSE(row.contains("wide"));
    // The row map has no key for a NULL, so at() on such a column would throw. Callers must test
    // with contains first.
    EXPECT_FALSE(row.contains("lower"));
    EXPECT_EQ(db.table_names(), std::vector<std::string>{"t"});

    // The storage class shows more than the text does. A BLOB column converts nothing, so "blob"
    // proves that the value was bound as a blob; INTEGER and REAL columns would turn numeric text
    // into numbers by themselves. The aliases are needed because the row is keyed by column name.
    const auto types = db.select("SELECT typeof(id) AS a, typeof(score) AS b, typeof(small) AS c, typeof(data) AS d, "
                                 "typeof(name) AS e FROM t");
    EXPECT_EQ(types.at(0), (DbRow{{"a", "integer"}, {"b", "real"}, {"c", "integer"}, {"d", "blob"}, {"e", "text"}}));
}

TEST_F(DbConnectorTest, InsertRefusals) {
    // A row to refuse, with the part of the log that tells which step refused it.
    struct Case {
        DbRow row;
        const char* log;
    };
    // Type names are matched by case: JSON in upper case is accepted elsewhere in these tests,
    // while doc2, declared json, is not. The name i'd reaches SQLite whole, as its error text
    // shows, so column names are quoted when the statement is built.
    const Case cases[] = {
        // SQLite refuses an unknown column when it prepares the statement;
        // one that differs only in case passes SQLite and not the binder.
        {{{"id", "1"}, {"missing", "x"}}, "[DbConnector] ImplementationInsert: prepare failed: table t has no column"},
        {{{"id", "1"}, {"NAME", "x"}}, "[DbConnector] ImplementationPrepare: Column find error"},
        {{{"id", "1"}, {"wide", "x"}}, "[DbConnector] ImplementationPrepare: Column type not supported"},
        {{{"id", "1"}, {"doc2", "x"}}, "[DbConnector] ImplementationPrepare: Column type not supported"},
        {{{"i'd", "1"}}, "prepare failed: table t has no column named i'd"},
        {{}, "(false): [ImplementationInsert] DBRow is empty"},
    };
    // The capture is made anew for each case, so the message of one refusal can't satisfy the
    // check of the next.
    for (const auto& c : cases) {
        LogCapture log;
        EXPECT_FALSE(db.insert("t", c.row));
        const auto text = log.text();
        EXPECT_NE(text.find(c.log), std::string::npos) << c.log << " in " << text;
    }
    LogCapture log;
    // An unknown table fails at the same step as an unknown column, when the statement is
    // prepared.
    EXPECT_FALSE(db.insert("no_such_table", {{"id", "1"}}));
    EXPECT_NE(log.text().find("ImplementationInsert: prepare failed"), std::string::npos);
    // None of the refusals may leave a row behind, not even one with only the accepted columns
    // filled.
    EXPECT_EQ(db.count("t"), 0);
}

TEST_F(DbConnectorTest, NumbersBindAsWholeSixtyFourBitValues) {
    // INT and INTEGER both take the full 64-bit range; the text read back is the one stored.
    const std::string cases[] = {"9223372036854775807", "-9223372036854775808", "4294967296", "-1", "0"};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const std::string id = std::to_string(i + 1);
        ASSERT_TRUE(db.insert("t", {{"id", id}, {"small", cases[i]}})) << cases[i];
        // Any narrowing to 32 bits would show here: 4294967296 is 2^32 and would come back as 0,
        // and 9223372036854775807 would come back as -1.
        EXPECT_EQ(db.select("SELECT small FROM t WHERE id = " + id).at(0).at("small"), cases[i]);
    }
    // The largest 64-bit value also works as a primary key. Real columns accept an exponent, so
    // "-1.5e3" is stored as -1500.
    ASSERT_TRUE(db.insert("t", {{"id", cases[0]}, {"score", "-1.5e3"}, {"num", "0.25"}}));
    // The second argument names the table whose declarations are used for binding, and the key
    // "id" picks the column whose type decides how the text is converted.
    const auto big = db.select("SELECT id, typeof(id) AS k, score, num FROM t WHERE id = ?", "t", {{"id", cases[0]}});
    ASSERT_EQ(big.size(), 1u);
    EXPECT_EQ(big[0].at("k"), "integer");
    EXPECT_EQ(big[0].at("score"), "-1500.000000");
    EXPECT_EQ(big[0].at("num"), "0.250000");
}

// Text is converted whole or not at all. A prefix that happens to be a number, as in "12abc" or
// "1.5kg", must not be stored as 12 or 1.5.
TEST_F(DbConnectorTest, ATextThatIsNoNumberIsRefusedWithItsColumn) {
    struct Case {
        DbRow row;
        const char* log;
    };
    // The two range cases lie one step outside the 64-bit limits: 9223372036854775807 is the
    // largest value and -9223372036854775808 the smallest. "1e999" is well-formed but too large
    // for a double, so it gets the range message instead of becoming infinity.
    const Case cases[] = {
        {{{"id", "12abc"}}, "Column id (INTEGER) takes a whole decimal number"},
        {{{"id", ""}}, "Column id (INTEGER) takes a whole decimal number"},
        {{{"id", " 5"}}, "Column id (INTEGER) takes a whole decimal number"},
        {{{"id", "1.5"}}, "Column id (INTEGER) takes a whole decimal number"},
        {{{"id", "9223372036854775808"}}, "Column id (INTEGER) takes a number within its range"},
        {{{"id", "7"}, {"small", "-9223372036854775809"}}, "Column small (INT) takes a number within its range"},
        {{{"id", "7"}, {"small", "0x10"}}, "Column small (INT) takes a whole decimal number"},
        {{{"id", "7"}, {"score", "1.5kg"}}, "Column score (REAL) takes a decimal number"},
        {{{"id", "7"}, {"num", ""}}, "Column num (NUMERIC) takes a decimal number"},
        {{{"id", "7"}, {"score", "1e999"}}, "Column score (REAL) takes a number within its range"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        EXPECT_FALSE(db.insert("t", c.row)) << c.log;
        EXPECT_NE(log.text().find(c.log), std::string::npos) << c.log << " in " << log.text();
        // Replace goes through the same conversion, and must refuse before it can remove an
        // existing row.
        EXPECT_FALSE(db.replace("t", c.row)) << c.log;
    }
    EXPECT_EQ(db.count("t"), 0);
    // A select bound with such a text fails and says so.
    LogCapture log;
    // select_checked returns no value on failure, which sets it apart from a select that ran and
    // found nothing; plain select gives an empty result for both.
    EXPECT_FALSE(db.select_checked("SELECT * FROM t WHERE id = ?", "t", {{"id", "x"}}).has_value());
    EXPECT_NE(log.text().find("Select bind error"), std::string::npos);
    // The mutex was released and the statement discarded: another thread can use the database.
    std::thread other([this] { EXPECT_TRUE(db.insert("t", {{"id", "8"}})); });
    other.join();
    EXPECT_EQ(db.count("t"), 1);
}

TEST_F(DbConnectorTest, SelectWithBindValues) {
    for (int i = 1; i <= 5; ++i) ASSERT_TRUE(db.insert("t", {{"id", std::to_string(i)}, {"name", "n" + std::to_string(i)}}));
    const auto rows = db.select("SELECT name FROM t WHERE id = ?", "t", {{"id", "3"}});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("name"), "n3");
    // The whole text is compared with the name, so no row matches. Pasted into the statement, its
    // OR would have matched all five.
    const auto by_name = db.select("SELECT id FROM t WHERE name = ?", "t", {{"name", "n1' OR '1'='1"}});
    EXPECT_TRUE(by_name.empty());
    LogCapture log;
    // A key that is no column of t leaves the binder without a type, so the select is not run and
    // gives no rows.
    EXPECT_TRUE(db.select("SELECT name FROM t WHERE id = ?", "t", {{"nope", "3"}}).empty());
    EXPECT_TRUE(db.select("SELECT FROM WHERE", "t", {{"id", "3"}}).empty());
    EXPECT_NE(log.text().find("[DbConnector] Select bind error"), std::string::npos);
}

TEST_F(DbConnectorTest, SelectErrorsGiveNoRows) {
    ASSERT_TRUE(db.insert("t", {{"id", "1"}}));
    LogCapture log;
    EXPECT_TRUE(db.select("SELECT * FROM missing", "missing").empty());
    // The second "missing" in the expected line is the table argument, printed after the statement
    // and before SQLite's own error.
    EXPECT_NE(log.text().find("(DbConnectorType::Regular) SELECT * FROM missing missing error: no such table"),
              std::string::npos);
}

TEST_F(DbConnectorTest, SelectTextStopsAtNulAndDuplicateNamesKeepTheFirst) {
    // The NUL is made inside SQLite with char(0), so the cell really holds five characters.
    // Reading it gives only the two before the NUL.
    ASSERT_TRUE(db.query("INSERT INTO t (id, name) VALUES (1, 'ab' || char(0) || 'cd')"));
    EXPECT_EQ(db.select("SELECT name FROM t").at(0).at("name"), "ab");
    // Both result columns are called x, and a row can hold one value for each name: the first, 1,
    // stays and the 2 is dropped.
    const auto rows = db.select("SELECT 1 AS x, 2 AS x");
    EXPECT_EQ(rows.at(0).at("x"), "1");
}

TEST_F(DbConnectorTest, SelectAllAndCount) {
    for (int i = 1; i <= 5; ++i) ASSERT_TRUE(db.insert("t", {{"id", std::to_string(i)}}));
    // A limit of zero or less means no limit, so 0 returns all five rows and not none.
    EXPECT_EQ(db.select_all("t", 0).size(), 5u);
    EXPECT_EQ(db.select_all("t", -1).size(), 5u);
    EXPECT_EQ(db.select_all("t", 3).size(), 3u);
    EXPECT_EQ(db.count("t"), 5);
    // The second argument is SQL text used as the condition. Here it matches the ids 4 and 5.
    EXPECT_EQ(db.count("t", "id > 3"), 2);
    LogCapture log;
    // A failed count also gives 0, so the result alone can't tell a missing table from an empty
    // one.
    EXPECT_EQ(db.count("missing"), 0);
}

TEST_F(DbConnectorTest, TableColumnsAndNames) {
    const auto columns = db.table_columns("t");
    ASSERT_EQ(columns.size(), 10u);
    // Columns come in the order in which the table declares them, which the index checks below
    // rely on.
    EXPECT_EQ(columns[0].name, "id");
    EXPECT_EQ(columns[0].type, "INTEGER");
    EXPECT_EQ(columns[7].type, "VARCHAR(20)");
    // SQLite (3.37 on) reports its own type names in upper case, whatever
    // the declaration wrote; other names as declared.
    EXPECT_EQ(columns[8].type, "TEXT");
    EXPECT_EQ(columns[9].type, "json");
    // AUTOINCREMENT makes SQLite create its own table sqlite_sequence, which then appears among
    // the table names. The column v has no type at all, to show that an empty type is reported as
    // such.
    ASSERT_TRUE(db.query("CREATE TABLE a (id INTEGER PRIMARY KEY AUTOINCREMENT, v)"));
    ASSERT_TRUE(db.insert("a", {{"id", "1"}}));
    // The names come sorted and not in order of creation: t was made before a.
    EXPECT_EQ(db.table_names(), (std::vector<std::string>{"a", "sqlite_sequence", "t"}));
    EXPECT_EQ(db.table_columns("a").at(1).type, "");
    // The table name is treated as a value here, so the quote can't turn the lookup into one that
    // matches every table. An unknown name gives an empty list.
    EXPECT_TRUE(db.table_columns("x' OR '1'='1").empty());
}

TEST_F(DbConnectorTest, CreateTableRunsTheSchema) {
    DbTable table("items");
    table.add_column(DbColumn::integer("id").primary_key(SqlAutoincrement::Autoincrement));
    table.add_column(DbColumn::json("data").not_null());
    // With both flags false the ends belong to the range, which gives >= 1 and <= 5 in the
    // statement below.
    table.add_column(DbColumn::integer("level").check_range(1, 5, false, false));
    const auto sql = db.create_table(table);
    ASSERT_TRUE(sql.has_value());
    EXPECT_EQ(*sql, "CREATE TABLE IF NOT EXISTS items (\n    id INTEGER PRIMARY KEY AUTOINCREMENT,\n"
                    "    data JSON NOT NULL,\n    level INTEGER CHECK (level >= 1 AND level <= 5)\n);");
    // The id is left out, so SQLite assigns it.
    EXPECT_TRUE(db.insert("items", {{"data", "{}"}, {"level", "3"}}));
    {
        // OR IGNORE skips a row that breaks a CHECK; OR REPLACE aborts on it.
        LogCapture log;
        EXPECT_FALSE(db.insert("items", {{"data", "{}"}, {"level", "9"}}));
        EXPECT_FALSE(db.replace("items", {{"data", "{}"}, {"level", "0"}}));
        const auto text = log.text();
        // The first and last match being the same place means that the message was logged at most
        // once for the two refused writes. Both searches would also agree if it were absent, so
        // the check after this one is needed.
        EXPECT_EQ(text.find("ImplementationInsert: Execution failed: CHECK constraint failed"),
                  text.rfind("ImplementationInsert: Execution failed: CHECK constraint failed"));
        EXPECT_NE(text.find("ImplementationInsert: Execution failed: CHECK constraint failed"), std::string::npos);
    }
    EXPECT_EQ(db.count("items"), 1);

    DbTable bad("bad");
    bad.add_column(DbColumn::text("ok"));
    bad.add_column(DbColumn::text("drop"));
    // The reserved word "drop" is found while the statement is being built, so nothing is run and
    // no table "bad" appears in the list below.
    EXPECT_EQ(db.create_table(bad).error(), SqlCreateError::ReservedWord);
    EXPECT_EQ(db.table_names(), (std::vector<std::string>{"items", "sqlite_sequence", "t"}));

    // What the builder does not check fails when it runs, and is only logged.
    DbTable twice("twice");
    twice.add_column(DbColumn::text("a"));
    twice.add_column(DbColumn::text("a"));
    LogCapture log;
    // A value here means only that the statement could be built. A caller who must know that the
    // table exists has to look for it, as the count over sqlite_master does.
    EXPECT_TRUE(db.create_table(twice).has_value());
    EXPECT_NE(log.text().find("Query error: duplicate column name: a"), std::string::npos);
    EXPECT_EQ(db.count("sqlite_master", "name = 'twice'"), 0);
}

TEST_F(DbConnectorTest, CloseTwiceAndReopen) {
    ASSERT_TRUE(db.insert("t", {{"id", "1"}}));
    EXPECT_TRUE(db.close());
    // Closing a closed database is harmless and still returns true, unlike opening an open one,
    // which is fatal.
    EXPECT_TRUE(db.close());
    EXPECT_FALSE(db.is_open());
    ASSERT_TRUE(db.open());
    // The row is found after reopening, so the insert had reached the file and did not live only
    // in the connection.
    EXPECT_EQ(db.count("t"), 1);
}

TEST(DbConnectorFileTest, AnUnwrittenDatabaseLeavesNoFile) {
    TempDir folder;
    const auto name = file_in(folder, "empty.db");
    {
        DbConnector db(name);
        ASSERT_TRUE(db.open());
        // Opening alone creates the file, but SQLite writes nothing to it before the first change,
        // so its size is still zero.
        EXPECT_TRUE(fs::exists(name));
        EXPECT_TRUE(db.close());
        // Closing removes a file that was never written, so merely opening a database leaves no
        // empty file behind.
        EXPECT_FALSE(fs::exists(name));
    }
    {
        DbConnector db{fs::path(name)};
        ASSERT_TRUE(db.open());
    } // the destructor closes
    EXPECT_FALSE(fs::exists(name));
    {
        // The three blocks also cover the three ways to name a file: as a string, as a path and as
        // a C string.
        DbConnector db(name.c_str());
        ASSERT_TRUE(db.open());
        ASSERT_TRUE(db.query("CREATE TABLE x (a TEXT)"));
    }
    EXPECT_GT(fs::file_size(name), 0u);
}

TEST(DbConnectorFileTest, OpenFailureIsReported) {
    TempDir folder;
    // SQLite creates a missing file but not the folders above it, so this open has to fail.
    DbConnector db(file_in(folder, "no/such/folder/x.db"));
    LogCapture log;
    EXPECT_FALSE(db.open());
    EXPECT_FALSE(db.is_open());
    EXPECT_NE(log.text().find("failed to open database"), std::string::npos);
}

TEST(DbConnectorFileTest, ContentHash) {
    TempDir folder;
    // Builds the same content each time apart from one name. An ASSERT inside the lambda leaves
    // only the lambda, so the test itself would go on after a failure here.
    const auto fill = [](DbConnector& db, const std::string& second_name) {
        ASSERT_TRUE(db.open());
        // The tables are created as b, a, c, while the hash takes them by sorted name. Creation
        // order must not influence the digest.
        ASSERT_TRUE(db.query("CREATE TABLE b (id INTEGER, v TEXT, r REAL, x BLOB)"));
        ASSERT_TRUE(db.query("CREATE TABLE a (id INTEGER, w TEXT)"));
        ASSERT_TRUE(db.query("CREATE TABLE c (other INTEGER)"));
        // Rows are inserted in different orders; the hash orders them by id.
        ASSERT_TRUE(db.insert("b", {{"id", "2"}, {"v", second_name}, {"r", "1.5"}}));
        ASSERT_TRUE(db.insert("b", {{"id", "1"}, {"v", "one"}, {"x", std::string("\x01\x00", 2)}}));
        ASSERT_TRUE(db.insert("a", {{"id", "7"}, {"w", "w"}}));
        ASSERT_TRUE(db.insert("c", {{"other", "123"}}));
    };
    DbConnector first(file_in(folder, "1.db"));
    DbConnector second(file_in(folder, "2.db"));
    DbConnector third(file_in(folder, "3.db"));
    fill(first, "two");
    fill(second, "two");
    fill(third, "tw0");

    // The first part is the digest as lower-case hex, 64 digits for 32 bytes; the second is the
    // number of bytes that were fed into the hash.
    const auto [digest, bytes] = first.content_hash("id");
    EXPECT_EQ(digest.size(), 64u);
    EXPECT_EQ(digest.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(second.content_hash("id"), first.content_hash("id"));
    EXPECT_NE(third.content_hash("id").first, digest);
    // "tw0" is as long as "two", so the byte count stays the same and only the digest can show the
    // difference.
    EXPECT_EQ(third.content_hash("id").second, bytes);

    // Names and cells as SQLite renders them, nothing between; table c has
    // no id column and gives only its names.
    const std::string fed = std::string("a") + "id" + "w" + "7" + "w" + "b" + "id" + "v" + "r" + "x" + "1" + "one" +
                            std::string("\x01\x00", 2) + "2" + "two" + "1.5" + "c" + "other";
    EXPECT_EQ(bytes, static_cast<std::int64_t>(fed.size()));
    const fs::path fed_file = folder.path() / "fed";
    // The stream is a temporary that closes at the end of this statement, so the bytes are on disk
    // before the command below reads them.
    std::ofstream(fed_file, std::ios::binary) << fed;
    // A separate program hashes the same bytes, so the digest is checked against something other
    // than the connector's own code.
    const std::string command = std::string(MIRELK_B3SUM) + " --no-names " + fed_file.string() + " > " +
                                (folder.path() / "b3").string();
    ASSERT_EQ(std::system(command.c_str()), 0);
    // Only the first 64 characters are compared, because the program's output goes on after the
    // digest with a line end.
    EXPECT_EQ(read_bytes(folder.path() / "b3").substr(0, 64), digest);
}

TEST(DbConnectorFileTest, ContentHashLeavesOutTheTablesNamed) {
    TempDir folder;
    DbConnector with(file_in(folder, "with.db"));
    DbConnector without(file_in(folder, "without.db"));
    // Both databases get the same table a, so the table added afterwards is the only difference
    // between them.
    for (DbConnector* db : {&with, &without}) {
        ASSERT_TRUE(db->open());
        ASSERT_TRUE(db->query("CREATE TABLE a (id INTEGER, w TEXT)"));
        ASSERT_TRUE(db->insert("a", {{"id", "1"}, {"w", "x"}}));
    }
    ASSERT_TRUE(with.query("CREATE TABLE side (id INTEGER, s BLOB)"));
    ASSERT_TRUE(with.insert("side", {{"id", "1"}, {"s", "kept apart"}}));
    EXPECT_NE(with.content_hash("id"), without.content_hash("id"));
    // A table left out contributes neither its names nor its cells, so the digest and the byte
    // count equal those of a database that never had it.
    EXPECT_EQ(with.content_hash("id", {"side"}), without.content_hash("id"));
    // Naming a table that does not exist is no error and changes nothing.
    EXPECT_EQ(without.content_hash("id", {"side"}), without.content_hash("id"));
}

TEST(DbConnectorFileTest, EncodedRowsNameEachColumnItsClassAndItsCell) {
    TempDir folder;
    DbConnector db(file_in(folder, "e.db"));
    ASSERT_TRUE(db.open());
    ASSERT_TRUE(db.query("CREATE TABLE t (id INTEGER, v TEXT, r REAL, x BLOB)"));
    // The row with id 2 goes in first, so the ORDER BY in the select is what puts id 1 at index 0.
    ASSERT_TRUE(db.insert("t", {{"id", "2"}, {"v", "ab"}, {"r", "1.5"}, {"x", std::string("\x01\x00", 2)}}));
    ASSERT_TRUE(db.insert("t", {{"id", "1"}, {"v", ""}}));
    std::vector<DbConnector::EncodedRow> rows;
    ASSERT_TRUE(db.for_each_encoded_row("SELECT * FROM t WHERE id >= ?1 ORDER BY id", "t", {{"id", "1"}},
                                        [&rows](const DbConnector::EncodedRow& row) { rows.push_back(row); }));
    ASSERT_EQ(rows.size(), 2u);
    // Lengths take four bytes with the lowest first. This helper fills only the first of them,
    // which is enough for the short names and cells used here.
    const auto length = [](std::size_t n) { return std::string{static_cast<char>(n), 0, 0, 0}; };
    const auto column = [&](const std::string& name, int kind, const std::string& cell) {
        // For the column id with the cell "1" this gives 02 00 00 00, "id", 01 for SQLITE_INTEGER,
        // 01 00 00 00 and "1": 12 bytes. The lengths mark where each name and cell ends, which
        // content_hash does not do.
        return length(name.size()) + name + static_cast<char>(kind) + length(cell.size()) + cell;
    };
    // The empty text and the NULLs are told apart by their class.
    EXPECT_EQ(rows[0].bytes, column("id", SQLITE_INTEGER, "1") + column("v", SQLITE_TEXT, "") +
                                 column("r", SQLITE_NULL, "") + column("x", SQLITE_NULL, ""));
    // Counts the cells alone, without names, classes and lengths: here just the "1".
    EXPECT_EQ(rows[0].cell_bytes, 1u);
    EXPECT_EQ(rows[1].bytes, column("id", SQLITE_INTEGER, "2") + column("v", SQLITE_TEXT, "ab") +
                                 column("r", SQLITE_FLOAT, "1.5") + column("x", SQLITE_BLOB, std::string("\x01\x00", 2)));
    // The cells as content_hash feeds them.
    EXPECT_EQ(rows[1].cell_bytes, std::string("2ab1.5").size() + 2);
    EXPECT_FALSE(db.for_each_encoded_row("SELECT * FROM missing", {}, {}, [](const DbConnector::EncodedRow&) {}));
}

TEST(DbConnectorFileTest, ContentHashQuotesTableNamesFromTheFile) {
    TempDir folder;
    DbConnector db(file_in(folder, "q.db"));
    ASSERT_TRUE(db.open());
    // Inside a quoted SQL name a doubled quote stands for one, so the table is really called
    // we"ird; DROP TABLE keep. Used unquoted in a statement, it would break the statement.
    ASSERT_TRUE(db.query("CREATE TABLE \"we\"\"ird; DROP TABLE keep\" (id INTEGER)"));
    ASSERT_TRUE(db.query("CREATE TABLE keep (id INTEGER)"));
    ASSERT_TRUE(db.query("INSERT INTO \"we\"\"ird; DROP TABLE keep\" VALUES (5)"));
    const auto [digest, bytes] = db.content_hash("id");
    // The table keep sorts first and has no rows, so it adds only its own name and that of its
    // column.
    const std::string fed = std::string("keep") + "id" + "we\"ird; DROP TABLE keep" + "id" + "5";
    EXPECT_EQ(bytes, static_cast<std::int64_t>(fed.size()));
    // Both tables are still there, so nothing inside the odd name was run as SQL.
    EXPECT_EQ(db.table_names().size(), 2u);
}

TEST(DbConnectorFileTest, CompressedDatabaseRoundTrip) {
    TempDir folder;
    const auto name = file_in(folder, "packed.db");
    {
        DbConnector db(name, DbConnectorType::Compressed);
        // SQLite works on an unpacked copy under this name, and the packed file under the given
        // name is written when the database is closed.
        EXPECT_EQ(db.file_name(), name + ".temp");
        EXPECT_EQ(db.type(), DbConnectorType::Compressed);
        ASSERT_TRUE(db.open());
        EXPECT_EQ(db.table_names().size(), 0u);
        ASSERT_TRUE(db.query("CREATE TABLE t (id INTEGER PRIMARY KEY, v TEXT)"));
        // Rows full of the same letter pack very well, which the comparison of lengths below
        // depends on.
        for (int i = 0; i < 200; ++i) ASSERT_TRUE(db.insert("t", {{"id", std::to_string(i)}, {"v", std::string(100, 'z')}}));
        ASSERT_TRUE(db.close());
    }
    // After a successful close only the packed file remains; the working copy is removed.
    EXPECT_FALSE(fs::exists(name + ".temp"));
    ASSERT_TRUE(fs::exists(name));
    const auto packed = read_bytes(name);
    ASSERT_GT(packed.size(), 4u);
    // Qt's compressed form: big-endian length, then a zlib stream.
    const auto length = (static_cast<std::uint32_t>(static_cast<unsigned char>(packed[0])) << 24) |
                        (static_cast<std::uint32_t>(static_cast<unsigned char>(packed[1])) << 16) |
                        (static_cast<std::uint32_t>(static_cast<unsigned char>(packed[2])) << 8) |
                        static_cast<std::uint32_t>(static_cast<unsigned char>(packed[3]));
    EXPECT_GT(length, packed.size());
    // 0x78 is the usual first byte of a zlib stream: deflate with a 32 KiB window.
    EXPECT_EQ(static_cast<unsigned char>(packed[4]), 0x78);
    EXPECT_NE(packed.substr(0, 15), "SQLite format 3");

    DbConnector again(name, DbConnectorType::Compressed);
    // The working copy exists before open is called, so it is the constructor that unpacks.
    EXPECT_TRUE(fs::exists(name + ".temp"));
    EXPECT_EQ(read_bytes(name + ".temp").substr(0, 15), "SQLite format 3");
    ASSERT_TRUE(again.open());
    EXPECT_EQ(again.count("t"), 200);
    ASSERT_TRUE(again.insert("t", {{"id", "500"}}));
    ASSERT_TRUE(again.close());
    // Opened again after close: the working copy is made anew from the file.
    ASSERT_TRUE(again.open());
    // The row added before the last close is counted, so that close packed the changed copy and
    // not the old content.
    EXPECT_EQ(again.count("t"), 201);
    ASSERT_TRUE(again.close());
    EXPECT_FALSE(fs::exists(name + ".temp"));
}

TEST(DbConnectorFileTest, CompressedDatabaseNeverWrittenLeavesNothing) {
    TempDir folder;
    const auto name = file_in(folder, "packed.db");
    DbConnector db(name, DbConnectorType::Compressed);
    ASSERT_TRUE(db.open());
    ASSERT_TRUE(db.close());
    // Without any write there is nothing to pack, so neither the packed file nor the working copy
    // stays behind.
    EXPECT_FALSE(fs::exists(name));
    EXPECT_FALSE(fs::exists(name + ".temp"));
}

TEST(DbConnectorFileTest, DamagedCompressedFileDoesNotWipeTheWorkingCopy) {
    TempDir folder;
    const auto name = file_in(folder, "packed.db");
    {
        // A plain connector is used to make a valid database under the working copy's name, as if
        // an earlier session had left it there.
        DbConnector db(name + ".temp");
        ASSERT_TRUE(db.open());
        ASSERT_TRUE(db.query("CREATE TABLE t (id INTEGER)"));
    }
    // The first four bytes promise 4096 bytes of content, but what follows is no zlib stream, so
    // unpacking must fail.
    std::ofstream(name, std::ios::binary) << std::string("\x00\x00\x10\x00garbage", 11);
    LogCapture log;
    DbConnector db(name, DbConnectorType::Compressed);
    EXPECT_NE(log.text().find("compressed database is damaged"), std::string::npos);
    ASSERT_TRUE(db.open());
    // Finding t proves that the copy already there was opened. Had the failed unpacking emptied or
    // replaced it, the list would be empty.
    EXPECT_EQ(db.table_names(), std::vector<std::string>{"t"});
}

TEST(DbConnectorFileTest, CompressedWriteFailureKeepsBothCopies) {
    TempDir folder;
    const auto name = file_in(folder, "packed.db");
    {
        // The destructor closes the database at the end of this block, which is what writes the
        // packed file read just below.
        DbConnector db(name, DbConnectorType::Compressed);
        ASSERT_TRUE(db.open());
        ASSERT_TRUE(db.query("CREATE TABLE old (id INTEGER)"));
    }
    const auto old_packed = read_bytes(name);
    DbConnector db(name, DbConnectorType::Compressed);
    ASSERT_TRUE(db.open());
    ASSERT_TRUE(db.query("CREATE TABLE t (id INTEGER)"));
    // The compressed file is written beside its name first; a folder in the
    // way makes that write fail, as a full disk would.
    fs::create_directory(name + ".tmp");
    {
        LogCapture log;
        // The failure is returned and logged, and it must lose nothing: the packed file keeps its
        // old bytes and the working copy keeps the new table.
        EXPECT_FALSE(db.close());
        EXPECT_NE(log.text().find("can't write compressed database"), std::string::npos);
    }
    EXPECT_TRUE(fs::exists(name + ".temp"));
    EXPECT_EQ(read_bytes(name), old_packed);
    fs::remove(name + ".tmp");
    // The working copy still holds the new table; opening again uses it.
    ASSERT_TRUE(db.open());
    EXPECT_EQ(db.table_names(), (std::vector<std::string>{"old", "t"}));
    ASSERT_TRUE(db.close());
    EXPECT_FALSE(fs::exists(name + ".temp"));
}

TEST(DbConnectorFileTest, StatementsOfOneDatabaseShareItsMutex) {
    TempDir folder;
    DbConnector db(file_in(folder, "m.db"));
    ASSERT_TRUE(db.open());
    ASSERT_TRUE(db.query("CREATE TABLE t (id INTEGER)"));
    // A second connection to the same file, named another way, shares the mutex.
    DbConnector same((folder / "." / "m.db").string());
    // Addresses are compared because what counts is the mutex object itself. The extra "." in the
    // path shows that the file decides which mutex is used, not the spelling of its name.
    EXPECT_EQ(&same.database_mutex(), &db.database_mutex());
    std::atomic<bool> ran{false};
    // Declared outside the block so that it can be joined after the lock is released; a join
    // inside would wait forever for a thread that is itself waiting for the mutex.
    std::thread other;
    {
        std::lock_guard lock(db.database_mutex());
        other = std::thread([&] {
            ASSERT_TRUE(same.open()); // open takes no lock
            EXPECT_TRUE(same.insert("t", {{"id", "2"}}));
            ran = true;
        });
        // Gives the thread time to reach its insert. On a slow machine it may not have got there,
        // but then ran is still false, so the check below can't fail by accident.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_FALSE(ran.load());
        // The holder may re-enter.
        EXPECT_TRUE(db.insert("t", {{"id", "1"}}));
    }
    other.join();
    EXPECT_TRUE(ran.load());
    EXPECT_EQ(db.count("t"), 2);
}

TEST(DbConnectorFileTest, StatementsOfOtherDatabasesDoNotWait) {
    TempDir folder;
    DbConnector db(file_in(folder, "m.db"));
    DbConnector elsewhere(file_in(folder, "n.db"));
    EXPECT_NE(&db.database_mutex(), &elsewhere.database_mutex());
    ASSERT_TRUE(db.open());
    std::atomic<bool> ran{false};
    {
        std::lock_guard lock(db.database_mutex());
        std::thread other([&] {
            ASSERT_TRUE(elsewhere.open());
            EXPECT_TRUE(elsewhere.query("CREATE TABLE u (id INTEGER)"));
            EXPECT_TRUE(elsewhere.insert("u", {{"id", "1"}}));
            ran = true;
        });
        // Joined while the first database's mutex is still held.
        other.join();
    }
    EXPECT_TRUE(ran.load());
}

TEST(DbConnectorFileTest, KeptStatementsFollowSchemaChanges) {
    TempDir folder;
    DbConnector db(file_in(folder, "s.db"));
    // A second connection to the same file, so db learns of the schema changes below only through
    // SQLite and not through its own calls.
    DbConnector other(file_in(folder, "s.db"));
    ASSERT_TRUE(db.open());
    ASSERT_TRUE(other.open());
    ASSERT_TRUE(db.query("CREATE TABLE t (id INTEGER PRIMARY KEY, v TEXT)"));
    ASSERT_TRUE(db.insert("t", {{"id", "1"}, {"v", "007"}}));
    EXPECT_EQ(db.select("SELECT v FROM t WHERE id = ?", "t", {{"id", "1"}}).at(0).at("v"), "007");

    // Another connection redeclares the column: binding follows the new type.
    ASSERT_TRUE(other.query("DROP TABLE t"));
    ASSERT_TRUE(other.query("CREATE TABLE t (id INTEGER PRIMARY KEY, v INTEGER)"));
    // The same row is inserted as before the change, so a kept statement can serve it. With v now
    // an INTEGER the text "007" becomes 7.
    ASSERT_TRUE(db.insert("t", {{"id", "1"}, {"v", "007"}}));
    const auto rows = db.select("SELECT v, typeof(v) AS kind FROM t WHERE id = ?", "t", {{"id", "1"}});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("v"), "7");
    EXPECT_EQ(rows[0].at("kind"), "integer");

    // A column that is gone is refused, as with a fresh statement.
    ASSERT_TRUE(other.query("DROP TABLE t"));
    ASSERT_TRUE(other.query("CREATE TABLE t (id INTEGER PRIMARY KEY)"));
    {
        LogCapture log;
        EXPECT_FALSE(db.insert("t", {{"id", "2"}, {"v", "1"}}));
        // The refusal comes from the binder and not from the prepare step, which is where a column
        // unknown from the start is refused in InsertRefusals.
        EXPECT_NE(log.text().find("Column find error"), std::string::npos);
    }
    EXPECT_TRUE(db.select("SELECT v FROM t WHERE id = ?", "t", {{"id", "1"}}).empty());
    // The failures before this must not spoil later statements on the same table.
    EXPECT_TRUE(db.insert("t", {{"id", "2"}}));
    EXPECT_EQ(db.count("t"), 1);
}

TEST(DbConnectorFileTest, ASelectBoundByKeptColumnsSeesAnotherConnectionsSchemaChange) {
    TempDir folder;
    DbConnector db(file_in(folder, "r.db"));
    DbConnector other(file_in(folder, "r.db"));
    ASSERT_TRUE(db.open());
    ASSERT_TRUE(other.open());
    ASSERT_TRUE(db.query("CREATE TABLE t (id INTEGER PRIMARY KEY, v TEXT)"));
    ASSERT_TRUE(db.insert("t", {{"id", "1"}, {"v", "x"}}));
    // typeof(?1) looks at the bound value and not at a stored cell, so no column converts it on
    // the way. It shows exactly what type the binder passed to SQLite.
    const std::string sql = "SELECT ?1 AS bound, typeof(?1) AS kind FROM t";
    // The parameter is not compared with v; the key only lends it the declared type of v, which is
    // TEXT at this point, so the zeros stay.
    auto rows = db.select(sql, "t", {{"v", "007"}});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("bound"), "007");

    // The kept columns say TEXT; the select must bind by the new declaration,
    // with a row to read (the check inside the select's read) and without one.
    ASSERT_TRUE(other.query("DROP TABLE t"));
    ASSERT_TRUE(other.query("CREATE TABLE t (id INTEGER PRIMARY KEY, v INTEGER)"));
    EXPECT_TRUE(db.select(sql, "t", {{"v", "007"}}).empty());
    ASSERT_TRUE(other.query("INSERT INTO t (id, v) VALUES (1, 2)"));
    // This changes the schema once more after the empty select, so the next select again starts
    // from columns that are out of date.
    ASSERT_TRUE(other.query("ALTER TABLE t ADD COLUMN w TEXT"));
    rows = db.select(sql, "t", {{"v", "007"}});
    ASSERT_EQ(rows.size(), 1u);
    // Bound as TEXT by the old declaration, this would still read "007".
    EXPECT_EQ(rows[0].at("bound"), "7");
    EXPECT_EQ(rows[0].at("kind"), "integer");

    // A bound column that is gone fails the select, as a fresh one would.
    ASSERT_TRUE(other.query("DROP TABLE t"));
    ASSERT_TRUE(other.query("CREATE TABLE t (id INTEGER PRIMARY KEY)"));
    ASSERT_TRUE(other.query("INSERT INTO t (id) VALUES (1)"));
    LogCapture log;
    EXPECT_FALSE(db.select_checked(sql, "t", {{"v", "1"}}).has_value());
    EXPECT_NE(log.text().find("Column find error"), std::string::npos);
}

TEST(DbConnectorFileTest, AnInsertCommitsOnItsOwnOnlyOutsideTheCallersTransaction) {
    TempDir folder;
    const std::string name = file_in(folder, "w.db");
    DbConnector db(name);
    ASSERT_TRUE(db.open());
    ASSERT_TRUE(db.query("CREATE TABLE t (id INTEGER PRIMARY KEY, v TEXT)"));

    // Inside the caller's transaction the row waits for the caller's end.
    ASSERT_TRUE(db.query("BEGIN"));
    // Insert and replace see the open transaction and leave the commit to the caller. Had either
    // committed by itself, the ROLLBACK below would not bring the count back to 0.
    ASSERT_TRUE(db.insert("t", {{"id", "1"}, {"v", "a"}}));
    ASSERT_TRUE(db.replace("t", {{"id", "2"}, {"v", "b"}}));
    ASSERT_TRUE(db.query("ROLLBACK"));
    EXPECT_EQ(db.count("t"), 0);

    // A reader of another connection holds its read: the write cannot
    // commit, is refused and leaves nothing, not even an open transaction.
    sqlite3* reader = nullptr;
    // The reader uses the SQLite API directly, because it has to stop in the middle of a read.
    ASSERT_EQ(sqlite3_open(name.c_str(), &reader), SQLITE_OK);
    sqlite3_stmt* reading = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(reader, "SELECT 1 FROM sqlite_master", -1, &reading, nullptr), SQLITE_OK);
    // A statement that has given a row and is not finished keeps its shared lock on the file, and
    // a writer can't commit while that lock is held.
    ASSERT_EQ(sqlite3_step(reading), SQLITE_ROW);
    {
        LogCapture log;
        EXPECT_FALSE(db.insert("t", {{"id", "3"}, {"v", "c"}}));
        EXPECT_NE(log.text().find("[DbConnector] ImplementationInsert: Commit failed"), std::string::npos) << log.text();
    }
    // The statement goes first: sqlite3_close refuses to close a connection that still has an
    // unfinished one, and the reader's lock would remain.
    sqlite3_finalize(reading);
    sqlite3_close(reader);
    EXPECT_EQ(db.count("t"), 0);
    // SQLite refuses a BEGIN inside a transaction, so success here proves that the failed insert
    // ended its own.
    EXPECT_TRUE(db.query("BEGIN"));
    EXPECT_TRUE(db.query("COMMIT"));

    // Refused rows roll back what their transaction read; the next one stores.
    EXPECT_FALSE(db.insert("t", {{"id", "x"}}));
    EXPECT_TRUE(db.insert("t", {{"id", "4"}, {"v", "d"}}));
    // Closing and reopening shows that row 4 was committed to the file and not merely visible to
    // the connection that wrote it.
    ASSERT_TRUE(db.close());
    ASSERT_TRUE(db.open());
    EXPECT_EQ(db.select("SELECT v FROM t WHERE id = 4").at(0).at("v"), "d");
    EXPECT_EQ(db.count("t"), 1);
}

TEST(DbConnectorFileTest, MoreStatementsThanTheCacheHolds) {
    TempDir folder;
    DbConnector db(file_in(folder, "k.db"));
    ASSERT_TRUE(db.open());
    ASSERT_TRUE(db.query("CREATE TABLE t (id INTEGER PRIMARY KEY, v TEXT)"));
    // Three times the cache size forces kept statements out, and the second round then meets texts
    // that have been dropped since the first.
    const std::size_t texts = 3 * DbConnector::statement_cache_size;
    for (int round = 0; round < 2; ++round) {
        for (std::size_t i = 0; i < texts; ++i) {
            const std::string id = std::to_string(i);
            if (round == 0) {
                ASSERT_TRUE(db.insert("t", {{"id", id}, {"v", "v" + id}}));
            }
            // Each text its own statement; bound values of one use never leak into the next.
            const auto rows = db.select("SELECT v FROM t WHERE id = ? AND " + id + " = " + id, "t", {{"id", id}});
            ASSERT_EQ(rows.size(), 1u) << i;
            EXPECT_EQ(rows[0].at("v"), "v" + id);
        }
    }
    // A kept statement with unbound parameters binds NULL, as a fresh one does.
    EXPECT_TRUE(db.select("SELECT v FROM t WHERE id = ?", "t", {{"id", "3"}}).size() == 1);
    // With NULL bound, id = NULL matches no row. If the "3" of the previous use were still bound,
    // one row would come back.
    EXPECT_TRUE(db.select("SELECT v FROM t WHERE id = ?").empty());
    // Closing must succeed while statements are still kept, and the reopened connection can't use
    // any of them.
    ASSERT_TRUE(db.close());
    ASSERT_TRUE(db.open());
    EXPECT_EQ(db.count("t"), static_cast<std::int64_t>(texts));
}

TEST(DbConnectorFileTest, ThreadsOnOneDatabaseStayCorrect) {
    // Readers and writers share one connection and, through a second, one file.
    TempDir folder;
    DbConnector db(file_in(folder, "r.db"));
    DbConnector second(file_in(folder, "r.db"));
    ASSERT_TRUE(db.open());
    ASSERT_TRUE(second.open());
    ASSERT_TRUE(db.query("CREATE TABLE t (id INTEGER PRIMARY KEY, v TEXT)"));
    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            // Even threads use the first connector and odd ones the second, so there is contention
            // both within one connection and between two on the same file.
            DbConnector& mine = t % 2 == 0 ? db : second;
            for (int i = 0; i < 100; ++i) {
                // Each thread has its own range of ids, such as 2000 to 2099 for t = 2, so a
                // refused insert can't be put down to a duplicate key.
                const std::string id = std::to_string(t * 1000 + i);
                if (!mine.insert("t", {{"id", id}, {"v", "value-" + id}})) ++mismatches;
                const auto rows = mine.select("SELECT v FROM t WHERE id = ?", "t", {{"id", id}});
                // The size is tested first because rows[0] must not be touched when the select
                // gave nothing.
                if (rows.size() != 1 || rows[0].at("v") != "value-" + id) ++mismatches;
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(mismatches.load(), 0);
    EXPECT_EQ(db.count("t"), 400);
}

TEST(DbConnectorFileTest, ConcurrentInsertsFromManyThreads) {
    TempDir folder;
    DbConnector db(file_in(folder, "c.db"));
    ASSERT_TRUE(db.open());
    ASSERT_TRUE(db.query("CREATE TABLE t (id INTEGER PRIMARY KEY, v TEXT)"));
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&db, t] {
            // The result of each insert is not looked at here; a lost one shows up in the final
            // count of 4 times 50 rows.
            for (int i = 0; i < 50; ++i) db.insert("t", {{"id", std::to_string(t * 1000 + i)}, {"v", "x"}});
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(db.count("t"), 200);
}

TEST(DbConnectorDeathTest, MisuseIsFatal) {
    // Forked, so the dying child uses this test's folder and leaves nothing behind.
    const std::string style = testing::FLAGS_gtest_death_test_style;
    testing::FLAGS_gtest_death_test_style = "fast";
    TempDir folder;
    // The expected texts are regular expressions, hence the escaped brackets.
    EXPECT_FATAL(DbConnector db{std::string()}, "\\[DbConnector\\] Empty file name");
    // The braces make several statements one macro argument. They do not shield commas, so each
    // comma in such a block has to stand inside parentheses.
    EXPECT_FATAL(
        {
            DbConnector db(file_in(folder, "a.db"));
            db.open();
            db.open();
        },
        "\\[DbConnector\\] Double open");
    EXPECT_FATAL(
        {
            DbConnector db(file_in(folder, "a.db"));
            db.query("SELECT 1");
        },
        "\\[DbConnector\\] Database not open");
    EXPECT_FATAL(
        {
            DbConnector db(file_in(folder, "a.db"));
            db.insert("t", {{"a", "b"}});
        },
        "\\[DbConnector\\] Database not open");
    EXPECT_FATAL(
        {
            DbConnector db(file_in(folder, "a.db"));
            db.select("SELECT 1");
        },
        "\\[DbConnector\\] Database '.*a.db' not open");
    // An empty table name counts as misuse and is fatal, while an unknown one just gives an empty
    // list.
    EXPECT_FATAL(
        {
            DbConnector db(file_in(folder, "a.db"));
            db.open();
            db.table_columns("");
        },
        "\\[DbConnector\\] Try to get empty table columns");
    testing::FLAGS_gtest_death_test_style = style;
}

} // namespace

TEST_F(DbConnectorTest, ReadOnlyChangesNothingAndRemovesNothing) {
    const std::string name = file_in(folder, "browse.db");
    {
        DbConnector browse(name);
        ASSERT_TRUE(browse.open());
        ASSERT_TRUE(browse.query("CREATE TABLE t (a TEXT)"));
        ASSERT_TRUE(browse.query("INSERT INTO t VALUES ('x')"));
        // Closed explicitly so that all content is in the file before its bytes are taken for the
        // comparison.
        browse.close();
    }
    const std::string before = read_bytes(name);
    {
        DbConnector browse(name);
        ASSERT_TRUE(browse.open_read_only());
        EXPECT_EQ(browse.count("t"), 1);
        LogCapture log;
        // Writing through a read-only connection is an ordinary failure: query returns false and
        // logs SQLite's own message, and the process goes on.
        EXPECT_FALSE(browse.query("INSERT INTO t VALUES ('y')"));
        EXPECT_FALSE(browse.query("DROP TABLE t"));
        EXPECT_NE(log.text().find("readonly"), std::string::npos);
        browse.close();
    }
    // Comparing whole contents also catches changes that no query would show, such as a touched
    // file header.
    EXPECT_EQ(read_bytes(name), before);

    // An empty file stays; a missing one is not created.
    const std::string empty = file_in(folder, "empty.db");
    // Creates a file of zero bytes, which SQLite accepts as an empty database.
    std::ofstream(empty).close();
    {
        DbConnector browse(empty);
        ASSERT_TRUE(browse.open_read_only());
        EXPECT_TRUE(browse.table_names().empty());
        // A normal close would remove a file of zero bytes, as AnUnwrittenDatabaseLeavesNoFile
        // shows. After a read-only open it must not.
        browse.close();
    }
    EXPECT_TRUE(fs::exists(empty));
    const std::string missing = file_in(folder, "missing.db");
    DbConnector browse(missing);
    EXPECT_FALSE(browse.open_read_only());
    EXPECT_FALSE(fs::exists(missing));
}
