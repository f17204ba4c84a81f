/*
 * Runs one encrypted peer connection over a web socket. Both ends exchange public keys and then
 * sealed handshakes as base64url text frames; binary frames carry the messages once the connection
 * is activated. Incoming frames wait in one inbox and reach the host in order, while outgoing ones
 * wait in three priority queues, are sealed in bounded runs and written as the web socket drains.
 * Large pieces are opened and sealed on other threads, whose results come back under a lock.
 * closeSocket ends everything and may be entered repeatedly.
 */
#include "network/websocket_service.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include <QDateTime>
#include <QMetaEnum>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>

#include "managers/ostrel_node.h"
#include "network/log_throttle.h"
#include "network/socket_host.h"
#include "network/split_work.h"
#include "utils/encoding.h"
#include "utils/json_convert.h"
#include "utils/logs_manager.h"

using Network::SocketServiceError;

namespace {

std::string to_std(const QString& text) { return text.toStdString(); }

// The explicit length keeps zero bytes, which keys and sealed frames may contain.
std::string to_std(const QByteArray& bytes) { return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())); }

QByteArray to_bytes(const std::string& text) { return QByteArray(text.data(), static_cast<qsizetype>(text.size())); }

// IPv4 peers of a dual-stack server show as IPv4-mapped IPv6 addresses.
QString plain_address(const QWebSocket& ws) {
    return ws.peerAddress().toString().remove(QStringLiteral("::ffff:"));
}

// "SocketError::Name" for Qt's socket errors 0 to 22, "SocketError::" otherwise.
std::string socket_error_text(QAbstractSocket::SocketError error) {
    const int value = static_cast<int>(error);
    const char* name = nullptr;
    if (value >= 0 && value <= 22) name = QMetaEnum::fromType<QAbstractSocket::SocketError>().valueToKey(value);
    return std::string("SocketError::") + (name != nullptr ? name : "");
}

} // namespace

// An accepted web socket is connected already, so its signals are wired and the public key goes
// out at once. Without one a web socket is created here; open() wires it and onConnected sends the
// key.
WebSocketService::WebSocketService(QWebSocket* accepted, SocketHost* host, QObject* parent, bool available,
                                   bool light)
    : SocketService(host, parent) {
    m_available = available;
    if (light) m_mode = SocketMode::Light;

    if (accepted != nullptr) {
        m_opened_at = QDateTime::currentMSecsSinceEpoch();
        // From here on the accepted web socket belongs to this object, and closeSocket disposes of
        // it just like one created here.
        m_ws = accepted;
        set_ip(plain_address(*m_ws));
        note_ports();
        // The state change to connected happened before the signals are wired, so the flag has to
        // be set by hand.
        m_transport_up = m_ws->isValid();
        // A line goes out only when log_pass returns a value, and note adds what that value has to
        // say; the other throttled lines here work the same way.
        if (const auto held = m_host->log_pass("ws-new-service"))
            LOG_MESSAGE(LogLevel::None, "[WS] New service: {}{}", to_std(m_ip), LogThrottle::note(*held));
        connectSocketSignals();
        sendPublicKey();
    } else {
        m_ws = new QWebSocket(QStringLiteral("Ostrel"), QWebSocketProtocol::Version13, nullptr);
        LOG_MESSAGE(LogLevel::None, "[WS] Create new ws");
    }

    // Queued, so the slots run on this object's thread in a later turn, whichever thread emits.
    connect(this, &WebSocketService::sendMessageInternal, this, &WebSocketService::sendMessageInternalSlot,
            Qt::QueuedConnection);
    connect(this, &WebSocketService::needToTryDequeue, this, &WebSocketService::tryDequeueMessage,
            Qt::QueuedConnection);
    // Direct, and before anyone else connects: the peer hears the code and
    // the socket is closed before the network manager's handler runs.
    connect(
        this, &SocketService::error, this,
        [this](SocketServiceError code, const QString&, const std::string&, const std::string&, SocketDirection) {
            sendError(code);
        },
        Qt::DirectConnection);
}

WebSocketService::~WebSocketService() {
    closeSocket();
    // Only peers that got in are worth a line: a flood of strangers is not.
    if (m_activated_at.load(std::memory_order_relaxed) != 0)
        LOG_MESSAGE(LogLevel::None, "[WS] {} I'm socket, i'm death: {}", m_direction, to_std(m_ip));
}

