/*
 * Checks and normalises the user's filter settings before they reach the shared filter state. Each
 * setter drops or blanks what does not pass, stores the rest in place of the earlier value and
 * returns exactly what it stored, so a caller can show the result. The checks look at the form of
 * the text and do no lookup.
 */
#include "filter_settings.h"

#include <QDebug>
#include <QStandardPaths>

#include "singbox_filter_rules.h"

namespace tarvel::vpn {

namespace {

// ASCII only, unlike QChar's own test, so an international name passes only in its xn-- form.
bool letterOrDigit(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// The first and last character must be a letter or digit, so "-a.com" and "a.com." fail. With
// colons allowed, "2001:db8::1" passes too.
bool hostPattern(const QString& text, bool colons) {
    if (text.isEmpty() || text.size() > kMaxHostNameLength) return false;
    if (!letterOrDigit(text.front()) || !letterOrDigit(text.back())) return false;
    for (const QChar c : text)
        if (!letterOrDigit(c) && c != u'.' && c != u'-' && !(colons && c == u':')) return false;
    return true;
}

} // namespace

bool isHostName(const QString& text) { return hostPattern(text, false); }
bool isHostOrAddress(const QString& text) { return hostPattern(text, true); }

// Judges the trimmed, lower-case form, so " Example.COM " passes; a name without a dot, such as
// "localhost", does not.
bool isAllowedDomain(const QString& text) {
    const QString domain = text.trimmed().toLower();
    return isHostName(domain) && domain.contains(u'.');
}

std::vector<std::string> setAllowedDomains(const QStringList& domains) {
    std::vector<std::string> kept;
    for (const QString& entry : domains) {
        // The check normalised its own copy, so the same trim and lower-casing must be repeated
        // for the stored value.
        if (isAllowedDomain(entry)) kept.push_back(entry.trimmed().toLower().toStdString());
    }
    qDebug() << "Set allowed domains:" << kept.size();
    storeAllowedDomains(kept);
    return kept;
}

std::pair<std::string, std::string> setDnsProvider(const QString& doh, const QString& plain) {
    if (!doh.isEmpty() && !isHostOrAddress(doh)) qDebug() << "Rejected DNS provider value:" << doh;
    // The two values are judged apart: a bad one becomes empty and the other is kept.
    std::pair<std::string, std::string> provider{isHostOrAddress(doh) ? doh.toStdString() : std::string(),
                                                 isHostOrAddress(plain) ? plain.toStdString() : std::string()};
    qDebug() << "Set DNS provider:" << provider.first.c_str() << provider.second.c_str();
    storeDnsProvider(provider);
    return provider;
}

std::vector<std::string> setFilterLists(const QStringList& urls) {
    std::vector<std::string> kept;
    for (const QString& url : urls) {
        // The limit counts accepted entries, so rejected ones before it use up no place.
        if (static_cast<int>(kept.size()) == kMaxFilterLists) break;
        if (url.startsWith(QStringLiteral("https://"))) kept.push_back(url.toStdString());
    }
    qDebug() << "Set filter lists:" << kept.size();
    storeFilterLists(kept, filterListsFolder());
    return kept;
}

// No slash at the end, because filterRuleSetPath adds one.
std::string filterListsFolder() {
    return (QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/vpn/filters"))
        .toStdString();
}

} // namespace tarvel::vpn
