// UPnP port mapping against a gateway of the test's own on loopback: the
// node's side listens on 127.0.0.1, the gateway sends its SSDP datagrams
// and serves HTTP from 127.0.0.2.

#include <memory>
#include <string>
#include <vector>

#include <QUdpSocket>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include "fake_gateway.h"
#include "network/network_manager.h"
#include "network/port_mapping.h"
#include "network/upnp_connection.h"
#include "network/upnp_connector.h"
#include "network/upnp_protocol.h"
#include "network_harness.h"
#include "support/isolated.h"
#include "support/log_capture.h"
#include "support/own_netns.h"
#include "support/temp_dir.h"

using gateway_test::FakeGateway;
using gateway_test::soap_fault;
using gateway_test::soap_ok;
using net_test::wait_until;

namespace {

// The condition never holds, so the full time passes. Tests use it before checking that something
// did not happen, since there is no event to wait for.
void spin_for(int ms) { wait_until([] { return false; }, ms); }

// What a signal carried, call by call.
template <typename T>
struct Record {
    std::vector<T> values;
    std::size_t size() const { return values.size(); }
    bool isEmpty() const { return values.empty(); }
    void clear() { values.clear(); }
    const T& at(std::size_t i) const { return values.at(i); }
};

// Appends each emission of `signal` to `into`. The lambda holds a reference and the connection has
// no context object, so it lasts as long as the sender: `into` must still exist whenever the
// sender emits. Several arguments fill an aggregate or a pair, as with deviceDiscovered.
template <typename T, typename Sender, typename Signal>
void record(Record<T>& into, Sender* sender, Signal signal) {
    QObject::connect(sender, signal, [&into](auto... values) {
        // A signal without arguments still adds a default value, so size() counts emissions; the
        // stored value itself then says nothing.
        if constexpr (sizeof...(values) == 0) into.values.push_back(T{});
        else into.values.push_back(T{values...});
    });
}

// Two different loopback addresses let the code under test tell the node's own datagrams from the
// gateway's by their sender.
const QHostAddress kNode("127.0.0.1");
const QHostAddress kGateway("127.0.0.2");
constexpr int kNodePort = 17593;

// Request bodies are compared as whole strings, so the line ends and blanks here count as much as
// the elements.
const QString kEnvelope = "<?xml version=\"1.0\"?>\r\n<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                          "s:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\">\r\n";
const QString kService = "xmlns:u=\"urn:schemas-upnp-org:service:WANIPConnection:1\"";

// The expected text is spelled out here and not built with Upnp::compact_body, so a change in what
// that function writes shows up as a mismatch.
QString compact(const QString& action, const QString& arguments) {
    return kEnvelope + "<s:Body>\r\n<u:" + action + " " + kService + ">\r\n" + arguments + "</u:" + action +
           ">\r\n</s:Body>\r\n</s:Envelope>\r\n";
}

QString entry_body(int port) {
    return compact("GetSpecificPortMappingEntry", "<NewRemoteHost></NewRemoteHost><NewExternalPort>" +
                                                      QString::number(port) + "</NewExternalPort><NewProtocol>TCP</NewProtocol>");
}

QString mapping_body(int external_port, int lease, const QString& description = "Mirelk node 127.0.0.1:17593") {
    return compact("AddPortMapping", "<NewRemoteHost></NewRemoteHost><NewExternalPort>" + QString::number(external_port) +
                                         "</NewExternalPort><NewProtocol>TCP</NewProtocol><NewInternalPort>17593"
                                         "</NewInternalPort><NewInternalClient>127.0.0.1</NewInternalClient>"
                                         "<NewEnabled>1</NewEnabled><NewPortMappingDescription>" +
                                         description + "</NewPortMappingDescription><NewLeaseDuration>" +
                                         QString::number(lease) + "</NewLeaseDuration>");
}

// Gives 0 when the element is missing or not a number, so a request without a port, such as
// GetExternalIPAddress, never compares equal to kNodePort.
int port_in(const QString& body) { return Upnp::element_text(body, "NewExternalPort").toInt(); }

UPNPConnection::Mapping node_mapping(int lease = 3600, QString prefix = "Mirelk node ") {
    return {kNodePort, kNodePort, "TCP", std::move(prefix), lease};
}

// The node's side on 127.0.0.1 and a gateway on 127.0.0.2.
class UpnpConnectionTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(gateway.ready()); }
    void TearDown() override { net_test::settle(); }

    // Clears the records before connecting them, so a test that loops over cases counts from zero
    // with each new connection. Recording starts after the constructor has returned. The records
    // are members of the fixture and outlive the connection a test holds locally.
    std::unique_ptr<UPNPConnection> make(UPNPConnection::Mapping mapping = node_mapping()) {
        auto connection = std::make_unique<UPNPConnection>(lan, std::move(mapping), nullptr, 0);
        errors.clear();
        successes.clear();
        record(errors, connection.get(), &UPNPConnection::upnpError);
        record(successes, connection.get(), &UPNPConnection::success);
        return connection;
    }
    // Reads the port from the connection's own socket, since these tests do not listen on the
    // fixed ssdp_port. The connection must have a QUdpSocket child; the result of findChild is
    // used without a check.
    static quint16 listen_port(const UPNPConnection& connection) {
        return connection.findChild<QUdpSocket*>()->localPort();
    }
    std::vector<QString> error_texts() const { return errors.values; }

    // Only the address is set, no netmask: it is what appears as NewInternalClient in the expected
    // bodies.
    std::shared_ptr<QNetworkAddressEntry> lan = [] {
        auto entry = std::make_shared<QNetworkAddressEntry>();
        entry->setIp(kNode);
        return entry;
    }();
    FakeGateway gateway{kGateway};
    Record<QString> errors;
    Record<bool> successes;
};

} // namespace

