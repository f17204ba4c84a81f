// The token list from a token cache the test writes itself.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "SRC/client/client_controller.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "utils/db_connector.h"

using test_support::CurrentDirGuard;
using test_support::TempDir;

namespace {

// Checks the token list and single-token lookup of a controller against caches that are absent,
// filled, broken or impossible to open. A test first enters its own temporary folder, because the
// cache path chain/tokens.cache is relative, then writes a cache where it needs one and builds the
// controller. The expected list has the built-in coin at index 0 and the cached rows after it; a
// cache that yields no rows leaves that coin alone. Looking up an unknown id gives an empty map.
const QString kNative(20, u'0');

void writeCache(const std::string& statements) {
    std::filesystem::create_directories("chain");
    DbConnector db(std::string("chain/tokens.cache"));
    ASSERT_TRUE(db.open());
    // One statement per call.
    std::size_t from = 0;
    // Text after the last semicolon is not run, and a semicolon inside a quoted value would split
    // it. For "CREATE TABLE Other (x TEXT);" end is 27, so characters 0 to 26 run, from becomes 28
    // and the next search ends the loop.
    for (std::size_t end = statements.find(';'); end != std::string::npos; end = statements.find(';', from)) {
        ASSERT_TRUE(db.execute(statements.substr(from, end - from)));
        from = end + 1;
    }
    db.close();
}

void expectNative(const QVariantMap& entry) {
    EXPECT_EQ(entry.size(), 3);
    EXPECT_EQ(entry.value("tokenId").toString(), kNative);
    EXPECT_EQ(entry.value("name").toString(), "Ostrel");
    EXPECT_EQ(entry.value("color").toString(), "#000000");
}

constexpr const char* kSchema =
    "CREATE TABLE Tokens (tokenId TEXT PRIMARY KEY NOT NULL, name TEXT NOT NULL, color TEXT NOT NULL, "
    "canStaking INT NOT NULL);";

} // namespace

TEST(TokenList, WithoutACacheOnlyTheNativeCoin) {
    TempDir dir;
    CurrentDirGuard cwd(dir.path());
    ClientController controller;
    const QVariantList list = controller.tokens();
    ASSERT_EQ(list.size(), 1);
    expectNative(list[0].toMap());
    expectNative(controller.token(kNative));
    EXPECT_TRUE(controller.token("").isEmpty());
    EXPECT_TRUE(controller.token("abc").isEmpty());
    // Asking for tokens must not create the cache as a side effect.
    EXPECT_FALSE(std::filesystem::exists("chain/tokens.cache"));
}

TEST(TokenList, CachedTokensFollowTheNativeCoin) {
    TempDir dir;
    CurrentDirGuard cwd(dir.path());
    writeCache(std::string(kSchema) +
               "INSERT INTO Tokens VALUES ('aaaa', 'Apple', '#ff0000', 0);"
               "INSERT INTO Tokens VALUES ('bbbb', 'Berry', '#00ff00', 1);"
               "INSERT INTO Tokens VALUES ('00000000000000000000', 'Shadow', '#111111', 0);");
    ClientController controller;
    test_support::LogCapture log;
    const QVariantList list = controller.tokens();
    EXPECT_NE(log.text().find("UiController::tokens()"), std::string::npos);
    ASSERT_EQ(list.size(), 4);
    expectNative(list[0].toMap());
    const QVariantMap apple = list[1].toMap();
    EXPECT_EQ(apple.value("tokenId").toString(), "aaaa");
    EXPECT_EQ(apple.value("name").toString(), "Apple");
    EXPECT_EQ(apple.value("color").toString(), "#ff0000");
    EXPECT_EQ(apple.value("staking"), QVariant(true));
    EXPECT_EQ(list[2].toMap().value("staking"), QVariant(true));
    // A cached row with the native id stays in the list, yet the lookup below must give the
    // built-in coin and not "Shadow".
    EXPECT_EQ(list[3].toMap().value("tokenId").toString(), kNative);

    expectNative(controller.token(kNative));
    EXPECT_EQ(controller.token("bbbb").value("name").toString(), "Berry");
    EXPECT_TRUE(controller.token("cccc").isEmpty());
    // The quotes must count as part of the id. Pasted raw into a quoted SQL condition, this text
    // would add an OR that is true for every row, and a token would come back.
    EXPECT_TRUE(controller.token("aaaa' OR '1'='1").isEmpty());
    EXPECT_EQ(controller.tokens().size(), 4); // nothing changed
}

TEST(TokenList, BrokenCachesGiveTheNativeCoinAlone) {
    const struct {
        const char* name;
        std::string statements;
        bool garbage;
    } cases[] = {
        {"no table Tokens", "CREATE TABLE Other (x TEXT);", false},
        {"not a database", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh folder per case keeps the first case's cache away from the second.
        TempDir dir;
        CurrentDirGuard cwd(dir.path());
        if (c.garbage) {
            std::filesystem::create_directories("chain");
            std::FILE* f = std::fopen("chain/tokens.cache", "wb");
            std::fputs("this is no sqlite file at all, just text of some length ...........", f);
            std::fclose(f);
        } else {
            writeCache(c.statements);
        }
        ClientController controller;
        EXPECT_EQ(controller.tokens().size(), 1);
        EXPECT_TRUE(controller.token("aaaa").isEmpty());
    }
}

TEST(TokenList, UnopenableCacheAnswersEmpty) {
    TempDir dir;
    CurrentDirGuard cwd(dir.path());
    // A folder where the file should be: it cannot be opened as a database.
    std::filesystem::create_directories("chain/tokens.cache");
    ClientController controller;
    EXPECT_EQ(controller.tokens().size(), 1);
    EXPECT_TRUE(controller.token("aaaa").isEmpty());
}
