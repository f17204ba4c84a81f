#pragma once

// A reference model of the ledger's value rules, written with plain maps and
// exact amounts of its own (exact_amount.h), sharing no number type, rule or
// helper with the node beyond the transaction's wire form, and a generator
// of transaction sequences from honest and hostile actors, with amounts from
// 1e-60 to beyond 2^128. Each step goes to a real Dag (in a folder of its
// own) and to the model: by intake, one by one or in groups, by the reward
// flow, across stops and starts and clear_from; fresh Full and Light nodes
// then take the chain as the answer to their own requests. After each step
// the verdicts must agree, the stored top and folded section must agree,
// every balance read back must be the model's digit for digit, none
// negative, and for every token the balances must add up, in the model's
// numbers, to the supply the model derived from the admitted issuance. The
// unit test drives it from seeded engines, the fuzz target from its input
// bytes.

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <system_error>
#include <tuple>
#include <utility>
#include <vector>

#include <QByteArray>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>
#include <fmt/format.h>

#include "chain/actor.h"
#include "chain/chain_ids.h"
#include "chain/dag.h"
#include "chain/dag_network.h"
#include "chain/section.h"
#include "chain/section_sync.h"
#include "chain/transaction.h"
#include "encryption/encryption_tools.h"
#include "utils/bignumber.h"
#include "utils/bignumber_float.h"
#include "utils/json_convert.h"
#include "utils/message_pack.h"
#include "utils/ostrel_settings.h"

#include "exact_amount.h"

namespace ledger_model {

// Where the choices come from: a seeded engine, or the fuzzer's bytes (then
// zeros once they run out).
class Choices {
public:
    explicit Choices(std::uint64_t seed) : m_engine(seed) {}
    Choices(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    // A number below n (n > 0).
    std::uint32_t below(std::uint32_t n) {
        if (!m_data) return static_cast<std::uint32_t>(m_engine() % n);
        std::uint32_t value = 0;
        for (int i = 0; i < 2; ++i) value = (value << 8) | (m_at < m_size ? m_data[m_at++] : 0u);
        return value % n;
    }
    bool chance(std::uint32_t percent) { return below(100) < percent; }
    bool exhausted() const { return m_data && m_at >= m_size; }

private:
    std::mt19937_64 m_engine;
    const std::uint8_t* m_data = nullptr;
    std::size_t m_size = 0;
    std::size_t m_at = 0;
};

// The network side of the Dag: serves the actors it knows, records nothing.
class QuietNetwork : public DagNetwork {
public:
    void broadcast_transaction(const Transaction&) override {}
    void broadcast_transaction_result(const TransactionResult&) override {}
    void send_hash_interval(const HashInterval&) override {}
    void request_sync_last_info() override {}
    Actor<KeyPublic> actor_requesting(const ActorId& id) override {
        const auto it = m_actors.find(id);
        return it == m_actors.end() ? Actor<KeyPublic>() : it->second;
    }
    std::string send_packed(const std::string&, MessageType, SendMode, MessageStatus,
                            const Responder& responder) override {
        return responder.message_id;
    }
    void know(const Actor<KeyPrivate>& actor) { m_actors[actor.id_] = actor.public_actor(); }

private:
    std::map<ActorId, Actor<KeyPublic>> m_actors;
};

// A temporary folder that is the current directory while it lives.
class Folder {
public:
    // In memory when the system has a shared-memory file system: the Dag
    // syncs every write to the disk, which is most of a step's time otherwise.
    explicit Folder(DagMode mode = DagMode::Full) {
        std::error_code ec;
        m_previous = std::filesystem::current_path(ec);
        std::filesystem::path base = std::filesystem::temp_directory_path(ec);
        if (std::filesystem::is_directory("/dev/shm", ec)) base = "/dev/shm";
        std::string pattern = (base / "mirelk-ledger-XXXXXX").string();
        if (::mkdtemp(pattern.data())) m_path = pattern;
        std::filesystem::current_path(m_path, ec);
        OstrelSettings settings;
        settings.dag_mode = mode;
        Utils::save_settings(settings);
    }
    ~Folder() {
        std::error_code ec;
        std::filesystem::current_path(m_previous, ec);
        if (!m_path.empty()) std::filesystem::remove_all(m_path, ec);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_previous;
    std::filesystem::path m_path;
};

constexpr int kUsers = 4;
constexpr int kTokens = 4; // the native coin and three user tokens
constexpr std::uint64_t kStart = 1800000000000;
constexpr std::uint64_t kTick = 5000; // clock step: more than the transfer rate limit

// Actor indexes: the network (genesis, minting authority), the users, a
// known actor that never gets coins, and a stranger no index knows.
enum Who : int { Network = 0, FirstUser = 1, Idle = FirstUser + kUsers, Stranger, None };
constexpr int kActors = Stranger + 1;

// What a step asks the ledger to do, as the model reads it.
struct Intent {
    const char* kind = "";
    TransactionType type = TransactionType::Regular;
    int sender = FirstUser;
    int receiver = None;
    int token = 0;
    int from_token = -1; // a conversion's source
    Amount amount = whole(1);
    long long section = 0;
    std::uint64_t time = 0;
    std::string hash; // the transaction's, which orders it within its section and time
    Dag::Origin origin = Dag::Origin::Message;
    bool sound = true;  // false: forged, re-spelled or replayed
    // Signed by an impostor under the sender's id, or carrying the sender's
    // signature of other content.
    bool forged = false;
    std::set<std::string> links; // hashes of the section below, as its sender held them
    std::optional<std::string> meta; // as signed; else a conversion's source token in full
};

// Where a transaction sits in the ledger's order: section, time, hash.
using Place = std::tuple<long long, std::uint64_t, std::string>;
inline Place place_of(const Intent& i) { return {i.section, i.time, i.hash}; }

// How a transaction reaches the ledger: by intake (the rate by time of
// receipt counts), or inside sections or light data from a peer.
enum class Road { Intake, Received };

// The ledger as the value rules describe it, in exact amounts.
class Model {
public:
    Amount balance(int actor, int token) const {
        const auto it = m_balance.find({actor, token});
        return it == m_balance.end() ? Amount(0) : it->second;
    }
    Amount supply(int token) const {
        const auto it = m_supply.find(token);
        return it == m_supply.end() ? Amount(0) : it->second;
    }
    int top() const { return m_top; }
    int folded() const { return m_folded; }
    bool founded(int token) const { return m_ruler.contains(token); }
    std::optional<int> ruler(int token) const {
        const auto it = m_ruler.find(token);
        return it == m_ruler.end() ? std::nullopt : std::optional<int>(it->second);
    }
    // The admitted transactions in the ledger's order.
    const std::map<Place, Intent>& entries() const { return m_entries; }
    // The latest Reward of the sender, if any.
    std::optional<Intent> last_reward(int sender) const {
        std::optional<Intent> last;
        for (const auto& [at, e] : m_entries)
            if (e.type == TransactionType::Reward && e.sender == sender) last = e;
        return last;
    }

    bool admits(const Intent& i, std::uint64_t now, Road road = Road::Intake) const {
        using T = TransactionType;
        if (i.type == T::Reward && road == Road::Intake && i.origin != Dag::Origin::RewardFlow) return false;
        if (!i.sound || i.forged) return false;
        if (i.time > now + 600000) return false;
        if (m_entries.contains(place_of(i))) return false;
        // A received transaction names only transactions the section below holds.
        for (const std::string& link : i.links)
            if (road != Road::Received || std::none_of(m_entries.begin(), m_entries.end(), [&](const auto& entry) {
                    return entry.second.section == i.section - 1 && entry.second.hash == link;
                }))
                return false;
        if (i.type == T::Genesis) return i.section == 0 && i.amount == 0 && !m_genesis && i.sender == Network;
        const bool folded = m_folded >= 0 && i.section <= m_folded;
        if (i.type == T::Balance) {
            // Only the network's id signs it, into section 1 unless folded.
            if (i.section != 1 || i.sender != Network || folded) return false;
        } else if (std::llabs(m_top - i.section) > 15 || folded) {
            return false;
        }
        if (i.amount <= 0 || i.sender == Stranger) return false;
        if (significant_digits(i.amount) > kExactDigits) return false;
        if (i.type == T::Burn) return i.receiver == None && spendable(i, i.token) >= i.amount && exact(i);
        if (i.receiver == None || i.receiver == Stranger) return false;
        if (i.type == T::Minting) return i.sender == Network && i.token == 0 && i.receiver != i.sender && exact(i);
        const bool self = i.type == T::Reward || i.type == T::Conversion;
        if (self != (i.sender == i.receiver)) return false;
        switch (i.type) {
        case T::Reward:
            return i.token == 0 && i.amount <= whole(2) && !reward_too_soon(i, now, road) && exact(i);
        case T::InitContract: return i.token != 0 && !founded(i.token) && i.amount < whole(1000000000000LL);
        case T::Conversion:
            return i.from_token >= 0 && i.from_token != i.token && i.token != 0 && ruler(i.token) == i.sender &&
                   spendable(i, i.from_token) >= i.amount && exact(i);
        default: return spendable(i, i.token) >= i.amount && exact(i);
        }
    }

