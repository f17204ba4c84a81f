/*
 * Runs the program's start-up object, GuiStartup, in the test process and checks what it leaves
 * behind: the first window, the controller, the QML context, the current folder and the instance
 * lock. The fixture clears the stored settings and the data root variable, so a case that calls
 * useRoot() before prepare() starts configured and one that does not is asked for a folder.
 * prepare() sets up the engine and its context, load() brings up the first window, and the node
 * then finishes its set-up while spinUntil waits. A forked process plays the other instance by
 * holding the lock file. The last test needs neither fixture nor window and checks one environment
 * variable.
 */
#include <cstdlib>
#include <string>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSysInfo>
#include <QTimer>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include "SRC/TarvelController.h"
#include "SRC/client/app_controller.h"
#include "SRC/client/client_controller.h"
#include "SRC/data_path_config.h"
#include "SRC/client/gui_startup.h"
#include "SRC/shell/single_instance_lock.h"
#include "gui_harness.h"
#include "support/temp_dir.h"

using gui_test::spinUntil;

namespace {

// Holds the single-instance lock of a folder in another process, as a
// running instance does, until the object goes.
class ForeignLock {
public:
    // The child takes the lock and reports one byte through a pipe, so the constructor returns
    // only once the outcome is known. The folder is made first because O_CREAT creates the file
    // but not its parents, and the path is encoded before the fork so that the child needs only
    // plain system calls.
    explicit ForeignLock(const QString& dir) {
        QDir().mkpath(dir);
        const QByteArray path = QFile::encodeName(dir + "/" + SingleInstanceLock::kFileName);
        int ready[2];
        if (::pipe(ready) != 0) return;
        m_pid = ::fork();
        if (m_pid == 0) {
            const int fd = ::open(path.constData(), O_RDWR | O_CREAT, 0644);
            // Without LOCK_NB this waits for a present holder, and the parent's read waits with
            // it, so the folder should be free when the object is made.
            const char ok = (fd >= 0 && ::flock(fd, LOCK_EX) == 0) ? 1 : 0;
            [[maybe_unused]] const ssize_t w = ::write(ready[1], &ok, 1);
            // The child must never return into the test program it is a copy of. Staying here also
            // keeps the descriptor open, and with it the lock, until SIGKILL.
            for (;;) ::pause();
        }
        ::close(ready[1]);
        char ok = 0;
        // With the parent's write end closed, a child that dies without reporting gives end of
        // file, so read returns 0 instead of blocking. A failed fork ends the same way, and m_held
        // stays false.
        m_held = ::read(ready[0], &ok, 1) == 1 && ok == 1;
        ::close(ready[0]);
    }
    ~ForeignLock() {
        // The guard matters: kill() with -1 would signal every process the user may signal, and
        // with 0 the whole process group.
        if (m_pid <= 0) return;
        ::kill(m_pid, SIGKILL);
        // Waiting reaps the child and makes sure it has ended, so the lock is released by the time
        // the destructor returns.
        int status = 0;
        ::waitpid(m_pid, &status, 0);
    }
    bool held() const { return m_held; }

private:
    pid_t m_pid = -1;
    bool m_held = false;
};

// Null both when the property was never set and when its value is no QObject; contextValue() tells
// the two apart.
QObject* contextObject(GuiStartup& startup, const char* name) {
    return startup.engine()->rootContext()->contextProperty(QString::fromLatin1(name)).value<QObject*>();
}

// An invalid variant means the property was never set. Tests of a false flag check isValid() as
// well, because toBool() on an invalid variant is false too.
QVariant contextValue(GuiStartup& startup, const char* name) {
    return startup.engine()->rootContext()->contextProperty(QString::fromLatin1(name));
}

// Roots are counted in the engine's order, so index 1 is a second document loaded after the first.
// Null for an index past the end or a root that is no window.
QQuickWindow* window(GuiStartup& startup, int index = 0) {
    const QList<QObject*> roots = startup.engine()->rootObjects();
    return index < roots.size() ? qobject_cast<QQuickWindow*>(roots.at(index)) : nullptr;
}

class Startup : public ::testing::Test {
protected:
    // Skipping returns from here at once, so without an X server the settings stay untouched.
    // Otherwise no folder chosen by an earlier test, in the settings or the environment, carries
    // over.
    void SetUp() override {
        if (!gui_test::xAvailable()) GTEST_SKIP() << "no X server";
        QSettings().clear();
        ::unsetenv("TARVEL_DATA_ROOT");
    }
    // Has to come before prepare(), which already makes the controller when a root is configured.
    // The variable outlives the test, and the next SetUp removes it.
    void useRoot() { ::setenv("TARVEL_DATA_ROOT", m_root.path().c_str(), 1); }
    QString root() const { return QString::fromStdString(m_root.path().string()); }
    // The lock file and the process's current folder belong here, one level below the root: a root
    // of /tmp/x gives /tmp/x/public-data.
    QString dataDir() const { return root() + "/public-data"; }

