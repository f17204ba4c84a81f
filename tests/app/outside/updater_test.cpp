// The updater against an update service of the test's own on loopback.

#include <memory>
#include <optional>
#include <vector>

#include <sodium.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTimer>

#include <gtest/gtest.h>

#include "SRC/updater.h"
#include "app/outside/helpers.h"
#include "app/outside/install_child.h"
#include "support/http_test_server.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using outside_test::waitUntil;

// One version check's answer, waited for in the event loop; nullopt when
// none came within `ms`.
std::optional<std::pair<bool, std::string>> checked(Updater& updater, int ms = 10000) {
    // Shared with the callback, because the answer may still come after this function has given up
    // and returned.
    auto answer = std::make_shared<std::optional<std::pair<bool, std::string>>>();
    updater.checkForUpdate([answer](bool newer, const std::string& latest) { answer->emplace(newer, latest); });
    // The result is not needed: on a time-out the answer is still empty and is returned as
    // nullopt.
    waitUntil([&] { return answer->has_value(); }, ms);
    return *answer;
}

// Keeps what the updater reports, in order. The callbacks hold a pointer to this object, so it
// must stay where it is and outlive each updater that was given its events.
struct Recorder {
    std::vector<std::pair<qlonglong, qlonglong>> progress;
    std::vector<bool> finished;

    UpdaterEvents events() {
        UpdaterEvents events;
        events.downloadProgress = [this](qlonglong received, qlonglong total) { progress.emplace_back(received, total); };
        events.downloadFinished = [this](bool success) { finished.push_back(success); };
        return events;
    }
};

// Plays the update service for one version, 0.5.3. The handler reads the four answer members at
// each request, so a test sets up a case by assigning to them, even between two calls on the same
// updater. An updater made in a test body goes before the recorder and the server do.
class UpdaterTest : public ::testing::Test {
protected:
    void SetUp() override {
        QSettings().clear();
        QSettings().sync();
        ASSERT_TRUE(server.listening());
        server.handler = [this](const http_test::Request& request) {
            // Decided by the method alone, before any path is looked at, so each PATCH gets this
            // answer.
            if (request.method == "PATCH") return patchAnswer;
            if (request.path.startsWith("/api/vpn/actual-version")) return versionAnswer;
            if (request.path == "/api/assets/apps/Mirelk_Setup_0.5.3.run") return artefactAnswer;
            if (request.path == "/api/assets/apps/Mirelk_Setup_0.5.3.run.sig") return signatureAnswer;
            return http_test::Response::of(404, "none");
        };
    }

    UpdaterSettings settings() const {
        UpdaterSettings settings;
        settings.baseUrl = QUrl(server.base() + QStringLiteral("/api/"));
        settings.publisherKey = QString(64, QLatin1Char('0'));
        // Neither "cache" nor the folder in it is made here. The updater has to create them, and
        // two tests put something else in their place first.
        settings.folder = QString::fromStdString((dir / "cache").string()) + QStringLiteral("/updater");
        return settings;
    }

    // The limits are, in order, the transfer time-out and the watchdog in milliseconds and the
    // largest download in bytes. The time-out is shorter than the default so that failures come
    // soon.
    std::unique_ptr<Updater> make(Updater::Limits limits = Updater::Limits{2000, 10000, 512LL * 1024 * 1024}) {
        return std::make_unique<Updater>(recorder.events(), settings(), limits);
    }

    // Counts over the whole test so far. The path is compared by its start, so a caller may leave
    // out the query or include it to check it.
    int count(const QByteArray& method, const QByteArray& prefix) const {
        int n = 0;
        for (const auto& request : server.requests)
            if (request.method == method && request.path.startsWith(prefix)) ++n;
        return n;
    }

    test_support::TempDir dir;
    http_test::Server server;
    Recorder recorder;
    http_test::Response versionAnswer = http_test::Response::of(200, R"({"version":"0.5.3"})", "application/json");
    http_test::Response patchAnswer = http_test::Response::of(200, "{}", "application/json");
    http_test::Response artefactAnswer = http_test::Response::of(200, "installer", "application/octet-stream");
    http_test::Response signatureAnswer = http_test::Response::of(200, QByteArray(64, 'x'), "application/octet-stream");
};

