/*
 * Connects the QML interface to the node: it runs logins, account operations, mode switches and
 * updates and reports results as signals. Work for the node's thread either blocks, through onNode
 * or Utils::call_on_owner_thread, or is queued there; logins and mining switches then post their
 * outcome back through the application object. setNode has to come before anything that needs the
 * node; until then such calls return empty values or report a failure. A session opens in
 * completeSession or userRegistrationCompletion, and m_loggedOut closes the account reads that ask
 * sessionOpen.
 */
#include "SRC/client/client_controller.h"

#include <algorithm>
#include <utility>

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QJsonObject>
#include <QLocale>
#include <QMetaObject>
#include <QPointer>
#include <QSysInfo>
#include <QTimer>
#include <QTranslator>

#include "SRC/analytics/app_analytics.h"
#include "SRC/client/client_constants.h"
#include "SRC/storage/decrypted_copies.h"
#include "SRC/etutils.h"
#include "SRC/client/language_choice.h"
#include "SRC/client/token_cache.h"
#include "chain/actor_index.h"
#include "chain/dag.h"
#include "dfs/dfs_controller.h"
#include "encryption/encryption_tools.h"
#include "managers/account_controller.h"
#include "managers/ostrel_node.h"
#include "network/isocket_service.h"
#include "network/network_manager.h"
#include "utils/autologinhash.h"
#include "utils/logs_manager.h"
#include "utils/ostrel_settings.h"
#include "utils/owner_thread.h"

namespace {

// One translator for the whole process, owned by the application object, so that installing,
// reloading and removing act on the same instance.
QTranslator& translator() {
    static QTranslator* instance = new QTranslator(QCoreApplication::instance());
    return *instance;
}

// Secrets handed to the node's thread are cleared once used.
void wipe(std::string& text) { std::fill(text.begin(), text.end(), '\0'); }

std::string bytes(const QString& text) { return text.toStdString(); }

// A blocking call on the node's thread; `fallback` when there is no node or
// its thread runs no longer.
template <typename Work, typename Result>
Result onNode(OstrelNode* node, Work&& work, Result fallback) {
    // Tested before the work is handed over, so the lambdas passed here may use the node without a
    // check of their own.
    if (!node) return fallback;
    auto result = Utils::call_on_owner_thread(node, std::forward<Work>(work));
    return result ? std::move(*result) : fallback;
}

// The account controller's current profile, read on the node's thread.
bool hasProfile(OstrelNode* node) {
    // A node can lack an account controller, so callers go through this test before they read the
    // profile.
    AccountController* accounts = node->account_controller();
    return accounts && accounts->has_current_profile();
}

} // namespace

ClientController::ClientController(QObject* parent)
    : QObject(parent), m_welcomePage(std::make_shared<WelcomePage>()) {
    m_updater = std::make_unique<Updater>(updaterEvents());
    construct();
}

ClientController::ClientController(UpdaterSettings updaterSettings, Updater::Limits updaterLimits, QObject* parent)
    : QObject(parent), m_welcomePage(std::make_shared<WelcomePage>()) {
    m_updater = std::make_unique<Updater>(updaterEvents(), std::move(updaterSettings), updaterLimits);
    construct();
}

UpdaterEvents ClientController::updaterEvents() {
    // The download reports through this controller's signals.
    return UpdaterEvents{[this](qlonglong received, qlonglong total) { emit updaterDownloadProgress(received, total); },
                         [this](bool success) { emit updaterDownloadFinished(success); }};
}

// The part both constructors share. It runs after the updater is made and before anyone outside
// can connect to the signals.
void ClientController::construct() {
    AutologinHash stored;
    stored.load();
    m_authHash = stored.hash();

    connect(m_welcomePage.get(), &WelcomePage::logInStarted, this, &ClientController::logIn);
    connect(m_welcomePage.get(), &WelcomePage::autoLogInStarted, this, &ClientController::autoLogIn);
    // Made before any QML connection, so the token goes out first.
    connect(this, &ClientController::authEnded, this, &ClientController::sendPushToken, Qt::DirectConnection);
    // Whoever emits sendProfile gets publishProfile run at once, so profileChanged and saveProfile
    // have gone out before that emit returns.
    connect(this, &ClientController::sendProfile, this, &ClientController::publishProfile, Qt::DirectConnection);
}

ClientController::~ClientController() {
    LOG_MESSAGE(LogLevel::None, "Run ~ClientController()");
    waitForUploads();
    // The updater's callbacks emit this controller's signals through `this`, so it goes while the
    // controller is still whole.
    m_updater.reset();
    wipe(m_authHash);
}

