#pragma once

// Whether the machine reaches the world network, as Qt's network information
// backend reports it. The network manager owns one and drops its peers when
// the world goes away.

#include <QNetworkInformation>
#include <QObject>

class NetworkStatus : public QObject {
    Q_OBJECT

public:
    enum Status {
        Unknown = 0,
        Online = 1,
        Offline = 2,
        Local = 3,
    };
    Q_ENUM(Status)

    explicit NetworkStatus(QObject* parent = nullptr);

    Status status() const { return m_status; }

signals:
    void statusChanged(NetworkStatus::Status status);

private slots:
    void onReachabilityChanged(QNetworkInformation::Reachability reachability);

private:
    void set_status(Status status);

    Status m_status = Offline;
};
