#pragma once

// The node of the peer-to-peer network inside the application: one per
// process. Started, it prepares the data folders in the current directory,
// creates the managers of the node in a fixed order and keeps them for its
// life, runs its timers, carries the signals through which the DAG reports
// to the user interface, and starts the network after the first login.
// OstrelNodeWrapper owns the node and decides on which thread it runs.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <QObject>
#include <QString>

#include "chain/actor.h"
#include "chain/actor_id.h"
#include "chain/dag_types.h"
#include "chain/transaction.h"
#include "managers/chat_records.h"
#include "managers/notification.h"
#include "managers/profile_transfer_errors.h"
#include "managers/status_trx.h"
#include "managers/transaction_error.h"
#include "utils/bignumber.h"
#include "utils/expected.h"
#include "utils/job_counter.h"

class AccountController;
class ActorIndex;
class ChatManager;
class Dag;
class DataMiningManager;
class DfsController;
class LuminanceManager;
class NetworkManager;
class NodeDagEvents;
class PellamManager;
class TokenManager;
namespace Dfs {
struct DirRow;
class StoreDictionaryLookup;
}
class QThread;
class QTimer;
enum class LoginError : int;

using SectionId = BigNumber;

// True while a started node exists. Network dispatch, the file store, the
// actor index, the DAG and the VPN connector skip their work while it is false.
extern std::atomic<bool> node_enabled;

class OstrelNode : public QObject {
    Q_OBJECT

public:
    // keep_flag is kept and read by nothing; custom_messages lets received
    // custom messages reach their signal; port is the listening port.
    OstrelNode(bool keep_flag, bool custom_messages, quint16 port);
    ~OstrelNode() override;

    // Called after every successful login or profile creation: the first
    // one makes the node signal ready 10 ms later, which starts the network.
    // Each one starts the file-store jobs on Qt's global pool: the system
    // actor's files move to the main actor, the main actor's plain files are
    // sealed, and the folder "blocks" goes. The network's founder has its
    // chain ready at once: no peer has sections it lacks.
    void post_login();
    // Returns when the file-store jobs started so far have ended.
    void wait_for_file_jobs();

    // Mining keeps the whole DAG and requests rewards; stopping it keeps the
    // light DAG only.
    void start_mining();
    void stop_mining();

    Utils::expected<void, LoginError> login(const std::string& login, const std::string& password);
    Utils::expected<void, LoginError> login_by_hash(const std::string& hash);

    // Profile export and import between devices.
    Utils::expected<std::string, ImportError> export_profile();
    Utils::expected<std::string, ImportProfileError> import_profile(const std::string& data, const std::string& login,
                                                                    const std::string& password);
    Utils::expected<std::string, ImportFileError> import_profile_file(const std::string& path,
                                                                      const std::string& login,
                                                                      const std::string& password);

    // Checks the transaction and signs it with the current actor (a
    // transaction of another sender stays unsigned); not sent.
    Utils::expected<Transaction, TransactionError> create_transaction(Transaction transaction);
    // A transfer from one of the profile's actors (the zero id: the current
    // actor), built and handed to the first form.
    Utils::expected<Transaction, TransactionError> create_transaction(const ActorId& sender, const ActorId& receiver,
                                                                      const BigNumberFloat& amount,
                                                                      const ActorId& token);
    // The user's text of a failed creation; empty for NoSender and success.
    static std::string transaction_error_message(const Utils::expected<Transaction, TransactionError>& result);
    static std::string transaction_error_message(TransactionError error);
    // Prepares, records and broadcasts an own transaction through the DAG.
    Utils::expected<Transaction, TransactionError> send_transaction(const Transaction& transaction,
                                                                    const Actor<KeyPrivate>& actor);
    // An own InitContract the DAG recorded: the token manager stores its
    // description.
    void register_token(const Transaction& transaction);

    // Wallet names of a seed profile, kept in the main actor's sealed
    // "Renames" vector; other profiles keep them in the profile file.
    std::vector<std::pair<ActorId, std::string>> renames();
    bool rename_wallet(const ActorId& actor_id, const std::string& name);
    // 0 created now, 1 already present, 2 failed.
    int create_renames();
    std::string awaited_renames_file() const;

    // A new identifier, stored in ".settings" and cached.
    std::string generate_node_identifier();
    // The cached identifier, else the stored one, else a new one.
    std::string node_identifier();

    void set_destroy_callback(std::function<void()> callback);
    std::pair<QString, QString> ip_and_country() const;
    void set_ip_and_country(const QString& ip, const QString& country);
    ActorId network_id() const;
    bool custom_messages() const { return m_custom_messages; }
    quint16 port() const { return m_port; }

    ActorIndex* actor_index() const { return m_actor_index.get(); }
    AccountController* account_controller() const { return m_account_controller; }
    LuminanceManager* luminance_manager() const { return m_luminance_manager.get(); }
    NetworkManager* network_manager() const { return m_network_manager; }
    Dag* dag() const { return m_dag.get(); }
    DfsController* dfs_controller() const { return m_dfs_controller; }
    // Null until process() has made it.
    DataMiningManager* data_mining_manager() const { return m_data_mining_manager.get(); }
    TokenManager* token_manager() const { return m_token_manager; }
    ChatManager* chat_manager() const { return m_chat_manager.get(); }
    PellamManager* pellam_manager() const { return m_pellam_manager.get(); }
    QTimer* reward_timer() const { return m_reward_timer; }
    QTimer* info_timer() const { return m_info_timer; }
    QTimer* luminance_timer() const { return m_luminance_timer; }

