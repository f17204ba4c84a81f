/*
 * Checks the SVG text renderQrSvg makes from a matrix and a style at three levels: the number and
 * path helpers as exact strings, the document as a parsed list of elements, and the drawn picture
 * through a decoder. elements() is the parser behind the document tests; moduleD() takes the
 * module path from its list and squares() turns that path back into grid positions. Those are held
 * against expectedDrawn(), which repeats the rule for drawn modules, so a change to that rule in
 * the renderer has to be made here as well.
 */
#include <cmath>
#include <set>
#include <utility>

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include "SRC/qr/qr_svg_renderer.h"
#include "support/qr_decode.h"

namespace {

// Sets colours only. The shape values stay at the defaults of QrStyle, and the exact numbers
// expected below depend on those.
QrStyle walletStyle() {
    QrStyle style;
    style.foreground = style.foregroundEnd = style.eyeOuter = style.eyeInner = style.logoPlate = QColor("#0D0A20");
    style.background = style.logoColor = QColor("#D9E3E5");
    return style;
}

struct Element {
    QString name;
    QXmlStreamAttributes attributes;
    // Nesting level, 0 for the root element.
    int depth;
};

std::vector<Element> elements(const QString& svg) {
    std::vector<Element> out;
    QXmlStreamReader reader(svg);
    int depth = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        // The element gets the depth before it is raised, so its children are one deeper. A
        // self-closing element also yields an end token, which keeps the count balanced.
        if (reader.isStartElement()) out.push_back({reader.name().toString(), reader.attributes(), depth++});
        if (reader.isEndElement()) --depth;
    }
    // Malformed XML ends the loop as well; the test then fails here, but the elements read so far
    // are still returned.
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return out;
}

QString moduleD(const QString& svg) {
    for (const Element& e : elements(svg))
        if (e.name == QLatin1String("path") && e.attributes.value(QLatin1String("fill-rule")) == QLatin1String("nonzero"))
            return e.attributes.value(QLatin1String("d")).toString();
    return {};
}

// The module squares of a path: (row, column) with the count of their arcs.
std::map<std::pair<int, int>, int> squares(const QString& d, int quiet, double scale) {
    std::map<std::pair<int, int>, int> out;
    // A module smaller than its cell is centred in it, so at scale 0.6 it starts 0.2 inside the
    // cell.
    const double inset = (1.0 - scale) / 2.0;
    static const QRegularExpression start(QStringLiteral("^M([-0-9.]+) ([-0-9.]+)"));
    // Relies on each module being a subpath of its own that begins with M. The split removes that
    // letter, so it is put back for the pattern.
    for (const QString& piece : d.split(QLatin1Char('M'), Qt::SkipEmptyParts)) {
        const auto match = start.match(QLatin1Char('M') + piece);
        EXPECT_TRUE(match.hasMatch());
        const double x = match.captured(1).toDouble();
        const double y = match.captured(2).toDouble();
        // The path starts on the top edge, so y gives the row by rounding.
        const int row = static_cast<int>(std::lround(y - quiet - inset));
        // x starts to the right of the left edge by the corner radius, at most half a module, so
        // it is floored: column 2 with quiet zone 4 and radius 0.5 starts at 6.5, and 2.5 becomes
        // 2. The small term catches values just below a whole number.
        const int column = static_cast<int>(std::floor(x - quiet - inset + 1e-6));
        // Each rounded corner is one arc command, and a square corner has none.
        out[{row, column}] = static_cast<int>(piece.count(QLatin1Char('A')));
    }
    return out;
}

// The three corner areas of seven by seven modules, which are drawn as eyes and must not appear in
// the module path.
bool inFinder(int row, int column, int n) {
    return (row < 7 && column < 7) || (row < 7 && column >= n - 7) || (row >= n - 7 && column < 7);
}

// The drawn-module rule, written out again independently of the renderer.
bool expectedDrawn(const QrMatrix& m, const QrStyle& style, int row, int column) {
    const int n = m.size;
    // Places outside the matrix count as not drawn, so callers can ask for neighbours at the
    // border without a check.
    if (row < 0 || column < 0 || row >= n || column >= n || inFinder(row, column, n) || !m.dark(row, column))
        return false;
    if (!style.showLogo) return true;
    const double q = std::max(style.quietZone, 0);
    const double c = n / 2.0 + q;
    // Half the side of the logo plate: the bounded logo size, enlarged by the padding.
    const double half = (style.logoPadding + 1) * n * std::clamp(style.logoScale, 0.05, 0.28) / 2;
    // A module is left out as soon as its cell touches the plate, hence the extra half module.
    // With 21 modules, scale 0.22 and padding 0.13 half is 2.61, so centres up to 3.11 away go: a
    // gap of seven by seven modules.
    return !(std::abs(row + q + 0.5 - c) <= half + 0.5 && std::abs(column + q + 0.5 - c) <= half + 0.5);
}

