// The actor set's digest and the first synchronisation with peers: buckets,
// slots and their bytes, the margins that end the first synchronisation,
// the buffered actors and their one-transaction store, the actors a peer is
// not allowed to hand in, and a table row that cannot be written.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <sodium.h>

#include "chain/actor_index.h"
#include "managers/ostrel_node.h"
#include "network/responder.h"
#include "support/isolated.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "utils/db_connector.h"

namespace {

namespace fs = std::filesystem;
using test_support::CurrentDirGuard;
using test_support::LogCapture;
using test_support::TempDir;

class SyncSodium : public testing::Environment {
public:
    void SetUp() override { ASSERT_GE(sodium_init(), 0); }
};
[[maybe_unused]] testing::Environment* const sync_sodium = testing::AddGlobalTestEnvironment(new SyncSodium);

Actor<KeyPublic> make_actor() {
    Actor<KeyPrivate> actor;
    actor.create(ActorType::User);
    Actor<KeyPublic> out;
    out.id_ = actor.id_;
    out.type_ = actor.type_;
    out.key_ = KeyPublic(actor.key_.public_key_);
    return out;
}

std::vector<Actor<KeyPublic>> make_actors(std::size_t count) {
    std::vector<Actor<KeyPublic>> actors;
    for (std::size_t i = 0; i < count; ++i) actors.push_back(make_actor());
    return actors;
}

// The index stores one actor after another only while a node runs.
class NodeEnabled {
public:
    // exchange raises the flag and returns its former value in one step, and the destructor puts
    // that value back, so a test does not leave the flag changed for the next one.
    NodeEnabled() : m_was(node_enabled.exchange(true)) {}
    ~NodeEnabled() { node_enabled.store(m_was); }
    NodeEnabled(const NodeEnabled&) = delete;
    NodeEnabled& operator=(const NodeEnabled&) = delete;

private:
    bool m_was;
};

// Counts what the index signals.
struct Signals {
    // The lambdas are connected without a context object, so they run directly in whichever thread
    // emits the signal. That is why the counters are atomic and the progress list is filled under
    // a lock.
    explicit Signals(ActorIndex& index) {
        QObject::connect(&index, &ActorIndex::firstSyncStarted, [this] { ++started; });
        QObject::connect(&index, &ActorIndex::firstSyncEnded, [this] { ++ended; });
        QObject::connect(&index, &ActorIndex::firstSyncProgress, [this](int progress, int all) {
            std::lock_guard lock(mutex);
            progress_seen.emplace_back(progress, all);
        });
        QObject::connect(&index, &ActorIndex::actorSaved, [this](const ActorId&) { ++saved; });
        QObject::connect(&index, &ActorIndex::newActorSaved, [this](const ActorId&) { ++new_saved; });
    }
    std::atomic<int> started{0};
    std::atomic<int> ended{0};
    std::atomic<int> saved{0};
    std::atomic<int> new_saved{0};
    std::mutex mutex;
    std::vector<std::pair<int, int>> progress_seen;
};

// Writes the bytes in their stored order, not as a number. The caller keeps from + count within
// the vector, because the indexing is not checked.
std::string bytes_at(const std::vector<std::uint8_t>& bytes, std::size_t from, std::size_t count) {
    std::string hex;
    for (std::size_t i = from; i < from + count; ++i) hex += fmt::format("{:02x}", bytes[i]);
    return hex;
}

TEST(ActorDigest, TheSingleIdExample) {
    const ActorId id(std::string(39, '0') + "1");
    // A digest has 256 slots of 8 bytes, 2048 in all. Bucket 18 therefore starts at byte 18 * 8 =
    // 144 and ends at 151, and the loop below requires zeros everywhere else.
    EXPECT_EQ(ActorIndex::bucket_of(id.text()), 18);
    const auto bytes = ActorIndex::digest_bytes(ActorIndex::actors_digest({id}));
    ASSERT_EQ(bytes.size(), 2048u);
    EXPECT_EQ(bytes_at(bytes, 144, 8), "12c28974dbae6fc1");
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i < 144 || i > 151) {
            ASSERT_EQ(bytes[i], 0) << "byte " << i;
        }
    }
}

TEST(ActorDigest, TheEmptySetIsAllZero) {
    EXPECT_EQ(ActorIndex::digest_bytes(ActorIndex::actors_digest({})), std::vector<std::uint8_t>(2048, 0));
}

