/*
 * renderQrSvg first gathers path data for the modules and the three eyes, then writes the document
 * from back to front: card, modules, eye rings, pupils, and last the plate with the logo.
 * Coordinates are in modules and shifted by the quiet zone. DrawnModules decides which modules
 * appear, both for the squares and for the neighbour tests that shape their corners. The plate's
 * side is worked out in its constructor and again in renderQrSvg, so the two formulas must stay
 * the same.
 */
#include "SRC/qr/qr_svg_renderer.h"

#include <algorithm>
#include <cmath>

#include <QTextStream>

namespace {

// A share of the card's side, quiet zone included: a total of 37 modules gives a corner radius of
// 2.035.
constexpr double kCardRadius = 0.055;
constexpr int kPixelsPerModule = 12;

// HexRgb leaves out the alpha channel, so a translucent colour is written as opaque.
QString colour(const QColor& c) { return c.name(QColor::HexRgb); }

// The flags ask for the short arc in the clockwise direction, which fits the clockwise walk of
// roundedRectPath.
QString arc(double radius, double x, double y) {
    return QStringLiteral("A%1 %1 0 0 1 %2 %3").arg(svgNumber(radius), svgNumber(x), svgNumber(y));
}

// The width in modules. The scale is held between 0.05 and 0.28 of the symbol's side: size 29 at
// 0.22 gives 6.38.
double logoWidth(const QrMatrix& matrix, const QrStyle& style) {
    return style.showLogo ? matrix.size * std::clamp(style.logoScale, 0.05, 0.28) : 0.0;
}

} // namespace

namespace qr_detail {

// The matrix is kept by reference and must outlive this object; the style is read only here. The
// half module added to the clearance makes a module count as soon as its square reaches the plate.
// With size 29, quiet zone 4 and the default logo, the plate is 1.13 * 6.38 = 7.209 and the
// clearance 4.105, so rows and columns 10 to 18 are left out.
DrawnModules::DrawnModules(const QrMatrix& matrix, const QrStyle& style)
    : m_matrix(matrix), m_quiet(std::max(style.quietZone, 0)) {
    m_centre = matrix.size / 2.0 + m_quiet;
    const double plate = (style.logoPadding + 1.0) * logoWidth(matrix, style);
    m_clearance = style.showLogo ? plate / 2.0 + 0.5 : -1.0;
}

bool DrawnModules::drawn(int row, int column) const {
    const int n = m_matrix.size;
    // Positions outside the symbol count as not drawn, so the merge step can ask for the
    // neighbours of an edge module without checks of its own.
    if (row < 0 || column < 0 || row >= n || column >= n) return false;
    const bool top = row <= 6;
    const bool bottom = row >= n - 7;
    const bool left = column <= 6;
    const bool right = column >= n - 7;
    // The bottom right corner has no finder pattern, so its modules are drawn like the others.
    if ((top && left) || (top && right) || (bottom && left)) return false;
    if (m_clearance >= 0.0 && std::abs(row + m_quiet + 0.5 - m_centre) <= m_clearance &&
        std::abs(column + m_quiet + 0.5 - m_centre) <= m_clearance)
        return false;
    return m_matrix.dark(row, column);
}

} // namespace qr_detail

QString svgNumber(double x) {
    QString text = QString::number(x, 'f', 3);
    // Zeros are cut only while a point is left, which protects whole numbers: "6.380" becomes
    // "6.38" and "100.000" becomes "100", not "1".
    while (text.contains(QLatin1Char('.')) && (text.endsWith(QLatin1Char('0')) || text.endsWith(QLatin1Char('.'))))
        text.chop(1);
    // A tiny negative such as -0.0001 is rounded to "-0.000" and trimmed to "-0".
    if (text == QLatin1String("-0")) text = QStringLiteral("0");
    return text;
}

// Walks clockwise from the end of the top left corner. A radius of 0 writes no arc, and the two
// straight lines meet in a sharp corner. The radii are not limited here: two that share a side
// should not add up to more than that side.
QString roundedRectPath(double x, double y, double w, double h, const std::array<double, 4>& radii) {
    const auto [a, b, d, e] = radii;
    QString path;
    path += QStringLiteral("M%1 %2").arg(svgNumber(x + a), svgNumber(y));
    path += QStringLiteral("H%1").arg(svgNumber(x + w - b));
    if (b > 0) path += arc(b, x + w, y + b);
    path += QStringLiteral("V%1").arg(svgNumber(y + h - d));
    if (d > 0) path += arc(d, x + w - d, y + h);
    path += QStringLiteral("H%1").arg(svgNumber(x + e));
    if (e > 0) path += arc(e, x, y + h - e);
    path += QStringLiteral("V%1").arg(svgNumber(y + a));
    if (a > 0) path += arc(a, x + a, y);
    path += QLatin1Char('Z');
    return path;
}

const QStringList& logoMarkPaths() {
    // Two legs, two diagonals meeting in the middle, and two feet: an "M".
    static const QStringList paths{
        QStringLiteral("M0 20V2L4 0V20Z"),
        QStringLiteral("M26 0L30 2V20H26Z"),
        QStringLiteral("M4 0L15 11V16L4 5Z"),
        QStringLiteral("M26 0V5L15 16V11Z"),
        QStringLiteral("M8 17H12V20H8Z"),
        QStringLiteral("M18 17H22V20H18Z"),
    };
    return paths;
}

