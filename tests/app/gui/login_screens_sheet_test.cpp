// The looks of the login page's registration screen (a fixed test phrase, at
// 1280 x 800 and 390 x 844), its welcome screen (420 x 800) and its profile
// chooser with three rows, one under the mouse, under the tests' X server.
// The pictures are kept in gui_output for a person to look at.

#include <memory>
#include <vector>

#include <QImage>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

#include "gui_harness.h"
#include "window_input.h"

using gui_test::sceneRect;

namespace {

// Walks the item tree: a repeater's rows have no object parent to search.
void collectShown(QQuickItem* item, const QString& name, std::vector<QQuickItem*>& found) {
    // Stops at an item that is not visible, and its whole subtree goes with it: in Qt Quick a
    // child of a hidden parent counts as hidden too. A null item ends the walk the same way.
    if (!item || !item->isVisible()) return;
    // A match is added before its children are walked, so the list follows the order of
    // childItems(). The chooser test relies on that when it takes rows[0] for the row above
    // rows[1].
    if (item->objectName() == name) found.push_back(item);
    for (QQuickItem* child : item->childItems()) collectShown(child, name, found);
}

// The pointers are borrowed from the scene and the list is a snapshot, so the tests ask again
// after they change the state instead of keeping an old list.
std::vector<QQuickItem*> shownItems(QQuickWindow* window, const char* name) {
    std::vector<QQuickItem*> items;
    collectShown(window->contentItem(), QString::fromLatin1(name), items);
    return items;
}

// Whether some pixel of `area` is not the colour `background`.
bool differs(const QImage& image, const QRect& area, QColor background) {
    // The area comes in scene units but the image is in device pixels. At a ratio of 2 an area at
    // (10, 20) of 100 x 50 becomes one at (20, 40) of 200 x 100.
    const qreal ratio = image.devicePixelRatio();
    const QRect pixels(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio);
    // Both sides get full alpha here and in the loop, so the red, green and blue values alone
    // decide.
    const QRgb back = background.rgb() | 0xff000000u;
    // Clipping keeps pixel() within the image. An area wholly outside gives an empty rectangle,
    // the loops do not run and the answer is false, so a misplaced item fails its check instead of
    // passing it.
    const QRect inside = pixels.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if ((image.pixel(x, y) | 0xff000000u) != back) return true;
    return false;
}

} // namespace