TEST(UpnpProtocolTest, ValuesAreEscapedInsideTheirElements) {
    // Unescaped, this value would close its own element and add a second NewEnabled with 0, which
    // would switch the mapping off.
    const QString hostile = "a</NewPortMappingDescription><NewEnabled>0</NewEnabled>&\"'";
    const QString body = Upnp::compact_body("AddPortMapping", Upnp::mapping_arguments(1, "TCP", 2, "10.0.0.1", hostile, 0));
    EXPECT_FALSE(body.contains("<NewEnabled>0"));
    EXPECT_TRUE(body.contains("a&lt;/NewPortMappingDescription&gt;&lt;NewEnabled&gt;0&lt;/NewEnabled&gt;&amp;&quot;&apos;"));
    // Reading to the end proves that the whole document is well formed; the two checks after it
    // prove that the value comes back unchanged and that NewEnabled is still the real one.
    QXmlStreamReader reader(body);
    while (!reader.atEnd()) reader.readNext();
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    EXPECT_EQ(Upnp::element_text(body, "NewPortMappingDescription"), hostile);
    EXPECT_EQ(Upnp::element_text(body, "NewEnabled"), "1");
}

// A value whose closing tag is missing counts as absent: "Conf" from a cut errorDescription must
// give an empty string, not half a message, and the reader must not run on past the end.
TEST(UpnpProtocolTest, ReadersStopAtTheEndOfACutDocument) {
    EXPECT_EQ(Upnp::element_text("<a><errorDescription>Conf", "errorDescription"), "");
    EXPECT_EQ(Upnp::element_text("<a><b>", "errorDescription"), "");
    EXPECT_EQ(Upnp::element_text("not xml at all", "errorDescription"), "");
}

// Follows one mapping from the first datagram to the added port and checks each request on the
// way. The order is fixed: description, external address, check of the port, addition, as each
// step needs the answer of the one before or decides whether the next makes sense.
TEST_F(UpnpConnectionTest, AGatewayDatagramLeadsToTheWholeMapping) {
    auto connection = make();
    const quint16 port = listen_port(*connection);
    ASSERT_NE(port, 0);
    Record<bool> addresses;
    record(addresses, connection.get(), &UPNPConnection::extAddressExtracted);

    // A datagram of the node's own address, and one without a location,
    // leave it listening.
    QUdpSocket own;
    // Binding to the node's address makes it the sender. The datagram carries a valid location, so
    // only its origin can be the reason to ignore it.
    own.bind(kNode, 0);
    own.writeDatagram("HTTP/1.1 200 OK\r\nLOCATION: " + gateway.location().toLatin1() + "\r\n\r\n", kNode, port);
    gateway.send_ssdp(kNode, port, QString());
    // Both datagrams should have no effect, so the test must wait out a fixed time before it
    // looks.
    spin_for(200);
    EXPECT_TRUE(connection->listening());
    EXPECT_TRUE(gateway.calls.empty());

    gateway.send_ssdp(kNode, port, gateway.location());
    ASSERT_TRUE(wait_until([&] { return successes.size() == 1; }));
    // One accepted datagram ends the listening; another one would not start a second mapping on
    // this connection.
    EXPECT_FALSE(connection->listening());
    EXPECT_EQ(gateway.actions(), (std::vector<QString>{"GET /rootDesc.xml", "GetExternalIPAddress",
                                                       "GetSpecificPortMappingEntry", "AddPortMapping"}));
    EXPECT_EQ(connection->mapping_state(), UPNPConnection::Mapped);
    EXPECT_EQ(connection->device_address(), kGateway);
    EXPECT_EQ(connection->control_url(), QUrl(gateway.http.base() + "/ctl/IPConn"));
    EXPECT_EQ(connection->external_address(), QHostAddress("203.0.113.7"));
    EXPECT_EQ(addresses.size(), 1u);
    EXPECT_TRUE(errors.isEmpty());

    const auto* external = gateway.last("GetExternalIPAddress");
    EXPECT_EQ(external->request.path, "/ctl/IPConn");
    EXPECT_EQ(external->body(), kEnvelope + "<s:Body>\r\n<u:GetExternalIPAddress " + kService +
                                    ">\r\n</u:GetExternalIPAddress>\r\n</s:Body>\r\n</s:Envelope>\r\n");
    // The port belongs in the Host header because the gateway does not serve on the default HTTP
    // port.
    EXPECT_EQ(external->request.header("host"), QStringLiteral("127.0.0.2:%1").arg(gateway.http.port()).toLatin1());
    EXPECT_EQ(external->request.header("soapaction"),
              "\"urn:schemas-upnp-org:service:WANIPConnection:1#GetExternalIPAddress\"");
    EXPECT_EQ(external->request.header("content-type"), "text/xml; charset=\"utf-8\"");
    // The length is compared with the size of the received bytes, not with a count of characters.
    EXPECT_EQ(external->request.header("content-length"), QByteArray::number(external->request.body.size()));
    EXPECT_EQ(gateway.last("GetSpecificPortMappingEntry")->body(), entry_body(kNodePort));
    // The node's own port, for a lease of an hour.
    EXPECT_EQ(gateway.last("AddPortMapping")->body(), mapping_body(kNodePort, 3600));
}

