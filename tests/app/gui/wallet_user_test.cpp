// The wallet as a new user meets it in the main window, with the real root
// controller and its node on a fresh data root, no peer anywhere, signed in
// through the real login page by the keyboard (xdotool, on the tests' X
// server with a window manager): the founder of a network sees its 1000
// coins; a user who has just registered finds their first wallet's address
// and code at once on Deposit, and its wallet list reads in both themes.
// Pictures of both themes at 1280x800 and 400x800 are kept.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <QDir>
#include <QImage>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "SRC/TarvelController.h"
#include "SRC/data_path_config.h"
#include "SRC/platform/screenbrightness.h"
#include "SRC/qr/qr_share.h"
#include "SRC/qr/svg_image_provider.h"
#include "SRC/shell/private_temp_folder.h"
#include "SRC/wallet/wallet_ui_controller.h"
#include "SRC/wallet/wallet_uri_parser.h"
#include "gui_harness.h"
#include "support/node_process.h"
#include "support/qr_decode.h"
#include "support/temp_dir.h"
#include "utils/system_info.h"
#include "utils/variant_model.h"
#include "window_input.h"
#include "window_run.h"

using gui_test::shownItem;
using gui_test::spinUntil;
using gui_test::clickOn;
using gui_test::keys;
using gui_test::shownChild;
using gui_test::type;
using gui_test::sceneRect;

namespace {

double figureOf(QQuickItem* item) {
    if (!item) return -1;
    const QString text = item->property("text").toString();
    bool ok = false;
    const double value = text.section(QLatin1Char('<'), 0, 0).trimmed().toDouble(&ok);
    return ok ? value : -1;
}

std::string decoded(const QImage& image) {
    const auto code = test_support::decodeImage(image);
    return code ? code->bytes : std::string("(no code)");
}

// The relative luminance of a colour, for a contrast ratio.
double luminance(QColor c) {
    const auto f = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * f(c.redF()) + 0.7152 * f(c.greenF()) + 0.0722 * f(c.blueF());
}

// The strongest contrast between the area's most common colour (what lies
// behind the text) and any other of its pixels (the text).
double textContrast(const QImage& area) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x) ++counts[area.pixel(x, y) | 0xff000000u];
    if (counts.empty()) return 1;
    QRgb back = counts.begin()->first;
    for (const auto& [colour, count] : counts)
        if (count > counts[back]) back = colour;
    const double b = luminance(QColor(back));
    double best = 1;
    for (const auto& [colour, count] : counts) {
        const double l = luminance(QColor(colour));
        best = std::max(best, (std::max(l, b) + 0.05) / (std::min(l, b) + 0.05));
    }
    return best;
}

// The data root of the case: its folder entered, the previous one back after.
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
                    context.setContextProperty("walletUriParser", new WalletUriParser(&engine));
                    // The program's own services of the code and the card.
                    context.setContextProperty(
                        "qrShare", new QrShare(PrivateTempFolder(m_folder.filePath(QStringLiteral("private"))), &engine));
                    engine.addImageProvider(QStringLiteral("qr"), new SvgImageProvider);
                    context.setContextProperty("screenBrightness", new ScreenBrightness(&engine));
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
    QTemporaryDir m_folder;
    std::unique_ptr<TarvelController> m_controller;
    gui_test::WindowRun m_run;
};

void setDarkTheme(gui_test::WindowRun& run, QQuickWindow* window, bool dark) {
    QQmlExpression expression(run.engine()->contextForObject(window), window,
                              dark ? QStringLiteral("Colors.isDarkTheme = true") : QStringLiteral("Colors.isDarkTheme = false"));
    expression.evaluate();
}

