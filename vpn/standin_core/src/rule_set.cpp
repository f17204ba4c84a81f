/*
 * Decodes a binary rule set into a tree of rules and matches names and addresses against it.
 * decode() checks the header, inflates the body and walks it with a Reader, and readRule()
 * recurses into logical rules under one shared Budget. A parse step that finds bad input throws
 * Malformed, which decode() turns into null, so a caller gets a whole set or none. Rules with
 * conditions that cannot be evaluated here are still read to their end, to keep the reader in
 * step, but are marked unusable and do not match.
 */
#include "rule_set.h"

#include <algorithm>
#include <cctype>

#include <zlib.h>

namespace tarvel::standin {

namespace {

struct Malformed {};

[[noreturn]] void malformed() { throw Malformed{}; }

// The zlib stream after the header, inflated up to the body bound.
std::vector<std::uint8_t> inflateBody(std::span<const std::uint8_t> compressed) {
    // Zeroed allocator fields make zlib use its default allocator.
    z_stream stream{};
    if (::inflateInit(&stream) != Z_OK) malformed();
    std::vector<std::uint8_t> body;
    std::array<std::uint8_t, 64 * 1024> chunk{};
    stream.next_in = const_cast<Bytef*>(compressed.data());
    stream.avail_in = static_cast<uInt>(compressed.size());
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        stream.next_out = chunk.data();
        stream.avail_out = static_cast<uInt>(chunk.size());
        status = ::inflate(&stream, Z_NO_FLUSH);
        const std::size_t produced = chunk.size() - stream.avail_out;
        // The middle test catches a truncated stream, where the input is used up and nothing more
        // comes out. The size is checked before the chunk is appended, so body stays within
        // kMaxBodySize however far the data expands.
        if ((status != Z_OK && status != Z_STREAM_END) || (status == Z_OK && produced == 0 && stream.avail_in == 0) ||
            body.size() + produced > RuleSet::kMaxBodySize) {
            ::inflateEnd(&stream);
            malformed();
        }
        body.insert(body.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(produced));
    }
    // Bytes left after the end of the zlib stream make the file malformed.
    const bool trailing = stream.avail_in != 0;
    ::inflateEnd(&stream);
    if (trailing) malformed();
    return body;
}

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    bool atEnd() const { return m_at == m_bytes.size(); }
    std::uint8_t byte() {
        if (m_at >= m_bytes.size()) malformed();
        return m_bytes[m_at++];
    }
    // Seven bits per byte, lowest group first, with the top bit set while more follow: 0xAC 0x02
    // gives 44 + (2 << 7) = 300. A tenth byte that still has its top bit set is malformed.
    std::uint64_t uvarint() {
        std::uint64_t value = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            const std::uint8_t b = byte();
            value |= static_cast<std::uint64_t>(b & 0x7f) << shift;
            if ((b & 0x80) == 0) return value;
        }
        malformed();
    }
    std::uint64_t big(int bytes) {
        std::uint64_t value = 0;
        for (int i = 0; i < bytes; ++i) value = (value << 8) | byte();
        return value;
    }
    // A count of entries each at least `least` bytes long: never more than
    // what is left could hold.
    std::size_t count(std::size_t least) {
        const std::uint64_t n = uvarint();
        // Dividing what is left, instead of multiplying n, cannot overflow: with 20 bytes left and
        // entries of 8, a count of 2 passes and 3 is refused.
        if (n > (m_bytes.size() - m_at) / std::max<std::size_t>(least, 1)) malformed();
        return static_cast<std::size_t>(n);
    }
    std::span<const std::uint8_t> take(std::size_t n) {
        // m_at does not pass the end, so the subtraction cannot wrap, whereas m_at + n could.
        if (n > m_bytes.size() - m_at) malformed();
        const auto part = m_bytes.subspan(m_at, n);
        m_at += n;
        return part;
    }
    std::string string() {
        const auto part = take(count(1));
        return std::string(part.begin(), part.end());
    }
    std::vector<std::string> strings() {
        // The list is allocated in full before an entry is read, so the bound in count() also
        // limits the memory a false count can claim.
        std::vector<std::string> list(count(1));
        for (std::string& entry : list) entry = string();
        return list;
    }
    // Entries are two bytes each; count(2) has already checked that they fit, so the product
    // cannot overflow.
    void skipNumbers() { take(count(2) * 2); }
    std::vector<std::uint64_t> words() {
        std::vector<std::uint64_t> list(count(8));
        for (std::uint64_t& word : list) word = big(8);
        return list;
    }