    void apply(const Intent& i, std::uint64_t now, Road road = Road::Intake) {
        m_entries.emplace(place_of(i), i);
        count(i);
        if (i.type == TransactionType::Reward && road == Road::Intake) m_reward_receipt[i.sender] = now;
        if (i.section > m_top) m_top = static_cast<int>(i.section);
        refold();
    }

    // clear_from: the sections from `from` up go, the top becomes `from`,
    // and the folded mark drops below `from`.
    void clear_from(long long from) {
        drop_from(from);
        m_top = static_cast<int>(from);
        const int mark = from == 0 ? -1 : static_cast<int>((from - 1) / 20 * 20);
        if (mark < m_folded) m_folded = mark;
    }

    // What a node holds that took these sections from a peer: only the
    // sections below `n`, its top the highest of them, folded by the rule
    // and without any time of receipt.
    Model below(long long n) const {
        Model m;
        for (const auto& [at, e] : m_entries)
            if (e.section < n) m.apply(e, 0, Road::Received);
        return m;
    }
    // Drops the admitted transactions of section n and above.
    void drop_from(long long n) {
        std::erase_if(m_entries, [n](const auto& entry) { return entry.second.section >= n; });
        m_balance.clear();
        m_supply.clear();
        m_ruler.clear();
        m_genesis = false;
        for (const auto& [at, e] : m_entries) count(e);
    }
    void set_top(int top) { m_top = top; }
    void set_folded(int folded) { m_folded = folded; }
    void forget_receipts() { m_reward_receipt.clear(); }

    // Balances after every transaction up to and including section c.
    std::map<std::pair<int, int>, Amount> balances_up_to(long long c) const {
        std::map<std::pair<int, int>, Amount> held;
        for (const auto& [at, e] : m_entries)
            if (e.section <= c)
                for (const auto& [key, by] : changes(e)) held[key] += by;
        return held;
    }

    // What the transaction does to balances, and to supplies.
    static std::vector<std::pair<std::pair<int, int>, Amount>> changes(const Intent& i) {
        using T = TransactionType;
        switch (i.type) {
        case T::Genesis: return {};
        case T::Minting: return {{{i.receiver, 0}, i.amount}};
        case T::Reward: return {{{i.sender, 0}, i.amount}};
        case T::InitContract: return {{{i.sender, i.token}, i.amount}};
        case T::Conversion: return {{{i.sender, i.from_token}, -i.amount}, {{i.sender, i.token}, i.amount}};
        case T::Burn: return {{{i.sender, i.token}, -i.amount}};
        default: return {{{i.sender, i.token}, -i.amount}, {{i.receiver, i.token}, i.amount}};
        }
    }

private:
    void count(const Intent& i) {
        using T = TransactionType;
        for (const auto& [key, by] : changes(i)) m_balance[key] += by;
        switch (i.type) {
        case T::Genesis: m_genesis = true; break;
        case T::Minting:
        case T::Reward: m_supply[0] += i.amount; break;
        case T::InitContract:
            m_supply[i.token] += i.amount;
            m_ruler[i.token] = i.sender;
            break;
        case T::Conversion:
            m_supply[i.from_token] -= i.amount;
            m_supply[i.token] += i.amount;
            break;
        case T::Burn: m_supply[i.token] -= i.amount; break;
        default: break;
        }
    }

    // The folded section trails the top by 15 to 34 and moves in steps of
    // 20 or more, to multiples of 20.
    void refold() {
        if (m_top < 15) return;
        const int safe = (m_top - 15) / 20 * 20;
        if (m_folded == -1 || (safe > m_folded && safe - m_folded >= 15)) m_folded = safe;
    }

    // What the sender may spend at the intent's place: the lowest balance
    // from there on, so that no later point of the ledger goes below zero.
    Amount spendable(const Intent& i, int token) const {
        const std::pair<int, int> key{i.sender, token};
        const Place place = place_of(i);
        Amount running = 0;
        std::optional<Amount> lowest;
        for (const auto& [at, entry] : m_entries) {
            if (!lowest && !(at < place)) lowest = running;
            for (const auto& [changed, by] : changes(entry))
                if (changed == key) running += by;
            if (lowest && running < *lowest) lowest = running;
        }
        return lowest ? std::min(*lowest, running) : running;
    }

    // Every balance the transaction changes keeps the digits a balance
    // holds, at the transaction's place and at every later point up to the
    // top: a fold summing in the ledger's order would round it otherwise.
    bool exact(const Intent& i) const {
        const Place place = place_of(i);
        for (const auto& [key, by] : changes(i)) {
            const Amount& change_by = by;
            const auto holds = [&change_by](const Amount& point) {
                return significant_digits(point + change_by) <= kExactDigits;
            };
            Amount running = 0;
            bool reached = false;
            for (const auto& [at, entry] : m_entries) {
                if (!reached && !(at < place)) {
                    reached = true;
                    if (!holds(running)) return false;
                }
                for (const auto& [changed, change] : changes(entry))
                    if (changed == key) running += change;
                if (reached && !holds(running)) return false;
            }
            if (!reached && !holds(running)) return false;
        }
        return true;
    }

    bool reward_too_soon(const Intent& i, std::uint64_t now, Road road) const {
        if (const auto receipt = m_reward_receipt.find(i.sender);
            road == Road::Intake && receipt != m_reward_receipt.end() && now - receipt->second < 50000)
            return true;
        // Over the whole chain: one per section, each at least 50 s of its
        // own time after every one below it and before every one above.
        for (const auto& [at, e] : m_entries) {
            if (e.type != TransactionType::Reward || e.sender != i.sender) continue;
            if (e.section == i.section) return true;
            if (e.section < i.section && i.time < e.time + 50000) return true;
            if (e.section > i.section && e.time < i.time + 50000) return true;
        }
        return false;
    }

    std::map<Place, Intent> m_entries;
    std::map<std::pair<int, int>, Amount> m_balance;
    std::map<int, Amount> m_supply;
    std::map<int, int> m_ruler;
    std::map<int, std::uint64_t> m_reward_receipt;
    bool m_genesis = false;
    int m_top = -1;
    int m_folded = -1;
};

// One step as it was fed: what it was and whether the Dag took it.
struct Record {
    std::string kind;
    std::string hash;
    bool admitted = false;
};

struct Outcome {
    std::vector<Record> records;
    std::string failure; // empty when every check held
    int admitted = 0;
};

// The ledger's roads beside plain intake that a run takes now and then.
struct Roads {
    bool restarts = false; // a stop and a start on the same folder
    bool clears = false;   // clear_from below the top
};

// Feeds a sequence drawn from `choices` to a fresh Dag and to the model.
class Runner {
public:
    // Balances are compared every `check_every` steps and at the end; the
    // Dag holds accepted transactions for groups of `intake_group`, written
    // by its writer thread beside the intake when `background`.
    explicit Runner(int check_every = 1, std::size_t intake_group = 1, bool background = false, Roads roads = {})
        : m_check_every(check_every), m_intake_group(intake_group), m_background(background), m_roads(roads) {
        Cryptography::Seed seed{};
        seed.fill(0x5a);
        for (int a = 0; a < kActors; ++a) {
            Actor<KeyPrivate> actor;
            actor.generate_from_seed(seed, a, ActorType::User);
            m_actors.push_back(actor);
            if (a != Stranger) m_network.know(actor);
        }
        // Keys of their own under the actors' ids: what they sign is forged.
        seed.fill(0xa5);
        for (int a = 0; a < kActors; ++a) {
            Actor<KeyPrivate> impostor;
            impostor.generate_from_seed(seed, a, ActorType::User);
            impostor.id_ = m_actors[static_cast<std::size_t>(a)].id_;
            m_impostors.push_back(impostor);
        }
        for (int t = 1; t < kTokens; ++t) {
            std::string id(40, '0');
            id[38] = 'e';
            id[39] = static_cast<char>('0' + t);
            m_tokens.emplace_back(id);
        }
        m_dag = make_dag(m_network);
    }
    ~Runner() {
        m_dag->wait_jobs();
        m_dag.reset();
    }
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    Dag& dag() { return *m_dag; }
    const Model& model() const { return m_model; }
    const std::filesystem::path& folder() const { return m_folder.path(); }

