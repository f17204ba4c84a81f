#include "managers/ostrel_node.h"

#include <filesystem>
#include <system_error>

#include "chain/actor_index.h"
#include "chain/dag.h"
#include "utils/logs_manager.h"

namespace {

// Set by the first start-up of the process and never cleared.
bool g_node_started = false;

} // namespace

OstrelNode::OstrelNode(bool keep_flag, bool custom_messages, std::uint16_t port)
    : keep_flag_(keep_flag), custom_messages_(custom_messages), port_(port) {}

OstrelNode::~OstrelNode() {
    LOG_MESSAGE(LogLevel::None, "OstrelNode::~OstrelNode");
    dag_.reset();
    actor_index_.reset();
}

void OstrelNode::process() {
    if (g_node_started) LOG_FATAL("Two instances of Node");
    g_node_started = true;

    prepare_folders();
    actor_index_ = std::make_unique<ActorIndex>(this);
    dag_ = std::make_unique<Dag>(this);
}

void OstrelNode::prepare_folders() {
    namespace fs = std::filesystem;
    LOG_MESSAGE(LogLevel::None, "Preparing folders");
    std::error_code ec;
    LOG_MESSAGE(LogLevel::None, "Working directory: {}", fs::current_path(ec).string());
    if (fs::exists("keystore", ec)) fs::rename("keystore", "profiles", ec);
    for (const char* folder : {"profiles", "tmp", "dag", "actors"}) fs::create_directories(folder, ec);
}

ActorId OstrelNode::network_id() const { return actor_index_ ? actor_index_->network_id() : ActorId(); }

void OstrelNode::queue_actor_announcement(const Actor<KeyPublic>& actor) {
    std::lock_guard lock(announce_mutex_);
    announce_queue_.push_back(actor);
}

std::vector<Actor<KeyPublic>> OstrelNode::take_actor_announcements() {
    std::lock_guard lock(announce_mutex_);
    return std::exchange(announce_queue_, {});
}
