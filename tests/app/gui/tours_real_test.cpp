// The three page tours as a new user walks them, against the real root
// controller with its node on a fresh data root: the user registers at the
// login card, which starts the tours, and presses Next through the VPN
// page's five steps, then opens the storage page and the wallet page from
// the menu and walks theirs, in a wide (1280×800, dark theme) and a narrow
// (400×800, light theme) window. On every step the geometry is measured as
// it is drawn: the hint panel lies clear of what the step explains and of
// the page's controls nearby, its dashed connector runs from the panel to
// that item without crossing those controls, and the item is the one drawn
// bright (clear of the tour's dimming) or, for a menu entry, drawn
// selected. The last step's button says that it ends the tour. Each step is
// photographed.

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>

#include <gtest/gtest.h>

#include "SRC/TarvelController.h"
#include "SRC/client/client_controller.h"
#include "SRC/data_path_config.h"
#include "SRC/wallet/wallet_uri_parser.h"
#include "gui_harness.h"
#include "support/temp_dir.h"
#include "utils/system_info.h"
#include "window_input.h"
#include "window_run.h"

using gui_test::spinUntil;
using gui_test::DataRoot;
using gui_test::keys;
using gui_test::type;

namespace {

// How near a connector's end must come to what it joins: one gap between
// dashes and a pixel of rounding.
constexpr double kReach = 5.0;

// The shown items of that name below an item, in the visual tree.
void collect(QQuickItem* under, const QString& name, std::vector<QQuickItem*>& found) {
    for (QQuickItem* child : under->childItems()) {
        if (!child->isVisible() || child->opacity() <= 0.01) continue;
        if (child->objectName() == name) found.push_back(child);
        collect(child, name, found);
    }
}

std::vector<QQuickItem*> shownItems(QQuickItem* under, const char* name) {
    std::vector<QQuickItem*> found;
    collect(under, QString::fromLatin1(name), found);
    return found;
}

QQuickItem* shownItem(QQuickItem* under, const char* name) {
    const std::vector<QQuickItem*> found = shownItems(under, name);
    return found.empty() ? nullptr : found.front();
}

QRectF box(const QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }

// The part of an item that its clipping ancestors let show.
QRectF shownBox(const QQuickItem* item) {
    QRectF shown = box(item);
    for (const QQuickItem* above = item->parentItem(); above; above = above->parentItem())
        if (above->clip()) shown = shown.intersected(box(above));
    return shown;
}

QString text(const QRectF& r) {
    return QStringLiteral("(%1,%2 %3×%4)").arg(r.x(), 0, 'f', 0).arg(r.y(), 0, 'f', 0).arg(r.width(), 0, 'f', 0)
        .arg(r.height(), 0, 'f', 0);
}

// The distance between two rectangles, 0 where they touch or meet.
double distance(const QRectF& a, const QRectF& b) {
    const double dx = std::max({0.0, b.left() - a.right(), a.left() - b.right()});
    const double dy = std::max({0.0, b.top() - a.bottom(), a.top() - b.bottom()});
    return std::hypot(dx, dy);
}

// They share more than a pixel's sliver.
bool overlap(const QRectF& a, const QRectF& b) {
    const QRectF both = a.intersected(b);
    return both.width() > 1 && both.height() > 1;
}

// `a` is painted after `b`: at the first ancestors of the two that are
// siblings, the one with the higher z, or at equal z the later child. An
// item is painted after its own ancestors.
bool paintedAfter(QQuickItem* a, QQuickItem* b) {
    // Each item's chain from the root down.
    const auto chain = [](QQuickItem* item) {
        std::vector<QQuickItem*> up;
        for (; item; item = item->parentItem()) up.push_back(item);
        return std::vector<QQuickItem*>(up.rbegin(), up.rend());
    };
    const std::vector<QQuickItem*> chainA = chain(a), chainB = chain(b);
    std::size_t i = 0;
    while (i < chainA.size() && i < chainB.size() && chainA[i] == chainB[i]) ++i;
    if (i == chainB.size()) return true;  // b is a's ancestor (or a itself)
    if (i == chainA.size()) return false; // a is b's ancestor
    QQuickItem* sa = chainA[i];
    QQuickItem* sb = chainB[i];
    if (sa->z() != sb->z()) return sa->z() > sb->z();
    const QList<QQuickItem*> siblings = sa->parentItem()->childItems();
    return siblings.indexOf(sa) > siblings.indexOf(sb);
}

QPoint onScreen(QQuickWindow* window, QQuickItem* item, QPointF at) {
    return window->mapToGlobal(item->mapToScene(at).toPoint());
}

bool clickOn(QQuickWindow* window, QQuickItem* item) {
    if (!item) return false;
    const QPoint point = onScreen(window, item, QPointF(item->width() / 2, item->height() / 2));
    return gui_test::xdotool(
        {"mousemove", "--sync", QString::number(point.x()), QString::number(point.y()), "click", "1"});
}

// One step as the user sees it. `targets` are what the step explains (their
// union is what the connector must reach), `clear` the controls nearby that
// panel and connector must leave uncovered; the narrow window's lists where
// they differ (empty: the wide one's). In the narrow window the connector of
// the wallet step has to pass over the location card to reach the menu bar
// below it (`crossed`). Menu entries are explained by being drawn selected,
// everything else by standing clear of the tour's dimming.
struct Step {
    const char* name;
    const char* page;
    const char* dimming;
    int n;
    int m;
    std::vector<const char*> targets;
    std::vector<const char*> clear;
    std::vector<const char*> narrowTargets;
    std::vector<const char*> narrowClear;
    std::vector<const char*> crossed;
};

const Step kSteps[] = {
    {"vpn_connect", "vpnPage", "tourShadow", 1, 5, {"powerArtwork"}, {"bottomLocationCard", "tutorialButton"}, {}, {}, {}},
    {"vpn_status", "vpnPage", "tourShadow", 2, 5, {"vpnTextItem"}, {"bottomLocationCard", "tutorialButton"}, {}, {}, {}},
    {"vpn_location", "vpnPage", "tourShadow", 3, 5, {"onboardingLocationCard"}, {"tutorialButton", "vpnTextItem"},
     {}, {}, {}},
    {"vpn_wallet", "vpnPage", "tourShadow", 4, 5, {"menuWallet"}, {"bottomLocationCard", "tutorialButton", "menuStorage"},
     {}, {"bottomLocationCard", "menuStorage"}, {"bottomLocationCard"}},
    {"vpn_alerts", "vpnPage", "tourShadow", 5, 5, {"menuAlerts", "menuSettings"},
     {"bottomLocationCard", "tutorialButton", "menuWallet"}, {"headerBell", "headerGear"},
     {"bottomLocationCard", "headerHelp"}, {}},
    {"storage_space", "dfsPage", "dfsTourDim", 1, 4, {"dataInfoTutorialItem"}, {"newButton", "dfsHelpButton"}, {},
     {}, {}},
    {"storage_search", "dfsPage", "dfsTourDim", 2, 4, {"searchTutorialItem"}, {"newButton", "dfsHelpButton"}, {}, {},
     {}},
    {"storage_options", "dfsPage", "dfsTourDim", 3, 4, {"itemOnboardingFile"},
     {"searchTF", "newButton", "dfsHelpButton"}, {}, {}, {}},
    {"storage_alerts", "dfsPage", "dfsTourDim", 4, 4, {"menuAlerts", "menuSettings"}, {"newButton", "searchTF"},
     {"headerBell", "headerGear"}, {"newButton", "headerHelp", "recentFilesTitle"}, {}},
    {"wallet_balance", "walletPage", "walletOnboardingShadow", 1, 3, {"onboardingSampleBalance"},
     {"onboardingWalletsChip", "withdrawButton", "depositButton"}, {}, {"onboardingWalletsChip"}, {}},
    {"wallet_list", "walletPage", "walletOnboardingShadow", 2, 3, {"transactionsBox"},
     {"onboardingSampleBalance", "onboardingWalletsChip", "withdrawButton", "depositButton"}, {},
     {"withdrawButton", "depositButton"}, {}},
    {"wallet_select", "walletPage", "walletOnboardingShadow", 3, 3, {"onboardingWalletsChip"},
     {"onboardingSampleBalance", "currentLabelRow", "withdrawButton", "depositButton"}, {}, {"headerHelp"}, {}},
};

// A window width, and the theme it is seen in (the narrow window in the
// light one, so each theme is photographed).
struct Width {
    const char* name;
    int width;
    bool dark;
};

void PrintTo(const Width& width, std::ostream* out) {
    *out << width.name << " " << width.width << " px, " << (width.dark ? "dark" : "light");
}

} // namespace

