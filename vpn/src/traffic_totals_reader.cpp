/*
 * Fetches the same totals without blocking: read starts a request and the callback gets the result
 * later from the event loop. The reply pointer doubles as the busy mark, so one request runs at a
 * time. Body, size flag and callback belong to that request, and finish clears the way for the
 * next one.
 */
#include "traffic_totals_reader.h"

#include <exception>

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include "traffic_totals.h"

namespace tarvel::vpn {

TrafficTotalsReader::TrafficTotalsReader(QObject* parent)
    : QObject(parent), m_network(std::make_unique<QNetworkAccessManager>()) {
    // Loopback only: no proxy from the environment.
    m_network->setProxy(QNetworkProxy::NoProxy);
}

TrafficTotalsReader::~TrafficTotalsReader() {
    if (m_reply) {
        // Must come before the abort, which emits finished and would otherwise run the callback
        // from a half-destroyed object. A pending callback is dropped uncalled.
        QObject::disconnect(m_reply, nullptr, this, nullptr);
        m_reply->abort();
        m_reply->deleteLater();
        m_reply = nullptr;
    }
}

bool TrafficTotalsReader::read(int port, const std::string& secret, Done done) {
    // A refused call does not touch the running request, and its own callback is never called.
    if (m_reply) return false;
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1/connections").arg(port)));
    // No redirect that would carry the secret elsewhere.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // Counts silence between transfers, not the length of the whole request.
    request.setTransferTimeout(kTrafficRequestTimeoutMs);
    if (!secret.empty()) request.setRawHeader("Authorization", QByteArray("Bearer ") + secret.c_str());
    m_done = std::move(done);
    m_body.clear();
    m_tooLarge = false;
    m_reply = m_network->get(request);
    m_reply->setReadBufferSize(64 * 1024);
    connect(m_reply, &QNetworkReply::readyRead, this, [this] {
        m_body += m_reply->readAll();
        // The flag is set before the abort, because the finished handler it triggers reads it.
        // That handler can run inside abort and clear m_reply, so nothing may use the reply
        // afterwards.
        if (m_body.size() > kMaxTrafficAnswerBytes && !m_tooLarge) {
            m_tooLarge = true;
            m_reply->abort();
        }
    });
    connect(m_reply, &QNetworkReply::finished, this, [this] {
        std::optional<VPNManager::SingBoxActiveData> totals;
        if (!m_tooLarge && m_reply->error() == QNetworkReply::NoError) {
            // Takes what arrived after the last readyRead.
            m_body += m_reply->readAll();
            try {
                // A parse error leaves the result empty, like a failed transfer; the exception
                // must not leave the slot.
                totals = parseTrafficTotals(m_body);
            } catch (const std::exception&) {
            }
        }
        finish(totals);
    });
    return true;
}

void TrafficTotalsReader::finish(std::optional<VPNManager::SingBoxActiveData> totals) {
    // This runs inside the reply's own signal, so the reply may not be deleted at once.
    m_reply->deleteLater();
    m_reply = nullptr;
    m_body.clear();
    // Moved out with the state already reset, so the callback may start the next read itself.
    Done done = std::move(m_done);
    m_done = {};
    if (done) done(totals);
}

} // namespace tarvel::vpn