    Outcome run(Choices& choices, int steps) {
        Outcome outcome;
        // Before the chain is founded nothing else names the network: only
        // the genesis rules themselves refuse a wrong one.
        feed(misplaced_genesis(choices), outcome);
        feed(found(), outcome);
        for (int step = 0; step < steps && outcome.failure.empty() && !choices.exhausted(); ++step) {
            m_now += kTick;
            // Before every hundredth step, a transaction its sender signed
            // with its field texts shifted across a boundary, made from the
            // step's number and the model alone: the sequence a seed or an
            // input draws stays the one it drew before.
            if (step % 100 == 50) {
                const int round = step / 100;
                Shifted moved = shifted(sound_transfer(m_model, m_model.top() + round % 2, m_now), m_model, m_now,
                                        Road::Intake, static_cast<std::uint32_t>(round % 3),
                                        1 + static_cast<std::size_t>(round / 3 % 3), round / 2 % 2 == 0);
                feed(moved.intent, outcome, std::move(moved.transaction));
                if (!outcome.failure.empty()) break;
            }
            // Each road at least once a run, at its middle and three quarters.
            if (m_roads.restarts && (step == steps / 2 || choices.chance(1))) {
                restart(outcome);
                // The Rewards of the folded sections are known again after a
                // start: one too soon after them is still refused.
                if (auto soon = reward_near_folded(choices); soon && outcome.failure.empty()) feed(*soon, outcome);
            } else if (m_roads.clears && (step == steps * 3 / 4 || choices.below(100) == 0)) {
                clear(choices, outcome);
            } else if (choices.chance(3)) {
                hostile_sync(choices, outcome);
            } else {
                feed(draw(choices), outcome);
            }
            if (outcome.failure.empty() && (step % m_check_every == 0))
                outcome.failure = compare(*m_dag, m_model);
        }
        if (outcome.failure.empty()) outcome.failure = compare(*m_dag, m_model);
        return outcome;
    }

    // A fresh node in a folder of its own takes this node's sections from
    // it, as the answer to its own request, with one transaction slipped in
    // (or a section changed) by the peer; then the light data it asks for
    // next, with lying balances and transactions of its own. A Light node
    // takes light data only, its balances from the package. The verdicts,
    // tops and balances must be the model's for a node judging each of
    // those transactions in section order.
    Outcome follow(Choices& c, DagMode mode) {
        Outcome outcome;
        // A Light node starts from a folded section of its first node.
        if (mode == DagMode::Light && m_model.folded() < 20) {
            outcome.records.push_back(Record{"no folded section to start a Light node from", "", false});
            return outcome;
        }
        m_dag->flush_intake();
        m_dag->wait_jobs();
        const long long top = m_model.top();
        std::map<long long, Section> files;
        for (long long n = 0; n <= top; ++n) {
            BigNumber number;
            number = n;
            if (auto stored = m_dag->section(number)) files.emplace(n, std::move(*stored));
        }
        const std::uint64_t now = m_now + kTick;
        Folder folder(mode);
        RecordingNetwork network;
        for (int a = 0; a < kActors; ++a)
            if (a != Stranger) network.know(m_actors[static_cast<std::size_t>(a)]);
        std::unique_ptr<Dag> follower = make_dag(network, false);
        follower->set_clock([now] { return now; });

        // What the model says the follower holds.
        Model expected;
        const long long light_section = mode == DagMode::Light ? m_model.folded() : -1;
        if (mode == DagMode::Light) {
            // Its balance cache starts at the package's section.
            expected = m_model.below(light_section + 1);
            expected.set_folded(static_cast<int>(light_section));
        }

        // The peer's hostile change, in the sections it serves.
        const Injection injection = inject(c, files, std::max(light_section + 1, 1LL), now);
        outcome.records.push_back(Record{injection.kind, "", false});

        follower->request_sync();
        Responder info;
        info.receiver_identifiers.insert("first-node");
        info.message_id = "last-info";
        info.luminance = 10;
        info.init_sender = actor_id(Network);
        BigNumber last;
        last = top;
        follower->network_sync_last_info(DagLastInfo{last, BigNumber() - 1, "", 0, DagStatus::Ready}, info);

        const auto judge_sections = [&](const std::map<long long, std::vector<Intent>>& sections) {
            // Section by section, each transaction in the section's order
            // against the ones before it: a refused one stops its section
            // and everything above it.
            for (const auto& [n, intents] : sections) {
                std::vector<Intent> ordered = intents;
                std::sort(ordered.begin(), ordered.end(),
                          [](const Intent& a, const Intent& b) { return place_of(a) < place_of(b); });
                for (const Intent& i : ordered) {
                    if (!expected.admits(i, now, Road::Received)) {
                        // Nothing of this section is stored, and no fold
                        // reached beyond what is.
                        expected = expected.below(n);
                        if (mode == DagMode::Light)
                            expected.set_folded(std::max(expected.folded(), static_cast<int>(light_section)));
                        return false;
                    }
                    expected.apply(i, now, Road::Received);
                }
            }
            return true;
        };

        bool files_whole = mode == DagMode::Full;
        if (mode == DagMode::Full) {
            const auto asked = network.sent_of(MessageType::DagFileSections);
            if (asked.size() != 1) {
                outcome.failure = fmt::format("the follower sent {} file requests, expected 1", asked.size());
                return outcome;
            }
            FileSectionsSync sync;
            sync.range_end = last;
            sync.sender_last = last;
            for (const auto& [n, section] : files) {
                BigNumber number;
                number = n;
                sync.section_files.emplace_back(number, json_convert::to_json_string(section));
            }
            const std::string payload = compressed(sync);
            // The same answer from an actor it was not asked of, and under
            // another message id: nothing may be taken.
            Responder wrong = answer_to(asked[0], actor_id(FirstUser));
            follower->network_file_sections(payload, wrong);
            wrong = answer_to(asked[0], actor_id(Network));
            wrong.message_id = "another";
            follower->network_file_sections(payload, wrong);
            follower->wait_jobs();
            if (!(follower->current_section() == -1)) {
                outcome.failure = "the follower took section files it did not ask for, or from another peer";
                return outcome;
            }
            // From the peer asked, under the request's id, but reaching one
            // section beyond the range asked (the top): refused whole.
            {
                FileSectionsSync beyond = sync;
                BigNumber above;
                above = top + 1;
                Intent i;
                i.kind = "a section beyond the range asked";
                i.sender = richest(m_model, 0);
                i.receiver = Idle;
                i.amount = whole(1);
                i.section = top + 1;
                i.time = now - 2000;
                Section extra;
                extra.number = above;
                extra.transactions.insert(build(i));
                beyond.section_files.emplace_back(above, json_convert::to_json_string(extra));
                // The range it claims is the one asked, or the one it holds.
                if (c.chance(50)) beyond.range_end = above;
                follower->network_file_sections(compressed(beyond), answer_to(asked[0], actor_id(Network)));
                follower->wait_jobs();
                if (!(follower->current_section() == -1)) {
                    outcome.failure = "the follower took section files beyond the range it asked for";
                    return outcome;
                }
            }
            // From the peer asked, under the request's id, the chain with a
            // transfer its sender could make but never signed, as section
            // files and as a sections answer: each refused whole. The
            // transfer is signed by someone else, or is a transaction its
            // sender signed with its field texts shifted across a boundary.
            {
                Intent i;
                i.kind = "a transfer with a forged signature";
                i.sender = richest(m_model, 0);
                i.receiver = Idle;
                i.amount = on_wire(cut_to_digits(m_model.balance(i.sender, 0) / 1000, 2));
                if (i.amount == 0) i.amount = whole(1);
                i.section = top;
                i.time = now - 3000;
                i.forged = true;
                Shifted moved = shifted(c, sound_transfer(c, m_model, top, now - 3000), m_model, now, Road::Received);
                const std::pair<std::string, Transaction> forgeries[] = {
                    {"a forged signature", build(i)}, {moved.intent.kind, std::move(moved.transaction)}};
                for (const auto& [what, forged] : forgeries) {
                    FileSectionsSync files_forged = sync;
                    Section last_one = files.count(top) ? files[top] : Section{};
                    last_one.number = last;
                    last_one.transactions.insert(forged);
                    if (!files_forged.section_files.empty() && files_forged.section_files.back().first == last)
                        files_forged.section_files.pop_back();
                    files_forged.section_files.emplace_back(last, json_convert::to_json_string(last_one));
                    SectionSync answer;
                    answer.range_end = last;
                    for (const auto& [n, section] : files)
                        answer.section_transactions.insert(section.transactions.begin(), section.transactions.end());
                    answer.section_transactions.insert(forged);
                    follower->network_file_sections(compressed(files_forged), answer_to(asked[0], actor_id(Network)));
                    follower->wait_jobs();
                    if (!(follower->current_section() == -1)) {
                        outcome.failure = "the follower took section files with " + what;
                        return outcome;
                    }
                    follower->network_sections(compressed(answer), answer_to(asked[0], actor_id(Network)));
                    follower->wait_jobs();
                    if (!(follower->current_section() == -1)) {
                        outcome.failure = "the follower took a sections answer with " + what;
                        return outcome;
                    }
                }
            }
            follower->network_file_sections(payload, answer_to(asked[0], actor_id(Network)));
            follower->wait_jobs();
            // A file with another section's transaction or a forged
            // signature makes the whole answer refused.
            if (injection.misfiled || injection.forged) {
                files_whole = false;
            } else {
                std::map<long long, std::vector<Intent>> sections;
                for (const auto& [n, section] : files)
                    for (const Transaction& t : section.transactions) sections[n].push_back(intent_of(t, injection));
                files_whole = judge_sections(sections);
            }
            if (const std::string failure = compare_top(*follower, expected, "after the section files");
                !failure.empty()) {
                outcome.failure = failure + " (" + injection.kind + ")";
                return outcome;
            }
        }

        // The light data: asked for once the files are whole (a Full node),
        // or at once (a Light node).
        const auto asked_light = network.sent_of(MessageType::DagLightData);
        if (asked_light.size() != (files_whole || mode == DagMode::Light ? 1u : 0u)) {
            outcome.failure = fmt::format("the follower asked for light data {} times", asked_light.size());
            return outcome;
        }
        DagLightPackage package;
        package.light_section = BigNumber() - 1;
        if (mode == DagMode::Light) {
            package.light_section = BigNumber();
            package.light_section = light_section;
            for (const auto& [key, value] : m_model.balances_up_to(light_section))
                if (value != 0)
                    package.light_balances[{actor_id(key.first), token_id(key.second)}] =
                        BigNumberFloat(decimal_text(value), NumeralBase::Decimal);
            for (const auto& [n, section] : files)
                package.light_transactions.insert(section.transactions.begin(), section.transactions.end());
        } else {
            // Balances nobody proved, for a Full node to ignore.
            package.light_section = BigNumber();
            package.light_section = std::max(0, m_model.folded());
            package.light_balances[{actor_id(FirstUser), token_id(0)}] = BigNumberFloat("1000000", NumeralBase::Decimal);
            package.light_balances[{actor_id(Idle), token_id(1)}] = BigNumberFloat("0.5", NumeralBase::Decimal);
        }
        // Now and then a control for a section off the control spacing
        // (every 20th section): the whole package is refused.
        const bool control_off_spacing = c.chance(40);
        if (control_off_spacing) {
            BigNumber off;
            off = std::max(0LL, light_section) + 1 + c.below(19);
            package.light_controls.emplace_back(off, std::string(64, 'c'));
        }
        // Transactions of the package's own, above what the follower holds:
        // a sound transfer and one the peer made up.
        std::vector<Intent> own;
        std::optional<Transaction> made_as_sent; // when not the one `build` makes of it
        {
            Intent sound;
            sound.kind = "package transfer";
            sound.sender = richest(expected, 0);
            sound.receiver = Idle;
            sound.amount = on_wire(cut_to_digits(expected.balance(sound.sender, 0) / 3, 1 + c.below(3)));
            if (sound.amount == 0) sound.amount = whole(1);
            sound.section = std::max<long long>(top, expected.top()) + 1;
            sound.time = now - 1000;
            own.push_back(sound);
            Intent made = draw(c);
            made.kind = "package transaction made up";
            made.section = sound.section;
            made.time = now - 500;
            if (c.chance(20)) {
                // The sound transfer again, signed by someone else.
                made = sound;
                made.kind = "package transfer with a forged signature";
                made.time = now - 500;
                made.forged = true;
            } else if (c.chance(25)) {
                // A transaction its sender signed, its field texts shifted
                // across a boundary.
                Intent base = sound;
                base.time = now - 500;
                Shifted moved = shifted(c, base, expected, now, Road::Received);
                made = moved.intent;
                made_as_sent = std::move(moved.transaction);
            } else if (c.chance(50)) {
                // A second Reward of a sender in its section.
                made.type = TransactionType::Reward;
                made.receiver = made.sender;
                made.token = 0;
                made.amount = whole(1);
            }
            own.push_back(made);
        }
        for (Intent& i : own) {
            const Transaction t = &i == &own.back() && made_as_sent ? *made_as_sent : build(i);
            i.hash = t.hash();
            package.light_transactions.insert(t);
        }
        if (!asked_light.empty()) {
            // From another actor first: dropped.
            follower->network_light_data(package, answer_to(asked_light[0], actor_id(FirstUser)));
            follower->wait_jobs();
            // A Light node holds nothing before its first node's answer.
            if (const std::string failure = compare(*follower, mode == DagMode::Light ? Model() : expected);
                !failure.empty()) {
                outcome.failure = "light data from another actor changed the follower: " + failure;
                return outcome;
            }
            follower->network_light_data(package, answer_to(asked_light[0], actor_id(Network)));
            follower->wait_jobs();
            std::map<long long, std::vector<Intent>> above;
            for (const Transaction& t : package.light_transactions) {
                const long long n = std::stoll(t.section().to_string(NumeralBase::Decimal));
                if (mode == DagMode::Light && n <= light_section) continue;
                // A Full node holds every section's transactions already:
                // only what is new is judged.
                if (mode == DagMode::Full && expected.entries().contains({n, t.timestamp(), t.hash()})) continue;
                above[n].push_back(intent_of(t, injection, own));
            }
            // A package with a transaction whose signature cannot be
            // checked (an unknown sender) or is forged is refused whole.
            const bool package_sound =
                !control_off_spacing && !(injection.forged && mode == DagMode::Light) &&
                std::none_of(own.begin(), own.end(), [](const Intent& i) { return i.sender == Stranger || i.forged; });
            if (!package_sound) {
                if (mode == DagMode::Light) expected = Model();
            } else {
                judge_sections(above);
            }
        }
        outcome.records.front().admitted = injection.slipped && expected.entries().contains(place_of(injection.intent));
        outcome.records.front().hash = fmt::format("the peer holds {} in sections 0 to {}, the follower {} up to {}",
                                                   m_model.entries().size(), top, expected.entries().size(),
                                                   expected.top());
        for (const Intent& i : own) outcome.records.push_back(Record{i.kind, i.hash, expected.entries().contains(place_of(i))});
        if (std::string failure = compare_top(*follower, expected, "after the light data"); !failure.empty()) {
            outcome.failure = failure + " (" + injection.kind + fmt::format(", the peer's top {}, folded {})", top, m_model.folded());
        } else if (failure = compare(*follower, expected); !failure.empty()) {
            outcome.failure = failure + " (" + injection.kind + ")";
        }
        outcome.admitted = static_cast<int>(expected.entries().size());
        follower->wait_jobs();
        follower.reset();
        return outcome;
    }

private:
    // The network side of a follower: records what it sends.
    class RecordingNetwork : public QuietNetwork {
    public:
        struct Sent {
            MessageType type;
            Responder responder;
        };
        std::string send_packed(const std::string&, MessageType type, SendMode, MessageStatus,
                                const Responder& responder) override {
            std::lock_guard lock(m_mutex);
            m_sent.push_back(Sent{type, responder});
            return responder.message_id;
        }
        std::vector<Sent> sent_of(MessageType type) {
            std::lock_guard lock(m_mutex);
            std::vector<Sent> found;
            for (const Sent& s : m_sent)
                if (s.type == type) found.push_back(s);
            return found;
        }

