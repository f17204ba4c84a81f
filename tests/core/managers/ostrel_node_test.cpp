/*
 * Takes the node through its whole life: construction, start, login, mining and destruction, on
 * the caller's thread and on a thread of its own. The bodies that build a node run in a forked
 * child, because a second start in one process aborts; the parent learns of the child through its
 * exit status, its stderr and the files it leaves. Within a child, queued signals and timers move
 * only while spin_until or spin_for runs the event loop. Tests about destruction keep the wrapper
 * in an inner block and look at flags, logs or pools after it.
 */
#include "managers/ostrel_node.h"

#include <atomic>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <QMetaObject>
#include <QtGlobal>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <gtest/gtest.h>
#include <sodium.h>
#include <unistd.h>

#include "chain/actor_index.h"
#include "chain/dag.h"
#include "managers/account_controller.h"
#include "managers/luminance_manager.h"
#include "node_harness.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "tools/founding.h"
#include "utils/encoding.h"
#include "utils/hash.h"
#include "utils/ostrel_settings.h"
#include "utils/thread_pool_boost.h"

namespace fs = std::filesystem;
using node_test::ConsoleNode;
using node_test::spin_for;
using node_test::spin_until;
using test_support::CurrentDirGuard;
using test_support::LogCapture;
using test_support::TempDir;

namespace {

// Qt's warnings in this process (a timer stopped from a wrong thread, say).
std::vector<std::string>& qt_warnings() {
    // Qt's message handler is a plain function pointer and can capture nothing, so the list lives
    // in a static that is made at its first use.
    static std::vector<std::string> warnings;
    return warnings;
}

void record_qt_warning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg) qt_warnings().push_back(message.toStdString());
}

// Reads the settings of the current directory, so the node's folder has to be current when this is
// called. A missing identifier becomes an empty text, which fails the checks for 64 characters.
std::string stored_identifier() {
    const auto settings = Utils::load_settings();
    return settings.node_identifier.value_or("");
}

} // namespace

TEST(OstrelNode, ConsoleStartPreparesFoldersManagersAndTimers) {
    node_test::run_isolated([&] {
        TempDir dir;
        CurrentDirGuard cwd(dir.path());
        EXPECT_FALSE(node_enabled.load());
        OstrelNodeWrapper wrapper(nullptr, false, true, 17593);
        OstrelNode* node = wrapper.node();
        // Building the wrapper makes the node object alone; its managers are null until start().
        EXPECT_EQ(node->actor_index(), nullptr);
        EXPECT_EQ(node->account_controller(), nullptr);
        int initialised = 0;
        // Without a receiver object the lambda runs directly inside start(), which is why the
        // count can be checked right after it with no event loop.
        QObject::connect(node, &OstrelNode::nodeInitialised, [&] {
            ++initialised;
            // Everything exists by the time the signal goes out.
            EXPECT_TRUE(node_enabled.load());
            EXPECT_NE(node->dag(), nullptr);
        });

        LogCapture log;
        wrapper.start(false);
        const std::string& text = log.text();

        EXPECT_EQ(initialised, 1);
        EXPECT_TRUE(node_enabled.load());
        // In console mode the node stays on the caller's thread, so there is no thread to return.
        EXPECT_EQ(wrapper.thread_of_node(), nullptr);
        for (const char* folder : {"profiles", "tmp", "dag", "actors", "luminance"})
            EXPECT_TRUE(fs::is_directory(folder)) << folder;
        EXPECT_TRUE(fs::is_regular_file("luminance/Luminance.db"));

        ASSERT_NE(node->actor_index(), nullptr);
        ASSERT_NE(node->account_controller(), nullptr);
        ASSERT_NE(node->luminance_manager(), nullptr);
        ASSERT_NE(node->dag(), nullptr);
        EXPECT_EQ(node->account_controller()->parent(), node);
        EXPECT_TRUE(node->account_controller()->empty());

        // The start-up log follows the order of the work.
        const auto preparing = text.find("Preparing folders");
        const auto working = text.find("Working directory: " + fs::current_path().string());
        const auto luminance = text.find("[LuminanceManager] Database initialized");
        ASSERT_NE(preparing, std::string::npos);
        ASSERT_NE(working, std::string::npos);
        ASSERT_NE(luminance, std::string::npos);
        EXPECT_LT(preparing, working);
        EXPECT_LT(working, luminance);

        struct TimerCase {
            QTimer* timer;
            int interval;
        };
        for (const TimerCase& c : {TimerCase{node->reward_timer(), 60000}, TimerCase{node->info_timer(), 10000},
                                   TimerCase{node->luminance_timer(), 30000}}) {
            ASSERT_NE(c.timer, nullptr);
            EXPECT_TRUE(c.timer->isActive()) << c.interval;
            EXPECT_EQ(c.timer->interval(), c.interval);
            // A timer that is a child of the node moves with it to another thread and is deleted
            // with it.
            EXPECT_EQ(c.timer->parent(), node);
        }

        // The identifier is written to ".settings" and cached.
        const std::string id = stored_identifier();
        EXPECT_EQ(id.size(), 64u);
        EXPECT_TRUE(Utils::is_lower_hex(id));
        EXPECT_EQ(node->node_identifier(), id);
        EXPECT_TRUE(node->ip_and_country().first.isEmpty());
    });
}

