// The synchronisation of one Dag with recording fakes of the network: the
// decision on the peers' last infos, the timer, the control search, the
// serving of section files, sections, controls and light packages, and the
// intake of what peers answer (checked before anything is written).

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "chain/chain_ids.h"
#include "chain/dag.h"
#include "chain/section.h"
#include "chain/section_sync.h"
#include "dag_test_support.h"
#include "utils/json_convert.h"
#include "utils/message_pack.h"
#include "utils/thread_pool_boost.h"

#include <QByteArray>

#include "support/file_text.h"
#include "support/isolated.h"
#include "support/log_capture.h"

using namespace dag_test;

namespace {

// The balance lookups below use this id for the coin; balances are keyed by actor and token
// together, so the same actor can hold a second token beside it.
const ActorId kToken(std::string(chain::kNativeCoinTokenId));

// The defaults describe a peer that is heard: luminance 10 is well above the two an ordinary
// answer needs. The message id "abc" is a fixed mark, so a test can tell whether a request took
// over the peer's id or made its own. An empty sender stands for no particular actor.
Responder peer(const std::string& identifier, int luminance = 10, const ActorId& sender = ActorId()) {
    Responder responder;
    responder.receiver_identifiers.insert(identifier);
    responder.message_id = "abc";
    responder.luminance = luminance;
    responder.init_sender = sender;
    return responder;
}

// Section numbers travel as hex text, so a number is turned to decimal here before it goes through
// std::stoll or is compared with a decimal string.
std::string decimal_of(const BigNumber& n) { return n.to_string(NumeralBase::Decimal); }

// The answer a peer gives about its own Dag: its last section, the section of its last control and
// that control's hash. A last section of -1 describes a peer that holds nothing.
DagLastInfo info(long long last, long long control, const std::string& hash, DagStatus status = DagStatus::Ready) {
    return DagLastInfo{num(last), num(control), hash, 0, status};
}

// Sections from..to with one signed reward each, by `actor`, a reward
// interval apart.
void store_signed(DagRig& rig, const Actor<KeyPrivate>& actor, long long from, long long to) {
    // The actor has to be known before its transactions are added: a Dag refuses transactions of a
    // sender it does not know, and the rewards would then be missing.
    rig.network.know(actor);
    // Section s is timed s reward intervals after the base time, which keeps every reward far
    // enough from the one before. Each section adds one coin, so sections 0 .. n leave the actor n
    // + 1 coins; the balance checks rest on this.
    for (long long s = from; s <= to; ++s)
        rig.dag->add_transaction(signed_transaction(TransactionType::Reward, actor, actor.id_, "1", kToken, s,
                                                    1700000000000 + static_cast<std::uint64_t>(s) *
                                                                        Dag::kRewardIntervalMs));
}

// Failing input is reported with EXPECT and answered with a default value, since an ASSERT would
// need a function that returns void. A test therefore goes on with an empty T after a bad payload
// and may report follow-up failures.
template <typename T>
T unpack(const std::string& packed) {
    auto value = MessagePack::deserialize<T>(packed);
    EXPECT_TRUE(value.has_value());
    return value ? std::move(*value) : T{};
}

// The record inside a section answer: a msgpack text of qCompress bytes.
template <typename T>
T uncompress(const std::string& packed) {
    // Two layers come off in order: the outer msgpack text, then the qCompress bytes. When the
    // bytes are damaged qUncompress gives an empty array, which the inner unpack then has to read.
    const std::string text = unpack<std::string>(packed);
    const QByteArray plain = qUncompress(QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    return unpack<T>(std::string(plain.constData(), static_cast<std::size_t>(plain.size())));
}

// Both ends of the range are hex text without a prefix: section 57 is 3 * 16 + 9, so "39", and
// section 31 is "1f". The tests compare against that form.
SectionRange range_of(const Sent& sent) { return unpack<SectionRange>(sent.packed); }

// What a founder with sections 0 .. top serves for file requests.
struct Served {
    // The outer msgpack layer is already taken off these, which is the form network_file_sections
    // takes. To read one with uncompress it must be packed again first.
    std::vector<std::string> payloads; // the texts that travel in the answers, one per range
    std::map<long long, std::string> files;
};

// Builds a source Dag, asks it for each range and keeps both the answers and the file bytes in
// them. The source is gone when this returns, so the receiving tests work from the copies alone.
// The map is ordered by section number, which the tests rely on when they stop at a given section.
Served serve_files(const Actor<KeyPrivate>& actor, long long top,
                   const std::vector<std::pair<long long, long long>>& ranges) {
    DagRig source;
    store_signed(source, actor, 0, top);
    // Each request is served in a job of its own, so the answers may be sent in another order than
    // the ranges were given. A caller with several ranges has to sort the payloads itself.
    for (const auto& [from, to] : ranges) source.dag->network_request_file_sections(num(from), num(to), peer("asker"));
    source.dag->wait_jobs();
    Served served;
    const auto sent = source.network.sent_of(MessageType::DagFileSections);
    // An EXPECT, not an ASSERT, because the function returns a value; with a missing answer the
    // caller gets fewer payloads than ranges and has to check their number.
    EXPECT_EQ(sent.size(), ranges.size());
    for (const Sent& answer : sent) {
        served.payloads.push_back(unpack<std::string>(answer.packed));
        // The record returned by uncompress lives until the loop ends, because the range binds to
        // a member of that temporary.
        for (const auto& [n, bytes] : uncompress<FileSectionsSync>(answer.packed).section_files)
            served.files[std::stoll(n.to_string(NumeralBase::Decimal))] = bytes;
    }
    return served;
}

// The counterpart of uncompress without the outer msgpack text, so that a test can hand a batch it
// composed or changed straight to network_file_sections.
std::string compressed(const FileSectionsSync& sync) {
    const std::string packed = MessagePack::serialize(sync);
    const QByteArray bytes =
        qCompress(reinterpret_cast<const uchar*>(packed.data()), static_cast<qsizetype>(packed.size()));
    // The size is given explicitly because compressed bytes may contain zeros, at which a plain C
    // string would end.
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace

// ---------------------------------------------------------------------------
// Deciding on the last infos.

TEST(DagSync, AnEmptyFullDagAsksTheOnlyPeerForItsFilesInOneBatch) {
    // This rig is not marked as the founder, so the check has to start a cycle: it asks the
    // network for last infos and waits under a timer instead of becoming Ready at once.
    DagRig rig;
    rig.dag->start_sync_check();
    EXPECT_EQ(rig.dag->status(), DagStatus::Sync);
    EXPECT_EQ(rig.network.sync_requests, 1);
    ASSERT_FALSE(rig.events.timer_starts.empty());
    // The timer values tell the phases apart in these tests: 15001 while waiting for last infos,
    // 30000 after asking for files, 15002 after a batch and 120000 during a control search.
    EXPECT_EQ(rig.events.timer_starts.front(), 15001);

    rig.dag->network_sync_last_info(info(57, 40, "h"), peer("p1"));
    const auto requests = rig.network.sent_of(MessageType::DagFileSections);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].status, MessageStatus::Request);
    EXPECT_EQ(requests[0].mode, SendMode::Focused);
    EXPECT_EQ(*requests[0].responder.receiver_identifiers.begin(), "p1");
    // The request gets a message id of its own and does not carry on that of the peer's last info,
    // so the answer to it can be told from other messages.
    EXPECT_NE(requests[0].responder.message_id, "abc");
    // The Dag holds nothing, so the range starts at 0 and runs to the peer's last section. All 58
    // sections fit into one batch, hence one request.
    EXPECT_EQ(range_of(requests[0]).first, "0");
    EXPECT_EQ(range_of(requests[0]).last, "39"); // 57
    ASSERT_FALSE(rig.events.sync_starts.empty());
    EXPECT_EQ(rig.events.sync_starts.back(), std::make_pair(num(0), num(57)));
    EXPECT_EQ(rig.events.timer_starts.back(), 30000);
    // Accepting an answer sets the target of the download. It must stay at 57 although the later
    // answer names 99, because the cycle has already chosen its peer.
    EXPECT_EQ(rig.dag->network_section(), num(57));

    // A second answer of the same cycle is dropped.
    rig.dag->network_sync_last_info(info(99, 80, "h"), peer("p2"));
    EXPECT_EQ(rig.network.sent_of(MessageType::DagFileSections).size(), 1u);
    EXPECT_EQ(rig.dag->network_section(), num(57));
}

// A Light Dag without sections downloads no section files at all. It goes straight to the package,
// which brings balances and the newest transactions.
TEST(DagSync, AnEmptyLightDagAsksTheChosenPeerForALightPackage) {
    DagRig rig(DagMode::Light);
    rig.dag->request_sync();
    rig.dag->network_sync_last_info(info(300, 280, "h"), peer("p1"));
    const auto requests = rig.network.sent_of(MessageType::DagLightData);
    ASSERT_EQ(requests.size(), 1u);
    // The body is a single byte, so unlike a file request it names no range: the peer itself
    // decides which sections go into the package.
    EXPECT_EQ(requests[0].packed, std::string("\xc3"));
    EXPECT_EQ(requests[0].mode, SendMode::Focused);
    EXPECT_EQ(*requests[0].responder.receiver_identifiers.begin(), "p1");
    // The flag stays set until the package has been taken in; choosing the peer does not end the
    // request.
    EXPECT_TRUE(rig.dag->sync_requested());
    EXPECT_TRUE(rig.network.sent_of(MessageType::DagFileSections).empty());
}

TEST(DagSync, AnswersThatCannotDecideAreNotHeard) {
    struct Case {
        const char* name;
        DagLastInfo answer;
        int luminance;
        bool in_cycle;
    };
    // Each row breaks exactly one condition and keeps the others met, so a failure points at the
    // condition that was not checked. The first row is below the weight of two, the second is a
    // peer still syncing itself, the third comes when no cycle runs.
    const std::vector<Case> cases = {
        {"low luminance", info(57, 40, "h"), 1, true},
        {"peer not ready", info(57, 40, "h", DagStatus::Sync), 10, true},
        {"outside a cycle", info(57, 40, "h"), 10, false},
    };
    for (const Case& c : cases) {
        DagRig rig;
        if (c.in_cycle) rig.dag->request_sync();
        rig.dag->network_sync_last_info(c.answer, peer("p1", c.luminance));
        // The question for last infos is counted apart in sync_requests, so this list stays empty
        // even for the rows that did start a cycle.
        EXPECT_TRUE(rig.network.sent.empty()) << c.name;
        EXPECT_EQ(rig.dag->network_section(), num(0)) << c.name;
    }
}

// A joiner whose first node joined late itself: that node's luminance is
// still 1, and its own answer is what the joiner waits for. Answers of
// others at that weight stay unheard, each said so once in the log.
TEST(DagSync, TheFirstNodesOwnAnswerIsHeardAtAnyLuminanceOthersBelowTwoAreNot) {
    // The exception for the first node needs both the sender's id and the address of the
    // connection to match what the network manager knows. A forwarded answer has the right id and
    // the wrong address, so it falls under the ordinary weight rule like any other.
    const ActorId first = new_actor().id_;
    const ActorId other = new_actor().id_;
    struct Case {
        const char* name;
        ActorId known_first; // what the network manager names as first node
        // This is the sender the answer states, while the next field is the address of the
        // connection it came by. They are set independently so that a row can let just one of them
        // match.
        ActorId from;
        std::string ip;
        int luminance;
        bool heard;
    };
    // The rows go through the combinations: id and address match at luminance 1 and 0, the id
    // differs, the address differs, no first node is known, and finally a stranger at exactly 2,
    // the lowest weight that is heard without the exception.
    const std::vector<Case> cases = {
        {"the first node's own answer", first, first, "10.0.0.1", 1, true},
        {"the first node's own answer at luminance 0", first, first, "10.0.0.1", 0, true},
        {"another node at luminance 1", first, other, "10.0.0.1", 1, false},
        {"the first node's answer forwarded by another connection", first, first, "10.0.0.9", 1, false},
        {"no first node known yet", ActorId(), first, "10.0.0.1", 1, false},
        {"another node at luminance 2", first, other, "10.0.0.7", 2, true},
    };
    for (const Case& c : cases) {
        DagRig rig;
        rig.network.first_actor = c.known_first;
        rig.network.first_address = "10.0.0.1";
        rig.dag->request_sync();
        Responder answer = peer("p1", c.luminance, c.from);
        answer.ip = c.ip;
        // The capture starts after the cycle was requested, so the text holds the log of the
        // answer alone.
        test_support::LogCapture log;
        rig.dag->network_sync_last_info(info(57, 40, "h"), answer);
        const std::string text = log.text();
        // A heard answer shows in two places, the request for files and the network section of 57.
        // A dropped one must leave both as they were, the section at 0.
        EXPECT_EQ(rig.network.sent_of(MessageType::DagFileSections).size(), c.heard ? 1u : 0u) << c.name;
        EXPECT_EQ(rig.dag->network_section(), num(c.heard ? 57 : 0)) << c.name;
        const std::string dropped = "Dropped a last info answer from " + c.from.text() + " via " + c.ip;
        std::size_t lines = 0;
        // Counts every occurrence by searching on from one past the last hit. A mere search for
        // the text would not notice the drop being logged twice.
        for (auto at = text.find(dropped); at != std::string::npos; at = text.find(dropped, at + 1)) ++lines;
        EXPECT_EQ(lines, c.heard ? 0u : 1u) << c.name << ": expected the drop logged once, the log was:\n" << text;
    }
}

TEST(DagSync, ADagThatAgreesWithItsPeerOrHasNobodyToFollowBecomesReady) {
    const Actor<KeyPrivate> actor = new_actor();
    {
        DagRig rig;
        store_signed(rig, actor, 0, 60);
        // The peer's answer is built from this Dag's own last control, so the two sides agree by
        // construction whatever hash the rewards lead to.
        const auto lc = rig.dag->last_control(num(-1), false);
        ASSERT_TRUE(lc);
        rig.dag->request_sync();
        // Last section, control section and control hash all equal what the Dag holds. That is
        // enough to become Ready without asking for anything, since the control hash speaks for
        // the sections below it.
        rig.dag->network_sync_last_info(info(60, std::stoll(lc->section_id.to_string(NumeralBase::Decimal)), lc->control),
                                        peer("p1"));
        EXPECT_EQ(rig.dag->status(), DagStatus::Ready);
        EXPECT_TRUE(rig.network.sent.empty());
    }
    // A peer without sections: nothing to fetch in either mode.
    for (DagMode mode : {DagMode::Full, DagMode::Light}) {
        DagRig rig(mode);
        rig.dag->request_sync();
        // The peer reports -1 as its last section, and this Dag is empty too. Without this case a
        // joiner of an empty network would wait for data nobody has.
        rig.dag->network_sync_last_info(info(-1, -1, ""), peer("p1"));
        EXPECT_EQ(rig.dag->status(), DagStatus::Ready) << static_cast<int>(mode);
        EXPECT_TRUE(rig.network.sent.empty()) << static_cast<int>(mode);
    }
}

TEST(DagSync, ADifferentControlHashStartsAControlSearchBelowIt) {
    const Actor<KeyPrivate> actor = new_actor();
    DagRig rig;
    store_signed(rig, actor, 0, 60);
    const auto lc = rig.dag->last_control(num(-1), false);
    ASSERT_TRUE(lc);
    rig.dag->request_sync();
    // Last section and control section are the same as here and only the hash differs. The lengths
    // alone would pass as agreement, so this shows that the hash is compared.
    rig.dag->network_sync_last_info(info(60, std::stoll(lc->section_id.to_string(NumeralBase::Decimal)), "other"),
                                    peer("p1"));
    const auto requests = rig.network.sent_of(MessageType::DagControlRangeRequest);
    ASSERT_EQ(requests.size(), 1u);
    const auto request = unpack<ControlRangeRequest>(requests[0].packed);
    // The first search covers everything from 0 to the last control held, because nothing yet
    // tells at which control the two Dags part.
    EXPECT_EQ(request.from, num(0));
    EXPECT_EQ(request.to, lc->section_id);
    EXPECT_EQ(requests[0].mode, SendMode::Focused);
    EXPECT_EQ(rig.events.searches_started, 1);
    // A search gets a longer timer than a file request, 120000 against 30000, as it may take
    // several rounds before a download even starts.
    EXPECT_EQ(rig.events.timer_starts.back(), 120000);
}

TEST(DagSync, TheTimerStartsANewCycleAndTheFounderNeedsNone) {
    DagRig rig;
    rig.dag->request_sync();
    // The first cycle received no answer. The tick must ask again, or a node that started before
    // its peers would stay in Sync for good.
    rig.dag->timer_tick();
    EXPECT_EQ(rig.network.sync_requests, 2);
    EXPECT_EQ(rig.dag->status(), DagStatus::Sync);
    // Timered is passed through and Sync follows at once, so it can be found in the recorded
    // statuses but no longer in the current one.
    EXPECT_NE(std::find(rig.events.statuses.begin(), rig.events.statuses.end(), DagStatus::Timered),
              rig.events.statuses.end());

    // A founder has nobody to follow. It becomes Ready straight from the check and asks the
    // network for nothing, since otherwise a new network could not begin.
    DagRig founder;
    founder.events.founder = true;
    founder.dag->start_sync_check();
    EXPECT_EQ(founder.dag->status(), DagStatus::Ready);
    EXPECT_EQ(founder.network.sync_requests, 0);
}

// ---------------------------------------------------------------------------
// Control search.

TEST(DagSync, ControlRangeAnswersEndTheSearchSearchLowerOrClearAndDownload) {
    const Actor<KeyPrivate> actor = new_actor();
    DagRig rig;
    store_signed(rig, actor, 0, 130);
    // The top is 130 here. It is kept so that a dropped answer can be shown to change nothing.
    const BigNumber top = rig.dag->current_section();
    // Controls stand 20 sections apart, so index i belongs to section 20 * i. The size check below
    // makes sure that index 4, section 80, exists before it is changed.
    std::vector<DagControl> ours;
    for (long long s = 0; s <= 100; s += 20)
        if (auto control = rig.dag->section_control(num(s))) ours.push_back(*control);
    ASSERT_GE(ours.size(), 5u);

    // Every control agrees and the target is not above the top: Ready.
    rig.dag->control_search(num(100), peer("p1"));
    // The answer repeats this Dag's own controls, so no difference is found and nothing has to be
    // deleted or fetched. The search is closed along with the change to Ready.
    rig.dag->network_control_range_response(DagControlRangeResponse{num(0), num(100), ours}, peer("p1"));
    EXPECT_EQ(rig.dag->status(), DagStatus::Ready);
    EXPECT_EQ(rig.events.searches_ended, 1);

    // The first control differs and the range starts at 20: ask for [0, 0].
    std::vector<DagControl> differing = {DagControl{num(20), "x"}};
    // A new search is started first, because the one before was ended by the agreeing answer and a
    // response is taken as part of a running search.
    rig.dag->control_search(num(100), peer("p1"));
    rig.dag->network_control_range_response(DagControlRangeResponse{num(20), num(20), differing}, peer("p1"));
    const auto lower = rig.network.sent_of(MessageType::DagControlRangeRequest);
    // Two of the three requests come from the two control_search calls; the third is the one the
    // answer caused.
    ASSERT_EQ(lower.size(), 3u);
    const auto request = unpack<ControlRangeRequest>(lower.back().packed);
    // The first control of the range differs, so the point where the Dags part lies below 20. The
    // next control down is at 20 - 20 = 0, which makes the new range 0 to 0.
    EXPECT_EQ(request.from, num(0));
    EXPECT_EQ(request.to, num(0));
    // The search below goes out to the neighbours, while the request that opens a search after a
    // last info is focused on one peer.
    EXPECT_EQ(lower.back().mode, SendMode::Neighbours);

    // A later control differs: the sections from 50 below it go and come again.
    std::vector<DagControl> later = ours;
    // Controls 0 to 60 still agree and 80 is the first that does not. The Dag goes back 50
    // sections from there, 80 - 50 = 30, which leaves a margin below the difference.
    later[4].control = "changed"; // section 80
    // Deleting sections is the costliest thing an answer can cause, so the weight rule holds here
    // as it does for last infos. The same answer from a peer at luminance 10 is taken further
    // down.
    rig.dag->network_control_range_response(DagControlRangeResponse{num(0), num(100), later}, peer("p1", 1));
    EXPECT_EQ(rig.dag->current_section(), top) << "a low-luminance answer changes nothing";
    {
        // The first node's own answer at that weight is heard.
        DagRig joiner;
        // A second Dag with the same sections is used, so that the clearing it goes through leaves
        // the outer one untouched for the checks that follow.
        store_signed(joiner, actor, 0, 130);
        const ActorId first = new_actor().id_;
        joiner.network.first_actor = first;
        joiner.network.first_address = "10.0.0.1";
        Responder own = peer("p1", 1, first);
        // The address has to match the first node's as well. With the sender id alone this answer
        // at luminance 1 would be dropped like the one above.
        own.ip = "10.0.0.1";
        joiner.dag->control_search(num(100), peer("p1"));
        joiner.dag->network_control_range_response(DagControlRangeResponse{num(0), num(100), later}, own);
        EXPECT_EQ(joiner.dag->current_section(), num(30)) << "the first node's own control answer was not heard";
    }
    rig.dag->network_control_range_response(DagControlRangeResponse{num(0), num(100), later}, peer("p1"));
    // The current section becomes 30 although the deletion reaches down to it: the section is
    // fetched again, and the request below therefore starts at 30 and not at 31.
    EXPECT_EQ(rig.dag->current_section(), num(30));
    EXPECT_FALSE(rig.dag->section(num(31)));
    // Sections below the cut stay in place, so the download needs to bring back only what lies
    // above the last agreement and its margin.
    EXPECT_TRUE(rig.dag->section(num(29)));
    const auto files = rig.network.sent_of(MessageType::DagFileSections);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(range_of(files[0]).first, "1e"); // 30

    // A malformed range ends the search.
    const int ended = rig.events.searches_ended;
    // The range claims to begin at 5, while the controls handed in with it begin at section 0 and
    // lie 20 apart. Such an answer cannot be compared, so the search is closed instead of acting
    // on it.
    rig.dag->network_control_range_response(DagControlRangeResponse{num(5), num(100), ours}, peer("p1"));
    EXPECT_EQ(rig.events.searches_ended, ended + 1);
}

TEST(DagSync, ClearFromDeletesDownToItAndForcesTheCachedSection) {
    const Actor<KeyPrivate> actor = new_actor();
    DagRig rig;
    store_signed(rig, actor, 0, 200);
    // Section 130 itself goes as well, as the checks below show, yet it stays the current section.
    // Code that continues from current_section after a clearing must therefore ask for that
    // section again.
    rig.dag->clear_from(num(130));
    EXPECT_EQ(rig.dag->current_section(), num(130));
    // The cached balances must not count a section that was deleted. The cache is put back to 120,
    // below the lowest deleted section, and the balances above it come from the sections again.
    EXPECT_EQ(rig.dag->cache().cached_section(), num(120));
    EXPECT_FALSE(rig.dag->section(num(130)));
    EXPECT_FALSE(rig.dag->section(num(200)));
    // Recent sections have a lookup of their own. Had the deletion reached the files alone,
    // section 150 could still be answered from there.
    EXPECT_FALSE(rig.dag->recent_section(num(150)));
    EXPECT_TRUE(rig.dag->section(num(129)));
}

// ---------------------------------------------------------------------------
// Serving.

TEST(DagSync, FileSectionsAreServedByteForByteWithinTheirRange) {
    const Actor<KeyPrivate> actor = new_actor();
    DagRig rig;
    store_signed(rig, actor, 0, 10);

    // The first range is reversed and the second lies wholly above the top section 10. Neither
    // gets an answer, not even an empty one; the wait makes sure that a late job would have been
    // seen.
    rig.dag->network_request_file_sections(num(5), num(3), peer("p1"));
    rig.dag->network_request_file_sections(num(11), num(12), peer("p1"));
    rig.dag->wait_jobs();
    EXPECT_TRUE(rig.network.sent_of(MessageType::DagFileSections).empty());

    // A gap in the store: the file of section 0 is missing. It is left out of the answer and the
    // rest is still served, so the receiver finds 10 files, the first of them for section 1.
    std::filesystem::remove(Dag::section_path(num(0)));
    rig.dag->network_request_file_sections(num(0), num(100000), peer("p1"));
    rig.dag->wait_jobs();
    const auto answers = rig.network.sent_of(MessageType::DagFileSections);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].status, MessageStatus::Response);
    const auto sync = uncompress<FileSectionsSync>(answers[0].packed);
    // The end asked for, 100000, is cut to 2100, and the answer states the end it covers even
    // though the sender's files stop at 10. The receiver learns the real top from sender_last and
    // must not read range_end as the last section held.
    EXPECT_EQ(sync.range_end, num(2100)) << "one batch at most";
    EXPECT_EQ(sync.sender_last, num(10));
    ASSERT_EQ(sync.section_files.size(), 10u);
    EXPECT_EQ(sync.section_files.front().first, num(1));
    // The file's text is sent as it stands and is not serialised anew, so a receiver ends up with
    // the same bytes on disk.
    EXPECT_EQ(sync.section_files.front().second, test_support::file_text(Dag::section_path(num(1))));
}

