// The send flow end to end, as a user meets it in the main window with the
// real root controller and its node, beside a founding console node (the
// real `mirelk` program), each in a network namespace of its own: the client
// test node makes the profile and fetches the chain, then the window's node
// runs on the same data folder and the user signs in through the login page
// by the keyboard. The founder pays 2; the balance panel shows them; the user
// withdraws 1 to the founder's address and sees "Transaction sent for
// approval." and then the approval, and the founder's console counts the
// coin. A receiver no actor holds ends on the failure page. Driven through
// xdotool under the tests' X server with a window manager; pictures kept.

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <QDir>
#include <QJSValue>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include "SRC/TarvelController.h"
#include "SRC/data_path_config.h"
#include "SRC/wallet/wallet_ui_controller.h"
#include "SRC/wallet/wallet_uri_parser.h"
#include "chain/dag.h"
#include "managers/ostrel_node.h"
#include "gui_harness.h"
#include "support/console_network.h"
#include "support/node_process.h"
#include "support/temp_dir.h"
#include "utils/system_info.h"
#include "utils/variant_model.h"
#include "window_input.h"
#include "window_run.h"

using gui_test::spinUntil;
using gui_test::shownItem;
using gui_test::clickOn;
using gui_test::shownChild;
using gui_test::sceneRect;

namespace {

// The login form's fields of the client test node's profile.
const QString kLogin = QStringLiteral("test-client-node");
const QString kPassword = QStringLiteral("Client-Node1");

bool typeText(const QString& text) { return gui_test::xdotool({"type", "--delay", "40", text}); }

bool pressKeys(const QStringList& names) {
    for (const QString& name : names) {
        if (!gui_test::xdotool({"key", "--clearmodifiers", name})) return false;
        spinUntil([] { return false; }, 400);
    }
    return true;
}

std::string linesOf(const test_support::LineProcess& process) {
    std::string text;
    for (const std::string& line : process.lines()) text += line + "\n";
    return text;
}

// This thread (the GUI thread) in another network namespace while the
// object lives: the node made meanwhile and its threads stay there.
class InNamespace {
public:
    explicit InNamespace(const std::string& ns) : m_home(::open("/proc/self/ns/net", O_RDONLY | O_CLOEXEC)) {
        const int target = ::open(("/var/run/netns/" + ns).c_str(), O_RDONLY | O_CLOEXEC);
        m_entered = m_home >= 0 && target >= 0 && ::setns(target, CLONE_NEWNET) == 0;
        if (target >= 0) ::close(target);
    }
    ~InNamespace() {
        if (m_entered) (void)::setns(m_home, CLONE_NEWNET);
        if (m_home >= 0) ::close(m_home);
    }
    bool entered() const { return m_entered; }

private:
    int m_home;
    bool m_entered = false;
};

// The data root entered for the case, the previous folder back after it.
class DataRoot {
public:
    explicit DataRoot(const std::filesystem::path& root) : m_previous(QDir::currentPath()) {
        ::setenv("TARVEL_DATA_ROOT", root.c_str(), 1);
        Utils::data_folder_name("public-data");
        m_applied = DataPathConfig::apply(false, QString());
    }
    ~DataRoot() {
        QDir::setCurrent(m_previous);
        ::unsetenv("TARVEL_DATA_ROOT");
    }
    bool applied() const { return m_applied; }

private:
    QString m_previous;
    bool m_applied = false;
};

// The main window with the real root controller, the wallet pages and the
// login page from the resources.
class RealWindow {
public:
    explicit RealWindow(const std::filesystem::path& root)
        : m_root(root),
          m_run(QStringLiteral("qrc:/Main.qml"),
                [this](QQmlEngine& engine, QQmlContext& context) {
                    m_parser = new WalletUriParser(&engine);
                    context.setContextProperty("walletUriParser", m_parser);
                    m_controller = std::make_unique<TarvelController>(&engine, m_root.applied());
                    context.setContextProperty("tarvelController", m_controller.get());
                },
                {QStringLiteral("/UI/Pages/Wallet.qml"), QStringLiteral("/UI/Controls/WalletEditMobileMenu.qml"),
                 QStringLiteral("/UI/Controls/QrFullscreen.qml"), QStringLiteral("/UI/Pages/LoginPage.qml")}) {}
    ~RealWindow() { m_controller.reset(); }

