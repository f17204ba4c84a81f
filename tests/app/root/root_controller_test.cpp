/*
 * Follows a TarvelController from construction to teardown: the objects and values it gives to
 * QML, the exchange of placeholders for real objects once the node is initialised, the wipe
 * marker, and the disk check that chooses the modes and the storage capacity. Most tests build a
 * ControllerRun and call waitInitialised() before they read what depends on the node. The node has
 * its own thread, so a test that reads what was written there first sends a queued call through
 * that thread. The free disk space is set through a process-wide environment variable, which has
 * to be in place before the check runs and is removed at the end of the test.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStorageInfo>
#include <QThread>

#include <gtest/gtest.h>

#include "SRC/client/client_controller.h"
#include "SRC/connector/geo_ip_database.h"
#include "SRC/vpnpage/connect_controller.h"
#include "SRC/storage/dfs_file_filter_model.h"
#include "SRC/storage/dfs_folder_model.h"
#include "SRC/client/log_model.h"
#include "SRC/wallet/notification_controller.h"
#include "SRC/connector/vpn_connector_manager_wrapper.h"
#include "SRC/wallet/wallet_ui_controller.h"
#include "chain/dag.h"
#include "dfs/dfs_controller.h"
#include "managers/ostrel_node.h"
#include "root_harness.h"
#include "support/log_capture.h"
#include "utils/logs_manager.h"
#include "utils/ostrel_settings.h"

using root_test::ControllerRun;
using root_test::spinUntil;

namespace {

const char* const kPlaceholderNames[] = {"uiController",       "walletUIController", "walletModel",
                                          "walletTxsModel",     "dfsFileFilterModel", "dfsDirFilterModel"};

} // namespace

// The log capture is declared before the run because the lines are written while the controller is
// being constructed; a capture started afterwards would miss them.
TEST(RootController, ConstructionLinesAndContextProperties) {
    test_support::LogCapture log;
    ControllerRun run;
    ASSERT_TRUE(run.applied());
    const std::string text = log.text();

    // The lines of construction, in their order.
    const std::vector<std::string> lines = {
        "Build date: 09.03", "application_dir_path: ", "Mirelk 0.5.2.5, core 0.25.0",
        "Contructor TarvelOnlineController isProfilesEmpty: true  hashExists: false"};
    // Each search starts at the place of the previous match, so a line that exists but comes too
    // early is not found. Other log lines may stand in between, and the entries are only the
    // beginnings or parts of lines.
    std::size_t at = 0;
    for (const std::string& line : lines) {
        const std::size_t found = text.find(line, at);
        ASSERT_NE(found, std::string::npos) << line;
        at = found;
    }

    // The process works inside the data directory. Other tests here depend on it when they create
    // "dfs" or "wipe" by a relative name.
    EXPECT_EQ(QDir::currentPath(), run.dataDir());
    EXPECT_TRUE(LogsManager::instance().log_file_open());
    EXPECT_EQ(LogsManager::instance().base_name(), "mirelk");

    EXPECT_EQ(run.value("filePrefix").toString(), "file://");
    EXPECT_EQ(run.value("buildDate").toString(), "09.03");
    EXPECT_EQ(run.value("tarvelVersion").toString(), "0.5.2.5");
    EXPECT_EQ(run.value("arch").toString(), QSysInfo::buildCpuArchitecture());
    EXPECT_EQ(run.value("serverIpDefault").toString(), ""); // no seed node configured
    EXPECT_FALSE(run.value("isPlayMarket").toBool());
    EXPECT_TRUE(run.value("localModeSupported").toBool());
    // The credit of the country data follows whether this binary carries it.
    EXPECT_EQ(run.value("hasGeoDatabase").toBool(), GeoIpDatabase::shipped());
    for (const char* name : {"connectController", "etUtils", "logModel", "sortFilterLogModel", "trackerHelper",
                             "keyChain"})
        EXPECT_NE(run.object(name), nullptr) << name;
    EXPECT_EQ(run.object("connectController"), run.controller().connectController());
    // The engine is the parent, so this object is deleted with the engine, unlike the VPN
    // connector, whose parent is the controller.
    EXPECT_EQ(run.object("connectController")->parent(), &run.engine());
    EXPECT_TRUE(run.controller().connectController()->signUpStage());

    auto* proxy = qobject_cast<QSortFilterProxyModel*>(run.object("sortFilterLogModel"));
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(proxy->sourceModel(), run.object("logModel"));
    // The number has to agree with the log model's own roles: 260 is Qt::UserRole (256) plus 4,
    // and the last check of this block ties it to the name "text_log". Inserting a role before it
    // in the model would make the filter search another column.
    EXPECT_EQ(proxy->filterRole(), 260);
    EXPECT_EQ(proxy->filterCaseSensitivity(), Qt::CaseInsensitive);
    EXPECT_EQ(proxy->sourceModel()->roleNames().value(260), "text_log");

    // The node exists and runs on a thread of its own.
    ASSERT_NE(run.controller().node(), nullptr);
    EXPECT_NE(run.controller().node()->thread(), QThread::currentThread());
    EXPECT_TRUE(run.waitInitialised());
}

// Takes the same context names twice, before and after waitInitialised(). QML may bind to them
// from the start, so they must hold usable objects before there is a node, and the old objects
// must survive until the names have been bound anew.
TEST(RootController, PlaceholdersThenRealObjectsThenPlaceholdersGone) {
    ControllerRun run;
    // Before the node is initialised: the placeholders, no node in them.
    auto* placeholderUi = qobject_cast<ClientController*>(run.object("uiController"));
    auto* placeholderWallet = qobject_cast<WalletUIController*>(run.object("walletUIController"));
    auto* placeholderDfs = qobject_cast<DfsFileFilterModel*>(run.object("dfsFileFilterModel"));
    ASSERT_NE(placeholderUi, nullptr);
    ASSERT_NE(placeholderWallet, nullptr);
    ASSERT_NE(placeholderDfs, nullptr);
    EXPECT_EQ(placeholderUi->node(), nullptr);
    EXPECT_EQ(placeholderDfs->node(), nullptr);
    EXPECT_EQ(placeholderDfs->mode(), 0);
    // A single placeholder serves both names. After the exchange they are two models, told apart
    // by their mode, 0 for files and 1 for folders.
    EXPECT_EQ(run.object("dfsDirFilterModel"), placeholderDfs);
    EXPECT_EQ(run.object("walletModel"), placeholderWallet->wallets());
    EXPECT_EQ(run.object("walletTxsModel"), placeholderWallet->txs());
    // Not every name has a placeholder: this one stays null until the node is up. The controller's
    // own accessors below also answer null and do not hand out the placeholder that QML sees.
    EXPECT_EQ(run.object("notificationController"), nullptr);
    EXPECT_EQ(run.controller().uiController(), nullptr);
    EXPECT_EQ(run.controller().vpnConnector(), nullptr);

    // QPointer turns null when its object is deleted, which lets the end of the test see the
    // deletion. The raw pointers must not be used once the event loop has run.
    QPointer<QObject> oldUi(placeholderUi), oldWallet(placeholderWallet), oldDfs(placeholderDfs);
    QSignalSpy rebound(placeholderUi, &QObject::destroyed);
    ASSERT_TRUE(run.waitInitialised());

    // Rebound to the real objects, which have the node.
    OstrelNode* node = run.controller().node();
    auto* ui = qobject_cast<ClientController*>(run.object("uiController"));
    ASSERT_NE(ui, nullptr);
    EXPECT_NE(ui, oldUi.data());
    EXPECT_EQ(ui->node(), node);
    auto* files = qobject_cast<DfsFileFilterModel*>(run.object("dfsFileFilterModel"));
    auto* folders = qobject_cast<DfsFileFilterModel*>(run.object("dfsDirFilterModel"));
    ASSERT_TRUE(files && folders);
    EXPECT_EQ(files->mode(), 0);
    EXPECT_EQ(folders->mode(), 1);
    EXPECT_EQ(files->node(), node);
    auto* wallet = qobject_cast<WalletUIController*>(run.object("walletUIController"));
    ASSERT_NE(wallet, nullptr);
    EXPECT_EQ(wallet->node(), node);
    EXPECT_EQ(run.object("walletModel"), wallet->wallets());
    EXPECT_EQ(run.object("walletTxsModel"), wallet->txs());
    EXPECT_NE(qobject_cast<DfsFolderModel*>(run.object("dfsFolderModel")), nullptr);
    EXPECT_NE(qobject_cast<NotificationController*>(run.object("notificationController")), nullptr);
    EXPECT_EQ(run.object("welcomePage"), ui->welcomePage());
    EXPECT_EQ(run.value("dfsFolderName").toString(), "dfs");
    EXPECT_FALSE(run.value("isWiped").toBool());
    EXPECT_EQ(run.controller().connectController()->node(), node);
    ASSERT_NE(run.controller().vpnConnector(), nullptr);
    EXPECT_EQ(run.controller().vpnConnector()->parent(), &run.controller());

    // Deleted only afterwards, by deferred deletion.
    EXPECT_TRUE(spinUntil([&] { return oldUi.isNull() && oldWallet.isNull() && oldDfs.isNull(); }));
    EXPECT_EQ(rebound.count(), 1);
}

// The function given to ControllerRun prepares the directory with a marker and a stray file. After
// the start both must be gone, the marker included, or each later start would wipe again.
TEST(RootController, WipeMarkerAtStart) {
    ControllerRun run([] {
        QFile marker("wipe");
        // ASSERT inside the function leaves only that function. The test is marked as failed but
        // goes on with the checks below.
        ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
        marker.close();
        QFile data("leftover.db");
        ASSERT_TRUE(data.open(QIODevice::WriteOnly));
        data.write("x");
    });
    EXPECT_FALSE(QFileInfo::exists(run.dataDir() + "/wipe"));
    EXPECT_FALSE(QFileInfo::exists(run.dataDir() + "/leftover.db"));
    const QSettings settings;
    EXPECT_FALSE(settings.contains("dataRootPath"));
    EXPECT_FALSE(settings.contains("dataRootPromptShown"));
    EXPECT_EQ(QDir::currentPath(), run.dataDir());
    EXPECT_TRUE(run.waitInitialised());
}

// The parameter is the flag handed to setNeedWipe(), and also the expected presence of the marker,
// so the case with false proves that an ordinary exit leaves none.
class WipeAtExit : public ::testing::TestWithParam<bool> {};

TEST_P(WipeAtExit, MarkerOnlyWhenAsked) {
    ControllerRun run;
    ASSERT_TRUE(run.waitInitialised());
    run.controller().uiController()->setNeedWipe(GetParam());
    const QString marker = run.dataDir() + "/wipe";
    // The marker is looked for only after the teardown, and its path is put together beforehand
    // while the run is still whole.
    run.destroy();
    EXPECT_EQ(QFileInfo::exists(marker), GetParam());
    if (GetParam()) {
        // The file's existence is the whole message. WipeMarkerAtStart likewise prepares its
        // marker without writing anything into it.
        EXPECT_EQ(QFileInfo(marker).size(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(RootController, WipeAtExit, ::testing::Bool());

TEST(RootController, FixedAnswers) {
    ControllerRun run;
    TarvelController& c = run.controller();
    EXPECT_EQ(static_cast<int>(c.getNetworkProtocol()), 2);
    EXPECT_EQ(c.statusHeight(), 0);
    EXPECT_FALSE(c.isBatteryOptimized());
    EXPECT_DOUBLE_EQ(c.property("fullDagModeMinSize").toDouble(), 15.5);
    EXPECT_FALSE(c.isBiometricAvailable());
    EXPECT_FALSE(c.isAvailbaleFullMode()); // before the disk check

    QSignalSpy close(&c, &TarvelController::closeRequested);
    // Every request emits the signal, repeated ones included. The main actor below differs:
    // setting the same value again stays silent, so two calls give one signal.
    c.requestClose();
    c.requestClose();
    EXPECT_EQ(close.count(), 2);

    QSignalSpy actor(&c, &TarvelController::mainActorChanged);
    c.setMainActor("a");
    c.setMainActor("a");
    EXPECT_EQ(actor.count(), 1);
    EXPECT_EQ(c.mainActor(), "a");

    EXPECT_FALSE(c.isConverted());
    ASSERT_TRUE(QDir().mkpath("dfs"));
    QFile converted("dfs/.converted");
    ASSERT_TRUE(converted.open(QIODevice::WriteOnly));
    converted.close();
    // The answer changes from false to true without a new controller, so the marker has to be
    // looked up at each call and not remembered from the start.
    EXPECT_TRUE(c.isConverted());

    QSignalSpy biometric(&c, &TarvelController::biometricAuth);
    c.verifyWithBiometric("why");
    // The signal may come during the call or later from the event loop. The wait runs only if
    // nothing has arrived yet; waiting after it had already come would use up the two seconds and
    // fail.
    EXPECT_TRUE(biometric.count() == 1 || biometric.wait(2000));
    ASSERT_EQ(biometric.count(), 1);
    EXPECT_FALSE(biometric.at(0).at(0).toBool());
    EXPECT_TRUE(run.waitInitialised());
}

// A controller asks the data directory it was made in, whatever the current
// directory is later. The process has one node, so the second controller is
// one made where no data directory could be applied: it has none.
TEST(RootController, ConversionMarkerOfTheControllersOwnDataDirectory) {
    // Creates the marker in the given data directory. The folder is made first, since opening a
    // file does not create its parents; the file is closed on return.
    const auto mark = [](const QString& dataDir) {
        QFile file(dataDir + "/dfs/.converted");
        return QDir().mkpath(dataDir + "/dfs") && file.open(QIODevice::WriteOnly);
    };
    ControllerRun first;
    ASSERT_TRUE(first.applied());
    // The node opens its files in the data directory the process entered, on
    // its own thread: it is up before the case moves the process elsewhere.
    // Once up it has converted its store and left the marker, which goes for
    // the checks below.
    ASSERT_TRUE(first.waitInitialised());
    EXPECT_TRUE(first.controller().isConverted());
    ASSERT_TRUE(QFile::remove(first.dataDir() + "/dfs/.converted"));
    EXPECT_FALSE(first.controller().isConverted());

    const test_support::TempDir elsewhere;
    // The order of these declarations matters at the end: locals go in reverse, so the second
    // controller and its engine are gone and the guard has been released before the temporary
    // directory is removed.
    const test_support::CurrentDirGuard moved(elsewhere.path());
    const QString secondDir = QDir::currentPath();
    QQmlEngine secondEngine;
    TarvelController second(&secondEngine, false);
    EXPECT_EQ(second.node(), nullptr);

    ASSERT_TRUE(mark(secondDir));
    // The current directory is now the second one and holds a marker, yet the first controller
    // must still say no. The lines below swap the marker over to the first directory, and both
    // answers have to turn round.
    EXPECT_FALSE(first.controller().isConverted());
    EXPECT_TRUE(second.isConverted());
    ASSERT_TRUE(QFile::remove(secondDir + "/dfs/.converted"));
    ASSERT_TRUE(mark(first.dataDir()));
    EXPECT_TRUE(first.controller().isConverted());
    EXPECT_FALSE(second.isConverted());
}

// --- Disk check ---------------------------------------------------------------

struct DiskCase {
    // Free space in units of 1073741824 bytes, turned into a byte count for the environment
    // variable.
    double gb;
    // The expected text of availableGB, with two decimals; the test name is built from it too.
    const char* text;
    bool fullModePossible;
    // True where the check must warn and switch both modes to light. In the cases below it is the
    // opposite of fullModePossible, and 15.5 itself still counts as enough.
    bool light;
};

class DiskCheck : public ::testing::TestWithParam<DiskCase> {};

TEST_P(DiskCheck, ModesAndProperties) {
    const DiskCase c = GetParam();
    // The fraction is cut off: 12.3 gives 13207024435 bytes. The boundary case loses nothing, as
    // 15.5 is exactly 16642998272 bytes, so it does not slip below the limit by rounding.
    const qint64 bytes = static_cast<qint64>(c.gb * 1073741824.0);
    ::setenv("MIRELK_AVAILABLE_DISK_BYTES", QByteArray::number(bytes).constData(), 1);
    ControllerRun run;
    // Both spies are set before the wait, so that they see the first check, which is part of the
    // initialisation.
    QSignalSpy full(&run.controller(), &TarvelController::isAvailbaleFullModeChanged);
    QSignalSpy gb(&run.controller(), &TarvelController::availableGBChanged);
    std::string text;
    {
        test_support::LogCapture log;
        ASSERT_TRUE(run.waitInitialised());
        text = log.text();
    }
    EXPECT_EQ(run.controller().availableGB(), c.text);
    EXPECT_EQ(run.controller().isAvailbaleFullMode(), c.fullModePossible);
    // One signal for each check, whether or not the value changed: at 12.3 the answer is false
    // before and after, and the signal is still expected.
    EXPECT_EQ(full.count(), 1);
    EXPECT_EQ(gb.count(), 1);
    const bool warned = text.find("[Info] ") != std::string::npos &&
                        text.find("Warning: available only") != std::string::npos;
    EXPECT_EQ(warned, c.light);

    // The node thread writes the modes; wait for its turn to have run.
    OstrelNode* node = run.controller().node();
    bool passed = false;
    // Calls queued to one thread run in the order they were posted, so once this one has run, the
    // mode changes queued before it are done and can be read.
    QMetaObject::invokeMethod(node, [&] { passed = true; }, Qt::QueuedConnection);
    ASSERT_TRUE(spinUntil([&] { return passed; }));
    const OstrelSettings settings = Utils::load_settings();
    if (c.light) {
        EXPECT_EQ(settings.dag_mode, DagMode::Light);
        EXPECT_EQ(settings.dfs_mode, DfsMode::Light);
        EXPECT_EQ(node->dag()->mode(), DagMode::Light);
    }
    // Above the bound nothing is switched: no warning (checked above); both
    // modes stay what the node and the file store start with.

    // availableFullModeInit repeats the check alone. The file store starts
    // light; put it in full mode first so the check's own switch shows.
    DfsController* dfs = node->dfs_controller();
    ASSERT_NE(dfs, nullptr);
    passed = false;
    // The mode is set on the node's thread, where the store belongs, and the flag follows it in
    // the same call, so the wait below ends only after the change.
    QMetaObject::invokeMethod(node, [&] { dfs->set_mode(DfsMode::Full); passed = true; }, Qt::QueuedConnection);
    ASSERT_TRUE(spinUntil([&] { return passed; }));
    run.controller().availableFullModeInit();
    EXPECT_EQ(full.count(), 2);
    EXPECT_EQ(gb.count(), 2);
    passed = false;
    QMetaObject::invokeMethod(node, [&] { passed = true; }, Qt::QueuedConnection);
    ASSERT_TRUE(spinUntil([&] { return passed; }));
    // Starting from full, 12.3 GB must bring the store back to light, while 20 GB must leave it as
    // it was. The stored settings have to agree with the running store in both cases.
    EXPECT_EQ(dfs->mode(), c.light ? DfsMode::Light : DfsMode::Full);
    EXPECT_EQ(Utils::load_settings().dfs_mode, c.light ? DfsMode::Light : DfsMode::Full);
    ::unsetenv("MIRELK_AVAILABLE_DISK_BYTES");
}

INSTANTIATE_TEST_SUITE_P(RootController, DiskCheck,
                         ::testing::Values(DiskCase{12.3, "12.30", false, true}, DiskCase{15.5, "15.50", true, false},
                                           DiskCase{20.0, "20.00", true, false},
                                           DiskCase{40.0, "40.00", true, false}),
                         [](const ::testing::TestParamInfo<DiskCase>& disk) {
                             // Test names may hold only letters, digits and underscores, so
                             // "12.30" becomes "12_30GB".
                             std::string name = std::string(disk.param.text) + "GB";
                             for (char& ch : name)
                                 if (ch == '.') ch = '_';
                             return name;
                         });

// The storage page's capacity: the free space plus what the store holds, in
// whole GB, in both file models, at the set-up and at every disk check.
TEST(RootController, DiskChecksPublishTheStorageCapacity) {
    ::setenv("MIRELK_AVAILABLE_DISK_BYTES", QByteArray::number(qint64(100) * 1073741824).constData(), 1);
    ControllerRun run;
    ASSERT_TRUE(run.waitInitialised());
    DfsFileFilterModel* files = run.controller().dfsFileFilterModel();
    DfsFileFilterModel* dirs = run.controller().dfsDirFilterModel();
    ASSERT_TRUE(files && dirs);
    EXPECT_EQ(files->maxSpace(), 100);
    EXPECT_EQ(dirs->maxSpace(), 100);
    // 20.7 GB free and 2.5 GB stored: 23.
    files->setUsedSpace(2.5);
    ::setenv("MIRELK_AVAILABLE_DISK_BYTES", QByteArray::number(qint64(20.7 * 1073741824.0)).constData(), 1);
    QSignalSpy changed(dirs, &DfsFileFilterModel::maxSpaceChanged);
    run.controller().availableFullModeInit();
    // The sum is made before the fraction is dropped: 20.7 + 2.5 = 23.2, so 23, where cutting each
    // part first would give 22. The used space was set on the file model alone, yet the folder
    // model must get the same total.
    EXPECT_EQ(files->maxSpace(), 23);
    EXPECT_EQ(dirs->maxSpace(), 23);
    EXPECT_EQ(changed.count(), 1);
    ::unsetenv("MIRELK_AVAILABLE_DISK_BYTES");
}

TEST(RootController, DiskCheckMeasuresTheDataDirectory) {
    ::unsetenv("MIRELK_AVAILABLE_DISK_BYTES");
    ControllerRun run;
    const QStorageInfo volume(run.dataDir());
    const double expected = static_cast<double>(volume.bytesAvailable()) / 1073741824.0;
    // The two readings are taken one after the other on a live disk, and other programs may write
    // in between, hence the tolerance of half a GB.
    EXPECT_NEAR(static_cast<double>(TarvelController::dataDirAvailableBytes()) / 1073741824.0, expected, 0.5);
    EXPECT_TRUE(run.waitInitialised());
}

// With false for the data directory the controller must still be usable without a node: it logs a
// critical line and fills the names QML binds to.
TEST(RootController, NoDataDirectoryNoNode) {
    QQmlEngine engine;
    test_support::LogCapture log;
    TarvelController controller(&engine, false);
    EXPECT_EQ(controller.node(), nullptr);
    EXPECT_NE(log.text().find("[Critical] "), std::string::npos);
    EXPECT_NE(log.text().find("the node is not started"), std::string::npos);
    // QML still finds the objects it binds to.
    EXPECT_NE(engine.rootContext()->contextProperty("uiController").value<QObject*>(), nullptr);
    // No expectation follows; the point is that a disk check without a node returns normally.
    controller.availableFullModeInit();
}
