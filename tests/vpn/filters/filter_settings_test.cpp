// The checked writers of the filter state: what each keeps, what it logs,
// and that readers on other threads always see a whole value.

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include "filter_settings.h"
#include "singbox_filter_rules.h"
#include "support/qt_message_capture.h"

namespace {

using tarvel::vpn::allowedDomains;
using tarvel::vpn::dnsProvider;
using tarvel::vpn::filterFolder;
using tarvel::vpn::filterLists;

// Feeds good and bad input to the checked setters of host names, allowed domains, DNS provider and
// filter lists, then compares the returned value with what the matching reader gives back. The
// setters clean and filter their input, while the store functions put a value in place directly
// and serve here for resetting and for the thread test. The state is shared by the whole process,
// so each test ends with empty values stored. The message capture lives as long as one test, which
// lets a test count the log lines its own calls produced.
class FilterSettings : public ::testing::Test {
protected:
    void TearDown() override {
        tarvel::vpn::storeAllowedDomains({});
        tarvel::vpn::storeDnsProvider({});
        tarvel::vpn::storeFilterLists({}, {});
    }
    test_support::QtMessageCapture capture;
};

QString repeated(char c, int count) { return QString(count, QChar(c)); }

TEST_F(FilterSettings, HostNamePatterns) {
    struct Case {
        QString text;
        bool host;
        bool hostOrAddress;
    };
    const Case cases[] = {
        {"example.test", true, true},
        {"a", true, true},
        {"a-b.c-d9", true, true},
        {"-a.test", false, false},
        {"a.test-", false, false},
        {".a.test", false, false},
        {"a_b.test", false, false},
        {"a b.test", false, false},
        {"a/b.test", false, false},
        {"exämple.test", false, false},
        {"2001:db8::1", false, true},
        {"::1", false, false}, // a colon may not come first
        {"10.213.250.9", true, true},
        {"", false, false},
        {repeated('a', 249) + ".com", true, true},  // 253 characters
        {repeated('a', 250) + ".com", false, false}, // 254
    };
    for (const Case& c : cases) {
        // The trace is cut to 40 characters so that the inputs of over 250 characters don't flood
        // a failure message.
        SCOPED_TRACE(c.text.left(40).toStdString());
        EXPECT_EQ(tarvel::vpn::isHostName(c.text), c.host);
        EXPECT_EQ(tarvel::vpn::isHostOrAddress(c.text), c.hostOrAddress);
    }
}

TEST_F(FilterSettings, AllowedDomainsAreTrimmedLowerCasedHostNamesWithADot) {
    // Nine entries go in and four come out, in input order. "localhost" has no dot, the 250
    // letters plus ".com" make 254 characters, one over the limit, and the tab after "ok.test" is
    // trimmed like a space.
    const QStringList input{" Bank.Example.TEST ", "localhost", "-bad.test", "shop.test", "a_b.test", "",
                            repeated('a', 250) + ".com", "ok.test\t", "10.0.0.1"};
    const std::vector<std::string> expected{"bank.example.test", "shop.test", "ok.test", "10.0.0.1"};
    EXPECT_EQ(tarvel::vpn::setAllowedDomains(input), expected);
    EXPECT_EQ(allowedDomains(), expected);
    EXPECT_EQ(capture.containing("Set allowed domains: 4").size(), 1u) << capture.all();

    EXPECT_TRUE(tarvel::vpn::setAllowedDomains({}).empty());
    EXPECT_TRUE(allowedDomains().empty());
}

// The page's check of one entry is the list's own rule: an entry it
// accepts is one the list keeps, and the other way round.
TEST_F(FilterSettings, AnAllowedDomainIsAnEntryTheListKeeps) {
    const QString entries[] = {" Bank.Example.TEST ", "shop.test", "localhost", "https://shop.test", "shop.test/path",
                               "shop .test", "a_b.test", "", "   ", "-bad.test", "10.0.0.1", "shop.test.",
                               repeated('a', 250) + ".com"};
    for (const QString& entry : entries) {
        SCOPED_TRACE(entry.left(40).toStdString());
        // Each call replaces the whole list, so its size is 1 or 0 for the single entry and
        // nothing is left over from the round before.
        EXPECT_EQ(tarvel::vpn::isAllowedDomain(entry), tarvel::vpn::setAllowedDomains({entry}).size() == 1);
    }
    // Agreement alone would also hold if both functions refused everything, so a few answers are
    // fixed here.
    EXPECT_TRUE(tarvel::vpn::isAllowedDomain(" Bank.Example.TEST "));
    EXPECT_FALSE(tarvel::vpn::isAllowedDomain("https://shop.test"));
    EXPECT_FALSE(tarvel::vpn::isAllowedDomain("shop.test/path"));
    EXPECT_FALSE(tarvel::vpn::isAllowedDomain("shop .test"));
    EXPECT_FALSE(tarvel::vpn::isAllowedDomain("localhost"));
}

TEST_F(FilterSettings, DnsProviderValuesThatAreNoHostOrAddressBecomeEmpty) {
    struct Case {
        QString doh, plain;
        std::string storedDoh, storedPlain;
        // True only where the DoH value is refused. A bad plain address is stored as empty without
        // that line, as the third case shows.
        bool rejectedLine;
    };
    const Case cases[] = {
        {"dns.example.test", "10.213.250.9", "dns.example.test", "10.213.250.9", false},
        {"dns.example.test/dns-query", "2001:db8::53", "", "2001:db8::53", true},
        {"", "not an address", "", "", false},
        {"https://dns.test", "", "", "", true},
        {repeated('d', 254), "10.0.0.1", "", "10.0.0.1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.doh.left(40).toStdString());
        // The line counts below are per case, so the lines of the case before must go first.
        capture.clear();
        const auto stored = tarvel::vpn::setDnsProvider(c.doh, c.plain);
        EXPECT_EQ(stored.first, c.storedDoh);
        EXPECT_EQ(stored.second, c.storedPlain);
        EXPECT_EQ(dnsProvider(), stored);
        EXPECT_EQ(capture.containing("Rejected DNS provider value:").size(), c.rejectedLine ? 1u : 0u);
        EXPECT_EQ(capture.containing("Set DNS provider:").size(), 1u);
    }
}

TEST_F(FilterSettings, AtMostTenHttpsListsInOrderAndTheFolderIsSet) {
    QStringList urls{"http://lists.test/plain.srs", "ftp://lists.test/x.srs", "HTTPS://lists.test/upper.srs"};
    std::vector<std::string> expected;
    // Twelve valid addresses follow three refused ones. The limit of ten counts kept entries, not
    // positions in the input: list-0 to list-9 stay, list-10 and list-11 fall off.
    for (int i = 0; i < 12; ++i) {
        const QString url = QStringLiteral("https://lists.test/list-%1.srs").arg(i);
        urls << url;
        if (i < 10) expected.push_back(url.toStdString());
    }
    EXPECT_EQ(tarvel::vpn::setFilterLists(urls), expected);
    EXPECT_EQ(filterLists(), expected);
    // The test program's main sets this variable before the tests run. It must be set, as a
    // std::string can't be built from a null pointer.
    const std::string data = std::getenv("XDG_DATA_HOME");
    EXPECT_EQ(filterFolder(), data + "/Velmor Group/MirelkVpn/vpn/filters");
    EXPECT_EQ(tarvel::vpn::filterListsFolder(), filterFolder());
    EXPECT_EQ(capture.containing("Set filter lists: 10").size(), 1u) << capture.all();

    // With no list left over, the folder is still set.
    EXPECT_TRUE(tarvel::vpn::setFilterLists({"http://lists.test/a.srs"}).empty());
    EXPECT_TRUE(filterLists().empty());
    EXPECT_EQ(filterFolder(), data + "/Velmor Group/MirelkVpn/vpn/filters");
}

TEST_F(FilterSettings, ReadersOnOtherThreadsSeeWholeValues) {
    const std::vector<std::string> one{"https://a.test/one.srs"};
    std::vector<std::string> many;
    for (int i = 0; i < 10; ++i) many.push_back("https://b.test/many-" + std::to_string(i) + ".srs");
    std::atomic<bool> done{false};
    std::atomic<int> torn{0};
    std::vector<std::thread> readers;
    for (int r = 0; r < 3; ++r)
        readers.emplace_back([&] {
            while (!done.load()) {
                const auto lists = filterLists();
                // Empty is allowed because a reader may run before the first store. Any other
                // value must equal one of the two lists in full.
                if (!lists.empty() && lists != one && lists != many) ++torn;
                const auto domains = allowedDomains();
                if (!domains.empty() && domains.size() != 1 && domains.size() != 3) ++torn;
            }
        });
    for (int i = 0; i < 2000; ++i) {
        // Odd rounds store one list and one domain, even rounds ten lists and three domains. The
        // two stores are separate steps, so a reader may meet new lists beside old domains, and
        // each value is therefore checked by itself.
        tarvel::vpn::storeFilterLists(i % 2 ? one : many, "/f");
        tarvel::vpn::storeAllowedDomains(i % 2 ? std::vector<std::string>{"a.test"}
                                               : std::vector<std::string>{"a.test", "b.test", "c.test"});
    }
    // The readers loop until this is set. They use locals by reference, so they must be joined
    // before the test returns and before the count is read.
    done = true;
    for (std::thread& reader : readers) reader.join();
    EXPECT_EQ(torn.load(), 0);
}

} // namespace
