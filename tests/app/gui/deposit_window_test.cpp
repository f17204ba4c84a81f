// The receive flow in the main window under the tests' X server with Mesa,
// against the QML tests' recording mocks, the real wallet models, the real
// payment-link parser and the real sharing service on a private folder: the
// deposit page on its first visit and with a wallet and an amount, the
// shared picture itself (kept as it was written) and the full-screen code at
// the display's 1280 × 800. Each is kept as a picture; the code in each is
// read back with zxing-cpp; regions are compared between states, never with
// stored pictures.

#include <QFile>
#include <QImage>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QVariantMap>

#include <gtest/gtest.h>

#include "SRC/shell/private_temp_folder.h"
#include "SRC/qr/qr_share.h"
#include "SRC/platform/screenbrightness.h"
#include "SRC/qr/svg_image_provider.h"
#include "SRC/wallet/wallet_uri_parser.h"
#include "gui_harness.h"
#include "support/qr_decode.h"
#include "utils/variant_model.h"
#include "window_input.h"
#include "window_run.h"

using gui_test::spinUntil;
using gui_test::sceneRect;

namespace {

// Stands both in the wallet model's first row and in the link expected from the code, so the
// page's answers are compared with this one value.
const QString kDaily = QStringLiteral("a1b2c3d4e5f60718293a4b5c6d7e8f9012345678");

// Reads the mock from the source tree, so the sources must be there when the test runs. A mock
// that fails to load is recorded as a failure with the component's error text, and null is
// returned for the caller to check. The engine becomes the parent and deletes the mock with
// itself.
QObject* mock(QQmlEngine& engine, const char* file) {
    const QString path = QString(MIRELK_SOURCE_DIR) + "/tests/app/qml/mocks/" + QString::fromLatin1(file);
    QQmlComponent component(&engine, QUrl::fromLocalFile(path));
    QObject* made = component.create();
    EXPECT_NE(made, nullptr) << file << ": " << component.errorString().toStdString();
    if (made) made->setParent(&engine);
    return made;
}

// An object name may occur more than once in the tree, so the first match that is visible is
// taken. A null root gives null.
QQuickItem* shownIn(QQuickItem* root, const char* name) {
    if (!root) return nullptr;
    for (QQuickItem* candidate : root->findChildren<QQuickItem*>(QString::fromLatin1(name)))
        if (candidate->isVisible()) return candidate;
    return nullptr;
}

// Gives plain text even when nothing could be read, so that one call serves both the comparison
// with the link and the failure message.
std::string decoded(const QImage& image) {
    const auto code = test_support::decodeImage(image);
    return code ? code->bytes : std::string("(no code)");
}

// Holds the window together with the mocks and models behind it. open() has to succeed before the
// other steps are used, since it sets the window and page pointers that they dereference without a
// check.
class DepositWindow {
public:
    // The callback runs while m_run is still being made. The window and page pointers are
    // initialised only after that, so prepare() must not set them: their initialisers would put
    // null back.
    DepositWindow()
        : m_run(QStringLiteral("qrc:/Main.qml"),
                [this](QQmlEngine& engine, QQmlContext& context) { prepare(engine, context); },
                {QStringLiteral("/UI/Pages/Wallet.qml"), QStringLiteral("/UI/Controls/WalletEditMobileMenu.qml"),
                 QStringLiteral("/UI/Controls/QrFullscreen.qml")}) {}

    // Reports failure by its result instead of asserting, so the test can print the QML warnings
    // of the run with it.
    bool open() {
        m_window = m_run.window();
        if (!m_window || !m_run.shown()) return false;
        if (QQuickItem* login = m_window->findChild<QQuickItem*>(QStringLiteral("loginPage"))) login->setVisible(false);
        m_window->setProperty("sellected_window", 1);
        m_window->resize(1280, 800);
        return spinUntil([&] {
            // The page is looked up again on each poll, as it may not exist yet. The width is
            // checked too because a resize request takes effect only later.
            m_page = m_window->findChild<QQuickItem*>(QStringLiteral("walletPage"));
            return m_window->width() == 1280 && m_page && m_page->isVisible();
        }, 15000);
    }

    QQuickItem* openDeposit() {
        // The flow's component is no item in the tree. It is found by its QML id, through the
        // context of an item that belongs to the same document.
        QQuickItem* inside = m_page->findChild<QQuickItem*>(QStringLiteral("walletMainColumn"));
        QObject* made = inside ? qmlContext(inside)->objectForName(QStringLiteral("componentDeposit")) : nullptr;
        if (!made) return nullptr;
        QMetaObject::invokeMethod(m_page, "openFlow", Q_ARG(QVariant, QVariant::fromValue(made)));
        QQuickItem* host = m_window->findChild<QQuickItem*>(QStringLiteral("withdrawalLoader"));
        // Read straight after openFlow without waiting, so the loader must have its item, already
        // visible, when that call returns.
        QQuickItem* flow = host ? host->property("item").value<QQuickItem*>() : nullptr;
        return flow && flow->isVisible() ? flow : nullptr;
    }

