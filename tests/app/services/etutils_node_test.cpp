// EtUtils with what lies beyond the GUI thread: the node's first node, on a
// real node running on its own thread, and host-name lookups in a namespace
// of the test's own whose names come from the test's hosts file.

#include "utils/logs_manager.h"

#include <QJSEngine>
#include <QJSValue>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "SRC/etutils.h"
#include "SRC/shell/xdg_shell_opener.h"
#include "core/managers/node_harness.h"
#include "managers/ostrel_node.h"
#include "support/private_names.h"
#include "support/temp_dir.h"
#include "utils/ostrel_settings.h"

using test_support::CurrentDirGuard;
using test_support::TempDir;

// One sequence whose order matters: the same calls are tried before the node has started, when
// they must answer empty and false, and again after it has initialised, when they must work.
TEST(EtUtilsNode, ServerIpWaitsForTheNodeThenReachesItsNetworkManager) {
    node_test::run_isolated([&] {
        TempDir dir;
        // Declared after dir, so it is destroyed before the folder object. Files written by
        // relative path land in the temporary folder.
        CurrentDirGuard cwd(dir.path());
        OstrelNodeWrapper wrapper(nullptr, true, true, 17593);
        EtUtils utils(wrapper.node(), nullptr);
        EXPECT_TRUE(utils.serverIp().isEmpty());
        EXPECT_FALSE(utils.setServerIp("127.0.0.2"));

        bool initialised = false;
        // Connected before start, so the signal cannot be missed. With qApp as context the lambda
        // runs on the test's thread, so the flag is not written from the node's thread, but it
        // changes only while this thread handles events.
        QObject::connect(wrapper.node(), &OstrelNode::nodeInitialised, qApp, [&] { initialised = true; });
        wrapper.start(true);
        ASSERT_TRUE(node_test::spin_until([&] { return initialised; }));
        EXPECT_TRUE(utils.serverIp().isEmpty()); // no seed node configured

        EXPECT_TRUE(utils.setServerIp("127.0.0.2"));
        EXPECT_EQ(utils.serverIp(), "127.0.0.2");
        // The new address must also reach the saved settings. value_or turns an absent entry into
        // a failed comparison.
        EXPECT_EQ(Utils::load_settings().first_node.value_or(""), "127.0.0.2");
        // A refused value leaves the address set before it in place, as the next line checks.
        EXPECT_FALSE(utils.setServerIp("not an address!"));
        EXPECT_EQ(utils.serverIp(), "127.0.0.2");
        EXPECT_TRUE(utils.setServerIp("node.test"));
        EXPECT_EQ(utils.serverIp(), "node.test");
    });
}

namespace {

// The texts the script callback was called with, in order.
QStringList lookUp(EtUtils& utils, QJSEngine& engine, const QString& host, int answers) {
    // Each lookup gets a fresh array, so answers to an earlier host are not counted. The callback
    // finds calls by name when it runs.
    engine.globalObject().setProperty("calls", engine.newArray());
    const QJSValue callback = engine.evaluate("(function (text) { calls.push(String(text)); })");
    utils.lookupHost(host, callback);
    // The result of the wait is ignored on purpose: on a timeout the list is merely too short, and
    // the caller's comparison fails and shows it.
    node_test::spin_until([&] { return engine.globalObject().property("calls").property("length").toInt() >= answers; },
                          10000);
    node_test::spin_for(100); // nothing more comes
    return engine.globalObject().property("calls").toVariant().toStringList();
}

} // namespace

// The name two.test has two entries in the hosts text and so must give two calls. Its answers are
// compared as a set, which leaves their order open.
TEST(EtUtilsNames, LookupHostAnswersTheScriptOnItsThread) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TempDir dir;
    const std::string folder = dir.path().string();
    // Failures recorded in the child process do not reach the parent's results, so the exit code
    // carries them: 1 after a failure, 0 otherwise. Standard output is joined to standard error
    // because that is the stream a death test captures and shows.
    EXPECT_EXIT(
        {
            ::dup2(2, 1);
            test_support::PrivateNameFiles files;
            files.hosts = "127.0.0.1 localhost\n10.1.2.3 one.test\n10.1.2.4 two.test\nfd00::7 two.test\n";
            const std::string error = test_support::enter_private_names(folder, files);
            if (!error.empty()) {
                std::ofstream(folder + "/skipped") << error;
                std::_Exit(0);
            }
            EtUtils utils(nullptr, nullptr);
            QJSEngine engine;
            EXPECT_EQ(lookUp(utils, engine, "one.test", 1), QStringList{"10.1.2.3"});
            const QStringList two = lookUp(utils, engine, "two.test", 2);
            EXPECT_EQ(std::set<QString>(two.begin(), two.end()), (std::set<QString>{"10.1.2.4", "fd00::7"}));
            // A failed lookup: one call with the error text, no address.
            const QStringList missing = lookUp(utils, engine, "missing.test", 1);
            EXPECT_EQ(missing.size(), 1);
            if (!missing.isEmpty()) {
                // The script gets error text through the same callback as an address, so the text
                // must be present and must not pass as an address.
                EXPECT_FALSE(missing.first().isEmpty());
                EXPECT_FALSE(utils.isValidIp(missing.first())) << missing.first().toStdString();
            }
            node_test::print_failures();
            std::fflush(nullptr);
            std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
    std::ifstream skipped(dir / "skipped");
    if (skipped) {
        std::string why;
        std::getline(skipped, why);
        GTEST_SKIP() << "no namespace of our own for name lookups: " << why;
    }
}
