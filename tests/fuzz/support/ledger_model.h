#pragma once

// A reference model of the ledger's value rules, written with plain maps and
// sharing no code with the node, and a generator of transaction sequences
// from honest and hostile actors. Each step goes to a real Dag (in a folder
// of its own) and to the model; after each one the verdicts must agree, the
// stored top and folded section must agree, no balance may be negative and,
// for every token, the balances must add up to the supply the model derived
// from the admitted issuance. The unit test drives it from seeded engines,
// the fuzz target from its input bytes.

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <QByteArray>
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
    Folder() {
        std::error_code ec;
        m_previous = std::filesystem::current_path(ec);
        std::filesystem::path base = std::filesystem::temp_directory_path(ec);
        if (std::filesystem::is_directory("/dev/shm", ec)) base = "/dev/shm";
        std::string pattern = (base / "mirelk-ledger-XXXXXX").string();
        if (::mkdtemp(pattern.data())) m_path = pattern;
        std::filesystem::current_path(m_path, ec);
        OstrelSettings settings;
        settings.dag_mode = DagMode::Full;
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
    long long amount = 1;
    long long section = 0;
    std::uint64_t time = 0;
    Dag::Origin origin = Dag::Origin::Message;
    bool sound = true;  // false: forged, re-spelled or replayed
};

// The ledger as the value rules describe it.
class Model {
public:
    long long balance(int actor, int token) const {
        const auto it = m_balance.find({actor, token});
        return it == m_balance.end() ? 0 : it->second;
    }
    long long supply(int token) const {
        const auto it = m_supply.find(token);
        return it == m_supply.end() ? 0 : it->second;
    }
    int top() const { return m_top; }
    int folded() const { return m_folded; }
    bool founded(int token) const { return m_ruler.contains(token); }
    std::optional<int> ruler(int token) const {
        const auto it = m_ruler.find(token);
        return it == m_ruler.end() ? std::nullopt : std::optional<int>(it->second);
    }

    bool admits(const Intent& i, std::uint64_t now) const {
        using T = TransactionType;
        if (i.type == T::Reward && i.origin != Dag::Origin::RewardFlow) return false;
        if (!i.sound) return false;
        if (i.time > now + 600000) return false;
        if (i.type == T::Genesis) return i.section == 0 && i.amount == 0 && !m_genesis && i.sender == Network;
        const bool folded = m_folded >= 0 && i.section <= m_folded;
        if (i.type == T::Balance) {
            // Only the network's id signs it, into section 1 unless folded.
            if (i.section != 1 || i.sender != Network || folded) return false;
        } else if (std::llabs(m_top - i.section) > 15 || folded) {
            return false;
        }
        if (i.amount <= 0 || i.sender == Stranger) return false;
        if (i.type == T::Burn) return i.receiver == None && spendable(i, i.token) >= i.amount;
        if (i.receiver == None || i.receiver == Stranger) return false;
        if (i.type == T::Minting) return i.sender == Network && i.token == 0 && i.receiver != i.sender;
        const bool self = i.type == T::Reward || i.type == T::Conversion;
        if (self != (i.sender == i.receiver)) return false;
        switch (i.type) {
        case T::Reward: return i.token == 0 && i.amount <= 2 && !reward_too_soon(i, now);
        case T::InitContract: return i.token != 0 && !founded(i.token) && i.amount < 1000000000000LL;
        case T::Conversion:
            return i.from_token >= 0 && i.from_token != i.token && i.token != 0 && ruler(i.token) == i.sender &&
                   spendable(i, i.from_token) >= i.amount;
        default: return spendable(i, i.token) >= i.amount;
        }
    }

