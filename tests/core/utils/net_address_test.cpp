/*
 * Checks the classification of address texts, the printing of network interfaces and the choice of
 * a local IPv4 address. The choice tests build their interface lists by hand, so the result does
 * not hang on the machine's own network. Probe targets are loopback sockets, either listening or
 * merely bound, and an address is accepted once it can connect to one of them. Log lines are
 * caught from stdout. Only the last test reads the real interfaces and changes the process-wide
 * probe list, which it empties again.
 */
#include "utils/net_address.h"

#include <string>

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Turns echo on for the action, because Critical lines do not reach stdout without it, and then
// puts the earlier setting back, so that other tests find the logger unchanged.
template <typename Action>
std::string captured_log(Action&& action) {
    LogsManager& logs = LogsManager::instance();
    const bool echo = logs.console_echo();
    logs.set_console_echo(true);
    testing::internal::CaptureStdout();
    action();
    std::string output = testing::internal::GetCapturedStdout();
    logs.set_console_echo(echo);
    return output;
}

// A TCP socket on 127.0.0.1 with an ephemeral port; listening or closed.
class LoopbackPort {
public:
    // The port is left at 0 for bind, which makes the kernel pick a free one. getsockname then
    // writes the chosen port into the same structure.
    explicit LoopbackPort(bool listening) {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
        socklen_t length = sizeof(address);
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        // A closed port stays bound without listening: connections to it are
        // refused, and no other process of a parallel run can take it.
        if (listening) ::listen(m_fd, 8);
    }
    ~LoopbackPort() {
        if (m_fd >= 0) ::close(m_fd);
    }
    // The object owns its descriptor. A copy would close the same number a second time, perhaps
    // after it had been given to another socket.
    LoopbackPort(const LoopbackPort&) = delete;
    LoopbackPort& operator=(const LoopbackPort&) = delete;

    // The target holds only while this object lives, since the destructor gives the port up.
    Utils::LocalIpProbe probe() const { return {QHostAddress(QHostAddress::LocalHost), m_port}; }

private:
    int m_fd = -1;
    quint16 m_port = 0;
};

QNetworkAddressEntry entry(const char* ip, int prefix, const char* broadcast = nullptr) {
    QNetworkAddressEntry result;
    result.setIp(QHostAddress(QString::fromLatin1(ip)));
    // Has to follow setIp, because Qt turns the prefix length into a netmask by the family of the
    // address.
    result.setPrefixLength(prefix);
    // Without this call the broadcast stays null, and the formatter then leaves out its part of
    // the text.
    if (broadcast) result.setBroadcast(QHostAddress(QString::fromLatin1(broadcast)));
    return result;
}

// The flags of an interface that the search can accept. Tests pass fewer or other flags to have
// one skipped.
constexpr auto kRunning = QNetworkInterface::InterfaceFlags(QNetworkInterface::IsUp | QNetworkInterface::IsRunning |
                                                            QNetworkInterface::CanBroadcast);

// Leaves the valid field at its default, which the search accepts; a test that needs an invalid
// interface clears it afterwards. The fixed hardware address makes the printed text predictable.
Utils::NetworkInterfaceInfo interface(const char* name, QNetworkInterface::InterfaceFlags flags,
                                      QList<QNetworkAddressEntry> entries) {
    Utils::NetworkInterfaceInfo info;
    info.name = QString::fromLatin1(name);
    info.hardware_address = QStringLiteral("02:00:00:00:00:01");
    info.flags = flags;
    info.entries = std::move(entries);
    return info;
}

} // namespace

TEST(IsPublicIp, ReservedRangesAreNotPublic) {
    const std::pair<const char*, bool> cases[] = {
        {"5.6.7.8", true},         {"10.1.2.3", false},        {"172.16.0.1", false},  {"172.31.255.255", false},
        {"192.168.1.1", false},    {"100.64.0.1", false},      {"169.254.1.1", false}, {"127.0.0.1", false},
        {"0.1.2.3", false},        {"224.0.0.1", false},       {"255.255.255.255", false},
        {"172.32.0.1", true},      {"100.128.0.1", true},      {"::1", false},         {"fe80::1", false},
        {"fd00::1", false},        {"ff02::1", false},         {"2001:db8::1", true},  {"::", true},
        {"not an ip", false},      {"", false},                {"239.255.255.250", false}, {"11.0.0.1", true},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Utils::is_public_ip(QString::fromLatin1(text)), expected) << text;
}

TEST(IsValidIp, AcceptsBothFamilies) {
    EXPECT_TRUE(Utils::is_valid_ip(QStringLiteral("192.168.0.1")));
    EXPECT_TRUE(Utils::is_valid_ip(QStringLiteral("2001:db8::1")));
    EXPECT_FALSE(Utils::is_valid_ip(QStringLiteral("node.internal")));
    EXPECT_FALSE(Utils::is_valid_ip(QStringLiteral("256.1.1.1")));
    EXPECT_FALSE(Utils::is_valid_ip(QString()));
}

