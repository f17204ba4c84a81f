// The logger (through the JSON glue) before any Qt header: Qt's "emit" macro.
#include "utils/json_convert.h"

#include "utils/system_info.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QStorageInfo>
#include <QString>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {
// Used just for its typeid: text of a type that is neither number, bool nor string comes back as a
// plain string.
enum class CellMode { A };
} // namespace

// Each dot-separated piece is read on its own: leading blanks and a sign are accepted, reading
// stops at the first non-digit, and a piece without a number or too large for int gives 0. So
// "3a.b4.5" becomes 3, 0, 5. Short lists are padded with zeros, longer ones are not cut.
TEST(SplitVersion, ReadsPartsLikeStoiAndPadsToThree) {
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"1.2", {1, 2, 0}},
        {"", {0, 0, 0}},
        {"1..3", {1, 0, 3}},
        {"2.5.1.7.9", {2, 5, 1, 7, 9}},
        {"1.2.", {1, 2, 0}},
        {" 4.+5.-6", {4, 5, -6}},
        {"3a.b4.5", {3, 0, 5}},
        {"99999999999.1", {0, 1, 0}},
        {".7", {0, 7, 0}},
        {"0.25.0", {0, 25, 0}},
    };
    for (const auto& [text, parts] : cases) EXPECT_EQ(Utils::split_version(text), parts) << text;
}

