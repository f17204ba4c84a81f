#pragma once

// Payment links opened from outside the program. The desktop starts the
// program with the link as its first argument; when another instance holds
// the data folder, the link goes to it over a local socket in the private
// temporary folder (one line, at most 4 KiB, read within 2 s), and the
// running instance hands it to the wallet's link parser as its own opened
// links. The socket's name follows the data folder, so instances of other
// data folders never meet. What arrives is outside input: the parser takes
// only links whose address is a wallet id.

#include <functional>
#include <memory>

#include <QObject>
#include <QString>
#include <QUrl>

class QLocalServer;
class QLocalSocket;

class PaymentLinkChannel : public QObject {
    Q_OBJECT

public:
    static constexpr qint64 kMaxLineBytes = 4096;
    static constexpr int kReadLimitMs = 2000;

    // Whether a first argument is a payment link ("kelt:" or "mirelk:",
    // any case): the program then starts its window, not the console node.
    static bool isLinkArgument(const QString& argument);

    // The socket of the instance holding `dataDir`, in the private folder;
    // empty when that folder is refused.
    static QString socketPath(const QString& dataDir);

    // Hands `link` to the instance listening at `path`; true once it is
    // written there.
    static bool send(const QString& path, const QString& link);

    // Listens at `path` (a stale socket there is replaced: the caller holds
    // the data folder) and hands each link that arrives to `deliver`.
    PaymentLinkChannel(const QString& path, std::function<void(const QUrl&)> deliver, QObject* parent = nullptr);
    ~PaymentLinkChannel() override;

    bool listening() const;

private:
    void accept();
    void read(QLocalSocket* socket);

    std::unique_ptr<QLocalServer> m_server;
    std::function<void(const QUrl&)> m_deliver;
};
