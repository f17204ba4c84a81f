/*
 * Chooses the machine's local IPv4 address, classifies address and domain text, and formats
 * network objects for the log. The search walks a snapshot of the interfaces, filters them by
 * flags and name, and returns the first IPv4 entry that can reach a configured probe target, or
 * simply the first one when no probes are set. The probe list is shared by the process behind a
 * mutex and is copied out before the search, so slow connections never hold the lock. The text
 * checks keep no state apart from tables and expressions built once.
 */
#include "utils/net_address.h"

#include <cerrno>
#include <mutex>
#include <regex>
#include <string>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int kProbeTimeoutMs = 1000;

struct ProbeSetting {
    std::mutex mutex;
    std::vector<Utils::LocalIpProbe> probes;
};

ProbeSetting& probe_setting() {
    static ProbeSetting setting;
    return setting;
}

// Closes the descriptor on every way out.
class SocketHandle {
public:
    // Takes ownership of the descriptor; a negative value from a failed socket call is accepted
    // and never closed.
    explicit SocketHandle(int fd) : m_fd(fd) {}
    ~SocketHandle() {
        if (m_fd >= 0) ::close(m_fd);
    }
    // A copy would close the same descriptor twice, perhaps after the number had been reused.
    SocketHandle(const SocketHandle&) = delete;
    SocketHandle& operator=(const SocketHandle&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

// Takes address and port in host byte order and stores them in network order, as the socket calls
// require.
sockaddr_in ipv4_socket_address(quint32 address, quint16 port) {
    sockaddr_in result{};
    result.sin_family = AF_INET;
    result.sin_port = htons(port);
    result.sin_addr.s_addr = htonl(address);
    return result;
}

// A TCP connection from `local` (any port) to the probe target within the
// time limit.
bool reaches(const QHostAddress& local, const Utils::LocalIpProbe& probe) {
    if (probe.address.protocol() != QAbstractSocket::IPv4Protocol) return false;
    // Non-blocking mode makes connect return at once, so the wait can be limited by poll instead
    // of the system's much longer connect timeout.
    const SocketHandle socket(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (socket.get() < 0) return false;

    const sockaddr_in source = ipv4_socket_address(local.toIPv4Address(), 0);
    // Binding fixes the source address, so success shows that this very address works and not
    // whichever one the system would have picked. Port 0 lets the kernel choose a free port.
    if (::bind(socket.get(), reinterpret_cast<const sockaddr*>(&source), sizeof(source)) != 0) return false;

    const sockaddr_in target = ipv4_socket_address(probe.address.toIPv4Address(), probe.port);
    if (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&target), sizeof(target)) == 0) return true;
    // EINPROGRESS means the connection is still being set up; other errors are final.
    if (errno != EINPROGRESS) return false;

    pollfd waiting{socket.get(), POLLOUT, 0};
    int ready = 0;
    do {
        ready = ::poll(&waiting, 1, kProbeTimeoutMs);
    } while (ready < 0 && errno == EINTR);
    // Zero means the time ran out, a negative value that poll itself failed.
    if (ready <= 0) return false;

    int error = 0;
    socklen_t length = sizeof(error);
    // A socket also becomes writable when the connection is refused, so the real outcome has to be
    // read from SO_ERROR.
    if (::getsockopt(socket.get(), SOL_SOCKET, SO_ERROR, &error, &length) != 0) return false;
    return error == 0;
}

// Goes by case-sensitive prefixes: "eth0", "enp3s0" and "wlan0" pass, while "vmnet8", "docker0"
// and "tun0" do not.
bool name_accepted(const QString& name) {
    if (name.startsWith(QLatin1String("vm"))) return false;
    return name.startsWith(QLatin1String("wl")) || name.startsWith(QLatin1String("eth")) ||
           name.startsWith(QLatin1String("en")) || name.startsWith(QLatin1String("wireless"));
}

bool is_candidate(const QNetworkAddressEntry& entry) {
    const QHostAddress ip = entry.ip();
    return ip.protocol() == QAbstractSocket::IPv4Protocol && ip != QHostAddress(QHostAddress::LocalHost);
}

bool may_probe(const Utils::NetworkInterfaceInfo& interface) {
    const auto flags = interface.flags;
    return interface.valid && flags.testFlag(QNetworkInterface::IsRunning) &&
           !flags.testFlag(QNetworkInterface::IsLoopBack) && !flags.testFlag(QNetworkInterface::IsPointToPoint);
}

bool in_ipv4_range(quint32 address, quint32 network, int prefix) {
    // A shift by 32 is undefined for a 32-bit value, so prefix 0 gets its own mask, which matches
    // every address. Prefix 10 shifts by 22 and gives 0xFFC00000.
    const quint32 mask = prefix == 0 ? 0 : ~quint32{0} << (32 - prefix);
    return (address & mask) == (network & mask);
}

constexpr quint32 ipv4(quint32 a, quint32 b, quint32 c, quint32 d) { return a << 24 | b << 16 | c << 8 | d; }

// Each name adds a trailing bar and the last one is cut off, giving "Up|Running". Flags without a
// branch here, such as point-to-point, do not appear.
std::string flags_text(QNetworkInterface::InterfaceFlags flags) {
    std::string text;
    if (flags.testFlag(QNetworkInterface::IsUp)) text += "Up|";
    if (flags.testFlag(QNetworkInterface::IsRunning)) text += "Running|";
    if (flags.testFlag(QNetworkInterface::CanBroadcast)) text += "Broadcast|";
    if (flags.testFlag(QNetworkInterface::IsLoopBack)) text += "Loopback|";
    if (!text.empty()) text.pop_back();
    return text;
}

} // namespace

