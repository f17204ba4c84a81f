// The QML utility object, each operation by table, on files in a folder of
// the test's own.

#include "utils/logs_manager.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJSEngine>
#include <QLocale>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QUrl>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "SRC/etutils.h"
#include "SRC/client/profile_fields.h"
#include "SRC/shell/shell_opener.h"
#include "support/file_text.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "utils/db_connector.h"

namespace fs = std::filesystem;
using test_support::CurrentDirGuard;
using test_support::TempDir;

namespace {

// Stands in for the desktop: it launches nothing, writes each request down as one line of text and
// reports success.
class RecordingShell : public ShellOpener {
public:
    // Keeps a reference, so the list must outlive this object.
    explicit RecordingShell(QStringList& calls) : m_calls(calls) {}
    bool openFolder(const QString& folder) override {
        m_calls << "open " + folder;
        return true;
    }
    bool startProgram(const QString& program, const QStringList& arguments) override {
        // The bar keeps the borders between arguments visible: program p with arguments a and b
        // gives "start p a|b".
        m_calls << "start " + program + " " + arguments.join('|');
        return true;
    }

private:
    QStringList& m_calls;
};

void writeFile(const fs::path& path, const std::string& content) {
    // Parent folders are made first, so a nested name such as src/sub/b.txt needs no setup. Binary
    // mode keeps the size on disk equal to the text's length, which the size checks below rely on.
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

QString q(const fs::path& path) { return QString::fromStdString(path.string()); }
// The file URL form of a path. Tests pass either this or the plain path from q, since several
// operations accept both.
QString url(const fs::path& path) { return QUrl::fromLocalFile(q(path)).toString(); }

class EtUtilsTest : public testing::Test {
protected:
    // Must stay ahead of utils: members are built in order of declaration and destroyed in
    // reverse, and the shell inside utils refers to this list.
    QStringList shellCalls;
    // Built without a node, so what needs one gives its fallback answer here.
    EtUtils utils{nullptr, std::make_unique<RecordingShell>(shellCalls), nullptr};
    TempDir dir;
};

} // namespace

TEST_F(EtUtilsTest, TerritoryNames) {
    struct Case {
        int code;
        const char* name;
    };
    for (const Case& c : std::vector<Case>{{QLocale::UnitedStates, "USA"},
                                           {QLocale::BosniaAndHerzegovina, "Bosnia & Herzegovina"},
                                           {QLocale::AntiguaAndBarbuda, "Antigua & Barbuda"},
                                           {QLocale::WallisAndFutuna, "Wallis & Futuna"},
                                           {QLocale::Norway, "Norway"},
                                           {QLocale::Zimbabwe, "Zimbabwe"},
                                           // "And" stays where the name is one of a single territory.
                                           {QLocale::Andorra, "Andorra"},
                                           {QLocale::Greenland, "Greenland"}})
        EXPECT_EQ(utils.country(c.code).toStdString(), c.name) << c.code;

    // Runs a search and returns the codes as int, to compare with QLocale's values. It also checks
    // on the way that every entry is an unsigned integer.
    const auto codes = [&](const char* text) {
        std::vector<int> out;
        for (const QVariant& v : utils.findCountries(text)) {
            EXPECT_EQ(v.typeId(), QMetaType::UInt);
            out.push_back(static_cast<int>(v.toUInt()));
        }
        return out;
    };
    // The displayed name has "&", yet the search finds it by "and" as well as by "&", in either
    // letter case.
    EXPECT_EQ(codes("bosnia and"), std::vector<int>{QLocale::BosniaAndHerzegovina});
    EXPECT_EQ(codes("BOSNIA & H"), std::vector<int>{QLocale::BosniaAndHerzegovina});
    EXPECT_EQ(codes("zimb"), std::vector<int>{QLocale::Zimbabwe}); // the last territory is searched too
    EXPECT_EQ(codes("usa"), std::vector<int>{QLocale::UnitedStates});
    EXPECT_TRUE(codes("europe").empty()); // regions are left out
    EXPECT_TRUE(codes("world").empty());
    // Every territory with "island" in its name, in ascending order.
    const std::vector<int> islands = codes("island");
    std::vector<int> expected;
    // Codes that the expected list leaves out whatever their names say.
    const std::set<int> excluded{QLocale::BritishIndianOceanTerritory, QLocale::Europe, QLocale::EuropeanUnion,
                                 QLocale::FrenchGuiana, QLocale::LatinAmerica, QLocale::OutlyingOceania,
                                 QLocale::PalestinianTerritories, QLocale::WesternSahara, QLocale::World};
    // Builds the expectation from the displayed names. Code 0 is QLocale's "any territory" and is
    // skipped, while the last code is included. Counting upwards gives the ascending order that
    // the comparison then demands.
    for (int code = 1; code <= QLocale::LastTerritory; ++code)
        if (!excluded.count(code) && utils.country(code).toLower().contains("island")) expected.push_back(code);
    EXPECT_EQ(islands, expected);
    // Without this, two empty lists would compare equal and the check above would prove nothing.
    EXPECT_GT(islands.size(), 10u);
    EXPECT_NE(std::find(islands.begin(), islands.end(), QLocale::CaymanIslands), islands.end());
}

TEST_F(EtUtilsTest, TextsOfRichTextFieldsAndTheClipboard) {
    struct Case {
        const char* html;
        const char* pure;
    };
    // The paragraph's inner markup stays, while its own tags, a lone line break and the fragment
    // marks go. Text without a paragraph loses its last 18 characters, the length of
    // "</p></body></html>": 32 characters leave the first 14, and "short" with 5 leaves nothing.
    const std::vector<Case> cases{
        {"<html><body><p style=\"margin:0\"><br /></p></body></html>", ""},
        {"<html><body><p>Hello <b>you</b></p></body></html>", "Hello <b>you</b>"},
        {"<html><body><p><!--StartFragment-->Hi<!--EndFragment--></p></body></html>", "Hi"},
        {"no paragraph at all, long enough", "no paragraph a"},
        {"short", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(utils.getPureHtml(c.html).toStdString(), c.pure) << c.html;

    // The clipboard itself keeps the text unchanged. Reading it through utils drops the object
    // replacement character U+FFFC and escapes the angle brackets, but leaves the ampersand as it
    // is.
    utils.copyToClipboard(QStringLiteral("a < b > c & d\uFFFC"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("a < b > c & d\uFFFC"));
    EXPECT_EQ(utils.clipboardText(), "a &lt; b &gt; c & d");
}

TEST_F(EtUtilsTest, SmallAnswers) {
    // A fixed digest, so a change of algorithm or of output format fails here.
    EXPECT_EQ(utils.calcHash("abc"), "6437b3ac38465133ffb63b75273a8db548c558465d79db03fd359c6cd5bd9d85");
    // The argument counts hexadecimal characters, not bytes: 24 gives 24 characters. Zero and
    // negative lengths give an empty string.
    const QString id = utils.randomId(24);
    EXPECT_EQ(id.size(), 24);
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]+$").match(id).hasMatch());
    EXPECT_NE(utils.randomId(24), id);
    EXPECT_TRUE(utils.randomId(0).isEmpty());
    EXPECT_TRUE(utils.randomId(-3).isEmpty());
    struct Address {
        const char* text;
        bool ip;
        bool node;
    };
    for (const Address& a : std::vector<Address>{{"10.0.0.1", true, true},
                                                 {"::1", true, true},
                                                 {"node.example.org", false, true},
                                                 {"not an address", false, false},
                                                 {"", false, false},
                                                 {"300.1.1.1", false, false}}) {
        EXPECT_EQ(utils.isValidIp(a.text), a.ip) << a.text;
        EXPECT_EQ(utils.isValidNode(a.text), a.node) << a.text;
    }
    EXPECT_EQ(utils.networkProtocol(), Network::Protocol::WebSocket);
    // The setters for protocol and local access report false here, so a caller must look at the
    // result.
    EXPECT_FALSE(utils.setNetworkProtocol(Network::Protocol::Udp));
    EXPECT_TRUE(utils.serverAllowLocal());
    EXPECT_FALSE(utils.setAllowLocal(false));
    // -1 stands for "no Android", and vibrate reports false with or without a duration.
    EXPECT_EQ(utils.androidSdk(), -1);
    EXPECT_FALSE(utils.vibrate());
    EXPECT_FALSE(utils.vibrate(10));
    EXPECT_TRUE(utils.isRelease());
    EXPECT_GE(utils.freeMemory(), 0);
    // No node: no first node and no change of it.
    EXPECT_TRUE(utils.serverIp().isEmpty());
    EXPECT_FALSE(utils.setServerIp("10.0.0.1"));
    // The address depends on the machine, so only its form is checked, and that it is not the
    // wildcard address.
    const QString local = utils.findLocalIp();
    EXPECT_TRUE(utils.isValidIp(local)) << local.toStdString();
    EXPECT_NE(local, "0.0.0.0");
}

TEST_F(EtUtilsTest, ProfileOptionTables) {
    // Each option is a map with its index and its display name, and the index equals the position
    // in the list.
    const QVariantList units = utils.fieldNames("unit");
    ASSERT_EQ(units.size(), 2);
    EXPECT_EQ(units[0].toMap(), (QVariantMap{{"index", 0u}, {"name", "Imperial"}}));
    EXPECT_EQ(units[1].toMap(), (QVariantMap{{"index", 1u}, {"name", "Metric"}}));
    // Options are picked by position, so a row inserted ahead of these would shift them and fail
    // here.
    EXPECT_EQ(utils.fieldNames("ethnicity")[3].toMap().value("name"), "Causian");
    EXPECT_EQ(utils.fieldNames("hair")[9].toMap().value("name"), "Gray/White");
    // Field names are case-sensitive: "Body" gives nothing though "body" has options. "portfolio"
    // is a profile field, as typeFields shows below, but has no table of options.
    for (const char* none : {"Body", "sizes", "", "portfolio"}) EXPECT_TRUE(utils.fieldNames(none).isEmpty()) << none;
    for (const char* field : {"unit", "category", "body", "hair", "hairLength", "eye", "ethnicity", "style", "sports",
                              "skin", "direction", "workStyle", "fashion", "scope"})
        EXPECT_FALSE(utils.fieldNames(field).isEmpty()) << field;
    // Two field names, one set of options: a change for one must hold for the other.
    EXPECT_EQ(utils.fieldNames("direction"), utils.fieldNames("workStyle"));
    // The argument selects a profile type. Each type has its own list of fields, and an unknown
    // type such as 7 gives an empty one.
    EXPECT_EQ(ProfileFields::typeFields(2).size(), 29);
    EXPECT_EQ(ProfileFields::typeFields(2).last(), "portfolio");
    EXPECT_EQ(ProfileFields::typeFields(6).size(), 3);
    EXPECT_EQ(ProfileFields::typeFields(1).size(), 16);
    EXPECT_EQ(ProfileFields::typeFields(5).size(), 20);
    EXPECT_TRUE(ProfileFields::typeFields(7).isEmpty());
}

TEST_F(EtUtilsTest, FileProbes) {
    writeFile(dir / "a.txt", "hello");
    // Width and height differ so that swapping them would show.
    QImage image(7, 5, QImage::Format_ARGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(q(dir / "picture.png")));
    // The name gives no hint of a GIF, so only the first bytes can tell.
    writeFile(dir / "anim.bin", "GIF89a....");
    writeFile(dir / "db.bin", "SQLite format 3");
    // Holds only the first 6 of the 15 characters that db.bin has, so it must be refused in spite
    // of its name.
    writeFile(dir / "short.db", "SQLite");

    EXPECT_TRUE(utils.fileExists(url(dir / "a.txt")));
    EXPECT_TRUE(utils.fileExists(q(dir / "a.txt")));
    EXPECT_FALSE(utils.fileExists(url(dir / "none")));
    EXPECT_FALSE(utils.fileExists(url(dir.path())));
    EXPECT_TRUE(utils.dirExists(url(dir.path())));
    EXPECT_FALSE(utils.dirExists(url(dir / "a.txt")));
    EXPECT_TRUE(utils.isImage(url(dir / "picture.png")));
    EXPECT_FALSE(utils.isImage(url(dir / "a.txt")));
    EXPECT_EQ(utils.imageSize(url(dir / "picture.png")), QSize(7, 5));
    // What is not an image gives an invalid size, not a size of zero by zero.
    EXPECT_FALSE(utils.imageSize(url(dir / "a.txt")).isValid());
    EXPECT_EQ(utils.fileType(url(dir / "picture.png")), "png");
    EXPECT_TRUE(utils.isGif("file:///nowhere/x.gif")); // by name, without opening
    EXPECT_TRUE(utils.isGif(url(dir / "anim.bin")));
    EXPECT_FALSE(utils.isGif(url(dir / "a.txt")));
    EXPECT_FALSE(utils.isGif(url(dir / "none")));
    EXPECT_TRUE(utils.isSqlite(q(dir / "db.bin")));
    EXPECT_FALSE(utils.isSqlite(q(dir / "short.db")));
    EXPECT_FALSE(utils.isSqlite(q(dir / "none")));
    EXPECT_EQ(utils.fileName(url(dir / "a.txt")), "a.txt");
    EXPECT_EQ(utils.toFilePath(q(dir / "a b.txt")), url(dir / "a b.txt"));
    EXPECT_TRUE(utils.toFilePath("/tmp/x").startsWith("file:///tmp"));
    // Counts the five files written at the top of this test. A file added before this line changes
    // the number, which is why secret.json is written later.
    EXPECT_EQ(utils.filesCountInDir(q(dir.path())), 5u);
    EXPECT_EQ(utils.filesCountInDir(q(dir / "none")), 0u);

    // The file's content never reaches the log.
    writeFile(dir / "secret.json", "{\"password\":\"hunter2\"}");
    // Capture starts before the two calls, whose findings are read from the log afterwards.
    test_support::LogCapture log;
    EXPECT_TRUE(utils.testFile(url(dir / "secret.json")));
    // The return value is true for a missing file too. Whether the file exists is told only in the
    // log, as "] true" or "] false".
    EXPECT_TRUE(utils.testFile(url(dir / "none")));
    const std::string& text = log.text();
    EXPECT_EQ(text.find("hunter2"), std::string::npos);
    EXPECT_NE(text.find("] true"), std::string::npos);
    // 22 is the length of the JSON text above, so the log gives the size and not the content.
    EXPECT_NE(text.find("22 bytes"), std::string::npos);
    EXPECT_NE(text.find("] false"), std::string::npos);
}

TEST_F(EtUtilsTest, RemovalsAndCopiesTakeAbsolutePathsOnly) {
    // The temporary folder is the working folder, so the relative names below do point at real
    // files. If they were resolved against it, the files would be gone and the checks after the
    // loop would fail.
    CurrentDirGuard cwd(dir.path());
    writeFile(dir / "keep/file.txt", "data");
    writeFile(dir / "victim.txt", "data");
    struct Case {
        QString path;
        bool removed;
    };
    // Nothing here is an absolute local path: empty text, bare names, the working folder itself, a
    // file URL without a path, and a URL of another scheme.
    for (const QString& refused : {QString(), QStringLiteral("keep"), QStringLiteral("."), QStringLiteral("file:"),
                                   QStringLiteral("http://host/keep"), QStringLiteral("victim.txt")}) {
        EXPECT_FALSE(utils.dirRemove(refused)) << refused.toStdString();
        EXPECT_FALSE(utils.fileRemove(refused)) << refused.toStdString();
    }
    EXPECT_TRUE(fs::exists(dir / "keep/file.txt"));
    EXPECT_TRUE(fs::exists(dir / "victim.txt"));
    EXPECT_EQ(fs::current_path(), dir.path());
    EXPECT_TRUE(utils.fileRemove(url(dir / "victim.txt")));
    EXPECT_FALSE(fs::exists(dir / "victim.txt"));
    EXPECT_TRUE(utils.dirRemove(url(dir / "keep")));
    EXPECT_FALSE(fs::exists(dir / "keep"));
    // Removing a folder that is already gone reports false.
    EXPECT_FALSE(utils.dirRemove(url(dir / "keep")));

    writeFile(dir / "src.txt", "source");
    writeFile(dir / "taken.txt", "old");
    EXPECT_TRUE(utils.copyFile(url(dir / "src.txt"), url(dir / "copy.txt")));
    EXPECT_EQ(test_support::file_text(dir / "copy.txt"), "source");
    // An existing target is not overwritten: the copy fails and the old content stays.
    EXPECT_FALSE(utils.copyFile(url(dir / "src.txt"), url(dir / "taken.txt")));
    EXPECT_EQ(test_support::file_text(dir / "taken.txt"), "old");
    EXPECT_FALSE(utils.copyFile(url(dir / "src.txt"), "relative.txt"));
    EXPECT_FALSE(fs::exists(dir / "relative.txt"));

    // Unlike the copies and removals, making a path accepts a relative one and starts from the
    // working folder. Missing levels in between are created as well.
    utils.makePath("made/deeper");
    EXPECT_TRUE(fs::is_directory(dir / "made/deeper"));
}

TEST_F(EtUtilsTest, CopyDirFollowsNoLinksAndSkipsItsOwnTarget) {
    writeFile(dir / "src/a.txt", "aaaa");
    writeFile(dir / "src/sub/b.txt", "bb");
    writeFile(dir / "src/.hidden", "h");
    writeFile(dir / "outside/secret.txt", "outside");
    // If the link were followed, the copy would take in a file from outside the source.
    fs::create_directory_symlink(dir / "outside", dir / "src/link");
    // A target with a file of equal size stays, one of another size is replaced.
    writeFile(dir / "dst/a.txt", "AAAA");
    // 7 bytes against the 2 of the source, so this file is replaced. dst/a.txt has 4 bytes like
    // its source and is kept.
    writeFile(dir / "dst/sub/b.txt", "changed");
    utils.copyDir(q(dir / "src"), q(dir / "dst"));
    // The letters differ in case from the source, which shows that equal size alone is enough to
    // keep the target's file. A change that leaves the size as it was is therefore not copied.
    EXPECT_EQ(test_support::file_text(dir / "dst/a.txt"), "AAAA");
    EXPECT_EQ(test_support::file_text(dir / "dst/sub/b.txt"), "bb");
    EXPECT_EQ(test_support::file_text(dir / "dst/.hidden"), "h");
    // exists follows links and the linked folder is there, so this would catch a copied link as
    // well as a copied folder.
    EXPECT_FALSE(fs::exists(dir / "dst/link"));

    // The target inside the source: one copy, no copies of the copy.
    utils.copyDir(q(dir / "src"), q(dir / "src/backup"));
    EXPECT_EQ(test_support::file_text(dir / "src/backup/sub/b.txt"), "bb");
    EXPECT_FALSE(fs::exists(dir / "src/backup/backup"));

    // Relative paths and a missing source copy nothing.
    {
        // From here "src" would resolve to the real source folder, so nothing being copied shows a
        // refusal and not a missing folder.
        CurrentDirGuard cwd(dir.path());
        utils.copyDir("src", q(dir / "rel"));
        utils.copyDir(q(dir / "src"), "rel2");
    }
    EXPECT_FALSE(fs::exists(dir / "rel"));
    EXPECT_FALSE(fs::exists(dir / "rel2"));
    utils.copyDir(q(dir / "missing"), q(dir / "from-missing"));
    EXPECT_FALSE(fs::exists(dir / "from-missing"));
}

TEST_F(EtUtilsTest, FoldersOpenThroughTheShell) {
    utils.openFolder("/home/user/folder", "");
    utils.openFolder("/ignored", "/usr/bin/nautilus");
    // An empty program hands the folder to the shell opener. A given program is started with the
    // working folder as its argument, and the folder passed to the call is not used.
    EXPECT_EQ(shellCalls,
              (QStringList{"open /home/user/folder", "start /usr/bin/nautilus " + QDir::currentPath()}));
}

TEST_F(EtUtilsTest, ParentFolderIsAFileUrl) {
    CurrentDirGuard cwd(dir / "..");
    // Cached on first use; the URL has three slashes before an absolute path.
    const QString parent = utils.parentFolder();
    EXPECT_TRUE(parent.startsWith("file:///")) << parent.toStdString();
    EXPECT_FALSE(parent.startsWith("file:////"));
    EXPECT_TRUE(QUrl(parent).isLocalFile());
    // The working folder moves after the first call, so an answer worked out anew could differ
    // from the cached one.
    CurrentDirGuard again(dir.path());
    EXPECT_EQ(utils.parentFolder(), parent);
}

TEST_F(EtUtilsTest, SqliteBrowserReadsOnly) {
    const fs::path file = dir / "browse.db";
    {
        DbConnector db(file);
        ASSERT_TRUE(db.open());
        ASSERT_TRUE(db.query("CREATE TABLE people (name TEXT, age INTEGER)"));
        for (const char* row : {"('ann', 31)", "('bob', NULL)", "('cy', 7)"})
            ASSERT_TRUE(db.query(std::string("INSERT INTO people VALUES ") + row));
        // The table's name is a"b. Inside a quoted SQL identifier a quote is written twice, and
        // the C++ text escapes each of them.
        ASSERT_TRUE(db.query("CREATE TABLE \"a\"\"b\" (x TEXT)"));
        ASSERT_TRUE(db.query("INSERT INTO \"a\"\"b\" VALUES ('quoted')"));
        ASSERT_TRUE(db.query("CREATE TABLE empty (x TEXT)"));
        std::string wide = "CREATE TABLE wide (";
        // Gives columns k1 to k15. With the rowid in front the browser has 16 columns to show,
        // more than the 14 it pads to.
        for (int i = 1; i <= 15; ++i) wide += (i > 1 ? ", k" : "k") + std::to_string(i) + " TEXT";
        ASSERT_TRUE(db.query(wide + ")"));
        ASSERT_TRUE(db.query("INSERT INTO wide (k15) VALUES ('last')"));
        db.close();
    }
    // Read after the database is closed, so these are its finished bytes. The same comparison
    // after all the browsing shows that reading changed nothing.
    const std::string before = test_support::file_text(file);
    const QString path = q(file);

    // The names come sorted, not in the order of creation, and without the extra quote from SQL.
    EXPECT_EQ(utils.tableNames(path), (QVariantList{"a\"b", "empty", "people", "wide"}));
    EXPECT_EQ(utils.tableCount(path, "people"), 3);
    EXPECT_EQ(utils.tableCount(path, "a\"b"), 1);
    EXPECT_EQ(utils.tableCount(path, "empty"), 0);
    // -1 means the file could not be read, as distinct from 0 for a table without rows.
    EXPECT_EQ(utils.tableCount(q(dir / "missing.db"), "people"), -1);
    EXPECT_EQ(utils.tableCount("", "people"), -1);

    const QVariantList people = utils.tableData(path, "people");
    // One header row with the column names, then the three rows of data.
    ASSERT_EQ(people.size(), 4);
    QStringList keys;
    // A QVariantMap sorts its keys as text, where "c10" would come before "c2". The longer prefix
    // from 10 on keeps the columns in order, because "cc10" sorts after "c9".
    for (int n = 1; n <= 9; ++n) keys << "c" + QString::number(n);
    for (int n = 10; n <= 14; ++n) keys << "cc" + QString::number(n);
    // The table fills only three columns, the rowid among them, yet every row has all 14 keys. The
    // unused ones hold empty text.
    for (const QVariant& row : people) EXPECT_EQ(row.toMap().keys(), keys);
    const QVariantMap header = people[0].toMap();
    EXPECT_EQ(header.value("c1"), "rowid");
    EXPECT_EQ(header.value("c2"), "name");
    EXPECT_EQ(header.value("c3"), "age");
    EXPECT_EQ(header.value("c4"), "");
    EXPECT_EQ(people[1].toMap().value("c2"), "ann");
    EXPECT_EQ(people[1].toMap().value("c3"), "31");
    // The row's own number stands in the first column, so the table's columns begin at c2.
    EXPECT_EQ(people[2].toMap().value("c1"), "2");
    EXPECT_EQ(people[2].toMap().value("c3"), ""); // NULL
    EXPECT_EQ(people[3].toMap().value("cc14"), "");

    const QVariantList quoted = utils.tableData(path, "a\"b");
    ASSERT_EQ(quoted.size(), 2);
    EXPECT_EQ(quoted[1].toMap().value("c2"), "quoted");
    const QVariantList wide = utils.tableData(path, "wide");
    ASSERT_EQ(wide.size(), 2);
    // The map grows past 14 for a wide table. Column number n sits at n + 1 because of the rowid,
    // so k15 is found under cc16.
    EXPECT_EQ(wide[0].toMap().size(), 16);
    EXPECT_EQ(wide[0].toMap().value("cc16"), "k15");
    EXPECT_EQ(wide[1].toMap().value("cc16"), "last");

    // A table without rows gives no header either, so the result looks the same as for a table
    // that cannot be found.
    EXPECT_TRUE(utils.tableData(path, "empty").isEmpty());
    EXPECT_TRUE(utils.tableData(path, "").isEmpty());
    EXPECT_TRUE(utils.tableData(q(dir / "missing.db"), "people").isEmpty());
    // The whole text is taken as one table name. No table is called that, so the list is empty,
    // and people still has its three rows.
    EXPECT_TRUE(utils.tableData(path, "people\"; DROP TABLE people; --").isEmpty());
    EXPECT_EQ(utils.tableCount(path, "people"), 3);
    EXPECT_EQ(test_support::file_text(file), before);

    // An empty file is browsed and left in place; a missing one is not made.
    writeFile(dir / "zero.db", "");
    EXPECT_TRUE(utils.tableNames(q(dir / "zero.db")).isEmpty());
    EXPECT_TRUE(fs::exists(dir / "zero.db"));
    EXPECT_TRUE(utils.tableNames(q(dir / "missing.db")).isEmpty());
    // SQLite creates a missing file when opened with its default flags, so browsing must open it
    // in another way or check first.
    EXPECT_FALSE(fs::exists(dir / "missing.db"));
}

TEST_F(EtUtilsTest, ReleaseFlagSignalsChangesOnly) {
    QSignalSpy changed(&utils, &EtUtils::isReleaseChanged);
    // The flag starts out true, so this sets the value it already has and must not signal.
    utils.setIsRelease(true);
    EXPECT_EQ(changed.count(), 0);
    // Goes through the property system, as a write from QML does, and not through the C++ setter.
    utils.setProperty("isRelease", false);
    // Asserted, because the next line takes the first signal and there must be one. Its argument
    // is the new value.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_FALSE(changed.first().first().toBool());
    EXPECT_FALSE(utils.isRelease());
}

TEST(EtUtils, PrivateImagesGoIntoThePrivateFolderOnly) {
    const TempDir dir;
    // An unset variable and an empty one both read as empty here, and the restore below treats
    // both as unset.
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(dir.path().string()));
    // The variable is put back right after construction, yet the folder is still found under dir
    // below. The constructor must therefore run while the variable points there.
    const EtUtils utils(nullptr);
    if (savedRuntime.isEmpty()) qunsetenv("XDG_RUNTIME_DIR");
    else qputenv("XDG_RUNTIME_DIR", savedRuntime);

    const fs::path folder = dir.path() / "mirelk";
    ASSERT_EQ(utils.privateTempFolder().toStdString(), folder.string());
    // Compared with the full set of permission bits, so any right for group or others fails. The
    // saved image is held to the same rule, with read and write for the owner alone.
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);

    QImage picture(7, 5, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    const QString path = utils.savePrivateImage(QVariant::fromValue(picture), QStringLiteral("shot_1.png"));
    ASSERT_EQ(path.toStdString(), (folder / "shot_1.png").string());
    EXPECT_EQ(fs::status(path.toStdString()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    const QImage back(path, "png");
    EXPECT_EQ(back.size(), QSize(7, 5));
    // A pixel is compared as well as the size, so a blank picture of the right size would not
    // pass.
    EXPECT_EQ(back.pixelColor(3, 2), QColor(Qt::red));

    // Names that leave the folder, and what is not an image, write nothing.
    for (const QString& name : {QStringLiteral("../out.png"), QStringLiteral(""), QStringLiteral("..")})
        EXPECT_TRUE(utils.savePrivateImage(QVariant::fromValue(picture), name).isEmpty()) << name.toStdString();
    EXPECT_TRUE(utils.savePrivateImage(QVariant(QStringLiteral("text")), QStringLiteral("x.png")).isEmpty());
    EXPECT_TRUE(utils.savePrivateImage(QVariant::fromValue(QImage()), QStringLiteral("y.png")).isEmpty());
    // "../out.png" below the private folder would land exactly here.
    EXPECT_FALSE(fs::exists(dir.path() / "out.png"));
    EXPECT_FALSE(fs::exists(folder / "x.png"));

    // A folder that is a symlink is refused.
    fs::remove_all(folder);
    fs::create_directory(dir.path() / "elsewhere");
    fs::create_directory_symlink(dir.path() / "elsewhere", folder);
    // The same object returned this folder earlier, so the check is made again on a later call and
    // not just at construction.
    EXPECT_TRUE(utils.privateTempFolder().isEmpty());
    EXPECT_TRUE(utils.savePrivateImage(QVariant::fromValue(picture), QStringLiteral("z.png")).isEmpty());
    // The link's target stays empty, so nothing was written through the link.
    EXPECT_TRUE(fs::is_empty(dir.path() / "elsewhere"));
}
