/*
 * Sets up a list model with five named fields; a transaction passed in is only logged by its type
 * and adds no row.
 */
#include "SRC/notification_controller.h"

#include "utils/logs_manager.h"

NotificationController::NotificationController(QObject* parent)
    : VariantModel(parent, {"title", "text", "hash", "timestamp", "type"}) {}

void NotificationController::newTransactionForNotification(Transaction, int notificationType) {
    LOG_MESSAGE(LogLevel::None, "[NotificationController] Notifications of transfers are not built yet (type {})",
                notificationType);
}