    void apply(const Intent& i, std::uint64_t now) {
        using T = TransactionType;
        Entry entry{i.section, i.time, {}};
        const auto move = [this, &entry](int actor, int token, long long by) {
            m_balance[{actor, token}] += by;
            entry.changes.emplace_back(std::make_pair(actor, token), by);
        };
        switch (i.type) {
        case T::Genesis: m_genesis = true; break;
        case T::Minting:
        case T::Reward:
            move(i.type == T::Minting ? i.receiver : i.sender, 0, i.amount);
            m_supply[0] += i.amount;
            break;
        case T::InitContract:
            move(i.sender, i.token, i.amount);
            m_supply[i.token] += i.amount;
            m_ruler[i.token] = i.sender;
            break;
        case T::Conversion:
            move(i.sender, i.from_token, -i.amount);
            move(i.sender, i.token, i.amount);
            m_supply[i.from_token] -= i.amount;
            m_supply[i.token] += i.amount;
            break;
        case T::Burn:
            move(i.sender, i.token, -i.amount);
            m_supply[i.token] -= i.amount;
            break;
        default:
            move(i.sender, i.token, -i.amount);
            move(i.receiver, i.token, i.amount);
            break;
        }
        m_entries.emplace(std::make_pair(i.section, i.time), std::move(entry));
        if (i.type == T::Reward) {
            m_rewards[i.sender].emplace_back(i.section, i.time);
            m_reward_receipt[i.sender] = now;
        }
        if (i.section > m_top) m_top = static_cast<int>(i.section);
        // The folded section trails the top by 15 to 34 and moves in steps of
        // 20 or more, to multiples of 20.
        if (m_top >= 15) {
            const int safe = (m_top - 15) / 20 * 20;
            if (m_folded == -1 || (safe > m_folded && safe - m_folded >= 15)) m_folded = safe;
        }
    }

private:
    // One admitted transaction's changes, kept in the ledger's order
    // (section, then time).
    struct Entry {
        long long section;
        std::uint64_t time;
        std::vector<std::pair<std::pair<int, int>, long long>> changes;
    };

    // What the sender may spend at the intent's place: the lowest balance
    // from there on, so that no later point of the ledger goes below zero.
    long long spendable(const Intent& i, int token) const {
        const std::pair<int, int> key{i.sender, token};
        const std::pair<long long, std::uint64_t> place{i.section, i.time};
        long long running = 0;
        std::optional<long long> lowest;
        for (const auto& [at, entry] : m_entries) {
            if (!lowest && !(at < place)) lowest = running;
            for (const auto& [changed, by] : entry.changes)
                if (changed == key) running += by;
            if (lowest && running < *lowest) lowest = running;
        }
        return lowest ? std::min(*lowest, running) : running;
    }

    bool reward_too_soon(const Intent& i, std::uint64_t now) const {
        if (const auto receipt = m_reward_receipt.find(i.sender);
            receipt != m_reward_receipt.end() && now - receipt->second < 50000)
            return true;
        const auto held = m_rewards.find(i.sender);
        if (held == m_rewards.end()) return false;
        // Over the whole chain: one per section, each at least 50 s of its
        // own time after every one below it and before every one above.
        for (const auto& [section, time] : held->second) {
            if (section == i.section) return true;
            if (section < i.section && i.time < time + 50000) return true;
            if (section > i.section && time < i.time + 50000) return true;
        }
        return false;
    }

    std::map<std::pair<int, int>, long long> m_balance;
    std::multimap<std::pair<long long, std::uint64_t>, Entry> m_entries;
    std::map<int, long long> m_supply;
    std::map<int, int> m_ruler;
    std::map<int, std::vector<std::pair<long long, std::uint64_t>>> m_rewards;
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

// Feeds a sequence drawn from `choices` to a fresh Dag and to the model.
class Runner {
public:
    // Balances are compared every `check_every` steps and at the end; the
    // Dag holds accepted transactions for groups of `intake_group`, written
    // by its writer thread beside the intake when `background`.
    explicit Runner(int check_every = 1, std::size_t intake_group = 1, bool background = false)
        : m_check_every(check_every) {
        Cryptography::Seed seed{};
        seed.fill(0x5a);
        for (int a = 0; a < kActors; ++a) {
            Actor<KeyPrivate> actor;
            actor.generate_from_seed(seed, a, ActorType::User);
            m_actors.push_back(actor);
            if (a != Stranger) m_network.know(actor);
        }
        for (int t = 1; t < kTokens; ++t) {
            std::string id(40, '0');
            id[38] = 'e';
            id[39] = static_cast<char>('0' + t);
            m_tokens.emplace_back(id);
        }
        m_dag = std::make_unique<Dag>(nullptr);
        m_dag->set_network(&m_network);
        m_dag->set_minting_authority(m_actors[Network].id_);
        m_dag->set_clock([this] { return m_now; });
        m_dag->set_intake_group(intake_group);
        m_dag->set_background_write(background);
        m_dag->process_cached(false);
    }
    ~Runner() {
        m_dag->wait_jobs();
        m_dag.reset();
    }
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    Dag& dag() { return *m_dag; }
    const std::filesystem::path& folder() const { return m_folder.path(); }

