// The receive flow as a user meets it in the main window, against the real
// root controller with its node on a fresh data root (a profile with a
// second wallet, "Savings"), the real payment-link parser and the real
// sharing service, under the tests' X server with a window manager, driven
// through xdotool: Deposit on the wallet page opens the page on the first
// wallet; the user picks Savings in the selector, types "2,5" (kept as
// 2.5), and the code on screen reads back as the wallet's payment link;
// the copy square puts the address on the clipboard; "Share Address" then
// "Copy image" puts the card there, whose code reads back as the same link,
// and leaves no picture behind; "Show full screen" shows the card over the
// whole display, Escape brings the window and the caret back. The login
// page is not driven: the case signs in by hiding it, as the wallet page's
// case does.

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "SRC/TarvelController.h"
#include "SRC/data_path_config.h"
#include "SRC/shell/private_temp_folder.h"
#include "SRC/qr/qr_share.h"
#include "SRC/platform/screenbrightness.h"
#include "SRC/qr/svg_image_provider.h"
#include "SRC/wallet/wallet_ui_controller.h"
#include "SRC/wallet/wallet_uri_parser.h"
#include "gui_harness.h"
#include "managers/account_controller.h"
#include "managers/ostrel_node.h"
#include "support/qr_decode.h"
#include "support/temp_dir.h"
#include "utils/hash.h"
#include "utils/owner_thread.h"
#include "utils/system_info.h"
#include "utils/variant_model.h"
#include "window_input.h"
#include "window_run.h"

using gui_test::spinUntil;
using gui_test::shownItem;
using gui_test::DataRoot;
using gui_test::clickOn;
using gui_test::shownChild;
using gui_test::sceneRect;

namespace {

std::string decoded(const QImage& image) {
    const auto code = test_support::decodeImage(image);
    return code ? code->bytes : std::string("(no code)");
}

// The main window with the real root controller on a fresh data root, the
// real parser and sharing service, onboarding finished.
class RealWindow {
public:
    RealWindow()
        : m_run(QStringLiteral("qrc:/Main.qml"),
                [this](QQmlEngine& engine, QQmlContext& context) {
                    context.setContextProperty("walletUriParser", new WalletUriParser(&engine));
                    m_share = new QrShare(PrivateTempFolder(m_folder.filePath(QStringLiteral("private"))), &engine);
                    context.setContextProperty("qrShare", m_share);
                    engine.addImageProvider(QStringLiteral("qr"), new SvgImageProvider);
                    context.setContextProperty("screenBrightness", new ScreenBrightness(&engine));
                    m_controller = std::make_unique<TarvelController>(&engine, m_root.applied());
                    context.setContextProperty("tarvelController", m_controller.get());
                },
                {QStringLiteral("/UI/Pages/Wallet.qml"), QStringLiteral("/UI/Controls/WalletEditMobileMenu.qml"),
                 QStringLiteral("/UI/Controls/QrFullscreen.qml")}) {}
    ~RealWindow() { m_controller.reset(); }

    bool applied() const { return m_root.applied(); }
    TarvelController* controller() const { return m_controller.get(); }
    QrShare* share() const { return m_share; }
    gui_test::WindowRun& run() { return m_run; }

private:
    DataRoot m_root;
    QTemporaryDir m_folder;
    QrShare* m_share = nullptr;
    std::unique_ptr<TarvelController> m_controller;
    gui_test::WindowRun m_run;
};

} // namespace

class DepositReal : public gui_test::ManagedDisplayStoreTest {};

