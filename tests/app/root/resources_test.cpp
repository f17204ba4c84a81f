// The user interface's resources: the module definition and its copy, the
// folder definitions, the assets, the translations, and the compiled units
// the engine takes instead of the documents' sources.

#include <mutex>
#include <set>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTranslator>
#include <QUrl>
#include <QtQml/qqmlprivate.h>

#include <gtest/gtest.h>

#include "SRC/vpnpage/country_filter_model.h"
#include "SRC/client/gui_startup.h"
#include "SRC/qr/qzxing.h"
#include "support/temp_dir.h"

namespace {

// Reads a whole resource into memory. A resource that cannot be opened gives an empty array, the
// same as one with no content, so the tests compare the result with non-empty text: a missing file
// then shows up as a mismatch and needs no check of its own.
QByteArray resource(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// Every document the engine looked for among compiled units and found in
// none registered before this hook: those it loads from source.
std::mutex g_mutex;
// Holds the URLs as strings, spelled as the engine passed them, which is why loadedFromSource()
// normalises before it compares. Nothing empties the set, so it gathers lookups for as long as the
// process runs, from every engine that asks. Any read or write has to hold g_mutex.
std::set<QString> g_fromSource;

// Returning null tells the engine that this hook has no compiled unit for the URL, so the hook
// only watches and never changes what is loaded. The QML engine may load documents on a thread of
// its own while the test runs on another, hence the lock around the insert.
const QQmlPrivate::CachedQmlUnit* recordLookup(const QUrl& url) {
    std::lock_guard lock(g_mutex);
    g_fromSource.insert(url.toString());
    return nullptr;
}

// Registers recordLookup() with the QML runtime for the whole process. The registration sits in
// the initialiser of a static local, which the language runs once, so calling this from several
// tests, or repeating a test, does not stack up hooks. It is never taken back, which is harmless
// to later loads since the hook only answers null.
void installRecorder() {
    static const bool installed = [] {
        QQmlPrivate::RegisterQmlUnitCacheHook hook;
        hook.structVersion = 0;
        hook.lookupCachedQmlUnit = &recordLookup;
        QQmlPrivate::qmlregister(QQmlPrivate::QmlUnitCacheHookRegistration, &hook);
        return true;
    }();
    (void)installed;
}

// Compares both sides with their path segments normalised, so "qrc:/UI/../Main.qml" and
// "qrc:/Main.qml" count as one document whichever spelling was recorded. False means only that the
// URL was not recorded, and that is also the answer for a document nobody asked for: load the
// document first, then read a false as "came compiled".
bool loadedFromSource(const QString& url) {
    std::lock_guard lock(g_mutex);
    // The lock is held for the whole scan, because an insert from the loading thread could
    // otherwise change the set under the iterator. A plain scan is used since the stored strings
    // are not normalised, so a direct find() could miss a match.
    for (const QString& seen : g_fromSource)
        if (QUrl(seen).adjusted(QUrl::NormalizePathSegments) == QUrl(url).adjusted(QUrl::NormalizePathSegments))
            return true;
    return false;
}

} // namespace

// Pins the module definition to the byte, order of lines included. A QML type that is added,
// renamed, moved to another folder or listed in another place needs the same change in the text
// below, or both comparisons fail.
TEST(Resources, ModuleDefinitionAndItsCopy) {
    // Each type line gives a name, a version and a path relative to the module. The "prefer :/"
    // line makes the engine take those paths from the resource root, so "Colors 254.0
    // UI/Colors.qml" leads to :/UI/Colors.qml, which is one of the documents looked for at the end
    // of this test.
    const QByteArray expected = "module App\n"
                                "typeinfo Mirelk.qmltypes\n"
                                "prefer :/\n"
                                "Main 254.0 Main.qml\n"
                                "Colors 254.0 UI/Colors.qml\n"
                                "MessageWindow 254.0 UI/MessageWindow.qml\n"
                                "SelectRootWindow 254.0 UI/SelectRootWindow.qml\n"
                                "Dfs 254.0 UI/Pages/Dfs.qml\n"
                                "LoginPage 254.0 UI/Pages/LoginPage.qml\n"
                                "MenuSelector 254.0 UI/Pages/MenuSelector.qml\n"
                                "Settings 254.0 UI/Pages/Settings.qml\n"
                                "Vpn 254.0 UI/Pages/Vpn.qml\n"
                                "Wallet 254.0 UI/Pages/Wallet.qml\n"
                                "Locations 254.0 UI/Pages/Locations.qml\n"
                                "ExportPage 254.0 UI/Pages/ExportPage.qml\n"
                                "TarvelPage 254.0 UI/TarvelPage.qml\n"
                                "NotificationPopup 254.0 UI/Pages/NotificationPopup.qml\n"
                                "Notification 254.0 UI/Pages/Notification.qml\n"
                                "ExportColumn 254.0 UI/Pages/ExportColumn.qml\n"
                                "GeneralPages 254.0 UI/Pages/GeneralPages.qml\n"
                                "LogPage 254.0 UI/Pages/LogPage.qml\n"
                                "LogExportPage 254.0 UI/Pages/LogExportPage.qml\n"
                                "PeerConnectionsPage 254.0 UI/Pages/PeerConnectionsPage.qml\n"
                                "FilterDiagnosticsPage 254.0 UI/Pages/FilterDiagnosticsPage.qml\n"
                                "LightChainPage 254.0 UI/Pages/LightChainPage.qml\n"
                                "Waiter 254.0 UI/Pages/Waiter.qml\n"
                                "TarvelHeader 254.0 UI/TarvelHeader.qml\n"
                                "TarvelVideoTutorial 254.0 UI/TarvelVideoTutorial.qml\n"
                                "TarvelTutorialToolTip 254.0 UI/TarvelTutorialToolTip.qml\n"
                                "OnboardingInformPanel 254.0 UI/Controls/OnboardingInformPanel.qml\n"
                                "OnboardingConnector 254.0 UI/Controls/OnboardingConnector.qml\n"
                                "WindowMoveArea 254.0 UI/Controls/WindowMoveArea.qml\n"
                                "FocusRing 254.0 UI/Controls/FocusRing.qml\n"
                                "TarvelFileChooser 254.0 UI/Controls/TarvelFileChooser.qml\n"
                                "TarvelFolderDialog 254.0 UI/Controls/TarvelFolderDialog.qml\n"
                                "Blur 254.0 UI/Blur.qml\n"
                                "VpnSphere 254.0 UI/VpnSphere.qml\n"
                                "QualitySignal 254.0 UI/Controls/QualitySignal.qml\n"
                                "LoadingSpinner 254.0 UI/Controls/LoadingSpinner.qml\n"
                                "NetworkWaitNote 254.0 UI/Controls/NetworkWaitNote.qml\n"
                                "VpnPowerAnimation 254.0 UI/Controls/VpnPowerAnimation.qml\n"
                                "ConnectGlow 254.0 UI/Controls/ConnectGlow.qml\n"
                                "ConfirmDialog 254.0 UI/Controls/ConfirmDialog.qml\n"
                                "TarvelButton 254.0 UI/Controls/TarvelButton.qml\n"
                                "TarvelIconButton 254.0 UI/Controls/TarvelIconButton.qml\n"
                                "MonserratText 254.0 UI/Controls/MonserratText.qml\n"
                                "DmsansText 254.0 UI/Controls/DmsansText.qml\n"
                                "ManropeText 254.0 UI/Controls/ManropeText.qml\n"
                                "TarvelTextField 254.0 UI/Controls/TarvelTextField.qml\n"
                                "TarvelCheckBox 254.0 UI/Controls/TarvelCheckBox.qml\n"
                                "SquareButton 254.0 UI/Controls/SquareButton.qml\n"
                                "BackButton 254.0 UI/Controls/BackButton.qml\n"
                                "TarvelMessageBox 254.0 UI/Controls/TarvelMessageBox.qml\n"
                                "TarvelOkMessageBox 254.0 UI/Controls/TarvelOkMessageBox.qml\n"
                                "BlueButton 254.0 UI/Controls/BlueButton.qml\n"
                                "DeepIndigoButton 254.0 UI/Controls/DeepIndigoButton.qml\n"
                                "WalletEditMobileMenu 254.0 UI/Controls/WalletEditMobileMenu.qml\n"
                                "WalletMenuEntry 254.0 UI/Controls/WalletMenuEntry.qml\n"
                                "TarvelCoinComboBox 254.0 UI/Controls/TarvelCoinComboBox.qml\n"
                                "TarvelIconTextButton 254.0 UI/Controls/TarvelIconTextButton.qml\n"
                                "BlackRectangle 254.0 UI/Controls/BlackRectangle.qml\n"
                                "MenuButton 254.0 UI/Controls/MenuButton.qml\n"
                                "ImageButton 254.0 UI/Controls/ImageButton.qml\n"
                                "GlassButton 254.0 UI/Controls/GlassButton.qml\n"
                                "GlassRectangle 254.0 UI/Controls/GlassRectangle.qml\n"
                                "FadedEdges 254.0 UI/Controls/FadedEdges.qml\n"
                                "OutlineButton 254.0 UI/Controls/OutlineButton.qml\n"
                                "WindowsTitleBar 254.0 UI/Controls/WindowsTitleBar.qml\n"
                                "IconText 254.0 UI/Fonts/IconText.qml\n"
                                "NotificationToolTip 254.0 UI/Controls/NotificationToolTip.qml\n"
                                "QuitDialog 254.0 UI/Controls/QuitDialog.qml\n"
                                "Updater 254.0 UI/Pages/Updater.qml\n"
                                "TrackerDialog 254.0 UI/Controls/TrackerDialog.qml\n"
                                "ScreenshotEditor 254.0 UI/Controls/ScreenshotEditor.qml\n"
                                "QrFullscreen 254.0 UI/Controls/QrFullscreen.qml\n"
                                "QrShareCard 254.0 UI/Controls/QrShareCard.qml\n"
                                "MiningInformPanel 254.0 UI/MiningInformPanel.qml\n"
                                "SyncBlockchainLoader 254.0 UI/SyncBlockchainLoader.qml\n"
                                "Withdraw 254.0 UI/Pages/Wallet/Withdraw.qml\n"
                                "ScanQr 254.0 UI/Pages/Wallet/ScanQr.qml\n"
                                "TxStatus 254.0 UI/Pages/Wallet/TxStatus.qml\n"
                                "Deposit 254.0 UI/Pages/Wallet/Deposit.qml\n"
                                "CreateWallet 254.0 UI/Pages/Wallet/CreateWallet.qml\n"
                                "StatusCreateWallet 254.0 UI/Pages/Wallet/StatusCreateWallet.qml\n"
                                "CreateToken 254.0 UI/Pages/Wallet/CreateToken.qml\n"
                                "CountrySelectList 254.0 UI/Controls/CountrySelectList.qml\n"
                                "LocalFilterItem 254.0 UI/Controls/LocalFilterItem.qml\n"
                                "DevActivator 254.0 UI/Controls/DevActivator.qml\n"
                                "TarvelSwitch 254.0 UI/Controls/TarvelSwitch.qml\n"
                                "ThirdPartyLicenses 254.0 UI/ThirdPartyLicenses.qml\n"
                                "Subtitles 254.0 UI/Video/Subtitles.qml\n"
                                "StorageMenuItem 254.0 UI/Delegates/StorageMenuItem.qml\n"
                                "FlashAnimation 254.0 UI/Delegates/FlashAnimation.qml\n"
                                "CreateFolderDialog 254.0 UI/Dialogs/CreateFolderDialog.qml\n"
                                "RenameWalletDialog 254.0 UI/Dialogs/RenameWalletDialog.qml\n"
                                "VpnSettingsRow 254.0 UI/Pages/Settings/VpnSettingsRow.qml\n"
                                "DnsProviderList 254.0 UI/Pages/Settings/DnsProviderList.qml\n"
                                "DnsCustomDialog 254.0 UI/Pages/Settings/DnsCustomDialog.qml\n"
                                "ContentFilterList 254.0 UI/Pages/Settings/ContentFilterList.qml\n"
                                "VpnDomainsPage 254.0 UI/Pages/Settings/VpnDomainsPage.qml\n"
                                "VpnAppsPage 254.0 UI/Pages/Settings/VpnAppsPage.qml\n"
                                "MessageBoxFrame 254.0 UI/Controls/MessageBoxFrame.qml\n"
                                "DialogEnter 254.0 UI/Controls/DialogEnter.qml\n"
                                "DialogExit 254.0 UI/Controls/DialogExit.qml\n"
                                "LanguageModel 254.0 UI/Controls/LanguageModel.qml\n"
                                "SectionHeader 254.0 UI/Controls/SectionHeader.qml\n"
                                "CardFill 254.0 UI/Controls/CardFill.qml\n"
                                "SettingsCard 254.0 UI/Controls/SettingsCard.qml\n"
                                "SettingsToggleCard 254.0 UI/Controls/SettingsToggleCard.qml\n"
                                "ActionSettingsItem 254.0 UI/Controls/ActionSettingsItem.qml\n"
                                "SwitchSettingsItem 254.0 UI/Controls/SwitchSettingsItem.qml\n"
                                "SettingsMainList 254.0 UI/Pages/Settings/SettingsMainList.qml\n"
                                "LanguageSection 254.0 UI/Pages/Settings/LanguageSection.qml\n"
                                "AboutSection 254.0 UI/Pages/Settings/AboutSection.qml\n"
                                "LicensesSection 254.0 UI/Pages/Settings/LicensesSection.qml\n"
                                "AccountCard 254.0 UI/Pages/Settings/AccountCard.qml\n"
                                "ExportProfileSection 254.0 UI/Pages/Settings/ExportProfileSection.qml\n"
                                "AccountSection 254.0 UI/Pages/Settings/AccountSection.qml\n"
                                "ExportCard 254.0 UI/Pages/Settings/ExportCard.qml\n"
                                "ExportMethodsSection 254.0 UI/Pages/Settings/ExportMethodsSection.qml\n"
                                "CredentialsSection 254.0 UI/Pages/Settings/CredentialsSection.qml\n"
                                "DeleteProfileSection 254.0 UI/Pages/Settings/DeleteProfileSection.qml\n"
                                "BiometricSection 254.0 UI/Pages/Settings/BiometricSection.qml\n"
                                "VpnModeSection 254.0 UI/Pages/Settings/VpnModeSection.qml\n"
                                "DevMenuSection 254.0 UI/Pages/Settings/DevMenuSection.qml\n"
                                "AttributionSection 254.0 UI/Pages/Settings/AttributionSection.qml\n"
                                "UsernameRules 254.0 UI/Pages/Settings/UsernameRules.qml\n"
                                "AttributionReadOut 254.0 UI/Pages/Settings/AttributionReadOut.qml\n"
                                "SignInCard 254.0 UI/Pages/Login/SignInCard.qml\n"
                                "RegistrationScreen 254.0 UI/Pages/Login/RegistrationScreen.qml\n"
                                "ImportScreen 254.0 UI/Pages/Login/ImportScreen.qml\n"
                                "WelcomeScreen 254.0 UI/Pages/Login/WelcomeScreen.qml\n"
                                "ProfileChooser 254.0 UI/Pages/Login/ProfileChooser.qml\n"
                                "SignInFeatures 254.0 UI/Pages/Login/SignInFeatures.qml\n"
                                "LoginTopStrip 254.0 UI/Pages/Login/LoginTopStrip.qml\n"
                                "RegistrationNotice 254.0 UI/Pages/Login/RegistrationNotice.qml\n"
                                "ImportStepIndicator 254.0 UI/Pages/Login/ImportStepIndicator.qml\n"
                                "PhraseEditor 254.0 UI/Pages/Login/PhraseEditor.qml\n"
                                "LanguagePopup 254.0 UI/Pages/Login/LanguagePopup.qml\n"
                                "DeveloperPopup 254.0 UI/Pages/Login/DeveloperPopup.qml\n"
                                "WalletSubPage 254.0 UI/Controls/WalletSubPage.qml\n"
                                "BalancePanel 254.0 UI/Pages/Wallet/BalancePanel.qml\n"
                                "TransactionsHead 254.0 UI/Pages/Wallet/TransactionsHead.qml\n"
                                "TxRow 254.0 UI/Pages/Wallet/TxRow.qml\n"
                                "TxDetailsPopup 254.0 UI/Pages/Wallet/TxDetailsPopup.qml\n"
                                "MyWallets 254.0 UI/Pages/Wallet/MyWallets.qml\n"
                                "WalletSelector 254.0 UI/Pages/Wallet/WalletSelector.qml\n"
                                "WalletActions 254.0 UI/Pages/Wallet/WalletActions.qml\n"
                                "WalletMenu 254.0 UI/Pages/Wallet/WalletMenu.qml\n"
                                "TourWalletsChip 254.0 UI/Pages/Wallet/TourWalletsChip.qml\n"
                                "TourCard 254.0 UI/Pages/Wallet/TourCard.qml\n"
                                "EdgeShadow 254.0 UI/Pages/Wallet/EdgeShadow.qml\n"
                                "TourSampleBalance 254.0 UI/Pages/Wallet/TourSampleBalance.qml\n"
                                "TransactionsList 254.0 UI/Pages/Wallet/TransactionsList.qml\n"
                                "HideMiningMenu 254.0 UI/Pages/Wallet/HideMiningMenu.qml\n"
                                "MiningConfirmBox 254.0 UI/Pages/Wallet/MiningConfirmBox.qml\n"
                                "LocationCard 254.0 UI/Pages/Vpn/LocationCard.qml\n"
                                "ConnectionStatus 254.0 UI/Pages/Vpn/ConnectionStatus.qml\n"
                                "ExitAddress 254.0 UI/Pages/Vpn/ExitAddress.qml\n"
                                "SessionStats 254.0 UI/Pages/Vpn/SessionStats.qml\n"
                                "LocationPopup 254.0 UI/Pages/Vpn/LocationPopup.qml\n"
                                "VpnTour 254.0 UI/Pages/Vpn/VpnTour.qml\n"
                                "LocationPickCard 254.0 UI/Pages/Vpn/LocationPickCard.qml\n"
                                "PowerButton 254.0 UI/Pages/Vpn/PowerButton.qml\n"
                                "HeldTraffic 254.0 UI/Pages/Vpn/HeldTraffic.qml\n"
                                "BusyPulse 254.0 UI/Pages/Vpn/BusyPulse.qml\n"
                                "OfferPoll 254.0 UI/Pages/Vpn/OfferPoll.qml\n"
                                "StorageHeader 254.0 UI/Pages/Storage/StorageHeader.qml\n"
                                "FileRow 254.0 UI/Pages/Storage/FileRow.qml\n"
                                "FileMenu 254.0 UI/Pages/Storage/FileMenu.qml\n"
                                "EmptyState 254.0 UI/Pages/Storage/EmptyState.qml\n"
                                "LoadingState 254.0 UI/Pages/Storage/LoadingState.qml\n"
                                "AddSheet 254.0 UI/Pages/Storage/AddSheet.qml\n"
                                "PickerSheet 254.0 UI/Pages/Storage/PickerSheet.qml\n"
                                "TourSampleRow 254.0 UI/Pages/Storage/TourSampleRow.qml\n"
                                "StorageTourCard 254.0 UI/Pages/Storage/StorageTourCard.qml\n"
                                "FolderMenu 254.0 UI/Pages/Storage/FolderMenu.qml\n"
                                "AddMenu 254.0 UI/Pages/Storage/AddMenu.qml\n"
                                "DropZone 254.0 UI/Pages/Storage/DropZone.qml\n"
                                "ChosenFile 254.0 UI/Pages/Storage/ChosenFile.qml\n"
                                "RemoveFileBox 254.0 UI/Pages/Storage/RemoveFileBox.qml\n"
                                "DeleteFolderBox 254.0 UI/Pages/Storage/DeleteFolderBox.qml\n"
                                "ExportFolderDialog 254.0 UI/Pages/Storage/ExportFolderDialog.qml\n"
                                "StorageHint 254.0 UI/Pages/Storage/StorageHint.qml\n"
                                "FilesList 254.0 UI/Pages/Storage/FilesList.qml\n"
                                "FileUploads 254.0 UI/Pages/Storage/FileUploads.qml\n"
                                "FolderEvents 254.0 UI/Pages/Storage/FolderEvents.qml\n"
                                "AddButton 254.0 UI/Pages/Storage/AddButton.qml\n"
                                "FileEvents 254.0 UI/Pages/Storage/FileEvents.qml\n"
                                "AppSettings 254.0 UI/Shell/AppSettings.qml\n"
                                "WindowGeometry 254.0 UI/Shell/WindowGeometry.qml\n"
                                "SecretViews 254.0 UI/Shell/SecretViews.qml\n"
                                "BugReportButton 254.0 UI/Shell/BugReportButton.qml\n"
                                "LazyLayer 254.0 UI/Shell/LazyLayer.qml\n"
                                "depends QtQuick\n";
    // The same text must stand at the resource root and in the App folder. Both are compared with
    // the one expected string, so the two copies cannot drift apart unnoticed. The conversion to
    // std::string lets a failure print the text and its differing lines.
    EXPECT_EQ(resource(":/qmldir").toStdString(), expected.toStdString());
    EXPECT_EQ(resource(":/App/qmldir").toStdString(), expected.toStdString());
    // The comparison above proves only what the definition says, not that the documents it names
    // are there. These eight are a sample from the root, UI, UI/Controls and UI/Fonts, and EXPECT
    // lets one run report all that are missing.
    for (const char* document : {":/Main.qml", ":/UI/Colors.qml", ":/UI/MessageWindow.qml", ":/UI/SelectRootWindow.qml",
                                 ":/UI/Controls/MonserratText.qml", ":/UI/Controls/DmsansText.qml",
                                 ":/UI/Controls/ManropeText.qml", ":/UI/Fonts/IconText.qml"})
        EXPECT_TRUE(QFile::exists(document)) << document;
}

// A document finds its neighbours through the definition in its own folder, apart from any module
// import. Each folder listed here must therefore redirect to the resource root as the module does,
// or the same document could be reached under two different locations.
TEST(Resources, FolderDefinitionsPreferTheResources) {
    // The folder replaces %1, so "UI/Pages" is read from :/UI/Pages/qmldir. The whole content must
    // be the single line with its newline: a type entry added to one of these files fails the
    // comparison, and so does a missing file, which reads as empty.
    for (const char* folder : {"UI", "UI/Controls", "UI/Delegates", "UI/Dialogs", "UI/Fonts", "UI/Pages",
                               "UI/Pages/Wallet", "UI/Video", "UI/Pages/Settings", "UI/Pages/Login", "UI/Shell"})
        EXPECT_EQ(resource(QStringLiteral(":/%1/qmldir").arg(folder)), "prefer :/\n") << folder;
}

// Fonts, IcoMoonSettings, UiSettings and Utils are not named in the module definition, so the
// definition test would not notice if they dropped out of the resources. They are looked for here
// by path, together with a picture and the window icon.
TEST(Resources, AssetsAndWindowIcon) {
    for (const char* path : {":/UI/Colors.qml", ":/UI/Fonts.qml", ":/UI/IcoMoonSettings.qml", ":/UI/UiSettings.qml",
                             ":/UI/Utils.qml", ":/UI/MessageWindow.qml", ":/UI/Images/bg.svg"})
        EXPECT_TRUE(QFile::exists(path)) << path;
    // The icon lies under the /images prefix with its source path kept below it, while bg.svg
    // above is found directly under :/UI/Images. The two prefixes are separate entries, so having
    // one does not imply the other.
    const QImage icon(":/images/UI/Images/tarvel_logo.png");
    // A null image stands for a missing file as well as for one that cannot be decoded. The test
    // stops here because the size and pixel checks below mean nothing without a picture.
    ASSERT_FALSE(icon.isNull());
    // The exact size matters to the next check too: in a picture 256 pixels wide and high the
    // valid coordinates run from 0 to 255, so (128, 128) is inside and close to the centre. A new
    // icon of another size needs both changed.
    EXPECT_EQ(icon.size(), QSize(256, 256));
    // Drawn, not empty: the middle differs from the corner.
    EXPECT_NE(icon.pixel(128, 128), icon.pixel(0, 0));
}

// The tutorial videos and their stills, made at build time: MP4 files
// (an "ftyp" box first) and portrait WebP stills; the close icon beside the
// theme's pictures.
TEST(Resources, TutorialVideosAndStills) {
    // Each key names a pair, for instance vpn.mp4 and vpn_preview.webp, so a new tutorial is
    // covered by adding its key here. The key is streamed into every message because the checks
    // are otherwise identical for all four.
    for (const char* key : {"vpn", "storage", "wallet", "mining"}) {
        QFile video(QStringLiteral(":/video/UI/Video/%1.mp4").arg(key));
        // ASSERT ends the whole test at the first video that will not open, since reading from a
        // closed file would only add misleading failures. The keys after it are then not checked
        // in that run.
        ASSERT_TRUE(video.open(QIODevice::ReadOnly)) << key;
        // An MP4 box starts with four bytes of length followed by four bytes of type. Reading
        // eight bytes and dropping the first four leaves the type alone, so the length of the
        // first box may vary from one build to the next without failing the test.
        EXPECT_EQ(video.read(8).mid(4), "ftyp") << key;
        // The size is that of the whole file, whatever has been read so far. The bound is a floor
        // that a bare header or an empty clip would not reach; it is not the expected size, so
        // encoding the videos anew does not call for a new number.
        EXPECT_GT(video.size(), 10000) << key;
        // Loading the still decodes it, so this also needs Qt's WebP image plugin at run time.
        // Without the plugin the image is null just as it is for a missing file, and the ASSERT
        // below fails in both cases.
        const QImage still(QStringLiteral(":/video/UI/Video/%1_preview.webp").arg(key));
        ASSERT_FALSE(still.isNull()) << key;
        // 360 by 640 is a ratio of 9 to 16, upright. A still exported on its side would be 640 by
        // 360 and fail here although it decodes well.
        EXPECT_EQ(still.size(), QSize(360, 640)) << key;
    }
    // The same three steps as for the window icon, on a smaller picture: it decodes, it is 72
    // pixels square, and its middle pixel (36, 36) differs from the corner, so a picture of one
    // flat colour does not pass.
    const QImage close(":/new_design/UI/Images/new_design/tutorial_close.png");
    ASSERT_FALSE(close.isNull());
    EXPECT_EQ(close.size(), QSize(72, 72));
    EXPECT_NE(close.pixel(36, 36), close.pixel(0, 0));
    EXPECT_TRUE(QFile::exists(":/UI/Video/tutorial_player.js"));
}

// The count and the loop work together. The count of 22 catches a translation added without its
// code, the loop catches one that is missing or misnamed, and only both passing shows that the
// folder holds exactly the listed languages.
TEST(Resources, TwentyTwoTranslations) {
    const QStringList codes = {"ar", "bn", "cs", "de", "es", "fr", "hi", "id", "it", "ja", "ko",
                               "nl", "pl", "pt", "ru", "sk", "sl", "th", "tr", "uk", "vi", "zh"};
    // Only names ending in .qm are counted, so other files in the folder do not disturb the
    // number. A folder that does not exist gives an empty list and fails the count with 0.
    const QStringList files = QDir(":/translations").entryList({"*.qm"}, QDir::Files, QDir::Name);
    EXPECT_EQ(files.size(), 22);
    for (const QString& code : codes) {
        // A fresh translator for each code, so that a failed load cannot pass the next check with
        // the language of the one before it.
        QTranslator translator;
        EXPECT_TRUE(translator.load(":/translations/Mirelk_" + code + ".qm")) << code.toStdString();
        // The language is stored inside the .qm file, so this catches a file with the right name
        // and the wrong content. It also guards against load() settling for a shorter file name
        // when the exact one is absent, as QTranslator is allowed to do.
        EXPECT_EQ(translator.language(), code) << code.toStdString();
    }
}

// Loads two documents expected to have compiled units and two expected to have none, then asks the
// recorder which of them went unanswered. The order is fixed: recorder, type registrations,
// engine, import path, components, and the questions last, because each step relies on those
// before it.
TEST(Resources, CompiledUnitsServeTheModulesDocuments) {
    // Has to come before the first component below, since a lookup made earlier leaves no trace
    // and would later read as "came compiled".
    installRecorder();
    const test_support::TempDir dir;
    // A document written at run time cannot have a unit built into the program, so it is the sure
    // example of loading from source. It lives in the temporary directory, which is declared
    // before the engine and so outlives it.
    const QString local = QString::fromStdString((dir / "Local.qml").string());
    {
        // The file lives in a block of its own so that its destructor flushes and closes it before
        // the engine reads it. Without that the engine could find an empty or partly written
        // document.
        QFile file(local);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("import QtQml\nQtObject { property int answer: 42 }\n");
    }
    // The types of the program the window's documents declare (the country
    // picker's search, the QR kit), as the start-up registers it; the singletons
    // stay unregistered, so that their documents load as plain ones.
    qmlRegisterType<CountryFilterModel>("Mirelk", 1, 0, "CountryFilterModel");
    // The QR kit's module, which the scanner page imports.
    QZXing::registerQMLTypes();
    // Made after the registrations above, which are process-wide. A component resolves its imports
    // while it loads, so a type registered later would come too late for Main.qml and leave it in
    // error.
    QQmlEngine engine;
    // The detour through UI is deliberate: it is the form a relative reference from a document in
    // that folder can take, and the compiled unit must be found for it as well as for the plain
    // qrc:/Main.qml.
    const QString viaUi = "qrc:/UI/../Main.qml";
    const QString colors = "qrc:/UI/Colors.qml";
    const QString fonts = "qrc:/UI/Fonts.qml";
    const QString file = QUrl::fromLocalFile(local).toString();
    GuiStartup::addModuleImportPath(engine);
    // Local files and resources load within the constructor, so the state can be read at once
    // without an event loop. No object is created from the component: being ready shows that the
    // document and its imports resolve, and the context properties the window would need are not
    // called for.
    for (const QString& url : {viaUi, file}) {
        QQmlComponent component(&engine, QUrl(url));
        EXPECT_TRUE(component.isReady()) << url.toStdString() << ": " << component.errorString().toStdString();
    }
    // A singleton's document is compiled when looked up, then refused as a
    // component of its own.
    for (const QString& url : {colors, fonts}) {
        // Both documents have to be asked for even though the outcome is an error, because
        // loadedFromSource() can tell something only about documents the engine has looked up.
        QQmlComponent component(&engine, QUrl(url));
        // A document that does not exist would end in an error too. That Colors.qml and Fonts.qml
        // are in the resources is checked in AssetsAndWindowIcon, so the two tests belong
        // together.
        EXPECT_TRUE(component.isError()) << url.toStdString();
    }
    // Main (reached through UI and back) and Colors came compiled; the
    // singleton source outside the module and the local file did not.
    EXPECT_FALSE(loadedFromSource(viaUi));
    // After normalising, this is the same question as the one before it, asked with the plain
    // spelling. Whichever of the two forms the engine used for its lookup, neither may have been
    // recorded.
    EXPECT_FALSE(loadedFromSource("qrc:/Main.qml"));
    EXPECT_FALSE(loadedFromSource(colors));
    // The two positive answers also prove the recorder itself. If the hook were not installed or
    // not called, the set would be empty and the three checks above would pass without showing
    // anything.
    EXPECT_TRUE(loadedFromSource(fonts));
    EXPECT_TRUE(loadedFromSource(file));
}
