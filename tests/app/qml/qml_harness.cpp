/*
 * Builds the surroundings the QML documents expect: mocks, a few real models and plain values go
 * into the engine's root context under the names the documents look up. Qt Quick Test calls
 * applicationAvailable once the application exists, qmlEngineAvailable once an engine does, and
 * cleanupTestCase at the end; in between, the cases call the other methods through the context
 * name "harness". The mocks and models belong to the engine and are only pointed to from here,
 * while the clock, the real client controller, the message capture and the HTTP server are owned
 * here and made on demand. The drift methods compare the mocks with the real classes or with a
 * real window.
 */
#include "qml_harness.h"

#include "harness_country_model.h"
#include "manual_clock.h"
#include "mock_drift.h"
#include "scripted_camera_permission.h"

#include <QCoreApplication>
#include <QDir>
#include <QBuffer>
#include <QClipboard>
#include <QDesktopServices>
#include <QDropEvent>
#include <QEventLoop>
#include <QImage>
#include <QTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QUrl>
#include <QVariantMap>
#include <QAudioDevice>
#include <QCameraDevice>
#include <QMediaDevices>
#include <QVideoSink>

#include "SRC/TarvelController.h"
#include "SRC/app_identity.h"
#include "SRC/client/client_controller.h"
#include "SRC/vpnpage/connect_controller.h"
#include "SRC/storage/dfs_file_filter_model.h"
#include "SRC/storage/dfs_folder_model.h"
#include "SRC/etutils.h"
#include "SRC/platform/keychainclass.h"
#include "SRC/client/log_filter_model.h"
#include "SRC/client/log_model.h"
#include "SRC/qr/qr_share.h"
#include "SRC/qr/svg_image_provider.h"
#include "SRC/wallet/wallet_ui_controller.h"
#include "SRC/wallet/wallet_uri_parser.h"
#include "SRC/client/welcome_page.h"
#include "SRC/client/gui_startup.h"
#include "SRC/platform/screenbrightness.h"
#include "SRC/platform/tarvel_file_picker.h"
#include "SRC/client/tracker_helper.h"
#include "SRC/platform/window_agent.h"
#include "support/http_test_server.h"
#include "support/qml_stand_ins.h"
#include "support/qr_decode.h"
#include "support/qr_frames.h"
#include "support/qt_message_capture.h"
#include "utils/logs_manager.h"
#include "utils/variant_model.h"