TEST_F(UpdaterTest, DefaultLimitsAreTheServicesTimeOutWatchdogAndCap) {
    const Updater::Limits limits;
    EXPECT_EQ(limits.transferTimeoutMs, 15000);
    EXPECT_EQ(limits.watchdogMs, 10000);
    EXPECT_EQ(limits.maxDownloadBytes, 512LL * 1024 * 1024);
}

TEST_F(UpdaterTest, VersionRepliesDecideWhetherThereIsAnUpdate) {
    struct Case {
        const char* name;
        http_test::Response answer;
        bool update;
        std::string text;
        const char* logged; // a line that must appear, or nullptr for none of the failure lines
    };
    // Never answered, so the updater's own transfer time-out has to end the check.
    http_test::Response silent;
    silent.silent = true;
    // The program's own version is 0.5.2.5. "0.5.3" is newer because the third part decides, and
    // "0.5.2" is older because it lacks the fourth. The version becomes part of the download path,
    // so a text with slashes or with 15 parts is refused and reported as empty, just like a failed
    // request.
    const std::vector<Case> cases = {
        {"equal", http_test::Response::of(200, R"({"version":"0.5.2.5"})"), false, "0.5.2.5", nullptr},
        {"newer", http_test::Response::of(200, R"({"version":"0.5.3"})"), true, "0.5.3", nullptr},
        {"older", http_test::Response::of(200, R"({"version":"0.5.2"})"), false, "0.5.2", nullptr},
        {"empty object", http_test::Response::of(200, "{}"), false, "", nullptr},
        {"not JSON", http_test::Response::of(200, "<html>"), false, "", "Json deserialize error"},
        {"not a version text", http_test::Response::of(200, R"({"version":"1.0/../../x"})"), false, "",
         "is not a version text"},
        {"too long", http_test::Response::of(200, R"({"version":"1.2.3.4.5.6.7.8.9.10.11.12.13.14.15"})"), false, "",
         "is not a version text"},
        {"server error", http_test::Response::of(500, "oops"), false, "", "[Updater] Network error"},
        {"silent", silent, false, "", "[Updater] Network error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        versionAnswer = c.answer;
        // 400 ms ends the silent case long before checked() would give up after its ten seconds.
        auto updater = make(Updater::Limits{400, 10000, 512LL * 1024 * 1024});
        // Starts after the updater is built, so it holds only what the check itself logs.
        test_support::LogCapture log;
        const auto answer = checked(*updater);
        // A failure must be answered too, with false and an empty text; a caller is not left
        // waiting.
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(answer->first, c.update);
        EXPECT_EQ(answer->second, c.text);
        const std::string& lines = log.text();
        if (c.logged != nullptr) {
            EXPECT_NE(lines.find(c.logged), std::string::npos) << lines;
        } else {
            EXPECT_EQ(lines.find("Json deserialize error"), std::string::npos) << lines;
            EXPECT_EQ(lines.find("Network error"), std::string::npos) << lines;
        }
    }
    // One request for each of the nine cases, the failing ones included: a failed check is not
    // repeated by itself.
    EXPECT_EQ(count("GET", "/api/vpn/actual-version?app_system=LINUX"), static_cast<int>(cases.size()));
}

TEST_F(UpdaterTest, OnePatchPerCheckUntilOneSucceeds) {
    // While the service refuses the report, each check sends it once more, and the version must
    // not be stored as reported.
    patchAnswer = http_test::Response::of(500, "no");
    auto updater = make();
    ASSERT_TRUE(checked(*updater).has_value());
    ASSERT_TRUE(waitUntil([&] { return count("PATCH", "/api/vpn/increment-statistic?app_system=LINUX") == 1; }));
    ASSERT_TRUE(checked(*updater).has_value());
    ASSERT_TRUE(waitUntil([&] { return count("PATCH", "/api/vpn/") == 2; }));
    // Lets the second failed reply be handled, so that a setting wrongly written on failure would
    // be there to see.
    outside_test::spin(100);
    EXPECT_FALSE(QSettings().contains(QStringLiteral("TarvelVersionPatch")));

    patchAnswer = http_test::Response::of(200, "{}");
    ASSERT_TRUE(checked(*updater).has_value());
    // The setting is written when the reply comes, later than the check's own answer, so it is
    // waited for.
    ASSERT_TRUE(waitUntil([] { return QSettings().value(QStringLiteral("TarvelVersionPatch")).toString() == "0.5.2.5"; }));
    EXPECT_EQ(count("PATCH", "/api/vpn/"), 3);
    // The stored version now equals the program's own, so these two checks send no report and the
    // count stays at 3.
    ASSERT_TRUE(checked(*updater).has_value());
    ASSERT_TRUE(checked(*updater).has_value());
    outside_test::spin(200);
    EXPECT_EQ(count("PATCH", "/api/vpn/"), 3);

    // An older reported version is reported again.
    QSettings().setValue(QStringLiteral("TarvelVersionPatch"), QStringLiteral("0.5.1"));
    ASSERT_TRUE(checked(*updater).has_value());
    EXPECT_TRUE(waitUntil([&] { return count("PATCH", "/api/vpn/") == 4; }));
}

TEST_F(UpdaterTest, DownloadReportsProgressAndWritesBothFilesPrivately) {
    QByteArray artefact;
    // The lines add up to 108890 bytes: 20 + 270 + 3600 + 45000 + 60000 for numbers of one to five
    // digits. Cut at 32768 this makes four pieces, the last of 10586 bytes.
    for (int i = 0; i < 20000; ++i) artefact += QByteArray::number(i) + '\n';
    artefactAnswer = http_test::Response::of(200, {}, "application/octet-stream");
    // Qt reports progress at most every 150 ms or so: the pieces come slower.
    for (qsizetype at = 0; at < artefact.size(); at += 32768) artefactAnswer.pieces.push_back(artefact.mid(at, 32768));
    // The pauses add up to about a second, well within the limits that make() sets.
    artefactAnswer.pause_ms = 250;
    auto updater = make();
    // The check comes first because the download takes the version it found for the file's path on
    // the service.
    ASSERT_EQ(checked(*updater), std::make_pair(true, std::string("0.5.3")));
    updater->downloadUpdate();
    ASSERT_TRUE(waitUntil([&] { return !recorder.finished.empty(); }));
    EXPECT_EQ(recorder.finished, std::vector<bool>{true});
    ASSERT_FALSE(recorder.progress.empty());
    EXPECT_GT(recorder.progress.size(), 1u);
    // The last report must show the whole file, with received equal to total.
    EXPECT_EQ(recorder.progress.back().first, artefact.size());
    EXPECT_EQ(recorder.progress.back().second, artefact.size());

    QFile file(updater->installerPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), artefact);
    // Only the owner may read or write the setup program, and the folder below is closed to others
    // in the same way.
    EXPECT_FALSE(file.permissions().testAnyFlags(QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther));
    QFile signature(updater->signaturePath());
    ASSERT_TRUE(signature.open(QIODevice::ReadOnly));
    EXPECT_EQ(signature.readAll(), QByteArray(64, 'x'));
    EXPECT_FALSE(QFileInfo(settings().folder).permissions().testAnyFlags(QFile::ExeGroup | QFile::ExeOther | QFile::ReadOther));

    // The next check removes what an earlier update left.
    ASSERT_TRUE(checked(*updater).has_value());
    EXPECT_FALSE(QFile::exists(updater->installerPath()));
    EXPECT_FALSE(QFile::exists(updater->signaturePath()));
}

