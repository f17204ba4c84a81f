/*
 * Builds and runs the node: it creates the services, wires their signals and timers, and offers
 * logins, transactions, wallet names and profile transfer on top of them. process() sets
 * everything up and raises node_enabled, post_login() starts the network and the background file
 * jobs, and cleanUp() and the destructor stop the jobs, then the network, then the store. Service
 * pointers can be null before process() and after cleanUp(), hence the many tests.
 * OstrelNodeWrapper runs the node on the calling thread or on one of its own, and deletes it at
 * the end.
 */
#include "managers/ostrel_node.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

#include <QMetaObject>
#include <QNetworkInformation>
#include <QRandomGenerator64>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <sodium.h>

#include "chain/actor_index.h"
#include "chain/dag.h"
#include "chain/section.h"
#include "dfs/dfs_controller.h"
#include "dfs/dfs_utils.h"
#include "dfs/dirs_file.h"
#include "dfs/load_manager.h"
#include "dfs/store_dictionary_lookup.h"
#include "managers/account_controller.h"
#include "managers/chat_manager.h"
#include "managers/data_mining_manager.h"
#include "managers/pellam_manager.h"
#include "managers/token_manager.h"
#include "managers/imported_user.h"
#include "managers/luminance_manager.h"
#include "managers/node_dag_events.h"
#include "network/network_manager.h"
#include "network/responder.h"
#include "utils/encoding.h"
#include "utils/hash.h"
#include "utils/json_convert.h"
#include "utils/logs_manager.h"
#include "utils/ostrel_settings.h"
#include "utils/thread_pool_boost.h"

// Process-wide running flag: raised at the end of OstrelNode::process(), lowered by both
// destructors, and read from other threads, so it has to stay atomic.
std::atomic<bool> node_enabled{false};

