/*
 * Exercises sharing of a QR card image through a temporary file in a private folder, the clipboard
 * and a copy to a chosen destination, then the desktop behaviour of the file picker. The sharing
 * tests work in a temporary directory and compare pixel colours to tell which image ended up
 * where. Failing operations are checked for what they leave untouched as much as for their result.
 * The picker test listens to five signals and the log, and expects messages but no signals.
 */
#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QUrl>

#include <gtest/gtest.h>

#include "SRC/qr/qr_share.h"
#include "SRC/platform/tarvel_file_picker.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

QString q(const fs::path& path) { return QString::fromStdString(path.string()); }

// PNG keeps colours exactly, so tests can compare single pixels afterwards. The path is returned
// as a QString to let the call stand directly as an argument.
QString writeImage(const fs::path& path, QColor colour) {
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(colour);
    EXPECT_TRUE(image.save(q(path), "PNG"));
    return q(path);
}

} // namespace

TEST(QrShare, CardLivesInThePrivateFolder) {
    const test_support::TempDir dir;
    const QrShare share(PrivateTempFolder(q(dir / "private")), nullptr);
    const QString card = share.tempCardPath();
    EXPECT_EQ(card, q(dir / "private" / "tarvel-address.png"));
    EXPECT_EQ(share.tempCardPath(), card);
    struct stat info {};
    // Nothing has been rendered yet, so a successful stat shows that asking for the path already
    // creates the file. That way the mode is 0600 before any content goes in; the mask drops the
    // file type bits.
    ASSERT_EQ(::stat(card.toLocal8Bit().constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600U);

    // The page's render writes into it; discarding twice is harmless.
    writeImage(card.toStdString(), Qt::red);
    share.discardTempCard();
    share.discardTempCard();
    EXPECT_FALSE(QFile::exists(card));

    // The default folder is the process's private one, not /tmp.
    const QrShare shared;
    EXPECT_TRUE(shared.tempCardPath().startsWith(PrivateTempFolder::forThisProcess().path() + "/"));
    shared.discardTempCard();

    fs::create_directory(dir / "target");
    fs::create_directory_symlink(dir / "target", dir / "link");
    // A private folder that is really a symlink must give an empty path, and the check below shows
    // that no card was created through it in the target.
    EXPECT_TRUE(QrShare(PrivateTempFolder(q(dir / "link")), nullptr).tempCardPath().isEmpty());
    EXPECT_TRUE(fs::is_empty(dir / "target"));
}

TEST(QrShare, CopyImageToClipboard) {
    const test_support::TempDir dir;
    const QrShare share(PrivateTempFolder(q(dir / "private")), nullptr);
    QClipboard* clipboard = QGuiApplication::clipboard();
    ASSERT_NE(clipboard, nullptr);
    // This text is a marker: both failing copies below, a missing file and one that is no image,
    // must leave it on the clipboard.
    clipboard->setText(QStringLiteral("before"));

    std::ofstream(dir / "text.png") << "not an image";
    EXPECT_FALSE(share.copyImageToClipboard(q(dir / "missing.png")));
    EXPECT_FALSE(share.copyImageToClipboard(q(dir / "text.png")));
    EXPECT_EQ(clipboard->text(), QLatin1String("before"));

    EXPECT_TRUE(share.copyImageToClipboard(writeImage(dir / "card.png", Qt::blue)));
    const QImage pasted = clipboard->image();
    ASSERT_FALSE(pasted.isNull());
    EXPECT_EQ(pasted.pixelColor(3, 3), QColor(Qt::blue));
}

TEST(QrShare, SaveImageAs) {
    const test_support::TempDir dir;
    const QrShare share(PrivateTempFolder(q(dir / "private")), nullptr);
    const QString source = writeImage(dir / "card.png", Qt::green);
    // The old content is no image, so reading a green pixel from this path later proves that the
    // file was replaced.
    std::ofstream(dir / "existing.png") << "old";

    EXPECT_TRUE(share.saveImageAs(source, QUrl::fromLocalFile(q(dir / "existing.png"))));
    EXPECT_EQ(QImage(q(dir / "existing.png")).pixelColor(1, 1), QColor(Qt::green));
    // A URL without a scheme is accepted when its path is absolute. The relative one below is
    // refused, and the last check makes sure nothing landed in the working directory.
    EXPECT_TRUE(share.saveImageAs(source, QUrl(q(dir / "plain.png"))));
    EXPECT_TRUE(fs::exists(dir / "plain.png"));

    EXPECT_FALSE(share.saveImageAs(source, QUrl()));
    EXPECT_FALSE(share.saveImageAs(source, QUrl(QStringLiteral("relative.png"))));
    // The destination exists but the source does not, so the failure must come without removing
    // what is already there.
    EXPECT_FALSE(share.saveImageAs(q(dir / "missing.png"), QUrl::fromLocalFile(q(dir / "existing.png"))));
    EXPECT_TRUE(fs::exists(dir / "existing.png"));
    EXPECT_FALSE(fs::exists("relative.png"));
}

// A copy that fails half-way keeps the file the user saved over, and leaves
// nothing beside it.
TEST(QrShare, AFailedCopyKeepsTheExistingFile) {
    const test_support::TempDir dir;
    const QrShare share(PrivateTempFolder(q(dir / "private")), nullptr);
    writeImage(dir / "existing.png", Qt::red);
    // A folder opens but cannot be read as a file.
    fs::create_directory(dir / "unreadable");
    EXPECT_FALSE(share.saveImageAs(q(dir / "unreadable"), QUrl::fromLocalFile(q(dir / "existing.png"))));
    EXPECT_EQ(QImage(q(dir / "existing.png")).pixelColor(1, 1), QColor(Qt::red));
    // A destination that cannot be written keeps the file there too.
    const QString source = writeImage(dir / "card.png", Qt::green);
    fs::create_directory(dir / "taken");
    EXPECT_FALSE(share.saveImageAs(source, QUrl::fromLocalFile(q(dir / "taken"))));
    EXPECT_TRUE(fs::is_directory(dir / "taken"));
    // The listing would reveal a leftover partial file under whatever name it had. The name
    // "private" is not in the accepted set either, so saving must not create the card folder as a
    // side effect.
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "existing.png" || name == "unreadable" || name == "card.png" || name == "taken") << name;
    }
}

