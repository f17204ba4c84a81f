/*
 * Fetches files from peers in numbered fragments and serves such fragments to others. add_download
 * puts a file in the priority or the ordinary queue, and process_queues asks peers for what is
 * missing. An answer passes accepts, is written by a pool job in write_fragment and is booked by
 * after_written, which asks for more or checks the whole file and makes it Ready. Requests,
 * written fragments and marked peers are kept beside the queues, each under its own mutex. Where
 * locks nest, m_write_mutex comes first, then a queue's mutex, then one of the others; new code
 * has to keep that order.
 */
#include "dfs/load_manager.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <system_error>
#include <thread>

#include <QTimer>

#include "dfs/dfs_controller.h"
#include "dfs/dfs_utils.h"
#include "dfs/dirs_file.h"
#include "managers/account_controller.h"
#include "managers/ostrel_node.h"
#include "network/isocket_service.h"
#include "network/message_body.h"
#include "network/network_manager.h"
#include "network/responder.h"
#include "utils/file_io.h"
#include "utils/fs_path.h"
#include "utils/hash.h"
#include "utils/logs_manager.h"
#include "utils/system_info.h"
#include "utils/thread_pool_boost.h"

namespace {

namespace fs = std::filesystem;
using namespace Dfs::Tables::DirsFile;

// System time in 100 ns ticks.
std::int64_t now_ticks() {
    using namespace std::chrono;
    // One second is 10,000,000 ticks. request_wait_ticks is compared with differences of these
    // values, so it has to be in the same unit.
    return duration_cast<duration<std::int64_t, std::ratio<1, 10000000>>>(system_clock::now().time_since_epoch())
        .count();
}

using Dfs::fragment_count;

const char* queue_suffix(bool priority) { return priority ? "_priority" : ""; }

} // namespace

LoadManager::LoadManager(OstrelNode* node, QObject* parent) : QObject(parent), m_node(node) {
    m_timer = new QTimer(this);
    // The timer's pass names no file, so waits for outstanding answers are kept. The passes that
    // follow a fragment name its file and may skip the wait.
    m_timer->setInterval(timer_interval_ms);
    connect(m_timer, &QTimer::timeout, this, [this] { process_queues(Dfs::FileLink{ActorId(), std::string()}); });
    m_timer->start();
}

// Pool jobs hold a bare this, so the destructor has to wait for them before the members go.
LoadManager::~LoadManager() { stop(); }

void LoadManager::stop() {
    // Set before waiting: post_job then takes no new job, queued ones end without doing their
    // work, and upload leaves its loop at the next fragment.
    m_stopping = true;
    std::unique_lock lock(m_jobs_mutex);
    // An upload ends within one pause; a write within one disk write.
    m_jobs_done.wait_for(lock, std::chrono::seconds(10), [this] { return m_jobs == 0; });
}

void LoadManager::post_job(std::function<void()> job) {
    if (m_stopping) return;
    {
        // Counted before the job is posted, so that stop cannot see zero while one is on its way
        // to the pool.
        std::lock_guard lock(m_jobs_mutex);
        ++m_jobs;
    }
    // The token ends the job's count whether the pool runs the job or drops it.
    auto token = std::shared_ptr<void>(nullptr, [this](void*) {
        // Runs when the last copy of token goes, which is after the job has returned or been
        // discarded. A shared_ptr made with a deleter calls it even for a null pointer.
        std::lock_guard lock(m_jobs_mutex);
        --m_jobs;
        // Notified with the mutex held, so that stop cannot return, and the object go, before
        // notify_all is done.
        m_jobs_done.notify_all();
    });
    ThreadPoolBoost::dfs_pool(1)->post([this, token, job = std::move(job)] {
        // stop may have been called between posting and running.
        if (!m_stopping) job();
    });
}

// Decides which queue, and so which mutex, a file belongs to. The answer can change as owners
// become synchronized or files are listed, so a method asks once and uses the same value for both.
// forget_download and entry look in both queues instead.
bool LoadManager::is_priority(const Dfs::FileLink& link) {
    DfsController* dfs = m_node ? m_node->dfs_controller() : nullptr;
    if (!dfs) return false;
    return dfs->is_synchronized(link.owner_id) || dfs->priority_files().contains({link.owner_id, link.file_id});
}

// ---------------------------------------------------------------------------
// Queueing