void WebSocketService::connectSocketSignals() {
    // Qt's own bound is about 2 GiB per message.
    m_ws->setMaxAllowedIncomingFrameSize(max_incoming_message_bytes);
    // One message may be spread over several frames, so the bound on a frame alone would not limit
    // it.
    m_ws->setMaxAllowedIncomingMessageSize(max_incoming_message_bytes);
    connect(m_ws, &QWebSocket::connected, this, &WebSocketService::onConnected);
    // Must be connected before closeSocket is: slots run in the order of connection, and
    // closeSocket takes m_ws away, after which the close code could not be read.
    connect(m_ws, &QWebSocket::disconnected, this, [this] {
        if (m_ws != nullptr && m_ws->closeCode() == QWebSocketProtocol::CloseCodeTooMuchData)
            LOG_MESSAGE(LogLevel::Warning, "[WS] {} closed: a message beyond {} bytes", to_std(m_ip),
                        max_incoming_message_bytes);
    });
    connect(m_ws, &QWebSocket::disconnected, this, &WebSocketService::closeSocket);
    connect(this, &WebSocketService::closeSocketSig, this, &WebSocketService::closeSocket);
    // Both kinds wait in one inbox for a later turn, so they are handled in
    // the order they arrived.
    connect(m_ws, &QWebSocket::textMessageReceived, this,
            [this](const QString& message) { enqueueFrame(message, QByteArray(), true); });
    connect(m_ws, &QWebSocket::binaryMessageReceived, this,
            [this](const QByteArray& message) { enqueueFrame(QString(), message, false); });
    connect(
        this, &SocketService::close, this, [this](SocketServiceError code) { raise(code); }, Qt::DirectConnection);
    connect(m_ws, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
            &WebSocketService::onSocketError);
    // Resumes sending after tryDequeueMessage or continueSending stopped for lack of room;
    // otherwise written bytes need no action.
    connect(m_ws, &QWebSocket::bytesWritten, this, [this](qint64) {
        if (m_waiting_for_transport) request_dequeue();
    });
    // Mirrors the state in a flag for isActive, which sendMessage calls from other threads, where
    // the web socket itself must not be touched.
    connect(m_ws, &QWebSocket::stateChanged, this, [this](QAbstractSocket::SocketState state) {
        m_transport_up = state == QAbstractSocket::ConnectedState;
    });
}

void WebSocketService::open(const QString& ip, quint16 port) {
    if (m_ws == nullptr) return; // closed already
    if (m_ws->isValid()) {
        LOG_MESSAGE(LogLevel::Critical, "[WS] Already opened");
        closeSocket();
        return;
    }
    m_opened_at = QDateTime::currentMSecsSinceEpoch();
    // An address with colons gets brackets, otherwise its last group could not be told from the
    // port.
    const QString host = ip.contains(QLatin1Char(':')) ? QStringLiteral("[%1]").arg(ip) : ip;
    const QString url = QStringLiteral("ws://%1:%2").arg(host).arg(port);
    LOG_MESSAGE(LogLevel::None, "[WS] Open {}", to_std(url));
    // Wired before the connection is started, so that neither its success nor an early failure is
    // missed.
    connectSocketSignals();
    m_ws->open(QUrl(url));
    set_ip(ip);

    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    // If the connection was closed in the meantime, the timer merely deletes itself. One that
    // succeeds stops it through the connection below.
    connect(timer, &QTimer::timeout, this, [this, timer] {
        timer->deleteLater();
        if (m_closed) return;
        LOG_MESSAGE(LogLevel::None, "[WS] Connection timeout: {}", to_std(m_ip));
        closeSocket();
    });
    connect(m_ws, &QWebSocket::connected, timer, [timer] {
        timer->stop();
        timer->deleteLater();
    });
    timer->start(connect_timeout_ms);
}

// True once the handshake is accepted and while the transport is up; reads flags only.
bool WebSocketService::isActive() const { return m_activated && m_transport_up; }

quint16 WebSocketService::port() const { return m_shown_port.load(std::memory_order_relaxed); }

// With 5000 as the common port, a connection to peer port 5000 from local port 50123 shows 50123,
// while a peer coming from 50200 shows 50200. Otherwise all outgoing connections to that port
// would look alike.
void WebSocketService::note_ports() {
    m_port = m_ws->peerPort();
    // An outgoing connection to the common node port: the local end tells it apart.
    m_shown_port.store(m_port == serverPort() ? m_ws->localPort() : m_port, std::memory_order_relaxed);
}

quint16 WebSocketService::serverPort() const { return m_host->listening_port(); }

void WebSocketService::flush() {
    if (transport_connected() && m_activated && m_ws->bytesToWrite() > 0) m_ws->flush();
}