class ToursReal : public gui_test::ManagedDisplayStoreTest, public ::testing::WithParamInterface<Width> {
protected:
    QVariant evaluate(const QString& expression) {
        QQmlExpression run(m_engine->contextForObject(m_window), m_window, expression);
        const QVariant value = run.evaluate();
        EXPECT_FALSE(run.hasError()) << expression.toStdString() << ": " << run.error().toString().toStdString();
        return value;
    }

    // Everything about one step that can be measured, as failures of the case.
    void measure(const Step& step, const char* width) {
        const bool narrow = GetParam().width < 450;
        const auto& targetNames = narrow && !step.narrowTargets.empty() ? step.narrowTargets : step.targets;
        const auto& clearNames = narrow && !step.narrowClear.empty() ? step.narrowClear : step.clear;
        const std::string where = std::string(step.name) + " (" + width + ")";
        QQuickItem* page = shownItem(m_window->contentItem(), step.page);
        ASSERT_NE(page, nullptr) << where;
        QQuickItem* panel = shownItem(page, "onboardingInformPanel");
        ASSERT_NE(panel, nullptr) << where << ": no panel";
        const QRectF panelBox = box(panel);
        const QRectF window(QPointF(0, 0), m_window->size());
        EXPECT_TRUE(window.contains(panelBox)) << where << ": the panel " << text(panelBox).toStdString()
                                               << " leaves the window";

        QRectF target;
        std::vector<QQuickItem*> targets;
        for (const char* name : targetNames) {
            QQuickItem* item = shownItem(m_window->contentItem(), name);
            EXPECT_NE(item, nullptr) << where << ": no shown " << name;
            if (!item) continue;
            targets.push_back(item);
            target = target.isNull() ? box(item) : target.united(box(item));
            EXPECT_FALSE(overlap(panelBox, box(item)))
                << where << ": the panel " << text(panelBox).toStdString() << " covers " << name << " "
                << text(box(item)).toStdString();
            // What the step explains stands out: a menu entry drawn
            // selected, anything else drawn above the tour's dimming or
            // left out of it.
            if (QString::fromLatin1(name).startsWith("menu")) {
                EXPECT_TRUE(item->property("selected").toBool()) << where << ": " << name << " is not drawn selected";
            } else {
                QQuickItem* dimming = shownItem(page, step.dimming);
                ASSERT_NE(dimming, nullptr) << where << ": no dimming";
                EXPECT_TRUE(paintedAfter(item, dimming) || !overlap(box(item), box(dimming)))
                    << where << ": " << name << " " << text(box(item)).toStdString() << " lies under the dimming "
                    << text(box(dimming)).toStdString();
            }
        }
        ASSERT_FALSE(targets.empty()) << where;

        std::vector<QQuickItem*> clear;
        for (const char* name : clearNames) {
            QQuickItem* item = shownItem(m_window->contentItem(), name);
            if (!item) continue; // not on this page or in this layout
            clear.push_back(item);
            EXPECT_FALSE(overlap(panelBox, box(item)))
                << where << ": the panel " << text(panelBox).toStdString() << " covers " << name << " "
                << text(box(item)).toStdString();
        }

        const auto crossable = [&](QQuickItem* item) {
            for (const char* name : step.crossed)
                if (item->objectName() == QLatin1String(name)) return true;
            return false;
        };
        // The connector: its dashes in one straight run from the panel's edge
        // to the target's, its line through the target, crossing nothing
        // named.
        const std::vector<QQuickItem*> dashes = shownItems(page, "dash");
        ASSERT_FALSE(dashes.empty()) << where << ": no connector";
        QRectF run;
        for (QQuickItem* dash : dashes) {
            const QRectF dashBox = shownBox(dash);
            if (dashBox.width() < 1 || dashBox.height() < 1) continue; // clipped away
            run = run.isNull() ? dashBox : run.united(dashBox);
            for (QQuickItem* item : clear)
                EXPECT_TRUE(!overlap(dashBox, box(item)) || (narrow && crossable(item)))
                    << where << ": a dash " << text(dashBox).toStdString() << " crosses " << item->objectName().toStdString()
                    << " " << text(box(item)).toStdString();
            EXPECT_FALSE(overlap(dashBox, panelBox)) << where << ": a dash lies on the panel";
        }
        ASSERT_FALSE(run.isNull()) << where << ": no dash of the connector shows";
        const bool vertical = run.height() > run.width();
        EXPECT_LE(vertical ? run.width() : run.height(), 2.5) << where << ": the dashes are not in one line "
                                                              << text(run).toStdString();
        EXPECT_LE(distance(run, panelBox), kReach) << where << ": the connector " << text(run).toStdString()
                                                   << " does not start at the panel " << text(panelBox).toStdString();
        EXPECT_LE(distance(run, target), kReach) << where << ": the connector " << text(run).toStdString()
                                                 << " does not reach " << text(target).toStdString();
        const QPointF middle = run.center();
        // Its line goes through the target and through the panel's side.
        const double across = vertical ? middle.x() : middle.y();
        const auto within = [&](const QRectF& r) {
            return vertical ? across >= r.left() && across <= r.right() : across >= r.top() && across <= r.bottom();
        };
        EXPECT_TRUE(within(target)) << where << ": the connector's line at " << across << " misses "
                                    << text(target).toStdString();
        EXPECT_TRUE(within(panelBox)) << where << ": the connector's line at " << across << " misses the panel "
                                      << text(panelBox).toStdString();
    }