private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_at = 0;
};

// Item types as they stand in the file, so the values must not change. A value not listed, such as
// 16, rejects the file in readRule(), since the length of an unknown item is not known and it
// cannot be skipped.
enum Item : std::uint8_t {
    kQueryType = 0,
    kNetwork = 1,
    kDomain = 2,
    kDomainKeyword = 3,
    kDomainRegex = 4,
    kSourceIpCidr = 5,
    kIpCidr = 6,
    kSourcePort = 7,
    kSourcePortRange = 8,
    kPort = 9,
    kPortRange = 10,
    kProcessName = 11,
    kProcessPath = 12,
    kPackageName = 13,
    kWifiSsid = 14,
    kWifiBssid = 15,
    kProcessPathRegex = 17,
    kFinal = 0xff,
};

// Lowest bit first within a word: bit 70 is bit 6 of words[1]. Bits past the end read as clear.
bool bit(const std::vector<std::uint64_t>& words, std::size_t i) {
    return i / 64 < words.size() && ((words[i / 64] >> (i % 64)) & 1u) != 0;
}

std::string lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The names of a level-order trie of reversed names.
std::unique_ptr<RuleSet::Names> readNames(Reader& reader, std::size_t& nameBytes, std::size_t& nameCount) {
    reader.byte(); // the matcher's version
    reader.byte(); // the set's version
    const std::vector<std::uint64_t> leaves = reader.words();
    const std::vector<std::uint64_t> children = reader.words();
    const auto labelBytes = reader.take(reader.count(1));
    const std::vector<std::uint8_t> labels(labelBytes.begin(), labelBytes.end());
    // There is one node for each label, plus the root.
    if (labels.size() + 1 > RuleSet::kMaxTrieNodes) malformed();

    // Node i: its parent and label; its depth bounds the names' length.
    struct Node {
        std::uint32_t parent;
        std::uint8_t label;
        std::uint16_t depth;
    };
    std::vector<Node> nodes{{0, 0, 0}};
    std::size_t label = 0;
    std::size_t node = 0;
    // A clear bit gives the current node a child with the next label; a set bit moves on to the
    // next node. Labels "ab" with bits 0,1,0,1,1 make node 1 ('a') under the root and node 2 ('b')
    // under node 1, and the last bit ends the loop. Walking up from node 2 then yields the name
    // "ba".
    for (std::size_t i = 0; node < nodes.size(); ++i) {
        if (i / 64 >= children.size()) malformed();
        if (bit(children, i)) {
            ++node;
            continue;
        }
        if (label >= labels.size() || nodes[node].depth >= 256) malformed();
        nodes.push_back({static_cast<std::uint32_t>(node), labels[label++], static_cast<std::uint16_t>(nodes[node].depth + 1)});
    }
    // Labels left over mean that the bitmap and the labels disagree.
    if (label != labels.size()) malformed();

    auto names = std::make_unique<RuleSet::Names>();
    for (std::size_t i = 1; i < nodes.size(); ++i) {
        if (!bit(leaves, i)) continue;
        // The depth is the name's length, so the budget is charged before the string is built.
        // Both totals run on across the name sets of the whole file.
        nameBytes += nodes[i].depth;
        if (nameBytes > RuleSet::kMaxNameBytes || ++nameCount > RuleSet::kMaxNames) malformed();
        // The key from the root is the reversed name: walking up from the
        // leaf gives the name itself.
        std::string name;
        name.reserve(nodes[i].depth);
        for (std::size_t at = i; at != 0; at = nodes[at].parent) name.push_back(static_cast<char>(nodes[at].label));
        std::string_view view(name);
        std::unordered_set<std::string>* into = &names->exact;
        // A leading '\r' or '\n' marks a suffix entry. "\nexample.com" matches example.com and the
        // names below it, while "\r.example.com" matches just the names below. Without a mark the
        // whole name must be equal.
        if (!view.empty() && (view.front() == '\r' || view.front() == '\n')) {
            view.remove_prefix(1);
            if (!view.empty() && view.front() == '.') {
                view.remove_prefix(1);
                into = &names->subdomains;
            } else {
                into = &names->withSubdomains;
            }
        }
        if (view.empty()) continue;
        into->insert(lowered(view));
    }
    return names;
}

