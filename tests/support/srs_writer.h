#pragma once

// Writes small binary rule sets ("SRS" files) in the layout the stand-in
// core reads (vpn/standin_core/src/rule_set.h): one plain rule holding the
// names, suffixes, keywords and address ranges the test gives, or rules the
// test assembles from items itself.

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <arpa/inet.h>
#include <zlib.h>

namespace test_support {

class SrsWriter {
public:
    static void uvarint(std::string& out, std::uint64_t value) {
        while (value >= 0x80) {
            out.push_back(static_cast<char>((value & 0x7f) | 0x80));
            value >>= 7;
        }
        out.push_back(static_cast<char>(value));
    }
    static void big(std::string& out, std::uint64_t value, int bytes) {
        for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    }
    static void strings(std::string& out, const std::vector<std::string>& list) {
        uvarint(out, list.size());
        for (const std::string& entry : list) {
            uvarint(out, entry.size());
            out += entry;
        }
    }

    // Item 2: exact names, names with their subdomains, and only the
    // subdomains of names.
    static std::string namesItem(const std::vector<std::string>& exact, const std::vector<std::string>& withSubdomains,
                                 const std::vector<std::string>& subdomainsOnly = {}) {
        std::vector<std::string> keys;
        for (const std::string& name : exact) keys.push_back(reversed(name));
        for (const std::string& name : withSubdomains) keys.push_back(reversed("\n" + name));
        for (const std::string& name : subdomainsOnly) keys.push_back(reversed("\r." + name));
        std::sort(keys.begin(), keys.end());
        keys.erase(std::unique(keys.begin(), keys.end()), keys.end());

        // A level-order trie: per node its child edges (0 bits) then a 1.
        std::vector<std::uint64_t> leaves, children;
        std::string labels;
        std::size_t bit = 0;
        struct Span {
            std::size_t from, to, column;
        };
        std::vector<Span> queue{{0, keys.size(), 0}};
        for (std::size_t node = 0; node < queue.size(); ++node) {
            Span span = queue[node];
            if (span.from < span.to && keys[span.from].size() == span.column) {
                set(leaves, node);
                ++span.from;
            }
            for (std::size_t i = span.from; i < span.to;) {
                const std::size_t start = i;
                const char label = keys[start][span.column];
                while (i < span.to && keys[i][span.column] == label) ++i;
                queue.push_back({start, i, span.column + 1});
                labels.push_back(label);
                grow(children, bit++);
            }
            set(children, bit++);
        }
        std::string out(1, '\x02');
        out += '\x01'; // the matcher's version
        out += '\x00'; // the set's version
        words(out, leaves);
        words(out, children);
        uvarint(out, labels.size());
        out += labels;
        return out;
    }
    static std::string keywordsItem(const std::vector<std::string>& keywords) {
        std::string out(1, '\x03');
        strings(out, keywords);
        return out;
    }
    // Item 6: ranges as CIDR texts ("203.0.113.7/32", "2001:db8::/32").
    static std::string rangesItem(const std::vector<std::string>& cidrs, std::uint8_t item = 6) {
        std::string out(1, static_cast<char>(item));
        out += '\x01';
        big(out, cidrs.size(), 8);
        for (const std::string& cidr : cidrs) {
            const std::size_t slash = cidr.find('/');
            const std::string address = cidr.substr(0, slash);
            const int bits = std::stoi(cidr.substr(slash + 1));
            unsigned char bytes[16] = {};
            const bool v6 = ::inet_pton(AF_INET, address.c_str(), bytes) != 1;
            if (v6) ::inet_pton(AF_INET6, address.c_str(), bytes);
            const int size = v6 ? 16 : 4;
            std::string first(reinterpret_cast<char*>(bytes), size), last = first;
            for (int i = 0; i < size * 8; ++i) {
                if (i < bits) continue;
                const auto mask = static_cast<char>(0x80 >> (i % 8));
                first[i / 8] = static_cast<char>(first[i / 8] & ~mask);
                last[i / 8] = static_cast<char>(last[i / 8] | mask);
            }
            uvarint(out, size);
            out += first;
            uvarint(out, size);
            out += last;
        }
        return out;
    }
    // A plain rule of these items.
    static std::string plainRule(const std::vector<std::string>& items, bool invert = false) {
        std::string out(1, '\x00');
        for (const std::string& item : items) out += item;
        out += '\xff';
        out += invert ? '\x01' : '\x00';
        return out;
    }
    static std::string logicalRule(bool any, const std::vector<std::string>& rules, bool invert = false) {
        std::string out(1, '\x01');
        out += any ? '\x01' : '\x00';
        uvarint(out, rules.size());
        for (const std::string& rule : rules) out += rule;
        out += invert ? '\x01' : '\x00';
        return out;
    }
    // The whole file: "SRS", the version and the compressed rules.
    static std::string file(const std::vector<std::string>& rules, std::uint8_t version = 1) {
        std::string body;
        uvarint(body, rules.size());
        for (const std::string& rule : rules) body += rule;
        uLongf size = ::compressBound(static_cast<uLong>(body.size()));
        std::string compressed(size, '\0');
        ::compress(reinterpret_cast<Bytef*>(compressed.data()), &size, reinterpret_cast<const Bytef*>(body.data()),
                   static_cast<uLong>(body.size()));
        compressed.resize(size);
        return std::string("SRS") + static_cast<char>(version) + compressed;
    }
    // One plain rule listing names, suffixes and ranges.
    static std::string list(const std::vector<std::string>& exact, const std::vector<std::string>& withSubdomains,
                            const std::vector<std::string>& cidrs = {}, std::uint8_t version = 1) {
        std::vector<std::string> items{namesItem(exact, withSubdomains)};
        if (!cidrs.empty()) items.push_back(rangesItem(cidrs));
        return file({plainRule(items)}, version);
    }

private:
    static std::string reversed(std::string text) {
        std::reverse(text.begin(), text.end());
        return text;
    }
    static void grow(std::vector<std::uint64_t>& bits, std::size_t i) {
        if (bits.size() <= i / 64) bits.resize(i / 64 + 1, 0);
    }
    static void set(std::vector<std::uint64_t>& bits, std::size_t i) {
        grow(bits, i);
        bits[i / 64] |= std::uint64_t{1} << (i % 64);
    }
    static void words(std::string& out, const std::vector<std::uint64_t>& list) {
        uvarint(out, list.size());
        for (const std::uint64_t word : list) big(out, word, 8);
    }
};

} // namespace test_support
