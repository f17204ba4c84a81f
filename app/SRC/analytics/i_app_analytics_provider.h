#pragma once

// What the analytics facade forwards to: the platform's analytics provider.

#include <QJsonObject>
#include <QString>

class IAppAnalyticsProvider {
public:
    virtual ~IAppAnalyticsProvider() = default;

    // An event under its attribution name and its product-analytics name; an
    // empty name skips that service.
    virtual void logEvent(const QString& appsFlyerName, const QString& mixpanelName, const QJsonObject& params) = 0;
    virtual void setUserProperties(const QJsonObject& properties) = 0;
    virtual QString appsFlyerId() const = 0;
    virtual QString advertisingId() const = 0;
    // JSON text.
    virtual QString appsFlyerConversionData() const = 0;
    // "&"-separated key=value items.
    virtual QString installReferrer() const = 0;
};
