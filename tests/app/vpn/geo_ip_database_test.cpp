// The IP-to-country reader over MaxMind DB files written by the tests'
// own writer, every lookup compared with libmaxminddb on the same file.

#include <gtest/gtest.h>

#include <maxminddb.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <QDir>
#include <QFile>
#include <QResource>

#include "SRC/data_path_config.h"
#include "SRC/connector/geo_ip_database.h"
#include "support/log_capture.h"
#include "support/mmdb_writer.h"
#include "support/temp_dir.h"

using test_support::MmdbValue;
using test_support::MmdbWriter;

namespace {

using Country = std::optional<std::pair<std::string, std::string>>;

// Brings a lookup into the same form as Oracle::lookup, so the two can be compared with EXPECT_EQ.
// No result stays nullopt, while a record that lacks one of the strings gives a pair with that
// half empty.
Country ours(const GeoIpDatabase& db, const std::string& address) {
    const auto found = db.lookup(QString::fromStdString(address));
    if (!found) return std::nullopt;
    return std::make_pair(found->country_code.toStdString(), found->country_name.toStdString());
}

// libmaxminddb's answer: the two strings of the record, when it has one
// of them as a string.
class Oracle {
public:
    // Opens the file through m_mmdb and keeps in m_ok whether that worked. Callers check ok()
    // before any lookup, since lookup() does not check it.
    explicit Oracle(const std::string& path) : m_ok(MMDB_open(path.c_str(), MMDB_MODE_MMAP, &m_mmdb) == MMDB_SUCCESS) {}
    // The handle is closed only after a successful MMDB_open, because a failed open leaves nothing
    // to release.
    ~Oracle() {
        if (m_ok) MMDB_close(&m_mmdb);
    }
    // A copy would hold the same libmaxminddb handle, and both destructors would close it.
    Oracle(const Oracle&) = delete;
    Oracle& operator=(const Oracle&) = delete;
    bool ok() const { return m_ok; }

    // Two kinds of failure come back apart: gai tells that the text could not be parsed as an
    // address, error that the search itself failed, such as an IPv6 address asked of an IPv4 file.
    // Both count as no answer here, like an address outside all networks.
    Country lookup(const std::string& address) {
        int gai = 0;
        int error = 0;
        MMDB_lookup_result_s result = MMDB_lookup_string(&m_mmdb, address.c_str(), &gai, &error);
        if (gai != 0 || error != MMDB_SUCCESS || !result.found_entry) return std::nullopt;
        const std::string code = text(result.entry, "country_code");
        const std::string name = text(result.entry, "country_name");
        if (code.empty() && name.empty()) return std::nullopt;
        return std::make_pair(code, name);
    }

private:
    static std::string text(MMDB_entry_s& entry, const char* key) {
        MMDB_entry_data_s data;
        if (MMDB_get_value(&entry, &data, key, nullptr) != MMDB_SUCCESS || !data.has_data ||
            data.type != MMDB_DATA_TYPE_UTF8_STRING)
            return {};
        // The library's string points into the mapped file and has no terminating zero, so the
        // length must come from data_size.
        return std::string(data.utf8_string, data.data_size);
    }

