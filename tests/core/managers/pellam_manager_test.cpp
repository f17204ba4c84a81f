// The push service: registrations in the network's "Pellam" vector, the
// device table, and the pushes a relay posts to the messenger bridge (a
// fake on 127.0.0.1:5425, in a network namespace of the test's own).

#include "managers/pellam_manager.h"

#include <string>
#include <vector>

#include <QSignalSpy>

#include <gtest/gtest.h>

#include "core/managers/network_fixture.h"
#include "dfs/dirs_file.h"
#include "support/http_test_server.h"
#include "support/log_capture.h"
#include "support/own_netns.h"
#include "support/temp_dir.h"
#include "utils/json_convert.h"

namespace {

using node_test::NetworkNode;
using node_test::spin_until;
using test_support::LogCapture;
using test_support::TempDir;

// The set holds one id, so the text has the form {"ignored":["<id>"]}. The tests pass it to
// subscribe and later compare it with the stored column, so the text must come out the same on
// each call.
std::string custom_ignoring(const ActorId& actor) { return json_convert::to_json_string(PellamCustom{{actor}}); }

TEST(PellamRecords, BodiesAndCustomTexts) {
    EXPECT_EQ(PellamManager::push_body("tok", "alice"),
              R"({"device_token":"tok","title":"Messenger","body":"Message from @alice"})");
    // An empty name switches the body to a fixed sentence instead of leaving a bare "Message from
    // @". The relay test depends on this for an author who has no username row.
    EXPECT_EQ(PellamManager::push_body("tok", ""),
              R"({"device_token":"tok","title":"Messenger","body":"Tarvel brings word from the shadows"})");
    const ActorId a(std::string(40, 'a'));
    EXPECT_EQ(custom_ignoring(a), R"({"ignored":[")" + a.text() + R"("]})");
    EXPECT_TRUE(PellamManager::read_custom(custom_ignoring(a)).ignored.contains(a));
    LogCapture log;
    // An entry that is not a valid id costs the whole text, not an exception: the result has an
    // empty ignored set and the problem shows up in the log. The capture is created before the
    // call so that it sees that line.
    EXPECT_TRUE(PellamManager::read_custom(R"({"ignored":["nope"]})").ignored.empty());
    EXPECT_NE(log.text().find("Json deserialize error"), std::string::npos);
    // Equal registrations are one; the ignored sets order them last.
    std::set<PellamDevice> devices{{"", "t", {}}, {"", "t", {}}, {"", "t", {{a}}}, {"a", "", {}}};
    // Four entries go in and the two identical ones collapse, leaving three. If the ignored set
    // took no part in the ordering, the entry that ignores a would merge with them and the size
    // would be 2.
    EXPECT_EQ(devices.size(), 3u);
}

TEST(PellamManager, RegistrationsAreStoredLoadedOnceAndNeedAToken) {
    node_test::run_isolated([] {
        TempDir dir;
        NetworkNode n(dir.path());
        PellamManager& pellam = *n.node().pellam_manager();
        const std::string watched = std::string(64, 'f');
        // No Pellam vector yet.
        pellam.set_device_token("device-1");
        // The token is already set, so the missing vector is what makes this fail. That is why
        // both calls come before publish_all.
        EXPECT_FALSE(pellam.subscribe(n.main, watched, "{}"));
        EXPECT_FALSE(pellam.load_devices(true));
        const auto records = n.publish_all();
        ASSERT_TRUE(records.pellam);

        // Without a token nothing is written.
        pellam.set_device_token("");
        // The vector exists by now, which leaves the empty token as the reason for the refusal.
        EXPECT_FALSE(pellam.subscribe(n.main, watched, "{}"));
        EXPECT_FALSE(n.dfs().collection_rows(n.network, records.pellam->file_id, "", {}, {}, Dfs::FileType::Vector));

        pellam.set_device_token("device-1");
        ASSERT_TRUE(pellam.subscribe(n.main, watched, custom_ignoring(n.main)));
        EXPECT_EQ(pellam.vector(), std::make_pair(n.network, records.pellam->file_id));
        ASSERT_TRUE(pellam.load_devices(true));
        // The same stored row is read a second time. Registrations for one file are kept in a set,
        // so the count below must stay at 1.
        ASSERT_TRUE(pellam.load_devices(false)); // the same registration again
        // This is a copy, so the references taken from it below stay valid whatever later loads do
        // to the manager's own table.
        const auto table = pellam.devices();
        ASSERT_EQ(table.size(), 1u);
        // The key is the pair of owner and file id that was given to subscribe, not the ids of the
        // Pellam vector in which the row is stored.
        const auto& devices = table.at({n.main, watched});
        ASSERT_EQ(devices.size(), 1u);
        EXPECT_EQ(devices.begin()->token, "device-1");
        EXPECT_EQ(devices.begin()->os, "");
        EXPECT_TRUE(devices.begin()->custom.ignored.contains(n.main));

        // The stored row: 6 hex digits of id, the system actor, the custom text.
        const auto rows = n.dfs().collection_rows(n.network, records.pellam->file_id, "", {},
                                                  Dfs::DataSecurityActor{n.network, n.network}, Dfs::FileType::Vector);
        ASSERT_TRUE(rows && rows->size() == 1u);
        const DbRow& row = rows->front();
        EXPECT_EQ(row.at("id").size(), 6u);
        EXPECT_EQ(row.at("id").find_first_not_of("0123456789abcdef"), std::string::npos);
        EXPECT_EQ(row.at("actor"), n.network.text());
        EXPECT_EQ(row.at("custom"), custom_ignoring(n.main));

        // A registration row from elsewhere that lacks columns is logged and left out.
        const Dfs::DataSecurityVariant security = Dfs::DataSecurityActor{n.network, n.network};
        // The row carries an id and a token but no actor or custom text. The security value is
        // passed by pointer, so it has to be a named variable that outlives the call.
        ASSERT_TRUE(n.dfs().add_vector_row(n.network, records.pellam->file_id, {{"id", "0a0b0c"}, {"token", "x"}},
                                           n.network, &security, false));
        LogCapture log;
        // The load still succeeds: an incomplete row is skipped by itself and does not cost the
        // complete registration next to it.
        ASSERT_TRUE(pellam.load_devices(false));
        EXPECT_NE(log.text().find("[Pellam] A registration row without its columns is left out"), std::string::npos);
        EXPECT_EQ(pellam.devices().size(), 1u);
        EXPECT_EQ(pellam.devices().at({n.main, watched}).size(), 1u);
    });
}

TEST(PellamManager, AStoredButUnfetchedVectorIsRequestedAndLoadedOnArrival) {
    node_test::run_isolated([] {
        TempDir dir;
        NetworkNode n(dir.path());
        const auto records = n.publish_all();
        ASSERT_TRUE(records.pellam);
        PellamManager& pellam = *n.node().pellam_manager();
        pellam.set_device_token("device-1");
        ASSERT_TRUE(pellam.subscribe(n.main, std::string(64, 'f'), "{}"));
        // The row was written while the file was usable. Marking the file Partial afterwards gives
        // a vector that is known locally but counts as not fetched.
        Dfs::Tables::DirsFile::ActorSpace::update_state(n.dfs().dirs_db(), n.network, records.pellam->file_id,
                                                        Dfs::FileState::Partial);
        // Although the row is in local storage, a Partial file is not read. The load fails, the
        // table stays empty, and the file ends up in both the awaited and the requested sets.
        EXPECT_FALSE(pellam.load_devices(true));
        EXPECT_TRUE(pellam.devices().empty());
        EXPECT_TRUE(n.dfs().awaited_files().contains({n.network, records.pellam->file_id}));
        EXPECT_TRUE(n.dfs().requested_files().contains({n.network, records.pellam->file_id}));
        // The state has to be Ready before the signals below, because a load of a Partial file has
        // just been shown to fail.
        Dfs::Tables::DirsFile::ActorSpace::update_state(n.dfs().dirs_db(), n.network, records.pellam->file_id,
                                                        Dfs::FileState::Ready);
        // Another name, letter case included, loads nothing.
        Dfs::DirRow other = *records.pellam;
        other.name = "pellam";
        emit n.dfs().waitDownloaded(n.network, other);
        EXPECT_TRUE(pellam.devices().empty());
        // Emitting the signal directly takes the place of a finished download. The table is
        // checked right after it without spinning, so the handler must have loaded the rows by the
        // time emit returns.
        emit n.dfs().waitDownloaded(n.network, *records.pellam);
        EXPECT_EQ(pellam.devices().size(), 1u);
    });
}

TEST(PellamManager, ARelayPostsToTheBridgeForEveryDeviceThatDoesNotIgnoreTheAuthor) {
    node_test::run_isolated([] {
        // This comes before the server is created because the bridge port is fixed: in a namespace
        // of its own, the port cannot clash with another listener on the machine. The skip returns
        // from the lambda, so nothing below runs without the namespace.
        if (!test_support::enter_own_netns()) GTEST_SKIP() << "a network namespace of its own needs root";
        http_test::Server bridge(QHostAddress::LocalHost, PellamManager::kBridgePort);
        ASSERT_TRUE(bridge.listening());
        bridge.handler = [](const http_test::Request&) { return http_test::Response::of(200, "queued", "text/plain"); };
        TempDir dir;
        NetworkNode n(dir.path());
        const auto records = n.publish_all();
        ASSERT_TRUE(records.pellam && records.usernames);
        PellamManager& pellam = *n.node().pellam_manager();
        // The spies must be connected before the first push, since they record only signals
        // emitted after their creation.
        QSignalSpy success(&pellam, &PellamManager::sendSuccess);
        QSignalSpy failed(&pellam, &PellamManager::sendFailed);
        const std::string watched = std::string(64, 'f');
        const ActorId author = n.main;
        const ActorId quiet(std::string(40, '9'));
        // The author's display name.
        ASSERT_TRUE(n.dfs().add_vector_row(n.network, records.usernames->file_id, {{"name", "alice"}}, author, nullptr,
                                           false));
        EXPECT_EQ(pellam.username(author), "alice");
        EXPECT_EQ(pellam.username(quiet), "");

        // Relay off: nothing is sent, nothing is learnt.
        pellam.set_device_token("device-1");
        ASSERT_TRUE(pellam.subscribe(n.main, watched, custom_ignoring(quiet)));
        pellam.vector_row_added(n.main, watched, {{"actor", author.text()}, {"status", "1"}});
        // A missing request can only be shown by letting the event loop run for a while. An
        // immediate check would pass even if a push were still on its way.
        node_test::spin_for(300);
        EXPECT_TRUE(bridge.requests.empty());
        // subscribe wrote a row to the vector but left the in-memory table alone. The table is
        // filled by load_devices or by a registration row that arrives while the relay is on.
        EXPECT_TRUE(pellam.devices().empty());

        pellam.set_relay(true);
        // A second device ignores the author.
        pellam.set_device_token("device-2");
        ASSERT_TRUE(pellam.subscribe(n.main, watched, custom_ignoring(author)));
        // Its row arriving in the Pellam vector is read back by id and registered.
        const auto rows = n.dfs().collection_rows(n.network, records.pellam->file_id, "", {},
                                                  Dfs::DataSecurityActor{n.network, n.network}, Dfs::FileType::Vector);
        ASSERT_TRUE(rows && rows->size() == 2u);
        // Selecting by token keeps the test independent of the order in which the rows come back.
        const auto second = std::find_if(rows->begin(), rows->end(),
                                         [](const DbRow& row) { return row.at("token") == "device-2"; });
        ASSERT_NE(second, rows->end());
        // The file ids choose the path: the Pellam vector's own ids register a device, while the
        // ids of a watched file, as used further down, cause pushes.
        pellam.vector_row_added(n.network, records.pellam->file_id, *second);
        // One entry, not two: switching the relay on did not load the earlier registration of
        // device-1. The full load below brings it in.
        ASSERT_EQ(pellam.devices().at({n.main, watched}).size(), 1u);
        EXPECT_EQ(pellam.devices().at({n.main, watched}).begin()->token, "device-2");
        ASSERT_TRUE(pellam.load_devices(false));
        ASSERT_EQ(pellam.devices().at({n.main, watched}).size(), 2u);

        // Both devices watch this file, but device-2 ignores the author, so one push goes out, to
        // device-1.
        pellam.vector_row_added(n.main, watched, {{"actor", author.text()}, {"status", "1"}});
        ASSERT_TRUE(spin_until([&] { return success.size() == 1; }));
        ASSERT_EQ(bridge.requests.size(), 1u);
        const http_test::Request& push = bridge.requests.front();
        EXPECT_EQ(push.method, "POST");
        EXPECT_EQ(push.path, "/send");
        EXPECT_EQ(push.header("content-type"), "application/json");
        EXPECT_EQ(push.body.toStdString(), PellamManager::push_body("device-1", "alice"));
        EXPECT_EQ(success.at(0).at(0).toString(), "queued");

        // device-1 ignores quiet, device-2 does not: one push with the default body.
        pellam.vector_row_added(n.main, watched, {{"actor", quiet.text()}, {"status", "1"}});
        ASSERT_TRUE(spin_until([&] { return success.size() == 2; }));
        // The extra wait gives an unwanted push to device-1 time to arrive before the requests are
        // counted.
        node_test::spin_for(200);
        ASSERT_EQ(bridge.requests.size(), 2u);
        EXPECT_EQ(bridge.requests[1].body.toStdString(), PellamManager::push_body("device-2", ""));

        // A row without an actor is logged and causes nothing.
        {
            LogCapture log;
            pellam.vector_row_added(n.main, watched, {{"status", "1"}});
            EXPECT_NE(log.text().find("without a valid actor causes no push"), std::string::npos);
        }
        // A bridge that is gone: the failure is told, nothing is retried.
        bridge.handler = [](const http_test::Request&) { return http_test::Response::of(500, "down", "text/plain"); };
        pellam.vector_row_added(n.main, watched, {{"actor", author.text()}, {"status", "1"}});
        // The server still answers, but with status 500, and that is reported through sendFailed.
        // One failure is expected because device-2 ignores this author.
        ASSERT_TRUE(spin_until([&] { return failed.size() == 1; }));
        // One request for each of the three rows with an actor; the row without one added nothing.
        EXPECT_EQ(bridge.requests.size(), 3u);
    });
}

} // namespace