    // Walks `count` steps from kSteps[first]: each is measured and
    // photographed, then Next is pressed.
    void walk(int first, int count, const char* width) {
        for (int i = first; i < first + count; ++i) {
            const Step& step = kSteps[i];
            QQuickItem* page = nullptr;
            ASSERT_TRUE(spinUntil([&] { return (page = shownItem(m_window->contentItem(), step.page)) != nullptr; }))
                << step.page;
            QQuickItem* stepLine = nullptr;
            const QString expected = QStringLiteral("Step %1 of %2").arg(step.n).arg(step.m);
            ASSERT_TRUE(spinUntil([&] {
                stepLine = shownItem(page, "onboardingStepLine");
                return stepLine && stepLine->property("text").toString() == expected;
            }, 10000)) << step.name << ": " << (stepLine ? stepLine->property("text").toString().toStdString() : "");
            spinUntil([] { return false; }, 500);
            const std::string picture = std::string("tour_") + width + "_" + step.name;
            gui_test::keepPicture(m_window, picture.c_str(), m_window->contentItem()->boundingRect().toAlignedRect());
            measure(step, width);
            QQuickItem* next = shownItem(page, "onboardingNextButton");
            ASSERT_NE(next, nullptr) << step.name;
            // The last step's button says that it ends the tour.
            EXPECT_EQ(next->property("text").toString(),
                      step.n == step.m ? QStringLiteral("Done") : QStringLiteral("Next")) << step.name;
            ASSERT_TRUE(clickOn(m_window, next)) << step.name;
            if (step.n == step.m) {
                ASSERT_TRUE(spinUntil([&] { return shownItem(page, "onboardingInformPanel") == nullptr; }, 10000))
                    << step.name << ": the tour ends";
            }
        }
    }

