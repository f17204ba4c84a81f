// Cost of the message envelope on both ends: building, packing and signing a
// wire message, and decoding and verifying a received one; and the decode of
// a 2 MB batch of sections, the largest payload a syncing node receives.

#include <string>

#include <benchmark/benchmark.h>

#include "chain/actor.h"
#include "chain/section_sync.h"
#include "chain/transaction.h"
#include "network/message_body.h"
#include "utils/message_pack.h"

namespace {

// Times three steps on in-memory data: packing and signing a message, decoding and verifying it,
// and decoding a large batch of transactions. The actor made here from a fixed seed signs the
// sample transactions, and its key signs the wire messages. Each benchmark prepares its input
// before the timed loop, so key generation and transaction signing stay out of the figures.
Actor<KeyPrivate> node_actor() {
    Cryptography::Seed seed{};
    seed.fill(0x42);
    Actor<KeyPrivate> actor;
    actor.generate_from_seed(seed, 0, ActorType::User);
    return actor;
}

// A typical payload: a transaction of the kind every node relays.
std::string sample_payload(const Actor<KeyPrivate>& sender, long long section) {
    // The section number also shifts the timestamp, so section 65 gives 1700000000065 and payloads
    // for different sections differ. Signing comes after the last setter and before serialising,
    // so the packed bytes are those of the finished, signed transaction.
    Transaction transaction;
    transaction.set_sender(sender.id_);
    transaction.set_receiver(sender.id_);
    transaction.set_amount(BigNumberFloat(7));
    transaction.set_timestamp(1700000000000ull + static_cast<unsigned long long>(section));
    transaction.set_meta("payment");
    BigNumber number;
    number = section;
    transaction.set_section(number);
    transaction.sign(sender);
    return MessagePack::serialize(transaction);
}

void BM_EnvelopePackSign(benchmark::State& state) {
    const Actor<KeyPrivate> node = node_actor();
    const std::string payload = sample_payload(node, 1);
    for (auto _ : state) {
        // The body is built anew in each pass, so its construction is timed with the packing and
        // signing; the payload is only reused.
        auto body = make_init_message(payload, SendMode::Broadcast, MessageType::DagTransaction,
                                      MessageStatus::NoStatus, node.id_, "", "node");
        auto wire = body->wire_message(node.key_);
        benchmark::DoNotOptimize(wire);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EnvelopePackSign);

void BM_EnvelopeDecodeVerify(benchmark::State& state) {
    const Actor<KeyPrivate> node = node_actor();
    const KeyPublic key(node.key_.public_key());
    auto body = make_init_message(sample_payload(node, 1), SendMode::Broadcast, MessageType::DagTransaction,
                                  MessageStatus::NoStatus, node.id_, "", "node");
    // Both lists are filled before the message is packed, so the decoder has non-empty lists to
    // read.
    body->passed = {"a", "b"};
    body->sent_to = {"c", "d", "e"};
    const std::string wire = *body->wire_message(node.key_);
    // The signature is the last message_signature_size bytes of the wire message, and everything
    // before it is the packed body. The view points into wire, which must stay alive and unchanged
    // during the loop.
    const std::size_t body_size = wire.size() - message_signature_size;
    const std::string_view signature(wire.data() + body_size, message_signature_size);
    for (auto _ : state) {
        const auto decoded = MessagePack::deserialize<MessageBody>(wire.data(), body_size);
        // A failed decode short-circuits to false, so verify is never called on an empty result.
        const bool verified = decoded && decoded->verify(signature, key);
        if (!verified) state.SkipWithError("verification failed");
        benchmark::DoNotOptimize(verified);
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * wire.size()));
}
BENCHMARK(BM_EnvelopeDecodeVerify);

void BM_SectionsBatchDecode(benchmark::State& state) {
    const Actor<KeyPrivate> node = node_actor();
    SectionSync sync;
    std::string packed;
    // Sections are added 64 at a time, starting at 1, 65, 129 and so on. The size is checked only
    // between rounds, so the batch ends at or somewhat above 2097152 bytes.
    for (long long section = 1; packed.size() < 2 * 1024 * 1024; section += 64) {
        for (long long i = 0; i < 64; ++i) {
            auto transaction = MessagePack::deserialize<Transaction>(sample_payload(node, section + i));
            sync.section_transactions.insert(*transaction);
        }
        sync.range_end = BigNumber(std::to_string(section), NumeralBase::Decimal);
        // The whole batch is packed again after each round because the loop condition needs its
        // current size.
        packed = MessagePack::serialize(sync);
    }
    for (auto _ : state) {
        const auto decoded = MessagePack::deserialize<SectionSync>(packed);
        if (!decoded) state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(decoded);
    }
    // The count is reported because the batch is bounded by bytes, not by a fixed number of
    // transactions.
    state.counters["transactions"] = static_cast<double>(sync.section_transactions.size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * packed.size()));
}
BENCHMARK(BM_SectionsBatchDecode)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
