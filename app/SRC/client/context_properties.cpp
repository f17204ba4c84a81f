/*
 * Turns a ContextName into the string QML knows and sets an object or value under it on the
 * engine's root context. Both setters go through name(), which indexes one constant table by the
 * enumerator's value. That makes the row order essential, and a compile-time check guards it.
 */
#include "SRC/client/context_properties.h"

#include <array>
#include <cstddef>
#include <utility>

#include <QQmlContext>
#include <QQmlEngine>

namespace {

// The size is spelled out and must grow with the enumeration: the check below sees only the rows
// of this array, not an enumerator that has none.
constexpr std::array<std::pair<ContextName, const char*>, 35> kNames{{
    {ContextName::TarvelController, "tarvelController"},
    {ContextName::ConnectController, "connectController"},
    {ContextName::UiController, "uiController"},
    {ContextName::WelcomePage, "welcomePage"},
    {ContextName::WalletUIController, "walletUIController"},
    {ContextName::WalletModel, "walletModel"},
    {ContextName::WalletTxsModel, "walletTxsModel"},
    {ContextName::NotificationController, "notificationController"},
    {ContextName::DfsFileFilterModel, "dfsFileFilterModel"},
    {ContextName::DfsDirFilterModel, "dfsDirFilterModel"},
    {ContextName::DfsFolderModel, "dfsFolderModel"},
    {ContextName::LogModel, "logModel"},
    {ContextName::SortFilterLogModel, "sortFilterLogModel"},
    {ContextName::EtUtils, "etUtils"},
    {ContextName::KeyChain, "keyChain"},
    {ContextName::TrackerHelper, "trackerHelper"},
    {ContextName::WalletUriParser, "walletUriParser"},
    {ContextName::QrShare, "qrShare"},
    {ContextName::StatusBarHelper, "statusBarHelper"},
    {ContextName::ScreenBrightness, "screenBrightness"},
    {ContextName::FilePicker, "filePicker"},
    {ContextName::FilePrefix, "filePrefix"},
    {ContextName::BuildDate, "buildDate"},
    {ContextName::Arch, "arch"},
    {ContextName::TarvelVersion, "tarvelVersion"},
    {ContextName::ServerIpDefault, "serverIpDefault"},
    {ContextName::DefaultDataRoot, "defaultDataRoot"},
    {ContextName::DfsFolderName, "dfsFolderName"},
    {ContextName::IsWiped, "isWiped"},
    {ContextName::IsPlayMarket, "isPlayMarket"},
    {ContextName::LocalModeSupported, "localModeSupported"},
    {ContextName::HasGeoDatabase, "hasGeoDatabase"},
    {ContextName::IsSoftwareRendering, "isSoftwareRendering"},
    {ContextName::IsTablet, "isTablet"},
    {ContextName::IsMessenger, "isMessenger"},
}};

// Row i names the enumerator of value i: name() indexes the table by value.
constexpr bool rowsInOrder() {
    // A row left out while the size stays 35 is caught as well: the last element is then
    // zero-filled, and its value 0 differs from index 34.
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (static_cast<std::size_t>(kNames[i].first) != i) return false;
    return true;
}
static_assert(rowsInOrder(), "the table follows the order of ContextName");

} // namespace

// The index is not checked at run time, so `which` must be a declared enumerator.
QString ContextProperties::name(ContextName which) {
    return QString::fromLatin1(kNames[static_cast<std::size_t>(which)].second);
}

// The context does not take ownership; the caller keeps the object alive for as long as it is set.
void ContextProperties::set(QQmlEngine& engine, ContextName which, QObject* object) {
    engine.rootContext()->setContextProperty(name(which), object);
}

// For plain values such as strings and flags; a QObject pointer picks the overload above.
void ContextProperties::set(QQmlEngine& engine, ContextName which, const QVariant& value) {
    engine.rootContext()->setContextProperty(name(which), value);
}
