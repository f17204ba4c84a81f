#pragma once

// Reads a VPN core instance's traffic totals without blocking its thread:
// the same GET as fetchTrafficTotals, answered through the caller's event
// loop. One request at a time; a read asked for while one runs is dropped.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QObject>

#include "vpn_manager.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace tarvel::vpn {

class TrafficTotalsReader : public QObject {
    Q_OBJECT

public:
    using Done = std::function<void(std::optional<VPNManager::SingBoxActiveData>)>;

    explicit TrafficTotalsReader(QObject* parent = nullptr);
    ~TrafficTotalsReader() override;

    // False when a read still runs; `done` is then not called.
    bool read(int port, const std::string& secret, Done done);
    bool busy() const { return m_reply != nullptr; }

private:
    void finish(std::optional<VPNManager::SingBoxActiveData> totals);

    std::unique_ptr<QNetworkAccessManager> m_network;
    QNetworkReply* m_reply = nullptr; // owned by m_network until finished
    QByteArray m_body;
    bool m_tooLarge = false;
    Done m_done;
};

} // namespace tarvel::vpn
