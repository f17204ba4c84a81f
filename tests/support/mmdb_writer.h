/*
 * Turns a description of networks and typed values into the bytes of one MaxMind DB file. A value
 * is encoded into the data section as soon as it is added, and its offset there is what a tree
 * leaf stores. The tree keeps node indexes and data offsets apart until bytes() runs, because the
 * final record numbers depend on the total node count. Callers therefore set sharing before adding
 * values, insert wider networks before the narrower ones inside them, and ask for the bytes last.
 */
#pragma once

// Writes MaxMind DB files: a binary search tree over the address bits
// (record size 24, 28 or 32; an IPv4 or an IPv6 tree), the 16-byte
// separator, a data section of typed values and the metadata map behind its
// marker. Networks may nest (a longer prefix inserted after a shorter one
// splits it). Strings may be shared through pointers. The build makes the
// shipped IP-to-country file with it; tests write small files, and can place
// raw bytes in the data section to build malformed or unusual values.

#include <arpa/inet.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace test_support {

// A tree of values in which kind decides the one field that encode() reads; the other fields are
// ignored. The static makers set kind and its field together.
struct MmdbValue {
    enum class Kind { String, Uint16, Uint32, Uint64, Map, Array, Bool, Double, Raw };
    Kind kind = Kind::String;
    std::string text; // String; the bytes of Raw
    std::uint64_t number = 0;
    bool flag = false;
    double real = 0;
    // A vector of pairs, so entries are written in the order given and a repeated key is written
    // twice.
    std::vector<std::pair<std::string, MmdbValue>> map;
    std::vector<MmdbValue> array;

    static MmdbValue of(Kind kind) {
        MmdbValue v;
        v.kind = kind;
        return v;
    }
    static MmdbValue str(std::string s) {
        MmdbValue v = of(Kind::String);
        v.text = std::move(s);
        return v;
    }
    // The number is kept at full width whatever the kind, and the encoded length follows from the
    // number: u16(70000) is written as type 5 with three bytes.
    static MmdbValue number_of(Kind kind, std::uint64_t n) {
        MmdbValue v = of(kind);
        v.number = n;
        return v;
    }
    static MmdbValue u16(std::uint64_t n) { return number_of(Kind::Uint16, n); }
    static MmdbValue u32(std::uint64_t n) { return number_of(Kind::Uint32, n); }
    static MmdbValue u64(std::uint64_t n) { return number_of(Kind::Uint64, n); }
    static MmdbValue boolean(bool b) {
        MmdbValue v = of(Kind::Bool);
        v.flag = b;
        return v;
    }
    static MmdbValue dbl(double d) {
        MmdbValue v = of(Kind::Double);
        v.real = d;
        return v;
    }
    // The bytes are written as they stand, so they must bring their own control byte.
    static MmdbValue raw(std::string bytes) {
        MmdbValue v = of(Kind::Raw);
        v.text = std::move(bytes);
        return v;
    }
    static MmdbValue object(std::vector<std::pair<std::string, MmdbValue>> entries) {
        MmdbValue v = of(Kind::Map);
        v.map = std::move(entries);
        return v;
    }
    static MmdbValue list(std::vector<MmdbValue> items) {
        MmdbValue v = of(Kind::Array);
        v.array = std::move(items);
        return v;
    }
    // The usual record of an IP-to-country database.
    static MmdbValue country(const std::string& code, const std::string& name) {
        return object({{"country_code", str(code)}, {"country_name", str(name)}});
    }
};

class MmdbWriter {
public:
    MmdbWriter(int ip_version, int record_size) : m_ip_version(ip_version), m_record_size(record_size) {
        // The root node, index 0, where every insertion starts. Both its sides are empty, so a
        // writer without networks still gives a tree that finds nothing.
        m_nodes.emplace_back();
        m_data.push_back(static_cast<char>(0xA0)); // an unused uint16 0, so no pointer ever has value 0
    }

    // Strings met again are written as pointers to their first copy.
    void share_strings(bool on) { m_share = on; }
    void set_database_type(std::string type) { m_database_type = std::move(type); }
    void set_description(std::string text) { m_description = std::move(text); }
    void set_build_epoch(std::uint64_t seconds) { m_build_epoch = seconds; }

