// The VPN filter lists of the root controller, served over TLS by a server
// of the test on 127.0.0.1 whose certificate a test CA signs; the CA is
// trusted by this process only.

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>

#include <gtest/gtest.h>

#include "SRC/TarvelController.h"
#include "SRC/vpnpage/filter_list_downloads.h"
#include "app/rootops/ops_harness.h"
#include "singbox_filter_rules.h"
#include "support/http_test_server.h"

namespace {

using ops_test::OpsRun;

// Runs filter list downloads against a TLS server inside the test and checks what lands on disk
// and what the controller reports. ListServer answers from its bodies map; the download test
// starts a round through the controller and waits on the count of status signals, which grows by
// two per round, at the start and at the end. State passes between rounds in files: a rule set and
// beside it an .etag file, whose content is sent back as the tag and whose modification time is
// that of the last check.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QSslConfiguration serverTls() {
    const QString dir = QString(MIRELK_TEST_TLS_DIR);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(readAll(dir + "/server.pem")));
    tls.setPrivateKey(QSslKey(readAll(dir + "/server.key"), QSsl::Rsa));
    return tls;
}

// The default configuration is what new TLS connections start from, so this has to run before the
// first download; without it the handshake with the test server would be refused.
void trustTestCa() {
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.addCaCertificates(QSslCertificate::fromData(readAll(QString(MIRELK_TEST_TLS_DIR) + "/test_ca.pem")));
    QSslConfiguration::setDefaultConfiguration(config);
}

// Serves "/<name>.srs" as a rule set of that name, with an entity tag; a
// request carrying that tag gets 304.
struct ListServer {
    http_test::Server server{serverTls()};
    std::map<QByteArray, QByteArray> bodies;
    QByteArray etagFor(const QByteArray& path) const { return "\"v1-" + path.mid(1) + "\""; }

    ListServer() {
        // The handler keeps this pointer, so a ListServer must stay where it was made. Paths not
        // in bodies get 404.
        server.handler = [this](const http_test::Request& request) {
            const auto found = bodies.find(request.path);
            if (found == bodies.end()) return http_test::Response::of(404, "none");
            http_test::Response response = http_test::Response::of(200, found->second, "application/octet-stream");
            // A 304 goes out with an empty body but still with the tag, so a rule set that
            // survives such a round was not overwritten by the reply.
            if (request.header("if-none-match") == etagFor(request.path)) {
                response.status = 304;
                response.body.clear();
            }
            response.headers.push_back({"ETag", etagFor(request.path)});
            return response;
        };
    }
    QString url(const char* name) const { return server.base() + "/" + name; }
};

TEST(RootFilters, AtMostTenHttpsListsAreKept) {
    OpsRun run;
    TarvelController& c = run.controller();
    // Two of the 14 addresses go because of their scheme, the capital HTTPS included; of the 12
    // left, the first ten stay, so list0 is first and list9 last.
    QStringList urls{QStringLiteral("HTTPS://a.test/x.srs"), QStringLiteral("http://a.test/y.srs")};
    // Nothing answers on this port: the downloads fail and keep nothing.
    for (int i = 0; i < 12; ++i) urls << QStringLiteral("https://127.0.0.1:9/list%1.srs").arg(i);
    ASSERT_TRUE(QMetaObject::invokeMethod(&c, "setFilterLists", Q_ARG(QStringList, urls)));
    const std::vector<std::string> kept = tarvel::vpn::filterLists();
    ASSERT_EQ(kept.size(), 10u);
    EXPECT_EQ(kept.front(), "https://127.0.0.1:9/list0.srs");
    EXPECT_EQ(kept.back(), "https://127.0.0.1:9/list9.srs");
    EXPECT_EQ(QString::fromStdString(tarvel::vpn::filterFolder()), c.filterListsPath());
    EXPECT_TRUE(c.filterListsPath().endsWith("/vpn/filters"));
    EXPECT_EQ(c.filterBuildState(), QStringLiteral("Downloading\u2026 0 of 10 lists on disk"));
}

