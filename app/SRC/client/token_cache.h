#pragma once

// The token list QML shows: the platform's native coin, then the user-made
// tokens of the token cache "chain/tokens.cache" in the data folder (the
// current directory). The cache is read only, opened for each query and
// closed after it; no part of the program writes it.

#include <QString>
#include <QVariantList>
#include <QVariantMap>

namespace TokenCache {

inline constexpr const char* kPath = "chain/tokens.cache";

// The native coin's entry first, then one entry per cached row.
QVariantList tokens();
// One token's entry; empty for an empty or unknown id.
QVariantMap token(const QString& id);

} // namespace TokenCache
