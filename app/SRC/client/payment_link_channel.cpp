/*
 * Passes a link from a newly started process to the one already running, over a local socket. Both
 * sides derive the same path with socketPath(); the new process calls send(), while the running
 * one holds a PaymentLinkChannel whose accept() takes connections and whose read() checks the line
 * and calls m_deliver. Each connection carries one line and is then closed, which also tells the
 * sender that it was read.
 */
#include "SRC/client/payment_link_channel.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include "SRC/shell/private_temp_folder.h"
#include "utils/logs_manager.h"

namespace {

const QString kSocketPrefix = QStringLiteral("links-");

} // namespace

bool PaymentLinkChannel::isLinkArgument(const QString& argument) {
    return argument.startsWith(QLatin1String("kelt:"), Qt::CaseInsensitive) ||
           argument.startsWith(QLatin1String("mirelk:"), Qt::CaseInsensitive);
}

// The path is made absolute and cleaned before hashing, so "data" and "./data/" give the same
// name. Sixteen hex digits keep 64 bits of the hash.
QString PaymentLinkChannel::socketPath(const QString& dataDir) {
    // A short name whatever the folder's length: socket paths are bounded.
    const QByteArray key = QCryptographicHash::hash(QDir::cleanPath(QDir(dataDir).absolutePath()).toUtf8(),
                                                    QCryptographicHash::Sha256)
                               .toHex()
                               .left(16);
    return PrivateTempFolder::forThisProcess().filePath(kSocketPrefix + QString::fromLatin1(key));
}

bool PaymentLinkChannel::send(const QString& path, const QString& link) {
    if (path.isEmpty()) return false;
    const QByteArray line = link.toUtf8() + '\n';
    // The limit counts the added newline, so a link may have up to 4095 UTF-8 bytes.
    if (line.size() > kMaxLineBytes || link.contains(QLatin1Char('\n'))) {
        LOG_MESSAGE(LogLevel::Warning, "[Links] The link is longer than a payment link can be; not handed over");
        return false;
    }
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(kReadLimitMs)) return false;
    socket.write(line);
    if (!socket.waitForBytesWritten(kReadLimitMs)) return false;
    // The running instance closes once it has read the line.
    socket.waitForDisconnected(kReadLimitMs);
    // True even if the wait above timed out: it means written, not accepted by the receiver.
    return true;
}

PaymentLinkChannel::PaymentLinkChannel(const QString& path, std::function<void(const QUrl&)> deliver, QObject* parent)
    : QObject(parent), m_server(std::make_unique<QLocalServer>()), m_deliver(std::move(deliver)) {
    if (path.isEmpty()) return;
    // Has to be set before listen(), which creates the socket with these access rights.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(path);
    if (!m_server->listen(path)) {
        LOG_MESSAGE(LogLevel::Warning, "[Links] Payment links from outside cannot be received: {}",
                    m_server->errorString().toStdString());
        return;
    }
    connect(m_server.get(), &QLocalServer::newConnection, this, &PaymentLinkChannel::accept);
}

PaymentLinkChannel::~PaymentLinkChannel() = default;

bool PaymentLinkChannel::listening() const { return m_server->isListening(); }

void PaymentLinkChannel::accept() {
    // One signal can stand for several waiting connections, so all of them are taken.
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        socket->setParent(this);
        // One byte above the limit, so that read() can see more than kMaxLineBytes waiting and
        // drop the sender.
        socket->setReadBufferSize(kMaxLineBytes + 1);
        // A sender that says nothing or never ends its line is dropped.
        QTimer::singleShot(kReadLimitMs, socket, [socket] { socket->abort(); });
        // Closing from either side and abort() both end here, so read() never deletes a socket
        // itself.
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
    }
}

void PaymentLinkChannel::read(QLocalSocket* socket) {
    // A line may arrive in pieces; until its newline is there, this returns and waits for the next
    // readyRead.
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > kMaxLineBytes) {
            LOG_MESSAGE(LogLevel::Warning, "[Links] A handed-over line over 4 KiB was dropped");
            socket->abort();
        }
        return;
    }
    const QString line = QString::fromUtf8(socket->readLine(kMaxLineBytes + 1)).trimmed();
    socket->disconnectFromServer();
    // send() does not check the prefix, so it is checked here. The log lines leave out the text
    // received.
    if (!isLinkArgument(line)) {
        LOG_MESSAGE(LogLevel::Warning, "[Links] A handed-over line that is no payment link was dropped");
        return;
    }
    LOG_MESSAGE(LogLevel::None, "[Links] A payment link was handed over by another start of the program");
    if (m_deliver) m_deliver(QUrl(line));
}