void LoadManager::add_download(const ActorId& owner, const Dfs::DirRow& row, const std::string& peer, bool announce) {
    DfsController* dfs = m_node ? m_node->dfs_controller() : nullptr;
    if (!dfs) return;
    const Dfs::FileLink link{owner, row.file_id};
    const DfsController::FilePair pair{owner, row.file_id};
    // Only looked up here and taken further down, once the offer has passed the first checks: an
    // offer refused by them leaves the request standing for another peer.
    const bool requested = dfs->requested_files().contains(pair);
    const bool priority = is_priority(link);
    if (!node_enabled || row.type == Dfs::FileType::Folder || !row.within_bounds()) return;
    if (is_marked(link, peer)) {
        LOG_MESSAGE(LogLevel::Warning, "[LoadManager] {} not asked of {}: its content failed the check", link, peer);
        return;
    }
    if (requested) (void)dfs->take_requested_file(pair);

    bool replaced = false;
    {
        std::lock_guard lock(mutex_of(priority));
        Queue& queue = queue_of(priority);
        // A queued row with last_modified 100 gives way to an offered one with 200. An equal or
        // older row goes on only when the file was requested, and the entry is then made anew.
        if (const auto queued = queue.find(link); queued != queue.end()) {
            // A newer row of the file (its owner changed it) takes the
            // entry's place, so that fragments are checked against the
            // hashes it signs and not against the older row's.
            if (row.last_modified > queued->second.row.last_modified) {
                // Only a File's partial copy is dropped with it: a vector's
                // or collection's database holds rows the newer package adds to.
                replaced = queued->second.row.type == Dfs::FileType::File;
                // For a File, forget_download clears the requests below. Other types need it done
                // here, or the new entry would find its fragment still outstanding and wait for
                // the answer to an old request.
                if (!replaced) {
                    std::lock_guard requested_lock(m_requested_mutex);
                    std::erase_if(m_requested_fragments, [&](const auto& entry) { return entry.first.link == link; });
                }
            } else if (!requested) {
                // A second announcement of a queued file adds nothing.
                return;
            }
            // The file is queued again at the end, if the checks in between still find something
            // to fetch.
            queue.erase(queued);
        }
    }
    // What was written of the older content is no part of the newer.
    if (replaced) forget_download(link);
    // In Light mode only files of synchronized owners and files that were requested are fetched.
    if (dfs->mode() == DfsMode::Light && !dfs->is_synchronized(owner) && !requested) return;

    const auto path = Dfs::stored_file_path(owner, row.file_id);
    const auto local = ActorSpace::read_row(dfs->dirs_db(), owner, row.file_id, "file_id");
    if (local && (local->state == Dfs::FileState::Ready || local->state == Dfs::FileState::Partial)) {
        if (!path) return;
        if (local->type == Dfs::FileType::File && Utils::path_exists(*path)) {
            const auto size = Utils::file_size(*path);
            // A file as long as its local row says counts as held; its content is not hashed here.
            if (size && *size == local->size) return;
            if (local->last_modified > row.last_modified) return;
        }
        if ((local->type == Dfs::FileType::Vector || local->type == Dfs::FileType::Dictionary) &&
            Utils::path_exists(*path) && local->hash == row.hash) {
            AccountController* accounts = m_node->account_controller();
            // Opening the vector needs a current profile. If it opens, a match of either its
            // template's digest or its content with the held row ends the download here; otherwise
            // the plain check of the stored file below decides.
            if (accounts && accounts->has_current_profile()) {
                const auto opened = dfs->open_vector(owner, row.file_id, false, accounts->system_actor().id_, nullptr);
                if (opened) {
                    const auto& [held_row, vector] = *opened;
                    const auto template_digest = vector.template_hash();
                    if (template_digest && template_digest->hash == held_row.hash) return;
                    if (vector.holds_content(held_row.hash, held_row.size)) return;
                }
            }
        }
    }
    // Whatever the local row says, stored content that matches the offered hash and size needs no
    // download.
    if (dfs->verify_stored_file(owner, row.file_id, row.hash, row.size)) return;

    if (row.type == Dfs::FileType::File && !dfs->has_room_for(row.size, fmt::format("Download of {} not started", link)))
        return;
    try {
        fs::create_directories(fmt::format("{}/{}", Dfs::store_folder, owner.text()));
    } catch (const fs::filesystem_error& error) {
        LOG_MESSAGE(LogLevel::Warning, "[LoadManager] Failed to create directory: {}", error.what());
        return;
    }

    LoadInfo info;
    info.row = row;
    // The state in an offered row is not this node's own, so the queued copy starts as Known.
    info.row.state = Dfs::FileState::Known;
    info.announce = announce;
    info.known_peers.insert(peer);
    info.peers.push_back(LoadInfo::Peer{peer, 0, 0});
    resume_from_held(link, info);
    std::lock_guard lock(mutex_of(priority));
    // The queue was unlocked during the checks, so another thread may have added the file
    // meanwhile. try_emplace then keeps that entry with its progress, and only the peer is added
    // to it.
    auto [entry, inserted] = queue_of(priority).try_emplace(link, std::move(info));
    if (inserted) {
        LOG_MESSAGE(LogLevel::None, "m_active_downloads{}->emplace: {}", queue_suffix(priority), link);
    } else if (entry->second.known_peers.insert(peer).second) {
        entry->second.peers.push_back(LoadInfo::Peer{peer, 0, 0});
    }
}

// Fills pending from the record of fragments already written: with 5 fragments and 1, 2 and 4
// held, 3 and 5 are left to ask for. Without a usable record fragments_count stays as it was made,
// and a 0 there tells process_queue that the first fragment has yet to come.
void LoadManager::resume_from_held(const Dfs::FileLink& link, LoadInfo& info) {
    const std::uint64_t count = fragment_count(info.row.size);
    const auto path = Dfs::stored_file_path(link.owner_id, link.file_id);
    std::lock_guard lock(m_storages_mutex);
    const auto held = m_read_storages.find(link);
    if (held == m_read_storages.end()) return;
    // Fragments written for another size, or without the partial copy they
    // went into, are no part of this download: it starts from the first.
    if (info.row.type != Dfs::FileType::File || held->second.fragments_count != count || !path ||
        !Utils::path_exists(*path)) {
        m_read_storages.erase(held);
        return;
    }
    info.fragments_count = count;
    for (std::uint64_t number = 1; number <= count; ++number)
        if (!held->second.received.contains(number)) info.pending.insert(number);
    LOG_MESSAGE(LogLevel::None, "[LoadManager] {} resumes with {} of {} fragments held", link,
                held->second.received.size(), count);
}

