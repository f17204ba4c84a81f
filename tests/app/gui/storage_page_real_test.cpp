// The storage page as a user reaches it in the main window, against the real
// root controller with its node on a fresh data root, in a network namespace
// beside a founding console node (its first node), under the tests' X server
// with a window manager, driven by xdotool. The user registers on the real
// login page, opens the storage page from the menu, sees the folders of the
// profile, creates one through the dialog and sees it appear, opens it and
// goes back. Then a file the user adds is listed, found by the search field,
// exported through the file menu into a folder whose name has a space and a
// letter outside ASCII, and deleted. Without namespaces the case skips.
//
// A second case gives the window's data root a small disk of its own (a
// tmpfs in the test process's own mounts), nearly filled. A console node,
// the user's other device, stored a file that the founder holds too; the
// user brings that profile in through the login page's import, and once
// signed in the window's node fetches the file, which does not fit: the
// window's error notice tells the full disk of the data folder with its
// figures, and the file is neither listed nor held. An upload too large for
// that disk is refused by the page with its error banner.

#include <chrono>
#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include "SRC/TarvelController.h"
#include "SRC/client/client_controller.h"
#include "SRC/data_path_config.h"
#include "SRC/storage/dfs_folder_model.h"
#include "dfs/data_security.h"
#include "dfs/dfs_controller.h"
#include "dfs/dfs_utils.h"
#include "gui_harness.h"
#include "managers/account_controller.h"
#include "managers/ostrel_node.h"
#include "support/console_network.h"
#include "support/node_process.h"
#include "support/temp_dir.h"
#include "utils/owner_thread.h"
#include "utils/system_info.h"
#include "utils/variant_model.h"
#include "window_input.h"
#include "window_run.h"

using gui_test::spinUntil;
using gui_test::shownItem;
using gui_test::clickOnceStill;
using gui_test::keys;
using gui_test::shownChild;
using gui_test::sceneRect;

namespace {

// The shown item whose text is `text` (a delegate or a button of a
// dialog's own), the innermost one.
QQuickItem* shownText(QQuickWindow* window, const QString& text) {
    // The visual tree: the dialog's own items lie in the window's overlay.
    QQuickItem* top = window->contentItem();
    while (top && top->parentItem()) top = top->parentItem();
    QQuickItem* found = nullptr;
    QList<QQuickItem*> queue{top};
    while (!queue.isEmpty()) {
        QQuickItem* item = queue.takeFirst();
        if (!item || !item->isVisible()) continue;
        if (item->property("text").toString() == text && item->width() > 0 && item->height() > 0) found = item;
        queue << item->childItems();
    }
    return found;
}

// The shown item of that object name in the window's visual tree (a
// repeater's delegate too, which is no QObject child of the screen).
QQuickItem* shownNamed(QQuickWindow* window, const char* name) {
    QQuickItem* top = window->contentItem();
    while (top && top->parentItem()) top = top->parentItem();
    QList<QQuickItem*> queue{top};
    while (!queue.isEmpty()) {
        QQuickItem* item = queue.takeFirst();
        if (!item || !item->isVisible()) continue;
        if (item->objectName() == QLatin1String(name) && item->width() > 0 && item->height() > 0) return item;
        queue << item->childItems();
    }
    return nullptr;
}

bool typeText(const QString& text) { return gui_test::xdotool({"type", "--delay", "40", text}); }

// A right click in the item, `dx` px from its left edge.
bool rightClickOn(QQuickWindow* window, QQuickItem* item, qreal dx) {
    if (!item) return false;
    const QPointF at = item->mapToScene(QPointF(dx, item->height() / 2));
    const QPoint screen = window->mapToGlobal(at.toPoint());
    return gui_test::xdotool({"mousemove", "--sync", QString::number(screen.x()), QString::number(screen.y()), "click", "3"});
}

// The file names the list shows, in its order.
QStringList fileNames(QQuickItem* view) {
    QStringList names;
    const int count = view->property("count").toInt();
    for (int index = 0; index < count; ++index) {
        QQuickItem* row = nullptr;
        QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, index));
        QQuickItem* name = row ? shownChild(row, "nameFiletext") : nullptr;
        if (name) names << name->property("text").toString();
    }
    return names;
}

// A row of the open file menu (0 Export, 1 Delete).
QQuickItem* menuRow(QQuickItem* menu, int index) {
    QQuickItem* list = menu ? menu->findChild<QQuickItem*>(QStringLiteral("menuFileList")) : nullptr;
    QQuickItem* row = nullptr;
    if (list) QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, index));
    return row;
}

QQuickItem* fileRowNamed(QQuickItem* view, const QString& wanted) {
    const int count = view->property("count").toInt();
    for (int index = 0; index < count; ++index) {
        QQuickItem* row = nullptr;
        QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, index));
        QQuickItem* name = row ? shownChild(row, "nameFiletext") : nullptr;
        if (name && name->property("text").toString() == wanted) return row;
    }
    return nullptr;
}

