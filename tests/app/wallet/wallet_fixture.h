#pragma once

// A real node in a temporary data folder with a logged-in profile, its DAG
// written by the test (a genesis of the network actor, then the test's
// sections) and brought to Ready; the wallet controller made as the root
// controller makes it. Models are watched by QAbstractItemModelTester: any
// qt.modeltest message fails the test.

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <QAbstractItemModelTester>
#include <QLoggingCategory>

#include <gtest/gtest.h>

#include "SRC/wallet/wallet_ui_controller.h"
#include "chain/actor_index.h"
#include "chain/chain_ids.h"
#include "chain/dag.h"
#include "core/managers/node_harness.h"
#include "managers/account_controller.h"
#include "support/model_watch.h"
#include "support/qt_message_capture.h"
#include "support/temp_dir.h"
#include "utils/hash.h"

namespace wallet_test {

inline const TokenId& coin() {
    static const TokenId id{std::string(chain::kNativeCoinTokenId)};
    return id;
}

using ModelWatch = test_support::ModelWatch;

inline BigNumber number(long long value) { return BigNumber(std::to_string(value), NumeralBase::Decimal); }

inline Transaction makeTx(TransactionType type, const Actor<KeyPrivate>& from, const ActorId& to,
                          const std::string& amount, int section, std::uint64_t timestamp,
                          const TokenId& token = coin()) {
    Transaction t;
    t.set_type(type);
    t.set_sender(from.id_);
    t.set_receiver(to);
    t.set_amount(BigNumberFloat(amount, NumeralBase::Decimal));
    t.set_token(token);
    t.set_timestamp(timestamp);
    t.set_section(number(section));
    t.sign(from);
    return t;
}

// The node and its profile. With `founding` the profile's system actor is
// the network actor (its node gives verdicts on its own transfers at once);
// otherwise a foreign actor is, and the test gives the verdicts.
class WalletNode {
public:
    explicit WalletNode(bool founding = false, DagMode mode = DagMode::Full) : m_started(m_dir.path()) {
        accounts().create_profile(Utils::calculate_hash(std::string("user") + "pass"), ActorType::User);
        system = accounts().system_actor();
        mainActor = accounts().current_profile().main()->get();
        if (founding) {
            network = system;
        } else {
            network.create(ActorType::User);
            node().actor_index()->add_actor(network.public_actor());
        }
        node().actor_index()->set_network_id(network.id_);
        node().dag()->set_mode(mode);
    }
    ~WalletNode() { controller.reset(); }

    OstrelNode& node() { return m_started.node(); }
    Dag& dag() { return *m_started.node().dag(); }
    AccountController& accounts() { return m_started.accounts(); }
    const std::filesystem::path& folder() const { return m_dir.path(); }

    // Section 0: the network actor's genesis. Its sender is its receiver, so
    // it moves no coins (the balance rule credits and debits the same
    // actor): the network actor holds nothing unless the test mints to it,
    // and its transfers above section 1 are removed as overdrawn once the
    // balance cache folds their section. Then the given transactions, each
    // in its own section (section 1 in most tests); then the DAG takes its
    // cached transactions and is Ready.
    bool makeReady(const std::vector<Transaction>& section1 = {}) {
        Transaction genesis;
        genesis.set_type(TransactionType::Genesis);
        genesis.set_sender(network.id_);
        genesis.set_receiver(network.id_);
        genesis.set_amount(BigNumberFloat(1000));
        genesis.set_token(coin());
        genesis.set_timestamp(1700000000000);
        genesis.set_section(BigNumber());
        genesis.sign(network);
        if (!dag().save_transactions({genesis})) return false;
        if (!section1.empty() && !dag().save_transactions(std::set<Transaction>(section1.begin(), section1.end())))
            return false;
        dag().process_cached(false);
        return dag().status() == DagStatus::Ready;
    }

    WalletUIController& makeController() {
        controller = std::make_unique<WalletUIController>(&node());
        return *controller;
    }

    Actor<KeyPrivate> system;
    Actor<KeyPrivate> mainActor;
    Actor<KeyPrivate> network;
    std::unique_ptr<WalletUIController> controller;

private:
    test_support::TempDir m_dir;
    node_test::ConsoleNode m_started;
};

} // namespace wallet_test
