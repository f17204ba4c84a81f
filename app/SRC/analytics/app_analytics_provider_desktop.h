#pragma once

// The desktop provider: events go to the attribution and product-analytics
// clients that the facade's set-up made; the platform has no advertising
// identifier, conversion data or install referrer.

#include "SRC/analytics/i_app_analytics_provider.h"

class AppAnalyticsProviderDesktop final : public IAppAnalyticsProvider {
public:
    void logEvent(const QString& appsFlyerName, const QString& mixpanelName, const QJsonObject& params) override;
    void setUserProperties(const QJsonObject& properties) override;
    QString appsFlyerId() const override;
    QString advertisingId() const override { return {}; }
    QString appsFlyerConversionData() const override { return {}; }
    QString installReferrer() const override { return {}; }
};
