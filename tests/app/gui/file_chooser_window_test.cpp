// The program's file choosers as a user meets them, in both themes, under the
// tests' X server with a window manager: the storage page's upload, the
// deposit page's "Save image" and the login page's import of a profile file.
// Each opens the program's own chooser (its frame in the theme's colour, on
// screen as well as in the item), and a file picked or named with the
// pointer and the keyboard is uploaded, written or taken for the import.
// The pages run with the QML tests' recording mocks; the deposit page with
// the real sharing service, so the saved picture is read back.

#include <algorithm>
#include <cmath>
#include <memory>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>
#include <QVariantMap>

#include <gtest/gtest.h>

#include "SRC/client/menu_selector.h"
#include "SRC/platform/screenbrightness.h"
#include "SRC/qr/qr_share.h"
#include "SRC/qr/svg_image_provider.h"
#include "SRC/shell/private_temp_folder.h"
#include "SRC/wallet/wallet_uri_parser.h"
#include "gui_harness.h"
#include "support/qr_decode.h"
#include "utils/variant_model.h"
#include "window_input.h"
#include "window_run.h"

using gui_test::makeMock;
using gui_test::shownItem;
using gui_test::spinUntil;
using gui_test::sceneRect;

namespace {

// The only wallet of the deposit test; the page must select it and the saved picture's link must
// begin with it.
const QString kWallet = QStringLiteral("a1b2c3d4e5f60718293a4b5c6d7e8f9012345678");

// A click where a user would click: the middle of the item on the screen,
// once the item stays in place.
QPoint screenPointOf(QQuickWindow* window, QQuickItem* item) {
    // The position counts as settled after three readings in a row equal to the one before. With
    // the positions A, B, B, B, B the counter goes 0, 0, 1, 2, 3 and the wait ends; any movement
    // sets it back to 0. If the item never settles, the point is taken after ten seconds from
    // wherever it is then. The item must not be null.
    QRectF last;
    int unchanged = 0;
    spinUntil([&] {
        const QRectF now = item->mapRectToScene(item->boundingRect());
        unchanged = now == last ? unchanged + 1 : 0;
        last = now;
        // A condition that is never true makes a plain pause of 50 ms between two readings. The
        // same idiom is used below wherever a picture or a window needs a moment.
        spinUntil([] { return false; }, 50);
        return unchanged >= 3;
    }, 10000);
    // xdotool works in screen coordinates, so the item's middle is mapped first to the window's
    // scene and then to the screen.
    return window->mapToGlobal(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
}

// A null item gives false, so a lookup can be passed in directly and its failure shows up as a
// failed click. The last argument is the xdotool command for the button, which lets a caller ask
// for a double click.
bool clickOn(QQuickWindow* window, QQuickItem* item, const QStringList& click = {"click", "1"}) {
    if (!item) return false;
    const QPoint at = screenPointOf(window, item);
    // Movement, pause and click are chained in one xdotool run. The pause of 0.2 s lets the window
    // take in the pointer's arrival before the button goes down.
    return gui_test::xdotool(QStringList{"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()),
                                         "sleep", "0.2"}
                             + click);
}

// The window shown, in place and active, so that the pointer and the keys
// reach it.
bool settle(QQuickWindow* window) {
    // Exposure comes first, then a short pause for the window manager to finish placing the
    // window, and only then the activation. Without an active window, typed keys could go
    // elsewhere.
    if (!spinUntil([&] { return window->isExposed(); }, 15000)) return false;
    spinUntil([] { return false; }, 300);
    return gui_test::activate(window);
}

// The keys go to whatever has the keyboard focus, so the field has to be clicked first.
bool typeText(const QString& text) { return gui_test::xdotool({"type", "--delay", "40", text}); }
// Modifiers still held down are released for the key press, so that it arrives as the plain key.
bool key(const QString& name) { return gui_test::xdotool({"key", "--clearmodifiers", name}); }

// The first shown item below `root` in the visual tree that `test` accepts.
QQuickItem* findShown(QQuickItem* root, const std::function<bool(QQuickItem*)>& test) {
    // Searches level by level, so of several matches the one nearest the root wins. The children
    // of a hidden item are not queued, which leaves out its whole subtree. The root itself is
    // never returned, and a null root simply gives null.
    QList<QQuickItem*> queue{root};
    while (!queue.isEmpty()) {
        QQuickItem* item = queue.takeFirst();
        if (!item || !item->isVisible()) continue;
        if (item != root && test(item)) return item;
        queue << item->childItems();
    }
    return nullptr;
}

// The chooser's pop-up item: its frame, title, content and answers.
QQuickItem* popupOf(QObject* chooser) {
    // A pop-up is not itself a visual item. Its content item's parent is the item that also holds
    // the frame and the answers, so a search for those has to start there and not at the content.
    auto* content = chooser->property("contentItem").value<QQuickItem*>();
    return content ? content->parentItem() : nullptr;
}

// Gives null for a part that is missing or hidden, and also while the chooser has no content item.
QQuickItem* partOf(QObject* chooser, const char* name) {
    return findShown(popupOf(chooser), [&](QQuickItem* item) { return item->objectName() == QLatin1String(name); });
}

// The chooser's row naming `file`, once listed.
QQuickItem* rowOf(QObject* chooser, const QString& file) {
    // The search is repeated because the folder's listing may arrive after the chooser opens. The
    // name must match exactly, and null is returned if no such row shows within ten seconds.
    QQuickItem* row = nullptr;
    spinUntil([&] {
        row = findShown(chooser->property("contentItem").value<QQuickItem*>(), [&](QQuickItem* item) {
            return item->objectName() == QLatin1String("fileChooserRow")
                   && item->property("fileName").toString() == file;
        });
        return row != nullptr;
    }, 10000);
    return row;
}

// Unlike findShown, this also walks through hidden items, so a row that exists but is not shown is
// listed too. The names are sorted, so the comparisons do not depend on the order in which the
// chooser displays them.
QStringList rowNames(QObject* chooser) {
    QStringList names;
    auto* content = chooser->property("contentItem").value<QQuickItem*>();
    QList<QQuickItem*> queue{content};
    while (!queue.isEmpty()) {
        QQuickItem* item = queue.takeFirst();
        if (!item) continue;
        if (item->objectName() == QLatin1String("fileChooserRow")) names << item->property("fileName").toString();
        queue << item->childItems();
    }
    names.sort();
    return names;
}

// The chooser open and drawn as the program's: its frame in the theme's
// colour, in the item and on screen, its title, list and answers shown. The
// window is kept as `picture`.
void expectTheProgramsChooser(QQuickWindow* window, QObject* chooser, bool dark, const std::string& picture) {
    // A failed ASSERT here leaves only this function; the test that called it goes on.
    ASSERT_TRUE(spinUntil([&] { return chooser->property("opened").toBool(); }, 10000)) << "the chooser opens";
    auto* frame = chooser->property("background").value<QQuickItem*>();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->objectName(), QStringLiteral("fileChooserFrame"));
    // Must follow the frame's colours in the QML themes: the item's property and the pixel on
    // screen are both compared with it exactly.
    const QColor themed(dark ? "#1C1F35" : "#F2F3F7");
    EXPECT_EQ(frame->property("color").value<QColor>(), themed) << picture;
    for (const char* part : {"fileChooserTitle", "fileChooserPath", "fileChooserAccept", "fileChooserReject"})
        EXPECT_NE(partOf(chooser, part), nullptr) << part;
    // On screen: the frame's face inside its border, beside the title.
    const QRect face = sceneRect(frame).adjusted(6, 6, -6, -6);
    // Outlives the poll, so that the last grab is saved even when the colour never appears.
    QImage image;
    const bool drawn = spinUntil([&] {
        image = window->grabWindow();
        // Ten pixels in from the frame's corner, six from the inset and four from here: a frame at
        // 200, 100 is sampled at 210, 110. That lies clear of the border.
        const QPoint at = face.topLeft() + QPoint(4, 4);
        // The bounds are tested first because reading a pixel outside the image is invalid. While
        // the chooser is still fading in, the mixed colour does not match and the poll goes on.
        return image.rect().contains(at) && QColor(image.pixel(at)) == themed;
    }, 10000);
    EXPECT_TRUE(drawn) << picture << ": the frame's colour on screen";
    image.save(QString(MIRELK_GUI_OUTPUT) + "/" + QString::fromStdString(picture) + ".png");
}

// The QML warnings of a run that come from the chooser.
QStringList chooserWarnings(const QStringList& warnings) {
    // Warnings from the pages themselves are left out, so these tests fail only on those that name
    // one of the two chooser types.
    QStringList found;
    for (const QString& warning : warnings)
        if (warning.contains(QStringLiteral("TarvelFileChooser"))
            || warning.contains(QStringLiteral("TarvelFolderDialog")))
            found << warning;
    return found;
}

// The parameter is the theme, true for dark. It also goes into the names of the pictures, so the
// run in one theme does not overwrite those of the other.
class FileChooserWindow : public gui_test::ManagedDisplayStoreTest, public ::testing::WithParamInterface<bool> {
protected:
    bool dark() const { return GetParam(); }
    std::string theme() const { return dark() ? "dark" : "light"; }
    // Has to be called before the run is made, so that the main window starts with these values.
    void setTheme() {
        QSettings settings;
        settings.setValue(QStringLiteral("onboard_finished"), true);
        settings.setValue(QStringLiteral("onboard_dfs_finished"), true);
        settings.setValue(QStringLiteral("isDarkTheme"), dark());
        settings.sync();
    }
    // An existing file of that name is replaced. The file is closed when the function returns, so
    // its bytes are written out before a chooser lists it. The path is returned even if opening
    // failed, which is recorded as a failure.
    static QString writeFile(const QString& folder, const QString& name, const QByteArray& bytes) {
        const QString path = folder + QLatin1Char('/') + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(bytes);
        return path;
    }
};

} // namespace

