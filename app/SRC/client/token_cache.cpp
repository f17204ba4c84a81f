/*
 * Answers token queries by turning database rows into the maps QML reads. Both tokens and token go
 * through select, which opens and closes the cache per call, and entry shapes each row. The native
 * coin comes from code, so it is listed even when the cache file is missing.
 */
#include "SRC/client/token_cache.h"

#include <filesystem>
#include <string>
#include <vector>

#include "utils/db_connector.h"
#include "utils/logs_manager.h"

namespace TokenCache {

namespace {

const QString kNativeId(20, u'0');

QVariantMap nativeCoin() {
    return {{QStringLiteral("tokenId"), kNativeId},
            {QStringLiteral("name"), QStringLiteral("Ostrel")},
            {QStringLiteral("color"), QStringLiteral("#000000")}};
}

// A column missing from the row gives an empty string instead of an exception.
QString column(const DbRow& row, const char* name) {
    const auto found = row.find(name);
    return found == row.end() ? QString() : QString::fromStdString(found->second);
}

// Only cached tokens carry the "staking" key; the native coin's map lacks it.
QVariantMap entry(const DbRow& row) {
    return {{QStringLiteral("tokenId"), column(row, "tokenId")},
            {QStringLiteral("name"), column(row, "name")},
            {QStringLiteral("color"), column(row, "color")},
            {QStringLiteral("staking"), true}};
}

// The rows of the statement; none when the cache is missing or does not
// open (a select on a closed connection would end the process).
std::vector<DbRow> select(const std::string& sql, const DbRow& bind) {
    // With the error code, a failing file check returns false instead of throwing.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(kPath, ec)) return {};
    DbConnector db(std::string(kPath), DbConnectorType::Regular);
    if (!db.open_read_only()) return {};
    std::vector<DbRow> rows = db.select(sql, "Tokens", bind);
    db.close();
    return rows;
}

} // namespace

QVariantList tokens() {
    LOG_MESSAGE(LogLevel::None, "UiController::tokens()");
    QVariantList list{nativeCoin()};
    for (const DbRow& row : select("SELECT tokenId, name, color FROM Tokens", {})) list.append(entry(row));
    return list;
}

QVariantMap token(const QString& id) {
    if (id.isEmpty()) return {};
    // Answered before the cache is asked, so a cached row with the same id cannot replace the
    // native coin here.
    if (id == kNativeId) return nativeCoin();
    const std::vector<DbRow> rows =
        select("SELECT tokenId, name, color FROM Tokens WHERE tokenId = ?", {{"tokenId", id.toStdString()}});
    // Should several rows share the id, the first one returned is used.
    return rows.empty() ? QVariantMap() : entry(rows.front());
}

} // namespace TokenCache