// At a stop the shared pools stop while the node may still post to them: a
// job the stopped pool drops ends its count as that pool goes, so the Dag's
// wait for its jobs (and its own end) does not sit out the wait's bound.
TEST(DagSync, AJobAStoppedPoolDropsEndsItsCountAsThePoolGoes) {
    // The body stops and releases pools that the whole process shares, so it runs isolated to
    // leave them usable for other tests. The order matters: the pool stops first, so that the
    // request posts a job that is dropped; the release then lets the pool go, and only after that
    // may the wait return early. The limit of 15 seconds tells an ended count from a wait that ran
    // to its bound.
    RUN_ISOLATED({
        const Actor<KeyPrivate> actor = new_actor();
        DagRig rig;
        store_signed(rig, actor, 0, 3);
        ThreadPoolBoost::dag_pool(2)->stop();
        rig.dag->network_request_file_sections(num(0), num(3), peer("p1"));
        ThreadPoolBoost::release_all();
        const auto start = std::chrono::steady_clock::now();
        rig.dag->wait_jobs();
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15))
            << "the dropped job's count never ended";
        EXPECT_TRUE(rig.network.sent_of(MessageType::DagFileSections).empty()) << "a dropped job ran";
    });
}

TEST(DagSync, SectionsControlsLastInfoAndLightDataAreAnsweredFromTheOwnDag) {
    const Actor<KeyPrivate> actor = new_actor();
    DagRig rig;
    store_signed(rig, actor, 0, 70);
    // The status is part of the last info the Dag gives, and a peer that is not Ready is not
    // followed. The Dag is made Ready first so that the answer below shows it.
    rig.make_ready();

    // These answers are sent before the call returns, so no wait for jobs is needed; file sections
    // and light data, by contrast, are served in jobs.
    rig.dag->network_request_sections(num(0), num(30), peer("p1"));
    auto sections = rig.network.sent_of(MessageType::DagSections);
    ASSERT_EQ(sections.size(), 1u);
    const auto sync = uncompress<SectionSync>(sections[0].packed);
    EXPECT_EQ(sync.section_transactions.size(), 31u);
    EXPECT_EQ(sync.section_controls.size(), 2u); // 0 and 20

    rig.dag->network_request_sync_last_info(peer("p1"));
    const auto infos = rig.network.sent_of(MessageType::DagSyncLastInfo);
    ASSERT_EQ(infos.size(), 1u);
    const auto last = unpack<DagLastInfo>(infos[0].packed);
    EXPECT_EQ(last.last_section, num(70));
    EXPECT_EQ(last.status, DagStatus::Ready);
    const auto lc = rig.dag->last_control(num(-1), false);
    ASSERT_TRUE(lc);
    // The control in the answer must be the one last_control gives, as a peer decides between
    // Ready and a control search by comparing exactly these two values.
    EXPECT_EQ(last.control_section, lc->section_id);
    EXPECT_EQ(last.control_hash, lc->control);

    rig.dag->network_control_range_request(ControlRangeRequest{num(0), num(60)}, peer("p1"));
    const auto controls = rig.network.sent_of(MessageType::DagControlRangeResponse);
    ASSERT_EQ(controls.size(), 1u);
    const auto response = unpack<DagControlRangeResponse>(controls[0].packed);
    EXPECT_EQ(response.from, num(0));
    EXPECT_EQ(response.to, num(60));
    // Controls from 0 to 60 stand at 0, 20, 40 and 60. At least three are required, and index 1 is
    // compared with the control of section 20 to show that they come in ascending order from the
    // start of the range.
    ASSERT_GE(response.controls.size(), 3u);
    EXPECT_EQ(response.controls[1].control, rig.dag->section_control(num(20))->control);

    rig.dag->network_request_light_data(peer("p1"));
    rig.dag->wait_jobs();
    const auto light = rig.network.sent_of(MessageType::DagLightData);
    ASSERT_EQ(light.size(), 1u);
    const auto package = unpack<DagLightPackage>(light[0].packed);
    // Everything up to the cached section is summed up as balances in the package. The
    // transactions from that section on are sent themselves, so the receiver can carry the
    // balances forward to the top.
    const BigNumber c = rig.dag->cache().cached_section();
    EXPECT_EQ(package.light_section, c);
    const long long cached = std::stoll(c.to_string(NumeralBase::Decimal));
    // With one reward in each section, c .. 70 gives 70 - c + 1 transactions, and section 0 adds
    // one more. With a cached section of 60 that would be 11 + 1 = 12.
    EXPECT_EQ(package.light_transactions.size(), static_cast<std::size_t>(70 - cached + 2)); // 0 and c .. 70
    EXPECT_FALSE(package.light_balances.empty());
}