TEST(ActorDigest, SlotsAreTheBucketHashesOfTheirIds) {
    // A fixed seed repeats the same number sequence on each run, so a failure can be reproduced.
    // The loop watches the size of the set instead of counting rounds, because a repeated id would
    // not make it grow. The digits 16 + 16 + 8 give the 40 an id needs.
    std::mt19937_64 random(7);
    std::set<ActorId> ids;
    while (ids.size() < 3000) ids.insert(ActorId(fmt::format("{:016x}{:016x}{:08x}", random(), random(),
                                                             static_cast<std::uint32_t>(random()))));
    // Builds the expected slots the long way: the ids are sorted into their buckets first, and
    // each bucket is then hashed on its own. With 3000 ids a bucket holds about twelve on average,
    // so the slots cover more than the single-id case.
    std::array<std::vector<std::string>, 256> buckets;
    for (const ActorId& id : ids) buckets[ActorIndex::bucket_of(id.text())].push_back(id.text());
    const auto digest = ActorIndex::actors_digest(ids);
    for (std::size_t b = 0; b < 256; ++b) EXPECT_EQ(digest[b], ActorIndex::bucket_hash(buckets[b])) << "bucket " << b;
}

TEST(ActorDigest, BucketHashSortsAndDropsDuplicates) {
    const std::string a(40, 'a'), b(40, 'b');
    // An empty bucket hashes to 0 and not to the FNV starting value that fnv1a_64 returns for an
    // empty text. Without this special case the digest of an empty set would not be all zeros.
    EXPECT_EQ(ActorIndex::bucket_hash({}), 0u);
    EXPECT_EQ(ActorIndex::bucket_hash({b, a}), ActorIndex::bucket_hash({a, b}));
    EXPECT_EQ(ActorIndex::bucket_hash({a, b, a}), ActorIndex::bucket_hash({a, b}));
    // The sorted ids are hashed end to end with no separator, so one long text equals two short
    // ones. Real ids all have 40 characters, which keeps the boundaries unambiguous.
    EXPECT_EQ(ActorIndex::bucket_hash({a + b}), ActorIndex::bucket_hash({a, b}));
    EXPECT_NE(ActorIndex::bucket_hash({a}), ActorIndex::bucket_hash({b}));
    // Published FNV-1a 64 test value.
    EXPECT_EQ(ActorIndex::bucket_hash({"a"}), 0xaf63dc4c8601ec8cull);
}

TEST(ActorDigest, ReceivedBytesArePaddedOrCut) {
    ActorIndex::Digest digest{};
    // Slots are written with the lowest byte first, whatever the machine's own order:
    // 0x0807060504030201 becomes 01 02 03 and so on. Slot 255 starts at byte 255 * 8 = 2040.
    digest[0] = 0x0807060504030201ull;
    digest[255] = 0xffeeddccbbaa9988ull;
    const auto bytes = ActorIndex::digest_bytes(digest);
    EXPECT_EQ(bytes_at(bytes, 0, 8), "0102030405060708");
    EXPECT_EQ(bytes_at(bytes, 2040, 8), "8899aabbccddeeff");

    struct Case {
        const char* name;
        std::vector<std::uint8_t> received;
        ActorIndex::Digest expected;
    };
    ActorIndex::Digest first_only{};
    // The three bytes 1, 2, 3 fill the low end of slot 0 and the rest counts as zero, which gives
    // 0x030201. A digest of the wrong length is thus read as far as it goes and not rejected.
    first_only[0] = 0x030201ull;
    auto longer = bytes;
    longer.insert(longer.end(), 500, 0xab);
    const std::vector<Case> cases = {
        {"exact", bytes, digest},
        {"longer", longer, digest},
        {"short", {1, 2, 3}, first_only},
        {"empty", {}, ActorIndex::Digest{}},
    };
    for (const auto& c : cases) EXPECT_EQ(ActorIndex::digest_from_bytes(c.received), c.expected) << c.name;
}

TEST(ActorDigest, DifferenceListsTheDifferingBucketsAscending) {
    ActorIndex::Digest local{}, remote{};
    local[3] = 1;
    remote[200] = 2;
    // Bucket 17 is filled on both sides with the same value and must stay out of the list. Bucket
    // 3 is filled only locally, 200 only remotely and 255 on both sides with different values, so
    // a difference in either direction counts.
    local[17] = remote[17] = 5;
    local[255] = 9;
    remote[255] = 10;
    EXPECT_EQ(ActorIndex::digest_difference(local, remote), (std::vector<std::uint8_t>{3, 200, 255}));
    EXPECT_TRUE(ActorIndex::digest_difference(local, local).empty());
}

class ActorSyncTest : public testing::Test {
protected:
    void SetUp() override { fs::create_directory("actors"); }

    TempDir folder;
    CurrentDirGuard in_folder{folder.path()};
};