    // Must stay declared before m_ok. Members are initialized in declaration order, and m_ok's
    // initializer is what fills this handle; in the other order the braces would clear it again
    // after the open.
    MMDB_s m_mmdb{};
    bool m_ok;
};

const std::vector<std::string> kAddresses = {
    "1.0.0.0", "1.1.1.1", "1.2.0.0", "1.2.3.3", "1.2.3.4", "1.2.3.5", "1.2.255.255", "1.255.255.255", "2.0.0.0",
    "0.0.0.0", "100.63.255.255", "100.64.0.1", "100.127.255.255", "100.128.0.0", "203.0.113.77", "203.0.114.1",
    "8.8.8.8", "255.255.255.255", "10.9.9.9", "2001:db8::1", "2001:db8:1::5", "2001:db8:2::", "2001:db9::",
    "::1.2.3.4", "::ffff:1.2.3.4", "::", "ffff::1", "fe80::1",
};

// One file of every kind the tests compare: nested networks, a record with
// only a code, values of other types to skip, shared records and strings.
MmdbWriter countries(int ipVersion, int recordSize, bool share, std::size_t filler) {
    MmdbWriter writer(ipVersion, recordSize);
    writer.share_strings(share);
    // The filler goes in before any record, so what follows gets larger data offsets. Pointers in
    // this format grow with the offset they hold: 11 bits reach 2047, the next form reaches
    // 526335, so fillers of 0, 3000 and 600000 bytes lead to offsets in three different ranges.
    if (filler) writer.add_raw(std::string(filler, 'f'));
    const std::uint32_t germany = writer.add_value(MmdbValue::country("DE", "Germany"));
    writer.insert_at("1.0.0.0", 8, germany);
    writer.insert("1.2.0.0", 16, MmdbValue::country("FR", "France"));
    writer.insert("1.2.3.4", 32, MmdbValue::object({{"country_code", MmdbValue::str("JP")}}));
    // The two wanted keys sit among values the reader has to step over with the right length, or
    // it would lose its place in the map. The 70000-byte string stands between code and name, and
    // its length needs the longest size form, since the two-byte one ends at 65820.
    writer.insert("100.64.0.0", 10,
                  MmdbValue::object({
                      {"continent", MmdbValue::object({{"code", MmdbValue::str("EU")},
                                                       {"names", MmdbValue::object({{"en", MmdbValue::str("Europe")}})}})},
                      {"geoname_id", MmdbValue::u32(3175395)},
                      {"big", MmdbValue::u64(1ull << 40)},
                      {"is_eu", MmdbValue::boolean(true)},
                      {"location", MmdbValue::object({{"lat", MmdbValue::dbl(41.9)}})},
                      {"tags", MmdbValue::list({MmdbValue::str("a"), MmdbValue::u16(7), MmdbValue::list({})})},
                      {"country_code", MmdbValue::str("IT")},
                      {"long", MmdbValue::str(std::string(70000, 'l'))},
                      {"country_name", MmdbValue::str("Italy")},
                  }));
    writer.insert_at("203.0.113.0", 24, germany);
    // The code is a number here, so a reader must drop it and still return the name.
    writer.insert("10.0.0.0", 8, MmdbValue::object({{"country_code", MmdbValue::u32(5)},
                                                    {"country_name", MmdbValue::str("Number code")}}));
    writer.insert("8.8.8.0", 24, MmdbValue::object({{"other", MmdbValue::str("x")}}));
    if (ipVersion == 6) {
        writer.insert("2001:db8::", 32, MmdbValue::country("NL", "Netherlands"));
        writer.insert("2001:db8:1::", 48, MmdbValue::country("BE", "Belgium"));
        writer.insert("::ffff:1.2.3.0", 120, MmdbValue::country("MP", "Mapped"));
    }
    return writer;
}

// Gives a test its own directory and two ways to put a database there: built by the writer, or
// from raw bytes for damaged files. Both return the path to open.
class GeoIpFiles : public testing::Test {
protected:
    // Calls with the same name write to the same path, so a test that needs two files side by side
    // must name at least one of them, as KnownAnswers does with v4.mmdb.
    std::string write(const MmdbWriter& writer, const std::string& name = "db.mmdb") {
        const std::string path = (dir / name).string();
        writer.write(path);
        return path;
    }
    std::string writeBytes(const std::string& bytes, const std::string& name = "raw.mmdb") {
        const std::string path = (dir / name).string();
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete before its path is returned. Binary mode keeps the bytes unchanged
        // on every platform.
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    test_support::TempDir dir;
};

} // namespace

// Builds 2 x 3 x 2 x 3 = 36 files and asks each for all the addresses. The label names the
// combination in a failure message, since the loops share the same checks.
TEST_F(GeoIpFiles, EveryLayoutAgreesWithLibmaxminddb) {
    for (const int ipVersion : {4, 6}) {
        for (const int recordSize : {24, 28, 32}) {
            for (const bool share : {false, true}) {
                for (const std::size_t filler : {std::size_t{0}, std::size_t{3000}, std::size_t{600000}}) {
                    const std::string label = "ipv" + std::to_string(ipVersion) + " record " +
                                              std::to_string(recordSize) + (share ? " shared" : "") + " filler " +
                                              std::to_string(filler);
                    const std::string path = write(countries(ipVersion, recordSize, share, filler));
                    // The oracle maps the file, and the next round writes to the same path. Both
                    // readers are declared inside the innermost loop so that they are gone before
                    // that happens.
                    Oracle oracle(path);
                    ASSERT_TRUE(oracle.ok()) << label;
                    GeoIpDatabase db;
                    ASSERT_TRUE(db.open(QString::fromStdString(path))) << label;
                    EXPECT_EQ(db.recordSize(), static_cast<std::uint32_t>(recordSize));
                    EXPECT_EQ(db.ipVersion(), static_cast<std::uint32_t>(ipVersion));
                    for (const std::string& address : kAddresses)
                        EXPECT_EQ(ours(db, address), oracle.lookup(address)) << label << " " << address;
                }
            }
        }
    }
}

// Expected answers are written out here rather than taken from libmaxminddb, so an error common to
// both readers would still show.
TEST_F(GeoIpFiles, KnownAnswers) {
    const std::string path = write(countries(6, 28, true, 0));
    GeoIpDatabase db;
    ASSERT_TRUE(db.open(QString::fromStdString(path)));
    using P = std::pair<std::string, std::string>;
    EXPECT_EQ(ours(db, "1.1.1.1"), P("DE", "Germany"));
    EXPECT_EQ(ours(db, "1.2.9.9"), P("FR", "France"));
    EXPECT_EQ(ours(db, "1.2.3.4"), P("JP", "")); // a record with only the code
    EXPECT_EQ(ours(db, "100.100.1.1"), P("IT", "Italy"));
    EXPECT_EQ(ours(db, "203.0.113.9"), P("DE", "Germany"));
    EXPECT_EQ(ours(db, "10.1.1.1"), P("", "Number code"));
    EXPECT_EQ(ours(db, "8.8.8.8"), std::nullopt); // neither key
    // No network covers this address, so the search ends in the tree without reaching a record.
    EXPECT_EQ(ours(db, "9.9.9.9"), std::nullopt);
    EXPECT_EQ(ours(db, "::1.2.3.4"), P("JP", "")); // IPv4 lies under ::a.b.c.d
    EXPECT_EQ(ours(db, "::ffff:1.2.3.4"), P("MP", "Mapped"));
    EXPECT_EQ(ours(db, "2001:db8:1::1"), P("BE", "Belgium"));
    for (const char* bad : {"", "1.2.3", "01.2.3.4", "1.2.3.4 ", "fe80::1%eth0", "1.2.3.4.5", "host.example", "1.2.3.256", "::g"})
        EXPECT_EQ(ours(db, bad), std::nullopt) << bad;

    const std::string v4 = write(countries(4, 24, false, 0), "v4.mmdb");
    GeoIpDatabase db4;
    ASSERT_TRUE(db4.open(QString::fromStdString(v4)));
    EXPECT_EQ(ours(db4, "1.1.1.1"), P("DE", "Germany"));
    EXPECT_EQ(ours(db4, "2001:db8::1"), std::nullopt); // IPv6 in an IPv4 database
    EXPECT_EQ(ours(db4, "::1.1.1.1"), std::nullopt);
}

// Checks the writer as much as the reader: the command-line tool must find in the file the same
// code that our lookup returns.
TEST_F(GeoIpFiles, MmdblookupReadsTheWritersFiles) {
    const std::string path = write(countries(6, 32, true, 3000));
    GeoIpDatabase db;
    ASSERT_TRUE(db.open(QString::fromStdString(path)));
    for (const std::string address : {"1.1.1.1", "1.2.3.4", "100.64.9.9", "2001:db8::7"}) {
        // Error output is dropped, so the text read from the pipe holds just the value. When the
        // tool finds nothing there is no quote in it, and the test stops at the check below.
        const std::string command =
            std::string(MIRELK_MMDBLOOKUP) + " --file " + path + " --ip " + address + " country_code 2>/dev/null";
        FILE* pipe = ::popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string output;
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
        ::pclose(pipe);
        const auto open = output.find('"');
        ASSERT_NE(open, std::string::npos) << address << ": " << output;
        // Takes the text between the first two quotes. With quotes at positions 2 and 5 the length
        // is 5 - 2 - 1 = 2, the two letters of the code.
        const std::string code = output.substr(open + 1, output.find('"', open + 1) - open - 1);
        const auto found = ours(db, address);
        ASSERT_TRUE(found.has_value()) << address;
        EXPECT_EQ(found->first, code) << address;
    }
}

TEST_F(GeoIpFiles, PointersOfEveryFormAndTheirLimits) {
    MmdbWriter writer(4, 24);
    // The strings are stored on their own and their offsets kept, so the records below can reach
    // them through hand-made pointers.
    const std::uint32_t code = writer.add_raw(MmdbWriter::string_value("PT"));
    const std::uint32_t name = writer.add_raw(MmdbWriter::string_value("Portugal"));
    // A pointer whose size bits read 29..31 is still a four-byte pointer.
    std::string longPointer;
    for (const int high : {5, 6, 7}) {
        // The top three bits 001 mark a pointer, the next two the four-byte form, and the low
        // three are set to 5, 6 or 7. That gives 0x3D, 0x3E and 0x3F, whose low five bits read 29,
        // 30 and 31; in other types those values announce extra size bytes, which a reader must
        // not look for here.
        std::string p(1, static_cast<char>(0x20 | (3 << 3) | high));
        // The offset is written with its highest byte first, as the format stores all its numbers.
        for (int i = 3; i >= 0; --i) p.push_back(static_cast<char>((code >> (8 * i)) & 0xFF));
        if (high == 5) longPointer = p;
        writer.insert("1." + std::to_string(high) + ".0.0", 16,
                      MmdbValue::object({{"country_code", MmdbValue::raw(p)},
                                         {"country_name", MmdbValue::raw(MmdbWriter::pointer(name))}}));
    }
    // Keys stored as pointers; the record itself reached through a pointer.
    const std::uint32_t keyCode = writer.add_raw(MmdbWriter::string_value("country_code"));
    // A map of one pair in which key and value are both pointers, so the reader has to resolve the
    // key before comparing it with country_code.
    const std::uint32_t record = writer.add_raw(MmdbWriter::control(7, 1) + MmdbWriter::pointer(keyCode) +
                                                MmdbWriter::pointer(code));
    // The tree leads to a pointer, and that one leads to the map.
    writer.insert_at("2.0.0.0", 8, writer.add_raw(MmdbWriter::pointer(record)));
    // A chain of pointers to the string: short ones are followed, long ones
    // and a pointer of value 0 are not.
    std::uint32_t last = code;
    std::vector<std::uint32_t> chain;
    // The first link points at the string and each later one at the link before it. A value
    // pointing at chain[1] passes 3 pointers to reach "PT", one pointing at chain[11] passes 13;
    // the first must resolve and the second must not.
    for (int i = 0; i < 12; ++i) chain.push_back(last = writer.add_raw(MmdbWriter::pointer(last)));
    writer.insert("3.0.0.0", 8, MmdbValue::object({{"country_code", MmdbValue::raw(MmdbWriter::pointer(chain[1]))}}));
    writer.insert("4.0.0.0", 8, MmdbValue::object({{"country_code", MmdbValue::raw(MmdbWriter::pointer(chain[11]))}}));
    writer.insert("5.0.0.0", 8, MmdbValue::object({{"country_code", MmdbValue::raw(MmdbWriter::pointer(0))},
                                                   {"country_name", MmdbValue::str("Zero")}}));
    // A record pointer past the end of the file.
    writer.insert("6.0.0.0", 8, MmdbValue::object({{"country_code", MmdbValue::raw(MmdbWriter::pointer(5000000))}}));
    // Values nested deeper than the skipping goes end the map's reading.
    MmdbValue deep = MmdbValue::list({});
    // Wraps an empty list in 40 more, so stepping over the value means going down 41 levels.
    for (int i = 0; i < 40; ++i) deep = MmdbValue::list({deep});
    // The order of the keys matters: the name comes before the deep value and is kept, the code
    // comes after it and is not reached. The answer is therefore an empty code with "Before".
    writer.insert("7.0.0.0", 8, MmdbValue::object({{"country_name", MmdbValue::str("Before")}, {"deep", deep},
                                                   {"country_code", MmdbValue::str("AF")}}));
    const std::string path = write(writer);

    GeoIpDatabase db;
    ASSERT_TRUE(db.open(QString::fromStdString(path)));
    Oracle oracle(path);
    ASSERT_TRUE(oracle.ok());
    using P = std::pair<std::string, std::string>;
    for (const char* address : {"1.5.0.1", "1.6.0.1", "1.7.0.1", "2.2.2.2"}) {
        EXPECT_EQ(ours(db, address), oracle.lookup(address)) << address;
    }
    EXPECT_EQ(ours(db, "1.5.0.1"), P("PT", "Portugal"));
    EXPECT_EQ(ours(db, "2.2.2.2"), P("PT", ""));
    EXPECT_EQ(ours(db, "3.3.3.3"), P("PT", ""));
    EXPECT_EQ(ours(db, "4.4.4.4"), std::nullopt);
    EXPECT_EQ(ours(db, "5.5.5.5"), P("", "Zero"));
    EXPECT_EQ(ours(db, "6.6.6.6"), std::nullopt);
    EXPECT_EQ(ours(db, "7.7.7.7"), P("", "Before"));
}

// Each case changes the metadata of an otherwise good file. A log text means that open() must fail
// with that message; nullptr means the file must open and answer.
TEST_F(GeoIpFiles, MetadataAndLayoutChecks) {
    struct Case {
        const char* name;
        std::function<void(MmdbWriter&)> change;
        const char* log; // nullptr: the file opens
    };
    // A node of two 24-bit records takes 6 bytes, so 0xFFFFFFFF nodes would need about 26 GB, far
    // beyond the file. In the 64-bit case the count is 2^32 plus the real one, and its low half is
    // the real one again.
    const Case cases[] = {
        {"record size 36", [](MmdbWriter& w) { w.override_metadata("record_size", 36); },
         "Unsupported database layout: nodes="},
        {"no nodes", [](MmdbWriter& w) { w.override_metadata("node_count", 0); },
         "Unsupported database layout: nodes=0, record_size=24"},
        {"tree larger than the file", [](MmdbWriter& w) { w.override_metadata("node_count", 0xFFFFFFFFull); },
         "does not fit in"},
        // Only the low 32 bits of a metadata number count (here, the real count).
        {"node count in 64 bits", [](MmdbWriter& w) { w.override_metadata("node_count", (1ull << 32) + w.node_count()); },
         nullptr},
        {"extra metadata of every type",
         [](MmdbWriter& w) {
             w.add_metadata("nested", MmdbValue::object({{"a", MmdbValue::list({MmdbValue::dbl(1.5),
                                                                                 MmdbValue::boolean(false)})}}));
             w.add_metadata("count", MmdbValue::u64(1ull << 50));
         },
         nullptr},
    };
    for (const Case& c : cases) {
        MmdbWriter writer = countries(4, 24, false, 0);
        c.change(writer);
        const std::string path = write(writer, std::string(c.name) + ".mmdb");
        GeoIpDatabase db;
        // Capturing starts before open(), or the message to be checked would be missed.
        test_support::LogCapture capture;
        const bool opened = db.open(QString::fromStdString(path));
        const std::string log = capture.text();
        EXPECT_EQ(opened, c.log == nullptr) << c.name;
        if (c.log) {
            EXPECT_NE(log.find(c.log), std::string::npos) << c.name << "\n" << log;
            // A database that failed to open must still accept lookups and answer them with
            // nothing.
            EXPECT_FALSE(db.lookup("1.1.1.1").has_value());
        } else {
            EXPECT_TRUE(db.lookup("1.1.1.1").has_value());
        }
    }
}

TEST_F(GeoIpFiles, TheLastMarkerIsUsed) {
    const std::string good = countries(4, 24, false, 0).bytes();
    // A marker inside the data section comes before the real one.
    MmdbWriter early = countries(4, 24, false, 0);
    // Puts the marker and an empty map among the data. A search that stopped at the first marker
    // would read that empty map and find none of the layout numbers.
    early.add_raw(GeoIpDatabase::metadataMarker().toStdString() + MmdbWriter::control(7, 0));
    GeoIpDatabase db;
    ASSERT_TRUE(db.open(QString::fromStdString(write(early, "early.mmdb"))));
    EXPECT_TRUE(db.lookup("1.1.1.1").has_value());
    // A second metadata block after the real one wins.
    MmdbWriter other(4, 36);
    const std::string tail = other.bytes();
    // Copies just the marker and metadata of the second writer behind a complete good file. The
    // good block states 24-bit records and the added one 36, so the failure with record_size=36 in
    // the log shows which block was read.
    const std::string twice = good + tail.substr(tail.rfind(GeoIpDatabase::metadataMarker().toStdString()));
    test_support::LogCapture log;
    // The same object already has early.mmdb open, so this also covers a second open() that fails.
    EXPECT_FALSE(db.open(QString::fromStdString(writeBytes(twice))));
    EXPECT_NE(log.text().find("record_size=36"), std::string::npos) << log.text();
}

// The log text tells at which step the open stopped: mapping an empty file, finding the marker, or
// reading the metadata behind it. The 100 zero bytes merely stand in front of the marker.
TEST_F(GeoIpFiles, UnreadableFiles) {
    const std::string marker = GeoIpDatabase::metadataMarker().toStdString();
    struct Case {
        const char* name;
        std::string bytes;
        const char* log;
    };
    const Case cases[] = {
        {"empty", "", "Cannot map"},
        {"no marker", std::string(1000, 'x'), "is not a MaxMind database: metadata marker missing"},
        {"metadata not a map", std::string(100, '\0') + marker + MmdbWriter::string_value("x"), "Malformed metadata in"},
        {"marker at the end", std::string(100, '\0') + marker, "Malformed metadata in"},
    };
    for (const Case& c : cases) {
        GeoIpDatabase db;
        test_support::LogCapture log;
        EXPECT_FALSE(db.open(QString::fromStdString(writeBytes(c.bytes, std::string(c.name) + ".mmdb")))) << c.name;
        EXPECT_NE(log.text().find(c.log), std::string::npos) << c.name << "\n" << log.text();
    }
    GeoIpDatabase db;
    test_support::LogCapture log;
    EXPECT_FALSE(db.open(QString::fromStdString((dir / "missing.mmdb").string())));
    EXPECT_NE(log.text().find("[GeoIP] Cannot open"), std::string::npos);
    EXPECT_FALSE(db.lookup("1.1.1.1").has_value());
}

// Much of this test passes simply by running to the end: whatever the bytes are, open() and
// lookup() must not read outside the file. Results are checked just where the damage determines
// them.
TEST_F(GeoIpFiles, TruncatedAndCorruptFilesNeverFault) {
    const std::string good = countries(6, 28, true, 3000).bytes();
    // Every cut that loses the metadata leaves nothing to read.
    for (std::size_t cut = 0; cut < good.size(); cut += 97) {
        GeoIpDatabase db;
        const bool opened = db.open(QString::fromStdString(writeBytes(good.substr(0, cut))));
        const std::size_t markerAt = good.rfind(GeoIpDatabase::metadataMarker().toStdString());
        // The marker is 14 bytes long, so a cut before its end leaves none to find. For later cuts
        // the outcome of open() is left unchecked.
        if (cut < markerAt + 14) {
            EXPECT_FALSE(opened) << cut;
        }
        // Lookups run whether or not the open succeeded, since a half-read file must leave the
        // object in a usable state.
        for (const std::string& address : kAddresses) (void)db.lookup(QString::fromStdString(address));
    }
    // Metadata cut short in the middle of its pairs fails without a log.
    {
        const std::size_t markerAt = good.rfind(GeoIpDatabase::metadataMarker().toStdString());
        GeoIpDatabase db;
        // Keeps the 14 bytes of the marker and 16 of the metadata behind it, so the map announces
        // more pairs than the file holds.
        EXPECT_FALSE(db.open(QString::fromStdString(writeBytes(good.substr(0, markerAt + 30)))));
    }
    // Bytes changed at random: opening and lookups stay inside the file.
    std::mt19937 random(7);
    for (int round = 0; round < 300; ++round) {
        std::string bad = good;
        for (int flips = 0; flips < 8; ++flips)
            bad[random() % bad.size()] = static_cast<char>(random() & 0xFF);
        GeoIpDatabase db;
        // The result is ignored on purpose: a changed byte may hit the metadata and stop the open,
        // or lie in the data and go unnoticed.
        db.open(QString::fromStdString(writeBytes(bad)));
        for (const std::string& address : kAddresses) (void)db.lookup(QString::fromStdString(address));
    }
    // A tree record pointing past the end of the file gives no result.
    {
        MmdbWriter writer(4, 32);
        // An offset this large needs 32-bit records; 28 bits end at 0x0FFFFFFF. The tree itself
        // fits in the file, so the open succeeds and the lookup has to catch the bad offset.
        writer.insert_at("1.0.0.0", 8, 0x7FFFFFF0u);
        GeoIpDatabase db;
        ASSERT_TRUE(db.open(QString::fromStdString(write(writer, "far.mmdb"))));
        EXPECT_FALSE(db.lookup("1.1.1.1").has_value());
    }
    // A string whose size runs past the file end.
    {
        MmdbWriter writer(4, 24);
        // The code is a bare string header that claims 60000 bytes, more than the file has left.
        // The name before it must survive, so the result has a name and an empty code.
        writer.insert("1.0.0.0", 8, MmdbValue::object({{"country_name", MmdbValue::str("Ok")},
                                                       {"country_code", MmdbValue::raw(MmdbWriter::control(2, 60000))}}));
        GeoIpDatabase db;
        ASSERT_TRUE(db.open(QString::fromStdString(write(writer, "long.mmdb"))));
        const auto found = db.lookup("1.1.1.1");
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(found->country_name, "Ok");
        EXPECT_TRUE(found->country_code.isEmpty());
    }
}

// The process-wide database: each case runs in a fresh process of its own,
// since its first call happens once per process. The child's exit code says
// whether it saw what it should.
namespace {

// Points the process at the test's own directory, creates the data directory in it and returns the
// database path. It has to run before the first geoIpDatabase() call, which opens the file once
// for the whole process.
QString useDataRoot(const test_support::TempDir& root) {
    qputenv("TARVEL_DATA_ROOT", QByteArray::fromStdString(root.path().string()));
    const QString dir = DataPathConfig::dataDir();
    QDir().mkpath(dir);
    return dir + "/ip-to-country.mmdb";
}

// The search resumes one character after each hit, so overlapping hits count too: "aa" occurs
// twice in "aaa".
std::size_t countOf(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// With neither file nor resource, the log must name the missing resource first and the failed open
// after it, which shows the order in which the two are tried.
int missingFileAndResource(const test_support::TempDir& root) {
    const QString path = useDataRoot(root);
    test_support::LogCapture log;
    const bool empty = !geoIpDatabase().lookup("1.1.1.1").has_value();
    const std::string& text = log.text();
    const auto missing = text.find("[GeoIP] The database is missing from the resources of this build");
    const auto cannot = text.find("[GeoIP] Cannot open " + path.toStdString());
    const bool critical = text.find("[Critical]") != std::string::npos;
    // A second call must also find nothing, and "Cannot open" must still stand once in the log:
    // the failed open is not tried again.
    const bool again = !geoIpDatabase().lookup("1.1.1.1").has_value() && countOf(log.text(), "Cannot open") == 1;
    return empty && missing != std::string::npos && cannot != std::string::npos && missing < cannot && critical &&
                   again
               ? 0
               : 1;
}

int twoThreadsFirstCall(const test_support::TempDir& root) {
    countries(4, 24, false, 0).write(useDataRoot(root).toStdString());
    test_support::LogCapture log;
    std::atomic<int> ready{0};
    // Each thread writes to its own element and both are joined before the reads, so the arrays
    // need no lock.
    std::array<GeoIpDatabase*, 2> seen{};
    std::array<bool, 2> found{};
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < 2; ++i) {
        threads.emplace_back([&, i] {
            ++ready;
            // Both threads wait here until the other has started, so that their first calls to
            // geoIpDatabase() come as close together as possible.
            while (ready < 2) {
            }
            seen[i] = &geoIpDatabase();
            found[i] = seen[i]->lookup("1.1.1.1").has_value();
        });
    }
    for (std::thread& t : threads) t.join();
    // One address in both slots and a single "Loaded" line show that the threads shared one
    // database and that it was opened once.
    return seen[0] == seen[1] && found[0] && found[1] && countOf(log.text(), "[GeoIP] Loaded") == 1 ? 0 : 1;
}

int existingFileIsUsed(const test_support::TempDir& root) {
    MmdbWriter writer(4, 24);
    writer.insert("1.0.0.0", 8, MmdbValue::country("CH", "Switzerland"));
    writer.write(useDataRoot(root).toStdString());
    test_support::LogCapture log;
    const auto found = geoIpDatabase().lookup("1.1.1.1");
    const bool noCritical = log.text().find("[Critical]") == std::string::npos;
    return found && found->country_name == "Switzerland" && noCritical ? 0 : 1;
}

// A resource ":/geo/ip-to-country.mmdb" as a build given the option has
// one: compiled with rcc and registered at run time.
QString resourceFile(const test_support::TempDir& root) {
    return QString::fromStdString((root / "resource" / "geo.rcc").string());
}

// Builds the resource in three steps: write the database, write a .qrc that lists it under /geo,
// and compile that with rcc. The file name in the .qrc is relative to the .qrc itself, so both
// must lie in the same folder. Returns false when compiling or registering fails.
bool registerDatabaseResource(const test_support::TempDir& root, const MmdbWriter& writer) {
    const std::string folder = (root / "resource").string();
    QDir().mkpath(QString::fromStdString(folder));
    writer.write(folder + "/ip-to-country.mmdb");
    // The temporary stream closes at the end of the statement, so rcc reads a finished file.
    std::ofstream(folder + "/geo.qrc") << "<RCC><qresource prefix=\"/geo\"><file>ip-to-country.mmdb</file>"
                                          "</qresource></RCC>\n";
    const std::string command = std::string(MIRELK_RCC) + " --binary -o " + folder + "/geo.rcc " + folder + "/geo.qrc";
    return std::system(command.c_str()) == 0 && QResource::registerResource(resourceFile(root));
}

int unpackedFromTheResource(const test_support::TempDir& root) {
    MmdbWriter writer(4, 24);
    writer.insert("1.0.0.0", 8, MmdbValue::country("AT", "Austria"));
    // Exit code 2 means that the resource could not be prepared, 1 that the database behaved
    // differently than expected.
    if (!registerDatabaseResource(root, writer)) return 2;
    // Sets the variable directly instead of calling useDataRoot(), which would create the data
    // directory that the unpacking has to create here.
    qputenv("TARVEL_DATA_ROOT", QByteArray::fromStdString(root.path().string()));
    const QString path = DataPathConfig::dataDir() + "/ip-to-country.mmdb"; // the data directory does not exist yet
    test_support::LogCapture log;
    const auto found = geoIpDatabase().lookup("1.1.1.1");
    const bool unpacked = log.text().find("[GeoIP] Unpacked the database to " + path.toStdString()) != std::string::npos;
    QFile copy(path);
    // Compares the unpacked copy byte for byte with what the writer produced, as a lookup alone
    // would not notice a damaged part elsewhere.
    const bool same = copy.open(QIODevice::ReadOnly) && copy.readAll().toStdString() == writer.bytes();
    QResource::unregisterResource(resourceFile(root));
    return found && found->country_name == "Austria" && unpacked && same ? 0 : 1;
}

// The resource says Austria and the file already in place says Switzerland for the same network,
// so the answer tells which of the two was used.
int existingFileIsNotReplaced(const test_support::TempDir& root) {
    MmdbWriter shipped(4, 24);
    shipped.insert("1.0.0.0", 8, MmdbValue::country("AT", "Austria"));
    if (!registerDatabaseResource(root, shipped)) return 2;
    MmdbWriter placed(4, 24);
    placed.insert("1.0.0.0", 8, MmdbValue::country("CH", "Switzerland"));
    placed.write(useDataRoot(root).toStdString());
    test_support::LogCapture log;
    const auto found = geoIpDatabase().lookup("1.1.1.1");
    const bool untouched = log.text().find("Unpacked") == std::string::npos;
    QResource::unregisterResource(resourceFile(root));
    return found && found->country_name == "Switzerland" && untouched ? 0 : 1;
}

} // namespace

class GeoIpFirstCall : public testing::Test {
protected:
    // In the "threadsafe" style the child process starts the test program anew and runs this one
    // test, instead of continuing from a fork of the parent. Its first geoIpDatabase() call is
    // therefore truly the first, whatever ran before in the parent.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
    test_support::TempDir root;
};

TEST_F(GeoIpFirstCall, MissingFileAndResourceGiveNoLookups) {
    // std::exit passes the helper's result on as the exit code of the child, and the parent
    // accepts nothing but 0. The helper's own log checks happen inside the child.
    EXPECT_EXIT(std::exit(missingFileAndResource(root)), testing::ExitedWithCode(0), "");
}

TEST_F(GeoIpFirstCall, TwoThreadsOpenTheFileOnce) {
    EXPECT_EXIT(std::exit(twoThreadsFirstCall(root)), testing::ExitedWithCode(0), "");
}

TEST_F(GeoIpFirstCall, AnExistingFileIsUsedAsItIs) {
    EXPECT_EXIT(std::exit(existingFileIsUsed(root)), testing::ExitedWithCode(0), "");
}

TEST_F(GeoIpFirstCall, TheBuildsDatabaseIsUnpackedOnce) {
    EXPECT_EXIT(std::exit(unpackedFromTheResource(root)), testing::ExitedWithCode(0), "");
}

TEST_F(GeoIpFirstCall, AFilePlacedByTheDeployerIsNotReplaced) {
    EXPECT_EXIT(std::exit(existingFileIsNotReplaced(root)), testing::ExitedWithCode(0), "");
}
