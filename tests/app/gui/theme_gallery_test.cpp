// The theme gallery under the tests' X server: every glyph and every palette
// swatch drawn in the dark and the light theme. The pictures are kept in
// gui_output for a person to look at.

#include <memory>

#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <gtest/gtest.h>

#include "SRC/client/gui_startup.h"
#include "gui_harness.h"

namespace {

QImage cell(const QImage& image, QQuickWindow* window, int index) {
    const int size = window->property("cellSize").toInt();
    return gui_test::gridCell(image, window->property("margin").toInt(), size, size,
                              window->property("columns").toInt(), index);
}

} // namespace

TEST(ThemeGallery, EverySwatchAndGlyphInBothThemes) {
    if (!gui_test::xAvailable()) GTEST_SKIP() << "no X server of the tests";
    GuiStartup::registerTypes();
    QQmlEngine engine;
    const QString gallery = QString(MIRELK_SOURCE_DIR) + "/tests/app/gui/ThemeGallery.qml";
    QQmlComponent component(&engine, QUrl::fromLocalFile(gallery));
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    auto* window = qobject_cast<QQuickWindow*>(object.get());
    ASSERT_NE(window, nullptr);
    const int glyphs = window->property("glyphCount").toInt();
    EXPECT_EQ(glyphs, 114);

    for (const bool dark : {true, false}) {
        QMetaObject::invokeMethod(window, "setDarkTheme", Q_ARG(QVariant, dark));
        // Two frames after the change, the first of which may have been under
        // way before it. Each is asked for: the first theme is the one the
        // window opened in, which changes nothing that would draw again.
        const int before = window->property("framesDrawn").toInt();
        ASSERT_TRUE(gui_test::spinUntil([&] {
            window->update();
            return window->property("framesDrawn").toInt() > before + 1;
        }));
        const QImage image = window->grabWindow();
        const QString file = (QString(MIRELK_GUI_OUTPUT) + "/theme_gallery_%1.png").arg(dark ? "dark" : "light");
        EXPECT_TRUE(image.save(file));
        const QColor background = dark ? QColor("#0D0A20") : QColor("#E3EDF2");
        EXPECT_TRUE(gui_test::notBlank(image, QRect(0, 0, 1280, 800), background)) << (dark ? "dark" : "light");
        EXPECT_EQ(image.pixelColor(2, 2).rgb(), background.rgb()) << "the window takes the palette's background";

        const QImage empty = cell(image, window, glyphs);
        for (int i = 0; i < glyphs; ++i)
            EXPECT_NE(cell(image, window, i), empty) << "glyph cell " << i << (dark ? " dark" : " light");
    }
    QMetaObject::invokeMethod(window, "setDarkTheme", Q_ARG(QVariant, true));
}
