/*
 * Lays the link's four fields out as a map, keyed by property name.
 */
#include "SRC/wallet/wallet_uri.h"

QVariantMap WalletUri::toMap() const {
    return {{QStringLiteral("valid"), valid},
            {QStringLiteral("address"), address},
            {QStringLiteral("amount"), amount},
            {QStringLiteral("token"), token}};
}