TEST_F(ActorSyncTest, IdsInBucketsAreTheKnownIdsOfThoseBuckets) {
    ActorIndex index(nullptr);
    const auto actors = make_actors(40);
    for (const auto& actor : actors) ASSERT_TRUE(index.add_actor(actor));
    // Other random actors may fall into the same bucket, so the expected list is filtered from the
    // whole set instead of holding just the first actor.
    const std::uint8_t wanted = ActorIndex::bucket_of(actors[0].id_.text());
    std::vector<ActorId> expected;
    std::set<ActorId> sorted;
    for (const auto& actor : actors) sorted.insert(actor.id_);
    for (const ActorId& id : sorted)
        if (ActorIndex::bucket_of(id.text()) == wanted) expected.push_back(id);
    EXPECT_EQ(index.ids_in_buckets({wanted}), expected);
    EXPECT_TRUE(index.ids_in_buckets({}).empty());
    // Asking for all 256 buckets must return the ids in their own order. A result put together
    // bucket by bucket would hold the same ids and still fail this comparison.
    std::vector<std::uint8_t> all(256);
    for (int b = 0; b < 256; ++b) all[static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(b);
    EXPECT_EQ(index.ids_in_buckets(all), std::vector<ActorId>(sorted.begin(), sorted.end()));
}

TEST_F(ActorSyncTest, EqualSetsSendNothing) {
    ActorIndex index(nullptr);
    std::set<ActorId> ids;
    for (const auto& actor : make_actors(5)) {
        ASSERT_TRUE(index.add_actor(actor));
        ids.insert(actor.id_);
    }
    LogCapture log;
    // The digest is made from the same five ids the index holds, so no bucket differs. In the log
    // line "need" is the count the peer announced and "local" is the index's own.
    index.network_actors_hash(5, ActorIndex::digest_bytes(ActorIndex::actors_digest(ids)), Responder{});
    EXPECT_NE(log.text().find("[ActorIndex] Diff size: 0, need: 5, local: 5"), std::string::npos);
}

TEST_F(ActorSyncTest, AnEmptyNodeEndsItsFirstSyncOnADigestOfOneActor) {
    ActorIndex index(nullptr);
    Signals seen(index);
    index.start_sync(Responder{});
    EXPECT_EQ(seen.started, 1);
    // The digest ends the synchronisation when the own count plus one reaches the announced count:
    // 0 + 1 >= 1. The decision rests on the counts, so the zero digest does not matter.
    index.network_actors_hash(1, std::vector<std::uint8_t>(2048, 0), Responder{});
    EXPECT_TRUE(index.first_sync_done());
    EXPECT_EQ(seen.ended, 1);
    EXPECT_EQ(index.largest_announced_count(), 1u);
    // Once done it stays done and is not signalled again.
    index.network_actors_hash(1, {}, Responder{});
    index.start_sync(Responder{});
    EXPECT_EQ(seen.ended, 1);
    EXPECT_EQ(seen.started, 1);
}

TEST_F(ActorSyncTest, MarginsOfTheTwoWaysToEndTheFirstSync) {
    struct Case {
        const char* name;
        std::uint64_t own;
        std::uint64_t announced; // 0: no digest request before the batch
        std::size_t batch;
        bool ended_by_digest;
        bool ended_by_batch;
    };
    // A digest ends the synchronisation when own + 1 >= announced: 3 + 1 reaches 4 but not 5. A
    // batch ends it when own + buffered + 15 >= the largest announced count: 10 + 15 + 15 = 40 is
    // enough, 10 + 14 + 15 = 39 is not. With no digest yet that count is 0, so the first batch is
    // enough.
    const std::vector<Case> cases = {
        {"digest one above", 3, 4, 0, true, false},
        {"digest two above", 3, 5, 0, false, false},
        {"no digest yet: the first batch ends it", 0, 0, 1, false, true},
        {"batch fifteen short", 10, 40, 15, false, true},
        {"batch sixteen short", 10, 40, 14, false, false},
    };
    for (const auto& c : cases) {
        // Each case gets a folder of its own, because an index counts what an earlier one left in
        // the same store.
        TempDir dir;
        CurrentDirGuard in_dir(dir.path());
        fs::create_directory("actors");
        ActorIndex index(nullptr);
        Signals seen(index);
        for (const auto& actor : make_actors(c.own)) ASSERT_TRUE(index.add_actor(actor));
        if (c.announced != 0) index.network_actors_hash(c.announced, {}, Responder{});
        EXPECT_EQ(index.first_sync_done(), c.ended_by_digest) << c.name;
        if (c.batch != 0) index.network_actors(make_actors(c.batch));
        EXPECT_EQ(index.first_sync_done(), c.ended_by_digest || c.ended_by_batch) << c.name;
        EXPECT_EQ(seen.ended, index.first_sync_done() ? 1 : 0) << c.name;
        const bool stored = c.ended_by_batch;
        // A batch that does not end the synchronisation stays in the buffer and out of the store.
        // The last case therefore leaves 14 pending and 10 stored.
        EXPECT_EQ(index.pending_count(), stored ? 0u : c.batch) << c.name;
        EXPECT_EQ(index.actors_count(), static_cast<long long>(c.own + (stored ? c.batch : 0))) << c.name;
    }
}

TEST_F(ActorSyncTest, FiftyOwnAndAHundredAnnounced) {
    ActorIndex index(nullptr);
    Signals seen(index);
    for (const auto& actor : make_actors(50)) ASSERT_TRUE(index.add_actor(actor));
    index.network_actors_hash(100, {}, Responder{});
    EXPECT_FALSE(index.first_sync_done());
    // With 34 buffered actors the sum is 50 + 34 + 15 = 99, one short of the announced 100. One
    // more different actor closes the gap, while repeating the same 34 must not.
    const auto first = make_actors(34);
    index.network_actors(first);
    EXPECT_FALSE(index.first_sync_done());
    EXPECT_EQ(index.pending_count(), 34u);
    // The same actors again change nothing: the buffer is keyed by id.
    index.network_actors(first);
    EXPECT_EQ(index.pending_count(), 34u);
    EXPECT_FALSE(index.first_sync_done());
    index.network_actors(make_actors(1));
    EXPECT_TRUE(index.first_sync_done());
    EXPECT_EQ(seen.ended, 1);
    EXPECT_EQ(index.pending_count(), 0u);
    EXPECT_EQ(index.actors_count(), 85);
    for (const auto& actor : first) EXPECT_TRUE(index.exists(actor.id_));
    // Buffered actors are stored without the per-actor signals.
    EXPECT_EQ(seen.saved, 50);
}

TEST_F(ActorSyncTest, StoringTwoHundredFiftyBufferedActors) {
    ActorIndex index(nullptr);
    Signals seen(index);
    // An announced count of 1000 keeps the batch below from ending the synchronisation, since 250
    // + 15 is far less. The buffer is then still full when the test stores it by its own call.
    index.network_actors_hash(1000, {}, Responder{});
    const auto actors = make_actors(250);
    index.network_actors(actors);
    ASSERT_FALSE(index.first_sync_done());
    ASSERT_TRUE(index.save_pending_actors());
    EXPECT_EQ(index.actors_count(), 250);
    EXPECT_EQ(index.pending_count(), 0u);
    std::vector<std::pair<int, int>> expected;
    // No progress is signalled when the number stored so far is a multiple of 100, that is at 0,
    // 100 and 200. The values 1, 101 and 201 are missing, and 250 - 3 = 247 signals remain, each
    // carrying the announced 1000 as its total.
    for (int stored = 0; stored < 250; ++stored)
        if (stored % 100 != 0) expected.emplace_back(stored + 1, 1000);
    EXPECT_EQ(expected.size(), 247u);
    EXPECT_EQ(seen.progress_seen, expected);
    EXPECT_EQ(seen.saved, 0);
    ActorIndex reopened(nullptr);
    EXPECT_EQ(reopened.actors_count(), 250);
    std::set<ActorId> ids;
    for (const auto& actor : actors) ids.insert(actor.id_);
    EXPECT_EQ(reopened.actor_ids(), std::vector<ActorId>(ids.begin(), ids.end()));
}

TEST_F(ActorSyncTest, BufferedActorsStoredAlreadyAreSkipped) {
    ActorIndex index(nullptr);
    const auto actors = make_actors(3);
    // One of the three is in the store before the batch arrives. Saving the buffer must step over
    // it without failing the others and without counting it again. The announced 100 keeps all
    // this in the buffer until the explicit save, as 1 + 3 + 15 stays below it.
    ASSERT_TRUE(index.add_actor(actors[1]));
    index.network_actors_hash(100, {}, Responder{});
    index.network_actors(actors);
    ASSERT_TRUE(index.save_pending_actors());
    EXPECT_EQ(index.actors_count(), 3);
    for (const auto& actor : actors) EXPECT_TRUE(index.exists(actor.id_));
}

TEST_F(ActorSyncTest, AfterTheFirstSyncActorsAreStoredOneByOne) {
    NodeEnabled enabled;
    ActorIndex index(nullptr);
    Signals seen(index);
    // Announcing 0 actors ends the first synchronisation at once, since 0 + 1 >= 0. Several tests
    // use this as a short way to the state in which batches go straight to the store.
    index.network_actors_hash(0, {}, Responder{});
    ASSERT_TRUE(index.first_sync_done());
    const auto actors = make_actors(7);
    index.network_actors(actors);
    EXPECT_EQ(index.pending_count(), 0u);
    EXPECT_EQ(index.actors_count(), 7);
    EXPECT_EQ(seen.saved, 7);
    // Actors from a batch raise actorSaved alone; newActorSaved belongs to those announced one at
    // a time through network_new_actor.
    EXPECT_EQ(seen.new_saved, 0);
}

TEST_F(ActorSyncTest, AfterTheFirstSyncAMessagesActorsAreStoredTogether) {
    NodeEnabled enabled;
    ActorIndex index(nullptr);
    Signals seen(index);
    index.network_actors_hash(0, {}, Responder{});
    ASSERT_TRUE(index.first_sync_done());
    const auto actors = make_actors(5);
    ASSERT_TRUE(index.add_actor(actors[0]));
    // One stored already and one twice in the message: each is stored once.
    index.network_actors({actors[0], actors[1], actors[2], actors[3], actors[2], actors[4]});
    EXPECT_EQ(index.actors_count(), 5);
    // Five signals for five actors: one from add_actor above and four from the message, whose six
    // entries hold one stored actor and one repetition.
    EXPECT_EQ(seen.saved, 5);
    for (const auto& actor : actors) {
        EXPECT_TRUE(index.exists(actor.id_));
        // Two random actors may share a bucket; each must be listed in its own once.
        const auto listed = index.ids_in_buckets({ActorIndex::bucket_of(actor.id_.text())});
        EXPECT_EQ(std::count(listed.begin(), listed.end(), actor.id_), 1);
    }
    ActorIndex reopened(nullptr);
    EXPECT_EQ(reopened.actors_count(), 5);
    EXPECT_EQ(reopened.actor_ids().size(), 5u);
}

// Rows written in the open group, as another connection sees the table.
std::int64_t committed_rows() {
    DbConnector db(std::string("actors/actors"));
    // A negative result cannot be mistaken for a row count, so a failed open makes the comparison
    // in the test fail.
    if (!db.open()) return -1;
    return db.count("Actors");
}

TEST_F(ActorSyncTest, ActorsAnnouncedOneByOneShareACommitUntilTheEventLoopTurns) {
    // The body creates its own QCoreApplication, because the waiting commit runs when events are
    // processed. The counts follow the groups: the first three rows wait for the loop, the next
    // group_rows rows fill a group and are committed without it, then come the two of own. The
    // last row waits until the index is destroyed, which makes actors.size() + 3 in the end.
    RUN_ISOLATED({
        int argc = 0;
        QCoreApplication app(argc, nullptr);
        NodeEnabled enabled;
        const auto actors = make_actors(ActorIndex::group_rows + 3);
        {
            ActorIndex index(nullptr);
            Signals seen(index);
            for (int i = 0; i < 3; ++i) ASSERT_TRUE(index.network_new_actor(actors[static_cast<std::size_t>(i)]));
            // Stored and announced at once; the rows wait for one commit.
            EXPECT_EQ(seen.saved, 3);
            EXPECT_EQ(seen.new_saved, 3);
            EXPECT_EQ(index.actors_count(), 3);
            for (int i = 0; i < 3; ++i) EXPECT_TRUE(index.exists(actors[static_cast<std::size_t>(i)].id_));
            EXPECT_EQ(index.actor_ids().size(), 3u);
            EXPECT_EQ(committed_rows(), 0);
            // The same actor again is stored already, as before.
            EXPECT_FALSE(index.network_new_actor(actors[0]));
            QCoreApplication::processEvents();
            EXPECT_EQ(committed_rows(), 3);

            // A full group commits without waiting for the loop.
            for (std::size_t i = 3; i < actors.size(); ++i) ASSERT_TRUE(index.network_new_actor(actors[i]));
            EXPECT_EQ(committed_rows(), static_cast<std::int64_t>(ActorIndex::group_rows) + 3);
            // An actor stored another way commits the waiting rows first.
            const auto own = make_actors(2);
            ASSERT_TRUE(index.network_new_actor(own[0]));
            ASSERT_TRUE(index.add_actor(own[1]));
            EXPECT_EQ(committed_rows(), static_cast<std::int64_t>(actors.size()) + 2);
            // Rows still waiting when the index goes are committed.
            const auto last = make_actors(1);
            ASSERT_TRUE(index.network_new_actor(last[0]));
        }
        ActorIndex reopened(nullptr);
        EXPECT_EQ(reopened.actors_count(), static_cast<long long>(actors.size()) + 3);
        EXPECT_EQ(committed_rows(), static_cast<std::int64_t>(actors.size()) + 3);
    });
}

TEST_F(ActorSyncTest, AnnouncedActorsWhoseRowsCannotBeCommittedLeaveTheStore) {
    NodeEnabled enabled;
    ActorIndex index(nullptr);
    Signals seen(index);
    const auto actors = make_actors(2);
    // Both actors are now counted and have their files, while their rows are still waiting in the
    // open group. The failure below therefore has to undo work that was already reported as done.
    for (const auto& actor : actors) ASSERT_TRUE(index.network_new_actor(actor));
    {
        // A reader in the middle of its read keeps the commit, and each
        // row's second writing, from taking the file.
        DbConnector reader(std::string("actors/actors"));
        ASSERT_TRUE(reader.open());
        ASSERT_TRUE(reader.query("BEGIN"));
        // BEGIN by itself reads nothing; this count is what puts the reader in the middle of a
        // read. The 0 also shows that the two rows are not committed yet. The transaction has to
        // stay open until the commit has failed.
        ASSERT_EQ(reader.count("Actors"), 0);
        LogCapture log;
        EXPECT_FALSE(index.commit_grouped_rows());
        EXPECT_NE(log.text().find("db actor insert error"), std::string::npos);
        ASSERT_TRUE(reader.query("COMMIT"));
    }
    // Taken back whole: neither counted nor stored, free to come again.
    EXPECT_EQ(index.actors_count(), 0);
    EXPECT_EQ(committed_rows(), 0);
    for (const auto& actor : actors) {
        EXPECT_FALSE(index.exists(actor.id_));
        EXPECT_FALSE(fs::exists(index.actor_file_path(actor.id_)));
    }
    EXPECT_TRUE(index.actor_ids().empty());
    // The same actors are accepted only if the rollback removed them completely, since an id still
    // known would be refused as already stored.
    for (const auto& actor : actors) EXPECT_TRUE(index.network_new_actor(actor));
    EXPECT_TRUE(index.commit_grouped_rows());
    EXPECT_EQ(committed_rows(), 2);
    EXPECT_EQ(index.actors_count(), 2);
}

TEST_F(ActorSyncTest, AMessageWhoseRowsCannotBeWrittenStoresNoneOfIt) {
    NodeEnabled enabled;
    ActorIndex index(nullptr);
    Signals seen(index);
    index.network_actors_hash(0, {}, Responder{});
    const auto actors = make_actors(3);
    {
        DbConnector db(std::string("actors/actors"));
        ASSERT_TRUE(db.open());
        // Dropping the table through a second connection lets the database open as usual and makes
        // the row inserts fail, so the test reaches the error path of the insert and not that of
        // the open.
        ASSERT_TRUE(db.query("DROP TABLE Actors"));
    }
    {
        LogCapture log;
        index.network_actors(actors);
        EXPECT_NE(log.text().find("db actor insert error"), std::string::npos);
    }
    EXPECT_EQ(index.actors_count(), 0);
    // No signal may go out for an actor whose row was not written, so the signals have to follow
    // the rows.
    EXPECT_EQ(seen.saved, 0);
    for (const auto& actor : actors) EXPECT_FALSE(fs::exists(index.actor_file_path(actor.id_)));
    {
        DbConnector db(std::string("actors/actors"));
        ASSERT_TRUE(db.open());
        ASSERT_TRUE(db.query("CREATE TABLE Actors (id TEXT PRIMARY KEY NOT NULL, type INT NOT NULL)"));
    }
    // The identical message is sent again. An id left behind by the failed attempt would be
    // skipped as already stored, and the count would stay below 3.
    index.network_actors(actors);
    EXPECT_EQ(index.actors_count(), 3);
    EXPECT_EQ(seen.saved, 3);
}

TEST_F(ActorSyncTest, AStoppingNodeStoresNoMoreThanOneActorPerBatch) {
    node_enabled.store(false);
    ActorIndex index(nullptr);
    // Ends the first synchronisation beforehand, so the batch takes the path that stores directly
    // instead of going to the buffer. With the flag off, one of the four actors is stored and the
    // batch stops.
    index.network_actors_hash(0, {}, Responder{});
    index.network_actors(make_actors(4));
    EXPECT_EQ(index.actors_count(), 1);
}

TEST_F(ActorSyncTest, ADigestThatEndsTheFirstSyncStoresTheBufferedActors) {
    ActorIndex index(nullptr);
    Signals seen(index);
    index.network_actors_hash(100, {}, Responder{});
    const auto actors = make_actors(20);
    // The 20 actors stay buffered because 20 + 15 = 35 is below the announced 100. The second
    // digest is measured against its own count of 1 and not against that larger earlier count,
    // which is why it can end the synchronisation.
    index.network_actors(actors);
    ASSERT_EQ(index.pending_count(), 20u);
    // A peer with one actor: own count 0 + 1 reaches it; the buffer is not counted.
    index.network_actors_hash(1, {}, Responder{});
    EXPECT_TRUE(index.first_sync_done());
    EXPECT_EQ(seen.ended, 1);
    EXPECT_EQ(index.pending_count(), 0u);
    EXPECT_EQ(index.actors_count(), 20);
}

TEST_F(ActorSyncTest, AStoreThatCannotOpenKeepsTheBufferForLater) {
    NodeEnabled enabled;
    ActorIndex index(nullptr);
    Signals seen(index);
    index.network_actors_hash(100, {}, Responder{});
    const auto actors = make_actors(90);
    // The first 80 give 80 + 15 = 95, short of 100. The next five give 100 and end the
    // synchronisation at the very moment the store cannot be opened.
    index.network_actors(std::vector<Actor<KeyPublic>>(actors.begin(), actors.begin() + 80));
    ASSERT_FALSE(index.first_sync_done());
    // A folder where the database file was: nothing can open it.
    fs::rename("actors/actors", "actors/moved");
    fs::create_directory("actors/actors");
    index.network_actors(std::vector<Actor<KeyPublic>>(actors.begin() + 80, actors.begin() + 85));
    // The end of the synchronisation is signalled although nothing reached the disk, so
    // first_sync_done does not promise an empty buffer. All 85 actors are kept for a later
    // attempt.
    EXPECT_TRUE(index.first_sync_done());
    EXPECT_EQ(seen.ended, 1);
    EXPECT_EQ(index.pending_count(), 85u);
    EXPECT_EQ(index.actors_count(), 0);
    // Back in place, the next batch stores the buffer before itself.
    fs::remove("actors/actors");
    fs::rename("actors/moved", "actors/actors");
    // The last five arrive after the synchronisation has ended and would not be buffered
    // themselves. Their arrival is what triggers the new attempt for the waiting ones: 85 + 5 =
    // 90.
    index.network_actors(std::vector<Actor<KeyPublic>>(actors.begin() + 85, actors.end()));
    EXPECT_EQ(index.pending_count(), 0u);
    EXPECT_EQ(index.actors_count(), 90);
    for (const auto& actor : actors) EXPECT_TRUE(index.exists(actor.id_));
}

TEST_F(ActorSyncTest, ActorsAPeerMayNotHandIn) {
    const auto honest = make_actor();
    const auto other = make_actor();
    struct Case {
        const char* name;
        Actor<KeyPublic> actor;
        const char* logged;
    };
    auto zero_id = honest;
    zero_id.id_ = ActorId();
    auto zero_key = honest;
    zero_key.key_ = KeyPublic();
    // The id of one actor behind the key of another.
    auto stolen = honest;
    // Id and key are each valid alone, so checking them separately would pass this actor. The
    // refusal needs the id to be compared with the one its key belongs to.
    stolen.key_ = other.key_;
    const std::vector<Case> cases = {
        {"zero id", zero_id, "Refused an actor from a peer: zero id"},
        {"zero key", zero_key, "from a peer: zero key"},
        {"someone else's id", stolen, "from a peer: its key belongs to"},
    };
    NodeEnabled enabled;
    for (const auto& c : cases) {
        // The cases share one folder, so the count of 0 at the end of each also depends on the
        // earlier cases having stored nothing.
        ActorIndex index(nullptr);
        Signals seen(index);
        {
            LogCapture log;
            const auto result = index.network_new_actor(c.actor);
            EXPECT_FALSE(result) << c.name;
            EXPECT_NE(log.text().find(c.logged), std::string::npos) << c.name << ": " << log.text();
        }
        // Buffered during the first synchronisation and stored after it.
        index.network_actors_hash(1000, {}, Responder{});
        // The check comes before the buffer, since nothing is pending afterwards. The digest of 0
        // that follows ends the synchronisation, so the same actor is then tried on the storing
        // path too.
        index.network_actors({c.actor});
        EXPECT_EQ(index.pending_count(), 0u) << c.name;
        index.network_actors_hash(0, {}, Responder{});
        index.network_actors({c.actor});
        EXPECT_EQ(index.actors_count(), 0) << c.name;
        EXPECT_EQ(seen.saved, 0) << c.name;
        EXPECT_FALSE(index.exists(honest.id_)) << c.name;
    }
    // The honest actor itself is taken, and announced as new.
    ActorIndex index(nullptr);
    Signals seen(index);
    // Two of the refused actors carried this same id. Its acceptance here shows that a refusal
    // does not block the id for its rightful owner.
    EXPECT_TRUE(index.network_new_actor(honest));
    EXPECT_EQ(seen.saved, 1);
    EXPECT_EQ(seen.new_saved, 1);
}

TEST_F(ActorSyncTest, ARowThatCannotBeWrittenLeavesTheActorFreeToBeStoredAgain) {
    ActorIndex index(nullptr);
    Signals seen(index);
    const auto actor = make_actor();
    {
        DbConnector db(std::string("actors/actors"));
        ASSERT_TRUE(db.open());
        ASSERT_TRUE(db.query("DROP TABLE Actors"));
    }
    {
        LogCapture log;
        const auto result = index.add_actor(actor);
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error(), ActorIndexError::Unknown);
        EXPECT_NE(log.text().find("db actor insert error"), std::string::npos);
    }
    // The failed insert has to be undone in three places: the count, the actor's file and the
    // known ids that the bucket lists are made from. A leftover in any of them would either
    // miscount the actor or offer it to peers without a row.
    EXPECT_EQ(index.actors_count(), 0);
    EXPECT_FALSE(fs::exists(index.actor_file_path(actor.id_)));
    EXPECT_TRUE(index.ids_in_buckets({ActorIndex::bucket_of(actor.id_.text())}).empty());
    EXPECT_EQ(seen.saved, 0);
    {
        DbConnector db(std::string("actors/actors"));
        ASSERT_TRUE(db.open());
        ASSERT_TRUE(db.query("CREATE TABLE Actors (id TEXT PRIMARY KEY NOT NULL, type INT NOT NULL)"));
    }
    ASSERT_TRUE(index.add_actor(actor));
    EXPECT_EQ(index.actors_count(), 1);
    EXPECT_TRUE(index.exists(actor.id_));
    EXPECT_EQ(index.ids_in_buckets({ActorIndex::bucket_of(actor.id_.text())}), std::vector<ActorId>{actor.id_});
}

