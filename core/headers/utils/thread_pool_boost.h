#pragma once

// The worker pools that take work off the node's thread. Three are shared by
// the whole process (DFS, chain, DAG) and created on first use; the call that
// creates a pool decides its size.

#include <cstddef>
#include <functional>
#include <memory>

namespace boost::asio {
class thread_pool;
}

class ThreadPoolBoost {
public:
    // Throws std::runtime_error for a thread count of 0.
    explicit ThreadPoolBoost(std::size_t threads);
    ~ThreadPoolBoost();

    ThreadPoolBoost(const ThreadPoolBoost&) = delete;
    ThreadPoolBoost& operator=(const ThreadPoolBoost&) = delete;

    // Queues the task; it never runs inside this call. A stopped pool drops it.
    void post(std::function<void()> task);
    // Running tasks finish; queued ones are abandoned and nothing more starts.
    void stop();
    // Waits for the pool's threads to end (after stop, or once the queue is empty).
    void join();

    std::size_t thread_count() const { return m_threads; }

    static std::shared_ptr<ThreadPoolBoost> dfs_pool(std::size_t threads);
    static std::shared_ptr<ThreadPoolBoost> chain_pool(std::size_t threads);
    static std::shared_ptr<ThreadPoolBoost> dag_pool(std::size_t threads);
    // Stops the three shared pools, waits for their threads and one second
    // more, then drops them; until then a getter answers the stopped pool.
    static void release_all();

private:
    std::unique_ptr<boost::asio::thread_pool> m_pool;
    std::size_t m_threads;
};
