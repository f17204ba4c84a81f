/*
 * Launches programs detached: true means the process started, not that it did its work.
 */
#include "SRC/xdg_shell_opener.h"

#include <QProcess>

bool XdgShellOpener::openFolder(const QString& folder) {
    return startProgram(QStringLiteral("xdg-open"), {folder});
}

bool XdgShellOpener::startProgram(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}
