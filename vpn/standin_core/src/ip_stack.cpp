/*
 * Joins a TUN device to lwIP in both directions. A packet given to input() may first open a
 * listener for its port, then goes to lwIP's TCP code as if lwIP's own IP layer had delivered it.
 * Once a handshake completes, accepted() wraps the connection in a TunFlow and posts it to the
 * io_context, while outgoing segments leave through output() to the device descriptor. The
 * listeners, the netif and the m_live flag shared with the flows are changed under lwIP's core
 * lock, which input() takes before it calls listenOn().
 */
#include "ip_stack.h"

#include <arpa/inet.h>
#include <unistd.h>

#include <vector>

#include <boost/asio/post.hpp>
// lwIP declares its port's lock functions outside its C linkage block.
extern "C" {
#include <lwip/ip.h>
#include <lwip/netif.h>
#include <lwip/pbuf.h>
#include <lwip/priv/tcp_priv.h>
#include <lwip/prot/ip4.h>
#include <lwip/prot/tcp.h>
#include <lwip/tcp.h>
}

#include "lwip_lock.h"
#include "tun_flow.h"

namespace tarvel::standin {

struct IpStackCallbacks {
    static err_t output(struct netif* netif, struct pbuf* p, const ip4_addr_t*) {
        auto* stack = static_cast<IpStack*>(netif->state);
        // lwIP may pass a chain of pbufs, and the device takes one packet per write, so the chain
        // is flattened first.
        std::vector<std::uint8_t> packet(p->tot_len);
        if (pbuf_copy_partial(p, packet.data(), p->tot_len, 0) != p->tot_len) return ERR_BUF;
        // One packet per write; a full device queue drops it, as a link would.
        const ssize_t written = ::write(stack->m_fd, packet.data(), packet.size());
        (void)written;
        return ERR_OK;
    }

    static err_t initialise(struct netif* netif) {
        auto* stack = static_cast<IpStack*>(netif->state);
        netif->name[0] = 't';
        netif->name[1] = 'v';
        netif->output = output;
        netif->mtu = static_cast<u16_t>(stack->m_mtu);
        netif->flags = 0;
        return ERR_OK;
    }

