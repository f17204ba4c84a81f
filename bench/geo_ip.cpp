// Country lookups in a MaxMind DB file of 20 000 networks in 200 countries
// (half of the addresses inside one of them)
// (written with the tests' writer), by our reader and by libmaxminddb on
// the same file and the same addresses, in one run.

#include <maxminddb.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <QString>

#include "SRC/connector/geo_ip_database.h"
#include "support/mmdb_writer.h"
#include "support/temp_dir.h"

namespace {

// Holds what both benchmarks read. The constructor inserts the networks, writes the file and then
// draws the addresses, all from one generator with a fixed seed, so an added or moved draw changes
// everything drawn after it. `path` is initialised from `dir` and must stay declared below it.
struct Fixture {
    test_support::TempDir dir;
    std::string path = (dir / "countries.mmdb").string();
    std::vector<std::string> addresses;

    Fixture() {
        test_support::MmdbWriter writer(6, 28);
        writer.share_strings(true);
        std::mt19937 random(11);
        std::vector<std::uint32_t> networks;
        for (int i = 0; i < 20000; ++i) {
            const std::uint32_t network = random() & 0xFFFFFF00u;
            networks.push_back(network);
            const std::string text = std::to_string(network >> 24) + "." + std::to_string((network >> 16) & 255) + "." +
                                     std::to_string((network >> 8) & 255) + ".0";
            const int country = static_cast<int>(random() % 200);
            writer.insert(text, 24,
                          test_support::MmdbValue::country("C" + std::to_string(country),
                                                           "Country number " + std::to_string(country)));
        }
        writer.write(path);
        // Half the addresses lie in a network of the file, half anywhere.
        for (int i = 0; i < 4096; ++i) {
            const std::uint32_t a = i % 2 ? static_cast<std::uint32_t>(random())
                                          : networks[random() % networks.size()] | (random() & 0xFF);
            addresses.push_back(std::to_string(a >> 24) + "." + std::to_string((a >> 16) & 255) + "." +
                                std::to_string((a >> 8) & 255) + "." + std::to_string(a & 255));
        }
    }
};

Fixture& fixture() {
    // Built on the first call, which both benchmarks make before their timed loops, and kept until
    // the process exits, so the temporary file outlasts each reader.
    static Fixture f;
    return f;
}

void BM_GeoIpLookup(benchmark::State& state) {
    Fixture& f = fixture();
    GeoIpDatabase db;
    if (!db.open(QString::fromStdString(f.path))) {
        state.SkipWithError("open failed");
        return;
    }
    // Converted ahead of the loop, so that making the QStrings is not timed as part of a lookup.
    std::vector<QString> addresses;
    for (const std::string& a : f.addresses) addresses.push_back(QString::fromStdString(a));
    std::size_t i = 0;
    std::int64_t found = 0;
    for (auto _ : state) {
        const auto country = db.lookup(addresses[i++ % addresses.size()]);
        found += country.has_value();
        benchmark::DoNotOptimize(country);
    }
    // The share of lookups that hit, near 0.5: the even addresses lie in a stored network, and the
    // /24s cover only about 0.1 % of the IPv4 space for the others to hit by chance.
    state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
    state.counters["lookups"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// The same work as ours: parse the text, walk the tree, read both strings.
void BM_LibmaxminddbLookup(benchmark::State& state) {
    Fixture& f = fixture();
    MMDB_s mmdb;
    if (MMDB_open(f.path.c_str(), MMDB_MODE_MMAP, &mmdb) != MMDB_SUCCESS) {
        state.SkipWithError("open failed");
        return;
    }
    std::size_t i = 0;
    std::int64_t found = 0;
    for (auto _ : state) {
        int gai = 0;
        int error = 0;
        MMDB_lookup_result_s result = MMDB_lookup_string(&mmdb, f.addresses[i++ % f.addresses.size()].c_str(), &gai, &error);
        if (result.found_entry) {
            MMDB_entry_data_s code;
            MMDB_entry_data_s name;
            MMDB_get_value(&result.entry, &code, "country_code", nullptr);
            MMDB_get_value(&result.entry, &name, "country_name", nullptr);
            // The string points into the mapped file and has no terminating zero, so its length
            // must be passed, and it must be copied before MMDB_close().
            QString codeText = QString::fromUtf8(code.utf8_string, static_cast<qsizetype>(code.data_size));
            QString nameText = QString::fromUtf8(name.utf8_string, static_cast<qsizetype>(name.data_size));
            benchmark::DoNotOptimize(codeText);
            benchmark::DoNotOptimize(nameText);
            ++found;
        }
    }
    MMDB_close(&mmdb);
    state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
    // kIsRate divides the count by the elapsed time, which gives lookups per second.
    state.counters["lookups"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_GeoIpLookup);
BENCHMARK(BM_LibmaxminddbLookup);

BENCHMARK_MAIN();