// Queues a whole list of an owner's rows. Removed files are passed over, and in Light mode so are
// files without priority. announce is false, so after_written does not offer these files to others
// when they finish.
void LoadManager::add_downloads(const ActorId& owner, const std::vector<Dfs::DirRow>& rows, const std::string& peer) {
    DfsController* dfs = m_node ? m_node->dfs_controller() : nullptr;
    if (!dfs) return;
    for (const Dfs::DirRow& row : rows) {
        if (row.state == Dfs::FileState::Removed) continue;
        if (dfs->mode() == DfsMode::Light && !is_priority({owner, row.file_id})) continue;
        add_download(owner, row, peer, false);
    }
}

// ---------------------------------------------------------------------------
// Asking for fragments

void LoadManager::process_queues(const Dfs::FileLink& trigger) {
    if (!node_enabled || m_stopping) return;
    {
        std::lock_guard lock(m_requested_mutex);
        const std::int64_t now = now_ticks();
        // A request older than request_wait_ticks is forgotten, which lets its fragment be asked
        // for again. The + 1 leaves a request of exactly that age outstanding, in line with the <=
        // test in process_queue.
        std::erase_if(m_requested_fragments,
                      [now](const auto& entry) { return now - entry.second >= request_wait_ticks + 1; });
    }
    // The ordinary queue gets its turn only if the limit on outstanding requests did not cut the
    // priority queue's pass short.
    if (process_queue(m_active_downloads_priority, m_priority_mutex, trigger))
        (void)process_queue(m_active_downloads, m_downloads_mutex, trigger);
}

// Makes one pass over a queue and sends at most one fragment request per entry. mutex has to be
// the one that guards queue. Returns false when the limit on outstanding requests ended the loop
// part-way and true otherwise, also when there was nothing to do.
bool LoadManager::process_queue(Queue& queue, std::recursive_mutex& mutex, const Dfs::FileLink& trigger) {
    NetworkManager* network = m_node ? m_node->network_manager() : nullptr;
    if (!network) return true;
    // Locks for the length of one count only. Code below that already holds m_requested_mutex
    // reads the map's size directly.
    const auto requested_count_now = [this] {
        std::lock_guard lock(m_requested_mutex);
        return m_requested_fragments.size();
    };

    std::lock_guard lock(mutex);
    if (queue.empty() || requested_count_now() > max_requested) return true;

    for (auto it = queue.begin(); it != queue.end();) {
        if (requested_count_now() >= max_requested) return false;
        const Dfs::FileLink& link = it->first;
        LoadInfo& info = it->second;
        const bool triggered = link == trigger;

        // Disconnected peers are dropped first, so the search among the neighbours starts only
        // when no connected peer is left.
        std::erase_if(info.peers, [&](const LoadInfo::Peer& peer) { return !network->is_connected_to(peer.identifier); });
        if (info.peers.empty()) {
            LOG_MESSAGE(LogLevel::None, "[LoadManager] No active identifiers for file {}, asking neighbours",
                        link.file_id);
            // Cleared so that peers seen earlier can be taken up again. Marked ones are still kept
            // out by is_marked.
            info.known_peers.clear();
            {
                const auto view = network->connections();
                for (SocketService* socket : *view) {
                    if (!socket->isActive()) continue;
                    const std::string identifier = socket->identifier().toStdString();
                    if (identifier.empty() || is_marked(link, identifier) || !info.known_peers.insert(identifier).second)
                        continue;
                    info.peers.push_back(LoadInfo::Peer{identifier, 0, 0});
                }
            }
            if (info.peers.empty()) {
                // The fragments written stay with their record: the next
                // holder that answers (an announcement, a reconnection, a
                // catalogue synchronisation) queues the file again from there.
                LOG_MESSAGE(LogLevel::None, "[LoadManager] No connections available for file {}, removing from queue",
                            link.file_id);
                {
                    std::lock_guard requested_lock(m_requested_mutex);
                    // Left in place, these would make a file that is queued again soon wait for
                    // answers to requests of the old entry.
                    std::erase_if(m_requested_fragments, [&](const auto& entry) { return entry.first.link == link; });
                }
                it = queue.erase(it);
                continue;
            }
        }

        for (LoadInfo::Peer& peer : info.peers) {
            if (requested_count_now() >= max_requested) return false;
            // A peer that already owes max_unanswered answers is passed over in favour of the next
            // one.
            if (!network->is_connected_to(peer.identifier) || peer.requests >= max_unanswered) continue;
            const std::int64_t now = now_ticks();
            // While the peer's last request may still be answered, the whole entry waits: break
            // and not continue, so that no second peer is asked meanwhile. A pass triggered by
            // this file goes on at once.
            if (peer.requests != 0 && now - peer.last_request <= request_wait_ticks && !triggered) break;
            // One answer is owed and there is no other peer to turn to, so the neighbours are
            // asked as well.
            if (peer.requests == 1 && info.peers.size() == 1)
                (void)network->send(link, MessageType::DfsFileRequestContinueUpload, SendMode::Neighbours,
                                    MessageStatus::Request, Responder{});
            ++peer.requests;
            // Besides the wait above, accepts relies on this value to take fragments only from
            // peers that were asked, and ask_elsewhere to find the one asked last.
            peer.last_request = now;

            Dfs::FileLinkFragment request{link, {}};
            {
                std::lock_guard requested_lock(m_requested_mutex);
                // Nothing has arrived yet, so only fragment 1 is asked for; after_written fills
                // pending once an answer is in.
                if (info.fragments_count == 0) {
                    request.fragments.insert(1);
                    m_requested_fragments[Dfs::FileLinkFragment{link, {1}}] = now;
                } else {
                    for (const std::uint64_t number : info.pending) {
                        // When the limit is reached part-way the request goes out shorter, and the
                        // remaining numbers stay in pending for a later pass.
                        if (m_requested_fragments.size() >= max_requested) break;
                        // A fragment asked for already is not asked again
                        // while that request is outstanding.
                        if (!m_requested_fragments.try_emplace(Dfs::FileLinkFragment{link, {number}}, now).second)
                            continue;
                        request.fragments.insert(number);
                    }
                }
            }
            // An empty request is not sent: what is pending may all be outstanding already.
            if (request.fragments.empty()) continue;
            Responder target;
            if (!peer.identifier.empty()) target.receiver_identifiers.insert(peer.identifier);
            target.message_id = generate_message_id();
            (void)network->send(request, MessageType::DfsFileRequest, SendMode::Focused, MessageStatus::NoStatus,
                                target);
            break; // one request per entry and pass
        }
        ++it;
    }
    return true;
}

