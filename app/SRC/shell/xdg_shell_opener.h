#pragma once

// The shell of a freedesktop.org desktop: folders open with xdg-open; a file
// is shown by the file manager's ShowItems on the session bus, and when no
// file manager answers there its folder is opened instead.

#include <memory>
#include <optional>

#include <QDBusConnection>
#include <QObject>

#include "SRC/shell/shell_opener.h"

class XdgShellOpener : public ShellOpener {
public:
    // On the session bus, reached only when a file is first shown.
    XdgShellOpener();
    explicit XdgShellOpener(QDBusConnection bus);
    ~XdgShellOpener() override;

    bool openFolder(const QString& folder) override;
    // Asks the file manager without waiting; the folder is opened when it
    // answers with an error (no file manager on the bus, say).
    bool revealFile(const QString& path) override;
    bool startProgram(const QString& program, const QStringList& arguments) override;

private:
    std::optional<QDBusConnection> m_bus;
    // Owns the pending requests, so none answers into a destroyed opener.
    std::unique_ptr<QObject> m_pending;
};
