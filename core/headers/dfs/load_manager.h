#pragma once

// Moves the content of stored files between nodes. This least form keeps
// the queue of files that directory synchronisation hands over, after the
// rules of which files are fetched at all; fetching their fragments is not
// built yet.

#include <mutex>
#include <string>
#include <vector>

#include <QObject>

#include "chain/actor_id.h"
#include "dfs/dir_row.h"
#include "dfs/file_link.h"

class OstrelNode;

class LoadManager : public QObject {
    Q_OBJECT

public:
    struct Queued {
        Dfs::DirRow row; // the announced row, its state set Known
        std::string peer;
        bool priority = false;
    };

    LoadManager(OstrelNode* node, QObject* parent);

    // The rows of one owner that a peer sent during directory
    // synchronisation: every row not Removed and not a folder, in Light mode
    // only those of priority owners or files; a file already queued once.
    void add_downloads(const ActorId& owner, const std::vector<Dfs::DirRow>& rows, const std::string& peer);
    bool is_priority(const Dfs::FileLink& link);

    std::vector<Queued> queued() const;

private:
    OstrelNode* m_node;
    mutable std::mutex m_mutex;
    std::vector<Queued> m_queue;
};
