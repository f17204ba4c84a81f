// The main window's texts fit their places in the languages whose words or
// scripts are the hardest on a layout: German (long words), Japanese, Thai
// and Hindi. Against the real root and client controllers on a fresh data
// root, each case registers at the login card; one shows every page and the
// settings' sections, the other the dialogs, the wallet's flows and lists
// and the storage page's own views, in the dark and the light theme, wide
// (1280×800) and narrow (400×800). On each view every text that shows is
// measured: none may spill out of its own box without eliding, be cut by a
// clipping parent or the window's edge, or lie over another text, and a
// column's title may not be elided. Each view is photographed.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "SRC/TarvelController.h"
#include "SRC/client/client_controller.h"
#include "SRC/data_path_config.h"
#include "SRC/platform/screenbrightness.h"
#include "SRC/qr/qr_share.h"
#include "SRC/qr/svg_image_provider.h"
#include "SRC/shell/private_temp_folder.h"
#include "SRC/wallet/wallet_ui_controller.h"
#include "SRC/wallet/wallet_uri_parser.h"
#include "dfs/data_security.h"
#include "dfs/dfs_controller.h"
#include "gui_harness.h"
#include "managers/account_controller.h"
#include "managers/ostrel_node.h"
#include "ready_chain.h"
#include "support/temp_dir.h"
#include "utils/owner_thread.h"
#include "utils/system_info.h"
#include "window_input.h"
#include "window_run.h"

using gui_test::spinUntil;
using gui_test::DataRoot;
using gui_test::keys;
using gui_test::type;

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

// A column's title names what stands below it: a word or two in every
// language, elided only as a last guard, it shows whole.
bool shownWhole(const QQuickItem* text) {
    static const QStringList titles{QStringLiteral("nameColumnTitle"), QStringLiteral("valueColumnTitle"),
                                    QStringLiteral("statusColumnTitle"), QStringLiteral("dateColumnTitle")};
    return titles.contains(text->objectName());
}

// Icon glyphs (the private use area) are pictures, not words of a language.
bool isWords(const QString& text) {
    for (const QChar c : text)
        if (!c.isSpace() && (c.unicode() < 0xE000 || c.unicode() > 0xF8FF)) return true;
    return false;
}

