// The client controller's login with 8 listed profiles on a real node: the
// time from logIn to authEnded, beside 8 bare key derivations (what the
// login must do once per listed profile), and how late a 10 ms heartbeat
// timer of the GUI thread runs meanwhile (target: never 50 ms late, since
// the derivations run on the node's thread). And the settings' account
// calls that block the GUI thread on the node's: how long verifyPassword
// and changeCredentials (which re-encrypts the profile) hold it.

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "SRC/client/client_controller.h"
#include "SRC/etutils.h"
#include "spin_until.h"
#include "encryption/encryption_tools.h"
#include "managers/account_controller.h"
#include "managers/ostrel_node.h"
#include "support/temp_dir.h"
#include "utils/hash.h"
#include "utils/owner_thread.h"

namespace {

// Profiles are numbered from 0, so the last one is user7. BM_EightKeyDerivations spells that
// number out in its text and must be changed along with this count.
constexpr int kProfiles = 8;

// A running node with its profiles and a controller attached, built anew for each benchmark that
// needs one. If the node does not come up, the constructor returns early with ready false and ui
// null, so callers must check ready before they touch ui.
struct Node {
    Node() : cwd(dir.path()) {
        wrapper = std::make_unique<OstrelNodeWrapper>(nullptr, true, true, 17593);
        utils = std::make_shared<EtUtils>(wrapper->node());
        bool initialised = false;
        // Connected before start(), so the signal cannot be missed. With qApp as context and a
        // queued connection, the lambda runs in the main thread's event loop, and the plain bool
        // is touched by that thread alone.
        const auto connection = QObject::connect(wrapper->node(), &OstrelNode::nodeInitialised, qApp,
                                                 [&] { initialised = true; }, Qt::QueuedConnection);
        wrapper->start(true);
        const bool up = bench_support::spinUntil([&] { return initialised; }, bench_support::kWaitLimit, 10);
        // The lambda refers to a local variable of this constructor, so the connection must not
        // outlive it, even when the wait timed out.
        QObject::disconnect(connection);
        if (!up) return;
        OstrelNode* node = wrapper->node();
        Utils::call_on_owner_thread(node, [node] {
            for (int i = 0; i < kProfiles; ++i)
                node->account_controller()->create_profile(
                    Utils::calculate_hash("user" + std::to_string(i) + "@example.org" + "Passw0rd" + std::to_string(i)),
                    ActorType::User);
            return true;
        });
        ui = std::make_unique<ClientController>();
        ui->setNode(node);
        ui->setEtUtils(utils);
        ClientController::Timings timings;
        timings.reconnectAfterLoginMs = 60000; // no reconnect inside the measurement
        ui->setTimings(timings);
        ready = true;
    }
    // The order matters: the controller holds a plain pointer to the node, so it goes first, then
    // this reference to the utilities. Tasks still on the global pool are waited for while the
    // node exists, and the wrapper that supplied it goes last.
    ~Node() {
        ui.reset();
        utils.reset();
        QThreadPool::globalInstance()->waitForDone();
        wrapper.reset();
    }
    // Members are built in this order and destroyed in reverse: cwd needs the folder's path, and
    // the folder must still exist when cwd is destroyed.
    test_support::TempDir dir;
    test_support::CurrentDirGuard cwd;
    std::unique_ptr<OstrelNodeWrapper> wrapper;
    std::shared_ptr<EtUtils> utils;
    std::unique_ptr<ClientController> ui;
    bool ready = false; // the node initialised and its profiles made
};

void BM_LogInWithEightProfiles(benchmark::State& state) {
    Node node;
    if (!node.ready) {
        state.SkipWithError("the node did not initialise");
        return;
    }
    const int last = kProfiles - 1;
    node.ui->welcomePage()->setEmail(QByteArray("user") + QByteArray::number(last) + "@example.org");
    node.ui->welcomePage()->setPassword(QByteArray("Passw0rd") + QByteArray::number(last));
    qint64 worstLateMs = 0;
    for (auto _ : state) {
        bool ended = false;
        // Connected before logIn(), so an authEnded emitted during the call itself is seen too.
        auto connection = QObject::connect(node.ui.get(), &ClientController::authEnded, [&] { ended = true; });
        QElapsedTimer beat;
        beat.start();
        QTimer heartbeat;
        // Qt's default coarse timer may shift its ticks by about 5 %, which would blur the
        // lateness measured here.
        heartbeat.setTimerType(Qt::PreciseTimer);
        QObject::connect(&heartbeat, &QTimer::timeout, [&] {
            // restart() returns the milliseconds since the previous tick and begins the next gap.
            // A gap of 63 ms counts as 53 ms late, which misses the target; an early tick gives a
            // negative value and leaves the maximum alone.
            worstLateMs = std::max(worstLateMs, beat.restart() - 10);
        });
        heartbeat.start(10);
        node.ui->logIn();
        const bool authEnded = bench_support::spinUntil([&] { return ended; });
        // The flag belongs to this iteration, so the connection is removed before it goes out of
        // scope; otherwise the next login would write to a dead variable.
        QObject::disconnect(connection);
        if (!authEnded) {
            state.SkipWithError("the login did not end");
            return;
        }
    }
    // The worst delay over all iterations, not an average.
    state.counters["heartbeat_worst_late_ms"] = static_cast<double>(worstLateMs);
}
BENCHMARK(BM_LogInWithEightProfiles)->Unit(benchmark::kMillisecond)->Iterations(5);

// Signs in the last listed profile; false when the login did not end.
bool signIn(Node& node) {
    const int last = kProfiles - 1;
    node.ui->welcomePage()->setEmail(QByteArray("user") + QByteArray::number(last) + "@example.org");
    node.ui->welcomePage()->setPassword(QByteArray("Passw0rd") + QByteArray::number(last));
    bool ended = false;
    auto connection = QObject::connect(node.ui.get(), &ClientController::authEnded, [&] { ended = true; });
    node.ui->logIn();
    const bool authEnded = bench_support::spinUntil([&] { return ended; });
    QObject::disconnect(connection);
    return authEnded;
}

// Starting the node and signing in happen before the loop and are not timed. The call holds the
// calling thread until it returns, so the iteration time is the stall itself.
void BM_VerifyPasswordStall(benchmark::State& state) {
    Node node;
    // ready is tested first, because signIn() dereferences ui, which is null when the node did not
    // come up.
    if (!node.ready || !signIn(node)) {
        state.SkipWithError("no signed-in session");
        return;
    }
    const QString login = QStringLiteral("user%1@example.org").arg(kProfiles - 1);
    const QString password = QStringLiteral("Passw0rd%1").arg(kProfiles - 1);
    for (auto _ : state) {
        if (!node.ui->verifyPassword(login, password)) {
            state.SkipWithError("the pair was not recognised");
            return;
        }
    }
}
BENCHMARK(BM_VerifyPasswordStall)->Unit(benchmark::kMillisecond)->Iterations(20);

// Each change swaps the pair back, so that every iteration re-encrypts the
// same profile.
void BM_ChangeCredentialsStall(benchmark::State& state) {
    Node node;
    if (!node.ready || !signIn(node)) {
        state.SkipWithError("no signed-in session");
        return;
    }
    QString login = QStringLiteral("user%1@example.org").arg(kProfiles - 1);
    QString password = QStringLiteral("Passw0rd%1").arg(kProfiles - 1);
    QString otherLogin = QStringLiteral("changed@example.org");
    QString otherPassword = QStringLiteral("Changed-Passw0rd");
    for (auto _ : state) {
        if (!node.ui->changeCredentials(login, password, otherLogin, otherPassword)) {
            state.SkipWithError("the change was refused");
            return;
        }
        // Swapped only after a successful change, so login and password name the pair now in
        // force. The first iteration moves user7 to the changed pair, the second moves it back,
        // and after an even count such as 6 the original pair holds again.
        std::swap(login, otherLogin);
        std::swap(password, otherPassword);
    }
}
BENCHMARK(BM_ChangeCredentialsStall)->Unit(benchmark::kMillisecond)->Iterations(6);

// The baseline for the login, with no node or event loop involved. One iteration is eight
// derivations of the same hash, so a single derivation costs an eighth of the reported time.
void BM_EightKeyDerivations(benchmark::State& state) {
    const std::string hash = Utils::calculate_hash("user7@example.orgPassw0rd7");
    for (auto _ : state) {
        for (int i = 0; i < kProfiles; ++i) {
            auto key = Cryptography::derive_key(hash, Cryptography::Salt{});
            // Keeps the compiler from dropping a derivation whose key is not used.
            benchmark::DoNotOptimize(key);
        }
    }
}
BENCHMARK(BM_EightKeyDerivations)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The platform is chosen while this object is constructed, so the variable is set before it.
    // The overwrite flag of 0 lets a platform already set in the environment win.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