void readRanges(Reader& reader, std::vector<RuleSet::Range>* into) {
    if (reader.byte() != 1) malformed();
    const std::uint64_t count = reader.big(8);
    // The count needs no check of its own: a range takes at least 10 bytes, nothing is reserved
    // ahead, and a count that is too large ends in malformed() when the bytes run out.
    for (std::uint64_t i = 0; i < count; ++i) {
        RuleSet::Range range;
        const auto address = [&reader] {
            const std::uint64_t length = reader.uvarint();
            if (length != 4 && length != 16) malformed();
            return reader.take(static_cast<std::size_t>(length));
        };
        const auto first = address();
        const auto last = address();
        // Both ends must be of one address family and in order; equal ends are a range of one
        // address.
        if (first.size() != last.size() ||
            std::lexicographical_compare(last.begin(), last.end(), first.begin(), first.end()))
            malformed();
        range.v6 = first.size() == 16;
        // An IPv4 address fills the first four bytes, which is the part inRange() compares.
        std::copy(first.begin(), first.end(), range.first.begin());
        std::copy(last.begin(), last.end(), range.last.begin());
        if (into != nullptr) {
            if (into->size() >= RuleSet::kMaxRules * 16) malformed();
            into->push_back(range);
        }
    }
}

// Passed by reference through the recursion, so the limits hold for the file as a whole and not
// for a single rule.
struct Budget {
    std::size_t rules = 0;
    std::size_t nameBytes = 0;
    std::size_t names = 0;
};

// Reads one rule and, for a logical one, the rules inside it. The depth limit bounds the
// recursion, which is driven by the file's content.
RuleSet::Rule readRule(Reader& reader, int depth, Budget& budget) {
    if (depth > RuleSet::kMaxDepth || ++budget.rules > RuleSet::kMaxRules) malformed();
    RuleSet::Rule rule;
    const std::uint8_t type = reader.byte();
    if (type == 1) {
        rule.logical = true;
        const std::uint8_t mode = reader.byte();
        if (mode > 1) malformed();
        rule.any = mode == 1;
        const std::size_t count = reader.count(2);
        for (std::size_t i = 0; i < count; ++i) {
            rule.rules.push_back(readRule(reader, depth + 1, budget));
            // One unusable inner rule makes the outer one unusable. Otherwise its plain false
            // could become a match through the outer rule's invert.
            rule.usable = rule.usable && rule.rules.back().usable;
        }
        // An "all" over no rules would count as true and match everything, so an empty logical
        // rule is made unusable.
        if (rule.rules.empty()) rule.usable = false;
    } else if (type == 0) {
        bool destination = false;
        bool source = false;
        bool regex = false;
        for (;;) {
            const std::uint8_t item = reader.byte();
            if (item == kFinal) break;
            switch (item) {
            case kDomain:
                rule.names.push_back(readNames(reader, budget.nameBytes, budget.names));
                destination = true;
                break;
            case kDomainKeyword:
                for (std::string& keyword : reader.strings())
                    if (!keyword.empty()) rule.keywords.push_back(lowered(keyword));
                destination = true;
                break;
            case kDomainRegex:
                // The expressions are read past and not kept. A rule with nothing else ends up
                // unusable below, while one that also has names or destination ranges matches on
                // those.
                reader.strings();
                regex = true;
                break;
            case kIpCidr:
                readRanges(reader, &rule.ranges);
                destination = true;
                break;
            case kSourceIpCidr:
                readRanges(reader, &rule.sourceRanges);
                source = true;
                break;
            case kQueryType:
            case kSourcePort:
            case kPort:
                reader.skipNumbers();
                rule.usable = false;
                break;
            case kNetwork:
            case kSourcePortRange:
            case kPortRange:
            case kProcessName:
            case kProcessPath:
            case kPackageName:
            case kWifiSsid:
            case kWifiBssid:
            case kProcessPathRegex:
                reader.strings();
                rule.usable = false;
                break;
            default: malformed();
            }
        }
        // Source ranges match alone: with names or destination ranges
        // beside them the rule is one the stand-in does not match.
        if (destination == source || (source && regex)) rule.usable = false;
    } else {
        malformed();
    }
    // The invert byte follows the contents of both rule types, so it can be read only after them.
    const std::uint8_t invert = reader.byte();
    if (invert > 1) malformed();
    rule.invert = invert == 1;
    return rule;
}

// Both ends are included. Comparing bytes from the left gives numeric order because addresses are
// stored highest byte first; an address of the other family does not match.
bool inRange(const RuleSet::Range& range, std::span<const std::uint8_t> address) {
    if (address.size() != (range.v6 ? 16u : 4u)) return false;
    const auto first = std::span(range.first).first(address.size());
    const auto last = std::span(range.last).first(address.size());
    return !std::lexicographical_compare(address.begin(), address.end(), first.begin(), first.end()) &&
           !std::lexicographical_compare(last.begin(), last.end(), address.begin(), address.end());
}

