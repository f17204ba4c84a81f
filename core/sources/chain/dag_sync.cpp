// The Dag's side of keeping in step with the network: the sync and check
// cycles driven by the peers' last infos and the Dag timer, the control
// search that finds where two DAGs part, the download of section files in
// batches, light packages of balances, and the answers this node gives
// peers from its own sections.

#include "chain/dag.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <set>
#include <unordered_set>
#include <vector>
#include <system_error>

#include <fmt/format.h>

#include <QByteArray>
#include <QTimer>

#include "chain/chain_constants.h"
#include "chain/dag_events.h"
#include "chain/dag_network.h"
#include "network/message_body.h"
#include "utils/file_io.h"
#include "utils/fs_path.h"
#include "utils/json_convert.h"
#include "utils/logs_manager.h"
#include "utils/message_pack.h"
#include "utils/thread_pool_boost.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kDagPoolThreads = 8;
constexpr std::size_t kChainPoolThreads = 4;

BigNumber number(long long value) {
    BigNumber n;
    n = value;
    return n;
}

std::string hex(const BigNumber& n) { return n.to_string(NumeralBase::Hexadecimal); }
std::string decimal(const BigNumber& n) { return n.to_string(NumeralBase::Decimal); }

std::uint64_t now_ms() {
    using namespace std::chrono;
    return static_cast<std::uint64_t>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

const BigNumber& min_of(const BigNumber& a, const BigNumber& b) { return b < a ? b : a; }
const BigNumber& max_of(const BigNumber& a, const BigNumber& b) { return a < b ? b : a; }

// A copy of the responder whose message starts a new exchange.
Responder fresh(const Responder& responder) {
    Responder copy = responder;
    copy.message_id = generate_message_id();
    return copy;
}

// qCompress form of the packed record, as one msgpack text.
std::string compressed_text(const std::string& packed) {
    const QByteArray compressed =
        qCompress(reinterpret_cast<const uchar*>(packed.data()), static_cast<qsizetype>(packed.size()));
    return MessagePack::serialize(std::string(compressed.constData(), static_cast<std::size_t>(compressed.size())));
}

// The record packed inside a section response, or nothing.
std::optional<std::string> uncompressed(const std::string& payload) {
    if (payload.size() < 4) return std::nullopt;
    const QByteArray plain = qUncompress(reinterpret_cast<const uchar*>(payload.data()),
                                         static_cast<qsizetype>(payload.size()));
    if (plain.isEmpty()) return std::nullopt;
    return std::string(plain.constData(), static_cast<std::size_t>(plain.size()));
}

} // namespace

// ===========================================================================
// Plumbing.

std::string Dag::send(const std::string& packed, MessageType type, SendMode mode, MessageStatus status,
                      const Responder& responder) {
    return network_ ? network_->send_packed(packed, type, mode, status, responder) : std::string();
}

void Dag::post_job(const std::shared_ptr<ThreadPoolBoost>& pool, std::function<void()> task) {
    if (!jobs_.begin()) return;
    // The token ends the job's count whether the pool runs the job or drops
    // it (a stopped pool drops what is posted to it, and lets it go with
    // the pool).
    auto token = std::shared_ptr<void>(nullptr, [this](void*) { jobs_.end(); });
    pool->post([this, token = std::move(token), task = std::move(task)] {
        try {
            task();
        } catch (const std::exception& e) {
            LOG_MESSAGE(LogLevel::Critical, "[Dag] Synchronisation job failed: {}", e.what());
        }
    });
}

void Dag::wait_jobs() {
    // A job a stopped pool dropped ends only as that pool goes: the wait is
    // bounded for a pool someone still holds.
    (void)jobs_.wait_for(std::chrono::seconds(30));
}

void Dag::set_current_section(const BigNumber& section) {
    std::lock_guard lock(state_mutex_);
    current_section_ = section;
}

void Dag::forget_recent_from(const BigNumber& n) {
    MemoryLock lock(*this);
    for (auto it = recent_.lower_bound(n); it != recent_.end();) it = drop_recent(it);
}

bool Dag::ready_as_founder() {
    if (!events().founding_node()) return false;
    if (status() != DagStatus::Ready) {
        LOG_MESSAGE(LogLevel::None, "[Dag] This node signed section 0: its sections need no catching up");
        sync_phase_ = 0;
        check_phase_ = 0;
        process_cached(false);
    }
    return true;
}

bool Dag::heard(const Responder& responder, const char* what) const {
    if (responder.luminance > 1) return true;
    // A joiner's first node is itself a joiner more often than not, and its
    // luminance grows only with its broadcasts: its own answers (made by it,
    // on the connection this node dialled) are what the joiner waits for.
    if (network_) {
        const ActorId first = network_->first_node_actor();
        if (!first.is_empty() && responder.init_sender == first && !responder.ip.empty() &&
            responder.ip == network_->first_node_address())
            return true;
    }
    LOG_MESSAGE(LogLevel::Warning, "[Dag] Dropped {} from {} via {}: luminance {} is at most 1 and it is not the first node",
                what, responder.init_sender, responder.ip, responder.luminance);
    return false;
}

bool Dag::received_transaction_sound(const Transaction& transaction, const BigNumber& section) {
    if (!(transaction.section() == section)) return false;
    // The hash it carries, not one recomputed into it.
    if (transaction.calculate_hash() != transaction.hash()) return false;
    return transaction.verify(actor_requesting(transaction.sender()));
}

