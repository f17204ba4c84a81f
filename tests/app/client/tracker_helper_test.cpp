/*
 * Runs the bug tracker client against local HTTP servers whose handlers play the tracker. A report
 * goes out as a version lookup, then the issue, then one upload per readable screenshot, and ends
 * in a success signal with the issue id or in an error signal. Tests start it with sendBug, run
 * the event loop until a spy has caught something, and then inspect the requests the server
 * recorded. Others cover configuration, token detection on the clipboard, and the cleanup of old
 * screenshots, which must stay inside the private folder.
 */
#include <filesystem>
#include <fstream>
#include <memory>

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "SRC/client/tracker_helper.h"
#include "support/http_test_server.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using http_test::Request;
using http_test::Response;

namespace {

// It starts with the prefix that settingsFor hands out, and it is distinctive enough to be
// searched for in the captured log.
const QString kToken = QStringLiteral("trk_secret-token-123");

// The request's path without its query.
QByteArray pathOf(const Request& request) {
    // indexOf gives -1 when there is no query, and the path is then returned whole. For example
    // "/api/versions?project_id=3" becomes "/api/versions".
    const qsizetype mark = request.path.indexOf('?');
    return mark < 0 ? request.path : request.path.left(mark);
}

Response json(int status, QByteArray body) { return Response::of(status, std::move(body), "application/json"); }

// A server of the test's own answering with `handler`.
std::unique_ptr<http_test::Server> serve(http_test::Server::Handler handler) {
    auto server = std::make_unique<http_test::Server>();
    server->handler = std::move(handler);
    return server;
}

// The same list comes either bare or inside a "data" object, the two shapes the client must
// accept. The names differ only in their last digit, so a match on anything less than the whole
// name could pick id 4 instead of 9.
QByteArray versions(bool wrapped) {
    const QJsonArray list{QJsonObject{{"id", 4}, {"name", "0.5.2.4"}}, QJsonObject{{"id", 9}, {"name", "0.5.2.5"}}};
    return wrapped ? QJsonDocument(QJsonObject{{"data", list}}).toJson() : QJsonDocument(list).toJson();
}

// A tracker that lists versions, makes issue 42 and stores attachments.
Response tracker(const Request& request, bool wrapped) {
    // The token is checked before the path, so a lookup, issue or upload sent without the bearer
    // header gets 401 and shows up as a failed expectation.
    if (request.header("authorization") != "Bearer " + kToken.toUtf8()) return json(401, "{}");
    if (pathOf(request) == "/api/versions") return json(200, versions(wrapped));
    if (request.method == "POST" && pathOf(request) == "/api/issues") return json(201, R"({"id": 42})");
    if (request.method == "POST" && pathOf(request) == "/api/issues/42/attachments") return json(201, "{}");
    return json(404, "");
}

// Returns the first issue posted, or an empty object when there was none. An empty object also
// lacks every field, so tests that expect a field to be absent check for success as well.
QJsonObject issueBody(const http_test::Server& server) {
    for (const Request& r : server.requests)
        if (r.method == "POST" && pathOf(r) == "/api/issues") return QJsonDocument::fromJson(r.body).object();
    return {};
}

TrackerSettings settingsFor(const http_test::Server& server) {
    return {server.base(), QStringLiteral("trk_")};
}

// Runs the event loop until one of the spies has caught a signal (10 s at most).
bool waitFor(const QSignalSpy& a, const QSignalSpy& b) {
    // Events are handled in slices of at most 20 ms so that the spies and the clock are looked at
    // in between. The result only says that something was caught; the caller must still check
    // which of the two it was.
    QElapsedTimer timer;
    timer.start();
    while (a.isEmpty() && b.isEmpty() && timer.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Anything that would follow the first signal by mistake gets its chance too.
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return !a.isEmpty() || !b.isEmpty();
}

} // namespace

TEST(TrackerHelper, ReportWithVersionAndScreenshotsInOrder) {
    // Both reply shapes go through the same expectations, so the shape must make no difference to
    // the report.
    for (const bool wrapped : {false, true}) {
        SCOPED_TRACE(wrapped ? "{data: [...]}" : "bare array");
        const test_support::TempDir dir;
        QStringList shots;
        for (int i = 0; i < 3; ++i) {
            const fs::path path = dir / ("shot" + std::to_string(i) + ".png");
            // Each file gets its own content, "png-0" to "png-2", which lets the upload checks
            // tell the files apart and prove their order.
            std::ofstream(path) << "png-" << i;
            shots << QString::fromStdString(path.string());
        }
        const auto server = serve([wrapped](const Request& r) { return tracker(r, wrapped); });
        TrackerHelper helper(settingsFor(*server), nullptr);
        QSignalSpy success(&helper, &TrackerHelper::success);
        QSignalSpy error(&helper, &TrackerHelper::error);
        // Capturing starts before the report is sent, so the search for the token below covers the
        // whole exchange.
        test_support::LogCapture log;
        helper.sendBug(kToken, QStringLiteral("Broken"), QStringLiteral("It broke"), shots, QStringLiteral("0.5.2.5"));
        ASSERT_TRUE(waitFor(success, error));
        EXPECT_EQ(error.count(), 0);
        ASSERT_EQ(success.count(), 1);
        EXPECT_EQ(success.at(0).at(0).toInt(), 42);
        EXPECT_EQ(log.text().find(kToken.toStdString()), std::string::npos);

        const auto& requests = server->requests;
        // One version lookup, one issue and three uploads make five. The indexes used below rely
        // on this order.
        ASSERT_EQ(requests.size(), 5U);
        EXPECT_EQ(requests[0].path, "/api/versions?project_id=3");
        const QJsonObject body = issueBody(*server);
        EXPECT_EQ(body.value("title").toString(), QLatin1String("Broken"));
        EXPECT_EQ(body.value("description").toString(), QLatin1String("It broke"));
        EXPECT_EQ(body.value("found_in_version_id").toInt(), 9);
        EXPECT_EQ(body.value("platform").toString(), QLatin1String("linux"));
        EXPECT_EQ(body.value("bug_type").toString(), QLatin1String("visual"));
        EXPECT_EQ(body.value("priority").toString(), QLatin1String("none"));
        EXPECT_EQ(body.value("status").toString(), QLatin1String("new"));
        EXPECT_EQ(body.value("project_id").toInt(), 3);
        EXPECT_EQ(body.value("component_id").toInt(), 2);
        EXPECT_TRUE(requests[1].header("content-type").startsWith("application/json"));
        for (int i = 0; i < 3; ++i) {
            // Uploads follow the two earlier requests, so for i = 1 this is requests[3], which
            // must carry "screenshot_1.png" and the content "png-1". The name sent is built from
            // the index and is not the local name "shot1.png".
            const Request& upload = requests[static_cast<std::size_t>(2 + i)];
            EXPECT_EQ(pathOf(upload), "/api/issues/42/attachments");
            EXPECT_TRUE(upload.body.contains("filename=\"screenshot_" + QByteArray::number(i) + ".png\""));
            EXPECT_TRUE(upload.body.contains("Content-Type: image/png"));
            EXPECT_TRUE(upload.body.contains("png-" + QByteArray::number(i)));
        }
    }
}

TEST(TrackerHelper, EmptyDescriptionUnknownVersionAndSkippedShots) {
    const auto server = serve([](const Request& r) { return tracker(r, false); });
    const test_support::TempDir dir;
    std::ofstream(dir / "b.png") << "b";
    TrackerHelper helper(settingsFor(*server), nullptr);
    QSignalSpy success(&helper, &TrackerHelper::success);
    QSignalSpy error(&helper, &TrackerHelper::error);
    helper.sendBug(kToken, QStringLiteral("T"), QString(),
                   {QString(), QString::fromStdString((dir / "missing.png").string()),
                    QString::fromStdString((dir / "b.png").string())},
                   QStringLiteral("9.9.9"));
    ASSERT_TRUE(waitFor(success, error));
    ASSERT_EQ(success.count(), 1);
    const QJsonObject body = issueBody(*server);
    // A null description is left out of the body instead of being sent as an empty string. The
    // version "9.9.9" is not in the list, so its field is left out too and the report still goes
    // through.
    EXPECT_FALSE(body.contains("description"));
    EXPECT_FALSE(body.contains("found_in_version_id"));
    // The lookup, the issue and a single upload: of the three paths given, only b.png can be read.
    ASSERT_EQ(server->requests.size(), 3U);
    // Empty paths are dropped first; an unreadable one keeps its place in the numbering.
    EXPECT_TRUE(server->requests[2].body.contains("filename=\"screenshot_1.png\""));
}

TEST(TrackerHelper, RejectedTokenEndsInOneError) {
    const auto server = serve([](const Request&) { return json(401, "{}"); });
    TrackerHelper helper(settingsFor(*server), nullptr);
    QSignalSpy success(&helper, &TrackerHelper::success);
    QSignalSpy error(&helper, &TrackerHelper::error);
    helper.sendBug(QStringLiteral("trk_wrong"), QStringLiteral("T"), QStringLiteral("D"), {}, QStringLiteral("1"));
    ASSERT_TRUE(waitFor(success, error));
    EXPECT_EQ(success.count(), 0);
    // Both requests are answered with 401, yet the user must hear of it once only.
    ASSERT_EQ(error.count(), 1);
    EXPECT_FALSE(error.at(0).at(0).toString().isEmpty());
    EXPECT_EQ(server->requests.size(), 2U); // the version lookup failed silently
}

TEST(TrackerHelper, IssueWithoutIdAndRedirectsNotFollowed) {
    // This server would answer with a usable id, so a client that followed the redirect would
    // report success for issue 7 instead of an error.
    const auto elsewhere = serve([](const Request&) { return json(200, R"({"id": 7})"); });
    const QByteArray location = (elsewhere->base() + QStringLiteral("/steal")).toUtf8();
    // The version lookup is redirected as well as the issue, so the empty request list at the end
    // covers both.
    const auto server = serve([&](const Request&) {
        Response moved = json(302, "");
        moved.headers = {{"Location", location}};
        return moved;
    });
    TrackerHelper helper(settingsFor(*server), nullptr);
    QSignalSpy success(&helper, &TrackerHelper::success);
    QSignalSpy error(&helper, &TrackerHelper::error);
    helper.sendBug(kToken, QStringLiteral("T"), QString(), {}, QStringLiteral("1"));
    ASSERT_TRUE(waitFor(success, error));
    ASSERT_EQ(error.count(), 1);
    // The unfollowed 302 has an empty body, so the report ends with the complaint about the
    // missing id.
    EXPECT_EQ(error.at(0).at(0).toString(), QLatin1String("Unexpected server response: no issue id"));
    EXPECT_TRUE(elsewhere->requests.empty());
}

TEST(TrackerHelper, NotConfiguredSendsNothing) {
    const auto server = serve([](const Request& r) { return tracker(r, false); });
    // No address at all, plain http to a host that is not local, another scheme, and text that is
    // no URL: each must count as not configured.
    for (const QString& base : {QString(), QStringLiteral("http://example.com"), QStringLiteral("ftp://127.0.0.1"),
                                QStringLiteral("not a url")}) {
        SCOPED_TRACE(base.toStdString());
        TrackerHelper helper(TrackerSettings{base, QStringLiteral("trk_")}, nullptr);
        EXPECT_FALSE(helper.configured());
        QSignalSpy error(&helper, &TrackerHelper::error);
        helper.sendBug(kToken, QStringLiteral("T"), QString(), {}, QStringLiteral("1"));
        // There is no wait before this check, so the error has to be emitted before sendBug
        // returns.
        ASSERT_EQ(error.count(), 1);
        EXPECT_EQ(error.at(0).at(0).toString(), QLatin1String("Bug tracker is not configured"));
    }
    // Any https host will do, and so will the plain http address of the test server. An empty
    // token prefix does not matter here.
    EXPECT_TRUE(TrackerHelper(TrackerSettings{QStringLiteral("https://tracker.invalid"), {}}, nullptr).configured());
    EXPECT_TRUE(TrackerHelper(TrackerSettings{server->base(), {}}, nullptr).configured());

    // The program's own store: empty by default.
    QSettings().remove(QStringLiteral("tracker"));
    EXPECT_FALSE(TrackerHelper().configured());
    // A helper made without arguments takes its address from this key. The key is removed again
    // afterwards, so that later tests find the store empty.
    QSettings().setValue(QStringLiteral("tracker/baseUrl"), server->base());
    EXPECT_TRUE(TrackerHelper().configured());
    QSettings().remove(QStringLiteral("tracker"));
    EXPECT_TRUE(server->requests.empty());
}

TEST(TrackerHelper, ClipboardToken) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The test never names a prefix: with default settings the helper already looks for "trk_".
    const TrackerHelper helper(TrackerSettings{}, nullptr);
    QSignalSpy changed(&helper, &TrackerHelper::clipboardChanged);
    struct Case {
        const char* text;
        bool token;
    };
    // Blanks around the token are ignored, but the prefix must come first and in the right case:
    // "x trk_abc" and "TRK_abc" do not count.
    for (const Case& c : {Case{"trk_abc", true}, Case{"   \ttrk_abc  ", true}, Case{"TRK_abc", false},
                          Case{"x trk_abc", false}, Case{"", false}}) {
        clipboard->setText(QLatin1String(c.text));
        EXPECT_EQ(helper.clipboardHasToken(), c.token) << c.text;
    }
    // Only a lower bound is asked for here, so the refresh below is measured against the count
    // reached so far.
    EXPECT_GE(changed.count(), 4);
    const int before = changed.count();
    const_cast<TrackerHelper&>(helper).refreshClipboard();
    // A refresh must signal exactly once even though the clipboard text has not changed.
    EXPECT_EQ(changed.count(), before + 1);
}