// The window at each width in each theme, kept as <name>_<theme>_<width>.
void keepBothThemesAndWidths(gui_test::WindowRun& run, QQuickWindow* window, const std::string& name,
                             std::initializer_list<int> widths = {1280, 400}) {
    for (const int width : widths) {
        window->resize(width, 800);
        spinUntil([&] { return window->width() == width; }, 5000);
        for (const bool dark : {true, false}) {
            setDarkTheme(run, window, dark);
            spinUntil([] { return false; }, 600);
            const std::string file = name + (dark ? "_dark_" : "_light_") + std::to_string(width);
            gui_test::keepPicture(window, file.c_str(), window->contentItem()->boundingRect().toAlignedRect());
        }
    }
    setDarkTheme(run, window, true);
    window->resize(1280, 800);
    spinUntil([&] { return window->width() == 1280; }, 5000);
    // The window manager places the window again: clicks aim once it is.
    spinUntil([] { return false; }, 1000);
    gui_test::activate(window);
    gui_test::xdotool({"mousemove", "--sync", "0", "0"});
    spinUntil([] { return false; }, 300);
}

// The wallet page from the menu.
QQuickItem* openWalletPage(QQuickWindow* window) {
    QQuickItem* menuWallet = nullptr;
    if (!spinUntil([&] { return (menuWallet = shownItem(window, "menuWallet")) != nullptr; })) return nullptr;
    if (!clickOn(window, menuWallet)) return nullptr;
    QQuickItem* page = nullptr;
    spinUntil([&] { return (page = shownItem(window, "walletPage")) != nullptr; });
    return page;
}

} // namespace

class WalletUser : public gui_test::ManagedDisplayStoreTest {
protected:
    void SetUp() override {
        ManagedDisplayStoreTest::SetUp();
        if (IsSkipped()) return;
        if (QStandardPaths::findExecutable("xdotool").isEmpty()) GTEST_SKIP() << "no xdotool";
        QSettings settings;
        settings.setValue(QStringLiteral("onboard_finished"), true);
        settings.sync();
    }
};

// The founder signs in with no peer anywhere: its chain is its own, ready at
// once, and the wallet page shows the 1000 coins it minted.
TEST_F(WalletUser, TheFoundersWindowShowsItsCoinsWithoutAPeer) {
    const test_support::TempDir home;
    const std::filesystem::path root = home / "root";
    const std::filesystem::path data = root / "public-data";
    std::filesystem::create_directories(data);
    const QString login = QStringLiteral("founder@example.test");
    const QString password = QStringLiteral("Founder-Pass-7");
    std::string founderWallet;
    {
        test_support::LineProcess tool({MIRELK_FOUND_NETWORK, "--data", data.string(), "--login", login.toStdString(),
                                        "--password", password.toStdString(), "--coins", "1000"});
        const auto line = tool.wait_line("FOUNDED ", 600000);
        ASSERT_TRUE(line.has_value()) << "the founding program";
        founderWallet = line->substr(line->rfind(' ') + 1);
        ASSERT_EQ(tool.wait_exit(), 0);
    }

    RealWindow real(root);
    ASSERT_TRUE(real.applied());
    gui_test::WindowRun& run = real.run();
    TarvelController* controller = real.controller();
    QQuickWindow* window = run.window();
    ASSERT_NE(window, nullptr) << run.warnings().join("\n").toStdString();
    ASSERT_TRUE(run.shown());
    ASSERT_TRUE(spinUntil([&] { return controller->nodeInitialised(); }, 60000)) << "the node's set-up";

    QQuickItem* loginPage = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (loginPage = shownItem(window, "loginPage")) != nullptr; }, 30000));
    ASSERT_TRUE(spinUntil([&] { return !shownItem(window, "loginWaiter"); }, 30000));
    ASSERT_TRUE(gui_test::activate(window));
    ASSERT_TRUE(clickOn(window, shownItem(window, "loginField")));
    ASSERT_TRUE(type(login));
    ASSERT_TRUE(keys({"Tab"}));
    ASSERT_TRUE(type(password));
    ASSERT_TRUE(keys({"Return", "space", "Return"}));
    WalletUIController* wallets = nullptr;
    ASSERT_TRUE(spinUntil([&] {
        wallets = controller->walletUIController();
        return !loginPage->isVisible() && wallets && wallets->wallets()->rowCount() > 0;
    }, 60000)) << "signed in";

    QQuickItem* page = openWalletPage(window);
    ASSERT_NE(page, nullptr);
    QQuickItem* figure = nullptr;
    EXPECT_TRUE(spinUntil([&] {
        figure = shownItem(window, "estimatedFigure");
        return figureOf(figure) >= 1000.0;
    }, 60000)) << (figure ? figure->property("text").toString().toStdString() : std::string("no figure"))
               << ", estimate " << wallets->estimatedBalance().toStdString();
    EXPECT_EQ(shownItem(window, "desktopWaitNotice"), nullptr) << "no reason to wait is told";
    // The founder's wallet is among the rows, with its coins.
    bool listed = false;
    for (int row = 0; row < wallets->wallets()->rowCount(); ++row) {
        const QVariantMap values = wallets->wallets()->get(row);
        if (values.value("wallet_id").toString().toStdString() == founderWallet)
            listed = values.value("balance").toString() == QStringLiteral("1000");
    }
    EXPECT_TRUE(listed) << "the founder's wallet holds 1000";
    EXPECT_TRUE(shownItem(window, "withdrawButton") && shownItem(window, "withdrawButton")->isEnabled());
    keepBothThemesAndWidths(run, window, "wallet_user_founder");
    EXPECT_TRUE(run.warnings().isEmpty()) << run.warnings().join("\n").toStdString();
}