bool Dag::judge_received_section(const BigNumber& n, const std::set<Transaction>& transactions,
                                 bool signatures_checked, std::optional<StagedSection>& staged) {
    staged.reset();
    if (n < 0) return false;
    // What this node holds of the section already stays; the others are
    // judged one by one in the order the section keeps them (section 0's
    // Genesis first), each against the ones admitted before it.
    const auto stored = section(n);
    std::set<Transaction> admitted = stored ? stored->transactions : std::set<Transaction>();
    std::unordered_set<std::string> held;
    for (const Transaction& t : admitted) held.insert(t.hash());
    // Each transaction names the transactions of the section below as its
    // sender held them; one naming a transaction this node does not hold
    // there comes from a section below that was cut or forged.
    const std::shared_ptr<const RecentSection> below = n > 0 ? recent_section(n - 1) : nullptr;
    // Section 0 takes other transactions beside its Genesis, some timed
    // before it (a reward request names its own time): the Genesis founds
    // the chain and names the network they are judged against, so it is
    // judged first, whatever its place in the section.
    std::vector<const Transaction*> order;
    order.reserve(transactions.size());
    for (const Transaction& t : transactions)
        if (n == 0 && t.type() == TransactionType::Genesis) order.push_back(&t);
    for (const Transaction& t : transactions)
        if (!(n == 0 && t.type() == TransactionType::Genesis)) order.push_back(&t);
    bool added = false;
    for (const Transaction* each : order) {
        const Transaction& t = *each;
        if (!(t.section() == n)) return false;
        if (held.contains(t.hash())) continue;
        for (const std::string& link : t.prev_hashs()) {
            if (!below || !below->hashes.contains(link)) {
                LOG_MESSAGE(LogLevel::Warning,
                            "[Dag] Received section {}: transaction {} names {}, which section {} does not hold", n,
                            t.hash(), link, n - 1);
                return false;
            }
        }
        // A signature checked on arrival is not checked again.
        const TransactionProveError error =
            prove(t, admitted, signatures_checked ? std::optional<bool>(true) : std::nullopt);
        if (error != TransactionProveError::NoError) {
            LOG_MESSAGE(LogLevel::Warning, "[Dag] Received section {}: transaction {} refused: {}", n, t.hash(), error);
            return false;
        }
        admitted.insert(t);
        held.insert(t.hash());
        added = true;
        // The genesis names the network for the sections above it.
        if (t.type() == TransactionType::Genesis && n == 0 && network_id().is_empty()) set_network_id(t.sender());
    }
    if (added) staged = StagedSection{Section{n, std::move(admitted), std::nullopt}, stored.has_value()};
    return true;
}

std::size_t Dag::admit_received_sections(const std::vector<ReceivedSection>& sections, bool lower_first_saved) {
    // Received sections are judged against the files and written over them:
    // what intake holds goes there first.
    flush_intake();
    std::size_t stored = 0;
    while (stored < sections.size()) {
        const std::size_t end = std::min(sections.size(), stored + kReceivedWriteGroup);
        std::size_t done = end;
        bool stop = false;
        {
            auto folding = cache_.lock();
            std::lock_guard write(write_mutex_);
            BigNumber top_before;
            BigNumber first_before;
            {
                std::lock_guard lock(state_mutex_);
                top_before = current_section_;
                first_before = first_saved_section_;
            }
            const auto note_first_saved = [&](const BigNumber& n) {
                if (lower_first_saved) {
                    std::lock_guard lock(state_mutex_);
                    if (first_saved_section_ == -1 || n < first_saved_section_) first_saved_section_ = n;
                }
                apply_first_saved_rule(n);
            };
            // The sections of the group are judged one after the other, each
            // against those staged below it, which the proofs read from memory.
            std::vector<StagedSection> group;
            std::vector<std::size_t> position; // of each staged one in `sections`
            BigNumber held_top = top_before;   // the highest section held once the group is written
            for (std::size_t i = stored; i < end; ++i) {
                const ReceivedSection& received = sections[i];
                // Judged as the top: the section distance counts from the section below.
                if (current_section() < received.number - 1) set_current_section(received.number - 1);
                std::optional<StagedSection> staged;
                if (!judge_received_section(received.number, received.transactions, received.signatures_checked, staged)) {
                    done = i;
                    stop = true;
                    break;
                }
                held_top = max_of(held_top, received.number);
                if (!staged) {
                    note_first_saved(received.number);
                    continue;
                }
                auto entry = RecentSection::of(staged->section);
                raise_current_section(received.number);
                remember_section(received.number, std::move(entry));
                note_first_saved(received.number);
                group.push_back(std::move(*staged));
                position.push_back(i);
            }
            // A refused section leaves the top at what is held below it.
            if (stop) set_current_section(held_top);
            std::size_t written = write_received_group(group);
            // The range file commits the group: only then may the cache fold it.
            if (written > 0 && !update_range()) {
                LOG_MESSAGE(LogLevel::Warning, "[Dag] Received sections: the range file was not written");
                settle_received_group(group, written, false);
                written = 0;
            }
            settle_received_group(group, written, true);
            if (written < group.size()) {
                done = position[written];
                stop = true;
                LOG_MESSAGE(LogLevel::Warning, "[Dag] Received section {} was not written, nor any above it",
                            group[written].section.number);
            }
            if (stop) {
                // Nothing from the first section not stored on is held or
                // counted: the top and the first saved section go back to
                // what is stored.
                forget_recent_from(done < sections.size() ? sections[done].number : number(0));
                BigNumber top = top_before;
                for (std::size_t k = stored; k < done; ++k) top = max_of(top, sections[k].number);
                {
                    std::lock_guard lock(state_mutex_);
                    current_section_ = top;
                    first_saved_section_ = first_before;
                }
                for (std::size_t k = stored; k < done; ++k) note_first_saved(sections[k].number);
            }
            for (std::size_t k = 0; k < written; ++k)
                if (group[k].section.number == 0) note_genesis(group[k].section);
        }
        // The cache moves after the group is on disk and in the range file.
        if (done > stored) cache_.check_and_update_cache(current_section());
        stored = done;
        if (stop) break;
    }
    return stored;
}

