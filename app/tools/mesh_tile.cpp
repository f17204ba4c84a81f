// Build tool: writes the pages' grid tile, one cell of a faint square grid,
// at 1x, 2x and 3x density.
// Usage: mirelk_mesh_tile <output folder>
// The tile is 27 x 27 logical pixels: its top row and left column are
// #69839A at alpha 16 of 255, every other pixel fully transparent. The
// denser variants ("mesh_tile@2x.png", "mesh_tile@3x.png") scale the cell
// and the line width alike, so that tiling draws the same grid in device
// pixels at any device pixel ratio.

#include <cstdio>

#include <QDir>
#include <QImage>
#include <QString>

namespace {

constexpr int kCell = 27;
constexpr QRgb kLine = qRgba(0x69, 0x83, 0x9A, 16);

QImage tile(int scale) {
    const int size = kCell * scale;
    // Straight (not premultiplied) alpha, so the PNG holds the exact values.
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (x < scale || y < scale) image.setPixel(x, y, kLine);
    return image;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: mirelk_mesh_tile <output folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "mirelk_mesh_tile: cannot create %s\n", argv[1]);
        return 1;
    }
    for (const int scale : {1, 2, 3}) {
        const QString name = scale == 1 ? QStringLiteral("mesh_tile.png")
                                        : QStringLiteral("mesh_tile@%1x.png").arg(scale);
        if (!tile(scale).save(folder.filePath(name), "PNG")) {
            std::fprintf(stderr, "mirelk_mesh_tile: cannot write %s\n", qPrintable(folder.filePath(name)));
            return 1;
        }
    }
    return 0;
}