// Upload: the add button, "Upload file", then a click on the file's row and
// on "Open"; the file's URL goes to the upload.
TEST_P(FileChooserWindow, TheStoragePagesUploadPicksAFile) {
    setTheme();
    // Set by the callback below and kept, because the uploads are read back from this mock at the
    // end.
    QObject* ui = nullptr;
    gui_test::WindowRun run(
        QStringLiteral("qrc:/Main.qml"),
        [&](QQmlEngine& engine, QQmlContext& context) {
            QObject* tarvel = makeMock(engine, "MockTarvelController.qml");
            tarvel->setProperty("mainActor", QStringLiteral("0123456789abcdef0123456789abcdef01234567"));
            context.setContextProperty("tarvelController", tarvel);
            ui = makeMock(engine, "MockUiController.qml");
            ui->setProperty("networkSockets", 1);
            context.setContextProperty("uiController", ui);
            // Both filter models come from the same mock file, but as two separate objects.
            context.setContextProperty("dfsFileFilterModel", makeMock(engine, "MockDfsFileFilterModel.qml"));
            context.setContextProperty("dfsDirFilterModel", makeMock(engine, "MockDfsFileFilterModel.qml"));
            context.setContextProperty("dfsFolderModel", makeMock(engine, "MockDfsFolderModel.qml"));
        },
        QStringList{QStringLiteral("/UI/Pages/Dfs.qml")});
    QQuickWindow* window = run.window();
    ASSERT_NE(window, nullptr) << run.warnings().join("\n").toStdString();
    ASSERT_TRUE(run.shown());
    window->resize(1000, 700);
    ASSERT_TRUE(spinUntil([&] { return window->width() == 1000 && window->height() == 700; }));
    ASSERT_TRUE(settle(window));
    QQuickItem* login = nullptr;
    ASSERT_TRUE(spinUntil([&] {
        return (login = window->findChild<QQuickItem*>(QStringLiteral("loginPage"))) != nullptr;
    }));
    login->setVisible(false);
    ASSERT_TRUE(spinUntil([&] { return window->findChild<QQuickItem*>(QStringLiteral("waiter")) == nullptr; }));
    window->setProperty("sellected_window", static_cast<int>(MenuSelector::Dfs));
    QQuickItem* page = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (page = shownItem(window, "dfsPage")) != nullptr; }));

    QTemporaryDir sources;
    // A space and a letter outside ASCII have to survive the way from the row through the file's
    // URL to the upload.
    const QString name = QStringLiteral("notes \u00e9 1.txt");
    const QString path = writeFile(sources.path(), name, "the notes");
    // A second file, so that picking the right row matters.
    writeFile(sources.path(), QStringLiteral("other.txt"), "other");
    QObject* chooser = page->findChild<QObject*>(QStringLiteral("tempFileDialog"));
    ASSERT_NE(chooser, nullptr);
    // Set before the chooser opens, so that it lists the test's own files from the start.
    chooser->setProperty("currentFolder", QUrl::fromLocalFile(sources.path()));

    ASSERT_TRUE(clickOn(window, shownItem(page, "newButton")));
    QQuickItem* upload = nullptr;
    // Looked for in the whole window and not only below the page, and polled because the menu
    // appears after the click.
    ASSERT_TRUE(spinUntil([&] { return (upload = shownItem(window, "addMenuUploadFile")) != nullptr; }, 5000));
    ASSERT_TRUE(clickOn(window, upload));
    QQuickItem* row = rowOf(chooser, name);
    ASSERT_NE(row, nullptr) << rowNames(chooser).join(",").toStdString();
    EXPECT_EQ(rowNames(chooser), QStringList({QStringLiteral("notes \u00e9 1.txt"), QStringLiteral("other.txt")}));
    expectTheProgramsChooser(window, chooser, dark(), "file_chooser_upload_" + theme());
    ASSERT_TRUE(clickOn(window, row));
    // One click only selects: the chooser stays open until its accept button is pressed. The URL
    // is turned into a local path before the comparison, which undoes its percent encoding.
    ASSERT_TRUE(spinUntil([&] { return chooser->property("selectedFile").toUrl().toLocalFile() == path; }, 5000))
        << chooser->property("selectedFile").toUrl().toString().toStdString();
    spinUntil([] { return false; }, 300);
    gui_test::keepPicture(window, ("file_chooser_upload_picked_" + theme()).c_str(), sceneRect(row));
    ASSERT_TRUE(clickOn(window, partOf(chooser, "fileChooserAccept")));
    QVariant calls;
    // The mock returns its recorded calls by name. This is polled, since the click is handled some
    // time after xdotool returns.
    ASSERT_TRUE(spinUntil([&] {
        QMetaObject::invokeMethod(ui, "callsOf", Q_RETURN_ARG(QVariant, calls),
                                  Q_ARG(QVariant, QStringLiteral("addFiles")));
        return !calls.toList().isEmpty();
    }, 10000)) << "nothing uploaded";
    // The record is a list of calls, each a map whose "args" holds the arguments. The first
    // argument of addFiles is itself a list, so one picked file arrives as one call with one
    // argument of one entry.
    const QVariantList call = calls.toList().first().toMap().value(QStringLiteral("args")).toList();
    ASSERT_FALSE(call.isEmpty());
    const QVariantList files = call.first().toList();
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(QUrl(files.first().toString()).toLocalFile(), path) << files.first().toString().toStdString();
    EXPECT_TRUE(spinUntil([&] { return !chooser->property("visible").toBool(); }, 5000));
    EXPECT_TRUE(chooserWarnings(run.warnings()).isEmpty()) << chooserWarnings(run.warnings()).join("\n").toStdString();
}

