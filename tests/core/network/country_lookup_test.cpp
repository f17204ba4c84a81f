// The lookup of the node's public address and country: the two geo-IP
// services (servers of the test's own on loopback), the country names, the
// cache, the fallback, and the time limits that bound the wait at start-up.

#include <string>
#include <vector>

#include <QElapsedTimer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include "http_test_server.h"
#include "manager_harness.h"
#include "network/country_lookup.h"
#include "network/network_manager.h"
#include "support/isolated.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

using http_test::Request;
using http_test::Response;
using http_test::Server;
using test_support::LogCapture;

namespace {

// Applies to each service separately. Loopback answers fit well inside it, and a test in which
// both services hang still ends in under a second or so.
constexpr int kShortLimitMs = 300;

Response json(const QByteArray& body) { return Response::of(200, body, "application/json"); }

// A service answering every request with the same response.
struct Service {
    // The handler keeps its own copy of the response, so the argument may be a temporary.
    explicit Service(Response response) {
        server.handler = [response](const Request&) { return response; };
    }
    // Records each request it receives, which lets the tests check paths and prove that a service
    // was not asked.
    Server server;
};

// An address that refuses connections: its port is bound, never listening,
// so no other process can take it meanwhile.
struct DeadAddress {
    DeadAddress() { holder.bind(QHostAddress::LocalHost, 0); }
    // Port 0 in the bind lets the system choose a free port, so the number has to be read back
    // from the socket.
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(holder.localPort()); }
    // Must outlive every use of the address: destroying the socket frees the port for someone else
    // to listen on.
    QTcpSocket holder;
};

// Counts matches that do not overlap, since the search resumes behind the last one: "aa" occurs
// once in "aaa". The part must not be empty, or the search would never move forward.
int count_of(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

} // namespace