// One window goes through the looks in turn. Each turn resizes, shows the state, lets it settle,
// takes one picture and then measures that picture together with the live items.
TEST(LoginScreensSheet, RegistrationWelcomeAndChooser) {
    if (!gui_test::xAvailable()) GTEST_SKIP() << "no X server of the tests";
    QQmlEngine engine;
    // Set before the sheet is loaded, so that bindings evaluated during loading find the name,
    // with a null value.
    engine.rootContext()->setContextProperty("etUtils", QVariant::fromValue<QObject*>(nullptr));
    std::string error;
    // Declared after the engine, so the window is destroyed before the engine its QML runs in.
    const std::unique_ptr<QQuickWindow> sheet = gui_test::loadSheet(engine, "LoginScreensSheet.qml", error);
    ASSERT_TRUE(sheet) << error;
    QQuickWindow* window = sheet.get();

    // `state` is the argument for the sheet's show(), `name` the picture's name, and `shown` the
    // object name of the screen that has to be visible exactly once.
    struct Look {
        const char* state;
        const char* name;
        int width;
        int height;
        const char* shown;
    } looks[] = {{"registration", "login_registration_desktop", 1280, 800, "registrationScreen"},
                 {"registration", "login_registration_phone", 390, 844, "registrationScreen"},
                 {"welcome", "login_welcome_phone", 420, 800, "welcomeScreen"},
                 {"chooser", "login_chooser_desktop", 1280, 800, "profileChooser"}};
    for (const Look& look : looks) {
        SCOPED_TRACE(look.name);
        window->resize(look.width, look.height);
        // A resize under X is a request that is granted later. The positions measured below depend
        // on the final size, so both dimensions are awaited.
        ASSERT_TRUE(gui_test::spinUntil([&] { return window->width() == look.width && window->height() == look.height; }));
        // A function written in QML takes its untyped arguments as QVariant, hence the wrapping of
        // the string.
        QMetaObject::invokeMethod(window, "show", Q_ARG(QVariant, QString::fromLatin1(look.state)));
        ASSERT_EQ(shownItems(window, look.shown).size(), 1u) << look.shown;
        if (QString::fromLatin1(look.state) == "chooser") {
            const std::vector<QQuickItem*> rows = shownItems(window, "profileRow");
            ASSERT_EQ(rows.size(), 3u);
            // Where the laid-out window has put the row.
            ASSERT_TRUE(gui_test::drawFrame(window));
            // The middle one of the three rows, so that there is a row above it to compare with.
            // xdotool moves the real pointer in screen coordinates, which the scene position has
            // to be mapped to.
            const QPoint at = window->mapToGlobal(sceneRect(rows[1]).center());
            ASSERT_TRUE(gui_test::xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())}));
            // The hover arrives as an event through the X server, so `lit` changes some time after
            // the pointer has moved.
            ASSERT_TRUE(gui_test::spinUntil([&] { return rows[1]->property("lit").toBool(); }));
            EXPECT_FALSE(rows[0]->property("lit").toBool());
        }
        ASSERT_TRUE(gui_test::drawFrame(window));
        // The colour animations of the hovered row run 150 ms.
        gui_test::spinUntil([] { return false; }, 400);
        // Draws once more after the wait, so that the picture holds the end colours and not a step
        // of the animation. The border colours measured below depend on it.
        ASSERT_TRUE(gui_test::drawFrame(window));
        QQuickItem* item = shownItems(window, look.shown).front();
        const QImage image = gui_test::keepPicture(window, look.name, sceneRect(item));
        if (QString::fromLatin1(look.state) == "registration") {
            // Every chip inside the window, and the chips drawn over the frame's fill.
            const std::vector<QQuickItem*> shown = shownItems(window, "phraseChip");
            ASSERT_EQ(shown.size(), 24u);
            // Scene coordinates start at the window's corner. At a width of 390 the last column is
            // 389, so a chip at x 300 that is 100 wide would reach 399 and fail.
            for (QQuickItem* chip : shown)
                EXPECT_TRUE(QRect(0, 0, look.width, look.height).contains(sceneRect(chip))) << sceneRect(chip).x();
            const QRect chips = sceneRect(shownItems(window, "phraseChips").front());
            // Two backgrounds are ruled out: an area filled with nothing but the frame's colour
            // fails here, and one showing nothing but the window's colour fails the next check.
            EXPECT_TRUE(differs(image, chips, QColor("#0D0A20"))) << "the chips drawn on the frame";
            EXPECT_TRUE(differs(image, chips, window->color()));
        }
        if (QString::fromLatin1(look.state) == "chooser") {
            const std::vector<QQuickItem*> rows = shownItems(window, "profileRow");
            // The row under the mouse has the light border, the one above it the field's.
            const auto edge = [&](QQuickItem* row) {
                // Samples one pixel of the border, halfway down the row's left edge.
                const QRect r = sceneRect(row);
                return QColor(image.pixel(r.left(), r.center().y()));
            };
            const QColor lit = edge(rows[1]);
            const QColor plain = edge(rows[0]);
            // The limits leave a gap instead of naming exact colours: a lit border needs a blue
            // above 200, a plain one a blue below 120, so a value such as 160 satisfies neither.
            EXPECT_GT(lit.blue(), 200) << lit.name().toStdString();
            EXPECT_GT(lit.green(), 150) << lit.name().toStdString();
            EXPECT_LT(plain.blue(), 120) << plain.name().toStdString();
        }
    }
}

