/*
 * Streams reply data into the output file as it arrives, then writes the remainder, closes the
 * file and signals completion once the manager reports a finish without error.
 */
#include "SRC/client/file_downloader.h"

FileDownloader::FileDownloader(QObject* parent) : QObject(parent) {
    connect(&m_manager, &QNetworkAccessManager::finished, this, &FileDownloader::downloadFinished);
}

FileDownloader::~FileDownloader() = default;

void FileDownloader::downloadFinished(QNetworkReply* reply) {
    if (reply->error() == QNetworkReply::NoError) {
        // Picks up bytes that no handleReadyRead call has taken yet.
        if (m_output && reply->bytesAvailable() > 0) m_output->write(reply->readAll());
        if (m_output) m_output->close();
        emit downloadComplete();
    }
    m_output.reset();
    // Deferred deletion, since the reply must not be deleted directly inside a slot handling
    // finished.
    reply->deleteLater();
}

void FileDownloader::handleReadyRead() {
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (reply == nullptr || !m_output || !m_output->isOpen()) return;
    m_output->write(reply->readAll());
}

void FileDownloader::handleError(QNetworkReply::NetworkError /*code*/) {
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (reply == nullptr) return;
    emit error(reply->errorString());
}
