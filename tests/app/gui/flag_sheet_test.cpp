// Every flag picture with its name under the tests' X server, for a person to
// look at; the picture is kept in gui_output.

#include <memory>

#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QString>
#include <QUrl>

#include <gtest/gtest.h>

#include "SRC/client/gui_startup.h"
#include "gui_harness.h"

namespace {

// Loads the flag sheet in a QML window, waits until its pictures are loaded and drawn, then saves
// one grab and checks it cell by cell. The grid's measures are read from the window's own
// properties, so the cells follow the sheet's layout. A flag counts as drawn when its cell differs
// from the unused one after the last flag.
QImage cell(const QImage& image, QQuickWindow* window, int index) {
    return gui_test::gridCell(image, window->property("margin").toInt(), window->property("cellWidth").toInt(),
                              window->property("cellHeight").toInt(), window->property("columns").toInt(), index);
}

} // namespace

TEST(FlagSheet, EveryFlagWithItsName) {
    if (!gui_test::xAvailable()) GTEST_SKIP() << "no X server of the tests";
    GuiStartup::registerTypes();
    QQmlEngine engine;
    QQmlComponent component(&engine, QUrl::fromLocalFile(QString(MIRELK_SOURCE_DIR) + "/tests/app/gui/FlagSheet.qml"));
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    auto* window = qobject_cast<QQuickWindow*>(object.get());
    ASSERT_NE(window, nullptr);
    const int flags = window->property("flagCount").toInt();
    EXPECT_EQ(flags, 260);
    ASSERT_TRUE(gui_test::spinUntil([&] { return window->property("loaded").toBool(); }));
    const int before = window->property("framesDrawn").toInt();
    // Two further frames, so 5 waits for 7: one already under way when loading ended may lack the
    // last pictures.
    ASSERT_TRUE(gui_test::spinUntil([&] { return window->property("framesDrawn").toInt() > before + 1; }));

    const QImage image = window->grabWindow();
    EXPECT_TRUE(image.save(QString(MIRELK_GUI_OUTPUT) + "/flag_sheet.png"));
    const QColor background("#1d2230");
    EXPECT_TRUE(gui_test::notBlank(image, QRect(0, 0, 1280, 800), background));
    // Indices start at 0, so with 260 flags cell 260 is the first without one; it must lie inside
    // the picture.
    const QImage empty = cell(image, window, flags);
    for (int i = 0; i < flags; ++i) EXPECT_NE(cell(image, window, i), empty) << "flag cell " << i;
}