    // The window grabbed once `text` has drawn, kept as name.png.
    QImage keep(const char* name, QQuickItem* text) {
        // Declared outside the poll so that the last grab is still saved and returned when the
        // wait times out, which helps to see what went wrong.
        QImage image;
        EXPECT_TRUE(spinUntil([&] {
            image = m_window->grabWindow();
            // The grab is measured in device pixels and the window in logical ones, so this
            // equality needs a display scale of 1. A null item never passes and ends in the
            // timeout.
            return image.size() == m_window->size() && text
                   && gui_test::notBlank(image, sceneRect(text), QColor("#0D0A20"));
        }, 15000)) << name;
        image.save(QString(MIRELK_GUI_OUTPUT) + "/" + name + ".png");
        return image;
    }

    QQuickWindow* window() const { return m_window; }
    QrShare* share() const { return m_share; }
    QStringList warnings() const { return m_run.warnings(); }

private:
    void prepare(QQmlEngine& engine, QQmlContext& context) {
        QSettings settings;
        settings.setValue(QStringLiteral("onboard_finished"), true);
        settings.setValue(QStringLiteral("isDarkTheme"), true);
        settings.sync();
        QObject* tarvel = mock(engine, "MockTarvelController.qml");
        QObject* ui = mock(engine, "MockUiController.qml");
        QObject* wallet = mock(engine, "MockWalletUIController.qml");
        QObject* utils = mock(engine, "MockEtUtils.qml");
        // The failure is already recorded by mock(). Leaving here means no context properties are
        // set and m_share stays null.
        if (!tarvel || !ui || !wallet || !utils) return;
        tarvel->setProperty("availableGB", QStringLiteral("20.00"));
        ui->setProperty("blockchainLight", true);
        wallet->setProperty("estimatedBalance", QStringLiteral("30.5"));
        context.setContextProperty("tarvelController", tarvel);
        context.setContextProperty("uiController", ui);
        context.setContextProperty("walletUIController", wallet);
        context.setContextProperty("etUtils", utils);
        auto* wallets = new VariantModel(&engine, {"wallet_id", "balance", "name", "status"});
        // The two balances add up to the estimated balance given to the wallet mock: 10.25 + 20.25
        // = 30.5. The second wallet has no name, so the list holds both a named and an unnamed
        // one.
        wallets->append(QVariantMap{{"wallet_id", kDaily}, {"balance", "10.25"}, {"name", "Daily"}, {"status", ""}});
        wallets->append(QVariantMap{{"wallet_id", "0000000000000000000000000000000000000abc"},
                                    {"balance", "20.25"}, {"name", ""}, {"status", ""}});
        context.setContextProperty("walletModel", wallets);
        // Has its roles but no rows: the page starts without transactions.
        context.setContextProperty("walletTxsModel",
                                   new VariantModel(&engine, {"wallet", "dateTx", "participant", "amount", "is_deposit",
                                                              "token", "typeTx", "hash", "section", "statusTx"}));
        context.setContextProperty("walletUriParser", new WalletUriParser(&engine));
        m_share = new QrShare(PrivateTempFolder(m_folder.filePath(QStringLiteral("private"))), &engine);
        context.setContextProperty("qrShare", m_share);
        // The engine takes ownership of an image provider, so this one gets no parent.
        engine.addImageProvider(QStringLiteral("qr"), new SvgImageProvider);
        context.setContextProperty("screenBrightness", new ScreenBrightness(&engine));
    }

    // Set while the run is made (its `prepare`), so declared before it.
    QTemporaryDir m_folder;
    // Owned by the engine, so valid only as long as the run is.
    QrShare* m_share = nullptr;
    gui_test::WindowRun m_run;
    QQuickWindow* m_window = nullptr;
    QQuickItem* m_page = nullptr;
};

} // namespace

class DepositWindowTest : public gui_test::ManagedDisplayStoreTest {};