qint64 WebSocketService::bytesToWrite() const { return m_ws != nullptr ? m_ws->bytesToWrite() : 0; }

// Reads the web socket itself, so it belongs on this object's thread, and it is false after
// closing.
bool WebSocketService::transport_connected() const {
    return m_ws != nullptr && m_ws->isValid() && m_ws->state() == QAbstractSocket::ConnectedState;
}

// ---------------------------------------------------------------------------
// Key, handshake and error frames.

void WebSocketService::sendFrameText(const QString& text) {
    // A null web socket means the connection was closed already, and there is nothing left to
    // report.
    if (m_ws == nullptr) return;
    if (!transport_connected()) {
        closeSocket();
        return;
    }
    if (m_ws->sendTextMessage(text) < 0) {
        LOG_MESSAGE(LogLevel::Critical, "[WS] Handshake send failed");
        raise(SocketServiceError::IncorrectHandshake);
    }
}

// Goes out unsealed, since the peer needs this key before it can open anything; base64url makes
// the raw bytes fit a text frame.
void WebSocketService::sendPublicKey() {
    const Cryptography::PublicKey& key = m_socket_keys.public_key();
    const std::string bytes(reinterpret_cast<const char*>(key.data()), key.size());
    sendFrameText(QString::fromStdString(Utils::to_base64url(bytes)));
}

// Sealing needs the peer's key, so this follows set_peer_key in onTextMessage. An empty body means
// that sealing failed.
void WebSocketService::sendHandshake() {
    const QByteArray body = prepareSendMessage(makeHandshakeMessage());
    if (body.isEmpty()) {
        raise(SocketServiceError::IncorrectHandshake);
        return;
    }
    sendFrameText(QString::fromStdString(Utils::to_base64url(to_std(body))));
}

void WebSocketService::sendError(SocketServiceError code) {
    if (m_ws == nullptr) return;
    if (!transport_connected()) {
        closeSocket();
        return;
    }
    // The receiving side expects this very form: "Error " and a decimal number, sealed and sent as
    // text.
    const QByteArray body = prepareSendMessage("Error " + QByteArray::number(static_cast<int>(code)));
    if (body.isEmpty()) {
        if (const auto held = m_host->log_pass("ws-error-not-sent"))
            LOG_MESSAGE(LogLevel::None, "[WS] {} Error not sended (to ip: {}, id: {}): {}{}", m_direction,
                        to_std(m_ip), to_std(m_identifier), code, LogThrottle::note(*held));
        emit closeSocketSig();
        return;
    }
    m_ws->sendTextMessage(QString::fromStdString(Utils::to_base64url(to_std(body))));
    // Pushes the frame out now, because the signal that follows closes the socket.
    m_ws->flush();
    emit closeSocketSig();
}

// ---------------------------------------------------------------------------
// Receiving.

void WebSocketService::onConnected() {
    if (m_ws == nullptr) {
        LOG_MESSAGE(LogLevel::None, "[WS] onConnected called but m_ws is null");
        return;
    }
    set_ip(plain_address(*m_ws));
    note_ports();
    m_transport_up = m_ws->isValid();
    sendPublicKey();
    LOG_MESSAGE(LogLevel::None, "[WS] {} New service: {} {}", m_direction, to_std(m_ip), port());
}

void WebSocketService::onTextMessage(const QString& message) {
    // Frames queued before the socket closed are not looked at.
    if (m_closed || message.isEmpty()) return;
    const std::string text = message.toStdString();

    // The first text frame has to be the peer's public key. The ones after it are sealed and carry
    // either an error or the handshake.
    if (!m_peer_key_received) {
        const auto key = Utils::from_base64url(text);
        if (!key) {
            raise(SocketServiceError::IncorrectPublicKey);
            return;
        }
        // The key must be stored before sendHandshake seals its message with it.
        set_peer_key(*key);
        sendHandshake();
        return;
    }

    const auto frame = Utils::from_base64url(text);
    if (!frame) {
        raise(SocketServiceError::IncorrectFirstMessage);
        return;
    }
    const QByteArray plain = prepareReceiveMessage(to_bytes(*frame));
    if (plain.isEmpty()) {
        if (const auto held = m_host->log_pass("ws-failed-to-decode"))
            LOG_MESSAGE(LogLevel::None, "[WS] {} Failed to decode message{}", m_direction, LogThrottle::note(*held));
        raise(SocketServiceError::IncorrectPublicKey);
        return;
    }
    if (plain.contains("Error ")) {
        bool ok = false;
        // Skips the six characters of "Error ": "Error 7" gives 7, and a rest that is not a number
        // gives 0.
        int code = plain.mid(6).toInt(&ok);
        if (!ok) code = 0;
        if (const auto held = m_host->log_pass("ws-error-received"))
            LOG_MESSAGE(LogLevel::None, "[WS] {} Error received (from ip: {}, id: {}): {}{}", m_direction,
                        to_std(m_ip), to_std(m_identifier), code, LogThrottle::note(*held));
        // The peer is told nothing back.
        closeSocket();
        return;
    }
    const auto handshake = Utils::from_json<HandshakeMessage>(std::string_view(plain.constData(), plain.size()));
    if (!handshake) {
        if (const auto held = m_host->log_pass("ws-failed-to-parse"))
            LOG_MESSAGE(LogLevel::None, "[WS] {} Failed to parse handshake message: {}{}", m_direction,
                        handshake.error(), LogThrottle::note(*held));
        raise(SocketServiceError::IncorrectFirstMessage);
        return;
    }
    // Runs within the inbox's turn, so frames held back before activation reach the host ahead of
    // those still in the inbox.
    if (checkHandshakeMessage(*handshake)) processCachedMessages();
}

