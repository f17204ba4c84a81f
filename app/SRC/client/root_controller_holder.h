#pragma once

// The GUI start-up's one root controller: made at most once, deleted at
// shutdown.

#include <memory>

class QQmlEngine;
class TarvelController;

class RootControllerHolder {
public:
    explicit RootControllerHolder(QQmlEngine* engine) : m_engine(engine) {}
    ~RootControllerHolder();
    RootControllerHolder(const RootControllerHolder&) = delete;
    RootControllerHolder& operator=(const RootControllerHolder&) = delete;

    // Makes the controller unless there is one and sets it on the engine's
    // root context as "tarvelController". `dataDirApplied` as the
    // controller's constructor takes it.
    TarvelController* create(bool dataDirApplied);
    TarvelController* get() const { return m_controller.get(); }
    void reset();

private:
    QQmlEngine* m_engine; // not owned
    std::unique_ptr<TarvelController> m_controller;
};
