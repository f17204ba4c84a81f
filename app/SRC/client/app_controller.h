#pragma once

// Receives the data folder chosen in the folder-selection window and hands
// it to the start-up's deferred start.

#include <functional>

#include <QObject>
#include <QString>

class QQmlApplicationEngine;

class AppController : public QObject {
    Q_OBJECT

public:
    using FolderSelectedHandler = std::function<void(const QString&)>;

    AppController(QQmlApplicationEngine* engine, FolderSelectedHandler handler, QObject* parent = nullptr);

public slots:
    void onFolderSelected(QString path);

private:
    QQmlApplicationEngine* m_engine; // not owned
    FolderSelectedHandler m_folderSelected;
};