    // Bytes placed in the data section now; their data-section offset.
    std::uint32_t add_raw(const std::string& bytes) {
        const auto offset = static_cast<std::uint32_t>(m_data.size());
        m_data += bytes;
        return offset;
    }
    // The data-section offset of a value written now, for records to share.
    std::uint32_t add_value(const MmdbValue& value) {
        const auto offset = static_cast<std::uint32_t>(m_data.size());
        encode(value, m_data);
        return offset;
    }

    // An IPv4 ("1.2.3.0") or IPv6 network; IPv4 networks of an IPv6 tree
    // lie under ::a.b.c.d.
    void insert(const std::string& network, int prefix, const MmdbValue& value) {
        // Each call writes the value again. For many networks with one value, call add_value()
        // once and pass its offset to insert_at().
        insert_at(network, prefix, add_value(value));
    }
    void insert_at(const std::string& network, int prefix, std::uint32_t data_offset) {
        unsigned char bytes[16] = {};
        int bits = 0;
        if (network.find(':') == std::string::npos) {
            unsigned char v4[4];
            if (::inet_pton(AF_INET, network.c_str(), v4) != 1) throw std::invalid_argument(network);
            const int at = m_ip_version == 6 ? 12 : 0;
            for (int i = 0; i < 4; ++i) bytes[at + i] = v4[i];
            bits = (m_ip_version == 6 ? 96 : 0) + prefix;
        } else {
            if (m_ip_version != 6 || ::inet_pton(AF_INET6, network.c_str(), bytes) != 1)
                throw std::invalid_argument(network);
            bits = prefix;
        }
        insert_bits(bytes, bits, data_offset);
    }
    // The network of the first `bits` bits of `bytes`, in the tree's own
    // bit order (an IPv4 network of an IPv6 tree starts with 96 zero bits).
    void insert_bits(const unsigned char* bytes, int bits, std::uint32_t data_offset) {
        // A network is stored in the record that its last bit selects, so at least one bit is
        // needed; the root has no record leading to it.
        if (bits < 1 || bits > (m_ip_version == 6 ? 128 : 32)) throw std::invalid_argument("prefix length");
        std::size_t node = 0;
        for (int i = 0; i < bits; ++i) {
            // Bits are taken from the highest of each byte down: bit 10 is in byte 1, shifted
            // right by 5.
            const int bit = (bytes[i >> 3] >> (7 - (i & 7))) & 1;
            if (i == bits - 1) {
                // The last bit's record is replaced whatever it held. If it led to a deeper node,
                // the narrower networks below can no longer be reached, which is why wider
                // networks go in first.
                m_nodes[node].side[bit] = Side{Side::Data, data_offset};
                break;
            }
            Side& side = m_nodes[node].side[bit];
            if (side.kind != Side::Node) {
                const Side inherited = side;
                m_nodes.push_back(Node{{inherited, inherited}});
                m_nodes[node].side[bit] = Side{Side::Node, static_cast<std::uint32_t>(m_nodes.size() - 1)};
            }
            node = m_nodes[node].side[bit].value;
        }
    }

    // Extra metadata entries, written after the standard ones.
    void add_metadata(std::string key, MmdbValue value) { m_extra_metadata.emplace_back(std::move(key), std::move(value)); }
    // Replaces a standard metadata number (node_count, record_size, ip_version).
    void override_metadata(const std::string& key, std::uint64_t value) { m_overrides[key] = value; }

