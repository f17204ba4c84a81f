// The main window's texts fit their places in the languages whose words or
// scripts are the hardest on a layout: German (long words), Japanese, Thai
// and Hindi. Against the real root and client controllers on a fresh data
// root, each case registers at the login card and shows every page and the
// settings' sections in the dark and the light theme, wide (1280×800) and
// narrow (400×800). On each view every text that shows is measured: none may
// spill out of its own box without eliding, be cut by a clipping parent or
// the window's edge, or lie over another text. Each view is photographed.

#include <algorithm>
#include <memory>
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
#include "window_run.h"

using gui_test::spinUntil;

namespace {

// Qt's Text.ElideNone and Text.NoWrap.
constexpr int kElideNone = 3;
constexpr int kNoWrap = 0;
// A pixel and a half of slack for rounding and font hinting.
constexpr double kSlack = 1.5;

struct ShownText {
    QQuickItem* item;
    QRectF ink;   // where its glyphs lie, in the scene
    QRectF shown; // the part of that which is not clipped away
    QRectF kept;  // the part not clipped away but by scrolling
};

// Where a text's glyphs lie in its own coordinates, from its content size
// and alignment.
QRectF inkOf(QQuickItem* text) {
    const double contentWidth = text->property("contentWidth").toDouble();
    const double contentHeight = text->property("contentHeight").toDouble();
    const int horizontal = text->property("effectiveHorizontalAlignment").toInt();
    const int vertical = text->property("verticalAlignment").toInt();
    double x = 0;
    if (horizontal & Qt::AlignHCenter) x = (text->width() - contentWidth) / 2;
    else if (horizontal & Qt::AlignRight) x = text->width() - contentWidth;
    double y = 0;
    if (vertical & Qt::AlignVCenter) y = (text->height() - contentHeight) / 2;
    else if (vertical & Qt::AlignBottom) y = text->height() - contentHeight;
    return QRectF(x, y, contentWidth, contentHeight);
}

// Icon glyphs (the private use area) are pictures, not words of a language.
bool isWords(const QString& text) {
    for (const QChar c : text)
        if (!c.isSpace() && (c.unicode() < 0xE000 || c.unicode() > 0xF8FF)) return true;
    return false;
}

// A list that scrolls vertically hides what lies above or below its view:
// that is scrolling, not a cut; it still cuts what spills out sideways.
void collectTexts(QQuickItem* item, QRectF clip, QRectF fixedClip, std::vector<ShownText>& out) {
    if (!item->isVisible() || item->opacity() <= 0.01) return;
    const QRectF box = item->mapRectToScene(item->boundingRect());
    if (item->clip()) {
        clip = clip.intersected(box);
        if (item->inherits("QQuickFlickable") && item->property("contentWidth").toDouble() <= item->width() + kSlack)
            fixedClip = fixedClip.intersected(QRectF(box.x(), fixedClip.y(), box.width(), fixedClip.height()));
        else if (!item->inherits("QQuickFlickable"))
            fixedClip = fixedClip.intersected(box);
    }
    if (clip.isEmpty()) return;
    if (item->inherits("QQuickText") && isWords(item->property("text").toString())) {
        const QRectF ink = item->mapRectToScene(inkOf(item));
        out.push_back({item, ink, ink.intersected(clip), ink.intersected(fixedClip)});
    }
    for (QQuickItem* child : item->childItems()) collectTexts(child, clip, fixedClip, out);
}

QString describe(QQuickItem* text) {
    QString path;
    for (QQuickItem* item = text; item; item = item->parentItem())
        if (!item->objectName().isEmpty()) {
            path = item->objectName();
            break;
        }
    return QStringLiteral("\"%1\" (in %2)").arg(text->property("text").toString().left(60), path);
}

bool related(const QQuickItem* a, const QQuickItem* b) {
    for (const QQuickItem* item = a; item; item = item->parentItem())
        if (item == b) return true;
    for (const QQuickItem* item = b; item; item = item->parentItem())
        if (item == a) return true;
    return false;
}

// Every way a shown text does not fit, one line each.
QStringList misfits(QQuickWindow* window, int& measured) {
    std::vector<ShownText> texts;
    const QRectF whole(QPointF(0, 0), window->size());
    collectTexts(window->contentItem(), whole, whole, texts);
    measured = static_cast<int>(texts.size());
    QStringList found;
    for (const ShownText& text : texts) {
        QQuickItem* item = text.item;
        if (text.shown.isEmpty()) continue; // scrolled out of view, not cut
        const bool elides = item->property("elide").toInt() != kElideNone;
        const bool wraps = item->property("wrapMode").toInt() != kNoWrap;
        const double contentWidth = item->property("contentWidth").toDouble();
        const double contentHeight = item->property("contentHeight").toDouble();
        if (!elides && item->width() > 0 && contentWidth > item->width() + kSlack)
            found << QStringLiteral("wider than its box (%1 > %2): %3")
                         .arg(contentWidth, 0, 'f', 0).arg(item->width(), 0, 'f', 0).arg(describe(item));
        if (wraps && !elides && item->height() > 0 && contentHeight > item->height() + kSlack)
            found << QStringLiteral("taller than its box (%1 > %2): %3")
                         .arg(contentHeight, 0, 'f', 0).arg(item->height(), 0, 'f', 0).arg(describe(item));
        // Cut: part of the glyphs clipped away while the rest shows.
        if (text.kept.width() + kSlack < text.ink.width() || text.kept.height() + kSlack < text.ink.height())
            found << QStringLiteral("cut at its parent's or the window's edge: %1").arg(describe(item));
    }
    // A line's box holds the font's leading above and below the glyphs, and
    // the fallback fonts of other scripts have tall ones: two lines whose
    // boxes only touch there do not lie over each other.
    const auto core = [](const QRectF& box) { return box.adjusted(0, box.height() * 0.15, 0, -box.height() * 0.15); };
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const QRectF both = core(texts[i].shown).intersected(core(texts[j].shown));
            if (both.width() <= 2 || both.height() <= 2) continue;
            if (related(texts[i].item, texts[j].item)) continue;
            const double smaller = std::min(texts[i].shown.width() * texts[i].shown.height(),
                                            texts[j].shown.width() * texts[j].shown.height());
            if (both.width() * both.height() > 0.1 * smaller)
                found << QStringLiteral("lies over another text: %1 and %2, over %3×%4 px")
                             .arg(describe(texts[i].item), describe(texts[j].item))
                             .arg(both.width(), 0, 'f', 0).arg(both.height(), 0, 'f', 0);
        }
    return found;
}

