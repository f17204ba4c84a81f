/*
 * Compares the SQL text and the error codes of the column and table builders with exact expected
 * results. Names are checked when a builder is constructed, and later calls add clauses or record
 * an error in the object instead of throwing. That error travels with a column into the table it
 * is added to and comes out of error() or to_sql(), so a bad input may surface several calls after
 * it was given. Expected strings are compared whole, so a change in spacing, clause order or line
 * breaks fails here.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "utils/db_column.h"
#include "utils/db_table.h"

namespace {

// One name with the verdict expected for it; an empty error means the name is accepted.
struct NameCase {
    const char* name;
    std::optional<SqlCreateError> error;
};

class SqlNameTest : public testing::TestWithParam<NameCase> {};

// Runs one name through both constructors and the free validator, so the three cannot drift apart
// in what they accept or which error they give.
TEST_P(SqlNameTest, ColumnAndTableNamesAreValidatedAlike) {
    const auto& param = GetParam();
    const DbColumn column(param.name, DbColumnType::Text);
    const DbTable table(param.name);
    EXPECT_EQ(column.error(), param.error);
    EXPECT_EQ(table.error(), param.error);
    const auto valid = validate_sql_name(param.name);
    // The validator returns an expected, so holding a value has to be the exact opposite of the
    // case naming an error.
    EXPECT_EQ(valid.has_value(), !param.error.has_value());
    if (!valid) {
        EXPECT_EQ(valid.error(), *param.error);
    }
}

// "selected" passes although it starts with a reserved word, so the match is on the whole name.
// "Order" and "SELECT" show that the match ignores case. The empty name has its own error,
// separate from names with bad characters such as a leading digit, a hyphen, a space or a
// non-ASCII letter.
INSTANTIATE_TEST_SUITE_P(
    Names, SqlNameTest,
    testing::Values(NameCase{"order_id", std::nullopt}, NameCase{"_x1", std::nullopt}, NameCase{"selected", std::nullopt},
                    NameCase{"A", std::nullopt}, NameCase{"order", SqlCreateError::ReservedWord},
                    NameCase{"Order", SqlCreateError::ReservedWord}, NameCase{"select", SqlCreateError::ReservedWord},
                    NameCase{"SELECT", SqlCreateError::ReservedWord}, NameCase{"rownum", SqlCreateError::ReservedWord},
                    NameCase{"where", SqlCreateError::ReservedWord}, NameCase{"1st", SqlCreateError::InvalidName},
                    NameCase{"my-col", SqlCreateError::InvalidName}, NameCase{"a b", SqlCreateError::InvalidName},
                    NameCase{"x;DROP", SqlCreateError::InvalidName}, NameCase{"na\xc3\xafve", SqlCreateError::InvalidName},
                    NameCase{"a'", SqlCreateError::InvalidName}, NameCase{"", SqlCreateError::EmptyName}),
    [](const testing::TestParamInfo<NameCase>& param_info) {
        // GoogleTest needs unique names made of letters, digits and underscores. The index keeps
        // names apart after replacement and gives the empty name something to show: "my-col"
        // becomes "n11_my_col" and "" becomes "n16_".
        std::string name = "n" + std::to_string(param_info.index) + "_";
        // The cast is required because isalnum is undefined for negative values, and bytes such as
        // 0xc3 are negative where char is signed.
        for (const char* c = param_info.param.name; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

TEST(DbColumnTest, AllFiftyEightReservedWordsAreRefused) {
    const char* words[] = {"ADD",      "ALL",      "ALTER",  "AND",     "ANY",      "AS",       "ASC",     "BETWEEN",
                           "BY",       "CASE",     "CHECK",  "COLUMN",  "CONSTRAINT", "CREATE", "DATABASE", "DEFAULT",
                           "DELETE",   "DESC",     "DISTINCT", "DROP",  "EXEC",     "EXISTS",   "FOREIGN", "FROM",
                           "FULL",     "GROUP",    "HAVING", "IN",      "INDEX",    "INNER",    "INSERT",  "INTO",
                           "IS",       "JOIN",     "KEY",    "LEFT",    "LIKE",     "LIMIT",    "NOT",     "NULL",
                           "OR",       "ORDER",    "OUTER",  "PRIMARY", "PROCEDURE", "RIGHT",   "ROWNUM",  "SELECT",
                           "SET",      "TABLE",    "TOP",    "TRUNCATE", "UNION",   "UNIQUE",   "UPDATE",  "VALUES",
                           "VIEW",     "WHERE"};
    // Guards the list in this test: a word dropped by accident would otherwise go unnoticed, since
    // the loop would simply run fewer times.
    EXPECT_EQ(std::size(words), 58u);
    for (const char* word : words) {
        EXPECT_EQ(validate_sql_name(word).error(), SqlCreateError::ReservedWord) << word;
    }
    // Words SQLite reserves but the list does not hold pass.
    EXPECT_TRUE(validate_sql_name("type").has_value());
    EXPECT_TRUE(validate_sql_name("hash").has_value());
}

// Covers the type keyword of the shorthands and the text that the clauses add after it.
TEST(DbColumnTest, DefinitionsOfTheShorthands) {
    EXPECT_EQ(DbColumn::integer("id").primary_key(SqlAutoincrement::Autoincrement).to_sql().value(),
              "id INTEGER PRIMARY KEY AUTOINCREMENT");
    EXPECT_EQ(DbColumn::json("data").not_null().to_sql().value(), "data JSON NOT NULL");
    EXPECT_EQ(DbColumn::blob("raw").to_sql().value(), "raw BLOB");
    EXPECT_EQ(DbColumn("price", DbColumnType::Real).unique().to_sql().value(), "price REAL UNIQUE");
    // The default is written exactly as given, with no quotes added, which is why x appears bare.
    EXPECT_EQ(DbColumn::text("name").not_null().unique().default_value("x").to_sql().value(),
              "name TEXT NOT NULL UNIQUE DEFAULT x");
    // Because defaults are not quoted, a keyword such as CURRENT_TIMESTAMP reaches SQLite as a
    // keyword and not as a string.
    EXPECT_EQ(DbColumn::integer("created").default_value("CURRENT_TIMESTAMP").to_sql().value(),
              "created INTEGER DEFAULT CURRENT_TIMESTAMP");
    // An empty default passes the builder and is left to SQLite.
    EXPECT_EQ(DbColumn::integer("n").default_value("").to_sql().value(), "n INTEGER DEFAULT ");
}

// The type check applies to the autoincrement request and not to the key itself: a text column may
// be a plain primary key.
TEST(DbColumnTest, AutoincrementOnlyOnIntegers) {
    auto text = DbColumn::text("title");
    text.primary_key(SqlAutoincrement::Autoincrement);
    EXPECT_EQ(text.to_sql().error(), SqlCreateError::AutoincrementNotInteger);
    EXPECT_EQ(DbColumn::text("title").primary_key(SqlAutoincrement::NoAutoincrement).to_sql().value(),
              "title TEXT PRIMARY KEY");
    // Any value other than 0 only marks the key.
    EXPECT_EQ(DbColumn::integer("id").primary_key(static_cast<SqlAutoincrement>(7)).to_sql().value(),
              "id INTEGER PRIMARY KEY");
}

TEST(DbColumnTest, DefaultValuesWithQuotesOrSemicolonsAreRefusedAndTheErrorStays) {
    // Covers both quote characters and the semicolon, alone and inside longer text.
    for (const char* bad : {"0; DROP TABLE t", "'x'", "\"x\"", ";"}) {
        auto column = DbColumn::text("c");
        column.default_value(bad);
        EXPECT_EQ(column.error(), SqlCreateError::InvalidDefault) << bad;
        // A good value after a bad one does not clear the error, so a column that has failed once
        // cannot be repaired by calling the setter again.
        column.default_value("ok");
        EXPECT_EQ(column.to_sql().error(), SqlCreateError::InvalidDefault) << bad;
    }
    // A refused value leaves the earlier clause in place.
    auto column = DbColumn::integer("n");
    // "1" is acceptable on its own, so the error can only come from the second call in the chain.
    column.default_value("1").default_value("2;");
    EXPECT_EQ(column.error(), SqlCreateError::InvalidDefault);
}

// The column holds a single error, and each new failure overwrites the one before. Here the name,
// the default and the autoincrement request fail in turn, and a caller who asks at the end learns
// only of the last.
TEST(DbColumnTest, LastErrorWins) {
    auto column = DbColumn::text("select");
    EXPECT_EQ(column.error(), SqlCreateError::ReservedWord);
    column.default_value("a'b");
    EXPECT_EQ(column.error(), SqlCreateError::InvalidDefault);
    column.primary_key(SqlAutoincrement::Autoincrement);
    EXPECT_EQ(column.error(), SqlCreateError::AutoincrementNotInteger);
}

TEST(DbColumnTest, RangeChecks) {
    struct Case {
        // An exclusive bound turns >= into > or <= into <; the two flags work independently, as
        // the four cases below show.
        bool lower_exclusive;
        bool upper_exclusive;
        const char* expected;
    };
    const Case cases[] = {
        {false, false, "level INTEGER CHECK (level >= 1 AND level <= 5)"},
        {true, false, "level INTEGER CHECK (level > 1 AND level <= 5)"},
        {false, true, "level INTEGER CHECK (level >= 1 AND level < 5)"},
        {true, true, "level INTEGER CHECK (level > 1 AND level < 5)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DbColumn::integer("level").check_range(1, 5, c.lower_exclusive, c.upper_exclusive).to_sql().value(),
                  c.expected);
    }
    // A second call appends another CHECK and does not replace the first. The bounds are not
    // compared across calls: no number satisfies both -10 to 0 and above 2, yet the text is built
    // without an error.
    EXPECT_EQ(DbColumn::integer("t").check_range(-10, 0, false, false).check_range(2, 3, true, true).to_sql().value(),
              "t INTEGER CHECK (t >= -10 AND t <= 0) CHECK (t > 2 AND t < 3)");
}

// Columns appear in the order they were added, indented by four spaces, with a comma after all but
// the last and no line break after the closing semicolon.
TEST(DbTableTest, StatementLayout) {
    DbTable table("items");
    table.add_column(DbColumn::integer("id").primary_key(SqlAutoincrement::Autoincrement));
    table.add_column(DbColumn::text("name").not_null());
    EXPECT_EQ(table.to_sql().value(),
              "CREATE TABLE IF NOT EXISTS items (\n"
              "    id INTEGER PRIMARY KEY AUTOINCREMENT,\n"
              "    name TEXT NOT NULL\n"
              ");");
    // A table without columns is not an error for the builder; it yields the frame with nothing
    // between the parentheses.
    EXPECT_EQ(DbTable("empty").to_sql().value(), "CREATE TABLE IF NOT EXISTS empty (\n);");
}

TEST(DbTableTest, ColumnErrorsReachTheTable) {
    DbTable table("t");
    table.add_column(DbColumn::text("a"));
    // The bad column sits between two good ones, so the test also shows that adding a good column
    // afterwards does not wipe the error.
    table.add_column(DbColumn::text("1bad"));
    table.add_column(DbColumn::text("b"));
    EXPECT_EQ(table.error(), SqlCreateError::InvalidName);
    EXPECT_EQ(table.to_sql().error(), SqlCreateError::InvalidName);
    // Calling value() on a failed result throws, so callers must check first or be ready to catch.
    // The cast to void marks the result as deliberately unused.
    EXPECT_THROW(static_cast<void>(table.to_sql().value()), Utils::bad_expected_access<SqlCreateError>);

    // The last failing column decides, over the table's own name.
    DbTable named("from");
    EXPECT_EQ(named.error(), SqlCreateError::ReservedWord);
    // A valid column leaves the error from the table's own name in place.
    named.add_column(DbColumn::text("ok"));
    EXPECT_EQ(named.to_sql().error(), SqlCreateError::ReservedWord);
    auto bad_default = DbColumn::text("d");
    bad_default.default_value(";");
    // The column's InvalidDefault now replaces the table's ReservedWord, so the reported error
    // need not be the first one that happened.
    named.add_column(bad_default);
    EXPECT_EQ(named.to_sql().error(), SqlCreateError::InvalidDefault);
}

TEST(DbTableTest, ColumnsAreCopiedWhenAdded) {
    DbTable table("t");
    auto column = DbColumn::text("a");
    table.add_column(column);
    // This puts the local column into an error state after it was added. Had the table kept a
    // reference to it, to_sql() would now fail.
    column.default_value("';");
    EXPECT_TRUE(table.to_sql().has_value());
}

} // namespace
