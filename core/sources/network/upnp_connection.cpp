/*
 * Finds a router on the local network and has it forward an external port to this node. A datagram
 * reaching the socket names the device's description, the description yields the control URL, and
 * SOAP calls then follow one another: external address, look-up of the port's entry, the mapping
 * itself. getHttp receives each answer and starts the next step, while a refusal or an entry of
 * another host leads to a newly drawn external port. m_current_reply and m_current_action describe
 * the call in flight, and a mapping with a lease is renewed by timer.
 */
#include "network/upnp_connection.h"

#include <utility>

#include <QNetworkAccessManager>
#include <QNetworkDatagram>
#include <QNetworkRequest>
#include <QRandomGenerator64>
#include <QTimer>
#include <QUdpSocket>
#include <QXmlStreamReader>

#include "network/upnp_protocol.h"
#include "utils/logs_manager.h"

namespace {

const QString kLocationHeader = QStringLiteral("LOCATION: ");

// The datagram's text from `from` up to the first character that is not
// printable (the CR ending the header line).
QString printable_run(const QString& text, qsizetype from) {
    // With "ab\r\n" and from 0, end stops at 2 and the result is "ab"; without a closing control
    // character the run goes to the end of the text.
    qsizetype end = from;
    while (end < text.size() && text.at(end).isPrint()) ++end;
    return text.mid(from, end - from);
}

// Line breaks and tabs go, spaces stay, so the text of an XML element comes out without control
// characters before it is compared or used as a path.
QString printable_only(const QString& text) {
    QString result;
    result.reserve(text.size());
    for (const QChar c : text)
        if (c.isPrint()) result += c;
    return result;
}

} // namespace

// The socket, timers and network manager are children of this object and go with it. A failed bind
// is logged and construction goes on; listening() tells the two cases apart.
UPNPConnection::UPNPConnection(std::shared_ptr<QNetworkAddressEntry> lan_interface, Mapping mapping, QObject* parent,
                               quint16 listen_port)
    : QObject(parent), m_lan_interface(std::move(lan_interface)), m_internal_port(mapping.internal_port),
      m_external_port(mapping.external_port), m_description_prefix(std::move(mapping.description_prefix)),
      m_protocol(std::move(mapping.protocol)), m_network(new QNetworkAccessManager(this)),
      m_socket(new QUdpSocket(this)), m_timer(new QTimer(this)), m_lease_seconds(mapping.lease_seconds),
      m_renewal(new QTimer(this)) {
    // Each accepted mapping starts this timer anew in getHttp, so after a failed renewal it stays
    // quiet until a mapping succeeds again.
    m_renewal->setSingleShot(true);
    connect(m_renewal, &QTimer::timeout, this, &UPNPConnection::addPortMapping);
    // Both of the node's listeners share the port, as sockets do by default
    // elsewhere; Linux refuses the second one unless asked to share.
    if (!m_socket->bind(m_lan_interface->ip(), listen_port,
                        QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint))
        LOG_MESSAGE(LogLevel::None, "[UPnP] Can't listen on {}:{}: {}", m_lan_interface->ip().toString().toStdString(),
                    listen_port, m_socket->errorString().toStdString());
    connect(m_socket, &QUdpSocket::readyRead, this, &UPNPConnection::getUdp);
    connect(m_timer, &QTimer::timeout, this, &UPNPConnection::timeExpired);
}

// Turns false again once getUdp has settled on a device, because it closes the socket then.
bool UPNPConnection::listening() const { return m_socket->state() == QAbstractSocket::BoundState; }

// Drains the socket in one go: Qt does not announce further datagrams by readyRead while earlier
// ones are left unread.
void UPNPConnection::getUdp() {
    while (m_socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_socket->receiveDatagram();
        // Reduced to plain IPv4 so that it compares equal to the LAN address and to the URL's
        // host, even if the socket reports the sender in IPv4-mapped form.
        const QHostAddress sender(datagram.senderAddress().toIPv4Address());
        // The host's own datagrams are skipped before the timer is stopped, so they do not pass
        // for an answer.
        if (sender == m_lan_interface->ip()) continue;

        m_timer->stop();
        m_device_address = sender;
        const QString text = QString::fromUtf8(datagram.data());
        emit stageSucceded(sender.toString() + ": " + QString::number(datagram.senderPort()) + ";\n" + text + "\n");

        const qsizetype at = text.indexOf(kLocationHeader);
        if (at < 0) continue;
        const QString location = printable_run(text, at + kLocationHeader.size());
        // The description, and later every SOAP call, goes to the device that
        // sent the datagram, never to a host a datagram merely names.
        const QUrl url(location);
        // QHostAddress parses literal addresses and does no name look-up: a URL with a host name
        // gives a null address, which differs from the sender and is refused.
        if (!url.isValid() || url.scheme() != QLatin1String("http") || QHostAddress(url.host()) != sender) {
            LOG_MESSAGE(LogLevel::None, "[UPnP] Ignored location {} sent by {}: not an http address of the sender",
                        location.toStdString(), sender.toString().toStdString());
            continue;
        }
        // Port 80 stands in when the URL names none; the port is kept for the control URL's base
        // and the Host header.
        m_device_port = QString::number(url.port(80));
        QNetworkReply* reply = m_network->get(QNetworkRequest(url));
        connect(reply, &QNetworkReply::finished, this, [this, reply] { processReq(reply); });
        // One device is enough. Closing the socket drops any other answers, and the loop must end
        // here because it would go on reading a closed socket.
        m_socket->close();
        return;
    }
}

