#include "network/split_work.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

#include <QThreadPool>

namespace Network {

namespace {

// Shared with the helpers, which may start after the batch is done: they
// then find no index left and never touch `work`.
struct Batch {
    const std::function<void(std::size_t)>* work = nullptr;
    std::size_t count = 0;
    std::atomic<std::size_t> next{0};
    std::size_t finished = 0;
    std::mutex mutex;
    std::condition_variable all_done;

    void run() {
        std::size_t mine = 0;
        for (std::size_t i = next.fetch_add(1); i < count; i = next.fetch_add(1)) {
            (*work)(i);
            ++mine;
        }
        if (mine == 0) return;
        const std::lock_guard lock(mutex);
        finished += mine;
        if (finished == count) all_done.notify_all();
    }
};

} // namespace

std::size_t crypto_helpers(std::size_t bytes) {
    constexpr std::size_t least_bytes = 128 * 1024;
    constexpr std::size_t most_helpers = 3;
    return bytes >= least_bytes ? most_helpers : 0;
}

void split_work(std::size_t count, std::size_t helpers, const std::function<void(std::size_t)>& work) {
    if (count == 0) return;
    helpers = std::min(helpers, count - 1);
    if (helpers == 0) {
        for (std::size_t i = 0; i < count; ++i) work(i);
        return;
    }
    auto batch = std::make_shared<Batch>();
    batch->work = &work;
    batch->count = count;
    QThreadPool* pool = QThreadPool::globalInstance();
    for (std::size_t h = 0; h < helpers; ++h) {
        // Only a thread that is free now: queued behind long jobs, a helper
        // would come too late to help.
        if (!pool->tryStart([batch] { batch->run(); })) break;
    }
    batch->run();
    std::unique_lock lock(batch->mutex);
    batch->all_done.wait(lock, [&] { return batch->finished == batch->count; });
}

} // namespace Network