    // Actors made on this node wait here until a peer can be told of them.
    void queue_actor_announcement(const Actor<KeyPublic>& actor);
    std::vector<Actor<KeyPublic>> take_actor_announcements();

public slots:
    void process();
    void cleanUp();
    void notificationToken(QString os, QString actorId, QString token);
    void dagTimerStarting(int ms);
    void dagTimerStoping();
    void dagTimerTick();

signals:
    void nodeInitialised();
    void ready();
    void dagStatus(DagStatus status);
    void dagSyncStart(SectionId from, SectionId to);
    void dagSyncProgress(SectionId current);
    void dagSyncFinish();
    void dagTimerStart(int ms = 15000);
    void dagTimerStop();
    void dagTxSended(SectionId section_id, std::string hash);
    void dagTxApproved(SectionId section_id, std::string hash);
    void dagTxNotApproved(SectionId section_id, std::string hash);
    void dagControlStarted();
    void dagControlEnded();
    void dagControlProgress(SectionId section_id);
    void dagSearchControlStarted();
    void dagSearchControlEnded();
    void selfTxAdded(Transaction tx, StatusTrx::StatusTrxType status);
    void actorRenamedLoaded();
    void actorRenamed(ActorId actor_id, std::string name);
    void chatsLoaded();
    void chatAdded(Chat::Chat chat);
    void chatUpdated(Chat::Chat chat);
    void messageAdded(ActorId owner_id, std::string file_id, Chat::Message msg);
    void messageRemoved(ActorId owner_id, std::string file_id, std::string id);
    void pushNotification(QString actorId, Notification notification);

private slots:
    // A peer connection became usable: announce, send the profile's actors
    // and start the actor synchronisation with that peer.
    void peer_activated(std::string ip, std::string identifier);
    void timer_reward_request();
    void timer_luminance_autoremove();
    void timer_info_print();
    // The first actor synchronisation ended: the peers that became active
    // before it start their file-store synchronisation now.
    void first_sync_ended();

private:
    // Runs a file-store job of a login on Qt's global pool; counted, so that
    // the store outlives it.
    void start_file_job(std::function<void()> job);
    // Lets no new job start and waits for the running ones, which end after
    // the file they are at.
    void stop_file_jobs();
    // Each Ready plain file of `from` stored again for `to`, sealed to `to`'s
    // own key, and then `from`'s row removed.
    void reseal_plain_files(const ActorId& from, const ActorId& to);
    void prepare_folders();
    void release_network();
    void make_connections();
    // The awaited "Renames" vector arrived: tell the wallet and replay the
    // names that waited for it.
    void renames_downloaded(const ActorId& owner, const Dfs::DirRow& row);
    void await_renames(const ActorId& owner, const std::string& file_id);

    bool m_keep_flag;
    bool m_custom_messages;
    quint16 m_port;

    // Created by process() in this order. The managers whose classes do not
    // exist yet take their places when they come: the file-store controller,
    // the mining manager, the token manager, the chat and the push service
    // after the DAG.
    std::unique_ptr<ActorIndex> m_actor_index;
    AccountController* m_account_controller = nullptr; // Qt child
    std::unique_ptr<LuminanceManager> m_luminance_manager;
    NetworkManager* m_network_manager = nullptr; // Qt child, deleted before the members it uses
    std::unique_ptr<NodeDagEvents> m_dag_events; // outlives the DAG that calls it
    std::unique_ptr<Dag> m_dag;
    DfsController* m_dfs_controller = nullptr; // Qt child, deleted before the members it uses
    std::unique_ptr<Dfs::StoreDictionaryLookup> m_dictionary_lookup; // the DAG's view of the store
    std::unique_ptr<DataMiningManager> m_data_mining_manager;
    TokenManager* m_token_manager = nullptr; // Qt child
    std::unique_ptr<ChatManager> m_chat_manager;
    std::unique_ptr<PellamManager> m_pellam_manager;

    QTimer* m_reward_timer = nullptr; // Qt children
    QTimer* m_info_timer = nullptr;
    QTimer* m_luminance_timer = nullptr;

    std::atomic<bool> m_network_started{false};
    // The external address is read from the network's threads.
    mutable std::mutex m_address_mutex;
    QString m_ip;
    QString m_country;
    std::function<void()> m_destroy_callback;
    std::string m_node_identifier;

    // The "Renames" vector whose download is awaited, and names to replay
    // when it arrives; read by the store's threads too.
    mutable std::mutex m_renames_mutex;
    std::string m_awaited_renames_file;
    std::unordered_map<std::string, std::string> m_pending_renames;

    // Peers (address to identifier) that became active before the first
    // actor synchronisation ended; node thread only.
    std::map<std::string, std::string> m_pending_syncs;

    std::mutex m_announce_mutex;
    std::vector<Actor<KeyPublic>> m_announce_queue;

    // The running file-store jobs of the logins.
    JobCounter m_file_jobs;
};

// Owns the node and its thread. start(true) runs the node on a thread of its
// own (the GUI), start(false) on the calling thread (the console).
class OstrelNodeWrapper : public QObject {
    Q_OBJECT

public:
    OstrelNodeWrapper(QObject* parent, bool keep_flag, bool custom_messages, quint16 port);
    ~OstrelNodeWrapper() override;

    void start(bool in_thread);

    OstrelNode* node() const { return m_node; }
    QThread* thread_of_node() const { return m_thread; }

private:
    OstrelNode* m_node;
    QThread* m_thread = nullptr;
};
