#pragma once

// The main controller QML talks to ("uiController"): the user's session
// (login, automatic login, logout, registration, the profile record, the
// account operations and the recovery phrase), the node's network state, the
// chain and storage modes with the mining switch, the application updater,
// the interface language and the token list. It owns the login form
// ("welcomePage") and the updater.
//
// It lives on the GUI thread. Whatever starts or stops a timer, touches a
// socket or changes the node's unlocked state runs on the node's thread:
// with a blocking call where QML waits for a result, else queued, and the
// signals of such an operation are emitted here afterwards, in their order.
// A login never blocks this thread; its signals arrive as its result does.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include <QByteArray>
#include <QByteArrayList>
#include <QJSValue>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include "SRC/client/profile.h"
#include "SRC/updater.h"
#include "SRC/client/welcome_page.h"
#include "chain/actor_id.h"
#include "dfs/dir_row.h"
#include "managers/notification.h"
#include "network/socket_types.h"

class EtUtils;
class OstrelNode;

class ClientController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool networkStatus READ networkStatus WRITE setNetworkStatus NOTIFY networkStatusChanged)
    Q_PROPERTY(int networkSockets READ networkSockets WRITE setNetworkSockets NOTIFY networkSocketsChanged)
    Q_PROPERTY(bool serverError READ serverError WRITE setServerError NOTIFY serverErrorChanged)
    Q_PROPERTY(Profile profile READ profile WRITE setProfile NOTIFY profileChanged)
    Q_PROPERTY(double appWidth READ appWidth WRITE setAppWidth NOTIFY appWidthChanged)
    Q_PROPERTY(bool isApp READ isApp WRITE setIsApp NOTIFY isAppChanged)
    Q_PROPERTY(QString authHash READ authHash WRITE setAuthHash NOTIFY authHashChanged)
    Q_PROPERTY(bool usernameActive READ usernameActive NOTIFY usernameActiveChanged)
    Q_PROPERTY(bool miningActive READ miningActive WRITE setMiningActive NOTIFY miningActiveChanged)
    // The start-up window tells the placeholder (no node) from the real one.
    Q_PROPERTY(bool hasNode READ hasNode CONSTANT)

public:
    // The controller's timers (milliseconds).
    struct Timings {
        int reconnectAfterLoginMs = 500;
        int skipAuthReportMs = 1000;
    };
    // Callbacks requestQProfile keeps at most, per user and users in all.
    static constexpr int kMaxCallbacksPerUser = 16;
    static constexpr int kMaxCallbackUsers = 256;
    // The push-notification token file of the data folder, read at most this long.
    static constexpr const char* kPushTokenFile = "top-secret";
    static constexpr qint64 kMaxPushTokenBytes = 4096;

    explicit ClientController(QObject* parent = nullptr);
    // Tests give the updater its own settings and limits.
    ClientController(UpdaterSettings updaterSettings, Updater::Limits updaterLimits, QObject* parent = nullptr);
    ~ClientController() override;

    // Also empties the decrypted copies ("tmp/files") left by an earlier run;
    // logOut empties them again. The root makes this before the storage models.
    void setNode(OstrelNode* node);
    OstrelNode* node() const { return m_node; }
    bool hasNode() const { return m_node != nullptr; }
    void setEtUtils(std::shared_ptr<EtUtils> etUtils);
    WelcomePage* welcomePage() const { return m_welcomePage.get(); }
    bool needWipe() const { return m_needWipe; }
    void setTimings(const Timings& timings) { m_timings = timings; }
    // Points the node network at the configured first node and dials it
    // (on the network's thread); nothing without one.
    void reconnectFirstNode();

    bool networkStatus() const { return m_networkStatus; }
    int networkSockets() const { return m_networkSockets; }
    bool serverError() const { return m_serverError; }
    Profile profile() const { return m_profile; }
    double appWidth() const { return m_appWidth; }
    bool isApp() const { return m_isApp; }
    QString authHash() const;
    bool usernameActive() const { return m_usernameActive; }
    bool miningActive() const { return m_miningActive; }
    int authType() const { return m_authType; }
    // Callbacks requestQProfile holds, all users together.
    std::size_t profileCallbackCount() const;

    // Picks the interface language (the code, else from the system) and
    // installs its translation for the process.
    static void installTranslator(const QString& language);

    // --- network user names ------------------------------------------------------
    // A user name as shown: control and bidirectional-format characters
    // removed, at most kMaxUserNameLength characters.
    static QString shownUserName(const std::string& stored);
    // A shown name that another actor holds too: the actor's first
    // kActorMarkDigits hex digits go beside it, so that the two differ.
    static QString markedUserName(const QString& shown, const std::string& actor);
    static constexpr int kActorMarkDigits = 8;
    static constexpr int kMaxUserNameLength = 64;
    static constexpr int kMaxUserNames = 10000;
    Q_INVOKABLE QString loadUserName(QString actorId);
    Q_INVOKABLE QVariantList loadUserNames();
    Q_INVOKABLE bool addUsername(QString username);
    Q_INVOKABLE bool existsUsername(QString username);
    Q_INVOKABLE bool removeUsername();

    // --- file actions -------------------------------------------------------------
    // Waits until every upload started here has reported.
    void waitForUploads();

    // --- session and accounts ------------------------------------------------
    Q_INVOKABLE bool isProfileEmpty() const;
    Q_INVOKABLE bool isNewProfile() const;
    Q_INVOKABLE QStringList getPhrase() const;
    Q_INVOKABLE bool validatePhrase(const QString& phrase) const;
    Q_INVOKABLE bool importPhrase(const QString& login, const QString& password, const QString& phrase);
    Q_INVOKABLE bool importHex(const QString& login, const QString& password, const QString& hex);
    Q_INVOKABLE QString importedHex(const QString& unused) const;
    Q_INVOKABLE bool changeCredentials(const QString& currentLogin, const QString& currentPassword,
                                       const QString& newLogin, const QString& newPassword);
    Q_INVOKABLE bool verifyPassword(const QString& login, const QString& password) const;
    Q_INVOKABLE bool deleteCurrentProfile();

    // --- modes, updates, language ----------------------------------------------
    Q_INVOKABLE void changeTranslation(const QString& language) { installTranslator(language); }
    Q_INVOKABLE QString resolvedLanguage() const;
    // Asks the update service; updateChecked answers, with the newer
    // version's text or empty.
    Q_INVOKABLE void checkUpdate();
    // Downloads the newer version a check has found; false when none was.
    Q_INVOKABLE bool downloadUpdate();
    Q_INVOKABLE void installUpdate();
    Q_INVOKABLE bool isBlockchainLight() const;
    Q_INVOKABLE void setBlockchainLight(bool isLight);
    Q_INVOKABLE void forceFullDagMode();
    Q_INVOKABLE void forceLightDagMode();
    Q_INVOKABLE bool isDfsLight() const;
    Q_INVOKABLE void setDfsLight(bool isLight);

    // --- fixed answers --------------------------------------------------------
    Q_INVOKABLE QString calcKeltSummary() const { return QStringLiteral("---"); }
    Q_INVOKABLE QString calcActiveUsers() const { return QStringLiteral("---"); }