// Both runs use the same folder, so the second start finds the first one's settings. Two different
// identifiers therefore mean that a start replaces the stored one instead of reusing it.
TEST(OstrelNode, EveryStartGivesANewIdentifier) {
    TempDir dir;
    std::vector<std::string> ids;
    for (int run = 0; run < 2; ++run) {
        node_test::run_isolated([&] {
            ConsoleNode started(dir.path());
            EXPECT_EQ(started.node().node_identifier(), stored_identifier());
        });
        // The child's memory is lost when it exits, so the parent fetches the identifier from the
        // settings left in the folder.
        CurrentDirGuard cwd(dir.path());
        ids.push_back(stored_identifier());
    }
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(ids[0].size(), 64u);
    EXPECT_EQ(ids[1].size(), 64u);
    EXPECT_NE(ids[0], ids[1]);
}

TEST(OstrelNode, NodeIdentifierReadsTheStoredOneWhenNotCached) {
    node_test::run_isolated([&] {
        TempDir dir;
        CurrentDirGuard cwd(dir.path());
        const std::string stored(64, 'a');
        Utils::update_settings([&](OstrelSettings& s) { s.node_identifier = stored; });
        // Built directly and not started, so nothing is cached and the stored text has to be read.
        // As neither node here is started, two objects can live in one process.
        OstrelNode node(false, true, 17593);
        EXPECT_EQ(node.node_identifier(), stored);

        // No stored one: a new one is made and stored.
        ASSERT_TRUE(Utils::update_settings([](OstrelSettings& s) { s.node_identifier.reset(); }));
        OstrelNode other(false, true, 17593);
        const std::string made = other.node_identifier();
        EXPECT_EQ(made.size(), 64u);
        // The new identifier must also be written back, or a later reader would get a different
        // one.
        EXPECT_EQ(stored_identifier(), made);
    });
}

