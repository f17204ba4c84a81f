// The theme's pictures and font files in the resources, and their build.

#include <cstdlib>
#include <set>
#include <string>

#include <QByteArray>
#include <QDir>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QRawFont>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace {

// Loads pictures and fonts from the compiled-in resources and checks them by size, by sampled
// pixels and by glyph coverage. Pictures are opened by path, while fonts and licence texts go
// through one reader that returns empty bytes when a file cannot be opened, which then shows up as
// an invalid font or a missing phrase. The last two tests also need the source tree: one reruns
// the font scripts and compares their output with the resources, the other matches the flag table
// against the resources and the drawings.
QByteArray resource(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// At least two colours: something is drawn on the transparent ground.
bool drawn(const QImage& image) {
    // Collects distinct ARGB values, so pixels that differ only in alpha count as two; a null
    // picture gives 0 and a plain fill gives 1, and both fail.
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
    return colours.size() >= 2;
}

// These paths are relative both to the resource folder and to the build script's output, so a font
// listed here has to exist under the same name in both. A font left out is not compared after the
// rebuild.
const char* const kTextFonts[] = {
    "Montserrat/static/Montserrat-Medium.ttf",
    "Montserrat/static/Montserrat-Bold.ttf",
    "DM_Sans/DMSans-VariableFont_opsz,wght.ttf",
    "DM_Sans/DMSans-Italic-VariableFont_opsz,wght.ttf",
    "Manrope-VariableFont_wght.ttf",
    "Manrope-ExtraLight.ttf",
    "Manrope-Light.ttf",
    "Manrope-Medium.ttf",
    "Manrope-SemiBold.ttf",
    "Manrope-Bold.ttf",
    "Manrope-ExtraBold.ttf",
};

} // namespace

TEST(ThemeAssets, PalettePicturesAreDrawn) {
    const struct {
        const char* path;
        QSize size;
    } pictures[] = {
        {":/new_design/UI/Images/new_design/tarvel_logo_and_text.png", {480, 128}},
        {":/new_design/UI/Images/new_design/tarvel_logo_and_text_wt.png", {480, 128}},
        {":/new_design/UI/Images/new_design/mirelk_white.png", {360, 96}},
        {":/new_design/UI/Images/new_design/mirelk_black.png", {360, 96}},
        {":/images/UI/Images/new_design/tarvel_icon_coin.png", {128, 128}},
        {":/images/UI/Images/tarvel.png", {128, 128}},
    };
    for (const auto& picture : pictures) {
        const QImage image(picture.path);
        ASSERT_FALSE(image.isNull()) << picture.path;
        EXPECT_EQ(image.size(), picture.size) << picture.path;
        EXPECT_TRUE(drawn(image)) << picture.path;
    }
    // The dark and light versions differ.
    EXPECT_NE(QImage(":/new_design/UI/Images/new_design/mirelk_white.png"),
              QImage(":/new_design/UI/Images/new_design/mirelk_black.png"));
}

// The help button: a navy disc with a lighter rim and a soft shadow on a
// clear ground, a white question mark in its middle.
TEST(ThemeAssets, HelpButtonPicture) {
    const QImage image(":/new_design/UI/Images/new_design/question_button.png");
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(234, 234));
    EXPECT_TRUE(image.hasAlphaChannel());
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "the corners are clear";
    EXPECT_EQ(qAlpha(image.pixel(233, 233)), 0);
    // The middle row (117 is half of 234), far enough left to miss the question mark.
    const QColor face = image.pixelColor(70, 117);
    EXPECT_EQ(face.alpha(), 255);
    // The three channel differences are added: (17, 13, 36) is off by 4 + 2 + 3 = 9 and passes,
    // (21, 16, 33) is off by 13 and fails.
    EXPECT_LE(std::abs(face.red() - 13) + std::abs(face.green() - 11) + std::abs(face.blue() - 33), 12)
        << "navy face " << face.name().toStdString();
    const QColor rim = image.pixelColor(117, 31);
    EXPECT_GT(rim.lightness(), face.lightness() + 40) << "a lighter rim";
    EXPECT_GT(rim.blue(), rim.red()) << "blue-grey";
    // Five rows above the bottom edge, outside the disc, where the shadow is still partly clear.
    const QColor shadow = image.pixelColor(117, 228);
    EXPECT_GT(shadow.alpha(), 0) << "a soft shadow beyond the rim";
    EXPECT_LT(shadow.alpha(), 255);
    EXPECT_LT(shadow.lightness(), 40);
    // rgb() ignores alpha, so this compares colour only, but exactly.
    EXPECT_EQ(image.pixelColor(117, 165).rgb(), QColor(Qt::white).rgb()) << "the question mark's dot";
}

