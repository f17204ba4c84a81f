/*
 * Computes the coin reward this node asks for, broadcasts the claim and judges the claims of other
 * nodes. On the asking side inputs() takes a snapshot of store and ledger, reward_for() turns it
 * into a raw amount, request_amount() fits that to the sendable range, and request_reward() has
 * the ledger prepare the transaction before it goes out. On the receiving side
 * network_coin_reward() applies the cap, the identity checks, the interval per node and the
 * ledger's verdict, in that order. One mutex guards the multiplier, another the times of accepted
 * claims.
 */
#include "managers/data_mining_manager.h"

#include <chrono>

#include "chain/chain_ids.h"
#include "chain/dag.h"
#include "dfs/dfs_controller.h"
#include "managers/account_controller.h"
#include "managers/ostrel_node.h"
#include "network/network_manager.h"
#include "network/responder.h"
#include "utils/logs_manager.h"
#include "utils/message_pack.h"

namespace {

// System time can step backwards when the clock is set; the interval check in
// network_coin_reward() has a test for that.
std::uint64_t wall_clock_ms() {
    using namespace std::chrono;
    return static_cast<std::uint64_t>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

static_assert(DataMiningManager::kMaxReward == Dag::kRewardLimit, "the ledger caps a Reward where the flow does");

// Keeps divisors away from zero, so an empty store or a ledger at section 0 still gives a finite
// result.
BigNumberFloat at_least_one(const BigNumberFloat& value) { return value == 0 ? BigNumberFloat(1) : value; }

} // namespace

DataMiningManager::DataMiningManager(OstrelNode* node, QObject* parent)
    : QObject(parent),
      m_rate_full_dfs("0.017", NumeralBase::Decimal),
      m_rate_full_dag("0.0063", NumeralBase::Decimal),
      m_rate_light("0.000015", NumeralBase::Decimal),
      m_node(node),
      m_reward_multiplier(1) {}

void DataMiningManager::set_reward_multiplier(const BigNumberFloat& multiplier) {
    std::lock_guard lock(m_multiplier_mutex);
    m_reward_multiplier = multiplier;
}

BigNumberFloat DataMiningManager::reward_multiplier() const {
    std::lock_guard lock(m_multiplier_mutex);
    return m_reward_multiplier;
}

// An empty function brings the system clock back, because now() falls back to it.
void DataMiningManager::set_clock(std::function<std::uint64_t()> clock) { m_clock = std::move(clock); }

std::uint64_t DataMiningManager::now() const { return m_clock ? m_clock() : wall_clock_ms(); }

// A missing node or service leaves its fields as RewardInputs initialises them.
DataMiningManager::RewardInputs DataMiningManager::inputs() const {
    RewardInputs in;
    if (const DfsController* dfs = m_node ? m_node->dfs_controller() : nullptr) {
        in.stored = dfs->local_size();
        in.total = dfs->total_size();
        in.dfs_mode = dfs->mode();
    }
    if (const Dag* dag = m_node ? m_node->dag() : nullptr) {
        in.section = dag->current_section();
        in.dag_light = dag->mode() == DagMode::Light;
    }
    return in;
}

BigNumberFloat DataMiningManager::reward_for(const RewardInputs& in) const {
    const BigNumberFloat total = at_least_one(BigNumberFloat(static_cast<unsigned long long>(in.total)));
    const BigNumberFloat current(in.section);
    const BigNumberFloat sections = at_least_one(current);
    const BigNumberFloat stored(static_cast<unsigned long long>(in.stored));
    // The section term is 100 for a non-zero section and 0 at section 0. With 50 stored of 200 and
    // section 1000 the base is 0.25 + 1 + 100 = 101.25; at the full store rate of 0.017 and a
    // multiplier of 1 that makes 1.72125.
    const BigNumberFloat base = stored / total + 1 + (current / sections) * 100;
    // The store's mode is asked first: the ledger's mode counts only when the store is not full.
    const BigNumberFloat& rate = in.dfs_mode == DfsMode::Full ? m_rate_full_dfs
                                 : in.dag_light                ? m_rate_light
                                                               : m_rate_full_dag;
    return base * (rate * reward_multiplier());
}

BigNumberFloat DataMiningManager::reward_amount() const { return reward_for(inputs()); }

BigNumberFloat DataMiningManager::request_amount(const BigNumberFloat& reward) {
    BigNumberFloat amount = reward.truncate(3);
    // Catches what truncation brought down to zero, and not-a-number too, since that is not above
    // 0. So 1.72125 becomes 1.721, while 0.000015 becomes 0 and then 0.0011.
    if (!(amount > 0)) amount = BigNumberFloat("0.0011", NumeralBase::Decimal);
    if (amount > kMaxReward) amount = BigNumberFloat(kMaxReward);
    return amount;
}

void DataMiningManager::request_reward() {
    if (!m_node) return;
    AccountController* accounts = m_node->account_controller();
    Dag* dag = m_node->dag();
    DfsController* dfs = m_node->dfs_controller();
    NetworkManager* network = m_node->network_manager();
    if (!accounts || !dag || !dfs || accounts->empty() || !accounts->has_current_profile()) return;
    if (dag->status() != DagStatus::Ready) return;
    const RewardInputs in = inputs();
    // A node that is light in both store and ledger asks for nothing unless its multiplier differs
    // from 1.
    if (in.dag_light && in.dfs_mode == DfsMode::Light && reward_multiplier() == 1) return;
    const BigNumberFloat amount = request_amount(reward_for(in));

    const Actor<KeyPrivate> system = accounts->system_actor();
    Transaction reward;
    reward.set_type(TransactionType::Reward);
    reward.set_sender(system.id_);
    // Sender and receiver have to be the same actor, or network_coin_reward() on the other side
    // ignores the claim.
    reward.set_receiver(system.id_);
    reward.set_amount(amount);
    reward.set_token(ActorId(std::string(chain::kNativeCoinTokenId)));
    const auto prepared = dag->prepare_transaction(reward, system, false);
    if (!prepared) {
        LOG_MESSAGE(LogLevel::None, "[Reward] Can't send amount, because can't prepare transaction: {}",
                    prepared.error());
        return;
    }
    Dfs::Reward::RequestReward request;
    request.data_stored_size = dfs->local_size();
    if (network) {
        const auto [sent, received] = network->total_traffic();
        request.bytes_sent = sent;
        request.bytes_received = received;
    }
    request.sections_stored = in.section;
    request.transaction = *prepared;
    // The ledger records the prepared transaction before the broadcast, and does so even when
    // there is no network to send it on.
    dag->add_sent_transaction(*prepared);
    if (network && network->check_send(MessageType::CoinReward, SendMode::Broadcast, MessageStatus::Request, {}))
        (void)network->send_data(MessagePack::serialize(request), MessageType::CoinReward, SendMode::Broadcast,
                                 MessageStatus::Request, {});
    LOG_MESSAGE(LogLevel::None, "[Reward] Sended {}", request);
}

// Rates a claim against this node's own view: a peer claiming 500 sections where this node stands
// at 1000 gets 50 for that term. The light rate applies whatever the peer's mode.
BigNumberFloat DataMiningManager::expected_reward(const Dfs::Reward::RequestReward& request) const {
    const RewardInputs local = inputs();
    if (request.bytes_sent == 0 || local.total == 0) return BigNumberFloat(0);
    const BigNumberFloat total(static_cast<unsigned long long>(local.total));
    const BigNumberFloat sections = at_least_one(BigNumberFloat(local.section));
    const BigNumberFloat stored(static_cast<unsigned long long>(request.data_stored_size));
    return (stored / total + 1 + (BigNumberFloat(request.sections_stored) / sections) * 100) * m_rate_light;
}

bool DataMiningManager::network_coin_reward(const Dfs::Reward::RequestReward& request, const Responder& responder) {
    const Transaction& transaction = request.transaction;
    const BigNumberFloat amount = transaction.amount();
    // No node asks for more than the cap: a larger claim is refused whatever
    // the expected reward (the difference test alone passes any claim far
    // above it).
    if (amount.is_nan() || amount > kMaxReward) return false;
    if (!(transaction.sender() == transaction.receiver())) {
        LOG_MESSAGE(LogLevel::None, "Ignore reward, because tx sender != tx receiver, {} {}", transaction.sender(),
                    transaction.receiver());
        return false;
    }
    if (!(transaction.sender() == responder.init_sender)) {
        LOG_MESSAGE(LogLevel::None, "Ignore reward, because tx sender != message sender");
        return false;
    }
    const std::string& node = responder.init_identifier;
    const std::uint64_t at = now();
    {
        std::lock_guard lock(m_times_mutex);
        auto& times = m_reward_times[transaction.sender()];
        if (const auto held = times.find(node); held != times.end()) {
            // The first test refuses a claim when the clock has gone back, and also keeps the
            // unsigned subtraction from wrapping round.
            if (at < held->second || at - held->second < kRequestIntervalMs) return false;
        } else if (times.size() >= kMaxNodesPerSender) {
            // Stale entries are cleared only when a new node meets a full table; if none is old
            // enough, the claim is refused.
            std::erase_if(times, [at](const auto& entry) { return at > entry.second && at - entry.second > kStaleEntryMs; });
            if (times.size() >= kMaxNodesPerSender) return false;
        }
    }
    Dag* dag = m_node ? m_node->dag() : nullptr;
    if (!dag) return false;
    const auto verdict = dag->network_transaction(transaction, Dag::Origin::RewardFlow);
    // A TooSectionDiff verdict still counts as accepted; other errors refuse the claim.
    if (!verdict && verdict.error() != TransactionProveError::TooSectionDiff) return false;
    std::lock_guard lock(m_times_mutex);
    // Stamped after the verdict, so a claim the ledger refused does not start the interval. The
    // lock was released for the ledger call and is taken again here.
    m_reward_times[transaction.sender()][node] = at;
    return true;
}