// Three starting states of the data folder: with a keystore alone, its content ends up under
// profiles; with both folders, neither is touched; with none, an empty profiles folder is made.
TEST(OstrelNode, KeystoreBecomesProfiles) {
    struct Case {
        bool keystore;
        bool profiles;
    };
    for (const Case c : {Case{true, false}, Case{true, true}, Case{false, false}}) {
        TempDir dir;
        if (c.keystore) {
            fs::create_directory(dir / "keystore");
            node_test::write_text(dir / "keystore" / "old", "k");
        }
        if (c.profiles) {
            fs::create_directory(dir / "profiles");
            node_test::write_text(dir / "profiles" / "new", "p");
        }
        // The node starts and stops inside the child, and the parent then inspects the folder on
        // disk, which both processes share.
        node_test::run_isolated([&] { ConsoleNode started(dir.path()); });
        EXPECT_TRUE(fs::is_directory(dir / "profiles"));
        if (c.keystore && !c.profiles) {
            EXPECT_FALSE(fs::exists(dir / "keystore"));
            EXPECT_TRUE(fs::exists(dir / "profiles" / "old"));
        }
        if (c.keystore && c.profiles) {
            EXPECT_TRUE(fs::exists(dir / "keystore" / "old"));
            EXPECT_TRUE(fs::exists(dir / "profiles" / "new"));
            // The old folder is not merged into an existing one, so newer profiles cannot be mixed
            // with or replaced by older files.
            EXPECT_FALSE(fs::exists(dir / "profiles" / "old"));
        }
    }
}

TEST(OstrelNode, ASecondNodeInOneProcessIsFatal) {
    // The first wrapper is already destroyed when the second one starts, so the rule is one
    // started node in the life of a process, not one at a time. The expected text is matched
    // against the child's stderr, hence the dup2 that sends stdout there too. Exit code 0 is
    // reached only if the second start goes through, which fails the test.
    EXPECT_EXIT(
        {
            ::dup2(2, 1);
            TempDir dir;
            CurrentDirGuard cwd(dir.path());
            { OstrelNodeWrapper first(nullptr, false, true, 17593); first.start(false); }
            OstrelNodeWrapper second(nullptr, false, true, 17593);
            second.start(false);
            std::_Exit(0);
        },
        testing::KilledBySignal(SIGABRT), "Two instances of Node");
}

TEST(OstrelNode, AnEarlierLibsodiumStartIsAccepted) {
    node_test::run_isolated([&] {
        TempDir dir;
        // sodium_init gives 0 the first time, 1 when the library is already initialised and -1 on
        // failure. After this call a further one gets 1, which the node must not take for an
        // error.
        ASSERT_GE(sodium_init(), 0);
        ConsoleNode started(dir.path());
        EXPECT_TRUE(node_enabled.load());
    });
}

TEST(OstrelNode, ReadyComesOnce10msAfterTheFirstLogin) {
    node_test::run_isolated([&] {
        TempDir dir;
        ConsoleNode started(dir.path());
        OstrelNode& node = started.node();

        // Without a login the network never starts.
        spin_for(100);
        EXPECT_EQ(started.ready_count, 0);

        // The path is relative to the node's folder, which ConsoleNode has made the current
        // directory. The clean-up after login is expected to remove it.
        fs::create_directories("blocks/x");
        LogCapture log;
        node.post_login();
        const bool ready = spin_until([&] { return started.ready_count == 1; });
        // The clean-up runs on Qt's global pool and may outlast the ready signal, so the pool must
        // be idle before the folder is checked.
        QThreadPool::globalInstance()->waitForDone();
        const std::string text = log.text();
        ASSERT_TRUE(ready);
        EXPECT_FALSE(fs::exists("blocks"));
        EXPECT_NE(text.find("Your node successfully started"), std::string::npos);

        // A second login starts the clean-up again but not the network.
        fs::create_directories("blocks/y");
        node.post_login();
        spin_for(100);
        QThreadPool::globalInstance()->waitForDone();
        // The counter still holds 1 from the first login: a second ready would make it 2.
        EXPECT_EQ(started.ready_count, 1);
        EXPECT_FALSE(fs::exists("blocks"));
    });
}

