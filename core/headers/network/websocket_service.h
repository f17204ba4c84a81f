#pragma once

// A peer connection carried by a QWebSocket: text frames for the key,
// handshake and error frames, binary frames for sealed wire messages.
// Frames that arrive before activation wait in a cache; outgoing wire
// messages wait in three priority queues and leave in bounded runs per
// event-loop turn, in priority order, while the web socket has room, sealed
// only as they leave.

#include <deque>
#include <vector>

#include <QAbstractSocket>
#include <QByteArray>
#include <QString>

#include "network/isocket_service.h"

class QWebSocket;

class WebSocketService : public SocketService {
    Q_OBJECT

public:
    // No frame leaves the queues while the web socket holds this much unsent.
    static constexpr qint64 max_unsent_bytes = 10 * 1024 * 1024;
    // Frames a peer may send before this end accepts its handshake; beyond
    // either limit the peer is closed with IncorrectFirstMessage.
    static constexpr std::size_t max_cached_frames = 1024;
    static constexpr std::size_t max_cached_bytes = 32 * 1024 * 1024;
    // Wire messages waiting in the three queues; beyond either limit the
    // peer, which does not read, is closed with CantSend.
    static constexpr std::size_t max_queued_messages = 100000;
    static constexpr std::size_t max_queued_bytes = 64 * 1024 * 1024;
    // The largest frame and message a peer may send: the largest wire message
    // any node queues, sealed (nonce and MAC), with room to spare. Beyond it
    // the web socket closes with 1009 (too much data) instead of buffering.
    static constexpr quint64 max_incoming_message_bytes = max_queued_bytes + 64 * 1024;
    // One turn of the socket's event loop sends at most this many queued
    // messages, or this many bytes, before other events run.
    static constexpr std::size_t max_messages_per_turn = 256;
    static constexpr std::size_t max_bytes_per_turn = 4 * 1024 * 1024;
    // Received frames one turn of the socket's event loop handles at most.
    static constexpr std::size_t max_frames_per_turn = 256;
    // An outgoing connection must be up within this time.
    static constexpr int connect_timeout_ms = 10000;

    // `accepted` is the web socket of an incoming connection, null for an
    // outgoing one (then call open()).
    WebSocketService(QWebSocket* accepted, SocketHost* host, QObject* parent, bool available, bool light);
    ~WebSocketService() override;

    void open(const QString& ip, quint16 port);

    QString protocolName() const override { return QStringLiteral("WebSocket"); }
    Network::Protocol protocol() const override { return Network::Protocol::WebSocket; }
    bool isActive() const override;
    quint16 port() const override;
    quint16 serverPort() const override;
    void flush() override;
    void sendMessage(const QByteArray& wire, int priority) override;
    qint64 bytesToWrite() const override;

public slots:
    void closeSocket() override;

signals:
    void sendMessageInternal(QByteArray data);
    void needToTryDequeue();
    void closeSocketSig();

private slots:
    void onTextMessage(const QString& message);
    void onBinaryMessage(const QByteArray& message);
    void onConnected();
    void onSocketError(QAbstractSocket::SocketError error);
    void sendMessageInternalSlot(const QByteArray& wire);
    void tryDequeueMessage();

private:
    void connectSocketSignals();
    void sendPublicKey();
    void sendHandshake();
    // Sends one key or handshake frame; closes when the web socket is down.
    void sendFrameText(const QString& text);
    void sendError(Network::SocketServiceError code);
    void processCachedMessages();
    void processMessage(const QByteArray& frame);
    // Received frames wait in the inbox, in arrival order, for the next turn
    // of the event loop, which handles them in that order; a run of binary
    // frames is opened and announced to the host together.
    void enqueueFrame(QString text, QByteArray binary, bool is_text);
    void processInbox();
    void processBinaryRun(std::vector<QByteArray>& frames);
    // Raises on the socket's own thread, wherever the caller runs.
    void raise_on_own_thread(Network::SocketServiceError code);
    void request_dequeue();
    bool transport_connected() const;
    // Connected, without error, and less than max_unsent_bytes unsent.
    bool transport_has_room() const;

    QWebSocket* m_ws = nullptr;
    struct InboxFrame {
        QString text;
        QByteArray binary;
        bool is_text = false;
    };
    // Used on the socket's thread only.
    std::deque<InboxFrame> m_inbox;
    bool m_inbox_scheduled = false;
    // Guarded by the queue mutex.
    std::deque<QByteArray> m_cache;
    std::size_t m_cached_bytes = 0;
    // Mirrors the web socket's connected state for readers on other threads.
    std::atomic<bool> m_transport_up{false};
    // A dequeue is scheduled and has not run yet.
    std::atomic<bool> m_dequeue_requested{false};
    // The send queues overflowed once; the close is on its way.
    std::atomic<bool> m_queues_overflowed{false};
};