// ---------------------------------------------------------------------------
// Receiving.

TEST(DagSync, FileSectionsArriveInBatchesAndEndWithALightRequest) {
    const Actor<KeyPrivate> founder = new_actor();
    // The batches are served in parallel jobs; their order does not matter.
    const Served served = serve_files(founder, 60, {{0, 30}, {31, 60}});
    ASSERT_EQ(served.files.size(), 61u);
    ASSERT_EQ(served.payloads.size(), 2u);
    std::string first = served.payloads[0];
    std::string second = served.payloads[1];
    // The payload has lost its outer layer, so it is packed again for uncompress. The batch that
    // ends above 30 is the second one; the two are swapped when the jobs finished the other way
    // round.
    if (uncompress<FileSectionsSync>(MessagePack::serialize(first)).range_end > num(30)) std::swap(first, second);

    DagRig rig;
    rig.network.know(founder);
    rig.dag->request_sync();
    // The answer carries the founder as its sender. Files are later accepted from the actor that
    // was asked, so the answers below are made with the same id.
    rig.dag->network_sync_last_info(info(60, 40, "h"), peer("p1", 10, founder.id_));
    const auto asked = rig.network.sent_of(MessageType::DagFileSections);
    ASSERT_EQ(asked.size(), 1u);
    rig.dag->network_file_sections(first, answer_to(asked[0], founder.id_));
    rig.dag->wait_jobs();
    // The batch ends at 30, so the Dag stands there and not at the target of 60. The first saved
    // section shows that the store really begins at 0.
    EXPECT_EQ(rig.dag->current_section(), num(30));
    EXPECT_EQ(rig.dag->first_saved_section(), num(0));
    // Not at the target yet: the next batch follows on from 31.
    const auto requests = rig.network.sent_of(MessageType::DagFileSections);
    ASSERT_EQ(requests.size(), 2u);
    // The next range starts one above the batch just received: 31 is "1f", and the target 60 is
    // "3c".
    EXPECT_EQ(range_of(requests[1]).first, "1f");
    EXPECT_EQ(range_of(requests[1]).last, "3c");
    ASSERT_FALSE(rig.events.progress.empty());
    EXPECT_EQ(rig.events.progress.back(), num(30));
    EXPECT_EQ(rig.events.timer_starts.back(), 15002);

    // The second batch answers the second request. An answer made from the first request would
    // carry that one's id and range, and section 31 lies outside what the test is to show.
    rig.dag->network_file_sections(second, answer_to(requests[1], founder.id_));
    rig.dag->wait_jobs();
    EXPECT_EQ(rig.dag->current_section(), num(60));
    for (const auto& [n, bytes] : served.files) {
        // The files written equal the files served, byte for byte, so this node can later serve
        // them on unchanged.
        EXPECT_EQ(test_support::file_text(Dag::section_path(num(n))), bytes) << n;
    }
    // This is a Full Dag, and it still asks for light data once when the download is complete. The
    // request for synchronisation stays open until that is answered.
    EXPECT_EQ(rig.network.sent_of(MessageType::DagLightData).size(), 1u);
    EXPECT_TRUE(rig.dag->sync_requested());
}