void WebSocketService::onBinaryMessage(const QByteArray& message) {
    if (m_closed) return;
    if (m_activated) {
        processMessage(message);
        return;
    }
    // Also tells the outcome: after a successful push the cache holds at least one frame, so zero
    // means the frame was refused.
    std::size_t cached = 0;
    {
        // The lock ends before raise below, because an error leads to closeSocket, which takes the
        // same mutex.
        const std::lock_guard lock(m_queue_mutex);
        const auto size = static_cast<std::size_t>(message.size());
        if (m_cache.size() < max_cached_frames && m_cached_bytes + size <= max_cached_bytes) {
            m_cache.push_back(message);
            m_cached_bytes += size;
            cached = m_cache.size();
        }
    }
    if (cached == 0) {
        // A peer that floods frames instead of a handshake is not kept.
        if (const auto held = m_host->log_pass("ws-too-many-frames"))
            LOG_MESSAGE(LogLevel::Warning, "[WS] {} Too many frames before activation from {}{}", m_direction,
                        to_std(m_ip), LogThrottle::note(*held));
        raise(SocketServiceError::IncorrectFirstMessage);
        return;
    }
    if (const auto held = m_host->log_pass("ws-message-cached"))
        LOG_MESSAGE(LogLevel::None, "[WS] Message cached until activation. Cache size: {}{}", cached,
                    LogThrottle::note(*held));
}

// Gives each frame its place in the inbox at once. A large binary frame starts being opened on
// another thread meanwhile; if no job can be started, it is opened when its turn comes.
void WebSocketService::enqueueFrame(QString text, QByteArray binary, bool is_text) {
    if (m_closed) return;
    std::shared_ptr<Opening> opening;
    if (!is_text && m_activated && binary.size() >= open_ahead_bytes) {
        auto job = std::make_shared<Opening>();
        // The socket outlives the job (m_jobs waits for it).
        const bool started = m_jobs.try_start([this, job, frame = binary] {
            std::string plain = openFrameText(frame);
            {
                const std::lock_guard lock(job->mutex);
                job->plain = std::move(plain);
                // Set under the lock together with the text, so whoever sees done also sees the
                // complete result.
                job->done = true;
            }
            QMetaObject::invokeMethod(this, &WebSocketService::onOpeningFinished, Qt::QueuedConnection);
        });
        if (started) opening = std::move(job);
    }
    m_inbox.push_back(InboxFrame{std::move(text), std::move(binary), is_text, std::move(opening)});
    // One scheduled turn serves all frames that arrive before it runs.
    if (m_inbox_scheduled) return;
    m_inbox_scheduled = true;
    QMetaObject::invokeMethod(this, &WebSocketService::processInbox, Qt::QueuedConnection);
}

void WebSocketService::onOpeningFinished() {
    // Jobs may end in any order. If this was not the one at the front, processInbox finds the
    // front still being opened and waits again.
    if (!m_waiting_for_opening) return;
    m_waiting_for_opening = false;
    processInbox();
}