    test_support::TempDir m_root;
};

} // namespace

// --- The three start states ---------------------------------------------------

enum class StartState { LockedElsewhere, NoRoot, Configured };

class StartStates : public Startup, public ::testing::WithParamInterface<StartState> {};

TEST_P(StartStates, FirstWindowAndController) {
    // Declared before the GuiStartup so that it is destroyed after it: the lock stays held for the
    // start-up's whole life.
    std::unique_ptr<ForeignLock> foreign;
    if (GetParam() != StartState::NoRoot) useRoot();
    if (GetParam() == StartState::LockedElsewhere) {
        foreign = std::make_unique<ForeignLock>(dataDir());
        ASSERT_TRUE(foreign->held());
    }
    GuiStartup startup;
    startup.prepare();
    startup.load();

    switch (GetParam()) {
    // Nothing of the normal start may exist here: the file picker is not merely null, its context
    // property was never set.
    case StartState::LockedElsewhere:
        EXPECT_EQ(startup.firstWindow(), GuiStartup::FirstWindow::Message);
        EXPECT_EQ(startup.controller(), nullptr);
        EXPECT_EQ(contextObject(startup, "tarvelController"), nullptr);
        EXPECT_FALSE(contextValue(startup, "filePicker").isValid());
        ASSERT_NE(window(startup), nullptr);
        EXPECT_EQ(window(startup)->objectName(), "messageWindow");
        break;
    case StartState::NoRoot: {
        EXPECT_EQ(startup.firstWindow(), GuiStartup::FirstWindow::SelectRoot);
        EXPECT_EQ(startup.controller(), nullptr);
        EXPECT_EQ(contextValue(startup, "defaultDataRoot").toString(), DataPathConfig::defaultRoot());
        EXPECT_NE(contextObject(startup, "filePicker"), nullptr);
        QQuickWindow* select = window(startup);
        ASSERT_NE(select, nullptr);
        EXPECT_EQ(select->objectName(), "selectRootWindow");
        auto* field = select->findChild<QObject*>("folderField");
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->property("text").toString(), DataPathConfig::defaultRoot());

        // The user picks a folder of the test's own.
        field->setProperty("text", root());
        // The call runs directly, as the window lives in this thread, so the controller is
        // expected right after it without a wait.
        QMetaObject::invokeMethod(select, "accept");
        ASSERT_NE(startup.controller(), nullptr);
        EXPECT_EQ(contextObject(startup, "tarvelController"), startup.controller());
        EXPECT_EQ(QSettings().value("dataRootPath").toString(), root());
        EXPECT_EQ(QDir::currentPath(), dataDir());
        EXPECT_TRUE(SingleInstanceLock::forGui().holds(dataDir()));
        // The main window may come as a second root beside the selection window or take its place
        // as the first; either ends the wait.
        ASSERT_TRUE(spinUntil([&] { return window(startup, 1) != nullptr || window(startup, 0) != select; }));
        const QList<QObject*> roots = startup.engine()->rootObjects();
        EXPECT_EQ(roots.last()->objectName(), "mainWindow");
        EXPECT_FALSE(select->isVisible());
        // Another choice makes no second controller.
        TarvelController* first = startup.controller();
        startup.appController()->onFolderSelected(root());
        EXPECT_EQ(startup.controller(), first);
        break;
    }
    case StartState::Configured:
        EXPECT_EQ(startup.firstWindow(), GuiStartup::FirstWindow::Main);
        ASSERT_NE(startup.controller(), nullptr);
        EXPECT_EQ(contextObject(startup, "tarvelController"), startup.controller());
        EXPECT_NE(contextObject(startup, "filePicker"), nullptr);
        EXPECT_EQ(QDir::currentPath(), dataDir());
        EXPECT_TRUE(SingleInstanceLock::forGui().holds(dataDir()));
        ASSERT_NE(window(startup), nullptr);
        EXPECT_EQ(window(startup)->objectName(), "mainWindow");
        break;
    }
    // The locked state has no controller and skips this. In the other two a controller object
    // alone is not enough: its node has to finish its set-up.
    if (startup.controller()) {
        EXPECT_TRUE(spinUntil([&] { return startup.controller()->nodeInitialised(); }));
    }
}

