// The onboarding hint panel and the tutorial tooltip under the tests' X
// server: the panel with and without a description on a dimmed harness
// page with its vertical or horizontal connector, and the tooltip on a
// desktop page, on a phone-wide page and with the wallet's two offers. The
// pictures are kept in gui_output for a person to look at.

#include <memory>
#include <set>
#include <string>

#include <QColor>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

#include "gui_harness.h"

namespace {

// Loads a QML harness window and drives it through named display states, then checks the result by
// item geometry and by colours read from grabbed pictures. A test calls show() to switch state and
// draw, looks items up afresh with named(), and passes their scene areas to the picture and colour
// helpers. Tooltip states also go through settledTooltip(), since measuring during the show
// animation would give passing values. The window and its engine belong to the fixture, so state
// carries over between show() calls within one test but not between tests.
QQuickItem* named(QQuickWindow* window, const char* name) {
    for (QQuickItem* item : window->findChildren<QQuickItem*>(QString::fromLatin1(name)))
        if (item->isVisible()) return item;
    return nullptr;
}

// Rounds outwards to whole pixels, so an item at a fractional position keeps its edge pixels. The
// result is in logical scene units, not image pixels.
QRect areaOf(QQuickItem* item) { return item->mapRectToScene(item->boundingRect()).toAlignedRect(); }

// Takes a logical scene point and scales it to the image: at a ratio of 2, (110, 60) reads image
// pixel (220, 120).
QColor pixelAt(const QImage& image, QPointF point) {
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(qRound(point.x() * ratio), qRound(point.y() * ratio));
}

// How many different colours the area holds (up to `enough`).
int coloursIn(const QImage& image, const QRect& area, int enough = 12) {
    // Samples every second pixel both ways and stops once `enough` colours are found, so the
    // result is a lower bound capped at 12 by default. A threshold in a test must not exceed that
    // cap. The area is not clipped, so it has to lie inside the image.
    std::set<QRgb> colours;
    const qreal ratio = image.devicePixelRatio();
    const QRect scaled(area.topLeft() * ratio, area.size() * ratio);
    for (int y = scaled.top(); y <= scaled.bottom() && int(colours.size()) < enough; y += 2)
        for (int x = scaled.left(); x <= scaled.right() && int(colours.size()) < enough; x += 2)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

class OnboardingSheet : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip here leaves m_sheet null, and TearDown still runs, hence its check.
        if (!gui_test::xAvailable()) GTEST_SKIP() << "no X server of the tests";
        std::string error;
        m_sheet = gui_test::loadSheet(m_engine, "OnboardingSheet.qml", error);
        ASSERT_TRUE(m_sheet) << error;
        window()->resize(1000, 700);
        ASSERT_TRUE(gui_test::spinUntil([&] { return window()->width() == 1000 && window()->isExposed(); }));
    }
    void TearDown() override {
        if (m_sheet) QMetaObject::invokeMethod(window(), "setDarkTheme", Q_ARG(QVariant, true));
    }
    QQuickWindow* window() const { return m_sheet.get(); }
    // The call runs at once on this thread, so the state is already set when the two frames are
    // drawn.
    void show(const char* state) {
        QMetaObject::invokeMethod(window(), "show", Q_ARG(QVariant, QString::fromLatin1(state)));
        EXPECT_TRUE(gui_test::drawFrame(window()));
        EXPECT_TRUE(gui_test::drawFrame(window()));
    }
    // The tooltip once its show animation has settled.
    QQuickItem* settledTooltip() {
        QQuickItem* tooltip = named(window(), "sheetTooltip");
        if (!tooltip) return nullptr;
        // Scale matters as well as opacity: areaOf() maps through it, so a tooltip still growing
        // would give too small an area.
        EXPECT_TRUE(gui_test::spinUntil([&] {
            return tooltip->opacity() == 1.0 && tooltip->scale() == 1.0;
        }, 20000)) << "the show animation ends";
        EXPECT_TRUE(gui_test::drawFrame(window()));
        return tooltip;
    }

    // Declared before m_sheet so that it is destroyed after the window that uses it.
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_sheet;
};

