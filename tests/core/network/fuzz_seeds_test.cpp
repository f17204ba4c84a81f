// The seed corpora of the network's fuzz targets are real encoded messages:
// this test builds them from records, checks that the committed files are
// exactly those and that each decodes with the decoder its target picks.
// MIRELK_WRITE_FUZZ_SEEDS=1 writes them afresh into tests/fuzz/corpus.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "chain/actor.h"
#include "chain/transaction.h"
#include "network/message_body.h"
#include "support/payload_families.h"
#include "support/seed_corpus.h"
#include "utils/message_pack.h"

using MessagePack::serialize;

namespace {

using Seeds = fuzz::SeedFiles;

// The fixed seed makes the keys and id depend on the index alone. Seeds are compared with
// committed files, so nothing in them may vary between runs.
Actor<KeyPrivate> seeded_actor(std::int32_t index) {
    Cryptography::Seed seed{};
    seed.fill(0x42);
    Actor<KeyPrivate> actor;
    actor.generate_from_seed(seed, index, ActorType::User);
    return actor;
}

BigNumber hex(const std::string& text) {
    return BigNumber(text, NumeralBase::Hexadecimal);
}

// Index and type settle every field. transaction(1, Regular) goes from actor 1 to actor 2 with a
// note and timestamp 1700000000001; transaction(0, Reward) goes from actor 0 to itself without a
// note.
Transaction transaction(std::int32_t index, TransactionType type) {
    const Actor<KeyPrivate> sender = seeded_actor(index);
    Transaction t;
    t.set_type(type);
    t.set_sender(sender.id_);
    t.set_receiver(type == TransactionType::Reward ? sender.id_ : seeded_actor(index + 1).id_);
    t.set_token(ActorId("468faf2f1be6504a9a26f7f027f7e43380b0d77d"));
    t.set_amount(BigNumberFloat(3));
    t.set_timestamp(1700000000000ull + static_cast<std::uint64_t>(index));
    // Odd indexes carry meta and even ones do not, so the seeds contain both forms.
    if (index % 2) t.set_meta("note");
    t.set_section(hex("1f"));
    // Signing comes last, once the fields are set; a field changed afterwards would no longer
    // match what was signed.
    t.sign(sender);
    return t;
}

// Puts one selector byte before the encoded payload, telling the fuzz target which decoder of the
// family to use. pick(5, true) is the two bytes 05 c3. The number must agree with the decoder's
// position in the family.
template <typename T>
std::string pick(std::uint8_t selector, const T& payload) {
    return std::string(1, static_cast<char>(selector)) + serialize(payload);
}

// Row 0 is a folder with neither predecessor nor parent folder; later rows are files with both, so
// the optional fields are encoded empty and set. Row 1 names 64 times 'a' as its predecessor,
// which is the file_id of row 0, and has size 512000.
Dfs::DirRow dir_row(std::int32_t index) {
    Dfs::DirRow row;
    row.actor_id = seeded_actor(index).id_;
    row.owner_id = row.actor_id;
    row.file_id = std::string(64, static_cast<char>('a' + index));
    if (index) row.prev_file_id = std::string(64, 'a');
    row.hash = std::string(64, '5');
    row.folder = index ? std::optional<std::string>(std::string(64, 'f')) : std::nullopt;
    row.name = "report " + std::to_string(index) + ".pdf";
    row.size = 256000u * static_cast<std::uint64_t>(index + 1);
    row.created = 1700000000000ull;
    row.last_modified = 1700000000500ull;
    row.type = index ? Dfs::FileType::File : Dfs::FileType::Folder;
    row.state = Dfs::FileState::Ready;
    row.sign.fill(static_cast<std::uint8_t>(0x30 + index));
    return row;
}

// Row 0 starts a history: no prev_id, operation 1 and data describing a collection. Later rows use
// operation 2 and point one id back, so history_row(2) has prev_id 1 and timestamp 1700000000002.
HistoricalCollectionRow history_row(std::uint32_t id) {
    HistoricalCollectionRow row;
    row.id = id;
    if (id) row.prev_id = id - 1;
    row.operation = static_cast<CollectionOperation>(id ? 2 : 1);
    row.data = id ? R"({"name":"x"})" : R"({"name":"Notes","fields":[]})";
    row.timestamp = 1700000000000ull + id;
    row.actor_id = seeded_actor(1).id_;
    row.sign.fill(0x61);
    return row;
}

// The packed body with its signature attached, as sent. The key must be able to sign, because the
// result is dereferenced directly.
std::string wire(MessageBody body, const KeyPrivate& key) {
    return *body.wire_message(key);
}

// Maps a fuzz target's name to its named seeds. The outer keys must be spelled as in decodes(),
// which rejects a name it does not know.
std::map<std::string, Seeds> all_seeds() {
    std::map<std::string, Seeds> seeds;
    const Actor<KeyPrivate> node = seeded_actor(0);
    const std::string other_node = seeded_actor(1).id_.text();

    {
        Seeds& s = seeds["message_body_msgpack"];
        TransactionResult verdict{hex("1f"), transaction(1, TransactionType::Regular).hash(),
                                  TransactionProveError::NoError};
        // The ids are written out because an empty one would be replaced by a generated id, and
        // the seed would then differ on each run. They must have 15 characters, or
        // make_init_message() returns nothing to dereference.
        auto body = *make_init_message(serialize(verdict), SendMode::Broadcast, MessageType::DagTransactionResult,
                                       MessageStatus::NoStatus, node.id_, "0123456789abcde", "node-0");
        s["broadcast_verdict"] = wire(body, node.key_);
        MessageBody relayed = body;
        relayed.sender = ActorId(other_node);
        relayed.passed = {"node-0"};
        relayed.sent_to = {"node-1", "node-2", "node-3"};
        // Cuts the signature from the creator's wire message by skipping the packed length of the
        // original body, then puts it behind the relayed one. It still verifies there, since the
        // three changed fields are not part of the digest.
        s["relayed_broadcast"] = relayed.pack() + wire(body, node.key_).substr(body.pack().size());
        auto request = *make_init_message(serialize(true), SendMode::Neighbours, MessageType::DagSyncLastInfo,
                                          MessageStatus::Request, node.id_, "abcdefabcdefabc", "node-0");
        s["request_flag"] = wire(request, node.key_);
        auto custom = *make_init_message(serialize(CustomMessage{node.id_, R"({"command":"offer"})"}),
                                         SendMode::Focused, MessageType::Custom, MessageStatus::Response, node.id_,
                                         "fedcbafedcbafed", "node-0");
        s["custom_response"] = wire(custom, node.key_);
        auto empty = *make_init_message("", SendMode::Focused, MessageType::ShareConnections, MessageStatus::Request,
                                        node.id_, "0a0a0a0a0a0a0a0", "node-0");
        s["empty_payload"] = wire(empty, node.key_);
    }
    seeds["custom_message_msgpack"]["vpn_offer"] = pick(0, CustomMessage{node.id_, R"({"command":"offer"})"});
    {
        Seeds& s = seeds["actor_payloads_msgpack"];
        s["new_actor"] = pick(0, node.public_actor());
        s["actor_list"] = pick(1, std::vector<Actor<KeyPublic>>{node.public_actor(), seeded_actor(1).public_actor()});
        s["id_set"] = pick(2, std::set<ActorId>{node.id_, ActorId(other_node)});
        s["digest"] = pick(3, std::pair<std::uint64_t, std::vector<std::uint8_t>>{2, std::vector<std::uint8_t>(64, 7)});
        s["actor_request"] = pick(4, other_node);
    }
    {
        Seeds& s = seeds["dag_payloads_msgpack"];
        s["transaction_result"] = pick(0, TransactionResult{hex("1f"), "ab", TransactionProveError::TooOften});
        // Numbers go through hex(), so "3e8" is 1000 here, and "1f" in the neighbouring records is
        // 31.
        s["control_range_request"] = pick(1, ControlRangeRequest{hex("0"), hex("3e8")});
        s["control_range_response"] =
            pick(2, DagControlRangeResponse{hex("0"), hex("3e8"), {DagControl{hex("64"), std::string(64, 'c')}}});
        s["hash_interval"] = pick(3, HashInterval{hex("1"), hex("64"), std::string(64, 'd')});
        DagLastInfo info{hex("1f"), hex("14"), "9c0e", 7, DagStatus::Ready};
        s["last_info"] = pick(4, info);
        s["flag"] = pick(5, true);
    }
    {
        // Selectors 0 to 17 each appear once in this block. A decoder added to the family needs a
        // seed here with the next number, or the coverage test below fails.
        Seeds& s = seeds["dfs_payloads_msgpack"];
        const Dfs::FileLink link{node.id_, std::string(64, 'b')};
        s["file_data"] = pick(0, Dfs::FileData{node.id_, dir_row(1)});
        s["file_link"] = pick(1, link);
        s["file_request"] = pick(2, Dfs::FileLinkFragment{link, {1, 2, 5}});
        s["file_state"] = pick(3, Dfs::Packets::FileState{node.id_, link.file_id, Dfs::FileState::Ready,
                                                          std::string(64, '5'), true});
        // 300 bytes of data are too long for a one-byte length, so this seed takes the decoder
        // through the two-byte length form. The 300 among the numbers equals the data's length.
        s["fragment"] = pick(4, Dfs::Packets::FragmentData{node.id_, link.file_id, std::string(300, 'x'), 256000, 300,
                                                           2, 2});
        Dfs::Packets::RemoveFile remove{node.id_, link.file_id, {}, 1700000000000ull};
        remove.sign.fill(0x77);
        s["remove_file"] = pick(5, remove);
        s["vector_add"] = pick(6, Dfs::Packets::VectorRowAdd{node.id_, link.file_id,
                                                            {{"id", "1"}, {"actor", node.id_.text()}}, false});
        Dfs::Packets::DfsVectorContentPackage package;
        package.owner = node.id_;
        package.file_id = link.file_id;
        package.template_.m_name = "Usernames";
        Dfs::FieldBuilder name;
        name.m_name = "name";
        name.m_type = static_cast<Dfs::FieldType>(1);
        name.m_required = true;
        name.m_max_length = 32;
        name.m_allowed_values = std::vector<std::string>{"a", "b"};
        package.template_.m_fields = {name};
        // Copied once name is complete, so id also takes over the required flag, the length limit
        // and the allowed values; only its own name and autoincrement are set afterwards.
        Dfs::FieldBuilder id = name;
        id.m_name = "id";
        id.m_autoincrement = static_cast<SqlAutoincrement>(0);
        package.template_.primary = id;
        package.template_text = R"({"name":"Usernames"})";
        package.rows = {{{"id", "1"}, {"name", "a"}}};
        s["vector_content"] = pick(7, package);
        s["request_size"] = pick(8, Dfs::Packets::RequestDfsSize{node.id_});
        s["response_size"] = pick(9, Dfs::Packets::ResponseDfsSize{node.id_, 1u << 30});
        using DirsRow = Dfs::Tables::DirsFile::DirsSpace::DirsRow;
        s["dirs_rows"] = pick(10, std::vector<DirsRow>{{node.id_, 1700000000000ull}, {ActorId(other_node), 5}});
        s["dirs_row"] = pick(11, DirsRow{node.id_, 1700000000000ull});
        // Rows 0 and 1 together put a folder without optional fields and a file with them into one
        // list.
        s["dir_rows"] = pick(12, std::vector<std::pair<ActorId, std::vector<Dfs::DirRow>>>{
                                     {node.id_, {dir_row(0), dir_row(1)}}});
        s["last_modified"] = pick(13, std::uint64_t{1700000000000ull});
        s["collection_request"] = pick(14, std::pair<ActorId, std::string>{node.id_, link.file_id});
        s["collection_content"] =
            pick(15, std::tuple<ActorId, std::string, fuzz::DbRows>{node.id_, link.file_id, {{{"id", "1"}}}});
        s["collection_history"] = pick(16, std::tuple<ActorId, std::string, std::vector<HistoricalCollectionRow>>{
                                               node.id_, link.file_id, {history_row(0), history_row(1)}});
        s["collection_change"] =
            pick(17, std::tuple<ActorId, std::string, HistoricalCollectionRow>{node.id_, link.file_id, history_row(2)});
    }
    {
        Dfs::Reward::RequestReward reward;
        reward.data_stored_size = 1u << 20;
        reward.bytes_sent = 4096;
        reward.bytes_received = 8192;
        reward.sections_stored = hex("1f");
        // A Reward transaction, so sender and receiver are the same actor, the one with index 0.
        reward.transaction = transaction(0, TransactionType::Reward);
        seeds["reward_payloads_msgpack"]["reward_request"] = pick(0, reward);
    }
    // Encoded twice: each address is packed as a string of its own, and those bytes become the
    // elements of the outer list. An address of 8 characters turns into a8 plus the characters, a
    // 9-byte element. There is no selector byte, since this target has a single decoder.
    seeds["share_connections_msgpack"]["addresses"] =
        serialize(std::vector<std::string>{serialize(std::string("10.0.0.2")), serialize(std::string("192.168.1.7"))});
    return seeds;
}

// Chooses the decoder by target name, as each fuzz target does for its input. Two targets take the
// message without a selector; the others hand the whole seed, selector included, to their payload
// family.
bool decodes(const std::string& target, const std::string& seed) {
    if (target == "message_body_msgpack") {
        // Checked before the subtraction below: the sizes are unsigned, so a seed shorter than the
        // signature would wrap to a huge length.
        if (seed.size() < message_signature_size) return false;
        return MessagePack::deserialize<MessageBody>(seed.data(), seed.size() - message_signature_size).has_value();
    }
    if (target == "share_connections_msgpack") {
        const auto items = MessagePack::deserialize<std::vector<std::string>>(seed);
        // The outer list decoding is not enough: as many inner strings must come out as there are
        // elements, so a single element that fails to decode rejects the seed.
        return items && MessagePack::deserialize_vector<std::string>(*items).size() == items->size();
    }
    if (target == "custom_message_msgpack") return fuzz::CustomPayloads::decodes(seed);
    if (target == "actor_payloads_msgpack") return fuzz::ActorPayloads::decodes(seed);
    if (target == "dag_payloads_msgpack") return fuzz::DagPayloads::decodes(seed);
    if (target == "dfs_payloads_msgpack") return fuzz::DfsPayloads::decodes(seed);
    if (target == "reward_payloads_msgpack") return fuzz::RewardPayloads::decodes(seed);
    // A target missing from the list above counts as not decoding, so a new corpus also needs a
    // branch here.
    return false;
}

} // namespace

