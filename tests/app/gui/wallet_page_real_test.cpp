// The wallet page as a user reaches it in the main window, against the real
// root controller with its node on a fresh data root, under the tests' X
// server with a window manager: a click on the menu's Wallet entry shows the
// page with the controller's figures, a payment link handed to the system's
// URL handling opens the withdraw form filled, and "Back to My wallet"
// closes it; before that, the first visit's walk-through is passed with
// "Next" three times. With a profile of two wallets and transfers in the node's
// transaction cache, the user sees the first wallet's transactions, picks
// the other wallet on "My wallets", sees its transfer and opens its detail.
// The login page is not built yet: the cases sign in by hiding it, as the
// window tests do.

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QUrl>

#include <gtest/gtest.h>

#include "SRC/TarvelController.h"
#include "SRC/data_path_config.h"
#include "SRC/wallet/wallet_ui_controller.h"
#include "SRC/wallet/wallet_uri_parser.h"
#include "chain/actor.h"
#include "chain/actor_index.h"
#include "chain/chain_ids.h"
#include "chain/dag.h"
#include "chain/transaction.h"
#include "gui_harness.h"
#include "ready_chain.h"
#include "managers/account_controller.h"
#include "managers/ostrel_node.h"
#include "support/temp_dir.h"
#include "utils/hash.h"
#include "utils/owner_thread.h"
#include "utils/system_info.h"
#include "utils/variant_model.h"
#include "window_input.h"
#include "window_run.h"

using gui_test::spinUntil;
using gui_test::makeChainReady;
using gui_test::shownItem;
using gui_test::transfer;
using gui_test::DataRoot;
using gui_test::clickOn;
using gui_test::shownChild;
using gui_test::sceneRect;

namespace {

// The main window with the real root controller on a fresh data root, the
// link handlers installed, onboarding finished.
class RealWindow {
public:
    RealWindow()
        : m_run(QStringLiteral("qrc:/Main.qml"),
                [this](QQmlEngine& engine, QQmlContext& context) {
                    m_parser = new WalletUriParser(&engine);
                    m_parser->installUrlHandlers();
                    context.setContextProperty("walletUriParser", m_parser);
                    m_controller = std::make_unique<TarvelController>(&engine, m_root.applied());
                    context.setContextProperty("tarvelController", m_controller.get());
                },
                {QStringLiteral("/UI/Pages/Wallet.qml"), QStringLiteral("/UI/Controls/WalletEditMobileMenu.qml"),
                 QStringLiteral("/UI/Controls/QrFullscreen.qml")}) {}
    // The controller goes before the engine it publishes into, the link
    // handlers before the parser.
    ~RealWindow() {
        QDesktopServices::unsetUrlHandler(QStringLiteral("kelt"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("mirelk"));
        m_controller.reset();
    }

    bool applied() const { return m_root.applied(); }
    TarvelController* controller() const { return m_controller.get(); }
    gui_test::WindowRun& run() { return m_run; }

private:
    DataRoot m_root;
    std::unique_ptr<TarvelController> m_controller;
    WalletUriParser* m_parser = nullptr;
    gui_test::WindowRun m_run;
};

void finishOnboarding() {
    QSettings settings;
    settings.setValue(QStringLiteral("onboard_finished"), true);
    settings.sync();
}

// The VPN and storage walk-throughs done, the wallet's still to come.
void finishOtherTours() {
    QSettings settings;
    settings.setValue(QStringLiteral("onboard_vpn_finished"), true);
    settings.setValue(QStringLiteral("onboard_dfs_finished"), true);
    settings.sync();
}

bool storedTrue(const char* key) {
    QSettings settings;
    return settings.value(QString::fromLatin1(key)).toBool();
}

// Signed in by hiding the login page; the page container made.
bool signIn(QQuickWindow* window) {
    QQuickItem* login = window->findChild<QQuickItem*>(QStringLiteral("loginPage"));
    if (!login) return false;
    login->setVisible(false);
    return spinUntil([&] { return window->findChild<QQuickItem*>(QStringLiteral("waiter")) == nullptr; });
}

// The user opens the wallet page from the menu.
QQuickItem* openWalletPage(QQuickWindow* window) {
    QQuickItem* menuWallet = nullptr;
    if (!spinUntil([&] { return (menuWallet = shownItem(window, "menuWallet")) != nullptr; })) return nullptr;
    if (!clickOn(window, menuWallet)) return nullptr;
    QQuickItem* page = nullptr;
    spinUntil([&] { return (page = shownItem(window, "walletPage")) != nullptr; });
    return page;
}

// The visible delegates of a list named `list`, in index order.
std::vector<QQuickItem*> rowsOf(QQuickItem* list, int count) {
    std::vector<QQuickItem*> rows;
    for (int index = 0; index < count; ++index) {
        QQuickItem* row = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, index));
        if (!row) break;
        rows.push_back(row);
    }
    return rows;
}

} // namespace