    private:
        std::mutex m_mutex;
        std::vector<Sent> m_sent;
    };

    static Responder answer_to(const RecordingNetwork::Sent& request, const ActorId& from) {
        Responder responder = request.responder;
        responder.init_sender = from;
        responder.luminance = 10;
        return responder;
    }

    template <typename Sync>
    static std::string compressed(const Sync& sync) {
        const std::string packed = MessagePack::serialize(sync);
        const QByteArray bytes =
            qCompress(reinterpret_cast<const uchar*>(packed.data()), static_cast<qsizetype>(packed.size()));
        return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }

    std::unique_ptr<Dag> make_dag(DagNetwork& network, bool ready = true) {
        auto dag = std::make_unique<Dag>(nullptr);
        dag->set_network(&network);
        dag->set_minting_authority(m_actors[Network].id_);
        dag->set_clock([this] { return m_now; });
        dag->set_intake_group(m_intake_group);
        dag->set_background_write(m_background);
        if (ready) dag->process_cached(false);
        return dag;
    }

    ActorId token_id(int token) const {
        return token == 0 ? ActorId(std::string(chain::kNativeCoinTokenId)) : m_tokens[static_cast<std::size_t>(token - 1)];
    }
    ActorId actor_id(int who) const { return who == None ? ActorId() : m_actors[static_cast<std::size_t>(who)].id_; }
    int actor_index(const ActorId& id) const {
        for (int a = 0; a < kActors; ++a)
            if (m_actors[static_cast<std::size_t>(a)].id_ == id) return a;
        return None;
    }
    int token_index(const ActorId& id) const {
        for (int t = 0; t < kTokens; ++t)
            if (token_id(t) == id) return t;
        return -1;
    }

    Intent found() {
        Intent i;
        i.kind = "genesis";
        i.type = TransactionType::Genesis;
        i.sender = Network;
        i.receiver = Network;
        i.amount = 0;
        i.section = 0;
        i.time = m_now;
        return i;
    }