TEST_F(ActorSyncTest, ARowInPlaceWithoutItsFileIsNotCountedTwice) {
    const auto actor = make_actor();
    {
        DbConnector db(std::string("actors/actors"));
        ASSERT_TRUE(db.open());
        ASSERT_TRUE(db.query("CREATE TABLE Actors (id TEXT PRIMARY KEY NOT NULL, type INT NOT NULL)"));
        // The row is written before the index exists, as if the actor's file had been lost later.
        // The count is read from the table and so starts at 1, while exists also needs the file
        // and answers false.
        ASSERT_TRUE(db.insert("Actors", {{"id", actor.id_.text()}, {"type", "0"}}));
    }
    ActorIndex index(nullptr);
    ASSERT_EQ(index.actors_count(), 1);
    EXPECT_FALSE(index.exists(actor.id_));
    // Adding the actor writes the missing file and accepts the row that is already there. The
    // count must not rise, because that row was included when the index opened.
    ASSERT_TRUE(index.add_actor(actor));
    EXPECT_EQ(index.actors_count(), 1);
    EXPECT_TRUE(index.exists(actor.id_));
}

TEST_F(ActorSyncTest, ConcurrentWritersStoreEachActorOnce) {
    NodeEnabled enabled;
    ActorIndex index(nullptr);
    index.network_actors_hash(0, {}, Responder{});
    const auto actors = make_actors(150);
    std::atomic<int> added{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (std::size_t i = 0; i < actors.size(); ++i) {
                // All four threads go through the same 150 actors but start at 0, 37, 74 and 111,
                // so they meet on the same actor at varying moments. Even threads use add_actor
                // and odd ones a batch of one, which sets the two ways of storing against each
                // other.
                const auto& actor = actors[(i + static_cast<std::size_t>(t) * 37) % actors.size()];
                if (t % 2 == 0) {
                    if (index.add_actor(actor)) ++added;
                } else {
                    index.network_actors({actor});
                }
                (void)index.ids_in_buckets({ActorIndex::bucket_of(actor.id_.text())});
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(index.actors_count(), 150);
    // add_actor succeeds just for the call that really stores the actor. Those stored first by the
    // batch threads are not in this number, so it may stay below 150 while the total may not.
    EXPECT_LE(added, 150);
    // A fresh index reads the store again, so a row written twice or lost would show here even if
    // the first index had counted correctly in memory.
    ActorIndex reopened(nullptr);
    EXPECT_EQ(reopened.actors_count(), 150);
    EXPECT_EQ(reopened.actor_ids().size(), 150u);
}

} // namespace
