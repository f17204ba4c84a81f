#pragma once

// The pages of the main window, for QML as MenuSelector.Vpn and so on.

#include <QObject>
#include <QtQml/qqmlregistration.h>

class MenuSelector : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    enum SelectorMenu { Vpn = 0, Wallet = 1, Dfs = 2, Settings = 3, Locations = 4, Notification = 5, Alerts = 7 };
    Q_ENUM(SelectorMenu)

    explicit MenuSelector(QObject* parent = nullptr) : QObject(parent) {}
};
