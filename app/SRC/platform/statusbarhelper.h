#pragma once

// What the shared QML asks about a phone's status and navigation bars, with
// the answers of a desktop: none of them.

#include <QList>
#include <QObject>
#include <QRectF>

class StatusBarHelper : public QObject {
    Q_OBJECT

public:
    explicit StatusBarHelper(QObject* parent = nullptr);

    Q_INVOKABLE float getStatusBarHeight() const { return 0; }
    Q_INVOKABLE bool hasNotch() const { return false; }
    Q_INVOKABLE QRectF getNotchSize() const { return {}; }
    Q_INVOKABLE float getNavigationBarHeight() const { return 0; }
    Q_INVOKABLE bool hasNavigationBar() const { return false; }
    Q_INVOKABLE float getNavigationBarHeightForOrientation() const { return 0; }
    Q_INVOKABLE bool isGestureNavigationEnabled() const { return false; }
    Q_INVOKABLE QList<float> getSystemWindowInsets() const { return {0, 0, 0, 0}; }
};