    bool applied() const { return m_root.applied(); }
    TarvelController* controller() const { return m_controller.get(); }
    gui_test::WindowRun& run() { return m_run; }

private:
    DataRoot m_root;
    std::unique_ptr<TarvelController> m_controller;
    WalletUriParser* m_parser = nullptr;
    gui_test::WindowRun m_run;
};

// Keeps each message the banner takes, in order (one may follow another
// within a turn of the event loop).
QObject* bannerLog(QQmlEngine& engine, QObject* banner) {
    QQmlComponent component(&engine);
    component.setData("import QtQml\n"
                      "QtObject {\n"
                      "    property QtObject banner\n"
                      "    property var shown: []\n"
                      "    readonly property Connections watcher: Connections {\n"
                      "        target: banner\n"
                      "        function onMessageChanged() { shown = shown.concat([String(banner.message)]) }\n"
                      "    }\n"
                      "}\n",
                      QUrl(QStringLiteral("bannerLog.qml")));
    QObject* log = component.create();
    if (log) {
        log->setParent(&engine);
        log->setProperty("banner", QVariant::fromValue(banner));
    }
    return log;
}

// What the window's node went through: its chain's states and the
// transactions it stored for the profile, in the order they came.
class NodeTrace {
public:
    explicit NodeTrace(OstrelNode* node) : m_node(node) {
        if (!node) return;
        QObject::connect(node, &OstrelNode::dagStatus, &m_context, [this](DagStatus status) {
            m_events << QStringLiteral("status %1").arg(static_cast<int>(status));
        });
        QObject::connect(node, &OstrelNode::selfTxAdded, &m_context, [this](Transaction tx, StatusTrx::StatusTrxType) {
            m_events << QStringLiteral("stored %1 -> %2 %3 in %4")
                            .arg(QString::fromStdString(tx.sender().text()), QString::fromStdString(tx.receiver().text()),
                                 QString::fromStdString(tx.amount().to_string(NumeralBase::Decimal)),
                                 QString::fromStdString(tx.section().to_string(NumeralBase::Decimal)));
        });
    }

    // A step of the case, with the chain's state at that moment.
    void mark(const QString& what) {
        const Dag* dag = m_node ? m_node->dag() : nullptr;
        m_events << QStringLiteral("%1 (chain status %2)").arg(what).arg(dag ? static_cast<int>(dag->status()) : -1);
    }

    // The wallet page's figure as it changes.
    void watch(WalletUIController* wallets) {
        if (!wallets) return;
        QObject::connect(wallets, &WalletUIController::estimatedBalanceChanged, &m_context, [this, wallets] {
            m_events << QStringLiteral("estimated %1").arg(wallets->estimatedBalance());
        });
    }

    // The chain's state now, what the wallet page shows and what the chain
    // counts for the wallet, and the events seen.
    std::string describe(WalletUIController* wallets, const std::string& wallet) const {
        QStringList parts;
        if (Dag* dag = m_node ? m_node->dag() : nullptr) {
            parts << QStringLiteral("chain status %1 mode %2 current section %3 network section %4")
                         .arg(static_cast<int>(dag->status()))
                         .arg(static_cast<int>(dag->mode()))
                         .arg(QString::fromStdString(dag->current_section().to_string(NumeralBase::Decimal)),
                              QString::fromStdString(dag->network_section().to_string(NumeralBase::Decimal)));
        } else {
            parts << QStringLiteral("no chain");
        }
        if (wallets) {
            const QString id = QString::fromStdString(wallet);
            parts << QStringLiteral("estimated %1 syncing %2 counted %3")
                         .arg(wallets->estimatedBalance())
                         .arg(wallets->syncing())
                         .arg(wallets->calcBalance().value(id).toString());
        }
        parts << QStringLiteral("events: ") + m_events.join(QStringLiteral("; "));
        return parts.join(QStringLiteral(" | ")).toStdString();
    }

private:
    OstrelNode* m_node;
    QObject m_context;
    QStringList m_events;
};

double figureOf(QQuickItem* item) {
    if (!item) return -1;
    const QString text = item->property("text").toString();
    bool ok = false;
    const double value = text.section(QLatin1Char('<'), 0, 0).trimmed().toDouble(&ok);
    return ok ? value : -1;
}

} // namespace

class SendFlowReal : public gui_test::ManagedDisplayStoreTest {
protected:
    void SetUp() override {
        ManagedDisplayStoreTest::SetUp();
        if (IsSkipped()) return;
        if (QStandardPaths::findExecutable("xdotool").isEmpty()) GTEST_SKIP() << "no xdotool";
    }
};