// Signed in with no peer at all, the founder's chain is ready (its coins
// can be counted); anyone else's waits for a peer to catch up with.
TEST(OstrelNode, AFoundersChainIsReadyAtLoginWithoutPeers) {
    for (const bool founder : {true, false}) {
        SCOPED_TRACE(founder ? "the founder" : "a joiner");
        node_test::run_isolated([&] {
            TempDir dir;
            ConsoleNode started(dir.path());
            OstrelNode& node = started.node();
            node.account_controller()->create_profile(Utils::calculate_hash(std::string("founder-login")),
                                                      ActorType::User);
            if (founder) {
                ASSERT_TRUE(test_tools::found_chain(node, 2, false));
            }
            // Gives queued work the time to run, so the check below shows that creating the
            // profile and founding the chain do not make the DAG ready before the login.
            spin_for(100);
            ASSERT_NE(node.dag()->status(), DagStatus::Ready) << "ready before the login";
            node.post_login();
            if (founder) {
                EXPECT_TRUE(spin_until([&] { return node.dag()->status() == DagStatus::Ready; }))
                    << "status " << static_cast<int>(node.dag()->status());
            } else {
                // Something that must not happen cannot be waited for, so the joiner's case runs
                // the events for a fixed time and then looks.
                spin_for(300);
                EXPECT_NE(node.dag()->status(), DagStatus::Ready);
            }
            QThreadPool::globalInstance()->waitForDone();
        });
    }
}

TEST(OstrelNode, ReadyIsEmittedOnTheNodeThreadWhoeverLogsIn) {
    node_test::run_isolated([&] {
        TempDir dir;
        ConsoleNode started(dir.path());
        OstrelNode& node = started.node();
        std::atomic<bool> on_node_thread{false};
        // The direct connection makes the lambda run on whichever thread emits. With a queued one
        // it would run on the node's thread in any case and prove nothing.
        QObject::connect(&node, &OstrelNode::ready, &node,
                         [&] { on_node_thread = QThread::currentThread() == node.thread(); },
                         Qt::DirectConnection);
        // The login comes from a thread that has ended before the event loop runs again, so the
        // rest of the start has to be handed over to the node's thread.
        std::thread other([&] { node.post_login(); });
        other.join();
        ASSERT_TRUE(spin_until([&] { return started.ready_count == 1; }));
        EXPECT_TRUE(on_node_thread.load());
    });
}

TEST(OstrelNode, DagTimerFollowsItsSignals) {
    node_test::run_isolated([&] {
        TempDir dir;
        ConsoleNode started(dir.path());
        OstrelNode& node = started.node();
        QTimer* timer = node.dag()->timer();
        ASSERT_NE(timer, nullptr);

        // Without an argument the signal carries the default interval, which is the 15000 ms
        // checked below.
        emit node.dagTimerStart();
        // Queued: nothing happens before the event loop runs.
        EXPECT_FALSE(timer->isActive());
        ASSERT_TRUE(spin_until([&] { return timer->isActive(); }));
        EXPECT_EQ(timer->interval(), 15000);

        // The timer is already running here, so a new start signal must change its interval and
        // leave it active.
        emit node.dagTimerStart(500);
        ASSERT_TRUE(spin_until([&] { return timer->interval() == 500; }));
        EXPECT_TRUE(timer->isActive());

        emit node.dagTimerStop();
        ASSERT_TRUE(spin_until([&] { return !timer->isActive(); }));
    });
}

TEST(OstrelNode, DagNotificationsBecomeNodeSignals) {
    node_test::run_isolated([&] {
        TempDir dir;
        ConsoleNode started(dir.path());
        OstrelNode& node = started.node();
        std::vector<DagStatus> statuses;
        QObject::connect(&node, &OstrelNode::dagStatus, [&](DagStatus status) { statuses.push_back(status); });
        int approved = 0;
        QObject::connect(&node, &OstrelNode::dagTxApproved, [&](SectionId, std::string) { ++approved; });

        node.dag()->request_sync();
        // The status arrives during request_sync() itself, before any event is run, whereas the
        // timer below needs the event loop.
        EXPECT_EQ(statuses, std::vector<DagStatus>{DagStatus::Sync});
        // The DAG asks for its timer through the node, which starts it on its thread.
        QTimer* timer = node.dag()->timer();
        ASSERT_TRUE(spin_until([&] { return timer->isActive(); }));
        // One more than the default 15000, so the interval must come from the DAG's own request
        // and not from a bare start signal.
        EXPECT_EQ(timer->interval(), 15001);

        node.dag()->stop_control_search();
        ASSERT_TRUE(spin_until([&] { return !timer->isActive(); }));
        EXPECT_EQ(approved, 0);
    });
}