// The calling thread, and every thread it starts afterwards, in the named
// network namespace.
bool enterNamespace(const std::string& ns) {
    const int fd = ::open(("/var/run/netns/" + ns).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool entered = ::setns(fd, CLONE_NEWNET) == 0;
    ::close(fd);
    return entered;
}

// The data root entered for the case, with the node's first node set in its
// settings file; the previous folder back after it. With `diskSize` (a
// tmpfs size, "48m") the root is a disk of that size of its own, mounted in
// the process's own mounts.
class DataRoot {
public:
    explicit DataRoot(const std::string& firstNode, const char* diskSize = nullptr) : m_previous(QDir::currentPath()) {
        if (diskSize) {
            const std::string options = std::string("size=") + diskSize + ",mode=0700";
            m_mounted = ::mount("tmpfs", m_root.path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
            if (!m_mounted) return;
        }
        ::setenv("TARVEL_DATA_ROOT", m_root.path().c_str(), 1);
        Utils::data_folder_name("public-data");
        m_applied = DataPathConfig::apply(false, QString());
        // The data folder is the current folder now.
        std::ofstream settings(".settings");
        settings << "{\"first_node\":\"" << firstNode << "\"}";
        m_applied = m_applied && settings.good();
    }
    ~DataRoot() {
        QDir::setCurrent(m_previous);
        ::unsetenv("TARVEL_DATA_ROOT");
        if (m_mounted) ::umount2(m_root.path().c_str(), MNT_DETACH);
    }
    bool applied() const { return m_applied; }
    const std::filesystem::path& path() const { return m_root.path(); }

private:
    test_support::TempDir m_root;
    QString m_previous;
    bool m_mounted = false;
    bool m_applied = false;
};

// The main window with the real root controller, the real login and
// storage pages.
class RealWindow {
public:
    explicit RealWindow(const std::string& firstNode, const char* diskSize = nullptr)
        : m_root(firstNode, diskSize),
          m_run(QStringLiteral("qrc:/Main.qml"),
                [this](QQmlEngine& engine, QQmlContext& context) {
                    m_controller = std::make_unique<TarvelController>(&engine, m_root.applied());
                    context.setContextProperty("tarvelController", m_controller.get());
                },
                {QStringLiteral("/UI/Pages/LoginPage.qml"), QStringLiteral("/UI/Pages/Dfs.qml")}) {}
    ~RealWindow() { m_controller.reset(); }

    bool applied() const { return m_root.applied(); }
    const std::filesystem::path& root() const { return m_root.path(); }
    TarvelController* controller() const { return m_controller.get(); }
    gui_test::WindowRun& run() { return m_run; }

private:
    DataRoot m_root;
    std::unique_ptr<TarvelController> m_controller;
    gui_test::WindowRun m_run;
};

void finishOnboarding() {
    QSettings settings;
    settings.setValue(QStringLiteral("onboard_finished"), true);
    settings.sync();
}

// The folder names the grid shows, in its order.
QStringList gridNames(QQuickItem* grid) {
    QStringList names;
    const int count = grid->property("count").toInt();
    for (int index = 0; index < count; ++index) {
        QQuickItem* cell = nullptr;
        QMetaObject::invokeMethod(grid, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, cell), Q_ARG(int, index));
        QQuickItem* name = cell ? shownChild(cell, "folderName") : nullptr;
        if (name) names << name->property("text").toString();
    }
    return names;
}

QQuickItem* cellNamed(QQuickItem* grid, const QString& wanted) {
    const int count = grid->property("count").toInt();
    for (int index = 0; index < count; ++index) {
        QQuickItem* cell = nullptr;
        QMetaObject::invokeMethod(grid, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, cell), Q_ARG(int, index));
        QQuickItem* name = cell ? shownChild(cell, "folderName") : nullptr;
        if (name && name->property("text").toString() == wanted) return cell;
    }
    return nullptr;
}

std::string linesOf(const test_support::LineProcess& process) {
    std::string text;
    for (const std::string& line : process.lines()) text += line + "\n";
    return text;
}

} // namespace

class StoragePageReal : public gui_test::ManagedDisplayStoreTest {};

