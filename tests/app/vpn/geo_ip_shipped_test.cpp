// The IP-to-country file the build ships: well-known public addresses of
// every continent read through the program's reader and through
// libmaxminddb, the same codes as the data set it was made from for
// addresses all over both address spaces, and names the pages know.

#include <gtest/gtest.h>

#include <maxminddb.h>

#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>

#include <arpa/inet.h>

#include "SRC/connector/geo_ip_database.h"

namespace {

std::string read_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class Mmdb {
public:
    explicit Mmdb(const std::string& path) : m_ok(MMDB_open(path.c_str(), MMDB_MODE_MMAP, &m_db) == MMDB_SUCCESS) {}
    ~Mmdb() {
        if (m_ok) MMDB_close(&m_db);
    }
    Mmdb(const Mmdb&) = delete;
    Mmdb& operator=(const Mmdb&) = delete;
    bool ok() const { return m_ok; }
    const MMDB_s& db() const { return m_db; }

    // The record's value under `key`, empty when the address has none.
    std::string text(const std::string& address, const char* key) {
        int gai = 0;
        int error = 0;
        MMDB_lookup_result_s result = MMDB_lookup_string(&m_db, address.c_str(), &gai, &error);
        if (gai != 0 || error != MMDB_SUCCESS || !result.found_entry) return {};
        MMDB_entry_data_s data{};
        if (MMDB_get_value(&result.entry, &data, key, nullptr) != MMDB_SUCCESS || !data.has_data ||
            data.type != MMDB_DATA_TYPE_UTF8_STRING)
            return {};
        return std::string(data.utf8_string, data.data_size);
    }

private:
    MMDB_s m_db{};
    bool m_ok;
};

// The code → name table the build gives the records.
std::map<std::string, std::string> country_names() {
    std::map<std::string, std::string> names;
    std::istringstream in(read_text(std::string(MIRELK_SOURCE_DIR) + "/app/tools/geoip/country_names.tsv"));
    std::string line;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#') names.emplace(line.substr(0, 2), line.substr(3));
    return names;
}

} // namespace

TEST(GeoIpShipped, WellKnownAddressesOfEveryContinentHaveTheirCountry) {
    GeoIpDatabase ours;
    ASSERT_TRUE(ours.open(QString::fromUtf8(MIRELK_GEOIP_SHIPPED))) << MIRELK_GEOIP_SHIPPED;
    Mmdb theirs(MIRELK_GEOIP_SHIPPED);
    ASSERT_TRUE(theirs.ok());
    EXPECT_EQ(ours.ipVersion(), 6u);

    struct Case {
        const char* address;
        const char* code;
        const char* name;
    };
    const Case cases[] = {
        {"8.8.8.8", "US", "United States"},            // North America
        {"85.214.0.1", "DE", "Germany"},               // Europe
        {"193.0.6.139", "NL", "The Netherlands"},      // Europe
        {"200.160.2.3", "BR", "Brazil"},               // South America
        {"196.216.2.1", "ZA", "South Africa"},         // Africa
        {"202.12.29.20", "AU", "Australia"},           // Oceania
        {"133.1.0.1", "JP", "Japan"},                  // Asia
        {"2001:4860:4860::8888", "US", "United States"},
        {"2001:67c:2e8:22::c100:68b", "NL", "The Netherlands"},
        {"2001:12ff:0:4::6", "BR", "Brazil"},
        {"2001:43f8:120::1", "MU", "Mauritius"},
        {"2001:dc0:2001:0:4608::25", "AU", "Australia"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        const auto found = ours.lookup(QString::fromLatin1(c.address));
        ASSERT_TRUE(found.has_value()) << "no country through the program's reader";
        EXPECT_EQ(found->country_code.toStdString(), c.code);
        EXPECT_EQ(found->country_name.toStdString(), c.name);
        EXPECT_EQ(theirs.text(c.address, "country_code"), c.code);
        EXPECT_EQ(theirs.text(c.address, "country_name"), c.name);
    }
    // Addresses no registry gives a country.
    for (const char* none : {"10.1.2.3", "127.0.0.1", "192.0.2.1", "fe80::1"}) {
        EXPECT_FALSE(ours.lookup(QString::fromLatin1(none)).has_value()) << none;
        EXPECT_EQ(theirs.text(none, "country_code"), "") << none;
    }
}

// Every network of the data set came across with its code: random addresses
// of both families answer alike in the source and in the shipped file, and
// each shipped record's name is the table's name for its code.
TEST(GeoIpShipped, AnswersAsTheDataSetForAddressesEverywhere) {
    Mmdb source(MIRELK_GEOIP_SOURCE);
    Mmdb shipped(MIRELK_GEOIP_SHIPPED);
    ASSERT_TRUE(source.ok()) << MIRELK_GEOIP_SOURCE;
    ASSERT_TRUE(shipped.ok());
    GeoIpDatabase ours;
    ASSERT_TRUE(ours.open(QString::fromUtf8(MIRELK_GEOIP_SHIPPED)));
    const auto names = country_names();

    std::mt19937_64 random(20261219);
    int with_country = 0;
    for (int i = 0; i < 40000; ++i) {
        char text[INET6_ADDRSTRLEN] = {};
        if (i % 2 == 0) {
            const auto v4 = static_cast<std::uint32_t>(random());
            ::inet_ntop(AF_INET, &v4, text, sizeof text);
        } else {
            unsigned char v6[16];
            const std::uint64_t high = random();
            const std::uint64_t low = random();
            for (int b = 0; b < 8; ++b) {
                v6[b] = static_cast<unsigned char>(high >> (56 - 8 * b));
                v6[8 + b] = static_cast<unsigned char>(low >> (56 - 8 * b));
            }
            v6[0] = static_cast<unsigned char>(0x20 | (v6[0] & 0x0f)); // 2000::/4, where addresses are given out
            ::inet_ntop(AF_INET6, v6, text, sizeof text);
        }
        const std::string address = text;
        SCOPED_TRACE(address);
        const std::string code = source.text(address, "country_code");
        ASSERT_EQ(shipped.text(address, "country_code"), code);
        const auto found = ours.lookup(QString::fromStdString(address));
        ASSERT_EQ(found.has_value(), !code.empty());
        if (code.empty()) continue;
        ++with_country;
        ASSERT_EQ(found->country_code.toStdString(), code);
        ASSERT_TRUE(names.count(code));
        ASSERT_EQ(found->country_name.toStdString(), names.at(code));
    }
    // Most of the IPv4 space and a fair part of 2000::/4's sampled addresses
    // lie in given-out networks; a walk that lost most of the tree shows here.
    EXPECT_GT(with_country, 15000);
}

// The names are those of the pages' country table, which gives each its flag
// and its translation; a few territories the table has no flag for keep
// their usual English name.
TEST(GeoIpShipped, CountryNamesAreThoseOfThePages) {
    const std::string utils = read_text(std::string(MIRELK_SOURCE_DIR) + "/app/UI/Utils.qml");
    const std::set<std::string> without_flag = {"Netherlands Antilles", "Bouvet Island",
                                                "Heard Island and McDonald Islands"};
    std::set<std::string> seen;
    const auto names = country_names();
    EXPECT_GT(names.size(), 240u);
    for (const auto& [code, name] : names) {
        SCOPED_TRACE(code);
        EXPECT_TRUE(seen.insert(name).second) << name << " stands for two codes";
        const bool in_table = utils.find("QT_TR_NOOP(\"" + name + "\")") != std::string::npos;
        EXPECT_EQ(in_table, !without_flag.count(name)) << name;
    }
}
