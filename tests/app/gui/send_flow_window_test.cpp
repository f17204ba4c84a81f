// The send flow's pages in the main window under the tests' X server with
// Mesa, against the QML tests' recording mocks and the real wallet models:
// the empty withdraw form, its amount marked in error, the syncing note, the
// two transaction status pages and the scanner's failure text (no camera
// here). Each is kept as a picture; the regions that differ between the
// states are compared, not matched against stored pictures.

#include <memory>

#include <QImage>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QVariantMap>

#include <gtest/gtest.h>

#include "SRC/wallet/wallet_uri_parser.h"
#include "gui_harness.h"
#include "utils/variant_model.h"
#include "window_input.h"
#include "window_run.h"

using gui_test::spinUntil;
using gui_test::sceneRect;

namespace {

// Creates the root object of a mock's QML document, read from the source tree rather than from the
// program's resources. The engine becomes its parent, so the object outlives the local component
// and goes with the engine. A load error is recorded as a failed expectation with the component's
// own message, and null comes back, which the caller has to check.
QObject* mock(QQmlEngine& engine, const char* file) {
    const QString path = QString(MIRELK_SOURCE_DIR) + "/tests/app/qml/mocks/" + QString::fromLatin1(file);
    QQmlComponent component(&engine, QUrl::fromLocalFile(path));
    QObject* made = component.create();
    EXPECT_NE(made, nullptr) << file << ": " << component.errorString().toStdString();
    if (made) made->setParent(&engine);
    return made;
}

// The first visible item of that name below the root. One name may also belong to hidden items, so
// finding a child is not enough; isVisible is false as well when a parent is hidden. A null root
// gives null, so a flow that did not open can be passed straight in.
QQuickItem* shownIn(QQuickItem* root, const char* name) {
    if (!root) return nullptr;
    for (QQuickItem* candidate : root->findChildren<QQuickItem*>(QString::fromLatin1(name)))
        if (candidate->isVisible()) return candidate;
    return nullptr;
}

// Holds one main window for the whole case: open must succeed before openFlow or keep is called,
// since both use the window or page it finds.
class FlowWindow {
public:
    FlowWindow()
        : m_run(QStringLiteral("qrc:/Main.qml"),
                [this](QQmlEngine& engine, QQmlContext& context) { prepare(engine, context); },
                {QStringLiteral("/UI/Pages/Wallet.qml"), QStringLiteral("/UI/Controls/WalletEditMobileMenu.qml"),
                 QStringLiteral("/UI/Controls/QrFullscreen.qml")}) {}

    bool open() {
        m_window = m_run.window();
        if (!m_window || !m_run.shown()) return false;
        // No one signs in here: the login page is simply hidden, as the controllers behind the
        // window are mocks.
        if (QQuickItem* login = m_window->findChild<QQuickItem*>(QStringLiteral("loginPage"))) login->setVisible(false);
        m_window->setProperty("sellected_window", 1);
        m_window->resize(1280, 800);
        // Resizing goes through the window system and takes effect later, so the new width is
        // waited for together with the page. The page is looked up again on each poll, since it
        // may not exist at the first one.
        return spinUntil([&] {
            m_page = m_window->findChild<QQuickItem*>(QStringLiteral("walletPage"));
            return m_window->width() == 1280 && m_page && m_page->isVisible();
        }, 15000);
    }

    // The flow of that component shown in the flow host.
    QQuickItem* openFlow(const char* component) {
        // The page's ids live in its document's context, which its children carry.
        QQuickItem* inside = m_page->findChild<QQuickItem*>(QStringLiteral("walletMainColumn"));
        QObject* made = inside ? qmlContext(inside)->objectForName(QString::fromLatin1(component)) : nullptr;
        if (!made) return nullptr;
        // A QML function takes its arguments as QVariant, so the component is wrapped before the
        // call. Whether the call worked shows in the host's item below.
        QMetaObject::invokeMethod(m_page, "openFlow", Q_ARG(QVariant, QVariant::fromValue(made)));
        QQuickItem* host = m_window->findChild<QQuickItem*>(QStringLiteral("withdrawalLoader"));
        // Read directly after the call without waiting, so a flow counts as open only if the host
        // has loaded it by the time openFlow returns.
        QQuickItem* flow = host ? host->property("item").value<QQuickItem*>() : nullptr;
        return flow && flow->isVisible() ? flow : nullptr;
    }

