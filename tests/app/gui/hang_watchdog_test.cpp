// The window cases' watchdog (support/hang_watchdog.h) on a case that hangs,
// run as a child process of this program with a short limit: its output
// holds the stacks of each of its threads at the place they wait, the main
// thread's first, and of the program it started; that program is ended
// with it, and the run fails naming the case. The process's age counts from
// its start.

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include "gui_harness.h"
#include "support/hang_watchdog.h"

namespace {

std::mutex g_never;
std::condition_variable g_neverNotified;

// Where the case's threads wait for good; by name in the stacks.
[[gnu::noinline]] void workerWaitsForever() {
    std::unique_lock lock(g_never);
    g_neverNotified.wait(lock, [] { return false; });
}

[[gnu::noinline]] void caseWaitsForever() {
    for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
}

} // namespace

// The hanging half, in a child of the case below.
TEST(HangWatchdog, ChildHangs) {
    if (qEnvironmentVariable("MIRELK_TEST_HANG_CHILD") != "1") GTEST_SKIP() << "runs as a child of TheStacksOfAHungCase";
    using namespace std::chrono_literals;
    // How long this process has run, and how long since its main() began:
    // the loading of the program came before that.
    const auto now = std::chrono::steady_clock::now();
    const auto us = [](auto span) {
        return static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(span).count());
    };
    std::printf("AGE %lld MAIN %lld\n", us(now - test_support::HangWatchdog::processStart()),
                us(now - gui_test::mainStart()));
    test_support::HangWatchdog watchdog(std::chrono::steady_clock::now(), 50s, 44s, 2s);
    watchdog.OnTestStart(*::testing::UnitTest::GetInstance()->current_test_info());
    QProcess sleeper;
    sleeper.start(QStringLiteral("sleep"), {QStringLiteral("600")});
    ASSERT_TRUE(sleeper.waitForStarted());
    std::printf("SLEEPER %lld\n", static_cast<long long>(sleeper.processId()));
    std::fflush(stdout);
    std::thread worker(workerWaitsForever);
    caseWaitsForever();
    worker.join();
}

TEST(HangWatchdog, TheStacksOfAHungCase) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("MIRELK_TEST_HANG_CHILD", "1");
    // This process's X server: one the child started from this process's
    // namespace would not be reachable from the child's own.
    env.insert("MIRELK_GUI_DISPLAY", qEnvironmentVariable("DISPLAY"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    const auto started = std::chrono::steady_clock::now();
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=HangWatchdog.ChildHangs")});
    ASSERT_TRUE(child.waitForStarted());
    const qint64 pid = child.processId();
    ASSERT_TRUE(child.waitForFinished(120000)) << child.readAll().toStdString();
    const QString output = QString::fromUtf8(child.readAll());
    const std::string shown = output.toStdString();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << shown;
    EXPECT_EQ(child.exitCode(), 1) << shown;
    // The process's age as the watchdog counts it: from its start, not from
    // its main().
    const QRegularExpressionMatch age = QRegularExpression(QStringLiteral("AGE (\\d+) MAIN (\\d+)")).match(output);
    ASSERT_TRUE(age.hasMatch()) << shown;
    EXPECT_GT(age.captured(1).toLongLong(), age.captured(2).toLongLong()) << shown;
    EXPECT_LE(age.captured(1).toLongLong(),
              std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started).count())
        << shown;

    EXPECT_TRUE(output.contains(QStringLiteral("=== HangWatchdog.ChildHangs still runs after 6 s, near its limit of 50 s")))
        << shown;
    // Its own stacks, each thread where it waits.
    EXPECT_TRUE(output.contains(QStringLiteral("--- process %1: ").arg(pid))) << shown;
    EXPECT_TRUE(output.contains(QStringLiteral("caseWaitsForever"))) << shown;
    EXPECT_TRUE(output.contains(QStringLiteral("workerWaitsForever"))) << shown;
    // The main thread, where a hung case mostly waits, first; the lines gdb
    // writes for each thread it finds are left out.
    const qsizetype own = output.indexOf(QStringLiteral("--- process %1: ").arg(pid));
    const qsizetype firstStack = output.indexOf(QStringLiteral("\nThread "), own);
    ASSERT_GE(firstStack, 0) << shown;
    const qsizetype secondStack = output.indexOf(QStringLiteral("\nThread "), firstStack + 1);
    ASSERT_GT(secondStack, firstStack) << shown;
    EXPECT_TRUE(output.mid(firstStack, secondStack - firstStack).contains(QStringLiteral("caseWaitsForever"))) << shown;
    EXPECT_FALSE(output.contains(QStringLiteral("[New LWP"))) << shown;
    EXPECT_FALSE(output.contains(QStringLiteral("did not finish in time"))) << shown;
    // The program it started, then ended with it.
    const QRegularExpressionMatch sleeper = QRegularExpression(QStringLiteral("SLEEPER (\\d+)")).match(output);
    ASSERT_TRUE(sleeper.hasMatch()) << shown;
    const QRegularExpressionMatch sleeperStacks =
        QRegularExpression(QStringLiteral("--- process %1: \\S*sleep 600 *\n([^-]|-(?!-- process))*")
                               .arg(sleeper.captured(1)))
            .match(output);
    ASSERT_TRUE(sleeperStacks.hasMatch()) << shown;
    EXPECT_TRUE(sleeperStacks.captured(0).contains(QStringLiteral("nanosleep"))) << shown;
    EXPECT_TRUE(output.contains(QStringLiteral("=== end of the stacks of HangWatchdog.ChildHangs"))) << shown;
    EXPECT_TRUE(output.contains(QStringLiteral("[  FAILED  ] HangWatchdog.ChildHangs hung"))) << shown;
    // Killed by it: gone, or a zombie until whoever took it over reaps it.
    const QString sleeperStat = QStringLiteral("/proc/%1/stat").arg(sleeper.captured(1));
    bool gone = false;
    for (int i = 0; i < 100 && !gone; ++i) {
        QFile stat(sleeperStat);
        gone = !stat.open(QIODevice::ReadOnly) || QString::fromLatin1(stat.readAll()).section(QLatin1Char(')'), -1).trimmed().startsWith(QLatin1Char('Z'));
        if (!gone) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_TRUE(gone) << "the program the case started still runs";
}