bool type(const QString& text) { return gui_test::xdotool({"type", "--delay", "40", text}); }

bool keys(const QStringList& names) {
    for (const QString& name : names) {
        if (!gui_test::xdotool({"key", "--clearmodifiers", name})) return false;
        spinUntil([] { return false; }, 400);
    }
    return true;
}

// The data root entered for the case, the previous folder back after it.
class DataRoot {
public:
    DataRoot() : m_previous(QDir::currentPath()) {
        ::setenv("TARVEL_DATA_ROOT", m_root.path().c_str(), 1);
        Utils::data_folder_name("public-data");
        m_applied = DataPathConfig::apply(false, QString());
    }
    ~DataRoot() {
        QDir::setCurrent(m_previous);
        ::unsetenv("TARVEL_DATA_ROOT");
    }
    bool applied() const { return m_applied; }

private:
    test_support::TempDir m_root;
    QString m_previous;
    bool m_applied = false;
};

struct Look {
    const char* name;
    bool dark;
    int width;
};
constexpr Look kLooks[] = {{"dark_wide", true, 1280}, {"light_wide", false, 1280},
                           {"dark_narrow", true, 400}, {"light_narrow", false, 400}};

} // namespace

class TextsFitReal : public gui_test::ManagedDisplayStoreTest, public ::testing::WithParamInterface<const char*> {
protected:
    void TearDown() override { ClientController::installTranslator(QStringLiteral("en")); }

    void evaluate(const QString& expression) {
        QQmlExpression run(m_engine->contextForObject(m_window), m_window, expression);
        run.evaluate();
        EXPECT_FALSE(run.hasError()) << expression.toStdString() << ": " << run.error().toString().toStdString();
    }
    void settle() { spinUntil([] { return false; }, 600); }