TEST(ThemeAssets, BlueButtonPictures) {
    // The edge-lit outline: light blue throughout, densest along the edge and
    // almost clear in the middle.
    const QImage outline(":/new_design/UI/Images/new_design/BlueButton.png");
    ASSERT_FALSE(outline.isNull());
    EXPECT_EQ(outline.size(), QSize(312, 160));
    EXPECT_TRUE(outline.hasAlphaChannel());
    const QColor edge = outline.pixelColor(156, 1);
    const QColor middle = outline.pixelColor(156, 80);
    // In 8-bit terms the edge's alpha must lie between 133 and 163 of 255, and the middle's
    // between 6 and 15.
    EXPECT_NEAR(edge.alphaF(), 0.58, 0.06) << "edge";
    EXPECT_NEAR(middle.alphaF(), 0.04, 0.02) << "middle";
    EXPECT_NEAR(edge.red(), 114, 6);
    EXPECT_NEAR(edge.green(), 201, 6);
    EXPECT_NEAR(edge.blue(), 255, 6);
    // Nearly clear, so its channels are coarse: still light blue.
    EXPECT_GT(middle.blue(), middle.green());
    EXPECT_GT(middle.green(), middle.red());
    EXPECT_GT(outline.pixelColor(156, 6).alpha(), outline.pixelColor(156, 12).alpha()) << "fading inwards";

    // The round add picture: an opaque disc, navy in the centre and steel
    // blue at the rim, with a light-blue plus.
    const QImage add(":/new_design/UI/Images/new_design/add_rounded.png");
    ASSERT_FALSE(add.isNull());
    EXPECT_EQ(add.size(), QSize(174, 174));
    EXPECT_EQ(qAlpha(add.pixel(0, 0)), 0) << "the corners are clear";
    // 17 pixels up and left of the centre at (87, 87), beside the plus sign's arms.
    const QColor centre = add.pixelColor(70, 70);
    EXPECT_EQ(centre.alpha(), 255);
    EXPECT_LE(std::abs(centre.red() - 27) + std::abs(centre.green() - 37) + std::abs(centre.blue() - 63), 24)
        << "navy centre " << centre.name().toStdString();
    const QColor rim = add.pixelColor(87, 2);
    EXPECT_EQ(rim.alpha(), 255);
    EXPECT_LE(std::abs(rim.red() - 70) + std::abs(rim.green() - 119) + std::abs(rim.blue() - 160), 30)
        << "steel-blue rim " << rim.name().toStdString();
    EXPECT_EQ(add.pixelColor(87, 87).rgb(), QColor(131, 207, 255).rgb()) << "the plus sign";
    EXPECT_EQ(add.pixelColor(87, 62).rgb(), QColor(131, 207, 255).rgb());
}

// The folder card's two pictures on a clear ground: white outlines for the
// dark theme's card, grey ones (the folder name's grey) for the light theme's.
TEST(ThemeAssets, FolderPictures) {
    const struct {
        const char* path;
        QRgb ink;
    } pictures[] = {
        {":/new_design/UI/Images/new_design/folder.png", qRgb(255, 255, 255)},
        {":/new_design/UI/Images/new_design/folder_options.png", qRgb(255, 255, 255)},
        {":/new_design/UI/Images/new_design/folder_wt.png", qRgb(0x57, 0x57, 0x57)},
        {":/new_design/UI/Images/new_design/folder_options_wt.png", qRgb(0x57, 0x57, 0x57)},
    };
    for (const auto& picture : pictures) {
        const char* path = picture.path;
        const QImage image(QString::fromLatin1(path));
        ASSERT_FALSE(image.isNull()) << path;
        EXPECT_EQ(image.size(), QSize(96, 96)) << path;
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << path << ": the corner is clear";
        int inked = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Only fully opaque pixels of the exact ink count; blended edge pixels are left
                // out. Both values have their alpha byte set to 255, so the plain comparison
                // works.
                if (c.alpha() == 255 && c.rgb() == picture.ink) ++inked;
            }
        // 200 of 9216 pixels, about 2 percent: enough to prove the colour while leaving room for
        // thin outlines.
        EXPECT_GT(inked, 200) << path << ": drawn in " << QColor(picture.ink).name().toStdString();
    }
    // The options: three rings, clear in their middles.
    for (const char* path : {":/new_design/UI/Images/new_design/folder_options.png",
                             ":/new_design/UI/Images/new_design/folder_options_wt.png"}) {
        const QImage options(QString::fromLatin1(path));
        // The ring centres lie 28 pixels apart on the middle row; 8 pixels to the right, at 28, 56
        // and 84, each sample lands on the ring itself.
        for (int x : {20, 48, 76}) {
            EXPECT_EQ(qAlpha(options.pixel(x, 48)), 0) << path << " " << x;
            EXPECT_EQ(qAlpha(options.pixel(x + 8, 48)), 255) << path << " " << x;
        }
    }
}