public slots:
    // Login and session.
    void logIn();
    void autoLogIn();
    void logInTo(QString actorId);
    QVariantList multipleProfiles();
    void loginPrivateProfile(QByteArray id, QByteArrayList idList);
    void skipAuth();
    void logOut();
    void userRegistrationCompletion(ActorId userId, bool isUser);
    void setAuthHash(const QString& hash);

    // Profile and identity.
    void setProfile(const Profile& profile);
    void profileRe(QString userId, Profile profile);
    void requestQProfile(QString userId, QJSValue callback);
    void needProfile(QString userId);
    QString myId() const { return QString::fromStdString(m_myId.text()); }
    QString firstId() const;
    bool isFirst(QString userId) const;
    void setNeedWipe(bool needWipe) { m_needWipe = needWipe; }

    // Network state.
    void setNetworkStatus(bool status);
    void setNetworkSockets(int sockets);
    void setServerError(bool serverError);
    void setAppWidth(double appWidth);
    void setIsApp(bool isApp);
    QVariantList networkConnections();
    void networkConnectionRemove(QString identifier);
    bool serverStatus(Network::Protocol protocol) const;
    QString localServerIp() const;
    qlonglong actorsCount() const;
    void newNotification(Notification ntf);
    void setMiningActive(bool miningActive);

    // Analytics values.
    QString appsFlyerId() const;
    QString appsFlyerPlatform() const;
    QString advertisingId() const;
    QString appsFlyerConversionData() const;
    QString aioVisitId() const;
    QString aioReportStatus() const;

    // Tokens.
    QVariantList tokens() const;
    QVariantMap token(QString id) const;

    // File actions.
    void addFiles(QStringList files, int service_folder, QString folder_id);
    void addFiles(QStringList files, int service_folder) { addFiles(files, service_folder, QString()); }
    void addFiles(QStringList files) { addFiles(files, 0, QString()); }
    QString fileName(QString file) const;
    QString fixFileName(QString fileName) const;
    bool uploadFile(QString filePath) const;
    int saveFile(QString dfsPath);
    void shareFile(QString dfsPath, QString type);
    QVariantMap exportAttach(QString fileName);
    void addAvatar(QString imageFile, bool temp, int x, int y, int size);
    void addPortfolio(QString image);
    qulonglong currentDfsLimit() const;

    // User names (placeholders of the page).
    int editUsername(QString username);
    QString myUsername();
    QString usernameById(QString userId);

    // Events, comments and likes.
    void addEvent(QVariantMap event);
    void postComment(QString, QString, QString, QString, QString, bool) {}
    void likeComment(QString, QString, QString, bool, bool) {}
    void like(QString, QString, bool, bool) {}
    void mark(QString, QString, bool, bool) {}
    QVariantList loadCommentsLikesTemp(QString, QString, QString, bool) { return {}; }
    QVariantList loadCommentsTemp(QString, QString, bool) { return {}; }
    QVariantList loadLikesTemp(QString, QString, bool) { return {}; }
    int updateLikesTemp(QString, QString, bool) { return -1; }

    // Fixed answers.
    void loadInfo(QByteArray, QString) {}
    void blockDfs() {}
    QString testButton(QString) const { return {}; }
    void changeDfsLimit(qulonglong) {}
    QString idByUsername(QString) const { return {}; }

