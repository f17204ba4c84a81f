#pragma once

// A port for a test's server to listen on. The kernel's own choice (port 0)
// is taken from the ephemeral range, where every outgoing connection of the
// cases running beside this one takes its local port, so a node told to
// listen there a moment later may find it held. This one lies below that
// range and is free on every address when chosen.

#include <fstream>
#include <random>

#include <QHostAddress>
#include <QTcpServer>

namespace test_support {

inline quint16 listen_port() {
    int low = 32768;
    int high = 60999;
    std::ifstream range("/proc/sys/net/ipv4/ip_local_port_range");
    range >> low >> high;
    // Below 20000 lie many services' well-known ports.
    const int first = 20000;
    const int last = low > first + 1000 ? low - 1 : 30000;
    std::mt19937 pick(std::random_device{}());
    std::uniform_int_distribution<int> port(first, last);
    for (int attempt = 0; attempt < 200; ++attempt) {
        const auto candidate = static_cast<quint16>(port(pick));
        QTcpServer probe;
        if (probe.listen(QHostAddress::Any, candidate)) return candidate;
    }
    QTcpServer probe;
    probe.listen(QHostAddress::Any, 0);
    return probe.serverPort();
}

} // namespace test_support
