#include "SRC/shell/file_url.h"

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

bool isPlainName(const QString& name) {
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
    for (const QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c == QLatin1Char('/') || c == QLatin1Char('\\')) return false;
    return true;
}

} // namespace FileUrl
