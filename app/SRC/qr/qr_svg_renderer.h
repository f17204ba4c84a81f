#pragma once

// Turns a QR module matrix into one self-contained, styled SVG document:
// rounded modules that may merge with their neighbours, an optional diagonal
// gradient, rounded finder eyes, a rounded card and the logo on a plate in
// the centre. One module is one user unit of the document.

#include <array>

#include <QColor>
#include <QString>
#include <QStringList>

#include "SRC/qr/qr_encoder.h"

struct QrStyle {
    QColor foreground;
    QColor foregroundEnd;
    QColor background;
    QColor eyeOuter;
    QColor eyeInner;
    QColor logoColor;
    QColor logoPlate;
    double moduleRadius = 0.5;
    double moduleScale = 1.0;
    double eyeOuterRadius = 0.4;
    double eyeInnerRadius = 0.5;
    int quietZone = 4;
    bool gradient = false;
    bool merge = true;
    bool showLogo = true;
    double logoScale = 0.22;
    double logoPadding = 0.13;
    double logoPlateRadius = 0.3;
};

// Empty text when the matrix has no symbol. pixelSize <= 0 means twelve
// pixels per module.
QString renderQrSvg(const QrMatrix& matrix, const QrStyle& style, int pixelSize = 0);

// Path data of one rectangle; radii top-left, top-right, bottom-right, bottom-left.
QString roundedRectPath(double x, double y, double w, double h, const std::array<double, 4>& radii);

// A number as written into the document: three decimals, trailing zeros and
// point removed.
QString svgNumber(double x);

// The logo mark: six filled paths in a 30 x 20 unit box, built once.
const QStringList& logoMarkPaths();

namespace qr_detail {

// Whether module (row, column) is drawn as a module square (the finder areas
// and, with the logo, the modules touching its plate are left out).
class DrawnModules {
public:
    DrawnModules(const QrMatrix& matrix, const QrStyle& style);
    bool drawn(int row, int column) const;

private:
    const QrMatrix& m_matrix;
    double m_centre;
    double m_clearance; // half the plate side plus half a module; < 0 without logo
    int m_quiet;
};

} // namespace qr_detail
