#include "utils/thread_pool_boost.h"

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>

#include <unistd.h>

#include <gtest/gtest.h>

#include "support/isolated.h"

using namespace std::chrono_literals;

TEST(ThreadPoolBoost, ZeroThreadsIsRefused) {
    try {
        ThreadPoolBoost pool(0);
        FAIL() << "expected an exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "ThreadPoolBoost::ThreadPoolBoost: Incorrect threads count value: 0");
    }
}

TEST(ThreadPoolBoost, PostedWorkRunsOnThePoolNeverInline) {
    ThreadPoolBoost pool(2);
    std::promise<void> gate;
    std::shared_future<void> opened = gate.get_future().share();
    std::promise<std::thread::id> ran_on;
    // The task waits for a gate opened only after post returns: run inline,
    // post would never return.
    pool.post([&, opened] {
        opened.wait();
        ran_on.set_value(std::this_thread::get_id());
    });
    gate.set_value();
    auto result = ran_on.get_future();
    ASSERT_EQ(result.wait_for(30s), std::future_status::ready);
    EXPECT_NE(result.get(), std::this_thread::get_id());
}

TEST(ThreadPoolBoost, FirstCallerDecidesTheSize) {
    RUN_ISOLATED({
        auto four = ThreadPoolBoost::dfs_pool(4);
        auto again = ThreadPoolBoost::dfs_pool(1);
        EXPECT_EQ(four, again);
        EXPECT_EQ(again->thread_count(), 4u);
        EXPECT_NE(ThreadPoolBoost::chain_pool(2), four);
    });
}

TEST(ThreadPoolBoost, ConcurrentGettersShareOnePool) {
    RUN_ISOLATED({
        std::shared_ptr<ThreadPoolBoost> a;
        std::shared_ptr<ThreadPoolBoost> b;
        std::atomic<bool> go{false};
        std::thread ta([&] { while (!go) {} a = ThreadPoolBoost::dag_pool(8); });
        std::thread tb([&] { while (!go) {} b = ThreadPoolBoost::dag_pool(8); });
        go = true;
        ta.join();
        tb.join();
        ASSERT_TRUE(a);
        EXPECT_EQ(a, b);
        EXPECT_EQ(a->thread_count(), 8u);
    });
}

TEST(ThreadPoolBoost, FailedCreationLeavesSlotEmptyAndLockFree) {
    RUN_ISOLATED({
        EXPECT_THROW(ThreadPoolBoost::chain_pool(0), std::runtime_error);
        auto pool = ThreadPoolBoost::chain_pool(3);
        EXPECT_EQ(pool->thread_count(), 3u);
    });
}

TEST(ThreadPoolBoost, ReleaseStopsPoolsAndWaits) {
    RUN_ISOLATED({
        auto held = ThreadPoolBoost::dag_pool(2);
        const auto start = std::chrono::steady_clock::now();
        ThreadPoolBoost::release_all();
        EXPECT_GE(std::chrono::steady_clock::now() - start, 1s);

        std::atomic<bool> ran{false};
        held->post([&] { ran = true; });
        std::this_thread::sleep_for(100ms);
        EXPECT_FALSE(ran);

        // A getter after the release makes a new pool of its own caller's size.
        auto fresh = ThreadPoolBoost::dag_pool(1);
        EXPECT_NE(fresh, held);
        EXPECT_EQ(fresh->thread_count(), 1u);
        std::promise<void> done;
        fresh->post([&] { done.set_value(); });
        EXPECT_EQ(done.get_future().wait_for(30s), std::future_status::ready);
    });
}

// A task still running when the release begins may ask for its pool (to post
// the next step of its work). The release waits for that task to end, so the
// ask must not wait on the release in turn, and what it posts must not run.
TEST(ThreadPoolBoost, ATaskThatAsksForItsPoolDuringTheReleaseEndsAndItsPostIsDropped) {
    RUN_ISOLATED({
        // A hang here is this case's failure: the child dies of the alarm.
        ::alarm(30);
        std::promise<void> started;
        std::atomic<bool> releasing{false};
        std::atomic<bool> asked{false};
        std::atomic<bool> posted_ran{false};
        ThreadPoolBoost::dfs_pool(1)->post([&] {
            started.set_value();
            while (!releasing) std::this_thread::sleep_for(1ms);
            std::this_thread::sleep_for(500ms);
            ThreadPoolBoost::dfs_pool(1)->post([&] { posted_ran = true; });
            asked = true;
        });
        started.get_future().wait();
        releasing = true;
        ThreadPoolBoost::release_all();
        EXPECT_TRUE(asked);
        std::this_thread::sleep_for(100ms);
        EXPECT_FALSE(posted_ran);
    });
}