signals:
    void prepare();
    void connectToNode(QString ip, Network::Protocol protocol, bool request = true, bool isConstant = true,
                       bool isLight = false);
    void updateAvatarImage();
    void networkStatusChanged(bool networkStatus);
    void authEnded(bool status, int type);
    void profilePageUpdated(QString profileId, Profile profile);
    void requestProfile(QString userId);
    void saveProfile(QByteArrayList profile);
    void profileChanged(Profile profile);
    void serverErrorChanged(bool serverError);
    void sendProfile();
    // A profile is signed in (login or registration): its system actor and
    // its own actors.
    void sessionStarted(ActorId owner, QList<ActorId> actors);
    void logout();
    void networkSocketsChanged(int networkSockets);
    void appWidthChanged(double appWidth);
    void isAppChanged(bool isApp);
    void authStatus(int status, int type);
    void noMoreServiceAndPrivate();
    void sendNotificationToken(QString os, QString actorId, QString token);
    void authHashChanged();
    void resultAddFile(QString result, QString fileName);
    void loginError(int error);
    void notify(QString userId, int type);
    void sendVpnsRequest();
    void usernameActiveChanged();
    void usernamesUpdated();
    void updateChecked(QString version);
    void updaterDownloadProgress(qlonglong bytesReceived, qlonglong bytesTotal);
    void updaterDownloadFinished(bool success);
    void miningActiveChanged();

private:
    // What a login on the node's thread reports back.
    struct LoginOutcome {
        bool success = false;
        bool multiple = false;
        ActorId systemId;
        bool profilesListed = false;
    };
    enum class LoginKind { Manual, Auto, Chosen };

    void construct();
    UpdaterEvents updaterEvents();
    void switchMining(bool on);
    void startLogin(LoginKind kind, std::string first, std::string second, std::optional<ActorId> chosen = {});
    void loginArrived(LoginKind kind, const LoginOutcome& outcome);
    void finishLogin(bool success, bool profilesListed);
    void completeSession();
    void announceSession();
    void sendPushToken();
    void publishProfile();
    // The hash logInTo and multipleProfiles use.
    QString chosenProfileHash() const;
    // The node's system id of the current profile, when one is current.
    std::optional<ActorId> currentSystemId() const;
    // False after logOut until the next login (and without a node).
    bool sessionOpen() const;
    // The network id of the actor index, the zero id while it has none.
    ActorId networkId() const;
    // Finds the ready "Usernames" vector once; false while it is not ready.
    bool findUsernames();
    // Whether an actor other than `actor` holds `name` (compared without
    // case) in an active row of the found vector.
    bool nameHeldByAnother(const std::string& name, const std::string& actor);
    // The vector-row hook of setNode.
    void onVectorRow(const ActorId& owner, const Dfs::DirRow& row);

    std::shared_ptr<WelcomePage> m_welcomePage;
    ActorId m_myId;
    std::shared_ptr<EtUtils> m_etUtils;
    bool m_networkStatus = false;
    bool m_needWipe = false;
    std::string m_usernamesFileId;
    OstrelNode* m_node = nullptr;
    Profile m_profile;
    bool m_serverError = false;
    int m_networkSockets = 0;
    double m_appWidth = 0;
    bool m_isApp = false;
    std::map<QString, QList<QJSValue>> m_profileCallbacks;
    std::map<QString, Profile> m_profileCache;
    const int m_authType = -1;
    std::string m_authHash;
    bool m_usernameActive = false;
    std::unique_ptr<Updater> m_updater;
    bool m_miningActive = false;

    Timings m_timings;
    // Set by logOut: the last user's profile is no longer handed out.
    bool m_loggedOut = false;
    // Uploads running on the pool; the destructor waits for them.
    struct UploadJobs;
    std::shared_ptr<UploadJobs> m_uploads;
};
