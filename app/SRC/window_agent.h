#pragma once

// The frameless-window kit's QML module "QWindowKit" 1.0 with its type
// `WindowAgent`. Moving, resizing and the system buttons come with the
// window shell; until then `setup` only remembers the window and answers
// false, and the other calls do nothing.

#include <QObject>
#include <QPointer>

class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace QWK {

class WindowAgent : public QObject {
    Q_OBJECT

public:
    enum SystemButton { Unknown = 0, WindowIcon, Help, Minimize, Maximize, Close };
    Q_ENUM(SystemButton)

    explicit WindowAgent(QObject* parent = nullptr);

    Q_INVOKABLE bool setup(QQuickWindow* window);
    Q_INVOKABLE void setTitleBar(QQuickItem* item);
    Q_INVOKABLE void setSystemButton(int button, QQuickItem* item);
    Q_INVOKABLE void setHitTestVisible(QQuickItem* item, bool visible = true);

    QQuickWindow* window() const;

private:
    QPointer<QQuickWindow> m_window;
};

// Registers the module's types for the engine's documents.
void registerTypes(QQmlEngine* engine);

} // namespace QWK