class WalletPageReal : public gui_test::ManagedDisplayStoreTest {};

TEST_F(WalletPageReal, TheMenuShowsThePageAndAPaymentLinkFillsTheWithdrawForm) {
    finishOtherTours();
    RealWindow real;
    ASSERT_TRUE(real.applied());
    gui_test::WindowRun& run = real.run();
    TarvelController* controller = real.controller();
    QQuickWindow* window = run.window();
    ASSERT_NE(window, nullptr) << run.warnings().join("\n").toStdString();
    ASSERT_TRUE(run.shown());
    ASSERT_TRUE(spinUntil([&] { return controller->nodeInitialised(); }, 60000)) << "the node's set-up";
    // The disk was measured at the set-up.
    EXPECT_FALSE(controller->availableGB().isEmpty());
    ASSERT_TRUE(signIn(window));
    QQuickItem* page = openWalletPage(window);
    ASSERT_NE(page, nullptr);

    // The first visit walks through the page: three steps, each passed with
    // "Next"; then the page's own figures, and the store keeps it done.
    QQuickItem* panel = shownItem(window, "tutorialInformationBoxForAllPlatform");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(shownItem(window, "walletOnboardingShadow"));
    EXPECT_EQ(shownItem(window, "estimatedFigure"), nullptr) << "the sample figure stands in its place";
    for (int step = 10; step <= 12; ++step) {
        ASSERT_TRUE(spinUntil([&] { return window->property("onboarding_current_page").toInt() == step; }))
            << "step " << step - 9;
        QQuickItem* line = shownItem(window, "onboardingStepLine");
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->property("text").toString(), QStringLiteral("Step %1 of 3").arg(step - 9));
        if (step == 10)
            gui_test::keepPicture(window, "wallet_page_real_walk_through", window->contentItem()->boundingRect().toAlignedRect());
        ASSERT_TRUE(clickOn(window, shownItem(window, "onboardingNextButton")));
    }
    ASSERT_TRUE(spinUntil([&] { return !panel->isVisible(); }));
    EXPECT_EQ(shownItem(window, "walletOnboardingShadow"), nullptr);
    EXPECT_TRUE(spinUntil([&] { return storedTrue("onboard_wallet_finished") && storedTrue("onboard_finished"); }))
        << "in the program's store";

    QQuickItem* figure = shownItem(window, "estimatedFigure");
    ASSERT_NE(figure, nullptr);
    // The node's controller has computed no estimate: unknown, not zero.
    EXPECT_TRUE(figure->property("text").toString().startsWith(QStringLiteral("~")))
        << figure->property("text").toString().toStdString();
    gui_test::keepPicture(window, "wallet_page_real_controllers", figure->mapRectToScene(figure->boundingRect()).toAlignedRect());

    // A payment link from outside the program.
    const QString address = QStringLiteral("a1b2c3d4e5f60718293a4b5c6d7e8f9012345678");
    ASSERT_TRUE(QDesktopServices::openUrl(QUrl(QStringLiteral("kelt://") + address + QStringLiteral("?amount=2.5"))));
    QQuickItem* form = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (form = shownItem(window, "withdrawPage")) != nullptr; }));
    QQuickItem* to = shownItem(window, "withdrawalToTF");
    QQuickItem* amount = shownItem(window, "amountTF");
    ASSERT_NE(to, nullptr);
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(to->property("text").toString(), address);
    EXPECT_EQ(amount->property("text").toString(), QStringLiteral("2.5"));
    gui_test::keepPicture(window, "wallet_page_real_payment_link", to->mapRectToScene(to->boundingRect()).toAlignedRect());

    // "Back to My wallet".
    ASSERT_TRUE(clickOn(window, shownItem(window, "withdrawBack")));
    EXPECT_TRUE(spinUntil([&] { return !form->isVisible(); }));
    EXPECT_TRUE(page->isVisible());
    EXPECT_TRUE(run.warnings().isEmpty()) << run.warnings().join("\n").toStdString();
}

