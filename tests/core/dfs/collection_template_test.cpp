// Collection templates: field specs and templates in JSON and back, and the
// columns and tables made from them.

#include <gtest/gtest.h>

#include <string>

#include "dfs/collection_template.h"
#include "dfs/dfs_vector.h"
#include "utils/json_convert.h"

namespace {

using Dfs::FieldBuilder;
using Dfs::FieldType;

// Goes through to_column() and then to_sql(). A refused column comes back as the word "error", so
// a failed comparison prints readable text instead of dereferencing an empty result.
std::string column_sql(const FieldBuilder& field) {
    const auto sql = field.to_column().to_sql();
    return sql ? *sql : std::string("error");
}

TEST(CollectionTemplates, FieldSpecsBecomeColumnsByTheirAttributes) {
    // The type is a plain integer turned into FieldType, so the cases can also use numbers such as
    // 99 and -1 that have no column type of their own. Those become TEXT and are not an error.
    const auto make = [](const char* name, int type) { return FieldBuilder(name, FieldType{type}); };
    struct Case {
        FieldBuilder field;
        std::string sql;
    };
    std::vector<Case> cases;
    cases.push_back({make("a", 0), "a INTEGER"});
    cases.push_back({make("a", 1), "a TEXT"});
    cases.push_back({make("a", 4), "a REAL"});
    cases.push_back({make("a", 6), "a BLOB"});
    cases.push_back({make("a", 7), "a JSON"});
    cases.push_back({make("a", 13), "a INTEGER"});
    cases.push_back({make("a", 99), "a TEXT"});
    cases.push_back({make("a", -1), "a TEXT"});
    {
        FieldBuilder f = make("a", 0); // presence counts, not the value
        f.m_required = false;
        f.m_unique = false;
        cases.push_back({f, "a INTEGER NOT NULL UNIQUE"});
    }
    {
        FieldBuilder f = make("a", 0); // primary without autoincrement: an ordinary column
        f.m_is_primary = true;
        f.m_required = true;
        // The default is SQL text copied as it stands, and it comes after NOT NULL.
        f.m_default = "0";
        cases.push_back({f, "a INTEGER NOT NULL DEFAULT 0"});
    }
    {
        FieldBuilder f = make("a", 0); // both: the key and nothing else
        f.m_is_primary = true;
        f.m_autoincrement = SqlAutoincrement::Autoincrement;
        f.m_required = true;
        f.m_unique = true;
        f.m_default = "5";
        cases.push_back({f, "a INTEGER PRIMARY KEY AUTOINCREMENT"});
    }
    {
        FieldBuilder f = make("a", 1);
        f.m_is_primary = true;
        // The key needs is_primary and autoincrement both present. The value of autoincrement only
        // decides whether the AUTOINCREMENT word follows, so NoAutoincrement still gives PRIMARY
        // KEY.
        f.m_autoincrement = SqlAutoincrement::NoAutoincrement;
        cases.push_back({f, "a TEXT PRIMARY KEY"});
    }
    {
        FieldBuilder f = make("t", 13); // default_now wins over default on a timestamp
        f.m_default_now = false;
        // Type 13 takes CURRENT_TIMESTAMP as soon as default_now is present, even as false, and
        // the 7 is dropped.
        f.m_default = "7";
        cases.push_back({f, "t INTEGER DEFAULT CURRENT_TIMESTAMP"});
    }
    {
        FieldBuilder f = make("t", 0); // and does nothing elsewhere
        f.m_default_now = true;
        cases.push_back({f, "t INTEGER"});
    }
    {
        FieldBuilder f = make("a", 1); // carried only
        // None of these limits turns into a CHECK clause, so the table itself does not enforce
        // them.
        f.m_min = "1";
        f.m_max = "9";
        f.m_min_length = 2;
        f.m_max_length = 3;
        f.m_pattern = "x+";
        f.m_allowed_values = std::vector<std::string>{"x", "xx"};
        f.m_max_depth = 4;
        cases.push_back({f, "a TEXT"});
    }
    for (const auto& c : cases) EXPECT_EQ(column_sql(c.field), c.sql) << c.sql;

    FieldBuilder quoted = make("a", 1);
    quoted.m_default = "'x'";
    // Quotes are not accepted in a default, so a text default has to be a bare word like abc in
    // the list below.
    EXPECT_EQ(quoted.to_column().error(), SqlCreateError::InvalidDefault);
    // A template's defaults come from peers: only literals that cost nothing
    // per row reach the table, never an expression.
    struct Default {
        std::string text;
        bool taken;
    };
    // Accepted are numbers with an optional sign, fraction or exponent, and bare words up to 64
    // characters; the word of 65 is refused. An empty string is a default that is present, so it
    // is refused and not read as "no default".
    const std::vector<Default> defaults = {
        {"0", true},
        {"-5", true},
        {"3.25", true},
        {"1e3", true},
        {"abc", true},
        {"CURRENT_TIMESTAMP", true},
        {std::string(64, 'w'), true},
        {"(zeroblob(999999999))", false},
        {"zeroblob(999999999)", false},
        {"randomblob(1000000)", false},
        {"1+1", false},
        {"1.", false},
        {"x y", false},
        {"", false},
        {std::string(65, 'w'), false},
    };
    for (const Default& item : defaults) {
        FieldBuilder field = make("a", 1);
        field.m_default = item.text;
        // An error must be there exactly when the text is not taken, hence the negation.
        EXPECT_EQ(field.to_column().error().has_value(), !item.taken) << item.text;
        if (item.taken) {
            EXPECT_EQ(column_sql(field), "a TEXT DEFAULT " + item.text);
        }
    }
    // SQLite allows AUTOINCREMENT on an INTEGER key only. Type 1 is TEXT, so to_column() reports
    // it before any statement reaches the database.
    FieldBuilder autoincrement_text = make("a", 1);
    autoincrement_text.m_is_primary = true;
    autoincrement_text.m_autoincrement = SqlAutoincrement::Autoincrement;
    EXPECT_EQ(autoincrement_text.to_column().error(), SqlCreateError::AutoincrementNotInteger);
    // A name with a space is refused, since names are written into the SQL without quotes.
    EXPECT_TRUE(make("bad name", 1).to_column().error().has_value());
}

TEST(CollectionTemplates, TablesKeepFieldOrderAndLeaveThePrimaryOut) {
    Dfs::CollectionTemplate t = *Dfs::make_template("Things");
    EXPECT_EQ(t.m_name, "Things");
    EXPECT_TRUE(t.m_fields.empty());
    EXPECT_FALSE(t.primary);
    // Appending b and c and then prepending a gives the order a, b, c in the statement below.
    t.append_fields({FieldBuilder("b", FieldType{1}), FieldBuilder("c", FieldType{0})});
    t.prepend_fields({FieldBuilder("a", FieldType{6})});
    // The key goes into primary and not into m_fields, so the table has three columns and no id.
    // Code that needs an id column has to add it itself.
    t.set_primary_id();
    const auto sql = t.to_table().to_sql();
    ASSERT_TRUE(sql);
    EXPECT_EQ(*sql, "CREATE TABLE IF NOT EXISTS Things (\n    a BLOB,\n    b TEXT,\n    c INTEGER\n);");

    // The dictionaries' key, added as a column, is a required unique text.
    ASSERT_TRUE(t.primary);
    EXPECT_EQ(column_sql(*t.primary), "id TEXT NOT NULL UNIQUE");
    const Dfs::CollectionTemplate dictionary = Dfs::dictionary_template();
    EXPECT_EQ(dictionary.m_name, "Dictionary");
    ASSERT_EQ(dictionary.m_fields.size(), 1u);
    EXPECT_EQ(column_sql(dictionary.m_fields[0]), "value BLOB NOT NULL");

    Dfs::CollectionTemplate bad = *Dfs::make_template("T");
    FieldBuilder quoted("q", FieldType{1});
    // One refused default is enough for the whole table to give no SQL. to_table() itself reports
    // nothing, so the result of to_sql() has to be checked.
    quoted.m_default = "a;b";
    bad.append_fields({quoted});
    EXPECT_FALSE(bad.to_table().to_sql());
}

TEST(CollectionTemplates, JsonFormsWriteOnlyWhatIsPresentAndReadBack) {
    Dfs::CollectionTemplate t = *Dfs::make_template("T");
    t.append_fields({FieldBuilder("name", FieldType{1})});
    // The source is set here to show that it stays out of the JSON: the exact text below has
    // neither id.
    t.set_source(ActorId(std::string(40, 'a')), std::string(64, 'b'));
    EXPECT_EQ(json_convert::to_json_string(t), R"({"name":"T","fields":[{"name":"name","type":1}]})");

    // The optional attributes are set together so that one lost in writing or reading changes the
    // text compared below.
    FieldBuilder full("f", FieldType{13});
    full.m_required = true;
    full.m_unique = false;
    full.m_is_primary = true;
    full.m_autoincrement = SqlAutoincrement::NoAutoincrement;
    full.m_default = "1";
    full.m_min = "0";
    full.m_max = "9";
    full.m_min_length = 1;
    full.m_max_length = 2;
    full.m_pattern = "[0-9]";
    full.m_allowed_values = std::vector<std::string>{"1", "2"};
    full.m_max_depth = 3;
    full.m_default_now = true;
    t.set_primary_id();
    t.append_fields({full});
    const std::string text = json_convert::to_json_string(t);
    EXPECT_EQ(text.find("owner"), std::string::npos);
    // The key is written with type number 5, which the table test above sees as a TEXT column.
    EXPECT_NE(text.find(R"("primary":{"name":"id","type":5,"required":true,"unique":true})"), std::string::npos);
    const auto back = Utils::from_json<Dfs::CollectionTemplate>(text);
    ASSERT_TRUE(back);
    // Writing the read template again and comparing texts covers the fields without comparing them
    // one by one.
    EXPECT_EQ(json_convert::to_json_string(*back), text);
    // The source is not part of the JSON, so a template read back has empty ids until set_source()
    // is called on it.
    EXPECT_TRUE(back->m_owner_id.is_empty());
    EXPECT_TRUE(back->m_file_id.empty());
    ASSERT_EQ(back->m_fields.size(), 2u);
    EXPECT_EQ(back->m_fields[1].m_allowed_values, full.m_allowed_values);
    EXPECT_EQ(back->m_fields[1].m_max_depth, 3u);
}

TEST(CollectionTemplates, LenientReadingAndItsErrors) {
    // Numbers as strings, booleans as integers, unsigned from booleans,
    // unknown keys ignored, nulls absent, missing keys at their defaults.
    const auto read = Utils::from_json<Dfs::CollectionTemplate>(
        R"({"name":null,"extra":1,"primary":null,"fields":[{"name":"a","type":"13","required":0,)"
        R"("autoincrement":"0","is_primary":1,"min_length":true,"max_length":0,"default":null}]})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->m_name, "");
    EXPECT_FALSE(read->primary);
    ASSERT_EQ(read->m_fields.size(), 1u);
    const FieldBuilder& a = read->m_fields[0];
    EXPECT_EQ(a.m_type, FieldType{13});
    EXPECT_EQ(a.m_required, false);
    // The value 0 is Autoincrement, so "autoincrement":"0" turns it on. To leave it off, the key
    // must be missing or null.
    EXPECT_EQ(a.m_autoincrement, SqlAutoincrement::Autoincrement);
    EXPECT_EQ(a.m_min_length, 1u);
    // Zero is kept as a present limit of 0, unlike null, which leaves the attribute absent.
    EXPECT_EQ(a.m_max_length, 0u);
    EXPECT_FALSE(a.m_default);
    // is_primary and autoincrement are both present, so the key form is used and the present
    // "required" adds no NOT NULL.
    EXPECT_EQ(column_sql(a), "a INTEGER PRIMARY KEY AUTOINCREMENT");

    // No key is mandatory: an empty object reads as a template without name or fields.
    const auto empty = Utils::from_json<Dfs::CollectionTemplate>("{}");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->m_fields.empty());

    // Leniency ends here: numbers do not become strings, 1.5 is not rounded to a type, and text
    // that is no number is no type. One bad field fails the whole template.
    for (const char* bad : {R"({"name":1})", R"({"fields":{}})", R"({"fields":[1]})", R"({"fields":[{"type":"x"}]})",
                            R"({"fields":[{"type":1.5}]})", R"({"fields":[{"default":2}]})", "[]", "not json"})
        EXPECT_FALSE(Utils::from_json<Dfs::CollectionTemplate>(bad)) << bad;
}

TEST(CollectionTemplates, LinksReadAsObjectsOfStrings) {
    const Dfs::CollectionTemplateLink link{ActorId(std::string(40, 'a')), std::string(64, 'b'), "n"};
    const std::string text = json_convert::to_json_string(link);
    EXPECT_EQ(text, R"({"owner_id":")" + std::string(40, 'a') + R"(","file_id":")" + std::string(64, 'b') +
                        R"(","name":"n"})");
    const auto back = Utils::from_json<Dfs::CollectionTemplateLink>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->owner_id, link.owner_id);
    const auto partial = Utils::from_json<Dfs::CollectionTemplateLink>(R"({"name":"x"})");
    ASSERT_TRUE(partial);
    // A missing owner reads as an empty id, but one that is present must parse: "nothex" below
    // fails the whole link.
    EXPECT_TRUE(partial->owner_id.is_empty());
    for (const char* bad : {R"("text")", R"({"owner_id":"nothex"})", R"({"file_id":5})"})
        EXPECT_FALSE(Utils::from_json<Dfs::CollectionTemplateLink>(bad)) << bad;

    // A template resolves to itself; a link to a missing file to nothing.
    Dfs::CollectionTemplate t = *Dfs::make_template("T");
    EXPECT_EQ(Dfs::resolve_template(t)->m_name, "T");
    EXPECT_FALSE(Dfs::resolve_template(link));
}

} // namespace
