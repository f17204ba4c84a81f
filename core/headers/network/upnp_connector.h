#pragma once

// The router's UPnP calls one at a time, for an owner that chains them: the
// device description fetch (which yields the WANIPConnection control URL),
// AddPortMapping and GetSpecificPortMappingEntry, each answered through
// signals. Its UDP socket is not bound (nothing here searches for a device),
// so deviceDiscovered only fires once an owner binds it. Lives on the thread
// of its owner and works from that thread's event loop only.

#include <memory>

#include <QHostAddress>
#include <QNetworkAddressEntry>
#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;
class QUdpSocket;

class UPnPConnector : public QObject {
    Q_OBJECT

public:
    UPnPConnector(std::shared_ptr<QNetworkAddressEntry> lan_interface, QObject* parent = nullptr);

    void fetchDeviceDescription(const QUrl& location);
    // The lease is the mapping's lifetime in seconds (0: until removed).
    void addPortMapping(const QUrl& controlURL, int internalPort, int externalPort, const QString& protocol,
                        const QString& description, const QString& internalClient, int leaseSeconds);
    void getSpecificPortMappingEntry(const QUrl& controlURL, int externalPort, const QString& protocol);
    void sendSoapRequest(const QUrl& controlURL, const QString& action, const QString& body);

    const std::shared_ptr<QNetworkAddressEntry>& lan_interface() const { return m_lan_interface; }

signals:
    void deviceDiscovered(QHostAddress address, QString location);
    void soapResponseReceived(QString response);
    void controlURLFound(QString controlURL);
    void errorOccurred(QString errorMessage);
    void externalIPAddressObtained(QString externalIP);
    void portMappingAdded();
    void portMappingRemoved();

public slots:
    void onUdpReadyRead();
    void onHttpFinished(QNetworkReply* reply);
    void onTimeout();

private:
    void readDescription(const QUrl& location, const QByteArray& bytes);

    QUdpSocket* m_socket;
    QNetworkAccessManager* m_network;
    QTimer* m_timer;
    std::shared_ptr<QNetworkAddressEntry> m_lan_interface;
    QString m_last_action;
};
