// The gradient, outline and glass buttons and both backdrops under the tests'
// X server, in the dark and the light theme: the page on the left, the same
// page frosted on the right with a dialog over it. The pictures are kept in
// gui_output for a person to look at.

#include <cstdlib>
#include <memory>

#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <gtest/gtest.h>

#include "SRC/client/gui_startup.h"
#include "gui_harness.h"

namespace {

// The mean difference between horizontal neighbours: how sharp an area is.
double localContrast(const QImage& image, const QRect& area) {
    double sum = 0;
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x < area.right(); ++x) {
            const QColor a = image.pixelColor(x, y);
            const QColor b = image.pixelColor(x + 1, y);
            sum += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
            ++count;
        }
    return count ? sum / count : 0;
}

} // namespace

TEST(BackdropSheet, ButtonsAndBackdropsInBothThemes) {
    if (!gui_test::xAvailable()) GTEST_SKIP() << "no X server of the tests";
    QQmlEngine engine;
    std::string error;
    const std::unique_ptr<QQuickWindow> sheet = gui_test::loadSheet(engine, "BackdropSheet.qml", error);
    ASSERT_TRUE(sheet) << error;
    QQuickWindow* window = sheet.get();
    auto* stripes = window->findChild<QQuickItem*>(QStringLiteral("stripes"));
    ASSERT_NE(stripes, nullptr);

    for (const bool dark : {true, false}) {
        QMetaObject::invokeMethod(window, "setDarkTheme", Q_ARG(QVariant, dark));
        ASSERT_TRUE(gui_test::drawFrame(window));
        ASSERT_TRUE(gui_test::drawFrame(window));
        const QImage image = window->grabWindow();
        const QString file = (QString(MIRELK_GUI_OUTPUT) + "/backdrop_sheet_%1.png").arg(dark ? "dark" : "light");
        EXPECT_TRUE(image.save(file));
        const QColor background = dark ? QColor("#0D0A20") : QColor("#E3EDF2");
        EXPECT_TRUE(gui_test::notBlank(image, QRect(0, 0, 600, 800), background)) << (dark ? "dark" : "light");
        EXPECT_TRUE(gui_test::notBlank(image, QRect(600, 0, 600, 800), background)) << "the frosted half";

        // The stripes on the page and the same place in the frosted copy
        // (the backdrop shows the 600 px page at its own size, 600 px on).
        const qreal ratio = image.devicePixelRatio();
        const QPointF origin = stripes->mapToScene(QPointF(0, 0));
        const QRect sharpArea(qRound(origin.x() * ratio), qRound(origin.y() * ratio),
                              qRound(stripes->width() * ratio), qRound(stripes->height() * ratio));
        const QRect frostedArea = sharpArea.translated(qRound(600 * ratio), 0);
        const double sharp = localContrast(image, sharpArea);
        const double frosted = localContrast(image, frostedArea);
        EXPECT_GT(sharp, 3.0) << (dark ? "dark" : "light");
        EXPECT_LT(frosted, sharp / 4) << "frosted " << frosted << " against " << sharp;
    }
    QMetaObject::invokeMethod(window, "setDarkTheme", Q_ARG(QVariant, true));
}