void WebSocketService::processInbox() {
    // Cleared first, so that a frame arriving while this turn runs can schedule the next one.
    m_inbox_scheduled = false;
    std::size_t handled = 0;
    // Looks at the front frame alone, since order forbids passing it; a frame without a job counts
    // as ready.
    const auto still_opening = [this] {
        if (m_inbox.empty() || !m_inbox.front().opening) return false;
        const std::lock_guard lock(m_inbox.front().opening->mutex);
        return !m_inbox.front().opening->done;
    };
    while (!m_inbox.empty() && handled < max_frames_per_turn) {
        // Frames that arrived before the socket closed are not looked at.
        if (m_closed) {
            m_inbox.clear();
            return;
        }
        if (still_opening()) {
            // The end of that opening resumes the inbox, in order.
            m_waiting_for_opening = true;
            return;
        }
        if (m_inbox.front().is_text) {
            // Taken out of the inbox before it is handled, because onTextMessage may close the
            // socket, which clears the inbox.
            const QString text = std::move(m_inbox.front().text);
            m_inbox.pop_front();
            ++handled;
            onTextMessage(text);
            continue;
        }
        // Gathers neighbouring binary frames up to the next text frame, the turn's bound or a
        // frame still being opened. An inbox of text, binary, binary, text is handled as one text,
        // a run of two, then the last text.
        std::vector<InboxFrame> run;
        while (!m_inbox.empty() && !m_inbox.front().is_text && handled < max_frames_per_turn && !still_opening()) {
            run.push_back(std::move(m_inbox.front()));
            m_inbox.pop_front();
            ++handled;
        }
        processBinaryRun(run);
    }
    if (m_closed) {
        m_inbox.clear();
        return;
    }
    if (!m_inbox.empty() && !m_inbox_scheduled) {
        // The rest waits for another turn, so a busy peer does not keep the event loop from other
        // work.
        m_inbox_scheduled = true;
        QMetaObject::invokeMethod(this, &WebSocketService::processInbox, Qt::QueuedConnection);
    }
}

void WebSocketService::processBinaryRun(std::vector<InboxFrame>& frames) {
    // Before activation the frames go one by one to onBinaryMessage, which caches them; refusing
    // one may close the socket, hence the check on each pass.
    if (!m_activated) {
        for (const InboxFrame& frame : frames) {
            if (m_closed) return;
            onBinaryMessage(frame.binary);
        }
        return;
    }
    // Opened all at once (those whose opening did not start as they arrived
    // spread over idle threads), so that the host can start on all of them;
    // a frame that does not open ends the run after the ones before it were
    // handed in. Frames after it do not count as received.
    std::vector<std::string> plains(frames.size());
    // Positions of the frames that were not opened ahead. Their results go back to the same
    // positions, so plains keeps the order of arrival.
    std::vector<std::size_t> in_turn;
    std::size_t in_turn_bytes = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (frames[i].opening) {
            // Done: the inbox hands in no frame still being opened.
            const std::lock_guard lock(frames[i].opening->mutex);
            plains[i] = std::move(frames[i].opening->plain);
        } else {
            in_turn.push_back(i);
            in_turn_bytes += static_cast<std::size_t>(frames[i].binary.size());
        }
    }
    // Each step writes a different element of plains, so the threads need no lock among
    // themselves. The total size decides how many helpers are asked for.
    Network::split_work(in_turn.size(), Network::crypto_helpers(in_turn_bytes), [&](std::size_t k) {
        plains[in_turn[k]] = openFrameText(frames[in_turn[k]].binary);
    });
    // Counts up to the first frame that did not open. If the second of three fails, opened is 1:
    // only the first frame's bytes are counted, it alone is handed in, and then EmptyMessage is
    // raised.
    std::size_t opened = 0;
    while (opened < plains.size() && !plains[opened].empty()) {
        m_incoming_bytes.fetch_add(static_cast<std::uint64_t>(frames[opened].binary.size()), std::memory_order_relaxed);
        ++opened;
    }
    // A disabled node opens and counts frames but hands none on.
    if (!node_enabled) return;
    const bool failed = opened < plains.size();
    plains.resize(opened);
    if (plains.size() == 1) {
        m_host->message_received(plains.front(), to_std(m_ip), to_std(m_identifier));
    } else if (!plains.empty()) {
        const std::string ip = to_std(m_ip);
        const std::string identifier = to_std(m_identifier);
        m_host->messages_arriving(plains);
        for (const std::string& plain : plains) {
            // Handling a message may close the connection or end its activation; the rest of the
            // run is then dropped.
            if (m_closed || !m_activated) return;
            m_host->message_received(plain, ip, identifier);
        }
    }
    if (failed && !m_closed) {
        LOG_MESSAGE(LogLevel::Critical, "[WS] Message is empty after prepare");
        raise(SocketServiceError::EmptyMessage);
    }
}

