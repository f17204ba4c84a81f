#pragma once

// The one entry point of analytics: a static facade over the active
// provider. Every operation may be called from any thread; the work runs on
// the main thread, in the order of the calls (calls from other threads are
// handed to the main thread's event loop). Before `setup` (and in the
// console node, which never runs it) events are dropped and the queries
// answer empty texts.
//
// The services' addresses, the attribution key and the product token are
// settings of the store, empty by default (nothing is sent then):
// "analytics/attributionUrl", "analytics/attributionKey",
// "analytics/productUrl", "analytics/productToken".

#include <QJsonObject>
#include <QString>

class AppsFlyerClient;
class IAppAnalyticsProvider;
class MixpanelClient;

class AppAnalytics {
public:
    AppAnalytics() = delete;

    // Creates and initialises both clients once and has the product client
    // flush its queue when the application is about to quit; the clients go
    // with the application object. Main thread.
    static void setup();

    static IAppAnalyticsProvider* provider();
    // Puts another provider (not owned) in place of the platform's; null
    // restores it.
    static void setProvider(IAppAnalyticsProvider* provider);

    static void logEvent(const QString& appsFlyerName, const QString& mixpanelName, const QJsonObject& params);
    static void logEvent(const QString& name, const QJsonObject& params = {});
    static void setUserProperties(const QJsonObject& properties);

    static QString appsFlyerId();
    static QString advertisingId();
    static QString appsFlyerConversionData();
    static QString installReferrer();
    static QString appsFlyerPlatform() { return QStringLiteral("desktop"); }

    // Conversion tracking: the visit identifier comes from the attribution
    // data, which this platform does not have, so no report is ever sent.
    static QString aioVisitId();
    static QString aioReportStatus();
    static void reportInstallConversion();
    static void reportRegistrationConversion(const QString& conversionType);

    // The visit identifier found in conversion data (JSON text, "af_sub1")
    // or else in an install referrer ("af_sub1=" item); empty when neither
    // holds one of at most 64 characters.
    static QString visitIdFrom(const QString& conversionData, const QString& installReferrer);

    // The clients, null before the set-up.
    static AppsFlyerClient* appsFlyerClient();
    static MixpanelClient* mixpanelClient();
};
