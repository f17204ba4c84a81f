// The wallet page in the main window under the tests' X server with Mesa:
// two wallets, synced; the chain syncing at 120 000 of 580 000 sections;
// stealth mode on; the page's content: "My wallets" with three wallets, the
// transactions in their four states, the detail of an incoming transfer. Each state is kept as a picture at 1280 x 800 and at
// 420 px wide (the mobile layout), and the figures' regions are compared
// between the states. The controllers are the QML tests' recording mocks
// (their values set here); the wallet models and the payment-link parser
// are the real ones.

#include <cstdlib>
#include <memory>
#include <vector>

#include <QColor>
#include <QImage>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QPoint>
#include <QSettings>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <QTest>

#include <gtest/gtest.h>

#include "SRC/wallet/wallet_uri_parser.h"
#include "gui_harness.h"
#include "utils/variant_model.h"
#include "window_input.h"
#include "window_run.h"

using gui_test::spinUntil;
using gui_test::sceneRect;

namespace {

// Loads one mock from the source tree, so the tests need the checkout at run time. A load failure
// is recorded but doesn't stop the caller: null comes back, and prepare() checks for it. Parenting
// the object to the engine ties its life to the engine's, so nobody here deletes it.
QObject* mock(QQmlEngine& engine, const char* file) {
    const QString path = QString(MIRELK_SOURCE_DIR) + "/tests/app/qml/mocks/" + QString::fromLatin1(file);
    QQmlComponent component(&engine, QUrl::fromLocalFile(path));
    QObject* made = component.create();
    EXPECT_NE(made, nullptr) << file << ": " << component.errorString().toStdString();
    if (made) made->setParent(&engine);
    return made;
}

// Returns the first match by objectName whether it is visible or not, or null. That suits items
// that exist from the start but may be hidden, such as the desktop menu before its click; where
// several items share a name across layouts, shownIn() or shownInWindow() picks the one on screen.
QQuickItem* item(QQuickWindow* window, const char* name) {
    return window->findChild<QQuickItem*>(QString::fromLatin1(name));
}

// Pixels of the area clearly apart from the background: drawn text or a
// drawn indicator, not a stray antialiased edge.
int inkPixels(const QImage& image, const QRect& area, QColor background) {
    int ink = 0;
    // Clipping keeps image.pixel() inside the picture. An area wholly outside gives an empty
    // rectangle whose bottom lies above its top, so the loops don't run and the count is 0.
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // The distance is the sum of the three channel differences, at most 765. Against
            // #0D0A20 (13, 10, 32), white is 242 + 245 + 223 = 710 away and counts, while a grey
            // of 90 is 77 + 80 + 58 = 215 away and doesn't. Being absolute, it works for dark ink
            // on the light theme too.
            if (std::abs(qRed(pixel) - background.red()) + std::abs(qGreen(pixel) - background.green())
                    + std::abs(qBlue(pixel) - background.blue()) > 240)
                ++ink;
        }
    return ink;
}

// Pixels of the area near `colour`: a status drawn in its colour.
int pixelsNear(const QImage& image, const QRect& area, QColor colour) {
    int near = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // A narrow tolerance, so blended edge pixels drop out. For #42FFA0 (66, 255, 160), a
            // pixel mixed half and half with the dark background is about (39, 132, 96), which is
            // 27 + 123 + 64 = 214 away and isn't counted.
            if (std::abs(qRed(pixel) - colour.red()) + std::abs(qGreen(pixel) - colour.green())
                    + std::abs(qBlue(pixel) - colour.blue()) < 90)
                ++near;
        }
    return near;
}

// The visible item of that name inside `root`.
QQuickItem* shownIn(QQuickItem* root, const char* name) {
    // A null root is accepted so that lookups can be nested, as in shownIn(shownIn(menu,
    // "menuDesktopCopy"), "entryLabel"), and so that a list row without a delegate yet just yields
    // null inside a wait.
    if (!root) return nullptr;
    for (QQuickItem* candidate : root->findChildren<QQuickItem*>(QString::fromLatin1(name)))
        if (candidate->isVisible()) return candidate;
    return nullptr;
}

// The same search over the whole window, for pages and dialogs whose parent the test doesn't hold.
// Unlike shownIn(), it needs a window that isn't null.
QQuickItem* shownInWindow(QQuickWindow* window, const char* name) {
    for (QQuickItem* candidate : window->findChildren<QQuickItem*>(QString::fromLatin1(name)))
        if (candidate->isVisible()) return candidate;
    return nullptr;
}

// A click in the middle of the item, delivered to the window.
bool clickOn(QQuickWindow* window, QQuickItem* item) {
    if (!item) return false;
    // Scene coordinates are the window's own, which is what mouseClick expects. The centre is
    // taken at the moment of the call, so an item still moving can be missed; callers wait for it
    // to be shown first.
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    // True means that the click was sent, not that anything reacted to it. Callers follow it with
    // spinUntil() on the effect they expect.
    return true;
}

// The main window on the wallet page, signed in (the login page hidden),
// the walk-throughs finished, with two wallets.
class WalletWindow {
public:
    // `toured`: the wallet's walk-through still to come (the other two done).
    explicit WalletWindow(bool dark = true, bool toured = false)
        : m_dark(dark),
          m_toured(toured),
          m_run(QStringLiteral("qrc:/Main.qml"),
                [this](QQmlEngine& engine, QQmlContext& context) { prepare(engine, context); },
                {QStringLiteral("/UI/Pages/Wallet.qml"), QStringLiteral("/UI/Controls/WalletEditMobileMenu.qml"),
                 QStringLiteral("/UI/Controls/QrFullscreen.qml")}) {}

