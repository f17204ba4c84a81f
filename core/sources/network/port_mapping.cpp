/*
 * Asks a UPnP gateway to forward the node's port to this machine. The connector works as a chain
 * of signals: a discovered device has its description fetched, and a control URL found there leads
 * to a mapping request, then a query for that entry. The two UPNPConnection objects carry the same
 * mapping, and here only their errors are handled. The on/off setting is one flag for the whole
 * process, not a part of each instance.
 */
#include "network/port_mapping.h"

#include <atomic>
#include <utility>

#include <QHostAddress>
#include <QUrl>

#include "network/upnp_protocol.h"
#include "utils/logs_manager.h"

namespace {

// A function-local static is built on first use, so the flag is ready even for a caller that runs
// during static initialisation. It starts off, and being atomic it may be set and read from
// different threads.
std::atomic<bool>& enabled_setting() {
    static std::atomic<bool> enabled{false};
    return enabled;
}

// Both port fields get the same number, so node port 4001 is asked for as 4001 on either side.
UPNPConnection::Mapping node_mapping(quint16 node_port) {
    return {node_port, node_port, QString::fromLatin1(PortMapping::protocol),
            QString::fromLatin1(PortMapping::description_prefix), PortMapping::lease_seconds};
}

} // namespace

void PortMapping::set_enabled(bool enabled) { enabled_setting() = enabled; }

bool PortMapping::enabled() { return enabled_setting(); }

PortMapping::PortMapping(std::shared_ptr<QNetworkAddressEntry> lan_interface, quint16 node_port, QObject* parent,
                         quint16 ssdp_port)
    : QObject(parent), m_lan_interface(std::move(lan_interface)), m_node_port(node_port),
      m_discovery(new UPNPConnection(m_lan_interface, node_mapping(node_port), this, ssdp_port)),
      m_mapping(new UPNPConnection(m_lan_interface, node_mapping(node_port), this, ssdp_port)),
      m_connector(new UPnPConnector(m_lan_interface, this)) {
    connect_signals();
}

void PortMapping::connect_signals() {
    connect(m_mapping, &UPNPConnection::upnpError, this, [](const QString& message) {
        LOG_MESSAGE(LogLevel::None, "[NetworkManager] UPnP error: {}", message.toStdString());
    });
    connect(m_discovery, &UPNPConnection::upnpError, this, [](const QString& message) {
        LOG_MESSAGE(LogLevel::None, "[NetworkManager] UPnP Discovery error: {}", message.toStdString());
    });
    connect(m_connector, &UPnPConnector::deviceDiscovered, this,
            [this](const QHostAddress& address, const QString& location) {
                Upnp::print_line("Discovered device at " + address.toString() + " with location: " + location);
                m_connector->fetchDeviceDescription(QUrl(location));
            });
    connect(m_connector, &UPnPConnector::controlURLFound, this, [this](const QString& control_url) {
        const QUrl url(control_url);
        // The address is read when the control URL arrives, so m_lan_interface must not be null by
        // then.
        const QString client = m_lan_interface->ip().toString();
        m_connector->addPortMapping(url, m_node_port, m_node_port, QString::fromLatin1(protocol),
                                    QString::fromLatin1(description_prefix) + client + ":" +
                                        QString::number(m_node_port),
                                    client, lease_seconds);
        m_connector->getSpecificPortMappingEntry(url, m_node_port, QString::fromLatin1(protocol));
    });
    connect(m_connector, &UPnPConnector::errorOccurred, this,
            [](const QString& message) { Upnp::print_line("Error: " + message); });
    connect(m_connector, &UPnPConnector::soapResponseReceived, this,
            [](const QString& response) { Upnp::print_line("SOAP response: " + response); });
}
