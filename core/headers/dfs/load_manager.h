#pragma once

// Moves the content of stored files between nodes. A stored file is cut
// into fragments of 256000 bytes, numbered from 1. Files announced as Ready
// by peers wait in two queues (priority first); each pass asks connected
// peers for missing fragments, at most five outstanding in all; received
// fragments are written straight to their offsets on the store's pool, and
// a complete file is checked against its row's hash before its row becomes
// Ready. A row that carries its fragments' hashes has each fragment checked
// before it is written: a peer that sends other bytes is marked and the
// fragment asked of another. It also serves the fragment requests of other peers, one fragment
// per 100 ms per request.
//
// A fragment is taken only for a file this node queued, from a peer it
// asked, for a number it asked for, at the offset that number has inside
// the announced size; a file whose local row is Ready is never written.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include <QObject>

#include "chain/actor_id.h"
#include "dfs/dir_row.h"
#include "dfs/file_link.h"
#include "dfs/load_info.h"
#include "dfs/packets.h"

class OstrelNode;
class QTimer;
class Responder;

class LoadManager : public QObject {
    Q_OBJECT

public:
    static constexpr std::uint64_t fragment_size = Dfs::fragment_size;
    static constexpr std::size_t max_requested = 5;
    static constexpr std::int32_t max_unanswered = 3;
    static constexpr std::int64_t request_wait_ticks = 100000000; // 10 s in 100 ns ticks
    static constexpr int timer_interval_ms = 5000;
    static constexpr int upload_pause_ms = 100;

    struct ReadStorage {
        std::uint64_t fragments_count = 0;
        std::set<std::uint64_t> received;
        std::set<std::string> senders; // the peers whose fragments were written
    };

    // A queued file as tests and reports see it.
    struct Queued {
        Dfs::DirRow row;
        std::string peer; // the first of its peers
        bool priority = false;
    };

    using Queue = std::unordered_map<Dfs::FileLink, LoadInfo>;

    LoadManager(OstrelNode* node, QObject* parent);
    ~LoadManager() override;

    LoadManager(const LoadManager&) = delete;
    LoadManager& operator=(const LoadManager&) = delete;

    // Queues a file the peer reports as Ready.
    void add_download(const ActorId& owner, const Dfs::DirRow& row, const std::string& peer, bool announce);
    // The rows of one owner that a peer sent during directory synchronisation.
    void add_downloads(const ActorId& owner, const std::vector<Dfs::DirRow>& rows, const std::string& peer);

    void network_file_request(const Dfs::FileLinkFragment& request, const Responder& responder);
    void network_file_fragment(const Dfs::Packets::FragmentData& fragment, const std::string& sender);
    // A peer answered that it holds a queued file; true when it was added.
    bool network_continue_upload(const Dfs::FileLink& link, const std::string& sender);

    // Offers a stored file to the neighbours.
    void notify_file(const ActorId& owner, const std::string& file_id);
    // Completes a file that arrived whole outside the fragment path.
    void finish_download(const ActorId& owner, const Dfs::DirRow& row);
    void cancel_download(const Dfs::FileLinkFragment& key);
    // A queued vector's package was not the content its owner signed: the
    // peer asked last leaves the entry, so that the next pass asks another.
    // False when the file is not queued.
    bool ask_elsewhere(const Dfs::FileLink& link);

    // One pass over both queues; the trigger's entry skips the wait for its peers.
    void process_queues(const Dfs::FileLink& trigger);
    bool is_priority(const Dfs::FileLink& link);

    // Ends running uploads and waits for the pool jobs of this manager; the
    // node calls it before its network goes.
    void stop();

    // Views for reports and tests.
    std::vector<Queued> queued() const;
    std::optional<LoadInfo> entry(const Dfs::FileLink& link) const;
    std::size_t requested_count() const;
    bool has_read_storage(const Dfs::FileLink& link) const;
    // Whether the peer sent content of the file that failed its check.
    bool is_marked(const Dfs::FileLink& link, const std::string& peer) const;

private:
    // Runs a job on the store's pool while the manager is alive; stop waits for it.
    void post_job(std::function<void()> job);
    bool process_queue(Queue& queue, std::recursive_mutex& mutex, const Dfs::FileLink& trigger);
    void write_fragment(const Dfs::Packets::FragmentData& fragment, const std::string& sender);
    void after_written(const Dfs::Packets::FragmentData& fragment, const std::string& sender,
                       const ReadStorage& storage);
    // The hash the queued row signs for the fragment; empty when it has
    // none, nothing when the file is no longer queued.
    std::optional<std::string> signed_fragment_hash(const Dfs::FileLink& link, std::uint64_t number);
    // Marks the peer that sent a fragment other than the signed one and
    // drops it from the file's peers.
    void refuse_fragment(const Dfs::FileLink& link, std::uint64_t number, const std::string& sender);
    // Ends a download that cannot go on (a fragment that cannot be written,
    // a full disk): the entry and its outstanding requests go, and so does
    // the partial copy, so that nothing of it counts as stored.
    void stop_download(const Dfs::FileLink& link, const std::string& reason);
    // A new entry of a file whose fragments were partly written before (its
    // peers left) asks only for those still missing.
    void resume_from_held(const Dfs::FileLink& link, LoadInfo& info);
    // stop_download without a word: the entry, its requests and its partial copy go.
    void forget_download(const Dfs::FileLink& link);
    // Whether the fragment answers a request this node sent to that peer
    // and fits the queued file's announced size.
    bool accepts(const Dfs::Packets::FragmentData& fragment, const std::string& sender);
    void upload(const std::string& peer, std::uint64_t count, const Dfs::FileLink& link,
                const std::set<std::uint64_t>& numbers, const std::filesystem::path& path);
    Queue& queue_of(bool priority) { return priority ? m_active_downloads_priority : m_active_downloads; }
    std::recursive_mutex& mutex_of(bool priority) { return priority ? m_priority_mutex : m_downloads_mutex; }

    OstrelNode* m_node;
    Queue m_active_downloads;
    mutable std::recursive_mutex m_downloads_mutex;
    Queue m_active_downloads_priority;
    mutable std::recursive_mutex m_priority_mutex;
    std::map<Dfs::FileLinkFragment, std::int64_t> m_requested_fragments;
    mutable std::recursive_mutex m_requested_mutex;
    std::unordered_map<Dfs::FileLink, ReadStorage> m_read_storages;
    mutable std::recursive_mutex m_storages_mutex;
    std::mutex m_write_mutex;
    // Per file, the peers whose fragments made it fail its check: they are
    // not asked for it again while this node runs.
    std::map<Dfs::FileLink, std::set<std::string>> m_marked_peers;
    mutable std::mutex m_marked_mutex;
    QTimer* m_timer = nullptr;

    std::atomic<bool> m_stopping{false};
    std::mutex m_jobs_mutex;
    std::condition_variable m_jobs_done;
    int m_jobs = 0;
};