// The next batch is asked for as soon as a batch is found sound, before it
// is judged and written; its answer may arrive meanwhile (here: while the
// first batch's files are written) and is stored only on top of the batch
// below it whole.
TEST(DagSync, TheNextBatchIsAskedForBeforeABatchIsStoredAndTakenOnlyOnTopOfIt) {
    const Actor<KeyPrivate> founder = new_actor();
    const Served served = serve_files(founder, 60, {{0, 30}, {31, 60}});
    ASSERT_EQ(served.files.size(), 61u);
    // The first batch as served, and with section 7's reward above the cap
    // under its sender's signature: sound on arrival, refused when judged.
    const auto first_batch = [&](bool forged) {
        FileSectionsSync sync;
        sync.range_end = num(30);
        sync.sender_last = num(60);
        for (const auto& [n, bytes] : served.files) {
            // The served files are ordered by section number, so the loop can stop at the first
            // one above 30.
            if (n > 30) break;
            std::string text = bytes;
            if (forged && n == 7) {
                auto section = json_convert::from_json_string<Section>(text);
                EXPECT_TRUE(section);
                Transaction t = *section->transactions.begin();
                t.set_amount(amount("3"));
                // Signing comes after the new amount, which makes hash and signature fit it. The
                // batch thus passes the check on arrival and is refused by the rule on the amount,
                // at a time when the next request is already out.
                t.sign(founder);
                section->transactions = {t};
                text = json_convert::to_json_string(*section);
            }
            sync.section_files.emplace_back(num(n), text);
        }
        return compressed(sync);
    };
    // The upper batch is sound in both cases. Whether it is stored depends on the lower batch
    // alone.
    FileSectionsSync second;
    second.range_end = num(60);
    second.sender_last = num(60);
    for (const auto& [n, bytes] : served.files)
        if (n > 30) second.section_files.emplace_back(num(n), bytes);

    struct Case {
        const char* name;
        bool forged;
        long long top; // the highest section stored in the end
    };
    // With the forged reward in section 7 the sections 0 to 6 stay stored and everything from 7 up
    // is missing, including the whole second batch.
    for (const Case& c : {Case{"both batches sound", false, 60}, Case{"the first refused at section 7", true, 6}}) {
        DagRig rig;
        rig.network.know(founder);
        rig.dag->request_sync();
        rig.dag->network_sync_last_info(info(60, 40, "h"), peer("p1", 10, founder.id_));
        const auto asked = rig.network.sent_of(MessageType::DagFileSections);
        ASSERT_EQ(asked.size(), 1u) << c.name;
        // The second answer comes while the first batch's first group is
        // written: its request went out before that.
        bool delivered = false;
        // The hook runs in the middle of the writing, at the step that writes the temporary files.
        // The flag keeps it to one delivery, because the second batch passes through the same step
        // when its own files are written.
        rig.dag->set_step_hook([&](std::string_view step) {
            if (delivered || step != "sections temporary") return;
            const auto requests = rig.network.sent_of(MessageType::DagFileSections);
            // A failed ASSERT leaves only the hook and not the test. The flag then stays false,
            // and the check after the wait fails the test in its turn.
            ASSERT_EQ(requests.size(), 2u) << c.name;
            EXPECT_EQ(range_of(requests[1]).first, "1f") << c.name;
            delivered = true;
            // The answer comes in while the first batch is still being stored, so the Dag has to
            // hold it back until the sections up to 30 are there. Storing it at once would leave
            // sections 31 to 60 above a gap if the first batch is refused.
            rig.dag->network_file_sections(compressed(second), answer_to(requests[1], founder.id_));
        });
        rig.dag->network_file_sections(first_batch(c.forged), answer_to(asked[0], founder.id_));
        rig.dag->wait_jobs();
        // The hook refers to local variables that go out of scope before the rig does, so it is
        // taken out while they still exist.
        rig.dag->set_step_hook({});
        EXPECT_TRUE(delivered) << c.name;
        EXPECT_EQ(rig.dag->current_section(), num(c.top)) << c.name;
        for (long long s = 0; s <= 60; ++s)
            EXPECT_EQ(rig.dag->section(num(s)).has_value(), s <= c.top) << c.name << " section " << s;
        // One coin for each stored section: 61 when all are stored, 7 when the download stops
        // after section 6. A balance that counted a refused section would show here.
        EXPECT_EQ(rig.dag->calculate_balances({founder.id_}, std::nullopt).at({founder.id_, kToken}),
                  amount(std::to_string(c.top + 1)))
            << c.name;
        // Only a download stored whole ends with the light request.
        EXPECT_EQ(rig.network.sent_of(MessageType::DagLightData).size(), c.forged ? 0u : 1u) << c.name;
        // After a refusal the timer has to be running, or the node would stay short of the target
        // with nothing to start another cycle.
        if (c.forged) {
            ASSERT_FALSE(rig.events.timer_starts.empty()) << c.name;
            EXPECT_EQ(rig.events.timer_starts.back(), 15002) << c.name;
        }
    }
}