TEST_F(DepositReal, AWalletIsChosenItsCodeCopiedSharedAndShownFullScreen) {
    {
        QSettings settings;
        settings.setValue(QStringLiteral("onboard_finished"), true);
        settings.sync();
    }
    RealWindow real;
    ASSERT_TRUE(real.applied());
    gui_test::WindowRun& run = real.run();
    TarvelController* controller = real.controller();
    QQuickWindow* window = run.window();
    ASSERT_NE(window, nullptr) << run.warnings().join("\n").toStdString();
    ASSERT_TRUE(run.shown());
    ASSERT_TRUE(spinUntil([&] { return controller->nodeInitialised(); }, 60000)) << "the node's set-up";

    // A profile with a second wallet; the controllers load it as the login does.
    OstrelNode* node = controller->node();
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(Utils::call_on_owner_thread(node, [node] {
        AccountController* accounts = node->account_controller();
        accounts->create_profile(Utils::calculate_hash(std::string("bob@example.test") + "Correct-Horse-9"),
                                 ActorType::User, std::nullopt);
        accounts->create_wallet(ActorId(), "Savings");
        return true;
    }).has_value());
    ASSERT_TRUE(QMetaObject::invokeMethod(controller, "fillMainActorData"));
    WalletUIController* walletController = controller->walletUIController();
    ASSERT_NE(walletController, nullptr);
    VariantModel* wallets = walletController->wallets();
    ASSERT_TRUE(spinUntil([&] { return wallets->rowCount() >= 2; }));
    const int savingsRow = wallets->rowCount() - 1;
    const QString savingsId = wallets->get(savingsRow).value("wallet_id").toString();

    QQuickItem* login = window->findChild<QQuickItem*>(QStringLiteral("loginPage"));
    ASSERT_NE(login, nullptr);
    login->setVisible(false);
    ASSERT_TRUE(spinUntil([&] { return window->findChild<QQuickItem*>(QStringLiteral("waiter")) == nullptr; }));
    QQuickItem* menuWallet = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (menuWallet = shownItem(window, "menuWallet")) != nullptr; }));
    ASSERT_TRUE(clickOn(window, menuWallet));
    ASSERT_TRUE(spinUntil([&] { return shownItem(window, "walletPage") != nullptr; }));

    // Deposit: the first wallet at once.
    ASSERT_TRUE(clickOn(window, shownItem(window, "depositButton")));
    QQuickItem* deposit = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (deposit = shownItem(window, "depositPage")) != nullptr; }));
    EXPECT_EQ(deposit->property("selected_wallet_id").toString(), wallets->get(0).value("wallet_id").toString());
    EXPECT_NE(shownChild(deposit, "qrFrame"), nullptr);
    EXPECT_TRUE(shownChild(deposit, "depositBtn")->isEnabled());

    // Savings picked in the selector.
    QQuickItem* selector = shownChild(deposit, "selectWalletCB");
    ASSERT_TRUE(clickOn(window, selector));
    QQuickItem* list = nullptr;
    ASSERT_TRUE(spinUntil([&] {
        list = shownItem(window, "selectWalletList");
        return list && list->property("count").toInt() == wallets->rowCount();
    }, 10000));
    QQuickItem* row = nullptr;
    ASSERT_TRUE(spinUntil([&] {
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, savingsRow));
        return row != nullptr;
    }));
    ASSERT_TRUE(clickOn(window, row));
    ASSERT_TRUE(spinUntil([&] { return deposit->property("selected_wallet_id").toString() == savingsId; }))
        << deposit->property("selected_wallet_id").toString().toStdString();
    // Its name, or its address while the node has given it none.
    const QString savingsName = wallets->get(savingsRow).value("name").toString();
    EXPECT_EQ(shownChild(deposit, "selectWalletText")->property("text").toString(),
              savingsName.isEmpty() ? savingsId : savingsName);

    // "2,5" typed: kept as 2.5, in the link and in the code on screen.
    QQuickItem* field = shownChild(deposit, "requestAmountTF");
    ASSERT_TRUE(clickOn(window, shownChild(field, "input")));
    ASSERT_TRUE(gui_test::xdotool({"type", "--delay", "60", "2,5"}));
    ASSERT_TRUE(spinUntil([&] { return field->property("text").toString() == QStringLiteral("2.5"); }, 5000))
        << field->property("text").toString().toStdString();
    const std::string link = "kelt://" + savingsId.toStdString() + "?amount=2.5&token=KELT";
    QQuickItem* frame = shownChild(deposit, "qrFrame");
    ASSERT_NE(frame, nullptr);
    QImage screen;
    EXPECT_TRUE(spinUntil([&] {
        screen = window->grabWindow();
        return decoded(screen.copy(sceneRect(frame))) == link;
    }, 15000)) << decoded(screen.copy(sceneRect(frame)));
    gui_test::keepPicture(window, "deposit_real_chosen", sceneRect(deposit));

    // The copy square: the address.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    ASSERT_TRUE(clickOn(window, shownChild(deposit, "copySquare")));
    EXPECT_TRUE(spinUntil([&] { return QGuiApplication::clipboard()->text() == savingsId; }, 5000))
        << QGuiApplication::clipboard()->text().toStdString();

    // Share, then "Copy image": the card on the clipboard, no picture left.
    const QString card = real.share()->tempCardPath();
    real.share()->discardTempCard();
    ASSERT_TRUE(clickOn(window, shownChild(deposit, "depositBtn")));
    QQuickItem* copyImage = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (copyImage = shownItem(window, "secondaryButton")) != nullptr; }, 10000));
    EXPECT_TRUE(QFile::exists(card));
    QQuickItem* question = shownItem(window, "question");
    ASSERT_NE(question, nullptr);
    ASSERT_TRUE(spinUntil([&] { return question->window() && copyImage->parentItem()->opacity() == 1.0; }, 5000));
    gui_test::keepPicture(window, "deposit_real_share_choice", sceneRect(question));
    ASSERT_TRUE(clickOn(window, copyImage));
    QImage pasted;
    EXPECT_TRUE(spinUntil([&] {
        pasted = QGuiApplication::clipboard()->image();
        return !pasted.isNull();
    }, 5000));
    EXPECT_EQ(pasted.width(), 702);
    EXPECT_EQ(decoded(pasted), link);
    EXPECT_TRUE(spinUntil([&] { return !QFile::exists(card); }, 5000)) << "the picture is discarded";

    // The choice gone (its fade ends), full screen, and back with Escape:
    // the caret in the amount again.
    ASSERT_TRUE(spinUntil([&] { return shownItem(window, "secondaryButton") == nullptr; }, 5000));
    ASSERT_TRUE(clickOn(window, shownChild(deposit, "showFullScreen")));
    const QRect display = window->screen()->geometry();
    ASSERT_TRUE(spinUntil([&] { return window->visibility() == QWindow::FullScreen && window->geometry() == display; },
                          10000));
    QQuickItem* overlay = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (overlay = shownItem(window, "qrFullscreen")) != nullptr && overlay->opacity() == 1.0; }));
    QQuickItem* code = shownChild(overlay, "qrImage");
    ASSERT_NE(code, nullptr);
    EXPECT_TRUE(spinUntil([&] {
        screen = window->grabWindow();
        return decoded(screen.copy(sceneRect(code))) == link;
    }, 15000)) << decoded(screen.copy(sceneRect(code)));
    gui_test::keepPicture(window, "deposit_real_full_screen", sceneRect(overlay));
    ASSERT_TRUE(gui_test::xdotool({"key", "Escape"}));
    EXPECT_TRUE(spinUntil([&] { return window->visibility() != QWindow::FullScreen; }, 10000));
    EXPECT_FALSE(window->property("qrFullscreenOpen").toBool());
    QQuickItem* input = shownChild(field, "input");
    EXPECT_TRUE(spinUntil([&] { return input->hasActiveFocus(); }, 5000)) << "the caret back in the amount";
    EXPECT_TRUE(run.warnings().isEmpty()) << run.warnings().join("\n").toStdString();
}
