// The storage page's looks in the main window, in both themes, against the
// tests' list-model mocks of its models (tests/app/qml/mocks): the top level
// with five folders, an open folder with its breadcrumb, the empty store,
// a listing under way, eight files with the file menu open, the tour's
// sample row and steps, and on a phone's width the add sheet, the iOS
// pickers' sheet and the tour's last step. Each picture is kept with the
// tests' output and must not be blank.

#include <memory>
#include <string>

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QSettings>
#include <QUrl>
#include <QVariantMap>

#include <gtest/gtest.h>

#include "SRC/client/menu_selector.h"
#include "gui_harness.h"
#include "window_input.h"
#include "window_run.h"

using gui_test::spinUntil;
using gui_test::shownItem;
using gui_test::makeMock;
using gui_test::sceneRect;

namespace {

// Builds one row for the folder model's `fill`. The keys are the role names the rows carry, and
// the date is a fixed text, so it is the same in every run.
QVariantMap folder(const QString& name, const QString& id, int files) {
    return {{"name", name}, {"fileId", id}, {"fileCount", files}, {"created", "Jan 05, 10:00"}};
}

// The main window with the mocks under the models' and controllers' names,
// the storage page real, signed in, the storage page selected.
class StorageWindow {
public:
    // `platform` stands for the system's name ("ios"); empty, the host's.
    explicit StorageWindow(bool dark, bool tour = false, const QString& platform = QString()) {
        // The settings are written and synced before the window is made, so that the page finds
        // them when it loads. `tour` is stored turned round: `tour` true writes false under both
        // "finished" keys, which leaves the tour still to be done.
        QSettings settings;
        settings.setValue(QStringLiteral("onboard_finished"), !tour);
        settings.setValue(QStringLiteral("onboard_dfs_finished"), !tour);
        settings.setValue(QStringLiteral("isDarkTheme"), dark);
        settings.sync();
        // The run is made in the constructor's body, not in an initializer. By then the three mock
        // pointers below have had their `nullptr`, so what the callback stores in them stays. In
        // the initializer list, their own initializers would run afterwards and wipe it. The
        // callback holds `this` and its own copy of `platform`.
        m_run = std::make_unique<gui_test::WindowRun>(
            QStringLiteral("qrc:/Main.qml"),
            [this, platform](QQmlEngine& engine, QQmlContext& context) {
                m_tarvel = makeMock(engine, "MockTarvelController.qml");
                m_tarvel->setProperty("mainActor", QStringLiteral("0123456789abcdef0123456789abcdef01234567"));
                context.setContextProperty("tarvelController", m_tarvel);
                QObject* ui = makeMock(engine, "MockUiController.qml");
                // Connected: the add entries open what they lead to.
                if (ui) ui->setProperty("networkSockets", 1);
                context.setContextProperty("uiController", ui);
                // The file and folder mocks are kept in members because the tests drive them
                // later: rows through `fill`, and state such as `loading` or `currentFolderId`
                // through properties.
                m_files = makeMock(engine, "MockDfsFileFilterModel.qml");
                m_folders = makeMock(engine, "MockDfsFolderModel.qml");
                context.setContextProperty("dfsFileFilterModel", m_files);
                // The directory model gets its own `makeMock` call with the file mock's QML. The
                // result is not kept, so `fillFiles` and `files()` reach only the object under
                // `dfsFileFilterModel`.
                context.setContextProperty("dfsDirFilterModel", makeMock(engine, "MockDfsFileFilterModel.qml"));
                context.setContextProperty("dfsFolderModel", m_folders);
                // The name is set only when a platform was asked for. With an empty `platform` the
                // context has no `platformOverride` from here.
                if (!platform.isEmpty()) context.setContextProperty("platformOverride", platform);
            },
            QStringList{QStringLiteral("/UI/Pages/Dfs.qml")});
    }

    gui_test::WindowRun& run() { return *m_run; }
    // The tests set properties straight on these mocks, and the page follows through its bindings.
    // The pointers are null until the callback above has run.
    QObject* folders() const { return m_folders; }
    QObject* files() const { return m_files; }

