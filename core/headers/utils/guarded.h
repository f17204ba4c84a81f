#pragma once

// A container shared between threads together with its recursive mutex.
// Every use goes through a View, which holds the lock (and keeps the
// container alive) for as long as it exists. The mutex is recursive so that
// code holding a view may take another on the same thread, as when closing a
// peer under the connection lock leads, synchronously, to its removal.

#include <memory>
#include <mutex>

namespace Utils {

template <typename T>
class Guarded {
public:
    class View {
    public:
        View(std::shared_ptr<T> value, std::shared_ptr<std::recursive_mutex> mutex)
            : m_mutex(std::move(mutex)), m_lock(*m_mutex), m_value(std::move(value)) {}

        T& operator*() const { return *m_value; }
        T* operator->() const { return m_value.get(); }

    private:
        // Declared first so that it outlives the lock.
        std::shared_ptr<std::recursive_mutex> m_mutex;
        std::unique_lock<std::recursive_mutex> m_lock;
        std::shared_ptr<T> m_value;
    };

    Guarded() : m_value(std::make_shared<T>()), m_mutex(std::make_shared<std::recursive_mutex>()) {}

    View lock() const { return View(m_value, m_mutex); }

private:
    std::shared_ptr<T> m_value;
    std::shared_ptr<std::recursive_mutex> m_mutex;
};

} // namespace Utils