TEST(CompareVersions, FirstFourPartsDecide) {
    struct Case {
        const char* a;
        const char* b;
        // 0 when a is older than b, 1 when it is newer, 2 when both are equal.
        int result;
    };
    const Case cases[] = {
        {"1.2", "1.2.0", 2},       {"1.2.3", "1.10.0", 0}, {"2.0", "1.9.9.9", 1}, {"1.2.3.4", "1.2.3", 1},
        {"abc", "0.0.1", 0},       {"1.2.3", "1.2.3.0", 2}, {"1.2.3.4.5", "1.2.3.4.9", 2},
        {"0.5.2.5", "0.5.2.6", 0}, {"0.5.3", "0.5.2.9", 1}, {"-1.0", "0.0", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Utils::compare_versions(c.a, c.b), c.result) << c.a << " vs " << c.b;
    EXPECT_TRUE(Utils::is_older_version("0.5.2.5", "0.5.3"));
    EXPECT_FALSE(Utils::is_older_version("0.5.3", "0.5.3"));
    EXPECT_FALSE(Utils::is_older_version("0.6", "0.5.3"));
}

TEST(FixFileName, SimplifiesAndReplacesForbiddenRuns) {
    struct Case {
        QString name;
        QString replacement;
        QString result;
    };
    const Case cases[] = {
        {"my:data?", "_", "my_data_"},
        {"a??b", "_", "a_b"},
        {"  my   data \t folder ", "_", "my data folder"},
        {"a\\\\b", "-", "a--b"},
        {QString::fromUtf8("\u00ABx\u00BB"), "_", "_x_"},
        {"+%@!:*?/\"<>|", "#", "#"},
        {"a+b%c@d!e:f*g?h/i\"j<k>l|m", "", "abcdefghijklm"},
        {"plain-name.txt", "_", "plain-name.txt"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utils::fix_file_name(c.name, c.replacement), c.result) << c.name.toStdString();
}

TEST(DataFolderName, StartsAsOstrelDataAndCleansNewNames) {
    // The name is state that outlives the call: an empty argument reads it, a non-empty one is
    // cleaned, stored and returned. The first value is kept so the last line can put it back for
    // later tests.
    const QString initial = Utils::data_folder_name(QString());
    EXPECT_EQ(Utils::data_folder_name(QString()), initial);
    EXPECT_EQ(Utils::data_folder_name(QStringLiteral("my:data?")), QStringLiteral("my_data_"));
    EXPECT_EQ(Utils::data_folder_name(QString()), QStringLiteral("my_data_"));
    EXPECT_EQ(Utils::data_folder_name(QStringLiteral("  public   data ")), QStringLiteral("public data"));
    EXPECT_EQ(Utils::data_folder_name(QStringLiteral("public-data")), QStringLiteral("public-data"));
    Utils::data_folder_name(initial);
}

TEST(DiskSpace, MatchesTheProgramVolume) {
    // The link resolves to the running binary, so the expected volume is the one holding the
    // program, whatever the working directory is.
    const fs::path program_folder = fs::read_symlink("/proc/self/exe").parent_path();
    const QStorageInfo volume(QString::fromStdString(program_folder.string()));
    ASSERT_TRUE(volume.isValid());
    const std::int64_t available = Utils::available_disk_space();
    const std::int64_t free = Utils::free_disk_space();
    ASSERT_GT(available, 0);
    // Free space also counts blocks reserved for privileged users, so it can't be below what is
    // available.
    ASSERT_GE(free, available);
    // Other programs write meanwhile: allow some slack.
    constexpr std::int64_t kSlack = std::int64_t{1} << 30;
    EXPECT_LT(std::llabs(available - volume.bytesAvailable()), kSlack);
    EXPECT_LT(std::llabs(free - volume.bytesFree()), kSlack);
}

TEST(PreferredSuffix, ByNameAndByContent) {
    const fs::path folder = fs::temp_directory_path() / ("mirelk-suffix-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    // The name has no extension, so the suffix has to come from the content.
    const fs::path png = folder / "picture";
    {
        std::ofstream out(png, std::ios::binary);
        const unsigned char header[] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 0x0d, 'I', 'H', 'D', 'R'};
        out.write(reinterpret_cast<const char*>(header), sizeof(header));
    }
    EXPECT_EQ(Utils::preferred_suffix(QString::fromStdString(png.string())), QStringLiteral("png"));
    // This file is never created, so the answer has to come from the name.
    EXPECT_EQ(Utils::preferred_suffix(QString::fromStdString((folder / "report.pdf").string())), QStringLiteral("pdf"));
    const fs::path unknown = folder / "blob";
    {
        std::ofstream out(unknown, std::ios::binary);
        const char bytes[] = {0x00, 0x01, 0x02, static_cast<char>(0xfe)};
        out.write(bytes, sizeof(bytes));
    }
    EXPECT_EQ(Utils::preferred_suffix(QString::fromStdString(unknown.string())), QString());
    fs::remove_all(folder);
}

TEST(ToUpper, ChangesAsciiLettersOnly) {
    EXPECT_EQ(Utils::to_upper("kelt"), "KELT");
    EXPECT_EQ(Utils::to_upper("a1-z_Q"), "A1-Z_Q");
    // Bytes above 0x7f pass through unchanged, whether part of a UTF-8 sequence or alone; just the
    // t changes.
    EXPECT_EQ(Utils::to_upper("\xc3\xa9t\xe9"), "\xc3\xa9T\xe9");
    EXPECT_EQ(Utils::to_upper(""), "");
}

TEST(DbrowValueToJson, ConvertsByTheMemberTypeName) {
    EXPECT_EQ(Utils::dbrow_value_to_json("42", typeid(int)), boost::json::value(std::int64_t{42}));
    // Boost.JSON compares signed and unsigned integers by value, so the stored kind needs a check
    // of its own.
    EXPECT_TRUE(Utils::dbrow_value_to_json("42", typeid(int)).is_int64());
    EXPECT_EQ(Utils::dbrow_value_to_json("abc", typeid(int)), boost::json::value("abc"));
    // For an unsigned type, -1 wraps to 2^64 - 1 rather than falling back to text.
    const boost::json::value wrapped = Utils::dbrow_value_to_json("-1", typeid(std::uint64_t));
    ASSERT_TRUE(wrapped.is_uint64());
    EXPECT_EQ(wrapped.get_uint64(), 18446744073709551615ULL);
    EXPECT_TRUE(Utils::dbrow_value_to_json("-12", typeid(long long)).is_int64());
    EXPECT_EQ(Utils::dbrow_value_to_json("1", typeid(bool)), boost::json::value(true));
    EXPECT_EQ(Utils::dbrow_value_to_json("true", typeid(bool)), boost::json::value(true));
    // The match is case-sensitive, and this text becomes false instead of staying a string as
    // unreadable numbers do.
    EXPECT_EQ(Utils::dbrow_value_to_json("TRUE", typeid(bool)), boost::json::value(false));
    EXPECT_EQ(Utils::dbrow_value_to_json("2.5", typeid(double)), boost::json::value(2.5));
    EXPECT_EQ(Utils::dbrow_value_to_json("x", typeid(float)), boost::json::value("x"));
    EXPECT_EQ(Utils::dbrow_value_to_json("42", typeid(std::string)), boost::json::value("42"));
    EXPECT_EQ(Utils::dbrow_value_to_json("99999999999999999999", typeid(int)),
              boost::json::value("99999999999999999999"));
    EXPECT_EQ(Utils::dbrow_value_to_json("1", typeid(CellMode)), boost::json::value("1"));
    // Empty text gives null for each type tried here, std::string included.
    for (const std::type_info* type : {&typeid(int), &typeid(std::string), &typeid(bool), &typeid(double)})
        EXPECT_TRUE(Utils::dbrow_value_to_json("", *type).is_null());
}
