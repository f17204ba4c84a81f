// Fuzz target: the msgpack reader of Transaction.

#include "chain/transaction.h"
#include "support/round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::msgpack_round_trip<Transaction, fuzz::Bytes::MayDiffer>(data, size);
    return 0;
}