// A conflict on the wanted port makes the connection draw another external port and check again,
// up to max_port_draws times. The first case lets a drawn port through, the second refuses them
// all and checks that the search ends.
TEST_F(UpnpConnectionTest, ARefusedPortMovesOnlyTheExternalPortAndTheRetriesEnd) {
    struct Case {
        const char* name;
        bool always_refused;
    };
    for (const Case c : {Case{"second port free", false}, Case{"every port taken", true}}) {
        SCOPED_TRACE(c.name);
        gateway.calls.clear();
        gateway.soap = [&](const QString& action, const http_test::Request& request) {
            // True only for the port the node wants first; drawn ports lie in 1000 to 1999 and so
            // can never be 17593.
            const bool first = port_in(QString::fromUtf8(request.body)) == kNodePort;
            if (action == "GetExternalIPAddress")
                return soap_ok(action, "<NewExternalIPAddress>203.0.113.7</NewExternalIPAddress>");
            // Fault 718 on the check means the port is taken, 714 that no entry exists and the
            // port is free. In the first case only the conflict is recorded as an error, so 714
            // here counts as good news.
            if (action == "GetSpecificPortMappingEntry")
                return (first || c.always_refused) ? soap_fault(718, "ConflictInMappingEntry")
                                                   : soap_fault(714, "NoSuchEntryInArray");
            return soap_ok(action);
        };
        auto connection = make();
        gateway.send_ssdp(kNode, listen_port(*connection), gateway.location());
        if (!c.always_refused) {
            ASSERT_TRUE(wait_until([&] { return successes.size() == 1; }));
            EXPECT_EQ(error_texts(), std::vector<QString>{"ConflictInMappingEntry"});
            const QString added = gateway.last("AddPortMapping")->body();
            const int drawn = port_in(added);
            EXPECT_GE(drawn, 1000);
            EXPECT_LE(drawn, 1999);
            // The drawn port is put into the expected body, which proves that nothing but the
            // external port differs from a normal request.
            EXPECT_EQ(added, mapping_body(drawn, 3600));
            EXPECT_EQ(connection->internal_port(), kNodePort);
            continue;
        }
        const QString gave_up = QStringLiteral("No port mapping after %1 other external ports").arg(UPNPConnection::max_port_draws);
        // Waits for the closing message and not for a number of errors, since each refused port
        // reports one of its own first.
        ASSERT_TRUE(wait_until([&] { return !error_texts().empty() && error_texts().back() == gave_up; }));
        // Leaves time for a retry after giving up, which would raise the counts below.
        spin_for(300);
        std::size_t entries = 0;
        for (const QString& action : gateway.actions()) entries += action == "GetSpecificPortMappingEntry";
        // One check for the node's own port and one for each draw.
        EXPECT_EQ(entries, 1u + UPNPConnection::max_port_draws);
        EXPECT_EQ(gateway.last("AddPortMapping"), nullptr);
        // Each refused check reports an error, which makes 1 + max_port_draws, and the closing
        // message adds one more.
        EXPECT_EQ(error_texts().size(), 2u + UPNPConnection::max_port_draws);
        EXPECT_EQ(connection->mapping_state(), UPNPConnection::Unmapped);
    }
}

