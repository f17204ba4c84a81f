/*
 * Makes the client's C++ types known to QML and the meta-object system. Call it before loading QML
 * that imports Mirelk 1.0. WalletUri is registered as a value type only, so QML cannot create it
 * as an element.
 */
#include "SRC/client_registration.h"

#include <QQmlEngine>

#include "SRC/image_picker.h"
#include "SRC/menu_selector.h"
#include "SRC/onboarding.h"
#include "SRC/qr_code_generator.h"
#include "SRC/tooltip.h"
#include "SRC/wallet_uri.h"

namespace {

constexpr const char* kUri = "Mirelk";
constexpr int kMajor = 1;
constexpr int kMinor = 0;

} // namespace

void registerClientTypes() {
    qmlRegisterType<MenuSelector>(kUri, kMajor, kMinor, "MenuSelector");
    qmlRegisterType<Onboarding>(kUri, kMajor, kMinor, "Onboarding");
    qmlRegisterType<Tooltip>(kUri, kMajor, kMinor, "Tooltip");
    qmlRegisterType<ImagePicker>(kUri, kMajor, kMinor, "ImagePicker");
    qmlRegisterType<QrCodeGenerator>(kUri, kMajor, kMinor, "QrCodeGenerator");
    qRegisterMetaType<WalletUri>("WalletUri");
}
