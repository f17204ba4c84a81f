/*
 * Finds the country of an IP address through two geo-IP web services, with a cache shared by the
 * whole process. request tries the cache, then the first service, then the second, and finally
 * returns the fallback country. ask does one HTTP exchange, blocking its caller in a local event
 * loop, and caches what it learns. The service setting and the cache each have their own mutex,
 * and each is held only for a short copy or map operation.
 */
#include "network/country_lookup.h"

#include <exception>
#include <map>
#include <mutex>

#include <QEventLoop>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include "utils/logs_manager.h"

namespace {

// How each service is asked and answers.
struct ServiceForm {
    const char* path;
    const char* address_field;
    const char* country_field;
};
constexpr ServiceForm kPrimaryForm{"/json", "query", "country"};
constexpr ServiceForm kSecondaryForm{"/api/json", "ipAddress", "countryName"};

struct ServiceSetting {
    std::mutex mutex;
    CountryLookup::Services services;
};

// A function-local static is created on first use, and the language makes that creation
// thread-safe.
ServiceSetting& service_setting() {
    static ServiceSetting setting;
    return setting;
}

// Address -> country, for the whole process.
struct CountryCache {
    std::mutex mutex;
    std::map<QString, QString> countries;
};

// Entries are added or overwritten but not dropped, so a cached country stays until the process
// ends or a new answer replaces it.
CountryCache& country_cache() {
    static CountryCache cache;
    return cache;
}

void remember(const QString& address, const QString& country) {
    CountryCache& cache = country_cache();
    const std::lock_guard lock(cache.mutex);
    cache.countries.insert_or_assign(address, country);
}

} // namespace

// Objects built earlier keep the services they were constructed with; a change here does not reach
// them.
void CountryLookup::set_services(Services services) {
    ServiceSetting& setting = service_setting();
    const std::lock_guard lock(setting.mutex);
    setting.services = std::move(services);
}

CountryLookup::Services CountryLookup::services() {
    ServiceSetting& setting = service_setting();
    const std::lock_guard lock(setting.mutex);
    return setting.services;
}

CountryLookup::CountryLookup(Services services, int time_limit)
    : m_services(std::move(services)), m_time_limit(time_limit) {}

// An empty ip asks the service about the public address the request comes from, so the cache
// cannot be consulted first. A missing setting, an error or an exception each lead on to the next
// service.
std::pair<QString, QString> CountryLookup::request(const QString& ip, bool secondary,
                                                   const QString& fallback_address) const {
    if (!ip.isEmpty())
        if (auto country = cached_country(ip)) return {ip, *country};

    const QString& base = secondary ? m_services.secondary : m_services.primary;
    if (base.isEmpty()) {
        LOG_MESSAGE(LogLevel::None, "[NetworkManager] The {} geo-IP service is not configured",
                    secondary ? "second" : "first");
    } else {
        try {
            auto found = ask(secondary, ip);
            if (found) return *found;
            LOG_MESSAGE(LogLevel::Critical, "Get public ip error: {}", found.error());
        } catch (const std::exception& error) {
            LOG_MESSAGE(LogLevel::Critical, "Get public ip error: {}", error.what());
        } catch (...) {
            LOG_MESSAGE(LogLevel::Critical, "Get public ip error unknown");
        }
    }
    // The recursion goes one level deep, because the second call has secondary set. If both
    // services stay silent, the caller may wait about twice the time limit. The fallback below is
    // not cached, so a later call asks again.
    if (!secondary) return request(ip, true, fallback_address);
    return {ip.isEmpty() ? fallback_address : ip, QString::fromLatin1(fallback_country)};
}

// Builds the address, waits for the answer and reads the two fields named by the service's form.
// Failures come back as text for request to log.
Utils::expected<std::pair<QString, QString>, std::string> CountryLookup::ask(bool secondary, const QString& ip) const {
    const ServiceForm& form = secondary ? kSecondaryForm : kPrimaryForm;
    QUrl url(secondary ? m_services.secondary : m_services.primary);
    if (!url.isValid() || url.host().isEmpty() ||
        (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return Utils::unexpected("Not a service address: " + url.toString().toStdString());
    // Trailing slashes are cut so that the form's path does not double them: a base path of
    // "/geo/" becomes "/geo" and then "/geo/json".
    QString path = url.path();
    while (path.endsWith(u'/')) path.chop(1);
    path += QLatin1String(form.path);
    if (!ip.isEmpty()) {
        // The address becomes part of the request path: nothing else may.
        QHostAddress address;
        if (!address.setAddress(ip)) return Utils::unexpected("Not an IP address: " + ip.toStdString());
        path += u'/' + address.toString();
    }
    url.setPath(path);

    QNetworkAccessManager network;
    QNetworkRequest request(url);
    request.setTransferTimeout(m_time_limit);
    QNetworkReply* reply = network.get(request);

    // The transfer time-out restarts with every byte; a service that
    // trickles its answer is cut at the same limit.
    QEventLoop loop;
    // This timer bounds the whole exchange. late is set before abort() because abort() makes the
    // reply emit finished, which ends the loop, and the code after it must be able to tell a
    // time-out from other errors.
    QTimer deadline;
    deadline.setSingleShot(true);
    bool late = false;
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
        late = true;
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    deadline.start(m_time_limit);
    // A reply that has already finished will not emit finished again, and the loop would then wait
    // for the deadline.
    if (!reply->isFinished()) loop.exec();
    deadline.stop();

    std::string error;
    QByteArray body;
    // late is tested first, since an aborted reply also reports an error of its own.
    if (late)
        error = "No answer within " + std::to_string(m_time_limit) + " ms";
    else if (reply->error() != QNetworkReply::NoError)
        error = reply->errorString().toStdString();
    else
        body = reply->readAll();
    reply->deleteLater();
    if (!error.empty()) return Utils::unexpected(std::move(error));

    QJsonParseError parse{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &parse);
    if (parse.error != QJsonParseError::NoError)
        return Utils::unexpected("Failed to parse JSON:" + parse.errorString().toStdString());
    if (!document.isObject()) return Utils::unexpected(std::string("JSON is not an object"));

    const QJsonObject object = document.object();
    const QString address = object.value(QLatin1String(form.address_field)).toString();
    const QString country = normalised_country(object.value(QLatin1String(form.country_field)).toString());
    LOG_MESSAGE(LogLevel::None, "Country: {}", country.toStdString());
    // Stored under the address the service reported, so a lookup with an empty ip also fills the
    // cache for that address.
    remember(address, country);
    return std::pair{address, country};
}

// Brings the services' different spellings to one name. The United Kingdom is matched by substring
// and so also catches longer forms; names not listed pass unchanged.
QString CountryLookup::normalised_country(const QString& name) {
    if (name.contains(QLatin1String("United Kingdom"))) return QStringLiteral("United Kingdom");
    if (name == QLatin1String("United States of America")) return QStringLiteral("United States");
    if (name == QLatin1String("The Netherlands")) return QStringLiteral("Netherlands");
    // QStringLiteral is needed for the non-ASCII letter: QLatin1String would read its UTF-8 bytes
    // as two separate characters.
    if (name == QStringLiteral("Türkiye")) return QStringLiteral("Turkey");
    return name;
}

std::optional<QString> CountryLookup::cached_country(const QString& address) {
    CountryCache& cache = country_cache();
    const std::lock_guard lock(cache.mutex);
    const auto found = cache.countries.find(address);
    if (found == cache.countries.end()) return std::nullopt;
    return found->second;
}
