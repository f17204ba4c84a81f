// Fuzz target: the ledger against its reference model, with the sequence of
// honest and hostile transactions drawn from the input bytes. Any verdict,
// balance or supply that differs from the model aborts.

#include <cstdio>
#include <cstdlib>

#include "support/ledger_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Two bytes a choice; a step takes a few.
    if (size > 4096) return 0;
    ledger_model::Choices choices(data, size);
    ledger_model::Runner runner(10);
    const ledger_model::Outcome outcome = runner.run(choices, 400);
    if (!outcome.failure.empty()) {
        std::fprintf(stderr, "ledger model: %s (step %zu)\n", outcome.failure.c_str(), outcome.records.size());
        std::abort();
    }
    return 0;
}
