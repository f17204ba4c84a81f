/*
 * Reads and writes DNS messages as raw bytes and keeps no state between calls. readDnsQuestion
 * turns a query into a DnsQuestion, whose end offset the answer functions rely on: emptyDnsAnswer
 * copies the query's bytes up to it, and readDnsAddresses starts walking the records there.
 * dnsAddressQuery goes the other way, from a name to a query. Malformed input ends in an empty or
 * shortened result.
 */
#include "dns_message.h"

#include <algorithm>
#include <array>

namespace tarvel::standin {

namespace {

constexpr std::size_t kHeader = 12;

// Big-endian, as DNS sends its numbers: bytes 0x01 0x02 give 258. The caller must have checked
// that at + 1 lies inside the span.
std::uint16_t word(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>((bytes[at] << 8) | bytes[at + 1]);
}

} // namespace

std::optional<DnsQuestion> readDnsQuestion(std::span<const std::uint8_t> query) {
    // The shortest question takes 5 bytes: the root's zero, two of type, two of class. The check
    // also keeps the header reads below in range.
    if (query.size() < kHeader + 5) return std::nullopt;
    const bool isAnswer = (query[2] & 0x80) != 0;
    if (isAnswer || word(query, 4) != 1) return std::nullopt;
    std::size_t at = kHeader;
    std::size_t nameLength = 0;
    std::string name;
    for (;;) {
        if (at >= query.size()) return std::nullopt;
        const std::uint8_t label = query[at];
        if (label == 0) break;
        // Queries name their question in full, never by pointer.
        if (label > 63) return std::nullopt;
        nameLength += label + 1u;
        if (nameLength > 255 || at + 1u + label > query.size()) return std::nullopt;
        if (!name.empty()) name += '.';
        name.append(reinterpret_cast<const char*>(query.data() + at + 1), label);
        at += label + 1u;
    }
    ++at;
    if (at + 4 > query.size()) return std::nullopt;
    return DnsQuestion{word(query, 0), word(query, at), at + 4, std::move(name)};
}

std::vector<std::uint8_t> emptyDnsAnswer(std::span<const std::uint8_t> query, const DnsQuestion& question,
                                         bool truncated) {
    // An end within these bounds also proves that the header bytes read below exist.
    if (question.end < kHeader || question.end > query.size()) return {};
    // QR, the query's opcode and RD; RA; no error; one question, no records.
    const std::array<std::uint8_t, kHeader> header{
        query[0], query[1], static_cast<std::uint8_t>(0x80 | (query[2] & 0x79) | (truncated ? 0x02 : 0)), 0x80, 0, 1,
        0,        0,        0,                                                                            0,    0, 0};
    std::vector<std::uint8_t> answer(header.begin(), header.end());
    answer.insert(answer.end(), query.begin() + kHeader, query.begin() + static_cast<std::ptrdiff_t>(question.end));
    return answer;
}

std::vector<std::uint8_t> dnsAddressQuery(std::string_view name, std::uint16_t id) {
    if (name.empty() || name.size() > 253) return {};
    std::vector<std::uint8_t> query{static_cast<std::uint8_t>(id >> 8), static_cast<std::uint8_t>(id), 0x01, 0x00, 0, 1,
                                    0, 0, 0, 0, 0, 0};
    // For example.com (size 11) start goes 0, 8, 12 and the loop ends. Running while start equals
    // the size lets a trailing dot show up as an empty label, which is refused, as are leading and
    // doubled dots.
    for (std::size_t start = 0; start <= name.size();) {
        const std::size_t dot = std::min(name.find('.', start), name.size());
        const std::size_t length = dot - start;
        if (length == 0 || length > 63) return {};
        query.push_back(static_cast<std::uint8_t>(length));
        query.insert(query.end(), name.begin() + static_cast<std::ptrdiff_t>(start),
                     name.begin() + static_cast<std::ptrdiff_t>(dot));
        start = dot + 1;
    }
    query.insert(query.end(), {0, 0, 1, 0, 1}); // the root; type A, class IN
    return query;
}

std::vector<std::array<std::uint8_t, 4>> readDnsAddresses(std::span<const std::uint8_t> answer,
                                                          const DnsQuestion& question) {
    std::vector<std::array<std::uint8_t, 4>> addresses;
    // answersDnsQuestion comes first because it proves the 12 header bytes that the response code
    // and record count are read from.
    if (!answersDnsQuestion(answer, question) || (answer[3] & 0x0f) != 0 || answer.size() < question.end) return {};
    const std::size_t count = word(answer, 6);
    std::size_t at = question.end;
    for (std::size_t i = 0; i < count; ++i) {
        // The owner name: labels, ended by the root or by a pointer.
        for (;;) {
            if (at >= answer.size()) return addresses;
            const std::uint8_t label = answer[at];
            if (label == 0) {
                ++at;
                break;
            }
            if ((label & 0xc0) == 0xc0) {
                at += 2;
                break;
            }
            if (label > 63) return addresses;
            at += label + 1u;
        }
        // Type, class, TTL and data length take 10 bytes, the length being the last two. A record
        // cut short ends the walk, keeping the addresses found so far.
        if (at + 10 > answer.size()) return addresses;
        const std::uint16_t type = word(answer, at);
        const std::size_t length = word(answer, at + 8);
        at += 10;
        if (at + length > answer.size()) return addresses;
        // Other records, such as a CNAME ahead of the addresses, are stepped over by their length.
        if (type == 1 && length == 4) addresses.push_back({answer[at], answer[at + 1], answer[at + 2], answer[at + 3]});
        at += length;
    }
    return addresses;
}

bool answersDnsQuestion(std::span<const std::uint8_t> answer, const DnsQuestion& question) {
    return answer.size() >= kHeader && word(answer, 0) == question.id && (answer[2] & 0x80) != 0;
}

} // namespace tarvel::standin
