// The client controller's network user names: the "Usernames" vector of the
// network actor in the distributed file store.

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <QFile>
#include <QVariantMap>

#include "SRC/client/client_controller.h"
#include "chain/actor_index.h"
#include "dfs/data_security.h"
#include "dfs/dfs_controller.h"
#include "dfs/dirs_file.h"
#include "dfs/dirs_manager.h"
#include "managers/account_controller.h"
#include "managers/ostrel_node.h"
#include "utils/logs_manager.h"

namespace {

// A relative path, so it is resolved against the process's current directory. loadUserName() both
// reads and rewrites it.
constexpr const char* kNetworkIdFile = ".network_id";
constexpr const char* kUsernames = "Usernames";

// A missing column reads as an empty string, so callers cannot tell it from a stored empty value
// and treat both alike.
std::string cell(const DbRow& row, const char* key) {
    const auto found = row.find(key);
    return found == row.end() ? std::string() : found->second;
}

// The case folding of SQLite's NOCASE, which the vector's lookups use.
std::string nocaseKey(std::string text) {
    // Only the ASCII letters fold: "Anna" and "ANNA" both give "anna", while the bytes of a
    // non-ASCII letter pass through unchanged and keep its cases apart.
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Unicode files these direction marks under Other_Format, not Other_Control, so the control test
// in shownUserName() would let them through and a name could reorder the text around it.
bool isBidiFormat(char32_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

} // namespace

// Works on code points rather than UTF-16 units, so a character outside the basic plane counts as
// one and the length limit cannot cut it in half.
QString ClientController::shownUserName(const std::string& stored) {
    const QList<uint> points = QString::fromStdString(stored).toUcs4();
    QString shown;
    int kept = 0;
    for (const uint point : points) {
        const char32_t c = static_cast<char32_t>(point);
        if (QChar::category(c) == QChar::Other_Control || isBidiFormat(c)) continue;
        // Tested after the skip above, so dropped characters use up none of the limit.
        if (kept == kMaxUserNameLength) break;
        shown.append(QString::fromUcs4(&c, 1));
        ++kept;
    }
    return shown;
}

// Both arguments go into a single arg() call, which fills the two places in one pass; with chained
// calls a "%2" inside a user's name would be replaced too.
QString ClientController::markedUserName(const QString& shown, const std::string& actor) {
    return QStringLiteral("%1 (%2)").arg(shown, QString::fromStdString(actor.substr(0, kActorMarkDigits)));
}

// An empty id stands for "not known", whether the node, its index or the id itself is absent;
// callers test is_empty().
ActorId ClientController::networkId() const {
    if (!m_node || !m_node->actor_index()) return ActorId();
    return m_node->actor_index()->network_id();
}

// Looks the vector up until it succeeds once, then answers from m_usernamesFileId. Both the vector
// and its collection template must be present and Ready; otherwise nothing is cached and the next
// call searches again.
bool ClientController::findUsernames() {
    if (!m_usernamesFileId.empty()) return true;
    DfsController* dfs = m_node ? m_node->dfs_controller() : nullptr;
    const ActorId network = networkId();
    if (!dfs || network.is_empty()) return false;
    using Dfs::Tables::DirsFile::ActorSpace::find_by_name;
    const auto vector = find_by_name(dfs->dirs_db(), network, ":Vector", kUsernames);
    const auto templ = find_by_name(dfs->dirs_manager().dirs_db(), network, ":CollectionTemplate", kUsernames);
    if (!vector || !templ || vector->state != Dfs::FileState::Ready || templ->state != Dfs::FileState::Ready)
        return false;
    // Set before the signal goes out, so a slot that calls back into this class finds the id in
    // place.
    m_usernamesFileId = vector->file_id;
    m_usernameActive = true;
    emit usernameActiveChanged();
    return true;
}

// Takes the network id from the node's index or, failing that, from the id file, then finds the
// actor's row and returns its name fit for display. An empty result covers every failure as well
// as an empty name.
QString ClientController::loadUserName(QString actorId) {
    LOG_MESSAGE(LogLevel::None, "[UserNames] Loading the user name of '{}'", actorId.left(40).toStdString());
    ActorId network = networkId();
    if (network.is_empty()) {
        QFile file(QString::fromLatin1(kNetworkIdFile));
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray content = file.readAll();
            if (!content.isEmpty()) {
                // Content that does not parse ends the call here, before the rewrite below, so the
                // file stays as it was. An empty file counts as no id.
                const auto read = ActorId::from_string(content.toStdString());
                if (!read) return {};
                network = *read;
            }
        }
    }
    if (network.is_empty()) return {};
    {
        // Written before the vector is looked up, so the id is kept even when the names cannot be
        // read yet.
        QFile file(QString::fromLatin1(kNetworkIdFile));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(QByteArray::fromStdString(network.text()));
    }
    if (!findUsernames()) return {};
    // An empty argument asks for the profile's own name, so the main actor takes its place.
    if (actorId.isEmpty() && m_node->account_controller())
        actorId = QString::fromStdString(m_node->account_controller()->snapshot().main.text());
    const auto row = m_node->dfs_controller()->find_collection_row(network, m_usernamesFileId, actorId.toStdString(),
                                                                   Dfs::DataSecurityVariant{}, Dfs::FileType::Vector);
    if (!row) return {};
    const std::string name = cell(*row, "name");
    const QString shown = shownUserName(name);
    // A second claim of a taken name must not pass for the first holder.
    std::string actor = cell(*row, "actor");
    // Without a fallback the comparison would run against an empty actor, and the holder's own row
    // would count as someone else's.
    if (actor.empty()) actor = actorId.toStdString();
    // The stored name is compared, not the shown one, because shownUserName() may have dropped or
    // cut characters that the vector's rows still hold.
    return !name.empty() && nameHeldByAnother(name, actor) ? markedUserName(shown, actor) : shown;
}

// Runs in two passes, since a name can be marked only once all its holders are known, including
// those past the list's limit. The pointers in `valid` refer into `rows`, which must stay
// unchanged until the end.
QVariantList ClientController::loadUserNames() {
    const ActorId network = networkId();
    if (network.is_empty() || !findUsernames()) return {};
    const auto rows = m_node->dfs_controller()->collection_rows(network, m_usernamesFileId, {}, {},
                                                                Dfs::DataSecurityVariant{}, Dfs::FileType::Vector);
    if (!rows) return {};
    // Peers fill this vector: a row must name an actor, and the list is bounded.
    std::vector<const DbRow*> valid;
    // Folded name to the distinct actors claiming it. "Anna" from one actor and "anna" from
    // another give one key with two holders, so both rows are marked; two rows of the same actor
    // count once and stay plain.
    std::unordered_map<std::string, std::unordered_set<std::string>> holders;
    for (const DbRow& row : *rows) {
        const std::string actor = cell(row, "actor");
        if (!ActorId::from_string(actor)) continue;
        valid.push_back(&row);
        const std::string name = cell(row, "name");
        if (!name.empty()) holders[nocaseKey(name)].insert(actor);
    }
    QVariantList names;
    for (const DbRow* row : valid) {
        if (names.size() == kMaxUserNames) break;
        const std::string actor = cell(*row, "actor");
        const std::string name = cell(*row, "name");
        QString shown = shownUserName(name);
        if (!name.empty() && holders[nocaseKey(name)].size() > 1) shown = markedUserName(shown, actor);
        names.append(QVariantMap{{"actorId", QString::fromStdString(actor)}, {"username", shown}});
    }
    return names;
}

// Passes m_usernamesFileId as it stands, so findUsernames() has to succeed first. Whether the name
// is taken is not tested here; existsUsername() answers that.
bool ClientController::addUsername(QString username) {
    const ActorId network = networkId();
    DfsController* dfs = m_node ? m_node->dfs_controller() : nullptr;
    if (network.is_empty() || !dfs) return false;
    return dfs->add_vector_row(network, m_usernamesFileId, DbRow{{"name", username.toStdString()}}, ActorId(), nullptr,
                               false);
}

// The profile's own claim does not count, so a user's current name gives false.
bool ClientController::existsUsername(QString username) {
    if (!m_node || !m_node->account_controller()) return false;
    return nameHeldByAnother(username.toStdString(), m_node->account_controller()->snapshot().main.text());
}

// False means that no other holder was found, which includes the cases where the vector is
// unknown, cannot be opened or the query fails.
bool ClientController::nameHeldByAnother(const std::string& name, const std::string& actor) {
    const ActorId network = networkId();
    DfsController* dfs = m_node ? m_node->dfs_controller() : nullptr;
    if (network.is_empty() || !dfs || m_usernamesFileId.empty()) return false;
    // Opened as the profile's main actor: the vector is not sealed, so the
    // reading actor changes nothing, and no key leaves the account controller.
    const auto opened = dfs->open_vector(network, m_usernamesFileId, false, ActorId(), nullptr);
    if (!opened) return false;
    const DbRow bind{{"name", name}, {"actor", actor}};
    // Parameters are numbered in the bind row's own order.
    int index = 1;
    // If the row yields "actor" before "name", actorAt becomes 1 and nameAt 2, and the condition
    // reads name = ?2 and actor != ?1. Fixed numbers would swap the two values if the order
    // differed.
    int nameAt = 0;
    int actorAt = 0;
    for (const auto& entry : bind) (entry.first == "name" ? nameAt : actorAt) = index++;
    const std::string condition = "WHERE name = ?" + std::to_string(nameAt) + " COLLATE NOCASE AND status = '1' AND actor != ?" +
                                  std::to_string(actorAt);
    const auto rows = opened->second.select_rows(condition, bind);
    return rows && !rows->empty();
}

// The row is picked by the main actor's id, so this removes only the profile's own entry.
bool ClientController::removeUsername() {
    const ActorId network = networkId();
    DfsController* dfs = m_node ? m_node->dfs_controller() : nullptr;
    if (network.is_empty() || !dfs || !m_node->account_controller()) return false;
    const ActorId main = m_node->account_controller()->snapshot().main;
    return dfs->remove_vector_row(network, m_usernamesFileId, main.text(), ActorId());
}

int ClientController::editUsername(QString) { return networkId().is_empty() ? 1 : 0; }

QString ClientController::myUsername() { return networkId().is_empty() ? QStringLiteral("null") : QString(); }

QString ClientController::usernameById(QString) { return networkId().is_empty() ? QStringLiteral("null") : QString(); }

// Filters row notices down to the names vector. Until findUsernames() has cached the file id, each
// notice is dropped.
void ClientController::onVectorRow(const ActorId& owner, const Dfs::DirRow& row) {
    const ActorId network = networkId();
    if (network.is_empty() || m_usernamesFileId.empty()) return;
    if (owner != network || row.file_id != m_usernamesFileId) return;
    emit usernamesUpdated();
}