    Outcome run(Choices& choices, int steps) {
        Outcome outcome;
        feed(found(), outcome);
        for (int step = 0; step < steps && outcome.failure.empty() && !choices.exhausted(); ++step) {
            m_now += kTick;
            if (choices.chance(3)) {
                hostile_sync(choices, outcome);
            } else {
                feed(draw(choices), outcome);
            }
            if (outcome.failure.empty() && (step % m_check_every == 0)) check_balances(outcome);
        }
        if (outcome.failure.empty()) check_balances(outcome);
        return outcome;
    }

private:
    ActorId token_id(int token) const {
        return token == 0 ? ActorId(std::string(chain::kNativeCoinTokenId)) : m_tokens[static_cast<std::size_t>(token - 1)];
    }
    ActorId actor_id(int who) const { return who == None ? ActorId() : m_actors[static_cast<std::size_t>(who)].id_; }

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

    Transaction build(const Intent& i) const {
        Transaction t;
        t.set_type(i.type);
        t.set_sender(actor_id(i.sender));
        t.set_receiver(actor_id(i.receiver));
        t.set_token(token_id(i.token));
        t.set_amount(BigNumberFloat(std::to_string(i.amount), NumeralBase::Decimal));
        t.set_timestamp(i.time);
        if (i.from_token >= 0) t.set_meta(token_id(i.from_token).text());
        BigNumber n;
        n = i.section;
        t.set_section(n);
        t.sign(m_actors[static_cast<std::size_t>(i.sender)]);
        return t;
    }

    int user(Choices& c) const { return FirstUser + static_cast<int>(c.below(kUsers)); }
    int other_user(Choices& c, int not_this) const {
        const int u = FirstUser + static_cast<int>(c.below(kUsers - 1));
        return u >= not_this ? u + 1 : u;
    }
    long long amount_for(Choices& c, int actor, int token) const {
        const long long held = m_model.balance(actor, token);
        if (held > 0 && c.chance(85)) return 1 + static_cast<long long>(c.below(static_cast<std::uint32_t>(std::min(held, 100000LL))));
        return 1 + static_cast<long long>(c.below(1000));
    }
    long long honest_section(Choices& c) const { return m_model.top() + static_cast<long long>(c.below(2)); }

