#pragma once

// Luminance: a small score per peer node. Each broadcast message heard from
// a peer raises its score by one; the node's clean-up every 30 s forgets the
// peers whose score has not changed for 30 s. Kept in the SQLite file
// "luminance/Luminance.db" of the data folder (the current directory).

#include <memory>
#include <string>
#include <utility>

#include "chain/actor_id.h"

class DbConnector;
class OstrelNode;

// A peer as the network dispatcher names it: the sender's actor id and the
// second part of the envelope's sender reference.
using LuminancePeer = std::pair<ActorId, std::string>;

class LuminanceManager {
public:
    enum ChangeKind : int {
        Increase = 0,
        Decrease = 1,
        Set = 2,
    };

    explicit LuminanceManager(OstrelNode* node);
    LuminanceManager(const LuminanceManager&) = delete;
    LuminanceManager& operator=(const LuminanceManager&) = delete;
    ~LuminanceManager();

    // Opens the database and makes its table; true once that has worked.
    bool init_database();

    // The peer's score, or -1 when it has none.
    int luminance(const LuminancePeer& peer);
    void increase(const LuminancePeer& peer);
    // `value` is used by Set only; a negative one stores 0.
    void change(const LuminancePeer& peer, int kind, int value);
    // Forgets the peers unchanged for 30 s; false when the statement fails.
    bool autoremove();

    static std::string node_key(const LuminancePeer& peer);

private:
    std::unique_ptr<DbConnector> m_db;
    bool m_initialised = false;
    OstrelNode* m_node;
};