    // The window grabbed once it has drawn, kept as name.png.
    QImage keep(const char* name, QQuickItem* text) {
        // Grabs anew on each poll until the picture has the window's size and the region of the
        // given text holds more than the background colour. A null text can never satisfy this and
        // fails after 15 seconds. The size test also assumes one picture pixel per window unit.
        QImage image;
        EXPECT_TRUE(spinUntil([&] {
            image = m_window->grabWindow();
            return image.size() == m_window->size() && text
                   && gui_test::notBlank(image, sceneRect(text), QColor("#0D0A20"));
        }, 15000)) << name;
        // Saved even when the wait failed, so the last grab can be looked at.
        image.save(QString(MIRELK_GUI_OUTPUT) + "/" + name + ".png");
        return image;
    }

    QQuickWindow* window() const { return m_window; }
    QObject* wallet() const { return m_wallet; }
    QStringList warnings() const { return m_run.warnings(); }

private:
    void prepare(QQmlEngine& engine, QQmlContext& context) {
        QSettings settings;
        settings.setValue(QStringLiteral("onboard_finished"), true);
        settings.setValue(QStringLiteral("isDarkTheme"), true);
        settings.sync();
        QObject* tarvel = mock(engine, "MockTarvelController.qml");
        QObject* ui = mock(engine, "MockUiController.qml");
        m_wallet = mock(engine, "MockWalletUIController.qml");
        QObject* utils = mock(engine, "MockEtUtils.qml");
        // A mock that failed has already recorded its error, so the set-up just stops before
        // touching a null object.
        if (!tarvel || !ui || !m_wallet || !utils) return;
        tarvel->setProperty("availableGB", QStringLiteral("20.00"));
        ui->setProperty("blockchainLight", true);
        // The sum of the two wallets below: 10.25 + 20.25 = 30.5.
        m_wallet->setProperty("estimatedBalance", QStringLiteral("30.5"));
        context.setContextProperty("tarvelController", tarvel);
        context.setContextProperty("uiController", ui);
        context.setContextProperty("walletUIController", m_wallet);
        context.setContextProperty("etUtils", utils);
        // The role names given here have to match the keys of the maps appended below.
        auto* wallets = new VariantModel(&engine, {"wallet_id", "balance", "name", "status"});
        // The amounts typed in the case depend on this balance. 15 is above 10.25 but below both
        // 20.25 and the total of 30.5, so the error appears only if the amount is checked against
        // this wallet; 5 fits.
        wallets->append(QVariantMap{{"wallet_id", "a1b2c3d4e5f60718293a4b5c6d7e8f9012345678"},
                                    {"balance", "10.25"}, {"name", "Daily"}, {"status", ""}});
        wallets->append(QVariantMap{{"wallet_id", "0000000000000000000000000000000000000abc"},
                                    {"balance", "20.25"}, {"name", ""}, {"status", ""}});
        context.setContextProperty("walletModel", wallets);
        // Left without rows, but with its roles named.
        context.setContextProperty("walletTxsModel",
                                   new VariantModel(&engine, {"wallet", "dateTx", "participant", "amount", "is_deposit",
                                                              "token", "typeTx", "hash", "section", "statusTx"}));
        context.setContextProperty("walletUriParser", new WalletUriParser(&engine));
    }

    // Set while the run is made (its `prepare`), so declared before it.
    QObject* m_wallet = nullptr;
    gui_test::WindowRun m_run;
    // These two come after the run, so their null initialisers are applied once the run is made;
    // prepare must not set them.
    QQuickWindow* m_window = nullptr;
    QQuickItem* m_page = nullptr;
};

} // namespace

class SendFlowWindow : public gui_test::ManagedDisplayStoreTest {};