// Adds the sender to the peers of a queued file. Returns false and changes nothing when the file
// is not queued, or when the sender is marked for it or already known.
bool LoadManager::network_continue_upload(const Dfs::FileLink& link, const std::string& sender) {
    const bool priority = is_priority(link);
    std::lock_guard lock(mutex_of(priority));
    Queue& queue = queue_of(priority);
    const auto found = queue.find(link);
    if (found == queue.end() || is_marked(link, sender) || !found->second.known_peers.insert(sender).second)
        return false;
    found->second.peers.push_back(LoadInfo::Peer{sender, 0, 0});
    LOG_MESSAGE(LogLevel::None, "m_active_downloads{} update list: {} || {}", queue_suffix(priority),
                std::hash<Dfs::FileLink>{}(link), sender);
    return true;
}

// ---------------------------------------------------------------------------
// Receiving fragments

bool LoadManager::accepts(const Dfs::Packets::FragmentData& fragment, const std::string& sender) {
    // Tests the fragment against this node's own row and requests rather than against what the
    // fragment says of itself. It changes nothing; network_file_fragment runs it before a write is
    // queued.
    const Dfs::FileLink link{fragment.owner_id, fragment.file_id};
    const bool priority = is_priority(link);
    std::lock_guard lock(mutex_of(priority));
    const Queue& queue = queue_of(priority);
    const auto found = queue.find(link);
    if (found == queue.end()) return false;
    const LoadInfo& info = found->second;
    // Only a File's content travels in fragments: a vector or collection
    // arrives as its package, and its database is never written from here.
    if (info.row.type != Dfs::FileType::File || !info.row.within_bounds()) return false;
    // last_request is 0 for a peer that was added to the entry but has not been asked yet.
    const bool asked = std::any_of(info.peers.begin(), info.peers.end(), [&](const LoadInfo::Peer& peer) {
        return peer.identifier == sender && peer.last_request != 0;
    });
    if (!asked) return false;
    {
        std::lock_guard requested_lock(m_requested_mutex);
        // Requests are listed by file and number without the peer, so both this test and the one
        // above are needed.
        if (!m_requested_fragments.contains(Dfs::FileLinkFragment{link, {fragment.number}})) return false;
    }
    const std::uint64_t size = info.row.size;
    const std::uint64_t count = fragment_count(size);
    // Has to come before the offset is worked out: the numbers are unsigned, and a 0 would wrap
    // round in number - 1.
    if (fragment.number < 1 || fragment.number > count || fragment.count != count) return false;
    const std::uint64_t offset = (fragment.number - 1) * fragment_size;
    // The last fragment may be shorter: if fragment_size were 100, a file of 250 bytes would have
    // its third fragment at offset 200 with a length of 50.
    const std::uint64_t length = std::min<std::uint64_t>(fragment_size, size - offset);
    return fragment.offset == offset && fragment.size == length && fragment.data.size() == length;
}

void LoadManager::network_file_fragment(const Dfs::Packets::FragmentData& fragment, const std::string& sender) {
    if (!accepts(fragment, sender)) {
        LOG_MESSAGE(LogLevel::Warning, "[LoadManager] Fragment {} of {}/{} from {} dropped: not asked for or out of bounds",
                    fragment.number, fragment.owner_id, fragment.file_id, sender);
        return;
    }
    {
        // Crossed off before the write is queued, so a second copy of the same answer no longer
        // passes accepts.
        std::lock_guard lock(m_requested_mutex);
        m_requested_fragments.erase(Dfs::FileLinkFragment{{fragment.owner_id, fragment.file_id}, {fragment.number}});
    }
    // The job runs later on a pool thread, when the references may be gone, hence the copies.
    post_job([this, fragment, sender] { write_fragment(fragment, sender); });
}