// The profile import's three steps: the method cards, the 24 test words in
// their slots (desktop and phone), and the credentials with a confirmation
// that differs.
TEST(LoginScreensSheet, ProfileImport) {
    // main() clears this flag when there is no Xvfb to run; the case then counts as skipped, not
    // failed.
    if (!gui_test::xAvailable()) GTEST_SKIP() << "no X server of the tests";
    QQmlEngine engine;
    engine.rootContext()->setContextProperty("etUtils", QVariant::fromValue<QObject*>(nullptr));
    std::string error;
    const std::unique_ptr<QQuickWindow> sheet = gui_test::loadSheet(engine, "LoginScreensSheet.qml", error);
    ASSERT_TRUE(sheet) << error;
    QQuickWindow* window = sheet.get();

    // No object name per look here: the three steps live in the same importScreen, and what tells
    // them apart is checked in the branches below.
    struct Look {
        const char* state;
        const char* name;
        int width;
        int height;
    } looks[] = {{"import0", "login_import_methods_desktop", 1280, 800},
                 {"import1", "login_import_phrase_desktop", 1280, 800},
                 {"import1", "login_import_phrase_phone", 390, 844},
                 {"import2", "login_import_credentials_desktop", 1280, 800}};
    for (const Look& look : looks) {
        SCOPED_TRACE(look.name);
        window->resize(look.width, look.height);
        ASSERT_TRUE(gui_test::spinUntil([&] { return window->width() == look.width && window->height() == look.height; }));
        QMetaObject::invokeMethod(window, "show", Q_ARG(QVariant, QString::fromLatin1(look.state)));
        ASSERT_EQ(shownItems(window, "importScreen").size(), 1u);
        ASSERT_TRUE(gui_test::drawFrame(window));
        // The step dots' colours fade over 180 ms.
        gui_test::spinUntil([] { return false; }, 400);
        // The picture is taken from this frame, after the fade has ended.
        ASSERT_TRUE(gui_test::drawFrame(window));
        const QImage image =
            gui_test::keepPicture(window, look.name, sceneRect(shownItems(window, "importScreen").front()));
        // Checked for all the looks, before the branches for the single steps: some pixel in the
        // title's area has to differ from the window's colour.
        const QRect title = sceneRect(shownItems(window, "importTitle").front());
        EXPECT_TRUE(differs(image, title, window->color())) << "the title drawn";
        const QString state = QString::fromLatin1(look.state);
        if (state == "import0") {
            // A card has to be visible once, lie wholly inside the window and have something drawn
            // in its area. The last is read from the picture, since an item can count as visible
            // without painting anything.
            for (const char* card : {"methodPhraseCard", "methodHexCard", "methodFileCard"}) {
                const std::vector<QQuickItem*> shown = shownItems(window, card);
                ASSERT_EQ(shown.size(), 1u) << card;
                EXPECT_TRUE(QRect(0, 0, look.width, look.height).contains(sceneRect(shown.front()))) << card;
                EXPECT_TRUE(differs(image, sceneRect(shown.front()), window->color())) << card;
            }
        } else if (state == "import1") {
            const std::vector<QQuickItem*> chips = shownItems(window, "wordChip");
            // Stops the case on a wrong count, so the loop below cannot pass by having no chips to
            // look at.
            ASSERT_EQ(chips.size(), 24u);
            for (QQuickItem* chip : chips)
                EXPECT_TRUE(QRect(0, 0, look.width, look.height).contains(sceneRect(chip))) << sceneRect(chip).x();
            const QRect flow = sceneRect(shownItems(window, "phrasesFlow").front());
            EXPECT_TRUE(differs(image, flow, window->color())) << "the chips drawn";
            const std::vector<QQuickItem*> counter = shownItems(window, "wordCounter");
            ASSERT_EQ(counter.size(), 1u);
            // The counter is compared as text, so the number of filled words and the total both
            // have to be 24.
            EXPECT_EQ(counter.front()->property("text").toString(), QStringLiteral("24 of 24 words"));
        } else {
            // shownItems() leaves out hidden items, so a mismatch text that exists but is not
            // shown gives a count of 0 and fails here.
            const std::vector<QQuickItem*> differ = shownItems(window, "importPasswordsDiffer");
            ASSERT_EQ(differ.size(), 1u) << "the mismatch text";
            EXPECT_TRUE(differs(image, sceneRect(differ.front()), window->color()));
        }
    }
}