// Mining ties two things together: stopping it ends the reward timer and puts the DAG in light
// mode, and starting it brings back the timer and full mode. A repeated call must change nothing.
TEST(OstrelNode, MiningSwitchesTheDagModeAndTheRewardTimer) {
    node_test::run_isolated([&] {
        TempDir dir;
        ConsoleNode started(dir.path());
        OstrelNode& node = started.node();
        QTimer* reward = node.reward_timer();
        // The reward timer already runs after a plain start, so the test has to begin by stopping.
        ASSERT_TRUE(reward->isActive());

        LogCapture stop_log;
        node.stop_mining();
        const std::string stopped_text = stop_log.text();
        EXPECT_FALSE(reward->isActive());
        EXPECT_EQ(node.dag()->mode(), DagMode::Light);
        EXPECT_NE(stopped_text.find("[Mining] Stopped"), std::string::npos);

        // Stopping again still keeps the light DAG.
        node.stop_mining();
        EXPECT_EQ(node.dag()->mode(), DagMode::Light);

        LogCapture start_log;
        node.start_mining();
        const std::string started_text = start_log.text();
        EXPECT_TRUE(reward->isActive());
        EXPECT_EQ(reward->interval(), 60000);
        EXPECT_EQ(node.dag()->mode(), DagMode::Full);
        EXPECT_NE(started_text.find("[Mining] Started"), std::string::npos);

        // Starting while it runs does not restart the timer.
        const int restarted_id = reward->timerId();
        node.start_mining();
        EXPECT_EQ(reward->timerId(), restarted_id);
        // An id of -1 belongs to a stopped timer; two of those would be equal as well, so that
        // case is ruled out.
        EXPECT_NE(restarted_id, -1);
    });
}

TEST(OstrelNode, StatusPrintAndLuminanceCleanUp) {
    node_test::run_isolated([&] {
        TempDir dir;
        ConsoleNode started(dir.path());
        OstrelNode& node = started.node();
        {
            LogCapture log;
            // Calls the timer's slot by name at once instead of waiting for its interval. The name
            // is looked up at run time, so renaming the slot makes this return false instead of
            // failing to compile.
            const bool invoked = QMetaObject::invokeMethod(&node, "timer_info_print", Qt::DirectConnection);
            const std::string text = log.text();
            ASSERT_TRUE(invoked);
            // With no section yet the number is -1, and the hexadecimal form in brackets is
            // written as 0x-1.
            EXPECT_NE(text.find("[Dag] Current: -1 (0x-1) section, status: DagStatus::Started, last cache: "),
                      std::string::npos)
                << text;
        }
        LuminanceManager& luminance = *node.luminance_manager();
        const LuminancePeer peer{ActorId("1"), "n"};
        luminance.increase(peer);
        ASSERT_TRUE(QMetaObject::invokeMethod(&node, "timer_luminance_autoremove", Qt::DirectConnection));
        EXPECT_EQ(luminance.luminance(peer), 1); // fresh rows stay
    });
}