void LoadManager::write_fragment(const Dfs::Packets::FragmentData& fragment, const std::string& sender) {
    DfsController* dfs = m_node ? m_node->dfs_controller() : nullptr;
    if (!dfs) return;
    const Dfs::FileLink link{fragment.owner_id, fragment.file_id};
    // There are three outcomes: nothing when the file is no longer queued, an empty string when
    // the row has no hash for this fragment, and otherwise the hash its bytes must have.
    const auto expected = signed_fragment_hash(link, fragment.number);
    if (!expected) {
        // Stopped, or replaced by a newer row, since the fragment was taken.
        LOG_MESSAGE(LogLevel::Warning, "[LoadManager] Fragment {} of {} dropped: the file is no longer queued",
                    fragment.number, link);
        return;
    }
    // Set only for a fragment that was written before. That can happen when it was asked for again
    // while its first copy was still waiting to be written.
    std::optional<ReadStorage> held;
    {
        std::lock_guard lock(m_storages_mutex);
        // The first fragment opens the record. Its count can be used as it stands, because accepts
        // has matched it to the size in the queued row.
        auto found = m_read_storages.find(link);
        if (found != m_read_storages.end() && found->second.received.contains(fragment.number))
            held = found->second;
        else if (found == m_read_storages.end())
            m_read_storages.emplace(link, ReadStorage{fragment.count, {}, {}});
    }
    if (held) {
        // Written already: nothing is written again, but the answer counts,
        // so that the fragments still missing are asked for.
        after_written(fragment, sender, *held);
        return;
    }
    const auto path = Dfs::stored_file_path(link.owner_id, link.file_id);
    if (!path) {
        process_queues(link);
        return;
    }
    // Content held here already is never written over.
    if (const auto local = ActorSpace::read_row(dfs->dirs_db(), link.owner_id, link.file_id, "file_id");
        local && local->state == Dfs::FileState::Ready) {
        LOG_MESSAGE(LogLevel::Warning, "[LoadManager] Fragment of {}/{} dropped: the file is Ready here",
                    link.owner_id, link.file_id);
        return;
    }
    // A row that carries its fragments' hashes lets a lying peer's bytes be
    // refused before they reach the disk.
    if (!expected->empty() && Utils::calculate_hash(fragment.data) != *expected) {
        refuse_fragment(link, fragment.number, sender);
        process_queues(link);
        return;
    }
    bool written = false;
    {
        // Lets one write run at a time. after_written removes a failed copy under the same lock,
        // so a removal cannot fall into the middle of a write.
        std::lock_guard write_lock(m_write_mutex);
        // Each fragment goes to its own offset, so they may arrive in any order.
        const auto result = Utils::write_file_at(*path, fragment.data, fragment.offset);
        written = result.has_value();
        if (written) {
            std::lock_guard lock(m_storages_mutex);
            auto found = m_read_storages.find(link);
            if (found != m_read_storages.end()) {
                // Noted only once the write has succeeded: resume_from_held never asks again for a
                // number listed here, and the length of this list decides when the file is
                // complete.
                found->second.received.insert(fragment.number);
                found->second.senders.insert(sender);
            }
        } else {
            // Measured on the data folder's own disk: a full one is said as such.
            const std::int64_t free = Dfs::data_folder_free_space(path->parent_path());
            const std::uint64_t needed = fragment.data.size();
            // This runs with m_write_mutex held and takes the queues' mutexes in turn, so a thread
            // that holds a queue's mutex must not ask for m_write_mutex.
            stop_download(link, fmt::format("fragment {} could not be written (error {}, {} bytes free on the disk of "
                                            "the data folder)",
                                            fragment.number, static_cast<int>(result.error()), std::max<std::int64_t>(free, 0)));
            // A negative figure is not a measured one, so only a known shortage is reported as a
            // full disk.
            if (free >= 0 && static_cast<std::uint64_t>(free) < needed)
                emit dfs->diskFull(Dfs::disk_full_text(needed, free));
        }
    }
    if (!written) {
        process_queues(link);
        return;
    }
    // A fresh copy of the record, so that fragments written by other threads meanwhile are counted
    // too. If the download was forgotten since the write, there is no record and nothing to book.
    ReadStorage storage;
    {
        std::lock_guard lock(m_storages_mutex);
        const auto found = m_read_storages.find(link);
        if (found == m_read_storages.end()) return;
        storage = found->second;
    }
    after_written(fragment, sender, storage);
}

// The hash is copied out while the queue is locked, since the entry may be erased as soon as the
// lock goes.
std::optional<std::string> LoadManager::signed_fragment_hash(const Dfs::FileLink& link, std::uint64_t number) {
    const bool priority = is_priority(link);
    std::lock_guard lock(mutex_of(priority));
    const Queue& queue = queue_of(priority);
    const auto found = queue.find(link);
    if (found == queue.end()) return std::nullopt;
    return std::string(found->second.row.fragment_hash(number));
}