namespace {

// The slash at the end is needed, as createMock appends a bare file name.
const QString kMocks = QString(MIRELK_QML_TEST_DIR) + "/mocks/";

// The main window's plain members and what they hold in a desktop window
// that has finished its onboarding.
QVariantMap windowMembers() {
    // The list serves two ends: qmlEngineAvailable publishes the values, and windowDrift looks for
    // the same names in the real window. A name added here is therefore demanded of that window
    // too.
    return {
        {"isMobile", false},
        {"isDesktop", true},
        {"sellected_window", 0},
        {"onboarding_current_page", 0},
        {"safeAreaMarginTop", 0.0},
        {"securityState", false},
        {"vpn_client_mode", true},
        {"visibleTutorial", false},
        {"isOnboardingState", false},
        {"canScanQr", false},
    };
}

// The values the start-up publishes beside the window (the root
// controller's context properties), as it publishes them on this platform.
QVariantMap startupValues() {
    // Kept apart from windowMembers because windowDrift must not look for these in the window.
    return {
        {"isSoftwareRendering", false},
        {"localModeSupported", true},
        {"tarvelVersion", "0.5.2.5"},
        {"arch", "x86_64"},
        {"isPlayMarket", false},
        {"isTablet", false},
    };
}

// The object of that name in any document the window shows (its own and
// the pages it hosts); null if none.
QObject* namedInWindow(QObject* window, const QString& name) {
    // The window's own ids come first, then those of the documents in its item tree, level by
    // level. The first match wins, so of two pages using one id the page nearer the window's root
    // is taken.
    if (QQmlContext* context = qmlContext(window))
        if (QObject* named = context->objectForName(name)) return named;
    auto* quickWindow = qobject_cast<QQuickWindow*>(window);
    if (!quickWindow) return nullptr;
    QList<QQuickItem*> queue{quickWindow->contentItem()};
    while (!queue.isEmpty()) {
        QQuickItem* item = queue.takeFirst();
        if (QQmlContext* context = qmlContext(item))
            if (QObject* named = context->objectForName(name)) return named;
        queue << item->childItems();
    }
    return nullptr;
}

// The real class behind each controller's context name.
const QMetaObject* realClassOf(const QString& contextName) {
    // "root" and "appSettings" have no entry: windowDrift compares those two with a real window
    // instead. The two filter names share one class, as they share one mock document.
    static const std::map<QString, const QMetaObject*> classes = {
        {"tarvelController", &TarvelController::staticMetaObject},
        {"uiController", &ClientController::staticMetaObject},
        {"connectController", &ConnectController::staticMetaObject},
        {"etUtils", &EtUtils::staticMetaObject},
        {"keyChain", &KeyChainClass::staticMetaObject},
        {"walletUIController", &WalletUIController::staticMetaObject},
        {"dfsFileFilterModel", &DfsFileFilterModel::staticMetaObject},
        {"dfsDirFilterModel", &DfsFileFilterModel::staticMetaObject},
        {"dfsFolderModel", &DfsFolderModel::staticMetaObject},
        {"welcomePage", &WelcomePage::staticMetaObject},
        {"trackerHelper", &TrackerHelper::staticMetaObject},
        {"filePicker", &TarvelFilePicker::staticMetaObject},
    };
    const auto it = classes.find(contextName);
    return it == classes.end() ? nullptr : it->second;
}

} // namespace

QmlHarness::QmlHarness() = default;

QmlHarness::~QmlHarness() {
    // cleanupTestCase has usually done part of this already. The null checks and resets let the
    // steps run a second time without effect.
    useManualClock(false);
    // Its translation goes with it.
    if (m_realClient) m_realClient->changeTranslation(QStringLiteral("en"));
    m_realClient.reset();
    if (m_translator) QCoreApplication::removeTranslator(m_translator.get());
    // These handlers were registered with this object as their receiver, so they end with it.
    for (const char* scheme : {"http", "https", "file"}) QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    unsetLinkHandlers();
}