// Takes one frame at a time and lets go of the lock before handling it, since that may close the
// socket, which needs the same mutex. closeSocket also empties the cache, and the loop ends by
// itself.
void WebSocketService::processCachedMessages() {
    for (;;) {
        QByteArray frame;
        {
            const std::lock_guard lock(m_queue_mutex);
            if (m_cache.empty()) break;
            frame = std::move(m_cache.front());
            m_cache.pop_front();
            m_cached_bytes -= static_cast<std::size_t>(frame.size());
        }
        LOG_MESSAGE(LogLevel::None, "-------------------------------- processCachedMessages");
        processMessage(frame);
    }
    // Swapping with an empty deque gives back the cache's memory, and this happens after the lock
    // is released.
    std::deque<QByteArray> released;
    {
        const std::lock_guard lock(m_queue_mutex);
        released.swap(m_cache);
        m_cached_bytes = 0;
    }
}

void WebSocketService::processMessage(const QByteArray& frame) {
    const std::string plain = prepareReceiveText(frame);
    // Checked before the empty text, so a disabled node raises no error over a frame that does not
    // open.
    if (!node_enabled) return;
    if (plain.empty()) {
        LOG_MESSAGE(LogLevel::Critical, "[WS] Message is empty after prepare");
        raise(SocketServiceError::EmptyMessage);
        return;
    }
    m_host->message_received(plain, to_std(m_ip), to_std(m_identifier));
}

void WebSocketService::onSocketError(QAbstractSocket::SocketError error) {
    if (const auto held = m_host->log_pass("ws-socket-error"))
        LOG_MESSAGE(LogLevel::None, "[WS] {} Socket error: {}, {}{}", m_direction, socket_error_text(error),
                    to_std(m_ip), LogThrottle::note(*held));
    // No error frame is sent here, as the transport itself has failed.
    closeSocket();
}

// ---------------------------------------------------------------------------
// Sending.

void WebSocketService::raise_on_own_thread(SocketServiceError code) {
    // raise leads to work on the web socket, which belongs to this object's thread. From another
    // thread it is queued and m_closed is looked at again, because the socket may have closed
    // before the call runs.
    if (QThread::currentThread() == thread()) {
        raise(code);
        return;
    }
    QMetaObject::invokeMethod(
        this,
        [this, code] {
            if (!m_closed) raise(code);
        },
        Qt::QueuedConnection);
}

void WebSocketService::sendMessage(const QByteArray& wire, int priority) {
    // Atomic flags only: this runs on any thread.
    if (!isActive() || m_closed) {
        LOG_MESSAGE(LogLevel::None, "[WS] {} Try to send without activation {}", m_direction,
                    std::string_view(wire.constData(), std::min<std::size_t>(35, static_cast<std::size_t>(wire.size()))));
        return;
    }
    if (wire.isEmpty()) {
        LOG_MESSAGE(LogLevel::Critical, "[WS] Error send size");
        raise_on_own_thread(SocketServiceError::IncorrectMessage);
        return;
    }
    bool full = false;
    {
        const std::lock_guard lock(m_queue_mutex);
        std::deque<QByteArray>* queue = nullptr;
        // A priority other than 0, 1 or 2 drops the message without an error.
        switch (priority) {
        case 2: queue = &m_high_queue; break;
        case 1: queue = &m_normal_queue; break;
        case 0: queue = &m_low_queue; break;
        default: return;
        }
        const auto size = static_cast<std::size_t>(wire.size());
        // Both limits hold for the three queues together, so a backlog of low priority can also
        // leave no place for an urgent message.
        const std::size_t queued = m_high_queue.size() + m_normal_queue.size() + m_low_queue.size();
        if (queued < max_queued_messages && m_queued_bytes + size <= max_queued_bytes) {
            queue->push_back(wire);
            m_queued_bytes += size;
        } else {
            full = true;
        }
    }
    // Handled after the lock is released: on the socket's own thread the raise runs at once and
    // ends in closeSocket, which takes the same mutex. Only the first overflow raises; later ones
    // just lose their message.
    if (full) {
        // A peer that does not read must not make this node hold its backlog.
        if (!m_queues_overflowed.exchange(true)) {
            LOG_MESSAGE(LogLevel::Warning, "[WS] {} Send queues full, closing", m_direction);
            raise_on_own_thread(SocketServiceError::CantSend);
        }
        return;
    }
    // While the web socket is full, its bytesWritten makes the request instead.
    if (!m_waiting_for_transport) request_dequeue();
}