std::optional<Dag::AwaitedAnswer> Dag::awaited_answer(const std::optional<AwaitedAnswer>& awaited,
                                                       const Responder& responder) {
    // A request is sent and recorded under the cycle's lock: an answer that
    // comes back before its request is recorded is judged once it is.
    std::lock_guard cycle(sync_mutex_);
    std::lock_guard lock(state_mutex_);
    if (!awaited || awaited->message_id.empty() || responder.message_id != awaited->message_id ||
        !(responder.init_sender == awaited->peer)) {
        LOG_MESSAGE(LogLevel::Warning, "[Dag] Dropped an answer this node did not ask for, from {}",
                    responder.init_sender);
        return std::nullopt;
    }
    return awaited;
}

// ===========================================================================
// Cycles.

void Dag::start_sync_check() {
    std::lock_guard cycle(sync_mutex_);
    if (ready_as_founder()) return;
    if (status() != DagStatus::Ready) {
        request_sync();
        return;
    }
    {
        std::lock_guard lock(state_mutex_);
        last_infos_.clear();
        last_info_senders_.clear();
    }
    check_phase_ = 1;
    if (network_) network_->request_sync_last_info();
    LOG_MESSAGE(LogLevel::None, "BC 9 start_check");
}

void Dag::network_sync_last_info(const DagLastInfo& info, const Responder& responder) {
    if (!heard(responder, "a last info answer")) return;
    std::lock_guard cycle(sync_mutex_);
    if (sync_phase_ != 1 && check_phase_ != 1) {
        LOG_MESSAGE(LogLevel::Warning, "[Dag] Sync responce: not last info status");
        return;
    }
    if (info.status != DagStatus::Ready) {
        LOG_MESSAGE(LogLevel::Warning, "[Dag] Sync responce: last info not ready");
        return;
    }
    const std::string key = responder.receiver_identifiers.empty() ? std::string()
                                                                   : *responder.receiver_identifiers.begin();
    {
        std::lock_guard lock(state_mutex_);
        if (last_infos_.try_emplace(key, info).second) last_info_senders_.insert_or_assign(key, responder.init_sender);
    }
    if (sync_phase_ == 1) {
        sync_phase_ = 2;
        check_phase_ = 0;
        LOG_MESSAGE(LogLevel::None, "BC 6 sync status");
        sync();
    } else if (check_phase_ == 1) {
        check_phase_ = 2;
        LOG_MESSAGE(LogLevel::None, "BC 7 check status");
        sync();
    }
}

void Dag::sync() {
    events().dag_timer_stop();
    const BigNumber current = current_section();
    const std::optional<Section> cur = current < 0 ? std::nullopt : section(current);
    auto lc = last_control(number(-1), false);
    std::vector<std::pair<std::string, DagLastInfo>> infos;
    {
        std::lock_guard lock(state_mutex_);
        infos.assign(last_infos_.begin(), last_infos_.end());
    }

    bool need = false;
    bool any_data = false;
    if (cur) {
        for (const auto& [id, info] : infos) {
            if (info.last_section > cur->number) {
                need = true;
                break;
            }
            if (!lc) {
                events().dag_control_started();
                check_controls(true, 1);
                lc = last_control(number(-1), false);
                if (!lc) {
                    need = true;
                    break;
                }
            }
            LOG_MESSAGE(LogLevel::None, "____ {} {} {} {}", lc->section_id, info.control_section, lc->control,
                        info.control_hash);
            LOG_MESSAGE(LogLevel::None, "____ {} {} {} {}", decimal(lc->section_id), decimal(info.control_section),
                        lc->control, info.control_hash);
            if (lc->section_id < info.control_section && info.control_section <= current) {
                need = true;
                break;
            }
            if (lc->section_id == info.control_section && lc->control != info.control_hash) {
                need = true;
                break;
            }
        }
    } else {
        any_data = std::any_of(infos.begin(), infos.end(), [](const auto& entry) { return entry.second.last_section >= 0; });
        if (any_data && mode() == DagMode::Full) need = true;
    }

    if (!need && mode() == DagMode::Full && (cur || !any_data)) {
        sync_phase_ = 0;
        check_phase_ = 0;
        process_cached(false);
        LOG_MESSAGE(LogLevel::None, "BC 4");
        return;
    }

    const std::pair<std::string, DagLastInfo>* chosen = nullptr;
    for (const auto& entry : infos) {
        if (entry.second.last_section < 0) continue;
        if (!chosen || chosen->second.last_section < entry.second.last_section) chosen = &entry;
    }
    if (!chosen) {
        LOG_MESSAGE(LogLevel::None, "BC 3");
        sync_phase_ = 0;
        check_phase_ = 0;
        process_cached(false);
        return;
    }

    if (sync_phase_ != 2) {
        request_sync();
        LOG_MESSAGE(LogLevel::None, "BC 1");
        return;
    }

    LOG_MESSAGE(LogLevel::None, "BC 2");
    Responder peer;
    if (!chosen->first.empty()) peer.receiver_identifiers.insert(chosen->first);
    {
        std::lock_guard lock(state_mutex_);
        const auto sender = last_info_senders_.find(chosen->first);
        sync_peer_ = sender != last_info_senders_.end() ? sender->second : ActorId();
    }
    const BigNumber from = cur ? cur->number + 1 : number(0);
    BigNumber target;
    {
        std::lock_guard lock(state_mutex_);
        network_section_ = chosen->second.last_section;
        target = network_section_;
    }

    if (need && mode() == DagMode::Full) {
        if (!lc) lc = last_control(current, true);
        if (!lc && !(current == -1)) {
            // Controls are this node's own, made once a download completes:
            // one cut short (a crash, a kill) leaves sections without any.
            // They are made from the sections held, and the search starts
            // from the last of them.
            check_controls(true, 1);
            lc = last_control(current, true);
            if (!lc) {
                LOG_MESSAGE(LogLevel::Critical, "[Dag] Sync fatal error");
                return;
            }
        }
        if (lc && !(current == -1)) {
            control_search(lc->section_id, peer);
            return;
        }
    }

    if (!cur || current < target) {
        LOG_MESSAGE(LogLevel::None, "[Dag] sync_last_index: 0x{} / {} sections", hex(target), decimal(target));
        if (mode() == DagMode::Full) {
            request_file_sections(current, min_of(current + kDownloadBatch, target), peer);
        } else {
            send_light_data_request(peer);
        }
        check_phase_ = 0;
        events().dag_sync_start(from, target);
        events().dag_timer_start(30000);
        LOG_MESSAGE(LogLevel::None, "syncStart, timer 30 secs");
        return;
    }

    LOG_MESSAGE(LogLevel::None, "[Dag] Not need sync");
    status_ = DagStatus::Ready;
    events().dag_status(DagStatus::Ready);
    events().dag_timer_stop();
    sync_phase_ = 0;
    check_phase_ = 0;
}

