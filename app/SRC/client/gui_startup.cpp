#include "SRC/client/gui_startup.h"

#include <future>
#include <utility>

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QMetaObject>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QSettings>
#include <QStringList>

#include "SRC/Helper.h"
#include "SRC/TarvelController.h"
#include "SRC/client/app_controller.h"
#include "SRC/app_identity.h"
#include "SRC/images/blurhash_image_provider.h"
#include "SRC/client/client_controller.h"
#include "SRC/client/client_registration.h"
#include "SRC/data_path_config.h"
#include "SRC/shell/first_node_argument.h"
#include "SRC/shell/node_outside_settings.h"
#include "SRC/client/payment_link_channel.h"
#include "SRC/shell/portal_folder_prompt.h"
#include "SRC/qr/qr_share.h"
#include "SRC/client/quit_signals.h"
#include "SRC/qr/qzxing.h"
#include "SRC/client/root_controller_holder.h"
#include "SRC/platform/screenbrightness.h"
#include "SRC/shell/single_instance_lock.h"
#include "SRC/platform/statusbarhelper.h"
#include "SRC/qr/svg_image_provider.h"
#include "SRC/platform/tarvel_file_picker.h"
#include "SRC/wallet/wallet_uri_parser.h"
#include "SRC/platform/window_agent.h"
#include "SRC/client/context_properties.h"
#include "utils/logs_manager.h"
#include "utils/system_info.h"

namespace {

constexpr const char* kUri = "Mirelk";

ScreenBrightness& screenBrightness() {
    static ScreenBrightness instance;
    return instance;
}

} // namespace

GuiStartup::GuiStartup() = default;

GuiStartup::~GuiStartup() { shutdown(); }

TarvelController* GuiStartup::controller() const { return m_holder ? m_holder->get() : nullptr; }

void GuiStartup::prepareProcess() {
    if (!qEnvironmentVariableIsSet("QT_QPA_UPDATE_IDLE_TIME")) qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
}

void GuiStartup::registerTypes() {
    // QML registrations are process-wide: once, however many start-ups run.
    static const bool registered = [] {
        qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:/UI/Colors.qml")), kUri, 1, 0, "Colors");
        qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:/UI/UiSettings.qml")), kUri, 1, 0, "UiSettings");
        qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:/UI/Fonts.qml")), kUri, 1, 0, "Montserrat");
        qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:/UI/IcoMoonSettings.qml")), kUri, 1, 0, "IcoMoon");
        qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:/UI/Utils.qml")), kUri, 1, 0, "Utils");
        registerClientTypes();
        QZXing::registerQMLTypes();
        return true;
    }();
    (void)registered;
}

void GuiStartup::addModuleImportPath(QQmlEngine& engine) { engine.addImportPath(QStringLiteral("qrc:/")); }