    // Has to succeed before the other methods that use the window: m_window is null until then. It
    // can be called with a width on either side of 450, the limit between the mobile and the
    // desktop layout.
    bool open(int width, int height) {
        m_window = m_run.window();
        if (!m_window || !m_run.shown()) return false;
        // The login page is just hidden; no sign-in runs.
        if (QQuickItem* login = item(m_window, "loginPage")) login->setVisible(false);
        m_window->setProperty("sellected_window", 1);
        m_window->resize(width, height);
        // A resize under X takes effect later, so size, page and layout are awaited together. At
        // 420 wide isMobile has to become true, at 1280 false; without that last condition a test
        // could look up items while the old layout is still in place.
        return spinUntil([&] {
            QQuickItem* page = item(m_window, "walletPage");
            return m_window->width() == width && m_window->height() == height && page && page->isVisible()
                   && m_window->property("isMobile").toBool() == (width < 450);
        }, 15000);
    }

    QQuickWindow* window() const { return m_window; }
    QQmlEngine* engine() const { return m_run.engine(); }
    QObject* wallet() const { return m_wallet; }
    // Rows appended through these two models after open() reach the page through the model, so the
    // tests add their third wallet and their transactions on the running window.
    VariantModel* wallets() const { return m_wallets; }
    VariantModel* txs() const { return m_txs; }
    QStringList warnings() const { return m_run.warnings(); }

    // The window grabbed at its size once every region is drawn on the
    // page's background (the busy indicator fades in), kept.
    QImage keep(const char* name, const std::vector<QQuickItem*>& regions) {
        // The page's background in each theme, the reference that both region checks measure
        // against.
        const QColor background(m_dark ? "#0D0A20" : "#E3EDF2");
        QImage image;
        // A failed wait is recorded without leaving the method, so the last grab is still saved
        // and returned and the picture shows what was missing. A null region never passes, so it
        // makes the wait run out instead of crashing.
        EXPECT_TRUE(spinUntil([&] {
            image = m_window->grabWindow();
            // sceneRect() values are used directly as image coordinates, which holds while grab
            // and window have the same size. It also rejects a grab that still has the size from
            // before a resize.
            if (image.size() != m_window->size()) return false;
            for (QQuickItem* region : regions)
                if (!region || !gui_test::notBlank(image, sceneRect(region), background)
                    || inkPixels(image, sceneRect(region), background) < 40)
                    return false;
            return true;
        }, 15000)) << name;
        image.save(QString(MIRELK_GUI_OUTPUT) + "/" + name + ".png");
        return image;
    }

    // The window grabbed once `area` no longer shows what `before` shows
    // there, kept; false when it stays the same.
    bool keepChanged(const char* name, const QImage& before, const QRect& area, QImage& after) {
        // The comparison is exact, so one differing pixel ends the wait, and the grab may come
        // from the middle of a transition. Callers that care about the final look check the result
        // further. `after` is filled and saved even when the method returns false.
        const bool changed = spinUntil([&] {
            after = m_window->grabWindow();
            return after.copy(area) != before.copy(area);
        }, 10000);
        after.save(QString(MIRELK_GUI_OUTPUT) + "/" + name + ".png");
        return changed;
    }

private:
    // Called by m_run with its engine and context. It fills m_wallet, m_wallets and m_txs, which
    // the accessors hand out later, and puts the mocks and models under the context names that the
    // QML uses.
    void prepare(QQmlEngine& engine, QQmlContext& context) {
        QSettings settings;
        // With m_toured the value is false, so the wallet's walk-through still counts as open; the
        // other two are then marked finished so that they don't come up in its place.
        settings.setValue(QStringLiteral("onboard_finished"), !m_toured);
        if (m_toured) {
            settings.setValue(QStringLiteral("onboard_vpn_finished"), true);
            settings.setValue(QStringLiteral("onboard_dfs_finished"), true);
        }
        settings.setValue(QStringLiteral("isDarkTheme"), m_dark);
        // Writes the values out at once instead of leaving it to the event loop or the destructor.
        settings.sync();
        QObject* tarvel = mock(engine, "MockTarvelController.qml");
        QObject* ui = mock(engine, "MockUiController.qml");
        m_wallet = mock(engine, "MockWalletUIController.qml");
        QObject* utils = mock(engine, "MockEtUtils.qml");
        // One missing mock ends the preparation before any context property is set, and the models
        // stay null. The cause is already recorded by mock().
        if (!tarvel || !ui || !m_wallet || !utils) return;
        tarvel->setProperty("availableGB", QStringLiteral("20.00"));
        ui->setProperty("blockchainLight", false);
        ui->setProperty("networkStatus", true);
        // Set by hand to the sum of the two wallets below, 10.25 + 20.25 = 30.5; the mock doesn't
        // add them up. Whoever changes a balance here should change this value and the "30.500"
        // expected in the tests.
        m_wallet->setProperty("estimatedBalance", QStringLiteral("30.5"));
        context.setContextProperty("tarvelController", tarvel);
        context.setContextProperty("uiController", ui);
        context.setContextProperty("walletUIController", m_wallet);
        context.setContextProperty("etUtils", utils);
        // These names are the model's roles, and the keys of each appended row have to match them.
        // WalletWindow keeps plain pointers to the models and deletes none of them.
        auto* wallets = new VariantModel(&engine, {"wallet_id", "balance", "name", "status"});
        m_wallets = wallets;
        wallets->append(QVariantMap{{"wallet_id", "a1b2c3d4e5f60718293a4b5c6d7e8f9012345678"},
                                    {"balance", "10.25"}, {"name", "Daily"}, {"status", ""}});
        // Left without a name on purpose of the list test, which expects "No name" in its place.
        // The id is the same as kOther below, and the first wallet's is the same as kShown.
        wallets->append(QVariantMap{{"wallet_id", "0000000000000000000000000000000000000abc"},
                                    {"balance", "20.25"}, {"name", ""}, {"status", ""}});
        context.setContextProperty("walletModel", wallets);
        // txRow() supplies exactly these ten keys; a role added here needs a value there as well.
        m_txs = new VariantModel(&engine, {"wallet", "dateTx", "participant", "amount", "is_deposit", "token",
                                           "typeTx", "hash", "section", "statusTx"});
        context.setContextProperty("walletTxsModel", m_txs);
        context.setContextProperty("walletUriParser", new WalletUriParser(&engine));
    }