TEST(TarvelFilePicker, DesktopOperationsOnlyWarn) {
    TarvelFilePicker* picker = TarvelFilePicker::instance();
    EXPECT_EQ(picker, TarvelFilePicker::instance());
    int emitted = 0;
    QObject::connect(picker, &TarvelFilePicker::filePicked, [&] { ++emitted; });
    QObject::connect(picker, &TarvelFilePicker::selectedFile, [&] { ++emitted; });
    QObject::connect(picker, &TarvelFilePicker::copied, [&] { ++emitted; });
    QObject::connect(picker, &TarvelFilePicker::error, [&] { ++emitted; });
    QObject::connect(picker, &TarvelFilePicker::profileExported, [&] { ++emitted; });
    // The capture has to exist before the calls below, or their messages would be missed.
    test_support::LogCapture log;
    picker->pickFolderAndSaveFile(QStringLiteral("profile.json"), QStringLiteral("secret content"));
    picker->pickProfileFile();
    picker->pickAnyFile();
    picker->exportFile(QStringLiteral("/data/file.bin"));
    picker->readFileContents(QStringLiteral("/data/read.txt"));
    const std::string& text = log.text();
    for (const char* line : {"[FilePicker] Saving profile.json is not implemented on this platform",
                             "[FilePicker] Picking a profile is not implemented on this platform",
                             "[FilePicker] Picking a file is not implemented on this platform",
                             "[FilePicker] Exporting /data/file.bin is not implemented on this platform",
                             "[FilePicker] Reading /data/read.txt is not implemented on this platform"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    // The save message may name the file but must not carry the content that was to be written.
    EXPECT_EQ(text.find("secret content"), std::string::npos);
    EXPECT_EQ(emitted, 0);
}