TEST_F(DepositWindowTest, ThePageTheSharedPictureAndTheFullScreenCode) {
    DepositWindow flows;
    ASSERT_TRUE(flows.open()) << flows.warnings().join("\n").toStdString();
    QQuickWindow* window = flows.window();
    QQuickItem* deposit = flows.openDeposit();
    ASSERT_NE(deposit, nullptr);
    QQuickItem* selector = shownIn(deposit, "selectWalletCB");
    ASSERT_NE(selector, nullptr);
    // The first visit shows the first wallet at once.
    const QImage first = flows.keep("deposit_page_first_visit", shownIn(deposit, "depositBack"));
    EXPECT_NE(shownIn(deposit, "qrFrame"), nullptr);
    EXPECT_EQ(deposit->property("selected_wallet_id").toString(), kDaily);

    // A wallet and an amount: the code, its link read back.
    selector->setProperty("currentIndex", 0);
    QQuickItem* amount = shownIn(deposit, "requestAmountTF");
    ASSERT_NE(amount, nullptr);
    amount->setProperty("text", QStringLiteral("12.5"));
    // The whole text must match, including the order of the parameters and the amount exactly as
    // typed, "12.5".
    const std::string link = "kelt://" + kDaily.toStdString() + "?amount=12.5&token=KELT";
    EXPECT_EQ(deposit->property("paymentLink").toString().toStdString(), link);
    QQuickItem* frame = shownIn(deposit, "qrFrame");
    ASSERT_NE(frame, nullptr);
    // Kept outside the poll so that a failure message can decode the last grab.
    QImage chosen;
    EXPECT_TRUE(spinUntil([&] {
        chosen = window->grabWindow();
        return decoded(chosen.copy(sceneRect(frame))) == link;
    }, 15000)) << decoded(chosen.copy(sceneRect(frame)));
    chosen = flows.keep("deposit_page_wallet_and_amount", shownIn(deposit, "selectWalletText"));
    // The same rectangle is cut from both pictures, which works because the window keeps its size
    // between them.
    EXPECT_NE(first.copy(sceneRect(amount)), chosen.copy(sceneRect(amount))) << "the amount shows";

    // The shared picture as it was written, at the card's design width.
    const QString card = flows.share()->tempCardPath();
    // Removes a card left at this path, so that the picture read below can only come from this
    // call.
    flows.share()->discardTempCard();
    ASSERT_TRUE(QMetaObject::invokeMethod(deposit, "shareAddressCard"));
    // The page's ids live in its document's context, which its children carry.
    QObject* choice = qmlContext(shownIn(deposit, "depositBack"))->objectForName(QStringLiteral("desktopShareChoice"));
    ASSERT_NE(choice, nullptr);
    // The open choice is taken as the sign that the picture is written: the file is read next
    // without another wait.
    ASSERT_TRUE(spinUntil([&] { return choice->property("opened").toBool(); }, 10000));
    const QImage shared(card);
    ASSERT_FALSE(shared.isNull());
    EXPECT_EQ(shared.width(), 702);
    EXPECT_EQ(decoded(shared), link);
    // A copy for the output folder, since closing the choice is expected to delete the original.
    shared.save(QString(MIRELK_GUI_OUTPUT) + "/deposit_shared_card.png");
    flows.keep("deposit_share_choice", window->findChild<QQuickItem*>(QStringLiteral("question")));
    QMetaObject::invokeMethod(choice, "close");
    EXPECT_TRUE(spinUntil([&] { return !QFile::exists(card); }, 5000)) << "the picture left without a choice";

    // Full screen over the whole display.
    QMetaObject::invokeMethod(deposit, "showFullscreenQr");
    const QRect screen = window->screen()->geometry();
    // Both are awaited, because the full-screen state and the new geometry need not arrive
    // together.
    ASSERT_TRUE(spinUntil([&] { return window->visibility() == QWindow::FullScreen && window->geometry() == screen; },
                          10000));
    QQuickItem* overlay = window->findChild<QQuickItem*>(QStringLiteral("qrFullscreen"));
    ASSERT_NE(overlay, nullptr);
    QQuickItem* code = shownIn(overlay, "qrImage");
    ASSERT_NE(code, nullptr);
    // Waits for the overlay to be fully opaque, so that the page below does not show through the
    // code.
    ASSERT_TRUE(spinUntil([&] { return overlay->opacity() == 1.0; }, 5000));
    QImage full;
    EXPECT_TRUE(spinUntil([&] {
        full = window->grabWindow();
        return decoded(full.copy(sceneRect(code))) == link;
    }, 15000)) << decoded(full.copy(sceneRect(code)));
    full = flows.keep("deposit_fullscreen_code", shownIn(overlay, "qrFullscreenHint"));
    // The grab's size is divided by the pixel ratio to compare it with the screen's logical size.
    EXPECT_EQ(full.size() / full.devicePixelRatio(), screen.size());
    // The whole card and the hint on the screen.
    EXPECT_TRUE(QRect(QPoint(0, 0), screen.size()).contains(sceneRect(shownIn(overlay, "qrFullscreenCard"))));
    EXPECT_TRUE(QRect(QPoint(0, 0), screen.size()).contains(sceneRect(shownIn(overlay, "qrFullscreenHint"))));
    QMetaObject::invokeMethod(overlay, "close");
    EXPECT_TRUE(spinUntil([&] { return window->visibility() != QWindow::FullScreen; }, 10000));
    // Checked last, so that warnings from every step above count.
    EXPECT_TRUE(flows.warnings().isEmpty()) << flows.warnings().join("\n").toStdString();
}
