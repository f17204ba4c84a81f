#pragma once

// The names by which QML reaches the program's objects and values on the
// engine's root context, spelled once, in the table of
// context_properties.cpp. Each is set where its owner makes it; the
// controllers and models are rebound when the node's own replace the
// placeholders, and cleared before their owners go.

#include <QVariant>

class QObject;
class QQmlEngine;

// A new name gets its row in the table at the same place.
enum class ContextName : int {
    TarvelController,
    ConnectController,
    UiController,
    WelcomePage,
    WalletUIController,
    WalletModel,
    WalletTxsModel,
    NotificationController,
    DfsFileFilterModel,
    DfsDirFilterModel,
    DfsFolderModel,
    LogModel,
    SortFilterLogModel,
    EtUtils,
    KeyChain,
    TrackerHelper,
    WalletUriParser,
    QrShare,
    StatusBarHelper,
    ScreenBrightness,
    FilePicker,
    FilePrefix,
    BuildDate,
    Arch,
    TarvelVersion,
    ServerIpDefault,
    DefaultDataRoot,
    DfsFolderName,
    IsWiped,
    IsPlayMarket,
    LocalModeSupported,
    HasGeoDatabase,
    IsSoftwareRendering,
    IsTablet,
    IsMessenger,
};

namespace ContextProperties {

// The name QML uses.
QString name(ContextName which);
// Sets `which` on the engine's root context; a null object clears it.
void set(QQmlEngine& engine, ContextName which, QObject* object);
void set(QQmlEngine& engine, ContextName which, const QVariant& value);

} // namespace ContextProperties