    std::string bytes() const {
        // Taken once the tree is complete: it is both the "not found" record and the base of every
        // data record, so one more node would change them all.
        const auto node_count = static_cast<std::uint64_t>(m_nodes.size());
        std::string out;
        for (const Node& node : m_nodes) {
            const std::uint64_t left = record(node.side[0], node_count);
            const std::uint64_t right = record(node.side[1], node_count);
            write_node(out, left, right);
        }
        out.append(16, '\0');
        out += m_data;
        out += std::string("\xAB\xCD\xEFMaxMind.com", 14);
        // An override changes only what the metadata says. The tree is still written with the real
        // count and record size, so a test can make the two disagree.
        const auto number = [&](const std::string& key, std::uint64_t fallback) {
            const auto it = m_overrides.find(key);
            return it == m_overrides.end() ? fallback : it->second;
        };
        std::vector<std::pair<std::string, MmdbValue>> metadata = {
            {"binary_format_major_version", MmdbValue::u16(2)},
            {"binary_format_minor_version", MmdbValue::u16(0)},
            {"build_epoch", MmdbValue::u64(m_build_epoch)},
            {"database_type", MmdbValue::str(m_database_type)},
            {"description", MmdbValue::object({{"en", MmdbValue::str(m_description)}})},
            {"ip_version", MmdbValue::u16(number("ip_version", static_cast<std::uint64_t>(m_ip_version)))},
            {"languages", MmdbValue::list({MmdbValue::str("en")})},
            {"node_count", MmdbValue::u32(number("node_count", node_count))},
            {"record_size", MmdbValue::u16(number("record_size", static_cast<std::uint64_t>(m_record_size)))},
        };
        for (const auto& extra : m_extra_metadata) metadata.push_back(extra);
        // A second writer is also needed because encode() may add to m_strings and so cannot be
        // called from this const method. Offsets in m_strings count from the start of m_data and
        // would not fit the metadata.
        MmdbWriter plain(m_ip_version, m_record_size); // metadata never uses pointers
        plain.encode(MmdbValue::object(metadata), out);
        return out;
    }

    void write(const std::string& path) const {
        const std::string data = bytes();
        std::ofstream(path, std::ios::binary).write(data.data(), static_cast<std::streamsize>(data.size()));
    }

    std::size_t node_count() const { return m_nodes.size(); }
    std::size_t data_size() const { return m_data.size(); }
    // May change until bytes() is called; every record must reach
    // node_count() + 16 + data_size().
    void set_record_size(int bits) { m_record_size = bits; }

    // Builds the bytes before a value's payload: type in the top three bits, size in the low five.
    // Types above 7 leave the top bits zero and put type - 7 in a second byte, ahead of any size
    // bytes. A string of 300 bytes gives 5E 00 0F, as 300 - 285 is 15. The largest size that fits
    // is 65821 + 16777215.
    static std::string control(int type, std::uint64_t size) {
        std::string out;
        unsigned char first = type <= 7 ? static_cast<unsigned char>(type << 5) : 0;
        std::string extension;
        if (size < 29) {
            first |= static_cast<unsigned char>(size);
        } else if (size < 285) {
            first |= 29;
            extension.push_back(static_cast<char>(size - 29));
        } else if (size < 65821) {
            first |= 30;
            append_be(extension, size - 285, 2);
        } else {
            first |= 31;
            append_be(extension, size - 65821, 3);
        }
        out.push_back(static_cast<char>(first));
        if (type > 7) out.push_back(static_cast<char>(type - 7));
        return out + extension;
    }

    // A pointer to a data-section offset, in its shortest form.
    static std::string pointer(std::uint64_t value) {
        std::string out;
        // Each of the first three forms starts counting where the shorter one ends, so its base is
        // subtracted: 300 becomes 21 2C, and 3000 becomes 28 03 B8, since 3000 - 2048 is 952.
        if (value < 2048) {
            out.push_back(static_cast<char>(0x20 | (value >> 8)));
            append_be(out, value & 0xFF, 1);
        } else if (value < 526336) {
            const std::uint64_t v = value - 2048;
            out.push_back(static_cast<char>(0x20 | (1 << 3) | (v >> 16)));
            append_be(out, v & 0xFFFF, 2);
        } else if (value < 526336 + (1ull << 27)) {
            const std::uint64_t v = value - 526336;
            out.push_back(static_cast<char>(0x20 | (2 << 3) | (v >> 24)));
            append_be(out, v & 0xFFFFFF, 3);
        } else {
            // The longest form holds the whole offset in four bytes, with no base subtracted.
            out.push_back(static_cast<char>(0x20 | (3 << 3)));
            append_be(out, value, 4);
        }
        return out;
    }

    static std::string string_value(const std::string& s) { return control(2, s.size()) + s; }

private:
    // One branch of a node. The value is a node index for Node, a data-section offset for Data and
    // unused for Empty; record() makes the file's number from it.
    struct Side {
        enum Kind { Empty, Node, Data } kind = Empty;
        std::uint32_t value = 0;
    };
    struct Node {
        Side side[2];
    };