    // Brings the window to the storage page at the given size and returns false at the first step
    // that fails, so a caller should assert the result before looking for items. The order
    // matters: size first, then the login page out of the way, then the waiter gone, and only then
    // the page chosen.
    bool open(int width = 1000, int height = 700) {
        QQuickWindow* window = m_run->window();
        if (!window || !m_run->shown()) return false;
        window->resize(width, height);
        // A resize is a request to the window system and may take effect later, so the size is
        // awaited before anything is laid out against it.
        if (!spinUntil([&] { return window->width() == width && window->height() == height; })) return false;
        QQuickItem* login = nullptr;
        // The lambda stores what it finds in `login`, so the pointer is ready for use once the
        // wait succeeds. The same pattern serves throughout the tests below.
        if (!spinUntil([&] { return (login = window->findChild<QQuickItem*>(QStringLiteral("loginPage"))) != nullptr; }))
            return false;
        // The login page is simply hidden; no sign-in is played through it.
        login->setVisible(false);
        // The waiter has to be gone from the object tree altogether. One that is merely hidden
        // would still be found by `findChild` and keep this waiting.
        if (!spinUntil([&] { return window->findChild<QQuickItem*>(QStringLiteral("waiter")) == nullptr; })) return false;
        // The page is chosen through the window's own property, without a click on the menu. The
        // enum is cast because the property is set as a plain number.
        window->setProperty("sellected_window", static_cast<int>(MenuSelector::Dfs));
        return spinUntil([&] { return shownItem(window, "dfsPage") != nullptr; });
    }

    // QML functions take their arguments as QVariant, hence the `Q_ARG(QVariant, ...)` around the
    // list. The result of the call is not looked at, so a failed call shows only later, when a
    // test waits for the rows.
    void fill(const QVariantList& rows) { QMetaObject::invokeMethod(m_folders, "fill", Q_ARG(QVariant, rows)); }
    void fillFiles(const QVariantList& rows) { QMetaObject::invokeMethod(m_files, "fill", Q_ARG(QVariant, rows)); }

private:
    // The one member that owns anything here; the mocks below are plain pointers that this class
    // does not delete.
    std::unique_ptr<gui_test::WindowRun> m_run;
    QObject* m_tarvel = nullptr;
    QObject* m_files = nullptr;
    QObject* m_folders = nullptr;
};

// Builds one row for the file model's `fill`. The date comes from the last character of `id`, so
// "x4" gives "Dec 14, 14:04" and rows with different last digits show different dates. The id
// should therefore end in a digit.
QVariantMap file(const QString& name, const QString& id, const QString& type, qlonglong size, bool encrypted) {
    return {{"name", name}, {"fileId", id}, {"type", type}, {"size", size}, {"encrypted", encrypted},
            {"created", "Dec 1" + id.right(1) + ", 14:0" + id.right(1)}};
}

// Asks the view for the delegate of a row. The result is null when the view has not created that
// row's item, and also when the call itself fails, as `row` starts out null. Callers wait for it
// or check it.
QQuickItem* rowAt(QQuickItem* view, int index) {
    QQuickItem* row = nullptr;
    QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, index));
    return row;
}

// The shown item of that object name in the visual tree of a pop-up's
// content (delegates of a Repeater are not the pop-up's QObject children).
QQuickItem* shownInPopup(QObject* popup, const char* name) {
    // A breadth-first walk from the pop-up's content item. A null pop-up puts a single null in the
    // queue, which the loop skips, so the answer is null and callers can use this inside a wait
    // before the pop-up exists.
    QList<QQuickItem*> queue{popup ? popup->property("contentItem").value<QQuickItem*>() : nullptr};
    while (!queue.isEmpty()) {
        QQuickItem* item = queue.takeFirst();
        // A hidden item is dropped together with everything under it, as its children are not
        // queued.
        if (!item || !item->isVisible()) continue;
        // The name is checked before the children are queued, so of two shown items with the same
        // name the one nearer the content item is found.
        if (item->objectName() == QLatin1String(name)) return item;
        queue << item->childItems();
    }
    return nullptr;
}

