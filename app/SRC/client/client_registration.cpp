#include "SRC/client/client_registration.h"

#include <string>
#include <utility>

#include <QMetaType>
#include <QString>

#include "chain/actor_id.h"
#include "chain/transaction.h"
#include "managers/notification.h"
#include "dfs/dir_row.h"
#include "network/socket_types.h"
#include "utils/bignumber.h"
#include "vpn_manager.h"

#include "SRC/client/profile.h"
#include "SRC/wallet/wallet_uri.h"

// Generated from the QML_ declarations of the types' headers.
void qml_register_types_Mirelk();

namespace {

void registerTypes() {
    qml_register_types_Mirelk();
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

} // namespace

void registerClientTypes() {
    // Registrations are process-wide: a second one would add every type again.
    static const bool registered = (registerTypes(), true);
    (void)registered;
}