TEST_F(StoragePageReal, TheUserSeesTheProfilesFoldersCreatesOneAndOpensIt) {
    if (QStandardPaths::findExecutable("xdotool").isEmpty()) GTEST_SKIP() << "no xdotool";
    test_support::ConsoleNetwork network(3, {MIRELK_PROGRAM, MIRELK_FOUND_NETWORK});
    if (!network.available()) GTEST_SKIP() << network.skip_reason();
    ASSERT_EQ(network.found(0, "1000"), "");
    ASSERT_EQ(network.start(0), "");
    // This process is the program's node: its sockets are made in the
    // second namespace, whose one peer is the founder.
    ASSERT_TRUE(enterNamespace(network.net().ns(1)));
    finishOnboarding();
    RealWindow real(network.net().founder_address(1));
    ASSERT_TRUE(real.applied());
    gui_test::WindowRun& run = real.run();
    TarvelController* controller = real.controller();
    QQuickWindow* window = run.window();
    ASSERT_NE(window, nullptr) << run.warnings().join("\n").toStdString();
    ASSERT_TRUE(run.shown());
    ASSERT_TRUE(spinUntil([&] { return controller->nodeInitialised(); }, 60000)) << "the node's set-up";

    // Registration on the login card, by the keyboard.
    window->requestActivate();
    QQuickItem* card = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (card = shownItem(window, "loginPage")) != nullptr; }, 30000));
    ASSERT_TRUE(gui_test::activate(window));
    spinUntil([] { return false; }, 1500);
    const QString password = QStringLiteral("Tr0ub4dour-pass");
    ASSERT_TRUE(typeText(QStringLiteral("alice")));
    ASSERT_TRUE(keys({"Tab"}));
    ASSERT_TRUE(typeText(password));
    ASSERT_TRUE(keys({"Tab"}));
    ASSERT_TRUE(typeText(password));
    // Continue, consent, Register, the acknowledgement's OK.
    ASSERT_TRUE(keys({"Return", "space", "Return"}));
    ASSERT_TRUE(keys({"Return"}));
    OstrelNode* node = controller->node();
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(spinUntil([&] {
        const auto made = Utils::call_on_owner_thread(node, [node] { return node->account_controller()->has_current_profile(); });
        return made.has_value() && *made;
    }, 60000)) << "the profile";
    ASSERT_TRUE(gui_test::phraseScreenTakesKeys(window)) << "the recovery phrase's screen";
    // The two acknowledgements of the recovery phrase, then Continue.
    ASSERT_TRUE(keys({"space", "Tab", "space", "Return"}));
    ASSERT_TRUE(spinUntil([&] { return !controller->mainActor().isEmpty(); }, 60000)) << "signed in";
    const QString actor = controller->mainActor();

    // The profile's folders, as another device of the user made them: the
    // names are sealed for the owner.
    const auto made = Utils::call_on_owner_thread(node, [node, actor] {
        const ActorId owner(actor.toStdString());
        const Dfs::DataSecurityVariant security = Dfs::DataSecuritySelf{owner};
        int count = 0;
        for (const char* name : {"Photos", "Music"})
            if (node->dfs_controller()->create_folder(owner, name, std::nullopt,
                                                      static_cast<int>(Dfs::DataSecurity::Self), &security))
                ++count;
        return count;
    });
    ASSERT_TRUE(made.has_value() && *made == 2);

    // A new profile starts the storage tour again.
    QObject* appSettings = window->property("appSettings").value<QObject*>();
    ASSERT_NE(appSettings, nullptr);

    // The storage page from the menu: its tour first, closed by the user;
    // then the two folders.
    QQuickItem* menuStorage = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (menuStorage = shownItem(window, "menuStorage")) != nullptr; }));
    ASSERT_TRUE(clickOnceStill(window, menuStorage));
    QQuickItem* page = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (page = shownItem(window, "dfsPage")) != nullptr; }));
    if (!appSettings->property("onboard_dfs_finished").toBool()) {
        QQuickItem* tourClose = nullptr;
        ASSERT_TRUE(spinUntil([&] { return (tourClose = shownChild(page, "onboardingCloseButton")) != nullptr; }));
        spinUntil([] { return false; }, 500);
        gui_test::keepPicture(window, "storage_real_tour", window->contentItem()->boundingRect().toAlignedRect());
        ASSERT_TRUE(clickOnceStill(window, tourClose));
        ASSERT_TRUE(spinUntil([&] { return appSettings->property("onboard_dfs_finished").toBool(); }));
    }
    QQuickItem* grid = nullptr;
    const bool gridShown = spinUntil([&] { return (grid = shownChild(page, "foldersGridView")) != nullptr; }, 15000);
    if (!gridShown) gui_test::keepPicture(window, "storage_real_no_grid", window->contentItem()->boundingRect().toAlignedRect());
    ASSERT_TRUE(gridShown) << "folder rows " << controller->dfsFolderModel()->rowCount() << ", actor "
                           << page->property("currentActor").toString().toStdString() << ", ready "
                           << page->property("dfsReady").toBool() << ", main " << actor.toStdString()
                           << ", any grid " << (page->findChild<QQuickItem*>("foldersGridView") != nullptr) << "\n"
                           << run.warnings().join("\n").toStdString();
    ASSERT_TRUE(spinUntil([&] {
        QStringList names = gridNames(grid);
        names.sort();
        return names == QStringList({"Music", "Photos"});
    })) << gridNames(grid).join(",").toStdString();
    EXPECT_EQ(shownChild(page, "foldersTitle")->property("text").toString(),
              QStringLiteral("Folders <font color=\"#6E6C79\">2</font>"));
    gui_test::keepPicture(window, "storage_real_two_folders", sceneRect(grid));

    // "New Folder" waits for a peer; the founder is one.
    ClientController* ui = controller->uiController();
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(spinUntil([&] { return ui->networkSockets() > 0; }, 120000)) << "connected to the founder";
    ASSERT_TRUE(clickOnceStill(window, shownChild(page, "newFolderMouse")));
    QQuickItem* field = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (field = shownItem(window, "tfNameFolder")) != nullptr; }));
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("Untitled folder"));
    gui_test::keepPicture(window, "storage_real_new_folder_dialog", sceneRect(field));
    // A click into the field empties the default name; the typed name
    // with blanks around it.
    ASSERT_TRUE(clickOnceStill(window, field));
    ASSERT_TRUE(spinUntil([&] { return field->property("text").toString().isEmpty(); }));
    ASSERT_TRUE(typeText(QStringLiteral("  Trips 2024 ")));
    // The banner stays three seconds: a loaded machine may show the new row
    // after it went, so every message it shows from the click on is noted.
    QStringList banners;
    QQuickItem* banner = nullptr;
    const auto noteBanner = [&] {
        if (QQuickItem* shown = shownItem(window, "notificationToolTip")) {
            banner = shown;
            const QString message = shown->property("message").toString();
            if (banners.isEmpty() || banners.back() != message) banners << message;
        }
    };
    ASSERT_TRUE(clickOnceStill(window, shownItem(window, "newFolderCreate")));
    ASSERT_TRUE(spinUntil([&] {
        noteBanner();
        return !field->isVisible();
    }));
    ASSERT_TRUE(spinUntil([&] {
        noteBanner();
        return gridNames(grid).contains(QStringLiteral("Trips 2024"));
    }, 15000)) << gridNames(grid).join(",").toStdString();
    EXPECT_EQ(gridNames(grid).size(), 3);
    const QString created = QStringLiteral("Folder created: Trips 2024");
    EXPECT_TRUE(spinUntil([&] {
        noteBanner();
        return banners.contains(created);
    }, 15000)) << "the banner showed: " << banners.join(" | ").toStdString();
    ASSERT_NE(banner, nullptr);
    gui_test::keepPicture(window, "storage_real_folder_created", window->contentItem()->boundingRect().toAlignedRect());

    // The same name again in the same place: refused, still three folders.
    ASSERT_TRUE(clickOnceStill(window, shownChild(page, "newFolderMouse")));
    ASSERT_TRUE(spinUntil([&] { return field->isVisible(); }));
    ASSERT_TRUE(clickOnceStill(window, field));
    ASSERT_TRUE(typeText(QStringLiteral("Trips 2024")));
    ASSERT_TRUE(keys({"Return"}));
    ASSERT_TRUE(spinUntil([&] {
        return banner->property("message").toString() == QStringLiteral("Failed to create folder");
    })) << banner->property("message").toString().toStdString();
    spinUntil([] { return false; }, 500);
    EXPECT_EQ(gridNames(grid).size(), 3);

    // Into the new folder: its name in the breadcrumb, empty; then back.
    QQuickItem* trips = cellNamed(grid, QStringLiteral("Trips 2024"));
    ASSERT_NE(trips, nullptr);
    ASSERT_TRUE(clickOnceStill(window, shownChild(trips, "folderName")));
    QQuickItem* crumb = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (crumb = shownChild(page, "recentFilesText")) != nullptr; }));
    EXPECT_EQ(crumb->property("text").toString(), QStringLiteral("Trips 2024"));
    QQuickItem* empty = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (empty = shownChild(page, "dfsEmptyText")) != nullptr; }));
    EXPECT_EQ(empty->property("text").toString(), QStringLiteral("<span style='font-size:18px;'>Your folder is empty</span>"));
    gui_test::keepPicture(window, "storage_real_open_folder", window->contentItem()->boundingRect().toAlignedRect());
    ASSERT_TRUE(clickOnceStill(window, shownChild(page, "folderBack")));
    ASSERT_TRUE(spinUntil([&] { return !crumb->isVisible() && gridNames(grid).size() == 3; }));

    // Two files added as the page's add road hands them over: each is
    // listed as the store takes it, newest first.
    test_support::TempDir sources;
    const QString report = QString::fromStdString((sources.path() / "report 2024.txt").string());
    const QString song = QString::fromStdString((sources.path() / "song.mp3").string());
    {
        std::ofstream(report.toStdString()) << "the yearly report";
        std::ofstream(song.toStdString()) << std::string(3000, 'm');
    }
    // Uploads run side by side in the background: the second is handed over
    // once the first is listed, so that "newest" is the song.
    QQuickItem* files = shownChild(page, "filesView");
    ASSERT_NE(files, nullptr);
    ui->addFiles({report}, 0, QString());
    ASSERT_TRUE(spinUntil([&] { return fileNames(files) == QStringList({"report 2024.txt"}); }, 30000))
        << fileNames(files).join(",").toStdString();
    ui->addFiles({song}, 0, QString());
    ASSERT_TRUE(spinUntil([&] { return fileNames(files) == QStringList({"song.mp3", "report 2024.txt"}); }, 30000))
        << fileNames(files).join(",").toStdString();
    EXPECT_TRUE(shownChild(page, "recentFilesTitle") != nullptr);
    gui_test::keepPicture(window, "storage_real_two_files", window->contentItem()->boundingRect().toAlignedRect());

    // The search field: typed letters narrow the list to the report.
    QQuickItem* search = shownChild(page, "searchTF");
    ASSERT_NE(search, nullptr);
    ASSERT_TRUE(clickOnceStill(window, search));
    ASSERT_TRUE(spinUntil([&] { return search->hasActiveFocus(); }));
    ASSERT_TRUE(typeText(QStringLiteral("REP")));
    ASSERT_TRUE(spinUntil([&] { return fileNames(files) == QStringList({"report 2024.txt"}); }, 5000))
        << fileNames(files).join(",").toStdString();
    gui_test::keepPicture(window, "storage_real_search", window->contentItem()->boundingRect().toAlignedRect());
    ASSERT_TRUE(keys({"BackSpace", "BackSpace", "BackSpace"}));
    ASSERT_TRUE(spinUntil([&] { return fileNames(files).size() == 2; }, 5000)) << fileNames(files).join(",").toStdString();

    // Export: the file menu of the report, then the folder.
    test_support::TempDir targets;
    const QString target = QString::fromStdString(targets.path().string()) + QStringLiteral("/My Docs \u00e9");
    ASSERT_TRUE(QDir().mkpath(target));
    QQuickItem* reportRow = fileRowNamed(files, QStringLiteral("report 2024.txt"));
    ASSERT_NE(reportRow, nullptr);
    ASSERT_TRUE(rightClickOn(window, reportRow, 300));
    QQuickItem* menu = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (menu = shownChild(page, "menuFile")) != nullptr; }));
    gui_test::keepPicture(window, "storage_real_file_menu", window->contentItem()->boundingRect().toAlignedRect());
    ASSERT_TRUE(clickOnceStill(window, menuRow(menu, 0)));
    QObject* dialog = page->findChild<QObject*>(QStringLiteral("exportFolderDialog"));
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(spinUntil([&] { return dialog->property("visible").toBool(); }));
    EXPECT_EQ(dialog->property("currentFolder").toUrl(), QUrl::fromLocalFile(QDir::homePath()));
    // The folder as a chooser answers it: a file URL, percent-encoded.
    const QUrl folderUrl = QUrl::fromLocalFile(target);
    dialog->setProperty("currentFolder", folderUrl);
    dialog->setProperty("selectedFolder", folderUrl);
    ASSERT_TRUE(QMetaObject::invokeMethod(dialog, "accept"));
    const QString exported = target + QStringLiteral("/report 2024.txt");
    ASSERT_TRUE(spinUntil([&] { return QFile::exists(exported); }, 10000))
        << banner->property("message").toString().toStdString();
    QFile copy(exported);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), QByteArray("the yearly report"));
    EXPECT_EQ(banner->property("message").toString(), QStringLiteral("File exported"));

    // Delete: the menu, then OK in the confirmation.
    reportRow = fileRowNamed(files, QStringLiteral("report 2024.txt"));
    ASSERT_TRUE(rightClickOn(window, reportRow, 40));
    ASSERT_TRUE(spinUntil([&] { return (menu = shownChild(page, "menuFile")) != nullptr; }));
    ASSERT_TRUE(clickOnceStill(window, menuRow(menu, 1)));
    QQuickItem* agree = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (agree = shownItem(window, "agreeButton")) != nullptr; }));
    spinUntil([] { return false; }, 500);
    gui_test::keepPicture(window, "storage_real_delete_box", window->contentItem()->boundingRect().toAlignedRect());
    ASSERT_TRUE(clickOnceStill(window, agree));
    ASSERT_TRUE(spinUntil([&] { return fileNames(files) == QStringList({"song.mp3"}); }, 10000))
        << fileNames(files).join(",").toStdString();
    gui_test::keepPicture(window, "storage_real_file_deleted", window->contentItem()->boundingRect().toAlignedRect());

    // Upload as a user does it: the add button, "Upload file", then the file
    // dialog by the keyboard (its path field, the file's path, Return). The
    // name has blanks and a letter outside ASCII: the dialog's URL is
    // percent-encoded.
    const QString upName = QStringLiteral("a b \u00fc.txt");
    const QString upPath = QString::fromStdString(sources.path().string()) + QLatin1Char('/') + upName;
    {
        QFile up(upPath);
        ASSERT_TRUE(up.open(QIODevice::WriteOnly));
        up.write(QByteArray(4096, 'u'));
    }
    QObject* fileDialog = page->findChild<QObject*>(QStringLiteral("tempFileDialog"));
    ASSERT_NE(fileDialog, nullptr);
    fileDialog->setProperty("currentFolder", QUrl::fromLocalFile(QString::fromStdString(sources.path().string())));
    // The deletion lists the folder again; its loader takes the clicks
    // until the rows are in.
    ASSERT_TRUE(spinUntil([&] { return !page->property("showDfsLoader").toBool(); }, 10000));
    // Right after the deletion's confirmation one press on the add button
    // opens its menu.
    QQuickItem* uploadEntry = nullptr;
    ASSERT_TRUE(clickOnceStill(window, shownChild(page, "newButton")));
    ASSERT_TRUE(spinUntil([&] { return (uploadEntry = shownItem(window, "addMenuUploadFile")) != nullptr; }, 5000))
        << "one press does not open the add menu";
    spinUntil([] { return false; }, 300);
    gui_test::keepPicture(window, "storage_real_add_menu", window->contentItem()->boundingRect().toAlignedRect());
    ASSERT_TRUE(clickOnceStill(window, uploadEntry));
    ASSERT_TRUE(spinUntil([&] { return fileDialog->property("visible").toBool(); }));
    spinUntil([] { return false; }, 1500);
    gui_test::keepPicture(window, "storage_real_file_dialog", window->contentItem()->boundingRect().toAlignedRect());
    // The file's row in the dialog, then Return; the dialog's own "Open"
    // where Return does not take the selection.
    QQuickItem* upRow = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (upRow = shownText(window, upName)) != nullptr; }, 10000));
    ASSERT_TRUE(clickOnceStill(window, upRow));
    ASSERT_TRUE(spinUntil([&] { return fileDialog->property("selectedFile").toUrl().toLocalFile() == upPath; }, 5000))
        << fileDialog->property("selectedFile").toUrl().toString().toStdString();
    ASSERT_TRUE(keys({"Return"}));
    if (!spinUntil([&] { return !fileDialog->property("visible").toBool(); }, 2000)) {
        ASSERT_TRUE(clickOnceStill(window, shownText(window, QStringLiteral("Open"))));
    }
    const QString uploaded = upName + QStringLiteral(" was successfully uploaded to storage.");
    ASSERT_TRUE(spinUntil([&] { return banner->property("message").toString() == uploaded; }, 30000))
        << banner->property("message").toString().toStdString() << " dialog shown "
        << fileDialog->property("visible").toBool();
    ASSERT_TRUE(spinUntil([&] { return fileNames(files).contains(upName); }, 15000)) << fileNames(files).join(",").toStdString();
    spinUntil([] { return false; }, 300);
    gui_test::keepPicture(window, "storage_real_uploaded", window->contentItem()->boundingRect().toAlignedRect());

    // A client node in a third namespace, beside the founder, finds the
    // row when it opens the user's files (sealed: no name; the size shown
    // is the file's own, not the sealed copy's 40 bytes more).
    test_support::TempDir clientHome;
    const std::filesystem::path clientData = clientHome.path() / "root" / "public-data";
    std::filesystem::create_directories(clientData);
    test_support::LineProcess client(network.net().in_namespace(
        2, {"env", "QT_QPA_PLATFORM=offscreen", MIRELK_TEST_CLIENT_NODE, "--data", clientData.string(), "--first-node",
            network.net().founder_address(2)}));
    ASSERT_TRUE(client.wait_line("READY ", 120000).has_value()) << linesOf(client);
    client.send("storage full");
    ASSERT_TRUE(client.wait_line("STORAGE full", 30000).has_value()) << linesOf(client);
    const auto holdsUpload = [](const std::string& line) {
        return line.rfind("ROW files ", 0) == 0 && line.find("size=4096;") != std::string::npos;
    };
    bool listed = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(180);
    while (!listed && std::chrono::steady_clock::now() < deadline) {
        client.send("open " + actor.toStdString());
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        client.send("rows files");
        listed = client.wait_for(holdsUpload, 1500).has_value();
        spinUntil([] { return false; }, 500);
    }
    EXPECT_TRUE(listed) << linesOf(client);
    client.send("quit");
    EXPECT_EQ(client.wait_exit(), 0);
    EXPECT_TRUE(run.warnings().isEmpty()) << run.warnings().join("\n").toStdString();
}