// The payment-link parser goes with the engine: its handlers go first.
void QmlHarness::unsetLinkHandlers() {
    for (const char* scheme : {"kelt", "mirelk"}) QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void QmlHarness::applicationAvailable() {
    // The store the program's settings objects use.
    QCoreApplication::setApplicationName(AppIdentity::kGuiApplication);
    // Both names choose the store of a QSettings made without arguments, so they must be set
    // before the first one. The settings methods below reach the program's store in just that way.
    QCoreApplication::setOrganizationName(AppIdentity::kOrganization);
    GuiStartup::registerTypes();
    // Nothing a test opens leaves the process.
    for (const char* scheme : {"http", "https", "file"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "openUrl");
}

// QDesktopServices calls this by the name given as text in applicationAvailable, so renaming it
// means changing that text as well. The link is only noted down.
void QmlHarness::openUrl(const QUrl& url) { m_openedUrls << url.toString(); }

// A mock that does not load ends the whole program with the component's errors, so callers use the
// result without a null check.
QObject* QmlHarness::createMock(QQmlEngine* engine, const QString& file) {
    QQmlComponent component(engine, QUrl::fromLocalFile(kMocks + file));
    QObject* mock = component.create();
    if (!mock) qFatal("mock %s: %s", qPrintable(file), qPrintable(component.errorString()));
    // The object create() returns belongs to the caller. With the engine as its parent it goes
    // when the engine goes, and the JavaScript collector leaves it alone until then.
    mock->setParent(engine);
    return mock;
}

// The order matters. Import paths and the interceptor come first, since createMock already loads
// documents through the engine. The window's parts come last, since they are read from the window
// mock.
void QmlHarness::qmlEngineAvailable(QQmlEngine* engine) {
    GuiStartup::addModuleImportPath(*engine);
    QWK::registerTypes(engine);
    if (qEnvironmentVariableIsSet("MIRELK_QML_STAND_INS")) {
        m_standIns = std::make_unique<test_support::QmlStandIns>(QString(MIRELK_QML_TEST_DIR) + "/standins");
        // The engine keeps only a pointer to the interceptor, so m_standIns has to hold it while
        // documents load. Without the environment variable it stays null and leaveAlone answers
        // false.
        engine->addUrlInterceptor(m_standIns.get());
    }
    // Qt Multimedia warns once per process when it finds no sound server;
    // asked here, before any case, the scanner's cases do not see it.
    QMediaDevices::videoInputs();
    QMediaDevices::audioOutputs();
    // The same for its first conversion of a frame (no GPU here).
    test_support::frameOf(QImage(16, 16, QImage::Format_RGB32), QVideoFrameFormat::Format_NV12).toImage();
    m_context = engine->rootContext();
    m_countryModel = new HarnessCountryModel(engine);
    // Made apart from the other mocks because its countryModel has to be filled in before
    // documents can see it.
    QObject* connect = createMock(engine, "MockConnectController.qml");
    connect->setProperty("countryModel", QVariant::fromValue<QObject*>(m_countryModel));

    m_context->setContextProperty("harness", this);
    m_mocks["connectController"] = connect;
    // The assignment inside the call also records the mock under its context name, which is the
    // key mockDrift and mockedControllers use. The lines below follow the same pattern.
    m_context->setContextProperty("tarvelController", m_mocks["tarvelController"] = createMock(engine, "MockTarvelController.qml"));
    m_context->setContextProperty("connectController", connect);
    m_context->setContextProperty("etUtils", m_mocks["etUtils"] = createMock(engine, "MockEtUtils.qml"));
    m_context->setContextProperty("uiController", m_mocks["uiController"] = createMock(engine, "MockUiController.qml"));
    m_context->setContextProperty("appSettings", m_mocks["appSettings"] = createMock(engine, "MockAppSettings.qml"));
    m_context->setContextProperty("keyChain", m_mocks["keyChain"] = createMock(engine, "MockKeyChain.qml"));
    m_context->setContextProperty("walletUIController", m_mocks["walletUIController"] = createMock(engine, "MockWalletUIController.qml"));
    m_context->setContextProperty("dfsFileFilterModel", m_mocks["dfsFileFilterModel"] = createMock(engine, "MockDfsFileFilterModel.qml"));
    // A second object from the same document, so that what a case does to the folder filter does
    // not show in the file filter.
    m_context->setContextProperty("dfsDirFilterModel", m_mocks["dfsDirFilterModel"] = createMock(engine, "MockDfsFileFilterModel.qml"));
    m_context->setContextProperty("dfsFolderModel", m_mocks["dfsFolderModel"] = createMock(engine, "MockDfsFolderModel.qml"));
    m_context->setContextProperty("welcomePage", m_mocks["welcomePage"] = createMock(engine, "MockWelcomePage.qml"));
    m_context->setContextProperty("trackerHelper", m_mocks["trackerHelper"] = createMock(engine, "MockTrackerHelper.qml"));
    m_context->setContextProperty("filePicker", m_mocks["filePicker"] = createMock(engine, "MockFilePicker.qml"));
    // The wallet's two models are real, with the controller's roles; tests
    // fill them. The payment-link parser is real and takes the links the
    // documents open (Qt.openUrlExternally).
    m_notificationModel = new VariantModel(
        engine, {"type", "sender", "receiver", "date", "time", "amount", "is_today", "time_date"});
    m_context->setContextProperty("notificationController", m_notificationModel);
    m_context->setContextProperty("walletModel", new VariantModel(engine, {"wallet_id", "balance", "name", "status"}));
    m_context->setContextProperty("walletTxsModel",
                                  new VariantModel(engine, {"wallet", "dateTx", "participant", "amount", "is_deposit",
                                                            "token", "typeTx", "hash", "section", "statusTx"}));
    auto camera = std::make_unique<ScriptedCameraPermission>();
    // The plain pointer is taken before the move below leaves `camera` empty. The permission then
    // belongs to the link parser, and the camera methods steer it through this pointer.
    m_camera = camera.get();
    auto* uriParser = new WalletUriParser(engine, std::move(camera));
    uriParser->installUrlHandlers();
    m_context->setContextProperty("walletUriParser", uriParser);
    // The QR codes' pictures, as the program serves them.
    engine->addImageProvider(QStringLiteral("qr"), new SvgImageProvider);
    // The sharing service is real, its card in a private folder of the run.
    m_shareFolder = std::make_unique<QTemporaryDir>();
    // qrSharePath gives an empty path unless m_shareFolder is valid, so the folder has to be made
    // before this.
    m_context->setContextProperty("qrShare", new QrShare(PrivateTempFolder(qrSharePath()), engine));
    // The log page's model and search are real; they follow the log file the
    // logger writes in the program's data folder (main.cpp).
    auto* logModel = new LogModel(engine);
    m_context->setContextProperty("logModel", logModel);
    m_context->setContextProperty("sortFilterLogModel", logModel->createFilterModel(engine));
    // The real one: on this platform it only keeps whether a code is presented.
    m_context->setContextProperty("screenBrightness", new ScreenBrightness(engine));
    // A window other than the main one (the second-instance message window)
    // has none of the main window's members.
    if (qEnvironmentVariableIsSet("MIRELK_QML_BARE_WINDOW")) return;
    // A run with a bare window has returned by now: m_mocks then holds no "root", and windowDrift
    // answers "no window mocks".
    m_context->setContextProperty("root", createMock(engine, "MockWindowObjects.qml"));
    QObject* root = m_context->contextProperty("root").value<QObject*>();
    m_mocks["root"] = root;
    // Documents name these parts without a prefix, so each is published beside "root" as well;
    // both ways lead to the same object.
    for (const char* name : {"notificationToolTip", "tarvelHeader", "loader_Item", "loginPage", "dfsPage", "logPage",
                             "logExportPage", "settingsWindow", "warningMessageBox", "exportDialog",
                             "exportMobileDialog"})
        m_context->setContextProperty(name, root->property(name));
    m_context->setContextProperty("vpnFilterCatalog", root->property("vpnFilterCatalog"));
    QVariantMap members = windowMembers();
    // Should a name ever stand in both maps, the start-up value would win.
    members.insert(startupValues());
    for (auto it = members.begin(); it != members.end(); ++it) m_context->setContextProperty(it.key(), it.value());
}

// Bindings that use the name are evaluated again. The value stays until it is set anew, so a case
// that changes one puts it back for the next. Before an engine exists the call does nothing.
void QmlHarness::setWindowMember(const QString& name, const QVariant& value) {
    if (m_context) m_context->setContextProperty(name, value);
}

QObject* QmlHarness::countryModel() const { return m_countryModel; }

// Made on the first call; later calls give the same object until cleanupTestCase or the destructor
// drops it.
QObject* QmlHarness::realClientController() {
    if (!m_realClient) {
        m_realClient = std::make_unique<ClientController>();
        // The harness keeps it; the QML engine must not collect it.
        QQmlEngine::setObjectOwnership(m_realClient.get(), QQmlEngine::CppOwnership);
    }
    return m_realClient.get();
}

QObject* QmlHarness::notificationModel() const { return m_notificationModel; }

// Gives bare names in name order. A folder that does not exist gives an empty list, just as an
// empty one does.
QStringList QmlHarness::resourceFiles(const QString& folder) const {
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

bool QmlHarness::useTranslation(const QString& qmFile) {
    // The old translation goes before the new one is tried, so after a failed load none from the
    // harness is installed. An empty file name only removes the old one.
    if (m_translator) QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
    if (qmFile.isEmpty()) return true;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(qmFile)) return false;
    QCoreApplication::installTranslator(translator.get());
    m_translator = std::move(translator);
    return true;
}

QString QmlHarness::clipboardText() const { return QGuiApplication::clipboard()->text(); }

void QmlHarness::setClipboardText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

void QmlHarness::captureMessages() {
    // Ends the old capture first. The assignment alone would build the new one while the old still
    // existed.
    m_capture.reset();
    m_capture = std::make_unique<test_support::QtMessageCapture>();
}

// Without a running capture the list is empty, the same as when nothing was logged.
QStringList QmlHarness::capturedMessages() const {
    QStringList texts;
    if (m_capture)
        for (const auto& message : m_capture->messages()) texts << QString::fromStdString(message.text);
    return texts;
}

void QmlHarness::stopCapture() { m_capture.reset(); }

// Looks among the ids of the document that created the item, not in the item's children. A null
// item, or one made without QML, gives null.
QObject* QmlHarness::objectById(QObject* item, const QString& id) const {
    QQmlContext* context = item ? qmlContext(item) : nullptr;
    return context ? context->objectForName(id) : nullptr;
}

// Made beside the program if it is not there yet. Files from earlier runs stay, unlike in
// freshFolder.
QString QmlHarness::outputFolder() const {
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/qml_output");
    QDir().mkpath(folder);
    return folder;
}

QString QmlHarness::freshFolder(const QString& name) {
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9]+$"));
    // The folder is emptied below, so the name is checked first: "case1" leads to fresh/case1,
    // while "../x" or an empty name returns an empty string.
    if (!m_shareFolder || !m_shareFolder->isValid() || !plain.match(name).hasMatch()) return {};
    const QString folder = m_shareFolder->filePath(QStringLiteral("fresh/") + name);
    // Removes what an earlier call with the same name left, so the caller starts with an empty
    // folder.
    QDir(folder).removeRecursively();
    return QDir().mkpath(folder) ? folder : QString();
}

bool QmlHarness::writeFreshFile(const QString& path, const QString& text) {
    if (!m_shareFolder || !m_shareFolder->isValid()) return false;
    const QString root = m_shareFolder->filePath(QStringLiteral("fresh")) + QLatin1Char('/');
    // Resolves ".." before the prefix is compared: fresh/a/../../b.txt becomes b.txt beside
    // "fresh" and is refused. The slash at the end of `root` keeps out a neighbour such as
    // "fresh2".
    const QString clean = QDir::cleanPath(path);
    if (!clean.startsWith(root)) return false;
    if (!QDir().mkpath(QFileInfo(clean).absolutePath())) return false;
    QFile file(clean);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    // A failed write gives -1. An empty text writes 0 bytes and still counts as success.
    return file.write(text.toUtf8()) >= 0;
}

// An unset variable and an empty one both give an empty string.
QString QmlHarness::environment(const QString& name) const { return qEnvironmentVariable(qPrintable(name)); }

// Drops what should not outlast the application: main destroys the harness only after
// quick_test_main_with_setup has returned. The destructor repeats the shared steps for a run that
// did not get here.
void QmlHarness::cleanupTestCase() {
    useManualClock(false);
    if (m_realClient) m_realClient->changeTranslation(QStringLiteral("en"));
    m_realClient.reset();
    unsetLinkHandlers();
    m_capture.reset();
    m_httpServer.reset();
}

void QmlHarness::clearStoredSettings() {
    QSettings settings;
    settings.clear();
    // Writes to the file at once, so that storedSettingsText, which reads the file itself, sees
    // the change.
    settings.sync();
}

void QmlHarness::setStoredSetting(const QString& key, const QVariant& value) {
    QSettings settings;
    settings.setValue(key, value);
    settings.sync();
}

// A missing key gives an invalid variant; hasStoredSetting tells it apart from a stored value.
QVariant QmlHarness::storedSetting(const QString& key) const { return QSettings().value(key); }

bool QmlHarness::hasStoredSetting(const QString& key) const { return QSettings().contains(key); }

QString QmlHarness::storedSettingsText() const {
    QSettings settings;
    // Brings the file up to date with values that other settings objects of the process have not
    // written yet. If the file cannot be opened, the text is empty.
    settings.sync();
    QFile file(settings.fileName());
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// Waits in real time while events go on being handled. A QTimer does not run on the animation
// clock, so this works the same with the manual clock on; to move animations then, use
// advanceClock.
void QmlHarness::spinEventLoop(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

void QmlHarness::setCameraPermission(const QString& status) {
    if (!m_camera) return;
    using Status = CameraPermission::Status;
    // Any text other than "denied" and "undetermined" means granted, a misspelt one included.
    m_camera->setStatus(status == "denied" ? Status::Denied : status == "undetermined" ? Status::Undetermined : Status::Granted);
}

bool QmlHarness::answerCameraPermission(bool granted) { return m_camera && m_camera->answer(granted); }

int QmlHarness::cameraPermissionRequests() const { return m_camera ? m_camera->requests() : 0; }

// True means only that the frame reached the sink, not that a code was read from it. The frame has
// the NV12 format that qmlEngineAvailable converted once, so the warning of a first conversion
// does not fall into a case.
bool QmlHarness::pushQrFrame(QObject* sink, const QString& text, bool inverted) {
    auto* videoSink = qobject_cast<QVideoSink*>(sink);
    if (!videoSink) return false;
    const QVideoFrame frame =
        test_support::frameOf(test_support::qrScene(text, 1280, 720, inverted), QVideoFrameFormat::Format_NV12);
    if (!frame.isValid()) return false;
    videoSink->setVideoFrame(frame);
    return true;
}

// The first call starts the server and later calls return the same address. The request count is
// not set back by a later call, so a case compares it with the count it began with.
QString QmlHarness::startHttpServer() {
    if (!m_httpServer) {
        QImage image(4, 4, QImage::Format_ARGB32);
        image.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        m_httpServer = std::make_unique<http_test::Server>();
        // Each request gets the same 4 by 4 red picture, whatever its path. The bytes are captured
        // by copy because the handler runs after this function's local array is gone.
        m_httpServer->handler = [png](const http_test::Request&) { return http_test::Response::of(200, png, "image/png"); };
    }
    return m_httpServer->base();
}

int QmlHarness::httpRequestCount() const { return m_httpServer ? int(m_httpServer->requests.size()) : 0; }

void QmlHarness::useManualClock(bool on) {
    // A non-null m_clock means the clock is on. Asking for the state it already has does nothing,
    // so calls do not nest: a single "off" ends it after several "on".
    if (on == (m_clock != nullptr)) return;
    if (on) {
        m_clock = std::make_unique<ManualClock>();
        if (!m_clock->engage()) {
            // A case that went on would run on real time without knowing it.
            m_clock.reset();
            qWarning("The manual clock is not driving the animations: another animation driver is installed "
                     "(the threaded render loop's; QSG_RENDER_LOOP=basic has none)");
        }
        return;
    }
    m_clock->release();
    m_clock.reset();
}

bool QmlHarness::advanceClock(int ms) {
    if (!m_clock) {
        qWarning("advanceClock without the manual clock: time was not moved");
        return false;
    }
    return m_clock->advanceBy(ms);
}

// Takes over the animations for this call alone if the clock was off, and leaves a clock that was
// on running. If it cannot be engaged, m_clock is null and the answer is false.
bool QmlHarness::elapse(int ms) {
    const bool wasOn = manualClock();
    if (!wasOn) useManualClock(true);
    const bool moved = m_clock && m_clock->advanceBy(ms);
    if (!wasOn) useManualClock(false);
    return moved;
}

// Leaves out mocks without an entry in realClassOf, such as "root" and "appSettings", for which
// mockDrift has no class to compare with.
QStringList QmlHarness::mockedControllers() const {
    QStringList names;
    for (const auto& [name, mock] : m_mocks)
        if (realClassOf(name)) names << name;
    return names;
}

QStringList QmlHarness::mockDrift(const QString& contextName) const {
    const auto it = m_mocks.find(contextName);
    // An unknown name gives a line of text rather than an empty list, which would read as "no
    // drift".
    if (it == m_mocks.end()) return {contextName + ": no mock"};
    return driftOf(it->second, contextName);
}

// Takes the mock as an argument, so an object that is not in m_mocks can be compared as well. Only
// the class is known here, so nested parts are not followed.
QStringList QmlHarness::driftOf(QObject* mock, const QString& contextName) const {
    const QMetaObject* real = realClassOf(contextName);
    if (!mock || !real) return {contextName + ": no mock with a real class"};
    return MockDrift::against(*mock, *real);
}

QStringList QmlHarness::windowDrift(QObject* window) const {
    if (!window) return {"no window"};
    const auto root = m_mocks.find(QStringLiteral("root"));
    const auto settings = m_mocks.find(QStringLiteral("appSettings"));
    if (root == m_mocks.end() || settings == m_mocks.end()) return {"no window mocks"};
    // The lookup lets a part count as present when a page hosted by the window names it, even if
    // the window's own document does not.
    QStringList drift =
        MockDrift::against(*root->second, *window, [window](const QString& name) { return namedInWindow(window, name); });
    // The settings are compared with the object the real window holds. Without one, a single line
    // says so in place of a line for each setting.
    QObject* realSettings = window->property("appSettings").value<QObject*>();
    if (!realSettings)
        drift << QStringLiteral("appSettings: not a member of the window");
    else
        for (const QString& line : MockDrift::against(*settings->second, *realSettings)) drift << "appSettings." + line;
    // The plain members and parts the harness offers under their own names.
    QStringList members = windowMembers().keys();
    members << "notificationToolTip" << "tarvelHeader" << "loader_Item" << "loginPage" << "dfsPage" << "logPage"
            << "vpnFilterCatalog" << "warningMessageBox" << "exportDialog" << "exportMobileDialog";
    // A name passes if the window declares it as a property or if a document the window shows uses
    // it as an id.
    for (const QString& name : members) {
        const bool member = window->metaObject()->indexOfProperty(qPrintable(name)) >= 0;
        if (!member && !namedInWindow(window, name))
            drift << name + ": neither a member nor a named object of the window";
    }
    return drift;
}

bool QmlHarness::leaveAlone(const QStringList& documents) {
    if (!m_standIns) return false;
    m_standIns->leaveAlone(documents);
    return true;
}

bool QmlHarness::sendDrag(QObject* window, const QString& stage, qreal x, qreal y, const QStringList& urls,
                          const QString& text) {
    auto* quickWindow = qobject_cast<QQuickWindow*>(window);
    if (!quickWindow) return false;
    // The data is built on "enter" and kept for the stages that follow, so the urls and text
    // passed with a later "move" or "drop" are ignored. The events only point to it, hence a
    // member and not a local.
    if (stage == QLatin1String("enter") || !m_dragData) {
        m_dragData = std::make_unique<QMimeData>();
        QList<QUrl> list;
        for (const QString& url : urls) list << QUrl(url);
        // Urls take precedence: the text is used only when the list is empty.
        if (!list.isEmpty())
            m_dragData->setUrls(list);
        else
            m_dragData->setText(text);
    }
    // Enter and move events take whole pixels: 10.6 becomes 11.
    const QPoint at(qRound(x), qRound(y));
    if (stage == QLatin1String("leave")) {
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(quickWindow, &leave);
        return true;
    }
    if (stage == QLatin1String("drop")) {
        QDropEvent drop(at, Qt::CopyAction, m_dragData.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(quickWindow, &drop);
        // Only a drop reports whether it was accepted; the other stages return true once the event
        // is sent.
        return drop.isAccepted();
    }
    if (stage == QLatin1String("enter")) {
        QDragEnterEvent enter(at, Qt::CopyAction, m_dragData.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(quickWindow, &enter);
        return true;
    }
    // Any stage not handled above counts as a move.
    QDragMoveEvent move(at, Qt::CopyAction, m_dragData.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(quickWindow, &move);
    return true;
}

QObject* QmlHarness::findInWindow(QObject* window, const QString& objectName) const {
    auto* quickWindow = qobject_cast<QQuickWindow*>(window);
    if (!quickWindow) return nullptr;
    // Climbs to the topmost item first, so that the search covers the whole tree and not just what
    // lies below the content item.
    QQuickItem* top = quickWindow->contentItem();
    while (top && top->parentItem()) top = top->parentItem();
    QList<QQuickItem*> queue{top};
    while (!queue.isEmpty()) {
        QQuickItem* item = queue.takeFirst();
        if (!item) continue;
        // Compares objectName, not the id that objectById and namedInWindow go by. The search runs
        // level by level, so the match nearest the top is returned.
        if (item->objectName() == objectName) return item;
        queue << item->childItems();
    }
    return nullptr;
}

// The text is an argument and not the format, so braces in it are logged as they stand.
void QmlHarness::writeLogLine(const QString& text) { LOG_MESSAGE(LogLevel::Info, "{}", text.toStdString()); }


bool QmlHarness::writeImage(const QVariant& image, const QString& path) const {
    const QImage picture = image.value<QImage>();
    // The format is PNG whatever the path ends in. A value that holds no image gives false and
    // writes nothing.
    return !picture.isNull() && picture.save(path, "png");
}

// A file that cannot be read gives a null image and so a size of 0 by 0.
QSize QmlHarness::imageFileSize(const QString& path) const { return QImage(path).size(); }

QColor QmlHarness::imageFilePixel(const QString& path, int x, int y) const {
    const QImage picture(path);
    // A point outside the picture gives an invalid colour: in a 4 by 4 picture x runs from 0 to 3,
    // so x = 4 does. A file that cannot be read ends the same way.
    return picture.valid(x, y) ? picture.pixelColor(x, y) : QColor();
}

QString QmlHarness::decodeQrImage(const QVariant& image) const {
    const QImage picture = image.value<QImage>();
    if (picture.isNull()) return {};
    const auto decoded = test_support::decodeImage(picture);
    // The decoded bytes are taken as UTF-8. No code found gives an empty string, as no picture
    // does.
    return decoded ? QString::fromStdString(decoded->bytes) : QString();
}

// An unreadable file becomes a null image, for which decodeQrImage returns an empty string.
QString QmlHarness::decodeQrFile(const QString& path) const { return decodeQrImage(QImage(path)); }

// Lies beside "fresh" in the same temporary folder, so the removal in freshFolder does not touch
// the sharing service's files.
QString QmlHarness::qrSharePath() const {
    return m_shareFolder && m_shareFolder->isValid() ? m_shareFolder->filePath(QStringLiteral("private")) : QString();
}

// Hidden files are listed too, so that a name beginning with a dot does not go unnoticed.
QStringList QmlHarness::qrShareFiles() const { return QDir(qrSharePath()).entryList(QDir::Files | QDir::Hidden); }
