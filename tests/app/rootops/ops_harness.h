#pragma once

// Helpers of the root-operation cases: a logged-in profile made on the
// node's thread, and calls by name through the meta-object, as QML makes them.

#include <string>

#include <QMetaObject>
#include <QSignalSpy>

#include "app/root/root_harness.h"
#include "chain/actor.h"
#include "managers/account_controller.h"
#include "managers/ostrel_node.h"
#include "utils/hash.h"
#include "utils/owner_thread.h"

extern bool g_ownNamespaces;

namespace ops_test {

inline constexpr const char* kLogin = "alice@example.test";
inline constexpr const char* kPassword = "Correct-Horse-9";

// A profile made and logged in on the node's thread (as registration does);
// returns its system actor id.
inline std::string registerProfile(TarvelController& controller, const std::string& login = kLogin,
                                   const std::string& password = kPassword) {
    OstrelNode* node = controller.node();
    const auto id = Utils::call_on_owner_thread(node, [node, &login, &password] {
        AccountController* accounts = node->account_controller();
        accounts->create_profile(Utils::calculate_hash(login + password), ActorType::User, std::nullopt);
        return accounts->has_current_profile() ? accounts->system_actor().id_.text() : std::string();
    });
    return id ? *id : std::string();
}

inline std::string mainActorId(TarvelController& controller) {
    OstrelNode* node = controller.node();
    const auto id = Utils::call_on_owner_thread(node, [node] {
        const auto main = node->account_controller()->current_profile().main();
        return main ? main->get().id_.text() : std::string();
    });
    return id ? *id : std::string();
}

// A ready controller: node initialised, placeholders gone.
class OpsRun : public root_test::ControllerRun {
public:
    OpsRun() { initialised = waitInitialised(); }
    bool initialised = false;
};

} // namespace ops_test
