// Build tool: renders SVG files to pictures of a given size: PNG, or WebP
// (lossless, transparency kept) for an output named *.webp.
// Usage: mirelk_svg_raster <input.svg> <output.png> <width> <height>
//        mirelk_svg_raster --list <list> <width> <height>
// A list holds one picture a line: the input SVG, a tab, the output PNG. One
// process draws the whole list, so a table of many pictures builds quickly.

#include <cstdio>
#include <cstdlib>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <QSvgRenderer>

namespace {

bool render(const QString& input, const QString& output, int width, int height) {
    QSvgRenderer renderer(input);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "mirelk_svg_raster: cannot render %s\n", qPrintable(input));
        return false;
    }
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    const bool webp = output.endsWith(QLatin1String(".webp"), Qt::CaseInsensitive);
    const bool ico = output.endsWith(QLatin1String(".ico"), Qt::CaseInsensitive);
    QImageWriter writer(output, webp ? "webp" : ico ? "ico" : "png");
    // The WebP plugin writes losslessly at the highest quality.
    if (webp) writer.setQuality(100);
    if (!writer.write(image)) {
        std::fprintf(stderr, "mirelk_svg_raster: cannot write %s: %s\n", qPrintable(output),
                     qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s input.svg output.png width height\n"
                             "       %s --list list width height\n", argv[0], argv[0]);
        return 2;
    }
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    const int width = QString::fromLatin1(argv[3]).toInt();
    const int height = QString::fromLatin1(argv[4]).toInt();
    if (width <= 0 || height <= 0) {
        std::fprintf(stderr, "%s: bad size %s x %s\n", argv[0], argv[3], argv[4]);
        return 2;
    }
    if (QString::fromLatin1(argv[1]) != QLatin1String("--list"))
        return render(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]), width, height) ? 0 : 1;

    QFile list(QString::fromLocal8Bit(argv[2]));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[2]);
        return 1;
    }
    int pictures = 0;
    while (!list.atEnd()) {
        QString line = QString::fromUtf8(list.readLine());
        if (line.endsWith(QLatin1Char('\n'))) line.chop(1);
        if (line.isEmpty()) continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() != 2) {
            std::fprintf(stderr, "%s: bad line in %s: %s\n", argv[0], argv[2], qPrintable(line));
            return 1;
        }
        if (!render(fields[0], fields[1], width, height)) return 1;
        ++pictures;
    }
    if (pictures == 0) {
        std::fprintf(stderr, "%s: %s lists no picture\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