TEST_F(WalletPageReal, AWalletIsChosenItsTransfersShownAndOneOpenedInDetail) {
    finishOnboarding();
    RealWindow real;
    ASSERT_TRUE(real.applied());
    gui_test::WindowRun& run = real.run();
    TarvelController* controller = real.controller();
    QQuickWindow* window = run.window();
    ASSERT_NE(window, nullptr) << run.warnings().join("\n").toStdString();
    ASSERT_TRUE(run.shown());
    ASSERT_TRUE(spinUntil([&] { return controller->nodeInitialised(); }, 60000)) << "the node's set-up";

    // A profile with a second wallet, "Savings"; the controllers load it as
    // the login does.
    OstrelNode* node = controller->node();
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(Utils::call_on_owner_thread(node, [node] {
        AccountController* accounts = node->account_controller();
        accounts->create_profile(Utils::calculate_hash(std::string("alice@example.test") + "Correct-Horse-9"),
                                 ActorType::User, std::nullopt);
        accounts->create_wallet(ActorId(), "Savings");
        return true;
    }).has_value());
    // A chain of its own, Ready.
    const auto ready = Utils::call_on_owner_thread(node, [node] { return makeChainReady(node); });
    ASSERT_TRUE(ready.has_value() && *ready) << "the chain is Ready";
    ASSERT_TRUE(QMetaObject::invokeMethod(controller, "fillMainActorData"));
    WalletUIController* walletController = controller->walletUIController();
    ASSERT_TRUE(QMetaObject::invokeMethod(walletController, "updateBalances"));
    ASSERT_TRUE(spinUntil([&] { return walletController->estimatedBalance() != QStringLiteral("~"); }))
        << walletController->estimatedBalance().toStdString();
    VariantModel* wallets = walletController->wallets();
    ASSERT_TRUE(spinUntil([&] { return wallets->rowCount() >= 2; }));
    // The list's first wallet is the one chosen at first.
    const QString firstId = wallets->get(0).value("wallet_id").toString();
    // The wallet made last is listed last.
    const int savingsRow = wallets->rowCount() - 1;
    const QString savingsId = wallets->get(savingsRow).value("wallet_id").toString();
    const QString savingsName = wallets->get(savingsRow).value("name").toString();
    const QString savingsLabel = savingsName.isEmpty() ? savingsId : savingsName;
    // Two transfers of the first wallet, one in and one out, and one into
    // Savings, in the node's transaction cache.
    const auto other = Utils::call_on_owner_thread(node, [node, firstId, savingsId] {
        AccountController* accounts = node->account_controller();
        std::optional<Actor<KeyPrivate>> first;
        for (const Actor<KeyPrivate>& actor : {accounts->system_actor(), accounts->current_profile().main()->get()})
            if (QString::fromStdString(actor.id_.text()) == firstId) first = actor;
        Actor<KeyPrivate> stranger;
        stranger.create(ActorType::User);
        TransactionCache& cache = node->dag()->transaction_cache();
        if (first) {
            emit cache.add(transfer(stranger, first->id_, "12.5", 1749980460000));
            emit cache.add(transfer(*first, stranger.id_, "3", 1749980520000));
        }
        emit cache.add(transfer(stranger, ActorId(savingsId.toStdString()), "7", 1749980580000));
        return first ? stranger.id_.text() : std::string();
    });
    ASSERT_TRUE(other.has_value() && !other->empty()) << "the first wallet is the system or the main actor";
    const QString otherId = QString::fromStdString(*other);
    // The node also announces each stored transfer as a live one; those
    // announcements reach the controller before any wallet is shown.
    QCoreApplication::processEvents();
    ASSERT_TRUE(signIn(window));
    QQuickItem* page = openWalletPage(window);
    ASSERT_NE(page, nullptr);

    // The first wallet is chosen: its two transfers, newest first.
    QQuickItem* selected = shownItem(window, "selectedText");
    ASSERT_NE(selected, nullptr);
    EXPECT_TRUE(spinUntil([&] { return selected->property("text").toString() == firstId; }))
        << selected->property("text").toString().toStdString();
    QQuickItem* list = shownItem(window, "txsModelList");
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(spinUntil([&] { return list->property("count").toInt() == 2; }, 15000))
        << "rows " << walletController->txs()->rowCount() << ", syncing " << page->property("_is_syncing").toBool()
        << ", estimate " << walletController->estimatedBalance().toStdString() << ", chosen "
        << page->property("cachedWallet").toString().toStdString() << ", first " << firstId.toStdString() << ", "
        << [&] {
               QStringList rows;
               for (int i = 0; i < walletController->txs()->rowCount(); ++i) {
                   const QVariantMap row = walletController->txs()->get(i);
                   rows << row.value("hash").toString().left(8) + "/" + row.value("amount").toString() + "/"
                               + row.value("typeTx").toString();
               }
               return rows.join(' ').toStdString();
           }();
    std::vector<QQuickItem*> rows;
    ASSERT_TRUE(spinUntil([&] { return (rows = rowsOf(list, 2)).size() == 2 && shownChild(rows[1], "txAmount"); }));
    EXPECT_EQ(shownChild(rows[0], "txAmount")->property("text").toString(), QStringLiteral("-3.000"));
    EXPECT_EQ(shownChild(rows[1], "txAmount")->property("text").toString(), QStringLiteral("+12.500"));
    EXPECT_EQ(shownChild(rows[1], "txStatus")->property("text").toString(), QStringLiteral("Approved"));
    gui_test::keepPicture(window, "wallet_content_real_first_wallet", sceneRect(list));

    // "My wallets": the profile's wallets.
    ASSERT_TRUE(clickOn(window, shownItem(window, "selectWallet")));
    QQuickItem* select = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (select = shownItem(window, "selectWalletPage")) != nullptr; }));
    QQuickItem* walletList = shownChild(select, "selectWalletList");
    ASSERT_NE(walletList, nullptr);
    std::vector<QQuickItem*> walletRows;
    ASSERT_TRUE(spinUntil([&] {
        return (walletRows = rowsOf(walletList, wallets->rowCount())).size() == std::size_t(wallets->rowCount());
    }));
    QQuickItem* savingsAddress = shownChild(walletRows[std::size_t(savingsRow)], "walletAddress");
    ASSERT_NE(savingsAddress, nullptr);
    EXPECT_EQ(savingsAddress->property("text").toString(), savingsId);
    // A chain without coins for them: every wallet holds 0.
    for (QQuickItem* row : walletRows)
        EXPECT_EQ(shownChild(row, "walletBalance")->property("text").toString(), QStringLiteral("0.000 KELT"));
    gui_test::keepPicture(window, "wallet_content_real_my_wallets", sceneRect(select));

    // The last wallet chosen: its one transfer.
    ASSERT_TRUE(clickOn(window, savingsAddress));
    ASSERT_TRUE(spinUntil([&] { return !select->isVisible(); }));
    EXPECT_EQ(page->property("cachedWallet").toString(), savingsId);
    EXPECT_TRUE(spinUntil([&] { return selected->property("text").toString() == savingsLabel; }));
    ASSERT_TRUE(spinUntil([&] {
        rows = rowsOf(list, 1);
        return list->property("count").toInt() == 1 && rows.size() == 1 && shownChild(rows[0], "txAmount")
               && shownChild(rows[0], "txAmount")->property("text").toString() == QStringLiteral("+7.000");
    }, 15000));
    gui_test::keepPicture(window, "wallet_content_real_savings", sceneRect(list));

    // Its detail: from the other party to Savings.
    ASSERT_TRUE(clickOn(window, shownChild(rows[0], "txRow")));
    QQuickItem* amount = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (amount = shownItem(window, "txDetailsAmount")) != nullptr; }));
    EXPECT_EQ(amount->property("text").toString(), QStringLiteral("+7"));
    QQuickItem* from = shownItem(window, "txDetailsFrom");
    QQuickItem* to = shownItem(window, "txDetailsTo");
    ASSERT_NE(from, nullptr);
    ASSERT_NE(to, nullptr);
    EXPECT_EQ(from->property("text").toString(), otherId.left(8) + "..." + otherId.right(6));
    EXPECT_EQ(to->property("text").toString(), savingsId.left(8) + "..." + savingsId.right(6));
    gui_test::keepPicture(window, "wallet_content_real_detail", window->contentItem()->boundingRect().toAlignedRect());

    // A click on the "From" box copies the whole address.
    ASSERT_TRUE(clickOn(window, shownItem(window, "txDetailsFromArea")));
    EXPECT_TRUE(spinUntil([&] { return QGuiApplication::clipboard()->text() == otherId; }));
    ASSERT_TRUE(clickOn(window, shownItem(window, "txDetailsClose")));
    EXPECT_TRUE(spinUntil([&] { return !amount->isVisible(); }));
    EXPECT_TRUE(run.warnings().isEmpty()) << run.warnings().join("\n").toStdString();
}

