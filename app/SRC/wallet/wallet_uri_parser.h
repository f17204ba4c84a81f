#pragma once

// Payment links: "kelt://<address>[?amount=<amount>&token=<token>]". Builds
// and parses them for QML, receives "kelt" and "mirelk" URLs opened in the
// program and keeps the last one until the wallet page takes it, and asks
// for the camera permission the QR scanner needs.
//
// A link is outside input that ends in a transfer, so the address must be a
// wallet id: 40 hexadecimal digits (any case in, lower case out).

#include <memory>

#include <QObject>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include "SRC/qr/camera_permission.h"
#include "SRC/wallet/wallet_uri.h"

class WalletUriParser : public QObject {
    Q_OBJECT

public:
    explicit WalletUriParser(QObject* parent = nullptr,
                             std::unique_ptr<CameraPermission> camera = CameraPermission::desktop());
    ~WalletUriParser() override;

    Q_INVOKABLE QString build(const QString& address, const QString& amount = QString(),
                              const QString& token = QString()) const;
    Q_INVOKABLE QVariantMap parse(const QString& input) const;
    Q_INVOKABLE QVariantMap takePendingLink();
    Q_INVOKABLE bool requestCameraPermission();

    // Makes this parser the handler of "kelt" and then "mirelk" URLs opened
    // through the desktop services.
    void installUrlHandlers();

    static QString makeUri(const QString& address, const QString& amount, const QString& token);
    static WalletUri parseUri(const QString& input);
    // Commas become dots, trailing dots go; a text that is then no amount of
    // up to three decimals, or is zero, gives an empty text.
    static QString normalizeAmount(const QString& text);
    static const QRegularExpression& addressRegex();

signals:
    void cameraPermissionChanged(bool granted);
    void paymentLinkOpened(QString address, QString amount);

private slots:
    void handleUrl(const QUrl& url);

private:
    static const QRegularExpression& amountRegex();
    static const QStringList& acceptedPrefixes();

    std::unique_ptr<CameraPermission> m_camera;
    bool m_handlersInstalled = false;
    WalletUri m_pending;
};