void Dag::timer_tick() {
    std::lock_guard cycle(sync_mutex_);
    LOG_MESSAGE(LogLevel::None, "[Dag] Timer tick");
    if (control_search_running_) {
        const std::uint64_t started = control_search_started_;
        const std::uint64_t elapsed = started == 0 ? kControlSearchLimitMs : now_ms() - started;
        if (started != 0 && elapsed < kControlSearchLimitMs) {
            LOG_MESSAGE(LogLevel::None, "[Dag] Timer tick while control search runs, {} ms elapsed", elapsed);
            events().dag_timer_start(static_cast<int>(kControlSearchLimitMs - elapsed));
            return;
        }
        LOG_MESSAGE(LogLevel::None, "[Dag] Timer tick clears a stuck control search");
        control_search_running_ = false;
        control_search_started_ = 0;
        events().dag_timer_stop();
        events().dag_search_control_ended();
    }
    if (timer_) timer_->stop();
    status_ = DagStatus::Timered;
    events().dag_status(DagStatus::Timered);
    sync_phase_ = 0;
    request_sync();
}

void Dag::send_light_data_request(const Responder& responder) {
    std::lock_guard cycle(sync_mutex_);
    const std::string id = send(MessagePack::serialize(true), MessageType::DagLightData, SendMode::Focused,
                                MessageStatus::Request, fresh(responder));
    {
        std::lock_guard lock(state_mutex_);
        awaited_light_ = AwaitedAnswer{id, sync_peer_, number(-1), number(-1), {}};
    }
    sync_requested_ = true;
}

// ===========================================================================
// Control search.

void Dag::control_search(const BigNumber& from, const Responder& responder) {
    std::lock_guard cycle(sync_mutex_);
    if (control_search_running_) {
        const std::uint64_t started = control_search_started_;
        const std::uint64_t elapsed = started == 0 ? kControlSearchLimitMs : now_ms() - started;
        if (started != 0 && elapsed < kControlSearchLimitMs) {
            LOG_MESSAGE(LogLevel::None, "[Dag] Control search already in progress, {} ms elapsed", elapsed);
            return;
        }
        LOG_MESSAGE(LogLevel::None, "[Dag] Control search timed out after {} ms, restarting", elapsed);
        control_search_running_ = false;
        control_search_started_ = 0;
        events().dag_timer_stop();
        events().dag_search_control_ended();
    }
    const BigNumber current = current_section();
    const BigNumber top = align_down20(min_of(from, current));
    const BigNumber start = top < kControlSearchWindow ? number(0) : top - kControlSearchWindow;
    control_search_running_ = true;
    control_search_started_ = now_ms();
    events().dag_search_control_started();
    events().dag_sync_start(current, current);

    const Responder request = fresh(responder);
    const SendMode mode = !request.receiver_identifiers.empty() || !request.message_id.empty() ? SendMode::Focused
                                                                                               : SendMode::Neighbours;
    send(MessagePack::serialize(ControlRangeRequest{start, top}), MessageType::DagControlRangeRequest, mode,
         MessageStatus::Request, request);
    events().dag_timer_start(static_cast<int>(kControlSearchLimitMs));
}