TEST_F(SendFlowWindow, TheFormItsErrorAndSyncingLooksTheStatusPagesAndTheScannersFailure) {
    FlowWindow flows;
    ASSERT_TRUE(flows.open()) << flows.warnings().join("\n").toStdString();
    QQuickWindow* window = flows.window();

    QQuickItem* form = flows.openFlow("componentWithdraw");
    ASSERT_NE(form, nullptr);
    QQuickItem* amount = shownIn(form, "amountTF");
    QQuickItem* receive = shownIn(form, "receiveAmountText");
    ASSERT_NE(amount, nullptr);
    // The picture that the error picture is compared with, so it is taken before any field is
    // filled.
    const QImage empty = flows.keep("send_flow_form_empty", shownIn(form, "withdrawBack"));
    EXPECT_FALSE(form->property("sendEnabled").toBool());

    // More than the chosen wallet holds: the field's border and the receive
    // amount turn red.
    shownIn(form, "withdrawalToTF")->setProperty("text", QStringLiteral("0123456789abcdef0123456789abcdef01234567"));
    amount->setProperty("text", QStringLiteral("15"));
    // Read without waiting: the border's width has to follow the text within the same call.
    ASSERT_EQ(amount->property("error_border_width").toInt(), 1);
    const QImage error = flows.keep("send_flow_form_amount_error", receive);
    // Both pictures are cut at the item's present place, so the comparison relies on the item not
    // having moved between them.
    EXPECT_NE(empty.copy(sceneRect(receive)), error.copy(sceneRect(receive)));
    EXPECT_NE(empty.copy(sceneRect(amount)), error.copy(sceneRect(amount)));

    // Within the balance: Send enabled; syncing: disabled, with the note.
    amount->setProperty("text", QStringLiteral("5"));
    ASSERT_TRUE(spinUntil([&] { return form->property("sendEnabled").toBool(); }, 5000));
    QQuickItem* send = shownIn(form, "withdrawSend");
    const QImage enabled = flows.keep("send_flow_form_ready", send);
    flows.wallet()->setProperty("syncing", true);
    QQuickItem* note = nullptr;
    // The note is searched for on each poll because it is not shown until the syncing state
    // arrives.
    ASSERT_TRUE(spinUntil([&] { return (note = shownIn(form, "syncingNote")) != nullptr; }, 5000));
    const QImage syncing = flows.keep("send_flow_form_syncing", note);
    EXPECT_NE(enabled.copy(sceneRect(send)), syncing.copy(sceneRect(send)));
    // The earlier picture is cut where the note now stands, a place that was still without it
    // then.
    EXPECT_NE(enabled.copy(sceneRect(note)), syncing.copy(sceneRect(note)));
    // Put back so that the pages opened next are not drawn in the syncing state.
    flows.wallet()->setProperty("syncing", false);

    // The two status pages: the icon's region differs.
    QQuickItem* success = flows.openFlow("componentTxStatus");
    ASSERT_NE(success, nullptr);
    QQuickItem* icon = shownIn(success, "txStatusIcon");
    const QImage successImage = flows.keep("send_flow_status_success", shownIn(success, "txStatusText"));
    QQuickItem* failure = flows.openFlow("componentTxStatusFailed");
    ASSERT_NE(failure, nullptr);
    const QImage failureImage = flows.keep("send_flow_status_failure", shownIn(failure, "txStatusText"));
    EXPECT_NE(successImage.copy(sceneRect(icon)), failureImage.copy(sceneRect(shownIn(failure, "txStatusIcon"))));

    // The scanner without a camera: its failure text in place of the picture.
    QQuickItem* scanner = flows.openFlow("componentScanQr");
    ASSERT_NE(scanner, nullptr);
    QQuickItem* text = shownIn(scanner, "scanFailure");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->property("text").toString(), QStringLiteral("No camera found on this device."));
    flows.keep("send_flow_scanner_no_camera", text);
    // The reticle must be hidden as well, so the text replaces the scanning view and does not lie
    // over it.
    EXPECT_EQ(shownIn(scanner, "scanReticle"), nullptr);
    (void)window;
}