// A list that scrolls vertically hides what lies above or below its view:
// that is scrolling, not a cut; it still cuts what spills out sideways. So
// does the frame that fades the settings' sections out at its top and bottom:
// what it hides there is the sections' lists scrolled under its edges.
void collectTexts(QQuickItem* item, QRectF clip, QRectF fixedClip, std::vector<ShownText>& out) {
    if (!item->isVisible() || item->opacity() <= 0.01) return;
    const QRectF box = item->mapRectToScene(item->boundingRect());
    if (item->clip()) {
        clip = clip.intersected(box);
        const bool scrollsVertically =
            (item->inherits("QQuickFlickable") && item->property("contentWidth").toDouble() <= item->width() + kSlack) ||
            item->inherits("EdgeBandClip");
        if (scrollsVertically)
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

// Every way a shown text below `root` does not fit within `area` (the
// window, or an off-screen picture's own box), one line each.
QStringList misfits(QQuickItem* root, const QRectF& area, int& measured) {
    std::vector<ShownText> texts;
    collectTexts(root, area, area, texts);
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
        if (elides && shownWhole(item) && item->property("truncated").toBool())
            found << QStringLiteral("elided (%1 px wide): %2").arg(item->width(), 0, 'f', 0).arg(describe(item));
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

// A folder's name as long as users give them.
constexpr const char* kLongFolder = "Urlaubsfotos Sommer 2024 Nordseeküste";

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
    void TearDown() override {
        m_controller.reset();
        m_run.reset();
        m_dataRoot.reset();
        ClientController::installTranslator(QStringLiteral("en"));
    }

    // The window on a fresh data root in the case's language, up to the
    // login card.
    void start() {
        const QString language = QString::fromLatin1(GetParam());
        {
            QSettings settings;
            settings.setValue(QStringLiteral("onboard_finished"), true);
            settings.setValue(QStringLiteral("lang"), language);
            settings.sync();
        }
        ClientController::installTranslator(language);
        m_dataRoot = std::make_unique<DataRoot>();
        ASSERT_TRUE(m_dataRoot->applied());
        const bool applied = m_dataRoot->applied();
        m_run = std::make_unique<gui_test::WindowRun>(
            QStringLiteral("qrc:/Main.qml"),
            [this, applied](QQmlEngine& engine, QQmlContext& context) {
                m_controller = std::make_unique<TarvelController>(&engine, applied);
                context.setContextProperty("tarvelController", m_controller.get());
                context.setContextProperty("walletUriParser", new WalletUriParser(&engine));
                // The deposit's code and its sharing, as the program has them.
                context.setContextProperty(
                    "qrShare", new QrShare(PrivateTempFolder(m_shareFolder.filePath(QStringLiteral("private"))), &engine));
                engine.addImageProvider(QStringLiteral("qr"), new SvgImageProvider);
                context.setContextProperty("screenBrightness", new ScreenBrightness(&engine));
            },
            QStringList{QStringLiteral("/UI/Pages/LoginPage.qml"), QStringLiteral("/UI/Pages/Settings.qml"),
                        QStringLiteral("/UI/Pages/Vpn.qml"), QStringLiteral("/UI/Pages/Wallet.qml"),
                        QStringLiteral("/UI/Pages/Dfs.qml"), QStringLiteral("/UI/Pages/Locations.qml"),
                        QStringLiteral("/UI/Pages/ExportPage.qml"), QStringLiteral("/UI/Pages/ExportColumn.qml"),
                        QStringLiteral("/UI/Controls/QrFullscreen.qml"),
                        QStringLiteral("/UI/Controls/WalletEditMobileMenu.qml")});
        m_window = m_run->window();
        m_engine = m_run->engine();
        ASSERT_NE(m_window, nullptr) << m_run->warnings().join("\n").toStdString();
        ASSERT_TRUE(m_run->shown());
        ASSERT_TRUE(spinUntil([&] { return m_controller->nodeInitialised(); }, 60000)) << "the node's set-up";
        ASSERT_EQ(m_controller->uiController()->resolvedLanguage(), language);
        ASSERT_TRUE(gui_test::activate(m_window));
        ASSERT_TRUE(spinUntil([&] { return gui_test::shownItem(m_window, "loginField") != nullptr; }, 30000));
        ASSERT_TRUE(spinUntil([&] { return !gui_test::shownItem(m_window, "loginWaiter"); }, 30000));
    }

    // Registration, as a user types it, in the first look; the recovery
    // phrase's screen measured on the way when asked.
    void signUp(bool measurePhrase) {
        ASSERT_NO_FATAL_FAILURE(take(kLooks[0]));
        QQuickItem* login = nullptr;
        ASSERT_TRUE(spinUntil([&] { return (login = gui_test::shownItem(m_window, "loginField")) != nullptr; }));
        const QPoint at =
            m_window->mapToGlobal(login->mapToScene(QPointF(login->width() / 2, login->height() / 2)).toPoint());
        ASSERT_TRUE(gui_test::xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()),
                                       "sleep", "0.2", "click", "1"}));
        ASSERT_TRUE(type(QStringLiteral("alice")));
        ASSERT_TRUE(keys({"Tab"}));
        ASSERT_TRUE(type(QStringLiteral("Tr0ub4dour-pass")));
        ASSERT_TRUE(keys({"Tab"}));
        ASSERT_TRUE(type(QStringLiteral("Tr0ub4dour-pass")));
        ASSERT_TRUE(keys({"Return", "space", "Return"}));
        ASSERT_TRUE(keys({"Return"}));
        ASSERT_TRUE(gui_test::phraseScreenTakesKeys(m_window)) << "the recovery phrase's screen";
        if (measurePhrase) check(QStringLiteral("recovery_phrase"));
        ASSERT_TRUE(keys({"space", "Tab", "space", "Return"}));
        QQuickItem* loginPage = m_window->findChild<QQuickItem*>(QStringLiteral("loginPage"));
        ASSERT_NE(loginPage, nullptr);
        ASSERT_TRUE(spinUntil([&] { return !loginPage->isVisible() && gui_test::shownItem(m_window, "menuSettings"); },
                              60000))
            << "signed in: the menu shows";
        // A new registration starts the pages' tours; they stand over the
        // pages on purpose and are not looked at here.
        evaluate(QStringLiteral("appSettings.onboard_finished = true; appSettings.onboard_vpn_finished = true; "
                                "appSettings.onboard_dfs_finished = true; appSettings.onboard_wallet_finished = true"));
    }

    // An expression in the scope of `in` and of the document that declares it.
    QVariant evaluateIn(QObject* in, const QString& expression) {
        QQmlExpression run(m_engine->contextForObject(in), in, expression);
        const QVariant value = run.evaluate();
        EXPECT_FALSE(run.hasError()) << expression.toStdString() << ": " << run.error().toString().toStdString();
        return value;
    }
    void evaluate(const QString& expression) { evaluateIn(m_window, expression); }
    void settle() { spinUntil([] { return false; }, 600); }

    // The window in one look: its theme and width.
    void take(const Look& look) {
        evaluate(QStringLiteral("Colors.isDarkTheme = %1").arg(look.dark ? "true" : "false"));
        m_window->resize(look.width, 800);
        ASSERT_TRUE(spinUntil([&] { return m_window->width() == look.width; }, 10000)) << m_window->width();
        settle();
    }

    // A page from the menu, shown.
    QQuickItem* showPage(const char* selector, const char* item) {
        evaluate(QStringLiteral("sellected_window = Mirelk.MenuSelector.%1").arg(QString::fromLatin1(selector)));
        QQuickItem* shown = nullptr;
        EXPECT_TRUE(spinUntil([&] { return (shown = gui_test::shownItem(m_window, item)) != nullptr; })) << item;
        return shown;
    }

    // What does not fit on the view as it shows, kept as a failure of the
    // case with the view's name; the view photographed either way. With
    // `over`, only what it shows is measured: a dialog, an overlay or a menu
    // stands over the page, and what lies below it is not read through it.
    void check(const QString& view, QQuickItem* over = nullptr) {
        settle();
        const std::string name = std::string("texts_fit_") + GetParam() + "_" + view.toStdString();
        gui_test::keepPicture(m_window, name.c_str(), m_window->contentItem()->boundingRect().toAlignedRect());
        int measured = 0;
        const QStringList found = misfits(over ? over : m_window->contentItem(),
                                          QRectF(QPointF(0, 0), m_window->size()), measured);
        EXPECT_GT(measured, over ? 0 : 3) << name << ": the view shows hardly any text";
        EXPECT_TRUE(found.isEmpty()) << name << ":\n  " << found.join("\n  ").toStdString();
    }

    // A pop-up opened (by `open`, run in its own scope, or by its open()),
    // measured on its own, then closed.
    void checkPopup(QObject* popup, const QString& view, const QString& open = QString()) {
        ASSERT_NE(popup, nullptr) << view.toStdString();
        if (open.isEmpty()) ASSERT_TRUE(QMetaObject::invokeMethod(popup, "open")) << view.toStdString();
        else evaluateIn(popup, open);
        ASSERT_TRUE(spinUntil([&] { return popup->property("opened").toBool(); })) << view.toStdString();
        QQuickItem* content = popup->property("contentItem").value<QQuickItem*>();
        ASSERT_NE(content, nullptr) << view.toStdString();
        check(view, content->parentItem());
        ASSERT_TRUE(QMetaObject::invokeMethod(popup, "close")) << view.toStdString();
        ASSERT_TRUE(spinUntil([&] { return !popup->property("visible").toBool(); })) << view.toStdString();
    }

    QTemporaryDir m_shareFolder;
    std::unique_ptr<DataRoot> m_dataRoot;
    std::unique_ptr<TarvelController> m_controller;
    std::unique_ptr<gui_test::WindowRun> m_run;
    QQuickWindow* m_window = nullptr;
    QQmlEngine* m_engine = nullptr;
};