// The last argument turns each state into the test's name suffix, such as
// FirstWindowAndController/NoRoot, instead of an index. The return after the switch covers values
// outside the enumerators.
INSTANTIATE_TEST_SUITE_P(Startup, StartStates,
                         ::testing::Values(StartState::LockedElsewhere, StartState::NoRoot, StartState::Configured),
                         [](const ::testing::TestParamInfo<StartState>& state) {
                             switch (state.param) {
                             case StartState::LockedElsewhere: return std::string("LockedElsewhere");
                             case StartState::NoRoot: return std::string("NoRoot");
                             case StartState::Configured: return std::string("Configured");
                             }
                             return std::string();
                         });

// A folder chosen in the selection window that another instance holds shows
// the message window and makes no controller.
TEST_F(Startup, ChosenFolderLockedElsewhere) {
    GuiStartup startup;
    startup.prepare();
    startup.load();
    ASSERT_EQ(startup.firstWindow(), GuiStartup::FirstWindow::SelectRoot);
    // The lock is taken only after the selection window is up, so the folder has to be checked
    // when it is chosen, not just at the start.
    ForeignLock foreign(dataDir());
    ASSERT_TRUE(foreign.held());
    startup.appController()->onFolderSelected(root());
    EXPECT_EQ(startup.controller(), nullptr);
    EXPECT_EQ(startup.firstWindow(), GuiStartup::FirstWindow::Message);
    EXPECT_EQ(startup.engine()->rootObjects().last()->objectName(), "messageWindow");
}

// --- What QML receives -------------------------------------------------------

