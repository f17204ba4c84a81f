// The data folder prompt against a file chooser portal of the test's own on
// a private message bus.

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>

#include <gtest/gtest.h>

#include "SRC/shell/portal_folder_prompt.h"
#include "support/private_session_bus.h"
#include "support/temp_dir.h"

namespace {

// The chooser registers under this bus name and the path below, and the prompt finds it only if it
// calls the very same two.
constexpr const char* kPortal = "org.freedesktop.portal.Desktop";
constexpr const char* kPortalPath = "/org/freedesktop/portal/desktop";

// Folder and Cancel send one Response, SpoofedThenFolder sends two from different connections, and
// Silent returns a request handle but sends no Response.
enum class Answer { Folder, Cancel, SpoofedThenFolder, Silent };

// The portal's FileChooser: records the request and answers on the request
// object the caller's token names.
class FakeFileChooser : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.FileChooser")
public:
    // A QDBusConnection is a handle to a shared connection, so these copies send under the same
    // unique bus name as the caller's own objects.
    FakeFileChooser(QDBusConnection bus, QDBusConnection spoofer, Answer answer, QString folder)
        : m_bus(std::move(bus)), m_spoofer(std::move(spoofer)), m_answer(answer), m_folder(std::move(folder)) {}

    int calls = 0;
    QString title;
    QVariantMap options;

public slots:
    // Answers in two steps, as the portal does: the return value names the request object at once,
    // and the user's choice follows later as a Response signal on that object. Title and options
    // are kept for the test to check afterwards.
    QDBusObjectPath OpenFile(const QString& parentWindow, const QString& dialogTitle, const QVariantMap& dialogOptions) {
        (void)parentWindow;
        ++calls;
        title = dialogTitle;
        options = dialogOptions;
        // The request path is built from the caller's unique bus name without its colon and with
        // dots as underscores. A caller ":1.42" with handle_token "abc" gets
        // ".../request/1_42/abc". message() comes from QDBusContext and is valid only while a
        // D-Bus call is being handled.
        QString sender = message().service().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString handle = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2")
                                   .arg(sender, dialogOptions.value(QStringLiteral("handle_token")).toString());
        switch (m_answer) {
        case Answer::Folder:
            // The delay lets the method's reply leave before the signal. With this as the context
            // object, the timer is dropped if the chooser is destroyed first. The handle is copied
            // because the local is gone by then.
            QTimer::singleShot(20, this, [this, handle] { respond(m_bus, handle, 0, m_folder); });
            break;
        case Answer::Cancel:
            // Code 1 means the user cancelled; the empty folder keeps "uris" out of the results.
            QTimer::singleShot(20, this, [this, handle] { respond(m_bus, handle, 1, QString()); });
            break;
        case Answer::SpoofedThenFolder:
            // Another client on the bus answers first, on the same object.
            QTimer::singleShot(20, this, [this, handle] { respond(m_spoofer, handle, 0, QStringLiteral("/tmp/spoofed")); });
            // The real answer comes 380 ms after the spoofed one, so a prompt that accepts any
            // sender would already have returned /tmp/spoofed.
            QTimer::singleShot(400, this, [this, handle] { respond(m_bus, handle, 0, m_folder); });
            break;
        case Answer::Silent:
            break;
        }
        return QDBusObjectPath(handle);
    }

private:
    // Takes the connection as an argument so that the portal and the spoofer send an identical
    // signal, differing only in the sender's bus name.
    static void respond(QDBusConnection& bus, const QString& handle, uint code, const QString& folder) {
        QVariantMap results;
        if (!folder.isEmpty()) results.insert(QStringLiteral("uris"), QStringList{QUrl::fromLocalFile(folder).toString()});
        QDBusMessage signal =
            QDBusMessage::createSignal(handle, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
        // The code must stay a uint: the Response signal is declared with an unsigned 32-bit
        // number followed by a string-to-variant map.
        signal << code << results;
        bus.send(signal);
    }

    QDBusConnection m_bus;
    QDBusConnection m_spoofer;
    Answer m_answer;
    QString m_folder;
};

QString text(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

} // namespace

// Runs each kind of answer through a full registration, question and teardown on one private bus.
TEST(FolderPrompt, PortalAnswers) {
    test_support::PrivateSessionBus bus;
    if (!bus.running()) GTEST_SKIP() << "dbus-daemon is not available";
    const test_support::TempDir dir;
    const QString chosen = text(dir / "chosen folder");
    QDir().mkpath(chosen);

    struct Case {
        const char* name;
        Answer answer;
        QString expected;
    };
    const Case cases[] = {
        {"folder", Answer::Folder, chosen},
        {"cancel", Answer::Cancel, QString()},
        {"spoofed answer ignored", Answer::SpoofedThenFolder, chosen},
    };
    // Gives each case its own connection names and its own current folder, which therefore cannot
    // exist from an earlier case.
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++round;
        QDBusConnection portalBus = bus.connect(QStringLiteral("portal%1").arg(round));
        QDBusConnection spooferBus = bus.connect(QStringLiteral("spoofer%1").arg(round));
        QDBusConnection clientBus = bus.connect(QStringLiteral("client%1").arg(round));
        ASSERT_TRUE(portalBus.isConnected() && spooferBus.isConnected() && clientBus.isConnected());
        FakeFileChooser chooser(portalBus, spooferBus, c.answer, chosen);
        // The object goes up before the name, so a client that sees the name finds the object
        // behind it.
        ASSERT_TRUE(portalBus.registerObject(QString::fromLatin1(kPortalPath), &chooser, QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(portalBus.registerService(QString::fromLatin1(kPortal)));

        // The current folder does not exist yet: the prompt makes it.
        const QString current = text(dir / ("default root " + std::to_string(round)));
        PortalFolderPrompt prompt(clientBus);
        // The chooser lives in this same thread, so its slot and timers run only because ask()
        // processes events while it waits. A cancelled dialog gives an empty string.
        EXPECT_EQ(prompt.ask(current).toStdString(), c.expected.toStdString());

        EXPECT_EQ(chooser.calls, 1);
        EXPECT_EQ(chooser.title, QStringLiteral("Choose Mirelk data folder"));
        EXPECT_EQ(chooser.options.value(QStringLiteral("accept_label")).toString(), QStringLiteral("Use this folder"));
        EXPECT_TRUE(chooser.options.value(QStringLiteral("directory")).toBool());
        // The portal takes this path as bytes with a closing zero, not as a string: "/a" is sent
        // as three bytes.
        EXPECT_EQ(chooser.options.value(QStringLiteral("current_folder")).toByteArray(), current.toUtf8() + '\0');
        EXPECT_TRUE(QFileInfo(current).isDir());

        // The name has to be free again, since the next case registers it from another connection.
        portalBus.unregisterService(QString::fromLatin1(kPortal));
        portalBus.unregisterObject(QString::fromLatin1(kPortalPath));
    }
}

TEST(FolderPrompt, NoPortalOrNoBusGivesNothing) {
    const test_support::TempDir dir;
    const QString current = text(dir / "root");

    // A connection that could not be made: no session bus.
    const QDBusConnection none =
        QDBusConnection::connectToBus(QStringLiteral("unix:path=") + text(dir / "no-bus"), QStringLiteral("none"));
    // Nothing listens at that socket path, so this part needs no dbus-daemon and runs before the
    // skip below.
    ASSERT_FALSE(none.isConnected());
    EXPECT_TRUE(PortalFolderPrompt(none).ask(current).isEmpty());
    QDBusConnection::disconnectFromBus(QStringLiteral("none"));

    test_support::PrivateSessionBus bus;
    if (!bus.running()) GTEST_SKIP() << "dbus-daemon is not available";
    // A bus without a portal.
    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(PortalFolderPrompt(bus.connect(QStringLiteral("client"))).ask(current).isEmpty());
    // D-Bus calls time out after 25 seconds by default, so a 20-second limit tells the two apart.
    EXPECT_LT(timer.elapsed(), 20000); // an error, not the call's timeout

    // A portal that takes the request and then goes away.
    QDBusConnection portalBus = bus.connect(QStringLiteral("portal"));
    FakeFileChooser chooser(portalBus, portalBus, Answer::Silent, QString());
    ASSERT_TRUE(portalBus.registerObject(QString::fromLatin1(kPortalPath), &chooser, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(portalBus.registerService(QString::fromLatin1(kPortal)));
    // No Response will come from a Silent chooser, so losing the name is what has to end the wait.
    // The timer fires inside the event processing of ask() on the next line.
    QTimer::singleShot(300, &chooser, [&portalBus] { portalBus.unregisterService(QString::fromLatin1(kPortal)); });
    EXPECT_TRUE(PortalFolderPrompt(bus.connect(QStringLiteral("client2"))).ask(current).isEmpty());
    // Proves that the request did arrive, so the empty result is not just the missing-portal case
    // again.
    EXPECT_EQ(chooser.calls, 1);
}

#include "folder_prompt_test.moc"