void Dag::network_control_range_response(const DagControlRangeResponse& response, const Responder& responder) {
    std::lock_guard cycle(sync_mutex_);
    if (!(response.from % chain::kControlSectionSpacing == 0) || !(response.to % chain::kControlSectionSpacing == 0) ||
        response.to < response.from) {
        LOG_MESSAGE(LogLevel::None, "[Dag] network_request_control_section Can't read control from {} to {}",
                    response.from, response.to);
        stop_control_search();
        return;
    }
    if (!heard(responder, "a control answer")) return;

    BigNumber s = number(-1);
    bool first_bad = false;
    for (std::size_t i = 0; i < response.controls.size(); ++i) {
        const DagControl& theirs = response.controls[i];
        if (const auto ours = section_control(theirs.section_id)) {
            if (ours->control == theirs.control) continue;
            s = theirs.section_id;
            first_bad = i == 0;
            break;
        }
        if (i == 0) {
            first_bad = true;
            break;
        }
        s = theirs.section_id;
    }

    const BigNumber current = current_section();
    if (s == -1 && !first_bad) {
        if (network_section() <= current) {
            stop_control_search();
            process_cached(false);
            return;
        }
        s = current;
    }

    if (first_bad) {
        if (!(response.from > 0)) return;
        const BigNumber p = response.from < chain::kControlSectionSpacing ? number(0)
                                                                           : response.from - chain::kControlSectionSpacing;
        const BigNumber start = p < kControlSearchWindow ? number(0) : p - kControlSearchWindow;
        events().dag_control_progress(start);
        send(MessagePack::serialize(ControlRangeRequest{start, p}), MessageType::DagControlRangeRequest,
             SendMode::Neighbours, MessageStatus::Request, fresh(responder));
        control_search_started_ = now_ms();
        events().dag_timer_start(static_cast<int>(kControlSearchLimitMs));
        return;
    }

    LOG_MESSAGE(LogLevel::None, "[Dag] Direct request: requesting sections [{}, {}]", s, response.to);
    {
        std::lock_guard lock(state_mutex_);
        sync_peer_ = responder.init_sender;
    }
    const BigNumber p = max_of(number(0), s - 50);
    stop_control_search();
    clear_from(p);
    check_phase_ = 0;
    const BigNumber target = network_section();
    events().dag_sync_start(p, target);
    request_file_sections(p, min_of(s + kDownloadBatch, target), fresh(responder));
}

void Dag::network_interval_hash(const HashInterval& interval, const Responder& responder) {
    if (status() != DagStatus::Ready) {
        LOG_MESSAGE(LogLevel::None, "[Dag] Hash interval check: ignore {}", struct_to_string(interval));
        return;
    }
    if (!heard(responder, "an interval hash")) return;
    auto lc = last_control(interval.to, false);
    if (!lc) {
        LOG_MESSAGE(LogLevel::Warning, "[Dag] Hash interval check: no last control");
        check_controls(true, 1);
        lc = last_control(interval.to, false);
        if (!lc) return;
    }
    const BigNumber current = current_section();
    if (interval.to > current) {
        LOG_MESSAGE(LogLevel::None, "[Dag] Hash interval check: ignore #2");
    } else if (interval.to + 100 < current) {
        LOG_MESSAGE(LogLevel::None, "[Dag] Hash interval check: ignore #3");
    } else if (!(lc->section_id == interval.to)) {
        LOG_MESSAGE(LogLevel::None, "[Dag] Hash interval check: ignore #4");
    } else if (lc->control == interval.hash) {
        LOG_MESSAGE(LogLevel::None, "[Dag] Hash interval check: true. {}", struct_to_string(interval));
    } else {
        LOG_MESSAGE(LogLevel::None, "[Dag] Hash interval check: false. Hash interval: {}, last control: {}. Need sync",
                    struct_to_string(interval), lc);
    }
}

void Dag::clear_from(const BigNumber& from) {
    const BigNumber kept = max_of(number(0), from);
    // What intake holds for the sections that go, goes with them.
    drop_pending_from(kept);
    // The folded rows must not count a section that goes: the mark drops
    // below the first one cleared, and the rows with it in one commit, before
    // any file goes. Stored again later, those sections are counted once.
    const BigNumber mark = kept == 0 ? number(-1) : align_down20(kept - 1);
    {
        auto folding = cache_.lock();
        cache_.withdraw_promise_above(mark);
        if (mark < cache_.cached_section() &&
            !cache_.fold_back(mark, [this](const BigNumber& s) { return section(s); })) {
            LOG_MESSAGE(LogLevel::Critical, "[Dag] Clear from {}: the balance cache could not be moved back", kept);
            return;
        }
    }
    const BigNumber old = current_section();
    set_current_section(kept);
    update_range();
    LOG_MESSAGE(LogLevel::None, "[Dag] Clear from {}", kept);
    {
        std::unique_lock lock(sections_lock_);
        for (BigNumber q = old; q >= kept; --q) {
            if (const auto path = Utils::to_path(section_path(q))) {
                std::error_code ec;
                fs::remove(*path, ec);
            }
            if (q % chain::kSectionsPerFolder == 0) {
                std::error_code ec;
                fs::remove_all(section_folder(q), ec);
            }
        }
    }
    forget_recent_from(kept);
}

// ===========================================================================
// Requesting and serving sections.

std::string Dag::request_file_sections(const BigNumber& from, const BigNumber& to, const Responder& responder,
                                       const std::string& after) {
    if (mode() == DagMode::Light) {
        LOG_MESSAGE(LogLevel::None, "[Dag] Skip file sections request: light mode");
        return {};
    }
    const SectionRange range{from == -1 ? std::string("0") : hex(from), hex(to), std::string()};
    std::lock_guard cycle(sync_mutex_);
    const std::string id = send(MessagePack::serialize(range), MessageType::DagFileSections, SendMode::Focused,
                                MessageStatus::Request, fresh(responder));
    {
        std::lock_guard lock(state_mutex_);
        awaited_files_ = AwaitedAnswer{id, sync_peer_, from == -1 ? number(0) : from, to, after};
    }
    LOG_MESSAGE(LogLevel::None, "[Dag] Request file sections from {} to {}", range.first, range.last);
    return id;
}

