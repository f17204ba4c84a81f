#include "utils/thread_pool_boost.h"

#include <atomic>
#include <chrono>
#include <iterator>
#include <stdexcept>
#include <string>
#include <thread>

#include <boost/asio/post.hpp>
#include <boost/asio/thread_pool.hpp>

namespace {

// Guards the three shared slots. Held only for a pointer copy or a pool's
// creation, never while a pool's threads are waited for.
class SpinLock {
public:
    void lock() {
        for (unsigned retry = 0; m_flag.exchange(1, std::memory_order_acquire) != 0; ++retry) {
            if (retry % 2 == 0) {
#if defined(__x86_64__) || defined(__i386__)
                __builtin_ia32_pause();
#else
                std::this_thread::yield();
#endif
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
    }
    void unlock() { m_flag.store(0, std::memory_order_release); }

private:
    std::atomic<int> m_flag{0};
};

struct SharedPools {
    SpinLock lock;
    std::shared_ptr<ThreadPoolBoost> dfs;
    std::shared_ptr<ThreadPoolBoost> chain;
    std::shared_ptr<ThreadPoolBoost> dag;
};

SharedPools& shared_pools() {
    static SharedPools pools;
    return pools;
}

std::shared_ptr<ThreadPoolBoost> get_or_create(std::shared_ptr<ThreadPoolBoost> SharedPools::*slot,
                                               std::size_t threads) {
    SharedPools& pools = shared_pools();
    std::lock_guard guard(pools.lock);
    auto& pool = pools.*slot;
    if (!pool) pool = std::make_shared<ThreadPoolBoost>(threads);
    return pool;
}

} // namespace

ThreadPoolBoost::ThreadPoolBoost(std::size_t threads) : m_threads(threads) {
    if (threads == 0)
        throw std::runtime_error("ThreadPoolBoost::ThreadPoolBoost: Incorrect threads count value: " +
                                 std::to_string(threads));
    m_pool = std::make_unique<boost::asio::thread_pool>(threads);
}

ThreadPoolBoost::~ThreadPoolBoost() {
    m_pool->stop();
    m_pool->join();
}

void ThreadPoolBoost::post(std::function<void()> task) { boost::asio::post(*m_pool, std::move(task)); }

void ThreadPoolBoost::stop() { m_pool->stop(); }

void ThreadPoolBoost::join() { m_pool->join(); }

std::shared_ptr<ThreadPoolBoost> ThreadPoolBoost::dfs_pool(std::size_t threads) {
    return get_or_create(&SharedPools::dfs, threads);
}

std::shared_ptr<ThreadPoolBoost> ThreadPoolBoost::chain_pool(std::size_t threads) {
    return get_or_create(&SharedPools::chain, threads);
}

std::shared_ptr<ThreadPoolBoost> ThreadPoolBoost::dag_pool(std::size_t threads) {
    return get_or_create(&SharedPools::dag, threads);
}

void ThreadPoolBoost::release_all() {
    constexpr std::shared_ptr<ThreadPoolBoost> SharedPools::*kSlots[] = {&SharedPools::dfs, &SharedPools::chain,
                                                                          &SharedPools::dag};
    SharedPools& pools = shared_pools();
    std::shared_ptr<ThreadPoolBoost> stopped[std::size(kSlots)];
    {
        std::lock_guard guard(pools.lock);
        for (std::size_t i = 0; i < std::size(kSlots); ++i) {
            stopped[i] = pools.*kSlots[i];
            if (stopped[i]) stopped[i]->stop();
        }
    }
    // The wait is outside the lock, and the stopped pools stay in their slots
    // through it: a running task that asks for its pool gets the stopped one,
    // which drops what it posts, instead of spinning on the lock while this
    // thread waits for it to end.
    for (const auto& pool : stopped)
        if (pool) pool->join();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    std::lock_guard guard(pools.lock);
    for (std::size_t i = 0; i < std::size(kSlots); ++i)
        if (pools.*kSlots[i] == stopped[i]) (pools.*kSlots[i]).reset();
}