    bool m_dark = true;
    bool m_toured = false;
    // These pointers must stay declared before m_run. Members are initialised in declaration
    // order, so if prepare() ran during m_run's construction and they came later, their null
    // initialisers would wipe out what it had stored.
    QObject* m_wallet = nullptr;
    VariantModel* m_wallets = nullptr;
    VariantModel* m_txs = nullptr;
    // Its callback captures `this`, so a WalletWindow has to stay where it was built and must not
    // be copied or moved.
    gui_test::WindowRun m_run;
    QQuickWindow* m_window = nullptr;
};

// What differs between the two runs of showStates(): `figure` and `miningPanel` are objectNames,
// since each layout has its own balance text and its own mining panel. `name` goes into the
// picture names.
struct Layout {
    const char* name;
    int width;
    int height;
    const char* figure;
    const char* miningPanel;
};

// Goes through synced, stealth and syncing on one window. The order matters: the synced picture is
// the baseline for both later ones, and stealth has to be off again before syncing, or the mask
// would hide the "~" expected at the end. An ASSERT leaves just this function, so callers do
// nothing after it.
void showStates(const Layout& layout) {
    WalletWindow main;
    ASSERT_TRUE(main.open(layout.width, layout.height)) << layout.name;
    QQuickWindow* window = main.window();
    QQuickItem* figure = item(window, layout.figure);
    ASSERT_NE(figure, nullptr);
    EXPECT_TRUE(figure->property("text").toString().startsWith(QStringLiteral("30.500")));

    const std::string prefix = std::string("wallet_page_") + layout.name;
    const QImage synced = main.keep((prefix + "_synced").c_str(), {figure});
    // Taken while the figure is laid out for "30.500", and reused for the stealth picture so that
    // both are compared over the same pixels.
    const QRect figureArea = sceneRect(figure);

    // Stealth mode: the figure is masked, its region drawn otherwise.
    window->setProperty("securityState", true);
    // The text property changes before the next frame is drawn, so the text is awaited here and
    // the picture separately in keepChanged().
    ASSERT_TRUE(spinUntil([&] { return figure->property("text").toString().startsWith(QStringLiteral("**.***")); }));
    QImage stealth;
    EXPECT_TRUE(main.keepChanged((prefix + "_stealth").c_str(), synced, figureArea, stealth))
        << "the figure's region differs in stealth mode";
    // A figure that had vanished would also differ from the synced picture; this shows that the
    // mask is really drawn.
    EXPECT_TRUE(gui_test::notBlank(stealth, figureArea, QColor("#0D0A20")));
    window->setProperty("securityState", false);

    // Syncing: the mining panel with the sync strip over it.
    QObject* wallet = main.wallet();
    // The two section numbers are set before `syncing`, so the strip has its final values as soon
    // as it appears. They are passed as plain digits; the thousands are grouped by the page,
    // "120000" becoming "120 000".
    wallet->setProperty("syncTo", QStringLiteral("580000"));
    wallet->setProperty("progress", QStringLiteral("120000"));
    wallet->setProperty("syncing", true);
    QQuickItem* mining = item(window, layout.miningPanel);
    ASSERT_NE(mining, nullptr);
    QQuickItem* progress = nullptr;
    ASSERT_TRUE(spinUntil([&] {
        for (QQuickItem* line : mining->findChildren<QQuickItem*>(QStringLiteral("syncProgressLine")))
            if (line->isVisible()) progress = line;
        // The wait goes on until the panel is exactly 52 high, so that the regions aren't measured
        // while its height is still changing.
        return mining->isVisible() && progress && mining->height() == 52;
    }));
    EXPECT_EQ(progress->property("text").toString(), QStringLiteral("(120 000 / 580 000 sections)"));
    // The strip's lines and its running indicator drawn.
    QQuickItem* busy = nullptr;
    for (QQuickItem* candidate : mining->findChildren<QQuickItem*>(QStringLiteral("syncBusyIndicator")))
        if (candidate->isVisible()) busy = candidate;
    ASSERT_NE(busy, nullptr);
    const QImage syncing = main.keep((prefix + "_syncing").c_str(), {progress, busy});
    // The same rectangle in the earlier picture, taken when nothing was syncing, serves as the
    // proof that the strip is new there.
    EXPECT_NE(synced.copy(sceneRect(progress)), syncing.copy(sceneRect(progress)));
    // While syncing, the balance is marked as approximate by a leading "~".
    EXPECT_TRUE(figure->property("text").toString().startsWith(QStringLiteral("~")));
    // Any warning collected during the run fails the test, so a broken binding is noticed even
    // when the page looks right.
    EXPECT_TRUE(main.warnings().isEmpty()) << main.warnings().join("\n").toStdString();
}

} // namespace

class WalletPageWindow : public gui_test::ManagedDisplayStoreTest {};

TEST_F(WalletPageWindow, DesktopSyncedSyncingAndStealth) {
    showStates({"desktop", 1280, 800, "estimatedFigure", "desktopMiningPanel"});
}

TEST_F(WalletPageWindow, MobileSyncedSyncingAndStealth) {
    showStates({"mobile", 420, 800, "visibleBalanceText", "mobileMiningPanel"});
}

