/*
 * Runs a proxy on one event loop: run() opens the listeners and TUN devices, and Session's
 * coroutines serve what arrives. For proxied traffic a handler finds the target, picks an outbound
 * by the rules, has dial() connect it and passes both sides to relay(), whose two pumps open or
 * seal chunks on hop links. Open connections, buffer bytes and per-address slots are counted in
 * the Instance. m_mutex guards the state and the loop pointer shared with waitStarted() and
 * stop(); m_connectionsMutex guards the table of connections. An instance can run once.
 */
#include "instance.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

#include <sys/socket.h>

#include <boost/asio.hpp>
#include <boost/asio/experimental/awaitable_operators.hpp>
#include <boost/json.hpp>
#include <sodium.h>

#include "chunk_opener.h"
#include "chunk_sealer.h"
#include "dns_message.h"
#include "doh_exchange.h"
#include "hello.h"
#include "sniff.h"
#include "tun_flow.h"
#include "tun_device.h"
#include "tun_inbound.h"

namespace tarvel::standin {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using asio::awaitable;
using boost::system::error_code;
using namespace asio::experimental::awaitable_operators;

namespace {

// Tested before each read in readHead, so a head can reach 8192 + 2048 = 10240 bytes before it is
// given up.
constexpr std::size_t kMaxRequestHead = 8 * 1024;
constexpr auto kHandshakeTime = std::chrono::seconds(10);
// How long a connection from a TUN device may take to name its host.
constexpr auto kSniffTime = std::chrono::milliseconds(300);
// How long a DNS server's domain resolver may take to answer.
constexpr auto kDnsTime = std::chrono::seconds(5);

// Makes an awaited operation store its failure in `error` instead of throwing. The variable must
// outlive the await, and it is overwritten by the next operation that uses it.
auto redirect(error_code& error) { return asio::redirect_error(asio::use_awaitable, error); }

// Closes a socket when its handshake takes too long.
class Deadline {
public:
    // Holds the socket by reference, so the socket must outlive this object. The time runs from
    // construction and is not extended by traffic.
    Deadline(tcp::socket& socket, std::chrono::steady_clock::duration after)
        : m_timer(socket.get_executor()), m_alive(std::make_shared<bool>(true)) {
        m_timer.expires_after(after);
        // Cancelling cannot recall a handler that is already queued as expired. Such a handler
        // runs after the destructor, so it looks at the shared flag before it touches the socket,
        // which may be gone by then.
        m_timer.async_wait([&socket, alive = m_alive](const error_code& error) {
            if (!error && *alive) {
                // Closing makes the operation pending on the socket finish with an error, which is
                // how the waiting coroutine learns of the timeout.
                error_code ignored;
                socket.close(ignored);
            }
        });
    }
    ~Deadline() {
        *m_alive = false;
        m_timer.cancel();
    }
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;

private:
    asio::steady_timer m_timer;
    std::shared_ptr<bool> m_alive;
};

// True only when all `size` bytes arrived; a peer that closes early counts as a failure, and the
// bytes read so far are not reported.
awaitable<bool> readExact(tcp::socket& socket, void* data, std::size_t size) {
    error_code error;
    co_await asio::async_read(socket, asio::buffer(data, size), redirect(error));
    co_return !error;
}

awaitable<bool> writeAll(tcp::socket& socket, const void* data, std::size_t size) {
    error_code error;
    co_await asio::async_write(socket, asio::buffer(data, size), redirect(error));
    co_return !error;
}

// Reads up to the blank line that ends an HTTP head; what came after it
// stays in `rest`.
awaitable<bool> readHead(tcp::socket& socket, std::string& head, std::string& rest) {
    // `head` may already hold bytes on entry: serveMixed passes the one byte it read to tell the
    // protocols apart.
    std::array<char, 2048> chunk{};
    for (;;) {
        // Searches the whole head after each read, so a blank line split between two reads is
        // still found.
        if (const std::size_t end = head.find("\r\n\r\n"); end != std::string::npos) {
            // The rest is copied before the head is cut, since the cut discards it.
            rest = head.substr(end + 4);
            head.resize(end + 4);
            co_return true;
        }
        if (head.size() > kMaxRequestHead) co_return false;
        error_code error;
        const std::size_t got = co_await socket.async_read_some(asio::buffer(chunk), redirect(error));
        if (error) co_return false;
        head.append(chunk.data(), got);
    }
}

// "host:port" or "[v6]:port".
bool splitHostPort(std::string_view text, std::string& host, std::uint16_t& port) {
    // The last colon is taken, so "[::1]:443" splits into "[::1]" and 443.
    const std::size_t colon = text.rfind(':');
    // At most five digits may follow the colon (":65535" is six characters), so the sum below
    // stays under 100000 and cannot overflow.
    if (colon == std::string_view::npos || colon + 1 >= text.size() || text.size() - colon > 6) return false;
    unsigned value = 0;
    for (const char c : text.substr(colon + 1)) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    if (value == 0 || value > 65535) return false;
    std::string_view name = text.substr(0, colon);
    // The brackets are dropped because the host is later parsed as a bare address: "[::1]" becomes
    // "::1".
    if (name.size() >= 2 && name.front() == '[' && name.back() == ']') name = name.substr(1, name.size() - 2);
    // 253 is also the room a hello has for the host, so a name accepted here fits in
    // encodeHelloFields.
    if (name.empty() || name.size() > 253) return false;
    host.assign(name);
    port = static_cast<std::uint16_t>(value);
    return true;
}

std::string lower(std::string_view text) {
    std::string out(text);
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

std::int64_t unixNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Zeroes a key when it goes out of scope.
struct Wipe {
    Key& key;
    ~Wipe() { ::sodium_memzero(key.data(), key.size()); }
};

// A connection to the next hop or the target: for a hop, the streams that
// seal what goes to it and open what comes from it.
struct Upstream {
    // Owns the socket and both streams, while End holds bare pointers to them, so an Upstream must
    // live until relay() has returned. For a direct connection both stream pointers are null.
    tcp::socket socket;
    std::unique_ptr<ChunkSealer> sealer;
    std::unique_ptr<ChunkOpener> opener;
};

// One side of a relayed connection, as a pump sees it.
struct End {
    // relay() and the pumps take End by value, but the copies still refer to this one socket, so
    // closing it in one pump also ends the other.
    tcp::socket& socket;
    ChunkSealer* sealer; // null: bytes go out as they are
    ChunkOpener* opener; // null: bytes come in as they are
    std::string who;     // names the side in a refusal line
    // Set for TUN flows, whose socket here is one end of a local pair, so resetting that socket
    // alone is not what resets the program's connection. It can run twice, as each pump may abort.
    std::function<void()> onAbort = {}; // before the side is reset
};

std::int64_t nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace

// The connection handlers of one instance; they run on its event loop.
class Session {
public:
    // A null `inbound` means the API listener, which has its own counter and limit, so a full
    // proxy does not shut out the report and API calls take no proxy places.
    static awaitable<void> acceptLoop(Instance& instance, tcp::acceptor& acceptor, const Inbound* inbound) {
        const auto executor = co_await asio::this_coro::executor;
        std::atomic<int>& open = inbound != nullptr ? instance.m_open : instance.m_apiOpen;
        const int limit = inbound != nullptr ? Instance::kMaxConnections : Instance::kMaxApiConnections;
        for (;;) {
            error_code error;
            tcp::socket socket = co_await acceptor.async_accept(redirect(error));
            if (error) {
                // An aborted accept or a closed acceptor means shutdown and ends the loop; other
                // errors are treated as passing.
                if (error == asio::error::operation_aborted || !acceptor.is_open()) co_return;
                // Out of descriptors, say: wait a little rather than spin.
                asio::steady_timer pause(executor, std::chrono::milliseconds(50));
                co_await pause.async_wait(redirect(error));
                continue;
            }
            if (open.load() >= limit) continue; // closed as it goes out of scope
            // Counted before the coroutine is spawned, so the next turn of this loop already sees
            // the place as taken. serve() gives it back.
            ++open;
            asio::co_spawn(executor, serve(instance, std::move(socket), inbound, open), asio::detached);
        }
    }

private:
    static awaitable<void> serve(Instance& instance, tcp::socket socket, const Inbound* inbound,
                                 std::atomic<int>& open) {
        // A destructor, so the place is returned on each way out, including when the suspended
        // coroutine is destroyed with the loop.
        struct Release {
            std::atomic<int>& count;
            ~Release() { --count; }
        } release{open};
        if (inbound == nullptr) co_await serveApi(instance, socket);
        else if (inbound->kind == Inbound::Kind::Mixed) co_await serveMixed(instance, socket, *inbound);
        else co_await serveVless(instance, socket, *inbound);
    }

    // Serves SOCKS5 and HTTP CONNECT on one port. Both forms only fill in host, port and `early`;
    // routing, dialling and relaying are shared, and the answer is sent after the dial so that it
    // can report the result.
    static awaitable<void> serveMixed(Instance& instance, tcp::socket& client, const Inbound& inbound) {
        std::string host;
        std::uint16_t port = 0;
        std::string early; // bytes an HTTP client sent after its head
        bool socks = false;
        {
            // Covers the request alone. It ends with this block, so that neither the dial nor a
            // long relay is cut by it.
            Deadline deadline(client, kHandshakeTime);
            std::uint8_t first = 0;
            if (!co_await readExact(client, &first, 1)) co_return;
            // A SOCKS5 greeting starts with its version, 5, while an HTTP request starts with a
            // letter.
            socks = first == 5;
            if (socks) {
                std::uint8_t count = 0;
                std::array<std::uint8_t, 255> methods{};
                // The count is one byte, at most 255, which is the size of the array.
                if (!co_await readExact(client, &count, 1) || !co_await readExact(client, methods.data(), count))
                    co_return;
                // The search stops at `count`: the unused tail of the array is zero, and zero is
                // also the code for "no authentication".
                const bool noAuth = std::find(methods.begin(), methods.begin() + count, 0) != methods.begin() + count;
                // 0xff tells the client that none of its methods is accepted; the connection
                // closes after that reply.
                const std::uint8_t choice[2] = {5, static_cast<std::uint8_t>(noAuth ? 0 : 0xff)};
                if (!co_await writeAll(client, choice, sizeof choice) || !noAuth) co_return;
                // Version, command, a reserved byte and the address type.
                std::uint8_t request[4];
                if (!co_await readExact(client, request, sizeof request) || request[0] != 5) co_return;
                if (request[3] == 1 || request[3] == 4) {
                    std::array<std::uint8_t, 16> raw{};
                    // Type 1 carries 4 address bytes and type 4 carries 16. Type 3, below, is a
                    // name with a length byte in front.
                    const std::size_t size = request[3] == 1 ? 4 : 16;
                    if (!co_await readExact(client, raw.data(), size)) co_return;
                    if (size == 4) {
                        host = asio::ip::address_v4(asio::ip::address_v4::bytes_type{raw[0], raw[1], raw[2], raw[3]})
                                   .to_string();
                    } else {
                        host = asio::ip::address_v6(raw).to_string();
                    }
                } else if (request[3] == 3) {
                    std::uint8_t length = 0;
                    if (!co_await readExact(client, &length, 1) || length == 0) co_return;
                    host.resize(length);
                    if (!co_await readExact(client, host.data(), length)) co_return;
                } else {
                    co_await socksReply(client, 8);
                    co_return;
                }
                std::uint8_t portBytes[2];
                if (!co_await readExact(client, portBytes, 2)) co_return;
                // The port is big-endian: bytes 0x01 and 0xbb give 256 + 187 = 443.
                port = static_cast<std::uint16_t>((portBytes[0] << 8) | portBytes[1]);
                // Tested after the address and port have been read, so the request is fully
                // consumed before this refusal is sent.
                if (request[1] != 1) { // only CONNECT
                    co_await socksReply(client, 7);
                    co_return;
                }
            } else {
                // The byte read to detect the protocol belongs to the request line, so it is put
                // back in front.
                std::string head(1, static_cast<char>(first));
                if (!co_await readHead(client, head, early)) co_return;
                const std::size_t lineEnd = head.find("\r\n");
                const std::string_view line = std::string_view(head).substr(0, lineEnd);
                const std::size_t space = line.find(' ');
                // If there is no first space, `space + 1` wraps to 0 and this search finds nothing
                // either, so the test for a second space also covers a line without spaces.
                const std::size_t second = line.find(' ', space + 1);
                if (line.substr(0, space) != "CONNECT" || second == std::string_view::npos ||
                    !splitHostPort(line.substr(space + 1, second - space - 1), host, port)) {
                    static constexpr std::string_view refused =
                        "HTTP/1.1 405 Method Not Allowed\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
                    co_await writeAll(client, refused.data(), refused.size());
                    co_return;
                }
            }
        }
        // Tells apart the two reasons for having no upstream: a rule that refused, and a target
        // that could not be reached.
        bool rejected = false;
        const Outbound* outbound = routeFromMixed(instance, client, inbound.tag, host, port, rejected);
        std::optional<Upstream> upstream;
        if (outbound != nullptr) upstream = co_await dial(instance, *outbound, host, port);
        // The client may send data as soon as it sees success, so this answer must come before the
        // relay reads from the socket.
        if (socks) {
            // 2: not allowed by the rules; 5: refused by the target.
            if (!co_await socksReply(client, upstream ? 0 : rejected ? 2 : 5)) co_return;
        } else {
            const std::string_view answer =
                upstream   ? std::string_view("HTTP/1.1 200 Connection established\r\n\r\n")
                : rejected ? std::string_view("HTTP/1.1 403 Forbidden\r\nConnection: close\r\nContent-Length: 0\r\n\r\n")
                           : std::string_view("HTTP/1.1 502 Bad Gateway\r\nConnection: "
                                              "close\r\nContent-Length: 0\r\n\r\n");
            if (!co_await writeAll(client, answer.data(), answer.size())) co_return;
        }
        // The failure answer has been sent by now; leaving closes the client's socket.
        if (!upstream) co_return;
        End from{client, nullptr, nullptr, "inbound " + inbound.tag};
        // Borrows from `upstream`, which stays in this frame until relay() returns. `outbound`
        // cannot be null here, as there is an upstream only after a dial.
        End to{upstream->socket, upstream->sealer.get(), upstream->opener.get(), "outbound " + outbound->tag};
        co_await relay(instance, from, to, inbound.tag, outbound->tag, host, port, early);
    }

    // Where a mixed inbound's connection to `host` leaves: the first route
    // rule it meets, by the name asked for or its address, else the
    // domain rules and the final outbound; null and `rejected` for a reject.
    static const Outbound* routeFromMixed(const Instance& instance, const tcp::socket& client,
                                          const std::string& inbound, const std::string& host, std::uint16_t port,
                                          bool& rejected) {
        PacketFacts facts;
        facts.connection = true;
        facts.inbound = inbound;
        facts.destinationPort = port;
        const std::vector<std::uint8_t> source = peerBytes(client);
        // Only an IPv4 source is filled in; for other peers the field keeps its default.
        if (source.size() == 4) std::copy(source.begin(), source.end(), facts.source.begin());
        error_code notNumeric;
        const asio::ip::address address = asio::ip::make_address(host, notNumeric);
        // An IPv4 literal is matched as an address and a name as a name. An IPv6 literal gives the
        // rules neither, just the port, the source and the inbound.
        if (!notNumeric && address.is_v4()) {
            facts.destination = address.to_v4().to_bytes();
        } else {
            facts.hasDestination = false;
            if (notNumeric) facts.name = host;
        }
        const PacketRule* rule = instance.m_config.packetRule(facts);
        rejected = rule != nullptr && rule->action == PacketRule::Action::Reject;
        // The rule decides alone here; the domain rules behind route() are not asked once a Route
        // rule has matched.
        if (rule != nullptr && rule->action == PacketRule::Action::Route) return instance.m_config.outbound(rule->outbound);
        if (rejected) return nullptr;
        return instance.m_config.route(host);
    }

    // A reply has a fixed 10 bytes: version, code, reserved, type 1 (IPv4), then a bound address
    // and port of zero.
    static awaitable<bool> socksReply(tcp::socket& client, std::uint8_t code) {
        const std::uint8_t reply[10] = {5, code, 0, 1, 0, 0, 0, 0, 0, 0};
        co_return co_await writeAll(client, reply, sizeof reply);
    }

    // A refused or broken hop link, at most one line a second.
    static void refuse(Instance& instance, const std::string& who, const std::string& why) {
        instance.m_refusals.refuse(who, why);
    }

    // One of the slots its peer's address holds in `counts`, which keeps at
    // most `limit` for each address; not held when the address has them all.
    class AddressSlot {
    public:
        AddressSlot(std::map<std::string, int>& counts, int limit, const tcp::socket& socket) : m_counts(counts) {
            error_code error;
            const tcp::endpoint peer = socket.remote_endpoint(error);
            if (error) return;
            asio::ip::address address = peer.address();
            // An IPv4 peer on a dual-stack listener shows up as a mapped IPv6 address. Turning it
            // back gives it the same count as on an IPv4 listener.
            if (address.is_v6() && address.to_v6().is_v4_mapped())
                address = asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
            // Creates the entry at zero for a new address. At the limit it returns with m_address
            // empty, and that is what held() and release() go by.
            int& count = counts[address.to_string()];
            if (count >= limit) return;
            ++count;
            m_address = address.to_string();
        }
        ~AddressSlot() { release(); }
        AddressSlot(const AddressSlot&) = delete;
        AddressSlot& operator=(const AddressSlot&) = delete;
        bool held() const { return !m_address.empty(); }
        void release() {
            // An empty m_address makes a second call do nothing, so the destructor may follow an
            // explicit release() without counting down twice.
            if (m_address.empty()) return;
            const auto entry = m_counts.find(m_address);
            // The entry goes when its count reaches zero, so the map holds addresses with live
            // slots rather than those ever seen.
            if (entry != m_counts.end() && --entry->second <= 0) m_counts.erase(entry);
            m_address.clear();
        }

    private:
        std::map<std::string, int>& m_counts;
        std::string m_address;
    };

    // The peer's address as rules see it: 4 bytes for IPv4 (mapped ones
    // included), else 16; empty when the socket has none.
    static std::vector<std::uint8_t> peerBytes(const tcp::socket& socket) {
        error_code error;
        const tcp::endpoint peer = socket.remote_endpoint(error);
        if (error) return {};
        asio::ip::address address = peer.address();
        if (address.is_v6() && address.to_v6().is_v4_mapped())
            address = asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
        // The length tells the address family to the callers: routeFromMixed, for one, copies the
        // bytes only when there are 4.
        if (address.is_v4()) {
            const auto bytes = address.to_v4().to_bytes();
            return {bytes.begin(), bytes.end()};
        }
        const auto bytes = address.to_v6().to_bytes();
        return {bytes.begin(), bytes.end()};
    }

    // Serves a link from another hop. The order is: take slots, read the hello, open and check it,
    // apply the hop's rule, test for a replay, dial, and answer with the result. A refusal before
    // the answer sends nothing back.
    static awaitable<void> serveVless(Instance& instance, tcp::socket& client, const Inbound& inbound) {
        // The chains a hop admits reach it from addresses of their own (those
        // through one proxy from the proxy's): one address takes only its
        // share of the instance's links, so links that one chain, or a holder
        // of its credentials, opens and holds leave the others room.
        AddressSlot share(instance.m_linked, Instance::kMaxLinksPerAddress, client);
        // `share` is held until this coroutine ends, so it counts the relay as well, unlike `slot`
        // below.
        if (!share.held()) {
            refuse(instance, "inbound " + inbound.tag, "refused a link: its address holds its share of the links");
            co_return;
        }
        // Until its hello is checked: hellos that never end hold fewer still.
        AddressSlot slot(instance.m_helloing, Instance::kMaxHelloingPerAddress, client);
        if (!slot.held()) co_return; // closed at once
        // The hello has a fixed size, so the read below waits for exactly 591 bytes and needs no
        // length in front.
        std::vector<std::uint8_t> data(kHelloSize);
        OpenedHello hello;
        // Declared after `hello`, so the secret is wiped before the structure that holds it goes.
        const Wipe wipeHello{hello.staticShared};
        {
            // Set once from the accept: bytes that trickle in do not extend it.
            Deadline deadline(client, kHandshakeTime);
            error_code error;
            const std::size_t got = co_await asio::async_read(client, asio::buffer(data), redirect(error));
            if (error) {
                // A peer that sent something, but no hello, is a refusal too.
                if (got > 0) refuse(instance, "inbound " + inbound.tag, "refused a hello: malformed hello");
                co_return;
            }
        }
        // One reading of the clock serves both the time check and the replay window, so the two
        // cannot disagree about a hello at the edge.
        const std::int64_t now = unixNow();
        std::string refusal = openHello(data, inbound.privateKey, hello);
        // checkHello relies on fields that are filled in only when openHello succeeded, hence the
        // test for an empty refusal.
        if (refusal.empty()) refusal = checkHello(hello, inbound, now);
        // The route's rules say from where this hop's users may come; checked
        // before the replay window, so another address cannot fill it.
        const std::vector<std::uint8_t> source = peerBytes(client);
        // May be null, meaning no rule applies; the outbound then comes from route() further down.
        const PacketRule* admitted = instance.m_config.hopRule(inbound.tag, source);
        if (refusal.empty() && admitted != nullptr && admitted->action == PacketRule::Action::Reject)
            refusal = "user id not admitted from this address";
        // Reached only with a hello that opened and passed its checks, since the user id and
        // ephemeral key handed to the guard mean nothing otherwise.
        if (refusal.empty()) {
            switch (instance.m_replays.admit(hello.fields.uuid, std::string(source.begin(), source.end()),
                                             hello.clientEphemeral, now)) {
            case ReplayGuard::Verdict::Fresh: break;
            case ReplayGuard::Verdict::Replayed: refusal = "replayed hello"; break;
            case ReplayGuard::Verdict::Full: refusal = "too many hellos in the replay window"; break;
            case ReplayGuard::Verdict::SourceFull:
                refusal = "too many hellos from this address in the replay window";
                break;
            }
        }
        if (!refusal.empty()) {
            // Closed without an answer; never handed to the camouflage host.
            refuse(instance, "inbound " + inbound.tag, "refused a hello: " + refusal);
            co_return;
        }
        // The hello is accepted, so a slow dial does not use up the places kept for peers still
        // sending theirs.
        slot.release();
        Key ephemeral{};
        SessionKeys keys;
        const Wipe wipeUp{keys.clientToHop};
        const Wipe wipeDown{keys.hopToClient};
        if (!answerHello(hello, inbound.privateKey, ephemeral, keys)) co_return;
        // A rule that is present here is not a Reject, because that case has returned above. Its
        // outbound takes precedence over routing by host.
        const Outbound* outbound = admitted != nullptr ? instance.m_config.outbound(admitted->outbound)
                                                       : instance.m_config.route(hello.fields.host);
        std::optional<Upstream> upstream;
        // Without an outbound the optional stays empty, and the client gets the same status as for
        // a failed dial.
        if (outbound != nullptr) upstream = co_await dial(instance, *outbound, hello.fields.host, hello.fields.port);

        ChunkSealer sealer;
        // The answer is built in the order dial() reads it: 32 bytes of ephemeral key, the stream
        // header, then one sealed frame with the status byte.
        const auto ownHeader = sealer.start(keys.hopToClient);
        std::vector<std::uint8_t> answer(ephemeral.begin(), ephemeral.end());
        answer.insert(answer.end(), ownHeader.begin(), ownHeader.end());
        const std::uint8_t status = upstream ? kHelloConnected : kHelloTargetFailed;
        // On failure the status frame is also the final one, so the client sees a properly ended
        // stream and not a cut one.
        sealer.seal(std::span(&status, 1), !upstream, answer);
        if (!co_await writeAll(client, answer.data(), answer.size()) || !upstream) co_return;
        ChunkOpener opener;
        std::array<std::uint8_t, kChunkHeaderSize> clientHeader{};
        {
            Deadline deadline(client, kHandshakeTime);
            // The client sends its stream header after it has read the status, so this wait starts
            // only now and gets a deadline of its own.
            if (!co_await readExact(client, clientHeader.data(), clientHeader.size())) co_return;
        }
        // The opener uses the client-to-hop key and the sealer above the other one; dial() pairs
        // them the opposite way round.
        if (!opener.start(keys.clientToHop, clientHeader)) co_return;
        // Named, not temporaries: gcc 12 destroys temporaries of a co_await
        // expression twice.
        End from{client, &sealer, &opener, "inbound " + inbound.tag};
        End to{upstream->socket, upstream->sealer.get(), upstream->opener.get(), "outbound " + outbound->tag};
        const std::string noEarlyBytes;
        co_await relay(instance, from, to, inbound.tag, outbound->tag, hello.fields.host, hello.fields.port,
                       noEarlyBytes);
    }

    // A socket for one of the instance's own connections: past its TUN
    // devices, when it has routed any.
    // A connected datagram socket of the instance's own, past its devices
    // as openFor's; false when its route would enter one of them.
    static bool openPastDevices(Instance& instance, asio::ip::udp::socket& socket,
                                const asio::ip::udp::endpoint& endpoint) {
        error_code error;
        socket.open(endpoint.protocol(), error);
        if (error) return false;
        // The conditional makes a new string in either case, and the reference keeps that
        // temporary alive to the end of the function.
        const std::string& name = endpoint.address().is_loopback() ? std::string() : instance.m_bindInterface;
        if (!name.empty() && ::setsockopt(socket.native_handle(), SOL_SOCKET, SO_BINDTODEVICE, name.c_str(),
                                          static_cast<socklen_t>(name.size())) != 0)
            return false;
        // Connecting a UDP socket sends nothing. It makes the kernel choose a route and a local
        // address, and it limits what is received to this endpoint.
        socket.connect(endpoint, error);
        if (error) return false;
        const asio::ip::address source = socket.local_endpoint(error).address();
        // A local address that belongs to one of the instance's devices shows that the route leads
        // into that device.
        return !error && std::find(instance.m_deviceAddresses.begin(), instance.m_deviceAddresses.end(), source) ==
                             instance.m_deviceAddresses.end();
    }

    // On success the socket is open and bound to the interface but not yet connected. It must be
    // closed on entry, which is why dial() closes it between two candidates.
    static bool openFor(Instance& instance, tcp::socket& socket, const tcp::endpoint& endpoint) {
        // The machine's own loopback is reached by no interface.
        const std::string& name =
            endpoint.address().is_loopback() ? std::string() : instance.m_bindInterface;
        // With an empty name there is nothing to bind, and that counts as success.
        const auto bindTo = [&name](int fd) {
            return name.empty() || ::setsockopt(fd, SOL_SOCKET, SO_BINDTODEVICE, name.c_str(),
                                                static_cast<socklen_t>(name.size())) == 0;
        };
        // Without devices there is no loop to look for, so the probe is skipped.
        if (!instance.m_deviceAddresses.empty()) {
            // A connection that the routes would lead into the instance's
            // own device would come back to it, without end: asked of the
            // routing table first, by a datagram socket that sends nothing.
            asio::ip::udp::socket probe(socket.get_executor());
            if (!openPastDevices(instance, probe, asio::ip::udp::endpoint(endpoint.address(), endpoint.port())))
                return false;
        }
        error_code error;
        socket.open(endpoint.protocol(), error);
        if (error) return false;
        // Bound before the connect, as the route is chosen then. Failure refuses the connection
        // instead of letting it leave by another interface.
        if (!bindTo(socket.native_handle())) {
            socket.close(error);
            return false;
        }
        // A hop's hello, its answer and the stream headers are small writes
        // each waiting on the other side: without this every connection
        // waits a delayed acknowledgement (40 ms) before its first bytes.
        socket.set_option(tcp::no_delay(true), error);
        return true;
    }

    // Connects to the target itself or to the next hop. Each failure gives an empty result; for a
    // hop, success means that it has also reported its own side as connected.
    static awaitable<std::optional<Upstream>> dial(Instance& instance, const Outbound& outbound,
                                                   const std::string& host, std::uint16_t port) {
        const auto executor = co_await asio::this_coro::executor;
        tcp::socket socket(executor);
        error_code error;
        if (outbound.kind == Outbound::Kind::Block) co_return std::nullopt;
        if (outbound.kind == Outbound::Kind::Direct) {
            // The only place a name is looked up.
            tcp::resolver resolver(executor);
            const auto endpoints = co_await resolver.async_resolve(host, std::to_string(port), redirect(error));
            if (error) co_return std::nullopt;
            // Tries the resolved addresses in turn and takes the first that connects.
            for (const auto& entry : endpoints) {
                // A failed attempt leaves the socket open with its old protocol, and the next
                // candidate may be of the other address family.
                if (socket.is_open()) socket.close(error);
                if (!openFor(instance, socket, entry.endpoint())) continue;
                // A new deadline for each candidate: with three dead addresses the attempts can
                // take 3 x 10 = 30 seconds.
                Deadline deadline(socket, kHandshakeTime);
                co_await socket.async_connect(entry.endpoint(), redirect(error));
                if (!error) co_return std::optional<Upstream>(Upstream{std::move(socket), nullptr, nullptr});
            }
            co_return std::nullopt;
        }
        // A hop's server must be a numeric address; a name fails here and is not looked up.
        const asio::ip::address address = asio::ip::make_address(outbound.server, error);
        if (error) co_return std::nullopt;
        const tcp::endpoint hop(address, outbound.port);
        if (!openFor(instance, socket, hop)) co_return std::nullopt;
        // One limit of 10 seconds for the connect, the hello, the hop's answer and the stream
        // header together.
        Deadline deadline(socket, kHandshakeTime);
        co_await socket.async_connect(hop, redirect(error));
        if (error) co_return std::nullopt;
        // Must stay alive until finish(), because it holds the ephemeral secret behind the hello.
        ClientHandshake handshake;
        const std::vector<std::uint8_t> hello = handshake.hello(outbound, host, port, unixNow());
        if (hello.empty() || !co_await writeAll(socket, hello.data(), hello.size())) co_return std::nullopt;

        // The hop's ephemeral key, its stream's header and the first frame,
        // which holds one status byte.
        constexpr std::size_t kStatusFrame = 2 + 1 + kChunkSealBytes;
        // The three parts have a known total size, so one exact read takes the whole answer and
        // nothing of what may follow it.
        std::array<std::uint8_t, 32 + kChunkHeaderSize + kStatusFrame> answer{};
        Key hopEphemeral{};
        SessionKeys keys;
        const Wipe wipeUp{keys.clientToHop};
        const Wipe wipeDown{keys.hopToClient};
        auto opener = std::make_unique<ChunkOpener>();
        std::vector<std::uint8_t> status;
        bool final = false;
        const std::span<const std::uint8_t> bytes(answer);
        // Also fails when the hop closes without a word, which is what serveVless does with a
        // hello it refuses.
        if (!co_await readExact(socket, answer.data(), answer.size())) {
            refuse(instance, "outbound " + outbound.tag, "the hop gave no answer");
            co_return std::nullopt;
        }
        std::copy_n(answer.begin(), 32, hopEphemeral.begin());
        // The tests run from left to right and depend on it: finish() fills the keys, start()
        // needs a key and the header, and open() needs a started stream and a length that fits the
        // bytes read.
        if (!handshake.finish(hopEphemeral, keys) ||
            !opener->start(keys.hopToClient, bytes.subspan<32, kChunkHeaderSize>()) ||
            ChunkOpener::sealedSize(bytes.subspan<32 + kChunkHeaderSize, 2>()) != 1 + kChunkSealBytes ||
            !opener->open(bytes.subspan(32 + kChunkHeaderSize + 2), status, final) || status.size() != 1) {
            // Only the holder of the hop's private key can seal this frame.
            refuse(instance, "outbound " + outbound.tag, "the hop's answer did not authenticate");
            co_return std::nullopt;
        }
        // A hop that could not reach the target marks the status frame as final. A stream that has
        // ended cannot be used even if the status says connected.
        if (status[0] != kHelloConnected || final) co_return std::nullopt;
        auto sealer = std::make_unique<ChunkSealer>();
        const auto header = sealer->start(keys.clientToHop);
        // Sent once the status is known to be good; serveVless reads it right after sending its
        // answer.
        if (!co_await writeAll(socket, header.data(), header.size())) co_return std::nullopt;
        co_return std::optional<Upstream>(Upstream{std::move(socket), std::move(sealer), std::move(opener)});
    }

    // Ends a connection that failed: a reset, not an orderly end, so that a
    // cut or changed stream never looks complete on the far side.
    static void abort(End& from, End& to) {
        error_code ignored;
        // Closes both sides, so the pump of the other direction also stops: its pending operation
        // fails, and it comes through here again, where errors are ignored.
        for (End* end : {&from, &to}) {
            if (end->onAbort) end->onAbort();
            // With linger on and a time of zero, closing a TCP socket drops unsent data and sends
            // a reset instead of a normal end.
            end->socket.set_option(asio::socket_base::linger(true, 0), ignored);
            end->socket.close(ignored);
        }
    }

    // Carries one direction: chunks opened from `from` when it is a hop
    // link, sealed towards `to` when that is one.
    static awaitable<void> pump(Instance& instance, End from, End to, std::atomic<std::int64_t>& instanceTotal,
                                std::atomic<std::int64_t>& total) {
        // A fixed figure for the two buffers below, added here and subtracted after the loop. The
        // loop is left by break and not by co_return, so that the subtraction is reached.
        constexpr std::int64_t kBuffers = 2 * kMaxFrame;
        std::vector<std::uint8_t> chunk(kMaxChunk);
        std::vector<std::uint8_t> frame;
        frame.reserve(kMaxFrame);
        instance.m_bufferBytes += kBuffers;
        for (;;) {
            error_code error;
            bool final = false;
            // A hop link is read in two steps: two length bytes, then as many sealed bytes as they
            // announce.
            if (from.opener != nullptr) {
                std::array<std::uint8_t, 2> prefix{};
                co_await asio::async_read(from.socket, asio::buffer(prefix), redirect(error));
                std::size_t size = 0;
                if (!error) size = ChunkOpener::sealedSize(prefix);
                // A size of zero is not read further; it falls through to the refusal below.
                if (!error && size != 0) {
                    frame.resize(size);
                    co_await asio::async_read(from.socket, asio::buffer(frame), redirect(error));
                }
                // On a hop link the end must be announced by a final chunk. A bare end of stream
                // stays an error, so both sides are reset and the receiver does not take the data
                // as complete.
                if (error == asio::error::eof) {
                    refuse(instance, from.who, "the hop stream ended without its final chunk; closed");
                } else if (!error && (size == 0 || !from.opener->open(frame, chunk, final))) {
                    refuse(instance, from.who, "a hop chunk did not authenticate; closed");
                    // A local failure is turned into an error code so that it takes the same way
                    // out as a socket error, and nothing of the chunk is forwarded.
                    error = asio::error::access_denied;
                }
            } else {
                // Back to full size, because the previous turn cut the vector down to what it had
                // read.
                chunk.resize(kMaxChunk);
                const std::size_t got = co_await from.socket.async_read_some(asio::buffer(chunk), redirect(error));
                // On a plain connection the end of stream is the normal end. It becomes an empty
                // final chunk, which the sending part below can pass on.
                if (error == asio::error::eof) {
                    error = {};
                    final = true;
                    chunk.clear();
                } else {
                    chunk.resize(got);
                }
            }
            if (!error) {
                // Counted before the write, so a peer that has the bytes
                // also sees them in the totals.
                instanceTotal += static_cast<std::int64_t>(chunk.size());
                total += static_cast<std::int64_t>(chunk.size());
                // An empty chunk is still sealed when it is final, since the far hop needs that
                // frame to see an orderly end. An empty chunk that is not final sends nothing.
                if (to.sealer != nullptr && (!chunk.empty() || final)) {
                    frame.clear();
                    to.sealer->seal(chunk, final, frame);
                    co_await asio::async_write(to.socket, asio::buffer(frame), redirect(error));
                } else if (!chunk.empty()) {
                    co_await asio::async_write(to.socket, asio::buffer(chunk), redirect(error));
                }
            }
            if (error) {
                abort(from, to);
                break;
            }
            // Ends the sending side alone, so the other pump can go on: a client may finish its
            // request and still receive the response.
            if (final) {
                to.socket.shutdown(tcp::socket::shutdown_send, error);
                break;
            }
        }
        instance.m_bufferBytes -= kBuffers;
    }

    // Registers the connection, sends the bytes read ahead, runs both directions and takes the
    // record out again. The sockets stay owned by the caller.
    static awaitable<void> relay(Instance& instance, End client, End upstream, const std::string& inboundTag,
                                 const std::string& outboundTag, const std::string& host, std::uint16_t port,
                                 const std::string& early) {
        const std::shared_ptr<Instance::Connection> connection = instance.openConnection(inboundTag);
        connection->outbound = outboundTag;
        connection->host = host;
        connection->port = port;
        bool ok = true;
        // Bytes taken from the client before the relay began must go out ahead of what the pump
        // reads, or the stream would be out of order.
        if (!early.empty()) {
            instance.m_upload += static_cast<std::int64_t>(early.size());
            connection->upload += static_cast<std::int64_t>(early.size());
            const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(early.data()),
                                                      early.size());
            if (upstream.sealer != nullptr) {
                std::vector<std::uint8_t> frames;
                // A frame holds at most kMaxChunk bytes, so longer early data is split; the last
                // piece takes what is left. None is marked final, as the client may send more.
                for (std::size_t at = 0; at < bytes.size(); at += kMaxChunk)
                    upstream.sealer->seal(bytes.subspan(at, std::min(kMaxChunk, bytes.size() - at)), false, frames);
                ok = co_await writeAll(upstream.socket, frames.data(), frames.size());
            } else {
                ok = co_await writeAll(upstream.socket, bytes.data(), bytes.size());
            }
        }
        // If the early bytes could not be written the pumps are not started, but the record is
        // still removed below.
        if (ok) {
            // Waits for both directions. A pump handles its own errors and does not throw them
            // here, so one direction's end does not cancel the other.
            co_await (pump(instance, client, upstream, instance.m_upload, connection->upload) &&
                      pump(instance, upstream, client, instance.m_download, connection->download));
        }
        instance.closeConnection(connection);
    }

    // A socket pair: one end as the relay's client (a stream socket like
    // any other to it), the other for the device's side.
    static bool pair(const asio::any_io_executor& executor, tcp::socket& relayEnd, TunFlow::Side& deviceEnd) {
        int ends[2];
        // Non-blocking and closed on exec from the start, so no moment is left in which a child
        // process could inherit the descriptors.
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, ends) != 0) return false;
        error_code error;
        relayEnd = tcp::socket(executor);
        // Labelled as TCP although it is a local socket: asio records the protocol it is told, and
        // reading, writing and shutting down work alike. This lets relay() and pump() handle one
        // socket type.
        relayEnd.assign(tcp::v4(), ends[0], error);
        // Neither descriptor has an owner yet, so both are closed by hand.
        if (error) {
            ::close(ends[0]);
            ::close(ends[1]);
            return false;
        }
        deviceEnd = TunFlow::Side(executor);
        deviceEnd.assign(asio::local::stream_protocol(), ends[1], error);
        // By now relayEnd owns the first descriptor and closes it itself; closing it here too
        // could hit a descriptor reused elsewhere.
        if (error) {
            ::close(ends[1]);
            return false;
        }
        return true;
    }

