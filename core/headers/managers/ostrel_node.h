#pragma once

// The node of the peer-to-peer network inside the application: one per
// process. Once started it prepares the data folders in the current
// directory and creates the managers of the node, which it keeps for its
// life and hands out by pointer.

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "chain/actor.h"
#include "chain/actor_id.h"

class ActorIndex;
class Dag;

class OstrelNode {
public:
    OstrelNode(bool keep_flag, bool custom_messages, std::uint16_t port);
    OstrelNode(const OstrelNode&) = delete;
    OstrelNode& operator=(const OstrelNode&) = delete;
    ~OstrelNode();

    // Start-up: prepares the folders and creates the managers. A second
    // start-up in one process ends the process.
    void process();

    ActorIndex* actor_index() const { return actor_index_.get(); }
    Dag* dag() const { return dag_.get(); }
    ActorId network_id() const;

    // Actors made on this node wait here until a peer can be told of them.
    void queue_actor_announcement(const Actor<KeyPublic>& actor);
    std::vector<Actor<KeyPublic>> take_actor_announcements();

private:
    void prepare_folders();

    bool keep_flag_;
    bool custom_messages_;
    std::uint16_t port_;
    std::unique_ptr<ActorIndex> actor_index_;
    std::unique_ptr<Dag> dag_;
    std::mutex announce_mutex_;
    std::vector<Actor<KeyPublic>> announce_queue_;
};