TEST_F(SendFlowReal, TheFounderPaysTheUserWithdrawsOneBackAndAnUnknownReceiverFails) {
    test_support::ConsoleNetwork network{2, {MIRELK_PROGRAM, MIRELK_FOUND_NETWORK}};
    if (!network.available()) GTEST_SKIP() << network.skip_reason();
    ASSERT_EQ(network.found(0, "1000"), "");
    ASSERT_EQ(network.start(0), "");
    const test_support::TempDir home;
    const std::filesystem::path root = home / "root";
    const std::filesystem::path data = root / "public-data";
    std::filesystem::create_directories(data);
    const std::string founder = network.founder_wallet();

    // The client test node makes the profile and fetches the chain.
    std::string wallet;
    {
        test_support::LineProcess client(network.net().in_namespace(
            1, {"env", "QT_QPA_PLATFORM=offscreen", MIRELK_TEST_CLIENT_NODE, "--data", data.string(), "--first-node",
                network.net().founder_address(1)}));
        const auto ready = client.wait_line("READY ", 120000);
        ASSERT_TRUE(ready.has_value()) << linesOf(client);
        wallet = ready->substr(6);
        ASSERT_EQ(network.wait_online_and_ready(0), "");
        ASSERT_TRUE(client.wait_line("DAG 1", 180000).has_value()) << linesOf(client);
        client.send("quit");
        ASSERT_EQ(client.wait_exit(), 0) << linesOf(client);
    }
    ASSERT_EQ(network.wait_balance(0, founder, "1000"), "1000") << network.node(0).output();

    {
        QSettings settings;
        settings.setValue(QStringLiteral("onboard_finished"), true);
        settings.sync();
    }
    InNamespace inside(network.net().ns(1));
    ASSERT_TRUE(inside.entered());
    RealWindow real(root);
    ASSERT_TRUE(real.applied());
    gui_test::WindowRun& run = real.run();
    TarvelController* controller = real.controller();
    QQuickWindow* window = run.window();
    ASSERT_NE(window, nullptr) << run.warnings().join("\n").toStdString();
    ASSERT_TRUE(run.shown());
    ASSERT_TRUE(spinUntil([&] { return controller->nodeInitialised(); }, 60000)) << "the node's set-up";
    NodeTrace trace(controller->node());

    // Signed in through the login page, by the keyboard.
    QQuickItem* login = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (login = shownItem(window, "loginPage")) != nullptr; }, 30000));
    window->requestActivate();
    gui_test::xdotool({"search", "--sync", "--name", window->title(), "windowactivate", "--sync"});
    spinUntil([] { return false; }, 1500);
    ASSERT_TRUE(typeText(kLogin));
    ASSERT_TRUE(pressKeys({"Tab"}));
    ASSERT_TRUE(typeText(kPassword));
    ASSERT_TRUE(pressKeys({"Return", "space", "Return"}));
    WalletUIController* walletController = nullptr;
    ASSERT_TRUE(spinUntil([&] {
        walletController = controller->walletUIController();
        return !login->isVisible() && walletController && walletController->wallets()->rowCount() > 0;
    }, 60000)) << "signed in";
    trace.watch(walletController);
    gui_test::keepPicture(window, "send_flow_real_signed_in", window->contentItem()->boundingRect().toAlignedRect());

    // The wallet page from the menu.
    QQuickItem* menuWallet = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (menuWallet = shownItem(window, "menuWallet")) != nullptr; }));
    ASSERT_TRUE(clickOn(window, menuWallet));
    QQuickItem* page = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (page = shownItem(window, "walletPage")) != nullptr; }));

    // The window's chain ready first, its figures known ("~" before): a
    // payment kept while the chain synchronises and replayed within its
    // sender's rate window is refused there, and would never be shown.
    QQuickItem* figure = nullptr;
    ASSERT_TRUE(spinUntil([&] {
        figure = shownItem(window, "estimatedFigure");
        return figureOf(figure) >= 0;
    }, 180000)) << (figure ? figure->property("text").toString().toStdString() : std::string("no figure")) << "\n"
                  << trace.describe(walletController, wallet);

    // The founder pays 2: the balance panel shows them (mining rewards may
    // come on top).
    trace.mark(QStringLiteral("the founder pays"));
    network.node(0).command("wallet transfer " + founder + " " + wallet + " 2");
    ASSERT_TRUE(network.node(0).wait_for("Transaction sent", std::chrono::seconds(30))) << network.node(0).output();
    ASSERT_TRUE(spinUntil([&] {
        figure = shownItem(window, "estimatedFigure");
        return figureOf(figure) >= 2.0;
    }, 180000)) << (figure ? figure->property("text").toString().toStdString() : std::string("no figure")) << "\n"
                  << trace.describe(walletController, wallet) << "\nthe founder:\n"
                  << network.node(0).output();
    gui_test::keepPicture(window, "send_flow_real_paid", window->contentItem()->boundingRect().toAlignedRect());

    // Withdraw 1 to the founder from the paid wallet.
    ASSERT_TRUE(clickOn(window, shownItem(window, "withdrawButton")));
    QQuickItem* form = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (form = shownItem(window, "withdrawPage")) != nullptr; }));
    const auto fillForm = [&](const std::string& to, const QString& amount) {
        if (!clickOn(window, shownChild(shownChild(form, "withdrawalToTF"), "input"))) return false;
        if (!typeText(QString::fromStdString(to))) return false;
        if (!clickOn(window, shownChild(shownChild(form, "amountTF"), "input"))) return false;
        if (!typeText(amount)) return false;
        VariantModel* wallets = walletController->wallets();
        int row = -1;
        for (int i = 0; i < wallets->rowCount(); ++i)
            if (wallets->get(i).value("wallet_id").toString() == QString::fromStdString(wallet)) row = i;
        const auto areas = form->findChildren<QQuickItem*>(QStringLiteral("withdrawWalletRowArea"));
        QQuickItem* list = shownChild(form, "withdrawWalletList");
        QQuickItem* rowItem = nullptr;
        if (list && row >= 0) QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, rowItem), Q_ARG(int, row));
        (void)areas;
        if (!clickOn(window, shownChild(rowItem, "withdrawWalletRowArea"))) return false;
        return spinUntil([&] {
            return form->property("_receive_address").toString() == QString::fromStdString(to)
                   && form->property("_amount").toString() == amount
                   && form->property("_wallet_address").toString() == QString::fromStdString(wallet);
        }, 10000);
    };
    ASSERT_TRUE(fillForm(founder, QStringLiteral("1")));
    ASSERT_TRUE(spinUntil([&] { return form->property("sendEnabled").toBool(); }, 30000)) << "Send enabled";
    gui_test::keepPicture(window, "send_flow_real_filled", sceneRect(form));
    QQuickItem* banner = window->findChild<QQuickItem*>(QStringLiteral("notificationToolTip"));
    ASSERT_NE(banner, nullptr);
    // Every message the banner shows, in order (one may follow another
    // within a turn of the event loop).
    QObject* log = bannerLog(*run.engine(), banner);
    ASSERT_NE(log, nullptr);
    const auto shownMessages = [log] {
        QVariant value = log->property("shown");
        if (value.metaType() == QMetaType::fromType<QJSValue>()) value = value.value<QJSValue>().toVariant();
        return value.toStringList();
    };
    QSignalSpy approvals(controller, &TarvelController::dagTxApproved);
    ASSERT_TRUE(clickOn(window, shownChild(form, "withdrawSend")));
    ASSERT_TRUE(spinUntil([&] { return shownMessages().contains(QStringLiteral("Transaction sent for approval.")); }, 10000))
        << shownMessages().join(" | ").toStdString();
    gui_test::keepPicture(window, "send_flow_real_sent", window->contentItem()->boundingRect().toAlignedRect());
    // The form stays, cleared.
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(shownChild(form, "withdrawalToTF")->property("text").toString(), QString());
    ASSERT_TRUE(spinUntil([&] { return approvals.count() > 0; }, 240000))
        << shownMessages().join(" | ").toStdString() << "\n"
        << trace.describe(walletController, wallet) << "\nthe founder:\n"
        << network.node(0).output();
    const QString hash = approvals.at(0).at(0).toString();
    ASSERT_TRUE(spinUntil([&] { return shownMessages().contains(QStringLiteral("Transaction ") + hash + QStringLiteral(" approved.")); }, 10000))
        << shownMessages().join(" | ").toStdString();
    gui_test::keepPicture(window, "send_flow_real_approved", window->contentItem()->boundingRect().toAlignedRect());
    // No later line covers the verdict while it is read.
    spinUntil([] { return false; }, 1500);
    EXPECT_EQ(shownMessages().last(), QStringLiteral("Transaction ") + hash + QStringLiteral(" approved."))
        << shownMessages().join(" | ").toStdString();
    EXPECT_EQ(network.wait_balance(0, founder, "999"), "999") << network.node(0).output();

    // A receiver no actor holds: the failure page, no success banner.
    const qsizetype before = shownMessages().size();
    ASSERT_TRUE(fillForm(std::string(40, '7'), QStringLiteral("1")));
    ASSERT_TRUE(spinUntil([&] { return form->property("sendEnabled").toBool(); }, 30000));
    ASSERT_TRUE(clickOn(window, shownChild(form, "withdrawSend")));
    QQuickItem* status = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (status = shownItem(window, "txStatusPage")) != nullptr; }, 10000));
    EXPECT_FALSE(status->property("txStatus").toBool());
    EXPECT_EQ(shownChild(status, "txStatusText")->property("text").toString(), QStringLiteral("Transaction failed!"));
    spinUntil([] { return false; }, 1000);
    EXPECT_FALSE(shownMessages().mid(before).contains(QStringLiteral("Transaction sent for approval."))) << shownMessages().join(" | ").toStdString();
    gui_test::keepPicture(window, "send_flow_real_failed", window->contentItem()->boundingRect().toAlignedRect());
    EXPECT_TRUE(run.warnings().isEmpty()) << run.warnings().join("\n").toStdString();
}
