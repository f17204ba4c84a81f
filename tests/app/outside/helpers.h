#pragma once

// Waiting on the event loop, capturing Qt's messages, and reading the forms
// the analytics services receive.

#include <chrono>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QTcpServer>
#include <QStringList>
#include <QThread>
#include <QUrl>
#include <QUrlQuery>

#include "support/http_test_server.h"

namespace outside_test {

// Runs the event loop until `done` holds or `ms` have passed.
inline bool waitUntil(const std::function<bool()>& done, int ms = 5000) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Runs the event loop for `ms`.
inline void spin(int ms) {
    waitUntil([] { return false; }, ms);
}

// Qt's messages while the object lives, with whether each came from the
// main thread.
class QtMessages {
public:
    struct Line {
        QString text;
        bool mainThread;
    };

    QtMessages() {
        current() = this;
        m_previous = qInstallMessageHandler(&QtMessages::handle);
    }
    ~QtMessages() {
        qInstallMessageHandler(m_previous);
        current() = nullptr;
    }
    QtMessages(const QtMessages&) = delete;
    QtMessages& operator=(const QtMessages&) = delete;

    std::vector<Line> lines() const {
        const std::lock_guard lock(m_mutex);
        return m_lines;
    }
    bool contains(const QString& part) const {
        for (const Line& line : lines())
            if (line.text.contains(part)) return true;
        return false;
    }
    int count(const QString& part) const {
        int n = 0;
        for (const Line& line : lines())
            if (line.text.contains(part)) ++n;
        return n;
    }

private:
    static QtMessages*& current() {
        static QtMessages* instance = nullptr;
        return instance;
    }
    static void handle(QtMsgType, const QMessageLogContext&, const QString& text) {
        QtMessages* self = current();
        if (self == nullptr) return;
        const bool main = QCoreApplication::instance() != nullptr &&
                          QThread::currentThread() == QCoreApplication::instance()->thread();
        const std::lock_guard lock(self->m_mutex);
        self->m_lines.push_back({text, main});
    }

    mutable std::mutex m_mutex;
    std::vector<Line> m_lines;
    QtMessageHandler m_previous = nullptr;
};

// The JSON object a form body carries in its "data" item (base64url).
inline QJsonObject formData(const QByteArray& body) {
    const QUrlQuery query(QString::fromLatin1(body));
    const QByteArray data = QUrl::fromPercentEncoding(query.queryItemValue(QStringLiteral("data")).toLatin1()).toLatin1();
    return QJsonDocument::fromJson(
               QByteArray::fromBase64(data, QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals))
        .object();
}

inline QJsonObject jsonBody(const http_test::Request& request) {
    return QJsonDocument::fromJson(request.body).object();
}

inline std::vector<http_test::Request> requestsUnder(const http_test::Server& server, const QByteArray& prefix) {
    std::vector<http_test::Request> found;
    for (const auto& request : server.requests)
        if (request.path.startsWith(prefix)) found.push_back(request);
    return found;
}

// A loopback port where nothing listens.
inline quint16 closedPort() {
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    const quint16 port = server.serverPort();
    server.close();
    return port;
}

} // namespace outside_test