TEST(RootFilters, DownloadRevalidateAndStatus) {
    trustTestCa();
    OpsRun run;
    TarvelController& c = run.controller();
    ListServer lists;
    ASSERT_TRUE(lists.server.listening());
    // Four leading bytes and the filler make 1004 and 504 bytes. The fourth byte is what
    // srsVersion reports, 3 for the first list; the third body lacks the leading letters and
    // counts as no rule set.
    lists.bodies["/ads-all.srs"] = QByteArray("SRS\x03") + QByteArray(1000, 'a');
    lists.bodies["/track.srs"] = QByteArray("SRS\x01") + QByteArray(500, 't');
    lists.bodies["/notaset.srs"] = QByteArray("<html>moved</html>");
    const QStringList urls{lists.url("ads-all.srs"), lists.url("track.srs"), lists.url("notaset.srs")};

    QSignalSpy status(&c, &TarvelController::filterStatusChanged);
    ASSERT_TRUE(QMetaObject::invokeMethod(&c, "setFilterLists", Q_ARG(QStringList, urls)));
    EXPECT_EQ(status.size(), 1); // at once, before any reply
    ASSERT_TRUE(root_test::spinUntil([&] { return status.size() == 2; }));
    EXPECT_EQ(lists.server.requests.size(), 3u);

    const QString ads = FilterListDownloads::ruleSetPath(urls[0]);
    EXPECT_TRUE(ads.endsWith("/filter-ads-all.srs"));
    EXPECT_EQ(readAll(ads), lists.bodies["/ads-all.srs"]);
    EXPECT_EQ(readAll(ads + ".etag"), "\"v1-ads-all.srs\"");
    // A body that is no rule set replaces nothing and leaves no tag.
    EXPECT_FALSE(QFileInfo::exists(FilterListDownloads::ruleSetPath(urls[2])));
    EXPECT_FALSE(QFileInfo::exists(FilterListDownloads::ruleSetPath(urls[2]) + ".etag"));
    // The text counts rule sets on disk, so it stays at 2 of 3 after the round has ended.
    EXPECT_EQ(c.filterBuildState(), QStringLiteral("Downloading\u2026 2 of 3 lists on disk"));
    // The sum is 1508 bytes, shown with two decimals; the .etag files are not counted.
    EXPECT_EQ(c.filterFileSize(), QLocale().formattedDataSize(1004 + 504, 2, QLocale::DataSizeIecFormat));
    EXPECT_FALSE(c.filterUpdatedAt().isEmpty());

    QVariantList details;
    ASSERT_TRUE(QMetaObject::invokeMethod(&c, "filterListDetails", Q_RETURN_ARG(QVariantList, details)));
    ASSERT_EQ(details.size(), 3);
    const QVariantMap first = details[0].toMap();
    EXPECT_EQ(first["url"].toString(), urls[0]);
    EXPECT_EQ(first["name"].toString(), "ads-all.srs");
    EXPECT_TRUE(first["present"].toBool());
    EXPECT_EQ(first["srsVersion"].toUInt(), 3u);
    EXPECT_NE(first["checked"].toString(), "never");
    const QVariantMap third = details[2].toMap();
    EXPECT_FALSE(third["present"].toBool());
    EXPECT_EQ(third["size"].toString(), QString(QChar(0x2014)));
    EXPECT_EQ(third["downloaded"].toString(), QString(QChar(0x2014)));
    // The list was asked for, but its reply was no rule set, so no check is recorded for it.
    EXPECT_EQ(third["checked"].toString(), "never");
    EXPECT_EQ(third["srsVersion"].toUInt(), 0u);

    // Checked two hours ago: fresh, not asked again (the missing one is).
    const QDateTime twoHoursAgo = QDateTime::currentDateTime().addSecs(-7200);
    for (const QString& url : urls.mid(0, 2)) {
        QFile sidecar(FilterListDownloads::ruleSetPath(url) + ".etag");
        // ReadWrite keeps the stored tag; WriteOnly would empty the file, and the forced refresh
        // below could not send it.
        ASSERT_TRUE(sidecar.open(QIODevice::ReadWrite));
        ASSERT_TRUE(sidecar.setFileTime(twoHoursAgo, QFileDevice::FileModificationTime));
    }
    lists.server.requests.clear();
    ASSERT_TRUE(QMetaObject::invokeMethod(&c, "setFilterLists", Q_ARG(QStringList, urls)));
    ASSERT_TRUE(root_test::spinUntil([&] { return status.size() == 4; }));
    ASSERT_EQ(lists.server.requests.size(), 1u);
    EXPECT_EQ(lists.server.requests[0].path, "/notaset.srs");

    // A forced refresh asks every list, with the stored tags; 304 renews
    // the sidecars and keeps the rule sets.
    lists.server.requests.clear();
    const QDateTime adsWritten = QFileInfo(ads).lastModified();
    ASSERT_TRUE(QMetaObject::invokeMethod(&c, "forceRefreshFilterLists"));
    ASSERT_TRUE(root_test::spinUntil([&] { return status.size() == 6; }));
    ASSERT_EQ(lists.server.requests.size(), 3u);
    for (const auto& request : lists.server.requests) {
        if (request.path == "/notaset.srs") {
            // No tag was stored for this list, so it is asked for without a condition.
            EXPECT_TRUE(request.header("if-none-match").isEmpty());
        } else {
            EXPECT_EQ(request.header("if-none-match"), lists.etagFor(request.path));
        }
    }
    // A rewrite with the same bytes would still move this time, so equality shows the file was
    // left alone.
    EXPECT_EQ(QFileInfo(ads).lastModified(), adsWritten);
    // The .etag file was two hours old, 7200 seconds; an age from -4 to 59 means the 304 renewed
    // it. The margin below zero allows for coarse file times.
    EXPECT_GT(QFileInfo(ads + ".etag").lastModified().secsTo(QDateTime::currentDateTime()), -5);
    EXPECT_LT(QFileInfo(ads + ".etag").lastModified().secsTo(QDateTime::currentDateTime()), 60);
}