// The same fault 714 means "free, go ahead" after a check but is a refusal after an addition. If
// the refusal were read as "free", the connection would add, be refused and add again without end.
// The test requires that such a refusal uses up a draw as well.
TEST_F(UpnpConnectionTest, AnAdditionRefusedAsNoSuchEntryIsNotRepeatedEndlessly) {
    gateway.soap = [&](const QString& action, const http_test::Request&) {
        if (action == "GetExternalIPAddress")
            return soap_ok(action, "<NewExternalIPAddress>203.0.113.7</NewExternalIPAddress>");
        return soap_fault(714, "NoSuchEntryInArray");
    };
    auto connection = make();
    gateway.send_ssdp(kNode, listen_port(*connection), gateway.location());
    const QString gave_up = QStringLiteral("No port mapping after %1 other external ports").arg(UPNPConnection::max_port_draws);
    ASSERT_TRUE(wait_until([&] { return !errors.isEmpty() && errors.values.back() == gave_up; }));
    spin_for(300);
    std::size_t additions = 0;
    for (const QString& action : gateway.actions()) additions += action == "AddPortMapping";
    // The first attempt plus one for each draw; the pause before the count would reveal any
    // further one.
    EXPECT_EQ(additions, 1u + UPNPConnection::max_port_draws);
    EXPECT_TRUE(successes.isEmpty());
}

// An entry found on the wanted port is judged by its internal client. If that is the node's
// address, the port is kept and added again, which renews it without an error; if it is another
// host, its mapping is left alone and another external port is drawn.
TEST_F(UpnpConnectionTest, AnExistingEntryIsRenewedWhenOursAndAvoidedWhenNot) {
    struct Case {
        const char* name;
        QByteArray client;
        bool ours;
    };
    for (const Case& c : {Case{"ours", "127.0.0.1", true}, Case{"another host's", "127.0.0.9", false}}) {
        SCOPED_TRACE(c.name);
        gateway.calls.clear();
        gateway.soap = [&](const QString& action, const http_test::Request& request) {
            if (action == "GetExternalIPAddress")
                return soap_ok(action, "<NewExternalIPAddress>203.0.113.7</NewExternalIPAddress>");
            if (action == "GetSpecificPortMappingEntry") {
                // Only the node's own port is occupied, so the first drawn port is free and one
                // draw is enough.
                if (port_in(QString::fromUtf8(request.body)) != kNodePort) return soap_fault(714, "NoSuchEntryInArray");
                return soap_ok(action, "<NewInternalPort>17593</NewInternalPort><NewInternalClient>" + c.client +
                                           "</NewInternalClient><NewEnabled>1</NewEnabled>");
            }
            return soap_ok(action);
        };
        auto connection = make();
        gateway.send_ssdp(kNode, listen_port(*connection), gateway.location());
        ASSERT_TRUE(wait_until([&] { return successes.size() == 1; }));
        const int mapped = port_in(gateway.last("AddPortMapping")->body());
        if (c.ours) {
            EXPECT_EQ(mapped, kNodePort);
            EXPECT_TRUE(errors.isEmpty());
        } else {
            EXPECT_NE(mapped, kNodePort);
            // The message names the external port, then the client and internal port of the entry
            // found, and it is the only error although the mapping succeeds.
            EXPECT_EQ(error_texts(), std::vector<QString>{"External port 17593 is mapped to 127.0.0.9:17593"});
        }
    }
}

// Fault 725 says that the router accepts no limited lease. The connection repeats the addition
// with a lease of 0, which stands for a permanent mapping, and keeps the same external port.
TEST_F(UpnpConnectionTest, ARouterWithoutLeasesGetsAPermanentMapping) {
    gateway.soap = [&](const QString& action, const http_test::Request& request) {
        if (action == "GetExternalIPAddress") return soap_ok(action, "<NewExternalIPAddress>203.0.113.7</NewExternalIPAddress>");
        if (action == "GetSpecificPortMappingEntry") return soap_fault(714, "NoSuchEntryInArray");
        // Refuses every lease but 0, so the first request with 3600 fails and the repeated one
        // passes.
        if (Upnp::element_text(QString::fromUtf8(request.body), "NewLeaseDuration") != "0")
            return soap_fault(725, "OnlyPermanentLeasesSupported");
        return soap_ok(action);
    };
    auto connection = make();
    gateway.send_ssdp(kNode, listen_port(*connection), gateway.location());
    ASSERT_TRUE(wait_until([&] { return successes.size() == 1; }));
    EXPECT_EQ(gateway.last("AddPortMapping")->body(), mapping_body(kNodePort, 0));
    // The refusal is still reported, so an upnpError alone does not mean that the mapping failed.
    EXPECT_EQ(error_texts(), std::vector<QString>{"OnlyPermanentLeasesSupported"});
}

TEST_F(UpnpConnectionTest, TheMappingIsRenewedAtHalfItsLease) {
    // With a lease of 2 seconds the renewal is due after 1, well within the 5 seconds allowed
    // below.
    auto connection = make(node_mapping(2));
    gateway.send_ssdp(kNode, listen_port(*connection), gateway.location());
    ASSERT_TRUE(wait_until([&] { return successes.size() == 2; }, 5000));
    std::size_t added = 0;
    for (const QString& action : gateway.actions()) added += action == "AddPortMapping";
    // Counted right after the second success; the next renewal would be due only a second later,
    // so two is exact.
    EXPECT_EQ(added, 2u);
    EXPECT_EQ(gateway.last("AddPortMapping")->body(), mapping_body(kNodePort, 2));
}

