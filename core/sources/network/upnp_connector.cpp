/*
 * Offers the single steps of a UPnP port mapping and reports each outcome by signal, leaving their
 * order to whoever connects to those signals. A datagram gives a location, the location's
 * description gives the control URL, and SOAP requests then go to that URL. Replies take one of
 * two ways: description and entry look-ups read their own, marked by a property, while the rest
 * reach onHttpFinished and are judged by m_last_action. Because that field holds one action, such
 * requests have to wait for each other's answers.
 */
#include "network/upnp_connector.h"

#include <memory>
#include <utility>

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkDatagram>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUdpSocket>
#include <QXmlStreamReader>

#include "network/upnp_protocol.h"

namespace {

// Marks a reply that a handler of its own reads, so the handler of every
// reply does not take it for the answer to the last action.
constexpr char kOwnHandler[] = "upnpOwnHandler";

const QString kLocationHeader = QStringLiteral("LOCATION: ");

// The body is passed for its byte count alone, so the caller must post these same bytes.
QNetworkRequest soap_request(const QUrl& control_url, const QString& action, const QByteArray& body) {
    QNetworkRequest request(control_url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("text/xml; charset=\"utf-8\""));
    request.setRawHeader("Content-Length", QByteArray::number(body.size()));
    request.setRawHeader("SOAPACTION", Upnp::action_header(action));
    return request;
}

} // namespace

UPnPConnector::UPnPConnector(std::shared_ptr<QNetworkAddressEntry> lan_interface, QObject* parent)
    : QObject(parent), m_socket(new QUdpSocket(this)), m_network(new QNetworkAccessManager(this)),
      m_timer(new QTimer(this)), m_lan_interface(std::move(lan_interface)) {
    // One shot, so a single wait reports its timeout once.
    m_timer->setSingleShot(true);
    connect(m_socket, &QUdpSocket::readyRead, this, &UPnPConnector::onUdpReadyRead);
    // The manager emits this for each of its replies, including those with a handler of their own;
    // onHttpFinished sorts these out by the property.
    connect(m_network, &QNetworkAccessManager::finished, this, &UPnPConnector::onHttpFinished);
    connect(m_timer, &QTimer::timeout, this, &UPnPConnector::onTimeout);
}

// Emits one signal per datagram that carries a location, so a device that answers several times is
// reported several times.
void UPnPConnector::onUdpReadyRead() {
    while (m_socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_socket->receiveDatagram();
        const QString text = QString::fromUtf8(datagram.data());
        Upnp::print_line("Received UDP response from: " + datagram.senderAddress().toString() +
                         "port: " + QString::number(datagram.senderPort()));
        Upnp::print_line("Response:" + text);
        const qsizetype at = text.indexOf(kLocationHeader);
        if (at < 0) continue;
        const qsizetype start = at + kLocationHeader.size();
        const qsizetype end = text.indexOf(QLatin1String("\r\n"), start);
        // For "LOCATION: abc\r\nST: x" start is 10 and end 13, which gives "abc". Without a line
        // end the length -1 takes the rest of the text.
        const QString location = text.mid(start, end < 0 ? -1 : end - start).trimmed();
        emit deviceDiscovered(datagram.senderAddress(), location);
    }
}

void UPnPConnector::onTimeout() {
    qInfo() << "SSDP response timeout reached.";
    // Answers arriving after the timeout are no longer received.
    m_socket->close();
    emit errorOccurred(QStringLiteral("No UPnP device response received within the timeout period."));
}

void UPnPConnector::fetchDeviceDescription(const QUrl& location) {
    QNetworkReply* reply = m_network->get(QNetworkRequest(location));
    // Set before control returns to the event loop, thus before the reply can finish and reach
    // onHttpFinished unmarked.
    reply->setProperty(kOwnHandler, true);
    // Shared by both lambdas below, so the collected bytes live as long as the reply's connections
    // do.
    auto buffer = std::make_shared<QByteArray>();
    connect(reply, &QNetworkReply::readyRead, this, [reply, buffer] { buffer->append(reply->readAll()); });
    connect(reply, &QNetworkReply::finished, this, [this, reply, buffer, location] {
        // Picks up whatever arrived after the last readyRead; the description is parsed only once
        // it is whole.
        buffer->append(reply->readAll());
        if (reply->error() != QNetworkReply::NoError) {
            qWarning() << "Network error:" << reply->errorString();
            emit errorOccurred("Network error: " + reply->errorString());
        } else {
            readDescription(location, *buffer);
        }
        reply->deleteLater();
    });
}

