/*
 * Keeps a table of push registrations, keyed by the owner and id of a watched file, and turns new
 * rows in those files into HTTP requests to a bridge on the local host. Registrations live as rows
 * in a network-wide vector, which subscribe() writes and load_devices() reads back. In relay mode,
 * vector_row_added() looks up the devices for the changed file, finds the author's name and sends
 * one push per device. The table and the cached vector ids are shared between threads under
 * m_mutex, while the HTTP work stays on this object's thread.
 */
#include "managers/pellam_manager.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QUrl>

#include <boost/json/object.hpp>

#include "chain/actor_index.h"
#include "dfs/dfs_controller.h"
#include "dfs/dir_row.h"
#include "managers/account_controller.h"
#include "managers/ostrel_node.h"
#include "utils/dbrow_convert.h"
#include "utils/encoding.h"
#include "utils/json_convert.h"
#include "utils/logs_manager.h"

namespace {

// Returns nullptr for an absent column, so callers can tell it from an empty one. The pointer
// refers into the row and is valid only while that row lives unchanged.
const std::string* column(const DbRow& row, const char* name) {
    const auto found = row.find(name);
    return found == row.end() ? nullptr : &found->second;
}

} // namespace

PellamManager::PellamManager(OstrelNode* node, QObject* parent)
    : QObject(parent), m_node(node), m_network(new QNetworkAccessManager(this)) {
    // Without a node or its controller nothing is connected, so no load is triggered by downloads.
    DfsController* dfs = node ? node->dfs_controller() : nullptr;
    if (!dfs) return;
    // A direct connection runs the lambda on whichever thread emits the signal, which is one
    // reason the shared members need the mutex. A relay loads all active registrations here, any
    // other node just its own.
    connect(
        dfs, &DfsController::waitDownloaded, this,
        [this](ActorId owner, Dfs::DirRow row) {
            if (owner == m_node->network_id() && row.name == kPellam) (void)load_devices(!m_relay);
        },
        Qt::DirectConnection);
    // Here the vector's ids are recorded in either mode, but the table is reloaded only on a
    // relay.
    connect(
        dfs, &DfsController::downloaded, this,
        [this](ActorId owner, Dfs::DirRow row) {
            if (!(owner == m_node->network_id()) || row.name != kPellam) return;
            {
                std::lock_guard lock(m_mutex);
                m_vector_owner = owner;
                m_vector_file_id = row.file_id;
            }
            if (m_relay) (void)load_devices(false);
        },
        Qt::DirectConnection);
}

PellamManager::~PellamManager() = default;

// Changing the flag loads nothing by itself; it is read when a download signal or a new row
// arrives.
void PellamManager::set_relay(bool relay) { m_relay = relay; }

// subscribe() returns false for as long as this token is empty.
void PellamManager::set_device_token(const std::string& token) { m_device_token = token; }

PellamManager::DeviceTable PellamManager::devices() const {
    std::lock_guard lock(m_mutex);
    return m_devices;
}

std::pair<ActorId, std::string> PellamManager::vector() const {
    std::lock_guard lock(m_mutex);
    return {m_vector_owner, m_vector_file_id};
}

// Text that does not parse yields a default PellamCustom, so a bad custom column does not drop the
// registration.
PellamCustom PellamManager::read_custom(const std::string& text) {
    auto custom = Utils::from_json<PellamCustom>(text);
    return custom ? *custom : PellamCustom{};
}

// All five columns must be present and the owner must parse, otherwise the row is logged and
// skipped. Takes m_mutex itself, so callers must not already hold it.
void PellamManager::insert_registration(const DbRow& row) {
    const std::string* owner = column(row, "owner");
    const std::string* file_id = column(row, "file_id");
    const std::string* custom = column(row, "custom");
    const std::string* os = column(row, "os");
    const std::string* token = column(row, "token");
    if (!owner || !file_id || !custom || !os || !token) {
        LOG_MESSAGE(LogLevel::Warning, "[Pellam] A registration row without its columns is left out");
        return;
    }
    const auto owner_id = ActorId::from_string(*owner);
    if (!owner_id) {
        LOG_MESSAGE(LogLevel::Warning, "[Pellam] A registration row with an invalid owner is left out");
        return;
    }
    PellamDevice device{*os, *token, read_custom(*custom)};
    std::lock_guard lock(m_mutex);
    // Creates the set for a file on its first registration; a device equal to one already in the
    // set adds nothing.
    m_devices[{*owner_id, *file_id}].insert(std::move(device));
}

