/*
 * Makes a window frameless and filters its events so that left presses can start a system move or
 * resize. setup must come first, since without a window actionAt finds nothing to do. QML
 * registers the title bar, buttons and other items; eventFilter asks actionAt about each left
 * press and acts on its answer. Items are held by guarded pointers, so destroyed ones simply stop
 * counting.
 */
#include "SRC/platform/window_agent.h"

#include <QMouseEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include "utils/logs_manager.h"

namespace QWK {

WindowAgent::WindowAgent(QObject* parent) : QObject(parent) {}

WindowAgent::~WindowAgent() {
    if (m_window) m_window->removeEventFilter(this);
}

// Null before setup, and also once the window is down to its base destructor, where the cast no
// longer succeeds.
QQuickWindow* WindowAgent::window() const { return qobject_cast<QQuickWindow*>(m_window.data()); }

QQuickItem* WindowAgent::titleBar() const { return m_titleBar.data(); }

bool WindowAgent::setup(QQuickWindow* window) {
    if (!window) return false;
    if (m_window) m_window->removeEventFilter(this);
    m_window = window;
    window->setFlags(window->flags() | Qt::FramelessWindowHint);
    window->installEventFilter(this);
    return true;
}

void WindowAgent::setTitleBar(QQuickItem* item) {
    if (m_titleBar == item) return;
    m_titleBar = item;
    emit titleBarChanged();
}

void WindowAgent::setSystemButton(int button, QQuickItem* item) {
    if (button <= Unknown || button > Close) {
        LOG_MESSAGE(LogLevel::None, "[WindowAgent] Unknown system button {}", button);
        return;
    }
    m_systemButtons.insert(button, item);
}

QQuickItem* WindowAgent::systemButton(int button) const { return m_systemButtons.value(button).data(); }

void WindowAgent::setHitTestVisible(QQuickItem* item, bool visible) {
    // Removing first keeps an item from being listed twice, and is all that happens when visible
    // is false; the next line clears out entries whose items were destroyed.
    m_hitTestVisible.removeAll(QPointer<QQuickItem>(item));
    m_hitTestVisible.removeAll(QPointer<QQuickItem>());
    if (item && visible) m_hitTestVisible.append(item);
}

bool WindowAgent::insideVisibleItem(const QQuickItem* item, const QPointF& point) const {
    // An item that now sits in another window, or in none, does not count.
    if (!item || !item->isVisible() || item->window() != m_window) return false;
    return item->contains(item->mapFromScene(point));
}

WindowAgent::PressAction WindowAgent::actionAt(const QPointF& point, Qt::Edges* edges) const {
    if (!m_window) return PressAction::None;
    const Qt::WindowStates state = m_window->windowStates();
    // The border is tested before the title bar and so wins over its buttons. With a border of 8
    // and a width of 800, x from 792 is the right edge; a press at (3, 3) gives left and top, a
    // corner resize. Maximized and full-screen windows have no border.
    if (!(state & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        Qt::Edges found;
        if (point.x() < kResizeBorder) found |= Qt::LeftEdge;
        if (point.x() >= m_window->width() - kResizeBorder) found |= Qt::RightEdge;
        if (point.y() < kResizeBorder) found |= Qt::TopEdge;
        if (point.y() >= m_window->height() - kResizeBorder) found |= Qt::BottomEdge;
        if (found) {
            if (edges) *edges = found;
            return PressAction::Resize;
        }
    }
    if (!insideVisibleItem(m_titleBar, point)) return PressAction::None;
    // A press on a button or a registered item must reach that item, so it does not move the
    // window.
    for (const auto& button : m_systemButtons)
        if (insideVisibleItem(button, point)) return PressAction::None;
    for (const auto& item : m_hitTestVisible)
        if (insideVisibleItem(item, point)) return PressAction::None;
    return PressAction::Move;
}

bool WindowAgent::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_window || event->type() != QEvent::MouseButtonPress) return QObject::eventFilter(watched, event);
    auto* press = static_cast<QMouseEvent*>(event);
    if (press->button() != Qt::LeftButton) return false;
    Qt::Edges edges;
    switch (actionAt(press->position(), &edges)) {
    case PressAction::Resize:
        // Taken only when the platform starts the resize; otherwise the
        // press goes on to the items as usual.
        return m_window->startSystemResize(edges);
    // As with resizing, true consumes the press and false lets the items have it.
    case PressAction::Move:
        return m_window->startSystemMove();
    case PressAction::None:
        break;
    }
    return false;
}

void registerTypes(QQmlEngine*) {
    // QML type registration holds for the whole process, so it runs once however many engines ask,
    // and the engine is not used.
    static const bool registered = [] {
        qmlRegisterType<WindowAgent>("QWindowKit", 1, 0, "WindowAgent");
        return true;
    }();
    (void)registered;
}

} // namespace QWK