// A download cut short after its first batch leaves sections without
// controls (they are made once it completes). The next cycle, after a
// restart, makes them from the sections held and searches from the last.
TEST(DagSync, AJoinerRestartedAfterItsFirstBatchMakesItsControlsAndSearchesFromThem) {
    const Actor<KeyPrivate> founder = new_actor();
    // Only the lower batch is produced. The target of 60 is never reached in this test, which is
    // what leaves the Dag without controls.
    const Served served = serve_files(founder, 60, {{0, 30}});
    ASSERT_EQ(served.payloads.size(), 1u);

    DagRig rig;
    rig.network.know(founder);
    rig.dag->request_sync();
    rig.dag->network_sync_last_info(info(60, 40, "h"), peer("p1", 10, founder.id_));
    const auto asked = rig.network.sent_of(MessageType::DagFileSections);
    ASSERT_EQ(asked.size(), 1u);
    rig.dag->network_file_sections(served.payloads[0], answer_to(asked[0], founder.id_));
    rig.dag->wait_jobs();
    ASSERT_EQ(rig.dag->current_section(), num(30));
    // Checks the state the test depends on: were the controls already there, the second cycle
    // would have nothing to make and the rest would prove nothing.
    ASSERT_FALSE(rig.dag->section_control(num(0))) << "the controls were made before the download completed";

    // The restart ends the running cycle, and what is left is what the store holds: sections 0 to
    // 30. A new cycle has to be requested before another last info is heard.
    rig.restart();
    ASSERT_EQ(rig.dag->current_section(), num(30));
    // Counted beforehand, so that the check below sees the one request caused by the last info and
    // not any made earlier.
    const std::size_t searches = rig.network.sent_of(MessageType::DagControlRangeRequest).size();
    rig.dag->request_sync();
    rig.dag->network_sync_last_info(info(60, 40, "h"), peer("p1", 10, founder.id_));
    const auto lc = rig.dag->last_control(num(-1), false);
    ASSERT_TRUE(lc);
    EXPECT_TRUE(rig.dag->section_control(num(0)));
    const auto requests = rig.network.sent_of(MessageType::DagControlRangeRequest);
    ASSERT_EQ(requests.size(), searches + 1);
    const auto request = unpack<ControlRangeRequest>(requests.back().packed);
    // The search reaches up to the last control made from the held sections. It does not reach the
    // peer's control at 40, for which this Dag has no sections to compare.
    EXPECT_EQ(request.to, lc->section_id);
    EXPECT_EQ(request.from, num(0));
}

TEST(DagSync, SectionsWithAForgedOrUnknownTransactionAreNotWritten) {
    const Actor<KeyPrivate> founder = new_actor();
    const Actor<KeyPrivate> other = new_actor();
    // One honest answer is the base of all cases, so each refusal comes from the single thing
    // changed.
    const Served served = serve_files(founder, 10, {{0, 10}});
    // The served files with section 7 changed by `change`.
    const auto forge = [&](const std::function<void(Transaction&)>& change) {
        FileSectionsSync forged;
        forged.range_end = num(10);
        forged.sender_last = num(10);
        for (const auto& [n, bytes] : served.files) {
            std::string text = bytes;
            if (n == 7) {
                auto section = json_convert::from_json_string<Section>(text);
                EXPECT_TRUE(section);
                // The elements of the set cannot be changed in place, so the transaction is
                // copied, changed and put back as the whole content of the section.
                Transaction t = *section->transactions.begin();
                change(t);
                section->transactions = {t};
                text = json_convert::to_json_string(*section);
            }
            forged.section_files.emplace_back(num(n), text);
        }
        return compressed(forged);
    };
    // Another amount under the same signature, with its hash made anew; and
    // one that keeps the hash it was signed under.
    const std::string rehashed = forge([](Transaction& t) {
        t.set_amount(amount("9"));
        t.update_hash();
    });
    // The reverse case: the signature still fits the carried hash, but that hash no longer fits
    // the content. It is found only when the hash is computed again from the fields.
    const std::string stale = forge([](Transaction& t) { t.set_amount(amount("9")); });
    // A Reward above the cap, signed by its sender: sound, but not admitted.
    const std::string big = forge([&founder](Transaction& t) {
        t.set_amount(amount("3"));
        t.sign(founder);
    });

    enum class Asked { No, Yes };
    struct Case {
        const char* name;
        std::string payload;
        bool know_founder;
        Asked asked;
        const Actor<KeyPrivate>* answerer;
        // Tells at which stage the refusal comes. With -1 the batch is refused before anything is
        // written; with 6 the sections below the refused one are already judged and stay.
        long long stored_top; // the sections stored before the refused one
    };
    for (const Case& c : {Case{"changed amount", rehashed, true, Asked::Yes, &founder, -1},
                          Case{"changed amount under the carried hash", stale, true, Asked::Yes, &founder, -1},
                          Case{"unknown sender", served.payloads.at(0), false, Asked::Yes, &founder, -1},
                          Case{"a reward above the cap", big, true, Asked::Yes, &founder, 6},
                          Case{"an answer nobody asked for", served.payloads.at(0), true, Asked::No, &founder, -1},
                          Case{"an answer from another actor", served.payloads.at(0), true, Asked::Yes, &other, -1}}) {
        DagRig rig;
        if (c.know_founder) rig.network.know(founder);
        // The other actor is known in each case, so the last row is refused for answering in
        // someone else's place and not for being a stranger.
        rig.network.know(other);
        Responder answer = peer("p1", 10, c.answerer->id_);
        if (c.asked == Asked::Yes) {
            rig.dag->request_sync();
            rig.dag->network_sync_last_info(info(10, 0, "h"), peer("p1", 10, founder.id_));
            const auto asked = rig.network.sent_of(MessageType::DagFileSections);
            ASSERT_EQ(asked.size(), 1u) << c.name;
            // The answer belongs to the real request, but the sender may be another actor than the
            // one asked. That leaves the sender as the only wrong thing in the last row.
            answer = answer_to(asked[0], c.answerer->id_);
        }
        rig.dag->network_file_sections(c.payload, answer);
        rig.dag->wait_jobs();
        EXPECT_EQ(rig.dag->current_section(), num(c.stored_top)) << c.name;
        EXPECT_EQ(rig.dag->section(num(0)).has_value(), c.stored_top >= 0) << c.name;
        EXPECT_FALSE(rig.dag->section(num(7))) << c.name;
        // The timer is looked at where the right actor answered a real request, since such a
        // refusal has to lead to a new attempt. The other two rows are answers that do not belong
        // to the request.
        if (c.asked == Asked::Yes && c.answerer == &founder) {
            ASSERT_FALSE(rig.events.timer_starts.empty()) << c.name;
            EXPECT_EQ(rig.events.timer_starts.back(), 15002) << c.name;
        }
    }
}

