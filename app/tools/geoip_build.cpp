// Build tool: turns an IP-to-country MaxMind DB whose records hold only
// "country_code" into the program's own form, whose records hold
// "country_code" and "country_name" (the English name the pages use).
// Usage: mirelk_geoip_build <source.mmdb> <country-names.tsv> <output.mmdb>
//        mirelk_geoip_build --codes <source.mmdb>   (lists the codes used)
// The names file holds one country a line: its two-letter code, a tab, its
// name; blank lines and lines starting with '#' are skipped. A code of the
// source without a name stops the build, so the table cannot fall behind the
// data set unnoticed.

#include <maxminddb.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/mmdb_writer.h"

namespace {

struct Source {
    MMDB_s db{};
    bool open = false;
    ~Source() {
        if (open) MMDB_close(&db);
    }
};

// Every network of the source's tree with its country code, in address
// order. The IPv4 part of an IPv6 tree is reachable again under its aliases
// (::ffff:0:0/96, 2002::/16); each node is walked once, first by its
// plain ::/96 path.
class TreeWalk {
public:
    TreeWalk(MMDB_s& db, std::map<std::string, std::vector<std::pair<std::vector<unsigned char>, int>>>& out)
        : m_db(db), m_out(out), m_seen(db.metadata.node_count, false) {}

    bool run() {
        unsigned char bytes[16] = {};
        return visit(0, bytes, 0);
    }
    const std::string& error() const { return m_error; }

private:
    bool visit(std::uint32_t node, unsigned char* bytes, int depth) {
        if (node >= m_seen.size()) return fail("node number out of range");
        if (m_seen[node]) return true;
        m_seen[node] = true;
        MMDB_search_node_s search{};
        if (MMDB_read_node(&m_db, node, &search) != MMDB_SUCCESS) return fail("unreadable node");
        const int bit_limit = m_db.metadata.ip_version == 6 ? 128 : 32;
        for (int side = 0; side < 2; ++side) {
            const int depth_after = depth + 1;
            if (depth_after > bit_limit) return fail("tree deeper than an address");
            if (side == 1) bytes[depth >> 3] |= static_cast<unsigned char>(0x80 >> (depth & 7));
            const std::uint8_t type = side == 0 ? search.left_record_type : search.right_record_type;
            const std::uint64_t record = side == 0 ? search.left_record : search.right_record;
            MMDB_entry_s entry = side == 0 ? search.left_record_entry : search.right_record_entry;
            bool ok = true;
            if (type == MMDB_RECORD_TYPE_SEARCH_NODE) {
                ok = visit(static_cast<std::uint32_t>(record), bytes, depth_after);
            } else if (type == MMDB_RECORD_TYPE_DATA) {
                ok = take(entry, bytes, depth_after);
            } else if (type != MMDB_RECORD_TYPE_EMPTY) {
                ok = fail("invalid record");
            }
            if (side == 1) bytes[depth >> 3] &= static_cast<unsigned char>(~(0x80 >> (depth & 7)));
            if (!ok) return false;
        }
        return true;
    }

    bool take(MMDB_entry_s& entry, const unsigned char* bytes, int bits) {
        MMDB_entry_data_s data{};
        if (MMDB_get_value(&entry, &data, "country_code", nullptr) != MMDB_SUCCESS || !data.has_data ||
            data.type != MMDB_DATA_TYPE_UTF8_STRING)
            return fail("a record without a country code");
        const std::string code(data.utf8_string, data.data_size);
        m_out[code].emplace_back(std::vector<unsigned char>(bytes, bytes + 16), bits);
        return true;
    }

    bool fail(const char* what) {
        m_error = what;
        return false;
    }

    MMDB_s& m_db;
    std::map<std::string, std::vector<std::pair<std::vector<unsigned char>, int>>>& m_out;
    std::vector<bool> m_seen;
    std::string m_error;
};

bool read_names(const char* path, std::map<std::string, std::string>& names) {
    std::ifstream in(path);
    if (!in) return false;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line[0] == '#') continue;
        const auto tab = line.find('\t');
        if (tab != 2 || tab + 1 >= line.size()) {
            std::fprintf(stderr, "%s:%d: expected a two-letter code, a tab and a name\n", path, number);
            return false;
        }
        if (!names.emplace(line.substr(0, 2), line.substr(3)).second) {
            std::fprintf(stderr, "%s:%d: code %s named twice\n", path, number, line.substr(0, 2).c_str());
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const bool list_codes = argc == 3 && std::string(argv[1]) == "--codes";
    if (!list_codes && argc != 4) {
        std::fprintf(stderr, "usage: %s <source.mmdb> <country-names.tsv> <output.mmdb>\n"
                             "       %s --codes <source.mmdb>\n",
                     argv[0], argv[0]);
        return 2;
    }
    const char* source_path = list_codes ? argv[2] : argv[1];
    Source source;
    const int status = MMDB_open(source_path, MMDB_MODE_MMAP, &source.db);
    if (status != MMDB_SUCCESS) {
        std::fprintf(stderr, "%s: %s\n", source_path, MMDB_strerror(status));
        return 1;
    }
    source.open = true;

    std::map<std::string, std::vector<std::pair<std::vector<unsigned char>, int>>> networks;
    TreeWalk walk(source.db, networks);
    if (!walk.run()) {
        std::fprintf(stderr, "%s: %s\n", source_path, walk.error().c_str());
        return 1;
    }
    if (list_codes) {
        for (const auto& [code, list] : networks) std::printf("%s\t%zu\n", code.c_str(), list.size());
        return 0;
    }

    std::map<std::string, std::string> names;
    if (!read_names(argv[2], names)) {
        std::fprintf(stderr, "%s: cannot read the country names\n", argv[2]);
        return 1;
    }
    std::set<std::string> unnamed;
    for (const auto& entry : networks)
        if (!names.count(entry.first)) unnamed.insert(entry.first);
    if (!unnamed.empty()) {
        std::fprintf(stderr, "%s: no name for the codes:", argv[2]);
        for (const auto& code : unnamed) std::fprintf(stderr, " %s", code.c_str());
        std::fprintf(stderr, "\n");
        return 1;
    }

    test_support::MmdbWriter writer(static_cast<int>(source.db.metadata.ip_version), 32);
    writer.share_strings(true);
    writer.set_database_type("Mirelk-IP-Country");
    writer.set_description("IP to country, from the registries' delegation tables and routing data");
    writer.set_build_epoch(source.db.metadata.build_epoch);
    std::size_t network_count = 0;
    for (const auto& [code, list] : networks) {
        const std::uint32_t offset = writer.add_value(test_support::MmdbValue::country(code, names.at(code)));
        for (const auto& [bytes, bits] : list) writer.insert_bits(bytes.data(), bits, offset);
        network_count += list.size();
    }
    // The smallest record that reaches every node and the whole data section.
    const std::uint64_t reach = writer.node_count() + 16 + writer.data_size();
    writer.set_record_size(reach < (1ull << 24) ? 24 : reach < (1ull << 28) ? 28 : 32);
    const std::string out_bytes = writer.bytes();
    std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
    out.write(out_bytes.data(), static_cast<std::streamsize>(out_bytes.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "%s: cannot write\n", argv[3]);
        return 1;
    }
    std::printf("%s: %zu networks of %zu countries, %zu nodes\n", argv[3], network_count, networks.size(),
                writer.node_count());
    return 0;
}
