// Log files, the data folder and leaving the application.

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <thread>

#include "SRC/TarvelController.h"
#include "SRC/data_path_config.h"
#include "SRC/shell/shell_opener.h"
#include "app/rootops/ops_harness.h"
#include "support/temp_dir.h"

namespace {

using ops_test::OpsRun;

// Checks how the controller lists and shows log files, changes or wipes its data folder, and ends
// the process when a shutdown hangs. RecordingShell stands in for the desktop: it notes requests
// in a list owned by the test and reports success, with a prefix for folders and programs, so a
// bare path in the list means a file was revealed. OpsRun makes its data folder the current
// directory, which is why the tests build paths from there. The last two tests are a pair: the
// parent starts this program again to run the child test alone.
class RecordingShell : public ShellOpener {
public:
    explicit RecordingShell(QStringList* revealed) : m_revealed(revealed) {}
    bool openFolder(const QString& folder) override {
        m_revealed->append("folder:" + folder);
        return true;
    }
    bool startProgram(const QString& program, const QStringList&) override {
        m_revealed->append("program:" + program);
        return true;
    }
    bool revealFile(const QString& path) override {
        m_revealed->append(path);
        return true;
    }

private:
    QStringList* m_revealed;
};

// The five bytes written here are the size that LogFilesNewestFirstAndShared expects. A failed
// assert leaves just this helper, not the calling test.
void touch(const QString& path, const QDateTime& when) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("line\n");
    file.flush(); // before the time is set, or closing would set it again
    ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
}

TEST(RootHousekeeping, LogFilesNewestFirstAndShared) {
    OpsRun run;
    TarvelController& c = run.controller();
    QStringList revealed;
    c.setShellOpener(std::make_unique<RecordingShell>(&revealed));
    const QString logs = QDir::current().filePath("logs");
    const QDateTime now = QDateTime::currentDateTime();
    // The times fix the order: b.log.old lies an hour ahead, so it comes before this run's own
    // log, and a.log an hour back, so it comes last. notes.txt is the newest and would lead the
    // list if its name did not rule it out.
    touch(logs + "/a.log", now.addSecs(-3600));
    touch(logs + "/b.log.old", now.addSecs(3600));
    touch(logs + "/notes.txt", now.addSecs(7200));

    QVariantList rows;
    ASSERT_TRUE(QMetaObject::invokeMethod(&c, "logFiles", Q_RETURN_ARG(QVariantList, rows)));
    ASSERT_GE(rows.size(), 3); // with this run's own log file
    QStringList names;
    for (const QVariant& row : rows) names << row.toMap()["name"].toString();
    EXPECT_EQ(names.first(), "b.log.old");
    EXPECT_EQ(names.last(), "a.log");
    EXPECT_FALSE(names.contains("notes.txt"));
    const QVariantMap newest = rows.first().toMap();
    EXPECT_EQ(newest["size"].typeId(), QMetaType::LongLong);
    EXPECT_EQ(newest["size"].toLongLong(), 5);
    EXPECT_EQ(newest["day"].toString(), QLocale(QLocale::English).toString(now.addSecs(3600), "dd MMMM yyyy"));
    EXPECT_EQ(newest["time"].toString(), QLocale(QLocale::English).toString(now.addSecs(3600), "HH:mm:ss"));

    QSignalSpy keystore(&c, &TarvelController::exportImportKeystore);
    ASSERT_TRUE(QMetaObject::invokeMethod(&c, "shareLogs", Q_ARG(QString, "gone.log")));
    // The refusal arrives within the call, over the keystore signal, and the shell is not asked.
    ASSERT_EQ(keystore.size(), 1);
    EXPECT_EQ(keystore.at(0).at(0).toString(), "No logs found");
    EXPECT_TRUE(revealed.isEmpty());

    ASSERT_TRUE(QMetaObject::invokeMethod(&c, "shareLogs"));
    ASSERT_TRUE(QMetaObject::invokeMethod(&c, "shareLogs", Q_ARG(QString, "a.log")));
    EXPECT_EQ(revealed, (QStringList{QFileInfo(logs + "/b.log.old").absoluteFilePath(),
                                     QFileInfo(logs + "/a.log").absoluteFilePath()}));
}