TEST_F(Startup, ContextPropertiesTypesAndProviders) {
    useRoot();
    // Stored as true on purpose: prepare() has to put it back to false, which is checked below in
    // the settings and in the context.
    QSettings().setValue("softwareRendering", true);
    GuiStartup startup;
    startup.prepare();

    EXPECT_EQ(QCoreApplication::applicationName(), "MirelkVpn");
    EXPECT_EQ(QCoreApplication::organizationName(), "Velmor Group");
    EXPECT_FALSE(QGuiApplication::windowIcon().isNull());
    EXPECT_FALSE(QSettings().value("softwareRendering").toBool());
    EXPECT_TRUE(contextValue(startup, "isSoftwareRendering").isValid());
    EXPECT_FALSE(contextValue(startup, "isSoftwareRendering").toBool());
    EXPECT_FALSE(contextValue(startup, "isTablet").toBool());
    EXPECT_TRUE(contextValue(startup, "isMessenger").isValid());
    EXPECT_FALSE(contextValue(startup, "isMessenger").toBool());
    for (const char* name : {"walletUriParser", "qrShare", "statusBarHelper", "screenBrightness", "filePicker",
                             "tarvelController"})
        EXPECT_NE(contextObject(startup, name), nullptr) << name;
    // The engine as parent ties the object's life to it, so nobody else has to delete it.
    EXPECT_EQ(contextObject(startup, "walletUriParser")->parent(), startup.engine());
    EXPECT_EQ(contextObject(startup, "qrShare")->parent(), startup.engine());
    // The default folder is offered only to the selection window; with a root configured the
    // property is not set at all.
    EXPECT_FALSE(contextValue(startup, "defaultDataRoot").isValid());
    for (const char* provider : {"blurhash", "qr", "QZXing"})
        EXPECT_NE(startup.engine()->imageProvider(provider), nullptr) << provider;

    // One inline document uses every registered type at once. A missing module or type makes
    // create() return null, and errorString() then names the culprit.
    QQmlComponent component(startup.engine());
    component.setData(R"(
        import QtQml
        import Mirelk 1.0
        import QWindowKit 1.0
        import QZXing 3.3
        QtObject {
            property var singletons: [Colors, UiSettings, Montserrat, IcoMoon, Utils]
            property var objects: [menu, onboarding, tooltip, status, picker, generator, agent, zxing, filter]
            property int connected: ConnectStatus.Connected
            property MenuSelector menu: MenuSelector {}
            property Onboarding onboarding: Onboarding {}
            property Tooltip tooltip: Tooltip {}
            property ConnectStatus status: ConnectStatus {}
            property ImagePicker picker: ImagePicker {}
            property QrCodeGenerator generator: QrCodeGenerator {}
            property WindowAgent agent: WindowAgent {}
            property QZXing zxing: QZXing {}
            property QZXingFilter filter: QZXingFilter {}
            property string decoded: zxing.decodeImageQML(null)
        }
    )",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    ASSERT_NE(object, nullptr) << component.errorString().toStdString();
    int present = 0;
    // Adds 1 for each entry that holds a live object, so the sum must equal the length of the list
    // in the document: five singletons here, nine instances below.
    for (const QVariant& v : object->property("singletons").toList()) present += v.value<QObject*>() != nullptr;
    EXPECT_EQ(present, 5);
    present = 0;
    for (const QVariant& v : object->property("objects").toList()) present += v.value<QObject*>() != nullptr;
    EXPECT_EQ(present, 9);
    EXPECT_EQ(object->property("connected").toInt(), 2);
    EXPECT_TRUE(object->property("decoded").toString().isEmpty());
    object.reset();
    EXPECT_TRUE(spinUntil([&] { return startup.controller()->nodeInitialised(); }));
}

TEST_F(Startup, DocumentThatFailsEndsTheLoopWithMinusOne) {
    useRoot();
    GuiStartup startup;
    startup.prepare();
    startup.engine()->load(QUrl("qrc:/UI/NoSuchDocument.qml"));
    // Ends a loop that the failed document did not stop. The 99 differs from the expected -1, so a
    // timeout fails the test instead of hanging it.
    QTimer::singleShot(20000, [] { QCoreApplication::exit(99); });
    EXPECT_EQ(startup.exec(), -1);
}

// --- The main window on screen -------------------------------------------------