    // Where a connection from a TUN device to `host` leaves: the first
    // route rule it meets, by its address or the name sniffed from it, else
    // the final outbound.
    static const Outbound* routeFromDevice(const Instance& instance, const std::string& inbound,
                                           const std::string& host, std::uint16_t port, std::string name) {
        PacketFacts facts;
        facts.connection = true;
        facts.inbound = inbound;
        facts.destinationPort = port;
        // May be empty, when sniffing is off or found nothing; the rules then have the address and
        // port to go by.
        facts.name = std::move(name);
        error_code error;
        const asio::ip::address_v4 address = asio::ip::make_address_v4(host, error);
        // Only IPv4 targets are routed; another form of address gives no outbound, and the flow is
        // reset.
        if (error) return nullptr;
        facts.destination = address.to_bytes();
        const PacketRule* rule = instance.m_config.packetRule(facts);
        if (rule != nullptr && rule->action == PacketRule::Action::Route) return instance.m_config.outbound(rule->outbound);
        // A matching rule with an action other than Route means no outbound. Unlike
        // routeFromMixed, the caller needs no reason, as the program just gets a reset.
        if (rule != nullptr) return nullptr;
        return instance.m_config.route(host);
    }

public:
    // A connection a program made into a TUN device, relayed through the
    // route's outbound as a mixed inbound's is.
    static awaitable<void> serveFlow(Instance& instance, std::shared_ptr<TunFlow> flow, const Inbound& inbound) {
        struct Release {
            std::atomic<int>& count;
            ~Release() { --count; }
        } release{instance.m_open}; // taken when lwIP accepted it
        const auto executor = co_await asio::this_coro::executor;
        tcp::socket relayEnd(executor);
        TunFlow::Side deviceEnd(executor);
        // The flow speaks to one end of the pair and the relay to the other, so the relay needs no
        // code of its own for devices.
        if (!pair(executor, relayEnd, deviceEnd)) {
            flow->reset();
            co_return;
        }
        // Started before the sniffing, because this coroutine is what carries the program's bytes
        // into the pair; otherwise sniff() would have nothing to read.
        asio::co_spawn(executor, flow->run(std::move(deviceEnd)), asio::detached);
        // Sniffed: the name the first bytes give, for the domain rules (the
        // connection still goes to the address).
        std::string early;
        std::string name;
        if (instance.m_config.sniff) name = co_await sniff(relayEnd, early);
        // The sniffed name serves the rules alone; the dial below still uses the flow's address.
        const Outbound* outbound = routeFromDevice(instance, inbound.tag, flow->host, flow->port, std::move(name));
        std::optional<Upstream> upstream;
        if (outbound != nullptr) upstream = co_await dial(instance, *outbound, flow->host, flow->port);
        if (!upstream) {
            // Refused, as a closed port would be: a reset to the program.
            flow->reset();
            co_return;
        }
        // The lambda holds a shared pointer, so the flow lives at least as long as this End and
        // its copies.
        End from{relayEnd, nullptr, nullptr, "inbound " + inbound.tag, [flow] { flow->reset(); }};
        End to{upstream->socket, upstream->sealer.get(), upstream->opener.get(), "outbound " + outbound->tag};
        co_await relay(instance, from, to, inbound.tag, outbound->tag, flow->host, flow->port, early);
    }