TEST_F(UpdaterTest, FailedDownloadsFinishFalse) {
    struct Case {
        const char* name;
        http_test::Response artefact;
        http_test::Response signature;
        qint64 cap;
    };
    // The table copies the fixture's good answers now, before the loop overwrites those members.
    // The last case sends 5000 bytes against a cap of 1000; the others have a cap of 1 MiB, so
    // only the missing file can fail them.
    const std::vector<Case> cases = {
        {"artefact missing", http_test::Response::of(404, "none"), signatureAnswer, 1 << 20},
        {"signature missing", artefactAnswer, http_test::Response::of(404, "none"), 1 << 20},
        {"over the cap", http_test::Response::of(200, QByteArray(5000, 'a')), signatureAnswer, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        artefactAnswer = c.artefact;
        signatureAnswer = c.signature;
        // The recorder serves all cases, and an earlier result would end the wait below at once.
        recorder.finished.clear();
        auto updater = make(Updater::Limits{2000, 10000, c.cap});
        ASSERT_EQ(checked(*updater), std::make_pair(true, std::string("0.5.3")));
        updater->downloadUpdate();
        ASSERT_TRUE(waitUntil([&] { return !recorder.finished.empty(); }));
        // Compares the whole list, so the end must be reported once and not once per file.
        EXPECT_EQ(recorder.finished, std::vector<bool>{false});
    }
}

TEST_F(UpdaterTest, AFileThatCannotBeMadeFinishesFalseAtOnce) {
    // A plain file where the private folder should be.
    QFile blocker(QString::fromStdString((dir / "cache").string()));
    // With a plain file called "cache", the folder "cache/updater" cannot be created.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    auto updater = make();
    ASSERT_EQ(checked(*updater), std::make_pair(true, std::string("0.5.3")));
    const auto before = server.requests.size();
    updater->downloadUpdate();
    // Not waited for: the failure is reported within the call, before any request goes out.
    EXPECT_EQ(recorder.finished, std::vector<bool>{false});
    outside_test::spin(100);
    EXPECT_EQ(server.requests.size(), before);
}

TEST_F(UpdaterTest, AFolderLinkedElsewhereIsRefused) {
    const QString elsewhere = QString::fromStdString((dir / "elsewhere").string());
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString((dir / "cache").string())));
    // The link takes the exact place of the updater's folder. Its parent is made first, so the
    // link is the only thing that can stop the download.
    ASSERT_TRUE(QFile::link(elsewhere, settings().folder));
    auto updater = make();
    ASSERT_EQ(checked(*updater), std::make_pair(true, std::string("0.5.3")));
    updater->downloadUpdate();
    EXPECT_EQ(recorder.finished, std::vector<bool>{false});
    // Nothing may have been written through the link.
    EXPECT_TRUE(QDir(elsewhere).isEmpty());
}

