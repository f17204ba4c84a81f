// The storage page's looks in the main window, in both themes, against the
// tests' list-model mocks of its models (tests/app/qml/mocks): the top level
// with five folders, an open folder with its breadcrumb, and the empty
// store. Each picture is kept with the tests' output and must not be blank.

#include <memory>

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QVariantMap>

#include <gtest/gtest.h>

#include "SRC/menu_selector.h"
#include "gui_harness.h"
#include "window_run.h"

using gui_test::spinUntil;

namespace {

QObject* makeMock(QQmlEngine& engine, const char* file) {
    QQmlComponent component(&engine, QUrl::fromLocalFile(QString(MIRELK_SOURCE_DIR) + "/tests/app/qml/mocks/" +
                                                         QString::fromLatin1(file)));
    QObject* mock = component.create();
    if (mock) mock->setParent(&engine);
    return mock;
}

QQuickItem* shownItem(QQuickWindow* window, const char* name) {
    for (QQuickItem* item : window->findChildren<QQuickItem*>(QString::fromLatin1(name)))
        if (item->isVisible()) return item;
    return nullptr;
}

QVariantMap folder(const QString& name, const QString& id, int files) {
    return {{"name", name}, {"fileId", id}, {"fileCount", files}, {"created", "Jan 05, 10:00"}};
}

// The main window with the mocks under the models' and controllers' names,
// the storage page real, signed in, the storage page selected.
class StorageWindow {
public:
    explicit StorageWindow(bool dark) {
        QSettings settings;
        settings.setValue(QStringLiteral("onboard_finished"), true);
        settings.setValue(QStringLiteral("isDarkTheme"), dark);
        settings.sync();
        m_run = std::make_unique<gui_test::WindowRun>(
            QStringLiteral("qrc:/Main.qml"),
            [this](QQmlEngine& engine, QQmlContext& context) {
                m_tarvel = makeMock(engine, "MockTarvelController.qml");
                m_tarvel->setProperty("mainActor", QStringLiteral("0123456789abcdef0123456789abcdef01234567"));
                context.setContextProperty("tarvelController", m_tarvel);
                context.setContextProperty("uiController", makeMock(engine, "MockUiController.qml"));
                m_files = makeMock(engine, "MockDfsFileFilterModel.qml");
                m_folders = makeMock(engine, "MockDfsFolderModel.qml");
                context.setContextProperty("dfsFileFilterModel", m_files);
                context.setContextProperty("dfsDirFilterModel", makeMock(engine, "MockDfsFileFilterModel.qml"));
                context.setContextProperty("dfsFolderModel", m_folders);
            },
            QStringList{QStringLiteral("/UI/Pages/Dfs.qml")});
    }

    gui_test::WindowRun& run() { return *m_run; }
    QObject* folders() const { return m_folders; }

    bool open() {
        QQuickWindow* window = m_run->window();
        if (!window || !m_run->shown()) return false;
        window->resize(1000, 700);
        QQuickItem* login = nullptr;
        if (!spinUntil([&] { return (login = window->findChild<QQuickItem*>(QStringLiteral("loginPage"))) != nullptr; }))
            return false;
        login->setVisible(false);
        if (!spinUntil([&] { return window->findChild<QQuickItem*>(QStringLiteral("waiter")) == nullptr; })) return false;
        window->setProperty("sellected_window", static_cast<int>(MenuSelector::Dfs));
        return spinUntil([&] { return shownItem(window, "dfsPage") != nullptr; });
    }

    void fill(const QVariantList& rows) { QMetaObject::invokeMethod(m_folders, "fill", Q_ARG(QVariant, rows)); }

private:
    std::unique_ptr<gui_test::WindowRun> m_run;
    QObject* m_tarvel = nullptr;
    QObject* m_files = nullptr;
    QObject* m_folders = nullptr;
};

QRect sceneRect(QQuickItem* item) { return item->mapRectToScene(item->boundingRect()).toAlignedRect(); }

} // namespace

class StorageSheet : public gui_test::ManagedDisplayStoreTest, public ::testing::WithParamInterface<bool> {};

TEST_P(StorageSheet, TopLevelOpenFolderAndEmptyStore) {
    const bool dark = GetParam();
    const std::string theme = dark ? "dark" : "light";
    StorageWindow storage(dark);
    QQuickWindow* window = storage.run().window();
    ASSERT_NE(window, nullptr) << storage.run().warnings().join("\n").toStdString();
    ASSERT_TRUE(storage.open()) << storage.run().warnings().join("\n").toStdString();

    // The empty store.
    QQuickItem* empty = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (empty = shownItem(window, "dfsEmptyText")) != nullptr; }));
    EXPECT_TRUE(empty->property("text").toString().contains(QStringLiteral("Your storage is empty")));
    gui_test::keepPicture(window, ("storage_sheet_empty_" + theme).c_str(), sceneRect(empty));

    // Five folders at the top level.
    storage.fill({folder("Photos", "f1", 12), folder("Music", "f2", 1), folder("Documents", "f3", 0),
                  folder("Trips 2024 with a name too long for its card", "f4", 3), folder("Backups", "f5", 2)});
    QQuickItem* grid = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (grid = shownItem(window, "foldersGridView")) != nullptr; }));
    ASSERT_TRUE(spinUntil([&] { return grid->property("count").toInt() == 5 && grid->height() > 0; }));
    EXPECT_EQ(shownItem(window, "dfsEmptyText"), nullptr);
    gui_test::keepPicture(window, ("storage_sheet_five_folders_" + theme).c_str(), sceneRect(grid));

    // An open folder with two sub-folders, its name in the breadcrumb.
    storage.folders()->setProperty("currentFolderId", QStringLiteral("f1"));
    storage.folders()->setProperty("currentFolderName", QStringLiteral("Photos"));
    storage.folders()->setProperty("canGoBack", true);
    storage.fill({folder("2023", "g1", 40), folder("2024", "g2", 1)});
    QQuickItem* crumb = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (crumb = shownItem(window, "recentFilesHeader")) != nullptr; }));
    EXPECT_EQ(shownItem(window, "recentFilesText")->property("text").toString(), QStringLiteral("Photos"));
    EXPECT_EQ(shownItem(window, "foldersTitle"), nullptr);
    QQuickItem* header = shownItem(window, "dfsPageHeader");
    ASSERT_NE(header, nullptr);
    gui_test::keepPicture(window, ("storage_sheet_open_folder_" + theme).c_str(), sceneRect(header));
    EXPECT_TRUE(storage.run().warnings().isEmpty()) << storage.run().warnings().join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Storage, StorageSheet, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Dark" : "Light"; });