// Merges rows into the table without clearing it first. False means nothing was loaded, for
// example because the vector is not ready yet; the download handlers in the constructor then try
// again.
bool PellamManager::load_devices(bool own_only) {
    DfsController* dfs = m_node ? m_node->dfs_controller() : nullptr;
    AccountController* accounts = m_node ? m_node->account_controller() : nullptr;
    if (!dfs) return false;
    const ActorId network = m_node->network_id();
    const auto row = dfs->find_by_name(network, kPellam, kVectorFolder);
    if (!row) return false;
    if (row->state != Dfs::FileState::Ready) {
        dfs->add_awaited_file(network, row->file_id);
        dfs->request_file(network, row->file_id);
        return false;
    }
    if (network.is_empty()) return false;
    {
        std::lock_guard lock(m_mutex);
        m_vector_owner = network;
        m_vector_file_id = row->file_id;
    }
    // Starts as an error only because a value is needed here; both branches below overwrite it.
    Utils::expected<std::vector<DbRow>, DfsVectorError> rows = Utils::unexpected(DfsVectorError::NotFound);
    if (own_only) {
        // The query filters on the current profile's system actor, so without a profile there is
        // nothing to ask for.
        if (!accounts || !accounts->has_current_profile()) return false;
        const ActorId system = accounts->system_actor().id_;
        rows = dfs->collection_rows(network, row->file_id, "where actor = ?1 and status = '1'",
                                    {{"actor", system.text()}}, Dfs::DataSecurityActor{system, network},
                                    Dfs::FileType::Vector);
    } else {
        rows = dfs->collection_rows(network, row->file_id, "where status = '1'", {},
                                    Dfs::DataSecurityActor{ActorId(), network}, Dfs::FileType::Vector);
    }
    if (!rows) return false;
    for (const DbRow& registration : *rows) insert_registration(registration);
    return true;
}

// Needs a device token, a current profile and a ready vector. If the vector is not ready it is
// requested and false is returned; the subscription is not queued, so the caller has to call
// again.
bool PellamManager::subscribe(const ActorId& owner, const std::string& file_id, const std::string& custom) {
    if (m_device_token.empty()) return false;
    DfsController* dfs = m_node ? m_node->dfs_controller() : nullptr;
    AccountController* accounts = m_node ? m_node->account_controller() : nullptr;
    if (!dfs || !accounts || !accounts->has_current_profile()) return false;
    const ActorId network = m_node->network_id();
    const auto row = dfs->find_by_name(network, kPellam, kVectorFolder);
    if (!row) return false;
    {
        std::lock_guard lock(m_mutex);
        m_vector_owner = network;
        m_vector_file_id = row->file_id;
    }
    if (row->state != Dfs::FileState::Ready) {
        dfs->add_awaited_file(network, row->file_id);
        dfs->request_file(network, row->file_id);
        return false;
    }
    const ActorId system = accounts->system_actor().id_;
    PellamData data;
    data.id = Utils::random_hex(6);
    // The same system actor that load_devices(true) filters on, which is how a device finds its
    // own rows again.
    data.actor = system;
    data.owner = owner;
    data.file_id = file_id;
    data.token = m_device_token;
    data.custom = custom;
    const Dfs::DataSecurityVariant security = Dfs::DataSecurityActor{system, network};
    return dfs->add_vector_row(network, row->file_id, Utils::to_dbrow(data), system, &security, false);
}

