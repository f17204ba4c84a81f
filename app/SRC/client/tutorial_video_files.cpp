/*
 * Gives the media player a local copy of a video embedded in the resources. playable reduces the
 * source to a key, loads the resource, and reuses or writes the copy in the private folder. Each
 * failure on the way falls back to the source URL.
 */
#include "tutorial_video_files.h"

#include <QFile>
#include <QRegularExpression>

#include "SRC/shell/private_temp_folder.h"
#include "utils/logs_manager.h"

namespace {

// The key of a tutorial video of the resources; empty for any other source.
QString resourceKey(const QString& source) {
    // The key holds word characters only, so it cannot contain a slash or dot and lead out of the
    // folder. "qrc:/video/UI/Video/intro.mp4" gives "intro", and the copy is named
    // tutorial_intro.mp4.
    static const QRegularExpression pattern(QStringLiteral("^qrc:/video/UI/Video/(\\w{1,64})\\.mp4$"));
    const QRegularExpressionMatch match = pattern.match(source);
    return match.hasMatch() ? match.captured(1) : QString();
}

// A file that cannot be opened, exceeds the limit or is empty gives the same empty result; the
// size is checked before anything is loaded.
QByteArray readAll(const QString& path, qint64 limit) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > limit) return {};
    return file.readAll();
}

} // namespace

TutorialVideoFiles::TutorialVideoFiles(QObject* parent) : QObject(parent) {}

QUrl TutorialVideoFiles::playable(const QString& source) const {
    const QString key = resourceKey(source);
    if (key.isEmpty()) return QUrl(source);
    const QByteArray content = readAll(QStringLiteral(":/video/UI/Video/%1.mp4").arg(key), kMaxBytes);
    if (content.isEmpty()) return QUrl(source);

    const PrivateTempFolder folder = PrivateTempFolder::forThisProcess();
    if (!folder.ensure()) {
        LOG_MESSAGE(LogLevel::Warning, "[Tutorial] private folder refused; the video plays from the resources");
        return QUrl(source);
    }
    const QString name = QStringLiteral("tutorial_%1.mp4").arg(key);
    const QString path = folder.filePath(name);
    if (path.isEmpty()) return QUrl(source);
    // A copy left by an earlier showing serves when it holds the same bytes.
    if (readAll(path, content.size()) == content) return QUrl::fromLocalFile(path);

    const std::unique_ptr<QFile> file = folder.createFile(name);
    // Writes are buffered, so a full disk may show only at the flush. An incomplete copy is
    // removed rather than left behind.
    if (!file || file->write(content) != content.size() || !file->flush()) {
        if (file) file->remove();
        LOG_MESSAGE(LogLevel::Warning, "[Tutorial] cannot write a video copy; it plays from the resources");
        return QUrl(source);
    }
    file->close();
    return QUrl::fromLocalFile(path);
}