TEST_F(UpdaterTest, NotConfiguredFindsNothingAndSendsNothing) {
    UpdaterSettings none = settings();
    none.baseUrl = QUrl();
    Updater updater(recorder.events(), none, Updater::Limits{});
    test_support::LogCapture log;
    // Answered at once, within the call.
    for (int i = 0; i < 2; ++i) {
        // A plain local captured by reference is enough here, as the answer comes before the call
        // returns.
        std::optional<std::pair<bool, std::string>> answer;
        updater.checkForUpdate([&answer](bool newer, const std::string& latest) { answer.emplace(newer, latest); });
        EXPECT_EQ(answer, std::make_pair(false, std::string()));
    }
    updater.installUpdate();
    const std::string& lines = log.text();
    EXPECT_NE(lines.find("not configured"), std::string::npos);
    // The first place of the short text and the last place of the full message are the same only
    // if the message was logged once, though two checks and an install were made.
    EXPECT_EQ(lines.find("not configured"), lines.rfind("not configured (update/baseUrl); no update"));
    outside_test::spin(50);
    EXPECT_TRUE(server.requests.empty());
}

TEST_F(UpdaterTest, TheStoreSettingsMustBeHttpsOrLoopback) {
    QSettings store;
    // Plain http to another host is dropped, which leaves the address empty, as if none had been
    // set.
    store.setValue(QStringLiteral("update/baseUrl"), QStringLiteral("http://example.org/api/"));
    store.sync();
    EXPECT_TRUE(UpdaterSettings::fromStore().baseUrl.isEmpty());
    // The test server is plain http as well, but on loopback, so this address is kept as it is.
    store.setValue(QStringLiteral("update/baseUrl"), server.base() + QStringLiteral("/api/"));
    // The spaces are there to be trimmed: the key must load as "ab".
    store.setValue(QStringLiteral("update/publisherKey"), QStringLiteral(" ab "));
    store.sync();
    const UpdaterSettings loaded = UpdaterSettings::fromStore();
    EXPECT_EQ(loaded.baseUrl.toString(), server.base() + QStringLiteral("/api/"));
    EXPECT_EQ(loaded.publisherKey, QStringLiteral("ab"));
    EXPECT_TRUE(loaded.folder.endsWith(QStringLiteral("/updater")));
}