QImage rasterise(const QString& svg, int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and what the drawing leaves uncovered must stay
    // transparent.
    image.fill(Qt::transparent);
    QSvgRenderer renderer(svg.toUtf8());
    EXPECT_TRUE(renderer.isValid());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, side, side));
    return image;
}

} // namespace

TEST(QrSvgRenderer, EmptyMatrixGivesEmptyText) {
    EXPECT_TRUE(renderQrSvg(QrMatrix(), walletStyle()).isEmpty());
}

TEST(QrSvgRenderer, SvgNumberTable) {
    const std::pair<double, const char*> cases[] = {
        {2.5, "2.5"},  {3.0, "3"},     {10.0, "10"},  {1.595, "1.595"}, {0.0004, "0"},
        {12.3456, "12.346"}, {100.0, "100"}, {-1.5, "-1.5"}, {0.1, "0.1"}, {0.0, "0"},
    };
    // Numbers are rounded to three decimals and lose trailing zeros of the fraction only: 12.3456
    // becomes 12.346, while 10 and 100 stay whole.
    for (const auto& [value, text] : cases) EXPECT_EQ(svgNumber(value).toStdString(), text) << value;
}

TEST(QrSvgRenderer, RoundedRectPathCommands) {
    // The radii go clockwise from the top left corner. The path starts after that corner, at 1 +
    // 0.5, and a radius of 0 leaves out the arc.
    EXPECT_EQ(roundedRectPath(1, 2, 3, 4, {0.5, 0, 0.25, 0}).toStdString(),
              "M1.5 2H4V5.75A0.25 0.25 0 0 1 3.75 6H1V2.5A0.5 0.5 0 0 1 1.5 2Z");
    EXPECT_EQ(roundedRectPath(0, 0, 1, 1, {0, 0, 0, 0}).toStdString(), "M0 0H1V1H0V0Z");
}

TEST(QrSvgRenderer, DocumentRootCardAndElementOrder) {
    const QrMatrix m = encodeQr(QStringLiteral("root"), 1);
    ASSERT_EQ(m.size, 21);
    for (const bool gradient : {false, true}) {
        SCOPED_TRACE(gradient ? "gradient" : "plain");
        QrStyle style = walletStyle();
        style.gradient = gradient;
        style.foregroundEnd = QColor("#243063");
        const QString svg = renderQrSvg(m, style);
        const auto all = elements(svg);
        QStringList names;
        for (const Element& e : all) names << e.name;
        QStringList expected{"svg", "defs"};
        if (gradient) expected << "linearGradient" << "stop" << "stop";
        // SVG paints in document order, so the card must come first and the logo plate must follow
        // the modules, with the logo itself on top.
        expected << "rect" << "path" << "path" << "path" << "rect" << "g";
        for (int i = 0; i < 6; ++i) expected << "path";
        EXPECT_EQ(names, expected);

        const auto& root = all.front().attributes;
        // 12 pixels for each of 29 units, which are the 21 modules and a quiet zone of 4 on both
        // sides.
        EXPECT_EQ(root.value("width"), QLatin1String("348"));
        EXPECT_EQ(root.value("height"), QLatin1String("348"));
        EXPECT_EQ(root.value("viewBox"), QLatin1String("0 0 29 29"));
        EXPECT_EQ(root.value("shape-rendering"), QLatin1String("geometricPrecision"));
        EXPECT_TRUE(svg.startsWith(QLatin1String("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"348\"")));
        // The gradient and its two stops come before the card and move every later index by three.
        const Element& card = all[gradient ? 5 : 2];
        // 0.055 * 29 = 1.595.
        EXPECT_EQ(card.attributes.value("rx"), QLatin1String("1.595"));
        EXPECT_EQ(card.attributes.value("fill"), QLatin1String("#d9e3e5"));
        const Element& modules = all[gradient ? 6 : 3];
        EXPECT_EQ(modules.attributes.value("fill"), gradient ? QLatin1String("url(#qrGrad)") : QLatin1String("#0d0a20"));
        if (gradient) {
            EXPECT_EQ(all[2].attributes.value("id"), QLatin1String("qrGrad"));
            EXPECT_EQ(all[4].attributes.value("stop-color"), QLatin1String("#243063"));
        }
    }
    EXPECT_TRUE(renderQrSvg(m, walletStyle(), 500).contains(QLatin1String("width=\"500\" height=\"500\"")));
}