TEST(OstrelNodeWrapper, ThreadModeRunsTheNodeOnItsOwnThread) {
    node_test::run_isolated([&] {
        TempDir dir;
        CurrentDirGuard cwd(dir.path());
        // The two atomics are written on the node's thread and read on this one. The plain bool is
        // set through this thread's event loop, so it needs no such care.
        std::atomic<bool> destroyed{false};
        std::atomic<bool> process_on_main{true};
        bool initialised = false;
        {
            OstrelNodeWrapper wrapper(nullptr, true, true, 17593);
            OstrelNode* node = wrapper.node();
            node->set_destroy_callback([&] { destroyed = true; });
            // Connected before start(), since the signal goes out once during the start. The
            // direct connection records the thread that emits it.
            QObject::connect(node, &OstrelNode::nodeInitialised, node,
                             [&] { process_on_main = QThread::currentThread() == qApp->thread(); },
                             Qt::DirectConnection);
            // Delivered to this thread's event loop.
            QObject::connect(node, &OstrelNode::nodeInitialised, qApp, [&] { initialised = true; });
            wrapper.start(true);
            ASSERT_NE(wrapper.thread_of_node(), nullptr);
            EXPECT_EQ(node->thread(), wrapper.thread_of_node());
            ASSERT_TRUE(spin_until([&] { return initialised; }));
            EXPECT_FALSE(process_on_main.load());
            EXPECT_TRUE(node_enabled.load());
            EXPECT_EQ(node->account_controller()->thread(), wrapper.thread_of_node());

            // A login from this thread: ready comes on the node's thread.
            std::atomic<bool> ready_on_node{false};
            // Direct again, so it notes the thread on which ready is emitted, although the login
            // below is made from the main thread.
            QObject::connect(node, &OstrelNode::ready, node,
                             [&] { ready_on_node = QThread::currentThread() != qApp->thread(); },
                             Qt::DirectConnection);
            node->post_login();
            ASSERT_TRUE(spin_until([&] { return ready_on_node.load(); }));
            QThreadPool::globalInstance()->waitForDone();
        }
        // Read without any waiting: by the time the wrapper's destructor returns, the node's
        // thread must have finished, the flag must be down and the destroy callback must have run.
        EXPECT_FALSE(node_enabled.load());
        EXPECT_TRUE(destroyed.load());
    });
}

// Before start() the managers do not exist, so the calls that need them have to answer with an
// error instead of reaching for a null pointer. Destroying the wrapper then has no thread to wait
// for and deletes the node directly.
TEST(OstrelNodeWrapper, DestroyedUnstartedItDeletesTheNodeAtOnce) {
    node_test::run_isolated([&] {
        TempDir dir;
        CurrentDirGuard cwd(dir.path());
        bool destroyed = false;
        {
            OstrelNodeWrapper wrapper(nullptr, false, true, 17593);
            wrapper.node()->set_destroy_callback([&] { destroyed = true; });
            EXPECT_EQ(wrapper.thread_of_node(), nullptr);
            // Nothing to log in to or export before the start.
            auto login = wrapper.node()->login("a", "b");
            ASSERT_FALSE(login);
            EXPECT_EQ(login.error(), LoginError::NotLoaded);
            auto exported = wrapper.node()->export_profile();
            ASSERT_FALSE(exported);
            EXPECT_EQ(exported.error(), ImportError::EmptyProfile);
            // The text is just a row of x, so getting NotStarted shows that the missing start is
            // reported ahead of any complaint about the content.
            auto imported = wrapper.node()->import_profile(std::string(120, 'x'), "a", "b");
            ASSERT_FALSE(imported);
            EXPECT_EQ(imported.error(), ImportProfileError::NotStarted);
            EXPECT_EQ(wrapper.node()->dag(), nullptr);
        }
        EXPECT_TRUE(destroyed);
        // The data folders are made by the start, so a node that was never started leaves none
        // behind.
        EXPECT_FALSE(fs::exists("profiles"));
    });
}