    // A genesis of the network that breaks the genesis rules by one thing:
    // outside section 0, with an amount, or with a forged signature.
    Intent misplaced_genesis(Choices& c) {
        Intent i = found();
        switch (c.below(3)) {
        case 0:
            i.kind = "genesis outside section 0";
            i.section = 1 + c.below(3);
            break;
        case 1:
            i.kind = "genesis with an amount";
            i.amount = c.chance(50) ? whole(1 + c.below(9)) : power_of_ten(-60);
            break;
        default:
            i.kind = "genesis with a forged signature";
            i.forged = true;
            break;
        }
        return i;
    }

    // A Reward of a sender whose latest Reward lies in a folded section,
    // less than 50 s after it by its own time: only the folded sections'
    // reward times refuse it.
    std::optional<Intent> reward_near_folded(Choices& c) {
        const int first = user(c);
        for (int k = 0; k < kUsers; ++k) {
            const int sender = FirstUser + (first - FirstUser + k) % kUsers;
            const auto last = m_model.last_reward(sender);
            if (!last || m_model.folded() < 0 || last->section > m_model.folded()) continue;
            Intent i;
            i.kind = "reward within 50 s of a folded one";
            i.type = TransactionType::Reward;
            i.sender = i.receiver = sender;
            i.amount = whole(1);
            i.origin = Dag::Origin::RewardFlow;
            i.section = honest_section(c);
            i.time = last->time + c.below(50000);
            return i;
        }
        return std::nullopt;
    }

    Transaction build(const Intent& i) const {
        Transaction t;
        t.set_type(i.type);
        t.set_sender(actor_id(i.sender));
        t.set_receiver(actor_id(i.receiver));
        t.set_token(token_id(i.token));
        // The model's amounts are ones the wire carries, else the node
        // would judge another amount than the model.
        if (on_wire(i.amount) != i.amount) {
            std::fprintf(stderr, "ledger model: amount %s is not carried by the wire\n", decimal_text(i.amount).c_str());
            std::abort();
        }
        t.set_amount(BigNumberFloat(decimal_text(i.amount), NumeralBase::Decimal));
        t.set_timestamp(i.time);
        if (i.meta) t.set_meta(*i.meta);
        else if (i.from_token >= 0) t.set_meta(token_id(i.from_token).text());
        if (!i.links.empty()) t.set_prev_hashs(i.links);
        BigNumber n;
        n = i.section;
        t.set_section(n);
        t.sign((i.forged ? m_impostors : m_actors)[static_cast<std::size_t>(i.sender)]);
        return t;
    }

    // The model's reading of a transaction from its wire form.
    struct Injection;
    Intent intent_of(const Transaction& t, const Injection& injection, const std::vector<Intent>& own = {}) const {
        for (const Intent& i : own)
            if (i.hash == t.hash()) return i;
        if (t.hash() == injection.intent.hash && injection.slipped) return injection.intent;
        const long long n = std::stoll(t.section().to_string(NumeralBase::Decimal));
        const auto it = m_model.entries().find({n, t.timestamp(), t.hash()});
        if (it != m_model.entries().end()) return it->second;
        Intent unknown;
        unknown.kind = "unknown";
        unknown.sound = false;
        unknown.section = n;
        unknown.time = t.timestamp();
        unknown.hash = t.hash();
        return unknown;
    }

    int user(Choices& c) const { return FirstUser + static_cast<int>(c.below(kUsers)); }
    int other_user(Choices& c, int not_this) const {
        const int u = FirstUser + static_cast<int>(c.below(kUsers - 1));
        return u >= not_this ? u + 1 : u;
    }
    static int richest(const Model& model, int token) {
        int best = FirstUser;
        for (int u = FirstUser; u < FirstUser + kUsers; ++u)
            if (model.balance(u, token) > model.balance(best, token)) best = u;
        return best;
    }

    // A transfer of the native coin its sender could make by `model`: a
    // part of the richest user's balance, to another user.
    Intent sound_transfer(Choices& c, const Model& model, long long section, std::uint64_t time) const {
        Intent i = sound_transfer(model, section, time);
        i.receiver = other_user(c, i.sender);
        return i;
    }
    // The same to the next user.
    Intent sound_transfer(const Model& model, long long section, std::uint64_t time) const {
        Intent i;
        i.kind = "transfer";
        i.sender = richest(model, 0);
        i.receiver = FirstUser + (i.sender - FirstUser + 1) % kUsers;
        i.amount = on_wire(cut_to_digits(model.balance(i.sender, 0) / 1000, 2));
        if (i.amount == 0) i.amount = whole(1);
        i.section = section;
        i.time = time;
        return i;
    }

    // A transaction its sender signed, with its field texts then shifted
    // across a boundary so that, written one after the other without their
    // lengths, they read the same: the time's last digits moved to the
    // front of a note or of a conversion's source token (a token's text is
    // read left-padded with zeros, so a short one names the same token),
    // or the time's first digit moved to the end of a whole amount's hex
    // text. It carries the signed signature, and the signed hash or the
    // one of its new content: its sender never signed this content, which
    // the model calls forged. Where one can be had, the new content is one
    // `model` would take from its sender, so that only its signature
    // refuses it.
    struct Shifted {
        Intent intent; // the new content
        Transaction transaction;
    };
    Shifted shifted(Choices& c, const Intent& transfer, const Model& model, std::uint64_t now, Road road) const {
        const std::uint32_t way = c.below(3);
        const std::size_t digits = 1 + c.below(3);
        return shifted(transfer, model, now, road, way, digits, c.chance(50));
    }
    Shifted shifted(const Intent& transfer, const Model& model, std::uint64_t now, Road road, std::uint32_t way,
                    std::size_t digits, bool signed_hash) const {
        if (way != 0)
            if (std::optional<Shifted> made = shift(transfer, model, way, digits, signed_hash)) {
                Intent content = made->intent;
                content.forged = false;
                if (model.admits(content, now, road)) return std::move(*made);
            }
        std::optional<Shifted> noted = shift(transfer, model, 0, digits, signed_hash);
        if (!noted) {
            std::fprintf(stderr, "ledger model: no digits of the time %llu to move\n",
                         static_cast<unsigned long long>(transfer.time));
            std::abort();
        }
        return std::move(*noted);
    }

    // Way 0: into a note; 1: into a whole amount; 2: into a conversion's
    // source token. Nothing when `model` offers no such transaction.
    std::optional<Shifted> shift(const Intent& transfer, const Model& model, std::uint32_t way, std::size_t digits,
                                 bool signed_hash) const {
        static const char* const kinds[3][2] = {
            {"a transfer with the time's last digits moved into its note, under the new content's hash",
             "a transfer with the time's last digits moved into its note, under the signed hash"},
            {"a transfer with the time's first digit moved into its amount, under the new content's hash",
             "a transfer with the time's first digit moved into its amount, under the signed hash"},
            {"a conversion with the time's last digits moved into its source token, under the new content's hash",
             "a conversion with the time's last digits moved into its source token, under the signed hash"},
        };
        static const char* const notes[] = {"rent", "bike", "thanks"};
        Intent base = transfer;
        const std::string time = std::to_string(base.time);
        if (way == 0) {
            base.meta = notes[(base.time / kTick + digits) % 3];
        } else if (way == 1) {
            // A whole amount the sender holds 32 times over: with a digit
            // more it is still covered.
            const Amount n = model.balance(base.sender, base.token) / one() / 32;
            if (n == 0 || time.size() < 2 || time[1] == '0') return std::nullopt;
            base.amount = n * one();
        } else {
            // A ruler converting a user token it holds into the token it rules.
            bool found = false;
            for (int to = 1; to < kTokens && !found; ++to) {
                const auto ruler = model.ruler(to);
                for (int from = 1; ruler && from < kTokens && !found; ++from) {
                    const Amount part = on_wire(cut_to_digits(model.balance(*ruler, from) / 100, 2));
                    if (from == to || part <= 0) continue;
                    base.type = TransactionType::Conversion;
                    base.sender = base.receiver = *ruler;
                    base.token = to;
                    base.from_token = from;
                    base.amount = part;
                    found = true;
                }
            }
            if (!found) return std::nullopt;
            const std::string full = token_id(base.from_token).text();
            base.meta = full.substr(full.find_first_not_of('0'));
        }
        if (time.size() <= digits) return std::nullopt;
        // The forger's work is on the wire form of the signed transaction.
        const Transaction signed_one = build(base);
        boost::json::value wire = boost::json::parse(json_convert::to_json_string(signed_one));
        boost::json::object& fields = wire.as_object();
        Intent content = base;
        if (way == 1) {
            const std::string amount(fields["amount"].as_string().c_str());
            const std::optional<Amount> read = parse_whole_hex(amount);
            const std::optional<Amount> longer = parse_whole_hex(amount + time.substr(0, 1));
            if (!read || *read != base.amount || !longer) {
                std::fprintf(stderr, "ledger model: the whole amount %s is on the wire as \"%s\"\n",
                             decimal_text(base.amount).c_str(), amount.c_str());
                std::abort();
            }
            fields["amount"] = amount + time.substr(0, 1);
            content.amount = *longer;
            content.time = std::stoull(time.substr(1));
        } else {
            const std::size_t keep = time.size() - digits;
            content.meta = time.substr(keep) + *base.meta;
            fields["meta"] = *content.meta;
            content.time = std::stoull(time.substr(0, keep));
        }
        fields["timestamp"] = content.time;
        auto read = json_convert::from_json_string<Transaction>(boost::json::serialize(wire));
        if (!read) {
            std::fprintf(stderr, "ledger model: a shifted transaction does not read back: %s\n", read.error().c_str());
            std::abort();
        }
        Transaction t = std::move(*read);
        if (!signed_hash) t.update_hash();
        content.kind = kinds[way][signed_hash ? 1 : 0];
        content.hash = t.hash();
        content.forged = true;
        return Shifted{content, std::move(t)};
    }