void Dag::network_request_file_sections(const BigNumber& from, const BigNumber& requested_to,
                                        const Responder& responder) {
    // Only what is on disk is handed out.
    flush_intake();
    const BigNumber current = current_section();
    if (current < from) {
        LOG_MESSAGE(LogLevel::None, "[Dag] Send file sections error: {} < {}", current, from);
        return;
    }
    if (from < first_saved_section()) {
        LOG_MESSAGE(LogLevel::None, "[Dag] File sections: from {} < first_saved {}", from, first_saved_section());
        return;
    }
    if (requested_to < from) {
        LOG_MESSAGE(LogLevel::None, "[Dag] Send file sections error: {} < {}", requested_to, from);
        return;
    }
    // One answer carries a batch at most; the asker goes on after its end.
    const BigNumber to = min_of(requested_to, from + kDownloadBatch);
    post_job(ThreadPoolBoost::dag_pool(kDagPoolThreads), [this, from, to, responder] {
        FileSectionsSync sync;
        sync.range_end = to;
        for (BigNumber n = from; n <= to; ++n) {
            const auto path = Utils::to_path(section_path(n));
            if (!path || !Utils::path_exists(*path)) continue;
            const auto bytes = Utils::read_file(*path);
            if (!bytes) continue;
            sync.section_files.emplace_back(n, std::string(bytes->begin(), bytes->end()));
        }
        sync.sender_last = current_section();
        send(compressed_text(MessagePack::serialize(sync)), MessageType::DagFileSections, SendMode::Focused,
             MessageStatus::Response, responder);
    });
}

void Dag::network_request_sections(const BigNumber& from, const BigNumber& requested_to, const Responder& responder) {
    flush_intake();
    const BigNumber current = current_section();
    if (current < from) {
        LOG_MESSAGE(LogLevel::None, "[Dag] Send sections error: {} < {}", current, from);
        return;
    }
    if (from < first_saved_section()) return;
    if (requested_to < from) {
        LOG_MESSAGE(LogLevel::None, "[Dag] Send sections error: {} < {}", requested_to, from);
        return;
    }
    const BigNumber to = min_of(requested_to, from + kSectionsServeLimit);
    SectionSync sync;
    sync.range_end = to;
    for (BigNumber n = from; n <= to; ++n) {
        auto stored = section(n);
        if (!stored) continue;
        if (stored->control) sync.section_controls.push_back(DagControl{n, *stored->control});
        sync.section_transactions.insert(stored->transactions.begin(), stored->transactions.end());
    }
    send(compressed_text(MessagePack::serialize(sync)), MessageType::DagSections, SendMode::Focused,
         MessageStatus::Response, responder);
}

void Dag::network_request_light_data(const Responder& responder) {
    flush_intake();
    post_job(ThreadPoolBoost::dag_pool(kDagPoolThreads), [this, responder] {
        const auto started = std::chrono::steady_clock::now();
        const BigNumber current = current_section();
        if (cache_.cached_section() == -1 && current > 100) return;
        CachedBalances cached = cache_.read_cached_balances();
        const BigNumber c = cached.section;

        DagLightPackage package;
        package.light_balances = std::move(cached.balances);
        package.light_section = c;
        const auto take = [&](const BigNumber& n) {
            auto stored = section(n);
            if (!stored) return;
            if (stored->control) package.light_controls.emplace_back(n, *stored->control);
            package.light_transactions.insert(stored->transactions.begin(), stored->transactions.end());
        };
        take(number(0));
        for (BigNumber n = c; n <= current; ++n) {
            if (n < 0) continue;
            take(n);
        }
        if (const BigNumber back = c - chain::kControlSectionSpacing; back >= 0) {
            if (const auto control = section_control(back)) package.light_controls.emplace_back(back, control->control);
        }
        if (package.light_transactions.empty()) {
            LOG_MESSAGE(LogLevel::None, "[Dag] No transactions to send in light mode");
            return;
        }
        const std::size_t count = package.light_transactions.size();
        send(MessagePack::serialize(package), MessageType::DagLightData, SendMode::Focused, MessageStatus::Response,
             responder);
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
        LOG_MESSAGE(LogLevel::None, "[Dag] Sent light data: cache section {}, transactions count: {}, time: {}", c,
                    count, elapsed);
    });
}

// ===========================================================================
// Receiving sections.

void Dag::network_file_sections(const std::string& payload, const Responder& responder) {
    events().dag_timer_stop();
    post_job(ThreadPoolBoost::dag_pool(kDagPoolThreads),
             [this, payload, responder] { file_sections_job(payload, responder); });
}

