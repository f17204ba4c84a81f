#pragma once

// The folder prompt of a freedesktop.org desktop: the desktop portal's file
// chooser, asked over D-Bus to pick a folder. The portal answers through a
// request object's Response signal, which is awaited in a local event loop.

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QVariantMap>

class QEventLoop;

class PortalFolderPrompt : public QObject {
    Q_OBJECT
public:
    explicit PortalFolderPrompt(QDBusConnection bus, QObject* parent = nullptr);

    // Shows the chooser opened at `currentFolder` (created first) and waits
    // for the user. The chosen folder's path; empty when there is no bus, no
    // portal, the portal fails or the user cancels.
    QString ask(const QString& currentFolder);

private slots:
    void onResponse(uint response, const QVariantMap& results);

private:
    void listen(const QString& requestPath);
    void stopListening();
    void finish(const QString& folder);

    QDBusConnection m_bus;
    QString m_requestPath;
    QEventLoop* m_loop = nullptr;
    bool m_done = false;
    QString m_folder;
};
