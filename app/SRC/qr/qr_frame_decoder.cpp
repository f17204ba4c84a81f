/*
 * Either overload brings its input down to 8-bit luminance and ends in decodeLuminance, which
 * gives the buffer to zxing-cpp as it is, inverted, or first one and then the other, as the
 * settings ask. A video frame that has its luminance in the first plane is mapped and read in
 * place; other frames, and those that cannot be mapped, become a QImage and take the image path.
 * The size limit is tested before pixels are mapped or converted.
 */
#include "SRC/qr/qr_frame_decoder.h"

#include <vector>

#include <QPainter>
#include <QVideoFrame>
#include <QVideoFrameFormat>

// Has to stand before the ZXing header: it makes Result::text() return UTF-8 in a std::string,
// which readOne hands to fromStdString.
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

namespace {

// Frames larger than this are not searched: a camera gives far less, and an
// outside picture must not make one decode take unbounded time or memory.
constexpr int kMaxSide = 8192;

// Plane 0 of these formats holds one byte of luminance per pixel, so it can be passed on as
// ImageFormat::Lum. A format may be added only if that holds for it; the rest go through
// toImage().
bool lumaPlaneFirst(QVideoFrameFormat::PixelFormat format) {
    switch (format) {
    case QVideoFrameFormat::Format_YUV420P:
    case QVideoFrameFormat::Format_YUV422P:
    case QVideoFrameFormat::Format_YV12:
    case QVideoFrameFormat::Format_NV12:
    case QVideoFrameFormat::Format_NV21:
    case QVideoFrameFormat::Format_IMC1:
    case QVideoFrameFormat::Format_IMC2:
    case QVideoFrameFormat::Format_IMC3:
    case QVideoFrameFormat::Format_IMC4:
    case QVideoFrameFormat::Format_Y8: return true;
    default: return false;
    }
}

std::optional<QString> readOne(const ZXing::ImageView& view, const ZXing::DecodeHints& hints) {
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    if (!result.isValid()) return std::nullopt;
    return QString::fromStdString(result.text());
}

} // namespace

std::optional<QString> QrFrameDecoder::decodeLuminance(const uchar* data, int width, int height, int stride,
                                                       const Settings& settings) {
    if (!settings.qrCode || !data || width <= 0 || height <= 0) return std::nullopt;
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    hints.setTryHarder(settings.tryHarder);
    hints.setTryRotate(settings.tryHarder);
    hints.setMaxNumberOfSymbols(1);
    if (settings.normal) {
        // A hit here returns at once, so the inverted copy is paid for only when the plain picture
        // gave nothing or was not asked for.
        if (auto text = readOne(ZXing::ImageView(data, width, height, ZXing::ImageFormat::Lum, stride), hints))
            return text;
    }
    if (!settings.inverted) return std::nullopt;
    // The copy is packed while the source rows may be padded: with width 638 and stride 640, row 2
    // starts at byte 1280 of the source but at 1276 of the copy. Hence the last call passes width
    // as the stride.
    std::vector<uchar> inverted(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const uchar* row = data + static_cast<std::ptrdiff_t>(y) * stride;
        uchar* out = inverted.data() + static_cast<std::ptrdiff_t>(y) * width;
        for (int x = 0; x < width; ++x) out[x] = static_cast<uchar>(255 - row[x]);
    }
    return readOne(ZXing::ImageView(inverted.data(), width, height, ZXing::ImageFormat::Lum, width), hints);
}

std::optional<QString> QrFrameDecoder::decode(const QImage& image, const Settings& settings) {
    if (image.isNull() || image.width() > kMaxSide || image.height() > kMaxSide) return std::nullopt;
    // Transparent parts read as the white a picture is usually shown on.
    QImage gray;
    if (image.hasAlphaChannel()) {
        QImage flat(image.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        {
            // The inner scope ends the painter before the picture it paints on is converted.
            QPainter painter(&flat);
            painter.drawImage(0, 0, image);
        }
        gray = flat.convertToFormat(QImage::Format_Grayscale8);
    } else {
        gray = image.convertToFormat(QImage::Format_Grayscale8);
    }
    return decodeLuminance(gray.constBits(), gray.width(), gray.height(), static_cast<int>(gray.bytesPerLine()),
                           settings);
}

std::optional<QString> QrFrameDecoder::decode(const QVideoFrame& source, const Settings& settings) {
    if (!source.isValid()) return std::nullopt;
    const QSize size = source.size();
    if (size.width() > kMaxSide || size.height() > kMaxSide) return std::nullopt;
    // Mapping is not a const operation, so it is done on a copy of the handle.
    QVideoFrame frame(source);
    if (lumaPlaneFirst(frame.pixelFormat()) && frame.map(QVideoFrame::ReadOnly)) {
        // The plane pointer is valid only while the frame is mapped; the decode therefore
        // finishes, with its text in a string of its own, before unmap().
        const auto text = decodeLuminance(frame.bits(0), size.width(), size.height(), frame.bytesPerLine(0), settings);
        frame.unmap();
        return text;
    }
    return decode(frame.toImage(), settings);
}