void Dag::file_sections_job(const std::string& payload, const Responder& responder) {
    if (mode() == DagMode::Light) {
        LOG_MESSAGE(LogLevel::None, "[Dag] Skip file sections response: light mode");
        return;
    }
    std::optional<FileSectionsSync> sync;
    if (const auto plain = uncompressed(payload)) {
        if (auto decoded = MessagePack::deserialize<FileSectionsSync>(*plain)) sync = std::move(*decoded);
    }
    if (!sync) {
        LOG_MESSAGE(LogLevel::None, "[Dag] File sections sync: failed to deserialize");
        return;
    }

    const std::optional<AwaitedAnswer> awaited = awaited_answer(awaited_files_, responder);
    if (!awaited) return;
    // Only the range asked for, each file once, in ascending order; every
    // file must hold its own section's transactions, each with its own hash
    // and its sender's signature, before any of them is judged.
    std::vector<std::pair<BigNumber, Section>> received;
    bool sound = !(sync->range_end < awaited->from) && !(sync->range_end > awaited->to);
    for (const auto& [n, bytes] : sync->section_files) {
        if (!sound) break;
        auto parsed = json_convert::from_json_string<Section>(bytes);
        sound = parsed && n >= awaited->from && n <= awaited->to && (received.empty() || received.back().first < n);
        if (sound) {
            for (const Transaction& t : parsed->transactions) {
                if (!received_transaction_sound(t, n)) {
                    sound = false;
                    break;
                }
            }
        }
        if (sound) received.emplace_back(n, std::move(*parsed));
    }
    if (!sound) {
        LOG_MESSAGE(LogLevel::Warning, "[Dag] File sections sync: an answer out of its range or with a forged "
                                       "section refused, nothing written");
        // The timer stopped on arrival: it starts the cycle anew.
        events().dag_timer_start(15002);
        return;
    }
    // Answers are admitted one at a time, in the order they were asked for.
    // The next batch is asked for before this one is judged, so that the
    // peer reads and sends it, and this node checks its signatures, while
    // this one is written; it is admitted only on top of this one whole.
    std::lock_guard admitting(received_files_mutex_);
    BigNumber target; // the top the next request aims at
    {
        std::lock_guard lock(state_mutex_);
        if (!awaited->after.empty() && awaited->after != admitted_files_id_) {
            LOG_MESSAGE(LogLevel::Warning, "[Dag] File sections sync: the answer below this one was not stored "
                                           "whole, this one dropped");
            return;
        }
        admitted_files_id_.clear();
        if (awaited_files_ && awaited_files_->message_id == awaited->message_id) awaited_files_.reset();
        target = max_of(network_section_, sync->sender_last);
    }
    if (mode() == DagMode::Light) {
        LOG_MESSAGE(LogLevel::None, "[Dag] Skip file section write: light mode");
        return;
    }
    const BigNumber to = sync->range_end;
    const bool more = to < target - 1;
    std::string next;
    if (more) {
        events().dag_timer_start(15002);
        next = request_file_sections(to + 1, min_of(to + kDownloadBatch, target), responder, awaited->message_id);
    }
    const auto refused = [&] {
        // The batch asked for on top of this one is not taken.
        {
            std::lock_guard lock(state_mutex_);
            if (awaited_files_ && !next.empty() && awaited_files_->message_id == next) awaited_files_.reset();
        }
        update_range();
        // The timer stopped on arrival: it starts the cycle anew.
        events().dag_timer_start(15002);
    };

    // Judged section by section, as the intake would, each against the
    // balances below it, and stored in groups.
    if (!received.empty()) forget_recent_from(received.front().first);
    std::vector<ReceivedSection> sections;
    sections.reserve(received.size());
    for (auto& [n, parsed] : received) sections.push_back(ReceivedSection{n, std::move(parsed.transactions), true});
    if (const std::size_t stored = admit_received_sections(sections, true); stored < sections.size()) {
        LOG_MESSAGE(LogLevel::Warning, "[Dag] File sections sync: section {} refused, the rest not written",
                    sections[stored].number);
        refused();
        return;
    }
    update_range();
    // The sender's top counts once what it sent is stored.
    bool raised = false;
    {
        std::lock_guard lock(state_mutex_);
        admitted_files_id_ = awaited->message_id;
        if (sync->sender_last > network_section_) {
            network_section_ = sync->sender_last;
            raised = true;
        }
    }
    if (raised) events().dag_sync_start(current_section(), target);
    if (more) {
        events().dag_sync_progress(to);
        return;
    }

    LOG_MESSAGE(LogLevel::None, "[Dag] File sync completed");
    if (status() != DagStatus::Ready) {
        check_controls(false, 1);
        process_cached(true);
        cache_.close_database();
        send_light_data_request(responder);
    }
}

void Dag::network_sections(const std::string& payload, const Responder& responder) {
    events().dag_timer_stop();
    post_job(ThreadPoolBoost::dag_pool(kDagPoolThreads), [this, payload, responder] {
        std::optional<SectionSync> sync;
        if (const auto plain = uncompressed(payload)) {
            if (auto decoded = MessagePack::deserialize<SectionSync>(*plain)) sync = std::move(*decoded);
        }
        if (!sync) return;
        sync->sender_last = number(0);
        const std::optional<AwaitedAnswer> awaited = awaited_answer(awaited_files_, responder);
        if (!awaited) return;
        for (const Transaction& t : sync->section_transactions) {
            if (t.section() < awaited->from || t.section() > awaited->to || !received_transaction_sound(t, t.section())) {
                LOG_MESSAGE(LogLevel::Warning, "[Dag] Sections sync: transaction {} refused, nothing stored", t.hash());
                events().dag_timer_start(15002);
                return;
            }
        }
        {
            std::lock_guard lock(state_mutex_);
            awaited_files_.reset();
        }
        std::vector<ReceivedSection> sections;
        for (auto run = sync->section_transactions.begin(); run != sync->section_transactions.end();) {
            ReceivedSection received{run->section(), {}, true};
            for (; run != sync->section_transactions.end() && run->section() == received.number; ++run)
                received.transactions.insert(*run);
            sections.push_back(std::move(received));
        }
        if (admit_received_sections(sections, false) < sections.size()) {
            update_range();
            events().dag_timer_start(15002);
            return;
        }
        update_range();

        const BigNumber to = sync->range_end;
        const BigNumber target = network_section();
        if (to < target - 1) {
            events().dag_sync_progress(to);
            {
                std::lock_guard lock(state_mutex_);
                if (current_section_ < to) current_section_ = to;
            }
            events().dag_timer_start(15002);
            request_file_sections(to, min_of(to + kDownloadBatch, target), responder);
            return;
        }
        LOG_MESSAGE(LogLevel::None, "[Dag] Sync completed, processing cached transactions");
        if (status() == DagStatus::Ready) return;
        check_controls(false, 1);
        if (mode() == DagMode::Light) {
            process_cached(false);
            return;
        }
        process_cached(true);
        cache_.close_database();
        send_light_data_request(responder);
    });
}