TEST(IsIpAddress, MatchesTheWholeText) {
    const std::pair<const char*, bool> cases[] = {
        {"192.168.0.1", true}, {"256.1.1.1", false},      {"01.2.3.4", true},         {"::", true},
        {"1::", true},         {"::ffff:1.2.3.4", false}, {"1.2.3", false},           {"1.2.3.4 ", false},
        {" 1.2.3.4", false},   {"2001:db8::1", true},     {"1:2:3:4:5:6:7:8", true}, {"1:2:3:4:5:6:7:8:9", false},
        {"", false},           {"abc", false},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Utils::is_ip_address(text), expected) << text;
}

TEST(IsValidDomain, DottedNamesWithLetterTld) {
    const std::pair<std::string, bool> cases[] = {
        {"node.internal", true},     {"a.b.internal", true},       {"-a.internal", false},
        {"a-.internal", false},      {"localhost", false},         {"node.i", false},
        {"node.internal.", false},   {"a-b.c-d.example", true},    {"1.2.3.4", false},
        {"n\xc3\xb6" "de.internal", false}, {"", false},              {"a..internal", false},
        {std::string(63, 'a') + ".internal", true},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Utils::is_valid_domain(text), expected) << text;
    // DNS limits a label to 63 characters, so 64 must fail where the table row with 63 passes.
    EXPECT_FALSE(Utils::is_valid_domain(std::string(64, 'a') + ".internal"));
}

TEST(AddressFormatters, PrintEntriesAndInterfaces) {
    EXPECT_EQ(fmt::format("{}", entry("10.0.0.5", 24)), "10.0.0.5/24");
    EXPECT_EQ(fmt::format("{}", entry("10.0.0.5", 24, "10.0.0.255")), "10.0.0.5/24 (broadcast: 10.0.0.255)");
    const auto wlan = interface("wlan0", kRunning, {entry("10.0.0.5", 24, "10.0.0.255"), entry("fe80::1", 64)});
    EXPECT_EQ(fmt::format("{}", wlan),
              "wlan0[02:00:00:00:00:01]: Up|Running|Broadcast -> 10.0.0.5/24 (broadcast: 10.0.0.255), fe80::1/64");
    const auto bare = interface("lo", QNetworkInterface::InterfaceFlags(QNetworkInterface::IsLoopBack), {});
    EXPECT_EQ(fmt::format("{}", bare), "lo[02:00:00:00:00:01]: Loopback -> ");
    const auto none = interface("x", QNetworkInterface::InterfaceFlags(), {});
    // Without flags and entries both parts are empty but their separators stay, hence two spaces
    // before the arrow and one after it.
    EXPECT_EQ(fmt::format("{}", none), "x[02:00:00:00:00:01]:  -> ");
}

TEST(FindLocalIp, OnlyAVmInterfaceGivesAnyAddressWithCriticalLine) {
    // The address and flags are good, so the name is what rules this interface out.
    const std::vector interfaces = {interface("vmnet1", kRunning, {entry("10.0.0.5", 24, "10.0.0.255")})};
    QNetworkAddressEntry found;
    const std::string log = captured_log([&] { found = Utils::find_local_ip(interfaces, {}, 0); });
    EXPECT_EQ(found.ip(), QHostAddress(QHostAddress::AnyIPv4));
    // Both ways to express a missing netmask are accepted, an unset address and 0.0.0.0.
    EXPECT_TRUE(found.netmask().isNull() || found.netmask() == QHostAddress(QHostAddress::AnyIPv4));
    EXPECT_TRUE(found.broadcast().isNull());
    EXPECT_NE(log.find("[Critical]"), std::string::npos) << log;
    EXPECT_NE(log.find("[Network] Can't find local ip, set 0.0.0.0"), std::string::npos) << log;
}

// Each interface before enp3s0 has something that rules it out: the loopback flag, a name such as
// docker0 or vmbr0, not running, being point-to-point, being marked invalid, or the address
// 127.0.0.1. Within enp3s0 the IPv6 entry is passed over for the IPv4 one. wlan0 would do as well
// but comes later in the list.
TEST(FindLocalIp, WithoutProbesTakesFirstAcceptedRunningCandidate) {
    const auto p2p = QNetworkInterface::InterfaceFlags(QNetworkInterface::IsUp | QNetworkInterface::IsRunning |
                                                       QNetworkInterface::IsPointToPoint);
    auto invalid = interface("eth9", kRunning, {entry("10.9.9.9", 8)});
    invalid.valid = false;
    const std::vector interfaces = {
        interface("lo", QNetworkInterface::InterfaceFlags(QNetworkInterface::IsUp | QNetworkInterface::IsRunning |
                                                          QNetworkInterface::IsLoopBack),
                  {entry("127.0.0.1", 8)}),
        interface("docker0", kRunning, {entry("172.17.0.1", 16, "172.17.255.255")}),
        interface("vmbr0", kRunning, {entry("10.1.1.1", 24)}),
        interface("eth0", QNetworkInterface::InterfaceFlags(QNetworkInterface::IsUp), {entry("10.2.2.2", 24)}),
        interface("wlan1", p2p, {entry("10.3.3.3", 24)}),
        invalid,
        interface("eth1", kRunning, {entry("127.0.0.1", 8)}),
        interface("enp3s0", kRunning, {entry("fe80::2", 64), entry("192.168.7.20", 24, "192.168.7.255")}),
        interface("wlan0", kRunning, {entry("10.4.4.4", 24)}),
    };
    // With an empty probe list no connection is needed for acceptance, so addresses this machine
    // does not have can win.
    const QNetworkAddressEntry found = Utils::find_local_ip(interfaces, {}, 0);
    EXPECT_EQ(found.ip(), QHostAddress(QStringLiteral("192.168.7.20")));
    EXPECT_EQ(found.prefixLength(), 24);
    EXPECT_EQ(found.broadcast(), QHostAddress(QStringLiteral("192.168.7.255")));
}

