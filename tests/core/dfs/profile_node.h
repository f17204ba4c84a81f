#pragma once

// A started node with a profile whose main actor owns and writes the
// store's files, for the file-store tests.

#include <filesystem>
#include <string>

#include "core/managers/node_harness.h"
#include "dfs/dfs_controller.h"
#include "managers/account_controller.h"
#include "utils/hash.h"

namespace dfs_test {

struct ProfileNode {
    explicit ProfileNode(const std::filesystem::path& folder) : started(folder) {
        started.accounts().create_profile(Utils::calculate_hash(std::string("user") + "pass"), ActorType::User);
        owner = started.accounts().current_profile().main()->get().id_;
        // The login's jobs would seal the main actor's plain files the tests add.
        started.node().wait_for_file_jobs();
    }
    DfsController& dfs() { return *started.node().dfs_controller(); }
    OstrelNode& node() { return started.node(); }
    const Actor<KeyPrivate>& main() { return started.accounts().current_profile().main()->get(); }

    node_test::ConsoleNode started;
    ActorId owner;
};

} // namespace dfs_test
