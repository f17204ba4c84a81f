// The download manager's rules against peers connected on loopback: what it
// asks for and of whom, how many fragments it keeps outstanding, when it
// gives up on a silent peer, and which fragments it writes.

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <filesystem>
#include <sys/mount.h>
#include <sched.h>
#include <unistd.h>
#include <set>
#include <string>
#include <vector>

#include "chain/actor_index.h"
#include "core/dfs/dfs_test_support.h"
#include "core/network/manager_harness.h"
#include "dfs/dfs_controller.h"
#include "dfs/dfs_utils.h"
#include "dfs/dirs_file.h"
#include "dfs/dirs_manager.h"
#include "dfs/file_link.h"
#include "dfs/load_manager.h"
#include "dfs/packets.h"
#include "network/responder.h"
#include "support/log_capture.h"
#include "utils/file_io.h"
#include "utils/hash.h"
#include "utils/message_pack.h"

namespace {

namespace fs = std::filesystem;
using dfs_test::content_of_size;
using namespace Dfs::Tables::DirsFile;
using manager_test::join_all;
using manager_test::peer_identifier;
using manager_test::TestNode;
using manager_test::TestPeer;
using node_test::spin_for;
using node_test::spin_until;
using test_support::LogCapture;

// The fragment requests the peer received, oldest first.
std::vector<std::set<std::uint64_t>> requests_of(const TestPeer& peer) {
    // A request that cannot be deserialised is kept as an empty set. The number of entries
    // therefore equals the number of messages received, and a broken one shows up in comparisons.
    std::vector<std::set<std::uint64_t>> out;
    for (const auto& delivery : peer.deliveries_of(MessageType::DfsFileRequest)) {
        const auto request = MessagePack::deserialize<Dfs::FileLinkFragment>(delivery.body.data);
        out.push_back(request ? request->fragments : std::set<std::uint64_t>{});
    }
    return out;
}

// Cuts fragment number out of the content the way an honest peer would send it. Numbers start at 1
// and the count is rounded up: 7 full fragments and 1234 bytes give 8, and fragment 8 starts at 7
// * fragment_size with 1234 bytes. A number of 0 or past the end makes substr throw
// std::out_of_range.
Dfs::Packets::FragmentData fragment_of(const Dfs::DirRow& row, const std::string& content, std::uint64_t number) {
    const std::uint64_t count = (content.size() + LoadManager::fragment_size - 1) / LoadManager::fragment_size;
    const std::uint64_t offset = (number - 1) * LoadManager::fragment_size;
    const std::string data = content.substr(offset, LoadManager::fragment_size);
    return {row.owner_id, row.file_id, data, offset, data.size(), number, count};
}

// One long scenario whose sections depend on each other. The request for fragment 1 stays
// outstanding through the refused fragments, its answer opens the window of five, and those five
// are what the Ready check and the final expiry work on. Moving a section changes what the later
// ones find.
TEST(LoadManagerRules, FiveOutstandingSilentPeersSkippedAndOnlyAskedFragmentsWritten) {
    node_test::run_isolated([] {
        TestNode node;
        ASSERT_TRUE(node.listening);
        DfsController& dfs = *node.node().dfs_controller();
        LoadManager& loads = dfs.load_manager();
        dfs.set_mode(DfsMode::Full);
        TestPeer a(peer_identifier('1')), b(peer_identifier('2'));
        ASSERT_TRUE(join_all(node, {&a, &b}, true));

        // A file of eight fragments, the last one short, announced by its owner.
        const Actor<KeyPrivate> owner = dfs_test::make_actor();
        ASSERT_TRUE(node.actors().add_actor(owner.public_actor()));
        const std::string content = content_of_size(7 * LoadManager::fragment_size + 1234);
        Dfs::DirRow row = dfs_test::file_row(owner, "eight");
        row.size = content.size();
        row.hash = Utils::calculate_hash(content);
        row.created = row.last_modified = 5000;
        // The sign comes after the size, hash and times are set, since signing_hash is computed
        // from the row. Changing a field after this line would leave the row with a sign made for
        // other values. The other tests build their rows in the same order.
        row.sign = *owner.key_.sign(row.signing_hash(owner.id_));
        // The returned file id shows that the row was accepted. It only makes the file known; the
        // download is queued by the Ready answer that follows.
        ASSERT_EQ(dfs.network_store_file(owner.id_, row, Dfs::NetworkStoreFile::Network), row.file_id);
        Responder from_a;
        from_a.receiver_identifiers.insert(a.identifier());
        // The answer names the peer through the responder's identifiers and carries the announced
        // hash. That makes peer a a source for the file and puts the entry in the queue before the
        // call returns.
        dfs.network_file_state_response({owner.id_, row.file_id, Dfs::FileState::Ready, row.hash, false}, from_a);
        const Dfs::FileLink link{owner.id_, row.file_id};
        ASSERT_TRUE(loads.entry(link).has_value());
        const fs::path stored = *Dfs::stored_file_path(owner.id_, row.file_id);
        // Reported from the pool's threads.
        std::atomic<int> progress{-1};
        // Connected without a context object, so Qt runs the lambda in the thread that emits the
        // signal. That is why the value is atomic. Starting from -1 tells "nothing reported yet"
        // from a report of 0 percent.
        QObject::connect(&dfs, &DfsController::downloadProgress, [&](ActorId, std::string id, int percent) {
            if (id == row.file_id) progress = percent;
        });

        // Fragment 1 first; a peer is asked three times without an answer,
        // then passed over.
        for (int pass = 0; pass < 4; ++pass) loads.process_queues(link);
        // Four passes were made but three requests are expected. The wait after this gives a
        // fourth one time to arrive before the exact comparison.
        ASSERT_TRUE(spin_until([&] { return requests_of(a).size() == 3; }));
        spin_for(200);
        EXPECT_EQ(requests_of(a), (std::vector<std::set<std::uint64_t>>(3, {1})));
        EXPECT_EQ(a.count_of(MessageType::DfsFileRequestContinueUpload), 1u);
        // Peer b is connected but never said that it holds the file, so it is not asked even after
        // a has been passed over.
        EXPECT_TRUE(requests_of(b).empty());
        // The count is of fragments, not of messages: three requests for fragment 1 are one
        // outstanding fragment.
        EXPECT_EQ(loads.requested_count(), 1u);

        // Fragments that were not asked for, or do not fit the announced
        // size, are not written.
        struct Refused {
            // The sender is kept beside the fragment because the first case differs from a good
            // answer in nothing else. The text in what names the case when a check fails.
            const char* what;
            Dfs::Packets::FragmentData fragment;
            std::string sender;
        };
        std::vector<Refused> refused = {
            {"from a peer not asked", fragment_of(row, content, 1), b.identifier()},
            {"a number not asked for", fragment_of(row, content, 2), a.identifier()},
            {"at another offset", fragment_of(row, content, 1), a.identifier()},
            {"of another length", fragment_of(row, content, 1), a.identifier()},
            {"with another count", fragment_of(row, content, 1), a.identifier()},
        };
        // The first two cases are wrong as built; the other three start as the good fragment 1 and
        // get one fault each. The true offset of fragment 1 is 0, so 1 is enough to be refused.
        refused[2].fragment.offset = 1;
        refused[3].fragment.data.pop_back();
        // The size is lowered along with the data so that the two still agree. The fragment is
        // then wrong only against the length that the announced file size gives for fragment 1.
        refused[3].fragment.size -= 1;
        // The file has eight fragments, so a count of 9 contradicts its size.
        refused[4].fragment.count = 9;
        for (const Refused& item : refused) {
            LogCapture log;
            loads.network_file_fragment(item.fragment, item.sender);
            EXPECT_NE(log.text().find("dropped: not asked for or out of bounds"), std::string::npos) << item.what;
        }
        // Writes run on the store's pool, so a fragment let through by mistake would reach the
        // disk a little later. The wait gives it time to show.
        spin_for(100);
        EXPECT_FALSE(fs::exists(stored));
        // A refused fragment does not use up the request. Fragment 1 is still expected from a,
        // which is what lets the good answer below be accepted.
        EXPECT_EQ(loads.requested_count(), 1u);

        // The answer is written at its offset; the next request asks for
        // five numbers, and no pass asks more while they are outstanding.
        loads.network_file_fragment(fragment_of(row, content, 1), a.identifier());
        // The test runs no pass between the fragment and this wait: writing an answer leads to the
        // next request by itself.
        ASSERT_TRUE(spin_until([&] { return requests_of(a).size() == 4; }));
        EXPECT_EQ(requests_of(a).back(), (std::set<std::uint64_t>{2, 3, 4, 5, 6}));
        EXPECT_EQ(loads.requested_count(), LoadManager::max_requested);
        // fragments_count is the total for the file, not the number written: it is 8 with only one
        // fragment on disk.
        EXPECT_EQ(loads.entry(link)->fragments_count, 8u);
        EXPECT_EQ(node_test::read_text(stored), content.substr(0, LoadManager::fragment_size));
        ASSERT_TRUE(spin_until([&] { return progress.load() >= 0; }));
        // One of eight is 12.5 percent, and the fraction is cut off.
        EXPECT_EQ(progress.load(), 12); // one of eight fragments
        // Fragments 7 and 8 have not been asked for yet, so there is work left for these passes.
        // Only the limit on outstanding fragments holds them back.
        loads.process_queues(link);
        loads.process_queues(link);
        spin_for(200);
        EXPECT_EQ(requests_of(a).size(), 4u);
        EXPECT_EQ(loads.requested_count(), LoadManager::max_requested);

        // Content that became Ready here meanwhile is never written over.
        const std::string held(content.size(), 'h');
        // The filler has the announced length but other bytes, so a single fragment written over
        // it would be seen in the comparison below. The state is set in the database directly,
        // which leaves the queue entry and its outstanding requests in place.
        node_test::write_text(stored, held);
        ActorSpace::update_state(dfs.dirs_db(), owner.id_, row.file_id, Dfs::FileState::Ready);
        {
            LogCapture log;
            // Fragment 2 was asked of a and fits the file, so it passes the checks that refused
            // the earlier ones. What stops it is the Ready state, looked at before the write.
            loads.network_file_fragment(fragment_of(row, content, 2), a.identifier());
            // The write runs on the store's pool.
            spin_for(2000);
            EXPECT_NE(log.text().find("the file is Ready here"), std::string::npos);
        }
        EXPECT_EQ(node_test::read_text(stored), held);

        // Requests nobody answered expire after ten seconds.
        spin_for(10200);
        // The wait is 200 ms over the ten seconds. The link names no file, yet this pass still
        // clears the expired requests of the other one, so expiry does not depend on the link
        // passed in.
        loads.process_queues(Dfs::FileLink{ActorId(), std::string()});
        EXPECT_EQ(loads.requested_count(), 0u);
    });
}

TEST(LoadManagerRules, AFullDiskStopsTheDownloadWithAClearErrorAndStoresNothing) {
    // Both unshare with a new mount namespace and mount need privileges, so the test is skipped
    // for other users instead of failing.
    if (geteuid() != 0) GTEST_SKIP() << "a small file system of its own needs root";
    node_test::run_isolated([] {
        // This process's own mount table, so that the small file system
        // below is seen by nothing else.
        ASSERT_EQ(unshare(CLONE_NEWNS), 0);
        // A new namespace starts as a copy whose mounts may still be shared with the old one.
        // Marking the whole tree private keeps the mount made below from spreading back, so this
        // must come before it.
        ASSERT_EQ(mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr), 0);
        TestNode node;
        ASSERT_TRUE(node.listening);
        DfsController& dfs = *node.node().dfs_controller();
        LoadManager& loads = dfs.load_manager();
        dfs.set_mode(DfsMode::Full);
        TestPeer a(peer_identifier('1'));
        ASSERT_TRUE(join_all(node, {&a}, true));
        std::vector<Dfs::DirRow> downloaded;
        QObject::connect(&dfs, &DfsController::downloaded, [&](ActorId, Dfs::DirRow row) { downloaded.push_back(row); });

        const Actor<KeyPrivate> owner = dfs_test::make_actor();
        ASSERT_TRUE(node.actors().add_actor(owner.public_actor()));
        // Two fragments, so the download still has work left when the write of the first one
        // fails.
        const std::string content = content_of_size(LoadManager::fragment_size + 5000);
        Dfs::DirRow row = dfs_test::file_row(owner, "too big for the disk");
        row.size = content.size();
        row.hash = Utils::calculate_hash(content);
        row.created = row.last_modified = 5000;
        row.sign = *owner.key_.sign(row.signing_hash(owner.id_));
        ASSERT_EQ(dfs.network_store_file(owner.id_, row, Dfs::NetworkStoreFile::Network), row.file_id);
        // The owner's folder is a file system of 64 KiB: the first fragment
        // does not fit.
        Dfs::create_actor_dir(owner.id_);
        const fs::path folder = fs::absolute(Dfs::actor_dir_path(owner.id_));
        // Mounted over the owner's folder, which has to exist by now. The file's path does not
        // change, but writing to it meets the limit of 64 KiB.
        ASSERT_EQ(mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k"), 0);

        Responder from_a;
        from_a.receiver_identifiers.insert(a.identifier());
        dfs.network_file_state_response({owner.id_, row.file_id, Dfs::FileState::Ready, row.hash, false}, from_a);
        const Dfs::FileLink link{owner.id_, row.file_id};
        ASSERT_TRUE(loads.entry(link).has_value());
        loads.process_queues(link);
        ASSERT_TRUE(spin_until([&] { return requests_of(a).size() == 1; }));

        // Set up before the fragment is handed in, because the messages come from the pool and may
        // be logged before the call returns.
        LogCapture log;
        // Told from the store's pool.
        std::mutex told_mutex;
        // The signal is emitted on a pool thread while the test thread polls, so both sides take
        // the mutex. first_told returns a copy, which stays valid after the lock is released.
        std::vector<std::string> told;
        QObject::connect(&dfs, &DfsController::diskFull, [&](std::string text) {
            std::lock_guard lock(told_mutex);
            told.push_back(text);
        });
        const auto first_told = [&] {
            std::lock_guard lock(told_mutex);
            return told.empty() ? std::string() : told.front();
        };
        loads.network_file_fragment(fragment_of(row, content, 1), a.identifier());
        // The write runs on the store's pool.
        ASSERT_TRUE(spin_until([&] { return !loads.entry(link).has_value(); }));
        // The entry leaving the queue, awaited just above, is the sign that the failed write has
        // been dealt with. The log is read only after that.
        EXPECT_NE(log.text().find("stopped: fragment 1 could not be written"), std::string::npos);
        EXPECT_NE(log.text().find("bytes free on the disk of the data folder"), std::string::npos);
        // Told with the small disk's own figures, not the program's disk.
        ASSERT_TRUE(spin_until([&] { return !first_told().empty(); })) << "no diskFull notice";
        EXPECT_NE(first_told().find("Not enough free space on the disk of the data folder: 256000 bytes needed"),
                  std::string::npos)
            << first_told();
        EXPECT_EQ(loads.requested_count(), 0u);
        // The record of fragments already held goes as well. A download that merely lost its peers
        // keeps it, as the next test shows; one stopped by a full disk starts from nothing.
        EXPECT_FALSE(loads.has_read_storage(link));
        spin_for(200);
        EXPECT_TRUE(downloaded.empty());
        // The row stays in the catalogue as Known: the file is still wanted by name and hash, but
        // it was not stored. No downloaded signal was sent either.
        EXPECT_EQ(ActorSpace::read_row(dfs.dirs_db(), owner.id_, row.file_id, "file_id")->state, Dfs::FileState::Known);
        EXPECT_FALSE(fs::exists(*Dfs::stored_file_path(owner.id_, row.file_id)));
        (void)umount(folder.c_str());
    });
}

// A download whose only peer left keeps the fragments it wrote; once a
// holder is back, by its announcement or by a catalogue synchronisation,
// the file is asked for from the first fragment not held and completes.
TEST(LoadManagerRules, ADownloadCutByItsPeersLeavingResumesWhenAHolderIsBack) {
    // The two ways back are run one after the other, each with a node of its own, so nothing
    // written in the first round can help the second. The trace text tells which of them failed.
    for (const bool by_sync : {false, true}) {
        SCOPED_TRACE(by_sync ? "back through a catalogue synchronisation" : "back through an announcement");
        node_test::run_isolated([by_sync] {
            TestNode node;
            ASSERT_TRUE(node.listening);
            DfsController& dfs = *node.node().dfs_controller();
            LoadManager& loads = dfs.load_manager();
            dfs.set_mode(DfsMode::Full);
            // Held by pointer so that the peer can be destroyed in the middle of the test, which
            // closes its connection.
            auto holder = std::make_unique<TestPeer>(peer_identifier('1'));
            ASSERT_TRUE(join_all(node, {holder.get()}, true));
            std::vector<Dfs::DirRow> downloaded;
            QObject::connect(&dfs, &DfsController::downloaded,
                             [&](ActorId, Dfs::DirRow row) { downloaded.push_back(row); });

            const Actor<KeyPrivate> owner = dfs_test::make_actor();
            ASSERT_TRUE(node.actors().add_actor(owner.public_actor()));
            // Three fragments, the last of 5000 bytes. One is written before the break, which
            // leaves 2 and 3 for the resumed download.
            const std::string content = content_of_size(2 * LoadManager::fragment_size + 5000);
            Dfs::DirRow row = dfs_test::file_row(owner, "cut");
            row.size = content.size();
            row.hash = Utils::calculate_hash(content);
            row.created = row.last_modified = 5000;
            row.sign = *owner.key_.sign(row.signing_hash(owner.id_));
            ASSERT_EQ(dfs.network_store_file(owner.id_, row, Dfs::NetworkStoreFile::Network), row.file_id);
            const auto from = [](const TestPeer& peer) {
                Responder responder;
                responder.receiver_identifiers.insert(peer.identifier());
                return responder;
            };
            dfs.network_file_state_response({owner.id_, row.file_id, Dfs::FileState::Ready, row.hash, false},
                                            from(*holder));
            const Dfs::FileLink link{owner.id_, row.file_id};
            loads.process_queues(link);
            ASSERT_TRUE(spin_until([&] { return requests_of(*holder).size() == 1; }));
            loads.network_file_fragment(fragment_of(row, content, 1), holder->identifier());
            ASSERT_TRUE(spin_until([&] {
                const auto entry = loads.entry(link);
                // The total of 3 is used as the sign that the first fragment was taken in. Only
                // then may the holder leave, or there might be nothing to resume from.
                return entry && entry->fragments_count == 3;
            }));

            // The holder leaves: the entry goes at the next pass, the fragment written stays.
            holder.reset();
            // The closing of the connection is noticed with a delay. A pass run before that could
            // still count the old peer and keep the entry.
            ASSERT_TRUE(spin_until([&] { return node.manager().active_connections_count() == 0; }));
            loads.process_queues(link);
            ASSERT_FALSE(loads.entry(link).has_value()) << "the entry should leave the queue without peers";
            // The stored list of held fragments outlives the queue entry. It is what lets the file
            // be taken up again at fragment 2.
            ASSERT_TRUE(loads.has_read_storage(link));

            // It is back.
            TestPeer back(peer_identifier('1'));
            ASSERT_TRUE(join_all(node, {&back}, true));
            if (by_sync) {
                // In a synchronisation the state travels inside the row itself, so the copy
                // offered says Ready while the local row is left as it was.
                Dfs::DirRow offered = row;
                offered.state = Dfs::FileState::Ready;
                dfs.dirs_manager().network_sync_dir_rows({{owner.id_, {offered}}}, from(back));
            } else {
                dfs.network_file_state_response({owner.id_, row.file_id, Dfs::FileState::Ready, row.hash, true},
                                                from(back));
            }
            ASSERT_TRUE(spin_until([&] { return loads.entry(link).has_value(); }))
                << "the file should be queued again when its holder is back";
            // The passes in the loop may ask for the same number again before its answer is
            // written. The set makes sure that a fragment is served once and records which ones
            // were wanted.
            std::set<std::uint64_t> served;
            ASSERT_TRUE(spin_until(
                [&] {
                    loads.process_queues(link);
                    for (const auto& request : requests_of(back))
                        for (const std::uint64_t number : request) {
                            if (!served.insert(number).second) continue;
                            loads.network_file_fragment(fragment_of(row, content, number), back.identifier());
                        }
                    // The loop ends with the downloaded signal rather than with the last fragment
                    // served, so the stored copy and its state can be checked right after it.
                    return !downloaded.empty();
                },
                20000))
                << "the download did not finish; fragments asked of the holder once back: " << served.size();
            EXPECT_FALSE(served.contains(1)) << "fragment 1 was held already and should not be asked again";
            // Exactly the two missing fragments were asked for. Fragment 1 came from the copy kept
            // on disk, and the whole content still has to match at the end.
            EXPECT_EQ(served, (std::set<std::uint64_t>{2, 3}));
            EXPECT_EQ(ActorSpace::read_row(dfs.dirs_db(), owner.id_, row.file_id, "file_id")->state,
                      Dfs::FileState::Ready);
            const auto held = Utils::read_file(*Dfs::stored_file_path(owner.id_, row.file_id));
            ASSERT_TRUE(held);
            // Compared inside EXPECT_TRUE, so that a failure prints the short message and not two
            // contents of several fragments.
            EXPECT_TRUE(std::string(held->begin(), held->end()) == content) << "the stored copy differs";
        });
    }
}

// The other side of the exchange: here the node holds the file and the peer asks. Refused requests
// come first and a good one last, so that whatever reaches the peer can be checked against the
// good one alone.
TEST(LoadManagerRules, FragmentRequestsAreServedOnlyWithinTheirBounds) {
    node_test::run_isolated([] {
        TestNode node;
        ASSERT_TRUE(node.listening);
        DfsController& dfs = *node.node().dfs_controller();
        LoadManager& loads = dfs.load_manager();
        TestPeer a(peer_identifier('1'));
        ASSERT_TRUE(join_all(node, {&a}, true));

        // A file of eight fragments held here whole.
        const Actor<KeyPrivate> owner = dfs_test::make_actor();
        // Eight fragments, the last with 10 bytes, so 8 is the highest number that may be served.
        const std::string content = content_of_size(7 * LoadManager::fragment_size + 10);
        Dfs::DirRow row = dfs_test::file_row(owner, "served");
        row.size = content.size();
        row.hash = Utils::calculate_hash(content);
        row.state = Dfs::FileState::Ready;
        // The row is put into the table directly as Ready and the content written beside it,
        // without a download. Both are needed: the row gives the size for the bounds, the file
        // gives the bytes.
        ASSERT_TRUE(dfs.dirs_db()->insert("ActorsFiles", DbConnector::to_row(row)));
        Dfs::create_actor_dir(owner.id_);
        node_test::write_text(*Dfs::stored_file_path(owner.id_, row.file_id), content);
        const Dfs::FileLink link{owner.id_, row.file_id};
        Responder from_a;
        from_a.receiver_identifiers.insert(a.identifier());

        struct Refused {
            const char* what;
            std::set<std::uint64_t> numbers;
        };
        // Three of the cases mix a good number with a bad one, as {8, 9} does for a file of eight.
        // The whole request has to be refused, not just the number out of range. The huge number
        // is one whose offset, when multiplied by the fragment size, no longer fits in 64 bits.
        const std::vector<Refused> refused = {
            {"no number", {}},
            {"more than five", {1, 2, 3, 4, 5, 6}},
            {"number 0", {0, 1}},
            {"a number past the end", {8, 9}},
            {"a huge number", {1, 1ull << 60}},
        };
        for (const Refused& item : refused) {
            LogCapture log;
            loads.network_file_request(Dfs::FileLinkFragment{link, item.numbers}, from_a);
            EXPECT_NE(log.text().find("fragments of"), std::string::npos) << item.what;
            EXPECT_NE(log.text().find("refused"), std::string::npos) << item.what;
        }
        // The last full fragment and the short one after it, a request right at the upper bound.
        loads.network_file_request(Dfs::FileLinkFragment{link, {7, 8}}, from_a);
        ASSERT_TRUE(spin_until([&] { return a.count_of(MessageType::DfsFileFragment) == 2; }));
        // Time for anything sent by mistake for the refused requests to arrive. A stray fragment 1
        // would then be in the set compared below.
        spin_for(300);
        std::set<std::uint64_t> sent;
        for (const auto& delivery : a.deliveries_of(MessageType::DfsFileFragment)) {
            const auto fragment = MessagePack::deserialize<Dfs::Packets::FragmentData>(delivery.body.data);
            ASSERT_TRUE(fragment);
            sent.insert(fragment->number);
        }
        EXPECT_EQ(sent, (std::set<std::uint64_t>{7, 8}));
    });
}

// The row here has no fragment hashes, so a changed byte is noticed only when the whole file is
// checked at the end. By then it is not known which fragment was bad: the copy is thrown away and
// the file fetched again in full.
TEST(LoadManagerRules, ALyingPeerIsMarkedAndTheFileCompletesFromAnHonestOne) {
    node_test::run_isolated([] {
        TestNode node;
        ASSERT_TRUE(node.listening);
        DfsController& dfs = *node.node().dfs_controller();
        LoadManager& loads = dfs.load_manager();
        dfs.set_mode(DfsMode::Full);
        TestPeer liar(peer_identifier('1')), honest(peer_identifier('2'));
        ASSERT_TRUE(join_all(node, {&liar, &honest}, true));
        std::atomic<int> downloaded{0};
        QObject::connect(&dfs, &DfsController::downloaded, [&](ActorId, Dfs::DirRow) { ++downloaded; });

        const Actor<KeyPrivate> owner = dfs_test::make_actor();
        ASSERT_TRUE(node.actors().add_actor(owner.public_actor()));
        // Two fragments, the second with 777 bytes.
        const std::string content = content_of_size(LoadManager::fragment_size + 777);
        Dfs::DirRow row = dfs_test::file_row(owner, "contested");
        row.size = content.size();
        row.hash = Utils::calculate_hash(content);
        row.created = row.last_modified = 5000;
        row.sign = *owner.key_.sign(row.signing_hash(owner.id_));
        ASSERT_EQ(dfs.network_store_file(owner.id_, row, Dfs::NetworkStoreFile::Network), row.file_id);
        const Dfs::FileLink link{owner.id_, row.file_id};
        const fs::path stored = *Dfs::stored_file_path(owner.id_, row.file_id);
        // Has the given peer say that it holds the file. The same answer is used for both peers,
        // so what becomes of it depends on whether the peer is marked.
        const auto answer_from = [&](const TestPeer& peer) {
            Responder from;
            from.receiver_identifiers.insert(peer.identifier());
            dfs.network_file_state_response({owner.id_, row.file_id, Dfs::FileState::Ready, row.hash, false}, from);
        };
        // Serves the two fragments the peer is asked for, in turn.
        const auto serve = [&](const TestPeer& peer, const std::string& data) {
            // Counted first, since the requests of a peer add up over the test. The pass brings
            // the request for fragment 1, and answering that brings the one for fragment 2 without
            // another pass. Sending both at once would have the second dropped as not asked for.
            const std::size_t before = requests_of(peer).size();
            loads.process_queues(link);
            EXPECT_TRUE(spin_until([&] { return requests_of(peer).size() == before + 1; }));
            loads.network_file_fragment(fragment_of(row, data, 1), peer.identifier());
            EXPECT_TRUE(spin_until([&] { return requests_of(peer).size() == before + 2; }));
            loads.network_file_fragment(fragment_of(row, data, 2), peer.identifier());
        };

        // The liar's bytes have the right sizes but not the signed hash.
        answer_from(liar);
        ASSERT_TRUE(loads.entry(link).has_value());
        std::string lie = content;
        // This is the second byte of fragment 2. XOR with a value other than zero is certain to
        // change it, while the length stays right, so the fragment passes the checks of number,
        // offset and size.
        lie[LoadManager::fragment_size + 1] ^= 0x5a;
        {
            LogCapture log;
            serve(liar, lie);
            // Logged and the copy removed before the peer is marked.
            ASSERT_TRUE(spin_until([&] { return loads.is_marked(link, liar.identifier()); }));
            // With its only peer marked, the entry leaves the queue. It comes back through a new
            // answer, not by itself.
            EXPECT_FALSE(loads.entry(link).has_value());
            const std::string& text = log.text();
            EXPECT_NE(text.find("failed its check: peers " + liar.identifier() + " marked"), std::string::npos) << text;
        }
        EXPECT_TRUE(loads.is_marked(link, liar.identifier()));
        EXPECT_FALSE(loads.is_marked(link, honest.identifier()));
        EXPECT_FALSE(fs::exists(stored));
        EXPECT_EQ(downloaded.load(), 0);
        // The failed check must not leave the row as Ready, or the node would offer content it
        // does not hold.
        EXPECT_EQ(ActorSpace::read_row(dfs.dirs_db(), owner.id_, row.file_id, "file_id")->state, Dfs::FileState::Known);
        // The file is asked of the neighbours again; the liar's answer queues nothing.
        EXPECT_TRUE(spin_until([&] { return honest.count_of(MessageType::DfsFileState) >= 1; }));
        answer_from(liar);
        // A mark is kept for the file and peer together and outlives the queue entry, so the liar
        // cannot start the same download a second time.
        EXPECT_FALSE(loads.entry(link).has_value());

        // The honest peer's answer queues it again, and its bytes complete it.
        answer_from(honest);
        ASSERT_TRUE(loads.entry(link).has_value());
        // The honest peer is asked for both fragments, including the first, which the liar had
        // sent correctly: that one went with the removed copy.
        serve(honest, content);
        ASSERT_TRUE(spin_until([&] { return downloaded.load() == 1; }));
        EXPECT_EQ(node_test::read_text(stored), content);
        EXPECT_EQ(ActorSpace::read_row(dfs.dirs_db(), owner.id_, row.file_id, "file_id")->state, Dfs::FileState::Ready);
    });
}

TEST(LoadManagerRules, AFragmentOtherThanTheSignedOneIsRefusedBeforeItIsWrittenAndAskedOfAnotherPeer) {
    node_test::run_isolated([] {
        TestNode node;
        ASSERT_TRUE(node.listening);
        DfsController& dfs = *node.node().dfs_controller();
        LoadManager& loads = dfs.load_manager();
        dfs.set_mode(DfsMode::Full);
        TestPeer liar(peer_identifier('1')), honest(peer_identifier('2'));
        ASSERT_TRUE(join_all(node, {&liar, &honest}, true));
        std::atomic<int> downloaded{0};
        QObject::connect(&dfs, &DfsController::downloaded, [&](ActorId, Dfs::DirRow) { ++downloaded; });

        const Actor<KeyPrivate> owner = dfs_test::make_actor();
        ASSERT_TRUE(node.actors().add_actor(owner.public_actor()));
        const std::string content = content_of_size(LoadManager::fragment_size + 777);
        Dfs::DirRow row = dfs_test::file_row(owner, "checked");
        row.size = content.size();
        row.hash = Utils::calculate_hash(content);
        // The hashes of the fragments in order, joined without a separator. Each is 64 characters
        // long, so two fragments give 128, and the place of a hash follows from the fragment's
        // number. They are set before the row is signed.
        row.fragment_hashes = Utils::calculate_hash(content.substr(0, LoadManager::fragment_size)) +
                              Utils::calculate_hash(content.substr(LoadManager::fragment_size));
        row.created = row.last_modified = 5000;
        row.sign = *owner.key_.sign(row.signing_hash(owner.id_));
        ASSERT_EQ(dfs.network_store_file(owner.id_, row, Dfs::NetworkStoreFile::Network), row.file_id);
        const Dfs::FileLink link{owner.id_, row.file_id};
        const fs::path stored = *Dfs::stored_file_path(owner.id_, row.file_id);
        Responder from_liar;
        from_liar.receiver_identifiers.insert(liar.identifier());
        dfs.network_file_state_response({owner.id_, row.file_id, Dfs::FileState::Ready, row.hash, false}, from_liar);
        ASSERT_TRUE(loads.entry(link).has_value());

        // The liar's first fragment is the signed one and is written.
        loads.process_queues(link);
        ASSERT_TRUE(spin_until([&] { return requests_of(liar).size() == 1; }));
        loads.network_file_fragment(fragment_of(row, content, 1), liar.identifier());
        ASSERT_TRUE(spin_until([&] { return requests_of(liar).size() == 2; }));
        // Only 2 is left of the two fragments, so the request is shorter than the limit of five.
        EXPECT_EQ(requests_of(liar).back(), (std::set<std::uint64_t>{2}));

        // Its second has the right size but other bytes: refused before it
        // reaches the disk, the liar marked and dropped, the fragment asked
        // of the honest neighbour.
        std::string lie = content;
        // The same change as in the test before, one byte in fragment 2 with the length kept. This
        // time the row has a hash for that fragment, so it is caught on arrival.
        lie[LoadManager::fragment_size + 1] ^= 0x5a;
        {
            LogCapture log;
            loads.network_file_fragment(fragment_of(row, lie, 2), liar.identifier());
            ASSERT_TRUE(spin_until([&] { return loads.is_marked(link, liar.identifier()); }));
            // The honest peer gave no state answer in this test. Being connected is enough for it
            // to be asked once the only known holder has been dropped.
            ASSERT_TRUE(spin_until([&] { return !requests_of(honest).empty(); }));
            EXPECT_NE(log.text().find("Fragment 2 of " + fmt::format("{}", link) + " from " + liar.identifier() +
                                      " refused: not the signed content"),
                      std::string::npos)
                << log.text();
        }
        // Fragment 1 was checked against its own hash and is kept, so the new peer is asked for
        // the missing one only.
        EXPECT_EQ(requests_of(honest).front(), (std::set<std::uint64_t>{2}));
        // The file on disk ends after the first fragment, which shows that the refused bytes were
        // not written.
        EXPECT_EQ(node_test::read_text(stored), content.substr(0, LoadManager::fragment_size));
        EXPECT_FALSE(loads.is_marked(link, honest.identifier()));
        const auto entry = loads.entry(link);
        ASSERT_TRUE(entry.has_value());
        // The entry stays in the queue here, only without the liar. When the whole file fails its
        // check, as in the test before, the entry goes.
        for (const LoadInfo::Peer& peer : entry->peers) EXPECT_NE(peer.identifier, liar.identifier());
        // A further fragment of the liar is not taken.
        loads.network_file_fragment(fragment_of(row, content, 2), liar.identifier());
        spin_for(100);
        // The bytes sent just now were the right ones and would have completed the file. They were
        // turned away because of their sender, since the request is now with the other peer.
        EXPECT_EQ(downloaded.load(), 0);

        loads.network_file_fragment(fragment_of(row, content, 2), honest.identifier());
        ASSERT_TRUE(spin_until([&] { return downloaded.load() == 1; }));
        EXPECT_EQ(node_test::read_text(stored), content);
        EXPECT_EQ(ActorSpace::read_row(dfs.dirs_db(), owner.id_, row.file_id, "file_id")->state, Dfs::FileState::Ready);
    });
}

TEST(LoadManagerRules, ANewerRowOfAQueuedFileTakesItsPlaceWithItsFragmentHashes) {
    node_test::run_isolated([] {
        TestNode node;
        ASSERT_TRUE(node.listening);
        DfsController& dfs = *node.node().dfs_controller();
        LoadManager& loads = dfs.load_manager();
        dfs.set_mode(DfsMode::Full);
        TestPeer peer(peer_identifier('1'));
        ASSERT_TRUE(join_all(node, {&peer}, true));
        std::atomic<int> downloaded{0};
        QObject::connect(&dfs, &DfsController::downloaded, [&](ActorId, Dfs::DirRow) { ++downloaded; });
        const Actor<KeyPrivate> owner = dfs_test::make_actor();
        ASSERT_TRUE(node.actors().add_actor(owner.public_actor()));
        Responder from_peer;
        from_peer.receiver_identifiers.insert(peer.identifier());

        // Makes a version of one and the same file: the name and creation time stay, while
        // content, hashes and last_modified differ. The loop adds one hash for each started
        // fragment, so fragment_size + 777 bytes give two. The sign is again made last.
        const auto signed_row = [&](const std::string& content, std::uint64_t time) {
            Dfs::DirRow row = dfs_test::file_row(owner, "versioned");
            row.size = content.size();
            row.hash = Utils::calculate_hash(content);
            for (std::size_t offset = 0; offset < content.size(); offset += LoadManager::fragment_size)
                row.fragment_hashes += Utils::calculate_hash(content.substr(offset, LoadManager::fragment_size));
            row.created = 5000;
            row.last_modified = time;
            row.sign = *owner.key_.sign(row.signing_hash(owner.id_));
            return row;
        };
        const std::string first = content_of_size(LoadManager::fragment_size + 777);
        std::string second = content_of_size(LoadManager::fragment_size + 100);
        // One byte is flipped in each fragment, the first at 0 and the second at fragment_size +
        // 5, inside its 100 bytes. Neither fragment of the one version can then pass for that of
        // the other.
        second[0] ^= 0x33;
        second[LoadManager::fragment_size + 5] ^= 0x33;
        const Dfs::DirRow older = signed_row(first, 5000);
        const Dfs::DirRow newer = signed_row(second, 6000);
        const Dfs::FileLink link{owner.id_, older.file_id};
        const fs::path stored = *Dfs::stored_file_path(owner.id_, older.file_id);

        // The first version is queued and its first fragment written.
        ASSERT_EQ(dfs.network_store_file(owner.id_, older, Dfs::NetworkStoreFile::Network), older.file_id);
        dfs.network_file_state_response({owner.id_, older.file_id, Dfs::FileState::Ready, older.hash, false}, from_peer);
        loads.process_queues(link);
        ASSERT_TRUE(spin_until([&] { return requests_of(peer).size() == 1; }));
        loads.network_file_fragment(fragment_of(older, first, 1), peer.identifier());
        ASSERT_TRUE(spin_until([&] { return requests_of(peer).size() == 2; }));
        // Makes sure that there is old content on disk. Without it the later check that the file
        // is gone would prove nothing.
        ASSERT_EQ(node_test::read_text(stored), first.substr(0, LoadManager::fragment_size));

        // Its owner's newer row comes in while it is queued: the entry is
        // the newer row's, and what was written of the older content goes.
        ASSERT_EQ(dfs.network_store_file(owner.id_, newer, Dfs::NetworkStoreFile::Network), newer.file_id);
        dfs.network_file_state_response({owner.id_, newer.file_id, Dfs::FileState::Ready, newer.hash, false}, from_peer);
        const auto entry = loads.entry(link);
        ASSERT_TRUE(entry.has_value());
        EXPECT_EQ(entry->row.hash, newer.hash);
        // The fragment hashes must change together with the row. Checked against the older ones,
        // good fragments of the new content would be refused and their sender marked.
        EXPECT_EQ(entry->row.fragment_hashes, newer.fragment_hashes);
        EXPECT_FALSE(fs::exists(stored));
        // An older row does not take the newer one's place again.
        Dfs::DirRow replayed = older;
        replayed.state = Dfs::FileState::Ready;
        // Goes to the load manager directly, without storing the row first, so it is the queue
        // that has to compare the versions. The older row has last_modified 5000 against 6000 and
        // loses, even though it says Ready.
        loads.add_download(owner.id_, replayed, peer.identifier(), false);
        EXPECT_EQ(loads.entry(link)->row.hash, newer.hash);

        // The newer content passes its own fragment checks and completes.
        std::size_t served = requests_of(peer).size();
        loads.process_queues(link);
        // served starts behind the requests made for the older version, so those are not answered
        // again with new content. Two fragments are needed; four rounds leave room for repeats and
        // still end the loop if the download hangs.
        for (int round = 0; round < 4 && downloaded.load() == 0; ++round) {
            // On a timeout the loop is left without a failure of its own; the wait for the
            // downloaded signal below then reports it.
            if (!spin_until([&] { return requests_of(peer).size() > served || downloaded.load() > 0; })) break;
            const auto requests = requests_of(peer);
            for (; served < requests.size(); ++served)
                for (const std::uint64_t number : requests[served])
                    loads.network_file_fragment(fragment_of(newer, second, number), peer.identifier());
        }
        ASSERT_TRUE(spin_until([&] { return downloaded.load() == 1; }));
        EXPECT_EQ(node_test::read_text(stored), second);
        // The peer sent content of both versions. Bytes that were right for the older row must not
        // count against it under the newer one.
        EXPECT_FALSE(loads.is_marked(link, peer.identifier()));

        // A vector's newer row takes its entry's place too, but the
        // database held here stays: the newer package adds to its rows.
        Dfs::DirRow vector = dfs_test::file_row(owner, "vector");
        // The type is what makes the difference in this part. The steps are those taken for the
        // file above: an older row queued, something on disk, then a newer row.
        vector.type = Dfs::FileType::Vector;
        vector.created = vector.last_modified = 5000;
        vector.sign = *owner.key_.sign(vector.signing_hash(owner.id_));
        ASSERT_EQ(dfs.network_store_file(owner.id_, vector, Dfs::NetworkStoreFile::Network), vector.file_id);
        dfs.network_file_state_response({owner.id_, vector.file_id, Dfs::FileState::Ready, vector.hash, false},
                                        from_peer);
        const Dfs::FileLink vector_link{owner.id_, vector.file_id};
        ASSERT_TRUE(loads.entry(vector_link).has_value());
        const fs::path database = *Dfs::stored_file_path(owner.id_, vector.file_id);
        // Any text will do, since the test only looks at whether the file at this path is left
        // alone.
        node_test::write_text(database, "rows held here");
        Dfs::DirRow changed = vector;
        // The hash and last_modified change and the row is signed anew; 6000 is later than 5000,
        // so it takes the entry's place.
        changed.hash = Utils::calculate_hash("changed rows");
        changed.last_modified = 6000;
        changed.sign = *owner.key_.sign(changed.signing_hash(owner.id_));
        ASSERT_EQ(dfs.network_store_file(owner.id_, changed, Dfs::NetworkStoreFile::Network), vector.file_id);
        dfs.network_file_state_response({owner.id_, vector.file_id, Dfs::FileState::Ready, changed.hash, false},
                                        from_peer);
        ASSERT_TRUE(loads.entry(vector_link).has_value());
        EXPECT_EQ(loads.entry(vector_link)->row.hash, changed.hash);
        // For a plain file the stored content was removed at this point. Doing so here would lose
        // rows that the newer package does not bring again.
        EXPECT_EQ(node_test::read_text(database), "rows held here");
        // The content of the vector is not delivered in this test, so its download is taken off
        // the queue before the node goes.
        loads.cancel_download(Dfs::FileLinkFragment{vector_link, {1}});
    });
}

TEST(LoadManagerRules, FragmentsAreWrittenOnlyForFiles) {
    node_test::run_isolated([] {
        TestNode node;
        ASSERT_TRUE(node.listening);
        DfsController& dfs = *node.node().dfs_controller();
        LoadManager& loads = dfs.load_manager();
        dfs.set_mode(DfsMode::Full);
        TestPeer a(peer_identifier('1'));
        ASSERT_TRUE(join_all(node, {&a}, true));
        const Actor<KeyPrivate> owner = dfs_test::make_actor();
        ASSERT_TRUE(node.actors().add_actor(owner.public_actor()));

        // A vector, a dictionary and a collection are asked for as fragment
        // 1 like a file, but their content comes as a package: a fragment
        // sent for one of them must never reach their database file.
        for (const Dfs::FileType type : {Dfs::FileType::Vector, Dfs::FileType::Dictionary, Dfs::FileType::Collection}) {
            const std::string content = content_of_size(5000);
            Dfs::DirRow row = dfs_test::file_row(owner, "typed " + std::to_string(static_cast<int>(type)));
            row.type = type;
            row.size = content.size();
            row.hash = Utils::calculate_hash(content);
            row.created = row.last_modified = 5000;
            row.sign = *owner.key_.sign(row.signing_hash(owner.id_));
            ASSERT_EQ(dfs.network_store_file(owner.id_, row, Dfs::NetworkStoreFile::Network), row.file_id);
            Responder from_a;
            from_a.receiver_identifiers.insert(a.identifier());
            dfs.network_file_state_response({owner.id_, row.file_id, Dfs::FileState::Ready, row.hash, false}, from_a);
            const Dfs::FileLink link{owner.id_, row.file_id};
            ASSERT_TRUE(loads.entry(link).has_value());
            // The same peer serves all rounds and its requests add up, so the count before the
            // pass is the base for this one.
            const std::size_t asked = requests_of(a).size();
            loads.process_queues(link);
            // Waiting for the request matters: fragment 1 is now really outstanding at this peer,
            // and its size and offset fit the row. When it is dropped below, the type is the
            // reason left.
            ASSERT_TRUE(spin_until([&] { return requests_of(a).size() == asked + 1; }));

            LogCapture log;
            loads.network_file_fragment(fragment_of(row, content, 1), a.identifier());
            EXPECT_NE(log.text().find("dropped: not asked for or out of bounds"), std::string::npos)
                << static_cast<int>(type);
            spin_for(100);
            EXPECT_FALSE(fs::exists(*Dfs::stored_file_path(owner.id_, row.file_id))) << static_cast<int>(type);
            // Neither a file nor a record of held fragments may come from the dropped fragment, or
            // a later download could take a part as present.
            EXPECT_FALSE(loads.has_read_storage(link));
            // Takes this entry off the queue, so the next type starts without an unfinished
            // download beside it.
            loads.cancel_download(Dfs::FileLinkFragment{link, {1}});
        }
    });
}

} // namespace
