/*
 * Translates between the URLs a file chooser deals in, the text a user types and local paths. URLs
 * are reduced to a path by localPath, whose empty result means that no local file is named.
 * Nothing is stored: the home folder and the file system are asked on each call, so the same
 * question can get another answer later.
 */
#include "SRC/platform/file_chooser.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The path of a chooser URL: a file URL's local path, or the path of a URL
// without a scheme (the chooser builds those from a typed name).
QString localPath(const QUrl& url) {
    if (url.isLocalFile()) return url.toLocalFile();
    if (url.scheme().isEmpty()) return url.path();
    return {};
}

} // namespace

FileChooser::FileChooser(QObject* parent) : QObject(parent) {}

QUrl FileChooser::startFolder(int location) const {
    const QString home = QDir::homePath();
    // A plain int may match no enumerator, so the range is checked before the cast; values outside
    // it open the home folder.
    if (location < QStandardPaths::DesktopLocation || location > QStandardPaths::PublicShareLocation)
        return QUrl::fromLocalFile(home);
    const QString folder = QStandardPaths::writableLocation(static_cast<QStandardPaths::StandardLocation>(location));
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) return QUrl::fromLocalFile(folder);
    return QUrl::fromLocalFile(home);
}

QUrl FileChooser::typedFile(const QUrl& selected, const QUrl& folder) const {
    const QString chosen = localPath(selected);
    QString base = localPath(folder);
    if (chosen.isEmpty()) return selected;
    // A path without a scheme becomes a file URL, as the chooser's other
    // answers are.
    const QUrl asGiven = selected.isLocalFile() ? selected : QUrl::fromLocalFile(chosen);
    while (base.endsWith(u'/')) base.chop(1);
    // With folder /home/u, a typed /etc/a.conf arrives as /home/u//etc/a.conf; cutting the base
    // and one slash leaves /etc/a.conf. The folder is asked again because base is empty for the
    // root as well.
    if (localPath(folder).isEmpty() || !chosen.startsWith(base + u'/')) return asGiven;
    const QString typed = chosen.mid(base.size() + 1);
    if (typed.startsWith(u'/')) return QUrl::fromLocalFile(QDir::cleanPath(typed));
    if (typed == u"~" || typed.startsWith(u"~/"))
        return QUrl::fromLocalFile(QDir::cleanPath(QDir::homePath() + typed.mid(1)));
    return asGiven;
}

QUrl FileChooser::typedPath(const QString& typed, const QUrl& folder) const {
    if (typed.isEmpty()) return {};
    if (typed.startsWith(u'/')) return QUrl::fromLocalFile(QDir::cleanPath(typed));
    if (typed == u"~" || typed.startsWith(u"~/"))
        return QUrl::fromLocalFile(QDir::cleanPath(QDir::homePath() + typed.mid(1)));
    const QString base = localPath(folder);
    if (base.isEmpty() || !base.startsWith(u'/')) return {};
    return QUrl::fromLocalFile(QDir::cleanPath(base + u'/' + typed));
}

QUrl FileChooser::parentFolder(const QUrl& folder) const {
    // Without cleaning, the trailing slash of /a/b/ would make the cut below give /a/b instead of
    // /a.
    const QString path = QDir::cleanPath(localPath(folder));
    if (!path.startsWith(u'/') || path == u"/") return {};
    // For /a the last slash is at 0, so the root is returned instead of an empty path.
    const int cut = path.lastIndexOf(u'/');
    return QUrl::fromLocalFile(cut <= 0 ? QStringLiteral("/") : path.left(cut));
}

QString FileChooser::shownPath(const QUrl& url) const {
    const QString path = localPath(url);
    return path.isEmpty() ? url.toString() : path;
}

bool FileChooser::isFolder(const QUrl& url) const {
    const QString path = localPath(url);
    return !path.isEmpty() && QFileInfo(path).isDir();
}

bool FileChooser::isFile(const QUrl& url) const {
    const QString path = localPath(url);
    return !path.isEmpty() && QFileInfo(path).isFile();
}

QUrl FileChooser::withSuffix(const QUrl& file, const QString& suffix) const {
    const QString path = localPath(file);
    if (path.isEmpty() || suffix.isEmpty() || path.endsWith(u'/')) return file;
    // Only the last part of the path is searched for a dot: /a.d/b with conf becomes /a.d/b.conf,
    // while .b stays as it is.
    if (path.section(u'/', -1).contains(u'.')) return file;
    return QUrl::fromLocalFile(path + u'.' + suffix);
}
