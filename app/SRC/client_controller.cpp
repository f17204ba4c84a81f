/*
 * Installs the UI translation for the whole process and holds the small state that QML binds to.
 * The translator and the installed language code live in function-local statics, so they belong to
 * no instance and a later controller finds them unchanged. The setters with a change signal store
 * the value first and emit afterwards, so a handler that reads back sees the new value.
 */
#include "SRC/client_controller.h"

#include <utility>

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

#include "SRC/etutils.h"
#include "utils/logs_manager.h"

namespace {

// Not built in this form: said once per call, nothing changes.
void notBuilt(const char* what) { LOG_MESSAGE(LogLevel::None, "[ClientController] {} is not built yet", what); }

// Created on first use and kept until exit, because Qt does not take ownership of an installed
// translator.
QTranslator& translator() {
    static QTranslator instance;
    return instance;
}

QString& installedCode() {
    static QString code = QStringLiteral("en");
    return code;
}

// "de-CH", "de_CH" and "DE" all name "de".
QString languageCode(const QString& name) {
    QString code = name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
    return code.trimmed();
}

} // namespace

ClientController::ClientController(QObject* parent) : QObject(parent) {}

ClientController::~ClientController() = default;

void ClientController::installTranslator(const QString& lang) {
    QStringList candidates;
    if (!lang.trimmed().isEmpty()) {
        candidates << lang;
    } else {
        candidates << QLocale::system().uiLanguages();
        candidates << QLocale().name();
    }
    // The single translator object is reused, so it is taken out before another file is loaded
    // into it. If no candidate fits, the UI is left with its source texts.
    QCoreApplication::removeTranslator(&translator());
    for (const QString& candidate : candidates) {
        const QString code = languageCode(candidate);
        if (code.isEmpty()) continue;
        // English ends the search instead of being skipped: for "en-US", "de-DE" the user prefers
        // English, so German must not be installed.
        if (code == QLatin1String("en")) break;
        if (translator().load(QStringLiteral(":/translations/Mirelk_%1.qm").arg(code))) {
            QCoreApplication::installTranslator(&translator());
            installedCode() = code;
            LOG_MESSAGE(LogLevel::None, "[Translation] Installed {}", code.toStdString());
            return;
        }
    }
    installedCode() = QStringLiteral("en");
    LOG_MESSAGE(LogLevel::None, "[Translation] No translation");
}

QString ClientController::installedLanguage() { return installedCode(); }

void ClientController::setNode(OstrelNode* node) { m_node = node; }

void ClientController::setEtUtils(std::shared_ptr<EtUtils> etUtils) { m_etUtils = std::move(etUtils); }

void ClientController::setAuthHash(const QString& hash) {
    // An unchanged value emits nothing, which keeps a two-way QML binding from looping.
    if (m_authHash == hash) return;
    m_authHash = hash;
    emit authHashChanged();
}

QString ClientController::loadUserName(QString) {
    notBuilt("Loading the user name");
    return {};
}

void ClientController::setBlockchainLight(bool) { notBuilt("Setting the blockchain mode"); }

void ClientController::setDfsLight(bool) { notBuilt("Setting the storage mode"); }

void ClientController::logIn() {
    notBuilt("Login");
    // Whoever waits for authEnded still gets an answer, a failure.
    emit authEnded(false, 0);
}

void ClientController::setNeedWipe(bool needWipe) { m_needWipe = needWipe; }

void ClientController::setNetworkStatus(bool status) {
    if (m_networkStatus == status) return;
    m_networkStatus = status;
    emit networkStatusChanged();
}

void ClientController::setNetworkSockets(int sockets) {
    if (m_networkSockets == sockets) return;
    m_networkSockets = sockets;
    emit networkSocketsChanged(sockets);
}

void ClientController::userRegistrationCompletion(ActorId, bool) { notBuilt("Completing a registration"); }
