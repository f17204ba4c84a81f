/*
 * Runs FileDownloader against a local HTTP server, once with a reply of 200 and once with a 404.
 * The test starts each request itself, spins the event loop until the reply has finished, then
 * calls downloadFinished by hand, since wiredReply does not connect the finished signal. Errors
 * arrive earlier, through the connected errorOccurred signal, and signal spies count both
 * outcomes. The replies must stay alive until the end, where their release is checked.
 */
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "SRC/client/file_downloader.h"
#include "support/http_test_server.h"

namespace {

// A reply of the test's own manager, wired to the downloader as whoever
// starts a download would wire it.
QNetworkReply* wiredReply(QNetworkAccessManager& manager, FileDownloader& downloader, const QUrl& url) {
    QNetworkReply* reply = manager.get(QNetworkRequest(url));
    // String-based connections look the slots up by name at run time, so a renamed slot still
    // compiles and shows only as a warning and a failed count.
    QObject::connect(reply, SIGNAL(readyRead()), &downloader, SLOT(handleReadyRead()));
    QObject::connect(reply, SIGNAL(errorOccurred(QNetworkReply::NetworkError)), &downloader,
                     SLOT(handleError(QNetworkReply::NetworkError)));
    return reply;
}

// Gives up quietly after ten seconds; the checks that follow then report the unfinished reply.
void waitFinished(QNetworkReply* reply) {
    QElapsedTimer timer;
    timer.start();
    while (!reply->isFinished() && timer.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

} // namespace

TEST(FileDownloader, LoopbackReplies) {
    http_test::Server server;
    server.handler = [](const http_test::Request& r) {
        return r.path == "/ok" ? http_test::Response::of(200, "body") : http_test::Response::of(404, "missing");
    };
    QNetworkAccessManager manager;
    FileDownloader downloader;
    QSignalSpy complete(&downloader, &FileDownloader::downloadComplete);
    QSignalSpy error(&downloader, &FileDownloader::error);

    QNetworkReply* ok = wiredReply(manager, downloader, QUrl(server.base() + QStringLiteral("/ok")));
    waitFinished(ok);
    QMetaObject::invokeMethod(&downloader, "downloadFinished", Q_ARG(QNetworkReply*, ok));
    EXPECT_EQ(complete.count(), 1);
    EXPECT_EQ(error.count(), 0);

    QNetworkReply* missing = wiredReply(manager, downloader, QUrl(server.base() + QStringLiteral("/missing")));
    waitFinished(missing);
    // The error is counted before downloadFinished is called, so it comes from the handleError
    // connection alone.
    ASSERT_EQ(error.count(), 1);
    EXPECT_EQ(error.at(0).at(0).toString(), missing->errorString());
    QMetaObject::invokeMethod(&downloader, "downloadFinished", Q_ARG(QNetworkReply*, missing));
    EXPECT_EQ(complete.count(), 1); // a failed reply completes nothing

    // Both replies are released by the downloader.
    QSignalSpy okGone(ok, &QObject::destroyed);
    // Both spies have to be attached before the deferred deletes are carried out, or the destroyed
    // signals would go uncounted.
    QSignalSpy missingGone(missing, &QObject::destroyed);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(okGone.count() + missingGone.count(), 2);
}