QString renderQrSvg(const QrMatrix& matrix, const QrStyle& style, int pixelSize) {
    const int n = matrix.size;
    if (n <= 0) return {};
    const int q = std::max(style.quietZone, 0);
    const int total = n + 2 * q;
    const double r = std::clamp(style.moduleRadius, 0.0, 0.5);
    const double s = std::clamp(style.moduleScale, 0.2, 1.0);
    const double c = n / 2.0 + q;
    const double logo = logoWidth(matrix, style);
    const double plate = (style.logoPadding + 1.0) * logo;
    // Without a requested size, 29 modules and a quiet zone of 4 give 12 * 37 = 444 pixels.
    const int width = pixelSize >= 1 ? pixelSize : kPixelsPerModule * total;

    const qr_detail::DrawnModules modules(matrix, style);
    QString modulePath;
    // Centres the shrunken module in its cell: a scale of 0.8 leaves 0.1 on each side, and the
    // radius shrinks along with it, so a moduleRadius of 0.5 still gives a full circle.
    const double inset = (1.0 - s) / 2.0;
    const double radius = r * s;
    for (int row = 0; row < n; ++row)
        for (int column = 0; column < n; ++column) {
            if (!modules.drawn(row, column)) continue;
            std::array<double, 4> radii{radius, radius, radius, radius};
            // A corner stays round only if both neighbours along its sides are absent; diagonal
            // ones do not count. A module with just a right neighbour gets {radius, 0, 0, radius},
            // so a row of them reads as one bar with round ends.
            if (style.merge) {
                const bool above = modules.drawn(row - 1, column);
                const bool below = modules.drawn(row + 1, column);
                const bool leftN = modules.drawn(row, column - 1);
                const bool rightN = modules.drawn(row, column + 1);
                if (above || leftN) radii[0] = 0;
                if (above || rightN) radii[1] = 0;
                if (below || rightN) radii[2] = 0;
                if (below || leftN) radii[3] = 0;
            }
            modulePath += roundedRectPath(column + q + inset, row + q + inset, s, s, radii);
        }

    QString ringPath;
    QString pupilPath;
    // Pairs of column and row, for the top left, top right and bottom left eyes.
    const std::array<std::pair<int, int>, 3> origins{{{0, 0}, {n - 7, 0}, {0, n - 7}}};
    for (const auto& [ox, oy] : origins) {
        const double x = ox + q;
        const double y = oy + q;
        // With the default style the ring's radii are 2.8 outside and 2.1 at the hole, and the
        // pupil's 1.5 is half its side, which makes it a circle.
        const double outer = 7 * style.eyeOuterRadius;
        const double hole = 5 * 1.05 * style.eyeOuterRadius;
        const double pupil = 3 * style.eyeInnerRadius;
        ringPath += roundedRectPath(x, y, 7, 7, {outer, outer, outer, outer});
        ringPath += roundedRectPath(x + 1, y + 1, 5, 5, {hole, hole, hole, hole});
        pupilPath += roundedRectPath(x + 2, y + 2, 3, 3, {pupil, pupil, pupil, pupil});
    }

    QString document;
    QTextStream out(&document);
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << width
        << "\" viewBox=\"0 0 " << total << ' ' << total << "\" shape-rendering=\"geometricPrecision\">\n";
    out << "<defs>\n";
    if (style.gradient) {
        out << "  <linearGradient id=\"qrGrad\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\">\n";
        out << "    <stop offset=\"0\" stop-color=\"" << colour(style.foreground) << "\"/>\n";
        out << "    <stop offset=\"1\" stop-color=\"" << colour(style.foregroundEnd) << "\"/>\n";
        out << "  </linearGradient>\n";
    }
    out << "</defs>\n";
    out << "<rect width=\"" << total << "\" height=\"" << total << "\" rx=\"" << svgNumber(kCardRadius * total)
        << "\" fill=\"" << colour(style.background) << "\"/>\n";
    // The gradient runs over the bounding box of the whole path, so all modules share one sweep;
    // this is why they are one path and not an element each.
    out << "<path fill=\"" << (style.gradient ? QStringLiteral("url(#qrGrad)") : colour(style.foreground))
        << "\" fill-rule=\"nonzero\" d=\"" << modulePath << "\"/>\n";
    // The 7 and 5 unit squares are both traced clockwise, so only the even-odd rule leaves the
    // hole open; nonzero would fill it.
    out << "<path fill=\"" << colour(style.eyeOuter) << "\" fill-rule=\"evenodd\" d=\"" << ringPath << "\"/>\n";
    out << "<path fill=\"" << colour(style.eyeInner) << "\" d=\"" << pupilPath << "\"/>\n";
    if (style.showLogo) {
        const QString corner = svgNumber(c - plate / 2.0);
        out << "<rect x=\"" << corner << "\" y=\"" << corner << "\" width=\"" << svgNumber(plate) << "\" height=\""
            << svgNumber(plate) << "\" rx=\"" << svgNumber(plate * style.logoPlateRadius) << "\" fill=\""
            << colour(style.logoPlate) << "\"/>\n";
        // The mark's 30 x 20 box is scaled to the logo's width, which makes its height two thirds
        // of that; half of each is logo / 2 and logo / 3. A logo of 6.38 centred on 18.5 is moved
        // to 15.31 and 16.373.
        out << "<g transform=\"translate(" << svgNumber(c - logo / 2.0) << ' ' << svgNumber(c - logo / 3.0)
            << ") scale(" << svgNumber(logo / 30.0) << ")\" fill=\"" << colour(style.logoColor) << "\">\n";
        for (const QString& path : logoMarkPaths()) out << "  <path d=\"" << path << "\"/>\n";
        out << "</g>\n";
    }
    out << "</svg>\n";
    out.flush();
    return document;
}