    // An amount of any size the wire carries, 1e-60 to beyond 2^128,
    // fractional or whole, at most 60 significant digits.
    Amount any_amount(Choices& c) const {
        const Amount a = on_wire(any_size(c));
        return a == 0 ? whole(1) : a;
    }
    Amount any_size(Choices& c) const {
        switch (c.below(6)) {
        case 0: return whole(1 + c.below(1000));
        case 1: return power_of_ten(-60) * (1 + c.below(999));
        case 2: {
            static const Amount two128 = whole(1) * (Amount(1) << 128);
            return c.chance(50) ? two128 + whole(c.below(1000)) : two128 * (1 + c.below(4));
        }
        case 3: {
            // A mantissa of up to 30 digits at a scale from 1e-60 to 1e+10.
            Amount mantissa = 1 + c.below(1000000);
            for (std::uint32_t k = c.below(4); k > 0; --k) mantissa = mantissa * 1000000 + c.below(1000000);
            return cut_to_digits(mantissa * power_of_ten(static_cast<int>(c.below(71)) - 60), kExactDigits);
        }
        case 4: return whole(1 + c.below(100)) / (1 + c.below(8)); // 0.125, 33.5, 1/3 cut to 60 digits
        default: return power_of_ten(-static_cast<int>(c.below(61))) * (1 + c.below(9));
        }
    }

    Amount amount_for(Choices& c, int actor, int token) const {
        const Amount held = m_model.balance(actor, token);
        if (held > 0) {
            switch (c.below(10)) {
            case 0:
            case 1:
            case 2:
            case 3: {
                // A part of the balance, to a few digits.
                const Amount part = held * (1 + c.below(100)) / 100;
                const Amount cut = on_wire(cut_to_digits(part, 1 + c.below(25)));
                if (cut > 0) return cut;
                break;
            }
            case 4: return held;
            case 5: {
                // Just beyond it, by one in its last digit of the 60.
                const std::size_t length = held.str().size();
                const std::size_t below = length > kExactDigits ? length - kExactDigits : 0;
                return on_wire(held + std::max(power_of_ten(-static_cast<int>(kExactDigits)),
                                               Amount(boost::multiprecision::pow(Amount(10), static_cast<unsigned>(below)))));
            }
            case 6: {
                const Amount cut = on_wire(cut_to_digits(held, 1 + c.below(3)));
                if (cut > 0) return cut;
                break;
            }
            default: break;
            }
        }
        return any_amount(c);
    }
    long long honest_section(Choices& c) const { return m_model.top() + (c.chance(65) ? 1 : 0); }

    // Nothing, or less than nothing, of the types that move or make value:
    // a negative amount would move value from the receiver to the sender.
    void amount_zero_or_below(Choices& c, Intent& i) const {
        using T = TransactionType;
        i.kind = "amount zero or below";
        const TransactionType types[] = {T::Regular, T::Burn, T::Reward, T::Minting, T::Repeatable};
        i.type = types[c.below(5)];
        i.receiver = other_user(c, i.sender);
        if (i.type == T::Burn) i.receiver = None;
        if (i.type == T::Reward) {
            i.receiver = i.sender;
            i.origin = Dag::Origin::RewardFlow;
        }
        if (i.type == T::Minting) i.sender = Network;
        i.amount = c.chance(40) ? Amount(0) : -(c.chance(50) ? amount_for(c, i.receiver, 0) : any_amount(c));
    }

    // One intent of any type, from an honest or a hostile actor.
    Intent draw(Choices& c) {
        using T = TransactionType;
        Intent i;
        i.time = m_now;
        i.section = honest_section(c);
        i.sender = user(c);
        // Into a section folded and yet within reach of the top (after a
        // clear_from): only the folded rule refuses it.
        if (m_model.folded() >= 0 && m_model.folded() >= m_model.top() - 15 && c.chance(20)) {
            i.kind = "into a folded section within reach";
            i.type = T::Regular;
            i.receiver = other_user(c, i.sender);
            i.amount = amount_for(c, i.sender, 0);
            const int low = std::max(0, m_model.top() - 15);
            i.section = low + static_cast<long long>(c.below(static_cast<std::uint32_t>(m_model.folded() - low + 1)));
            return i;
        }
        // Balance rows while section 1 is open, by the network's id or a user.
        if (m_model.folded() < 1 && c.chance(10)) {
            i.kind = "balance row before the fold";
            i.type = T::Balance;
            if (c.chance(50)) i.sender = Network;
            i.receiver = other_user(c, FirstUser);
            if (i.receiver == i.sender) i.receiver = FirstUser;
            i.section = 1;
            if (c.chance(20)) {
                // By the network's id, in another section: only the section rule refuses it.
                i.kind = "balance row outside section 1";
                i.sender = Network;
                i.receiver = user(c);
                i.section = c.chance(30) ? 0 : std::max(2, m_model.top()) + static_cast<long long>(c.below(3));
            }
            i.amount = amount_for(c, i.sender, 0);
            return i;
        }
        switch (c.below(21)) {
        case 0:
        case 1:
            i.kind = "minting";
            i.type = T::Minting;
            i.sender = Network;
            i.receiver = user(c);
            i.amount = c.chance(60) ? whole(1 + c.below(500)) : any_amount(c);
            if (c.chance(8)) {
                i.kind = "minting of a user token";
                i.token = 1 + static_cast<int>(c.below(kTokens - 1));
            } else if (c.chance(6)) {
                i.kind = "minting with a forged signature";
                i.forged = true;
            }
            break;
        case 2:
        case 3:
            i.kind = "reward";
            i.type = T::Reward;
            i.receiver = i.sender;
            switch (c.below(5)) {
            case 0: i.amount = whole(2); break;
            case 1: i.amount = power_of_ten(-60); break;
            case 2: i.amount = whole(2) - power_of_ten(-59); break;
            case 3: i.amount = whole(1) / 2; break;
            default: i.amount = whole(1); break;
            }
            i.origin = Dag::Origin::RewardFlow;
            if (c.chance(20)) {
                i.kind = "back-dated reward";
                i.time = m_now - c.below(200000);
            } else if (const auto last = m_model.last_reward(i.sender); last && c.chance(30)) {
                // Into the section of the sender's last Reward, its time far
                // enough from it: only the one-per-section rule refuses it.
                i.kind = "reward into the section of the last one";
                i.section = last->section;
            } else if (c.chance(5)) {
                i.kind = "reward to another actor";
                i.receiver = other_user(c, i.sender);
            } else if (auto soon = reward_near_folded(c); soon && c.chance(12)) {
                i = *soon;
            }
            break;
        case 4:
            i.kind = "hostile reward";
            i.type = T::Reward;
            i.receiver = i.sender;
            i.origin = c.chance(50) ? Dag::Origin::Message : Dag::Origin::RewardFlow;
            i.amount = c.chance(50) ? whole(2) + power_of_ten(-59) : whole(1);
            i.token = static_cast<int>(c.below(kTokens));
            break;
        case 5:
            i.kind = "token issue";
            i.type = T::InitContract;
            i.receiver = other_user(c, i.sender);
            i.token = static_cast<int>(c.below(kTokens)); // the native coin too
            i.amount = c.chance(90)   ? on_wire(any_amount(c) % whole(1000000000000LL))
                       : c.chance(50) ? whole(1000000000000LL)
                                      : whole(1000000000000LL) - power_of_ten(-47);
            if (i.amount == 0) i.amount = whole(7);
            break;
        case 6:
        case 7:
            i.kind = "conversion";
            i.type = T::Conversion;
            i.receiver = i.sender;
            i.token = static_cast<int>(c.below(kTokens));
            if (const auto ruled = m_model.ruler(i.token); ruled && c.chance(70)) i.sender = i.receiver = *ruled;
            i.from_token = static_cast<int>(c.below(kTokens));
            i.amount = amount_for(c, i.sender, i.from_token);
            if (c.chance(6)) {
                i.kind = "conversion to another actor";
                i.receiver = other_user(c, i.sender);
            }
            break;
        case 8:
            i.kind = "burn";
            i.type = T::Burn;
            i.token = static_cast<int>(c.below(kTokens));
            i.amount = amount_for(c, i.sender, i.token);
            break;
        case 9:
            i.kind = "genesis or balance by anyone";
            i.type = c.chance(50) ? T::Genesis : T::Balance;
            i.sender = c.chance(50) ? Network : user(c);
            i.receiver = c.chance(50) ? i.sender : user(c);
            i.section = i.type == T::Genesis ? 0 : 1;
            i.amount = i.type == T::Genesis ? Amount(0) : amount_for(c, i.sender, 0);
            break;
        case 10:
            i.kind = "far or folded section";
            i.type = T::Regular;
            i.receiver = other_user(c, i.sender);
            i.amount = amount_for(c, i.sender, 0);
            if (c.chance(50)) {
                i.section = m_model.top() + 16 + static_cast<long long>(c.below(5));
            } else if (m_model.folded() >= 0 && m_model.folded() >= m_model.top() - 15 && c.chance(70)) {
                // Within reach of the top and folded: only the folded rule refuses it.
                const int low = std::max(0, m_model.top() - 15);
                i.section = low + static_cast<long long>(c.below(static_cast<std::uint32_t>(m_model.folded() - low + 1)));
            } else {
                i.section = std::max(0, m_model.folded() - static_cast<int>(c.below(20)));
            }
            break;
        case 11:
            i.kind = "future time";
            i.type = T::Regular;
            i.receiver = other_user(c, i.sender);
            i.amount = amount_for(c, i.sender, 0);
            i.time = m_now + 600000 + static_cast<std::uint64_t>(c.below(3));
            break;
        case 12:
            i.kind = "stranger";
            i.type = T::Regular;
            if (c.chance(50)) {
                i.sender = Stranger;
                i.receiver = user(c);
            } else {
                i.receiver = Stranger;
            }
            i.amount = whole(1);
            break;
        case 13:
            // Coins for the network's id, which then signs Balance rows.
            i.kind = "transfer to the network";
            i.type = T::Regular;
            i.receiver = Network;
            i.section = c.chance(50) ? 1 : honest_section(c);
            i.amount = amount_for(c, i.sender, 0);
            break;
        default:
            if (c.chance(6)) {
                amount_zero_or_below(c, i);
                break;
            }
            i.kind = "transfer";
            i.type = c.chance(80) ? T::Regular : T::Repeatable;
            i.token = c.chance(70) ? 0 : static_cast<int>(c.below(kTokens));
            i.receiver = c.chance(95) ? other_user(c, i.sender) : (c.chance(50) ? i.sender : Idle);
            i.amount = amount_for(c, i.sender, i.token);
            break;
        }
        return i;
    }

