/*
 * Incoming HTTP requests go through one handler that first records them in calls and then answers:
 * a GET from description or with 404, anything else by passing its SOAP action name to soap. The
 * public fields are read when a request arrives, so a test can change the description, address or
 * soap handler between requests. The free functions build the XML for such replies. A test should
 * check ready() first, then send_ssdp() with location() to lead a client here, and look at calls
 * afterwards.
 */
#pragma once

// An Internet Gateway Device of the test's own: it sends SSDP datagrams from
// its address, serves its device description over HTTP and answers the
// WANIPConnection:1 SOAP calls by a handler the test may replace (by default
// a router with no mappings that takes every AddPortMapping).

#include <functional>
#include <string>
#include <vector>

#include <QHostAddress>
#include <QString>
#include <QUdpSocket>

#include "http_test_server.h"

namespace gateway_test {

inline const QByteArray kEnvelopeStart =
    "<?xml version=\"1.0\"?>\r\n<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\" "
    "s:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"><s:Body>";
inline const QByteArray kEnvelopeEnd = "</s:Body></s:Envelope>\r\n";

// The element name is the action plus "Response", so AddPortMapping is answered by
// u:AddPortMappingResponse, empty unless inner is given. The inner bytes go in as they are and
// must already be well-formed XML.
inline http_test::Response soap_ok(const QString& action, const QByteArray& inner = {}) {
    const QByteArray name = action.toLatin1() + "Response";
    return http_test::Response::of(200, kEnvelopeStart + "<u:" + name +
                                            " xmlns:u=\"urn:schemas-upnp-org:service:WANIPConnection:1\">" + inner +
                                            "</u:" + name + ">" + kEnvelopeEnd);
}

// A UPnP error travels as HTTP 500 with the code inside the SOAP detail, so a client has to read
// the body of a failed reply to tell 714 from 401.
inline http_test::Response soap_fault(int code, const QByteArray& description) {
    return http_test::Response::of(
        500, kEnvelopeStart +
                 "<s:Fault><faultcode>s:Client</faultcode><faultstring>UPnPError</faultstring><detail>"
                 "<UPnPError xmlns=\"urn:schemas-upnp-org:control-1-0\"><errorCode>" +
                 QByteArray::number(code) + "</errorCode><errorDescription>" + description +
                 "</errorDescription></UPnPError></detail></s:Fault>" + kEnvelopeEnd);
}

// The wanted service sits one device level down, after a Layer3Forwarding service with its own
// controlURL. A client that takes the first controlURL it finds ends up at /ctl/L3F, and the line
// breaks and tabs exercise its handling of whitespace.
inline QByteArray description_with(const QByteArray& service_type, const QByteArray& control_url) {
    return "<?xml version=\"1.0\"?>\r\n<root xmlns=\"urn:schemas-upnp-org:device-1-0\">\r\n"
           "<device><deviceType>urn:schemas-upnp-org:device:InternetGatewayDevice:1</deviceType>\r\n"
           "\t<serviceList><service><serviceType>urn:schemas-upnp-org:service:Layer3Forwarding:1</serviceType>"
           "<controlURL>/ctl/L3F</controlURL></service></serviceList>\r\n"
           "<deviceList><device><deviceType>urn:schemas-upnp-org:device:WANConnectionDevice:1</deviceType>\r\n"
           "<serviceList><service>\r\n  <serviceType>" +
           service_type +
           "</serviceType>\r\n  <serviceId>urn:upnp-org:serviceId:WANIPConn1</serviceId>\r\n  <controlURL>" +
           control_url +
           "</controlURL>\r\n  <eventSubURL>/evt/IPConn</eventSubURL>\r\n</service></serviceList>"
           "</device></deviceList></device></root>\r\n";
}

struct Call {
    QString action; // "GET <path>" for a GET
    http_test::Request request;
    QString body() const { return QString::fromUtf8(request.body); }
};

class FakeGateway {
public:
    using Soap = std::function<http_test::Response(const QString& action, const http_test::Request&)>;

    explicit FakeGateway(const QHostAddress& address, quint16 http_port = 0) : http(address, http_port) {
        // Port 0 lets the system choose a free port; binding to the address makes it the source
        // that the client sees.
        m_udp.bind(address, 0);
        http.handler = [this](const http_test::Request& request) {
            if (request.method == "GET") {
                calls.push_back({"GET " + QString::fromLatin1(request.path), request});
                if (request.path == "/rootDesc.xml") return http_test::Response::of(200, description);
                return http_test::Response::of(404, "no");
            }
            QString action = QString::fromLatin1(request.header("soapaction"));
            action.remove(u'"');
            // Keeps what follows the '#': a header ending in "WANIPConnection:1#AddPortMapping"
            // gives AddPortMapping. Without a '#', indexOf returns -1, the offset becomes 0 and
            // the whole text stays.
            action = action.mid(action.indexOf(u'#') + 1);
            // Recorded before soap runs, so a replaced handler already finds the current call in
            // calls and can count attempts.
            calls.push_back({action, request});
            return soap(action, request);
        };
    }

    bool ready() const { return http.listening() && m_udp.state() == QAbstractSocket::BoundState; }
    QString location() const { return http.base() + "/rootDesc.xml"; }

    // A unicast SSDP answer naming `location_text` (no header when empty).
    void send_ssdp(const QHostAddress& to, quint16 port, const QString& location_text) {
        QByteArray text = "HTTP/1.1 200 OK\r\nCACHE-CONTROL: max-age=120\r\nST: "
                          "urn:schemas-upnp-org:device:InternetGatewayDevice:1\r\n";
        if (!location_text.isEmpty()) text += "LOCATION: " + location_text.toLatin1() + "\r\n";
        text += "SERVER: Test/1.0 UPnP/1.1 Gateway/1.0\r\n\r\n";
        m_udp.writeDatagram(text, to, port);
    }

    std::vector<QString> actions() const {
        std::vector<QString> names;
        for (const Call& call : calls) names.push_back(call.action);
        return names;
    }
    // Searches from the newest call back and gives nullptr if there was none. The pointer refers
    // into calls, so it may dangle once another request is recorded.
    const Call* last(const QString& action) const {
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (it->action == action) return &*it;
        return nullptr;
    }

    QByteArray description = description_with("urn:schemas-upnp-org:service:WANIPConnection:1", "/ctl/IPConn");
    QByteArray external_address = "203.0.113.7";
    Soap soap = [this](const QString& action, const http_test::Request&) {
        if (action == "GetExternalIPAddress")
            return soap_ok(action, "<NewExternalIPAddress>" + external_address + "</NewExternalIPAddress>");
        if (action == "GetSpecificPortMappingEntry") return soap_fault(714, "NoSuchEntryInArray");
        if (action == "AddPortMapping") return soap_ok(action);
        return soap_fault(401, "Invalid Action");
    };
    std::vector<Call> calls;
    // Declared after the fields its handler uses, so it is destroyed before them.
    http_test::Server http;

private:
    QUdpSocket m_udp;
};

} // namespace gateway_test