TEST_F(OnboardingSheet, PanelWithAndWithoutDescriptionAndItsConnectors) {
    for (const bool dark : {true, false}) {
        QMetaObject::invokeMethod(window(), "setDarkTheme", Q_ARG(QVariant, dark));
        const std::string theme = dark ? "dark" : "light";

        show("vertical");
        QQuickItem* holder = named(window(), "panelHolder");
        ASSERT_NE(holder, nullptr);
        // Kept as a number because the next state changes the holder's height.
        const qreal withDescription = holder->height();
        QImage image = gui_test::keepPicture(window(), ("onboarding_panel_description_" + theme).c_str(), areaOf(holder));
        EXPECT_GE(coloursIn(image, areaOf(holder)), 4) << "title, texts, rule and button on the card";
        // The page outside the raised parts is dimmed: darker than the
        // window's background beside it.
        const QColor dimmed = pixelAt(image, QPointF(110, 60));
        const QColor background = window()->color();
        EXPECT_LT(dimmed.lightness(), background.lightness()) << theme;
        // The connector's dashes, in the tour colour, above the panel's middle.
        QQuickItem* connector = named(window(), "verticalConnector");
        ASSERT_NE(connector, nullptr);
        // Two units down falls inside the first dash; four further, at 6, falls in the gap. The
        // match is exact, so the point must avoid blended edges.
        const QPointF dash = connector->mapToScene(QPointF(170, 2));
        EXPECT_EQ(pixelAt(image, dash).rgb(), QColor("#767A9A").rgb()) << theme;
        EXPECT_NE(pixelAt(image, dash + QPointF(0, 4)).rgb(), QColor("#767A9A").rgb()) << "a gap after the dash";

        show("noDescription");
        holder = named(window(), "panelHolder");
        ASSERT_NE(holder, nullptr);
        EXPECT_LT(holder->height(), withDescription) << "the holder shrinks without the description";
        gui_test::keepPicture(window(), ("onboarding_panel_no_description_" + theme).c_str(), areaOf(holder));

        show("horizontal");
        QQuickItem* side = named(window(), "sidePanelHolder");
        QQuickItem* line = named(window(), "horizontalConnector");
        ASSERT_NE(side, nullptr);
        ASSERT_NE(line, nullptr);
        image = gui_test::keepPicture(window(), ("onboarding_panel_horizontal_" + theme).c_str(), areaOf(side));
        // The run's last dash ends at the panel's left edge.
        const QPointF last = side->mapToScene(QPointF(-2, side->height() / 2));
        // The column comes from the panel, two units left of its edge, and the row from the
        // connector, one unit below its top.
        EXPECT_EQ(pixelAt(image, QPointF(last.x(), line->mapToScene(QPointF(0, 1)).y())).rgb(), QColor("#767A9A").rgb());
    }
}

TEST_F(OnboardingSheet, TooltipOnDesktopOnMobileAndWithTwoOffers) {
    show("tooltipDesktop");
    QQuickItem* tooltip = settledTooltip();
    ASSERT_NE(tooltip, nullptr);
    EXPECT_EQ(tooltip->width(), 330);
    QImage image = gui_test::keepPicture(window(), "tutorial_tooltip_desktop", areaOf(tooltip));
    QQuickItem* picture = named(window(), "tutorialIllustration");
    ASSERT_NE(picture, nullptr);
    EXPECT_GE(coloursIn(image, areaOf(picture)), 8) << "the illustration is drawn";
    const qreal desktopHeight = tooltip->height();

    show("tooltipMobile");
    tooltip = settledTooltip();
    ASSERT_NE(tooltip, nullptr);
    // 358, which differs from the desktop's 330, so a width left over from the state before would
    // fail here.
    EXPECT_EQ(tooltip->width(), 390 - 32);
    image = gui_test::keepPicture(window(), "tutorial_tooltip_mobile", areaOf(tooltip));
    EXPECT_GE(coloursIn(image, areaOf(named(window(), "tutorialIllustration"))), 8);

    // Shown after the phone-wide state on purpose: the width check below needs that change to have
    // happened first.
    show("tooltipWallet");
    tooltip = settledTooltip();
    ASSERT_NE(tooltip, nullptr);
    EXPECT_GT(tooltip->height(), desktopHeight) << "two offers";
    EXPECT_EQ(tooltip->width(), 330) << "the desktop width again after the phone-wide page";
    QQuickItem* rule = named(window(), "offerRule");
    ASSERT_NE(rule, nullptr);
    image = gui_test::keepPicture(window(), "tutorial_tooltip_wallet", areaOf(tooltip));
    EXPECT_EQ(pixelAt(image, rule->mapToScene(QPointF(rule->width() / 2, 0))).rgb(), QColor("#302F41").rgb());
}

} // namespace
