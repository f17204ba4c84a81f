/*
 * registerTypes makes the agent creatable from QML; setup then records the window.
 */
#include "SRC/window_agent.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include "utils/logs_manager.h"

namespace QWK {

WindowAgent::WindowAgent(QObject* parent) : QObject(parent) {}

// Null before setup, and again once the window is destroyed, because QPointer clears itself.
QQuickWindow* WindowAgent::window() const { return m_window.data(); }

bool WindowAgent::setup(QQuickWindow* window) {
    m_window = window;
    LOG_MESSAGE(LogLevel::None, "[WindowAgent] The frameless window is not built yet");
    return false;
}

void WindowAgent::setTitleBar(QQuickItem*) {}

void WindowAgent::setSystemButton(int, QQuickItem*) {}

void WindowAgent::setHitTestVisible(QQuickItem*, bool) {}

void registerTypes(QQmlEngine*) {
    // The static's initialiser runs once per process, so further engines do not repeat the
    // registration.
    static const bool registered = [] {
        qmlRegisterType<WindowAgent>("QWindowKit", 1, 0, "WindowAgent");
        return true;
    }();
    (void)registered;
}

} // namespace QWK
