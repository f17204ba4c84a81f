// The storage page's looks in the main window, in both themes, against the
// tests' list-model mocks of its models (tests/app/qml/mocks): the top level
// with five folders, an open folder with its breadcrumb, the empty store,
// a listing under way, eight files with the file menu open, and the tour's
// sample row. Each
// picture is kept with the tests' output and must not be blank.

#include <memory>

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QUrl>
#include <QVariantMap>

#include <gtest/gtest.h>

#include "SRC/menu_selector.h"
#include "gui_harness.h"
#include "window_run.h"

using gui_test::spinUntil;
using gui_test::shownItem;
using gui_test::makeMock;

namespace {

QVariantMap folder(const QString& name, const QString& id, int files) {
    return {{"name", name}, {"fileId", id}, {"fileCount", files}, {"created", "Jan 05, 10:00"}};
}

// The main window with the mocks under the models' and controllers' names,
// the storage page real, signed in, the storage page selected.
class StorageWindow {
public:
    explicit StorageWindow(bool dark, bool tour = false) {
        QSettings settings;
        settings.setValue(QStringLiteral("onboard_finished"), !tour);
        settings.setValue(QStringLiteral("onboard_dfs_finished"), !tour);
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
    QObject* files() const { return m_files; }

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
    void fillFiles(const QVariantList& rows) { QMetaObject::invokeMethod(m_files, "fill", Q_ARG(QVariant, rows)); }

private:
    std::unique_ptr<gui_test::WindowRun> m_run;
    QObject* m_tarvel = nullptr;
    QObject* m_files = nullptr;
    QObject* m_folders = nullptr;
};

QRect sceneRect(QQuickItem* item) { return item->mapRectToScene(item->boundingRect()).toAlignedRect(); }

QVariantMap file(const QString& name, const QString& id, const QString& type, qlonglong size, bool encrypted) {
    return {{"name", name}, {"fileId", id}, {"type", type}, {"size", size}, {"encrypted", encrypted},
            {"created", "Dec 1" + id.right(1) + ", 14:0" + id.right(1)}};
}

QQuickItem* rowAt(QQuickItem* view, int index) {
    QQuickItem* row = nullptr;
    QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, index));
    return row;
}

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

    // A listing under way: the loader instead of the empty store.
    storage.files()->setProperty("loading", true);
    QQuickItem* loader = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (loader = shownItem(window, "dfsLoadingState")) != nullptr; }));
    EXPECT_EQ(shownItem(window, "dfsEmptyText"), nullptr);
    spinUntil([] { return false; }, 400); // the spinner fades in
    gui_test::keepPicture(window, ("storage_sheet_loading_" + theme).c_str(),
                          sceneRect(shownItem(window, "dfsLoadingText")).adjusted(-40, -60, 40, 10));
    storage.files()->setProperty("loading", false);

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

