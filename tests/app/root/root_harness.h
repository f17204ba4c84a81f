#pragma once

// A root controller as the GUI start-up makes it: the data root a fresh
// folder, entered before the controller is made, a QML engine beside it.

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <thread>

#include <QCoreApplication>
#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSettings>

#include "SRC/TarvelController.h"
#include "SRC/data_path_config.h"
#include "support/temp_dir.h"
#include "utils/system_info.h"

namespace root_test {

inline bool spinUntil(const std::function<bool()>& done, int limitMs = 30000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

class ControllerRun {
public:
    // `beforeController` runs in the entered data directory before the
    // controller exists (to leave a marker there, say).
    explicit ControllerRun(const std::function<void()>& beforeController = {}) {
        ::setenv("TARVEL_DATA_ROOT", m_root.path().c_str(), 1);
        QSettings().clear();
        Utils::data_folder_name("public-data");
        m_applied = DataPathConfig::apply(false, QString());
        if (beforeController) beforeController();
        m_controller = std::make_unique<TarvelController>(&m_engine, m_applied);
    }
    ~ControllerRun() { m_controller.reset(); }

    bool applied() const { return m_applied; }
    TarvelController& controller() { return *m_controller; }
    QQmlEngine& engine() { return m_engine; }
    const test_support::TempDir& root() const { return m_root; }
    QString dataDir() const { return QString::fromStdString((m_root.path() / "public-data").string()); }

    QObject* object(const char* name) {
        return m_engine.rootContext()->contextProperty(QString::fromLatin1(name)).value<QObject*>();
    }
    QVariant value(const char* name) { return m_engine.rootContext()->contextProperty(QString::fromLatin1(name)); }

    bool waitInitialised() {
        return spinUntil([this] { return m_controller->nodeInitialised(); });
    }
    // Deletes the controller as the start-up does at shutdown.
    void destroy() { m_controller.reset(); }

private:
    test_support::TempDir m_root;
    QQmlEngine m_engine;
    bool m_applied = false;
    std::unique_ptr<TarvelController> m_controller;
};

} // namespace root_test
