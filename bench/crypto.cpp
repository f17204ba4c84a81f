// Signature checks per second through KeyPublic::verify beside libsodium's
// crypto_sign_verify_detached on the same message, key and signature (the
// difference is the cost of our checks and wrapping), and the cost of reading
// and writing typical amounts as BigNumberFloat in both text forms.

#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <sodium.h>

#include "chain/key_private.h"
#include "chain/key_public.h"
#include "utils/bignumber_float.h"

namespace {

// One fixed key pair, message and signature shared by the verify and sign benchmarks, so their
// rates come from the same input. The signature holds for this key and message only: changing
// either after construction would make the verify loops time a rejection.
struct SignedMessage {
    KeyPrivate key;
    KeyPublic public_key;
    // A transaction signs the 64-character text of its hash.
    std::string message = "9f2c4b1d7e8a6f5c3b2a190807f6e5d4c3b2a1908f7e6d5c4b3a29180706f5e4";
    Cryptography::Signature signature{};

    SignedMessage() {
        // Must run before the key is generated and used. libsodium returns 1 when it is already
        // initialised, so only a negative result is a failure.
        if (sodium_init() < 0) std::abort();
        key.generate();
        public_key = KeyPublic(key.public_key());
        signature = key.sign(message).value();
    }
};

const SignedMessage& signed_message() {
    // Built on the first call and kept for the rest of the run. The benchmarks fetch it before
    // their timed loops, so key generation and the first signing are not measured.
    static const SignedMessage m;
    return m;
}

void BM_VerifyKeyPublic(benchmark::State& state) {
    const SignedMessage& m = signed_message();
    for (auto _ : state) {
        // The verdict is only kept from being optimised away, not checked.
        auto verdict = m.public_key.verify(m.message, m.signature);
        benchmark::DoNotOptimize(verdict);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_VerifyKeyPublic);

void BM_VerifyLibsodiumRaw(benchmark::State& state) {
    const SignedMessage& m = signed_message();
    const auto* data = reinterpret_cast<const unsigned char*>(m.message.data());
    for (auto _ : state) {
        // Returns 0 for a valid signature and -1 otherwise.
        int status = crypto_sign_verify_detached(m.signature.data(), data, m.message.size(), m.public_key.public_key().data());
        benchmark::DoNotOptimize(status);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_VerifyLibsodiumRaw);

void BM_Sign(benchmark::State& state) {
    const SignedMessage& m = signed_message();
    for (auto _ : state) {
        // The result stays wrapped here, while the constructor unwraps it with value().
        auto signature = m.key.sign(m.message);
        benchmark::DoNotOptimize(signature);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Sign);

const std::vector<std::string>& decimal_amounts() {
    static const std::vector<std::string> amounts = {"12.5", "0.000015", "100", "1234567.891011", "0.1",
                                                     "99999999.99999999"};
    return amounts;
}

std::vector<BigNumberFloat> parsed_amounts() {
    std::vector<BigNumberFloat> values;
    // Parsed anew on every call, so callers do this before their timed loops.
    for (const auto& text : decimal_amounts()) values.emplace_back(text, NumeralBase::Decimal);
    return values;
}

void BM_FloatParseDecimal(benchmark::State& state) {
    const auto& amounts = decimal_amounts();
    for (auto _ : state)
        for (const auto& text : amounts) {
            BigNumberFloat value(text, NumeralBase::Decimal);
            benchmark::DoNotOptimize(value);
        }
    // One iteration goes through the whole list, so 1000 iterations over the six amounts count as
    // 6000 items and the rate is per amount.
    state.SetItemsProcessed(state.iterations() * static_cast<long>(amounts.size()));
}
BENCHMARK(BM_FloatParseDecimal);

void BM_FloatParseHex(benchmark::State& state) {
    std::vector<std::string> hex;
    // The hex texts come from the same amounts as the decimal ones, written by to_hex outside the
    // timing, which keeps the two parse rates comparable.
    for (const auto& value : parsed_amounts()) hex.push_back(to_hex(value));
    for (auto _ : state)
        for (const auto& text : hex) {
            BigNumberFloat value = BigNumberFloat::from_hex(text);
            benchmark::DoNotOptimize(value);
        }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(hex.size()));
}
BENCHMARK(BM_FloatParseHex);

void BM_FloatPrintDecimal(benchmark::State& state) {
    const auto values = parsed_amounts();
    for (auto _ : state)
        for (const auto& value : values) {
            // Creating and destroying the returned string is part of the measured cost.
            std::string text = value.to_string(NumeralBase::Decimal);
            benchmark::DoNotOptimize(text);
        }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(values.size()));
}
BENCHMARK(BM_FloatPrintDecimal);

void BM_FloatPrintHex(benchmark::State& state) {
    const auto values = parsed_amounts();
    for (auto _ : state)
        for (const auto& value : values) {
            std::string text = to_hex(value);
            benchmark::DoNotOptimize(text);
        }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(values.size()));
}
BENCHMARK(BM_FloatPrintHex);

} // namespace

BENCHMARK_MAIN();