// The file rows' pictures: the blue document outline, clear inside, and the
// tour's white page of placeholder lines.
TEST(ThemeAssets, FileRowPictures) {
    const QImage file(QStringLiteral(":/images/UI/Images/file.png"));
    ASSERT_FALSE(file.isNull());
    EXPECT_EQ(file.size(), QSize(512, 512));
    EXPECT_EQ(qAlpha(file.pixel(2, 2)), 0) << "the corner is clear";
    EXPECT_EQ(qAlpha(file.pixel(250, 200)), 0) << "the page is an outline";
    const QColor line = file.pixelColor(250, 296);
    EXPECT_EQ(line.alpha(), 255);
    EXPECT_EQ(line.rgb(), QColor("#3891D5").rgb()) << "a blue text line";
    const QImage sample(QStringLiteral(":/new_design/UI/Images/new_design/lorem_text.png"));
    ASSERT_FALSE(sample.isNull());
    EXPECT_EQ(sample.size(), QSize(192, 192));
    EXPECT_EQ(qAlpha(sample.pixel(2, 2)), 0);
    EXPECT_EQ(sample.pixelColor(150, 20).rgb(), QColor(Qt::white).rgb()) << "the white page";
    EXPECT_TRUE(drawn(sample));
}

TEST(ThemeAssets, FontFilesWithTheirLicences) {
    for (const char* name : kTextFonts) {
        const QString path = QStringLiteral(":/fonts/UI/Fonts/") + name;
        // Built straight from the bytes, so the font need not be installed on the machine; 16 is
        // the pixel size.
        const QRawFont font(resource(path), 16);
        EXPECT_TRUE(font.isValid()) << name;
    }
    const QRawFont icons(resource(":/fonts/UI/Fonts/IcoMoon/fonts/icomoon.ttf"), 16);
    ASSERT_TRUE(icons.isValid());
    EXPECT_EQ(icons.familyName(), "icomoon");
    for (const char* licence : {":/fonts/UI/Fonts/Montserrat/OFL.txt", ":/fonts/UI/Fonts/DM_Sans/OFL.txt",
                                ":/fonts/UI/Fonts/Manrope-LICENSE.txt"})
        EXPECT_TRUE(resource(licence).contains("Open Font License")) << licence;
}

TEST(ThemeAssets, EveryScriptSampleHasGlyphs) {
    const QString samples[] = {
        QStringLiteral("Съешь же ещё этих мягких французских булок"),
        QStringLiteral("Zażółć gęślą jaźń, Şişli, Ğ, ő, ř, ů"),
        QStringLiteral("Tiếng Việt có dấu: ặ ẩ ễ ộ ừ ỹ đ"),
    };
    for (const char* name : {"Manrope-VariableFont_wght.ttf", "Manrope-Bold.ttf", "Montserrat/static/Montserrat-Medium.ttf",
                             "Montserrat/static/Montserrat-Bold.ttf"}) {
        const QRawFont font(resource(QStringLiteral(":/fonts/UI/Fonts/") + name), 16);
        ASSERT_TRUE(font.isValid()) << name;
        for (const QString& sample : samples) {
            // Every sample character fits in one UTF-16 unit. One above U+FFFF would arrive as two
            // surrogate halves and be checked wrongly, so new samples must stay below it or be
            // walked as UCS-4.
            for (const QChar c : sample) {
                if (c.isSpace() || c.isPunct()) continue;
                EXPECT_TRUE(font.supportsCharacter(c)) << name << " lacks U+" << std::hex << unsigned(c.unicode());
            }
        }
    }
    // Latin-extended text in DM Sans too (it has no Cyrillic).
    const QRawFont dmsans(resource(":/fonts/UI/Fonts/DM_Sans/DMSans-VariableFont_opsz,wght.ttf"), 16);
    // Only the second sample is asked of this font; the Vietnamese one is not checked here.
    for (const QChar c : samples[1]) {
        if (c.isSpace() || c.isPunct()) continue;
        EXPECT_TRUE(dmsans.supportsCharacter(c)) << "DM Sans lacks U+" << std::hex << unsigned(c.unicode());
    }
}