// Marks the sender for this file alone and takes it off the entry's peers. The request was crossed
// off when the fragment came in, so the process_queues call that follows in write_fragment can ask
// another peer at once.
void LoadManager::refuse_fragment(const Dfs::FileLink& link, std::uint64_t number, const std::string& sender) {
    LOG_MESSAGE(LogLevel::Warning,
                "[LoadManager] Fragment {} of {} from {} refused: not the signed content; the peer is marked", number,
                link, sender);
    {
        std::lock_guard lock(m_marked_mutex);
        m_marked_peers[link].insert(sender);
    }
    // The fragment is asked of the file's other peers, or of the neighbours
    // when it has none left.
    const bool priority = is_priority(link);
    std::lock_guard lock(mutex_of(priority));
    Queue& queue = queue_of(priority);
    const auto found = queue.find(link);
    if (found == queue.end()) return;
    std::erase_if(found->second.peers, [&](const LoadInfo::Peer& peer) { return peer.identifier == sender; });
}

// The bookkeeping runs under the queue's lock; the signals and the next
// pass run after it is released, so that two pool threads finishing
// fragments of files in different queues never wait for each other.
void LoadManager::after_written(const Dfs::Packets::FragmentData& fragment, const std::string& sender,
                                const ReadStorage& storage) {
    DfsController* dfs = m_node ? m_node->dfs_controller() : nullptr;
    if (!dfs) return;
    const Dfs::FileLink link{fragment.owner_id, fragment.file_id};
    const bool priority = is_priority(link);
    std::optional<LoadInfo> finished;
    bool failed = false;
    // Whole percent, rounded down: 3 of 8 fragments give 37.
    const int progress =
        storage.fragments_count == 0 ? 0 : static_cast<int>(storage.received.size() * 100 / storage.fragments_count);
    {
        std::lock_guard lock(mutex_of(priority));
        Queue& queue = queue_of(priority);
        const auto found = queue.find(link);
        // When two threads both hold a complete record, the second finds the entry gone here, so
        // the file is finished only once.
        if (found == queue.end()) return;
        LoadInfo& info = found->second;
        for (LoadInfo::Peer& peer : info.peers) {
            if (peer.identifier != sender) continue;
            // Counterpart of the increment in process_queue. Without it a peer that answers would
            // still reach max_unanswered and be passed over.
            --peer.requests;
            break;
        }
        if (storage.received.size() == storage.fragments_count) {
            {
                std::lock_guard storages_lock(m_storages_mutex);
                // Dropped whatever the check below says, so that a file that fails it starts again
                // from nothing.
                m_read_storages.erase(link);
            }
            // The whole file is checked even if its fragments matched their hashes, since a row
            // without fragment hashes has let its bytes through unchecked until now.
            if (dfs->verify_stored_file(link.owner_id, link.file_id, info.row.hash, info.row.size)) {
                // Moved out before the erase, because the signals need the row after the lock is
                // released.
                finished = std::move(info);
                queue.erase(found);
            } else {
                // The content is not the signed one: the peers that sent it
                // are marked, the copy goes, and the file is asked of the
                // others, whose answers queue it afresh.
                failed = true;
                queue.erase(found);
            }
        } else {
            info.last_activity = now_ticks();
            // The first answer makes the list of the rest: with 4 fragments and number 1 in,
            // pending becomes 2, 3 and 4.
            if (info.fragments_count == 0) {
                info.fragments_count = fragment.count;
                for (std::uint64_t number = 1; number <= fragment.count; ++number)
                    if (number != fragment.number && !storage.received.contains(number)) info.pending.insert(number);
            } else {
                info.pending.erase(fragment.number);
            }
        }
    }
    if (failed) {
        std::string peers;
        for (const std::string& peer : storage.senders) peers += (peers.empty() ? "" : ", ") + peer;
        LOG_MESSAGE(LogLevel::Warning, "[LoadManager] {} failed its check: peers {} marked, the file is asked of others",
                    link, peers);
        if (const auto path = Dfs::stored_file_path(link.owner_id, link.file_id)) {
            std::lock_guard write_lock(m_write_mutex);
            std::error_code ec;
            fs::remove(*path, ec);
        }
        {
            std::lock_guard lock(m_marked_mutex);
            // A check of the whole cannot tell which fragment was wrong, so each peer that sent
            // one is marked.
            m_marked_peers[link].insert(storage.senders.begin(), storage.senders.end());
        }
        if (NetworkManager* network = m_node ? m_node->network_manager() : nullptr)
            (void)network->send(link, MessageType::DfsFileState, SendMode::Neighbours, MessageStatus::Request,
                                Responder{});
    }
    // A file whose whole check failed starts again: no 100 is reported for it.
    if (finished || progress < 100) emit dfs->downloadProgress(link.owner_id, link.file_id, progress);
    if (finished) {
        LOG_MESSAGE(LogLevel::None, "[LoadManager] Finish {} / {}", link.owner_id, link.file_id);
        // Stored before the signals go out, so that a slot that reads the row finds it Ready.
        ActorSpace::update_state(dfs->dirs_db(), link.owner_id, link.file_id, Dfs::FileState::Ready);
        emit dfs->added(link.owner_id, finished->row);
        emit dfs->downloaded(link.owner_id, finished->row);
        if (finished->announce) notify_file(link.owner_id, link.file_id);
    }
    // Naming this file makes it the triggered one, so its next fragments are asked for without
    // waiting out the peer's last request.
    process_queues(link);
}

// ---------------------------------------------------------------------------
// Serving fragments