// The check returns at once and answers later, from the event loop: a
// second check meanwhile answers "no update" and asks nothing; an updater
// that goes first drops the answer.
TEST_F(UpdaterTest, OneCheckAtATimeAnsweredFromTheEventLoop) {
    // The server keeps each version request open until release() is called, so the test decides
    // when the check ends.
    versionAnswer.held = true;
    auto updater = make(Updater::Limits{5000, 10000, 1 << 20});
    auto outer = std::make_shared<std::optional<std::pair<bool, std::string>>>();
    updater->checkForUpdate([outer](bool newer, const std::string& latest) { outer->emplace(newer, latest); });
    // Still empty right after the call, since the answer may come only from the event loop.
    EXPECT_FALSE(outer->has_value());
    EXPECT_TRUE(updater->checking());
    // The request must have reached the server before the release below, or there would be nothing
    // to answer.
    ASSERT_TRUE(waitUntil([&] { return count("GET", "/api/vpn/actual-version") == 1; }));
    std::optional<std::pair<bool, std::string>> nested;
    updater->checkForUpdate([&nested](bool newer, const std::string& latest) { nested.emplace(newer, latest); });
    // The second check is refused within its own call, and the first one must go on undisturbed.
    EXPECT_EQ(nested, std::make_pair(false, std::string()));
    EXPECT_FALSE(outer->has_value());
    server.release(http_test::Response::of(200, R"({"version":"0.5.3"})", "application/json"));
    ASSERT_TRUE(waitUntil([&] { return outer->has_value(); }));
    EXPECT_EQ(**outer, std::make_pair(true, std::string("0.5.3")));
    EXPECT_FALSE(updater->checking());
    EXPECT_TRUE(updater->updateAvailable());
    // Still one request, so the refused check did not ask the service.
    EXPECT_EQ(count("GET", "/api/vpn/actual-version"), 1);

    // Gone before the service answers: no answer ever comes.
    auto dropped = std::make_shared<bool>(false);
    updater->checkForUpdate([dropped](bool, const std::string&) { *dropped = true; });
    ASSERT_TRUE(waitUntil([&] { return count("GET", "/api/vpn/actual-version") == 2; }));
    // Destroyed while its request is open; the release afterwards gives the answer a chance to
    // come through, and it must not.
    updater.reset();
    server.release(http_test::Response::of(200, R"({"version":"0.5.3"})", "application/json"));
    outside_test::spin(200);
    EXPECT_FALSE(*dropped);
}

TEST_F(UpdaterTest, InstallWithoutADownloadDoesNothing) {
    auto updater = make();
    test_support::LogCapture log;
    // No version was checked and no file fetched, so there is nothing to start; the call only logs
    // and returns.
    updater->installUpdate();
    EXPECT_NE(log.text().find("No setup program has been downloaded"), std::string::npos);
}

// --- Install in a child process ------------------------------------------

class UpdaterInstallTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Returns 0 at the first call and 1 when the library is already set up, as in the second
        // test of this class; only a negative value is a failure.
        ASSERT_GE(sodium_init(), 0);
        crypto_sign_keypair(publicKey, secretKey);
        folder = QString::fromStdString(dir.path().string());
        marker = folder + QStringLiteral("/marker");
        // A setup program that leaves a trace: when it runs, the marker file appears. The path is
        // put in single quotes for the shell.
        script = "#!/bin/sh\nprintf ran > '" + marker.toLocal8Bit() + "'\n";
    }

    // The file is closed, and so written out, when the function returns, before a child can read
    // it. A failed ASSERT leaves only this helper, not the test that called it.
    void write(const QString& name, const QByteArray& bytes) const {
        QFile file(folder + QLatin1Char('/') + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A detached signature, kept apart from the signed bytes as the service delivers it. It has a
    // fixed size, so the length output is not asked for.
    QByteArray sign(const QByteArray& bytes) const {
        QByteArray signature(crypto_sign_BYTES, '\0');
        crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                             reinterpret_cast<const unsigned char*>(bytes.constData()),
                             static_cast<unsigned long long>(bytes.size()), secretKey);
        return signature;
    }

    // The child reads the key as text: 32 bytes become 64 hex digits.
    QByteArray keyHex() const {
        return QByteArray(reinterpret_cast<const char*>(publicKey), crypto_sign_PUBLICKEYBYTES).toHex();
    }

    // The child's exit code, or -1 when it did not end in time. The bound only
    // catches a hang: a sanitizer build starting on a loaded machine is slow.
    int runChild() const {
        // Starts this same test binary again. The variable makes main() go to runInstallChild
        // instead of the tests, with the test's folder as its argument.
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("MIRELK_TEST_INSTALL_CHILD"), folder);
        child.setProcessEnvironment(environment);
        // The child's output goes to the test's own, so that a failure there can be read.
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), {});
        if (!child.waitForFinished(60000)) {
            child.kill();
            // Waits for the killed process to be gone before the object is destroyed.
            child.waitForFinished();
            return -1;
        }
        // A crash also gives -1, so it cannot pass for one of the two expected exit codes.
        return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    }

    test_support::TempDir dir;
    QString folder;
    QString marker;
    QByteArray script;
    unsigned char publicKey[crypto_sign_PUBLICKEYBYTES]{};
    unsigned char secretKey[crypto_sign_SECRETKEYBYTES]{};
};

TEST_F(UpdaterInstallTest, ASignedSetupProgramRunsAndTheApplicationEnds) {
    write(QStringLiteral("artefact"), script);
    write(QStringLiteral("artefact.sig"), sign(script));
    write(QStringLiteral("key"), keyHex());
    // 0, not the exit code of a child that stayed: the install ended it.
    EXPECT_EQ(runChild(), 0);
    // The setup program may go on after the child has ended, so its marker is waited for.
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(marker); }, 5000));
    QFile ran(marker);
    ASSERT_TRUE(ran.open(QIODevice::ReadOnly));
    EXPECT_EQ(ran.readAll(), "ran");
}

TEST_F(UpdaterInstallTest, AnUncheckedSetupProgramNeverRuns) {
    struct Case {
        const char* name;
        std::optional<QByteArray> artefact;
        std::optional<QByteArray> signature;
        QByteArray key;
    };
    // The real script with one line added, served with the signature of the unchanged script.
    const QByteArray tampered = script + "printf more >> '" + marker.toLocal8Bit() + "'\n";
    QByteArray otherSignature = sign(script);
    // Flips a single bit in one byte, so the signature keeps its length and only the verification
    // can refuse it.
    otherSignature[3] = static_cast<char>(otherSignature[3] ^ 0x40);
    // Each case spoils one thing and leaves the rest good, so a refusal has a single cause. A
    // nullopt means that the file is not written and the child's server answers 404; left(63) cuts
    // one byte off a 64-byte signature.
    const std::vector<Case> cases = {
        {"unsigned", script, std::nullopt, keyHex()},
        {"tampered", tampered, sign(script), keyHex()},
        {"signature changed", script, otherSignature, keyHex()},
        {"signature truncated", script, sign(script).left(63), keyHex()},
        {"missing", std::nullopt, sign(script), keyHex()},
        {"no publisher key", script, sign(script), QByteArray()},
        {"publisher key not hex", script, sign(script), QByteArray(64, 'z')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the marker, the downloaded files and the inputs of the case before, so that
        // nothing left over can decide this one.
        QDir(folder).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder));
        if (c.artefact) write(QStringLiteral("artefact"), *c.artefact);
        if (c.signature) write(QStringLiteral("artefact.sig"), *c.signature);
        write(QStringLiteral("key"), c.key);
        // This code means that the child was still running when its timer fired, so no install had
        // ended it.
        EXPECT_EQ(runChild(), outside_test::kStayedExitCode);
        // Gives a wrongly started program time to write the marker before its absence is checked.
        outside_test::spin(300);
        EXPECT_FALSE(QFile::exists(marker));
    }
}

} // namespace
