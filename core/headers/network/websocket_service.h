#pragma once

// A peer connection carried by a QWebSocket: text frames for the key,
// handshake and error frames, binary frames for sealed wire messages.
// Frames that arrive before activation wait in a cache; outgoing wire
// messages wait in three priority queues and leave in bounded runs per
// event-loop turn, in priority order, while the web socket has room, sealed
// only as they leave.

#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <QAbstractSocket>
#include <QByteArray>
#include <QString>

#include "network/isocket_service.h"
#include "network/socket_jobs.h"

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
    // What a frame adds to its message on the wire at most: the seal's nonce
    // and MAC, and the web socket's longest frame header.
    static constexpr std::size_t frame_overhead = Cryptography::BoxKey::overhead + 14;
    // Received frames one turn of the socket's event loop handles at most.
    static constexpr std::size_t max_frames_per_turn = 256;
    // Received frames of at least this size are opened on a pool thread as
    // they arrive, and runs of at least this many bytes are sealed on one,
    // when one is free.
    static constexpr qsizetype open_ahead_bytes = 64 * 1024;
    static constexpr std::size_t seal_ahead_bytes = 64 * 1024;
    // Runs taken from the queues before the oldest of them is written: one
    // is sealed while the one before it is written.
    static constexpr std::size_t max_sealing_runs = 2;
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
    // The connection's own port: the peer's, or this end's on an outgoing
    // connection to the common node port. Safe from any thread.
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
    // Keeps the ports port() reports, on the socket's thread.
    void note_ports();
    // Writes a sealed frame body; an empty one (no key) is dropped.
    void sendSealed(const QByteArray& body);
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
    // A received frame opened on a pool thread.
    struct Opening {
        std::mutex mutex;
        bool done = false;
        std::string plain; // empty when the frame did not open
    };
    struct InboxFrame;
    // A run of messages taken from the queues, sealed on a pool thread or
    // on this one, written once it and every run before it are sealed.
    struct SealedRun {
        std::mutex mutex;
        bool done = false;
        std::vector<QByteArray> bodies;
        std::size_t bytes = 0;
    };
    // Seals a run: on a pool thread when the run is large and one is free,
    // else here.
    void sealRun(std::vector<QByteArray> run, std::size_t bytes);
    // Writes the sealed runs at the head of m_sealed_runs, in their order.
    void writeSealedRuns();
    // Queued messages go on: now when the web socket has room, else on its
    // next bytesWritten.
    void continueSending();
    // Room left under max_unsent_bytes, counting runs sealed but not written.
    std::size_t sendRoom() const;
    void enqueueFrame(QString text, QByteArray binary, bool is_text);
    void processInbox();
    // An opening started on arrival is done: the inbox goes on if it waited.
    void onOpeningFinished();
    void processBinaryRun(std::vector<InboxFrame>& frames);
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
        // The binary frame's opening, started as it arrived; null when it is
        // opened in its turn.
        std::shared_ptr<Opening> opening;
    };
    // Used on the socket's thread only.
    std::deque<InboxFrame> m_inbox;
    bool m_inbox_scheduled = false;
    // The inbox's first frame is still being opened; its end resumes the inbox.
    bool m_waiting_for_opening = false;
    // Guarded by the queue mutex.
    std::deque<QByteArray> m_cache;
    std::size_t m_cached_bytes = 0;
    // Mirrors the web socket's connected state for readers on other threads.
    std::atomic<bool> m_transport_up{false};
    // port(), taken when the transport comes up and 0 once closed; the web
    // socket itself is only touched on its own thread.
    std::atomic<quint16> m_shown_port{0};
    // A dequeue is scheduled and has not run yet.
    std::atomic<bool> m_dequeue_requested{false};
    // The send queues overflowed once; the close is on its way.
    std::atomic<bool> m_queues_overflowed{false};
    // Runs taken from the queues and not yet written, oldest first (socket
    // thread only); at most max_sealing_runs.
    std::deque<std::shared_ptr<SealedRun>> m_sealed_runs;
    std::size_t m_sealed_bytes = 0;
    // Declared last: destroyed first, it waits for the pool jobs, which
    // read the key and this socket's counters.
    SocketJobs m_jobs;
};
