/*
 * Asks the local core's HTTP interface for its traffic totals and waits for the answer. The
 * request runs in a nested event loop, so the caller is held until it ends while other events of
 * the thread go on being handled. Errors travel as exceptions inside and end as a log line and an
 * empty result. The parser is separate, so the asynchronous reader can use it too.
 */
#include "traffic_totals.h"

#include <iostream>
#include <stdexcept>

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <boost/json/parse.hpp>
#include <boost/json/value.hpp>

namespace tarvel::vpn {

namespace {

// Bounds what the reply holds unread, so a large body arrives in pieces and the size check can
// stop it midway.
constexpr qint64 kReadBufferBytes = 64 * 1024;

// The answer's body; throws the error text of a failed transfer.
QByteArray getConnections(int port, const std::string& secret) {
    // The event loop needs an application object; failing early gives a clear error.
    if (QCoreApplication::instance() == nullptr)
        throw std::runtime_error("no application object to run the request's event loop");
    const QUrl url(QStringLiteral("http://127.0.0.1:%1/connections").arg(port));
    QNetworkAccessManager manager;
    // Loopback only: no proxy from the environment, and no redirect that
    // would carry the secret elsewhere.
    manager.setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    if (!secret.empty()) request.setRawHeader("Authorization", QByteArray("Bearer ") + secret.c_str());

    QNetworkReply* reply = manager.get(request);
    reply->setReadBufferSize(kReadBufferBytes);
    // Empty means success so far. The first error set here wins, since the finished handler leaves
    // an existing one alone.
    QString error;
    QByteArray body;
    QEventLoop loop;
    // One deadline bounds the whole call, silence and trickle alike (the
    // transfer time-out would count only silence). A coarse timer may fire
    // up to 5 % early, so this one is precise.
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    // The abort ends the reply with an error, so a missed deadline takes the same path as a failed
    // transfer.
    QObject::connect(&deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        body += reply->readAll();
        if (body.size() > kMaxTrafficAnswerBytes && error.isEmpty()) {
            error = QStringLiteral("answer larger than %1 bytes").arg(kMaxTrafficAnswerBytes);
            reply->abort();
        }
    });
    // Connected before the handler below, yet that still runs in time: quit only marks the loop,
    // which returns after the signal's handlers are done.
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::finished, &loop, [&] {
        if (!error.isEmpty()) return;
        // Checked before the last bytes are taken, so a broken transfer never passes as a body.
        if (reply->error() != QNetworkReply::NoError) error = reply->errorString();
        else body += reply->readAll();
    });
    deadline.start(kTrafficRequestTimeoutMs);
    // If the reply had already finished, nothing would be left to quit the loop.
    if (!reply->isFinished()) loop.exec();
    reply->deleteLater();
    if (!error.isEmpty()) throw std::runtime_error(error.toStdString());
    return body;
}

} // namespace

// Throws on malformed JSON, on a missing field and on a number that is not stored as a signed
// 64-bit integer, such as 1.5.
VPNManager::SingBoxActiveData parseTrafficTotals(const QByteArray& body) {
    const boost::json::value answer = boost::json::parse(std::string_view(body.constData(), body.size()));
    const boost::json::object& totals = answer.as_object();
    VPNManager::SingBoxActiveData data;
    data.downloadTotal = totals.at("downloadTotal").as_int64();
    data.memory = totals.at("memory").as_int64();
    data.uploadTotal = totals.at("uploadTotal").as_int64();
    return data;
}

// An empty result covers every failure alike, from no connection to an answer that does not parse;
// the cause goes to the error stream.
std::optional<VPNManager::SingBoxActiveData> fetchTrafficTotals(int port, const std::string& secret) {
    try {
        return parseTrafficTotals(getConnections(port, secret));
    } catch (const std::exception& error) {
        std::cerr << "Fetch connections error: " << error.what() << std::endl;
    } catch (...) {
        std::cerr << "Fetch connections error: unknown" << std::endl;
    }
    return std::nullopt;
}

} // namespace tarvel::vpn