TEST(RootHousekeeping, NoLogsFolder) {
    OpsRun run;
    TarvelController& c = run.controller();
    QStringList revealed;
    c.setShellOpener(std::make_unique<RecordingShell>(&revealed));
    ASSERT_TRUE(QDir("logs").removeRecursively());
    // Holds one entry beforehand, so an empty result must come from the call.
    QVariantList rows{1};
    ASSERT_TRUE(QMetaObject::invokeMethod(&c, "logFiles", Q_RETURN_ARG(QVariantList, rows)));
    EXPECT_TRUE(rows.isEmpty());
    QSignalSpy keystore(&c, &TarvelController::exportImportKeystore);
    ASSERT_TRUE(QMetaObject::invokeMethod(&c, "shareLogs"));
    ASSERT_EQ(keystore.size(), 1);
    EXPECT_EQ(keystore.at(0).at(0).toString(), "No logs found");
    EXPECT_TRUE(revealed.isEmpty());
}

TEST(RootHousekeeping, ChangeDataFolderWithTheFakePrompt) {
    OpsRun run;
    TarvelController& c = run.controller();
    const QString configured = DataPathConfig::configuredRoot();
    const test_support::TempDir other;
    const QString picked = QString::fromStdString(other.path().string());
    QString answer = "unset";
    // Installs a prompt that answers at once, runs the change and takes the prompt away again, so
    // no answer carries over to a later call.
    const auto ask = [&](const QString& folder) {
        DataPathConfig::setFolderPrompt([folder] { return folder; });
        EXPECT_TRUE(QMetaObject::invokeMethod(&c, "changeDataFolder", Q_RETURN_ARG(QString, answer)));
        DataPathConfig::setFolderPrompt({});
    };
    ask(QString()); // cancelled
    EXPECT_TRUE(answer.isEmpty());
    // Picking the folder already in use counts as no change and gives an empty answer, like a
    // cancel.
    ask(configured);
    EXPECT_TRUE(answer.isEmpty());

    // A folder whose data directory cannot be made records nothing.
    QFile blocker(picked + "/public-data");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QVariant storedBefore = QSettings().value("dataRootPath");
    ask(picked);
    EXPECT_TRUE(answer.isEmpty());
    EXPECT_EQ(QSettings().value("dataRootPath"), storedBefore);

    ASSERT_TRUE(QFile::remove(picked + "/public-data"));
    ask(picked);
    EXPECT_EQ(answer, picked);
    EXPECT_EQ(QSettings().value("dataRootPath").toString(), picked);
    // The running process keeps its directory.
    EXPECT_EQ(QDir::currentPath(), run.dataDir());
}

TEST(RootHousekeeping, ClearDataWipesOnceTheNodeHasStopped) {
    OpsRun run;
    TarvelController& c = run.controller();
    QFile keep(QDir::current().filePath("some-data"));
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.close();
    // Set first, so that its absence after clearData shows it was removed. The setting goes within
    // the call, the files once destroy() has stopped the node.
    QSettings().setValue("dataRootPath", run.root().path().c_str());
    ASSERT_TRUE(QMetaObject::invokeMethod(&c, "clearData"));
    // Nothing goes while the node runs.
    EXPECT_TRUE(QFileInfo::exists(run.dataDir() + "/some-data"));
    EXPECT_FALSE(QSettings().contains("dataRootPath"));
    run.destroy();
    EXPECT_FALSE(QFileInfo::exists(run.dataDir() + "/some-data"));
    EXPECT_TRUE(QFileInfo::exists(run.dataDir() + "/logs"));
}

// Run in a child (below): closeApp, then a shutdown that hangs.
TEST(RootHousekeeping, ChildCloseAppThenHang) {
    // Without this guard, a normal run of all tests would call closeApp and sit in the sleep below
    // until its own process was ended.
    if (qEnvironmentVariable("MIRELK_TEST_CLOSE_CHILD") != "1") GTEST_SKIP() << "runs as a child of CloseAppEndsAHungShutdown";
    OpsRun run;
    ASSERT_TRUE(QMetaObject::invokeMethod(&run.controller(), "closeApp"));
    // The event loop would have quit; the shutdown hangs here instead.
    std::this_thread::sleep_for(std::chrono::seconds(60));
    FAIL() << "the watchdog did not end the process";
}

TEST(RootHousekeeping, CloseAppEndsAHungShutdown) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("MIRELK_TEST_CLOSE_CHILD", "1");
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    QElapsedTimer clock;
    clock.start();
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=RootHousekeeping.ChildCloseAppThenHang")});
    ASSERT_TRUE(child.waitForStarted());
    // The limit of 40 seconds is below the child's sleep of 60, so a child that outlasts the
    // watchdog fails here.
    ASSERT_TRUE(child.waitForFinished(40000));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    // Code 0 and a normal exit rule out a crash or a kill, and also the FAIL line, which would
    // give a non-zero code.
    EXPECT_EQ(child.exitCode(), 0);
    // The watchdog gives a shutdown time to finish: the child has to last close to ten seconds.
    EXPECT_GE(clock.elapsed(), 9500);
}

} // namespace