    // Reads a connection's first bytes (into `early`) for as long as they
    // may still name a host, at most kSniffTime and 4 KiB; the name or empty.
    static awaitable<std::string> sniff(tcp::socket& client, std::string& early) {
        const auto executor = co_await asio::this_coro::executor;
        // Set once for the whole loop, so several short reads share the 300 ms and do not each get
        // their own.
        asio::steady_timer deadline(executor, kSniffTime);
        std::array<char, 4096> chunk{};
        const auto bytes = [&early] {
            return std::span(reinterpret_cast<const std::uint8_t*>(early.data()), early.size());
        };
        // Each read asks for no more than what is left of 4096: with 1500 bytes held, it takes at
        // most 2596.
        while (early.size() < chunk.size() && sniffWantsMore(bytes())) {
            error_code readError, waitError;
            std::size_t got = 0;
            // Kept in a named variable, as the coroutine uses the lambda's captures while it is
            // suspended.
            auto read = [&]() -> awaitable<void> {
                got = co_await client.async_read_some(asio::buffer(chunk.data(), chunk.size() - early.size()),
                                                      redirect(readError));
            };
            // Whichever finishes first cancels the other. If the timer wins, `got` stays zero and
            // the loop ends with what has been collected.
            co_await (read() || deadline.async_wait(redirect(waitError)));
            early.append(chunk.data(), got);
            if (got == 0 || readError) break;
        }
        // Works on what has arrived, even after a timeout or an error. The bytes remain in
        // `early`, so relay() can still send them on.
        co_return sniffHost(bytes());
    }