// How many colours the image has inside `area`.
int coloursIn(const QImage& image, const QRect& area) {
    // The set keeps one entry for each distinct colour. Alpha is forced to full before the insert,
    // so two pixels that differ only in alpha count as one colour.
    QSet<QRgb> colours;
    // Cutting the area to the image keeps `pixel` from being asked for points outside it. If the
    // two do not meet, the result is an empty rectangle whose right and bottom lie before its left
    // and top, so the loops do not run and the count is 0.
    const QRect inside = area.intersected(image.rect());
    // `bottom()` and `right()` of a QRect are the last row and column inside it, hence `<=`. A
    // rectangle at 0 with height 10 has its bottom at 9.
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) colours.insert(image.pixel(x, y) | 0xff000000u);
    return static_cast<int>(colours.size());
}

} // namespace

// The parameter is the theme, true for dark. The tests make their own StorageWindow from it, so
// each run starts from freshly written settings and new mocks.
class StorageSheet : public gui_test::ManagedDisplayStoreTest, public ::testing::WithParamInterface<bool> {};

TEST_P(StorageSheet, TopLevelOpenFolderAndEmptyStore) {
    const bool dark = GetParam();
    // The theme ends each picture's name, so the dark and the light run do not write over each
    // other's pictures.
    const std::string theme = dark ? "dark" : "light";
    StorageWindow storage(dark);
    QQuickWindow* window = storage.run().window();
    // The assertion ends the test here if no window came up, since the lines below use the
    // pointer. The QML warnings go into the message because they tell why a page did not load.
    ASSERT_NE(window, nullptr) << storage.run().warnings().join("\n").toStdString();
    ASSERT_TRUE(storage.open()) << storage.run().warnings().join("\n").toStdString();

    // The empty store.
    QQuickItem* empty = nullptr;
    // Nothing has been filled in yet, so the models are as the mocks start out.
    ASSERT_TRUE(spinUntil([&] { return (empty = shownItem(window, "dfsEmptyText")) != nullptr; }));
    EXPECT_TRUE(empty->property("text").toString().contains(QStringLiteral("Your storage is empty")));
    gui_test::keepPicture(window, ("storage_sheet_empty_" + theme).c_str(), sceneRect(empty));

    // A listing under way: the loader instead of the empty store.
    storage.files()->setProperty("loading", true);
    QQuickItem* loader = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (loader = shownItem(window, "dfsLoadingState")) != nullptr; }));
    // Checked at once, without a wait: by the time the loader shows, the empty text must already
    // be gone, so the two are not seen together.
    EXPECT_EQ(shownItem(window, "dfsEmptyText"), nullptr);
    // The condition is false on every pass, so this wait runs its full 400 ms and its result is of
    // no interest. The same form is used below wherever an animation needs time to finish before a
    // picture.
    spinUntil([] { return false; }, 400); // the spinner fades in
    // The area is the text's rectangle grown by 40 on the left and right, 60 above and 10 below,
    // so that the picture takes in more than the caption.
    gui_test::keepPicture(window, ("storage_sheet_loading_" + theme).c_str(),
                          sceneRect(shownItem(window, "dfsLoadingText")).adjusted(-40, -60, 40, 10));
    // Loading is ended before the folders come in, so that the checks below see the page in its
    // settled state.
    storage.files()->setProperty("loading", false);

    // Five folders at the top level.
    storage.fill({folder("Photos", "f1", 12), folder("Music", "f2", 1), folder("Documents", "f3", 0),
                  folder("Trips 2024 with a name too long for its card", "f4", 3), folder("Backups", "f5", 2)});
    QQuickItem* grid = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (grid = shownItem(window, "foldersGridView")) != nullptr; }));
    // The count alone is not enough: the grid may know its five rows before it has been given a
    // height, and the picture below is cut to the grid's rectangle.
    ASSERT_TRUE(spinUntil([&] { return grid->property("count").toInt() == 5 && grid->height() > 0; }));
    // Folders alone, with no file in the store, are enough to put the empty text away.
    EXPECT_EQ(shownItem(window, "dfsEmptyText"), nullptr);
    gui_test::keepPicture(window, ("storage_sheet_five_folders_" + theme).c_str(), sceneRect(grid));

    // An open folder with two sub-folders, its name in the breadcrumb.
    storage.folders()->setProperty("currentFolderId", QStringLiteral("f1"));
    // Entering a folder is played by setting the model's id, name and back flag by hand and then
    // giving it new rows. No click goes through the page.
    storage.folders()->setProperty("currentFolderName", QStringLiteral("Photos"));
    storage.folders()->setProperty("canGoBack", true);
    storage.fill({folder("2023", "g1", 40), folder("2024", "g2", 1)});
    QQuickItem* crumb = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (crumb = shownItem(window, "recentFilesHeader")) != nullptr; }));
    EXPECT_EQ(shownItem(window, "recentFilesText")->property("text").toString(), QStringLiteral("Photos"));
    // The title over the top level's folders must not stay once a folder is open.
    EXPECT_EQ(shownItem(window, "foldersTitle"), nullptr);
    QQuickItem* header = shownItem(window, "dfsPageHeader");
    ASSERT_NE(header, nullptr);
    gui_test::keepPicture(window, ("storage_sheet_open_folder_" + theme).c_str(), sceneRect(header));
    // Asked last, so that a warning from any step of the test counts, not just one from loading.
    EXPECT_TRUE(storage.run().warnings().isEmpty()) << storage.run().warnings().join("\n").toStdString();
}