TEST(CountryLookupTest, CountryNamesAreShortenedCaseSensitively) {
    struct Case {
        QString given;
        QString shown;
    };
    // The text has to match closely: "United States of America" is shortened, but the same name
    // followed by "(the)" is left alone, and so is a lower-case "the netherlands". Names without a
    // rule, and the empty one, come back as they are.
    const std::vector<Case> cases = {
        {"United Kingdom of Great Britain and Northern Ireland", "United Kingdom"},
        {"The United Kingdom", "United Kingdom"},
        {"United States of America", "United States"},
        {"United States of America (the)", "United States of America (the)"},
        {"The Netherlands", "Netherlands"},
        {"the netherlands", "the netherlands"},
        {QStringLiteral("Türkiye"), "Turkey"},
        {"Germany", "Germany"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(CountryLookup::normalised_country(c.given), c.shown) << c.given.toStdString();
}

TEST(CountryLookupTest, FirstServiceAnswersAndIsCachedByTheAddressItReturned) {
    // The two services use different field names, query and country here, ipAddress and
    // countryName in the second, so their bodies can't be swapped in these tests.
    Service primary(json(R"({"status":"success","query":"203.0.113.5","country":"United States of America"})"));
    Service secondary(json(R"({"ipAddress":"198.51.100.1","countryName":"Nowhere"})"));
    const CountryLookup lookup({primary.server.base(), secondary.server.base()}, kShortLimitMs);

    LogCapture log;
    // No address is named, so the service reports the one it sees, and that becomes the key in the
    // cache.
    const auto [ip, country] = lookup.request(QString(), false, QString());
    EXPECT_EQ(ip, "203.0.113.5");
    EXPECT_EQ(country, "United States");
    ASSERT_EQ(primary.server.requests.size(), 1u);
    EXPECT_EQ(primary.server.requests[0].method, "GET");
    EXPECT_EQ(primary.server.requests[0].path, "/json");
    EXPECT_TRUE(secondary.server.requests.empty());
    EXPECT_NE(log.text().find("Country: United States"), std::string::npos);

    // Named again, the address is answered from the cache without a request.
    EXPECT_EQ(CountryLookup::cached_country("203.0.113.5"), QString("United States"));
    EXPECT_EQ(lookup.request("203.0.113.5", false, QString()), std::pair(QString("203.0.113.5"), QString("United States")));
    // Still one request after the second lookup, which shows that the cache answered.
    EXPECT_EQ(primary.server.requests.size(), 1u);
}

TEST(CountryLookupTest, AnAddressAskedAboutGoesIntoThePath) {
    Service primary(json(R"({"query":"198.51.100.23","country":"Netherlands"})"));
    Service secondary(json(R"({"ipAddress":"198.51.100.24","countryName":"The Netherlands"})"));
    // The slash at the end of the base must not double the one in the path, which is checked below
    // as /json/ and the address.
    const CountryLookup first({primary.server.base() + "/", QString()}, kShortLimitMs);
    EXPECT_EQ(first.request("198.51.100.23", false, QString()).second, "Netherlands");
    ASSERT_EQ(primary.server.requests.size(), 1u);
    EXPECT_EQ(primary.server.requests[0].path, "/json/198.51.100.23");

    // With the first base empty, the lookup goes directly to the second service, whose path starts
    // with /api/json.
    const CountryLookup second({QString(), secondary.server.base()}, kShortLimitMs);
    EXPECT_EQ(second.request("198.51.100.24", true, QString()),
              std::pair(QString("198.51.100.24"), QString("Netherlands")));
    ASSERT_EQ(secondary.server.requests.size(), 1u);
    EXPECT_EQ(secondary.server.requests[0].path, "/api/json/198.51.100.24");
}

TEST(CountryLookupTest, AFailingFirstServiceHandsOverToTheSecond) {
    struct Case {
        const char* name;
        Response primary;
        std::string logged; // part of the Critical line
    };
    // Three stages at which an answer can fail: the HTTP status, the parsing of the body, and its
    // shape, where valid JSON turns out to be an array. Each leaves its own text in the log.
    const std::vector<Case> cases = {
        {"http error", Response::of(404, "no", "text/plain"), "Get public ip error: "},
        {"not json", json("<html>"), "Get public ip error: Failed to parse JSON:"},
        {"not an object", json(R"(["203.0.113.5"])"), "Get public ip error: JSON is not an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Service primary(c.primary);
        Service secondary(json(R"({"ipAddress":"198.51.100.7","countryName":"Türkiye"})"));
        const CountryLookup lookup({primary.server.base(), secondary.server.base()}, kShortLimitMs);
        LogCapture log;
        // The second service's country goes through the same shortening, so Türkiye comes out as
        // Turkey.
        EXPECT_EQ(lookup.request(QString(), false, QString()), std::pair(QString("198.51.100.7"), QString("Turkey")));
        // A failed service is asked once and not tried again.
        EXPECT_EQ(primary.server.requests.size(), 1u);
        // The address is in the cache after the first round, yet every round makes a request:
        // without a named address there is nothing to look up.
        ASSERT_EQ(secondary.server.requests.size(), 1u);
        EXPECT_EQ(secondary.server.requests[0].path, "/api/json");
        // Only the first service's failure is logged as critical; a successful hand-over adds no
        // second line.
        EXPECT_EQ(count_of(log.text(), "[Critical]"), 1) << log.text();
        EXPECT_NE(log.text().find(c.logged), std::string::npos) << log.text();
    }
}

// Valid JSON in the form of an object ends the lookup even without a country. The second service
// is then not asked, and the country stays empty instead of becoming the fallback.
TEST(CountryLookupTest, AnObjectWithoutTheFieldsIsAnAnswer) {
    Service primary(json(R"({"query":"203.0.113.9"})"));
    Service secondary(json(R"({"ipAddress":"198.51.100.1","countryName":"Elsewhere"})"));
    const CountryLookup lookup({primary.server.base(), secondary.server.base()}, kShortLimitMs);
    EXPECT_EQ(lookup.request(QString(), false, QString()), std::pair(QString("203.0.113.9"), QString()));
    EXPECT_TRUE(secondary.server.requests.empty());
    // The comparison holds only if an entry exists: an empty country has been cached, which is not
    // the same as having none.
    EXPECT_EQ(CountryLookup::cached_country("203.0.113.9"), QString());
}

TEST(CountryLookupTest, BothFailingGiveTheFallbackAfterTwoCriticalLines) {
    // One service fails on the connection and the other on its status, so both kinds of failure
    // are covered on the way to the fallback.
    DeadAddress dead;
    Service broken(Response::of(500, "down", "text/plain"));
    const CountryLookup lookup({dead.base(), broken.server.base()}, kShortLimitMs);
    {
        // The inner scope ends the capture before the later lookups, which would add critical
        // lines of their own to the two expected here.
        LogCapture log;
        EXPECT_EQ(lookup.request(QString(), false, QString()), std::pair(QString(), QString("Security")));
        EXPECT_EQ(count_of(log.text(), "Get public ip error: "), 2) << log.text();
    }
    // The reported address stands in for an own address; a named one for itself.
    EXPECT_EQ(lookup.request(QString(), false, "198.51.100.77"),
              std::pair(QString("198.51.100.77"), QString("Security")));
    // A named address takes precedence over the reported one, which is passed in as well.
    EXPECT_EQ(lookup.request("198.51.100.78", false, "198.51.100.77"),
              std::pair(QString("198.51.100.78"), QString("Security")));
    // The fallback is not stored, so a later lookup of this address can still get a real answer.
    EXPECT_FALSE(CountryLookup::cached_country("198.51.100.78"));
}

TEST(CountryLookupTest, UnconfiguredServicesGiveTheFallbackAtOnce) {
    LogCapture log;
    // No time limit is passed, so the default applies; the check on the clock shows that nothing
    // was waited for.
    const CountryLookup lookup({QString(), QString()});
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(lookup.request(QString(), false, QString()), std::pair(QString(), QString("Security")));
    EXPECT_LT(clock.elapsed(), 1000);
    // A missing configuration is not logged as a failure; a message of its own reports it.
    EXPECT_EQ(log.text().find("[Critical]"), std::string::npos) << log.text();
    EXPECT_NE(log.text().find("geo-IP service is not configured"), std::string::npos);
}

TEST(CountryLookupTest, ANamedTextThatIsNoAddressIsNeverSent) {
    Service primary(json(R"({"query":"203.0.113.5","country":"X"})"));
    const CountryLookup lookup({primary.server.base(), QString()}, kShortLimitMs);
    // Each text would change the request if it were pasted into the path: the first begins with a
    // valid address but climbs out of it, the second adds a query, and the third is a host name.
    // All come back unchanged, with the fallback country.
    for (const QString& text : {QString("203.0.113.5/../admin"), QString("a?b=c"), QString("example.org")}) {
        LogCapture log;
        EXPECT_EQ(lookup.request(text, false, QString()), std::pair(text, QString("Security")));
        EXPECT_NE(log.text().find("Not an IP address"), std::string::npos) << log.text();
    }
    // Checked once after the loop, so it covers all three texts.
    EXPECT_TRUE(primary.server.requests.empty());
}

TEST(CountryLookupTest, SilentOrTricklingServicesAreCutAtTheTimeLimit) {
    Response silent;
    // This service never answers, so the limit has to end the wait for a first byte; the trickling
    // one keeps sending, which a limit on idle time alone would not stop.
    silent.silent = true;
    Response trickle;
    trickle.trickle = true;
    trickle.pause_ms = 50; // keeps the transfer alive; only the limit ends it
    Service primary(silent);
    Service secondary(trickle);
    const CountryLookup lookup({primary.server.base(), secondary.server.base()}, kShortLimitMs);
    LogCapture log;
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(lookup.request(QString(), false, QString()), std::pair(QString(), QString("Security")));
    const qint64 elapsed = clock.elapsed();
    // The limits add up because the services are asked one after the other: 2 * 300 ms, less 50
    // for timer tolerance, gives at least 550. The upper bound of 2600 leaves room for a slow
    // machine.
    EXPECT_GE(elapsed, 2 * kShortLimitMs - 50);
    EXPECT_LT(elapsed, 2 * kShortLimitMs + 2000);
    EXPECT_EQ(count_of(log.text(), "Get public ip error: "), 2) << log.text();
    // The second service was still reached after the first had used up its whole limit.
    EXPECT_EQ(secondary.server.requests.size(), 1u);
}

namespace {

// The services have to be set before the node is constructed, because the lookup belongs to its
// start; setting them later would miss it.
void node_start_takes_the_looked_up_pair() {
    Service primary(json(R"({"query":"203.0.113.44","country":"The Netherlands"})"));
    CountryLookup::set_services({primary.server.base(), QString()});
    manager_test::TestNode node;
    EXPECT_EQ(node.node().ip_and_country(), std::pair(QString("203.0.113.44"), QString("Netherlands")));
    // Reading the pair from the node does not trigger a second lookup.
    EXPECT_EQ(primary.server.requests.size(), 1u);
}

// The guard is declared after the folder and is therefore destroyed before it, so the folder is
// not removed while the guard still refers to it.
void manager_falls_back_on_the_reported_address() {
    test_support::TempDir folder;
    test_support::CurrentDirGuard cwd(folder.path());
    DeadAddress dead;
    CountryLookup::set_services({dead.base(), QString()});
    NetworkManager manager(nullptr, 0);
    // Before any address is reported there is nothing to stand in for the node's own, so the
    // address stays empty beside the fallback country.
    EXPECT_EQ(manager.request_country(QString(), false), std::pair(QString(), QString("Security")));
    // The same manager and the same dead service: only the reported address changes the second
    // result.
    manager.set_reported_ip("198.51.100.61");
    EXPECT_EQ(manager.request_country(QString(), false), std::pair(QString("198.51.100.61"), QString("Security")));
}

} // namespace

// Runs isolated because set_services changes state shared by the whole class, which would
// otherwise carry over into other tests.
TEST(CountryLookupTest, TheNodeStartKeepsTheLookedUpAddressAndCountry) {
    RUN_ISOLATED(node_start_takes_the_looked_up_pair());
}

TEST(CountryLookupTest, TheManagerFallsBackOnTheReportedAddress) {
    RUN_ISOLATED(manager_falls_back_on_the_reported_address());
}
