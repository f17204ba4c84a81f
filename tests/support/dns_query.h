/*
 * Builds a one-question DNS message, sends it in a single UDP datagram and parses the one datagram
 * that comes back. The parser steps over the question by the length of the query it sent, then
 * walks the answer records and keeps the IPv4 addresses. Multi-byte fields are put together by
 * hand in network byte order.
 */
#pragma once

// A plain DNS query over UDP, as a program with no proxy settings sends
// one: one question, one answer awaited for a few seconds.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace test_support {

struct DnsReply {
    // An error reply is still a reply: rcode is then non-zero, for example 3 for a name that does
    // not exist.
    int rcode = -1;
    // The count the header states; it can exceed addresses.size(), as a CNAME record counts too.
    int answers = 0;
    std::vector<std::string> addresses; // the A records
};

// Expects a name without a trailing dot, its labels at most 63 bytes each, the format's limit.
inline std::vector<std::uint8_t> dns_query_message(const std::string& name, std::uint16_t type, std::uint16_t id) {
    // The header: id, the flags with only "recursion desired" set, then four counts, of which only
    // the questions' is 1.
    std::vector<std::uint8_t> message{static_cast<std::uint8_t>(id >> 8), static_cast<std::uint8_t>(id), 0x01, 0x00,
                                      0, 1, 0, 0, 0, 0, 0, 0};
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t dot = name.find('.', start);
        const std::string label = name.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        // Each label follows its length: "a.bc" becomes 1 a 2 b c, and the zero byte after the
        // loop ends the name.
        message.push_back(static_cast<std::uint8_t>(label.size()));
        message.insert(message.end(), label.begin(), label.end());
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    message.push_back(0);
    // The record type, then class 1 (Internet), high byte first.
    for (const std::uint16_t value : {type, std::uint16_t{1}}) {
        message.push_back(static_cast<std::uint8_t>(value >> 8));
        message.push_back(static_cast<std::uint8_t>(value));
    }
    return message;
}

// Asks `server`:53 (IPv4) for `name`; nothing when no answer came.
inline std::optional<DnsReply> dns_ask(const std::string& server, const std::string& name, std::uint16_t type) {
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return std::nullopt;
    // recv gives up after five seconds with -1, which the size check below turns into no answer.
    timeval limit{5, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(53);
    ::inet_pton(AF_INET, server.c_str(), &to.sin_addr);
    const std::uint16_t id = 0x4d2f;
    const std::vector<std::uint8_t> query = dns_query_message(name, type, id);
    std::vector<std::uint8_t> answer(4096);
    ssize_t got = -1;
    if (::sendto(fd, query.data(), query.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to) ==
        static_cast<ssize_t>(query.size()))
        got = ::recv(fd, answer.data(), answer.size(), 0);
    ::close(fd);
    // Fewer than 12 bytes is no whole header. A datagram with another id is not waited past; it
    // too counts as no answer.
    if (got < 12 || ((answer[0] << 8) | answer[1]) != id) return std::nullopt;
    answer.resize(static_cast<std::size_t>(got));
    DnsReply reply;
    reply.rcode = answer[3] & 0x0f;
    reply.answers = (answer[6] << 8) | answer[7];
    // Past the question (as sent), then each record: name (a pointer here),
    // type, class, TTL, length, data.
    std::size_t at = query.size();
    for (int i = 0; i < reply.answers && at + 12 <= answer.size(); ++i) {
        if ((answer[at] & 0xc0) == 0xc0) at += 2;
        else while (at < answer.size() && answer[at] != 0) at += answer[at] + 1u;
        // Type, class, TTL and length take 2 + 2 + 4 + 2 = 10 bytes, so the length stands at
        // offset 8.
        if (at + 10 > answer.size()) break;
        const int recordType = (answer[at] << 8) | answer[at + 1];
        const std::size_t length = static_cast<std::size_t>((answer[at + 8] << 8) | answer[at + 9]);
        at += 10;
        // A record cut short ends the walk; addresses found before it are kept.
        if (at + length > answer.size()) break;
        if (recordType == 1 && length == 4) {
            char text[INET_ADDRSTRLEN];
            ::inet_ntop(AF_INET, answer.data() + at, text, sizeof text);
            reply.addresses.emplace_back(text);
        }
        at += length;
    }
    return reply;
}

} // namespace test_support