// Takes the node, which may be null: mining then counts as off and no storage signals are
// connected.
void ClientController::setNode(OstrelNode* node) {
    m_node = node;
    // A full chain mines from the node's start, before any switch.
    const Dag* dag = node ? node->dag() : nullptr;
    const bool mining = dag && dag->mode() == DagMode::Full;
    // The signal goes out only when the state differs from the one already shown.
    if (mining != m_miningActive) {
        m_miningActive = mining;
        emit miningActiveChanged();
    }
    DfsController* dfs = node ? node->dfs_controller() : nullptr;
    if (!dfs) return;
    // Copies of an earlier run (a crash, a kill) go before the storage
    // models, made after this, list or export anything.
    DecryptedCopies::clear();
    // Automatic connections: at once for a row this thread added, queued for
    // rows the node's threads applied.
    connect(dfs, &DfsController::vectorRowAdded, this,
            [this](ActorId owner, Dfs::DirRow row, DbRow) { onVectorRow(owner, row); });
    // Removed rows go to the same handler as added ones, with only the owner and the directory
    // row.
    connect(dfs, &DfsController::vectorRowRemoved, this,
            [this](ActorId owner, Dfs::DirRow row, DbRow) { onVectorRow(owner, row); });
}

void ClientController::setEtUtils(std::shared_ptr<EtUtils> etUtils) { m_etUtils = std::move(etUtils); }

// --- Login and session ------------------------------------------------------------

void ClientController::logIn() {
    startLogin(LoginKind::Manual, m_welcomePage->email().toStdString(), m_welcomePage->password().toStdString());
}

// The stored hash travels in the place of the email, and the password stays empty.
void ClientController::autoLogIn() {
    startLogin(LoginKind::Auto, m_welcomePage->storedHash().toStdString(), {});
}

void ClientController::logInTo(QString actorId) {
    const auto id = ActorId::from_string(actorId.toStdString());
    if (!id) {
        // Only ids from multipleProfiles or the page's own choice come here.
        LOG_MESSAGE(LogLevel::Warning, "[Accounts] Not a profile id: {}", actorId.toStdString());
        // Reported like a failed login: error 0 when profile files exist, error 1 when there are
        // none.
        finishLogin(false, !AccountController::profiles_list().empty());
        return;
    }
    // A chosen login carries the credentials hash as its first text and the profile id separately.
    startLogin(LoginKind::Chosen, chosenProfileHash().toStdString(), {}, *id);
}

// Typed credentials win over the form's hash. With both fields filled the hash is computed from
// them; with an empty password and a form hash present, the form hash is returned. If the form
// hash is empty too, the result is the hash of whatever was typed.
QString ClientController::chosenProfileHash() const {
    const QString typed = WelcomePage::credentialsHash(m_welcomePage->email(), m_welcomePage->password());
    const QString formHash = m_welcomePage->hash();
    if (!formHash.isEmpty() && (m_welcomePage->email().isEmpty() || m_welcomePage->password().isEmpty()))
        return formHash;
    return typed;
}

// Lists the profiles that match the credentials on the page, which is what the page needs after
// loginError(2); logInTo then takes one of these ids. Without a node the list is empty.
QVariantList ClientController::multipleProfiles() {
    std::string hash = chosenProfileHash().toStdString();
    OstrelNode* node = m_node;
    // The hash may be captured by reference because the call blocks until the work is done.
    const std::set<ActorId> ids = onNode(
        node,
        [node, &hash]() -> std::set<ActorId> {
            AccountController* accounts = node->account_controller();
            return accounts ? accounts->matching_profiles(hash) : std::set<ActorId>{};
        },
        std::set<ActorId>{});
    wipe(hash);
    QVariantList list;
    for (const ActorId& id : ids) list.append(QString::fromStdString(id.text()));
    return list;
}