    // One intent of any type, from an honest or a hostile actor.
    Intent draw(Choices& c) {
        using T = TransactionType;
        Intent i;
        i.time = m_now;
        i.section = honest_section(c);
        i.sender = user(c);
        switch (c.below(20)) {
        case 0:
        case 1:
            i.kind = "minting";
            i.type = T::Minting;
            i.sender = Network;
            i.receiver = user(c);
            i.amount = 1 + static_cast<long long>(c.below(500));
            break;
        case 2:
        case 3:
            i.kind = "reward";
            i.type = T::Reward;
            i.receiver = i.sender;
            i.amount = 1 + static_cast<long long>(c.below(2));
            i.origin = Dag::Origin::RewardFlow;
            if (c.chance(20)) {
                i.kind = "back-dated reward";
                i.time = m_now - c.below(200000);
            }
            break;
        case 4:
            i.kind = "hostile reward";
            i.type = T::Reward;
            i.receiver = i.sender;
            i.origin = c.chance(50) ? Dag::Origin::Message : Dag::Origin::RewardFlow;
            i.amount = c.chance(50) ? 3 : 1;
            i.token = static_cast<int>(c.below(kTokens));
            break;
        case 5:
            i.kind = "token issue";
            i.type = T::InitContract;
            i.receiver = other_user(c, i.sender);
            i.token = static_cast<int>(c.below(kTokens)); // the native coin too
            i.amount = c.chance(90) ? 1 + static_cast<long long>(c.below(1000000)) : 1000000000000LL;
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
            i.amount = i.type == T::Genesis ? 0 : 1 + static_cast<long long>(c.below(1000));
            break;
        case 10:
            i.kind = "far or folded section";
            i.type = T::Regular;
            i.receiver = other_user(c, i.sender);
            i.amount = amount_for(c, i.sender, 0);
            i.section = c.chance(50) ? m_model.top() + 16 + static_cast<long long>(c.below(5))
                                     : std::max(0, m_model.folded() - static_cast<int>(c.below(20)));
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
            i.amount = 1;
            break;
        default:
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
        const bool expected = m_model.admits(intent, m_now);
        const bool admitted = static_cast<bool>(m_dag->network_transaction(t, intent.origin));
        outcome.records.push_back(Record{intent.kind, t.hash(), admitted});
        if (admitted != expected) {
            outcome.failure = std::string("verdict differs on ") + intent.kind + ": the ledger " +
                              (admitted ? "admitted " : "refused ") + struct_to_text(t);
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
        switch (c.below(5)) {
        case 0:
            if (m_admitted.empty()) break;
            i.kind = "replay";
            t = m_admitted[c.below(static_cast<std::uint32_t>(m_admitted.size()))];
            i.origin = t.type() == TransactionType::Reward ? Dag::Origin::RewardFlow : Dag::Origin::Message;
            i.sound = false;
            break;
        case 1:
            i.kind = "re-spelled under the signed hash";
            t.set_amount(BigNumberFloat(std::to_string(i.amount + 1 + c.below(1000)), NumeralBase::Decimal));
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
            i.amount = 2;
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
            const std::string packed = MessagePack::serialize(sync);
            const QByteArray compressed =
                qCompress(reinterpret_cast<const uchar*>(packed.data()), static_cast<qsizetype>(packed.size()));
            m_dag->network_file_sections(std::string(compressed.constData(), static_cast<std::size_t>(compressed.size())),
                                         from);
            outcome.records.push_back(Record{"unasked section files", "", false});
        }
        m_dag->wait_jobs();
        check_state(outcome);
    }

    void check_state(Outcome& outcome) {
        if (!outcome.failure.empty()) return;
        const std::string top = m_dag->current_section().to_string(NumeralBase::Decimal);
        // The mark the proofs count as folded: a writer thread folds later.
        const std::string folded = m_dag->cache().folded_mark().to_string(NumeralBase::Decimal);
        if (top != std::to_string(m_model.top()) || folded != std::to_string(m_model.folded()))
            outcome.failure = "top " + top + " / folded " + folded + ", the model has " + std::to_string(m_model.top()) +
                              " / " + std::to_string(m_model.folded());
    }

    void check_balances(Outcome& outcome) {
        std::vector<ActorId> ids;
        for (int a = 0; a < kActors; ++a) ids.push_back(actor_id(a));
        const BalanceMap real = m_dag->calculate_balances(ids, std::nullopt);
        std::map<int, BigNumberFloat> sums;
        for (int a = 0; a < kActors; ++a) {
            for (int t = 0; t < kTokens; ++t) {
                const auto it = real.find({actor_id(a), token_id(t)});
                const BigNumberFloat value = it == real.end() ? BigNumberFloat(0) : it->second;
                if (value < 0) {
                    outcome.failure = fmt::format("a negative balance: {} of token {} for actor {}", value, t, a);
                    return;
                }
                const BigNumberFloat expected(std::to_string(m_model.balance(a, t)), NumeralBase::Decimal);
                if (!(value == expected)) {
                    outcome.failure =
                        fmt::format("actor {} holds {} of token {}, the model {}", a, value, t, m_model.balance(a, t));
                    return;
                }
                sums[t] += value;
            }
        }
        for (int t = 0; t < kTokens; ++t) {
            const BigNumberFloat supply(std::to_string(m_model.supply(t)), NumeralBase::Decimal);
            if (!(sums[t] == supply)) {
                outcome.failure = fmt::format("token {}: balances add up to {}, the supply is {}", t, sums[t], supply);
                return;
            }
        }
        // Nothing outside the known actors holds anything.
        for (const auto& [key, value] : real)
            if (!(value == 0) && std::find(ids.begin(), ids.end(), key.first) == ids.end())
                outcome.failure = "an unknown actor holds a balance";
    }

    Folder m_folder;
    QuietNetwork m_network;
    std::vector<Actor<KeyPrivate>> m_actors;
    std::vector<ActorId> m_tokens;
    std::unique_ptr<Dag> m_dag;
    Model m_model;
    std::vector<Transaction> m_admitted;
    std::uint64_t m_now = kStart;
    int m_check_every;
};

} // namespace ledger_model
