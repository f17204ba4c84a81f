// The shared controls' sheet under the tests' X server, in the dark and the
// light theme: text fields, check boxes, square, back and push buttons, each
// at rest and pressed. The pictures are kept in gui_output for a person to
// look at.

#include <algorithm>
#include <memory>
#include <vector>

#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QTest>
#include <QUrl>
#include <QVariant>

#include <gtest/gtest.h>

#include "SRC/client/gui_startup.h"
#include "gui_harness.h"

namespace {

QRect rectOf(QQuickItem* item) {
    const QPointF origin = item->mapToScene(QPointF(0, 0));
    return QRect(origin.toPoint(), QSize(qRound(item->width()), qRound(item->height())));
}

QImage scaledRect(const QImage& image, const QRect& rect) {
    const qreal ratio = image.devicePixelRatio();
    return image.copy(QRect((rect.topLeft() * ratio), rect.size() * ratio));
}

} // namespace

TEST(ControlSheet, EveryControlAtRestAndPressedInBothThemes) {
    if (!gui_test::xAvailable()) GTEST_SKIP() << "no X server of the tests";
    QQmlEngine engine;
    std::string error;
    const std::unique_ptr<QQuickWindow> sheet = gui_test::loadSheet(engine, "ControlSheet.qml", error);
    ASSERT_TRUE(sheet) << error;
    QQuickWindow* window = sheet.get();
    const std::vector<QQuickItem*> pressed = [&] {
        std::vector<QQuickItem*> items;
        for (QQuickItem* item : window->findChildren<QQuickItem*>())
            if (item->property("pressedSample").toBool()) items.push_back(item);
        return items;
    }();
    ASSERT_GE(pressed.size(), 6u) << "square, back and push buttons to press";
    auto* captioned = window->findChild<QQuickItem*>(QStringLiteral("captionedField"));
    ASSERT_NE(captioned, nullptr);

    for (const bool dark : {true, false}) {
        QMetaObject::invokeMethod(window, "setDarkTheme", Q_ARG(QVariant, dark));
        ASSERT_TRUE(gui_test::drawFrame(window));
        // Each pressed sample is drawn while the mouse holds it, then laid
        // over the picture at its place.
        std::vector<std::pair<QRect, QImage>> held;
        for (QQuickItem* item : pressed) {
            const QRect rect = rectOf(item);
            // Near the left end: a back button lights only its chevron.
            const QPoint point(rect.left() + std::min(rect.width(), 50) / 2, rect.center().y());
            QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, point);
            ASSERT_TRUE(gui_test::drawFrame(window));
            held.emplace_back(rect, scaledRect(window->grabWindow(), rect));
            QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, point);
            ASSERT_TRUE(gui_test::drawFrame(window));
        }
        QImage image = window->grabWindow();
        const QImage atRest = image;
        {
            QPainter painter(&image);
            for (const auto& [rect, picture] : held) {
                painter.drawImage(QRectF(rect), picture);
                EXPECT_NE(picture, scaledRect(atRest, rect)) << "a pressed sample looks pressed";
            }
        }
        const QString file = (QString(MIRELK_GUI_OUTPUT) + "/control_sheet_%1.png").arg(dark ? "dark" : "light");
        EXPECT_TRUE(image.save(file));
        const QColor background = dark ? QColor("#0D0A20") : QColor("#E3EDF2");
        const QColor border = dark ? QColor("#3C394E") : QColor("#1B2631");
        EXPECT_TRUE(gui_test::notBlank(image, QRect(0, 0, 1000, 760), background)) << (dark ? "dark" : "light");

        // The caption's gap: along the border line under the caption no
        // pixel has the border's colour, and its two ends (4 px beside the
        // text) have the background's.
        auto* gap = captioned->findChild<QQuickItem*>(QStringLiteral("caption"));
        ASSERT_NE(gap, nullptr);
        const QRect field = rectOf(captioned);
        const QRect strip = rectOf(gap);
        const qreal ratio = atRest.devicePixelRatio();
        const int line = qRound(field.top() * ratio);
        for (int x = qRound((strip.left() + 1) * ratio); x < qRound((strip.right() - 1) * ratio); ++x)
            EXPECT_NE(atRest.pixelColor(x, line).rgb(), border.rgb()) << "border colour in the gap at " << x;
        for (const int x : {strip.left() + 2, strip.right() - 1})
            EXPECT_EQ(atRest.pixelColor(qRound(x * ratio), line).rgb(), background.rgb())
                << "gap end at " << x << (dark ? " dark" : " light");
        EXPECT_EQ(atRest.pixelColor(qRound((strip.right() + 6) * ratio), line).rgb(), border.rgb())
            << "the border goes on after the gap";
    }
    QMetaObject::invokeMethod(window, "setDarkTheme", Q_ARG(QVariant, true));
}
