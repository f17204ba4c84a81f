#pragma once

// Reads a QR code out of a picture or a camera frame with zxing-cpp. The
// luminance is taken straight from the Y plane of YUV frames and converted
// from anything else; a light-on-dark code is read by trying the inverted
// picture as well. Pure functions of their inputs, safe on any thread.

#include <optional>

#include <QImage>
#include <QString>

class QVideoFrame;

class QrFrameDecoder {
public:
    struct Settings {
        bool qrCode = true;         // QR codes are looked for (the only format offered)
        bool normal = true;         // dark modules on a light ground
        bool inverted = false;      // light modules on a dark ground
        bool tryHarder = false;     // the slower, more thorough search
    };

    // The decoded text of the first code found; nothing when none is read.
    static std::optional<QString> decode(const QImage& image, const Settings& settings);
    static std::optional<QString> decode(const QVideoFrame& frame, const Settings& settings);

private:
    static std::optional<QString> decodeLuminance(const uchar* data, int width, int height, int stride,
                                                  const Settings& settings);
};
