// The log pages as a developer reaches them in the main window before
// signing in, against the real root controller with its node on a fresh
// data root, under the tests' X server with a window manager: the login
// card's developer button opens its pop-up, "Logs" shows the viewer, which
// fills with what the program logs from then on and finds it by search;
// "Export logs" lists the run's log file as the latest, and a click on it
// hands that file to the desktop (recorded here, not opened).

#include <memory>
#include <string>

#include <QDir>
#include <QFileInfo>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>

#include <gtest/gtest.h>

#include "SRC/TarvelController.h"
#include "SRC/data_path_config.h"
#include "SRC/shell/shell_opener.h"
#include "gui_harness.h"
#include "support/temp_dir.h"
#include "utils/logs_manager.h"
#include "utils/system_info.h"
#include "window_input.h"
#include "window_run.h"

using gui_test::spinUntil;
using gui_test::DataRoot;
using gui_test::clickOn;

namespace {

// By the item tree, not the object tree: a Repeater's delegates and a
// pop-up's content are items of the window's overlay without being its
// objects' children.
QQuickItem* shownIn(QQuickItem* item, const QString& name) {
    if (!item || !item->isVisible()) return nullptr;
    if (item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = shownIn(child, name)) return found;
    return nullptr;
}

QQuickItem* shownItem(QQuickWindow* window, const char* name) {
    return shownIn(window->contentItem(), QString::fromLatin1(name));
}

bool clickOnShown(QQuickWindow* window, const char* name) {
    QQuickItem* item = nullptr;
    if (!spinUntil([&] { return (item = shownItem(window, name)) != nullptr; }, 20000)) return false;
    spinUntil([] { return false; }, 300); // the pop-up's opening moves it into place
    return clickOn(window, item);
}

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

} // namespace

class LogPagesReal : public gui_test::ManagedDisplayStoreTest {};

TEST_F(LogPagesReal, TheDeveloperPopUpOpensTheViewerAndTheExportOfThisRunsLog) {
    DataRoot root;
    ASSERT_TRUE(root.applied());
    std::unique_ptr<TarvelController> controller;
    QStringList revealed;
    struct ControllerFirst {
        std::unique_ptr<TarvelController>& controller;
        ~ControllerFirst() { controller.reset(); }
    };
    gui_test::WindowRun run(
        QStringLiteral("qrc:/Main.qml"),
        [&](QQmlEngine& engine, QQmlContext& context) {
            controller = std::make_unique<TarvelController>(&engine, root.applied());
            controller->setShellOpener(std::make_unique<RecordingShell>(&revealed));
            context.setContextProperty("tarvelController", controller.get());
        },
        {QStringLiteral("/UI/Pages/LoginPage.qml"), QStringLiteral("/UI/Pages/LogPage.qml"),
         QStringLiteral("/UI/Pages/LogExportPage.qml")});
    // The controller goes before the engine it publishes into.
    const ControllerFirst controllerFirst{controller};
    QQuickWindow* window = run.window();
    ASSERT_NE(window, nullptr) << run.warnings().join("\n").toStdString();
    ASSERT_TRUE(run.shown());
    ASSERT_TRUE(spinUntil([&] { return controller->nodeInitialised(); }, 60000)) << "the node's set-up";

    // The developer's sequence on the card's title shows the button.
    QQuickItem* title = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (title = shownItem(window, "devActivator")) != nullptr; }, 20000));
    spinUntil([] { return false; }, 500);
    // One xdotool run for the whole sequence: its taps must come within the
    // activator's second of each other, however loaded the machine.
    QStringList taps;
    for (const char half : std::string("LLRLLLRL")) {
        const QPointF point(half == 'L' ? 2 : title->width() - 2, title->height() / 2);
        const QPoint at = window->mapToGlobal(title->mapToScene(point).toPoint());
        taps << "mousemove" << QString::number(at.x()) << QString::number(at.y()) << "click" << "1" << "sleep" << "0.25";
    }
    ASSERT_TRUE(gui_test::xdotool(taps));
    ASSERT_TRUE(spinUntil([&] { return shownItem(window, "devArea") != nullptr; }, 10000)) << "the developer button";
    ASSERT_TRUE(clickOnShown(window, "devArea"));
    ASSERT_TRUE(clickOnShown(window, "devRow_logs"));
    QQuickItem* logPage = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (logPage = shownItem(window, "logPage")) != nullptr; }, 20000));
    // Lines logged after the viewer opened come within its reading.
    LOG_MESSAGE(LogLevel::Info, "[Test] a line for the viewer");
    QObject* rows = nullptr;
    ASSERT_TRUE(spinUntil([&] {
        QQuickItem* list = shownItem(window, "listModelLog");
        if (!list) return false;
        for (int i = 0; i < list->property("count").toInt(); ++i) {
            QQuickItem* row = nullptr;
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, i));
            if (row && row->findChild<QQuickItem*>(QStringLiteral("logMessage")) &&
                row->findChild<QQuickItem*>(QStringLiteral("logMessage"))->property("text").toString() ==
                    QLatin1String("[Test] a line for the viewer")) {
                rows = list;
                return true;
            }
        }
        return false;
    }, 20000));
    QQuickItem* field = shownItem(window, "searchField");
    ASSERT_NE(field, nullptr);
    field->setProperty("text", QStringLiteral("FOR THE VIEWER"));
    EXPECT_TRUE(spinUntil([&] { return rows->property("count").toInt() == 1; }, 5000)) << rows->property("count").toInt();
    gui_test::keepPicture(window, "log_page_real", logPage->mapRectToScene(logPage->boundingRect()).toAlignedRect());
    ASSERT_TRUE(clickOnShown(window, "logCloseButton"));
    ASSERT_TRUE(spinUntil([&] { return shownItem(window, "logPage") == nullptr; }, 10000));

    ASSERT_TRUE(clickOnShown(window, "devArea"));
    ASSERT_TRUE(clickOnShown(window, "devRow_export"));
    QQuickItem* latest = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (latest = shownItem(window, "logFileLatest")) != nullptr; }, 20000));
    QQuickItem* exportPage = shownItem(window, "logExportPage");
    ASSERT_NE(exportPage, nullptr);
    gui_test::keepPicture(window, "log_export_real",
                          exportPage->mapRectToScene(exportPage->boundingRect()).toAlignedRect());
    // The latest file's own card.
    QQuickItem* card = latest;
    while (card && card->objectName() != QLatin1String("logFileCard")) card = card->parentItem();
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(clickOn(window, card->findChild<QQuickItem*>(QStringLiteral("logFileArea"))));
    ASSERT_TRUE(spinUntil([&] { return !revealed.isEmpty(); }, 10000));
    EXPECT_EQ(QFileInfo(revealed.constFirst()).absoluteFilePath(),
              QFileInfo(QString::fromStdString(LogsManager::instance().log_file_path())).absoluteFilePath());
}
