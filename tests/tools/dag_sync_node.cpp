// A node for the DAG synchronisation tests and benchmark, run as a process
// of its own in a network namespace on the node port. It creates a profile,
// optionally founds a chain (section 0 with its genesis transaction signed by
// the system actor, then sections 1 .. N with one signed reward each), names
// its first node, and reports on standard output:
//
//   FOUNDED <current section> <milliseconds>
//   READY <system actor id> <node identifier>
//   STATUS <DagStatus number> <current section, decimal>
//   DAG <DagStatus number> <current section> <first saved section> <cached section>
//   BALANCE <actor id> <balance in the native coin, decimal>
//
// Commands: "dag" (prints the DAG line), "balance <actor id>", "quit".

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>

#include <QCoreApplication>
#include <QTimer>

#include "support/stdin_lines.h"
#include "tools/founding.h"
#include "chain/actor_index.h"
#include "chain/chain_ids.h"
#include "chain/dag.h"
#include "chain/section.h"
#include "managers/account_controller.h"
#include "managers/ostrel_node.h"
#include "network/network_manager.h"
#include "utils/hash.h"
#include "utils/json_convert.h"
#include "utils/logs_manager.h"
#include "utils/ostrel_settings.h"

namespace {

void say(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

struct Options {
    std::string data;
    std::string first_node;
    long long found = -1; // sections above section 0 of a founded chain
    bool raw = false;     // founded sections written straight to their files
    DagMode mode = DagMode::Full;
};

Options parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const std::string value = argv[i + 1];
        if (name == "--data") options.data = value;
        if (name == "--first-node" && value != "-") options.first_node = value;
        if (name == "--found") options.found = std::stoll(value);
        if (name == "--mode") options.mode = value == "light" ? DagMode::Light : DagMode::Full;
        if (name == "--raw") options.raw = value == "1";
    }
    return options;
}

std::string dec(const BigNumber& n) { return n.to_string(NumeralBase::Decimal); }

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const Options options = parse(argc, argv);
    if (options.data.empty() || ::chdir(options.data.c_str()) != 0) {
        std::fprintf(stderr, "usage: %s --data <folder> [--first-node <ip>] [--found <sections>] [--raw 0|1] [--mode full|light]\n",
                     argv[0]);
        return 2;
    }
    LogsManager::instance().set_console_echo(false);
    {
        OstrelSettings settings = Utils::load_settings();
        settings.dag_mode = options.mode;
        Utils::save_settings(settings);
    }

    auto wrapper = std::make_unique<OstrelNodeWrapper>(nullptr, false, false, 17593);
    wrapper->start(false);
    OstrelNode& node = *wrapper->node();
    NetworkManager& network = *node.network_manager();
    Dag& dag = *node.dag();
    if (!options.first_node.empty() && !network.set_first_node(options.first_node)) return 2;

    const auto dag_line = [&] {
        return std::to_string(static_cast<int>(dag.status())) + " " + dec(dag.current_section()) + " " +
               dec(dag.first_saved_section()) + " " + dec(dag.cache().cached_section());
    };
    QObject::connect(&node, &OstrelNode::dagStatus, [&](DagStatus status) {
        say("STATUS " + std::to_string(static_cast<int>(status)) + " " + dec(dag.current_section()));
    });
    QObject::connect(&node, &OstrelNode::ready, [&] {
        QTimer::singleShot(0, [&] {
            say("READY " + node.account_controller()->system_actor().id_.text() + " " + node.node_identifier());
        });
    });

    node.account_controller()->create_profile(Utils::calculate_hash(std::string("dag-sync-node")), ActorType::User);
    if (options.found >= 0) {
        const auto started = std::chrono::steady_clock::now();
        if (!test_tools::found_chain(node, options.found, options.raw)) {
            say("FOUND_FAILED");
            return 3;
        }
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
        say("FOUNDED " + dec(dag.current_section()) + " " + std::to_string(ms));
    }
    node.post_login();

    const auto input = test_support::read_stdin_lines([&](const std::string& line) {
        if (line == "dag") say("DAG " + dag_line());
        if (line.rfind("balance ", 0) == 0) {
            const auto id = ActorId::from_string(line.substr(8));
            if (!id) return say("BALANCE_FAILED");
            const ActorId token(std::string(chain::kNativeCoinTokenId));
            const BalanceMap balances = dag.calculate_balances({*id}, std::nullopt);
            const auto it = balances.find({*id, token});
            say("BALANCE " + id->text() + " " +
                (it == balances.end() ? std::string("0") : it->second.to_string(NumeralBase::Decimal)));
        }
        if (line == "quit") QCoreApplication::exit(0);
    });
    const int status = QCoreApplication::exec();
    wrapper.reset();
    return status;
}