TEST_P(StorageSheet, EightFilesWithTheMenuOpenAndTheToursSampleRow) {
    const bool dark = GetParam();
    const std::string theme = dark ? "dark" : "light";
    {
        // Each block has its own window. The first is destroyed at the closing brace, before the
        // second writes its settings for the tour and loads the page again.
        StorageWindow storage(dark);
        QQuickWindow* window = storage.run().window();
        ASSERT_NE(window, nullptr) << storage.run().warnings().join("\n").toStdString();
        ASSERT_TRUE(storage.open()) << storage.run().warnings().join("\n").toStdString();
        storage.fill({folder("Photos", "f1", 12), folder("Music", "f2", 1)});
        // The rows cover a name too long for its line, encrypted and plain files, and sizes from
        // 1234 up to 1610612736, which is 1.5 times 1024³.
        storage.fillFiles({file("Quarterly report of the storage working group, final version with the appendices "
                                "and every comment.pdf", "x1", "pdf", 5347737, false),
                           file("holiday.png", "x2", "png", 2202009, true), file("notes.txt", "x3", "txt", 1234, false),
                           file("song.mp3", "x4", "mp3", 7340032, true), file("scan.jpg", "x5", "jpg", 912000, false),
                           file("contract.docx", "x6", "docx", 45000, true), file("budget.xlsx", "x7", "xlsx", 88000, false),
                           file("backup.zip", "x8", "zip", 1610612736, false)});
        QQuickItem* view = shownItem(window, "filesView");
        ASSERT_NE(view, nullptr);
        // A view can report eight rows before it has made their items. Waiting for the third row's
        // item as well makes sure that the rows are being laid out before the second one is
        // fetched.
        ASSERT_TRUE(spinUntil([&] { return view->property("count").toInt() == 8 && rowAt(view, 2) != nullptr; }));
        QQuickItem* title = shownItem(window, "recentFilesTitle");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->property("text").toString(), QStringLiteral("Recent files"));
        // The menu of the second file, opened as a right click at 300 px does.
        QQuickItem* second = rowAt(view, 1);
        ASSERT_NE(second, nullptr);
        // The row's own function is called with the horizontal position, so no mouse event is
        // sent. The number goes in as a QVariant, as a QML function expects.
        ASSERT_TRUE(QMetaObject::invokeMethod(second, "runAction", Q_ARG(QVariant, 300.0)));
        QQuickItem* menu = nullptr;
        ASSERT_TRUE(spinUntil([&] { return (menu = shownItem(window, "menuFile")) != nullptr; }));
        spinUntil([] { return false; }, 300);
        // The whole window is kept, as the menu may reach beyond the list. `toAlignedRect` turns
        // the fractional rectangle into the smallest whole-pixel one that holds it.
        gui_test::keepPicture(window, ("storage_sheet_files_menu_" + theme).c_str(),
                              window->contentItem()->boundingRect().toAlignedRect());
        EXPECT_TRUE(storage.run().warnings().isEmpty()) << storage.run().warnings().join("\n").toStdString();
    }
    {
        // The second argument leaves the tour unfinished. No rows are filled in here, so the row
        // found below is the tour's own sample.
        StorageWindow storage(dark, true);
        QQuickWindow* window = storage.run().window();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(storage.open()) << storage.run().warnings().join("\n").toStdString();
        QQuickItem* sample = nullptr;
        QQuickItem* view = nullptr;
        // View, row and sample are looked up afresh on each pass, since any of them may not exist
        // yet. A null at one stage leads to a null sample and another pass.
        ASSERT_TRUE(spinUntil([&] {
            view = shownItem(window, "filesView");
            QQuickItem* row = view ? rowAt(view, 0) : nullptr;
            sample = row ? row->findChild<QQuickItem*>(QStringLiteral("sampleFileRow")) : nullptr;
            return sample && sample->isVisible();
        }));
        // The sample is the only row while the store is empty.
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
        // The first pass finds the tour at "1 of 4", takes the picture and calls `next`, which the
        // second pass then awaits as "2 of 4". The call in the fourth pass has no further step to
        // go to and closes the panel, which the wait after the loop checks.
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
        // The drag event keeps only a pointer to this data, so it has to live as long as the event
        // does. The paths are just URLs for the drag; the test creates no such files.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a.txt")), QUrl::fromLocalFile(QStringLiteral("/tmp/b.txt"))});
        // The event goes to the window, so the page's centre is first turned into scene
        // coordinates.
        const QPoint centre = page->mapToScene(QPointF(page->width() / 2, page->height() / 2)).toPoint();
        QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // `sendEvent` delivers at once, before it returns. Only the indicator's appearance needs a
        // wait.
        QCoreApplication::sendEvent(window, &enter);
        QQuickItem* indicator = nullptr;
        ASSERT_TRUE(spinUntil([&] { return (indicator = shownItem(window, "dropIndicator")) != nullptr; }));
        // The empty store's text gives way to the caption.
        EXPECT_EQ(shownItem(window, "dfsEmptyState"), nullptr);
        spinUntil([] { return false; }, 300);
        gui_test::keepPicture(window, ("storage_sheet_drop_indicator_" + theme).c_str(),
                              window->contentItem()->boundingRect().toAlignedRect());
        // The leave event ends the drag without a drop, after which the indicator must hide again.
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(window, &leave);
        EXPECT_TRUE(spinUntil([&] { return !indicator->isVisible(); }));
        EXPECT_TRUE(storage.run().warnings().isEmpty()) << storage.run().warnings().join("\n").toStdString();
    }
}

