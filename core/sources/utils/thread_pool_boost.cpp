#include "utils/thread_pool_boost.h"

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include <boost/asio/post.hpp>
#include <boost/asio/thread_pool.hpp>

namespace {

// Guards the three shared slots. Held only for a pointer copy, except during
// release_all's one-second wait.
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
    SharedPools& pools = shared_pools();
    std::lock_guard guard(pools.lock);
    for (auto slot : {&SharedPools::dfs, &SharedPools::chain, &SharedPools::dag}) {
        auto& pool = pools.*slot;
        if (!pool) continue;
        pool->stop();
        pool.reset();
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));
}