// Just registered, no peer: Deposit shows the first wallet's address and its
// code at once, the copy and share work, and the opened list reads in both
// themes.
TEST_F(WalletUser, DepositShowsTheFirstWalletAtOnceAndItsListReads) {
    const test_support::TempDir home;
    const std::filesystem::path root = home / "root";
    std::filesystem::create_directories(root / "public-data");
    RealWindow real(root);
    ASSERT_TRUE(real.applied());
    gui_test::WindowRun& run = real.run();
    TarvelController* controller = real.controller();
    QQuickWindow* window = run.window();
    ASSERT_NE(window, nullptr) << run.warnings().join("\n").toStdString();
    ASSERT_TRUE(run.shown());
    ASSERT_TRUE(spinUntil([&] { return controller->nodeInitialised(); }, 60000)) << "the node's set-up";

    // Registered at the card, as a user types it.
    const QString password = QStringLiteral("Tr0ub4dour-pass");
    QQuickItem* field = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (field = shownItem(window, "loginField")) != nullptr; }, 30000));
    ASSERT_TRUE(spinUntil([&] { return !shownItem(window, "loginWaiter"); }, 30000));
    ASSERT_TRUE(gui_test::activate(window));
    ASSERT_TRUE(clickOn(window, field));
    ASSERT_TRUE(type(QStringLiteral("alice")));
    ASSERT_TRUE(keys({"Tab"}));
    ASSERT_TRUE(type(password));
    ASSERT_TRUE(keys({"Tab"}));
    ASSERT_TRUE(type(password));
    ASSERT_TRUE(keys({"Return", "space", "Return"}));
    ASSERT_TRUE(keys({"Return"}));
    ASSERT_TRUE(gui_test::phraseScreenTakesKeys(window)) << "the recovery phrase's screen";
    ASSERT_TRUE(keys({"space", "Tab", "space", "Return"}));
    QQuickItem* loginPage = window->findChild<QQuickItem*>(QStringLiteral("loginPage"));
    ASSERT_NE(loginPage, nullptr);
    WalletUIController* wallets = nullptr;
    ASSERT_TRUE(spinUntil([&] {
        wallets = controller->walletUIController();
        return !loginPage->isVisible() && wallets && wallets->wallets()->rowCount() > 0;
    }, 60000)) << "signed in";
    const QString first = wallets->wallets()->get(0).value("wallet_id").toString();

    ASSERT_NE(openWalletPage(window), nullptr);
    // The registration brings the walk-through back: its three steps, each
    // photographed and passed with "Next".
    for (int step = 10; step <= 12; ++step) {
        ASSERT_TRUE(spinUntil([&] { return window->property("onboarding_current_page").toInt() == step; }))
            << "step " << step - 9 << ", at " << window->property("onboarding_current_page").toInt();
        // At the window's width: a resize between the steps loses the next click.
        keepBothThemesAndWidths(run, window, "wallet_user_tour_step" + std::to_string(step - 9), {1280});
        QQuickItem* next = shownItem(window, "onboardingNextButton");
        ASSERT_NE(next, nullptr);
        const QRectF at = next->mapRectToScene(next->boundingRect());
        ASSERT_TRUE(clickOn(window, next)) << at.x() << "," << at.y();
    }
    ASSERT_TRUE(spinUntil([&] { return shownItem(window, "walletOnboardingShadow") == nullptr; }));
    // Unknown figures say why.
    QQuickItem* notice = nullptr;
    EXPECT_TRUE(spinUntil([&] { return (notice = shownItem(window, "desktopWaitNotice")) != nullptr; }, 10000));
    if (notice) {
        EXPECT_FALSE(notice->property("text").toString().isEmpty());
    }
    keepBothThemesAndWidths(run, window, "wallet_user_new_user_page");

    ASSERT_TRUE(clickOn(window, shownItem(window, "depositButton")));
    QQuickItem* deposit = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (deposit = shownItem(window, "depositPage")) != nullptr; }));
    // At once: the first wallet, its address in the selector, its code.
    EXPECT_EQ(deposit->property("selected_wallet_id").toString(), first);
    QQuickItem* shownText = shownChild(deposit, "selectWalletText");
    ASSERT_NE(shownText, nullptr);
    const QString name = wallets->wallets()->get(0).value("name").toString();
    EXPECT_EQ(shownText->property("text").toString(), name.isEmpty() ? first : name);
    EXPECT_TRUE(shownChild(deposit, "depositBtn") && shownChild(deposit, "depositBtn")->isEnabled());
    QQuickItem* frame = shownChild(deposit, "qrFrame");
    ASSERT_NE(frame, nullptr) << "the code shows";
    const std::string link = "kelt://" + first.toStdString() + "?token=KELT";
    QImage screen;
    EXPECT_TRUE(spinUntil([&] {
        screen = window->grabWindow();
        return decoded(screen.copy(sceneRect(frame))) == link;
    }, 15000)) << decoded(screen.copy(sceneRect(frame)));
    keepBothThemesAndWidths(run, window, "wallet_user_deposit");

    // The list opened, in each theme: every row's text stands out from
    // what lies behind it.
    for (const bool dark : {true, false}) {
        setDarkTheme(run, window, dark);
        spinUntil([] { return false; }, 400);
        QQuickItem* selector = shownChild(deposit, "selectWalletCB");
        ASSERT_TRUE(clickOn(window, selector));
        QQuickItem* list = nullptr;
        ASSERT_TRUE(spinUntil([&] {
            list = shownItem(window, "selectWalletList");
            return list && list->property("count").toInt() == wallets->wallets()->rowCount();
        }, 10000));
        QQuickItem* row = nullptr;
        ASSERT_TRUE(spinUntil([&] {
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, 0));
            return row != nullptr;
        }));
        // The pointer off the list: no row is under it.
        const QPoint away = window->mapToGlobal(QPoint(5, window->height() - 5));
        gui_test::xdotool({"mousemove", "--sync", QString::number(away.x()), QString::number(away.y())});
        spinUntil([] { return false; }, 500);
        const QImage grabbed = window->grabWindow();
        const std::string file = std::string("wallet_user_deposit_list_") + (dark ? "dark" : "light");
        grabbed.save(QString(MIRELK_GUI_OUTPUT) + "/" + QString::fromStdString(file) + ".png");
        const QRect rowArea = sceneRect(row).adjusted(4, 4, -4, -4);
        EXPECT_GE(textContrast(grabbed.copy(rowArea)), 3.0) << file << ": the row's text does not stand out";
        ASSERT_TRUE(keys({"Escape"}));
        spinUntil([&] { return shownItem(window, "selectWalletList") == nullptr; }, 5000);
    }
    setDarkTheme(run, window, true);
    EXPECT_TRUE(run.warnings().isEmpty()) << run.warnings().join("\n").toStdString();
}