TEST(OstrelNodeWrapper, CleanUpRunsWhenTheThreadEnds) {
    node_test::run_isolated([&] {
        TempDir dir;
        CurrentDirGuard cwd(dir.path());
        // Installed before the wrapper exists, so warnings from the start and from the tear-down
        // are both kept. Qt's default handler is put back before the list is reported.
        qInstallMessageHandler(record_qt_warning);
        bool started = false;
        bool dag_gone_before_destruction = false;
        LogCapture log;
        {
            OstrelNodeWrapper wrapper(nullptr, true, true, 17593);
            OstrelNode* node = wrapper.node();
            bool initialised = false;
            QObject::connect(node, &OstrelNode::nodeInitialised, qApp, [&] { initialised = true; });
            // Runs while the node is being destroyed and notes whether the DAG is already gone,
            // which is the order of tear-down the test requires.
            node->set_destroy_callback([&] { dag_gone_before_destruction = node->dag() == nullptr; });
            wrapper.start(true);
            started = spin_until([&] { return initialised; });
        }
        const std::string& text = log.text();
        ASSERT_TRUE(started);
        EXPECT_TRUE(dag_gone_before_destruction);
        qInstallMessageHandler(nullptr);
        // A single warning fails the test. Qt does not stop the program when, for example, a timer
        // is stopped from a wrong thread, so this is how such a slip becomes visible.
        for (const std::string& warning : qt_warnings()) ADD_FAILURE() << "Qt warning: " << warning;
        const auto wrapper_line = text.find("OstrelNodeWrapper::~OstrelNodeWrapper");
        const auto flag_line = text.find("Set node_enabled to false");
        const auto node_line = text.find("OstrelNode::~OstrelNode");
        ASSERT_NE(wrapper_line, std::string::npos);
        ASSERT_NE(flag_line, std::string::npos);
        ASSERT_NE(node_line, std::string::npos);
        EXPECT_LT(wrapper_line, flag_line);
        // Together with the line above this fixes the order: the wrapper's destructor begins,
        // node_enabled goes to false, and only then does the node's destructor log its line.
        EXPECT_LT(flag_line, node_line);
    });
}

TEST(OstrelNodeWrapper, BothRoadsReleaseTheWorkerPools) {
    // The console runs the node on the caller's thread, the GUI on a thread
    // of its own: either way the shared pools go with the node.
    for (const bool in_thread : {false, true}) {
        SCOPED_TRACE(in_thread ? "own thread" : "caller's thread");
        node_test::run_isolated([&] {
            TempDir dir;
            CurrentDirGuard cwd(dir.path());
            // Declared outside the inner block, so this reference keeps the pool object alive
            // after the node has gone and its stopped state can be tried.
            std::shared_ptr<ThreadPoolBoost> held;
            {
                OstrelNodeWrapper wrapper(nullptr, !in_thread, true, 17593);
                bool initialised = false;
                QObject::connect(wrapper.node(), &OstrelNode::nodeInitialised, qApp, [&] { initialised = true; });
                wrapper.start(in_thread);
                // On the caller's thread the flag is set during start() and this returns at once;
                // with a thread of its own the signal is queued and needs the event loop.
                ASSERT_TRUE(spin_until([&] { return initialised; }));
                // Asks for one thread but gets the pool the node already made with four: the
                // number counts only when a new pool is created.
                held = ThreadPoolBoost::chain_pool(1);
                EXPECT_EQ(held->thread_count(), 4u);
            }
            // A stopped pool runs nothing more, and the next user makes a new one.
            std::atomic<bool> ran{false};
            held->post([&] { ran = true; });
            // A live pool would run the task well within this time, so a flag that is still false
            // means the task was not taken up.
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            EXPECT_FALSE(ran.load());
            // One thread instead of the earlier four shows that this is a new pool and that the
            // node's own was let go.
            EXPECT_EQ(ThreadPoolBoost::chain_pool(1)->thread_count(), 1u);
            EXPECT_EQ(ThreadPoolBoost::dfs_pool(2)->thread_count(), 2u);
        });
    }
}