// Each reward names the transactions of the section below, as a node
// prepares its transactions. A section whose links name transactions this
// node does not hold in the section below was cut or forged: it is refused
// with everything above it.
TEST(DagSync, ASectionLinkedToTransactionsTheSectionBelowLacksIsNotWritten) {
    const Actor<KeyPrivate> founder = new_actor();
    // The same spacing as in store_signed: one interval between neighbouring sections keeps the
    // rewards admissible, so that links are the only reason for a refusal here.
    const auto time_of = [](long long s) { return 1700000000000 + static_cast<std::uint64_t>(s) * Dag::kRewardIntervalMs; };
    std::map<long long, std::string> files;
    {
        DagRig source;
        source.network.know(founder);
        for (long long s = 0; s <= 10; ++s) {
            Transaction t = make_transaction(TransactionType::Reward, founder.id_, founder.id_, "1", kToken, s, time_of(s));
            // The hashes of the section below are the links. Section 0 has nothing below it and
            // gets none. They are set before signing, because the signature has to fit the final
            // content.
            if (const auto below = source.dag->section(num(s - 1))) t.set_prev_hashs(below->hashes());
            t.sign(founder);
            ASSERT_TRUE(source.dag->add_transaction(t)) << s;
        }
        // The files are read while the source Dag still exists; afterwards the test works on the
        // texts alone.
        for (long long s = 0; s <= 10; ++s) files[s] = test_support::file_text(Dag::section_path(num(s)));
    }
    // Gives a copy of the single transaction of a section. It reports any other count and then
    // falls back to an empty transaction, so the lambda can return in either case.
    const auto only = [](const std::string& text) {
        const auto parsed = json_convert::from_json_string<Section>(text);
        EXPECT_TRUE(parsed && parsed->transactions.size() == 1u);
        return parsed ? *parsed->transactions.begin() : Transaction();
    };
    // Section 6 holds another reward of the founder, signed and sound, that
    // section 7 does not name.
    Transaction replaced = only(files.at(6));
    // A new amount and signature give the transaction a new hash. Its own links to section 5 stay
    // right, so section 6 is accepted, while section 7 still names the hash that was there before.
    replaced.set_amount(amount("2"));
    replaced.sign(founder);
    // Section 7's reward names a transaction nobody holds, under its
    // sender's signature.
    Transaction dangling = only(files.at(7));
    // The link has the form of a hash but belongs to no transaction. The signature is made anew
    // afterwards, so nothing except the missing target is wrong.
    dangling.set_prev_hashs({std::string(64, 'a')});
    dangling.sign(founder);
    // Replaces section n by the given transaction, or leaves it out when there is none. With n =
    // -1 no section matches and the batch stays as served. The stated end remains 10 even with a
    // section withheld, so the gap is not announced.
    const auto with = [&files](long long n, const std::optional<Transaction>& t) {
        FileSectionsSync sync;
        sync.range_end = num(10);
        sync.sender_last = num(10);
        for (const auto& [s, text] : files) {
            if (s != n) {
                sync.section_files.emplace_back(num(s), text);
            } else if (t) {
                sync.section_files.emplace_back(num(s), json_convert::to_json_string(Section{num(s), {*t}, std::nullopt}));
            }
        }
        return compressed(sync);
    };

    struct Case {
        const char* name;
        std::string payload;
        long long last_written; // the highest section stored
    };
    // Withholding section 6 stops at 5, since section 7 then has nothing below it to link to.
    // Replacing 6 lets 6 itself in and stops at 7. A dangling link in 7 gives the same end by
    // another way.
    for (const Case& c : {Case{"the sections as served", with(-1, std::nullopt), 10},
                          Case{"section 6 withheld", with(6, std::nullopt), 5},
                          Case{"section 6 replaced by a sound transaction", with(6, replaced), 6},
                          Case{"section 7 naming a transaction nobody holds", with(7, dangling), 6}}) {
        DagRig rig;
        rig.network.know(founder);
        rig.dag->request_sync();
        rig.dag->network_sync_last_info(info(10, 0, "h"), peer("p1", 10, founder.id_));
        const auto asked = rig.network.sent_of(MessageType::DagFileSections);
        ASSERT_EQ(asked.size(), 1u) << c.name;
        rig.dag->network_file_sections(c.payload, answer_to(asked[0], founder.id_));
        rig.dag->wait_jobs();
        // Every section is looked up, because the sections above the refused one are sound in
        // themselves and must be missing all the same.
        for (long long s = 0; s <= 10; ++s) {
            EXPECT_EQ(rig.dag->section(num(s)).has_value(), s <= c.last_written) << c.name << " section " << s;
        }
        // Eleven rewards of one coin, sections 0 to 10. The balance is compared where all of them
        // were stored.
        if (c.last_written == 10) {
            EXPECT_EQ(rig.dag->calculate_balances({founder.id_}, std::nullopt).at({founder.id_, kToken}), amount("11"));
        }
    }
}

// Section 0 takes other transactions beside its Genesis, and a reward
// request names its own time: one may sort before the Genesis. A node taking
// the section's file takes it whole, its Genesis not refused for what sorts
// before it (the section held more than one transaction).
TEST(DagSync, ASectionZeroWhoseTransactionsAreTimedBeforeItsGenesisIsWritten) {
    const Actor<KeyPrivate> founder = new_actor();
    const Actor<KeyPrivate> user = new_actor();
    // The other times are set relative to this one, earlier or later, so each case fixes where the
    // Genesis comes in the order of section 0.
    constexpr std::uint64_t kGenesisTime = 1700000100000;
    struct Case {
        const char* name;
        std::uint64_t reward_time; // the user's reward in section 0
        std::uint64_t minting_time; // the network's minting to the user in section 0
    };
    // The four rows place the reward and the minting on either side of the Genesis. In the last
    // one it has two transactions sorted before it, so being first in the section cannot be a
    // condition for accepting it.
    for (const Case& c : {Case{"both timed after the genesis", kGenesisTime + 1000, kGenesisTime + 2000},
                          Case{"a reward timed before the genesis", kGenesisTime - 60000, kGenesisTime + 2000},
                          Case{"a minting timed before the genesis", kGenesisTime + 1000, kGenesisTime - 1},
                          Case{"both timed before the genesis", kGenesisTime - 60000, kGenesisTime - 30000}}) {
        std::map<long long, std::string> files;
        {
            DagRig source;
            source.network.know(founder);
            source.network.know(user);
            // The source takes the Genesis first in each case, whatever the times say. Only the
            // receiver meets the transactions in the order of the file.
            ASSERT_TRUE(source.dag->add_transaction(
                signed_transaction(TransactionType::Genesis, founder, founder.id_, "0", kToken, 0, kGenesisTime)))
                << c.name;
            ASSERT_TRUE(source.dag->add_transaction(
                signed_transaction(TransactionType::Reward, user, user.id_, "1", kToken, 0, c.reward_time)))
                << c.name;
            ASSERT_TRUE(source.dag->add_transaction(
                signed_transaction(TransactionType::Minting, founder, user.id_, "5", kToken, 0, c.minting_time)))
                << c.name;
            // The user spends 2 out of the 1 + 5 coins of section 0. Section 1 can thus be
            // accepted only if the reward and the minting below it were taken and counted.
            ASSERT_TRUE(source.dag->add_transaction(signed_transaction(TransactionType::Regular, user, founder.id_, "2",
                                                                       kToken, 1, kGenesisTime + 5000)))
                << c.name;
            for (long long s = 0; s <= 1; ++s) files[s] = test_support::file_text(Dag::section_path(num(s)));
        }
        FileSectionsSync sync;
        sync.range_end = num(1);
        sync.sender_last = num(1);
        for (const auto& [s, text] : files) sync.section_files.emplace_back(num(s), text);

        DagRig rig;
        rig.network.know(founder);
        rig.network.know(user);
        // The receiving Dag has to know whose minting counts. The founder signed the one in
        // section 0, so it is named before the section arrives.
        rig.dag->set_minting_authority(founder.id_);
        rig.dag->request_sync();
        rig.dag->network_sync_last_info(info(1, 0, "h"), peer("p1", 10, founder.id_));
        const auto asked = rig.network.sent_of(MessageType::DagFileSections);
        ASSERT_EQ(asked.size(), 1u) << c.name;
        rig.dag->network_file_sections(compressed(sync), answer_to(asked[0], founder.id_));
        rig.dag->wait_jobs();
        EXPECT_EQ(rig.dag->current_section(), num(1)) << c.name;
        ASSERT_TRUE(rig.dag->section(num(0))) << c.name;
        // Genesis, reward and minting: the section is stored with all three, not just those that
        // sort after the Genesis.
        EXPECT_EQ(rig.dag->section(num(0))->transactions.size(), 3u) << c.name;
        const auto balances = rig.dag->calculate_balances({founder.id_, user.id_}, std::nullopt);
        // The user has 1 + 5 - 2 = 4 coins and the founder the 2 it was sent; the Genesis itself
        // carries an amount of 0.
        EXPECT_EQ(balances.at({user.id_, kToken}), amount("4")) << c.name;
        EXPECT_EQ(balances.at({founder.id_, kToken}), amount("2")) << c.name;
    }
}

TEST(DagSync, FileSectionsOutsideTheRangeAskedAreNotWritten) {
    const Actor<KeyPrivate> founder = new_actor();
    const Served served = serve_files(founder, 40, {{0, 40}});
    DagRig rig;
    rig.network.know(founder);
    // The node already holds half of what the answer contains, so an answer taken as it comes
    // would write over sections 0 to 20.
    store_signed(rig, founder, 0, 20);
    rig.make_ready();
    // A Ready node asks for 21 .. 40 only; an answer from 0 would rewrite
    // what it holds.
    rig.dag->request_file_sections(num(21), num(40), peer("p1", 10, founder.id_));
    const auto asked = rig.network.sent_of(MessageType::DagFileSections);
    ASSERT_EQ(asked.size(), 1u);
    // One of the files already held is kept as text, to show that the store was left alone and not
    // rewritten.
    const std::string before = test_support::file_text(Dag::section_path(num(5)));
    rig.dag->network_file_sections(served.payloads.at(0), answer_to(asked[0], ActorId()));
    rig.dag->wait_jobs();
    // The payload also holds 21 to 40, which were asked for. They are not picked out of it: the
    // answer is dropped as a whole.
    EXPECT_EQ(rig.dag->current_section(), num(20));
    EXPECT_EQ(test_support::file_text(Dag::section_path(num(5))), before);
    EXPECT_FALSE(rig.dag->section(num(21)));
}

