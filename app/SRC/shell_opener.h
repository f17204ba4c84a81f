#pragma once

// The desktop shell: opening folders in the file manager and starting other
// programs. Programs are started with an argument vector, never through a
// shell. Tests put a recording opener in its place.

#include <QString>
#include <QStringList>

class ShellOpener {
public:
    virtual ~ShellOpener() = default;

    // Shows the folder in the desktop's file manager.
    virtual bool openFolder(const QString& folder) = 0;
    // Starts the program detached with these arguments.
    virtual bool startProgram(const QString& program, const QStringList& arguments) = 0;
};
