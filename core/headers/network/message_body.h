#pragma once

// The envelope of every message between nodes. A wire message is the packed
// MessageBody followed directly by the 64-byte Ed25519 signature that the
// creating node made over MessageBody::calculate_hash with its system actor
// key. Relays rebuild the packed body (sender, passed, sent_to change) and keep
// the creator's signature, which is why the digest leaves those fields out.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include <QMetaType>

#include "chain/actor_id.h"
#include "utils/ostrel_magic.h"

class KeyPrivate;
class KeyPublic;

// Protocol constants: the numbers travel as int32 and must never change.
enum class MessageType : std::int32_t {
    Custom = 0,
    NewActor = 1,
    Actor = 2,
    Actors = 15,
    ActorsHash = 16,
    CoinReward = 19,
    DagTransaction = 30,
    DagTransactionResult = 31,
    DagSections = 32,
    DagLightData = 33,
    DagIntervalHash = 34,
    DagSyncLastInfo = 39,
    DagControlRangeRequest = 40,
    DagControlRangeResponse = 41,
    DagFileSections = 42,
    DfsStoreFile = 50,
    DfsSyncDirs = 53,
    DfsSyncDirsRows = 54,
    DfsSyncDirRows = 55,
    DfsFileState = 56,
    DfsFileExistNotification = 58,
    DfsFileRequest = 59,
    DfsFileFragment = 60,
    DfsFileRemove = 62,
    DfsFileRequestContinueUpload = 63,
    DfsCollectionRequest = 70,
    DfsCollectionContent = 71,
    DfsCollectionHistory = 72,
    DfsCollectionRowChange = 73,
    DfsVectorCreation = 74,
    DfsVectorContent = 75,
    DfsVectorAdd = 76,
    DfsDictionaryContent = 77,
    DfsDictionaryAdd = 78,
    DfsDictionaryRemove = 79,
    DfsTempSyncAll = 89,
    RequestDfsSize = 90,
    ResponseDfsSize = 91,
    NewListConnections = 100,
    GetListConnections = 101,
    ProcessNewConnections = 102,
    NewNodeConnected = 110,
    SpreadNodeConnection = 111,
    RequestListNodes = 112,
    ShareConnections = 113,
    Unknown = 250,
};
OSTREL_REFLECT_ENUM(MessageType, Custom, NewActor, Actor, Actors, ActorsHash, CoinReward, DagTransaction,
                    DagTransactionResult, DagSections, DagLightData, DagIntervalHash, DagSyncLastInfo,
                    DagControlRangeRequest, DagControlRangeResponse, DagFileSections, DfsStoreFile, DfsSyncDirs,
                    DfsSyncDirsRows, DfsSyncDirRows, DfsFileState, DfsFileExistNotification, DfsFileRequest,
                    DfsFileFragment, DfsFileRemove, DfsFileRequestContinueUpload, DfsCollectionRequest,
                    DfsCollectionContent, DfsCollectionHistory, DfsCollectionRowChange, DfsVectorCreation,
                    DfsVectorContent, DfsVectorAdd, DfsDictionaryContent, DfsDictionaryAdd, DfsDictionaryRemove,
                    DfsTempSyncAll, RequestDfsSize, ResponseDfsSize, NewListConnections, GetListConnections,
                    ProcessNewConnections, NewNodeConnected, SpreadNodeConnection, RequestListNodes,
                    ShareConnections, Unknown)

enum class SendMode : std::int32_t {
    Neighbours = 0,
    NeighboursRandom = 1,
    OneNeighbourRandom = 2,
    Broadcast = 3,
    Except = 4,
    Focused = 5,
};
OSTREL_REFLECT_ENUM(SendMode, Neighbours, NeighboursRandom, OneNeighbourRandom, Broadcast, Except, Focused)

enum class MessageStatus : std::int32_t {
    NoStatus = 0,
    Request = 1,
    Response = 2,
};
OSTREL_REFLECT_ENUM(MessageStatus, NoStatus, Request, Response)

// Length of every message id this node builds.
inline constexpr std::size_t message_id_size = 15;
// Length of the signature behind the packed body of a wire message.
inline constexpr std::size_t message_signature_size = 64;

class MessageBody {
public:
    SendMode send_mode = SendMode::Neighbours;
    MessageType type = MessageType::Custom;
    MessageStatus status = MessageStatus::NoStatus;
    std::string id;
    // System actor of the node that sent this copy; every relay puts its own.
    ActorId sender;
    // System actor of the creating node, whose key signed the message.
    ActorId init_sender;
    std::string init_identifier;
    // Node identifiers that earlier hops of a broadcast reached or served.
    std::unordered_set<std::string> passed;
    // For a broadcast: the sending node and every connection it had.
    std::unordered_set<std::string> sent_to;
    // The packed payload; binary, though it travels as a msgpack str.
    std::string data;

    // 64 lower-case hex digits of the BLAKE3 digest over send_mode, type and
    // status (4 bytes little-endian each), id, the text of init_sender and data.
    std::string calculate_hash() const;

    // The ten-element msgpack array of the envelope.
    std::string pack() const;

    // Ed25519 signature of the 64 digest characters; empty when the key
    // cannot sign.
    std::optional<std::array<std::uint8_t, message_signature_size>> sign(const KeyPrivate& key) const;

    // The packed body followed by its signature; empty when the key cannot sign.
    std::optional<std::string> wire_message(const KeyPrivate& key) const;

    // Whether `signature` is the creator's signature of this body under the
    // public key of the system actor named in init_sender. A failure is logged.
    bool verify(std::string_view signature, const KeyPublic& sender_key) const;

    // The wire form is a define list: read as far as it reaches, integers
    // within int32, texts str or bin, both ids taken as they are.
    OSTREL_REFLECT(MessageBody, send_mode, type, status, id, sender, init_sender, init_identifier, passed, sent_to,
                   data)
    OSTREL_DEFINE_LIST(MessageBody)
};

// A new message id: BLAKE3 of the current Unix time in seconds and a 64-bit
// random number, both in decimal, cut to 15 hex digits.
std::string generate_message_id();

// The envelope of a message this node creates. An empty id asks for a new
// one; any other id must have 15 characters, else nothing is built.
std::optional<MessageBody> make_init_message(const std::string& data, SendMode send_mode, MessageType type,
                                             MessageStatus status, const ActorId& sender, std::string id,
                                             std::string identifier);

// A received message as kept for delivery and relaying.
struct NetworkPackageStorage {
    MessageBody body;
    // Identifier of the connection the message arrived on.
    std::string identifier;
    // The 64 signature bytes cut off the received wire message.
    std::string signature;
};

Q_DECLARE_METATYPE(NetworkPackageStorage)