namespace {

bool typeText(const QString& text) { return gui_test::xdotool({"type", "--delay", "40", text}); }

bool pressKeys(const QStringList& names) {
    for (const QString& name : names)
        if (!gui_test::xdotool({"key", "--clearmodifiers", name})) return false;
    return true;
}

} // namespace

// A profile without a seed phrase (signed in again after it was made): on
// "My wallets" the user adds a wallet named "Holiday" with the real root
// controller, confirms it on the status page (which offers the profile
// export), then renames it to "Travel" through its menu and the dialog; the
// node keeps the name in the profile and the list shows it.
TEST_F(WalletPageReal, TheUserCreatesASecondWalletAndRenamesIt) {
    finishOnboarding();
    RealWindow real;
    ASSERT_TRUE(real.applied());
    gui_test::WindowRun& run = real.run();
    TarvelController* controller = real.controller();
    QQuickWindow* window = run.window();
    ASSERT_NE(window, nullptr) << run.warnings().join("\n").toStdString();
    ASSERT_TRUE(run.shown());
    ASSERT_TRUE(spinUntil([&] { return controller->nodeInitialised(); }, 60000)) << "the node's set-up";

    OstrelNode* node = controller->node();
    ASSERT_NE(node, nullptr);
    const auto kind = Utils::call_on_owner_thread(node, [node] {
        AccountController* accounts = node->account_controller();
        const std::string hash = Utils::calculate_hash(std::string("bob@example.test") + "Battery-Staple-7");
        accounts->create_profile(hash, ActorType::User, std::nullopt);
        // A change of the profile writes its file, which the next sign-in opens.
        accounts->create_token_actor(ActorId());
        accounts->clear_current_profile();
        if (!accounts->login(hash)) return -1;
        return accounts->profile_kind();
    });
    ASSERT_TRUE(kind.has_value());
    ASSERT_EQ(*kind, 0) << "signed in again: no seed phrase held";
    const auto ready = Utils::call_on_owner_thread(node, [node] { return makeChainReady(node); });
    ASSERT_TRUE(ready.has_value() && *ready) << "the chain is Ready";
    ASSERT_TRUE(QMetaObject::invokeMethod(controller, "fillMainActorData"));
    WalletUIController* walletController = controller->walletUIController();
    ASSERT_TRUE(QMetaObject::invokeMethod(walletController, "updateBalances"));
    ASSERT_TRUE(spinUntil([&] { return walletController->estimatedBalance() != QStringLiteral("~"); }));
    VariantModel* wallets = walletController->wallets();
    ASSERT_TRUE(spinUntil([&] { return wallets->rowCount() >= 1; }));
    const int before = wallets->rowCount();

    ASSERT_TRUE(signIn(window));
    // As the login does for such a profile.
    window->setProperty("isNewProfile", false);
    window->setProperty("logined", true);
    QQuickItem* page = openWalletPage(window);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(spinUntil([&] { return shownItem(window, "selectWallet") && shownItem(window, "selectWallet")->isEnabled(); }));
    ASSERT_TRUE(clickOn(window, shownItem(window, "selectWallet")));
    QQuickItem* select = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (select = shownItem(window, "selectWalletPage")) != nullptr; }));

    // "Add new wallet": the form, a name, "Create".
    ASSERT_TRUE(clickOn(window, shownItem(window, "addWalletDesktop")));
    QQuickItem* form = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (form = shownItem(window, "createWalletPage")) != nullptr; }));
    QQuickItem* nameInput = shownChild(shownChild(form, "nameWalletTF"), "input");
    ASSERT_NE(nameInput, nullptr);
    ASSERT_TRUE(clickOn(window, nameInput));
    ASSERT_TRUE(spinUntil([&] { return nameInput->hasActiveFocus(); }));
    ASSERT_TRUE(typeText(QStringLiteral("Holiday")));
    ASSERT_TRUE(spinUntil([&] { return nameInput->property("text").toString() == QStringLiteral("Holiday"); }));
    gui_test::keepPicture(window, "wallet_manage_real_create_form", sceneRect(form));
    ASSERT_TRUE(clickOn(window, shownChild(form, "createWalletButton")));

    // The controller makes it off the GUI thread; the row comes first, then the card.
    QQuickItem* status = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (status = shownItem(window, "statusCreateWalletPage")) != nullptr; }, 30000));
    ASSERT_EQ(wallets->rowCount(), before + 1) << "one wallet";
    const int row = wallets->rowCount() - 1;
    const QString madeId = wallets->get(row).value("wallet_id").toString();
    EXPECT_EQ(wallets->get(row).value("name").toString(), QStringLiteral("Holiday"));
    EXPECT_EQ(madeId.size(), 40);
    gui_test::keepPicture(window, "wallet_manage_real_status", sceneRect(status));

    // "Continue": the wallet page, and the export page of this profile.
    ASSERT_TRUE(clickOn(window, shownChild(status, "continueArea")));
    ASSERT_TRUE(spinUntil([&] { return !status->isVisible(); }));
    QQuickItem* exportPage = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (exportPage = shownItem(window, "exportPage")) != nullptr; }));
    exportPage->setVisible(false);
    EXPECT_TRUE(select->isVisible());

    // Its row on "My wallets", its menu, "Rename wallet".
    QQuickItem* walletList = shownChild(select, "selectWalletList");
    ASSERT_NE(walletList, nullptr);
    std::vector<QQuickItem*> walletRows;
    ASSERT_TRUE(spinUntil([&] {
        return (walletRows = rowsOf(walletList, wallets->rowCount())).size() == std::size_t(wallets->rowCount());
    }));
    QQuickItem* madeRow = walletRows[std::size_t(row)];
    EXPECT_EQ(shownChild(madeRow, "walletName")->property("text").toString(), QStringLiteral("Holiday"));
    ASSERT_TRUE(clickOn(window, shownChild(madeRow, "menuWallet")));
    QQuickItem* menu = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (menu = shownItem(window, "menuDesktopWallet")) != nullptr; }));
    ASSERT_TRUE(clickOn(window, shownChild(menu, "menuDesktopRename")));
    QQuickItem* field = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (field = shownItem(window, "renameTF")) != nullptr; }));
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("Holiday"));
    ASSERT_TRUE(clickOn(window, field));
    ASSERT_TRUE(spinUntil([&] { return field->hasActiveFocus(); }));
    ASSERT_TRUE(pressKeys({QStringLiteral("ctrl+a"), QStringLiteral("BackSpace")}));
    ASSERT_TRUE(typeText(QStringLiteral("Travel")));
    ASSERT_TRUE(spinUntil([&] { return field->property("text").toString() == QStringLiteral("Travel"); }));
    gui_test::keepPicture(window, "wallet_manage_real_rename", window->contentItem()->boundingRect().toAlignedRect());
    ASSERT_TRUE(clickOn(window, shownItem(window, "renameOk")));

    // The node keeps it; the row shows it; the export page is offered again.
    ASSERT_TRUE(spinUntil([&] { return !field->isVisible(); }));
    EXPECT_TRUE(spinUntil([&] { return wallets->get(row).value("name").toString() == QStringLiteral("Travel"); }));
    EXPECT_TRUE(spinUntil(
        [&] { return shownChild(madeRow, "walletName")->property("text").toString() == QStringLiteral("Travel"); }));
    const auto stored = Utils::call_on_owner_thread(node, [node, madeId] {
        const auto names = node->account_controller()->current_profile().wallet_names();
        for (const auto& [id, name] : names)
            if (QString::fromStdString(id.text()) == madeId) return name;
        return std::string();
    });
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(*stored, "Travel") << "in the profile";
    EXPECT_TRUE(spinUntil([&] { return exportPage->isVisible(); }));
    exportPage->setVisible(false);
    gui_test::keepPicture(window, "wallet_manage_real_renamed", sceneRect(select));
    EXPECT_TRUE(run.warnings().isEmpty()) << run.warnings().join("\n").toStdString();
}
