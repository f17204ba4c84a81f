/*
 * Checks a configured service address and gives back either the parsed URL or an empty one.
 */
#include "SRC/shell/service_url.h"

#include <QHostAddress>

#include "utils/logs_manager.h"

QUrl checkedServiceUrl(const QString& text, const char* setting) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return {};
    const QUrl url(trimmed, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // An address that carries a user name or password is refused.
    bool allowed = url.isValid() && !url.host().isEmpty() && url.userInfo().isEmpty();
    if (allowed && scheme != QLatin1String("https")) {
        const QHostAddress host(url.host());
        allowed = scheme == QLatin1String("http") && !host.isNull() && host.isLoopback();
    }
    if (!allowed) {
        LOG_MESSAGE(LogLevel::Warning, "The setting {} is not an https address (or http to loopback); it is ignored",
                    setting);
        return {};
    }
    return url;
}
