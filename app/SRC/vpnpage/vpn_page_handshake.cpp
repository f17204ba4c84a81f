/*
 * Turns the page's request into one handshake message. viaProxy sets two fields together: a PROXY
 * node with a proxyCounter of 1, or a SERVER node with 0.
 */
#include "SRC/vpnpage/vpn_page_handshake.h"

#include <QUuid>

VPNMessage makeVpnPageHandshake(const VpnPageHandshakeRequest& request) {
    VPNMessage m;
    m.vpnCommand = static_cast<std::int32_t>(NetworkVPNCommand::HANDSHAKE);
    m.vpnType = static_cast<std::int32_t>(request.viaProxy ? NodeRole::PROXY : NodeRole::SERVER);
    m.countryEndpoint = request.countryEndpoint;
    m.uuid = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    m.proxyCounter = request.viaProxy ? 1 : 0;
    m.publicIP = request.publicIP;
    // The node's own id goes into the ignore list as well as into both sender fields.
    m.networkIdentifiersToIgnore = {request.ownId};
    m.initialSender = request.ownId;
    m.senderID = request.ownId;
    m.access_google = request.access.google;
    m.access_yandex = request.access.yandex;
    m.blockedSenders = request.blockedSenders;
    return m;
}