TEST(RootFilters, NoListsMeansNoRequest) {
    OpsRun run;
    TarvelController& c = run.controller();
    ASSERT_TRUE(QMetaObject::invokeMethod(&c, "setFilterLists", Q_ARG(QStringList, QStringList())));
    EXPECT_EQ(c.filterBuildState(), "No filters selected");
    EXPECT_TRUE(c.filterFileSize().isEmpty());
    EXPECT_TRUE(c.filterUpdatedAt().isEmpty());
}

TEST(RootFilters, EntityTagsWorthKeeping) {
    EXPECT_TRUE(FilterListDownloads::isKeptEtag("\"abc\""));
    EXPECT_TRUE(FilterListDownloads::isKeptEtag("W/\"abc\""));
    // The limit is 256 bytes inclusive, and quotes are not required. Control characters such as
    // newline, zero and 0x7f are refused, and so is an empty tag.
    EXPECT_TRUE(FilterListDownloads::isKeptEtag(QByteArray(256, 'a')));
    EXPECT_FALSE(FilterListDownloads::isKeptEtag(QByteArray(257, 'a')));
    EXPECT_FALSE(FilterListDownloads::isKeptEtag(""));
    EXPECT_FALSE(FilterListDownloads::isKeptEtag("a\nb"));
    // The length is given because the zero byte would otherwise end the array after one character.
    EXPECT_FALSE(FilterListDownloads::isKeptEtag(QByteArray("a\0b", 3)));
    EXPECT_FALSE(FilterListDownloads::isKeptEtag("a\x7f"));
}

} // namespace
