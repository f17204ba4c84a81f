#pragma once

// The shell of a freedesktop.org desktop: folders open with xdg-open.

#include "SRC/shell_opener.h"

class XdgShellOpener : public ShellOpener {
public:
    bool openFolder(const QString& folder) override;
    bool startProgram(const QString& program, const QStringList& arguments) override;
};
