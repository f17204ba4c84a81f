#pragma once

// The desktop shell: opening folders in the file manager and starting other
// programs. Programs are started with an argument vector, never through a
// shell. Tests put a recording opener in its place.

#include <QFileInfo>
#include <QString>
#include <QStringList>

class ShellOpener {
public:
    virtual ~ShellOpener() = default;

    // Shows the folder in the desktop's file manager.
    virtual bool openFolder(const QString& folder) = 0;
    // Shows the file in its folder; by default the folder is opened.
    virtual bool revealFile(const QString& path) { return openFolder(QFileInfo(path).absolutePath()); }
    // Starts the program detached with these arguments.
    virtual bool startProgram(const QString& program, const QStringList& arguments) = 0;
};