    // The address of a DNS server's name, asked of its domain resolver:
    // plain DNS over UDP, past the instance's devices.
    static awaitable<std::optional<asio::ip::address>> resolveByResolver(Instance& instance, const DnsServer& server) {
        const DnsServer* resolver = instance.m_config.dnsServer(server.domainResolver);
        // Only a resolver spoken to over plain UDP is used; with another type or none, the lookup
        // fails.
        if (resolver == nullptr || resolver->type != "udp") co_return std::nullopt;
        error_code error;
        const asio::ip::address address = asio::ip::make_address(resolver->server, error);
        if (error) co_return std::nullopt;
        // A port of zero stands for "not set" and becomes 53, the usual DNS port.
        const asio::ip::udp::endpoint to(address, resolver->port != 0 ? resolver->port : 53);
        const auto executor = co_await asio::this_coro::executor;
        asio::ip::udp::socket socket(executor);
        if (!openPastDevices(instance, socket, to)) co_return std::nullopt;
        // A random 16-bit id, so that one query's reply differs from another's.
        const std::vector<std::uint8_t> query =
            dnsAddressQuery(server.server, static_cast<std::uint16_t>(::randombytes_uniform(0x10000)));
        // Reads the query back to get the question in the form that readDnsAddresses compares an
        // answer with.
        const std::optional<DnsQuestion> question = readDnsQuestion(query);
        if (!question) co_return std::nullopt;
        co_await socket.async_send(asio::buffer(query), redirect(error));
        if (error) co_return std::nullopt;
        std::vector<std::uint8_t> answer(4096);
        std::size_t got = 0;
        error_code readError, waitError;
        asio::steady_timer deadline(executor, kDnsTime);
        auto receive = [&]() -> awaitable<void> {
            got = co_await socket.async_receive(asio::buffer(answer), redirect(readError));
        };
        // Waits for one datagram, at most 5 seconds; the query is not repeated.
        co_await (receive() || deadline.async_wait(redirect(waitError)));
        if (got == 0 || readError) co_return std::nullopt;
        answer.resize(got);
        const auto addresses = readDnsAddresses(answer, *question);
        if (addresses.empty()) co_return std::nullopt;
        // The first address is used and the others are dropped, so there is no second try if it
        // does not respond.
        co_return asio::ip::address(asio::ip::address_v4(addresses.front()));
    }

