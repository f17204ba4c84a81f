#pragma once

// The payload decoders of the node network grouped by family, one fuzz
// target per family. The first input byte picks the decoder (modulo the
// family's size), the rest is the payload. The seed test of the network
// suite runs every committed seed through the same table.

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "chain/actor.h"
#include "chain/dag_packets.h"
#include "dfs/dirs_row.h"
#include "dfs/file_data.h"
#include "dfs/file_link.h"
#include "dfs/historical_collection_row.h"
#include "dfs/packets.h"
#include "dfs/request_reward.h"
#include "network/custom_message.h"
#include "support/round_trip.h"

namespace fuzz {

// One decoder: the payload type and whether its re-encoding must repeat
// byte for byte (not so for unordered containers, whose order may change,
// nor for records holding decimal fractions).
template <typename T, Bytes bytes = Bytes::Same>
struct Entry {
    using type = T;
    static constexpr Bytes same_bytes = bytes;
};

template <typename... E>
struct Family {
    static constexpr std::size_t size = sizeof...(E);

    static void fuzz(const std::uint8_t* data, std::size_t length) {
        if (length == 0) return;
        const std::size_t pick = data[0] % size;
        std::size_t index = 0;
        ((index++ == pick ? msgpack_round_trip<typename E::type, E::same_bytes>(data + 1, length - 1) : void()),
         ...);
    }

    // Whether the seed's payload decodes with the decoder its first byte picks.
    static bool decodes(const std::string& seed) {
        if (seed.empty()) return false;
        const std::size_t pick = static_cast<unsigned char>(seed[0]) % size;
        const std::string payload = seed.substr(1);
        bool ok = false;
        std::size_t index = 0;
        ((index++ == pick ? void(ok = MessagePack::deserialize<typename E::type>(payload).has_value()) : void()),
         ...);
        return ok;
    }
};

using DbRows = std::vector<std::unordered_map<std::string, std::string>>;

// Custom messages of the VPN connector.
using CustomPayloads = Family<Entry<CustomMessage>>;

// The actor index's announcements, lists and digests.
using ActorPayloads = Family<Entry<Actor<KeyPublic>>, Entry<std::vector<Actor<KeyPublic>>>, Entry<std::set<ActorId>>,
                             Entry<std::pair<std::uint64_t, std::vector<std::uint8_t>>>, Entry<std::string>>;

// The DAG's verdicts, control ranges, hash intervals, sync answers and flags.
using DagPayloads = Family<Entry<TransactionResult>, Entry<ControlRangeRequest>, Entry<DagControlRangeResponse>,
                           Entry<HashInterval>, Entry<DagLastInfo>, Entry<bool>>;

// The file store's file, fragment, size, vector, collection and directory
// payloads.
using DfsPayloads = Family<
    Entry<Dfs::FileData>, Entry<Dfs::FileLink>, Entry<Dfs::FileLinkFragment>, Entry<Dfs::Packets::FileState>,
    Entry<Dfs::Packets::FragmentData>, Entry<Dfs::Packets::RemoveFile>,
    Entry<Dfs::Packets::VectorRowAdd, Bytes::MayDiffer>,
    Entry<Dfs::Packets::DfsVectorContentPackage, Bytes::MayDiffer>, Entry<Dfs::Packets::RequestDfsSize>,
    Entry<Dfs::Packets::ResponseDfsSize>, Entry<std::vector<Dfs::Tables::DirsFile::DirsSpace::DirsRow>>,
    Entry<Dfs::Tables::DirsFile::DirsSpace::DirsRow>,
    Entry<std::vector<std::pair<ActorId, std::vector<Dfs::DirRow>>>>, Entry<std::uint64_t>,
    Entry<std::pair<ActorId, std::string>>, Entry<std::tuple<ActorId, std::string, DbRows>, Bytes::MayDiffer>,
    Entry<std::tuple<ActorId, std::string, std::vector<HistoricalCollectionRow>>>,
    Entry<std::tuple<ActorId, std::string, HistoricalCollectionRow>>>;

// Reward requests, each carrying a transaction.
using RewardPayloads = Family<Entry<Dfs::Reward::RequestReward, Bytes::MayDiffer>>;

// ShareConnections answers: a list of texts, each itself a packed text.
inline void fuzz_share_connections(const std::uint8_t* data, std::size_t length) {
    const auto items = MessagePack::deserialize<std::vector<std::string>>(
        std::string(reinterpret_cast<const char*>(data), length));
    if (!items) return;
    const std::vector<std::string> texts = MessagePack::deserialize_vector<std::string>(*items);
    require(texts.size() <= items->size());
    std::vector<std::string> repacked;
    for (const std::string& text : texts) repacked.push_back(MessagePack::serialize(text));
    require(MessagePack::deserialize_vector<std::string>(repacked) == texts);
}

} // namespace fuzz