TEST(TrackerHelper, CleanupOldScreenshots) {
    const test_support::TempDir dir;
    const fs::path priv = dir / "private";
    const fs::path other = dir / "other";
    fs::create_directory(other);
    TrackerHelper helper(TrackerSettings{}, nullptr, PrivateTempFolder(QString::fromStdString(priv.string())));
    // The folder must exist before the test can fill it, since opening a file for writing does not
    // create its parent directory.
    ASSERT_TRUE(PrivateTempFolder(QString::fromStdString(priv.string())).ensure());
    // The first three have a known prefix and end in .png, so they are to be deleted. The fourth
    // fails on its prefix and the last one only on its extension.
    const std::vector<std::string> names{"tracker_screenshot_1.png", "bugreport_preview_2.png",
                                         "bugreport_final_3.png", "keep.png", "tracker_screenshot_1.jpg"};
    const auto fill = [&names](const fs::path& folder) {
        for (const std::string& name : names) std::ofstream(folder / name) << "x";
    };
    // The order of a directory listing is unspecified, so the names are sorted before they are
    // compared.
    const auto entries = [](const fs::path& folder) {
        std::vector<std::string> left;
        for (const auto& entry : fs::directory_iterator(folder)) left.push_back(entry.path().filename().string());
        std::sort(left.begin(), left.end());
        return left;
    };
    std::vector<std::string> all = names;
    std::sort(all.begin(), all.end());

    // Any folder but the private one is left alone, however it is named.
    fill(other);
    fs::create_directory_symlink(other, dir / "link");
    // The third spelling begins with the private folder's path but resolves to the other folder,
    // so comparing the start of the text would not be enough to refuse it.
    for (const fs::path& named : {other, dir / "link", dir / "private" / ".." / "other"}) {
        helper.cleanupOldScreenshots(QString::fromStdString(named.string()));
        helper.cleanupOldScreenshots(QStringLiteral("file://") + QString::fromStdString(named.string()));
    }
    // A relative name and an empty one must not lead to any deletion either.
    helper.cleanupOldScreenshots(QStringLiteral("other"));
    helper.cleanupOldScreenshots(QString());
    EXPECT_EQ(entries(other), all);

    // In the private folder, as a path or a file URL.
    for (const QString& named : {QString::fromStdString(priv.string()),
                                 QStringLiteral("file://") + QString::fromStdString(priv.string()),
                                 QString::fromStdString(priv.string()) + QStringLiteral("/")}) {
        SCOPED_TRACE(named.toStdString());
        // The previous round has deleted three of the files, so each spelling starts from a full
        // set again.
        fill(priv);
        helper.cleanupOldScreenshots(named);
        EXPECT_EQ(entries(priv), (std::vector<std::string>{"keep.png", "tracker_screenshot_1.jpg"}));
    }
    EXPECT_EQ(entries(other), all);

    // A private folder replaced by a symlink is refused.
    fs::remove_all(priv);
    // The private path now leads to the other folder. The text still matches the one the helper
    // was given, so it has to notice the link itself or the files over there would be deleted.
    fs::create_directory_symlink(other, priv);
    helper.cleanupOldScreenshots(QString::fromStdString(priv.string()));
    EXPECT_EQ(entries(other), all);
    // A folder that does not exist has nothing to compare afterwards; the call only has to return
    // normally.
    helper.cleanupOldScreenshots(QString::fromStdString((dir / "missing").string()));
}