namespace {

// Set by the first start-up of the process and never cleared: a node is
// one per process.
bool g_node_started = false;

constexpr int kRewardIntervalMs = 60000;
constexpr int kInfoIntervalMs = 10000;
constexpr int kLuminanceIntervalMs = 30000;
constexpr int kReadyDelayMs = 10;
// Decoded export data of this size or more is a sealed profile record;
// shorter data is a sealed seed.
constexpr std::size_t kFullExportMinSize = 100;

std::uint64_t now_ms() {
    using namespace std::chrono;
    return static_cast<std::uint64_t>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

// The view does not own its bytes: the string must outlive it and stay unchanged while it is in
// use.
Cryptography::ByteView bytes_of(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The record must name a system actor among its own actors: a profile
// without one cannot be opened and would stop the node.
bool usable_record(const ImportedUser& user) {
    if (user.system_.is_empty()) return false;
    return std::any_of(user.actors_.begin(), user.actors_.end(),
                       [&](const Actor<KeyPrivate>& actor) { return actor.id_ == user.system_; });
}

// The ids of the current profile's system and main actors, copied for the
// jobs on the pool.
std::optional<std::pair<ActorId, ActorId>> system_and_main(AccountController* accounts) {
    // An empty result, for want of a profile or of a main actor, makes post_login() skip its file
    // jobs.
    if (!accounts || !accounts->has_current_profile()) return std::nullopt;
    const auto main = accounts->current_profile().main();
    if (!main) return std::nullopt;
    return std::pair{accounts->system_actor().id_, main->get().id_};
}

} // namespace

// ---------------------------------------------------------------------------
// OstrelNode

OstrelNode::OstrelNode(bool keep_flag, bool custom_messages, quint16 port)
    : m_keep_flag(keep_flag), m_custom_messages(custom_messages), m_port(port) {
    // A queued connection copies its arguments through Qt's type registry, so these types must be
    // registered before a signal carries them to another thread.
    qRegisterMetaType<Notification>();
    qRegisterMetaType<QList<Notification>>();
    qRegisterMetaType<ActorId>();
    qRegisterMetaType<SectionId>("SectionId");
    qRegisterMetaType<DagStatus>();
    qRegisterMetaType<std::string>();
    qRegisterMetaType<Transaction>();
    qRegisterMetaType<Chat::Chat>();
    qRegisterMetaType<Chat::Message>();
    QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
}

OstrelNode::~OstrelNode() {
    // Lowered before the jobs are stopped, because a running reseal_plain_files() looks at this
    // flag before each file.
    node_enabled.exchange(false);
    stop_file_jobs();
    release_network();
    // The services hold connections to the store's signals.
    m_chat_manager.reset();
    m_pellam_manager.reset();
    // The lookup refers to the store's controller, so the ledger has to let go of it before the
    // controller is deleted.
    if (m_dag) m_dag->set_dictionary_lookup(nullptr);
    // The member is already null while the controller's destructor runs, so code called back from
    // it finds no store. After cleanUp() the pointer is null here, and deleting null does nothing.
    delete std::exchange(m_dfs_controller, nullptr);
    LOG_MESSAGE(LogLevel::None, "OstrelNode::~OstrelNode");
    if (m_destroy_callback) m_destroy_callback();
}

// Must run on the thread the node lives on, since the timers made here belong to that thread. The
// wrapper calls it directly or connects it to its thread's started signal.
void OstrelNode::process() {
    if (g_node_started) LOG_FATAL("Two instances of Node");
    g_node_started = true;

    // 1 means that another part of the process started libsodium first,
    // which leaves it just as ready for use.
    if (sodium_init() < 0) {
        LOG_MESSAGE(LogLevel::None, "Encryption init error");
        LOG_FATAL("Encryption init error");
    }

    // Both shared pools get their size here, before anyone else asks.
    ThreadPoolBoost::dfs_pool(4);
    ThreadPoolBoost::chain_pool(4);

    prepare_folders();

    m_actor_index = std::make_unique<ActorIndex>(this);
    m_account_controller = new AccountController(this);
    m_luminance_manager = std::make_unique<LuminanceManager>(this);
    m_network_manager = new NetworkManager(this, m_port);
    m_dag = std::make_unique<Dag>(this);
    // The ledger gets a plain pointer, so release_network() has to set it back to null before the
    // manager is deleted.
    m_dag->set_network(m_network_manager);
    m_dag_events = std::make_unique<NodeDagEvents>(*this);
    m_dag->set_events(m_dag_events.get());
    m_dfs_controller = new DfsController(this);
    // The token-allocation lock reads the network's dictionary in the store.
    m_dictionary_lookup = std::make_unique<Dfs::StoreDictionaryLookup>(*m_dfs_controller);
    // Set once the store exists, because the lookup is built on the controller; both teardown
    // paths clear it again before the store goes.
    m_dag->set_dictionary_lookup(m_dictionary_lookup.get());
    m_data_mining_manager = std::make_unique<DataMiningManager>(this, nullptr);
    m_token_manager = new TokenManager(this);
    m_chat_manager = std::make_unique<ChatManager>(this);
    m_pellam_manager = std::make_unique<PellamManager>(this, nullptr);

    // The three timers are children of the node: they move with it when it changes threads and are
    // deleted with it.
    m_reward_timer = new QTimer(this);
    connect(m_reward_timer, &QTimer::timeout, this, &OstrelNode::timer_reward_request);
    m_reward_timer->start(kRewardIntervalMs);
    m_info_timer = new QTimer(this);
    connect(m_info_timer, &QTimer::timeout, this, &OstrelNode::timer_info_print);
    m_info_timer->start(kInfoIntervalMs);
    m_luminance_timer = new QTimer(this);
    connect(m_luminance_timer, &QTimer::timeout, this, &OstrelNode::timer_luminance_autoremove);
    m_luminance_timer->start(kLuminanceIntervalMs);
    m_dag->set_intake_group(Dag::kIntakeGroup);
    m_dag->set_background_write(true);
    connect(m_dag->intake_timer(), &QTimer::timeout, this, [this] {
        // Each tick flushes whatever intake is held, so a few waiting transactions do not have to
        // wait for more to arrive.
        if (m_dag && m_dag->pending_intake_count() > 0) m_dag->flush_intake();
    });
    m_dag->intake_timer()->start(Dag::kIntakeLatencyMs);

    const auto [ip, country] = m_network_manager->request_country(QString(), false);
    set_ip_and_country(ip, country);
    // The country alone: the address stays out of the log a bug report takes.
    LOG_MESSAGE(LogLevel::None, "[Network] The node's country: {}", country.toStdString());

    // Comes before nodeInitialised(), so a listener that answers that signal with a login finds
    // ready() already connected to the start of the network.
    make_connections();

    // Raised when services and connections are in place, so code that reads the flag does not
    // start on a half-built node.
    node_enabled.exchange(true);
    LOG_MESSAGE(LogLevel::None, "Set node_enabled to {}", true);
    emit nodeInitialised();
}

void OstrelNode::prepare_folders() {
    namespace fs = std::filesystem;
    LOG_MESSAGE(LogLevel::None, "Preparing folders");
    std::error_code ec;
    LOG_MESSAGE(LogLevel::None, "Working directory: {}", fs::current_path(ec).string());
    // The rename has to come before the loop that creates profiles. If a profiles folder with
    // content exists already, the rename fails into ec and both folders stay.
    if (fs::exists("keystore", ec)) fs::rename("keystore", "profiles", ec);
    for (const char* folder : {"profiles", "tmp", "dag", "actors"}) fs::create_directories(folder, ec);
    // Each start draws a new identifier and overwrites the saved one.
    generate_node_identifier();
}

void OstrelNode::make_connections() {
    connect(
        this, &OstrelNode::ready, this, [] { LOG_MESSAGE(LogLevel::Info, "Your node successfully started"); },
        Qt::DirectConnection);
    connect(this, &OstrelNode::ready, m_network_manager, &NetworkManager::start_network);
    connect(m_network_manager, &NetworkManager::newSocketActivatedWithParams, this, &OstrelNode::peer_activated);
    connect(
        m_network_manager, &NetworkManager::newSocketActivated, this,
        [this] {
            // The request goes out in the system actor's name, so it has to wait for an open
            // profile.
            if (m_dfs_controller && m_account_controller && m_account_controller->has_current_profile())
                m_dfs_controller->request_dfs_size(m_account_controller->system_actor().id_);
        },
        Qt::DirectConnection);
    connect(m_actor_index.get(), &ActorIndex::firstSyncEnded, this, &OstrelNode::first_sync_ended,
            Qt::DirectConnection);
    // A QTimer may be started and stopped only on its own thread, while these signals can come
    // from another one. Queueing brings the calls to the node's thread.
    connect(this, &OstrelNode::dagTimerStart, this, &OstrelNode::dagTimerStarting, Qt::QueuedConnection);
    connect(this, &OstrelNode::dagTimerStop, this, &OstrelNode::dagTimerStoping, Qt::QueuedConnection);
    if (m_dag) connect(m_dag->timer(), &QTimer::timeout, this, &OstrelNode::dagTimerTick, Qt::QueuedConnection);
    // A direct connection runs renames_downloaded() on the thread that emitted the signal, so the
    // state it shares with the wallet-name methods needs its mutex.
    if (m_dfs_controller)
        connect(
            m_dfs_controller, &DfsController::waitDownloaded, this,
            [this](ActorId owner, Dfs::DirRow row) { renames_downloaded(owner, row); }, Qt::DirectConnection);
}

// Runs on the ending thread, through the finished signal that the wrapper connects. The destructor
// later goes through the same releases on the wrapper's thread, so each of them must bear being
// run twice.
void OstrelNode::cleanUp() {
    // The thread is ending: its timers cannot be stopped from elsewhere later.
    for (QTimer* timer : {m_reward_timer, m_info_timer, m_luminance_timer})
        if (timer) timer->stop();
    // What intake holds is written and its verdicts sent while the network lives.
    if (m_dag) {
        m_dag->intake_timer()->stop();
        // Background writing goes off before the last flush, and both come before
        // release_network(), which takes the network away from the ledger.
        m_dag->set_background_write(false);
        m_dag->flush_intake();
    }
    stop_file_jobs();
    release_network();
    m_chat_manager.reset();
    m_pellam_manager.reset();
    // The store is deleted ahead of the ledger here, so the ledger's pointer to the lookup must be
    // cleared while both still exist.
    if (m_dag) m_dag->set_dictionary_lookup(nullptr);
    delete std::exchange(m_dfs_controller, nullptr);
    m_dag.reset();
}

void OstrelNode::release_network() {
    // Teardown gets here from cleanUp() and again from the destructor; the second call finds the
    // pointer null and leaves.
    if (!m_network_manager) return;
    if (m_dag) m_dag->set_network(nullptr);
    // Batches of actors still queued on the chain pool send through the manager.
    if (m_actor_index) m_actor_index->stop_sending();
    // Uploads and fragment writes on the store's pool send through it too.
    if (m_dfs_controller) m_dfs_controller->load_manager().stop();
    // Closing its peers calls back into the manager and the actor index, so
    // it goes while the members it uses still exist.
    delete std::exchange(m_network_manager, nullptr);
}

// Brings a new peer up to date: waiting announcements first, then the profile's actors, then the
// actor synchronisation. The store's synchronisation follows at once if the first actor
// synchronisation is already done, and otherwise waits for first_sync_ended().
void OstrelNode::peer_activated(std::string ip, std::string identifier) {
    if (!m_network_manager || !m_actor_index) return;
    LOG_MESSAGE(LogLevel::None, "[WS] Start sync...");
    // Taking the announcements empties the queue, so a queued actor is sent from here once and not
    // again for the next peer.
    for (const Actor<KeyPublic>& actor : take_actor_announcements())
        m_network_manager->send(actor, MessageType::NewActor);
    Responder peer;
    // Without an identifier the receiver set stays empty instead of naming an empty one.
    if (!identifier.empty()) peer.receiver_identifiers.insert(identifier);
    peer.network_manager = m_network_manager;
    m_actor_index->send_profile_actors(peer);
    m_actor_index->start_sync(peer);
    if (m_actor_index->first_sync_done()) {
        // The first node's connection coming back is the moment to see
        // whether the DAG fell behind meanwhile.
        if (m_dag && ip == m_network_manager->first_node()) m_dag->start_sync_check();
        if (m_dfs_controller) m_dfs_controller->start_sync(identifier);
    } else {
        // Parked until the first actor synchronisation has ended; first_sync_ended() then starts
        // the store's synchronisation for each entry.
        m_pending_syncs.emplace(ip, identifier);
    }
}

void OstrelNode::first_sync_ended() {
    // The ledger's check starts before the parked store synchronisations and does not depend on
    // the store being there.
    if (m_dag) m_dag->start_sync_check();
    if (!m_dfs_controller) return;
    for (const auto& [ip, identifier] : m_pending_syncs) m_dfs_controller->start_sync(identifier);
}

void OstrelNode::post_login() {
    // The chain turns ready on a peer's arrival or the actors' first
    // synchronisation; a founder alone has neither, and its own coins would
    // stay unknown. Its sections need no catching up: the check says so.
    if (m_dag && m_dag_events && m_dag_events->founding_node()) m_dag->start_sync_check();
    // The exchange lets a single login through even if two arrive together, so ready() is emitted
    // from here once, while the file jobs below start at every login with a main actor.
    if (!m_network_started.exchange(true)) {
        // The timer must belong to the node's thread, whoever logs in.
        QMetaObject::invokeMethod(this, [this] { QTimer::singleShot(kReadyDelayMs, this, [this] { emit ready(); }); });
    }
    // Job A moves the system actor's files to the main actor, job B seals
    // the main actor's own.
    // The ids are taken here, on the thread that changes the profile: a job
    // reading the profile itself would race the next actor added to it.
    if (const auto actors = system_and_main(m_account_controller)) {
        // Plain copies, so that the lambdas hold ids of their own and no reference into the
        // profile.
        const ActorId system = actors->first;
        const ActorId main = actors->second;
        start_file_job([this, system, main] { reseal_plain_files(system, main); });
        start_file_job([this, main] { reseal_plain_files(main, main); });
        // Vector rows signed before their size and time were signed too. The
        // actors are copied here as well: the profile's own move when an
        // actor is added.
        std::vector<Actor<KeyPrivate>> owners;
        for (const ActorId& id : {system, main})
            if (const auto found = m_account_controller->current_profile().find_actor(id)) owners.push_back(found->get());
        // The list moves into the job, which keeps the copied actors until it has ended.
        start_file_job([this, owners = std::move(owners)] {
            // The pointer is read when the job runs, not when it is queued, because the store may
            // have gone in the meantime.
            if (DfsController* dfs = m_dfs_controller)
                for (const Actor<KeyPrivate>& owner : owners) (void)dfs->resign_own_rows(owner);
        });
    }
    // Runs outside m_file_jobs because it uses no member of the node, so a shutdown does not have
    // to wait for it. The error code covers the usual case of a folder that is not there.
    QThreadPool::globalInstance()->start([] {
        std::error_code ec;
        std::filesystem::remove_all("blocks", ec);
    });
}

// Runs a job on the global pool and counts it in m_file_jobs. A begin() that succeeded must be
// followed by end(), so a standard exception is caught and logged here: if it escaped, end() would
// be skipped and a waiter could hang.
void OstrelNode::start_file_job(std::function<void()> job) {
    // Refused once the jobs have been stopped, so no new job can start while the store is being
    // taken down.
    if (!m_file_jobs.begin()) return;
    QThreadPool::globalInstance()->start([this, job = std::move(job)] {
        try {
            job();
        } catch (const std::exception& error) {
            LOG_MESSAGE(LogLevel::Warning, "[Dfs] Post-login job ended: {}", error.what());
        }
        m_file_jobs.end();
    });
}

void OstrelNode::wait_for_file_jobs() { m_file_jobs.wait(); }

// Must come before the controller is deleted: the jobs from post_login() hold this node and read
// m_dfs_controller.
void OstrelNode::stop_file_jobs() {
    m_file_jobs.stop();
    // The store's jobs on the shared pool use the controller, which goes next.
    if (m_dfs_controller) m_dfs_controller->stop_jobs();
}

// Replaces the plain files of one actor with copies sealed for another, or for itself when both
// ids are equal. The sealed copy is stored before the plain one is removed, so a failure between
// the two leaves both copies rather than none. Reading starts from 0 on every run, so a plain file
// left over is met again at the next login.
void OstrelNode::reseal_plain_files(const ActorId& from, const ActorId& to) {
    DfsController* dfs = m_dfs_controller;
    if (!dfs) return;
    const auto rows = Dfs::Tables::DirsFile::ActorSpace::read_rows_since(dfs->dirs_db(), from, 0, "");
    if (!rows) return;
    for (const Dfs::DirRow& row : *rows) {
        // Looked at before each file, so a shutdown waits for the file in hand and not for the
        // whole list.
        if (m_file_jobs.stopped() || !node_enabled) return;
        // Only whole plain files: a partly downloaded copy, a sealed one or a
        // collection's database would not survive being stored as a file.
        if (row.type != Dfs::FileType::File || row.state != Dfs::FileState::Ready || row.encryption) continue;
        // The kind folders hold files other actors and the node's services
        // read as they stand (templates, token descriptions, invitations).
        if (row.folder && row.folder->starts_with(':')) continue;
        const auto path = Dfs::stored_file_path(from, row.file_id);
        std::error_code ec;
        // A row can be listed without its file being on disk, and then there is nothing to seal.
        if (!path || !std::filesystem::is_regular_file(*path, ec)) continue;
        // When sealing fails the removal is skipped, so the plain file stays as it was.
        if (!dfs->reseal_file(from, row, to)) continue;
        try {
            if (!dfs->remove_file(from, row.file_id)) {
                // The store refuses before it touches anything: the row has
                // gone, or the owner's key or the removal's signature is
                // missing. The plain copy then stays beside the sealed one.
                std::error_code look;
                const bool kept = std::filesystem::exists(*path, look);
                // The error code is tested first because exists() also gives false on an error,
                // and the log would then call the copy gone without knowing it.
                LOG_MESSAGE(LogLevel::Critical, "REMOVE ERROR: {} (file {} of {}): the store kept its row, the copy {}",
                            path->string(), row.file_id, from,
                            look ? "could not be looked at: " + look.message() : kept ? "is still there" : "is gone");
            }
        } catch (const std::exception& error) {
            // A stored copy the file system would not delete.
            LOG_MESSAGE(LogLevel::Critical, "REMOVE ERROR: {} (file {} of {}): {}", path->string(), row.file_id, from,
                        error.what());
        }
    }
}

void OstrelNode::start_mining() {
    if (m_dag) m_dag->force_full_mode();
    // A running timer is left alone, because starting it again would put off the next request.
    // After a stop the first request comes a full interval later, 60 seconds.
    if (m_reward_timer && !m_reward_timer->isActive()) m_reward_timer->start(kRewardIntervalMs);
    LOG_MESSAGE(LogLevel::None, "[Mining] Started");
}

void OstrelNode::stop_mining() {
    // With the timer stopped, timer_reward_request() no longer runs; the ledger then goes to light
    // mode, the reverse of start_mining().
    if (m_reward_timer && m_reward_timer->isActive()) m_reward_timer->stop();
    if (m_dag) m_dag->force_light_mode();
    LOG_MESSAGE(LogLevel::None, "[Mining] Stopped");
}

Utils::expected<void, LoginError> OstrelNode::login(const std::string& login, const std::string& password) {
    // import_profile() hashes login and password joined in the same way. The two must stay alike,
    // or an imported profile could not be opened with its own credentials.
    return login_by_hash(Utils::calculate_hash(login + password));
}

Utils::expected<void, LoginError> OstrelNode::login_by_hash(const std::string& hash) {
    // Before start-up there are no profiles to open.
    if (!m_account_controller) return Utils::unexpected(LoginError::NotLoaded);
    return m_account_controller->login(hash);
}

// Checks and signs but does not send; sending is left to send_transaction(). The argument is taken
// by value, so the caller has to use the returned transaction and not its own copy.
Utils::expected<Transaction, TransactionError> OstrelNode::create_transaction(Transaction transaction) {
    // A not-a-number amount compares as not above 0.
    if (!(transaction.amount() > 0)) {
        LOG_MESSAGE(LogLevel::Warning, "Can not create tx without amount");
        return Utils::unexpected(TransactionError::ZeroAmount);
    }
    if (!m_account_controller || !m_account_controller->has_current_profile()) {
        LOG_MESSAGE(LogLevel::Warning, "Can not create a transaction: there no current user");
        return Utils::unexpected(TransactionError::NoCurrentUser);
    }
    const Actor<KeyPrivate> actor = m_account_controller->current_actor();
    if (actor.key_.empty() || actor.id_.is_empty()) {
        LOG_MESSAGE(LogLevel::Warning, "Can not create a transaction: there no current user");
        return Utils::unexpected(TransactionError::NoCurrentUser);
    }
    // Another sender's transaction stays as it is.
    (void)transaction.sign(actor);
    // The log goes out with bug reports: the hash names the transaction,
    // never its wallets or amount.
    LOG_MESSAGE(LogLevel::None, "[Transaction] Created {}", transaction.hash());
    return transaction;
}

// Builds a transaction from its parts and hands it to the overload above. An empty sender means
// the current actor; any other must belong to the open profile. The sender is looked up before the
// amount is tested, so an unknown sender with a zero amount gives NoSender and not ZeroAmount.
Utils::expected<Transaction, TransactionError> OstrelNode::create_transaction(const ActorId& sender,
                                                                           const ActorId& receiver,
                                                                           const BigNumberFloat& amount,
                                                                           const ActorId& token) {
    if (!m_account_controller || !m_account_controller->has_current_profile())
        return Utils::unexpected(TransactionError::NoSender);
    const ActorId from = sender.is_empty() ? m_account_controller->current_actor().id_ : sender;
    const auto found = m_account_controller->current_profile().find_actor(from);
    if (!found) return Utils::unexpected(TransactionError::NoSender);
    const Actor<KeyPrivate> actor = found->get();
    if (!(amount > 0)) {
        LOG_MESSAGE(LogLevel::Warning, "Can not create tx without amount");
        return Utils::unexpected(TransactionError::ZeroAmount);
    }
    const bool no_key = actor.key_.empty() || actor.id_.is_empty();
    Transaction transaction;
    // An empty receiver is allowed. The transaction is then signed here with the sender's own key,
    // because the overload signs with the current actor, who may be someone else. A missing key
    // gives Unknown on this path and NoCurrentUser on the other.
    if (receiver.is_empty()) {
        if (no_key) return Utils::unexpected(TransactionError::Unknown);
        transaction.set_sender(actor.id_);
        transaction.set_receiver(receiver);
        transaction.set_amount(amount);
        transaction.set_token(token);
        (void)transaction.sign(actor);
        return create_transaction(transaction);
    }
    if (no_key) {
        LOG_MESSAGE(LogLevel::Warning, "Can not create a transaction: there no current user");
        return Utils::unexpected(TransactionError::NoCurrentUser);
    }
    transaction.set_sender(actor.id_);
    transaction.set_receiver(receiver);
    transaction.set_amount(amount);
    transaction.set_token(token);
    return create_transaction(transaction);
}

std::string OstrelNode::transaction_error_message(TransactionError error) {
    switch (error) {
    case TransactionError::Unknown: return "Unknown error";
    case TransactionError::EmptyTransaction: return "Can not create transaction. Transaction is empty.";
    case TransactionError::NoLastSection: return "There is no last block in blockchain.";
    case TransactionError::InsufficientFunds:
        return "Can not create transaction. There is not enough coins/tokens in wallet.";
    case TransactionError::NoCurrentUser: return "Can not create transaction. There no current user.";
    case TransactionError::ZeroAmount: return "Can not create transaction without amount.";
    // Errors without a text, NoSender among them, give an empty string. The overload below also
    // gives one for success, so an empty message does not prove that a transaction was made.
    default: return {};
    }
}

std::string OstrelNode::transaction_error_message(const Utils::expected<Transaction, TransactionError>& result) {
    return result ? std::string() : transaction_error_message(result.error());
}

Utils::expected<Transaction, TransactionError> OstrelNode::send_transaction(const Transaction& transaction,
                                                                         const Actor<KeyPrivate>& actor) {
    // NoLastSection also stands for a missing ledger, as before process() or after cleanUp().
    if (!m_dag) return Utils::unexpected(TransactionError::NoLastSection);
    return m_dag->send_transaction(transaction, actor);
}

void OstrelNode::register_token(const Transaction& transaction) {
    if (m_token_manager) m_token_manager->register_token(transaction);
}

// ---------------------------------------------------------------------------
// Wallet names.

namespace {

// One name serves twice: for the network actor's template and for the user's own collection made
// from it.
constexpr const char* kRenames = "Renames";

} // namespace

std::string OstrelNode::awaited_renames_file() const {
    std::lock_guard lock(m_renames_mutex);
    return m_awaited_renames_file;
}

// Asks the store to watch for a file and notes its id for renames_downloaded() to compare. A
// single id is kept, so a later call replaces the earlier one. The store is used without a test
// here: callers must have checked it.
void OstrelNode::await_renames(const ActorId& owner, const std::string& file_id) {
    m_dfs_controller->add_awaited_file(owner, file_id);
    std::lock_guard lock(m_renames_mutex);
    m_awaited_renames_file = file_id;
}

// Gives 0 when the collection was made now, 1 when it was there already, and 2 when it could not
// be made, for want of a profile, a main actor, a network id or the template.
int OstrelNode::create_renames() {
    if (!m_dfs_controller || !m_account_controller || !m_account_controller->has_current_profile()) return 2;
    if (m_dfs_controller->own_file_by_name(kRenames)) return 1;
    const auto main = m_account_controller->current_profile().main();
    if (!main) return 2;
    const ActorId owner = main->get().id_;
    const ActorId network = network_id();
    if (network.is_empty()) return 2;
    // The network actor's template of that name, in whatever folder.
    const auto found = m_dfs_controller->find_by_name(network, kRenames, "");
    if (!found) return 2;
    const auto created =
        m_dfs_controller->create_collection_by_link(owner, owner, kRenames, network, found->file_id,
                                                    Dfs::DataSecurity::Self, Dfs::DataSecuritySelf{owner});
    return created ? 0 : 2;
}

std::vector<std::pair<ActorId, std::string>> OstrelNode::renames() {
    std::vector<std::pair<ActorId, std::string>> names;
    if (!m_dfs_controller || !m_account_controller || !m_account_controller->has_current_profile()) return names;
    const auto file = m_dfs_controller->own_file_by_name(kRenames);
    if (!file) return names;
    const auto main = m_account_controller->current_profile().main();
    if (!main) return names;
    const ActorId owner = main->get().id_;
    // A collection still on its way gives an empty list for now. Its download ends in
    // actorRenamedLoaded(), which is the moment to ask again.
    if (file->state != Dfs::FileState::Ready) {
        await_renames(owner, file->file_id);
        return names;
    }
    const auto rows = m_dfs_controller->collection_rows(owner, file->file_id, "", {}, Dfs::DataSecuritySelf{owner},
                                                        Dfs::FileType::Vector);
    if (!rows) return names;
    for (const DbRow& row : *rows) {
        const auto id = row.find("id");
        const auto name = row.find("name");
        // A row without one of the columns, or with an id that cannot be read, is passed over so
        // that it does not hide the other names.
        if (id == row.end() || name == row.end()) continue;
        auto actor = ActorId::from_string(id->second);
        if (!actor) continue;
        names.emplace_back(*actor, name->second);
    }
    return names;
}

bool OstrelNode::rename_wallet(const ActorId& actor_id, const std::string& name) {
    // An empty name is refused on both roads: it would never be stored, so
    // the wallet would show a name that the next start takes back.
    if (name.empty() || !m_account_controller || !m_account_controller->has_current_profile()) return false;
    // Kind 0 profiles keep wallet names in the profile itself, through the account controller. The
    // other kinds keep them as rows of the Renames collection, which is made on first use.
    if (m_account_controller->profile_kind() == 0)
        return m_account_controller->rename_wallet(m_account_controller->system_actor().id_, actor_id, name);
    if (!m_dfs_controller) return false;
    const auto file = m_dfs_controller->own_file_by_name(kRenames);
    if (!file) {
        // Only 0 will do: the collection was not found a moment ago, so 1 is not expected here,
        // and 2 means there is nowhere to write.
        if (create_renames() != 0) return false;
        // Made now: the second look finds it, so this recurses once.
        if (!m_dfs_controller->own_file_by_name(kRenames)) return false;
        return rename_wallet(actor_id, name);
    }
    const auto main = m_account_controller->current_profile().main();
    if (!main) return false;
    const ActorId owner = main->get().id_;
    // An unfinished file is put on the watch list, but the row is still offered to the store,
    // whose answer decides the result.
    if (file->state != Dfs::FileState::Ready) await_renames(owner, file->file_id);
    // The column names must match those that renames() reads back.
    const DbRow row{{"id", actor_id.text()}, {"name", name}};
    const Dfs::DataSecurityVariant self = Dfs::DataSecuritySelf{owner};
    if (!m_dfs_controller->add_vector_row(owner, file->file_id, row, owner, &self, false)) return false;
    emit actorRenamed(actor_id, name);
    return true;
}

void OstrelNode::renames_downloaded(const ActorId&, const Dfs::DirRow& row) {
    std::unordered_map<std::string, std::string> pending;
    {
        std::lock_guard lock(m_renames_mutex);
        // The store reports other downloads here too, and the awaited id picks out the right one.
        // The test for an empty id keeps a row from matching when nothing is awaited.
        if (m_awaited_renames_file.empty() || row.file_id != m_awaited_renames_file) return;
        // Copied so that the lock is released before rename_wallet() runs, since that can reach
        // await_renames(), which takes the same mutex.
        pending = m_pending_renames;
    }
    emit actorRenamedLoaded();
    for (const auto& [id, name] : pending)
        if (auto actor = ActorId::from_string(id)) (void)rename_wallet(*actor, name);
}

void OstrelNode::set_destroy_callback(std::function<void()> callback) { m_destroy_callback = std::move(callback); }

std::pair<QString, QString> OstrelNode::ip_and_country() const {
    // Both values are read under one lock, so a new address is not paired with an old country.
    std::lock_guard lock(m_address_mutex);
    return {m_ip, m_country};
}

void OstrelNode::set_ip_and_country(const QString& ip, const QString& country) {
    std::lock_guard lock(m_address_mutex);
    m_ip = ip;
    m_country = country;
}

// Before the actor index exists the id is empty, so callers test for that before they rely on it.
ActorId OstrelNode::network_id() const { return m_actor_index ? m_actor_index->network_id() : ActorId(); }

void OstrelNode::queue_actor_announcement(const Actor<KeyPublic>& actor) {
    std::lock_guard lock(m_announce_mutex);
    m_announce_queue.push_back(actor);
}

std::vector<Actor<KeyPublic>> OstrelNode::take_actor_announcements() {
    std::lock_guard lock(m_announce_mutex);
    // Swaps in an empty queue under the lock: an announcement added at the same moment is either
    // in this batch or kept for the next.
    return std::exchange(m_announce_queue, {});
}

void OstrelNode::notificationToken(QString, QString, QString) {}

void OstrelNode::dagTimerStarting(int ms) {
    // The call is queued, so it can arrive after cleanUp() has dropped the ledger.
    if (!m_dag) return;
    m_dag->timer()->stop();
    m_dag->timer()->start(ms);
}

void OstrelNode::dagTimerStoping() {
    if (m_dag) m_dag->timer()->stop();
}

void OstrelNode::dagTimerTick() {
    if (m_dag) m_dag->timer_tick();
}

void OstrelNode::timer_reward_request() {
    if (m_data_mining_manager) m_data_mining_manager->request_reward();
}

void OstrelNode::timer_luminance_autoremove() {
    if (m_luminance_manager) m_luminance_manager->autoremove();
}

void OstrelNode::timer_info_print() {
    if (!m_dag) return;
    const SectionId current = m_dag->current_section();
    const DagStatus status = m_dag->status();
    const SectionId cached = m_dag->cache().cached_section();
    LOG_MESSAGE(LogLevel::None, "[Dag] Current: {} (0x{}) section, status: {}, last cache: {} (0x{})",
                current.to_string(NumeralBase::Decimal), current.to_string(NumeralBase::Hexadecimal), status,
                cached.to_string(NumeralBase::Decimal), cached.to_string(NumeralBase::Hexadecimal));
    // A ready ledger must be able to produce the section it calls current. The lookup is skipped
    // for a negative number and in the other states, where a gap need not mean anything.
    if (current >= 0 && status == DagStatus::Ready && !m_dag->section(current))
        LOG_MESSAGE(LogLevel::Critical, "[Dag] No physical section");
}

// ---------------------------------------------------------------------------
// Node identifier.

std::string OstrelNode::generate_node_identifier() {
    // Draws from 0 to 99999 and joins the number to the seconds without padding: 1700000000 and 42
    // give the text 170000000042, which is then hashed. Nodes started in the same second thus
    // differ unless they draw the same number.
    const quint32 r = QRandomGenerator64::global()->bounded(100000u);
    const auto s = std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
    std::string id = Utils::calculate_hash(fmt::format("{}{}", s, r));
    Utils::update_settings([&id](OstrelSettings& settings) { settings.node_identifier = id; });
    m_node_identifier = id;
    return id;
}

std::string OstrelNode::node_identifier() {
    // The value in memory goes first, then the saved one, and a new one is made when both are
    // missing. prepare_folders() fills the member at start-up, so the settings matter here only
    // before that.
    if (!m_node_identifier.empty()) return m_node_identifier;
    const OstrelSettings settings = Utils::load_settings();
    if (settings.node_identifier) {
        m_node_identifier = *settings.node_identifier;
        return m_node_identifier;
    }
    return generate_node_identifier();
}

// ---------------------------------------------------------------------------
// Profile export and import.

Utils::expected<std::string, ImportError> OstrelNode::export_profile() {
    if (!m_account_controller) return Utils::unexpected(ImportError::EmptyProfile);
    AccountController& accounts = *m_account_controller;
    // A profile of another kind than 0 is handed out as the bytes of its file. Kind 0 is gathered
    // into a fresh record below and sealed with the hash of its credentials.
    if (accounts.profile_kind() != 0) {
        std::ifstream in(accounts.seed_profile().path(), std::ios::binary);
        if (!in) return Utils::unexpected(ImportError::FileError);
        std::ostringstream content;
        content << in.rdbuf();
        return content.str();
    }
    // Without a profile there is nothing to export (and nothing to look up).
    if (!accounts.has_current_profile()) return Utils::unexpected(ImportError::EmptyProfile);

    const PrivateProfile& profile = accounts.current_profile();
    ImportedUser user;
    user.date_ = now_ms();
    user.system_ = profile.system().id_;
    if (auto main = profile.main()) user.main_ = main->get().id_;
    user.actors_ = profile.actors();
    user.imports_ = profile.imports();
    user.wallet_names_ = profile.wallet_names();
    user.creation_date_ = profile.creation_date();
    user.modified_date_ = profile.modified_date();

    std::string json = json_convert::to_json_string(user);
    auto sealed = Cryptography::encrypt_with_password(bytes_of(json), profile.credentials_hash(), false);
    // The text holds the private actors in the clear. It is wiped before the result is checked, so
    // the failure path clears it as well.
    Cryptography::wipe(json);
    if (!sealed) return Utils::unexpected(ImportError::CryptoError);
    // These are raw bytes, which import_profile() takes as they are. A file meant for
    // import_profile_file() must hold them in base64url.
    return std::string(sealed->begin(), sealed->end());
}

Utils::expected<std::string, ImportProfileError> OstrelNode::import_profile(const std::string& data,
                                                                            const std::string& login,
                                                                            const std::string& password) {
    if (data.empty()) return Utils::unexpected(ImportProfileError::EmptyData);
    if (!m_account_controller) return Utils::unexpected(ImportProfileError::NotStarted);
    const std::string credentials = login + password;
    // One of the two may be empty here, because the joined text is tested; import_profile_file()
    // asks for both.
    if (credentials.empty()) return Utils::unexpected(ImportProfileError::EmptyCredentials);
    const std::string hash = Utils::calculate_hash(credentials);

    // The length alone tells the two forms apart: 100 bytes are opened as a record, 99 as a seed.
    if (data.size() >= kFullExportMinSize) {
        // The last argument must match the one used for sealing: export_profile() passes false for
        // records, and the seed branch passes true.
        auto plain = Cryptography::decrypt_with_password(bytes_of(data), hash, false);
        if (!plain) return Utils::unexpected(ImportProfileError::WrongCredentials);
        std::string json(plain->begin(), plain->end());
        // Building the string made a second copy of the plaintext, so the buffer is wiped here and
        // the string once it has been parsed, before the result is looked at.
        Cryptography::wipe(*plain);
        auto user = json_convert::from_json_string<ImportedUser>(json);
        Cryptography::wipe(json);
        if (!user) return Utils::unexpected(ImportProfileError::InvalidJson);
        if (!usable_record(*user)) {
            LOG_MESSAGE(LogLevel::Warning, "[Accounts] Imported profile has no system actor among its actors");
            return Utils::unexpected(ImportProfileError::InvalidJson);
        }
        LOG_MESSAGE(LogLevel::None, "imported_user");
        if (!m_account_controller->import_profile(*user, hash)) return Utils::unexpected(ImportProfileError::InvalidJson);
    } else {
        auto plain = Cryptography::decrypt_with_password(bytes_of(data), hash, true);
        if (!plain) return Utils::unexpected(ImportProfileError::WrongCredentials);
        Cryptography::Seed seed{};
        // Copies the smaller of the two sizes, so a short plaintext is not read past its end and a
        // long one does not overrun the seed.
        std::copy_n(plain->begin(), std::min(plain->size(), seed.size()), seed.begin());
        Cryptography::wipe(*plain);
        m_account_controller->import_from_seed(login, password, seed);
        Cryptography::wipe(seed);
    }
    // The caller gets the hash that login_by_hash() takes.
    return hash;
}

// Reads the whole file, decodes it from base64url and leaves the rest to import_profile(). A
// refusal from there comes back as ImportFailed whatever its cause; the exact reason goes to the
// log.
Utils::expected<std::string, ImportFileError> OstrelNode::import_profile_file(const std::string& path,
                                                                              const std::string& login,
                                                                              const std::string& password) {
    LOG_MESSAGE(LogLevel::None, "Importing profile from file: {}", path);
    if (login.empty() || password.empty()) return Utils::unexpected(ImportFileError::EmptyCredentials);

    std::ifstream in(path, std::ios::binary);
    if (!in) {
        LOG_MESSAGE(LogLevel::Info, "Import operation failed: unable to open file {}", path);
        return Utils::unexpected(ImportFileError::CannotOpen);
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    const std::string content = buffer.str();
    in.close();
    if (content.empty()) {
        LOG_MESSAGE(LogLevel::Info, "Import operation failed: file is empty");
        return Utils::unexpected(ImportFileError::EmptyFile);
    }
    auto decoded = Utils::from_base64url(content);
    if (!decoded) {
        LOG_MESSAGE(LogLevel::Info, "Import operation failed: base64 decode error");
        return Utils::unexpected(ImportFileError::Base64Error);
    }
    auto imported = import_profile(*decoded, login, password);
    if (!imported) {
        LOG_MESSAGE(LogLevel::Info, "Import operation failed: {}", import_profile_error_message(imported.error()));
        return Utils::unexpected(ImportFileError::ImportFailed);
    }
    LOG_MESSAGE(LogLevel::Info, "Profile successfully imported!");
    return *imported;
}

// ---------------------------------------------------------------------------
// OstrelNodeWrapper

OstrelNodeWrapper::OstrelNodeWrapper(QObject* parent, bool keep_flag, bool custom_messages, quint16 port)
    : QObject(parent), m_node(new OstrelNode(keep_flag, custom_messages, port)) {}

// Shuts down in a fixed order: the flag, the shared pools, the node's thread, then the node. The
// flag goes first so that loops which read it can leave before the pools are stopped.
OstrelNodeWrapper::~OstrelNodeWrapper() {
    LOG_MESSAGE(LogLevel::None, "OstrelNodeWrapper::~OstrelNodeWrapper");
    const bool enabled = false;
    node_enabled.exchange(enabled);
    LOG_MESSAGE(LogLevel::None, "Set node_enabled to {}", enabled);
    // The shared pools stop before the node's managers go, on both roads
    // (the console runs the node on this thread).
    ThreadPoolBoost::release_all();
    if (m_thread) {
        // quit() ends the event loop, and the finished signal then runs cleanUp() and the
        // hand-back on that thread. The wait() must come before the deletes, or the node could be
        // destroyed while it is still cleaning up.
        m_thread->quit();
        m_thread->wait();
        // The node came back to this thread as its own ended (see start), so
        // it is deleted here at once rather than left to an event loop that
        // may never run again; the same holds for the thread object.
        delete m_node;
        delete m_thread;
    } else {
        delete m_node;
    }
}

void OstrelNodeWrapper::start(bool in_thread) {
    // Here process() runs on the calling thread and returns when start-up is done. cleanUp() is
    // not connected in this case, so the node's destructor does the whole teardown.
    if (!in_thread) {
        m_node->process();
        return;
    }
    m_thread = new QThread();
    // Qt moves only objects without a parent, so the node must go on being created without one.
    m_node->moveToThread(m_thread);
    connect(m_thread, &QThread::started, m_node, &OstrelNode::process);
    connect(m_thread, &QThread::finished, m_node, &OstrelNode::cleanUp);
    connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);
    // Last on the ending thread: hand the node back to the wrapper's thread.
    QThread* home = thread();
    OstrelNode* node = m_node;
    // An object can be pushed to another thread only from the one it lives on, hence the direct
    // connection. Slots run in the order they were connected, so this must stay after cleanUp(),
    // which stops timers that belong to the ending thread.
    connect(m_thread, &QThread::finished, m_node, [node, home] { node->moveToThread(home); }, Qt::DirectConnection);
    m_thread->start(QThread::InheritPriority);
}