// Any change to a record above or to an encoding makes the built bytes differ from the committed
// files. If the change is intended, the files have to be written again.
TEST(FuzzSeeds, CommittedSeedsAreRealEncodedMessages) {
    fuzz::check_committed_seeds(all_seeds(), decodes);
}

// The family sizes are pinned as numbers, so adding or removing a decoder fails here first and
// draws attention to its seed.
TEST(FuzzSeeds, FamiliesCoverTheirDecoders) {
    EXPECT_EQ(fuzz::DagPayloads::size, 6u);
    EXPECT_EQ(fuzz::DfsPayloads::size, 18u);
    EXPECT_EQ(fuzz::ActorPayloads::size, 5u);
    // Every selector reaches a decoder: a seed for each one exists.
    const auto seeds = all_seeds();
    const std::pair<const char*, std::size_t> families[] = {{"dag_payloads_msgpack", fuzz::DagPayloads::size},
                                                            {"dfs_payloads_msgpack", fuzz::DfsPayloads::size},
                                                            {"actor_payloads_msgpack", fuzz::ActorPayloads::size}};
    for (const auto& [target, size] : families) {
        std::set<std::size_t> selectors;
        // The first byte of a seed is its selector, and a set counts each one once: for the dfs
        // family 18 distinct values must appear. The cast goes through unsigned char because a
        // plain char above 127 could be negative and turn into a huge size_t.
        for (const auto& [name, bytes] : seeds.at(target)) selectors.insert(static_cast<unsigned char>(bytes[0]));
        EXPECT_EQ(selectors.size(), size) << target;
    }
}