TEST(TrackerHelper, RepliesOverOneMebibyteAreNotRead) {
    // A version list that would match, padded past the limit.
    QByteArray big = versions(false);
    // The blanks go in right after the opening bracket, where JSON allows them. The list stays
    // valid and still contains the version, so its size of over 2 MiB is the only reason to ignore
    // it.
    big.insert(1, QByteArray(2 * 1024 * 1024, ' '));
    const auto server = serve([&](const Request& r) {
        if (pathOf(r) == "/api/versions") return json(200, big);
        return tracker(r, false);
    });
    TrackerHelper helper(settingsFor(*server), nullptr);
    QSignalSpy success(&helper, &TrackerHelper::success);
    QSignalSpy error(&helper, &TrackerHelper::error);
    helper.sendBug(kToken, QStringLiteral("T"), QString(), {}, QStringLiteral("0.5.2.5"));
    ASSERT_TRUE(waitFor(success, error));
    // Losing the version list costs the report its version field, not its success.
    EXPECT_EQ(success.count(), 1);
    EXPECT_FALSE(issueBody(*server).contains("found_in_version_id"));
}

TEST(TrackerHelper, ProfileLinkAndPrefixFollowTheSettings) {
    struct Case {
        const char* base;
        bool configured;
        const char* profile;
    };
    // The profile link keeps scheme, host and port but replaces path and query, so "/api/v2?x=1"
    // becomes "/profile". Without an acceptable address the link is empty.
    for (const Case& c : {Case{"", false, ""}, Case{"https://tracker.example/api/v2?x=1", true, "https://tracker.example/profile"},
                          Case{"http://127.0.0.1:8080/", true, "http://127.0.0.1:8080/profile"},
                          Case{"http://tracker.example/", false, ""}}) {
        SCOPED_TRACE(c.base);
        const TrackerHelper helper(TrackerSettings{QLatin1String(c.base), QStringLiteral("abc_")}, nullptr);
        // Reading through property() checks the names under which QML finds these values, which a
        // call to the getter would not do.
        EXPECT_EQ(helper.property("configured").toBool(), c.configured);
        EXPECT_EQ(helper.property("profileUrl").toString(), QLatin1String(c.profile));
        // The prefix is reported even in the cases where the tracker is not configured.
        EXPECT_EQ(helper.property("tokenPrefix").toString(), QStringLiteral("abc_"));
    }
}