    // Writes the lowest `bytes` bytes, most significant first. Higher bits are dropped, and a
    // count of 0 writes nothing.
    static void append_be(std::string& out, std::uint64_t value, int bytes) {
        for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
    static int byte_length(std::uint64_t value) {
        int n = 0;
        while (value >> (8 * n) && n < 8) ++n;
        return n;
    }

    // Three ranges tell a reader what a record means: below the node count it is a node, equal to
    // it nothing was found, and above it lies data. With 10 nodes, data offset 1 becomes record
    // 27.
    std::uint64_t record(const Side& side, std::uint64_t node_count) const {
        switch (side.kind) {
        case Side::Node: return side.value;
        case Side::Data: return node_count + 16 + side.value;
        default: return node_count;
        }
    }

    void write_node(std::string& out, std::uint64_t left, std::uint64_t right) const {
        if (m_record_size == 24) {
            append_be(out, left, 3);
            append_be(out, right, 3);
        } else if (m_record_size == 28) {
            append_be(out, left & 0xFFFFFF, 3);
            // The middle byte carries the top four bits of both records, left one in the high
            // half. Left 1234567 and right 2ABCDEF (hex) are written as 23 45 67 12 AB CD EF.
            out.push_back(static_cast<char>((((left >> 24) & 0x0F) << 4) | ((right >> 24) & 0x0F)));
            append_be(out, right & 0xFFFFFF, 3);
        } else {
            append_be(out, left, 4);
            append_be(out, right, 4);
        }
    }

    void encode_string(const std::string& s, std::string& out) {
        // Sharing applies only when writing to the data section itself, because pointers count
        // from its start.
        if (m_share && &out == &m_data) {
            const auto it = m_strings.find(s);
            if (it != m_strings.end()) {
                out += pointer(it->second);
                return;
            }
            // Noted before the string is appended, so the size is the offset where its control
            // byte will stand. Strings written while sharing is off are not noted and never become
            // pointer targets.
            m_strings.emplace(s, static_cast<std::uint32_t>(out.size()));
        }
        out += string_value(s);
    }

    // Appends the value depth first, each container's header ahead of its items. The header's size
    // counts entries, not bytes, and map keys go through encode_string(), so they are shared too.
    void encode(const MmdbValue& value, std::string& out) {
        using Kind = MmdbValue::Kind;
        switch (value.kind) {
        case Kind::String: encode_string(value.text, out); break;
        case Kind::Uint16:
        case Kind::Uint32:
        case Kind::Uint64: {
            const int type = value.kind == Kind::Uint16 ? 5 : value.kind == Kind::Uint32 ? 6 : 9;
            // Leading zero bytes are left out: 300 takes two bytes in any of the three kinds, and
            // 0 takes none, leaving only the control bytes.
            const int length = byte_length(value.number);
            out += control(type, static_cast<std::uint64_t>(length));
            append_be(out, value.number, length);
            break;
        }
        case Kind::Map:
            out += control(7, value.map.size());
            for (const auto& [key, inner] : value.map) {
                encode_string(key, out);
                encode(inner, out);
            }
            break;
        case Kind::Array:
            out += control(11, value.array.size());
            for (const MmdbValue& inner : value.array) encode(inner, out);
            break;
        // The size field itself is the value and no payload follows: true is 01 07.
        case Kind::Bool: out += control(14, value.flag ? 1 : 0); break;
        case Kind::Double: {
            out += control(3, 8);
            // The bits are copied to an integer so that append_be() gives big-endian order on any
            // host.
            std::uint64_t bits = 0;
            static_assert(sizeof(double) == sizeof(bits));
            std::memcpy(&bits, &value.real, sizeof(bits));
            append_be(out, bits, 8);
            break;
        }
        // No header is added. Inside a map or array this counts as one item, whatever the bytes
        // hold.
        case Kind::Raw: out += value.text; break;
        }
    }

    int m_ip_version;
    int m_record_size;
    bool m_share = false;
    std::string m_database_type = "Test-IP-Country";
    std::string m_description = "Test countries";
    std::uint64_t m_build_epoch = 1700000000;
    // Nodes are only appended, so the indexes kept in the sides stay valid as the tree grows.
    std::vector<Node> m_nodes;
    // Only appended to, so offsets already handed out stay valid.
    std::string m_data;
    // String text to the data-section offset of its first copy written while sharing was on.
    std::map<std::string, std::uint32_t> m_strings;
    std::vector<std::pair<std::string, MmdbValue>> m_extra_metadata;
    std::map<std::string, std::uint64_t> m_overrides;
};

} // namespace test_support
