// The client controller's events: an event's pictures are prepared and
// checked; nothing is stored or sent.

#include "SRC/client/client_controller.h"
#include "SRC/storage/event_pictures.h"
#include "utils/logs_manager.h"

void ClientController::addEvent(QVariantMap event) {
    LOG_MESSAGE(LogLevel::None, "UiController::addEvent");
    if (!event.contains(QStringLiteral("images"))) return;
    const QVariantMap prepared = EventPictures::prepare(std::move(event));
    if (prepared.value(QStringLiteral("images")).toList().size() !=
        prepared.value(QStringLiteral("isize")).toStringList().size())
        LOG_MESSAGE(LogLevel::None, "Event image error");
}