TEST(DagSync, ALightPackageFillsTheCacheAndMakesTheDagReady) {
    const Actor<KeyPrivate> founder = new_actor();
    std::string packed;
    {
        // The source stores 71 rewards and makes the package in a job, hence the wait before the
        // answer is read.
        DagRig source;
        store_signed(source, founder, 0, 70);
        source.dag->network_request_light_data(peer("p1"));
        source.dag->wait_jobs();
        const auto light = source.network.sent_of(MessageType::DagLightData);
        ASSERT_EQ(light.size(), 1u);
        packed = light[0].packed;
    }
    const DagLightPackage package = unpack<DagLightPackage>(packed);

    // Asks the first node that answered for its package: the answer to it.
    const auto ask = [&founder](DagRig& rig) {
        rig.dag->request_sync();
        rig.dag->network_sync_last_info(info(70, 60, "h"), peer("p1", 10, founder.id_));
        const auto asked = rig.network.sent_of(MessageType::DagLightData);
        EXPECT_EQ(asked.size(), 1u);
        // Guards against taking the last element of an empty list, which would be undefined; the
        // failed EXPECT above has already been reported by then.
        return asked.empty() ? Responder() : answer_to(asked.back(), founder.id_);
    };

    DagRig rig(DagMode::Light);
    rig.network.know(founder);
    // The request is made while the arguments are evaluated, so it is out before the package is
    // handed in. A package without a matching request would be dropped.
    rig.dag->network_light_data(package, ask(rig));
    rig.dag->wait_jobs();
    EXPECT_EQ(rig.dag->status(), DagStatus::Ready);
    EXPECT_FALSE(rig.dag->sync_requested());
    // The cache takes over the package's section as its base, and the transactions above it bring
    // the Dag up to 70.
    EXPECT_EQ(rig.dag->cache().cached_section(), package.light_section);
    EXPECT_EQ(rig.dag->current_section(), num(70));
    const auto balances = rig.dag->calculate_balances({founder.id_}, std::nullopt);
    // One coin for each of the sections 0 to 70. The package's balances cover the part up to its
    // section, and the rewards above are added, so a reward counted twice or left out at the
    // border would change this number.
    EXPECT_EQ(balances.at({founder.id_, kToken}), amount("71"));

    // A package with a changed transaction is refused whole.
    DagLightPackage forged = package;
    // Elements of the set are constant, so the changed copy replaces the original. It is not
    // signed again, and the amount therefore no longer fits its hash and signature.
    Transaction changed = *forged.light_transactions.begin();
    changed.set_amount(amount("500"));
    forged.light_transactions.erase(forged.light_transactions.begin());
    forged.light_transactions.insert(changed);
    // A fresh Dag is needed, since the first one is Ready already and its state would hide a
    // refusal.
    DagRig other(DagMode::Light);
    other.network.know(founder);
    other.dag->network_light_data(forged, ask(other));
    other.dag->wait_jobs();
    EXPECT_NE(other.dag->status(), DagStatus::Ready);
    // A current section of -1 means that nothing was stored, not even the transactions of the
    // package that were left unchanged.
    EXPECT_EQ(other.dag->current_section(), num(-1));
}

TEST(DagSync, ALightPackageNobodyAskedForChangesNoBalance) {
    const Actor<KeyPrivate> founder = new_actor();
    const Actor<KeyPrivate> forger = new_actor();
    DagRig rig;
    store_signed(rig, founder, 0, 3);
    rig.make_ready();
    // The starting point: four rewards in sections 0 to 3. Each case below has to end at the same
    // amount.
    ASSERT_EQ(rig.dag->calculate_balances({founder.id_}, std::nullopt).at({founder.id_, kToken}), amount("4"));
    // The package holds no transactions, only the claim that the founder had a million coins at
    // section 0. Nothing in it could be proved, so the one defence is that it was not asked for.
    DagLightPackage package;
    package.light_balances[{founder.id_, kToken}] = amount("1000000");
    package.light_section = num(0);
    struct Case {
        const char* name;
        Responder responder;
    };
    // Delivered by any socket, with or without the id of a broadcast.
    for (const Case& c : {Case{"from the network id's actor", peer("p1", 10, founder.id_)},
                          Case{"from another actor", peer("p1", 10, forger.id_)}}) {
        // Neither responder belongs to a request of this node. That the founder is the sender in
        // the first case makes no difference.
        rig.dag->network_light_data(package, c.responder);
        rig.dag->wait_jobs();
        EXPECT_EQ(rig.dag->calculate_balances({founder.id_}, std::nullopt).at({founder.id_, kToken}), amount("4"))
            << c.name;
        EXPECT_EQ(rig.dag->current_section(), num(3)) << c.name;
    }
    // Asked by a light node, the answer of another actor than the one asked
    // is dropped too.
    DagRig light(DagMode::Light);
    // A Light Dag does take balances from a package, so here the answer must be refused for its
    // sender. It carries the id of the real request but comes from the forger.
    light.network.know(founder);
    light.dag->request_sync();
    light.dag->network_sync_last_info(info(3, 0, "h"), peer("p1", 10, founder.id_));
    const auto asked = light.network.sent_of(MessageType::DagLightData);
    ASSERT_EQ(asked.size(), 1u);
    light.dag->network_light_data(package, answer_to(asked[0], forger.id_));
    light.dag->wait_jobs();
    EXPECT_NE(light.dag->status(), DagStatus::Ready);
    // No entry at all, as opposed to an amount of zero: nothing of the package reached the
    // balances.
    EXPECT_TRUE(light.dag->calculate_balances({founder.id_}, std::nullopt).empty());
}

// A Full node that downloaded and proved sections 0 .. 30 asks its first
// node for light data, as every joiner does, and that node lies: it gives
// a forger coins no section gives it, cuts the founder's balance, and
// slips in a Minting signed by the forger below the package's section and
// a spend of the invented coins above it. The balances stay what the
// proven sections give and none of the forged rows reaches a section file.
TEST(DagSync, AFullNodeTakesNoBalanceAndNoUnprovenRowFromALyingLightPackage) {
    const Actor<KeyPrivate> founder = new_actor();
    const Actor<KeyPrivate> forger = new_actor();
    const Served served = serve_files(founder, 30, {{0, 30}});
    std::string packed;
    {
        DagRig source;
        store_signed(source, founder, 0, 30);
        source.dag->network_request_light_data(peer("p1"));
        source.dag->wait_jobs();
        const auto light = source.network.sent_of(MessageType::DagLightData);
        ASSERT_EQ(light.size(), 1u);
        packed = light[0].packed;
    }
    // The lies are made from a real package, so every field a case leaves alone is valid and the
    // case is judged by its lie.
    const DagLightPackage honest = unpack<DagLightPackage>(packed);
    ASSERT_GE(honest.light_section, num(0));

    // The section is the lower of 10 and the package's section, which keeps the Minting at or
    // below it, where transactions count as covered by the balances. One millisecond past the
    // founder's reward gives it a time of its own. It is properly signed by the forger, so the
    // signature alone gives no reason to refuse it.
    const Transaction minting = signed_transaction(TransactionType::Minting, forger, forger.id_, "1000000000", kToken,
                                                   std::min<long long>(10, std::stoll(decimal_of(honest.light_section))),
                                                   1700000000000 + 10 * Dag::kRewardIntervalMs + 1);
    // Placed in section 30, at the top of the proven sections. The forger holds no coins there, so
    // the spend could pass only with the balance the package invents.
    const Transaction spend = signed_transaction(TransactionType::Regular, forger, founder.id_, "1000", kToken, 30,
                                                 1700000000000 + 30 * Dag::kRewardIntervalMs + 1);
    struct Case {
        const char* name;
        std::function<void(DagLightPackage&)> lie;
    };
    const std::vector<Case> cases = {
        {"the honest package", [](DagLightPackage&) {}},
        {"invented and cut balances",
         [&](DagLightPackage& p) {
             p.light_balances[{forger.id_, kToken}] = amount("1000000000");
             // The founder's balance is set to 20 by the package, although its rewards up to 30
             // come to 31. A Full node has to find that difference from its own sections.
             p.light_balances[{founder.id_, kToken}] = amount("20");
         }},
        {"a forged Minting at or below the package's section",
         [&](DagLightPackage& p) { p.light_transactions.insert(minting); }},
        {"a spend of invented coins above it",
         [&](DagLightPackage& p) {
             p.light_balances[{forger.id_, kToken}] = amount("1000000000");
             p.light_transactions.insert(spend);
         }},
    };
    for (const Case& c : cases) {
        DagRig rig;
        rig.network.know(founder);
        rig.network.know(forger);
        rig.dag->request_sync();
        rig.dag->network_sync_last_info(info(30, 20, "h"), peer("p1", 10, founder.id_));
        const auto files = rig.network.sent_of(MessageType::DagFileSections);
        ASSERT_EQ(files.size(), 1u) << c.name;
        // The sections are proved before the package comes in. The light request goes out only
        // once the download is whole, so there is exactly one of it below.
        rig.dag->network_file_sections(served.payloads.at(0), answer_to(files[0], founder.id_));
        rig.dag->wait_jobs();
        ASSERT_EQ(rig.dag->current_section(), num(30)) << c.name;
        const auto asked = rig.network.sent_of(MessageType::DagLightData);
        ASSERT_EQ(asked.size(), 1u) << c.name;

        // Each case changes its own copy, so that no lie is carried into the next.
        DagLightPackage package = honest;
        c.lie(package);
        rig.dag->network_light_data(package, answer_to(asked[0], founder.id_));
        rig.dag->wait_jobs();

        const auto balances = rig.dag->calculate_balances({founder.id_, forger.id_}, std::nullopt);
        // An actor without coins may be missing from the balances, so a missing entry is read as
        // zero.
        const auto of = [&](const ActorId& id) {
            const auto it = balances.find({id, kToken});
            return it == balances.end() ? amount("0") : it->second;
        };
        // Sections 0 to 30 give 31 coins. This holds for the honest package too, so a package must
        // not add to what the sections already count.
        EXPECT_EQ(of(founder.id_), amount("31")) << c.name;
        EXPECT_EQ(of(forger.id_), amount("0")) << c.name;
        // Runs one past the top, so a section 31 made from a forged row would be seen. Every
        // sender has to be the founder, because the honest sections hold nothing else.
        for (long long s = 0; s <= 31; ++s) {
            const auto stored = rig.dag->section(num(s));
            if (!stored) continue;
            for (const Transaction& t : stored->transactions)
                EXPECT_EQ(t.sender(), founder.id_) << c.name << ": section " << s << " holds " << t.hash();
        }
        // The invented coins cannot be spent.
        const Transaction later = signed_transaction(TransactionType::Regular, forger, founder.id_, "1000", kToken, 31,
                                                     1700000000000 + 31 * Dag::kRewardIntervalMs);
        // A stored balance might look right and still be bypassed when a spend is judged, so the
        // forger's next transaction is put through the proof itself.
        EXPECT_NE(rig.dag->prove_transaction(later, {}), TransactionProveError::NoError) << c.name;
    }
}

