/*
 * Works on image files by path: tempCardPath provides the card in the private folder and
 * discardTempCard removes it, while the clipboard and save methods read whatever path they are
 * given. Failures are reported as an empty path or false.
 */
#include "SRC/qr/qr_share.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QSaveFile>

namespace {

const QString kCardName = QStringLiteral("tarvel-address.png");

} // namespace

QrShare::QrShare(QObject* parent) : QrShare(PrivateTempFolder::forThisProcess(), parent) {}

QrShare::QrShare(PrivateTempFolder folder, QObject* parent) : QObject(parent), m_folder(std::move(folder)) {}

QString QrShare::tempCardPath() const {
    const QString path = m_folder.filePath(kCardName);
    if (path.isEmpty()) return {};
    // A card that already exists is kept with its content; only a missing one is created.
    if (!QFile::exists(path) && !m_folder.createFile(kCardName)) return {};
    return path;
}

bool QrShare::copyImageToClipboard(const QString& path) const {
    QImageReader reader(path);
    const QImage image = reader.read();
    // Null covers a missing file as well as one that cannot be decoded, and the clipboard then
    // keeps what it had.
    if (image.isNull()) return false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) return false;
    clipboard->setImage(image);
    return true;
}

bool QrShare::saveImageAs(const QString& sourcePath, const QUrl& target) const {
    // A plain path arrives as a URL without a scheme, and toString() gives it back. A remote URL
    // comes out as text that is not an absolute path, so it is refused below.
    const QString destination = target.isLocalFile() ? target.toLocalFile() : target.toString();
    if (destination.isEmpty() || !QDir::isAbsolutePath(destination)) return false;
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly)) return false;
    // Written beside the destination and renamed over it only when whole:
    // a failed copy leaves the user's file as it was.
    QSaveFile copy(destination);
    if (!copy.open(QIODevice::WriteOnly)) return false;
    char buffer[64 * 1024];
    for (;;) {
        const qint64 read = source.read(buffer, sizeof buffer);
        if (read < 0) {
            // QSaveFile cannot know that the source failed, so it is told to cancel, and commit()
            // then returns false. Its own write errors it remembers, which is why the write branch
            // just leaves the loop.
            copy.cancelWriting();
            break;
        }
        if (read == 0) break;
        if (copy.write(buffer, read) != read) break;
    }
    return copy.commit();
}

void QrShare::discardTempCard() const {
    const QString path = m_folder.filePath(kCardName);
    if (!path.isEmpty()) QFile::remove(path);
}

void QrShare::shareImage(const QString& /*path*/) const {}