// Looks for the wanted service type and takes the control URL that follows it. The reader also
// reports its end after an XML error, so broken or empty text leaves the loops like a finished
// document.
void UPNPConnection::processReq(QNetworkReply* reply) {
    const QString text = printable_only(QString::fromUtf8(reply->readAll()));
    reply->deleteLater();

    QXmlStreamReader reader(text);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != QLatin1String("serviceType"))
            continue;
        if (reader.readElementText(QXmlStreamReader::SkipChildElements) != QLatin1String(Upnp::service_type))
            continue;
        // The condition does the work: it reads on to the first controlURL that starts after the
        // matched serviceType, or to the end of the document.
        while (!reader.atEnd() &&
               !(reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("controlURL"))) {
        }
        if (reader.atEnd()) break;
        const QString path = reader.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
        const QUrl base(QStringLiteral("http://%1:%2/").arg(m_device_address.toString(), m_device_port));
        // A path such as "/ctl" is completed with the device's address and port, while a full URL
        // replaces the base altogether, which is why the host is checked afterwards.
        const QUrl control = base.resolved(QUrl(path));
        if (QHostAddress(control.host()) == m_device_address)
            m_control_url = control;
        else
            LOG_MESSAGE(LogLevel::None, "[UPnP] Ignored control URL {}: not on the device", path.toStdString());
        break;
    }

    // Goes out whether or not a control URL was found; m_control_url changes only when one on the
    // device was.
    postSoap(QStringLiteral("GetExternalIPAddress"), Upnp::compact_body(QStringLiteral("GetExternalIPAddress"), {}));
}

// Records the action and the reply for getHttp and handleSoapError. A second call made before the
// first is answered would overwrite both, so calls have to follow one another.
void UPNPConnection::postSoap(const QString& action, const QString& body) {
    emit stageSucceded("POST: \nAction: " + action + "\nMessage: " + body + "\n\n");
    m_current_action = action;
    QNetworkRequest request(m_control_url);
    request.setRawHeader("Host", (m_device_address.toString() + ":" + m_device_port).toLatin1());
    request.setRawHeader("Content-Type", "text/xml; charset=\"utf-8\"");
    // The count is right because toLatin1 writes one byte for each UTF-16 unit that size() counts;
    // another encoding of the body would need its own count.
    request.setRawHeader("Content-Length", QByteArray::number(body.size()));
    request.setRawHeader("Soapaction", Upnp::action_header(action));
    m_current_reply = m_network->post(request, body.toLatin1());
    // The reply is read whole once it has finished: a body arriving in
    // several pieces would otherwise be judged by its first piece.
    connect(m_current_reply, &QNetworkReply::finished, this, &UPNPConnection::getHttp);
}

void UPNPConnection::getHttp() {
    QNetworkReply* reply = m_current_reply;
    if (reply == nullptr) return;
    const QString text = QString::fromUtf8(reply->readAll());
    // A SOAP fault comes with an HTTP error status; its body says what failed.
    if (!text.contains(QLatin1String("UPnPError")) && reply->error() != QNetworkReply::NoError) {
        // m_current_reply must still be set here: getHttpError takes the reply from it to read the
        // message and release it.
        getHttpError(reply->error());
        return;
    }
    // Cleared before the answer is handled, since the handlers below post the next call and store
    // its reply here; clearing afterwards would lose that one.
    m_current_reply = nullptr;
    reply->deleteLater();

    LOG_MESSAGE(LogLevel::None, "UPnP Reply: {}", text.toStdString());
    if (text.contains(QLatin1String("UPnPError"))) {
        handleSoapError(text);
    } else {
        if (text.contains(QLatin1String("<NewExternalIPAddress>"))) readExternalAddress(text);
        if (text.contains(QLatin1String("AddPortMappingResponse"))) {
            m_mapping_state = Mapped;
            // A later conflict, say at a renewal, gets the full number of draws again.
            m_port_draws = 0;
            LOG_MESSAGE(LogLevel::None, "UPNP emit success() ");
            emit success();
            // Renewed at half the lease: 3600 s gives 1,800,000 ms, or 30 minutes. A lease of zero
            // needs no renewal.
            if (m_lease_seconds > 0) m_renewal->start(m_lease_seconds * 1000 / 2);
        }
        if (text.contains(QLatin1String("DeletePortMappingResponse"))) m_mapping_state = Deleted;
        if (text.contains(QLatin1String("GetSpecificPortMappingEntryResponse"))) handleExistingEntry(text);
    }
    // Comes after the handlers, so listeners see the next call's "POST" text before the answer
    // that led to it.
    emit stageSucceded(text + "\n");
}