void WebSocketService::request_dequeue() {
    // One request at a time: a burst of sends must not schedule one dequeue
    // each, or every message would leave the queues before the first is
    // written and the web socket's fill level could not hold them back.
    if (!m_dequeue_requested.exchange(true)) emit needToTryDequeue();
}

// UnknownSocketError is the value Qt reports while no error has occurred, so here it means that
// all is well.
bool WebSocketService::transport_has_room() const {
    return transport_connected() && m_ws->error() == QAbstractSocket::UnknownSocketError &&
           m_ws->bytesToWrite() < max_unsent_bytes;
}

// Counts sealed runs not yet written as used: with a limit of 1000, 600 unsent and 300 sealed
// bytes leave 100. The comparison comes first so that the result cannot wrap below zero. m_ws must
// not be null; callers ask transport_has_room() beforehand.
std::size_t WebSocketService::sendRoom() const {
    const qint64 used = m_ws->bytesToWrite() + static_cast<qint64>(m_sealed_bytes);
    return used >= max_unsent_bytes ? 0 : static_cast<std::size_t>(max_unsent_bytes - used);
}

void WebSocketService::tryDequeueMessage() {
    // Cleared before the queues are read: a message queued from here on can request its own turn
    // and is not left behind.
    m_dequeue_requested = false;
    if (m_closed) return;
    // The end of a run's sealing goes on with the queues.
    if (m_sealed_runs.size() >= max_sealing_runs) return;
    if (!transport_has_room() || sendRoom() == 0) {
        // The web socket's next bytesWritten resumes the queues.
        m_waiting_for_transport = true;
        return;
    }
    m_waiting_for_transport = false;
    // A turn takes a bounded run of messages, in the order of the queues'
    // priorities (a message queued meanwhile waits for the next run); then
    // other events get their turn. Small messages would otherwise pay a full
    // event-loop turn each. As when each left alone, the web socket's fill
    // passes its mark by one frame at most.
    const std::size_t run_limit = std::min(sendRoom(), max_bytes_per_turn);
    std::vector<QByteArray> run;
    std::size_t run_bytes = 0;
    {
        const std::lock_guard lock(m_queue_mutex);
        // A lower queue is reached only after the higher ones are empty or the run is full.
        for (std::deque<QByteArray>* queue : {&m_high_queue, &m_normal_queue, &m_low_queue}) {
            // The size is tested before a message is added: with a limit of 1000 and messages
            // counting 600 each, the second is still taken and the run ends at 1200.
            while (!queue->empty() && run.size() < max_messages_per_turn && run_bytes < run_limit) {
                run.push_back(std::move(queue->front()));
                queue->pop_front();
                const auto size = static_cast<std::size_t>(run.back().size());
                // Takes off exactly what sendMessage added; the overhead of a frame counts for the
                // run alone.
                m_queued_bytes -= size;
                run_bytes += size + frame_overhead;
            }
        }
    }
    if (run.empty()) return;
    sealRun(std::move(run), run_bytes);
}

// The run takes its place in m_sealed_runs before it is sealed, so runs leave in the order of the
// queues even if a later one is ready first.
void WebSocketService::sealRun(std::vector<QByteArray> run, std::size_t bytes) {
    auto sealed = std::make_shared<SealedRun>();
    sealed->bytes = bytes;
    m_sealed_runs.push_back(sealed);
    m_sealed_bytes += bytes;
    if (bytes >= seal_ahead_bytes) {
        // Sealed beside this thread, which meanwhile reads and writes other
        // frames; the socket outlives the job (m_jobs waits for it).
        auto plains = std::make_shared<std::vector<QByteArray>>(std::move(run));
        const bool started = m_jobs.try_start([this, sealed, plains] {
            std::vector<QByteArray> bodies = prepareSendMessages(*plains);
            {
                const std::lock_guard lock(sealed->mutex);
                sealed->bodies = std::move(bodies);
                sealed->done = true;
            }
            QMetaObject::invokeMethod(this, &WebSocketService::writeSealedRuns, Qt::QueuedConnection);
        });
        if (started) {
            // The next run is sealed while this one is.
            continueSending();
            return;
        }
        // No job was started: the messages are taken back and sealed on this thread.
        run = std::move(*plains);
    }
    // No lock is needed, since no job knows of this run. writeSealedRuns sends it now if it is at
    // the front; otherwise the end of the run before it does.
    sealed->bodies = prepareSendMessages(run);
    sealed->done = true;
    writeSealedRuns();
}