// The deposit code's "Save image": the chooser opens, a name is typed
// without its suffix and Return pressed; the picture is written there and
// holds the wallet's link.
TEST_P(FileChooserWindow, TheDepositPagesSaveWritesThePicture) {
    setTheme();
    // Declared before the run and so removed after it: the sharing service still has its folder
    // while the run is taken down. The private copy and the saved picture go to separate folders
    // below it.
    QTemporaryDir folder;
    gui_test::WindowRun run(
        QStringLiteral("qrc:/Main.qml"),
        [&](QQmlEngine& engine, QQmlContext& context) {
            QObject* tarvel = makeMock(engine, "MockTarvelController.qml");
            QObject* ui = makeMock(engine, "MockUiController.qml");
            QObject* wallet = makeMock(engine, "MockWalletUIController.qml");
            ui->setProperty("blockchainLight", true);
            context.setContextProperty("tarvelController", tarvel);
            context.setContextProperty("uiController", ui);
            context.setContextProperty("walletUIController", wallet);
            context.setContextProperty("etUtils", makeMock(engine, "MockEtUtils.qml"));
            auto* wallets = new VariantModel(&engine, {"wallet_id", "balance", "name", "status"});
            // With a single wallet the page has only this one to select on its own, which is
            // awaited below before the link is read.
            wallets->append(
                QVariantMap{{"wallet_id", kWallet}, {"balance", "10.25"}, {"name", "Daily"}, {"status", ""}});
            context.setContextProperty("walletModel", wallets);
            context.setContextProperty("walletTxsModel",
                                       new VariantModel(&engine, {"wallet", "dateTx", "participant", "amount",
                                                                  "is_deposit", "token", "typeTx", "hash", "section",
                                                                  "statusTx"}));
            context.setContextProperty("walletUriParser", new WalletUriParser(&engine));
            const PrivateTempFolder privateFolder(folder.filePath(QStringLiteral("private")));
            context.setContextProperty("qrShare", new QrShare(privateFolder, &engine));
            engine.addImageProvider(QStringLiteral("qr"), new SvgImageProvider);
            context.setContextProperty("screenBrightness", new ScreenBrightness(&engine));
        },
        {QStringLiteral("/UI/Pages/Wallet.qml"), QStringLiteral("/UI/Controls/WalletEditMobileMenu.qml"),
         QStringLiteral("/UI/Controls/QrFullscreen.qml")});
    QQuickWindow* window = run.window();
    ASSERT_NE(window, nullptr) << run.warnings().join("\n").toStdString();
    ASSERT_TRUE(run.shown());
    // The sign-in is skipped by hiding the login page that covers the wallet.
    if (QQuickItem* login = window->findChild<QQuickItem*>(QStringLiteral("loginPage"))) login->setVisible(false);
    window->setProperty("sellected_window", 1);
    window->resize(1000, 700);
    ASSERT_TRUE(settle(window));
    QQuickItem* page = nullptr;
    ASSERT_TRUE(spinUntil([&] {
        page = window->findChild<QQuickItem*>(QStringLiteral("walletPage"));
        return window->width() == 1000 && page && page->isVisible();
    }, 15000));
    QQuickItem* inside = page->findChild<QQuickItem*>(QStringLiteral("walletMainColumn"));
    ASSERT_NE(inside, nullptr);
    // The component is reached by its id in the page's own QML context, since it has no item of
    // its own until the flow is opened.
    QObject* flowComponent = qmlContext(inside)->objectForName(QStringLiteral("componentDeposit"));
    ASSERT_NE(flowComponent, nullptr);
    QMetaObject::invokeMethod(page, "openFlow", Q_ARG(QVariant, QVariant::fromValue(flowComponent)));
    QQuickItem* host = window->findChild<QQuickItem*>(QStringLiteral("withdrawalLoader"));
    QQuickItem* deposit = host ? host->property("item").value<QQuickItem*>() : nullptr;
    ASSERT_NE(deposit, nullptr);
    // The link contains the selected wallet, so it is read only once the selection is there.
    ASSERT_TRUE(spinUntil([&] { return deposit->property("selected_wallet_id").toString() == kWallet; }, 10000));
    // No amount is entered in this test, so only the beginning is checked here. The whole text is
    // kept to be compared with the code in the saved file.
    const QString link = deposit->property("paymentLink").toString();
    ASSERT_TRUE(link.startsWith(QStringLiteral("kelt://") + kWallet)) << link.toStdString();

    // Both dialogs are known by their ids in the deposit page's document, and the context of any
    // item from that document can resolve them.
    QQmlContext* ids = qmlContext(shownItem(deposit, "depositBack"));
    ASSERT_NE(ids, nullptr);
    QObject* choice = ids->objectForName(QStringLiteral("desktopShareChoice"));
    QObject* chooser = ids->objectForName(QStringLiteral("saveCardDialog"));
    ASSERT_NE(choice, nullptr);
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->objectName(), QStringLiteral("saveCardDialog"));
    const QString target = folder.filePath(QStringLiteral("saved"));
    ASSERT_TRUE(QDir().mkpath(target));
    ASSERT_TRUE(QMetaObject::invokeMethod(deposit, "shareAddressCard"));
    ASSERT_TRUE(spinUntil([&] { return choice->property("opened").toBool(); }, 10000));
    // The search starts at the choice's own content, so that a button of the same name elsewhere
    // in the window is not clicked instead.
    QQuickItem* save = findShown(choice->property("contentItem").value<QQuickItem*>(),
                                 [](QQuickItem* item) { return item->objectName() == QLatin1String("acceptButton"); });
    ASSERT_NE(save, nullptr);
    ASSERT_TRUE(clickOn(window, save));
    ASSERT_TRUE(spinUntil([&] { return chooser->property("opened").toBool(); }, 10000));
    // Set once the chooser is open, so it replaces whatever folder the chooser opened with.
    chooser->setProperty("currentFolder", QUrl::fromLocalFile(target));
    expectTheProgramsChooser(window, chooser, dark(), "file_chooser_save_" + theme());
    EXPECT_EQ(partOf(chooser, "fileChooserFilter")->property("text").toString(), QStringLiteral("PNG image (*.png)"));
    // The click gives the name field the keyboard focus; the text typed next would otherwise not
    // reach it.
    ASSERT_TRUE(clickOn(window, partOf(chooser, "fileNameTextField")));
    ASSERT_TRUE(typeText(QStringLiteral("my code")));
    spinUntil([] { return false; }, 300);
    gui_test::keepPicture(window, ("file_chooser_save_named_" + theme()).c_str(),
                          sceneRect(partOf(chooser, "fileNameTextField")));
    // Accepts from the keyboard, so this test covers the way that does not use the accept button.
    ASSERT_TRUE(key(QStringLiteral("Return")));
    // The suffix comes from the program: "my code" as typed must end up as "my code.png".
    const QString written = target + QStringLiteral("/my code.png");
    ASSERT_TRUE(spinUntil([&] { return QFile::exists(written); }, 10000))
        << "no picture; the chooser answered " << chooser->property("selectedFile").toUrl().toString().toStdString();
    // An unreadable file gives a null image and so no code, which the next line catches before the
    // result is dereferenced.
    const auto code = test_support::decodeImage(QImage(written));
    ASSERT_TRUE(code.has_value());
    EXPECT_EQ(QString::fromStdString(code->bytes), link);
    EXPECT_TRUE(spinUntil([&] { return !chooser->property("visible").toBool(); }, 5000));
    // Only files are counted, and a folder that no longer exists also gives an empty list. The
    // removal may follow the save with some delay, so it is polled.
    EXPECT_TRUE(spinUntil([&] {
        return QDir(folder.filePath(QStringLiteral("private"))).entryList(QDir::Files).isEmpty();
    }, 5000)) << "the page's own copy is gone";
    EXPECT_TRUE(chooserWarnings(run.warnings()).isEmpty()) << chooserWarnings(run.warnings()).join("\n").toStdString();
}

