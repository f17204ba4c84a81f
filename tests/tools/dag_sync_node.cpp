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
//   SEARCH                                  (a control search started)
//   SYNC_START <from> <to>                  (a download aims from .. to, decimal)
//   SENT_CONTROLS <message id>              (empty when nothing was sent)
//
// Commands: "dag" (prints the DAG line), "balance <actor id>",
// "answer_controls <node identifier> <from> <to> [<forged from>]" (sends that
// node, unasked, this node's controls of the multiples of 20 in from .. to
// as a control range answer, those from <forged from> on with made-up
// hashes), "quit". With --log-file 1 the node's log goes to logs/ in
// its data folder.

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
#include "chain/dag_packets.h"
#include "chain/section.h"
#include "managers/account_controller.h"
#include "managers/ostrel_node.h"
#include "network/message_body.h"
#include "network/network_manager.h"
#include "network/responder.h"
#include "utils/hash.h"
#include "utils/json_convert.h"
#include "utils/logs_manager.h"
#include "utils/ostrel_settings.h"

namespace {

// One write per line: signals of pool threads print too.
void say(const std::string& line) {
    const std::string text = line + "\n";
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

struct Options {
    std::string data;
    std::string first_node;
    long long found = -1; // sections above section 0 of a founded chain
    bool raw = false;     // founded sections written straight to their files
    bool log_file = false;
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
        if (name == "--log-file") options.log_file = value == "1";
    }
    return options;
}

std::string dec(const BigNumber& n) { return n.to_string(NumeralBase::Decimal); }

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const Options options = parse(argc, argv);
    if (options.data.empty() || ::chdir(options.data.c_str()) != 0) {
        std::fprintf(stderr, "usage: %s --data <folder> [--first-node <ip>] [--found <sections>] [--raw 0|1] [--mode full|light] [--log-file 0|1]\n",
                     argv[0]);
        return 2;
    }
    LogsManager::instance().set_console_echo(false);
    if (options.log_file) LogsManager::instance().enable_file_output();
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
    QObject::connect(&node, &OstrelNode::dagSearchControlStarted, [] { say("SEARCH"); });
    QObject::connect(&node, &OstrelNode::dagSyncStart,
                     [](SectionId from, SectionId to) { say("SYNC_START " + dec(from) + " " + dec(to)); });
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
        if (line.rfind("answer_controls ", 0) == 0) {
            std::istringstream words(line.substr(16));
            std::string identifier, from_text, to_text, forged_text;
            words >> identifier >> from_text >> to_text >> forged_text;
            const auto from = BigNumber::create(from_text, NumeralBase::Decimal);
            const auto to = BigNumber::create(to_text, NumeralBase::Decimal);
            const auto forged = BigNumber::create(forged_text.empty() ? to_text : forged_text, NumeralBase::Decimal);
            if (identifier.empty() || !from || !to || !forged) return say("SENT_CONTROLS");
            DagControlRangeResponse response{*from, *to, {}};
            for (BigNumber s = *from; s <= *to; s += chain::kControlSpacing) {
                auto control = dag.section_control(s);
                if (!control) continue;
                if (!forged_text.empty() && s >= *forged) control->control = Utils::calculate_hash("forged " + dec(s));
                response.controls.push_back(std::move(*control));
            }
            Responder peer;
            peer.receiver_identifiers.insert(identifier);
            peer.message_id = generate_message_id();
            peer.network_manager = &network;
            say("SENT_CONTROLS " + peer.send(response, MessageType::DagControlRangeResponse, SendMode::Focused,
                                             MessageStatus::Response));
        }
        if (line == "quit") QCoreApplication::exit(0);
    });
    const int status = QCoreApplication::exec();
    wrapper.reset();
    return status;
}
