// Showing a file: the file manager's ShowItems on a private message bus,
// else its folder through xdg-open.

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDir>
#include <QElapsedTimer>
#include <QStringList>
#include <QUrl>

#include <gtest/gtest.h>

#include "SRC/shell/xdg_shell_opener.h"
#include "support/private_session_bus.h"
#include "support/temp_dir.h"

namespace {

class FakeFileManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    QList<QStringList> shown;
    QStringList startupIds;

public slots:
    void ShowItems(const QStringList& uris, const QString& startupId) {
        shown << uris;
        startupIds << startupId;
    }
};

// The real opener with program starts recorded, not made.
class RecordingXdgShellOpener : public XdgShellOpener {
public:
    using XdgShellOpener::XdgShellOpener;
    QList<QStringList> started;
    bool startProgram(const QString& program, const QStringList& arguments) override {
        started << (QStringList{program} + arguments);
        return true;
    }
};

template <typename Done>
bool waitFor(Done done) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 20000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return done();
}

QString text(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

} // namespace

TEST(FileManager, RevealShowsTheFileInTheFileManager) {
    test_support::PrivateSessionBus bus;
    if (!bus.running()) GTEST_SKIP() << "dbus-daemon is not available";
    const test_support::TempDir dir;
    const QString file = text(dir / "logs folder/run 1.log");

    QDBusConnection managerBus = bus.connect(QStringLiteral("manager"));
    FakeFileManager manager;
    ASSERT_TRUE(managerBus.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &manager,
                                          QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(managerBus.registerService(QStringLiteral("org.freedesktop.FileManager1")));

    RecordingXdgShellOpener opener(bus.connect(QStringLiteral("client")));
    // A path and the file: URL QML gives for it name the same item.
    EXPECT_TRUE(opener.revealFile(file));
    EXPECT_TRUE(opener.revealFile(QUrl::fromLocalFile(file).toString()));
    ASSERT_TRUE(waitFor([&] { return manager.shown.size() == 2; }));
    const QStringList expected{QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded)};
    EXPECT_EQ(manager.shown.at(0), expected);
    EXPECT_EQ(manager.shown.at(1), expected);
    EXPECT_TRUE(expected.first().contains(QStringLiteral("logs%20folder/run%201.log")));
    EXPECT_EQ(manager.startupIds, QStringList({QString(), QString()}));
    // Give a wrongly taken fallback the time to show itself.
    QElapsedTimer pause;
    pause.start();
    while (pause.elapsed() < 300) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(opener.started.isEmpty());
}

TEST(FileManager, WithoutAFileManagerTheFolderIsOpened) {
    const test_support::TempDir dir;
    const QString file = text(dir / "logs/run.log");
    const QStringList expected{QStringLiteral("xdg-open"), text(dir / "logs")};

    // No session bus at all: the folder at once.
    {
        RecordingXdgShellOpener opener(
            QDBusConnection::connectToBus(QStringLiteral("unix:path=") + text(dir / "no-bus"), QStringLiteral("none")));
        EXPECT_TRUE(opener.revealFile(file));
        EXPECT_EQ(opener.started, QList<QStringList>{expected});
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("none"));

    // A bus without a file manager: the folder once the bus says so.
    test_support::PrivateSessionBus bus;
    if (!bus.running()) GTEST_SKIP() << "dbus-daemon is not available";
    RecordingXdgShellOpener opener(bus.connect(QStringLiteral("client")));
    EXPECT_TRUE(opener.revealFile(file));
    ASSERT_TRUE(waitFor([&] { return !opener.started.isEmpty(); }));
    EXPECT_EQ(opener.started, QList<QStringList>{expected});
}

TEST(FileManager, APendingRequestEndsWithTheOpener) {
    test_support::PrivateSessionBus bus;
    if (!bus.running()) GTEST_SKIP() << "dbus-daemon is not available";
    {
        RecordingXdgShellOpener opener(bus.connect(QStringLiteral("client")));
        EXPECT_TRUE(opener.revealFile(QStringLiteral("/tmp/x/y.log")));
    }
    // The error answer comes after the opener is gone and must reach nothing
    // (a use after free would end the process under the sanitizer).
    QElapsedTimer pause;
    pause.start();
    while (pause.elapsed() < 500) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    SUCCEED();
}

#include "file_manager_test.moc"
