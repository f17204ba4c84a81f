/*
 * Turns a BlurHash string into an opaque image by summing its cosine terms directly for each
 * pixel. The leading digits give the component grid and the scale, the rest one linear-light
 * colour per component; the pixel loop weighs and adds these, and converts to sRGB only at the
 * end.
 */
#pragma once

// BlurHash decoding as published, one cosine per pixel and component: the
// yardstick of the image provider's tests and benchmarks.

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <QImage>
#include <QString>

namespace test_support {

inline const QString kBlurhashAlphabet =
    QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz#$%*+,-.:;=?@[]^_{|}~");

// The decoding as published, one cosine per pixel and component.
inline QImage textbookDecode(const QString& hash, int width, int height, double punch) {
    const auto digits = [&](int from, int n) {
        int v = 0;
        // A character outside the alphabet counts as digit 0, since indexOf gives -1 for it.
        for (int i = from; i < from + n; ++i)
            v = v * 83 + static_cast<int>(std::max<qsizetype>(0, kBlurhashAlphabet.indexOf(hash[i])));
        return v;
    };
    const auto toLinear = [](int v) {
        const double c = v / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const auto toSrgb = [](double v) {
        // The sum of cosines can leave 0..1, so it is clamped first; adding 0.5 makes the
        // truncating cast round to nearest.
        v = std::max(0.0, std::min(1.0, v));
        return v <= 0.0031308 ? static_cast<int>(v * 12.92 * 255 + 0.5)
                              : static_cast<int>((1.055 * std::pow(v, 1 / 2.4) - 0.055) * 255 + 0.5);
    };
    const auto signPow = [](double v, double e) { return std::copysign(std::pow(std::abs(v), e), v); };
    const int flag = digits(0, 1);
    // 'L' is digit 21: 21 % 9 + 1 = 4 components across, 21 / 9 + 1 = 3 down. The hash must then
    // hold 4 + 2 * 12 = 28 characters.
    const int nx = flag % 9 + 1;
    const int ny = flag / 9 + 1;
    const double maxValue = (digits(1, 1) + 1) / 166.0 * punch;
    std::vector<std::array<double, 3>> colours;
    const int dc = digits(2, 4);
    colours.push_back({toLinear(dc >> 16), toLinear((dc >> 8) & 255), toLinear(dc & 255)});
    for (int i = 1; i < nx * ny; ++i) {
        const int ac = digits(4 + 2 * i, 2);
        // Three base-19 digits centred on 9: 3429 = 9 * 361 + 9 * 19 + 9 is zero in each channel.
        // signPow keeps the sign that squaring loses.
        colours.push_back({signPow((ac / 361 - 9) / 9.0, 2) * maxValue, signPow(((ac / 19) % 19 - 9) / 9.0, 2) * maxValue,
                           signPow((ac % 19 - 9) / 9.0, 2) * maxValue});
    }
    const double pi = 3.1415926;
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            double r = 0, g = 0, b = 0;
            for (int j = 0; j < ny; ++j) {
                for (int i = 0; i < nx; ++i) {
                    // For i = j = 0 this is 1, so the first colour adds equally to each pixel.
                    const double basis = std::cos(pi * x * i / width) * std::cos(pi * y * j / height);
                    const auto& c = colours[static_cast<std::size_t>(i + j * nx)];
                    r += c[0] * basis;
                    g += c[1] * basis;
                    b += c[2] * basis;
                }
            }
            image.setPixel(x, y, qRgba(toSrgb(r), toSrgb(g), toSrgb(b), 255));
        }
    }
    return image;
}

} // namespace test_support