TEST(TrackerHelper, TooManyOrTooLargeImagesAreRefusedBeforeAnyRequest) {
    const test_support::TempDir dir;
    const fs::path small = dir / "small.png";
    const fs::path large = dir / "large.png";
    std::ofstream(small) << "png";
    {
        // The inner scope closes the stream, so the file has its full size before any report looks
        // at it. Seeking first avoids having to write the bytes in front.
        std::ofstream out(large, std::ios::binary);
        out.seekp(TrackerHelper::kMaxScreenshotBytes);
        out.put('x'); // one byte over the limit
    }
    const QString smallPath = QString::fromStdString(small.string());
    const auto server = serve([](const Request& r) { return tracker(r, false); });
    struct Case {
        QStringList paths;
        bool refused;
    };
    // Exactly as many entries as allowed, all naming the same small file, since entries are
    // counted and not distinct files.
    const QStringList twenty(TrackerHelper::kMaxScreenshots, smallPath);
    // One image too many is refused, as is a single oversized one beside a small one. The exact
    // maximum passes, so the limit is inclusive.
    for (const Case& c : {Case{twenty + QStringList{smallPath}, true},
                          Case{{smallPath, QString::fromStdString(large.string())}, true}, Case{twenty, false}}) {
        SCOPED_TRACE(c.paths.size());
        // The server is shared by the cases, so its record is cleared to make the checks below
        // speak of the current case alone.
        server->requests.clear();
        TrackerHelper helper(settingsFor(*server), nullptr);
        QSignalSpy success(&helper, &TrackerHelper::success);
        QSignalSpy error(&helper, &TrackerHelper::error);
        helper.sendBug(kToken, QStringLiteral("T"), QString(), c.paths, QStringLiteral("0.5.2.5"));
        ASSERT_TRUE(waitFor(success, error));
        EXPECT_EQ(error.count(), c.refused ? 1 : 0);
        EXPECT_EQ(success.count(), c.refused ? 0 : 1);
        if (c.refused) {
            // Refusal comes before the version lookup too, so not even that request may have
            // arrived.
            EXPECT_TRUE(server->requests.empty());
        }
    }
}
