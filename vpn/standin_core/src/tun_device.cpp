/*
 * Creates a TUN interface through /dev/net/tun and configures it with ioctls: address, mask, MTU,
 * flags, then IPv6 and the routes. The order matters, since the mask applies to an address already
 * set and routes need an interface that is up. Until the last line local Descriptors own the
 * handles, so an early return closes the TUN descriptor and the device goes with its settings. On
 * success that descriptor passes to the TunDevice, whose destructor closes it. A separate lookup
 * reads the kernel's route table for the interface of the default route.
 */
#include "tun_device.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <linux/if_tun.h>
#include <net/if.h>
#include <net/route.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <utility>

namespace tarvel::standin {

namespace {

// The kernel's in6_ifreq (linux/ipv6.h, which clashes with netinet/in.h).
struct In6Ifreq {
    // Passed to the kernel as raw memory, so the order and sizes of the fields must stay as they
    // are: 16 bytes of address, then two 4-byte numbers.
    in6_addr address;
    std::uint32_t prefixLength;
    int index;
};

// Reads errno, so it must be called straight after the step that failed, before another system
// call can change it.
std::string failed(const std::string& step) { return step + ": " + std::strerror(errno); }

// Sole owner of a descriptor, closed at the end of the scope; copying is deleted because two
// owners would close it twice.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    // Hands the descriptor to the caller and leaves -1 behind, which the destructor skips.
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

// Takes 4 bytes already in network order, so they are copied without swapping.
sockaddr_in inet(const std::uint8_t* bytes) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    std::memcpy(&address.sin_addr, bytes, 4);
    return address;
}

sockaddr_in inetMask(int bits) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(bits == 0 ? 0 : 0xffffffffu << (32 - bits));
    return address;
}

// Copies the bytes rather than casting the pointer, which keeps clear of aliasing trouble; the
// assertion stops an address type too large for the field from compiling.
template <typename Address>
void put(sockaddr& into, const Address& address) {
    static_assert(sizeof(Address) <= sizeof(sockaddr));
    std::memcpy(&into, &address, sizeof address);
}

// Routes half of the IPv4 space through the device: two of them, more
// specific than any default route and less than every route the machine
// has to its own networks and its first hop.
bool addHalfRoute4(int control, const std::string& name, std::uint8_t first) {
    rtentry route{};
    const std::uint8_t base[4] = {first, 0, 0, 0};
    put(route.rt_dst, inet(base));
    put(route.rt_genmask, inetMask(1));
    route.rt_flags = RTF_UP;
    route.rt_metric = 1;
    // rt_dev is a pointer to non-const char, so it gets a copy of the name, which has to live
    // until the ioctl returns.
    std::string device = name;
    route.rt_dev = device.data();
    return ::ioctl(control, SIOCADDRT, &route) == 0;
}

// The IPv6 counterpart, with a prefix of one bit: first 0 gives ::/1 and 0x80 gives 8000::/1. The
// device is named by its index here, not by its name.
bool addHalfRoute6(int control, int index, std::uint8_t first) {
    in6_rtmsg route{};
    route.rtmsg_dst.s6_addr[0] = first;
    route.rtmsg_dst_len = 1;
    route.rtmsg_flags = RTF_UP;
    route.rtmsg_metric = 1;
    route.rtmsg_ifindex = index;
    return ::ioctl(control, SIOCADDRT, &route) == 0;
}

} // namespace

