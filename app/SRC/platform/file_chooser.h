#pragma once

// What the window's file and folder choosers start in, what a typed name
// means, and the checks the program's chooser makes on the paths it shows.
// Qt's own chooser shows the process's working folder (the data folder) when
// told a folder that does not exist, and joins whatever is typed as the file
// name to the folder shown, a full path included.

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QString>
#include <QUrl>

class FileChooser : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(FileChooser)
    QML_SINGLETON
public:
    explicit FileChooser(QObject* parent = nullptr);

    // The folder a chooser opens in: the platform's writable folder of that
    // kind (a QStandardPaths::StandardLocation, the values of QML's
    // StandardPaths) when it exists, else the home folder.
    Q_INVOKABLE QUrl startFolder(int location) const;

    // The file meant by a chooser's answer. When the name typed was a full
    // path ("/…") or one in the home folder ("~/…"), the chooser joined it to
    // `folder`: that path is given back. Any other answer is given back as it
    // came, as a file URL; an answer that names no local file, unchanged.
    Q_INVOKABLE QUrl typedFile(const QUrl& selected, const QUrl& folder) const;

    // The path typed in the chooser's name field: a full path ("/…") or one
    // in the home folder ("~", "~/…") as that path, any other name in
    // `folder`; cleaned, as a file URL. Empty for an empty text or a folder
    // that names no local one.
    Q_INVOKABLE QUrl typedPath(const QString& typed, const QUrl& folder) const;
    // The folder above a local folder; empty at the root or for a URL that
    // names no local path.
    Q_INVOKABLE QUrl parentFolder(const QUrl& folder) const;
    // The local path a file URL names, decoded, for showing.
    Q_INVOKABLE QString shownPath(const QUrl& url) const;
    Q_INVOKABLE bool isFolder(const QUrl& url) const;
    Q_INVOKABLE bool isFile(const QUrl& url) const;
    // `file` with ".suffix" added when its name has no suffix of its own.
    Q_INVOKABLE QUrl withSuffix(const QUrl& file, const QString& suffix) const;
};
