/*
 * Builds, signs, packs and checks the messages nodes exchange. make_init_message fills a new body,
 * and wire_message turns it into the packed body followed by a signature of message_signature_size
 * bytes. The signature covers the hash from calculate_hash, not the packed bytes, so a relay can
 * rewrite sender, passed and sent_to and still send the creator's signature.
 */
#include "network/message_body.h"

#include <algorithm>
#include <ctime>

#include <blake3.h>
#include <QRandomGenerator64>

#include "chain/key_private.h"
#include "chain/key_public.h"
#include "utils/encoding.h"
#include "utils/hash.h"
#include "utils/logs_manager.h"
#include "utils/message_pack.h"

namespace {

void hash_int32(blake3_hasher& hasher, std::int32_t value) {
    // The shifts fix the byte order, lowest byte first, so machines of either endianness hash the
    // same bytes: 258 becomes 2, 1, 0, 0.
    const auto bits = static_cast<std::uint32_t>(value);
    const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
                                   static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
    blake3_hasher_update(&hasher, bytes, sizeof bytes);
}

void hash_text(blake3_hasher& hasher, const std::string& text) {
    blake3_hasher_update(&hasher, text.data(), text.size());
}

} // namespace

// Hashes the signed fields in a fixed order. Signer and verifier run the same steps, so a changed
// order, width or field makes signatures from nodes without that change fail.
std::string MessageBody::calculate_hash() const {
    blake3_hasher hasher;
    blake3_hasher_init(&hasher);
    hash_int32(hasher, static_cast<std::int32_t>(send_mode));
    hash_int32(hasher, static_cast<std::int32_t>(type));
    hash_int32(hasher, static_cast<std::int32_t>(status));
    hash_text(hasher, id);
    hash_text(hasher, init_sender.text());
    hash_text(hasher, data);
    std::uint8_t digest[BLAKE3_OUT_LEN];
    blake3_hasher_finalize(&hasher, digest, sizeof digest);
    return Utils::to_hex(digest, sizeof digest);
}

std::string MessageBody::pack() const {
    return MessagePack::serialize(*this);
}

std::optional<std::array<std::uint8_t, message_signature_size>> MessageBody::sign(const KeyPrivate& key) const {
    auto signature = key.sign(calculate_hash());
    if (!signature) return std::nullopt;
    return *signature;
}

std::optional<std::string> MessageBody::wire_message(const KeyPrivate& key) const {
    const auto signature = sign(key);
    if (!signature) return std::nullopt;
    std::string wire = pack();
    wire.append(reinterpret_cast<const char*>(signature->data()), signature->size());
    return wire;
}

bool MessageBody::verify(std::string_view signature, const KeyPublic& sender_key) const {
    // The array below holds exactly message_signature_size bytes, so the copy would run past its
    // end if a longer signature got this far.
    if (signature.size() != message_signature_size) {
        LOG_MESSAGE(LogLevel::Warning, "[Network] Message {} from {}: signature of {} bytes", id, init_sender,
                    signature.size());
        return false;
    }
    std::array<std::uint8_t, message_signature_size> bytes{};
    std::copy(signature.begin(), signature.end(), bytes.begin());
    const auto verdict = sender_key.verify(calculate_hash(), bytes);
    // An empty verdict counts as a failure just like false.
    if (!verdict || !*verdict) {
        LOG_MESSAGE(LogLevel::Warning, "[Network] Message {} ({}) from {}: signature does not verify", id, type,
                    init_sender);
        return false;
    }
    return true;
}

std::string generate_message_id() {
    const auto seconds = static_cast<long long>(std::time(nullptr));
    // A draw below 100000 gives two ids of one second a 1 in 100000 chance of
    // meeting, and peers drop the second as a duplicate: a node sending a few
    // hundred messages a second would lose some. The full 64-bit draw keeps
    // ids of one second apart; the id's form is unchanged.
    const auto draw = QRandomGenerator64::global()->generate();
    // The cut gives the length that make_init_message demands of an id handed to it.
    return Utils::calculate_hash(std::to_string(seconds) + std::to_string(draw)).substr(0, message_id_size);
}

std::optional<MessageBody> make_init_message(const std::string& data, SendMode send_mode, MessageType type,
                                             MessageStatus status, const ActorId& sender, std::string id,
                                             std::string identifier) {
    // An empty id asks for a new one. A response comes with the id of its request, which is kept
    // so that the two can be matched.
    if (id.empty()) {
        id = generate_message_id();
    } else if (id.size() != message_id_size) {
        LOG_MESSAGE(LogLevel::None, "make message error: incorrect message id size");
        return std::nullopt;
    }
    MessageBody body;
    body.send_mode = send_mode;
    body.type = type;
    body.status = status;
    body.id = std::move(id);
    body.sender = sender;
    body.init_sender = sender;
    body.init_identifier = std::move(identifier);
    body.data = data;
    return body;
}