// The light theme: the page's figures drawn dark on the light background.
TEST_F(WalletPageWindow, DesktopSyncedInTheLightTheme) {
    WalletWindow main(false);
    ASSERT_TRUE(main.open(1280, 800));
    QQuickItem* figure = item(main.window(), "estimatedFigure");
    ASSERT_NE(figure, nullptr);
    EXPECT_TRUE(figure->property("text").toString().startsWith(QStringLiteral("30.500")));
    // keep() measures against the light background here because the window was built with dark =
    // false. Both figures have to be inked before the picture counts.
    const QImage light = main.keep("wallet_page_desktop_light_synced", {figure, item(main.window(), "currentFigure")});
    const QRect area = sceneRect(figure);
    EXPECT_TRUE(gui_test::notBlank(light, area, QColor("#E3EDF2")));
    EXPECT_TRUE(main.warnings().isEmpty()) << main.warnings().join("\n").toStdString();
}

namespace {

// Both ids repeat those of the two wallets in prepare(), so the rows belong to the first wallet
// and name the second as the other side.
const char* const kShown = "a1b2c3d4e5f60718293a4b5c6d7e8f9012345678";
const char* const kOther = "0000000000000000000000000000000000000abc";

// One row for the transactions model. `in` marks an incoming transfer and `at` is the time in
// milliseconds since 1970 UTC; wallet, participant, token and section are the same in each row.
QVariantMap txRow(const char* hash, const char* amount, bool in, int type, const char* status, qint64 at) {
    return {{"wallet", kShown}, {"participant", kOther}, {"dateTx", at}, {"amount", amount}, {"is_deposit", in},
            {"token", ""}, {"typeTx", type}, {"hash", hash}, {"section", "1f"}, {"statusTx", status}};
}

// The transactions list in its four states: each status cell drawn in its
// colour (desktop and mobile), masked in stealth mode on desktop.
void showTransactions(int width, int height, const char* name) {
    WalletWindow main;
    ASSERT_TRUE(main.open(width, height)) << name;
    QQuickWindow* window = main.window();
    main.wallets()->append(QVariantMap{{"wallet_id", "ffeeddccbbaa99887766554433221100ffeeddcc"},
                                       {"balance", "~"}, {"name", "Travel"}, {"status", ""}});
    const qint64 june15 = 1749980460000; // 15 June 2025, 09:41 UTC
    // The rows lie 60 000 ms apart, newest first: 09:41, 09:40, 09:39 and 09:38. The fourth has
    // another type and "-1" as its status, which the page is expected to show as it stands.
    main.txs()->appends({txRow("h1", "12.5", true, 1, "Approved", june15),
                         txRow("h2", "3", false, 1, "Processing", june15 - 60000),
                         txRow("h3", "4", false, 1, "Failed", june15 - 120000),
                         txRow("h4", "2", true, 7, "-1", june15 - 180000)});
    QQuickItem* list = item(window, "txsModelList");
    ASSERT_NE(list, nullptr);
    std::vector<QQuickItem*> statuses;
    QQuickItem* firstAmount = nullptr;
    ASSERT_TRUE(spinUntil([&] {
        // Emptied on each round, since delegates can appear or be replaced between rounds. Without
        // it a round with three rows followed by one with four would leave seven entries, and the
        // count of 4 would never be met.
        statuses.clear();
        for (int row = 0; row < 4; ++row) {
            QQuickItem* delegate = nullptr;
            // The list view's C++ class isn't public in Qt, so itemAtIndex is called by name. It
            // gives null for a row that has no delegate yet, which shownIn() accepts.
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, delegate), Q_ARG(int, row));
            if (QQuickItem* status = shownIn(delegate, "txStatus")) statuses.push_back(status);
            if (row == 0) firstAmount = shownIn(delegate, "txAmount");
        }
        return statuses.size() == 4 && firstAmount;
    })) << name;
    const char* texts[] = {"Approved", "Processing", "Failed", "-1"};
    const QColor colours[] = {QColor("#42FFA0"), QColor("#D9A307"), QColor("#D95458"), QColor("#FFFFFF")};
    // All four delegates were found, so statuses[row] belongs to that row of the model and can be
    // matched with the two tables by index.
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(statuses[row]->property("text").toString(), QString::fromLatin1(texts[row]));
    const std::string prefix = std::string("wallet_content_list_") + name;
    // "-1" is too small a text for the drawn-ink test.
    const QImage shown = main.keep(prefix.c_str(), {statuses[0], statuses[1], statuses[2], firstAmount});
    // Each cell is searched for its own colour alone. The last one is plain white, and since just
    // its own cell is counted, white text elsewhere in the row can't help it pass.
    for (int row = 0; row < 4; ++row)
        EXPECT_GT(pixelsNear(shown, sceneRect(statuses[row]), colours[row]), 10) << texts[row] << " in its colour";

    window->setProperty("securityState", true);
    QImage stealth;
    EXPECT_TRUE(main.keepChanged((prefix + "_stealth").c_str(), shown, sceneRect(firstAmount), stealth));
    EXPECT_EQ(firstAmount->property("text").toString(), QStringLiteral("***.***"));
    const bool mobile = width < 450;
    // On desktop the state is masked in the text colour; on mobile it stays.
    EXPECT_EQ(statuses[0]->property("text").toString(), mobile ? QStringLiteral("Approved") : QStringLiteral("********"));
    // Compared with `mobile`, so it checks both ways: on mobile more than 10 green pixels must
    // remain, on desktop no more than 10 may.
    EXPECT_EQ(pixelsNear(stealth, sceneRect(statuses[0]), colours[0]) > 10, mobile);
    EXPECT_TRUE(main.warnings().isEmpty()) << main.warnings().join("\n").toStdString();
}

} // namespace

TEST_F(WalletPageWindow, TransactionsInTheirFourStatesOnDesktop) { showTransactions(1280, 800, "desktop"); }

