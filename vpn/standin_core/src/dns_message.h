#pragma once

// The little of a DNS message the TUN inbound reads: a query's one
// question, and the answers it makes itself.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarvel::standin {

struct DnsQuestion {
    std::uint16_t id = 0;
    std::uint16_t type = 0;
    std::size_t end = 0; // where the question ends in the query
    std::string name;    // its labels joined by dots, as asked
};

inline constexpr std::uint16_t kDnsTypeAaaa = 28;

// A query (not an answer) with exactly one question; nothing otherwise.
std::optional<DnsQuestion> readDnsQuestion(std::span<const std::uint8_t> query);
// An answer with no records to the query (`truncated`: with the TC bit,
// which asks the program to ask again over TCP).
std::vector<std::uint8_t> emptyDnsAnswer(std::span<const std::uint8_t> query, const DnsQuestion& question,
                                         bool truncated);
// A query for the IPv4 addresses of `name` (at most 253 characters of
// labels up to 63); empty when the name cannot be asked.
std::vector<std::uint8_t> dnsAddressQuery(std::string_view name, std::uint16_t id);
// The A records of an answer to `question`, in their order.
std::vector<std::array<std::uint8_t, 4>> readDnsAddresses(std::span<const std::uint8_t> answer,
                                                          const DnsQuestion& question);
// An answer to the question: the same id, the answer bit set.
bool answersDnsQuestion(std::span<const std::uint8_t> answer, const DnsQuestion& question);

} // namespace tarvel::standin
