#pragma once

// A notification record for the user interface, carried by the node's
// signal pushNotification. The first 20 bytes of `data` are the user id.

#include <cstdint>

#include <QByteArray>
#include <QList>
#include <QMetaType>

struct Notification {
    std::int64_t id = 0;
    int type = 0;
    QByteArray data;
};

Q_DECLARE_METATYPE(Notification)
Q_DECLARE_METATYPE(QList<Notification>)
