#include "network/network_status.h"

#include "utils/logs_manager.h"

NetworkStatus::NetworkStatus(QObject* parent) : QObject(parent) {
    // The backend is loaded once per process by the node wrapper.
    QNetworkInformation* information = QNetworkInformation::instance();
    if (information == nullptr) {
        LOG_MESSAGE(LogLevel::None, "[NetworkStatus] Can't detect network status");
        set_status(Unknown);
        return;
    }
    onReachabilityChanged(information->reachability());
    connect(information, &QNetworkInformation::reachabilityChanged, this, &NetworkStatus::onReachabilityChanged);
}

void NetworkStatus::onReachabilityChanged(QNetworkInformation::Reachability reachability) {
    switch (reachability) {
    case QNetworkInformation::Reachability::Unknown:
    case QNetworkInformation::Reachability::Disconnected:
    case QNetworkInformation::Reachability::Local:
    case QNetworkInformation::Reachability::Site:
        // Peers live in the world network: a LAN or site alone is as good as none.
        set_status(Offline);
        break;
    case QNetworkInformation::Reachability::Online:
        set_status(Online);
        break;
    }
}

void NetworkStatus::set_status(Status status) {
    if (status == m_status) return;
    m_status = status;
    emit statusChanged(status);
}