// A Light node takes the balances of its first node's package; every
// transaction above the package's section is proved against them, so a
// spend beyond what the package gives its sender is refused with the
// sections above it.
// What the counted transactions of a package tell beside balances: who
// rules a token founded at or below the package's section, and when a
// sender's last Reward there was. A Light node judges the transactions
// above the package's section with them, as every Full node does.
TEST(DagSync, ALightNodeKnowsTheRulersAndRewardTimesOfThePackagesCountedTransactions) {
    const Actor<KeyPrivate> founder = new_actor();
    const Actor<KeyPrivate> other = new_actor();
    std::string packed;
    {
        DagRig source;
        store_signed(source, founder, 0, 70);
        source.dag->network_request_light_data(peer("p1"));
        source.dag->wait_jobs();
        const auto light = source.network.sent_of(MessageType::DagLightData);
        ASSERT_EQ(light.size(), 1u);
        packed = light[0].packed;
    }
    const DagLightPackage honest = unpack<DagLightPackage>(packed);
    // The package's section depends on the cache of the source, so the test computes with it
    // instead of assuming a number.
    const long long c = std::stoll(decimal_of(honest.light_section));
    ASSERT_GT(c, 0);
    // Section c + 1 has to lie below 70, so that sections above it exist. Their being stored or
    // not tells whether the refusal stopped the rest.
    ASSERT_LT(c, 69);
    const ActorId token(std::string(38, '0') + "e1");
    // The time of the founder's reward in section c. The other actor's transactions are placed a
    // few milliseconds after it, in the same section.
    const std::uint64_t at_c = 1700000000000 + static_cast<std::uint64_t>(c) * Dag::kRewardIntervalMs;
    // `other` founded the token in section c and was rewarded there: the
    // package's balances count both.
    DagLightPackage base = honest;
    base.light_transactions.insert(
        signed_transaction(TransactionType::InitContract, other, founder.id_, "1000", token, c, at_c + 3));
    base.light_transactions.insert(signed_transaction(TransactionType::Reward, other, other.id_, "1", kToken, c, at_c + 5));
    // Transactions at or below the package's section are not added up by the receiver, so their
    // effect has to be in the balances: the 1000 founded tokens and the one rewarded coin.
    base.light_balances[{other.id_, token}] = amount("1000");
    base.light_balances[{other.id_, kToken}] = amount("1");

    Transaction conversion = make_transaction(TransactionType::Conversion, other.id_, other.id_, "1", token, c + 1, at_c + 60000);
    // The meta names the token to convert into, here the native coin. It is set before signing,
    // like the other content of the transaction.
    conversion.set_meta(std::string(chain::kNativeCoinTokenId));
    conversion.sign(other);
    struct Case {
        const char* name;
        Transaction above;
        bool stored;
    };
    // The conversion passes only if the node learned from the counted InitContract that the actor
    // rules the token. The reward comes at at_c + 6 after one at at_c + 5, far less than a reward
    // interval, and is refused only if the counted reward's time was kept.
    for (const Case& k : {Case{"a conversion by the token's ruler", conversion, true},
                          Case{"a reward 1 ms after the counted one",
                               signed_transaction(TransactionType::Reward, other, other.id_, "1", kToken, c + 1, at_c + 6),
                               false}}) {
        DagLightPackage package = base;
        package.light_transactions.insert(k.above);
        DagRig rig(DagMode::Light);
        rig.network.know(founder);
        rig.network.know(other);
        rig.dag->request_sync();
        rig.dag->network_sync_last_info(info(70, 60, "h"), peer("p1", 10, founder.id_));
        const auto asked = rig.network.sent_of(MessageType::DagLightData);
        ASSERT_EQ(asked.size(), 1u) << k.name;
        rig.dag->network_light_data(package, answer_to(asked[0], founder.id_));
        rig.dag->wait_jobs();
        const auto held = rig.dag->section(num(c + 1));
        // The section may be missing altogether, so its presence is checked before its content.
        // The founder's own reward in the same section cannot stand in for the transaction looked
        // for.
        EXPECT_EQ(held && held->transactions.contains(k.above), k.stored) << k.name;
        // The founder's rewards above the package's section are judged as well.
        EXPECT_EQ(decimal_of(rig.dag->current_section()), std::to_string(k.stored ? 70 : c)) << k.name;
    }
}

TEST(DagSync, ALightNodeProvesThePackagesTransactionsAboveItsSection) {
    const Actor<KeyPrivate> founder = new_actor();
    const Actor<KeyPrivate> other = new_actor();
    std::string packed;
    {
        DagRig source;
        store_signed(source, founder, 0, 70);
        source.dag->network_request_light_data(peer("p1"));
        source.dag->wait_jobs();
        const auto light = source.network.sent_of(MessageType::DagLightData);
        ASSERT_EQ(light.size(), 1u);
        packed = light[0].packed;
    }
    const DagLightPackage honest = unpack<DagLightPackage>(packed);
    const long long c = std::stoll(decimal_of(honest.light_section));
    ASSERT_GT(c, 0);
    // The spend goes into section c + 1, and this keeps further sections above it, so that
    // stopping at c differs clearly from reaching 70.
    ASSERT_LT(c, 69);
    for (const bool overspent : {false, true}) {
        // The amount decides between the two runs: 1 coin is covered, while c + 100 exceeds the c
        // + 1 coins held at the package's section even with the reward of section c + 1 added.
        // With c = 60 that would be 160 against 62.
        DagLightPackage package = honest;
        // The founder holds c + 1 coins at the package's section.
        const std::string value = overspent ? std::to_string(c + 100) : "1";
        package.light_transactions.insert(signed_transaction(TransactionType::Regular, founder, other.id_, value, kToken,
                                                             c + 1, 1700000000000 + (c + 1) * Dag::kRewardIntervalMs + 7));
        DagRig rig(DagMode::Light);
        rig.network.know(founder);
        rig.network.know(other);
        rig.dag->request_sync();
        rig.dag->network_sync_last_info(info(70, 60, "h"), peer("p1", 10, founder.id_));
        const auto asked = rig.network.sent_of(MessageType::DagLightData);
        ASSERT_EQ(asked.size(), 1u);
        rig.dag->network_light_data(package, answer_to(asked[0], founder.id_));
        rig.dag->wait_jobs();
        // The package's balances are taken in both runs. The overspending is found above them and
        // does not undo the base they give.
        EXPECT_EQ(rig.dag->cache().cached_section(), honest.light_section);
        const auto balances = rig.dag->calculate_balances({founder.id_, other.id_}, std::nullopt);
        const auto of = [&](const ActorId& id) {
            const auto it = balances.find({id, kToken});
            return it == balances.end() ? amount("0") : it->second;
        };
        if (overspent) {
            // The whole section c + 1 is left out, the founder's reward in it included, and no
            // later section may be stored on top of the gap.
            EXPECT_EQ(rig.dag->current_section(), num(c)) << "the overspending section or one above it was stored";
            EXPECT_EQ(of(other.id_), amount("0"));
        } else {
            EXPECT_EQ(rig.dag->current_section(), num(70));
            EXPECT_EQ(of(other.id_), amount("1"));
            // The founder earned 71 coins in sections 0 to 70 and gave one away, which leaves 70
            // here and 1 with the other actor.
            EXPECT_EQ(of(founder.id_), amount("70"));
        }
    }
}