void Dag::network_light_data(const DagLightPackage& package, const Responder& responder) {
    post_job(ThreadPoolBoost::chain_pool(kChainPoolThreads),
             [this, package, responder] { light_data_job(package, responder); });
}

void Dag::light_data_job(const DagLightPackage& package, const Responder& responder) {
    // Balances are taken only as the answer to this node's own request, from
    // the peer it asked: no one else may set what this node holds.
    if (!awaited_answer(awaited_light_, responder) || !sync_requested_) {
        LOG_MESSAGE(LogLevel::None, "[Dag] Light data nobody asked for: dropped");
        return;
    }
    {
        std::lock_guard lock(state_mutex_);
        awaited_light_.reset();
    }
    for (const Transaction& t : package.light_transactions) {
        if (!received_transaction_sound(t, t.section())) {
            LOG_MESSAGE(LogLevel::Warning, "[Dag] Light data: transaction {} refused, nothing applied", t.hash());
            events().dag_timer_start(15002);
            return;
        }
    }
    for (const auto& [n, control] : package.light_controls) {
        if (!(n % chain::kControlSectionSpacing == 0) || n < 0) {
            LOG_MESSAGE(LogLevel::Warning, "[Dag] Light data: control for section {} refused, nothing applied", n);
            events().dag_timer_start(15002);
            return;
        }
    }

    flush_intake();
    const BigNumber c = package.light_section;
    const bool light = mode() == DagMode::Light;
    // A Full node's balances are what the sections it proved give, and the
    // package's transactions are judged as any received section's: a lying
    // peer can neither set a balance nor slip a row past the proof. A Light
    // node holds no sections below the package's: it takes the package's
    // balances from its first node, the node it trusts.
    std::map<BigNumber, std::vector<const Transaction*>> counted;
    std::set<Transaction> later;
    if (light) {
        // The balances count the transactions up to the package's section
        // already: those are stored without being taken into the cache again.
        std::vector<const Transaction*> history;
        for (const Transaction& t : package.light_transactions) {
            if (t.section() <= c) {
                counted[t.section()].push_back(&t);
                history.push_back(&t);
            } else {
                later.insert(t);
            }
        }
        cache_.close_database();
        cache_.open_database();
        cache_.write_cached_balances(package.light_balances, c, history);
    } else {
        later.insert(package.light_transactions.begin(), package.light_transactions.end());
    }
    for (const auto& [n, transactions] : counted) {
        {
            auto folding = cache_.lock();
            std::lock_guard write(write_mutex_);
            Section target = section(n).value_or(Section{n, {}, std::nullopt});
            bool added = false;
            for (const Transaction* t : transactions) added = target.transactions.insert(*t).second || added;
            if (added) {
                target.control.reset();
                raise_current_section(n);
                (void)save_section(target);
            }
        }
        apply_first_saved_rule(n);
    }
    // Above the package's section (a Full node: all of them) the
    // transactions are judged as the intake judges them.
    std::vector<ReceivedSection> above;
    for (auto run = later.begin(); run != later.end();) {
        ReceivedSection received{run->section(), {}, true};
        for (; run != later.end() && run->section() == received.number; ++run) received.transactions.insert(*run);
        above.push_back(std::move(received));
    }
    (void)admit_received_sections(above, false);
    if (c == -1 || c == 0) {
        std::lock_guard lock(state_mutex_);
        first_saved_section_ = number(0);
    }
    if (light) {
        for (const auto& [n, control] : package.light_controls) (void)set_control(n, control);
    }
    update_range();
    if (light) {
        LOG_MESSAGE(LogLevel::None, "[Dag] Light sync completed: cache section {}, saved sections from {} to {}", c,
                    first_saved_section(), current_section());
    } else {
        LOG_MESSAGE(LogLevel::None, "[Dag] Balances updated");
        check_controls(true, 1);
    }
    sync_requested_ = false;
    process_cached(false);
}

// ===========================================================================
// Answers of this node.

DagLastInfo Dag::last_info() {
    DagLastInfo info;
    info.last_section = current_section();
    info.control_section = number(-1);
    if (const auto lc = last_control(number(-1), false)) {
        info.control_section = lc->section_id;
        info.control_hash = lc->control;
    }
    info.status = status();
    return info;
}

void Dag::network_request_sync_last_info(const Responder& responder) {
    {
        // A founder asked before its own first cycle answers as Ready.
        std::lock_guard cycle(sync_mutex_);
        ready_as_founder();
    }
    send(MessagePack::serialize(last_info()), MessageType::DagSyncLastInfo, SendMode::Focused, MessageStatus::Response,
         responder);
}

void Dag::network_control_range_request(const ControlRangeRequest& request, const Responder& responder) {
    if (request.from < 0 || request.to < request.from) return;
    const BigNumber from = align_down20(request.from);
    const BigNumber to = align_down20(min_of(request.to, from + kControlAnswerLimit));
    DagControlRangeResponse response{from, to, {}};
    for (BigNumber s = from; s <= to; s += chain::kControlSpacing) {
        if (auto control = section_control(s)) response.controls.push_back(std::move(*control));
    }
    send(MessagePack::serialize(response), MessageType::DagControlRangeResponse, SendMode::Focused,
         MessageStatus::Response, responder);
}
