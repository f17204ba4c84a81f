/*
 * Passes each event on under two names, one for each service, and looks the clients up in the
 * facade on every call, so before the set-up or after their release events are dropped and the
 * identifier is empty.
 */
#include "SRC/analytics/app_analytics_provider_desktop.h"

#include "SRC/analytics/app_analytics.h"
#include "SRC/analytics/apps_flyer_client.h"
#include "SRC/analytics/mixpanel_client.h"

void AppAnalyticsProviderDesktop::logEvent(const QString& appsFlyerName, const QString& mixpanelName,
                                           const QJsonObject& params) {
    // An empty name skips only its own service: with "" and "opened", the product client alone is
    // called.
    if (AppsFlyerClient* attribution = AppAnalytics::appsFlyerClient(); attribution && !appsFlyerName.isEmpty())
        attribution->logEvent(appsFlyerName, params);
    if (MixpanelClient* product = AppAnalytics::mixpanelClient(); product && !mixpanelName.isEmpty())
        product->track(mixpanelName, params);
}

void AppAnalyticsProviderDesktop::setUserProperties(const QJsonObject& properties) {
    if (MixpanelClient* product = AppAnalytics::mixpanelClient()) product->setUserProperties(properties);
}

QString AppAnalyticsProviderDesktop::appsFlyerId() const {
    const AppsFlyerClient* attribution = AppAnalytics::appsFlyerClient();
    return attribution ? attribution->deviceId() : QString();
}