void PellamManager::vector_row_added(const ActorId& owner, const std::string& file_id, const DbRow& row) {
    if (!m_relay) return;
    bool pellam_row = false;
    {
        std::lock_guard lock(m_mutex);
        pellam_row = m_vector_owner == m_node->network_id() && file_id == m_vector_file_id;
    }
    // Runs before the lookup below and outside the lock, since it takes m_mutex again through
    // vector() and insert_registration().
    if (pellam_row) add_device_row(row);
    std::set<PellamDevice> targets;
    {
        std::lock_guard lock(m_mutex);
        const auto found = m_devices.find({owner, file_id});
        if (found == m_devices.end()) return;
        // Works on a copy so that the name lookups and sends below run without the mutex.
        targets = found->second;
    }
    const std::string* actor_text = column(row, "actor");
    std::optional<ActorId> actor;
    if (actor_text)
        if (auto id = ActorId::from_string(*actor_text)) actor = *id;
    if (!actor) {
        LOG_MESSAGE(LogLevel::Warning, "[Pellam] A row of {}/{} without a valid actor causes no push", owner, file_id);
        return;
    }
    for (const PellamDevice& device : targets) {
        // Each device has its own ignore set: if two devices watch the file and one ignores this
        // actor, one push goes out.
        if (device.custom.ignored.contains(*actor)) continue;
        (void)send_push(device, username(*actor));
    }
}

// Uses just the id of the given row and reads the registration back from the vector, so it enters
// the table only if it is stored with status 1.
void PellamManager::add_device_row(const DbRow& row) {
    const std::string* id = column(row, "id");
    if (!id) {
        LOG_MESSAGE(LogLevel::Warning, "[Pellam] A registration row without an id is left out");
        return;
    }
    DfsController* dfs = m_node ? m_node->dfs_controller() : nullptr;
    if (!dfs) return;
    const auto [owner, file_id] = vector();
    const auto rows = dfs->collection_rows(owner, file_id, "where id = ?1 and status = '1'", {{"id", *id}},
                                           Dfs::DataSecurityActor{ActorId(), m_node->network_id()},
                                           Dfs::FileType::Vector);
    if (rows && !rows->empty()) insert_registration(rows->front());
}

// Returns an empty string whenever the name cannot be found, and push_body() then falls back to a
// general text.
std::string PellamManager::username(const ActorId& actor) {
    if (actor.is_empty()) return {};
    DfsController* dfs = m_node ? m_node->dfs_controller() : nullptr;
    if (!dfs) return {};
    const ActorId network = m_node->network_id();
    std::string file_id;
    {
        std::lock_guard lock(m_mutex);
        file_id = m_usernames_file_id;
    }
    if (file_id.empty()) {
        const auto row = dfs->find_by_name(network, kUsernames, kVectorFolder);
        if (!row || row->state != Dfs::FileState::Ready) return {};
        file_id = row->file_id;
        std::lock_guard lock(m_mutex);
        // Cached only once the file is ready, so an early miss is looked up again on the next
        // call.
        m_usernames_file_id = file_id;
    }
    const auto found = dfs->find_collection_row(network, file_id, actor.text(), std::monostate{}, Dfs::FileType::Vector);
    if (!found) return {};
    const std::string* name = column(*found, "name");
    return name ? *name : std::string();
}

std::string PellamManager::push_body(const std::string& device_token, const std::string& name) {
    boost::json::object body;
    body["device_token"] = device_token;
    body["title"] = "Messenger";
    // A name such as anna gives "Message from @anna"; an empty one gives the fixed sentence.
    body["body"] = name.empty() ? std::string("Tarvel brings word from the shadows")
                                : fmt::format("Message from @{}", name);
    return boost::json::serialize(body);
}

// True means the request was handed over, not delivered. The outcome arrives later through
// sendSuccess or sendFailed.
bool PellamManager::send_push(const PellamDevice& device, const std::string& name) {
    const std::string body = push_body(device.token, name);
    // This constructor copies the data, so the queued lambda stays valid after body is gone.
    QByteArray bytes(body.data(), static_cast<qsizetype>(body.size()));
    // The access manager belongs to this object's thread; callers on the
    // store's threads hand the request over.
    if (QThread::currentThread() == thread())
        post(bytes);
    else
        QMetaObject::invokeMethod(this, [this, bytes] { post(bytes); }, Qt::QueuedConnection);
    return true;
}

// Must run on this object's thread, because m_network lives there; send_push() sees to that.
void PellamManager::post(const QByteArray& body) {
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1/send").arg(m_bridge_port)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QNetworkReply* reply = m_network->post(request, body);
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        if (reply->error() != QNetworkReply::NoError)
            emit sendFailed(reply->errorString());
        else
            emit sendSuccess(QString::fromUtf8(reply->readAll()));
        // The reply is ours to free, and deferring it avoids destroying the object while its own
        // signal is still being handled.
        reply->deleteLater();
    });
}