// Runs a login on the node's thread and brings the outcome back to loginArrived. `first` is the
// login for a manual attempt and a hash for the other kinds, and `second` is used only by the
// manual one.
void ClientController::startLogin(LoginKind kind, std::string first, std::string second,
                                  std::optional<ActorId> chosen) {
    // Without a node the secrets are still cleared, and the error signal goes out before this
    // method returns.
    if (!m_node) {
        wipe(first);
        wipe(second);
        finishLogin(false, !AccountController::profiles_list().empty());
        return;
    }
    // The node is also the context object of the queued call, and Qt discards that call if the
    // node is destroyed first, so the raw pointer is valid whenever the lambda runs.
    OstrelNode* node = m_node;
    QPointer<ClientController> self(this);
    // Key derivation takes long: the GUI thread does not wait for it.
    QMetaObject::invokeMethod(
        node,
        [node, self, kind, first = std::move(first), second = std::move(second), chosen]() mutable {
            LoginOutcome outcome;
            AccountController* accounts = node->account_controller();
            if (accounts) {
                if (kind == LoginKind::Chosen) {
                    // Dereferenced unchecked: a Chosen login must come with an id, as logInTo
                    // ensures.
                    outcome.success = accounts->login_to(*chosen, first);
                } else {
                    const auto result = kind == LoginKind::Manual ? node->login(first, second)
                                                                  : node->login_by_hash(first);
                    outcome.success = result.has_value();
                    // Only the manual and automatic kinds can end in several matches; a chosen
                    // login already names its profile.
                    outcome.multiple = !result && result.error() == LoginError::MultipleMatches;
                }
                // Read here, on the thread that owns the profile, so that the GUI thread need not
                // block for it afterwards.
                if (outcome.success && accounts->has_current_profile())
                    outcome.systemId = accounts->system_actor().id_;
            }
            // The lambda is mutable so that it can clear its own captured texts; the outcome sent
            // back carries neither of them.
            wipe(first);
            wipe(second);
            // Tells a wrong login from a device without profiles once the outcome is reported.
            outcome.profilesListed = !AccountController::profiles_list().empty();
            // qApp lives on the GUI thread; the controller is looked at there.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self, kind, outcome] {
                    // The controller may have been destroyed during the key derivation; the
                    // outcome is then dropped.
                    if (self) self->loginArrived(kind, outcome);
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void ClientController::loginArrived(LoginKind kind, const LoginOutcome& outcome) {
    // Tested before `success`, because several matches also count as an unsuccessful login and
    // would otherwise be reported as error 0, a wrong login or password.
    if (outcome.multiple) {
        emit loginError(2);
        return;
    }
    if (!outcome.success) {
        finishLogin(false, outcome.profilesListed);
        return;
    }
    // Only manual and automatic logins are reported as login events; a chosen one opens its
    // session without an event.
    if (kind != LoginKind::Chosen) {
        QJsonObject params;
        params.insert(QStringLiteral("method"),
                      kind == LoginKind::Manual ? QStringLiteral("manual") : QStringLiteral("auto"));
        AppAnalytics::logEvent(QStringLiteral("af_login"), QStringLiteral("Login Completed"), params);
    }
    // Set before completeSession, which announces the session and requests the profile under this
    // id.
    m_myId = outcome.systemId;
    completeSession();
}

// Ends a login attempt. The failure codes are 0 for wrong credentials and 1 when there is no
// profile file at all; loginArrived adds 2 for several matching profiles.
void ClientController::finishLogin(bool success, bool profilesListed) {
    if (success) {
        // When the node has no current profile, the id held before stays.
        if (const auto id = currentSystemId()) m_myId = *id;
        completeSession();
        return;
    }
    if (profilesListed) {
        LOG_MESSAGE(LogLevel::None, "Error: Incorrect login or password");
        emit loginError(0);
    } else {
        LOG_MESSAGE(LogLevel::None, "Error: No profile files");
        emit loginError(1);
    }
}

// Opens the session in a fixed order: the flag is cleared first, so that slots called directly by
// the signals below already find sessionOpen true. The session is announced before the profile is
// requested, and authEnded comes last.
void ClientController::completeSession() {
    m_loggedOut = false;
    announceSession();
    emit requestProfile(myId());
    // The reconnect waits on a timer tied to this object, so it does not run once the controller
    // is gone.
    QTimer::singleShot(m_timings.reconnectAfterLoginMs, this, &ClientController::reconnectFirstNode);
    emit authStatus(2, m_authType);
    emit authEnded(true, 3);
}

// Names the session's system actor and its actors from a snapshot of the current profile. When the
// snapshot is empty, m_myId is sent with an empty actor list.
void ClientController::announceSession() {
    AccountController* accounts = m_node ? m_node->account_controller() : nullptr;
    const ProfileSnapshot profile = accounts ? accounts->snapshot() : ProfileSnapshot{};
    QList<ActorId> actors;
    for (const auto& actor : profile.actors) actors.append(actor.first);
    emit sessionStarted(profile.empty() ? m_myId : profile.system, actors);
}

// A session does not depend on this step: without a configured address or a node the login stands
// and no reconnect is made.
void ClientController::reconnectFirstNode() {
    const QString first = m_etUtils ? m_etUtils->serverIp() : QString();
    if (first.isEmpty() || !m_node) {
        LOG_MESSAGE(LogLevel::Info, "[Network] No first node configured; no reconnect after the login");
        return;
    }
    NetworkManager* network = m_node->network_manager();
    if (!network) return;
    const std::string address = first.toStdString();
    // Queued to the network manager's thread with its own copy of the address. The first node is
    // set before the reconnect, which could otherwise still use the former address.
    QMetaObject::invokeMethod(
        network,
        [network, address] {
            network->set_first_node(address);
            network->reconnect_first_nodes();
        },
        Qt::QueuedConnection);
}

// Runs directly from authEnded. Without a token file no signal goes out, so a device that has none
// is simply not announced.
void ClientController::sendPushToken() {
    QFile file(QString::fromLatin1(kPushTokenFile));
    if (!file.open(QIODevice::ReadOnly)) return;
    // The read is bounded, so an oversized file is cut off rather than loaded whole.
    QByteArray content = file.read(kMaxPushTokenBytes);
    file.close();
    // Spaces go wherever they stand, and trimming then takes the line end: " ab c\n" becomes
    // "abc".
    content.replace(' ', QByteArray());
    const QString token = QString::fromUtf8(content.trimmed());
    // Clears the raw buffer; the token itself lives on in the string handed to the signal.
    content.fill('\0');
    emit sendNotificationToken(QSysInfo::productType(), myId(), token);
}

void ClientController::loginPrivateProfile(QByteArray id, QByteArrayList) {
    const auto actor = ActorId::from_string(id.toStdString());
    // An id that cannot be parsed leaves the present session and m_myId as they were.
    if (!actor) {
        LOG_MESSAGE(LogLevel::Warning, "[Accounts] Not a profile id: {}", id.toStdString());
        return;
    }
    m_myId = *actor;
    completeSession();
}

// Connects without a login: completeSession is not run, so no session is announced and no profile
// is requested. authEnded follows after a delay and still triggers sendPushToken.
void ClientController::skipAuth() {
    LOG_MESSAGE(LogLevel::None, "skipAuth");
    const QString first = m_etUtils ? m_etUtils->serverIp() : QString();
    // WebSocket is the protocol when no EtUtils has been set.
    const Network::Protocol protocol = m_etUtils ? m_etUtils->networkProtocol() : Network::Protocol::WebSocket;
    emit connectToNode(first, protocol, true, true, false);
    emit noMoreServiceAndPrivate();
    QTimer::singleShot(m_timings.skipAuthReportMs, this, [this] { emit authEnded(true, m_authType); });
}

void ClientController::logOut() {
    qDebug() << "Emit signal logout";
    // Goes out first, while the profile, the form and the node still hold the session, so directly
    // connected slots can read them.
    emit logout();
    qDebug() << "make default ";
    m_profile = Profile();
    // From here on sessionOpen is false, and the account getters return empty values although the
    // node keeps running.
    m_loggedOut = true;
    // The node acts for nobody from now on: its current profile goes on its
    // own thread before anything here can ask it again.
    OstrelNode* node = m_node;
    onNode(
        node,
        [node] {
            if (AccountController* accounts = node->account_controller()) accounts->clear_current_profile();
            return true;
        },
        false);
    m_welcomePage->clear();
    // Decrypted copies of the store's files belong to the session.
    DecryptedCopies::clear();
    // The change is signalled only if a hash was held. It is overwritten before clear(), which by
    // itself would leave the characters in the buffer.
    if (!m_authHash.empty()) {
        wipe(m_authHash);
        m_authHash.clear();
        emit authHashChanged();
    }
}

QString ClientController::authHash() const { return QString::fromStdString(m_authHash); }

void ClientController::setAuthHash(const QString& hash) {
    // The held hash and its file stay: the page only learns of the change.
    if (hash.toStdString() != m_authHash) emit authHashChanged();
}

// Opens a session for a newly registered user. Unlike completeSession it emits no authEnded and
// starts no reconnect.
void ClientController::userRegistrationCompletion(ActorId userId, bool isUser) {
    if (!isUser) return;
    LOG_MESSAGE(LogLevel::None, "userRegistrationCompletion {} {}", userId, isUser);
    // The session's id is read from the node's current profile, not taken from `userId`.
    const auto id = currentSystemId();
    if (!id) {
        LOG_MESSAGE(LogLevel::Warning, "[Accounts] Registration completed without a current profile");
        return;
    }
    m_myId = *id;
    m_loggedOut = false;
    announceSession();
    // The id has to be in m_profile before sendProfile, because publishProfile sends out m_profile
    // as it stands.
    m_profile.setUserId(myId());
    emit sendProfile();
    AppAnalytics::logEvent(QStringLiteral("af_complete_registration"), QStringLiteral("Registration Completed"),
                           QJsonObject());
    AppAnalytics::reportRegistrationConversion(QStringLiteral("registration"));
}

// Blocks on the node's thread. Empty when there is no node, no account controller or no current
// profile.
std::optional<ActorId> ClientController::currentSystemId() const {
    OstrelNode* node = m_node;
    return onNode(
        node,
        [node]() -> std::optional<ActorId> {
            if (!hasProfile(node)) return std::nullopt;
            return node->account_controller()->system_actor().id_;
        },
        std::optional<ActorId>{});
}

// The gate for account reads and changes: a running node is not enough, as it outlives a logout or
// a deleted profile.
bool ClientController::sessionOpen() const { return m_node && !m_loggedOut; }

// --- Profile and identity ---------------------------------------------------------

void ClientController::publishProfile() {
    emit profileChanged(m_profile);
    // The receiver gets the profile as the plain byte array list it is built on.
    emit saveProfile(static_cast<const QByteArrayList&>(m_profile));
}

void ClientController::setProfile(const Profile& profile) {
    // Profiles are compared by their list content, and an equal one causes no signal. A new one is
    // shown but not saved; saving happens through publishProfile.
    if (static_cast<const QByteArrayList&>(profile) == static_cast<const QByteArrayList&>(m_profile)) return;
    m_profile = profile;
    emit profileChanged(m_profile);
}

void ClientController::profileRe(QString userId, Profile profile) {
    // Nothing answers the filed callbacks: they are released uncalled.
    m_profileCallbacks.erase(userId);
    // Only the user's own profile replaces the held one; profiles of other users change nothing
    // shown here.
    if (userId == myId()) setProfile(profile);
}

void ClientController::requestQProfile(QString userId, QJSValue callback) {
    // A user id has 20 characters. Anything of another length, and the id of 20 zeros, files no
    // callback.
    if (userId.size() != 20 || userId == QString(20, u'0')) return;
    auto found = m_profileCallbacks.find(userId);
    if (found == m_profileCallbacks.end()) {
        // Both the number of users and the callbacks per user are bounded, so repeated requests
        // from QML cannot grow the map without end. Past either limit the callback is dropped
        // without notice.
        if (static_cast<int>(m_profileCallbacks.size()) >= kMaxCallbackUsers) return;
        found = m_profileCallbacks.emplace(userId, QList<QJSValue>()).first;
    }
    if (found->second.size() >= kMaxCallbacksPerUser) return;
    found->second.append(std::move(callback));
}

std::size_t ClientController::profileCallbackCount() const {
    std::size_t count = 0;
    for (const auto& [user, callbacks] : m_profileCallbacks) count += static_cast<std::size_t>(callbacks.size());
    return count;
}

void ClientController::needProfile(QString userId) {
    const auto found = m_profileCache.find(userId);
    // Answers from the cache only. An entry without a user id counts as missing, and then no
    // signal goes out.
    if (found == m_profileCache.end() || found->second.userId().isEmpty()) {
        LOG_MESSAGE(LogLevel::None, "---------------- Start future2 {}", userId.toStdString());
        LOG_MESSAGE(LogLevel::None, "{}", userId.toStdString());
        return;
    }
    emit profilePageUpdated(userId, found->second);
}

// Gives "-" in three cases: no node, no actor index, or a network id that is still empty.
QString ClientController::firstId() const {
    ActorIndex* index = m_node ? m_node->actor_index() : nullptr;
    if (!index) return QStringLiteral("-");
    const ActorId id = index->network_id();
    return id.is_empty() ? QStringLiteral("-") : QString::fromStdString(id.text());
}

bool ClientController::isFirst(QString userId) const {
    ActorIndex* index = m_node ? m_node->actor_index() : nullptr;
    return index && userId == QString::fromStdString(index->network_id().text());
}

// --- Account operations -----------------------------------------------------------

bool ClientController::isProfileEmpty() const { return AccountController::profiles_list().empty(); }

bool ClientController::isNewProfile() const {
    if (!sessionOpen()) return false;
    OstrelNode* node = m_node;
    // The test and the read share one call on the node's thread. logOut clears the profile on that
    // same thread, so it cannot fall between them.
    return onNode(
        node, [node] { return hasProfile(node) && node->account_controller()->profile_kind() == 1; }, false);
}

QStringList ClientController::getPhrase() const {
    if (!sessionOpen()) return {};
    OstrelNode* node = m_node;
    // The words arrive as a copy, and each is cleared after its conversion; the list returned to
    // QML is the caller's to handle.
    std::vector<std::string> words = onNode(
        node,
        [node]() -> std::vector<std::string> {
            if (!hasProfile(node)) return {};
            return node->account_controller()->seed_phrase();
        },
        std::vector<std::string>{});
    QStringList phrase;
    for (std::string& word : words) {
        phrase.append(QString::fromStdString(word));
        wipe(word);
    }
    return phrase;
}

bool ClientController::validatePhrase(const QString& phrase) const {
    // Runs of white space count as one space, so "  one   two " is checked as "one two". No node
    // or session is needed, as the check is static.
    std::string text = phrase.simplified().toStdString();
    const bool valid = AccountController::validate_phrase(text);
    wipe(text);
    return valid;
}

// Needs a node but no open session, so a profile can be imported before any login. False covers a
// missing node, a missing account controller and a refused import alike.
bool ClientController::importPhrase(const QString& login, const QString& password, const QString& phrase) {
    if (!m_node) return false;
    OstrelNode* node = m_node;
    // The phrase gets the same white-space treatment as in validatePhrase, so a phrase accepted
    // there is imported in the same form.
    std::string l = bytes(login), p = bytes(password), words = phrase.trimmed().simplified().toStdString();
    const bool imported = onNode(
        node,
        [&] {
            AccountController* accounts = node->account_controller();
            return accounts && accounts->import_phrase(l, p, words);
        },
        false);
    // Cleared only after onNode has returned, because the work reads these strings by reference.
    wipe(p);
    wipe(words);
    return imported;
}

// Works like importPhrase, except that the hex text is passed on exactly as typed, white space
// included.
bool ClientController::importHex(const QString& login, const QString& password, const QString& hex) {
    if (!m_node) return false;
    OstrelNode* node = m_node;
    std::string l = bytes(login), p = bytes(password), h = bytes(hex);
    const bool imported = onNode(
        node,
        [&] {
            AccountController* accounts = node->account_controller();
            return accounts && accounts->import_hex(l, p, h);
        },
        false);
    wipe(p);
    wipe(h);
    return imported;
}

// Returns the seed of the current profile whatever the argument is; empty without an open session
// or a profile.
QString ClientController::importedHex(const QString&) const {
    if (!sessionOpen()) return {};
    OstrelNode* node = m_node;
    std::string hex = onNode(
        node, [node]() -> std::string { return hasProfile(node) ? node->account_controller()->seed_hex() : std::string(); },
        std::string());
    const QString text = QString::fromStdString(hex);
    wipe(hex);
    return text;
}

// The account controller receives the old credentials together with the new ones and decides; this
// method only carries them over and clears both passwords afterwards.
bool ClientController::changeCredentials(const QString& currentLogin, const QString& currentPassword,
                                         const QString& newLogin, const QString& newPassword) {
    if (!sessionOpen()) return false;
    OstrelNode* node = m_node;
    std::string ol = bytes(currentLogin), op = bytes(currentPassword), nl = bytes(newLogin), np = bytes(newPassword);
    const bool changed = onNode(
        node, [&] { return hasProfile(node) && node->account_controller()->change_credentials(ol, op, nl, np); },
        false);
    wipe(op);
    wipe(np);
    return changed;
}

// Compares hashes: the credentials are hashed here, and only the hash is held against the current
// profile's. Without an open session or a profile the answer is false, the same as for a wrong
// password.
bool ClientController::verifyPassword(const QString& login, const QString& password) const {
    if (!sessionOpen()) return false;
    OstrelNode* node = m_node;
    std::string hash = WelcomePage::credentialsHash(login.toUtf8(), password.toUtf8()).toStdString();
    const bool same = onNode(
        node,
        [&] { return hasProfile(node) && node->account_controller()->current_profile().credentials_hash() == hash; },
        false);
    wipe(hash);
    return same;
}

bool ClientController::deleteCurrentProfile() {
    if (!sessionOpen()) return false;
    OstrelNode* node = m_node;
    // False also when there is no current profile to delete; the session then stays as it was.
    const bool deleted =
        onNode(node, [node] { return hasProfile(node) && node->account_controller()->delete_current_profile(); }, false);
    // The deleted profile is handed out no more.
    if (deleted) m_loggedOut = true;
    return deleted;
}

// --- Network state ------------------------------------------------------------------

void ClientController::setNetworkStatus(bool status) {
    // This setter and the ones below signal only a real change, which keeps QML bindings that
    // write the value back from running in a loop.
    if (m_networkStatus == status) return;
    m_networkStatus = status;
    emit networkStatusChanged(status);
}

void ClientController::setNetworkSockets(int sockets) {
    if (m_networkSockets == sockets) return;
    m_networkSockets = sockets;
    emit networkSocketsChanged(sockets);
}

void ClientController::setServerError(bool serverError) {
    if (m_serverError == serverError) return;
    m_serverError = serverError;
    emit serverErrorChanged(serverError);
}

void ClientController::setAppWidth(double appWidth) {
    // The comparison is relative, so rounding noise is no change: 1000 and 1000.0000000001 count
    // as equal, 1000 and 1000.001 do not.
    if (qFuzzyCompare(m_appWidth, appWidth)) return;
    m_appWidth = appWidth;
    emit appWidthChanged(appWidth);
}

void ClientController::setIsApp(bool isApp) {
    if (m_isApp == isApp) return;
    LOG_MESSAGE(LogLevel::None, "Is App? {}", isApp);
    m_isApp = isApp;
    emit isAppChanged(isApp);
}

QVariantList ClientController::networkConnections() {
    QVariantList rows;
    NetworkManager* network = m_node ? m_node->network_manager() : nullptr;
    if (!network) return rows;
    // The set's lock keeps the node's thread from changing it meanwhile.
    const auto connections = network->connections();
    for (SocketService* socket : *connections) {
        // Each row is a map of copied values, so QML holds nothing that points to a socket after
        // the lock is released.
        rows.append(QVariantMap{
            {QStringLiteral("ip"), socket->ip()},
            {QStringLiteral("port"), static_cast<int>(socket->port())},
            {QStringLiteral("serverPort"), static_cast<int>(socket->serverPort())},
            {QStringLiteral("active"), socket->isActive() && !socket->isClosed()},
            {QStringLiteral("protocol"), socket->protocolName()},
            {QStringLiteral("identifier"), socket->identifier()},
            // 64 bits: counters past 2 GiB stay positive.
            {QStringLiteral("incoming"), static_cast<qlonglong>(socket->incomingCount())},
            {QStringLiteral("outgoing"), static_cast<qlonglong>(socket->outgoingCount())},
            {QStringLiteral("compressed"), static_cast<qlonglong>(socket->compressedCount())},
        });
    }
    return rows;
}

void ClientController::networkConnectionRemove(QString identifier) {
    qDebug() << "Remove connections by" << identifier;
    if (identifier.isEmpty()) return;
    NetworkManager* network = m_node ? m_node->network_manager() : nullptr;
    if (!network) return;
    // The sockets belong to the node's thread.
    QMetaObject::invokeMethod(network, [network, identifier] { network->remove_connection(identifier); },
                              Qt::QueuedConnection);
}

bool ClientController::serverStatus(Network::Protocol protocol) const {
    NetworkManager* network = m_node ? m_node->network_manager() : nullptr;
    if (!network) return false;
    // Blocks on the network manager's thread; no answer from it counts as not listening.
    return Utils::call_on_owner_thread(network, [network, protocol] { return network->is_listening(protocol); })
        .value_or(false);
}

QString ClientController::localServerIp() const {
    NetworkManager* network = m_node ? m_node->network_manager() : nullptr;
    if (!network) return {};
    return Utils::call_on_owner_thread(network, [network] { return network->local_server_ip(); }).value_or(QString());
}

qlonglong ClientController::actorsCount() const {
    ActorIndex* index = m_node ? m_node->actor_index() : nullptr;
    return index ? index->actors_count() : 0;
}

void ClientController::newNotification(Notification ntf) {
    // Only the first 20 bytes of the data are passed on as text, the length requestQProfile
    // demands of a user id.
    emit notify(QString::fromUtf8(ntf.data.left(20)), ntf.type);
}

// --- Chain and storage modes -------------------------------------------------------

bool ClientController::isBlockchainLight() const {
    Dag* dag = m_node ? m_node->dag() : nullptr;
    return dag && dag->mode() == DagMode::Light;
}

void ClientController::setBlockchainLight(bool isLight) {
    if (!m_node) return;
    // The node's thread is the one writer of ".settings"; the running DAG
    // keeps its mode until the next start.
    const DagMode mode = isLight ? DagMode::Light : DagMode::Full;
    Utils::call_on_owner_thread(m_node, [mode] {
        return Utils::update_settings([mode](OstrelSettings& settings) { settings.dag_mode = mode; });
    });
    Dag* dag = m_node->dag();
    // Follows the running chain, not the new choice: picking light while a full chain runs leaves
    // the flag true, and after the next start setNode sets it from the new mode.
    m_miningActive = dag && dag->mode() != DagMode::Light;
    emit miningActiveChanged();
}

void ClientController::forceFullDagMode() { switchMining(true); }

void ClientController::forceLightDagMode() { switchMining(false); }

// The flag changes only after the node has done its part, so until then the interface shows the
// former state. Both steps are queued, so two quick switches are carried out and reported in the
// order they were made.
void ClientController::switchMining(bool on) {
    if (!m_node) return;
    OstrelNode* node = m_node;
    QPointer<ClientController> self(this);
    // The reward timer and the DAG belong to the node's thread; the switch is
    // reported here once it is done.
    QMetaObject::invokeMethod(
        node,
        [node, self, on] {
            if (on)
                node->start_mining();
            else
                node->stop_mining();
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self, on] {
                    // Read once: this runs on the controller's thread, so
                    // it cannot go between the check and the use.
                    ClientController* controller = self.data();
                    if (!controller) return;
                    // Written without a comparison, so the signal also confirms a switch to the
                    // state already shown.
                    controller->m_miningActive = on;
                    emit controller->miningActiveChanged();
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

bool ClientController::isDfsLight() const {
    DfsController* dfs = m_node ? m_node->dfs_controller() : nullptr;
    return dfs && dfs->mode() == DfsMode::Light;
}

void ClientController::setDfsLight(bool isLight) {
    if (!m_node) return;
    OstrelNode* node = m_node;
    const DfsMode mode = isLight ? DfsMode::Light : DfsMode::Full;
    // Unlike the chain mode, the storage mode takes effect at once: it is saved for the next start
    // and then set on the running controller, both on the node's thread.
    Utils::call_on_owner_thread(node, [node, mode] {
        Utils::update_settings([mode](OstrelSettings& settings) { settings.dfs_mode = mode; });
        if (DfsController* dfs = node->dfs_controller()) dfs->set_mode(mode);
        return true;
    });
}

// Changes only the flag shown to QML; the node's mining itself is switched through
// forceFullDagMode and forceLightDagMode.
void ClientController::setMiningActive(bool miningActive) {
    m_miningActive = miningActive;
    emit miningActiveChanged();
}

// --- Updates -------------------------------------------------------------------------

void ClientController::checkUpdate() {
    // The updater is ours and drops the answer when it goes first.
    m_updater->checkForUpdate([this](bool newer, const std::string& latest) {
        // An empty text tells QML that there is no newer version.
        emit updateChecked(newer ? QString::fromStdString(latest) : QString());
    });
}

// Returns false without starting anything when the updater knows of no update. True means only
// that the download was started; its progress and result arrive through the signals set up in
// updaterEvents.
bool ClientController::downloadUpdate() {
    if (!m_updater->updateAvailable()) return false;
    m_updater->downloadUpdate();
    return true;
}

void ClientController::installUpdate() { m_updater->installUpdate(); }

// --- Language -----------------------------------------------------------------------

void ClientController::installTranslator(const QString& language) {
    QString code = language;
    // An empty argument means the system's choice, made from its interface languages and its
    // locale name.
    if (code.isEmpty()) {
        QStringList tags;
        for (const QString& tag : QLocale::system().uiLanguages()) tags.append(tag);
        code = LanguageChoice::choose(tags, QLocale::system().name());
    }
    LOG_MESSAGE(LogLevel::None, "[Translation] Lang: {}", code.toStdString());
    QTranslator& shared = translator();
    // Exactly that file: QTranslator would otherwise fall back to shorter names.
    const QString file = QStringLiteral(":/translations/Mirelk_%1.qm").arg(code);
    // Each test guards the next: the code must be supported, its file must exist, and it must
    // load. If one fails, the translator is removed below and the interface returns to its source
    // texts under the code "en".
    if (LanguageChoice::supported().contains(code) && QFile::exists(file) && shared.load(file)) {
        QCoreApplication::installTranslator(&shared);
        loadedLanguage = code;
        LOG_MESSAGE(LogLevel::None, "[Translation] Loaded {}", code.toStdString());
        return;
    }
    QCoreApplication::removeTranslator(&shared);
    loadedLanguage = QStringLiteral("en");
    LOG_MESSAGE(LogLevel::None, "[Translation] No translation");
}

// The code in force, not the one asked for: after a request for an unsupported language this is
// "en".
QString ClientController::resolvedLanguage() const { return loadedLanguage; }

// --- Analytics values ------------------------------------------------------------

QString ClientController::appsFlyerId() const { return AppAnalytics::appsFlyerId(); }
// This getter and its neighbours only forward to the analytics facade, so QML can read the values
// through the controller.
QString ClientController::appsFlyerPlatform() const { return AppAnalytics::appsFlyerPlatform(); }
QString ClientController::advertisingId() const { return AppAnalytics::advertisingId(); }
QString ClientController::appsFlyerConversionData() const { return AppAnalytics::appsFlyerConversionData(); }
QString ClientController::aioVisitId() const { return AppAnalytics::aioVisitId(); }
QString ClientController::aioReportStatus() const { return AppAnalytics::aioReportStatus(); }

// --- Tokens ------------------------------------------------------------------------

QVariantList ClientController::tokens() const { return TokenCache::tokens(); }

QVariantMap ClientController::token(QString id) const { return TokenCache::token(id); }