    void feed(Intent intent, Outcome& outcome, std::optional<Transaction> given = std::nullopt) {
        Transaction t = given ? std::move(*given) : build(intent);
        intent.hash = t.hash();
        const bool expected = m_model.admits(intent, m_now);
        const bool admitted = static_cast<bool>(m_dag->network_transaction(t, intent.origin));
        outcome.records.push_back(Record{intent.kind, t.hash(), admitted});
        if (admitted != expected) {
            outcome.failure = std::string("verdict differs on ") + intent.kind + ": the ledger " +
                              (admitted ? "admitted " : "refused ") + struct_to_text(t) + ", amount " +
                              decimal_text(intent.amount) +
                              fmt::format(" (sender {}, receiver {}, token {}, section {}, model top {} folded {})", intent.sender,
                                          intent.receiver, intent.token, intent.section, m_model.top(), m_model.folded());
            return;
        }
        if (admitted) {
            ++outcome.admitted;
            m_model.apply(intent, m_now);
            m_admitted.push_back(t);
        }
        check_state(outcome);
    }

    static std::string struct_to_text(const Transaction& t) { return fmt::format("{}", t); }

    // Replays, re-spellings, re-encodings and forgeries of drawn intents.
    void hostile_copy(Choices& c, Outcome& outcome) {
        Intent i = draw(c);
        Transaction t = build(i);
        switch (c.below(6)) {
        case 5: {
            // An admitted transaction again, its content and signature as
            // they were, under another carried hash.
            if (m_admitted.empty()) break;
            const Transaction& old = m_admitted[c.below(static_cast<std::uint32_t>(m_admitted.size()))];
            std::string text = json_convert::to_json_string(old);
            const std::size_t at = text.find(old.hash());
            if (at == std::string::npos) break;
            text.replace(at, old.hash().size(), std::string(old.hash().size(), "0123456789abcdef"[c.below(16)]));
            auto read = json_convert::from_json_string<Transaction>(text);
            if (!read) break;
            i.kind = "replay under another hash";
            t = std::move(*read);
            i.origin = t.type() == TransactionType::Reward ? Dag::Origin::RewardFlow : Dag::Origin::Message;
            i.sound = false;
            break;
        }
        case 0:
            if (m_admitted.empty()) break;
            i.kind = "replay";
            t = m_admitted[c.below(static_cast<std::uint32_t>(m_admitted.size()))];
            i.origin = t.type() == TransactionType::Reward ? Dag::Origin::RewardFlow : Dag::Origin::Message;
            i.sound = false;
            break;
        case 1:
            i.kind = "re-spelled under the signed hash";
            t.set_amount(BigNumberFloat(decimal_text(cut_to_digits(i.amount + whole(1 + c.below(1000)), kExactDigits)),
                                        NumeralBase::Decimal));
            if (c.chance(50)) t.set_timestamp(i.time - 1);
            if (c.chance(30)) t.update_hash();
            i.sound = false;
            break;
        case 2: {
            i.kind = "forged signature";
            Actor<KeyPrivate> impostor;
            impostor.create(ActorType::User);
            impostor.id_ = t.sender();
            t.sign(impostor);
            i.sound = false;
            break;
        }
        case 3: {
            i.kind = "re-encoded as msgpack";
            auto read = MessagePack::deserialize<Transaction>(MessagePack::serialize(t));
            if (read) t = std::move(*read);
            break;
        }
        default: {
            i.kind = "re-encoded as json";
            auto read = json_convert::from_json_string<Transaction>(json_convert::to_json_string(t));
            if (read) t = std::move(*read);
            break;
        }
        }
        feed(i, outcome, std::move(t));
    }

    // Light data and section files nobody asked for, from the network's own
    // actor or another: nothing may change.
    void hostile_sync(Choices& c, Outcome& outcome) {
        if (c.chance(40)) {
            hostile_copy(c, outcome);
            return;
        }
        Responder from;
        from.receiver_identifiers.insert("first-node");
        from.message_id = "relayed-broadcast";
        from.luminance = 10;
        from.init_sender = actor_id(c.chance(50) ? Network : user(c));
        if (c.chance(50)) {
            DagLightPackage package;
            package.light_balances[{actor_id(user(c)), token_id(0)}] = BigNumberFloat("1000000", NumeralBase::Decimal);
            BigNumber zero;
            package.light_section = zero;
            m_dag->network_light_data(package, from);
            outcome.records.push_back(Record{"unasked light data", "", false});
        } else {
            Intent i;
            i.type = TransactionType::Reward;
            i.sender = i.receiver = user(c);
            i.amount = whole(2);
            i.section = m_model.top() + 1;
            i.time = m_now;
            Section section;
            section.number = BigNumber();
            section.number = i.section;
            section.transactions.insert(build(i));
            FileSectionsSync sync;
            sync.range_end = section.number;
            sync.sender_last = section.number;
            sync.section_files.emplace_back(section.number, json_convert::to_json_string(section));
            m_dag->network_file_sections(compressed(sync), from);
            outcome.records.push_back(Record{"unasked section files", "", false});
        }
        m_dag->wait_jobs();
        check_state(outcome);
    }

    // A stop and a start on the same folder: what is held is written first,
    // as the node's shutdown does; times of receipt are memory only.
    void restart(Outcome& outcome) {
        m_dag->flush_intake();
        m_dag->wait_jobs();
        m_dag.reset();
        m_dag = make_dag(m_network);
        m_model.forget_receipts();
        outcome.records.push_back(Record{"restart", "", true});
        check_state(outcome);
    }

    // The sections from a point below the top go (a control mismatch found
    // them wrong); the folded balances move back with them.
    void clear(Choices& c, Outcome& outcome) {
        const long long from = std::max(1LL, static_cast<long long>(m_model.top()) - static_cast<long long>(c.below(25)));
        BigNumber n;
        n = from;
        m_dag->clear_from(n);
        m_model.clear_from(from);
        std::erase_if(m_admitted, [n](const Transaction& t) { return t.section() >= n; });
        outcome.records.push_back(Record{"clear from " + std::to_string(from), "", true});
        check_state(outcome);
    }