// Each SOAP answer arrives in two halves 150 ms apart. A reader that parsed at the first data
// would see a cut document and miss the address or the fault code, so the whole reply must be
// gathered first.
TEST_F(UpnpConnectionTest, AReplyInPiecesIsReadWhole) {
    gateway.soap = [&](const QString& action, const http_test::Request&) {
        http_test::Response response = action == "GetExternalIPAddress"
                                           ? soap_ok(action, "<NewExternalIPAddress>203.0.113.7</NewExternalIPAddress>")
                                       : action == "GetSpecificPortMappingEntry" ? soap_fault(714, "NoSuchEntryInArray")
                                                                                 : soap_ok(action);
        const qsizetype half = response.body.size() / 2;
        response.pieces = {response.body.left(half), response.body.mid(half)};
        response.pause_ms = 150;
        return response;
    };
    auto connection = make();
    gateway.send_ssdp(kNode, listen_port(*connection), gateway.location());
    ASSERT_TRUE(wait_until([&] { return successes.size() == 1; }));
    EXPECT_EQ(connection->external_address(), QHostAddress("203.0.113.7"));
    EXPECT_TRUE(errors.isEmpty());
}

// Answers are recognised by the elements they contain, not by the request last sent, so one reply
// can set off two reactions. UPnPConnector works the other way, by its last action.
TEST_F(UpnpConnectionTest, AReplyNamingTwoAnswersRunsBoth) {
    gateway.soap = [&](const QString& action, const http_test::Request&) {
        if (action == "GetExternalIPAddress")
            return soap_ok(action, "<NewExternalIPAddress>203.0.113.8</NewExternalIPAddress><AddPortMappingResponse/>");
        if (action == "GetSpecificPortMappingEntry") return soap_fault(714, "NoSuchEntryInArray");
        return soap_ok(action);
    };
    auto connection = make();
    gateway.send_ssdp(kNode, listen_port(*connection), gateway.location());
    // The external address goes on to the entry check; the addition named
    // in the same reply counts as one success, the real addition later as
    // another.
    ASSERT_TRUE(wait_until([&] { return successes.size() == 2; }));
    EXPECT_EQ(connection->external_address(), QHostAddress("203.0.113.8"));
    // The gateway saw a single AddPortMapping, so the first of the two successes came from the
    // element in the address reply alone.
    EXPECT_EQ(gateway.actions(), (std::vector<QString>{"GET /rootDesc.xml", "GetExternalIPAddress",
                                                       "GetSpecificPortMappingEntry", "AddPortMapping"}));
    EXPECT_EQ(connection->mapping_state(), UPNPConnection::Mapped);
}

// The prefix holds the characters that would break the XML. The expected description is given in
// escaped form because mapping_body inserts it unchanged.
TEST_F(UpnpConnectionTest, AMappingDescriptionIsEscaped) {
    auto connection = make(node_mapping(3600, "<Mirelk & co> "));
    gateway.send_ssdp(kNode, listen_port(*connection), gateway.location());
    ASSERT_TRUE(wait_until([&] { return successes.size() == 1; }));
    EXPECT_EQ(gateway.last("AddPortMapping")->body(),
              mapping_body(kNodePort, 3600, "&lt;Mirelk &amp; co&gt; 127.0.0.1:17593"));
}

TEST_F(UpnpConnectionTest, ALocationOnAnotherHostIsNotFollowed) {
    auto connection = make();
    const quint16 port = listen_port(*connection);
    test_support::LogCapture log;
    gateway.send_ssdp(kNode, port, QStringLiteral("http://127.0.0.3:%1/rootDesc.xml").arg(gateway.http.port()));
    gateway.send_ssdp(kNode, port, "ftp://127.0.0.2/rootDesc.xml");
    spin_for(300);
    // A refused location must not use up the listener, or a stray datagram would keep the real
    // gateway from being heard.
    EXPECT_TRUE(connection->listening());
    EXPECT_TRUE(gateway.calls.empty());
    // The text stops before the port because that differs from run to run.
    EXPECT_NE(log.text().find("[UPnP] Ignored location http://127.0.0.3:"), std::string::npos) << log.text();

    // The device still maps once it names itself.
    gateway.send_ssdp(kNode, port, gateway.location());
    EXPECT_TRUE(wait_until([&] { return successes.size() == 1; }));
}