// Taller than the 800 of the other mobile tests. showTransactions() needs a delegate for each of
// the four rows, and a list view creates them just for the visible part and a little around it, so
// the height matters.
TEST_F(WalletPageWindow, TransactionsInTheirFourStatesOnMobile) { showTransactions(420, 1000, "mobile"); }

// "My wallets" with three wallets, one unnamed; then the detail of an
// incoming transfer, opened by a click on its row.
TEST_F(WalletPageWindow, MyWalletsAndTheDetailOfAnIncomingTransfer) {
    WalletWindow main;
    ASSERT_TRUE(main.open(1280, 800));
    QQuickWindow* window = main.window();
    // An empty balance stands for one not known yet; the list is expected to show it as "~.~~~
    // KELT" and not as zero.
    main.wallets()->append(QVariantMap{{"wallet_id", "ffeeddccbbaa99887766554433221100ffeeddcc"},
                                       {"balance", ""}, {"name", "Travel"}, {"status", ""}});
    main.txs()->append(txRow("9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08", "12.5", true, 1,
                             "Approved", 1749980460000));

    ASSERT_TRUE(clickOn(window, shownInWindow(window, "selectWallet")));
    QQuickItem* select = nullptr;
    // The assignment inside the condition is intended: it keeps the page for the steps below as
    // soon as the wait finds it.
    ASSERT_TRUE(spinUntil([&] { return (select = shownInWindow(window, "selectWalletPage")) != nullptr; }));
    QQuickItem* walletList = shownIn(select, "selectWalletList");
    ASSERT_NE(walletList, nullptr);
    std::vector<QQuickItem*> balances;
    QStringList names;
    ASSERT_TRUE(spinUntil([&] {
        // Both lists start afresh each round, as the rows are created over several frames.
        balances.clear();
        names.clear();
        for (int index = 0; index < 3; ++index) {
            QQuickItem* row = nullptr;
            QMetaObject::invokeMethod(walletList, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, index));
            if (QQuickItem* balance = shownIn(row, "walletBalance")) balances.push_back(balance);
            if (QQuickItem* name = shownIn(row, "walletName")) names << name->property("text").toString();
        }
        return balances.size() == 3 && names.size() == 3;
    }));
    QStringList texts;
    for (QQuickItem* balance : balances) texts << balance->property("text").toString();
    // Sorted, so the test doesn't depend on the order of the rows. "~" comes after the digits in
    // character order, which puts the unknown balance last.
    texts.sort();
    EXPECT_EQ(texts, (QStringList{"10.250 KELT", "20.250 KELT", "~.~~~ KELT"}));
    names.sort();
    EXPECT_EQ(names, (QStringList{"Daily", "No name", "Travel"}));
    main.keep("wallet_content_my_wallets", balances);

    // Back to the list; a click on the row opens its detail.
    ASSERT_TRUE(clickOn(window, shownIn(select, "selectWalletBack")));
    // The click on the transaction row must wait for this page to go, or it would land on the page
    // still lying over the list.
    ASSERT_TRUE(spinUntil([&] { return !select->isVisible(); }));
    QQuickItem* list = item(window, "txsModelList");
    QQuickItem* row = nullptr;
    ASSERT_TRUE(spinUntil([&] {
        QQuickItem* delegate = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, delegate), Q_ARG(int, 0));
        row = shownIn(delegate, "txRow");
        return row != nullptr;
    }));
    ASSERT_TRUE(clickOn(window, row));
    QQuickItem* amount = nullptr;
    ASSERT_TRUE(spinUntil([&] {
        amount = shownInWindow(window, "txDetailsAmount");
        return amount != nullptr;
    }));
    // The row's amount is "12.5"; the detail adds the plus sign because the transfer is incoming.
    EXPECT_EQ(amount->property("text").toString(), QStringLiteral("+12.5"));
    QQuickItem* from = nullptr;
    for (QQuickItem* candidate : window->findChildren<QQuickItem*>(QStringLiteral("txDetailsFrom")))
        if (candidate->isVisible()) from = candidate;
    ASSERT_NE(from, nullptr);
    // The sender's id is shortened to its first 8 and last 6 characters: eight zeros, three dots
    // and "000abc" from kOther.
    EXPECT_EQ(from->property("text").toString(), QStringLiteral("00000000...000abc"));
    const QImage detail = main.keep("wallet_content_detail_incoming", {amount, from});
    EXPECT_GT(pixelsNear(detail, sceneRect(amount), QColor("#22C55E")), 40) << "the amount in green";
    // The page behind is dimmed, not hidden: its balance still shows.
    QQuickItem* figure = item(window, "estimatedFigure");
    ASSERT_NE(figure, nullptr);
    // Black is the reference because the dimmed page no longer has its usual background. From
    // black a pixel counts as ink when its channels add up to more than 240: white dimmed to 85
    // per channel gives 255 and counts, dimmed to 64 it gives 192 and doesn't.
    EXPECT_TRUE(gui_test::notBlank(detail, sceneRect(figure), QColor(Qt::black)));
    EXPECT_GT(inkPixels(detail, sceneRect(figure), QColor(Qt::black)), 40);
    EXPECT_TRUE(main.warnings().isEmpty()) << main.warnings().join("\n").toStdString();
}