    // A DNS query from a TUN device, answered by the instance's resolver:
    // DNS over HTTPS through the resolver's detour (its outbound), as a
    // relayed connection of the device's inbound. With "ipv4_only", AAAA
    // questions get an empty answer at once.
    static awaitable<void> answerDns(Instance& instance, TunInbound& tun, TunInbound::DnsQuery query) {
        // Gives back the place that the query callback in run() took, whichever way this coroutine
        // ends.
        struct Release {
            int& count;
            ~Release() { --count; }
        } release{instance.m_dnsQueries};
        const std::optional<DnsQuestion> question = readDnsQuestion(query.message);
        // Without a readable question no matching answer can be built, so the query is counted as
        // dropped and stays unanswered.
        if (!question) {
            ++instance.m_drops.other;
            co_return;
        }
        // A name the DNS rules refuse (a filter list's) gets no address.
        if (instance.m_config.dnsRefused(question->name)) {
            tun.answer(query, emptyDnsAnswer(query.message, *question, false));
            co_return;
        }
        if (instance.m_config.ipv4Only && question->type == kDnsTypeAaaa) {
            tun.answer(query, emptyDnsAnswer(query.message, *question, false));
            co_return;
        }
        const DnsServer* server = instance.m_config.dnsServer();
        if (server == nullptr || server->type != "https") {
            ++instance.m_drops.other;
            co_return;
        }
        Outbound direct;
        direct.tag = "direct";
        // The address of the local `direct` doubles as a mark for "no detour" and is compared
        // again below. A detour that names no outbound may leave this null, which the dial checks
        // for.
        const Outbound* outbound = server->detour.empty() ? &direct : instance.m_config.outbound(server->detour);
        const std::uint16_t port = server->port != 0 ? server->port : 443;
        const auto executor = co_await asio::this_coro::executor;
        // Through a hop the exit finds the name; directly, the server's
        // domain resolver does, as the system's resolver would be asked
        // through this very device.
        std::string target = server->server;
        error_code notNumeric;
        // Called for its error code alone, to learn whether the server is given as a name or as a
        // number.
        asio::ip::make_address(target, notNumeric);
        if (outbound == &direct && notNumeric && !server->domainResolver.empty()) {
            const std::optional<asio::ip::address> found = co_await resolveByResolver(instance, *server);
            // A failed lookup empties the target, which skips the dial and ends in the common drop
            // below.
            target = found ? found->to_string() : std::string();
        }
        std::optional<Upstream> upstream;
        if (outbound != nullptr && !target.empty()) upstream = co_await dial(instance, *outbound, target, port);
        tcp::socket relayEnd(executor);
        TunFlow::Side deviceEnd(executor);
        if (!upstream || !pair(executor, relayEnd, deviceEnd)) {
            ++instance.m_drops.other;
            co_return;
        }
        // From here the exchange takes one of the places that acceptLoop and the devices' accept
        // callback compare with kMaxConnections.
        ++instance.m_open;
        struct ReleaseOpen {
            std::atomic<int>& count;
            ~ReleaseOpen() { --count; }
        } releaseOpen{instance.m_open};
        End from{relayEnd, nullptr, nullptr, "inbound " + tun.inbound().tag};
        End to{upstream->socket, upstream->sealer.get(), upstream->opener.get(), "outbound " + outbound->tag};
        const std::string noEarlyBytes;
        std::optional<std::vector<std::uint8_t>> answer;
        // Started after the dial, so the 10 seconds cover the HTTPS exchange and not the
        // connecting.
        asio::steady_timer deadline(executor, kHandshakeTime);
        error_code timeError;
        auto exchange = [&]() -> awaitable<void> {
            // The server's configured name is passed on, not the resolved address, so the exchange
            // still knows whom it is talking to.
            answer = co_await dohExchange(std::move(deviceEnd), server->server, query.message);
            // The relay ends once the exchange has closed its end.
        };
        // The relay and the exchange run side by side, since each waits for bytes from the other.
        // If the timer ends first it cancels both, and `answer` stays empty.
        co_await ((relay(instance, from, to, tun.inbound().tag, outbound->tag, server->server, port, noEarlyBytes) &&
                   exchange()) ||
                  deadline.async_wait(redirect(timeError)));
        // An answer to some other question is dropped like a missing one, and the program is left
        // to ask again.
        if (!answer || !answersDnsQuestion(*answer, *question)) {
            ++instance.m_drops.other;
            co_return;
        }
        // Too long for one datagram: the program asks again over TCP.
        if (answer->size() + 28 > static_cast<std::size_t>(tun.inbound().mtu) || answer->size() > 65507)
            tun.answer(query, emptyDnsAnswer(query.message, *question, true));
        else
            tun.answer(query, *answer);
    }

private:
    // Answers one request and closes. The token is checked first, so without it the response is
    // 401 whatever the method or path.
    static awaitable<void> serveApi(Instance& instance, tcp::socket& socket) {
        std::string head;
        std::string rest;
        {
            Deadline deadline(socket, kHandshakeTime);
            if (!co_await readHead(socket, head, rest)) co_return;
        }
        const std::string_view text(head);
        const std::string_view line = text.substr(0, text.find("\r\n"));
        const std::size_t space = line.find(' ');
        const std::size_t second = line.find(' ', space + 1);
        const std::string_view method = line.substr(0, space);
        std::string_view target =
            space == std::string_view::npos ? std::string_view() : line.substr(space + 1, second - space - 1);
        // Cuts off the query string: "/connections?x=1" is compared as "/connections".
        target = target.substr(0, target.find('?'));

        std::string authorization;
        // `at` stands on the line break before each header. The head ends in a blank line, so the
        // walk stops when just that last line break is left.
        for (std::size_t at = text.find("\r\n"); at != std::string_view::npos && at + 2 < text.size();) {
            const std::size_t end = text.find("\r\n", at + 2);
            const std::string_view header = text.substr(at + 2, end - at - 2);
            // Moved on before the tests below, because their `continue` would otherwise look at
            // the same header again.
            at = end;
            const std::size_t colon = header.find(':');
            // Header names are compared in lower case because HTTP treats them as
            // case-insensitive.
            if (colon == std::string_view::npos || lower(header.substr(0, colon)) != "authorization") continue;
            std::string_view value = header.substr(colon + 1);
            while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
            while (!value.empty() && value.back() == ' ') value.remove_suffix(1);
            authorization.assign(value);
        }
        const std::string expected = "Bearer " + instance.m_config.secret;
        // The lengths are compared first because sodium_memcmp reads the same number of bytes from
        // both. It takes the same time wherever the first difference lies.
        const bool authorised = authorization.size() == expected.size() &&
                                ::sodium_memcmp(authorization.data(), expected.data(), expected.size()) == 0;

        std::string status = "200 OK";
        std::string body;
        if (!authorised) {
            status = "401 Unauthorized";
            body = R"({"message":"Unauthorized"})";
        } else if (method != "GET") {
            status = "405 Method Not Allowed";
            body = R"({"message":"Method not allowed"})";
        } else if (target != "/connections") {
            status = "404 Not Found";
            body = R"({"message":"Not found"})";
        } else {
            body = instance.connectionsReport();
        }
        const std::string response = "HTTP/1.1 " + status +
                                     "\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: " +
                                     std::to_string(body.size()) + "\r\n\r\n" + body;
        co_await writeAll(socket, response.data(), response.size());
        error_code ignored;
        socket.shutdown(tcp::socket::shutdown_both, ignored);
    }
};

