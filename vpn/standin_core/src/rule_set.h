#pragma once

// A binary rule set ("SRS" files) as the stand-in reads it: the host names,
// name suffixes, name keywords and address ranges its rules list, so that a
// route or DNS rule naming the set can refuse what the set names.
//
// Layout: "SRS", a version byte (1..127), then a zlib stream holding a
// uvarint count of rules. A rule is a type byte (0 plain, 1 logical). A
// plain rule is a run of items, each a type byte and its value, ended by the
// byte 0xff and an invert byte. A logical rule is a mode byte (0 all, 1 any),
// a uvarint count of rules, those rules and an invert byte. Values: a list
// is a uvarint count and its entries; a string a uvarint length and its
// bytes; a number two bytes, big-endian. Names (item 2) are a trie of the
// reversed names, in level order: a version byte, a set version byte, then
// three lists: leaf bits and child bits (64-bit words, big-endian, bit i
// of word i/64 from the low end; a 0 child bit is an edge, a 1 ends a node)
// and the edge labels (bytes). A name, read back from its reversed key,
// that begins "\r." or "\n." names the subdomains of the rest; one that
// begins "\r" or "\n" otherwise names the rest and its subdomains; any
// other names itself. Address ranges (items 5, 6) are a version byte (1), a 64-bit
// big-endian count and, per range, its first and last address (each a
// uvarint length, 4 or 16, and the bytes).
//
// A set is read whole; a file that does not read so is refused. Only rules
// whose items are all names, keywords, regular expressions and destination
// ranges, or all source ranges, can match; regular expressions themselves
// never do (their cost has no bound), and rules with any other item
// (ports, networks, processes...) or with source ranges beside other items
// match nothing, so a set never matches more than its lists say.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace tarvel::standin {

class RuleSet {
public:
    static constexpr std::size_t kMaxFileSize = 32u << 20;
    static constexpr std::size_t kMaxBodySize = 64u << 20;
    static constexpr std::size_t kMaxRules = 1u << 16;
    static constexpr std::size_t kMaxTrieNodes = 1u << 23;
    static constexpr std::size_t kMaxNameBytes = 64u << 20;
    static constexpr std::size_t kMaxNames = 1u << 21; // of all the set's rules
    static constexpr int kMaxDepth = 8;

    // Reads a whole file's bytes; null when they are not a rule set.
    static std::shared_ptr<const RuleSet> decode(std::span<const std::uint8_t> bytes);

    // `name` (any case, a trailing dot ignored) or `address` (4 or 16
    // bytes; empty for none) is one the set's rules name, or, for rules of
    // source ranges, `source` (the connection's peer; empty for none) is.
    bool matches(std::string_view name, std::span<const std::uint8_t> address,
                 std::span<const std::uint8_t> source = {}) const;

    std::size_t ruleCount() const { return m_rules.size(); }

    struct Range {
        std::array<std::uint8_t, 16> first{};
        std::array<std::uint8_t, 16> last{};
        bool v6 = false;
    };
    struct Names {
        std::unordered_set<std::string> exact;
        std::unordered_set<std::string> withSubdomains; // the name and every name under it
        std::unordered_set<std::string> subdomains;     // only names under it
    };
    struct Rule {
        bool logical = false;
        bool any = false; // logical: one rule suffices
        bool invert = false;
        bool usable = true; // false: an item the stand-in does not match
        std::vector<std::unique_ptr<Names>> names;
        std::vector<std::string> keywords;
        std::vector<Range> ranges;
        std::vector<Range> sourceRanges;
        std::vector<Rule> rules; // logical
    };

private:
    std::vector<Rule> m_rules;
};

} // namespace tarvel::standin