bool namesMatch(const RuleSet::Names& names, std::string_view name) {
    if (names.exact.contains(std::string(name)) || names.withSubdomains.contains(std::string(name))) return true;
    // Tries the parents from longest to shortest: a.b.example.com is looked up as b.example.com,
    // example.com and com. The subdomains set is consulted here and not for the full name, so its
    // entries do not match themselves.
    for (std::size_t dot = name.find('.'); dot != std::string_view::npos; dot = name.find('.', dot + 1)) {
        const std::string parent(name.substr(dot + 1));
        if (names.withSubdomains.contains(parent) || names.subdomains.contains(parent)) return true;
    }
    return false;
}

bool ruleMatches(const RuleSet::Rule& rule, std::string_view name, std::span<const std::uint8_t> address,
                 std::span<const std::uint8_t> source) {
    // Returns before invert is applied, so an inverted unusable rule does not match either.
    if (!rule.usable) return false;
    bool matched = false;
    if (rule.logical) {
        // "All" starts true and falls at the first inner rule that fails; "any" starts false and
        // rises at the first that matches.
        matched = !rule.any;
        for (const RuleSet::Rule& inner : rule.rules) {
            const bool one = ruleMatches(inner, name, address, source);
            if (rule.any && one) {
                matched = true;
                break;
            }
            if (!rule.any && !one) {
                matched = false;
                break;
            }
        }
    } else if (!rule.sourceRanges.empty()) {
        matched = !source.empty() && std::any_of(rule.sourceRanges.begin(), rule.sourceRanges.end(),
                                                 [source](const RuleSet::Range& range) { return inRange(range, source); });
    } else {
        // Names, keywords and destination ranges are alternatives, so one hit is enough. An empty
        // name or address skips its part; an empty name would otherwise be searched for keywords
        // to no purpose.
        if (!name.empty()) {
            matched = std::any_of(rule.names.begin(), rule.names.end(),
                                  [name](const auto& names) { return namesMatch(*names, name); }) ||
                      std::any_of(rule.keywords.begin(), rule.keywords.end(),
                                  [name](const std::string& keyword) { return name.find(keyword) != name.npos; });
        }
        if (!matched && !address.empty())
            matched = std::any_of(rule.ranges.begin(), rule.ranges.end(),
                                  [address](const RuleSet::Range& range) { return inRange(range, address); });
    }
    // Flips the result when invert is set: true != true gives false, and false != true gives true.
    return matched != rule.invert;
}

} // namespace

std::shared_ptr<const RuleSet> RuleSet::decode(std::span<const std::uint8_t> bytes) {
    // The header is the letters SRS and a version byte from 1 to 127; the zlib stream starts at
    // the fifth byte.
    if (bytes.size() < 4 || bytes.size() > kMaxFileSize || bytes[0] != 'S' || bytes[1] != 'R' || bytes[2] != 'S' ||
        bytes[3] < 1 || bytes[3] > 127)
        return nullptr;
    try {
        const std::vector<std::uint8_t> body = inflateBody(bytes.subspan(4));
        Reader reader(body);
        auto set = std::make_shared<RuleSet>();
        Budget budget;
        const std::size_t count = reader.count(2);
        if (count > kMaxRules) return nullptr;
        for (std::size_t i = 0; i < count; ++i) set->m_rules.push_back(readRule(reader, 0, budget));
        // The rules must use up the body exactly; bytes left over reject the whole set.
        if (!reader.atEnd()) return nullptr;
        return set;
    } catch (const Malformed&) {
        return nullptr;
    } catch (const std::bad_alloc&) {
        // Running out of memory while decoding is reported like a malformed file instead of
        // reaching the caller as an exception.
        return nullptr;
    }
}

bool RuleSet::matches(std::string_view name, std::span<const std::uint8_t> address,
                      std::span<const std::uint8_t> source) const {
    // Stored names and keywords are in lower case, and ruleMatches() compares bytes, so
    // "Example.COM." has to become "example.com" first.
    std::string host = lowered(name);
    while (!host.empty() && host.back() == '.') host.pop_back();
    // One matching rule is enough, and a set without rules matches nothing.
    return std::any_of(m_rules.begin(), m_rules.end(),
                       [&](const Rule& rule) { return ruleMatches(rule, host, address, source); });
}

} // namespace tarvel::standin