    QQuickWindow* m_window = nullptr;
    QQmlEngine* m_engine = nullptr;
};

TEST_P(ToursReal, EachTourStepByStepClearOfThePageAndPointingAtItsItem) {
    const Width width = GetParam();
    DataRoot dataRoot;
    ASSERT_TRUE(dataRoot.applied());
    std::unique_ptr<TarvelController> controller;
    gui_test::WindowRun run(
        QStringLiteral("qrc:/Main.qml"),
        [&](QQmlEngine& engine, QQmlContext& context) {
            controller = std::make_unique<TarvelController>(&engine, dataRoot.applied());
            context.setContextProperty("tarvelController", controller.get());
            context.setContextProperty("walletUriParser", new WalletUriParser(&engine));
        },
        {QStringLiteral("/UI/Pages/LoginPage.qml"), QStringLiteral("/UI/Pages/Vpn.qml"),
         QStringLiteral("/UI/Pages/Wallet.qml"), QStringLiteral("/UI/Pages/Dfs.qml")});
    struct Teardown {
        std::unique_ptr<TarvelController>& controller;
        ~Teardown() { controller.reset(); }
    } teardown{controller};
    m_window = run.window();
    m_engine = run.engine();
    ASSERT_NE(m_window, nullptr) << run.warnings().join("\n").toStdString();
    ASSERT_TRUE(run.shown());
    ASSERT_TRUE(spinUntil([&] { return controller->nodeInitialised(); }, 60000)) << "the node's set-up";
    ASSERT_TRUE(gui_test::activate(m_window));
    m_window->resize(1280, 800);
    ASSERT_TRUE(spinUntil([&] { return m_window->width() == 1280 && m_window->height() == 800; }, 10000))
        << m_window->width() << "×" << m_window->height();

    // Registration, as a user types it at the wide card; a new profile
    // starts the tours.
    QQuickItem* login = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (login = gui_test::shownItem(m_window, "loginField")) != nullptr; }, 30000));
    ASSERT_TRUE(spinUntil([&] { return !gui_test::shownItem(m_window, "loginWaiter"); }, 30000));
    ASSERT_TRUE(clickOn(m_window, login));
    ASSERT_TRUE(type(QStringLiteral("alice")));
    ASSERT_TRUE(keys({"Tab"}));
    ASSERT_TRUE(type(QStringLiteral("Tr0ub4dour-pass")));
    ASSERT_TRUE(keys({"Tab"}));
    ASSERT_TRUE(type(QStringLiteral("Tr0ub4dour-pass")));
    ASSERT_TRUE(keys({"Return", "space", "Return"}));
    ASSERT_TRUE(keys({"Return"}));
    ASSERT_TRUE(gui_test::phraseScreenTakesKeys(m_window)) << "the recovery phrase's screen";
    ASSERT_TRUE(keys({"space", "Tab", "space", "Return"}));
    ASSERT_TRUE(spinUntil([&] { return gui_test::shownItem(m_window, "menuSettings") != nullptr; }, 60000))
        << "signed in: the menu shows";
    EXPECT_FALSE(evaluate(QStringLiteral("appSettings.onboard_vpn_finished")).toBool());
    m_window->resize(width.width, 800);
    ASSERT_TRUE(spinUntil([&] { return m_window->width() == width.width; }, 10000)) << m_window->width();
    evaluate(QStringLiteral("Colors.isDarkTheme = %1").arg(width.dark ? "true" : "false"));

    // The VPN tour, then the storage and wallet tours from the menu.
    ASSERT_NO_FATAL_FAILURE(walk(0, 5, width.name));
    EXPECT_TRUE(evaluate(QStringLiteral("appSettings.onboard_vpn_finished")).toBool());
    ASSERT_TRUE(clickOn(m_window, gui_test::shownItem(m_window, "menuStorage")));
    ASSERT_NO_FATAL_FAILURE(walk(5, 4, width.name));
    EXPECT_TRUE(evaluate(QStringLiteral("appSettings.onboard_dfs_finished")).toBool());
    ASSERT_TRUE(clickOn(m_window, gui_test::shownItem(m_window, "menuWallet")));
    ASSERT_NO_FATAL_FAILURE(walk(9, 3, width.name));
    EXPECT_TRUE(evaluate(QStringLiteral("appSettings.onboard_finished")).toBool()) << "every tour is done";
}

INSTANTIATE_TEST_SUITE_P(Widths, ToursReal, ::testing::Values(Width{"wide", 1280, true}, Width{"narrow", 400, false}),
                         [](const ::testing::TestParamInfo<Width>& width) { return std::string(width.param.name); });
