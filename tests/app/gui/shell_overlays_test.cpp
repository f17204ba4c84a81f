// What lies over the main window's pages, under the tests' X server with
// Mesa (the banner's blur is a shader effect): an error banner, the quit
// dialog on the dimmed window with the mascot rising over its card, and the
// update page with a version. Each is kept as a picture.

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariant>

#include <gtest/gtest.h>

#include "gui_harness.h"
#include "window_input.h"
#include "window_run.h"

using gui_test::spinUntil;
using gui_test::sceneRect;

namespace {

// Searches the window's QObject tree recursively by object name, whether or not the item is
// visible. The result is null when nothing bears the name.
QQuickItem* item(QQuickWindow* window, const char* name) {
    return window->findChild<QQuickItem*>(QString::fromLatin1(name));
}

// The three channels added, 0 to 765, with alpha left out: #0D0A20 gives 13 + 10 + 32 = 55. It is
// meant for comparing the same pixel before and after dimming.
int brightness(QRgb pixel) { return qRed(pixel) + qGreen(pixel) + qBlue(pixel); }

// Each channel is compared on its own, bounds included. For #45283D (69, 40, 61) with tolerance
// 24, red may be 45 to 93, green 16 to 64 and blue 37 to 85, so the dark #0D0A20 (13, 10, 32)
// misses on all three.
bool near(QRgb pixel, QColor colour, int tolerance) {
    return std::abs(qRed(pixel) - colour.red()) <= tolerance && std::abs(qGreen(pixel) - colour.green()) <= tolerance
           && std::abs(qBlue(pixel) - colour.blue()) <= tolerance;
}

// The result of the save is ignored: a picture that cannot be written does not fail a test.
void keep(const QImage& image, const char* name) { image.save(QString(MIRELK_GUI_OUTPUT) + "/" + name + ".png"); }

// The main window with the pages shown (the login page hidden).
struct ShownMainWindow {
    gui_test::WindowRun run;
    QQuickWindow* window = nullptr;

    // Has to succeed before `window` is used, which is null until then. A missing login page is no
    // failure; there is just nothing to hide.
    bool ready() {
        window = run.window();
        if (!window || !run.shown()) return false;
        if (QQuickItem* login = item(window, "loginPage")) login->setVisible(false);
        return true;
    }
};

} // namespace

class ShellOverlays : public gui_test::ManagedDisplayStoreTest {};

TEST_F(ShellOverlays, ErrorBannerOverTheMainWindow) {
    ShownMainWindow main;
    ASSERT_TRUE(main.ready());
    QQuickItem* banner = item(main.window, "notificationToolTip");
    ASSERT_NE(banner, nullptr);
    // The arguments travel as QVariant because that is how a QML function's untyped parameters
    // appear to invokeMethod; with other types the call finds no match and returns false.
    ASSERT_TRUE(QMetaObject::invokeMethod(banner, "showMessage", Q_ARG(QVariant, QStringLiteral("Failed to export file: disk full")),
                                          Q_ARG(QVariant, 7), Q_ARG(QVariant, QString())));
    ASSERT_TRUE(banner->isVisible());
    const QRect area = sceneRect(banner);
    EXPECT_EQ(area.y(), 0);
    QImage image;
    // The red border along the panel's top edge, and its line of text drawn.
    const QRect text = sceneRect(item(main.window, "messageLine"));
    // An expectation, not an assertion: on a timeout the test goes on and still keeps the last
    // grabbed picture, which shows what was drawn instead.
    EXPECT_TRUE(spinUntil([&] {
        image = main.window->grabWindow();
        return near(image.pixel(area.center().x(), area.top()), QColor("#45283D"), 24)
               && gui_test::notBlank(image, text, QColor("#0D0A20"));
    }, 15000));
    keep(image, "error_banner_over_main_window");
    EXPECT_TRUE(main.run.warnings().isEmpty()) << main.run.warnings().join("\n").toStdString();
}

TEST_F(ShellOverlays, QuitDialogOnTheDimmedWindow) {
    ShownMainWindow main;
    ASSERT_TRUE(main.ready());
    const QPoint aside(20, main.window->height() - 20);
    QImage before;
    // The undimmed reference has to be grabbed before the dialog opens, since the later check
    // compares the same pixel in both pictures.
    ASSERT_TRUE(spinUntil([&] {
        before = main.window->grabWindow();
        return !before.isNull();
    }));
    QObject* dialog = main.window->findChild<QObject*>(QStringLiteral("quitVpnBox"));
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(dialog, "open"));
    ASSERT_TRUE(spinUntil([&] { return dialog->property("opened").toBool(); }, 10000));
    QQuickItem* mascot = item(main.window, "mascot");
    QQuickItem* card = item(main.window, "card");
    ASSERT_NE(mascot, nullptr);
    ASSERT_NE(card, nullptr);
    const QRect mascotArea = sceneRect(mascot);
    const QRect cardArea = sceneRect(card);
    EXPECT_EQ(cardArea.size(), QSize(430, 124));
    EXPECT_LT(mascotArea.top(), cardArea.top() - 30) << "the mascot rises over the card";
    QImage image;
    EXPECT_TRUE(spinUntil([&] {
        image = main.window->grabWindow();
        // Dimmed beside the dialog; the mascot drawn above the card's edge.
        const QRect above(mascotArea.left(), mascotArea.top(), mascotArea.width(), cardArea.top() - mascotArea.top());
        // The strip runs from the mascot's top down to the card's top, over 30 px if the check
        // above held. Its reference colour comes from the same picture, 40 px right of the strip,
        // because the dimmed background is no fixed colour.
        return brightness(image.pixel(aside)) < brightness(before.pixel(aside))
               && gui_test::notBlank(image, above, image.pixel(above.right() + 40, above.top() + 2));
    }, 15000));
    keep(image, "quit_dialog_on_dimmed_window");
    EXPECT_TRUE(main.run.warnings().isEmpty()) << main.run.warnings().join("\n").toStdString();
}

TEST_F(ShellOverlays, UpdatePageWithAVersion) {
    ShownMainWindow main;
    ASSERT_TRUE(main.ready());
    QQuickItem* updater = item(main.window, "updater");
    ASSERT_NE(updater, nullptr);
    // The result of setProperty is not checked; a version that does not reach the page shows up in
    // the title's text below.
    updater->setProperty("version", QStringLiteral("0.6.0"));
    updater->setVisible(true);
    QQuickItem* title = item(main.window, "updaterTitle");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->property("text").toString(), QStringLiteral("Update required<br>to version <b>0.6.0</b>"));
    const QRect titleArea = sceneRect(title);
    const QRect buttonArea = sceneRect(item(main.window, "updateNewVersionBtn"));
    EXPECT_EQ(buttonArea.size(), QSize(170, 60));
    QImage image;
    EXPECT_TRUE(spinUntil([&] {
        image = main.window->grabWindow();
        return gui_test::notBlank(image, titleArea, QColor("#0D0A20"))
               && gui_test::notBlank(image, buttonArea, QColor("#0D0A20"));
    }, 15000));
    keep(image, "update_page_with_version");
    EXPECT_TRUE(main.run.warnings().isEmpty()) << main.run.warnings().join("\n").toStdString();
}