// A phone's width: the add sheet, on iOS the pickers' sheet it leads to, and
// the tour's last step with its dashes hanging from the page's top.
TEST_P(StorageSheet, PhoneAddSheetIosPickersAndTheToursLastStep) {
    const bool dark = GetParam();
    const std::string theme = dark ? "dark" : "light";
    // A null sheet counts as not shown, so a sheet that was not found makes the wait fail and not
    // crash. `opened` is asked for, not `visible`, because a Qt Quick Controls pop-up reports it
    // only once its opening transition is done.
    const auto sheetShown = [](QObject* sheet) { return sheet && sheet->property("opened").toBool(); };
    {
        StorageWindow storage(dark);
        QQuickWindow* window = storage.run().window();
        ASSERT_NE(window, nullptr) << storage.run().warnings().join("\n").toStdString();
        ASSERT_TRUE(storage.open(420, 800)) << storage.run().warnings().join("\n").toStdString();
        // No platform is given here, so it is the width of 420 that has to switch the window to
        // its mobile look. The message prints the size as C++ and as the QML property see it, in
        // case they differ.
        ASSERT_TRUE(spinUntil([&] { return window->property("isMobile").toBool(); }, 5000))
            << window->width() << "x" << window->height() << " " << window->property("width").toInt();
        storage.fill({folder("Photos", "f1", 12), folder("Music", "f2", 1)});
        storage.fillFiles({file("holiday.png", "x2", "png", 2202009, true), file("notes.txt", "x3", "txt", 1234, false)});
        QQuickItem* page = shownItem(window, "dfsPage");
        ASSERT_NE(page, nullptr);
        // The page's function is called directly; on a phone's width it must lead to the sheet and
        // not to the desktop menu.
        ASSERT_TRUE(QMetaObject::invokeMethod(page, "openAddMenu"));
        QObject* sheet = page->findChild<QObject*>(QStringLiteral("addFileOrFolderMobile"));
        ASSERT_TRUE(spinUntil([&] { return sheetShown(sheet); }));
        QQuickItem* upload = nullptr;
        ASSERT_TRUE(spinUntil([&] { return (upload = shownInPopup(sheet, "mobileMenuUploadFile")) != nullptr; }));
        QQuickItem* newFolder = shownInPopup(sheet, "mobileMenuNewFolder");
        ASSERT_NE(newFolder, nullptr);
        // Both entries lie inside the window, one under the other.
        const QRect uploadRect = sceneRect(upload);
        const QRect folderRect = sceneRect(newFolder);
        EXPECT_LE(folderRect.bottom(), uploadRect.top());
        // Only the lower entry is held against the window's height. The check before it puts the
        // folder entry above, so that one is covered too.
        EXPECT_LE(uploadRect.bottom(), window->height());
        spinUntil([] { return false; }, 400); // the sheet slides up
        gui_test::keepPicture(window, ("storage_sheet_phone_add_sheet_" + theme).c_str(),
                              window->contentItem()->boundingRect().toAlignedRect());
        EXPECT_TRUE(storage.run().warnings().isEmpty()) << storage.run().warnings().join("\n").toStdString();
    }
    {
        StorageWindow storage(dark, false, QStringLiteral("ios"));
        QQuickWindow* window = storage.run().window();
        ASSERT_NE(window, nullptr) << storage.run().warnings().join("\n").toStdString();
        ASSERT_TRUE(storage.open(420, 800)) << storage.run().warnings().join("\n").toStdString();
        // Confirms that the override reached the window; without it the pickers' sheet below would
        // not be the one under test.
        ASSERT_TRUE(window->property("ios_platform").toBool());
        storage.fillFiles({file("holiday.png", "x2", "png", 2202009, true)});
        QQuickItem* page = shownItem(window, "dfsPage");
        ASSERT_NE(page, nullptr);
        // Starts the upload directly, past the add sheet, with the text the function takes as its
        // argument.
        ASSERT_TRUE(QMetaObject::invokeMethod(page, "startUpload", Q_ARG(QVariant, QStringLiteral("mobile_menu"))));
        QObject* pickers = page->findChild<QObject*>(QStringLiteral("popupfromFMOrGallery"));
        ASSERT_TRUE(spinUntil([&] { return sheetShown(pickers); }));
        QQuickItem* gallery = nullptr;
        ASSERT_TRUE(spinUntil([&] { return (gallery = shownInPopup(pickers, "pickGallery")) != nullptr; }));
        QQuickItem* anyFile = shownInPopup(pickers, "pickFile");
        ASSERT_NE(anyFile, nullptr);
        const QRect galleryRect = sceneRect(gallery);
        const QRect fileRect = sceneRect(anyFile);
        EXPECT_LE(galleryRect.bottom(), fileRect.top());
        EXPECT_LE(fileRect.bottom(), window->height());
        spinUntil([] { return false; }, 400);
        // The image is kept for the colour count below.
        const QImage shot = gui_test::keepPicture(window, ("storage_sheet_ios_pickers_" + theme).c_str(),
                                                  window->contentItem()->boundingRect().toAlignedRect());
        // The page shows through the dimming: the file's name is still drawn.
        QQuickItem* view = shownItem(window, "filesView");
        QQuickItem* row = view ? rowAt(view, 0) : nullptr;
        QQuickItem* name = row ? row->findChild<QQuickItem*>(QStringLiteral("nameFiletext")) : nullptr;
        ASSERT_NE(name, nullptr);
        // A flat area has one colour. Drawn text adds its own and the blended shades along the
        // edges of its letters, so more than two means that the name can still be made out.
        EXPECT_GT(coloursIn(shot, sceneRect(name)), 2);
        EXPECT_TRUE(storage.run().warnings().isEmpty()) << storage.run().warnings().join("\n").toStdString();
    }
    {
        StorageWindow storage(dark, true);
        QQuickWindow* window = storage.run().window();
        ASSERT_NE(window, nullptr) << storage.run().warnings().join("\n").toStdString();
        ASSERT_TRUE(storage.open(420, 800)) << storage.run().warnings().join("\n").toStdString();
        QQuickItem* panel = nullptr;
        ASSERT_TRUE(spinUntil([&] { return (panel = shownItem(window, "onboardingInformPanel")) != nullptr; }));
        QQuickItem* stepLine = panel->findChild<QQuickItem*>(QStringLiteral("onboardingStepLine"));
        ASSERT_NE(stepLine, nullptr);
        // Three calls lead from step 1 to step 4, with no wait between them; only the final "4 of
        // 4" is awaited.
        for (int step = 1; step < 4; ++step) ASSERT_TRUE(QMetaObject::invokeMethod(panel, "next"));
        ASSERT_TRUE(spinUntil([&] { return stepLine->property("text").toString().contains(QStringLiteral("4 of 4")); }))
            << stepLine->property("text").toString().toStdString();
        QQuickItem* box = shownItem(window, "tutorialInformationBoxForAllPlatform");
        QQuickItem* button = shownItem(window, "newButton");
        ASSERT_NE(box, nullptr);
        ASSERT_NE(button, nullptr);
        // The panel stands inside the window, above the add button it points to.
        const QRect boxRect = sceneRect(box);
        EXPECT_GE(boxRect.left(), 0);
        EXPECT_LE(boxRect.right(), window->width());
        // The panel may touch the button's top edge but not reach below it.
        EXPECT_LE(boxRect.bottom(), sceneRect(button).top());
        spinUntil([] { return false; }, 300);
        gui_test::keepPicture(window, ("storage_sheet_phone_tour_step_4_" + theme).c_str(),
                              window->contentItem()->boundingRect().toAlignedRect());
        EXPECT_TRUE(storage.run().warnings().isEmpty()) << storage.run().warnings().join("\n").toStdString();
    }
}