// Only stores the configuration; sockets and devices are opened in run().
Instance::Instance(CoreConfig config) : m_config(std::move(config)) {}

Instance::~Instance() = default;

namespace {

// Listens on `address`; "::" falls back to 0.0.0.0 on a host without IPv6.
error_code listenOn(tcp::acceptor& acceptor, const std::string& address, std::uint16_t port) {
    error_code error;
    const asio::ip::address ip = asio::ip::make_address(address, error);
    if (error) return error;
    const auto attempt = [&](const asio::ip::address& at) {
        error_code failure;
        // A second attempt needs a closed acceptor, as the first may have failed after opening it.
        if (acceptor.is_open()) acceptor.close(failure);
        const tcp::endpoint endpoint(at, port);
        acceptor.open(endpoint.protocol(), failure);
        // Lets a listener on "::" take IPv4 clients too; they then appear with mapped addresses,
        // which AddressSlot and peerBytes turn back.
        if (!failure && at.is_v6()) acceptor.set_option(asio::ip::v6_only(false), failure);
        // Must come before bind to have an effect; it allows a restart while old connections of
        // the port are still winding down.
        if (!failure) acceptor.set_option(tcp::acceptor::reuse_address(true), failure);
        if (!failure) acceptor.bind(endpoint, failure);
        if (!failure) acceptor.listen(asio::socket_base::max_listen_connections, failure);
        return failure;
    };
    error = attempt(ip);
    // Falls back for "::" alone, and just for the two errors that mean IPv6 is missing. A port
    // already in use is reported as it is.
    if (error && ip.is_v6() && ip.to_v6().is_unspecified() &&
        (error == asio::error::address_family_not_supported || error.value() == EADDRNOTAVAIL))
        error = attempt(asio::ip::address_v4::any());
    return error;
}

} // namespace

