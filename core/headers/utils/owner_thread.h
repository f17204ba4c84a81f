#pragma once

// Work on an object that its own thread changes without a lock runs on that
// thread: directly when the caller is already there, else as a blocking
// queued call. Nothing when the owner's thread runs no longer (a queued call
// there would never return).

#include <optional>
#include <type_traits>
#include <utility>

#include <QMetaObject>
#include <QObject>
#include <QThread>

namespace Utils {

template <typename Work>
auto call_on_owner_thread(QObject* owner, Work&& work) -> std::optional<std::invoke_result_t<Work&>> {
    using Result = std::invoke_result_t<Work&>;
    QThread* thread = owner->thread();
    if (thread == QThread::currentThread()) return work();
    if (thread == nullptr || !thread->isRunning()) return std::nullopt;
    std::optional<Result> result;
    QMetaObject::invokeMethod(owner, [&] { result.emplace(work()); }, Qt::BlockingQueuedConnection);
    return result;
}

} // namespace Utils
