/*
 * Reduces user-supplied text, either a file URL or a plain path, to a local path, and can refuse
 * one that isn't absolute.
 */
#include "SRC/file_url.h"

#include <QDir>
#include <QUrl>

namespace FileUrl {

QString toLocalPath(const QString& text) {
    if (text.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) return QUrl(text).toLocalFile();
    return text;
}

std::optional<QString> toAbsoluteLocalPath(const QString& text) {
    const QString path = toLocalPath(text);
    if (path.isEmpty() || !QDir::isAbsolutePath(path)) return std::nullopt;
    return path;
}

} // namespace FileUrl
