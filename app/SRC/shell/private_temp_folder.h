#pragma once

// The client layer's own temporary folder. The system's temporary folder is
// shared by every user of the machine, so a fixed name there can be planted
// or pointed elsewhere by a symlink; this folder belongs to the user alone:
// $XDG_RUNTIME_DIR/mirelk when that is set, else <data folder>/tmp/private
// (the data folder being the current directory). The folder is 0700 and
// must be a real directory owned by the user; files made here are 0600 and
// created anew (O_EXCL, O_NOFOLLOW).

#include <memory>

#include <QFile>
#include <QString>

class PrivateTempFolder {
public:
    // The folder for this process's environment, not yet created. In the
    // data folder its parent "tmp" is made private as well.
    static PrivateTempFolder forThisProcess();

    // A folder at `path`; with `privateParent` its parent folder is held to
    // the same rules.
    explicit PrivateTempFolder(QString path, bool privateParent = false);

    const QString& path() const { return m_path; }

    // Creates the folder (0700) or checks the one there: a symlink, a
    // non-directory or a folder of another user is refused; a folder of ours
    // with a wider mode is narrowed to 0700. False when refused or failed.
    bool ensure() const;

    // The path of `name` inside the folder; empty when `name` is not a plain
    // file name or the folder is refused.
    QString filePath(const QString& name) const;

    // A new file `name` (0600), opened for writing. An entry already there
    // under that name is removed first (never followed). Null on failure.
    std::unique_ptr<QFile> createFile(const QString& name) const;

    // Whether `name` is one plain file name: no separator, not "." or "..".
    static bool isPlainName(const QString& name);

private:
    QString m_path;
    bool m_privateParent;
};
