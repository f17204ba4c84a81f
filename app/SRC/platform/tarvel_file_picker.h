#pragma once

// Native file and folder picking for the mobile branches of the pages. The
// desktop pages open their own file dialogs; here every operation only logs
// that it is not available, and the signals stay silent.

#include <QObject>
#include <QString>

class TarvelFilePicker : public QObject {
    Q_OBJECT

public:
    // The one picker of the process, made on first use.
    static TarvelFilePicker* instance();

signals:
    void filePicked(QString pathFile, QString dataFile);
    void selectedFile(QString pathFile);
    void copied();
    void error(QString message);
    void profileExported();

public slots:
    void pickFolderAndSaveFile(const QString& fileName, const QString& content);
    void pickProfileFile();
    void pickAnyFile();
    void exportFile(const QString& filePath);
    void readFileContents(const QString& filePath);

private:
    TarvelFilePicker() = default;
};
