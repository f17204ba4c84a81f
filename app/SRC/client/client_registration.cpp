#include "SRC/client/client_registration.h"

#include <string>
#include <utility>

#include <QQmlEngine>
#include <QString>

#include "chain/actor_id.h"
#include "chain/transaction.h"
#include "managers/notification.h"
#include "dfs/dir_row.h"
#include "network/socket_types.h"
#include "utils/bignumber.h"
#include "vpn_manager.h"

#include "SRC/platform/image_picker.h"
#include "SRC/client/menu_selector.h"
#include "SRC/client/onboarding.h"
#include "SRC/client/profile.h"
#include "SRC/qr/qr_code_generator.h"
#include "SRC/client/tooltip.h"
#include "SRC/wallet/wallet_uri.h"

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
    qRegisterMetaType<Profile>("Profile");
    // What the queued signals between the node's threads and the client
    // layer carry.
    qRegisterMetaType<ActorId>();
    qRegisterMetaType<Transaction>();
    qRegisterMetaType<Dfs::DirRow>();
    qRegisterMetaType<BigNumber>("SectionId");
    qRegisterMetaType<std::string>();
    qRegisterMetaType<std::pair<QString, QString>>();
    qRegisterMetaType<Network::Protocol>();
    qRegisterMetaType<Notification>();
    qRegisterMetaType<Network::SocketServiceError>();
    qRegisterMetaType<tarvel::vpn::VPNManager::VPNType>();
}