TEST_F(StoragePageReal, AFullDiskOfTheDataFolderIsToldAsAnErrorNoticeAndAnUploadIsRefused) {
    if (QStandardPaths::findExecutable("xdotool").isEmpty()) GTEST_SKIP() << "no xdotool";
    if (!gui_test::ownMounts()) GTEST_SKIP() << "no mounts of the process's own: the small disk cannot be made";
    test_support::ConsoleNetwork network(3, {MIRELK_PROGRAM, MIRELK_FOUND_NETWORK});
    if (!network.available()) GTEST_SKIP() << network.skip_reason();
    ASSERT_EQ(network.found(0, "1000"), "");
    ASSERT_EQ(network.start(0), "");

    // The user's other device: a console node beside the founder with a
    // profile of its own. It adds a file of 10 MB, which the founder takes
    // as well; its profile is exported as a file, and it ends: the file is
    // held by the founder only.
    test_support::NetnsConsoleNode& device = network.node(2);
    ASSERT_EQ(network.start(2, {"--registration"}), "");
    ASSERT_EQ(network.wait_online_and_ready(2), "");
    test_support::TempDir sources;
    const std::string film = (sources.path() / "film.bin").string();
    constexpr std::uint64_t kFilmBytes = 10000000;
    {
        std::ofstream out(film, std::ios::binary);
        const std::string block(1000, 'v');
        for (std::uint64_t i = 0; i < kFilmBytes / block.size(); ++i) out.write(block.data(), 1000);
        ASSERT_TRUE(out.good());
    }
    device.command("dfs add " + film);
    ASSERT_TRUE(device.wait_for("File: film.bin added successfully", std::chrono::seconds(60))) << device.since_mark();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    bool founderHolds = false;
    while (!founderHolds && std::chrono::steady_clock::now() < deadline) {
        network.node(0).settle(std::chrono::milliseconds(500));
        device.settle(std::chrono::milliseconds(10));
        founderHolds = network.node(0).logs().find("[LoadManager] Finish ") != std::string::npos;
    }
    ASSERT_TRUE(founderHolds) << "the founder never took the file";
    test_support::TempDir exports;
    device.command("export file " + exports.path().string());
    ASSERT_TRUE(device.wait_for("Exported profile to file", std::chrono::seconds(30))) << device.since_mark();
    const QString exportFolder = QString::fromStdString(exports.path().string());
    const QStringList profiles = QDir(exportFolder).entryList({QStringLiteral("Mirelk_*.profile")}, QDir::Files);
    ASSERT_EQ(profiles.size(), 1);
    const QString profileFile = exportFolder + QLatin1Char('/') + profiles.first();
    EXPECT_EQ(device.quit(), 0);
    // The founder keeps printing: what it prints is read meanwhile, so that
    // it never waits on a full terminal.
    const auto drain = [&] { network.node(0).settle(std::chrono::milliseconds(1)); };

    // A new device: the window on a data root whose disk is 48 MB.
    ASSERT_TRUE(enterNamespace(network.net().ns(1)));
    finishOnboarding();
    RealWindow real(network.net().founder_address(1), "48m");
    ASSERT_TRUE(real.applied()) << "the data root on a disk of its own";
    gui_test::WindowRun& run = real.run();
    TarvelController* controller = real.controller();
    QQuickWindow* window = run.window();
    ASSERT_NE(window, nullptr) << run.warnings().join("\n").toStdString();
    ASSERT_TRUE(run.shown());
    ASSERT_TRUE(spinUntil([&] {
        drain();
        return controller->nodeInitialised();
    }, 60000)) << "the node's set-up";

    // The disk filled up to 3 MiB.
    struct statvfs disk {};
    ASSERT_EQ(::statvfs(real.root().c_str(), &disk), 0);
    const std::uint64_t available = static_cast<std::uint64_t>(disk.f_bavail) * disk.f_frsize;
    constexpr std::uint64_t kLeft = 3u << 20;
    ASSERT_GT(available, kLeft + (1u << 20)) << "the node took the small disk already";
    {
        std::ofstream filler(real.root() / "filler.bin", std::ios::binary);
        const std::string block(1 << 20, 'f');
        for (std::uint64_t written = 0; written + block.size() <= available - kLeft; written += block.size())
            filler.write(block.data(), static_cast<std::streamsize>(block.size()));
        filler.write(block.data(), static_cast<std::streamsize>((available - kLeft) % block.size()));
        ASSERT_TRUE(filler.good());
    }

    // The profile brought in as a user does on a new device: the card's
    // link to the import, "Profile file", the file, the credentials.
    window->requestActivate();
    ASSERT_TRUE(spinUntil([&] {
        drain();
        return shownNamed(window, "linkRowOneArea") != nullptr;
    }, 30000));
    ASSERT_TRUE(clickOnceStill(window, shownNamed(window, "linkRowOneArea")));
    QQuickItem* importScreen = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (importScreen = shownItem(window, "importScreen")) != nullptr; }));
    QQuickItem* fileCard = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (fileCard = shownNamed(window, "methodFileCard")) != nullptr; }));
    ASSERT_TRUE(clickOnceStill(window, fileCard));
    QQuickItem* select = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (select = shownNamed(window, "selectFileButton")) != nullptr; }));
    // The chooser at the folder of the export; the file's row, then Return
    // (the dialog's own "Open" where Return does not take the selection).
    QObject* profileDialog = importScreen->findChild<QObject*>(QStringLiteral("profileFileDialog"));
    ASSERT_NE(profileDialog, nullptr);
    profileDialog->setProperty("currentFolder", QUrl::fromLocalFile(exportFolder));
    ASSERT_TRUE(clickOnceStill(window, select));
    ASSERT_TRUE(spinUntil([&] { return profileDialog->property("visible").toBool(); }));
    spinUntil([] { return false; }, 1500);
    QQuickItem* profileRow = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (profileRow = shownText(window, profiles.first())) != nullptr; }, 10000));
    ASSERT_TRUE(clickOnceStill(window, profileRow));
    ASSERT_TRUE(spinUntil([&] { return profileDialog->property("selectedFile").toUrl().toLocalFile() == profileFile; }, 5000))
        << profileDialog->property("selectedFile").toUrl().toString().toStdString();
    ASSERT_TRUE(keys({"Return"}));
    if (!spinUntil([&] { return !profileDialog->property("visible").toBool(); }, 2000)) {
        ASSERT_TRUE(clickOnceStill(window, shownText(window, QStringLiteral("Open"))));
    }
    ASSERT_TRUE(spinUntil([&] {
        const QQuickItem* path = shownNamed(window, "pathToFencFileTF");
        return path && !path->property("text").toString().isEmpty();
    }));
    ASSERT_TRUE(clickOnceStill(window, shownNamed(window, "importActionButton")));
    ASSERT_TRUE(spinUntil([&] { return importScreen->property("step").toInt() == 2; }, 5000));
    shownNamed(window, "loginEcrypt")->setProperty("text", QString::fromStdString(device.login()));
    shownNamed(window, "passwordEcrypt")->setProperty("text", QString::fromStdString(device.password()));
    spinUntil([] { return false; }, 300);
    ASSERT_TRUE(clickOnceStill(window, shownNamed(window, "importActionButton")));
    // Automatic sign-in next time: either answer signs in now.
    QQuickItem* agreeImport = nullptr;
    ASSERT_TRUE(spinUntil([&] {
        drain();
        return (agreeImport = shownItem(window, "agreeButton")) != nullptr;
    }, 60000));
    ASSERT_TRUE(clickOnceStill(window, agreeImport));
    ASSERT_TRUE(spinUntil([&] {
        drain();
        return !controller->mainActor().isEmpty() && window->property("logined").toBool();
    }, 60000)) << "signed in with the imported profile";
    const QString actor = controller->mainActor();
    OstrelNode* node = controller->node();
    ASSERT_NE(node, nullptr);

    // Signed in, the node joins the founder and learns the profile's files
    // from it; the file it then fetches does not fit: the window's error
    // notice names the disk of the data folder, with the figures.
    QObject* notice = window->findChild<QObject*>(QStringLiteral("warningMessageBox"));
    ASSERT_NE(notice, nullptr);
    QStringList banners;
    const auto noteBanner = [&] {
        if (QQuickItem* shown = shownItem(window, "notificationToolTip")) {
            const QString message = shown->property("message").toString();
            if (banners.isEmpty() || banners.back() != message) banners << message;
        }
    };
    const bool told = spinUntil([&] {
        drain();
        noteBanner();
        return notice->property("visible").toBool();
    }, 180000);
    const auto state = Utils::call_on_owner_thread(node, [node, actor] {
        DfsController* dfs = node->dfs_controller();
        const ActorId owner(actor.toStdString());
        const auto row = dfs->file_by_name(owner, "film.bin");
        std::string text = "row ";
        text += row ? (row->state == Dfs::FileState::Ready ? "Ready" : "not Ready") : "none";
        if (row) {
            const auto copy = Dfs::stored_file_path(owner, row->file_id);
            std::error_code ec;
            text += copy && std::filesystem::exists(*copy, ec) ? ", held" : ", not held";
        }
        return text;
    });
    ASSERT_TRUE(state.has_value());
    if (!told) gui_test::keepPicture(window, "storage_real_disk_full_untold", window->contentItem()->boundingRect().toAlignedRect());
    ASSERT_TRUE(told) << "no notice; " << *state << "; banners: " << banners.join(" | ").toStdString();
    EXPECT_EQ(notice->property("title").toString(), QStringLiteral("Not enough free space"));
    const QString text = notice->property("info_text").toString();
    const QRegularExpression figures(
        QStringLiteral("^Not enough free space on the disk of the data folder: (\\d+) bytes needed, (\\d+) bytes free$"));
    const QRegularExpressionMatch match = figures.match(text);
    ASSERT_TRUE(match.hasMatch()) << text.toStdString();
    // The stored copy is sealed for its owner: a little more than the file.
    const qulonglong needed = match.captured(1).toULongLong();
    EXPECT_GE(needed, kFilmBytes);
    EXPECT_LT(needed, kFilmBytes + 65536);
    const qulonglong free = match.captured(2).toULongLong();
    EXPECT_GT(free, 0u);
    EXPECT_LE(free, kLeft) << "the figure is the small disk's, not the machine's";
    spinUntil([] { return false; }, 500);
    gui_test::keepPicture(window, "storage_real_disk_full_notice", window->contentItem()->boundingRect().toAlignedRect());

    // Nothing held of it: the row known, not Ready, no stored copy.
    EXPECT_EQ(*state, "row not Ready, not held");

    // The notice closes with its button.
    QQuickItem* ok = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (ok = shownItem(window, "agreeButton")) != nullptr; }));
    ASSERT_TRUE(clickOnceStill(window, ok));
    ASSERT_TRUE(spinUntil([&] { return !notice->property("visible").toBool(); }, 10000));

    // The storage page, its tour closed: the file is not listed, and no
    // banner said it came.
    QObject* appSettings = window->property("appSettings").value<QObject*>();
    ASSERT_NE(appSettings, nullptr);
    QQuickItem* menuStorage = nullptr;
    ASSERT_TRUE(spinUntil([&] {
        drain();
        return (menuStorage = shownItem(window, "menuStorage")) != nullptr;
    }));
    // Right after the sign-in the window may still be settling: a click
    // that did not take is made again, as a user would.
    QQuickItem* page = nullptr;
    bool pageShown = false;
    for (int attempt = 0; attempt < 3 && !pageShown; ++attempt) {
        spinUntil([] { return false; }, 500);
        ASSERT_TRUE(clickOnceStill(window, menuStorage));
        pageShown = spinUntil([&] { return (page = shownItem(window, "dfsPage")) != nullptr; }, 5000);
    }
    if (!pageShown) gui_test::keepPicture(window, "storage_real_disk_full_no_page", window->contentItem()->boundingRect().toAlignedRect());
    ASSERT_TRUE(pageShown) << "notice shown " << notice->property("visible").toBool() << ": "
                           << notice->property("info_text").toString().toStdString();
    if (!appSettings->property("onboard_dfs_finished").toBool()) {
        QQuickItem* tourClose = nullptr;
        ASSERT_TRUE(spinUntil([&] { return (tourClose = shownChild(page, "onboardingCloseButton")) != nullptr; }));
        spinUntil([] { return false; }, 500);
        ASSERT_TRUE(clickOnceStill(window, tourClose));
        ASSERT_TRUE(spinUntil([&] { return appSettings->property("onboard_dfs_finished").toBool(); }));
    }
    ASSERT_TRUE(spinUntil([&] { return !page->property("showDfsLoader").toBool(); }, 10000));
    spinUntil([&] {
        drain();
        noteBanner();
        return false;
    }, 1000);
    if (QQuickItem* files = shownChild(page, "filesView")) {
        EXPECT_FALSE(fileNames(files).contains(QStringLiteral("film.bin")));
    }
    for (const QString& banner : banners) EXPECT_FALSE(banner.contains(QStringLiteral("film.bin"))) << banner.toStdString();

    // An upload of the same file on that disk: the add button, "Upload
    // file", the file dialog; the page refuses it with its error banner.
    QObject* fileDialog = page->findChild<QObject*>(QStringLiteral("tempFileDialog"));
    ASSERT_NE(fileDialog, nullptr);
    fileDialog->setProperty("currentFolder", QUrl::fromLocalFile(QString::fromStdString(sources.path().string())));
    QQuickItem* uploadEntry = nullptr;
    ASSERT_TRUE(clickOnceStill(window, shownChild(page, "newButton")));
    ASSERT_TRUE(spinUntil([&] { return (uploadEntry = shownItem(window, "addMenuUploadFile")) != nullptr; }, 5000));
    ASSERT_TRUE(clickOnceStill(window, uploadEntry));
    ASSERT_TRUE(spinUntil([&] { return fileDialog->property("visible").toBool(); }));
    spinUntil([] { return false; }, 1500);
    QQuickItem* filmRow = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (filmRow = shownText(window, QStringLiteral("film.bin"))) != nullptr; }, 10000));
    ASSERT_TRUE(clickOnceStill(window, filmRow));
    ASSERT_TRUE(spinUntil([&] {
        return fileDialog->property("selectedFile").toUrl().toLocalFile() == QString::fromStdString(film);
    }, 5000)) << fileDialog->property("selectedFile").toUrl().toString().toStdString();
    ASSERT_TRUE(keys({"Return"}));
    if (!spinUntil([&] { return !fileDialog->property("visible").toBool(); }, 2000)) {
        ASSERT_TRUE(clickOnceStill(window, shownText(window, QStringLiteral("Open"))));
    }
    QQuickItem* banner = nullptr;
    ASSERT_TRUE(spinUntil([&] {
        drain();
        banner = shownItem(window, "notificationToolTip");
        return banner && banner->property("message").toString() == QStringLiteral("Not enough free space to upload file");
    }, 10000)) << (banner ? banner->property("message").toString().toStdString() : std::string("no banner"));
    EXPECT_TRUE(banner->property("errorLook").toBool());
    spinUntil([] { return false; }, 300);
    gui_test::keepPicture(window, "storage_real_disk_full_upload", window->contentItem()->boundingRect().toAlignedRect());
    spinUntil([&] {
        drain();
        return false;
    }, 2000);
    if (QQuickItem* files = shownChild(page, "filesView")) {
        EXPECT_FALSE(fileNames(files).contains(QStringLiteral("film.bin")));
    }
}