void GuiStartup::prepare() {
    // The system's fonts are listed beside the start-up (the font database
    // is thread-safe): the first text would otherwise read the font
    // configuration and list every font on this thread, after its wait for
    // the engine's loader thread.
    m_fontDatabase = std::async(std::launch::async, [] { (void)QFontDatabase::families(); });
    QCoreApplication::setApplicationName(AppIdentity::kGuiApplication);
    QCoreApplication::setOrganizationName(AppIdentity::kOrganization);
    // The organisation domain (the product's web site) is left unset: it
    // does not decide where the settings live.
    QCoreApplication::setApplicationVersion(TarvelController::kApplicationVersion);
    AppIdentity::migrateSettings(AppIdentity::kLegacyGuiApplication);
    // The first picture read loads every image format plugin: the icon is
    // read beside the start-up, before the engine's loader thread loads the
    // QML plugins.
    std::future<QImage> icon = std::async(std::launch::async, [] { return QImage(QString::fromLatin1(kWindowIcon)); });

    registerTypes();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    addModuleImportPath(*m_engine);
    QWK::registerTypes(m_engine.get());
    // The first document and the types it uses are read and compiled on the
    // engine's loader thread while the rest of the start-up runs; load()
    // takes them from the engine's type cache. Which document it is follows
    // from the data root, as takeDataDirectory() finds it (the message
    // window, for a folder another instance holds, is not foreseen).
    m_firstDocument = std::make_unique<QQmlComponent>(
        m_engine.get(),
        QUrl(QString::fromLatin1(DataPathConfig::configuredRoot().isEmpty() ? kSelectRootDocument : kMainDocument)),
        QQmlComponent::Asynchronous);

    // The node reads them as it starts: before the root controller exists.
    NodeOutsideSettings::fromStore().apply();

    {
        QSettings settings;
        // Software rendering is never switched on; a stored request is dropped.
        if (settings.value(QStringLiteral("softwareRendering"), false).toBool())
            settings.setValue(QStringLiteral("softwareRendering"), false);
    }

    QZXing::registerQMLImageProvider(*m_engine);
    m_engine->addImageProvider(QStringLiteral("blurhash"), new BlurHashImageProvider);
    m_engine->addImageProvider(QStringLiteral("qr"), new SvgImageProvider);

    auto* uriParser = new WalletUriParser(m_engine.get());
    uriParser->installUrlHandlers();
    m_uriParser = uriParser;
    ContextProperties::set(*m_engine, ContextName::WalletUriParser, uriParser);
    ContextProperties::set(*m_engine, ContextName::QrShare, new QrShare(m_engine.get()));

    Utils::data_folder_name("public-data");

    ContextProperties::set(*m_engine, ContextName::IsSoftwareRendering, false);
    ContextProperties::set(*m_engine, ContextName::IsTablet, false);
    m_statusBarHelper = std::make_unique<StatusBarHelper>();
    ContextProperties::set(*m_engine, ContextName::StatusBarHelper, m_statusBarHelper.get());
    ContextProperties::set(*m_engine, ContextName::ScreenBrightness, &screenBrightness());
    ContextProperties::set(*m_engine, ContextName::IsMessenger, false);

    m_holder = std::make_unique<RootControllerHolder>(m_engine.get());
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1 && PaymentLinkChannel::isLinkArgument(arguments.at(1))) m_link = arguments.at(1);
    m_firstNode = FirstNodeArgument::address(arguments);
    takeDataDirectory();
    QGuiApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon.get())));
    if (m_linkHandedOver) {
        m_firstDocument.reset();
        return;
    }
    if (m_firstDocument->url() != m_document) m_firstDocument.reset();

    if (m_firstWindow != FirstWindow::Message) {
        if (m_firstWindow == FirstWindow::Main) createController();
        ContextProperties::set(*m_engine, ContextName::FilePicker, TarvelFilePicker::instance());
    }

    QObject::connect(
        m_engine.get(), &QQmlApplicationEngine::objectCreationFailed, QCoreApplication::instance(),
        [](const QUrl& url) {
            LOG_MESSAGE(LogLevel::Critical, "Could not create {}", url.toString().toStdString());
            QCoreApplication::exit(-1);
        },
        Qt::QueuedConnection);

    ClientController::installTranslator(QSettings().value(QStringLiteral("lang")).toString());

    m_appController = std::make_unique<AppController>(
        m_engine.get(), [this](const QString& folder) { deferredStart(folder); });
    m_quitSignals = std::make_unique<QuitSignals>();
    // Last: its documents wait for the loader thread, busy with the first one.
    loadFaces();
}

// The text and icon faces join the font database before any window exists:
// a face added later makes each window throw away the layout of every text
// and lay them all out again, with new font engines, at its next frame.
void GuiStartup::loadFaces() {
    for (const char* faces : {"Montserrat", "IcoMoon"}) {
        const int type = qmlTypeId(kUri, 1, 0, faces);
        if (type >= 0) m_engine->singletonInstance<QObject*>(type);
    }
}

// The data directory is entered first and then locked, so the lock always
// guards the folder the node will write to.
void GuiStartup::takeDataDirectory() {
    SingleInstanceLock& lock = SingleInstanceLock::forGui();
    if (DataPathConfig::configuredRoot().isEmpty()) {
        // Nothing is entered before the user has chosen; the default folder
        // is what a second instance would use, so it is the one locked.
        // Without a runtime folder the private folder lies in the data
        // folder, not entered yet: links wait for the chosen one then.
        const bool privateFolder = !qEnvironmentVariable("XDG_RUNTIME_DIR").isEmpty();
        if (!lock.tryLock(DataPathConfig::dataDir())) {
            if (privateFolder) handOverLink(DataPathConfig::dataDir());
            m_firstWindow = FirstWindow::Message;
            m_document = QUrl(QString::fromLatin1(kMessageDocument));
            return;
        }
        if (privateFolder) receiveLinks(DataPathConfig::dataDir());
        m_firstWindow = FirstWindow::SelectRoot;
        m_document = QUrl(QString::fromLatin1(kSelectRootDocument));
        ContextProperties::set(*m_engine, ContextName::DefaultDataRoot, DataPathConfig::defaultRoot());
        return;
    }
    QString failure;
    m_dataDirApplied = DataPathConfig::apply(false, QString(), &failure);
    if (!m_dataDirApplied) {
        LOG_MESSAGE(LogLevel::Critical, "{}", failure.toStdString());
    } else if (!lock.tryLock(QDir::currentPath())) {
        handOverLink(QDir::currentPath());
        m_firstWindow = FirstWindow::Message;
        m_document = QUrl(QString::fromLatin1(kMessageDocument));
        return;
    }
    receiveLinks(QDir::currentPath());
    m_firstWindow = FirstWindow::Main;
    m_document = QUrl(QString::fromLatin1(kMainDocument));
}

