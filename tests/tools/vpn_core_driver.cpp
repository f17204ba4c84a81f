// Runs VPN core instances through the in-process backend, driven by lines on
// standard input, for tests and benchmarks that place one driver in each
// network namespace of a chain. The core is the one TARVEL_VPN_CORE names.
//
//   start <document file>   -> "STARTED <id>" or "FAILED <error>"
//   stop <id>               -> "STOPPED <id>" or "FAILED <error>"
//
// With --echo <port> it serves a TCP echo on every address instead, and
// with --sink <port> a TCP server that reads everything and answers with the
// byte count, as an eight-byte big-endian number, once the client has shut
// down its side, and with --copy <port> <address> <target port> a plain TCP
// relay to the target (the yardstick of relay benchmarks), with --source
// <port> a TCP server that reads an eight-byte big-endian count and sends
// that many bytes, and with --peer
// <port> a TCP server that answers each connection with the address it came
// from, as text, and ends it. The core's refusal lines (its standard error) come out on
// standard output as well. End of input stops everything and ends the
// program.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "engine/singbox_inprocess_backend.h"

#include "support/file_text.h"

namespace {

int listenAny(int port) {
    const int server = ::socket(AF_INET6, SOCK_STREAM, 0);
    const int on = 1, off = 0;
    ::setsockopt(server, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    ::setsockopt(server, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof off);
    sockaddr_in6 address{};
    address.sin6_family = AF_INET6;
    address.sin6_port = htons(static_cast<std::uint16_t>(port));
    address.sin6_addr = in6addr_any;
    if (::bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(server, 64) != 0)
        return -1;
    return server;
}

void serveEach(int server, void (*body)(int)) {
    for (;;) {
        const int client = ::accept(server, nullptr, nullptr);
        if (client < 0) return;
        std::thread([client, body] {
            body(client);
            ::close(client);
        }).detach();
    }
}

// Copies `from` into `to` until `from` ends or `to` fails; true at an end.
bool copyAll(int from, int to) {
    char buffer[65536];
    for (ssize_t got; (got = ::read(from, buffer, sizeof buffer)) > 0;) {
        for (ssize_t done = 0; done < got;) {
            const ssize_t wrote = ::write(to, buffer + done, static_cast<std::size_t>(got - done));
            if (wrote <= 0) return false;
            done += wrote;
        }
    }
    return true;
}

void echo(int client) { copyAll(client, client); }

void sink(int client) {
    char buffer[65536];
    std::uint64_t total = 0;
    for (ssize_t got; (got = ::read(client, buffer, sizeof buffer)) > 0;) total += static_cast<std::uint64_t>(got);
    unsigned char answer[8];
    for (int i = 0; i < 8; ++i) answer[i] = static_cast<unsigned char>(total >> (56 - 8 * i));
    [[maybe_unused]] const ssize_t wrote = ::write(client, answer, sizeof answer);
}

void source(int client) {
    unsigned char count[8];
    for (std::size_t got = 0; got < sizeof count;) {
        const ssize_t read = ::read(client, count + got, sizeof count - got);
        if (read <= 0) return;
        got += static_cast<std::size_t>(read);
    }
    std::uint64_t left = 0;
    for (const unsigned char byte : count) left = (left << 8) | byte;
    static const std::string chunk(1 << 16, 'x');
    while (left > 0) {
        const ssize_t wrote = ::write(client, chunk.data(), std::min<std::uint64_t>(left, chunk.size()));
        if (wrote <= 0) return;
        left -= static_cast<std::uint64_t>(wrote);
    }
}

void peer(int client) {
    sockaddr_in6 from{};
    socklen_t size = sizeof from;
    char text[INET6_ADDRSTRLEN] = {};
    if (::getpeername(client, reinterpret_cast<sockaddr*>(&from), &size) != 0) return;
    std::string address = ::inet_ntop(AF_INET6, &from.sin6_addr, text, sizeof text) ? text : "";
    // An IPv4 client of the dual-stack listener.
    if (address.rfind("::ffff:", 0) == 0) address = address.substr(7);
    [[maybe_unused]] const ssize_t wrote = ::write(client, address.data(), address.size());
    // Ended in order: what the client sent is read, so no reset can
    // overtake the answer.
    ::shutdown(client, SHUT_WR);
    char ignored[4096];
    while (::read(client, ignored, sizeof ignored) > 0) {
    }
}

// Copies one direction until its end, then passes the end on.
void copyOneWay(int from, int to) {
    if (copyAll(from, to)) ::shutdown(to, SHUT_WR);
}

std::string copyAddress;
int copyPort = 0;

void copyRelay(int client) {
    const int upstream = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_port = htons(static_cast<std::uint16_t>(copyPort));
    ::inet_pton(AF_INET, copyAddress.c_str(), &target.sin_addr);
    if (::connect(upstream, reinterpret_cast<sockaddr*>(&target), sizeof target) == 0) {
        std::thread back(copyOneWay, upstream, client);
        copyOneWay(client, upstream);
        back.join();
    }
    ::close(upstream);
}

int serveServer(const std::string& mode, int port) {
    const int server = listenAny(port);
    if (server < 0) {
        std::cout << "FAILED listen " << port << ": " << std::strerror(errno) << std::endl;
        return 1;
    }
    void (*body)(int) = mode == "--echo" ? echo : mode == "--sink" ? sink : mode == "--peer" ? peer
                                                                  : mode == "--source" ? source : copyRelay;
    std::thread([server, body] { serveEach(server, body); }).detach();
    std::cout << "LISTENING " << port << std::endl;
    std::string line;
    while (std::getline(std::cin, line)) {
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    ::dup2(STDOUT_FILENO, STDERR_FILENO);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (argc == 3 &&
        (std::string(argv[1]) == "--echo" || std::string(argv[1]) == "--sink" || std::string(argv[1]) == "--peer" ||
         std::string(argv[1]) == "--source"))
        return serveServer(argv[1], std::stoi(argv[2]));
    if (argc == 5 && std::string(argv[1]) == "--copy") {
        copyAddress = argv[3];
        copyPort = std::stoi(argv[4]);
        return serveServer(argv[1], std::stoi(argv[2]));
    }

    std::unique_ptr<tarvel::vpn::SingBoxInProcessBackend> backend;
    try {
        backend = std::make_unique<tarvel::vpn::SingBoxInProcessBackend>();
    } catch (const std::exception& error) {
        std::cout << "FAILED " << error.what() << std::endl;
        return 1;
    }
    std::cout << "READY" << std::endl;
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string command, argument;
        words >> command >> argument;
        if (command == "start") {
            const auto result = backend->start(test_support::file_text(argument));
            if (result.ok) std::cout << "STARTED " << result.instanceId << std::endl;
            else std::cout << "FAILED " << result.instanceId << " " << result.error << std::endl;
        } else if (command == "stop") {
            const auto result = backend->stop(std::stoi(argument));
            if (result.ok) std::cout << "STOPPED " << argument << std::endl;
            else std::cout << "FAILED " << result.error << std::endl;
        }
    }
    backend->stopAll();
    return 0;
}