// Blocks until the instance stops. It returns -1 if the instance was run or stopped before and
// otherwise 0, even when binding failed; waitStarted() is what reports that failure.
int Instance::run() {
    asio::io_context io(1);
    {
        std::lock_guard lock(m_mutex);
        if (m_state != State::Created) return -1;
        m_state = State::Binding;
        // From here stop() can reach the loop. The pointer is cleared again under the same lock
        // before the loop is destroyed.
        m_io = &io;
    }
    // Declared after the loop, so the listeners close before the loop's
    // pending handlers (and the connections they own) are destroyed.
    std::vector<std::unique_ptr<tcp::acceptor>> acceptors;
    // Turns false at the first failure; the steps after it are then skipped and the loop is not
    // run.
    bool bound = true;
    const auto open = [&](const std::string& address, std::uint16_t port, const Inbound* inbound) {
        auto acceptor = std::make_unique<tcp::acceptor>(io);
        if (const error_code failure = listenOn(*acceptor, address, port)) {
            std::fprintf(stderr, "tarvel-vpn-core: listening on %s port %u: %s\n", address.c_str(), unsigned(port),
                         failure.message().c_str());
            bound = false;
            return;
        }
        // The coroutine keeps a reference to the acceptor. It lives behind a unique_ptr, so it
        // does not move when the vector grows.
        asio::co_spawn(io, Session::acceptLoop(*this, *acceptor, inbound), asio::detached);
        acceptors.push_back(std::move(acceptor));
    };
    // The API listens on the loopback address only, whatever the inbounds use, and comes first.
    open("127.0.0.1", m_config.apiPort, nullptr);
    for (const Inbound& inbound : m_config.inbounds) {
        if (bound && inbound.kind != Inbound::Kind::Tun) open(inbound.listen, inbound.port, &inbound);
    }
    // Stopped (their routes gone) before the loop's handlers are destroyed.
    std::vector<std::unique_ptr<TunInbound>> tuns;
    const bool routed = std::any_of(m_config.inbounds.begin(), m_config.inbounds.end(), [](const Inbound& inbound) {
        return inbound.kind == Inbound::Kind::Tun && inbound.autoRoute;
    });
    // Read before the devices' routes exist.
    if (routed && m_config.autoDetectInterface) m_bindInterface = TunDevice::defaultInterface();
    for (const Inbound& inbound : m_config.inbounds) {
        if (!bound || inbound.kind != Inbound::Kind::Tun) continue;
        auto tun = std::make_unique<TunInbound>(io, inbound, m_config, m_drops);
        // Stays valid after the unique_ptr is moved into `tuns`, because the device itself does
        // not move.
        TunInbound* device = tun.get();
        const std::string failure = tun->start(
            [this, &io, &inbound](std::shared_ptr<TunFlow> flow) {
                asio::co_spawn(io, Session::serveFlow(*this, std::move(flow), inbound), asio::detached);
            },
            [this, &io, device](TunInbound::DnsQuery query) {
                // Over the limit the query is dropped and counted, with no answer to the program.
                if (m_dnsQueries >= kMaxDnsQueries) {
                    ++m_drops.other;
                    return;
                }
                ++m_dnsQueries;
                asio::co_spawn(io, Session::answerDns(*this, *device, std::move(query)), asio::detached);
            },
            [this] {
                // Asked before a flow is accepted: true also takes the place, which serveFlow
                // gives back when it ends.
                if (m_open.load() >= kMaxConnections) return false;
                ++m_open;
                return true;
            });
        if (!failure.empty()) {
            std::fprintf(stderr, "tarvel-vpn-core: inbound %s: %s\n", inbound.tag.c_str(), failure.c_str());
            bound = false;
            break;
        }
        asio::co_spawn(io, device->readLoop(), asio::detached);
        // Remembers the devices' own addresses, which openPastDevices compares with the source
        // address the kernel picks.
        for (const std::optional<Cidr>& range : {inbound.address4, inbound.address6}) {
            if (!range) continue;
            if (range->v6) {
                asio::ip::address_v6::bytes_type bytes;
                std::copy(range->bytes.begin(), range->bytes.end(), bytes.begin());
                m_deviceAddresses.emplace_back(asio::ip::address_v6(bytes));
            } else {
                m_deviceAddresses.emplace_back(asio::ip::address_v4(
                    asio::ip::address_v4::bytes_type{range->bytes[0], range->bytes[1], range->bytes[2], range->bytes[3]}));
            }
        }
        tuns.push_back(std::move(tun));
    }
    {
        std::lock_guard lock(m_mutex);
        // stop() may have been called while binding and have set Stopped. Up is set only from
        // Binding, so that stop is not overwritten.
        if (!bound) m_state = State::Failed;
        else if (m_state == State::Binding) m_state = State::Up;
    }
    m_changed.notify_all();
    // If stop() has already stopped the loop, this returns at once.
    if (bound) io.run();
    for (auto& tun : tuns) tun->stop();
    tuns.clear();
    for (auto& acceptor : acceptors) {
        error_code ignored;
        acceptor->close(ignored);
    }
    acceptors.clear();
    {
        std::lock_guard lock(m_mutex);
        // Cleared under the lock that stop() takes, so stop() either finds a live loop or none.
        m_io = nullptr;
        // Failed is kept, so that a later waitStarted() still reports 2 rather than 3.
        if (m_state != State::Failed) m_state = State::Stopped;
    }
    m_changed.notify_all();
    return 0;
}