// Managing wallets: the desktop menu of a wallet over "My wallets", the
// rename dialog over the blurred page, the create-wallet form for a profile
// without and with a seed phrase, and the card of a created wallet.
TEST_F(WalletPageWindow, WalletMenuRenameDialogCreateFormAndStatusCard) {
    WalletWindow main;
    ASSERT_TRUE(main.open(1280, 800));
    QQuickWindow* window = main.window();
    // This switch decides whether the create form has its name field: false shows it, and the test
    // turns it to true further down to see it go.
    window->setProperty("isNewProfile", false);
    // The very mock that prepare() put into the context, fetched back because the test has to
    // raise its signal itself later on.
    QObject* tarvel = qmlEngine(window)->rootContext()->contextProperty("tarvelController").value<QObject*>();
    ASSERT_NE(tarvel, nullptr);

    ASSERT_TRUE(clickOn(window, shownInWindow(window, "selectWallet")));
    QQuickItem* select = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (select = shownInWindow(window, "selectWalletPage")) != nullptr; }));
    QQuickItem* walletList = shownIn(select, "selectWalletList");
    ASSERT_NE(walletList, nullptr);
    QQuickItem* menuButton = nullptr;
    QQuickItem* rowName = nullptr;
    ASSERT_TRUE(spinUntil([&] {
        QQuickItem* row = nullptr;
        QMetaObject::invokeMethod(walletList, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, 0));
        rowName = shownIn(row, "walletName");
        return (menuButton = shownIn(row, "menuWallet")) != nullptr && rowName;
    }));
    EXPECT_EQ(rowName->property("text").toString(), QStringLiteral("Daily"));
    // Also the baseline for the blur check below, so it has to be taken before the menu or the
    // dialog opens.
    const QImage list = main.keep("wallet_manage_my_wallets", {rowName});

    // The menu of the first wallet, "Daily", its corner at the button's.
    ASSERT_TRUE(clickOn(window, menuButton));
    // The menu exists while it is hidden, so it is found by item() and then awaited until visible.
    QQuickItem* menu = item(window, "menuDesktopWallet");
    ASSERT_TRUE(spinUntil([&] { return menu->isVisible(); }));
    EXPECT_EQ(menu->width(), 212);
    EXPECT_EQ(menu->height(), 104);
    // QRect::right() is the last column inside the rectangle, hence the + 1. A menu starting at
    // 100 and 212 wide has right() = 311, and the button then has to start at 312: they touch
    // without overlapping.
    EXPECT_EQ(sceneRect(menu).right() + 1, sceneRect(menuButton).left());
    QQuickItem* copyLabel = shownIn(shownIn(menu, "menuDesktopCopy"), "entryLabel");
    QQuickItem* renameLabel = shownIn(shownIn(menu, "menuDesktopRename"), "entryLabel");
    ASSERT_NE(copyLabel, nullptr);
    ASSERT_NE(renameLabel, nullptr);
    EXPECT_EQ(copyLabel->property("text").toString(), QStringLiteral("Copy address"));
    // The text property stays whole even when the label is cut with an ellipsis, so comparing the
    // text wouldn't notice a menu that is too narrow; `truncated` does.
    EXPECT_FALSE(copyLabel->property("truncated").toBool());
    EXPECT_FALSE(renameLabel->property("truncated").toBool());
    main.keep("wallet_manage_desktop_menu", {copyLabel, renameLabel});

    // The rename dialog with the wallet's name; the page behind it blurred.
    ASSERT_TRUE(clickOn(window, shownIn(menu, "menuDesktopRename")));
    QQuickItem* field = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (field = shownInWindow(window, "renameTF")) != nullptr; }));
    // The dialog opens with the name of the row whose menu was used, which shows that the right
    // wallet was carried from the menu to the dialog.
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("Daily"));
    QQuickItem* title = shownInWindow(window, "renameTitle");
    QQuickItem* caption = shownInWindow(window, "renameCaption");
    QQuickItem* ok = shownInWindow(window, "renameOk");
    ASSERT_NE(title, nullptr);
    ASSERT_NE(caption, nullptr);
    ASSERT_NE(ok, nullptr);
    const QImage dialog = main.keep("wallet_manage_rename_dialog", {title, shownIn(ok, "label")});
    // A patch near the page's top left corner, compared with the picture taken before the menu was
    // opened, so that the dialog in the middle isn't what makes the difference.
    const QRect besides(sceneRect(select).left() + 10, sceneRect(select).top() + 10, 200, 200);
    EXPECT_NE(dialog.copy(besides), list.copy(besides)) << "the page behind is blurred";
    QQuickItem* cancel = shownInWindow(window, "renameCancel");
    ASSERT_TRUE(clickOn(window, cancel));
    // The dialog must be gone before the next click, which is meant for the page under it.
    ASSERT_TRUE(spinUntil([&] { return !field->isVisible(); }));

    // The create-wallet form: with the name field, then for a seed profile without.
    ASSERT_TRUE(clickOn(window, shownInWindow(window, "addWalletDesktop")));
    QQuickItem* form = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (form = shownInWindow(window, "createWalletPage")) != nullptr; }));
    QQuickItem* formTitle = shownIn(form, "createWalletTitle");
    QQuickItem* coin = shownIn(form, "coinBoxText");
    QQuickItem* create = shownIn(shownIn(form, "createWalletButton"), "label");
    QQuickItem* nameField = shownIn(form, "nameWalletTF");
    ASSERT_NE(formTitle, nullptr);
    ASSERT_NE(coin, nullptr);
    ASSERT_NE(create, nullptr);
    ASSERT_NE(nameField, nullptr);
    EXPECT_EQ(coin->property("text").toString(), QStringLiteral("KELT"));
    const QImage named = main.keep("wallet_manage_create_form", {formTitle, coin, create});
    // Remembered while the field is still shown, since its place can't be relied on once it is
    // hidden. Both pictures are then compared over these same pixels.
    const QRect fieldArea = sceneRect(nameField);
    window->setProperty("isNewProfile", true);
    ASSERT_TRUE(spinUntil([&] { return !nameField->isVisible(); }));
    const QImage seed = main.keep("wallet_manage_create_form_seed", {formTitle, coin, create});
    EXPECT_NE(named.copy(fieldArea), seed.copy(fieldArea)) << "the field is gone";
    QQuickItem* icon = shownIn(form, "coinBoxIcon");
    ASSERT_NE(icon, nullptr);
    // 1 is Image.Ready in QML. A missing file would give 3, Image.Error, so this tells a missing
    // icon from one that is merely not drawn; the ink count after it covers the drawing.
    EXPECT_EQ(icon->property("status").toInt(), 1) << "the coin icon is in the resources";
    EXPECT_GT(inkPixels(seed, sceneRect(icon), QColor("#0D0A20")), 40) << "and drawn";

    // The wallet exists: its card.
    ASSERT_TRUE(clickOn(window, shownIn(form, "createWalletButton")));
    // The controller is a mock, so the test reports the created wallet itself. invokeMethod() can
    // emit a signal by its name, and the status card follows from it.
    ASSERT_TRUE(QMetaObject::invokeMethod(tarvel, "walletCreated"));
    QQuickItem* status = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (status = shownInWindow(window, "statusCreateWalletPage")) != nullptr; }));
    QQuickItem* text = shownIn(status, "statusCreateWalletText");
    QQuickItem* check = shownIn(status, "statusCreateWalletCheck");
    QQuickItem* next = shownIn(status, "continueRow");
    ASSERT_NE(text, nullptr);
    ASSERT_NE(check, nullptr);
    ASSERT_NE(next, nullptr);
    const QImage card = main.keep("wallet_manage_status_card", {text, next});
    EXPECT_GT(pixelsNear(card, sceneRect(check), QColor("#4ACE9F")), 10) << "the green check";
    EXPECT_GT(pixelsNear(card, sceneRect(next), QColor("#3891D5")), 10) << "the blue link";
    EXPECT_TRUE(main.warnings().isEmpty()) << main.warnings().join("\n").toStdString();
}