TEST(QrSvgRenderer, ModulePathFollowsTheDrawnModuleRule) {
    const QrMatrix m = encodeQr(QStringLiteral("kelt://468faf2f1be6504a9a26f7f027f7e43380b0d77d?amount=12.5"), 3);
    struct Case {
        bool logo;
        bool merge;
        double radius;
        double scale;
        // The scale the renderer really uses; it differs from `scale` only in the last row, where
        // 0.1 is raised to 0.2.
        double drawnScale;
    };
    const Case cases[] = {
        {true, true, 0.5, 1.0, 1.0},  {false, true, 0.5, 1.0, 1.0}, {true, false, 0.5, 1.0, 1.0},
        {true, true, 0.0, 1.0, 1.0},  {false, false, 0.3, 0.6, 0.6}, {true, true, 0.5, 0.1, 0.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "logo " << c.logo << " merge " << c.merge << " radius " << c.radius
                                        << " scale " << c.scale);
        QrStyle style = walletStyle();
        style.showLogo = c.logo;
        style.merge = c.merge;
        style.moduleRadius = c.radius;
        style.moduleScale = c.scale;
        const QString d = moduleD(renderQrSvg(m, style));
        const auto drawn = squares(d, style.quietZone, c.drawnScale);

        std::map<std::pair<int, int>, int> expected;
        for (int row = 0; row < m.size; ++row)
            for (int column = 0; column < m.size; ++column) {
                if (!expectedDrawn(m, style, row, column)) continue;
                int arcs = 0;
                if (c.radius > 0) {
                    // With merge off no neighbour counts, so every module keeps its four arcs.
                    const auto at = [&](int r, int col) { return c.merge && expectedDrawn(m, style, r, col); };
                    const bool up = at(row - 1, column), down = at(row + 1, column);
                    const bool left = at(row, column - 1), right = at(row, column + 1);
                    // A corner is rounded only when neither neighbour beside it is drawn. A module
                    // with a neighbour on the right alone keeps its two left corners round, which
                    // makes 2 arcs.
                    arcs = !(up || left) + !(up || right) + !(down || right) + !(down || left);
                }
                expected[{row, column}] = arcs;
            }
        EXPECT_EQ(drawn, expected);
        if (c.radius == 0) {
            EXPECT_FALSE(d.contains(QLatin1Char('A')));
        }
        // The drawn side is the scale, at least 0.2.
        if (c.radius == 0 || !c.merge) {
            static const QRegularExpression first(QStringLiteral("^M([0-9.]+) [0-9.]+H([0-9.]+)"));
            const auto match = first.match(d);
            ASSERT_TRUE(match.hasMatch());
            const double rounded = c.radius * c.drawnScale;
            // The H command covers the top edge without its corners, so both radii are added
            // again: at radius 0.3 and scale 0.6 that is 0.24 + 2 * 0.18 = 0.6. The tolerance
            // allows for numbers written with three decimals.
            EXPECT_NEAR(match.captured(2).toDouble() - match.captured(1).toDouble() + 2 * rounded, c.drawnScale, 2e-3);
        }
    }
}

TEST(QrSvgRenderer, LogoPlateAndGroup) {
    const QrMatrix m = encodeQr(QStringLiteral("logo"), 2); // 21 modules
    QrStyle style = walletStyle();
    const auto all = elements(renderQrSvg(m, style));
    const Element& plate = all[6];
    ASSERT_EQ(plate.name, QLatin1String("rect"));
    // The logo is 4.62 units wide and its plate 5.2206. Both are centred on 14.5, the middle of
    // the 29 units, so the plate starts at 11.89.
    const double logo = 21 * 0.22;
    const double side = logo * 1.13;
    EXPECT_EQ(plate.attributes.value("width").toString(), svgNumber(side));
    EXPECT_EQ(plate.attributes.value("x").toString(), svgNumber(14.5 - side / 2));
    EXPECT_EQ(plate.attributes.value("rx").toString(), svgNumber(side * 0.3));
    // The mark is drawn 30 units wide, so the scale is 4.62 / 30 = 0.154. Moving up by a third of
    // the width centres a mark two thirds as high as it is wide.
    const Element& group = all[7];
    EXPECT_EQ(group.attributes.value("transform").toString(),
              QStringLiteral("translate(%1 %2) scale(%3)")
                  .arg(svgNumber(14.5 - logo / 2), svgNumber(14.5 - logo / 3), svgNumber(logo / 30)));
    EXPECT_EQ(group.attributes.value("fill"), QLatin1String("#d9e3e5"));
    EXPECT_EQ(logoMarkPaths().size(), 6);
    ASSERT_EQ(all.size(), 14U);
    // Depth 2 means inside the group, so the six paths take on its position, scale and fill.
    for (std::size_t i = 8; i < all.size(); ++i) EXPECT_EQ(all[i].depth, 2);
}