namespace Utils {

// Copies the fields into a plain struct, so the search can also run on a list that was not read
// from the system.
NetworkInterfaceInfo NetworkInterfaceInfo::from(const QNetworkInterface& interface) {
    NetworkInterfaceInfo info;
    info.name = interface.name();
    info.hardware_address = interface.hardwareAddress();
    info.flags = interface.flags();
    info.valid = interface.isValid();
    info.entries = interface.addressEntries();
    return info;
}

void set_local_ip_probes(std::vector<LocalIpProbe> probes) {
    ProbeSetting& setting = probe_setting();
    std::lock_guard lock(setting.mutex);
    // Replaces the whole list; a search already running keeps the copy it took.
    setting.probes = std::move(probes);
}

std::vector<LocalIpProbe> local_ip_probes() {
    ProbeSetting& setting = probe_setting();
    std::lock_guard lock(setting.mutex);
    return setting.probes;
}

QNetworkAddressEntry find_local_ip(int verbose) {
    std::vector<NetworkInterfaceInfo> interfaces;
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces())
        interfaces.push_back(NetworkInterfaceInfo::from(interface));
    return find_local_ip(interfaces, local_ip_probes(), verbose);
}

// The order of interfaces and of their entries decides between several usable addresses, as the
// first match is returned.
QNetworkAddressEntry find_local_ip(const std::vector<NetworkInterfaceInfo>& interfaces,
                                   const std::vector<LocalIpProbe>& probes, int verbose) {
    // Candidates are logged before the flag and name filters, so the log can show interfaces the
    // search then skips. An interface is logged once for each candidate entry.
    if (verbose == 1) {
        for (const NetworkInterfaceInfo& interface : interfaces)
            for (const QNetworkAddressEntry& entry : interface.entries)
                if (is_candidate(entry))
                    LOG_MESSAGE(LogLevel::None, "[FindLocalIp] Find local ip candidate: {}", interface);
    }

    // Every candidate is an IPv4 entry other than 127.0.0.1, so only those are
    // worth a connection; the name rule is read first so that a refused name
    // costs no connection.
    for (const NetworkInterfaceInfo& interface : interfaces) {
        if (!may_probe(interface) || !name_accepted(interface.name)) continue;
        for (const QNetworkAddressEntry& entry : interface.entries) {
            if (!is_candidate(entry)) continue;
            if (probes.empty()) return entry;
            // One reachable target is enough. Targets that never answer cost about a second each,
            // so two candidates with three silent probes can block the caller for about six
            // seconds.
            for (const LocalIpProbe& probe : probes)
                if (reaches(entry.ip(), probe)) return entry;
        }
    }

    LOG_MESSAGE(LogLevel::Critical, "[Network] Can't find local ip, set 0.0.0.0");
    QNetworkAddressEntry none;
    none.setIp(QHostAddress(QHostAddress::AnyIPv4));
    return none;
}

bool is_valid_ip(const QString& text) {
    QHostAddress address;
    if (!address.setAddress(text)) return false;
    const auto protocol = address.protocol();
    return protocol == QAbstractSocket::IPv4Protocol || protocol == QAbstractSocket::IPv6Protocol;
}