// Taking the reply out of the member makes a later getHttp return at once; without a reply the
// message is built from the error code.
void UPNPConnection::getHttpError(QNetworkReply::NetworkError err) {
    QNetworkReply* reply = std::exchange(m_current_reply, nullptr);
    const QString message = reply ? reply->errorString() : QStringLiteral("Network error %1").arg(err);
    if (reply) reply->deleteLater();
    emit upnpError(message);
}

// Expiry is final for the search: with both connections cut, a late datagram no longer starts the
// chain.
void UPNPConnection::timeExpired() {
    disconnect(m_socket, &QUdpSocket::readyRead, this, &UPNPConnection::getUdp);
    disconnect(m_timer, &QTimer::timeout, this, &UPNPConnection::timeExpired);
    m_timer->stop();
    emit upnpError(QStringLiteral("Time expired!"));
}

// Text that is not an address gives a null QHostAddress, and the chain goes on to the port's entry
// all the same.
void UPNPConnection::readExternalAddress(const QString& text) {
    m_external_address = QHostAddress(Upnp::element_text(text, QStringLiteral("NewExternalIPAddress")).trimmed());
    emit extAddressExtracted();
    requestPortMappingEntry();
}

void UPNPConnection::requestPortMappingEntry() {
    postSoap(QStringLiteral("GetSpecificPortMappingEntry"),
             Upnp::compact_body(QStringLiteral("GetSpecificPortMappingEntry"),
                                Upnp::entry_arguments(m_external_port, m_protocol)));
}

void UPNPConnection::handleSoapError(const QString& text) {
    const QString description = Upnp::element_text(text, QStringLiteral("errorDescription"));
    // No mapping for the port yet: add it; but the addition itself answered
    // so is a refusal, or the two calls would follow each other forever.
    const bool no_entry =
        description == QLatin1String("NoSuchEntryInArray") || description == QLatin1String("Invalid ExternalPort");
    if (no_entry && m_current_action != QLatin1String("AddPortMapping")) {
        addPortMapping();
        return;
    }
    // Listeners hear the refusal before any retry, so this signal does not mean that the attempts
    // are over.
    emit upnpError(description);
    // A router that keeps no lease takes the mapping without one.
    if (description == QLatin1String("OnlyPermanentLeasesSupported") && m_lease_seconds != 0) {
        // Zero goes into the repeated request and also keeps this branch from being taken twice; a
        // second refusal moves on to another port.
        m_lease_seconds = 0;
        addPortMapping();
        return;
    }
    drawExternalPort();
}

// Both client and port must match this node for the entry to count as its own; any other entry is
// left alone and another external port is tried.
void UPNPConnection::handleExistingEntry(const QString& text) {
    const QString client = Upnp::element_text(text, QStringLiteral("NewInternalClient")).trimmed();
    const QString port = Upnp::element_text(text, QStringLiteral("NewInternalPort")).trimmed();
    if (client == internalClient() && port == QString::number(m_internal_port)) {
        addPortMapping(); // ours, from an earlier lease: renewed
        return;
    }
    emit upnpError(QStringLiteral("External port %1 is mapped to %2:%3").arg(m_external_port).arg(client, port));
    drawExternalPort();
}

void UPNPConnection::drawExternalPort() {
    if (m_port_draws >= max_port_draws) {
        emit upnpError(QStringLiteral("No port mapping after %1 other external ports").arg(max_port_draws));
        return;
    }
    // bounded(n) yields 0 to n - 1, so the port lies between random_port_first and
    // random_port_first + random_port_count - 1.
    ++m_port_draws;
    // The node listens on its own port: only the router's side moves.
    m_external_port = random_port_first + static_cast<int>(QRandomGenerator64::global()->bounded(random_port_count));
    // The drawn port may be taken as well, so its entry is looked up before anything is added.
    requestPortMappingEntry();
}

// Serves the first request and each renewal alike: it sends the current external port and lease,
// including any change made after a refusal.
void UPNPConnection::addPortMapping() {
    const QString description = m_description_prefix + internalClient() + ":" + QString::number(m_internal_port);
    postSoap(QStringLiteral("AddPortMapping"),
             Upnp::compact_body(QStringLiteral("AddPortMapping"),
                                Upnp::mapping_arguments(m_external_port, m_protocol, m_internal_port,
                                                        internalClient(), description, m_lease_seconds)));
}

QString UPNPConnection::internalClient() const { return m_lan_interface->ip().toString(); }