    // The window in one look: its theme and width.
    void take(const Look& look) {
        evaluate(QStringLiteral("Colors.isDarkTheme = %1").arg(look.dark ? "true" : "false"));
        m_window->resize(look.width, 800);
        ASSERT_TRUE(spinUntil([&] { return m_window->width() == look.width; }, 10000)) << m_window->width();
        settle();
    }

    // What does not fit on the view as it shows, kept as a failure of the
    // case with the view's name; the view photographed either way.
    void check(const QString& view) {
        settle();
        const std::string name = std::string("texts_fit_") + GetParam() + "_" + view.toStdString();
        gui_test::keepPicture(m_window, name.c_str(), m_window->contentItem()->boundingRect().toAlignedRect());
        int measured = 0;
        const QStringList found = misfits(m_window, measured);
        EXPECT_GT(measured, 3) << name << ": the view shows hardly any text";
        EXPECT_TRUE(found.isEmpty()) << name << ":\n  " << found.join("\n  ").toStdString();
    }

    QQuickWindow* m_window = nullptr;
    QQmlEngine* m_engine = nullptr;
};

TEST_P(TextsFitReal, EveryPageAndSectionInBothThemesWideAndNarrow) {
    const QString language = QString::fromLatin1(GetParam());
    {
        QSettings settings;
        settings.setValue(QStringLiteral("onboard_finished"), true);
        settings.setValue(QStringLiteral("lang"), language);
        settings.sync();
    }
    ClientController::installTranslator(language);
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
        {QStringLiteral("/UI/Pages/LoginPage.qml"), QStringLiteral("/UI/Pages/Settings.qml"),
         QStringLiteral("/UI/Pages/Vpn.qml"), QStringLiteral("/UI/Pages/Wallet.qml"),
         QStringLiteral("/UI/Pages/Dfs.qml"), QStringLiteral("/UI/Pages/Locations.qml")});
    struct Teardown {
        std::unique_ptr<TarvelController>& controller;
        ~Teardown() { controller.reset(); }
    } teardown{controller};
    m_window = run.window();
    m_engine = run.engine();
    ASSERT_NE(m_window, nullptr) << run.warnings().join("\n").toStdString();
    ASSERT_TRUE(run.shown());
    ASSERT_TRUE(spinUntil([&] { return controller->nodeInitialised(); }, 60000)) << "the node's set-up";
    ASSERT_EQ(controller->uiController()->resolvedLanguage(), language);
    ASSERT_TRUE(gui_test::xdotool({"windowactivate", "--sync", QString::number(m_window->winId())}));

    // The login card, in each look.
    QQuickItem* login = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (login = gui_test::shownItem(m_window, "loginField")) != nullptr; }, 30000));
    ASSERT_TRUE(spinUntil([&] { return !gui_test::shownItem(m_window, "loginWaiter"); }, 30000));
    // The login page's screens: the card, the import's first step and the
    // phone's welcome, each as the page itself shows them.
    QQuickItem* loginPage = m_window->findChild<QQuickItem*>(QStringLiteral("loginPage"));
    ASSERT_NE(loginPage, nullptr);
    // An item the page's document declares, so its ids are in scope.
    QQuickItem* loader = loginPage->findChild<QQuickItem*>(QStringLiteral("loginLoader"));
    ASSERT_NE(loader, nullptr);
    const auto showScreen = [&](const char* component) {
        QQmlExpression show(m_engine->contextForObject(loader), loader,
                            QStringLiteral("loginPage.showComponent(%1) !== null").arg(QString::fromLatin1(component)));
        const QVariant shown = show.evaluate();
        EXPECT_FALSE(show.hasError()) << component << ": " << show.error().toString().toStdString();
        return shown.toBool();
    };
    for (const Look& look : kLooks) {
        ASSERT_NO_FATAL_FAILURE(take(look));
        check(QStringLiteral("login_%1").arg(look.name));
        for (const char* screen : {"component_importKeystore", "component_mobileWelcome"}) {
            ASSERT_TRUE(showScreen(screen)) << screen;
            check(QStringLiteral("login_%1_%2").arg(QString::fromLatin1(screen).mid(10), look.name));
        }
        ASSERT_TRUE(showScreen("component_Rectangle"));
    }
    ASSERT_NO_FATAL_FAILURE(take(kLooks[0]));

    // Registration, as a user types it (the narrow layout made the card anew).
    ASSERT_TRUE(spinUntil([&] { return (login = gui_test::shownItem(m_window, "loginField")) != nullptr; }));
    const QPoint at = m_window->mapToGlobal(login->mapToScene(QPointF(login->width() / 2, login->height() / 2)).toPoint());
    ASSERT_TRUE(gui_test::xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()), "sleep",
                                   "0.2", "click", "1"}));
    ASSERT_TRUE(type(QStringLiteral("alice")));
    ASSERT_TRUE(keys({"Tab"}));
    ASSERT_TRUE(type(QStringLiteral("Tr0ub4dour-pass")));
    ASSERT_TRUE(keys({"Tab"}));
    ASSERT_TRUE(type(QStringLiteral("Tr0ub4dour-pass")));
    ASSERT_TRUE(keys({"Return", "space", "Return"}));
    ASSERT_TRUE(keys({"Return"}));
    ASSERT_TRUE(gui_test::phraseScreenTakesKeys(m_window)) << "the recovery phrase's screen";
    check(QStringLiteral("recovery_phrase"));
    ASSERT_TRUE(keys({"space", "Tab", "space", "Return"}));
    ASSERT_TRUE(spinUntil([&] { return !loginPage->isVisible() && gui_test::shownItem(m_window, "menuSettings"); },
                          60000))
        << "signed in: the menu shows";
    // A new registration starts the pages' tours; they stand over the pages
    // on purpose and are not looked at here.
    evaluate(QStringLiteral("appSettings.onboard_finished = true; appSettings.onboard_vpn_finished = true; "
                            "appSettings.onboard_dfs_finished = true; appSettings.onboard_wallet_finished = true"));

    struct Page {
        const char* name;
        const char* selector; // the menu's value
        const char* item;
    };
    const Page pages[] = {{"vpn", "Vpn", "vpnPage"},          {"locations", "Locations", "locationsPage"},
                          {"storage", "Dfs", "dfsPage"},      {"wallet", "Wallet", "walletPage"},
                          {"settings", "Settings", "settingsPage"}};
    // The settings' sections a card opens on the page's own stack.
    const char* sections[] = {"accountCard", "vpnCard", "languageCard", "aboutCard"};
    for (const Look& look : kLooks) {
        ASSERT_NO_FATAL_FAILURE(take(look));
        for (const Page& page : pages) {
            evaluate(QStringLiteral("sellected_window = Mirelk.MenuSelector.%1").arg(page.selector));
            QQuickItem* shown = nullptr;
            ASSERT_TRUE(spinUntil([&] { return (shown = gui_test::shownItem(m_window, page.item)) != nullptr; }))
                << page.item;
            check(QStringLiteral("%1_%2").arg(page.name, look.name));
            if (std::string(page.name) != "settings") continue;
            QQuickItem* stack = gui_test::shownItem(shown, "stackview");
            ASSERT_NE(stack, nullptr);
            for (const char* card : sections) {
                QQuickItem* opener = gui_test::shownItem(shown, card);
                ASSERT_NE(opener, nullptr) << card;
                QMetaObject::invokeMethod(opener, "picked");
                ASSERT_TRUE(spinUntil([&] {
                    return stack->property("depth").toInt() == 2 && !stack->property("busy").toBool();
                })) << card;
                check(QStringLiteral("settings_%1_%2").arg(QString::fromLatin1(card).chopped(4), look.name));
                QMetaObject::invokeMethod(shown, "unwind");
                ASSERT_TRUE(spinUntil([&] {
                    return stack->property("depth").toInt() == 1 && !stack->property("busy").toBool();
                })) << card;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TextsFitReal, ::testing::Values("de", "ja", "th", "hi"),
                         [](const ::testing::TestParamInfo<const char*>& language) { return std::string(language.param); });
