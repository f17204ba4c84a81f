/*
 * Drives QrCodeGenerator through its setters, presets and save calls, and checks the properties,
 * signals and files that come out. A setter reports inputChanged at once, but the symbol is
 * rebuilt later from the event loop, so tests call settle() before they read the new symbol or
 * count svgChanged. Generator ids run on through the whole process, which is why the test that
 * needs known numbers repeats itself in a child process. Tests that save to the default folders
 * hold a HomeFolders object, so that one test's folders and files do not decide where the next one
 * saves.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QUrl>

#include <gtest/gtest.h>

#include "SRC/qr/qr_code_generator.h"
#include "child_run.h"
#include "SRC/qr/qr_generator_registry.h"
#include "support/qr_decode.h"
#include "support/temp_dir.h"

namespace {

// Returns at once when nothing is pending. The repeated passes give work that was queued during an
// earlier pass its turn as well.
void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// The user's folders under the test's HOME, removed again afterwards.
class HomeFolders {
public:
    // The path is taken once, so make() and the destructor work on the same directory.
    HomeFolders() : m_home(QDir::homePath()) {}
    ~HomeFolders() {
        // Both folders go with all their contents, so HOME must be a directory set aside for the
        // tests.
        for (const char* name : {"Desktop", "Documents"}) QDir(m_home + QLatin1Char('/') + QLatin1String(name)).removeRecursively();
        // Files can also lie directly in the home directory, where saving ends up when neither
        // folder exists.
        for (const QString& f : QDir(m_home).entryList({QStringLiteral("tarvel-qr-*")}, QDir::Files)) QFile::remove(m_home + QLatin1Char('/') + f);
    }
    // Creates the folder if needed; one that already exists is kept. The returned path is what the
    // tests compare save locations with.
    QString make(const char* name) const {
        const QString path = m_home + QLatin1Char('/') + QLatin1String(name);
        QDir().mkpath(path);
        return path;
    }
    const QString& home() const { return m_home; }

private:
    QString m_home;
};

} // namespace

TEST(QrCodeGenerator, FirstGeneratorOfAProcessPublishesOneThenTwo) {
    // The parent only starts the child and reports its result. The child finds the variable set
    // and skips this branch, otherwise it would start a child of its own without end.
    if (!qr_test::inChild()) {
        EXPECT_TRUE(qr_test::runCurrentTestInChild());
        return;
    }
    QrCodeGenerator generator;
    EXPECT_EQ(generator.imageSource(), QLatin1String("image://qr/1/1"));
    // The last number of the URL is the revision. It moves from 1 to 2 here although no setter was
    // called, so other tests settle first and only then note a revision or attach a spy.
    settle();
    EXPECT_EQ(generator.imageSource(), QLatin1String("image://qr/1/2"));
}

// There is no settle() before the checks: the constructor alone must already publish a complete
// symbol.
TEST(QrCodeGenerator, InitialStateIsTheWalletPreset) {
    QrCodeGenerator g;
    EXPECT_EQ(g.text(), QLatin1String("MK38bba1d1adb262b8682974c28f35f682ec5ecca4"));
    EXPECT_EQ(g.errorCorrection(), 2);
    EXPECT_EQ(g.background(), QColor("#D9E3E5"));
    EXPECT_EQ(g.foreground(), QColor("#0D0A20"));
    EXPECT_EQ(g.logoColor(), QColor("#D9E3E5"));
    EXPECT_DOUBLE_EQ(g.logoPlateRadius(), 0.3);
    EXPECT_FALSE(g.gradient());
    EXPECT_TRUE(g.valid());
    EXPECT_FALSE(g.svg().isEmpty());
    EXPECT_EQ(g.matrixSize(), 4 * g.version() + 17);
    // Three pixels a module, counting eight modules of margin: 33 modules would give 3 * 41 = 123.
    EXPECT_EQ(g.minDisplayPx(), 3 * (g.matrixSize() + 8));
    EXPECT_EQ(g.contrastIssue(), QrCodeGenerator::None);
    EXPECT_TRUE(QrGeneratorRegistry::contains(g.generatorId()));
    const QString id = g.generatorId();
    {
        QrCodeGenerator other;
        // Compared relative to the first id, because earlier tests in the same process have
        // already used up numbers.
        EXPECT_EQ(other.generatorId().toULongLong(), id.toULongLong() + 1);
    }
}

// `stored` is the value expected after bounding, and `changes` tells whether it differs from the
// default. A radius of 0.7 is cut to 0.5, which is the default already, so nothing is signalled;
// 0.9999999999999 is close enough to 1.0 to count as equal.
TEST(QrCodeGenerator, SettersBoundAndCompare) {
    struct Case {
        const char* property;
        QVariant value;
        QVariant stored;
        bool changes;
    };
    const Case cases[] = {
        {"errorCorrection", 7, 3, true},          {"errorCorrection", -1, 0, true},
        {"quietZone", 20, 8, true},               {"moduleScale", 0.9999999999999, 1.0, false},
        {"moduleRadius", 0.7, 0.5, false},        {"moduleScale", 0.1, 0.3, true},
        {"logoScale", 0.9, 0.28, true},           {"logoPadding", -1.0, 0.0, true},
        {"eyeOuterRadius", 0.4, 0.4, false},      {"text", QStringLiteral("MK38bba1d1adb262b8682974c28f35f682ec5ecca4"),
                                                   QStringLiteral("MK38bba1d1adb262b8682974c28f35f682ec5ecca4"), false},
        {"background", QColor("#d9e3e5"), QColor("#D9E3E5"), false},
        {"merge", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.property);
        // A new generator for each row, so that `changes` is measured against the defaults and not
        // against the row before. Settling first keeps the initial rebuild out of the svg count.
        QrCodeGenerator g;
        settle();
        QSignalSpy input(&g, &QrCodeGenerator::inputChanged);
        QSignalSpy svg(&g, &QrCodeGenerator::svgChanged);
        // For a name that is not a declared property QObject::setProperty returns false, so a
        // misspelt row stops here.
        ASSERT_TRUE(g.setProperty(c.property, c.value));
        EXPECT_EQ(g.property(c.property), c.stored);
        EXPECT_EQ(input.count(), c.changes ? 1 : 0);
        settle();
        EXPECT_EQ(svg.count(), c.changes ? 1 : 0);
    }
}

TEST(QrCodeGenerator, ChangesInOnePassRebuildOnce) {
    QrCodeGenerator g;
    settle();
    const qint64 revision = g.revision();
    QSignalSpy input(&g, &QrCodeGenerator::inputChanged);
    QSignalSpy svg(&g, &QrCodeGenerator::svgChanged);
    g.setText(QStringLiteral("kelt://468faf2f1be6504a9a26f7f027f7e43380b0d77d"));
    g.setErrorCorrection(3);
    g.setGradient(true);
    EXPECT_EQ(input.count(), 3);
    // The three setters have only scheduled a rebuild; the old symbol stands until the event loop
    // runs.
    EXPECT_EQ(svg.count(), 0);
    settle();
    EXPECT_EQ(svg.count(), 1);
    EXPECT_EQ(g.revision(), revision + 1);
    // The revision ends the URL, so each rebuild has a URL of its own and an image cached under
    // the old one is not taken for it.
    EXPECT_TRUE(g.imageSource().endsWith(QStringLiteral("/%1").arg(revision + 1)));
    EXPECT_TRUE(g.svg().contains(QLatin1String("url(#qrGrad)")));
}

TEST(QrCodeGenerator, TooLongTextLeavesNoSymbol) {
    QrCodeGenerator g;
    settle();
    QSignalSpy svg(&g, &QrCodeGenerator::svgChanged);
    g.setErrorCorrection(3);
    // Level 3 holds 1273 bytes in the largest version, so 1274 one-byte characters are one too
    // many.
    g.setText(QString(1274, QLatin1Char('x')));
    settle();
    // Losing the symbol is a change too and is signalled once, like a normal rebuild.
    EXPECT_EQ(svg.count(), 1);
    EXPECT_FALSE(g.valid());
    EXPECT_TRUE(g.svg().isEmpty());
    EXPECT_TRUE(g.imageSource().isEmpty());
    EXPECT_EQ(g.version(), 0);
    EXPECT_EQ(g.matrixSize(), 0);
    EXPECT_EQ(g.minDisplayPx(), 0);
    EXPECT_EQ(g.contrastIssue(), QrCodeGenerator::None);
    EXPECT_TRUE(QrGeneratorRegistry::svgOf(g.generatorId()).isEmpty());
    EXPECT_TRUE(g.savePng().isEmpty());
    EXPECT_TRUE(g.saveSvg().isEmpty());
}

TEST(QrCodeGenerator, PresetsAndContrast) {
    struct Case {
        const char* name;
        const char* background;
        const char* eyeOuter;
        const char* logoColor;
    };
    const Case cases[] = {
        {"wallet", "#D9E3E5", "#0D0A20", "#D9E3E5"}, {"light", "#FFFFFF", "#1F5C8B", "#0D0A20"},
        {"mono", "#FFFFFF", "#0D0A20", "#0D0A20"},   {"ocean", "#0D0A20", "#70C8FF", "#FFFFFF"},
        {"Light", "#0D0A20", "#FFFFFF", "#FFFFFF"},  {"", "#0D0A20", "#FFFFFF", "#FFFFFF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QrCodeGenerator g;
        // Gradient and plate radius start away from their defaults to show which presets touch
        // them: only "wallet" puts them back, to off and 0.3.
        g.setGradient(true);
        g.setLogoPlateRadius(0.1);
        QSignalSpy input(&g, &QrCodeGenerator::inputChanged);
        // Names are matched with their case, so "Light" is as unknown as the empty name; both get
        // the same white on dark colours.
        g.applyPreset(QLatin1String(c.name));
        // A preset sets many values but reports them as one change.
        EXPECT_EQ(input.count(), 1);
        EXPECT_EQ(g.background(), QColor(c.background));
        EXPECT_EQ(g.eyeOuter(), QColor(c.eyeOuter));
        EXPECT_EQ(g.logoColor(), QColor(c.logoColor));
        const bool wallet = QLatin1String(c.name) == QLatin1String("wallet");
        EXPECT_EQ(g.gradient(), !wallet);
        EXPECT_DOUBLE_EQ(g.logoPlateRadius(), wallet ? 0.3 : 0.1);
        settle();
        EXPECT_EQ(g.contrastIssue(), QrCodeGenerator::None);
    }
    // The WCAG contrast ratio, with the lighter colour on top.
    const double ratio = (QrCodeGenerator::relativeLuminance(QColor("#D9E3E5")) + 0.05) /
                         (QrCodeGenerator::relativeLuminance(QColor("#0D0A20")) + 0.05);
    EXPECT_NEAR(ratio, 14.9, 0.05);

    QrCodeGenerator g;
    g.setBackground(QColor("#0D0A20"));
    settle();
    // Eye, pupil and modules are all too dark now, but one issue is reported at a time: the eye
    // first, then the pupil, then the modules.
    EXPECT_EQ(g.contrastIssue(), QrCodeGenerator::Eye);
    g.setEyeOuter(QColor("#FFFFFF"));
    settle();
    EXPECT_EQ(g.contrastIssue(), QrCodeGenerator::Pupil);
    g.setEyeInner(QColor("#FFFFFF"));
    g.setForeground(QColor("#FFFFFF"));
    settle();
    EXPECT_EQ(g.contrastIssue(), QrCodeGenerator::Modules); // the gradient's end counts even when it is off
}

TEST(QrCodeGenerator, SavePngSizesAndDecodes) {
    const HomeFolders folders;
    const QString desktop = folders.make("Desktop");
    // A version-1 symbol, so that even 64 pixels hold two per module.
    const QString text = QStringLiteral("kelt:1.5");
    QrCodeGenerator g;
    g.setText(text);
    // Level 1 holds 14 bytes in version 1, and the text has 8.
    g.setErrorCorrection(1);
    // Square modules and no logo: at 64 pixels rounded corners leave too little to read.
    g.setModuleRadius(0);
    g.setShowLogo(false);
    settle();
    static const QRegularExpression name(QStringLiteral("^tarvel-qr-\\d{8}-\\d{6}\\.png$"));
    // Requests are bounded to 64 and 4096 pixels. The 0 is never passed on: it marks the round
    // that calls savePng() without arguments and expects 1024.
    for (const auto& [request, side] : {std::pair{10, 64}, std::pair{10000, 4096}, std::pair{0, 1024}}) {
        SCOPED_TRACE(request);
        QSignalSpy saved(&g, &QrCodeGenerator::saved);
        const QString path = request == 0 ? g.savePng() : g.savePng(QString(), request);
        ASSERT_FALSE(path.isEmpty());
        EXPECT_EQ(QFileInfo(path).absolutePath(), desktop);
        EXPECT_TRUE(name.match(QFileInfo(path).fileName()).hasMatch()) << path.toStdString();
        ASSERT_EQ(saved.count(), 1);
        EXPECT_EQ(saved.at(0).at(0).toString(), path);
        const QImage image(path);
        EXPECT_EQ(image.size(), QSize(side, side));
        EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0); // the card's rounded corner
        // The decoder wants more than two pixels a module; enlarging adds none.
        const auto decoded = test_support::decodeImage(
            side < 256 ? image.scaled(256, 256, Qt::IgnoreAspectRatio, Qt::SmoothTransformation) : image);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->bytes, text.toStdString());
        // Removed before the next round, so that a leftover image cannot pass for the new one.
        QFile::remove(path);
    }
}

TEST(QrCodeGenerator, DefaultFolderWithoutDesktop) {
    const HomeFolders folders;
    QrCodeGenerator g;
    const QString documents = folders.make("Documents");
    // Without a Desktop folder Documents is taken, and without both the home directory itself. The
    // test relies on Desktop being absent when it starts.
    EXPECT_EQ(QFileInfo(QrCodeGenerator::defaultSavePath(QStringLiteral("png"))).absolutePath(), documents);
    QDir(documents).removeRecursively();
    EXPECT_EQ(QFileInfo(QrCodeGenerator::defaultSavePath(QStringLiteral("svg"))).absolutePath(), folders.home());
    const QString written = g.saveSvg();
    ASSERT_FALSE(written.isEmpty());
    EXPECT_EQ(QFileInfo(written).absolutePath(), folders.home());
}

TEST(QrCodeGenerator, SaveSvgTargets) {
    const test_support::TempDir dir;
    QrCodeGenerator g;
    settle();
    QSignalSpy saved(&g, &QrCodeGenerator::saved);

    const QString missing = QString::fromStdString((dir / "missing" / "code.svg").string());
    // A missing parent folder is not created. Like the relative path and the web address below, it
    // gives an empty result and no saved signal.
    EXPECT_TRUE(g.saveSvg(missing).isEmpty());
    EXPECT_TRUE(g.saveSvg(QStringLiteral("relative.svg")).isEmpty());
    EXPECT_TRUE(g.savePng(QStringLiteral("http://127.0.0.1/code.png")).isEmpty());
    EXPECT_EQ(saved.count(), 0);

    const QString target = QString::fromStdString((dir / "code.svg").string());
    // A file URL is accepted as the target, but the plain local path is returned.
    EXPECT_EQ(g.saveSvg(QUrl::fromLocalFile(target).toString()), target);
    ASSERT_EQ(saved.count(), 1);
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), g.svg());
}

TEST(QrCodeGenerator, LocalPathsFromFileUrls) {
    EXPECT_EQ(QrCodeGenerator::toLocalPath(QStringLiteral("file:///tmp/a%20b.png")), QLatin1String("/tmp/a b.png"));
    EXPECT_EQ(QrCodeGenerator::toLocalPath(QStringLiteral("/tmp/x.png")), QLatin1String("/tmp/x.png"));
    // The scheme is matched with its case, so this text counts as a plain path and comes back
    // unchanged.
    EXPECT_EQ(QrCodeGenerator::toLocalPath(QStringLiteral("FILE:///tmp/x.png")), QLatin1String("FILE:///tmp/x.png"));
}