// Import of a profile file: "Select File..." opens the chooser, which lists
// only profiles; a double click on one takes it for the import.
TEST_P(FileChooserWindow, TheLoginPagesImportTakesAProfileFile) {
    // This test loads a sheet with the login screens instead of the main window. The engine is
    // declared before the sheet, so the window is destroyed first.
    QQmlEngine engine;
    // Defines the name for the QML with a null object, so that looking it up is not a reference
    // error.
    engine.rootContext()->setContextProperty("etUtils", QVariant::fromValue<QObject*>(nullptr));
    std::string error;
    const std::unique_ptr<QQuickWindow> sheet = gui_test::loadSheet(engine, "LoginScreensSheet.qml", error);
    ASSERT_TRUE(sheet) << error;
    QQuickWindow* window = sheet.get();
    window->resize(1000, 700);
    ASSERT_TRUE(spinUntil([&] { return window->width() == 1000 && window->height() == 700; }));
    ASSERT_TRUE(settle(window));
    // The sheet takes its theme through this call, so setTheme() and the settings are not used
    // here.
    QMetaObject::invokeMethod(window, "setDarkTheme", Q_ARG(QVariant, dark()));
    QMetaObject::invokeMethod(window, "show", Q_ARG(QVariant, QStringLiteral("import0")));
    QQuickItem* screen = shownItem(window, "importScreen");
    ASSERT_NE(screen, nullptr);
    // The method's value is read from the screen itself, so the test does not depend on its
    // number.
    QMetaObject::invokeMethod(screen, "selectMethod", Q_ARG(QVariant, screen->property("methodFile")));
    QQuickItem* select = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (select = shownItem(window, "selectFileButton")) != nullptr; }, 5000));
    QObject* chooser = screen->findChild<QObject*>(QStringLiteral("profileFileDialog"));
    ASSERT_NE(chooser, nullptr);
    QTemporaryDir keys;
    const QString profile = writeFile(keys.path(), QStringLiteral("alice.profile"), "profile text");
    // One file that the filter has to hide, and next to it a folder that has to stay visible for
    // moving around.
    writeFile(keys.path(), QStringLiteral("notes.txt"), "not a profile");
    ASSERT_TRUE(QDir(keys.path()).mkdir(QStringLiteral("older")));
    chooser->setProperty("currentFolder", QUrl::fromLocalFile(keys.path()));

    ASSERT_TRUE(clickOn(window, select));
    QQuickItem* row = rowOf(chooser, QStringLiteral("alice.profile"));
    ASSERT_NE(row, nullptr) << rowNames(chooser).join(",").toStdString();
    // The folder is listed beside the profile, while notes.txt is missing.
    EXPECT_EQ(rowNames(chooser), QStringList({QStringLiteral("alice.profile"), QStringLiteral("older")}));
    expectTheProgramsChooser(window, chooser, dark(), "file_chooser_import_" + theme());
    // Both clicks are sent by one xdotool command 80 ms apart, close enough to count as a double
    // click, with no pointer movement between them.
    ASSERT_TRUE(clickOn(window, row, {"click", "--repeat", "2", "--delay", "80", "1"}));
    // The accept button is not pressed in this test, so the chooser can only have closed through
    // the double click.
    ASSERT_TRUE(spinUntil([&] { return !chooser->property("visible").toBool(); }, 5000)) << "a double click opens";
    // The screen keeps the choice as a URL, whereas its text field, checked next, shows the plain
    // local path.
    EXPECT_EQ(QUrl(screen->property("fileUrl").toString()).toLocalFile(), profile);
    QQuickItem* shown = shownItem(window, "pathToFencFileTF");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->property("text").toString(), profile);
    // The path reads on its box in either theme (contrast of 4.5 or more).
    const auto luminance = [](const QColor& c) {
        // Turns a colour channel from 0 to 1 into linear light, which the weighted sum below
        // needs. Black comes out as 0 and white as 1.
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const QColor ink = shown->property("color").value<QColor>();
    // Taken from the text's direct parent, so the check holds only while that item is the one that
    // draws the box.
    const QColor box = shown->parentItem()->property("color").value<QColor>();
    // Sorting the two makes the ratio at least 1 in either theme, whether the text is lighter or
    // darker than its box. White on black gives (1 + 0.05) / (0 + 0.05) = 21, and equal colours
    // give 1.
    const double lighter = std::max(luminance(ink), luminance(box));
    const double darker = std::min(luminance(ink), luminance(box));
    EXPECT_GE((lighter + 0.05) / (darker + 0.05), 4.5) << ink.name().toStdString() << " on " << box.name().toStdString();
    gui_test::keepPicture(window, ("file_chooser_import_taken_" + theme()).c_str(), sceneRect(shown));
}

// Runs each test of the fixture once per theme. The function supplies the end of the test's name,
// as in Themes/FileChooserWindow.TheStoragePagesUploadPicksAFile/Dark, and these endings must
// differ from each other.
INSTANTIATE_TEST_SUITE_P(Themes, FileChooserWindow, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& param) { return param.param ? "Dark" : "Light"; });
