// Fuzz target: a received wire message, as the dispatcher takes it apart:
// the last 64 bytes are the signature, the bytes before them the envelope.
// Whatever decodes must pack to an envelope that decodes again, and the
// signature check must only ever answer yes or no.

#include <string>

#include "chain/key_private.h"
#include "chain/key_public.h"
#include "network/message_body.h"
#include "support/round_trip.h"

namespace {

const KeyPublic& sender_key() {
    static const KeyPublic key = [] {
        KeyPrivate own;
        own.generate_from_seed(Cryptography::Seed{}, 0);
        return KeyPublic(own.public_key());
    }();
    return key;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < message_signature_size) return 0;
    const auto* bytes = reinterpret_cast<const char*>(data);
    const std::size_t body_size = size - message_signature_size;
    const auto body = MessagePack::deserialize<MessageBody>(bytes, body_size);
    if (!body) return 0;
    const std::string signature(bytes + body_size, message_signature_size);
    (void)body->verify(signature, sender_key());
    const std::string packed = body->pack();
    const auto again = MessagePack::deserialize<MessageBody>(packed.data(), packed.size());
    fuzz::require(again.has_value());
    fuzz::require(again->calculate_hash() == body->calculate_hash());
    fuzz::require(again->passed == body->passed && again->sent_to == body->sent_to);
    return 0;
}