    static err_t accepted(void* arg, struct tcp_pcb* pcb, err_t error) {
        auto* stack = static_cast<IpStack*>(arg);
        if (error != ERR_OK || pcb == nullptr) return ERR_VAL;
        // Asked before a TunFlow exists, so a refused connection costs no more than its pcb.
        if (!stack->m_admit()) {
            tcp_abort(pcb);
            // ERR_ABRT tells lwIP that the callback has already freed the pcb; with another value
            // lwIP would go on using it.
            return ERR_ABRT;
        }
        tcp_nagle_disable(pcb);
        auto flow = std::make_shared<TunFlow>(stack->m_io, stack->m_live);
        char text[IP4ADDR_STRLEN_MAX];
        // The pcb's local address is the destination the client dialled, since the stack answers
        // for addresses that are not its own. It becomes the flow's target host, and the local
        // port its target port.
        flow->host = ip4addr_ntoa_r(ip_2_ip4(&pcb->local_ip), text, sizeof text);
        flow->port = pcb->local_port;
        flow->attach(pcb);
        // The handler holds copies of the callback and the flow and no pointer to the stack, so it
        // can still run after the IpStack is gone. Posting also keeps accept from running under
        // lwIP's lock.
        boost::asio::post(stack->m_io, [accept = stack->m_accept, flow] { accept(flow); });
        return ERR_OK;
    }
};

IpStack::IpStack(boost::asio::io_context& io, int deviceFd, std::uint32_t peer, std::uint32_t netmask, int mtu,
                 Accept accept, std::function<bool()> admit)
    : m_io(io), m_fd(deviceFd), m_mtu(mtu), m_accept(std::move(accept)), m_admit(std::move(admit)),
      m_netif(std::make_unique<struct netif>()) {
    ip4_addr_t address, mask, gateway;
    address.addr = htonl(peer);
    mask.addr = htonl(netmask);
    gateway.addr = 0;
    LwipLock lock;
    // netif_add calls initialise before it returns, so m_fd and m_mtu must be set by now. On
    // failure m_added stays false and input() drops what it is given.
    if (netif_add(m_netif.get(), &address, &mask, &gateway, this, IpStackCallbacks::initialise, ip_input) == nullptr)
        return;
    m_added = true;
    netif_set_up(m_netif.get());
    netif_set_link_up(m_netif.get());
}

IpStack::~IpStack() { stop(); }

// May run more than once, as the destructor calls it again: the second pass finds no listeners and
// m_added false.
void IpStack::stop() {
    LwipLock lock;
    *m_live = false;
    for (auto& [port, listener] : m_listeners) {
        tcp_arg(listener, nullptr);
        tcp_accept(listener, nullptr);
        tcp_close(listener);
    }
    m_listeners.clear();
    if (m_added) netif_remove(m_netif.get());
    m_added = false;
}

// Expects lwIP's lock to be held. True means that a listener for the port exists, whether new or
// from an earlier SYN.
bool IpStack::listenOn(std::uint16_t port) {
    if (m_listeners.contains(port)) return true;
    if (m_listeners.size() >= kMaxPorts) return false;
    struct tcp_pcb* pcb = tcp_new_ip_type(IPADDR_TYPE_V4);
    if (pcb == nullptr) return false;
    // Other instances' stacks listen on the same ports, each on its device.
    ip_set_option(pcb, SOF_REUSEADDR);
    if (tcp_bind(pcb, IP4_ADDR_ANY, port) != ERR_OK) {
        tcp_close(pcb);
        return false;
    }
    tcp_bind_netif(pcb, m_netif.get());
    // On success lwIP frees pcb and returns a smaller listening one that keeps the netif binding,
    // so the binding is made before this call. On failure pcb still belongs to this function and
    // has to be closed.
    struct tcp_pcb* listener = tcp_listen_with_backlog(pcb, 255);
    if (listener == nullptr) {
        tcp_close(pcb);
        return false;
    }
    tcp_arg(listener, this);
    tcp_accept(listener, IpStackCallbacks::accepted);
    m_listeners.emplace(port, listener);
    return true;
}

void IpStack::input(std::span<const std::uint8_t> packet, std::size_t headerLength) {
    // The fixed TCP header must be present, because its bytes are read directly below: with a
    // 20-byte IP header the least is 40 bytes. The upper bound keeps the length within lwIP's
    // 16-bit sizes.
    if (packet.size() < headerLength + TCP_HLEN || packet.size() > 0xffff) return;
    LwipLock lock;
    if (!m_added) return;
    const std::uint8_t* tcp = packet.data() + headerLength;
    const std::uint8_t flags = tcp[13];
    // The destination port is in network order: bytes 0x01 0xBB give 443.
    const auto port = static_cast<std::uint16_t>((tcp[2] << 8) | tcp[3]);
    // lwIP answers only ports it listens on: a listener comes with the
    // first SYN to a port.
    if ((flags & TCP_SYN) != 0 && (flags & TCP_ACK) == 0) listenOn(port);
    struct pbuf* p = pbuf_alloc(PBUF_RAW, static_cast<u16_t>(packet.size()), PBUF_RAM);
    if (p == nullptr) return;
    pbuf_take(p, packet.data(), static_cast<u16_t>(packet.size()));
    // What ip4_input sets before it hands a segment on, for a destination
    // that is no address of the stack's.
    const std::uint8_t* header = packet.data();
    ip_data.current_netif = m_netif.get();
    ip_data.current_input_netif = m_netif.get();
    ip_data.current_ip4_header = static_cast<const struct ip_hdr*>(p->payload);
    ip_data.current_ip6_header = nullptr;
    ip_data.current_ip_header_tot_len = static_cast<u16_t>(headerLength);
    IP_ADDR4(&ip_data.current_iphdr_src, header[12], header[13], header[14], header[15]);
    IP_ADDR4(&ip_data.current_iphdr_dest, header[16], header[17], header[18], header[19]);
    // tcp_input expects the payload to start at the TCP header. The IP header pointer was taken
    // above, before this step moves past it.
    pbuf_remove_header(p, headerLength);
    // tcp_input takes over p and frees it when done, so p must not be touched afterwards.
    tcp_input(p, m_netif.get());
    // These globals pointed into the packet just handed over, so they are cleared before the lock
    // is released.
    ip_data.current_netif = nullptr;
    ip_data.current_input_netif = nullptr;
    ip_data.current_ip4_header = nullptr;
    ip_data.current_ip_header_tot_len = 0;
    ip_addr_set_zero_ip4(&ip_data.current_iphdr_src);
    ip_addr_set_zero_ip4(&ip_data.current_iphdr_dest);
}

} // namespace tarvel::standin