// Reads one service at a time and reports the first one of the wanted type. Exactly one signal
// results, either the control URL or an error.
void UPnPConnector::readDescription(const QUrl& location, const QByteArray& bytes) {
    const QString xml = QString::fromUtf8(bytes);
    qInfo() << "Device Description XML:" << xml;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != QLatin1String("service")) continue;
        QString type;
        QString control;
        // Collects both texts up to the end of the service element, so their order within it does
        // not matter, and a control URL cannot be paired with another service's type.
        while (!reader.atEnd()) {
            const auto token = reader.readNext();
            if (token == QXmlStreamReader::EndElement && reader.name() == QLatin1String("service")) break;
            if (token != QXmlStreamReader::StartElement) continue;
            if (reader.name() == QLatin1String("serviceType"))
                type = reader.readElementText(QXmlStreamReader::SkipChildElements);
            else if (reader.name() == QLatin1String("controlURL"))
                control = reader.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
        }
        // A partial match accepts the type in whatever version the device offers it.
        if (!type.contains(QLatin1String("WANIPConnection"), Qt::CaseInsensitive)) continue;
        // A matching service without a control URL ends the search with the error below; later
        // services are not tried.
        if (control.isEmpty()) break;
        // Resolved against the description's own location: with that at /desc/root.xml, "ctl"
        // becomes /desc/ctl and "/ctl" stays /ctl.
        const QString url = location.resolved(QUrl(control)).toString();
        Upnp::print_line("Found WANIPConnection control URL: " + url);
        emit controlURLFound(url);
        return;
    }
    // Broken XML ends up here too, because the reader is at its end after an error.
    emit errorOccurred(QStringLiteral("Control URL for WANIPConnection not found in device description."));
}

// Takes the internal port before the external one, while mapping_arguments wants the external one
// first. Both are int, so the compiler would not notice a swap.
void UPnPConnector::addPortMapping(const QUrl& controlURL, int internalPort, int externalPort,
                                   const QString& protocol, const QString& description,
                                   const QString& internalClient, int leaseSeconds) {
    const QString action = QStringLiteral("AddPortMapping");
    sendSoapRequest(controlURL, action,
                    Upnp::indented_body(action,
                                        Upnp::mapping_arguments(externalPort, protocol, internalPort, internalClient,
                                                                description, leaseSeconds),
                                        1, 2, 3));
}

// Leaves m_last_action alone and reads its own reply, so it can run beside another action without
// changing how that one's answer is judged.
void UPnPConnector::getSpecificPortMappingEntry(const QUrl& controlURL, int externalPort, const QString& protocol) {
    const QString action = QStringLiteral("GetSpecificPortMappingEntry");
    // Converted to bytes once, so that Content-Length counts exactly what is posted.
    const QByteArray body =
        Upnp::indented_body(action, Upnp::entry_arguments(externalPort, protocol), 2, 4, 6).toUtf8();
    QNetworkReply* reply = m_network->post(soap_request(controlURL, action, body), body);
    reply->setProperty(kOwnHandler, true);
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        if (reply->error() != QNetworkReply::NoError) {
            emit errorOccurred("GetSpecificPortMappingEntry error: " + reply->errorString());
        } else {
            const QString text = QString::fromUtf8(reply->readAll());
            qDebug() << "GetSpecificPortMappingEntry SOAP response:" << text;
            emit soapResponseReceived(text);
        }
        reply->deleteLater();
    });
}

void UPnPConnector::sendSoapRequest(const QUrl& controlURL, const QString& action, const QString& body) {
    // onHttpFinished judges a reply by this field, so a second request sent before the first is
    // answered would have both replies taken for the second action.
    m_last_action = action;
    const QByteArray data = body.toUtf8();
    m_network->post(soap_request(controlURL, action, data), data);
}

void UPnPConnector::onHttpFinished(QNetworkReply* reply) {
    // Returns without deleteLater: the reply's own handler still reads it and releases it.
    if (reply->property(kOwnHandler).toBool()) return;
    if (reply->error() != QNetworkReply::NoError) {
        emit errorOccurred("HTTP error: " + reply->errorString());
        reply->deleteLater();
        return;
    }
    const QString text = QString::fromUtf8(reply->readAll());
    Upnp::print_line("HTTP Response:" + text);
    // The raw text goes out before the signal of the particular action.
    emit soapResponseReceived(text);
    if (m_last_action == QLatin1String("GetExternalIPAddress")) {
        const QString open = QStringLiteral("<NewExternalIPAddress>");
        const qsizetype start = text.indexOf(open);
        const qsizetype end = start < 0 ? -1 : text.indexOf(QLatin1String("</NewExternalIPAddress>"), start);
        // The opening tag has 22 characters: with start at 100 and end at 131, the 9 characters
        // from 122 on are the address. If either tag is missing, no address is signalled.
        if (end > start && start >= 0)
            emit externalIPAddressObtained(text.mid(start + open.size(), end - start - open.size()).trimmed());
    } else if (m_last_action == QLatin1String("AddPortMapping")) {
        emit portMappingAdded();
    } else if (m_last_action == QLatin1String("DeletePortMapping")) {
        emit portMappingRemoved();
    }
    reply->deleteLater();
}