// Each description lacks a usable control URL for version 1 of the service. The connection must
// report an error and stop after the download: no SOAP request, no control URL, no success.
TEST_F(UpnpConnectionTest, ADescriptionWithoutTheServiceEndsInAnError) {
    struct Case {
        const char* name;
        QByteArray description;
    };
    // The cut document is taken from the gateway's own description, so the list must be built
    // before the loop starts to replace that description. The cut falls just before the service
    // name.
    const std::vector<Case> cases = {
        {"version 2 only", gateway_test::description_with("urn:schemas-upnp-org:service:WANIPConnection:2", "/ctl/IPConn")},
        {"cut document", gateway.description.left(gateway.description.indexOf("WANIPConnection:1"))},
        {"control URL on another host",
         gateway_test::description_with("urn:schemas-upnp-org:service:WANIPConnection:1", "http://127.0.0.3/ctl/IPConn")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gateway.calls.clear();
        gateway.description = c.description;
        auto connection = make();
        gateway.send_ssdp(kNode, listen_port(*connection), gateway.location());
        ASSERT_TRUE(wait_until([&] { return !errors.isEmpty(); }));
        // Only the download took place; a request to the control URL would appear here as a second
        // call.
        EXPECT_EQ(gateway.actions(), std::vector<QString>{"GET /rootDesc.xml"});
        EXPECT_TRUE(connection->control_url().isEmpty());
        EXPECT_TRUE(successes.isEmpty());
    }
}

// --- UPnPConnector ----------------------------------------------------------

namespace {

// Adds a connector to the gateway and LAN entry of the base class. The base part is built first,
// so `lan` is ready when the connector takes it. Here every step is called by the test itself,
// where UPNPConnection runs the sequence on its own.
class UpnpConnectorTest : public UpnpConnectionTest {
protected:
    // Lets a test send an action directly, without first fetching the description that would name
    // this address.
    QUrl control() const { return QUrl(gateway.http.base() + "/ctl/IPConn"); }
    void SetUp() override {
        // The base class checks that the gateway is ready; leaving this call out would skip that
        // check.
        UpnpConnectionTest::SetUp();
        record(found, &connector, &UPnPConnector::controlURLFound);
        record(failures, &connector, &UPnPConnector::errorOccurred);
        record(added, &connector, &UPnPConnector::portMappingAdded);
        record(responses, &connector, &UPnPConnector::soapResponseReceived);
    }
    UPnPConnector connector{lan};
    Record<QString> found;
    Record<QString> failures;
    Record<bool> added;
    Record<QString> responses;
};

// The connector indents its request, unlike UPNPConnection, so entry_body() with the same elements
// would not match byte for byte.
QString indented_entry(int port) {
    return kEnvelope + "  <s:Body>\r\n    <u:GetSpecificPortMappingEntry " + kService +
           ">\r\n      <NewRemoteHost></NewRemoteHost>\r\n      <NewExternalPort>" + QString::number(port) +
           "</NewExternalPort>\r\n      <NewProtocol>TCP</NewProtocol>\r\n    </u:GetSpecificPortMappingEntry>\r\n"
           "  </s:Body>\r\n</s:Envelope>\r\n";
}

} // namespace

// The connector takes any version of WANIPConnection and ignores case in the service type, whereas
// UPNPConnection turns down version 2. The blanks around " ctl/v2 " are trimmed and the relative
// path is resolved against the gateway, giving its base address followed by /ctl/v2.
TEST_F(UpnpConnectorTest, TheDescriptionGivesTheControlUrlOfAnyWanIpConnection) {
    struct Case {
        const char* name;
        QByteArray description;
        QString expected; // empty: the error
    };
    const std::vector<Case> cases = {
        {"version 1, absolute path", gateway.description, "/ctl/IPConn"},
        {"version 2, relative path", gateway_test::description_with("urn:schemas-upnp-org:service:wanipconnection:2", " ctl/v2 "),
         "/ctl/v2"},
        {"no such service", gateway_test::description_with("urn:schemas-upnp-org:service:WANPPPConnection:1", "/ppp"), ""},
        {"empty control URL", gateway_test::description_with("urn:schemas-upnp-org:service:WANIPConnection:1", ""), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        found.clear();
        failures.clear();
        gateway.description = c.description;
        connector.fetchDeviceDescription(QUrl(gateway.location()));
        // Waiting for either signal lets a wrong outcome fail at the checks below at once instead
        // of running into the time limit.
        ASSERT_TRUE(wait_until([&] { return !found.isEmpty() || !failures.isEmpty(); }));
        if (c.expected.isEmpty()) {
            EXPECT_EQ(failures.at(0), "Control URL for WANIPConnection not found in device description.");
        } else {
            ASSERT_EQ(found.size(), 1u);
            EXPECT_EQ(found.at(0), gateway.http.base() + c.expected);
        }
    }
    // Nothing took the description for the answer to an action.
    EXPECT_TRUE(responses.isEmpty());
}

TEST_F(UpnpConnectorTest, AnUnreachableDeviceIsANetworkError) {
    QTcpSocket holder; // bound, never listening: connections are refused
    // The system picks a free port and the socket keeps it for the whole test, so no other program
    // can start to listen there and answer.
    holder.bind(kGateway, 0);
    connector.fetchDeviceDescription(QUrl(QStringLiteral("http://127.0.0.2:%1/rootDesc.xml").arg(holder.localPort())));
    ASSERT_TRUE(wait_until([&] { return !failures.isEmpty(); }));
    EXPECT_TRUE(failures.at(0).startsWith("Network error: ")) << failures.at(0).toStdString();
}

// Both answers are successful SOAP replies, and each raises soapResponseReceived, but only the
// first may raise portMappingAdded. Otherwise a mere check would look like a new mapping.
TEST_F(UpnpConnectorTest, AddingAndCheckingAMappingReportsOneAddition) {
    gateway.soap = [](const QString& action, const http_test::Request&) {
        if (action == "GetSpecificPortMappingEntry")
            return soap_ok(action, "<NewInternalPort>17593</NewInternalPort><NewInternalClient>127.0.0.1</NewInternalClient>");
        return soap_ok(action);
    };
    connector.addPortMapping(control(), kNodePort, kNodePort, "TCP", "Mirelk node <1>", "127.0.0.1", 3600);
    // The first answer must be in before the second request goes out, because an answer is read
    // according to the action sent last.
    ASSERT_TRUE(wait_until([&] { return added.size() == 1; }));
    connector.getSpecificPortMappingEntry(control(), kNodePort, "TCP");
    ASSERT_TRUE(wait_until([&] { return responses.size() == 2; }));
    // Gives a wrong second portMappingAdded time to arrive before the count is checked.
    spin_for(200);
    EXPECT_EQ(added.size(), 1u);
    EXPECT_TRUE(failures.isEmpty());

    ASSERT_EQ(gateway.calls.size(), 2u);
    const auto& mapping = gateway.calls[0].request;
    // The whole indented body is compared, including the description, whose <1> must arrive
    // escaped.
    EXPECT_EQ(QString::fromUtf8(mapping.body),
              kEnvelope + " <s:Body>\r\n  <u:AddPortMapping " + kService +
                  ">\r\n   <NewRemoteHost></NewRemoteHost>\r\n   <NewExternalPort>17593</NewExternalPort>\r\n"
                  "   <NewProtocol>TCP</NewProtocol>\r\n   <NewInternalPort>17593</NewInternalPort>\r\n"
                  "   <NewInternalClient>127.0.0.1</NewInternalClient>\r\n   <NewEnabled>1</NewEnabled>\r\n"
                  "   <NewPortMappingDescription>Mirelk node &lt;1&gt;</NewPortMappingDescription>\r\n"
                  "   <NewLeaseDuration>3600</NewLeaseDuration>\r\n  </u:AddPortMapping>\r\n </s:Body>\r\n"
                  "</s:Envelope>\r\n");
    EXPECT_EQ(mapping.header("soapaction"), "\"urn:schemas-upnp-org:service:WANIPConnection:1#AddPortMapping\"");
    EXPECT_EQ(mapping.header("content-length"), QByteArray::number(mapping.body.size()));
    EXPECT_EQ(QString::fromUtf8(gateway.calls[1].request.body), indented_entry(kNodePort));
    EXPECT_EQ(gateway.calls[1].request.header("soapaction"),
              "\"urn:schemas-upnp-org:service:WANIPConnection:1#GetSpecificPortMappingEntry\"");
}

// The same connector sends two actions in turn. The reply to the first must come out as an
// external address and not as an added mapping, the second must end in an error.
TEST_F(UpnpConnectorTest, TheLastActionDecidesWhatAnAnswerMeans) {
    Record<QString> external;
    record(external, &connector, &UPnPConnector::externalIPAddressObtained);
    const QString action = "GetExternalIPAddress";
    connector.sendSoapRequest(control(), action, Upnp::compact_body(action, {}));
    ASSERT_TRUE(wait_until([&] { return !external.isEmpty(); }));
    EXPECT_EQ(external.at(0), "203.0.113.7");
    EXPECT_TRUE(added.isEmpty());

    // A fault answers with an HTTP error status.
    connector.sendSoapRequest(control(), "DeletePortMapping", Upnp::compact_body("DeletePortMapping", {}));
    ASSERT_TRUE(wait_until([&] { return !failures.isEmpty(); }));
    EXPECT_TRUE(failures.at(0).startsWith("HTTP error: "));
}

TEST_F(UpnpConnectorTest, ADatagramWithALocationNamesTheDevice) {
    // The test binds the connector's own socket to a port the system picks, so the gateway can
    // reach it on loopback without the connector starting a search itself.
    auto* socket = connector.findChild<QUdpSocket*>();
    ASSERT_TRUE(socket->bind(kNode, 0));
    Record<std::pair<QHostAddress, QString>> discovered;
    record(discovered, &connector, &UPnPConnector::deviceDiscovered);
    gateway.send_ssdp(kNode, socket->localPort(), QString());
    gateway.send_ssdp(kNode, socket->localPort(), gateway.location());
    ASSERT_TRUE(wait_until([&] { return !discovered.isEmpty(); }));
    // The datagram without a location was sent first. The extra wait gives any second report time
    // to appear before the exact count.
    spin_for(100);
    ASSERT_EQ(discovered.size(), 1u);
    EXPECT_EQ(discovered.at(0).first, kGateway);
    EXPECT_EQ(discovered.at(0).second, gateway.location());
}

// --- The network manager on a home LAN ---------------------------------------

namespace {

// Builds a small home network inside a namespace of its own and starts a real NetworkManager for
// each case. Nothing here leaves the namespace again or resets PortMapping::set_enabled(), so it
// has to be run through RUN_ISOLATED.
void manager_maps_its_port_on_a_home_lan() {
    ASSERT_TRUE(test_support::enter_own_netns());
    // The node's LAN interface (one end of a veth pair, so it is running)
    // and, on loopback, the router's address.
    ASSERT_TRUE(test_support::run_quietly("ip link add eth0 type veth peer name gw0 && ip link set gw0 up && "
                                          "ip link set eth0 up && ip addr add 192.168.77.1/32 dev lo"));
    test_support::TempDir folder;
    // Declared after the folder, so it is destroyed first and the folder is no longer the working
    // directory when it is removed.
    test_support::CurrentDirGuard cwd(folder.path());

    struct Case {
        const char* name;
        bool enabled;
        const char* lan; // address of eth0
        bool mapped;
        const char* logged;
    };
    // A mapping needs both the switch and a home address on eth0. Each of the first two cases
    // takes away one of them, and the third has both.
    const std::vector<Case> cases = {
        {"switched off", false, "192.168.77.20", false, "[NetworkManager] UPnP port mapping is switched off"},
        {"another network", true, "10.0.0.5", false, "Sub: false"},
        {"home LAN", true, "192.168.77.20", true, "Sub: true"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The flush removes the address of the case before, so eth0 carries exactly one address
        // when the manager looks.
        ASSERT_TRUE(test_support::run_quietly(std::string("ip addr flush dev eth0 && ip addr add ") + c.lan +
                                              "/24 dev eth0"));
        // The switch and the log capture must both be in place before the manager is built, as the
        // decision and its log line are made in the constructor and checked right after it.
        PortMapping::set_enabled(c.enabled);
        test_support::LogCapture log;
        NetworkManager manager(nullptr, kNodePort);
        EXPECT_NE(log.text().find(c.logged), std::string::npos) << log.text();
        // Without permission to map there is no PortMapping object at all, not an idle one.
        ASSERT_EQ(manager.port_mapping() != nullptr, c.mapped);
        if (!c.mapped) continue;

        const PortMapping& mapping = *manager.port_mapping();
        EXPECT_TRUE(mapping.discovery()->listening());
        EXPECT_TRUE(mapping.mapping()->listening());
        FakeGateway gateway(QHostAddress("192.168.77.1"), 5000);
        ASSERT_TRUE(gateway.ready());
        // The manager listens on the real ssdp_port, unlike the connections the fixture makes, so
        // the datagram goes there.
        gateway.send_ssdp(QHostAddress(c.lan), UPNPConnection::ssdp_port, gateway.location());
        ASSERT_TRUE(wait_until([&] { return gateway.last("AddPortMapping") != nullptr; }));
        // mapping_body() has the loopback address built in, so the expected text is written out
        // with the address of eth0 as client.
        EXPECT_EQ(gateway.last("AddPortMapping")->body(),
                  compact("AddPortMapping",
                          "<NewRemoteHost></NewRemoteHost><NewExternalPort>17593</NewExternalPort><NewProtocol>TCP"
                          "</NewProtocol><NewInternalPort>17593</NewInternalPort><NewInternalClient>192.168.77.20"
                          "</NewInternalClient><NewEnabled>1</NewEnabled><NewPortMappingDescription>Mirelk node "
                          "192.168.77.20:17593</NewPortMappingDescription><NewLeaseDuration>3600</NewLeaseDuration>"));
        // The other listener takes the next datagram and maps the port again.
        gateway.send_ssdp(QHostAddress(c.lan), UPNPConnection::ssdp_port, gateway.location());
        const auto additions = [&] {
            std::size_t count = 0;
            for (const QString& action : gateway.actions()) count += action == "AddPortMapping";
            return count;
        };
        // One datagram is taken by one listener only, so a second addition shows that both have
        // worked, and each then stops listening.
        ASSERT_TRUE(wait_until([&] { return additions() == 2; }));
        EXPECT_FALSE(mapping.discovery()->listening());
        EXPECT_FALSE(mapping.mapping()->listening());
    }
}

} // namespace

TEST(UpnpManagerTest, TheManagerMapsItsPortOnlyOnAHomeLanAndWhenSwitchedOn) {
    // An empty text means that the namespace can be had; otherwise the text is the reason shown
    // for the skipped test.
    const std::string unavailable = test_support::own_netns_unavailable();
    if (!unavailable.empty()) GTEST_SKIP() << unavailable;
    RUN_ISOLATED(manager_maps_its_port_on_a_home_lan());
}