void LoadManager::network_file_request(const Dfs::FileLinkFragment& request, const Responder& responder) {
    // Answers according to the type in the local row. Without a path, a row or a file on disk the
    // request is dropped and the asker gets no reply.
    DfsController* dfs = m_node ? m_node->dfs_controller() : nullptr;
    if (!dfs) return;
    const Dfs::FileLink& link = request.link;
    const auto path = Dfs::stored_file_path(link.owner_id, link.file_id);
    if (!path) return;
    const auto row = ActorSpace::read_row(dfs->dirs_db(), link.owner_id, link.file_id, "file_id");
    if (!row) return;
    const auto size = Utils::file_size(*path);
    if (!size) return;
    switch (row->type) {
    case Dfs::FileType::File: {
        // Only content held whole is served: a partial copy would fail the
        // asker's check after the whole transfer.
        if (row->state != Dfs::FileState::Ready) return;
        const std::string peer =
            Dfs::first_receiver(responder);
        const std::uint64_t count = fragment_count(*size);
        // An asker keeps at most max_requested fragments outstanding, each
        // one of the file's: a request for more, or for numbers outside the
        // file, would only hold the pool's threads for the pauses.
        const bool in_range = std::all_of(request.fragments.begin(), request.fragments.end(),
                                          [count](std::uint64_t number) { return number >= 1 && number <= count; });
        if (request.fragments.empty() || request.fragments.size() > max_requested || !in_range) {
            LOG_MESSAGE(LogLevel::Warning, "[LoadManager] Request of {} fragments of {} from {} refused",
                        request.fragments.size(), link, peer);
            return;
        }
        // Reading and pausing happen on a pool thread, so the caller goes on at once; the job
        // keeps its own copies of what it needs.
        post_job([this, peer, count, link, numbers = request.fragments, file = *path] {
            upload(peer, count, link, numbers, file);
        });
        return;
    }
    // These types are not cut into fragments: the same request is handed to the controller
    // instead.
    case Dfs::FileType::Collection:
        dfs->network_request_collection(link.owner_id, link.file_id, responder);
        return;
    case Dfs::FileType::Vector:
    case Dfs::FileType::Dictionary:
        dfs->network_request_vector(link.owner_id, link.file_id, responder);
        return;
    default:
        return;
    }
}

// Sends the numbers in ascending order, as std::set keeps them, and ends without a message at the
// first failed read, lost connection or stop. What was not sent is asked for again once the
// asker's wait has run out.
void LoadManager::upload(const std::string& peer, std::uint64_t count, const Dfs::FileLink& link,
                         const std::set<std::uint64_t>& numbers, const fs::path& path) {
    DfsController* dfs = m_node ? m_node->dfs_controller() : nullptr;
    NetworkManager* network = m_node ? m_node->network_manager() : nullptr;
    if (!dfs || !network) return;
    for (const std::uint64_t number : numbers) {
        if (m_stopping || number == 0) return;
        // Fragments are numbered from 1, so number 1 starts at offset 0. A 0 would wrap round
        // here, hence the test above.
        const std::uint64_t offset = (number - 1) * fragment_size;
        auto data = Utils::read_file_part(path, offset, fragment_size);
        if (!data) return;
        if (!network->has_active_connection()) return;
        Dfs::Packets::FragmentData fragment;
        fragment.owner_id = link.owner_id;
        fragment.file_id = link.file_id;
        // Taken before the next line moves the bytes out of data.
        fragment.size = data->size();
        fragment.data = std::move(*data);
        fragment.offset = offset;
        fragment.number = number;
        fragment.count = count;
        Responder target;
        if (!peer.empty()) target.receiver_identifiers.insert(peer);
        (void)network->send(fragment, MessageType::DfsFileFragment, SendMode::Focused, MessageStatus::NoStatus, target);
        // 100 only with the file's last fragment: a request covers a few.
        emit dfs->uploadProgress(link.owner_id, link.file_id, static_cast<int>(number * 100 / count));
        // Spaces the fragments out. stop waits for a running upload, so a long pause here would
        // also hold up shutdown.
        std::this_thread::sleep_for(std::chrono::milliseconds(upload_pause_ms));
    }
}

// ---------------------------------------------------------------------------
// Offering, finishing, cancelling

void LoadManager::notify_file(const ActorId& owner, const std::string& file_id) {
    // A File is announced to the neighbours with its state and hash. Collections and vectors go
    // through the controller, with an empty Responder because no single peer has asked.
    DfsController* dfs = m_node ? m_node->dfs_controller() : nullptr;
    NetworkManager* network = m_node ? m_node->network_manager() : nullptr;
    if (!dfs) return;
    if (!Dfs::stored_file_path(owner, file_id)) return;
    const auto row = ActorSpace::read_row(dfs->dirs_db(), owner, file_id, "file_id");
    if (!row) return;
    if (row->type == Dfs::FileType::File && network) {
        (void)network->send(Dfs::Packets::FileState{owner, file_id, row->state, row->hash, true},
                            MessageType::DfsFileExistNotification, SendMode::Neighbours, MessageStatus::NoStatus,
                            Responder{});
    }
    if (row->type == Dfs::FileType::Collection) dfs->network_request_collection(owner, file_id, Responder{});
    if (row->type == Dfs::FileType::Vector || row->type == Dfs::FileType::Dictionary)
        dfs->network_request_vector(owner, file_id, Responder{});
}