void GuiStartup::deferredStart(const QString& folder) {
    if (controller()) return;
    QString failure;
    m_dataDirApplied = DataPathConfig::apply(true, folder, &failure);
    if (!m_dataDirApplied) {
        LOG_MESSAGE(LogLevel::Critical, "{}", failure.toStdString());
    } else if (!SingleInstanceLock::forGui().tryLock(QDir::currentPath())) {
        m_firstWindow = FirstWindow::Message;
        m_document = QUrl(QString::fromLatin1(kMessageDocument));
        m_engine->load(m_document);
        return;
    }
    receiveLinks(QDir::currentPath());
    createController();
    m_firstWindow = FirstWindow::Main;
    m_document = QUrl(QString::fromLatin1(kMainDocument));
    m_engine->load(m_document);
}

void GuiStartup::createController() {
    TarvelController* made = m_holder->create(m_dataDirApplied);
    if (made && !m_firstNode.isEmpty()) made->setFirstNodeAtStart(std::exchange(m_firstNode, QString()));
}

void GuiStartup::handOverLink(const QString& dataDir) {
    if (m_link.isEmpty()) return;
    m_linkHandedOver = PaymentLinkChannel::send(PaymentLinkChannel::socketPath(dataDir), m_link);
    if (!m_linkHandedOver) LOG_MESSAGE(LogLevel::Warning, "[Links] The running instance took no payment link");
}

void GuiStartup::receiveLinks(const QString& dataDir) {
    QPointer<WalletUriParser> parser(m_uriParser);
    const auto deliver = [parser](const QUrl& url) {
        // The parser's own handler of opened links.
        if (parser) QMetaObject::invokeMethod(parser.data(), "handleUrl", Qt::DirectConnection, Q_ARG(QUrl, url));
    };
    m_linkChannel = std::make_unique<PaymentLinkChannel>(PaymentLinkChannel::socketPath(dataDir), deliver);
    // The link this start was given, now that the parser exists.
    if (!m_link.isEmpty()) deliver(QUrl(std::exchange(m_link, QString())));
}

void GuiStartup::load() {
    if (m_linkHandedOver) return;
    m_engine->load(m_document);
    m_firstDocument.reset();
    const QList<QObject*> roots = m_engine->rootObjects();
    if (roots.isEmpty()) return;
    if (m_firstWindow == FirstWindow::SelectRoot)
        QObject::connect(roots.first(), SIGNAL(folderSelected(QString)), m_appController.get(),
                         SLOT(onFolderSelected(QString)));
    // The caption colours are the window manager's on Linux.
}

int GuiStartup::exec() { return m_linkHandedOver ? 0 : QCoreApplication::exec(); }

void GuiStartup::shutdown() {
    if (m_shutDown) return;
    m_shutDown = true;
    if (m_fontDatabase.valid()) m_fontDatabase.wait();
    m_quitSignals.reset();
    m_linkChannel.reset();
    m_appController.reset();
    m_document.clear();
    m_firstDocument.reset();
    if (m_engine) {
        // The windows first: no binding may run while what it reads goes.
        const QList<QObject*> roots = m_engine->rootObjects();
        for (QObject* root : roots) delete root;
    }
    m_statusBarHelper.reset();
    m_holder.reset();
    m_engine.reset();
}

// --- Program entry -------------------------------------------------------------

int runTarvel(int argc, char** argv) {
    GuiStartup::prepareProcess();
    QGuiApplication app(argc, argv);
    // The program asks the desktop portal for a folder; tests drive the
    // start-up with a prompt of their own.
    DataPathConfig::setFolderPrompt([] {
        PortalFolderPrompt prompt(QDBusConnection::sessionBus());
        return prompt.ask(DataPathConfig::defaultRoot());
    });
    int code = 0;
    {
        GuiStartup startup;
        startup.prepare();
        startup.load();
        code = startup.exec();
    }
    return code;
}