// The mobile layout: the wallet's sheet on the bottom edge, as wide as the window.
TEST_F(WalletPageWindow, WalletSheetOnMobile) {
    WalletWindow main;
    ASSERT_TRUE(main.open(420, 800));
    QQuickWindow* window = main.window();
    ASSERT_TRUE(clickOn(window, shownInWindow(window, "selectWallet")));
    QQuickItem* select = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (select = shownInWindow(window, "selectWalletPage")) != nullptr; }));
    QQuickItem* walletList = shownIn(select, "selectWalletList");
    ASSERT_NE(walletList, nullptr);
    QQuickItem* menuButton = nullptr;
    ASSERT_TRUE(spinUntil([&] {
        QQuickItem* row = nullptr;
        QMetaObject::invokeMethod(walletList, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, 0));
        return (menuButton = shownIn(row, "menuWallet")) != nullptr;
    }));
    ASSERT_TRUE(clickOn(window, menuButton));
    QQuickItem* copy = nullptr;
    QQuickItem* rename = nullptr;
    // Looked up anew each round: until the sheet is shown the outer lookup gives null, and
    // shownIn() passes that on.
    ASSERT_TRUE(spinUntil([&] {
        copy = shownIn(shownInWindow(window, "editWalletCopy"), "entryLabel");
        rename = shownIn(shownInWindow(window, "editWalletRename"), "entryLabel");
        return copy && rename;
    }));
    const QRect sheet = sceneRect(shownInWindow(window, "editWalletBackground"));
    EXPECT_EQ(sheet.width(), 420);
    EXPECT_EQ(sheet.height(), 134);
    // bottom() is the last row inside, hence the + 1: in a window 800 high, a sheet of 134 covers
    // rows 666 to 799 and leaves no gap under it.
    EXPECT_EQ(sheet.bottom() + 1, window->height());
    main.keep("wallet_manage_mobile_sheet", {copy, rename});
    EXPECT_TRUE(main.warnings().isEmpty()) << main.warnings().join("\n").toStdString();
}

namespace {

// The pixels of an area of two grabs that differ clearly.
int differingPixels(const QImage& a, const QImage& b, const QRect& area) {
    int differing = 0;
    // Clipped to both pictures, so grabs of different sizes are compared over their common part.
    const QRect inside = area.intersected(a.rect()).intersected(b.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            // Small shifts from blending are tolerated: a change of 10 in each channel adds up to
            // 30 and isn't counted, while 11 in each gives 33 and is.
            if (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) > 30)
                ++differing;
        }
    return differing;
}

// The sum of red, green and blue over an area: how light it is drawn.
long long lightness(const QImage& image, const QRect& area) {
    // Wide on purpose of the arithmetic done with it: a white 1280 x 800 grab adds up to 783 360
    // 000, and multiplied by 11, as in the walk-through test, it would no longer fit 32 bits. The
    // sum isn't divided by the area, so just equal areas can be compared.
    long long sum = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            sum += qRed(p) + qGreen(p) + qBlue(p);
        }
    return sum;
}

} // namespace

