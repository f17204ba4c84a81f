#pragma once

// One parsed payment link: the wallet address (40 hexadecimal digits, lower
// case), the normalised amount and the token, all empty when invalid.

#include <QMetaType>
#include <QString>
#include <QVariantMap>

struct WalletUri {
    Q_GADGET
    Q_PROPERTY(bool valid MEMBER valid CONSTANT)
    Q_PROPERTY(QString address MEMBER address CONSTANT)
    Q_PROPERTY(QString amount MEMBER amount CONSTANT)
    Q_PROPERTY(QString token MEMBER token CONSTANT)

public:
    bool valid = false;
    QString address;
    QString amount;
    QString token;

    QVariantMap toMap() const;
};

Q_DECLARE_METATYPE(WalletUri)
