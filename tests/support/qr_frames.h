#pragma once

// Camera-like frames holding a QR code, for the scanner's tests and
// benchmarks: the program's own encoder draws the code centred on a grey
// scene, dark on light or inverted, and the picture becomes a video frame in
// an RGB or a YUV layout as a camera would hand it over.

#include <algorithm>
#include <cstring>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QVideoFrame>
#include <QVideoFrameFormat>

#include "SRC/qr/qr_encoder.h"

namespace test_support {

// A `width` × `height` scene with the code of `text` in its middle, about
// half the shorter side wide; an empty text gives the scene alone.
inline QImage qrScene(const QString& text, int width, int height, bool inverted = false) {
    QImage scene(width, height, QImage::Format_RGB32);
    scene.fill(QColor(96, 104, 112));
    if (text.isEmpty()) return scene;
    const QrMatrix matrix = encodeQr(text, 1);
    if (matrix.isEmpty()) return scene;
    const int quiet = 4;
    const int modules = matrix.size + 2 * quiet;
    const int scale = std::max(1, std::min(width, height) / 2 / modules);
    const int side = modules * scale;
    const int left = (width - side) / 2;
    const int top = (height - side) / 2;
    const QColor light = inverted ? QColor(20, 20, 24) : QColor(236, 236, 230);
    const QColor dark = inverted ? QColor(236, 236, 230) : QColor(20, 20, 24);
    QPainter painter(&scene);
    painter.fillRect(left, top, side, side, light);
    for (int row = 0; row < matrix.size; ++row)
        for (int column = 0; column < matrix.size; ++column)
            if (matrix.dark(row, column))
                painter.fillRect(left + (column + quiet) * scale, top + (row + quiet) * scale, scale, scale, dark);
    return scene;
}

// The picture as a frame: BGRX/BGRA copied, NV12 and Y8 (any other layout with the luminance
// as NV12) with the luminance of each pixel in the Y plane, neutral chroma.
inline QVideoFrame frameOf(const QImage& picture, QVideoFrameFormat::PixelFormat format) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    QVideoFrame frame(QVideoFrameFormat(rgb.size(), format));
    if (!frame.map(QVideoFrame::WriteOnly)) return {};
    if (format == QVideoFrameFormat::Format_BGRX8888 || format == QVideoFrameFormat::Format_BGRA8888) {
        // Bytes B, G, R, X in memory: QImage's 32-bit RGB on this machine.
        for (int y = 0; y < rgb.height(); ++y)
            std::memcpy(frame.bits(0) + y * frame.bytesPerLine(0), rgb.constScanLine(y), static_cast<size_t>(rgb.width()) * 4);
    } else {
        const QImage gray = rgb.convertToFormat(QImage::Format_Grayscale8);
        for (int y = 0; y < rgb.height(); ++y)
            std::memcpy(frame.bits(0) + y * frame.bytesPerLine(0), gray.constScanLine(y), static_cast<size_t>(rgb.width()));
        for (int plane = 1; plane < frame.planeCount(); ++plane)
            std::memset(frame.bits(plane), 128, static_cast<size_t>(frame.mappedBytes(plane)));
    }
    frame.unmap();
    return frame;
}

} // namespace test_support
