#pragma once

// Asks the platform for a picture. This desktop has no picker of its own
// (the pages open a file dialog), so the object holds the chosen path and
// the two media lists, and its picking operations do nothing.

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QString>
#include <QVariantList>

class ImagePicker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString imagePath READ imagePath WRITE setImagePath NOTIFY imagePathChanged)
    Q_PROPERTY(QVariantList recentMedia READ recentMedia NOTIFY recentMediaChanged)
    Q_PROPERTY(QVariantList mediaAlbums READ mediaAlbums NOTIFY mediaAlbumsChanged)

public:
    explicit ImagePicker(QObject* parent = nullptr) : QObject(parent) {}

    QString imagePath() const { return m_imagePath; }
    QVariantList recentMedia() const { return m_recentMedia; }
    QVariantList mediaAlbums() const { return m_mediaAlbums; }

    Q_INVOKABLE void openPicker() {}
    Q_INVOKABLE void openCamera() {}
    Q_INVOKABLE void openFiles() {}
    Q_INVOKABLE void loadRecentMedia() {}
    Q_INVOKABLE void loadRecentMediaForAlbum(const QString& /*albumId*/) {}
    Q_INVOKABLE void loadMediaAlbums() {}
    Q_INVOKABLE void pickRecentMedia(const QString& /*uriString*/) {}

signals:
    void file(QString f);
    void imagePathChanged(QString path);
    void recentMediaChanged();
    void mediaAlbumsChanged();

public slots:
    void setImagePath(const QString& arg);
    void setRecentMedia(const QVariantList& media);
    void setMediaAlbums(const QVariantList& albums);

private:
    QString m_imagePath;
    QVariantList m_recentMedia;
    QVariantList m_mediaAlbums;
};