// What lies at the page's bottom-right corner keeps apart: the add menu,
// opened by a click on the add button, leaves the help button free; the
// tutorial offer stands above the add button.
TEST_P(StorageSheet, TheAddMenuHelpButtonAndOfferKeepApart) {
    const bool dark = GetParam();
    const std::string theme = dark ? "dark" : "light";
    // `intersects` is true only if the two rectangles share a pixel, so neighbours that merely
    // touch count as apart.
    const auto apart = [](const QRect& a, const QRect& b) { return !a.intersects(b); };
    const int width = 1280;
    // Width and theme together name the pictures, as in "1280_dark".
    const std::string look = std::to_string(width) + "_" + theme;
    StorageWindow storage(dark);
    QQuickWindow* window = storage.run().window();
    ASSERT_NE(window, nullptr) << storage.run().warnings().join("\n").toStdString();
    ASSERT_TRUE(storage.open(width, 800)) << storage.run().warnings().join("\n").toStdString();
    storage.fill({folder("Photos", "f1", 12), folder("Music", "f2", 1)});
    storage.fillFiles({file("holiday.png", "x2", "png", 2202009, true), file("notes.txt", "x3", "txt", 1234, false),
                       file("song.mp3", "x4", "mp3", 7340032, true)});
    QQuickItem* page = shownItem(window, "dfsPage");
    QQuickItem* add = shownItem(window, "newButton");
    ASSERT_NE(page, nullptr);
    ASSERT_NE(add, nullptr);
    // The page gets time to settle, because the button's position is read once below and then
    // clicked.
    spinUntil([] { return false; }, 300);

    // The menu, as a user opens it.
    QQuickItem* help = shownItem(window, "dfsHelpButton");
    ASSERT_NE(help, nullptr);
    // xdotool moves the real pointer on the X display, so the button's centre is needed in screen
    // coordinates, not the window's. `--sync` holds the click back until the pointer has arrived.
    const QPoint at = window->mapToGlobal(sceneRect(add).center());
    ASSERT_TRUE(gui_test::xdotool(
        {"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()), "click", "1"}));
    QObject* menu = page->findChild<QObject*>(QStringLiteral("addMenu"));
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(spinUntil([&] { return menu->property("opened").toBool(); }, 10000));
    // The pop-up itself is not an item and has no rectangle in the scene. Its background item
    // stands in for the menu's drawn box.
    QQuickItem* menuBox = menu->property("background").value<QQuickItem*>();
    ASSERT_NE(menuBox, nullptr);
    const QRect menuRect = sceneRect(menuBox);
    // The menu must lie wholly inside the window.
    EXPECT_TRUE(window->contentItem()->boundingRect().toAlignedRect().contains(menuRect));
    EXPECT_TRUE(apart(menuRect, sceneRect(add)));
    // No part of the help button shows under or beside the menu.
    EXPECT_TRUE(!help->isVisible() || apart(menuRect, sceneRect(help)))
        << "menu " << menuRect.x() << "," << menuRect.y() << " " << menuRect.width() << "x"
        << menuRect.height() << "; help " << sceneRect(help).x() << "," << sceneRect(help).y();
    // The picture spans menu and button, and the negative offsets move only its left and top edges
    // outwards, by 80 each. That takes in the surroundings where a stray part of the help button
    // would show.
    gui_test::keepPicture(window, ("storage_sheet_add_menu_" + look).c_str(),
                          menuRect.united(sceneRect(add)).adjusted(-80, -80, 0, 0));
    ASSERT_TRUE(gui_test::xdotool({"key", "Escape"}));
    // `visible` is awaited here, not `opened`, since it turns false only when the closing
    // transition has ended.
    ASSERT_TRUE(spinUntil([&] { return !menu->property("visible").toBool(); }, 5000));
    // While the menu was open, a hidden help button was acceptable; now it has to return.
    EXPECT_TRUE(spinUntil([&] { return help->isVisible(); }, 5000)) << "back once the menu is closed";

    // The tutorial offer, which the help button opens.
    window->setProperty("visibleTutorial", true);
    QQuickItem* offer = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (offer = shownItem(window, "dfsTutorialToolTip")) != nullptr; }));
    // The offer's rectangle in the scene depends on its scale, so it is measured only when it is
    // practically at full size and opacity.
    ASSERT_TRUE(spinUntil([&] { return offer->opacity() > 0.99 && offer->scale() > 0.99; }, 5000));
    QQuickItem* bubble = offer->findChild<QQuickItem*>(QStringLiteral("tutorialBubble"));
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(apart(sceneRect(offer), sceneRect(add)));
    gui_test::keepPicture(window, ("storage_sheet_tutorial_offer_" + look).c_str(), sceneRect(bubble));
    // The offer is closed before the last check, so that warnings raised by closing it are counted
    // as well.
    window->setProperty("visibleTutorial", false);

    EXPECT_TRUE(storage.run().warnings().isEmpty()) << storage.run().warnings().join("\n").toStdString();
}

// Runs every test of the suite twice, and the function names the runs, as in
// "Storage/StorageSheet.TheAddMenuHelpButtonAndOfferKeepApart/Dark". GoogleTest needs these names
// to be distinct and free of spaces and dashes.
INSTANTIATE_TEST_SUITE_P(Storage, StorageSheet, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& param) { return param.param ? "Dark" : "Light"; });
