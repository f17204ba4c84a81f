// Fuzzes what a peer controls in the handshake: the opened text of its
// handshake frame is read as JSON and, when it reads, checked against a node
// that has a network id, four active connections and one older connection
// of the peer "peer".

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include <sodium.h>

#include "chain/actor_id.h"
#include "network/isocket_service.h"
#include "network/socket_host.h"
#include "utils/json_convert.h"

namespace {

// Answers from fixed values and keeps the registered sockets. Each input gets a new host, so a
// network id set during one handshake cannot reach the next.
class FuzzHost : public SocketHost {
public:
    Connections::View connections() override { return m_connections.lock(); }
    int active_connections_count() override {
        const auto view = m_connections.lock();
        // Three connections exist as a number alone. The two active sockets of a run raise the
        // count to 5, and the socket under test adds itself once activated.
        int count = 3;
        for (SocketService* socket : *view) count += socket->isActive() ? 1 : 0;
        return count;
    }
    void set_reported_ip(const std::string&) override {}
    void message_received(const std::string&, const std::string&, const std::string&) override {}
    quint16 listening_port() const override { return 17593; }
    std::string node_identifier() override { return "fuzz-node"; }
    ActorId network_id() override { return m_network_id; }
    void set_network_id(const ActorId& id) override { m_network_id = id; }
    void send_profile_actors(const std::string&) override {}

    void add(SocketService* socket) { m_connections.lock()->insert(socket); }
    void remove(SocketService* socket) { m_connections.lock()->erase(socket); }

private:
    Connections m_connections;
    ActorId m_network_id{std::string(40, 'a')};
};

class FuzzSocket : public SocketService {
public:
    FuzzSocket(FuzzHost* host, const char* ip, const char* identifier, bool active) : SocketService(host, nullptr) {
        set_ip(ip);
        set_identifier(identifier);
        m_activated = active;
    }
    QString protocolName() const override { return QStringLiteral("Fuzz"); }
    Network::Protocol protocol() const override { return Network::Protocol::Undefined; }
    bool isActive() const override { return m_activated && !m_closed; }
    quint16 port() const override { return 0; }
    quint16 serverPort() const override { return 0; }
    void flush() override {}
    void sendMessage(const QByteArray&, int) override {}
    void closeSocket() override {
        m_activated = false;
        m_closed = true;
        // The flag lets disconnected fire once at most, however often the socket is closed. Both
        // state changes come first, so a slot already sees isActive() as false.
        if (!m_disconnect_signalled) {
            m_disconnect_signalled = true;
            emit disconnected();
        }
    }
};

} // namespace

// sodium_init returns 1 when the library is already set up, so just a negative result is a
// failure.
extern "C" int LLVMFuzzerInitialize(int*, char***) { return sodium_init() < 0 ? 1 : 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto handshake = Utils::from_json<SocketService::HandshakeMessage>(text);
    if (!handshake) return 0;
    // What the node writes it reads back the same.
    const std::string written = json_convert::to_json_string(handshake.value());
    // The input itself may be spaced or ordered differently, so the comparison is between the
    // first and the second written text.
    const auto again = Utils::from_json<SocketService::HandshakeMessage>(written);
    if (!again || json_convert::to_json_string(again.value()) != written) __builtin_trap();

    // Declared before the sockets, which are given a pointer to it, so it is destroyed after them.
    FuzzHost host;
    FuzzSocket older(&host, "10.0.0.2", "peer", true);
    FuzzSocket other(&host, "10.0.0.3", "other", true);
    FuzzSocket socket(&host, "10.0.0.9", "", false);
    for (FuzzSocket* s : {&older, &other, &socket}) {
        host.add(s);
        // Closing a socket takes it out of the host's set inside the emit, as both objects live on
        // one thread.
        QObject::connect(s, &SocketService::disconnected, s, [&host, s] { host.remove(s); });
    }
    const bool accepted = socket.checkHandshakeMessage(handshake.value());
    // The verdict and the state must agree: an accepted socket is active, a refused one is not.
    if (accepted != socket.isActive()) __builtin_trap();
    socket.makeHandshakeMessage();
    return 0;
}