// Text that is not an address gives false, the same answer as for a reserved address.
bool is_public_ip(const QString& text) {
    const QHostAddress address(text);
    if (address.isNull()) return false;
    if (address.protocol() == QAbstractSocket::IPv4Protocol) {
        const quint32 ip = address.toIPv4Address();
        struct Range {
            quint32 network;
            int prefix;
        };
        static constexpr Range reserved[] = {
            {ipv4(0, 0, 0, 0), 8},     {ipv4(10, 0, 0, 0), 8},    {ipv4(100, 64, 0, 0), 10},
            {ipv4(127, 0, 0, 0), 8},   {ipv4(169, 254, 0, 0), 16}, {ipv4(172, 16, 0, 0), 12},
            {ipv4(192, 168, 0, 0), 16}, {ipv4(224, 0, 0, 0), 4},   {ipv4(240, 0, 0, 0), 4},
        };
        for (const Range& range : reserved)
            if (in_ipv4_range(ip, range.network, range.prefix)) return false;
        return true;
    }
    if (address.protocol() == QAbstractSocket::IPv6Protocol) {
        if (address == QHostAddress(QHostAddress::LocalHostIPv6)) return false;
        // Link-local, unique local and multicast ranges, parsed once on the first IPv6 check.
        static const QPair<QHostAddress, int> subnets[] = {
            QHostAddress::parseSubnet(QStringLiteral("fe80::/10")),
            QHostAddress::parseSubnet(QStringLiteral("fc00::/7")),
            QHostAddress::parseSubnet(QStringLiteral("ff00::/8")),
        };
        for (const auto& subnet : subnets)
            if (address.isInSubnet(subnet)) return false;
        return true;
    }
    return false;
}

bool is_ip_address(std::string_view text) {
    static const std::regex ipv4_expression(
        R"(^(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\.(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\.(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\.(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)$)",
        std::regex::ECMAScript);
    static const std::regex ipv6_expression(
        R"(^(([0-9a-fA-F]{1,4}:){7}[0-9a-fA-F]{1,4}|([0-9a-fA-F]{1,4}:){1,7}:|([0-9a-fA-F]{1,4}:){1,6}:[0-9a-fA-F]{1,4}|([0-9a-fA-F]{1,4}:){1,5}(:[0-9a-fA-F]{1,4}){1,2}|([0-9a-fA-F]{1,4}:){1,4}(:[0-9a-fA-F]{1,4}){1,3}|([0-9a-fA-F]{1,4}:){1,3}(:[0-9a-fA-F]{1,4}){1,4}|([0-9a-fA-F]{1,4}:){1,2}(:[0-9a-fA-F]{1,4}){1,5}|[0-9a-fA-F]{1,4}:((:[0-9a-fA-F]{1,4}){1,6})|:((:[0-9a-fA-F]{1,4}){1,7}|:))$)",
        std::regex::ECMAScript);
    const std::string copy(text);
    return std::regex_match(copy, ipv4_expression) || std::regex_match(copy, ipv6_expression);
}

bool is_valid_domain(std::string_view text) {
    // Needs at least one dot and a last label of two or more letters, so "localhost" fails and
    // "a-b.example" passes. Other labels have 1 to 63 characters and no hyphen at either end.
    static const std::regex domain_expression(R"(^([a-zA-Z0-9]([a-zA-Z0-9\-]{0,61}[a-zA-Z0-9])?\.)+[a-zA-Z]{2,}$)",
                                              std::regex::ECMAScript);
    return std::regex_match(std::string(text), domain_expression);
}

} // namespace Utils

fmt::format_context::iterator fmt::formatter<QNetworkAddressEntry>::format(const QNetworkAddressEntry& entry,
                                                                          fmt::format_context& ctx) const {
    const std::string ip = entry.ip().toString().toStdString();
    const std::string text =
        entry.broadcast().isNull()
            ? fmt::format("{}/{}", ip, entry.prefixLength())
            : fmt::format("{}/{} (broadcast: {})", ip, entry.prefixLength(), entry.broadcast().toString().toStdString());
    return fmt::formatter<std::string_view>::format(text, ctx);
}

fmt::format_context::iterator fmt::formatter<Utils::NetworkInterfaceInfo>::format(
    const Utils::NetworkInterfaceInfo& interface, fmt::format_context& ctx) const {
    std::string entries;
    for (const QNetworkAddressEntry& entry : interface.entries) {
        if (!entries.empty()) entries += ", ";
        entries += fmt::format("{}", entry);
    }
    const std::string text = fmt::format("{}[{}]: {} -> {}", interface.name.toStdString(),
                                         interface.hardware_address.toStdString(), flags_text(interface.flags), entries);
    return fmt::formatter<std::string_view>::format(text, ctx);
}

// Goes through the snapshot type so that both kinds of interface print alike.
fmt::format_context::iterator fmt::formatter<QNetworkInterface>::format(const QNetworkInterface& interface,
                                                                       fmt::format_context& ctx) const {
    return fmt::formatter<Utils::NetworkInterfaceInfo>{}.format(Utils::NetworkInterfaceInfo::from(interface), ctx);
}