// The first visit's walk-through: steps 1, 2 and 3 on desktop (reached with
// "Next"), step 1 in the mobile layout, then the page after the close
// button. The card moves between the steps, the chip comes out of the
// shadow in step 3, and the shadow goes with the walk-through. The
// transaction rows show random sample amounts: no compared region holds
// them. Then the create-token form in the flow host with three wallets.
TEST_F(WalletPageWindow, WalkThroughStepsAndTheCreateTokenForm) {
    WalletWindow main(true, true);
    ASSERT_TRUE(main.open(1280, 800));
    QQuickWindow* window = main.window();
    // The walk-through's pages are numbered from 10: step 1 is 10, step 2 is 11 and step 3 is 12.
    ASSERT_EQ(window->property("onboarding_current_page").toInt(), 10);
    QQuickItem* panel = item(window, "tutorialInformationBoxForAllPlatform");
    QQuickItem* chip = item(window, "onboardingWalletsChip");
    QQuickItem* sample = item(window, "onboardingSampleBalance");
    QQuickItem* shadow = item(window, "walletOnboardingShadow");
    QQuickItem* next = item(window, "onboardingNextButton");
    ASSERT_TRUE(panel && chip && sample && shadow && next);
    EXPECT_TRUE(shadow->isVisible());

    const QImage step1 = main.keep("wallet_onboarding_desktop_step1", {panel, sample});
    // Stored now because the card moves: sceneRect(panel) gives another place in the next step,
    // while the comparison needs the place that it has left.
    const QRect step1Panel = sceneRect(panel);
    const QRect chipArea = sceneRect(chip);
    // The page's left margin, clear of the card and the rows: only the
    // shadow over the page's background.
    const QRect shadowArea(sceneRect(shadow).left() + 1, sceneRect(shadow).top() + 300, 6, 200);

    ASSERT_TRUE(clickOn(window, next));
    ASSERT_TRUE(spinUntil([&] { return window->property("onboarding_current_page").toInt() == 11; }));
    const QImage step2 = main.keep("wallet_onboarding_desktop_step2", {panel});
    EXPECT_GT(differingPixels(step1, step2, step1Panel), 2000) << "the card moved on";

    ASSERT_TRUE(clickOn(window, next));
    ASSERT_TRUE(spinUntil([&] { return window->property("onboarding_current_page").toInt() == 12; }));
    const QImage step3 = main.keep("wallet_onboarding_desktop_step3", {panel});
    // At least a tenth lighter, in whole numbers: if the chip's area summed to 100 000 in step 1,
    // it has to exceed 110 000 in step 3.
    EXPECT_GT(lightness(step3, chipArea), lightness(step1, chipArea) * 11 / 10) << "the chip stands out of the shadow";
    EXPECT_EQ(differingPixels(step1, step3, shadowArea), 0) << "the same shadow over the page";

    // Mobile, step 1 again (as on a new visit).
    window->setProperty("onboarding_current_page", 10);
    window->resize(420, 800);
    ASSERT_TRUE(spinUntil([&] { return window->width() == 420 && window->property("isMobile").toBool(); }));
    const QImage mobile = main.keep("wallet_onboarding_mobile_step1", {panel, sample});
    const QRect mobilePanel = sceneRect(panel);
    EXPECT_LE(mobilePanel.right(), 420) << "the card fits the window";
    EXPECT_GE(mobilePanel.left(), 0);
    // Measured before the close, while the shadow is still laid out. The strip is just 3 pixels
    // wide, to stay within the narrower margin of this layout.
    const QRect mobileShadow(sceneRect(shadow).left() + 1, sceneRect(shadow).top() + 300, 3, 200);

    // Closed: the page's own figures, no shadow.
    QQuickItem* close = item(window, "onboardingCloseButton");
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(clickOn(window, close));
    ASSERT_TRUE(spinUntil([&] { return !shadow->isVisible(); }));
    QImage closed;
    // The closed page is compared where the card was, so the picture is accepted once the card no
    // longer covers that place.
    EXPECT_TRUE(main.keepChanged("wallet_onboarding_mobile_closed", mobile, mobilePanel, closed));
    EXPECT_GT(lightness(closed, mobileShadow), lightness(mobile, mobileShadow)) << "the shadow is gone";

    // The create-token form with three wallets, on desktop.
    window->resize(1280, 800);
    ASSERT_TRUE(spinUntil([&] { return window->width() == 1280 && !window->property("isMobile").toBool(); }));
    main.wallets()->append(QVariantMap{{"wallet_id", "ffeeddccbbaa99887766554433221100ffeeddcc"},
                                       {"balance", "1"}, {"name", "Travel"}, {"status", ""}});
    // The engine's, so that it outlives the loader that holds it.
    auto* form = new QQmlComponent(main.engine(), QUrl(QStringLiteral("qrc:/UI/Pages/Wallet/CreateToken.qml")),
                                   main.engine());
    // A component from the resources is loaded at once, so it is ready or failed right here and
    // needs no wait.
    ASSERT_TRUE(form->isReady()) << form->errorString().toStdString();
    QQuickItem* host = item(window, "withdrawalLoader");
    ASSERT_NE(host, nullptr);
    // The component is put into the page's own loader, which is then made visible by hand; the
    // test doesn't go through the buttons that would normally lead to this form.
    host->setProperty("sourceComponent", QVariant::fromValue(form));
    host->setVisible(true);
    QQuickItem* page = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (page = shownInWindow(window, "createTokenPage")) != nullptr; }));
    QQuickItem* name = shownIn(page, "nameTokenTF");
    QQuickItem* list = shownIn(page, "rulingAddressList");
    QQuickItem* disc = shownIn(page, "tokenColorBox");
    QQuickItem* generate = shownIn(page, "generateTokenButton");
    ASSERT_TRUE(name && list && disc && generate);
    // The texts are set as properties, without key presses. All three are filled before the
    // generate button is expected to be enabled.
    name->setProperty("text", QStringLiteral("Gold coin"));
    shownIn(page, "symbolTokenTF")->setProperty("text", QStringLiteral("GLD"));
    shownIn(page, "countTokensTF")->setProperty("text", QStringLiteral("1000"));
    std::vector<QQuickItem*> addresses;
    ASSERT_TRUE(spinUntil([&] {
        // One address row is expected for each wallet, the two from prepare() and the one added
        // above; the list is rebuilt each round for the same reason as the statuses in
        // showTransactions().
        addresses.clear();
        for (int index = 0; index < 3; ++index) {
            QQuickItem* row = nullptr;
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, index));
            if (QQuickItem* address = shownIn(row, "rulingWalletAddress")) addresses.push_back(address);
        }
        return addresses.size() == 3;
    }));
    EXPECT_TRUE(generate->isEnabled());
    main.keep("create_token_form", {name, addresses[0], addresses[2], disc, generate});
    EXPECT_TRUE(main.warnings().isEmpty()) << main.warnings().join("\n").toStdString();
}