TEST(FindLocalIp, ProbedEntryReachingOnlyTheSecondTargetIsAccepted) {
    const LoopbackPort closed(false);
    const LoopbackPort open(true);
    // 127.0.0.2 is a local address of the loopback device, so the probe can
    // bind to it while the test never leaves the machine.
    const std::vector interfaces = {interface("wlan0", kRunning, {entry("127.0.0.2", 8)})};
    const QNetworkAddressEntry found = Utils::find_local_ip(interfaces, {closed.probe(), open.probe()}, 0);
    EXPECT_EQ(found.ip(), QHostAddress(QStringLiteral("127.0.0.2")));
}

TEST(FindLocalIp, EntriesThatReachNoTargetAreSkipped) {
    const LoopbackPort closed(false);
    const LoopbackPort open(true);
    const std::vector interfaces = {
        // Not a local address: binding fails, nothing is reached.
        interface("eth0", kRunning, {entry("10.255.255.254", 8)}),
        interface("wlan0", kRunning, {entry("127.0.0.3", 8)}),
    };
    // eth0 cannot bind and the connection from wlan0 is refused, so no entry is left and the
    // result is 0.0.0.0.
    const QNetworkAddressEntry none = Utils::find_local_ip(interfaces, {closed.probe()}, 0);
    EXPECT_EQ(none.ip(), QHostAddress(QHostAddress::AnyIPv4));
    // eth0 still fails and is skipped, although it comes first; wlan0 reaches the listening
    // target.
    const QNetworkAddressEntry found = Utils::find_local_ip(interfaces, {closed.probe(), open.probe()}, 0);
    EXPECT_EQ(found.ip(), QHostAddress(QStringLiteral("127.0.0.3")));
}

TEST(FindLocalIp, VerboseLogsEveryCandidateWithItsInterface) {
    const std::vector interfaces = {
        interface("vmnet1", kRunning, {entry("10.0.0.5", 24), entry("10.0.0.6", 24), entry("127.0.0.1", 8)}),
        interface("eth0", kRunning, {entry("fe80::1", 64), entry("192.168.1.2", 24)}),
    };
    const std::string log = captured_log([&] { (void)Utils::find_local_ip(interfaces, {}, 1); });
    const std::string vm_line =
        "[FindLocalIp] Find local ip candidate: vmnet1[02:00:00:00:00:01]: Up|Running|Broadcast -> 10.0.0.5/24, "
        "10.0.0.6/24, 127.0.0.1/8";
    std::size_t vm_lines = 0;
    for (auto at = log.find(vm_line); at != std::string::npos; at = log.find(vm_line, at + 1)) ++vm_lines;
    EXPECT_EQ(vm_lines, 2U) << log;
    EXPECT_NE(log.find("candidate: eth0[02:00:00:00:00:01]: Up|Running|Broadcast -> fe80::1/64, 192.168.1.2/24"),
              std::string::npos)
        << log;
    const std::string quiet = captured_log([&] { (void)Utils::find_local_ip(interfaces, {}, 0); });
    EXPECT_EQ(quiet.find("candidate"), std::string::npos);
}

TEST(FindLocalIp, MachineInterfacesWithoutProbesGiveOneOfTheirAddresses) {
    // The probe list is shared by the whole process, and a target left in it by another test would
    // change the search below.
    ASSERT_TRUE(Utils::local_ip_probes().empty());
    const QNetworkAddressEntry found = Utils::find_local_ip(0);
    bool known = found.ip() == QHostAddress(QHostAddress::AnyIPv4);
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) known = known || address == found.ip();
    EXPECT_TRUE(known) << found.ip().toString().toStdString();

    const LoopbackPort open(true);
    Utils::set_local_ip_probes({open.probe()});
    EXPECT_EQ(Utils::local_ip_probes().size(), 1U);
    // Has to happen before the test ends, because the port closes with open and later searches
    // would probe a dead target.
    Utils::set_local_ip_probes({});
}