TEST_P(TextsFitReal, EveryPageAndSectionInBothThemesWideAndNarrow) {
    ASSERT_NO_FATAL_FAILURE(start());

    // The login page's screens: the card, the import's first step and the
    // phone's welcome, each as the page itself shows them.
    QQuickItem* loginPage = m_window->findChild<QQuickItem*>(QStringLiteral("loginPage"));
    ASSERT_NE(loginPage, nullptr);
    // An item the page's document declares, so its ids are in scope.
    QQuickItem* loader = loginPage->findChild<QQuickItem*>(QStringLiteral("loginLoader"));
    ASSERT_NE(loader, nullptr);
    const auto showScreen = [&](const char* component) {
        return evaluateIn(loader, QStringLiteral("loginPage.showComponent(%1) !== null").arg(QString::fromLatin1(component)))
            .toBool();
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
    ASSERT_NO_FATAL_FAILURE(signUp(true));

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
            QQuickItem* shown = showPage(page.selector, page.item);
            ASSERT_NE(shown, nullptr);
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

// The dialogs, the wallet's flows and lists and the storage page's own
// views, each opened as the pages open them, in every look.
TEST_P(TextsFitReal, EveryDialogAndSubPageInBothThemesWideAndNarrow) {
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(signUp(false));
    // Two folders of the profile, one with a long name, as another device of
    // the user made them.
    OstrelNode* node = m_controller->node();
    ASSERT_NE(node, nullptr);
    const QString actor = m_controller->mainActor();
    ASSERT_FALSE(actor.isEmpty());
    const auto made = Utils::call_on_owner_thread(node, [node, actor] {
        const ActorId owner(actor.toStdString());
        const Dfs::DataSecurityVariant security = Dfs::DataSecuritySelf{owner};
        int count = 0;
        for (const char* name : {"Photos", kLongFolder})
            if (node->dfs_controller()->create_folder(owner, name, std::nullopt,
                                                      static_cast<int>(Dfs::DataSecurity::Self), &security))
                ++count;
        return count;
    });
    ASSERT_TRUE(made.has_value() && *made == 2);
    // A chain of the node's own, Ready, so that the wallet shows figures and
    // rows; each of the profile's wallets got a transfer and sent one.
    ASSERT_TRUE(Utils::call_on_owner_thread(node, [node] { return gui_test::makeChainReady(node); }).value_or(false))
        << "the chain is Ready";
    ASSERT_TRUE(QMetaObject::invokeMethod(m_controller.get(), "fillMainActorData"));
    WalletUIController* walletController = m_controller->walletUIController();
    ASSERT_TRUE(QMetaObject::invokeMethod(walletController, "updateBalances"));
    ASSERT_TRUE(spinUntil([&] { return walletController->estimatedBalance() != QStringLiteral("~"); }))
        << walletController->estimatedBalance().toStdString();
    ASSERT_TRUE(Utils::call_on_owner_thread(node, [node] {
        AccountController* accounts = node->account_controller();
        Actor<KeyPrivate> stranger;
        stranger.create(ActorType::User);
        TransactionCache& cache = node->dag()->transaction_cache();
        std::uint64_t at = 1749980460000;
        for (const Actor<KeyPrivate>& own : {accounts->system_actor(), accounts->current_profile().main()->get()}) {
            emit cache.add(gui_test::transfer(stranger, own.id_, "1234.5", at += 60000));
            emit cache.add(gui_test::transfer(own, stranger.id_, "3", at += 60000));
        }
        return true;
    }).has_value());
    QCoreApplication::processEvents();

    // The window's own boxes and the deposit's QR overlay answer to the
    // window's document; an item it declares holds its ids in scope.
    QQuickItem* mainScope = m_window->findChild<QQuickItem*>(QStringLiteral("withdrawalLoader"));
    QQuickItem* flow = mainScope;
    ASSERT_NE(mainScope, nullptr);
    const auto popupOf = [&](QObject* under, const char* name) {
        QObject* found = under->findChild<QObject*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    };

    for (const Look& look : kLooks) {
        ASSERT_NO_FATAL_FAILURE(take(look));
        const QString in = QString::fromLatin1(look.name);

        // The window's boxes: the quit question, the exit question, the
        // one-button notice and the battery's request.
        for (const char* box : {"quitVpnBox", "messageBox", "messageFromVpnBox", "batteryOptimizationBox"})
            ASSERT_NO_FATAL_FAILURE(checkPopup(popupOf(m_window, box), QStringLiteral("dialog_%1_%2").arg(box, in)));
        // The quit question lies over no control: it ends above the choices.
        {
            auto* quitContent = popupOf(m_window, "quitVpnBox")->property("contentItem").value<QQuickItem*>();
            ASSERT_NE(quitContent, nullptr);
            auto* question = quitContent->findChild<QQuickItem*>(QStringLiteral("question"));
            auto* choices = quitContent->findChild<QQuickItem*>(QStringLiteral("choices"));
            ASSERT_TRUE(question && choices);
            EXPECT_LE(question->y() + question->height(), choices->y() + kSlack)
                << "the quit question runs under its choices, " << look.name;
        }

        // The settings' confirmations.
        QQuickItem* settings = showPage("Settings", "settingsPage");
        ASSERT_NE(settings, nullptr);
        for (const char* box : {"deleteProfileConfirm", "wipeConfirm", "logoutMessageBox"})
            ASSERT_NO_FATAL_FAILURE(checkPopup(popupOf(settings, box), QStringLiteral("dialog_%1_%2").arg(box, in)));

        // The wallet: its flows, the transaction's detail, the wallets' list
        // with its menu, the rename and the mining question.
        QQuickItem* wallet = showPage("Wallet", "walletPage");
        ASSERT_NE(wallet, nullptr);
        QQuickItem* walletScope = wallet->findChild<QQuickItem*>(QStringLiteral("walletMainColumn"));
        ASSERT_NE(walletScope, nullptr);
        ASSERT_TRUE(spinUntil([&] { return !wallet->property("cachedWallet").toString().isEmpty(); }))
            << "a wallet chosen";
        // The chosen wallet's transfers, newest first.
        QQuickItem* list = nullptr;
        ASSERT_TRUE(spinUntil([&] {
            return (list = gui_test::shownItem(wallet, "txsModelList")) && list->property("count").toInt() == 2;
        }, 15000)) << "rows " << m_controller->walletUIController()->txs()->rowCount();
        check(QStringLiteral("wallet_transactions_%1").arg(in));
        evaluateIn(walletScope, QStringLiteral("walletPage.openFlow(componentDeposit)"));
        QQuickItem* deposit = nullptr;
        ASSERT_TRUE(spinUntil([&] { return (deposit = gui_test::shownItem(m_window, "depositPage")) != nullptr; }));
        // A flow covers the page it came from: only the flow is read.
        check(QStringLiteral("wallet_deposit_%1").arg(in), flow);
        QQuickItem* depositScope = deposit->findChild<QQuickItem*>(QStringLiteral("qrFrame"));
        ASSERT_NE(depositScope, nullptr);
        // The full-screen code as the deposit shows it, in the window as it
        // is (a desktop would also make the window full-screen).
        evaluateIn(depositScope, QStringLiteral("qrFullscreenLoader.active = true; "
                                                "root.setQrCode(qrFullscreenLoader.item, qrGenerator.imageSource, "
                                                "deposit.selected_wallet_id, \"12.5\"); qrFullscreenLoader.item.open()"));
        QQuickItem* qr = nullptr;
        ASSERT_TRUE(spinUntil([&] { return (qr = gui_test::shownItem(m_window, "qrFullscreenLoader")) != nullptr; }));
        check(QStringLiteral("wallet_deposit_qr_%1").arg(in), qr);
        evaluateIn(depositScope, QStringLiteral("qrFullscreenLoader.item.close()"));
        ASSERT_TRUE(spinUntil([&] { return !qr->isVisible(); }));
        ASSERT_NO_FATAL_FAILURE(
            checkPopup(popupOf(deposit, "desktopShareChoice"), QStringLiteral("wallet_deposit_share_%1").arg(in)));
        evaluateIn(walletScope, QStringLiteral("walletPage.openFlow(componentWithdraw)"));
        ASSERT_TRUE(spinUntil([&] { return gui_test::shownItem(m_window, "withdrawPage") != nullptr; }));
        check(QStringLiteral("wallet_withdraw_%1").arg(in), flow);
        evaluateIn(walletScope, QStringLiteral("loaderWithdrawal.visible = false"));
        ASSERT_TRUE(spinUntil([&] { return !gui_test::shownItem(m_window, "withdrawPage"); }));
        // The newest transfer's detail, as its row hands it over.
        ASSERT_NO_FATAL_FAILURE(checkPopup(popupOf(wallet, "txDetailedPopup"),
                                           QStringLiteral("wallet_tx_details_%1").arg(in),
                                           QStringLiteral("walletPage.showTxDetails(walletTxsModel.get(0))")));
        evaluateIn(walletScope, QStringLiteral("walletPage.selectWalletState = true"));
        QQuickItem* wallets = nullptr;
        ASSERT_TRUE(spinUntil([&] { return (wallets = gui_test::shownItem(m_window, "selectWalletPage")) != nullptr; }));
        check(QStringLiteral("wallet_my_wallets_%1").arg(in));
        // A wallet's menu: the sheet from below in the narrow layout, the
        // menu by the row otherwise.
        if (look.width < 450) {
            ASSERT_NO_FATAL_FAILURE(checkPopup(popupOf(m_window, "editWalletPopup"),
                                               QStringLiteral("wallet_my_wallets_menu_%1").arg(in),
                                               QStringLiteral("id_wallet = \"%1\"; index = 0; name_wallet = \"\"; open()")
                                                   .arg(wallet->property("cachedWallet").toString())));
        } else {
            evaluateIn(walletScope, QStringLiteral("menuDesktopWallet.rightEdge = walletPage.width - 40; "
                                                   "menuDesktopWallet.y = 120; "
                                                   "menuDesktopWallet.wallet_address = walletPage.cachedWallet; "
                                                   "menuDesktopWallet.wallet_name = \"\"; "
                                                   "menuDesktopWallet.wallet_index = 0; menuDesktopWallet.visible = true"));
            QQuickItem* walletMenu = nullptr;
            ASSERT_TRUE(
                spinUntil([&] { return (walletMenu = gui_test::shownItem(m_window, "menuDesktopWallet")) != nullptr; }));
            check(QStringLiteral("wallet_my_wallets_menu_%1").arg(in), walletMenu);
        }
        evaluateIn(walletScope, QStringLiteral("menuDesktopWallet.visible = false; walletPage.handleBack()"));
        ASSERT_TRUE(spinUntil([&] { return !wallets->isVisible(); }));
        ASSERT_NO_FATAL_FAILURE(checkPopup(popupOf(wallet, "renameWalletDialog"), QStringLiteral("wallet_rename_%1").arg(in),
                                           QStringLiteral("id_wallet = walletPage.cachedWallet; name_wallet = \"Sparkonto\"; "
                                                          "index = \"0\"; open()")));
        ASSERT_NO_FATAL_FAILURE(checkPopup(popupOf(wallet, "miningConfirmBox"), QStringLiteral("wallet_mining_%1").arg(in),
                                           QStringLiteral("info_text = qsTranslate(\"MiningConfirmBox\", \"This will download the full "
                                                          "chain. Are you ready to start mining?\"); open()")));


        // The storage page: its folders, a folder's and a file's menus, the
        // new folder and the confirmations, a folder opened.
        QQuickItem* storage = showPage("Dfs", "dfsPage");
        ASSERT_NE(storage, nullptr);
        QQuickItem* storageScope = storage->findChild<QQuickItem*>(QStringLiteral("dfsPageContent"));
        ASSERT_NE(storageScope, nullptr);
        ASSERT_TRUE(spinUntil([&] { return gui_test::shownItem(storage, "foldersGridView") != nullptr; }, 15000));
        check(QStringLiteral("storage_folders_%1").arg(in));
        ASSERT_NO_FATAL_FAILURE(checkPopup(popupOf(storage, "newFolderDialog"), QStringLiteral("storage_new_folder_%1").arg(in)));
        for (const char* box : {"removeMessageBox", "deleteFolderMessageBox"})
            ASSERT_NO_FATAL_FAILURE(checkPopup(popupOf(storage, box), QStringLiteral("storage_%1_%2").arg(box, in)));
        evaluateIn(storageScope, QStringLiteral("dfsRoot.openFileMenu({name: \"Jahresbericht 2024 (endgültige Fassung).pdf\", "
                                                "type: \"pdf\", size: 2200000, fileId: \"f1\", created: \"20.05.2026 14:44\", "
                                                "encrypted: true}, 0, 20, 200, 40)"));
        QQuickItem* fileMenu = nullptr;
        ASSERT_TRUE(spinUntil([&] { return (fileMenu = gui_test::shownItem(storage, "menuFile")) != nullptr; }));
        check(QStringLiteral("storage_file_menu_%1").arg(in), fileMenu);
        evaluateIn(storageScope, QStringLiteral("dfsRoot.fileOverlayState = false"));
        ASSERT_TRUE(spinUntil([&] { return !fileMenu->isVisible(); }));
        evaluateIn(storageScope, QStringLiteral("dfsRoot.folderModel.openFolder(dfsRoot.folderModel.findIndexByField(\"name\", \"%1\"))")
                                                     .arg(QString::fromUtf8(kLongFolder)));
        ASSERT_TRUE(spinUntil([&] { return gui_test::shownItem(storage, "recentFilesText") != nullptr; }));
        check(QStringLiteral("storage_folder_%1").arg(in));
        evaluateIn(storageScope, QStringLiteral("dfsRoot.folderModel.goBack()"));
        ASSERT_TRUE(spinUntil([&] { return !gui_test::shownItem(storage, "recentFilesText"); }));

        // The profile's export, as a new wallet's status shows it.
        evaluateIn(mainScope, QStringLiteral("root.showExportPage()"));
        QQuickItem* exportPage = nullptr;
        ASSERT_TRUE(spinUntil([&] { return (exportPage = gui_test::shownItem(m_window, "exportPage")) != nullptr; }));
        // A page over the pages: only it is read.
        check(QStringLiteral("export_%1").arg(in), exportPage);
        exportPage->setVisible(false);
    }
}

namespace {

// The languages measured: the four hardest always, and on request the
// others named in MIRELK_TEXTS_FIT_LANGUAGES (separated by commas or
// blanks), for a run by hand over every catalogue; each language costs two
// minutes, too long to run them all each time.
std::vector<const char*> measuredLanguages() {
    static std::vector<std::string> names{"de", "ja", "th", "hi"};
    const QStringList asked = qEnvironmentVariable("MIRELK_TEXTS_FIT_LANGUAGES")
                                  .split(QRegularExpression(QStringLiteral("[,\\s]+")), Qt::SkipEmptyParts);
    for (const QString& language : asked) {
        const std::string name = language.toStdString();
        const bool plain = std::all_of(name.begin(), name.end(), [](char c) { return c >= 'a' && c <= 'z'; });
        if (plain && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    std::vector<const char*> languages;
    for (const std::string& name : names) languages.push_back(name.c_str());
    return languages;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Languages, TextsFitReal, ::testing::ValuesIn(measuredLanguages()),
                         [](const ::testing::TestParamInfo<const char*>& language) { return std::string(language.param); });
