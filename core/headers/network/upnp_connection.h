#pragma once

// Maps the node's port on a home router by itself: it listens for an SSDP
// datagram on UDP port 1900 of the LAN address (it sends no search), fetches
// the device description the datagram points to, finds the
// WANIPConnection:1 control URL and then asks the router, one SOAP call after
// the other, for its external address, for an existing mapping of the port
// and to add the mapping. Lives on the thread of its owner and works from
// that thread's event loop only.

#include <memory>

#include <QHostAddress>
#include <QNetworkAddressEntry>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QTimer;
class QUdpSocket;

class UPNPConnection : public QObject {
    Q_OBJECT

public:
    static constexpr quint16 ssdp_port = 1900;
    // Ports drawn after the router refused one; then the mapping gives up.
    static constexpr int max_port_draws = 8;
    static constexpr int random_port_first = 1000;
    static constexpr int random_port_count = 1000;

    // What is mapped: the node's own port, for a lease the router lets
    // expire unless it is renewed (at half the lease).
    struct Mapping {
        int internal_port = 0;
        int external_port = 0;
        QString protocol;
        QString description_prefix;
        int lease_seconds = 0;
    };

    enum MappingState { Mapped = 0, Unmapped = 1, Deleted = 2 };

    // Listens on the interface's address and `listen_port`.
    UPNPConnection(std::shared_ptr<QNetworkAddressEntry> lan_interface, Mapping mapping, QObject* parent = nullptr,
                   quint16 listen_port = ssdp_port);

    int mapping_state() const { return m_mapping_state; }
    bool listening() const;
    QUrl control_url() const { return m_control_url; }
    QHostAddress external_address() const { return m_external_address; }
    QHostAddress device_address() const { return m_device_address; }
    int internal_port() const { return m_internal_port; }
    int external_port() const { return m_external_port; }

signals:
    void success();
    void stageSucceded(QString stage);
    void udpResponse();
    void extAddressExtracted();
    void upnpError(QString message);

public slots:
    void getUdp();
    void processReq(QNetworkReply* reply);
    void getHttp();
    void getHttpError(QNetworkReply::NetworkError err);
    void timeExpired();

private:
    void postSoap(const QString& action, const QString& body);
    void requestPortMappingEntry();
    void readExternalAddress(const QString& text);
    void handleSoapError(const QString& text);
    void addPortMapping();
    // An existing entry for the port: ours is renewed, another's makes the
    // mapping move to a new external port.
    void handleExistingEntry(const QString& text);
    void drawExternalPort();
    QString internalClient() const;

    std::shared_ptr<QNetworkAddressEntry> m_lan_interface;
    int m_internal_port;
    QHostAddress m_external_address;
    int m_external_port;
    QString m_description_prefix;
    QString m_protocol;
    QHostAddress m_device_address;
    QUrl m_control_url;
    QString m_device_port;
    QNetworkAccessManager* m_network = nullptr;
    QNetworkReply* m_current_reply = nullptr;
    // The action of the current reply.
    QString m_current_action;
    QUdpSocket* m_socket = nullptr;
    QTimer* m_timer = nullptr;
    int m_mapping_state = Unmapped;
    int m_lease_seconds;
    int m_port_draws = 0;
    QTimer* m_renewal = nullptr;
};