int Instance::waitStarted(int timeoutMs) {
    std::unique_lock lock(m_mutex);
    // A negative timeout counts as zero and just looks at the state. The predicate also covers
    // wake-ups without cause and a change made before the wait began.
    m_changed.wait_for(lock, std::chrono::milliseconds(std::max(timeoutMs, 0)), [this] {
        return m_state == State::Up || m_state == State::Failed || m_state == State::Stopped;
    });
    switch (m_state) {
    case State::Up: return 1;
    case State::Failed: return 2;
    case State::Stopped: return 3;
    // Still created or binding when the time ran out.
    default: return 0;
    }
}

// May be called from another thread, and before run(): the state then becomes Stopped and a later
// run() returns -1. It does not wait for run() to finish.
void Instance::stop() {
    {
        std::lock_guard lock(m_mutex);
        if (m_io != nullptr) m_io->stop();
        if (m_state != State::Failed) m_state = State::Stopped;
    }
    m_changed.notify_all();
}

// The table and the relay share the record, so it stays valid for the relay whatever happens to
// the table's entry.
std::shared_ptr<Instance::Connection> Instance::openConnection(const std::string& inbound) {
    auto connection = std::make_shared<Connection>();
    connection->inbound = inbound;
    connection->startMs = nowMs();
    std::lock_guard lock(m_connectionsMutex);
    // The numbers only grow, so an id is not reused for a later connection.
    m_connections.emplace(m_nextConnection++, connection);
    return connection;
}

void Instance::closeConnection(const std::shared_ptr<Connection>& connection) {
    std::lock_guard lock(m_connectionsMutex);
    // Compares pointers, as the record does not know its own number; this walks the whole table.
    std::erase_if(m_connections, [&](const auto& entry) { return entry.second == connection; });
}

// The totals come from the instance's own counters, so they include connections that have closed,
// while the list shows those still open.
std::string Instance::connectionsReport() {
    boost::json::array connections;
    {
        // Held while the table is copied into JSON values, and released before the text is
        // produced.
        std::lock_guard lock(m_connectionsMutex);
        for (const auto& [id, connection] : m_connections) {
            connections.push_back(boost::json::object{
                {"id", std::to_string(id)},
                {"metadata",
                 boost::json::object{{"network", "tcp"},
                                     {"host", connection->host},
                                     {"destinationPort", std::to_string(connection->port)},
                                     {"inbound", connection->inbound}}},
                {"upload", connection->upload.load()},
                {"download", connection->download.load()},
                {"start", connection->startMs},
                {"chains", boost::json::array{boost::json::value(connection->outbound)}},
            });
        }
    }
    return boost::json::serialize(boost::json::object{
        {"downloadTotal", m_download.load()},
        {"uploadTotal", m_upload.load()},
        {"memory", m_bufferBytes.load()},
        {"connections", std::move(connections)},
        {"dropped", boost::json::object{{"ipv6", m_drops.ipv6.load()},
                                         {"udp", m_drops.udp.load()},
                                         {"rejected", m_drops.rejected.load()},
                                         {"other", m_drops.other.load()}}},
    });
}

} // namespace tarvel::standin
