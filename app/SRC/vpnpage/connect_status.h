#pragma once

// Carries the VPN page's connection state to QML; no members of its own.

#include <QObject>

class ConnectStatus : public QObject {
    Q_OBJECT

public:
    enum StatusConnect { NotConnected = 0, InProcess = 1, Connected = 2 };
    Q_ENUM(StatusConnect)

    explicit ConnectStatus(QObject* parent = nullptr) : QObject(parent) {}
};
