#pragma once

// Owns the catalogue connection and brings the catalogue up to date with the
// peers': asks a peer for all its rows, merges what it receives (only rows
// whose signature verifies against their owner's key), removes local copies
// of files the owner removed and hands missing files to the download
// manager. It answers the same requests from peers and keeps the Dirs
// table, whose newest time is the node's synchronisation mark. Its
// constructor also converts the older per-owner catalogue files once.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <QObject>

#include "chain/actor_id.h"
#include "dfs/dir_row.h"
#include "utils/db_connector.h"
#include "utils/job_counter.h"

class OstrelNode;
class Responder;

class DirsManager : public QObject {
    Q_OBJECT

public:
    // One element of a DfsSyncDirRows answer: an owner and its rows.
    using OwnerRows = std::pair<ActorId, std::vector<Dfs::DirRow>>;

    explicit DirsManager(OstrelNode* node);
    ~DirsManager() override;

    DirsManager(const DirsManager&) = delete;
    DirsManager& operator=(const DirsManager&) = delete;

    std::shared_ptr<DbConnector> dirs_db() const { return m_dirs_db; }

    void request_sync_all(const std::string& peer_identifier);
    void update_dirs(const ActorId& owner, std::uint64_t time);

    void network_temp_sync_all(const Responder& responder);
    void network_sync_dir_rows(const std::vector<OwnerRows>& rows, const Responder& responder);
    void network_request_sync(const Responder& responder);
    void network_response_sync(std::uint64_t time, const Responder& responder);

    // A catalogue answer goes in pages of about this many bytes, far under
    // a message's limit; a page waits while the asker's send queue holds
    // more than max_queued_pages of them.
    static constexpr std::size_t page_bytes = 4 * 1024 * 1024;
    static constexpr std::size_t max_queued_pages = 4;
    // The rows cut into pages of at most `budget` estimated bytes each (a
    // single larger row makes a page of its own), in their order, each row
    // under its owner.
    static std::vector<std::vector<OwnerRows>> pages(const std::vector<OwnerRows>& rows, std::size_t budget);

    // The bodies of the two pool jobs, run on the calling thread.
    std::vector<OwnerRows> collect_all_rows();
    void merge_rows(const std::vector<OwnerRows>& rows, const std::string& peer_identifier);

    // The one-time copy of the per-owner ".dir" files into the catalogue.
    void old_dfs_to_new_dfs_converter();
    bool convert_dir_file(const std::filesystem::path& dir_file, const std::string& owner);

    // Whether the row names the owner and carries the owner's valid
    // signature (the owner's key asked of the network when unknown).
    bool is_signed_by_owner(const ActorId& owner, const Dfs::DirRow& row);

    // The received rows of one owner that carry the owner's valid signature
    // and stay within the store's bounds (a known type, a size within the cap).
    // `owner_unknown`, when given, tells whether they were all refused because
    // the owner's key is not here yet.
    std::vector<Dfs::DirRow> verified_rows(const ActorId& owner, const std::vector<Dfs::DirRow>& rows,
                                           bool* owner_unknown = nullptr);

    // Rows whose owner's key is asked of the network wait for it here, at
    // most this many in all; they merge when the key is stored.
    static constexpr std::size_t max_waiting_rows = 20000;
    std::size_t waiting_rows() const;

    // Refuses new pool jobs and waits for those queued or running.
    void stop_jobs() { m_jobs.stop(); }

    // Rows merged since construction, for progress reports and tests.
    std::uint64_t merged_rows() const { return m_merged_rows.load(); }

signals:
    void convertion_started();
    void convertion_finished();

private:
    struct WaitingRows {
        std::vector<Dfs::DirRow> rows;
        std::string peer;
    };
    // Keeps rows of an owner not known yet, within max_waiting_rows.
    void hold_rows(const ActorId& owner, const std::vector<Dfs::DirRow>& rows, const std::string& peer_identifier);
    // Merges the rows held for an owner whose key has just been stored.
    void release_rows(const ActorId& owner);

    std::shared_ptr<DbConnector> m_dirs_db;
    mutable std::mutex m_waiting_mutex;
    std::map<ActorId, WaitingRows> m_waiting;
    std::size_t m_waiting_count = 0;
    OstrelNode* m_node;
    std::atomic<std::uint64_t> m_merged_rows{0};
    JobCounter m_jobs; // the manager's jobs on the store's pool
};