// inbound.address4 must hold a value, while address6 may be absent. The process needs the right to
// administer the network (CAP_NET_ADMIN) for the interface and route calls.
std::unique_ptr<TunDevice> TunDevice::open(const Inbound& inbound, std::string& error) {
    const std::string& name = inbound.interfaceName;
    Descriptor tun(::open("/dev/net/tun", O_RDWR | O_NONBLOCK | O_CLOEXEC));
    if (tun.get() < 0) {
        error = failed("open /dev/net/tun");
        return nullptr;
    }
    ifreq request{};
    // IFF_NO_PI leaves out the 4-byte header before each packet, so reads and writes on the
    // descriptor carry bare IP packets.
    request.ifr_flags = IFF_TUN | IFF_NO_PI;
    // The struct is zeroed and at most IFNAMSIZ - 1 bytes are copied, so the name stays
    // terminated.
    std::strncpy(request.ifr_name, name.c_str(), IFNAMSIZ - 1);
    if (::ioctl(tun.get(), TUNSETIFF, &request) != 0) {
        error = failed("TUNSETIFF " + name);
        return nullptr;
    }
    // An older device of that name that someone made persistent stays
    // with the machine no longer than with us.
    ::ioctl(tun.get(), TUNSETPERSIST, 0);

    // Serves as a handle for the interface and route ioctls; no packet is sent through it.
    Descriptor control(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    if (control.get() < 0) {
        error = failed("socket");
        return nullptr;
    }
    const Cidr& v4 = *inbound.address4;
    ifreq address{};
    std::strncpy(address.ifr_name, name.c_str(), IFNAMSIZ - 1);
    put(address.ifr_addr, inet(v4.bytes.data()));
    if (::ioctl(control.get(), SIOCSIFADDR, &address) != 0) {
        error = failed("SIOCSIFADDR " + name);
        return nullptr;
    }
    // Must follow SIOCSIFADDR, which puts a mask of the kernel's own choosing on the address.
    put(address.ifr_netmask, inetMask(v4.bits));
    if (::ioctl(control.get(), SIOCSIFNETMASK, &address) != 0) {
        error = failed("SIOCSIFNETMASK " + name);
        return nullptr;
    }
    ifreq mtu{};
    std::strncpy(mtu.ifr_name, name.c_str(), IFNAMSIZ - 1);
    mtu.ifr_mtu = inbound.mtu;
    if (::ioctl(control.get(), SIOCSIFMTU, &mtu) != 0) {
        error = failed("SIOCSIFMTU " + name);
        return nullptr;
    }
    ifreq flags{};
    std::strncpy(flags.ifr_name, name.c_str(), IFNAMSIZ - 1);
    // The present flags are read first so that setting the two below keeps the others.
    if (::ioctl(control.get(), SIOCGIFFLAGS, &flags) != 0) {
        error = failed("SIOCGIFFLAGS " + name);
        return nullptr;
    }
    flags.ifr_flags = static_cast<short>(flags.ifr_flags | IFF_UP | IFF_RUNNING);
    if (::ioctl(control.get(), SIOCSIFFLAGS, &flags) != 0) {
        error = failed("SIOCSIFFLAGS " + name);
        return nullptr;
    }
    const int index = static_cast<int>(::if_nametoindex(name.c_str()));

    // IPv6 goes into the device too, where it is dropped, rather than out
    // by the old routes; a machine without IPv6 has none to lead away.
    // A device with IPv6 turned off (disable_ipv6) gets no IPv6 address:
    // said on standard error, and the device serves IPv4 alone.
    Descriptor control6(::socket(AF_INET6, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    bool ipv6 = control6.get() >= 0 && inbound.address6.has_value();
    if (ipv6) {
        In6Ifreq address6{};
        std::memcpy(&address6.address, inbound.address6->bytes.data(), 16);
        address6.prefixLength = static_cast<std::uint32_t>(inbound.address6->bits);
        address6.index = index;
        if (::ioctl(control6.get(), SIOCSIFADDR, &address6) != 0) {
            std::fprintf(stderr, "tarvel-vpn-core: %s\n", failed("SIOCSIFADDR (IPv6) " + name + ", IPv4 only").c_str());
            ipv6 = false;
        }
    }
    // Unlike a refused IPv6 address, a refused route fails the whole open: with one half missing,
    // part of the traffic would go past the device.
    if (inbound.autoRoute) {
        if (!addHalfRoute4(control.get(), name, 0) || !addHalfRoute4(control.get(), name, 128)) {
            error = failed("SIOCADDRT " + name);
            return nullptr;
        }
        if (ipv6 && (!addHalfRoute6(control6.get(), index, 0) || !addHalfRoute6(control6.get(), index, 0x80))) {
            error = failed("SIOCADDRT (IPv6) " + name);
            return nullptr;
        }
    }
    // release keeps the local Descriptor from closing the handle that the new object now owns.
    return std::unique_ptr<TunDevice>(new TunDevice(tun.release(), name));
}

TunDevice::~TunDevice() { ::close(m_fd); }

std::string TunDevice::defaultInterface() {
    // Iface Destination Gateway Flags RefCnt Use Metric Mask ...
    std::ifstream table("/proc/net/route");
    std::string line;
    // Drops the row of column titles.
    std::getline(table, line);
    std::string best;
    long bestMetric = -1;
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string iface, destination, gateway, mask;
        unsigned flags = 0;
        long references = 0, use = 0, metric = 0;
        fields >> iface >> destination >> gateway >> std::hex >> flags >> std::dec >> references >> use >> metric >> mask;
        if (!fields || destination != "00000000" || mask != "00000000" || (flags & RTF_UP) == 0) continue;
        // The lowest metric wins, so 100 beats 600; on a tie the earlier row stays. -1 means none
        // found yet.
        if (bestMetric < 0 || metric < bestMetric) {
            best = iface;
            bestMetric = metric;
        }
    }
    return best;
}

} // namespace tarvel::standin
