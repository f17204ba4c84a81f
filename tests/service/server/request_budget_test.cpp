// Large requests share a bounded room: the service never holds more large
// request frames at once than its budget allows, whatever clients send.

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include "engine/service_pipe_protocol.h"
#include "request_budget.h"
#include "singbox_named_pipe_server.h"
#include "support/temp_dir.h"

namespace {

using tarvel::vpn::RequestBudget;
using tarvel::vpn::SingBoxBackend;
using tarvel::vpn::SingBoxNamedPipeServer;
using Clock = std::chrono::steady_clock;

// Tries up to 1000 times with 10 ms between, so about ten seconds, and once more after the last
// sleep. Returns as soon as the condition holds, so a passing test doesn't pay for the long limit.
bool eventually(const std::function<bool()>& condition) {
    for (int i = 0; i < 1000; ++i) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return condition();
}

TEST(RequestBudget, HoldsAtMostItsTotalAndLetsSmallFramesBy) {
    RequestBudget budget(10u << 20);
    // Far enough away that a reservation with this deadline fails for want of room, not because
    // the machine is slow.
    const auto soon = Clock::now() + std::chrono::seconds(30);
    EXPECT_TRUE(budget.reserve(6u << 20, soon));
    EXPECT_TRUE(budget.reserve(4u << 20, soon));
    // 6 MiB and 4 MiB fill the 10 MiB exactly: reaching the total is allowed, going over it isn't.
    EXPECT_EQ(budget.held(), 10u << 20);
    // Small frames never wait.
    EXPECT_TRUE(budget.reserve(RequestBudget::kFreeSize, Clock::now()));
    // No room: refused once the deadline passes.
    EXPECT_FALSE(budget.reserve(RequestBudget::kFreeSize + 1, Clock::now() + std::chrono::milliseconds(1)));
    // A waiter gets the room released while it waits.
    std::atomic<bool> got{false};
    // Asks for 5 MiB while none is free, so it can return true only after a release.
    std::thread waiter([&] { got = budget.reserve(5u << 20, soon); });
    // Waiting for the count makes sure the thread is already blocked inside reserve; releasing
    // earlier could let it pass without ever having waited.
    ASSERT_TRUE(eventually([&] { return budget.waiting() == 1; }));
    EXPECT_FALSE(got);
    budget.release(6u << 20);
    waiter.join();
    EXPECT_TRUE(got);
    // 10 held, less the 6 released, plus the 5 the waiter took, leaves 9 MiB.
    EXPECT_EQ(budget.held(), 9u << 20);
    budget.release(5u << 20);
    budget.release(4u << 20);
    EXPECT_EQ(budget.held(), 0u);
}

// Holds every start until the test lets them go on, counting how many it
// holds at once.
class HoldingBackend final : public SingBoxBackend {
public:
    StartResult start(const std::string&) override {
        std::unique_lock lock(m_mutex);
        // Counted before the wait, so a start that is being held shows in active(). The wait gives
        // up the mutex, which lets further starts come in and raise the peak in m_most.
        ++m_active;
        m_most = std::max(m_most, m_active);
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_released; });
        --m_active;
        return {true, m_nextId++, ""};
    }
    Result stop(int) override { return {true, ""}; }
    Result stopAll() override { return {true, ""}; }

    int active() {
        std::lock_guard lock(m_mutex);
        return m_active;
    }
    int most() {
        std::lock_guard lock(m_mutex);
        return m_most;
    }
    // Opens the gate for good: m_released is never set back, so a start that arrives later passes
    // straight through without another call.
    void release() {
        std::lock_guard lock(m_mutex);
        m_released = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_active = 0;       // guarded by m_mutex
    int m_most = 0;         // guarded by m_mutex
    bool m_released = false; // guarded by m_mutex
    int m_nextId = 1;       // guarded by m_mutex
};

int connectTo(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Cuts a longer path and leaves the last byte as the zero set by the initialisation, so the
    // address stays terminated.
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

TEST(RequestBudget, TheServiceHoldsNoMoreLargeStartsThanItsBudget) {
    test_support::TempDir folder;
    const auto backend = std::make_shared<HoldingBackend>();
    SingBoxNamedPipeServer server((folder / "s.sock").string(), backend, {});
    std::atomic<bool> listening{false};
    // Set before run() begins, so the call can't be missed. The clients connect only once it has
    // come, as there may be no socket to reach before.
    server.setListeningCallback([&](const std::string&) { listening = true; });
    std::atomic<bool> stop{false};
    std::thread running([&] { server.run(stop); });
    ASSERT_TRUE(eventually([&] { return listening.load(); }));

    // Three starts of nearly the largest frame; the budget holds two.
    const std::size_t fits = SingBoxNamedPipeServer::kRequestBudgetBytes / (tarvel::vpn::kMaxPipeMessageSize - 4096);
    // The division rounds down: two frames of nearly the largest size fit, a third doesn't. If the
    // constants change so that another number fits, the counts expected below no longer apply and
    // the test stops here.
    ASSERT_EQ(fits, 2u);
    // The padding stays 8192 bytes under the limit to leave room for the JSON around it, including
    // the escaped quotes of a document carried as a string.
    const boost::json::object document{{"padding", std::string(tarvel::vpn::kMaxPipeMessageSize - 8192, 'p')}};
    const std::string request = boost::json::serialize(boost::json::object{
        {"command", "start"}, {"payload", {{"config", boost::json::serialize(document)}}}});
    ASSERT_LE(request.size(), tarvel::vpn::kMaxPipeMessageSize);
    // Sized before the threads start, so each client writes its own element and the vector never
    // moves its storage under them.
    std::vector<std::string> replies(3);
    std::vector<std::thread> clients;
    for (std::size_t i = 0; i < replies.size(); ++i) {
        clients.emplace_back([&, i] {
            const int fd = connectTo((folder / "s.sock").string());
            std::string error;
            if (fd >= 0 && tarvel::vpn::writePipeMessage(fd, request, error))
                tarvel::vpn::readPipeMessage(fd, replies[i], error);
            if (fd >= 0) ::close(fd);
        });
    }
    // Two starts reach the core; the third either reaches it too or waits
    // for room.
    ASSERT_TRUE(eventually([&] {
        // Three active starts also end the wait, so a budget that lets too many through fails at
        // the next check at once instead of after the full timeout.
        return backend->active() == 3 || (backend->active() == 2 && server.requestsWaitingForRoom() == 1);
    }));
    EXPECT_EQ(backend->active(), 2);
    backend->release();
    for (std::thread& client : clients) client.join();
    // Read after all clients have finished: the third start has then run too, and the peak of two
    // shows that it came in only after another had left.
    EXPECT_EQ(backend->most(), 2);
    for (const std::string& reply : replies) EXPECT_TRUE(boost::json::parse(reply).at("ok").as_bool()) << reply;
    // Set after the clients are done, so the server isn't stopped while a reply is still due.
    stop = true;
    running.join();
}

} // namespace
