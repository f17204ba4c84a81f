#pragma once

// Writes the body of a network reply into a file and reports progress,
// completion and errors. Nothing in the program starts a download yet; the
// reply's notifications are connected to the slots below by whoever does.

#include <memory>

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>

class FileDownloader : public QObject {
    Q_OBJECT

public:
    explicit FileDownloader(QObject* parent = nullptr);
    ~FileDownloader() override;

signals:
    void downloadProgress(qlonglong bytesReceived, qlonglong bytesTotal);
    void downloadComplete();
    void error(QString errorString);

private slots:
    void downloadFinished(QNetworkReply* reply);
    void handleReadyRead();
    void handleError(QNetworkReply::NetworkError code);

private:
    QNetworkAccessManager m_manager;
    std::unique_ptr<QFile> m_output;
};
