#pragma once

// Reads QR codes back with zxing-cpp, the independent decoder the tests
// check the program's symbols against.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QImage>
#include <QPainter>

#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

#include "SRC/qr/qr_encoder.h"

namespace test_support {

struct DecodedQr {
    std::string bytes;   // the raw content
    std::string ecLevel; // "L", "M", "Q" or "H"
    bool hasEci = false;
    int widthPx = 0;     // width of the symbol found, in pixels
};

inline std::optional<DecodedQr> decodeGray(const std::vector<std::uint8_t>& gray, int width, int height) {
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    hints.setTryHarder(true);
    hints.setTryRotate(false);
    const ZXing::ImageView view(gray.data(), width, height, ZXing::ImageFormat::Lum);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    if (!result.isValid()) return std::nullopt;
    DecodedQr decoded;
    const auto& bytes = result.bytes();
    decoded.bytes.assign(bytes.begin(), bytes.end());
    decoded.ecLevel = result.ecLevel();
    decoded.hasEci = result.hasECI();
    const auto& position = result.position();
    decoded.widthPx = position.topRight().x - position.topLeft().x;
    return decoded;
}

// Decodes an image as it would be seen over white; light-on-dark codes are
// tried inverted as well.
inline std::optional<DecodedQr> decodeImage(const QImage& source) {
    QImage flat(source.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    {
        QPainter painter(&flat);
        painter.drawImage(0, 0, source);
    }
    const QImage gray = flat.convertToFormat(QImage::Format_Grayscale8);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(gray.width() * gray.height()));
    for (int y = 0; y < gray.height(); ++y)
        std::copy_n(gray.constScanLine(y), gray.width(), pixels.begin() + static_cast<std::ptrdiff_t>(y) * gray.width());
    if (auto decoded = decodeGray(pixels, gray.width(), gray.height())) return decoded;
    for (auto& p : pixels) p = static_cast<std::uint8_t>(255 - p);
    return decodeGray(pixels, gray.width(), gray.height());
}

// The matrix drawn plainly, `scale` pixels per module, with a 4-module margin.
inline std::optional<DecodedQr> decodeMatrix(const QrMatrix& matrix, int scale) {
    const int margin = 4;
    const int side = (matrix.size + 2 * margin) * scale;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(side * side), 255);
    for (int row = 0; row < matrix.size; ++row)
        for (int column = 0; column < matrix.size; ++column) {
            if (!matrix.dark(row, column)) continue;
            for (int dy = 0; dy < scale; ++dy)
                for (int dx = 0; dx < scale; ++dx)
                    pixels[static_cast<std::size_t>(((row + margin) * scale + dy) * side + (column + margin) * scale + dx)] = 0;
        }
    return decodeGray(pixels, side, side);
}

} // namespace test_support
