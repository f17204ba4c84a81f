#pragma once

// The notification list ("notificationController"). This form is the empty
// list; filling it from the node and from transfers comes with the
// notifications' own work.

#include <QObject>

#include "chain/transaction.h"
#include "utils/variant_model.h"

class NotificationController : public VariantModel {
    Q_OBJECT

public:
    explicit NotificationController(QObject* parent = nullptr);

public slots:
    void newTransactionForNotification(Transaction tx, int notificationType);
};
