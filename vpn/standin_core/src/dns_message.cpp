#include "dns_message.h"

#include <array>

namespace tarvel::standin {

namespace {

constexpr std::size_t kHeader = 12;

std::uint16_t word(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>((bytes[at] << 8) | bytes[at + 1]);
}

} // namespace

std::optional<DnsQuestion> readDnsQuestion(std::span<const std::uint8_t> query) {
    if (query.size() < kHeader + 5) return std::nullopt;
    const bool isAnswer = (query[2] & 0x80) != 0;
    if (isAnswer || word(query, 4) != 1) return std::nullopt;
    std::size_t at = kHeader;
    std::size_t nameLength = 0;
    for (;;) {
        if (at >= query.size()) return std::nullopt;
        const std::uint8_t label = query[at];
        if (label == 0) break;
        // Queries name their question in full, never by pointer.
        if (label > 63) return std::nullopt;
        nameLength += label + 1u;
        if (nameLength > 255) return std::nullopt;
        at += label + 1u;
    }
    ++at;
    if (at + 4 > query.size()) return std::nullopt;
    return DnsQuestion{word(query, 0), word(query, at), at + 4};
}

std::vector<std::uint8_t> emptyDnsAnswer(std::span<const std::uint8_t> query, const DnsQuestion& question,
                                         bool truncated) {
    if (question.end < kHeader || question.end > query.size()) return {};
    // QR, the query's opcode and RD; RA; no error; one question, no records.
    const std::array<std::uint8_t, kHeader> header{
        query[0], query[1], static_cast<std::uint8_t>(0x80 | (query[2] & 0x79) | (truncated ? 0x02 : 0)), 0x80, 0, 1,
        0,        0,        0,                                                                            0,    0, 0};
    std::vector<std::uint8_t> answer(header.begin(), header.end());
    answer.insert(answer.end(), query.begin() + kHeader, query.begin() + static_cast<std::ptrdiff_t>(question.end));
    return answer;
}

bool answersDnsQuestion(std::span<const std::uint8_t> answer, const DnsQuestion& question) {
    return answer.size() >= kHeader && word(answer, 0) == question.id && (answer[2] & 0x80) != 0;
}

} // namespace tarvel::standin