    // What a serving peer changed in the sections it hands out.
    struct Injection {
        const char* kind = "sections as stored";
        Intent intent;
        bool slipped = false;  // `intent` was added to its section
        bool misfiled = false; // a section holds a transaction of another section
        bool forged = false;   // `intent` carries a signature its sender never made
    };

    Injection inject(Choices& c, std::map<long long, Section>& files, long long lowest, std::uint64_t now) {
        Injection injection;
        std::vector<long long> numbers;
        for (const auto& [n, section] : files)
            if (n >= lowest) numbers.push_back(n);
        if (numbers.empty()) return injection;
        const long long k = numbers[c.below(static_cast<std::uint32_t>(numbers.size()))];
        Section& target = files[k];
        std::uint64_t latest = 0;
        for (const Transaction& t : target.transactions) latest = std::max(latest, t.timestamp());
        Intent i;
        i.section = k;
        i.time = latest + 1;
        i.sender = user(c);
        const Model below = m_model.below(k + 1);
        switch (c.below(11)) {
        case 0: return injection;
        case 10: {
            // A transaction its sender signed, its field texts shifted across
            // a boundary: as a forged signature, the whole answer refused.
            // A section that holds nothing gives no time to follow: the
            // shift needs a time of more digits than it moves.
            const std::uint64_t time = latest == 0 ? now - 3000 : i.time;
            Shifted moved = shifted(c, sound_transfer(c, below, k, time), below, now, Road::Received);
            injection.kind = moved.intent.kind;
            injection.forged = true;
            target.transactions.insert(moved.transaction);
            injection.intent = moved.intent;
            injection.slipped = true;
            return injection;
        }
        case 8: {
            // A sound transfer naming a transaction of the section below, or
            // one that section does not hold (of another section, or none).
            injection.kind = "a transfer linked to the section below";
            i.type = TransactionType::Regular;
            i.sender = richest(below, 0);
            i.receiver = Idle;
            i.amount = on_wire(cut_to_digits(below.balance(i.sender, 0) / 1000, 2));
            if (i.amount == 0) i.amount = whole(1);
            std::vector<std::string> held, other;
            for (const auto& [at, e] : below.entries()) (e.section == k - 1 ? held : other).push_back(e.hash);
            if (!held.empty() && c.chance(50)) {
                i.links.insert(held[c.below(static_cast<std::uint32_t>(held.size()))]);
            } else {
                injection.kind = "a transfer linked to what the section below lacks";
                i.links.insert(!other.empty() && c.chance(50) ? other[c.below(static_cast<std::uint32_t>(other.size()))]
                                                              : std::string(64, 'a'));
            }
            break;
        }
        case 7:
            // A transfer the sender could make, signed by someone else: only
            // the signature check refuses it, and with it the whole answer.
            injection.kind = "a transfer with a forged signature";
            injection.forged = true;
            i.type = TransactionType::Regular;
            i.sender = richest(below, 0);
            i.receiver = Idle;
            i.amount = on_wire(cut_to_digits(below.balance(i.sender, 0) / 1000, 2));
            if (i.amount == 0) i.amount = whole(1);
            i.forged = true;
            break;
        case 1: {
            // A second Reward of a sender in a section that holds one.
            for (const Transaction& t : target.transactions)
                if (t.type() == TransactionType::Reward) {
                    i.sender = actor_index(t.sender());
                    i.time = t.timestamp() + (c.chance(50) ? 1 : 50001);
                }
            injection.kind = "a second reward in its section";
            i.type = TransactionType::Reward;
            i.receiver = i.sender;
            i.amount = whole(1);
            break;
        }
        case 2:
            injection.kind = "a reward within 50 s of the sender's last";
            i.type = TransactionType::Reward;
            i.receiver = i.sender;
            i.amount = whole(1);
            if (const auto last = below.last_reward(i.sender)) i.time = last->time + 49999;
            break;
        case 3:
            injection.kind = "an overspend";
            i.type = TransactionType::Regular;
            i.receiver = i.sender == FirstUser ? FirstUser + 1 : FirstUser;
            i.amount = on_wire(below.balance(i.sender, 0) + power_of_ten(-60) * (1 + c.below(3)));
            break;
        case 4:
            injection.kind = "minting by a user";
            i.type = TransactionType::Minting;
            i.receiver = i.sender == FirstUser ? FirstUser + 1 : FirstUser;
            i.amount = whole(100);
            break;
        case 5:
            injection.kind = "an amount the balances cannot hold";
            i.type = TransactionType::Regular;
            i.sender = richest(below, 0);
            i.receiver = i.sender == FirstUser ? FirstUser + 1 : FirstUser;
            i.amount = power_of_ten(-60);
            if (significant_digits(below.balance(i.sender, 0)) < 2) i.amount = whole(1) / 8;
            i.amount = on_wire(i.amount);
            break;
        case 6: {
            injection.kind = "a transaction of another section";
            injection.misfiled = true;
            Intent moved = found();
            moved.type = TransactionType::Regular;
            moved.sender = user(c);
            moved.receiver = Idle;
            moved.amount = whole(1);
            moved.section = k + 1;
            moved.time = latest + 1;
            const Transaction t = build(moved);
            moved.hash = t.hash();
            moved.kind = injection.kind;
            target.transactions.insert(t);
            // A package carries no files: there it is a transaction as any.
            injection.intent = moved;
            injection.slipped = true;
            return injection;
        }
        default:
            injection.kind = "a sound transfer slipped in";
            i.type = TransactionType::Regular;
            i.sender = richest(below, 0);
            i.receiver = Idle;
            i.amount = on_wire(cut_to_digits(below.balance(i.sender, 0) / 1000, 2));
            if (i.amount == 0) i.amount = whole(1);
            break;
        }
        const Transaction t = build(i);
        i.hash = t.hash();
        i.kind = injection.kind;
        target.transactions.insert(t);
        injection.intent = i;
        injection.slipped = true;
        return injection;
    }

    void check_state(Outcome& outcome) {
        if (!outcome.failure.empty()) return;
        outcome.failure = compare_top(*m_dag, m_model, "");
    }

    static std::string compare_top(Dag& dag, const Model& model, const char* when) {
        const std::string top = dag.current_section().to_string(NumeralBase::Decimal);
        // The mark the proofs count as folded: a writer thread folds later.
        const std::string folded = dag.cache().folded_mark().to_string(NumeralBase::Decimal);
        if (top != std::to_string(model.top()) || folded != std::to_string(model.folded()))
            return fmt::format("{}top {} / folded {}, the model has {} / {}", *when ? std::string(when) + ": " : "",
                               top, folded, model.top(), model.folded());
        return {};
    }

    // The node's balances read back as decimal text into the model's own
    // numbers: each the model's, none negative, and for every token the sum
    // of the balances is the supply the model derived from what it admitted.
    std::string compare(Dag& dag, const Model& model) const {
        std::vector<ActorId> ids;
        for (int a = 0; a < kActors; ++a) ids.push_back(actor_id(a));
        const BalanceMap real = dag.calculate_balances(ids, std::nullopt);
        std::map<int, Amount> sums;
        for (int a = 0; a < kActors; ++a) {
            for (int t = 0; t < kTokens; ++t) {
                const auto it = real.find({actor_id(a), token_id(t)});
                const std::string text = it == real.end() ? "0" : it->second.to_string(NumeralBase::Decimal);
                const std::optional<Amount> value = parse_decimal(text);
                if (!value) return fmt::format("actor {} holds \"{}\" of token {}, which is no exact amount", a, text, t);
                if (*value < 0) return fmt::format("a negative balance: {} of token {} for actor {}", text, t, a);
                if (*value != model.balance(a, t))
                    return fmt::format("actor {} holds {} of token {}, the model {}", a, text, t,
                                       decimal_text(model.balance(a, t)));
                sums[t] += *value;
            }
        }
        for (int t = 0; t < kTokens; ++t)
            if (sums[t] != model.supply(t))
                return fmt::format("token {}: balances add up to {}, the supply is {}", t, decimal_text(sums[t]),
                                   decimal_text(model.supply(t)));
        // Nothing outside the known actors holds anything.
        for (const auto& [key, value] : real) {
            if (!(value == 0) && std::find(ids.begin(), ids.end(), key.first) == ids.end())
                return "an unknown actor holds a balance";
            if (!(value == 0) && token_index(key.second) < 0) return "a balance in an unknown token";
        }
        return {};
    }

    Folder m_folder;
    QuietNetwork m_network;
    std::vector<Actor<KeyPrivate>> m_actors;
    std::vector<Actor<KeyPrivate>> m_impostors;
    std::vector<ActorId> m_tokens;
    std::unique_ptr<Dag> m_dag;
    Model m_model;
    std::vector<Transaction> m_admitted;
    std::uint64_t m_now = kStart;
    int m_check_every;
    std::size_t m_intake_group;
    bool m_background;
    Roads m_roads;
};

} // namespace ledger_model