// The closing steps of after_written for content that is already in place. It neither checks the
// content nor takes the file off a queue; the caller has to see to both.
void LoadManager::finish_download(const ActorId& owner, const Dfs::DirRow& row) {
    DfsController* dfs = m_node ? m_node->dfs_controller() : nullptr;
    if (!dfs) return;
    LOG_MESSAGE(LogLevel::None, "[LoadManager] Finish {} / {}", owner, row.file_id);
    ActorSpace::update_state(dfs->dirs_db(), owner, row.file_id, Dfs::FileState::Ready);
    emit dfs->added(owner, row);
    emit dfs->downloaded(owner, row);
}

void LoadManager::stop_download(const Dfs::FileLink& link, const std::string& reason) {
    LOG_MESSAGE(LogLevel::Critical, "[LoadManager] Download of {} stopped: {}", link, reason);
    forget_download(link);
}

// Wipes a download: queue entry, requests, record of fragments and the file on disk, while marks
// on peers stay. The file goes whatever its type, so this must not be called where a vector's or
// collection's rows are to be kept. It does not lock m_write_mutex, because write_fragment gets
// here with that lock held.
void LoadManager::forget_download(const Dfs::FileLink& link) {
    for (const bool priority : {true, false}) {
        // Both queues are searched, since the file's priority may have changed after it was
        // queued. The locks are taken one after another and not nested.
        std::lock_guard lock(mutex_of(priority));
        queue_of(priority).erase(link);
    }
    {
        std::lock_guard lock(m_requested_mutex);
        std::erase_if(m_requested_fragments, [&](const auto& entry) { return entry.first.link == link; });
    }
    {
        std::lock_guard lock(m_storages_mutex);
        m_read_storages.erase(link);
    }
    if (const auto path = Dfs::stored_file_path(link.owner_id, link.file_id)) {
        std::error_code ec;
        fs::remove(*path, ec);
    }
}

// Gives up on the peer asked last and frees the file's requests, so that the next pass can ask at
// once. It sends nothing itself, and returns false when the file is not queued.
bool LoadManager::ask_elsewhere(const Dfs::FileLink& link) {
    const bool priority = is_priority(link);
    {
        std::lock_guard lock(mutex_of(priority));
        Queue& queue = queue_of(priority);
        const auto found = queue.find(link);
        if (found == queue.end()) return false;
        LoadInfo& info = found->second;
        // The peer asked last is the one that answered: the next pass asks
        // another, or all the neighbours again when it was the only one.
        const auto last = std::max_element(info.peers.begin(), info.peers.end(),
                                           [](const LoadInfo::Peer& left, const LoadInfo::Peer& right) {
                                               return left.last_request < right.last_request;
                                           });
        // With last_request values of 0, 500 and 300 the second peer goes. Being taken out of
        // known_peers too, it can be added again later.
        if (last != info.peers.end()) {
            info.known_peers.erase(last->identifier);
            info.peers.erase(last);
        }
    }
    std::lock_guard lock(m_requested_mutex);
    std::erase_if(m_requested_fragments, [&](const auto& entry) { return entry.first.link == link; });
    return true;
}

// Unlike forget_download this leaves the written fragments, their record and the partial file, so
// a later add_download can resume from them. Of the requests only the one equal to key goes.
void LoadManager::cancel_download(const Dfs::FileLinkFragment& key) {
    const bool priority = is_priority(key.link);
    {
        std::lock_guard lock(mutex_of(priority));
        queue_of(priority).erase(key.link);
    }
    std::lock_guard lock(m_requested_mutex);
    m_requested_fragments.erase(key);
}

// ---------------------------------------------------------------------------
// Views

std::vector<LoadManager::Queued> LoadManager::queued() const {
    // Copies the entries, priority ones first, each with its first peer or an empty string. The
    // queues are locked one after the other, so the list is not a picture of one single moment.
    std::vector<Queued> entries;
    for (const bool priority : {true, false}) {
        std::lock_guard lock(priority ? m_priority_mutex : m_downloads_mutex);
        for (const auto& [link, info] : priority ? m_active_downloads_priority : m_active_downloads)
            entries.push_back(Queued{info.row, info.peers.empty() ? std::string() : info.peers.front().identifier,
                                     priority});
    }
    return entries;
}

// Returns a copy, which the caller can read without the queue's lock but which does not follow
// later changes.
std::optional<LoadInfo> LoadManager::entry(const Dfs::FileLink& link) const {
    for (const bool priority : {true, false}) {
        std::lock_guard lock(priority ? m_priority_mutex : m_downloads_mutex);
        const Queue& queue = priority ? m_active_downloads_priority : m_active_downloads;
        if (const auto found = queue.find(link); found != queue.end()) return found->second;
    }
    return std::nullopt;
}

std::size_t LoadManager::requested_count() const {
    std::lock_guard lock(m_requested_mutex);
    return m_requested_fragments.size();
}

// Marks count per file: a peer marked for one file may still be asked for another.
bool LoadManager::is_marked(const Dfs::FileLink& link, const std::string& peer) const {
    std::lock_guard lock(m_marked_mutex);
    const auto found = m_marked_peers.find(link);
    return found != m_marked_peers.end() && found->second.contains(peer);
}

// The record outlives the queue entry when a file is dropped for want of peers, so this can be
// true for a file that is not queued.
bool LoadManager::has_read_storage(const Dfs::FileLink& link) const {
    std::lock_guard lock(m_storages_mutex);
    return m_read_storages.contains(link);
}
