// Data root, settings migration, the single-instance lock and the command
// processor's tables, in this process with a settings folder of the test's.

#include <cstdlib>
#include <filesystem>
#include <algorithm>
#include <fstream>
#include <vector>
#include <string>

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "SRC/Helper.h"
#include "SRC/app_identity.h"
#include "SRC/consolecommandprocessor.h"
#include "SRC/data_path_config.h"
#include "SRC/shell/first_node_argument.h"
#include "SRC/shell/single_instance_lock.h"
#include "support/temp_dir.h"
#include "utils/system_info.h"

namespace fs = std::filesystem;

namespace {

// Tests what happens around a program start: finding the data root, moving former settings, wiping
// the data directory, locking out a second process and reading the arguments. The fixture gives
// each of its tests a temporary folder and points the XDG variables and Qt's settings there, so a
// test sees neither the user's stores nor those of another test. Environment, application names
// and working directory belong to the whole process, so SetUp sets the names and variables anew
// and TearDown goes back to the earlier directory. The table tests need no fixture, since they
// only pass codes, texts or argument lists to functions.
class Shell : public testing::Test {
protected:
    void SetUp() override {
        ::setenv("XDG_CONFIG_HOME", (m_dir / "config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (m_dir / "share").c_str(), 1);
        ::unsetenv("TARVEL_DATA_ROOT");
        // Qt reads the settings folder once per process: point it here anew.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString((m_dir / "config").string()));
        // The two names select the settings file, and some tests switch them on the way, so they
        // are set again before each test.
        QCoreApplication::setOrganizationName(AppIdentity::kOrganization);
        QCoreApplication::setApplicationName(AppIdentity::kConsoleApplication);
        Utils::data_folder_name("public-data");
        m_previous = fs::current_path();
    }
    void TearDown() override {
        // Several tests end with the working directory inside m_dir. It has to be left before the
        // fixture is destroyed, because current_path() in the next SetUp fails if the directory it
        // stands in has been removed.
        fs::current_path(m_previous);
        ::unsetenv("TARVEL_DATA_ROOT");
    }

    test_support::TempDir m_dir;
    fs::path m_previous;
};

TEST_F(Shell, NormalForm) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Outer blanks go, backslashes become slashes and a single trailing slash is cut, but only
    // one: "/a//" ends as "/a/".
    for (const Case& c : {Case{"  C:\\Data\\Node\\  ", "C:/Data/Node"}, Case{"/a/b/", "/a/b"}, Case{"/a/b", "/a/b"},
                          Case{"", ""}, Case{"/a//", "/a/"}})
        EXPECT_EQ(DataPathConfig::normalized(c.in).toStdString(), c.out) << c.in;
}

TEST_F(Shell, EnvironmentRootWinsAndIsStored) {
    const std::string root = (m_dir / "node").string();
    ::setenv("TARVEL_DATA_ROOT", ("  " + root + "/ ").c_str(), 1);
    // The variable was set with blanks around the root and a slash after it, so getting the plain
    // root back shows that the environment value is normalized as well.
    EXPECT_EQ(DataPathConfig::configuredRoot().toStdString(), root);
    ASSERT_TRUE(DataPathConfig::apply(false, QString()));
    // The last part is the folder name given in SetUp; apply both creates this directory and makes
    // it the working directory.
    EXPECT_EQ(fs::current_path(), fs::path(root) / "public-data");
    EXPECT_EQ(QSettings().value("dataRootPath").toString().toStdString(), root);
    // No file of this name may stay behind in the data directory once apply has returned.
    EXPECT_FALSE(fs::exists(fs::path(root) / "public-data" / ".mirelk-write-test"));
}

TEST_F(Shell, UnwritableChoiceFallsBackToTheDefaultRoot) {
    // A plain file where the root should be: no data directory can be made.
    const fs::path blocked = m_dir / "blocked";
    std::ofstream(blocked).put('x');
    // The rejected choice must not be stored either: the checks below want the default root as the
    // result and as the saved value, so the next start does not meet the blocked path again.
    const QString root = DataPathConfig::resolveRoot(false, QString::fromStdString(blocked.string()));
    EXPECT_EQ(root, DataPathConfig::defaultRoot());
    EXPECT_EQ(QSettings().value("dataRootPath").toString(), root);
}

TEST_F(Shell, DefaultRootPrefersTheFormerLocationOnlyWhenItAloneHoldsData) {
    const QString current = DataPathConfig::defaultRoot();
    EXPECT_TRUE(current.endsWith("/Velmor Group/MirelkVpn Console")) << current.toStdString();
    const QString legacy = AppIdentity::legacyRoot(current);
    EXPECT_TRUE(legacy.endsWith("/TARVEL TECHNOLOGY LTD/Mirelk Console")) << legacy.toStdString();
    // The answer follows what is on disk at the time of the call. With neither folder there it is
    // the current root, with only the former one it is the former, and once both exist the current
    // root wins again.
    EXPECT_EQ(DataPathConfig::defaultRoot(), current);
    QDir().mkpath(legacy + "/public-data");
    EXPECT_EQ(DataPathConfig::defaultRoot(), legacy);
    QDir().mkpath(current + "/public-data");
    EXPECT_EQ(DataPathConfig::defaultRoot(), current);
    // This path does not end in the current organization and program folders, so there is no
    // former counterpart and the result is empty.
    EXPECT_TRUE(AppIdentity::legacyRoot("/home/x/Mirelk").isEmpty());
}

TEST_F(Shell, MigrationCopiesMissingKeysOnce) {
    // QSettings() picks its file from the names in force when it is constructed, so the former
    // store can only be filled while the former names are set.
    QCoreApplication::setOrganizationName(AppIdentity::kLegacyOrganization);
    QCoreApplication::setApplicationName(AppIdentity::kLegacyConsoleApplication);
    {
        QSettings former;
        former.setValue("lang", "de");
        former.setValue("dataRootPath", "/old/root");
        former.sync();
    }
    QCoreApplication::setOrganizationName(AppIdentity::kOrganization);
    QCoreApplication::setApplicationName(AppIdentity::kConsoleApplication);
    {
        QSettings current;
        current.setValue("lang", "fr");
        current.sync();
    }
    AppIdentity::migrateSettings(AppIdentity::kLegacyConsoleApplication);
    // The current name must be in force again after the migration, or the QSettings made next
    // would open the former store.
    EXPECT_EQ(QCoreApplication::applicationName(), AppIdentity::kConsoleApplication);
    QSettings current;
    // A key that already has a value keeps it: "fr" stays although the former store says "de",
    // while the missing dataRootPath is copied.
    EXPECT_EQ(current.value("lang").toString(), "fr");
    EXPECT_EQ(current.value("dataRootPath").toString(), "/old/root");
    // The marker records which store was copied, as organization and application name joined by a
    // slash.
    EXPECT_EQ(current.value(AppIdentity::kMigratedKey).toString(), "TARVEL TECHNOLOGY LTD/Mirelk Console");

    // A second run copies nothing, even what was removed since.
    current.remove("dataRootPath");
    // The removal is written out first, so the key is really gone when the second run looks at the
    // store.
    current.sync();
    AppIdentity::migrateSettings(AppIdentity::kLegacyConsoleApplication);
    EXPECT_FALSE(QSettings().contains("dataRootPath"));
}

TEST_F(Shell, GuiAndConsoleStoresAreApart) {
    QCoreApplication::setApplicationName(AppIdentity::kGuiApplication);
    QSettings().setValue("lang", "it");
    // The same key is asked for under the other application name; finding "it" here would mean
    // that both programs share one store.
    QCoreApplication::setApplicationName(AppIdentity::kConsoleApplication);
    EXPECT_FALSE(QSettings().contains("lang"));
}

TEST_F(Shell, ClearRootSettingsForgetsTheRoot) {
    // apply stores both the chosen root and the note that the prompt was shown, so there are two
    // keys for clearRootSettings to remove. SetUp has unset the environment variable, so
    // configuredRoot cannot answer from there.
    ASSERT_TRUE(DataPathConfig::apply(false, QString::fromStdString((m_dir / "r").string())));
    EXPECT_TRUE(QSettings().value("dataRootPromptShown").toBool());
    DataPathConfig::clearRootSettings();
    EXPECT_FALSE(QSettings().contains("dataRootPath"));
    EXPECT_FALSE(QSettings().contains("dataRootPromptShown"));
    EXPECT_TRUE(DataPathConfig::configuredRoot().isEmpty());
}

TEST_F(Shell, WipeKeepsOnlyLogsAndLock) {
    const fs::path data = m_dir / "data";
    fs::create_directories(data / "logs");
    fs::create_directories(data / "profiles" / "deep");
    fs::create_directories(m_dir / "outside");
    std::ofstream(m_dir / "outside" / "keep").put('k');
    std::ofstream(data / "profiles" / "deep" / "p.profile").put('p');
    std::ofstream(data / ".settings").put('s');
    std::ofstream(data / "logs" / "mirelk.log").put('l');
    std::ofstream(data / SingleInstanceLock::kFileName).close();
    // This empty file is the marker that asks for a wipe. The option is passed as false below, so
    // the marker alone has to bring it about.
    std::ofstream(data / "wipe").close();
    fs::create_directory_symlink(m_dir / "outside", data / "link");
    // The wipe works only when the working directory is the directory it is given, so the test has
    // to enter it first.
    fs::current_path(data);

    const QString dir = QString::fromStdString(data.string());
    EXPECT_TRUE(DataPathConfig::wipeAtStart(false, dir));
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(data)) left.push_back(entry.path().filename().string());
    // directory_iterator promises no order, so the names are sorted before they are compared.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{".Mirelk.single-instance.lock", "logs"}));
    EXPECT_TRUE(fs::exists(data / "logs" / "mirelk.log"));
    EXPECT_TRUE(fs::exists(m_dir / "outside" / "keep")) << "a link is removed, not followed";
    // Without the marker or the option nothing happens.
    std::ofstream(data / ".settings").put('s');
    // The first wipe removed the marker along with the rest, so the same call now has nothing that
    // asks for a wipe and the new .settings file survives.
    EXPECT_FALSE(DataPathConfig::wipeAtStart(false, dir));
    EXPECT_TRUE(fs::exists(data / ".settings"));
}

TEST_F(Shell, WipeOnlyInTheDataDirectoryInUse) {
    // A start-up that could not enter its data directory passes none; one
    // that entered it and then stands elsewhere is refused as well.
    const fs::path data = m_dir / "data";
    const fs::path elsewhere = m_dir / "elsewhere";
    fs::create_directories(data);
    fs::create_directories(elsewhere);
    std::ofstream(elsewhere / "keep").put('k');
    std::ofstream(elsewhere / "wipe").close();
    fs::current_path(elsewhere);
    ASSERT_TRUE(DataPathConfig::apply(false, QString::fromStdString((m_dir / "r").string())));
    // apply has stored a root and entered its data directory. Going back leaves a saved root
    // choice together with a working directory that belongs to something else, the state in which
    // a wipe would hit the wrong files.
    fs::current_path(elsewhere);
    // The empty text is the start that entered no directory; the second value is a directory that
    // exists but is not the one the process stands in.
    for (const QString& applied : {QString(), QString::fromStdString(data.string())}) {
        // The option is true here, and even so it does not override the directory check.
        EXPECT_FALSE(DataPathConfig::wipeAtStart(true, applied)) << applied.toStdString();
        EXPECT_FALSE(DataPathConfig::wipeDataDirectory(applied)) << applied.toStdString();
        EXPECT_TRUE(fs::exists(elsewhere / "keep"));
        EXPECT_TRUE(fs::exists(elsewhere / "wipe")) << "the marker stays for a start that can wipe";
        EXPECT_TRUE(QSettings().contains("dataRootPath")) << "the root choice stays";
    }
}

TEST_F(Shell, ApplyGivesItsFailure) {
    const fs::path blocker = m_dir / "blocker";
    std::ofstream(blocker).put('b');
    ::setenv("TARVEL_DATA_ROOT", (blocker / "root").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (blocker / "share").c_str(), 1);
    QString failure;
    // Both the configured root and the default one lie below a plain file, so the fallback fails
    // too. The message names the path under XDG_DATA_HOME, that of the default root.
    EXPECT_FALSE(DataPathConfig::apply(false, QString(), &failure));
    EXPECT_TRUE(failure.startsWith("Can't create data directory: " + QString::fromStdString((blocker / "share").string())))
        << failure.toStdString();
    // A failed apply must leave the working directory where it was.
    EXPECT_EQ(fs::current_path(), m_previous);
}

TEST_F(Shell, LockIsExclusiveBetweenProcesses) {
    const QString dir = QString::fromStdString((m_dir / "locked-dir").string());
    SingleInstanceLock mine;
    ASSERT_TRUE(mine.tryLock(dir));
    EXPECT_TRUE(mine.held());
    // Asking again for a lock that this object already holds succeeds; it does not count as a
    // second instance.
    EXPECT_TRUE(mine.tryLock(dir));
    // The other side has to be a real process, since the lock is meant to keep processes apart,
    // and fork gives one without a helper program.
    const pid_t child = ::fork();
    if (child == 0) {
        SingleInstanceLock other;
        // _Exit ends the child without running destructors or exit handlers, so it neither cleans
        // up the folder and lock it shares with the parent nor goes on with further tests. Status
        // 0 means that the lock was refused.
        std::_Exit(other.tryLock(dir) ? 1 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // WEXITSTATUS has a meaning only after a normal exit, so WIFEXITED is asked first; a crashed
    // child then fails the test.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other process must not get the lock";
}

TEST_F(Shell, LockInAnUnusableFolderDoesNotStopTheProgram) {
    std::ofstream(m_dir / "plain-file").put('x');
    SingleInstanceLock lock;
    // The result only says that the program may go on. Whether a lock was really taken is told by
    // held(), and here it was not.
    EXPECT_TRUE(lock.tryLock(QString::fromStdString((m_dir / "plain-file").string())));
    EXPECT_FALSE(lock.held());
}

TEST(CommandTables, DfsErrorTexts) {
    struct Case {
        std::int64_t code;
        const char* text;
    };
    // 18 still has a text of its own and 19 no longer does; larger and negative codes get the same
    // general answer as 19.
    for (const Case& c : {Case{0, "Unknown error occurred."}, Case{10, "The provided name is invalid."},
                          Case{18, "The file exceeds the maximum allowed size."}, Case{19, "Unrecognized error code."},
                          Case{22, "Unrecognized error code."}, Case{-1, "Unrecognized error code."}})
        EXPECT_EQ(ConsoleCommandProcessor::dfsErrorText(c.code), c.text) << c.code;
}

TEST(CommandTables, FileNameOf) {
    // The name starts after the last slash or backslash, whatever the platform. Without a
    // separator it is the whole text, and after a trailing one it is empty.
    EXPECT_EQ(ConsoleCommandProcessor::fileNameOf("C:\\dir\\a.txt"), "a.txt");
    EXPECT_EQ(ConsoleCommandProcessor::fileNameOf("/tmp/x/b.bin"), "b.bin");
    EXPECT_EQ(ConsoleCommandProcessor::fileNameOf("plain"), "plain");
    EXPECT_EQ(ConsoleCommandProcessor::fileNameOf("dir/"), "");
}

} // namespace

namespace {

TEST(StartupErrorLine, NeverNamesThePassword) {
    struct Case {
        std::vector<std::string> args;
        std::string subject;
    };
    // In these rows the subject is the argument after the first option. It is hidden when that
    // argument or the option before it concerns the password, which is why the second row hides it
    // although a login follows, and it is empty when there is no such argument.
    const std::vector<Case> cases = {
        {{"mirelk", "--login", "alice", "--password", "secret"}, "alice"},
        {{"mirelk", "--password", "secret", "--login", "alice"}, "(hidden)"},
        {{"mirelk", "-password", "secret"}, "(hidden)"},
        {{"mirelk", "--logs", "--password=secret"}, "(hidden)"},
        {{"mirelk", "--logs"}, ""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> copy = c.args;
        std::vector<char*> argv;
        // argv needs writable characters, hence the copy, which must not change once the pointers
        // are taken. No null pointer closes the list, so the called function has to keep to the
        // count.
        for (std::string& arg : copy) argv.push_back(arg.data());
        EXPECT_EQ(startupSubject(static_cast<int>(argv.size()), argv.data()).toStdString(), c.subject);
    }
}

TEST(ModeChoice, DebuggerPrefixOrNothingIsTheGui) {
    struct Case {
        std::vector<std::string> args;
        bool gui;
    };
    // The debugger option counts as a prefix, so "=port:3768" may follow, but the shorter
    // "-qmljsdebug" is a console option. A link needs the whole scheme with its colon at the very
    // start: "kelt", "kel:" and "--kelt:" all miss one of these. An option after --connect-to-node
    // is not taken as its address.
    for (const Case& c : {Case{{"mirelk"}, true}, Case{{"mirelk", "-qmljsdebugger=port:3768"}, true},
                          Case{{"mirelk", "-qmljsdebugger"}, true}, Case{{"mirelk", "-qmljsdebug"}, false},
                          Case{{"mirelk", "--login"}, false},
                          // A payment link opened on the desktop, any case.
                          Case{{"mirelk", "kelt://0123456789abcdef0123456789abcdef01234567"}, true},
                          Case{{"mirelk", "KELT:0123"}, true}, Case{{"mirelk", "mirelk:x"}, true},
                          Case{{"mirelk", "MiReLk://x"}, true}, Case{{"mirelk", "kelt"}, false},
                          Case{{"mirelk", "kel:"}, false}, Case{{"mirelk", "--kelt:"}, false},
                          // The first node alone starts the window; with any
                          // other option it is the console's.
                          Case{{"mirelk", "--connect-to-node", "10.77.0.1"}, true},
                          Case{{"mirelk", "--connect-to-node=node.example.org"}, true},
                          Case{{"mirelk", "--connect-to-node"}, false},
                          Case{{"mirelk", "--connect-to-node", "--logs"}, false},
                          Case{{"mirelk", "--connect-to-node", "10.77.0.1", "--login", "bob"}, false},
                          Case{{"mirelk", "--login", "bob", "--connect-to-node", "10.77.0.1"}, false}}) {
        std::vector<std::string> copy = c.args;
        std::vector<char*> argv;
        for (std::string& arg : copy) argv.push_back(arg.data());
        EXPECT_EQ(wantsGui(static_cast<int>(argv.size()), argv.data()), c.gui) << c.args.back();
    }
}

TEST(FirstNodeArgument, TheWindowTakesOneAddressAfterTheOption) {
    struct Case {
        QStringList arguments;
        QString address;
    };
    // Blanks around an address are trimmed, but one inside it refuses the address, as do a leading
    // dash, a second address and an empty value. The option name has to match in full, so
    // "--connect-to" gives nothing.
    for (const Case& c : {Case{{"mirelk", "--connect-to-node", "10.77.0.1"}, "10.77.0.1"},
                          Case{{"mirelk", "--connect-to-node", " node.example.org "}, "node.example.org"},
                          Case{{"mirelk", "--connect-to-node=::1"}, "::1"},
                          Case{{"mirelk", "--connect-to-node="}, ""},
                          Case{{"mirelk", "--connect-to-node", ""}, ""},
                          Case{{"mirelk", "--connect-to-node", "-x"}, ""},
                          Case{{"mirelk", "--connect-to-node", "a b"}, ""},
                          Case{{"mirelk", "--connect-to-node", "10.77.0.1", "10.77.0.2"}, ""},
                          Case{{"mirelk", "--connect-to", "10.77.0.1"}, ""},
                          Case{{"mirelk"}, ""}}) {
        // Refused and absent addresses both come back empty, so a caller cannot tell them apart by
        // the result.
        EXPECT_EQ(FirstNodeArgument::address(c.arguments), c.address) << c.arguments.join(' ').toStdString();
    }
}

} // namespace
