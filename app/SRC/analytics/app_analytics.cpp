#include "SRC/analytics/app_analytics.h"

#include <atomic>
#include <utility>

#include <QCoreApplication>
#include <QJsonDocument>
#include <QSettings>
#include <QThread>
#include <QUrl>

#include "SRC/analytics/app_analytics_provider_desktop.h"
#include "SRC/analytics/apps_flyer_client.h"
#include "SRC/analytics/mixpanel_client.h"
#include "SRC/shell/service_url.h"

namespace {

constexpr qsizetype kMaxVisitIdLength = 64;

// Owned by the facade from the set-up until the application object goes.
std::atomic<AppsFlyerClient*> g_appsFlyer{nullptr};
std::atomic<MixpanelClient*> g_mixpanel{nullptr};
// Calls handed to the main thread and not yet run: while there are any, a
// call on the main thread queues behind them, so the order holds.
std::atomic<int> g_pending{0};
// A provider put in place of the platform's one (tests record with it).
std::atomic<IAppAnalyticsProvider*> g_override{nullptr};

template <typename Work>
void onMainThread(Work work) {
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) return;
    if (QThread::currentThread() == app->thread() && g_pending.load() == 0) {
        work();
        return;
    }
    ++g_pending;
    QMetaObject::invokeMethod(
        app,
        [work = std::move(work)] {
            --g_pending;
            work();
        },
        Qt::QueuedConnection);
}

// Each client's network manager runs a thread of its own; left running past
// the application object, that thread meets the process's exit half torn
// down. So the clients go (and their threads are joined) as it goes.
void releaseClients() {
    delete g_appsFlyer.exchange(nullptr);
    delete g_mixpanel.exchange(nullptr);
}

QString checkedVisitId(const QString& text) {
    const QString trimmed = text.trimmed();
    return trimmed.size() > kMaxVisitIdLength ? QString() : trimmed;
}

} // namespace

AppsFlyerClient* AppAnalytics::appsFlyerClient() { return g_appsFlyer.load(); }
MixpanelClient* AppAnalytics::mixpanelClient() { return g_mixpanel.load(); }

IAppAnalyticsProvider* AppAnalytics::provider() {
    static AppAnalyticsProviderDesktop desktop;
    IAppAnalyticsProvider* chosen = g_override.load();
    return chosen ? chosen : &desktop;
}

void AppAnalytics::setProvider(IAppAnalyticsProvider* provider) { g_override.store(provider); }

void AppAnalytics::setup() {
    const QSettings store;
    if (g_appsFlyer.load() == nullptr && g_mixpanel.load() == nullptr) qAddPostRoutine(releaseClients);
    if (g_appsFlyer.load() == nullptr) {
        auto* client = new AppsFlyerClient(
            checkedServiceUrl(store.value(QStringLiteral("analytics/attributionUrl")).toString(),
                              "analytics/attributionUrl"));
        g_appsFlyer.store(client);
        client->init(store.value(QStringLiteral("analytics/attributionKey")).toString(), QStringLiteral("com.mirelk.vpn"));
    }
    if (g_mixpanel.load() == nullptr) {
        auto* client = new MixpanelClient(checkedServiceUrl(
            store.value(QStringLiteral("analytics/productUrl")).toString(), "analytics/productUrl"));
        g_mixpanel.store(client);
        client->init(store.value(QStringLiteral("analytics/productToken")).toString());
        if (QCoreApplication* app = QCoreApplication::instance())
            QObject::connect(app, &QCoreApplication::aboutToQuit, app, [client] { client->flushQueue(); });
    }
}

void AppAnalytics::logEvent(const QString& appsFlyerName, const QString& mixpanelName, const QJsonObject& params) {
    onMainThread([appsFlyerName, mixpanelName, params] { provider()->logEvent(appsFlyerName, mixpanelName, params); });
}

void AppAnalytics::logEvent(const QString& name, const QJsonObject& params) { logEvent(name, name, params); }

void AppAnalytics::setUserProperties(const QJsonObject& properties) {
    onMainThread([properties] { provider()->setUserProperties(properties); });
}

// The device identifier is written once, by the set-up on the main thread,
// before anything else runs; reading it from another thread is safe after.
QString AppAnalytics::appsFlyerId() { return provider()->appsFlyerId(); }
QString AppAnalytics::advertisingId() { return provider()->advertisingId(); }
QString AppAnalytics::appsFlyerConversionData() { return provider()->appsFlyerConversionData(); }
QString AppAnalytics::installReferrer() { return provider()->installReferrer(); }

QString AppAnalytics::visitIdFrom(const QString& conversionData, const QString& installReferrer) {
    QString candidate;
    if (!conversionData.isEmpty()) {
        const QJsonValue value = QJsonDocument::fromJson(conversionData.toUtf8()).object().value(QStringLiteral("af_sub1"));
        if (value.isString()) candidate = checkedVisitId(value.toString());
    }
    if (candidate.isEmpty() && !installReferrer.isEmpty()) {
        const QString prefix = QStringLiteral("af_sub1=");
        for (const QString& item : installReferrer.split(QLatin1Char('&'))) {
            if (!item.startsWith(prefix, Qt::CaseSensitive)) continue;
            candidate = checkedVisitId(QUrl::fromPercentEncoding(item.mid(prefix.size()).toUtf8()));
            break;
        }
    }
    return candidate;
}

QString AppAnalytics::aioVisitId() { return visitIdFrom(appsFlyerConversionData(), installReferrer()); }

QString AppAnalytics::aioReportStatus() {
    const QSettings store;
    const QString visit = aioVisitId();
    QString text = visit.isEmpty() ? QStringLiteral("visit: none (not an AIO install)") : QStringLiteral("visit: ") + visit;
    text += QStringLiteral("\ninstall reported: ");
    text += store.value(QStringLiteral("aio/install_reported"), false).toBool() ? QStringLiteral("yes") : QStringLiteral("no");
    const QString pending = store.value(QStringLiteral("aio/pending_conversion")).toString();
    if (!pending.isEmpty()) text += QStringLiteral("\npending retry: ") + pending;
    const QStringList reports = store.value(QStringLiteral("aio/last_reports")).toStringList();
    text += QStringLiteral("\n\n") + (reports.isEmpty() ? QStringLiteral("no reports yet") : reports.join(QLatin1Char('\n')));
    return text;
}

// A conversion report needs a visit identifier from the attribution data,
// which the desktop provider never has (aioVisitId is always empty here), so
// the triggers return at once and nothing is sent.
void AppAnalytics::reportInstallConversion() {}

void AppAnalytics::reportRegistrationConversion(const QString& conversionType) { Q_UNUSED(conversionType); }