TEST_F(Startup, MainWindowIsDrawnBeforeAndAfterTheNode) {
    useRoot();
    GuiStartup startup;
    startup.prepare();
    startup.load();
    QQuickWindow* main = window(startup);
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(spinUntil([&] { return main->isExposed(); }));
    // The login page covers the content until a sign-in: its waiter while
    // the node starts, then (no profile on this root) the sign-in card.
    const QColor background("#0D0A20");
    // Several items can share an object name, so the first visible one counts. An empty rectangle
    // means that none is shown, which the waits below use as their test for a screen that is gone.
    const auto areaOf = [&](const char* name) {
        for (QQuickItem* item : main->findChildren<QQuickItem*>(QString::fromLatin1(name)))
            if (item->isVisible()) return item->mapRectToScene(item->boundingRect()).toAlignedRect();
        return QRect();
    };
    // The wait's result is dropped: after 10 seconds the last picture is saved and returned all
    // the same, and the caller's own notBlank check decides.
    const auto grab = [&](const char* name, const char* shown) {
        QImage image;
        spinUntil([&] {
            image = main->grabWindow();
            return gui_test::notBlank(image, areaOf(shown), background);
        }, 10000);
        image.save(QString(MIRELK_GUI_OUTPUT) + "/" + name + ".png");
        return image;
    };

    // An empty root's node may be up before the window is exposed.
    const char* first = areaOf("loginWaiterLogo").isEmpty() ? "cardTitle" : "loginWaiterLogo";
    ASSERT_FALSE(areaOf(first).isEmpty()) << "the login page's waiter or its card";
    EXPECT_TRUE(gui_test::notBlank(grab("main_window_starting", first), areaOf(first), background));
    EXPECT_EQ(main->property("title").toString(), "Mirelk VPN");
    EXPECT_EQ(main->property("versionStr").toString(), "version 0.5.2.5 " + QSysInfo::buildCpuArchitecture());
    ASSERT_TRUE(spinUntil([&] { return startup.controller()->nodeInitialised(); }));
    // Both halves are needed: the card has to be shown and the waiter gone, or a picture taken
    // midway could hold both.
    ASSERT_TRUE(spinUntil([&] { return !areaOf("cardTitle").isEmpty() && areaOf("loginWaiterLogo").isEmpty(); }))
        << "the card once the node is up";
    EXPECT_TRUE(gui_test::notBlank(grab("main_window_initialised", "cardTitle"), areaOf("cardTitle"), background));
    // The window reads the real client controller once it is published.
    auto* ui = contextObject(startup, "uiController");
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(ui->property("hasNode").toBool());
}

// After the loop: the windows go first, then the controller with its node.
TEST_F(Startup, ShutdownOrder) {
    useRoot();
    auto startup = std::make_unique<GuiStartup>();
    startup->prepare();
    startup->load();
    ASSERT_TRUE(spinUntil([&] { return startup->controller()->nodeInitialised(); }));
    // A QPointer turns null when its object is destroyed, so both can be asked after shutdown()
    // without touching freed memory.
    QPointer<QObject> main(startup->engine()->rootObjects().first());
    QPointer<QObject> ui(startup->controller()->uiController());
    bool windowGoneFirst = false;
    // The order is sampled at the moment the client controller is destroyed: the flag becomes true
    // only if the window's pointer is already null by then.
    QObject::connect(ui.data(), &QObject::destroyed, [&] { windowGoneFirst = main.isNull(); });
    startup->shutdown();
    EXPECT_TRUE(main.isNull());
    EXPECT_TRUE(ui.isNull());
    EXPECT_TRUE(windowGoneFirst);
    // Destroying the object after an explicit shutdown() is part of the test: the second teardown
    // has to cope with what is already gone.
    startup.reset();
}

// A change to an idle window starts its frame at once; a delay the user set
// in the environment stays.
TEST(StartupProcess, AnIdleWindowsChangeStartsItsFrameAtOnceUnlessTheUserSetADelay) {
    const char* const name = "QT_QPA_UPDATE_IDLE_TIME";
    // Kept apart from the value because qgetenv gives an empty array both for an unset and for an
    // empty variable, and the restore at the end must tell them apart.
    const bool wasSet = qEnvironmentVariableIsSet(name);
    const QByteArray was = qgetenv(name);
    struct Case {
        const char* given;  // nullptr: not set
        const char* after;
    };
    // Unset becomes "0", while "7" stays "7". The given "0" looks the same as the default
    // afterwards, but shows that a set value passes through unchanged.
    for (const Case& c : {Case{nullptr, "0"}, Case{"7", "7"}, Case{"0", "0"}}) {
        if (c.given) qputenv(name, c.given);
        else qunsetenv(name);
        GuiStartup::prepareProcess();
        EXPECT_TRUE(qEnvironmentVariableIsSet(name)) << (c.given ? c.given : "unset");
        EXPECT_EQ(qgetenv(name), QByteArray(c.after)) << (c.given ? c.given : "unset");
    }
    if (wasSet) qputenv(name, was);
    else qunsetenv(name);
}
