#pragma once

// The node's UPnP objects on a home LAN: two self-running mappings of the
// node's port (UPNPConnection) and the step-by-step connector, wired as the
// network manager uses them. Switched off unless the process turns it on,
// since it talks to a device of the local network by itself.

#include <memory>

#include <QNetworkAddressEntry>
#include <QObject>

#include "network/upnp_connection.h"
#include "network/upnp_connector.h"

class PortMapping : public QObject {
    Q_OBJECT

public:
    // Lifetime of a mapping on the router; renewed at half of it.
    static constexpr int lease_seconds = 3600;
    static constexpr char protocol[] = "TCP";
    static constexpr char description_prefix[] = "Mirelk node ";

    // A setting of the process: off unless turned on.
    static void set_enabled(bool enabled);
    static bool enabled();

    // The objects for the LAN interface, mapping `node_port`; they listen
    // for SSDP datagrams on `ssdp_port` of the interface's address.
    PortMapping(std::shared_ptr<QNetworkAddressEntry> lan_interface, quint16 node_port, QObject* parent = nullptr,
                quint16 ssdp_port = UPNPConnection::ssdp_port);

    UPNPConnection* discovery() const { return m_discovery; }
    UPNPConnection* mapping() const { return m_mapping; }
    UPnPConnector* connector() const { return m_connector; }

private:
    void connect_signals();

    std::shared_ptr<QNetworkAddressEntry> m_lan_interface;
    quint16 m_node_port;
    UPNPConnection* m_discovery;
    UPNPConnection* m_mapping;
    UPnPConnector* m_connector;
};