// The build's scripts, run again on the same inputs, give the same bytes as
// the resources hold.
TEST(ThemeAssets, FontBuildIsReproducible) {
    // Must outlive the comparisons below: the built fonts are read back from it.
    const test_support::TempDir dir;
    const std::string out = (dir / "fonts").string();
    const std::string scripts = std::string(MIRELK_SOURCE_DIR) + "/app/tools/fonts/";
    // The single quotes keep a path with spaces as one shell argument; a path holding a single
    // quote would end it early. The MIRELK names are macros that have to expand to strings when
    // the test is compiled.
    const std::string text = std::string("'") + MIRELK_FONT_PYTHON + "' '" + scripts + "build_fonts.py' '" +
                             MIRELK_FONTSOURCE_DIR + "' '" + MIRELK_MANROPE_DIR + "' '" + MIRELK_MANROPE_LICENCE +
                             "' '" + out + "'";
    // A script that fails stops the test here, before missing or partial output is compared.
    ASSERT_EQ(std::system(text.c_str()), 0);
    const std::string icons = std::string("'") + MIRELK_FONT_PYTHON + "' '" + scripts + "build_icon_font.py' '" +
                              MIRELK_SOURCE_DIR + "/app/assets/icons/glyphs.txt' '" + MIRELK_SOURCE_DIR +
                              "/app/assets/icons' '" + out + "/IcoMoon/fonts/icomoon.ttf'";
    ASSERT_EQ(std::system(icons.c_str()), 0);
    for (const char* name : kTextFonts) {
        QFile built(QString::fromStdString(out) + "/" + name);
        ASSERT_TRUE(built.open(QIODevice::ReadOnly)) << name;
        // Byte for byte, so a script or input font whose change alters the output fails here until
        // the resources are built again from it.
        EXPECT_EQ(built.readAll(), resource(QStringLiteral(":/fonts/UI/Fonts/") + name)) << name;
    }
    QFile builtIcons(QString::fromStdString(out) + "/IcoMoon/fonts/icomoon.ttf");
    ASSERT_TRUE(builtIcons.open(QIODevice::ReadOnly));
    EXPECT_EQ(builtIcons.readAll(), resource(":/fonts/UI/Fonts/IcoMoon/fonts/icomoon.ttf"));
}

// The flag pictures: 260 of them, each drawn at 144 x 108, from a table that
// names every one of the project's own drawings beside it.
TEST(ThemeAssets, FlagPicturesAreDrawn) {
    const QDir folder(QStringLiteral(":/flags/UI/Images/flags"));
    const QStringList files = folder.entryList(QDir::Files);
    // Adding or removing a flag means changing this count, the table and the resources together.
    EXPECT_EQ(files.size(), 260);
    for (const QString& file : files) {
        const QImage image(folder.filePath(file));
        ASSERT_FALSE(image.isNull()) << file.toStdString();
        EXPECT_EQ(image.size(), QSize(144, 108)) << file.toStdString();
        EXPECT_TRUE(drawn(image)) << file.toStdString();
        int opaque = 0;
        // Each comparison adds 0 or 1. At 144 x 108 there are 15552 pixels, so more than 7776 need
        // an alpha of 200 or above.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) opaque += qAlpha(image.pixel(x, y)) >= 200;
        EXPECT_GT(opaque, image.width() * image.height() / 2) << file.toStdString() << " mostly covers its area";
    }

    const QString source = QString(MIRELK_SOURCE_DIR) + "/app/UI/Images/flags/";
    QFile table(source + "flags.txt");
    ASSERT_TRUE(table.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList pictures;
    QStringList drawings;
    QTextStream lines(&table);
    while (!lines.atEnd()) {
        const QString line = lines.readLine();
        if (line.startsWith('#') || line.isEmpty()) continue;
        // For "xx.png = xx.svg" the cut is 6: left(6) gives the picture and mid(9) the source. The
        // last separator is taken, so a picture name may contain one. A line without a separator
        // gives -1 and one without a name gives 0, and both fail.
        const qsizetype cut = line.lastIndexOf(QStringLiteral(" = "));
        ASSERT_GT(cut, 0) << line.toStdString();
        pictures.append(line.left(cut));
        const QString from = line.mid(cut + 3);
        // A picture from any other kind of source still counts in pictures but is not matched with
        // a drawing.
        if (from.endsWith(QStringLiteral(".svg"))) drawings.append(from);
    }
    // QDir sorts names without regard to case by default, QStringList::sort with it; sorting every
    // list the same way makes the comparison depend on content alone.
    pictures.sort();
    QStringList sortedFiles = files;
    sortedFiles.sort();
    // Duplicates are kept, so a picture named twice in the table fails as well as one left out.
    EXPECT_EQ(pictures, sortedFiles) << "the table names exactly the resources";
    QStringList own = QDir(source).entryList({QStringLiteral("*.svg")}, QDir::Files);
    own.sort();
    drawings.sort();
    EXPECT_EQ(drawings, own) << "every drawing of the project is in the table, once";
}