TEST_P(StorageSheet, EightFilesWithTheMenuOpenAndTheToursSampleRow) {
    const bool dark = GetParam();
    const std::string theme = dark ? "dark" : "light";
    {
        StorageWindow storage(dark);
        QQuickWindow* window = storage.run().window();
        ASSERT_NE(window, nullptr) << storage.run().warnings().join("\n").toStdString();
        ASSERT_TRUE(storage.open()) << storage.run().warnings().join("\n").toStdString();
        storage.fill({folder("Photos", "f1", 12), folder("Music", "f2", 1)});
        storage.fillFiles({file("Quarterly report of the storage working group, final version with the appendices "
                                "and every comment.pdf", "x1", "pdf", 5347737, false),
                           file("holiday.png", "x2", "png", 2202009, true), file("notes.txt", "x3", "txt", 1234, false),
                           file("song.mp3", "x4", "mp3", 7340032, true), file("scan.jpg", "x5", "jpg", 912000, false),
                           file("contract.docx", "x6", "docx", 45000, true), file("budget.xlsx", "x7", "xlsx", 88000, false),
                           file("backup.zip", "x8", "zip", 1610612736, false)});
        QQuickItem* view = shownItem(window, "filesView");
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(spinUntil([&] { return view->property("count").toInt() == 8 && rowAt(view, 2) != nullptr; }));
        QQuickItem* title = shownItem(window, "recentFilesTitle");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->property("text").toString(), QStringLiteral("Recent files"));
        // The menu of the second file, opened as a right click at 300 px does.
        QQuickItem* second = rowAt(view, 1);
        ASSERT_NE(second, nullptr);
        ASSERT_TRUE(QMetaObject::invokeMethod(second, "runAction", Q_ARG(QVariant, 300.0)));
        QQuickItem* menu = nullptr;
        ASSERT_TRUE(spinUntil([&] { return (menu = shownItem(window, "menuFile")) != nullptr; }));
        spinUntil([] { return false; }, 300);
        gui_test::keepPicture(window, ("storage_sheet_files_menu_" + theme).c_str(),
                              window->contentItem()->boundingRect().toAlignedRect());
        EXPECT_TRUE(storage.run().warnings().isEmpty()) << storage.run().warnings().join("\n").toStdString();
    }
    {
        StorageWindow storage(dark, true);
        QQuickWindow* window = storage.run().window();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(storage.open()) << storage.run().warnings().join("\n").toStdString();
        QQuickItem* sample = nullptr;
        QQuickItem* view = nullptr;
        ASSERT_TRUE(spinUntil([&] {
            view = shownItem(window, "filesView");
            QQuickItem* row = view ? rowAt(view, 0) : nullptr;
            sample = row ? row->findChild<QQuickItem*>(QStringLiteral("sampleFileRow")) : nullptr;
            return sample && sample->isVisible();
        }));
        EXPECT_EQ(view->property("count").toInt(), 1);
        EXPECT_EQ(sample->findChild<QQuickItem*>(QStringLiteral("sampleFileName"))->property("text").toString(),
                  QStringLiteral("Non-Disclosure Agreement 2025"));
        spinUntil([] { return false; }, 300);
        gui_test::keepPicture(window, ("storage_sheet_tour_sample_row_" + theme).c_str(), sceneRect(sample));

        // The four steps of the tour, each as "Next" leaves it.
        QQuickItem* panel = shownItem(window, "onboardingInformPanel");
        ASSERT_NE(panel, nullptr);
        QQuickItem* stepLine = panel->findChild<QQuickItem*>(QStringLiteral("onboardingStepLine"));
        ASSERT_NE(stepLine, nullptr);
        for (int step = 1; step <= 4; ++step) {
            ASSERT_TRUE(spinUntil([&] {
                return stepLine->property("text").toString().contains(QStringLiteral("%1 of 4").arg(step));
            })) << stepLine->property("text").toString().toStdString();
            spinUntil([] { return false; }, 300);
            gui_test::keepPicture(window, ("storage_sheet_tour_step_" + std::to_string(step) + "_" + theme).c_str(),
                                  window->contentItem()->boundingRect().toAlignedRect());
            ASSERT_TRUE(QMetaObject::invokeMethod(panel, "next"));
        }
        ASSERT_TRUE(spinUntil([&] { return !panel->isVisible(); }));

        // A drag of two files over the page.
        QQuickItem* page = shownItem(window, "dfsPage");
        ASSERT_NE(page, nullptr);
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a.txt")), QUrl::fromLocalFile(QStringLiteral("/tmp/b.txt"))});
        const QPoint centre = page->mapToScene(QPointF(page->width() / 2, page->height() / 2)).toPoint();
        QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &enter);
        QQuickItem* indicator = nullptr;
        ASSERT_TRUE(spinUntil([&] { return (indicator = shownItem(window, "dropIndicator")) != nullptr; }));
        // The empty store's text gives way to the caption.
        EXPECT_EQ(shownItem(window, "dfsEmptyState"), nullptr);
        spinUntil([] { return false; }, 300);
        gui_test::keepPicture(window, ("storage_sheet_drop_indicator_" + theme).c_str(),
                              window->contentItem()->boundingRect().toAlignedRect());
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(window, &leave);
        EXPECT_TRUE(spinUntil([&] { return !indicator->isVisible(); }));
        EXPECT_TRUE(storage.run().warnings().isEmpty()) << storage.run().warnings().join("\n").toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Storage, StorageSheet, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& param) { return param.param ? "Dark" : "Light"; });
