#pragma once

// Paths that QML hands to native code: a "file:" URL (as file dialogs give
// them) becomes its local path; any other text is taken as a path.

#include <optional>

#include <QString>

namespace FileUrl {

QString toLocalPath(const QString& text);

// The local path when it is absolute, for operations that write, copy over
// or remove: a relative path (which would name something in the data
// folder), an empty text or another URL scheme is refused.
std::optional<QString> toAbsoluteLocalPath(const QString& text);

// One plain name within a folder: not empty, not "." or "..", no '/' or
// '\', no NUL or other control character. Joined to a folder it names
// something in that folder and nowhere else.
bool isPlainName(const QString& name);

} // namespace FileUrl
