#pragma once

// The frameless-window kit's QML module "QWindowKit" 1.0 with its type
// `WindowAgent`. `setup` takes the system caption off a window and keeps
// moving and resizing it: a left press on the registered title bar (outside
// its registered buttons and hit-test-visible items) starts a system move, a
// left press within kResizeBorder pixels of an edge of a windowed window a
// system resize. Everything else is delivered to the window as usual.

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QPointF>
#include <QQuickItem>

class QQmlEngine;
class QQuickWindow;
class QWindow;

namespace QWK {

class WindowAgent : public QObject {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* titleBar READ titleBar NOTIFY titleBarChanged)

public:
    enum SystemButton { Unknown = 0, WindowIcon, Help, Minimize, Maximize, Close };
    Q_ENUM(SystemButton)

    // Width of the band along the window's edges that resizes it.
    static constexpr int kResizeBorder = 8;

    explicit WindowAgent(QObject* parent = nullptr);
    ~WindowAgent() override;

    Q_INVOKABLE bool setup(QQuickWindow* window);
    Q_INVOKABLE void setTitleBar(QQuickItem* item);
    Q_INVOKABLE void setSystemButton(int button, QQuickItem* item);
    Q_INVOKABLE void setHitTestVisible(QQuickItem* item, bool visible = true);

    // The item registered for a button role, or null.
    Q_INVOKABLE QQuickItem* systemButton(int button) const;

    QQuickWindow* window() const;
    QQuickItem* titleBar() const;

    // What a left press at a point of the window (its own coordinates) does.
    enum class PressAction { None, Move, Resize };
    PressAction actionAt(const QPointF& point, Qt::Edges* edges = nullptr) const;

signals:
    void titleBarChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool insideVisibleItem(const QQuickItem* item, const QPointF& point) const;

    // Kept as a QWindow: the window may be in its base destructor when the
    // agent goes.
    QPointer<QWindow> m_window;
    QPointer<QQuickItem> m_titleBar;
    QHash<int, QPointer<QQuickItem>> m_systemButtons;
    QList<QPointer<QQuickItem>> m_hitTestVisible;
};

// Registers the module's types for the engine's documents.
void registerTypes(QQmlEngine* engine);

} // namespace QWK