// Writes finished runs from the front only. If the second of two runs is sealed first, this
// returns at the unfinished head, and the end of the first run then writes both.
void WebSocketService::writeSealedRuns() {
    while (!m_sealed_runs.empty() && !m_closed) {
        const std::shared_ptr<SealedRun> head = m_sealed_runs.front();
        std::vector<QByteArray> bodies;
        {
            const std::lock_guard lock(head->mutex);
            if (!head->done) return; // its end calls here again
            bodies = std::move(head->bodies);
        }
        // Removed and uncounted before it is written: its bytes are about to show in the web
        // socket's own count, and a failed write may clear the list through closeSocket.
        m_sealed_runs.pop_front();
        m_sealed_bytes -= head->bytes;
        for (const QByteArray& body : bodies) {
            if (m_closed) return;
            sendSealed(body);
        }
    }
    // Written runs have made place for further ones.
    continueSending();
}

void WebSocketService::continueSending() {
    if (m_closed || m_sealed_runs.size() >= max_sealing_runs) return;
    bool more = false;
    {
        const std::lock_guard lock(m_queue_mutex);
        // Read under the lock because other threads add to these queues.
        more = !m_high_queue.empty() || !m_normal_queue.empty() || !m_low_queue.empty();
    }
    if (!more) return;
    if (!transport_has_room() || sendRoom() == 0) {
        // The web socket's next bytesWritten resumes the queues.
        m_waiting_for_transport = true;
        return;
    }
    // Requested instead of called, so that other events get a turn between two runs.
    request_dequeue();
}

// Bypasses the priority queues and their limits: the message is sealed and written in this turn.
void WebSocketService::sendMessageInternalSlot(const QByteArray& wire) {
    if (wire.isEmpty() || m_closed) return;
    sendSealed(prepareSendMessage(wire));
}

// The last gate before the wire. A body that could not be sealed, or a connection no longer
// active, drops the message silently.
void WebSocketService::sendSealed(const QByteArray& body) {
    if (body.isEmpty() || m_closed) return;
    if (!transport_connected() || !m_activated) return;
    if (m_ws->sendBinaryMessage(body) < 0) {
        LOG_MESSAGE(LogLevel::Critical, "[WS] Failed to send message");
        raise(SocketServiceError::CantSend);
    }
}

// ---------------------------------------------------------------------------
// Closing.

void WebSocketService::closeSocket() {
    // The flags come first, so that senders on other threads and anything re-entering from below
    // already find the socket closed. A second call finds nothing left to do and emits nothing.
    m_activated = false;
    m_waiting_for_transport = false;
    m_closed = true;

    // Swapped into locals, so the messages are destroyed after the lock is released and other
    // threads wait only for the swaps.
    std::deque<QByteArray> high, normal, low, cache;
    {
        const std::lock_guard lock(m_queue_mutex);
        high.swap(m_high_queue);
        normal.swap(m_normal_queue);
        low.swap(m_low_queue);
        cache.swap(m_cache);
        m_queued_bytes = 0;
        m_cached_bytes = 0;
    }

    // Jobs still running hold their own share of their results, so clearing the lists takes
    // nothing from under them.
    m_inbox.clear();
    m_sealed_runs.clear();
    m_sealed_bytes = 0;

    // Taken out first: closing the web socket may report its disconnection
    // at once, which comes back here.
    if (QWebSocket* ws = std::exchange(m_ws, nullptr)) {
        if (ws->state() == QAbstractSocket::ConnectedState && ws->error() == QAbstractSocket::UnknownSocketError) {
            if (m_activated_at.load(std::memory_order_relaxed) != 0)
                LOG_MESSAGE(LogLevel::None, "[WS] {} Close socket", m_direction);
            ws->close(QWebSocketProtocol::CloseCodeNormal, QString());
        } else if (ws->state() != QAbstractSocket::UnconnectedState) {
            // The transport failed (a peer that reset it, say): a close frame
            // written now would go to a socket that is gone, and Qt warns
            // "QSocketNotifier: Invalid socket specified" for each.
            ws->abort();
        }
        // Nothing the web socket still reports reaches this object any more. Deletion is deferred
        // because this may be running inside one of its signals.
        ws->disconnect();
        ws->deleteLater();
    }
    // The state signal has just been disconnected, so the flag is lowered by hand.
    m_transport_up = false;
    m_shown_port.store(0, std::memory_order_relaxed);

    // Several paths lead here, and closing may come back into this method; the signal goes out
    // once, after everything has been let go.
    if (!m_disconnect_signalled) {
        m_disconnect_signalled = true;
        emit disconnected();
    }
}
