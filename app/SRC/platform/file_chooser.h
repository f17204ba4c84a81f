#pragma once

// What the window's file and folder choosers start in, and what a typed name
// means. Qt's own chooser shows the process's working folder (the data
// folder) when told a folder that does not exist, and joins whatever is typed
// as the file name to the folder shown, a full path included.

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
};