// Every preset and the extremes of the generator's bounds still read back,
// with the logo on at M to H. (A ring and pupil of different roundness, or
// the largest logo, defeat the decoder's finder and error budget; the
// deposit page keeps the defaults.)
TEST(QrSvgRenderer, DecodesForPresetsAndStyleExtremes) {
    const QString text = QStringLiteral("kelt://468faf2f1be6504a9a26f7f027f7e43380b0d77d?amount=250&token=KELT");
    struct Colours {
        const char* background;
        const char* foreground;
        const char* foregroundEnd;
        const char* eyeOuter;
        const char* eyeInner;
    };
    // The last two sets are light on dark, so inverted symbols have to read back too.
    const Colours presets[] = {
        {"#D9E3E5", "#0D0A20", "#0D0A20", "#0D0A20", "#0D0A20"}, {"#FFFFFF", "#0D0A20", "#243063", "#1F5C8B", "#0D0A20"},
        {"#FFFFFF", "#0D0A20", "#0D0A20", "#0D0A20", "#0D0A20"}, {"#0D0A20", "#70C8FF", "#42FFA0", "#70C8FF", "#42FFA0"},
        {"#0D0A20", "#FFFFFF", "#FFFFFF", "#FFFFFF", "#FFFFFF"},
    };
    struct Shape {
        double radius, scale, eyeOuter, eyeInner, logoScale;
        bool merge, gradient;
    };
    const Shape shapes[] = {
        {0.5, 1.0, 0.4, 0.5, 0.22, true, false}, {0.0, 1.0, 0.0, 0.0, 0.05, false, false},
        {0.5, 0.3, 0.5, 0.5, 0.22, false, true}, {0.5, 0.3, 0.5, 0.5, 0.22, true, true},
        {0.25, 0.6, 0.25, 0.25, 0.22, true, true},
    };
    for (int level = 1; level <= 3; ++level) {
        // One matrix a level serves all 25 pairs of colours and shape, since the style does not
        // enter the encoding.
        const QrMatrix m = encodeQr(text, level);
        for (const Colours& p : presets)
            for (const Shape& s : shapes) {
                SCOPED_TRACE(testing::Message() << "level " << level << " background " << p.background << " scale "
                                                << s.scale << " logo " << s.logoScale << " gradient " << s.gradient << " merge " << s.merge << " r " << s.radius);
                QrStyle style = walletStyle();
                style.background = QColor(p.background);
                // The plate takes the background colour, so the logo stands in a blank patch of
                // the card.
                style.logoPlate = QColor(p.background);
                style.foreground = QColor(p.foreground);
                style.foregroundEnd = QColor(p.foregroundEnd);
                style.eyeOuter = QColor(p.eyeOuter);
                style.eyeInner = QColor(p.eyeInner);
                style.logoColor = QColor(p.foreground);
                style.moduleRadius = s.radius;
                style.moduleScale = s.scale;
                style.eyeOuterRadius = s.eyeOuter;
                style.eyeInnerRadius = s.eyeInner;
                style.logoScale = s.logoScale;
                style.merge = s.merge;
                style.gradient = s.gradient;
                // The 69 bytes need version 8 at level H: 49 modules, 57 with the quiet zone, so
                // 480 pixels give about 8.4 a module. At scale 0.3 a dot is still 2.5 pixels wide.
                const auto decoded = test_support::decodeImage(rasterise(renderQrSvg(m, style), 480));
                ASSERT_TRUE(decoded);
                EXPECT_EQ(decoded->bytes, text.toStdString());
            }
    }
}
