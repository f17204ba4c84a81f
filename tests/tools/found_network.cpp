// Founds a network in a console node's data directory before the console
// node first starts there: creates the profile the console's --login and
// --password open, writes section 0 with the genesis transaction signed by
// its system actor (the network id), with --sections that many further
// sections of one reward each, and with --coins a minting of that many KELT
// to the profile's main actor in the next section, so that the network has
// coins to move. Prints one line and ends without starting the network:
//
//   FOUNDED <system actor id> <main actor id>
//
// The console node has no founding step of its own; tests that run a network
// of console nodes found it with this program.

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include <QCoreApplication>

#include "chain/chain_ids.h"
#include "chain/dag.h"
#include "managers/account_controller.h"
#include "managers/ostrel_node.h"
#include "tools/founding.h"
#include "utils/hash.h"
#include "utils/logs_manager.h"
#include "utils/ostrel_settings.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::string data, login, password, coins;
    long long sections = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        if (name == "--data") data = argv[i + 1];
        if (name == "--login") login = argv[i + 1];
        if (name == "--password") password = argv[i + 1];
        if (name == "--coins") coins = argv[i + 1];
        if (name == "--sections") sections = std::stoll(argv[i + 1]);
    }
    if (data.empty() || login.empty() || password.empty() || ::chdir(data.c_str()) != 0) {
        std::fprintf(stderr,
                     "usage: %s --data <folder> --login <login> --password <password> [--coins <KELT>]"
                     " [--sections <N>]\n",
                     argv[0]);
        return 2;
    }
    LogsManager::instance().set_console_echo(false);
    {
        // A full chain from section 0, as the console node keeps it by default.
        OstrelSettings settings = Utils::load_settings();
        settings.dag_mode = DagMode::Full;
        Utils::save_settings(settings);
    }
    auto wrapper = std::make_unique<OstrelNodeWrapper>(nullptr, false, true, 17593);
    wrapper->start(false);
    OstrelNode& node = *wrapper->node();
    AccountController& accounts = *node.account_controller();
    accounts.create_profile(Utils::calculate_hash(login + password), ActorType::User);
    const Actor<KeyPrivate>& system = accounts.system_actor();
    const auto main_actor = accounts.current_profile().main();
    if (!main_actor || !test_tools::found_chain(node, sections, true)) {
        std::puts("FOUND_FAILED genesis");
        return 3;
    }
    if (!coins.empty()) {
        Transaction minting;
        minting.set_type(TransactionType::Minting);
        minting.set_sender(system.id_);
        minting.set_receiver(main_actor->get().id_);
        minting.set_token(ActorId(std::string(chain::kNativeCoinTokenId)));
        minting.set_amount(BigNumberFloat(coins, NumeralBase::Decimal));
        const auto prepared = node.dag()->prepare_transaction(minting, system, false);
        if (!prepared || !node.dag()->add_transaction(*prepared)) {
            std::puts("FOUND_FAILED minting");
            return 3;
        }
    }
    std::printf("FOUNDED %s %s\n", system.id_.text().c_str(), main_actor->get().id_.text().c_str());
    std::fflush(stdout);
    wrapper.reset();
    return 0;
}
