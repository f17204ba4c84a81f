#pragma once

// Payloads of the DAG's control, verdict and synchronisation messages. Each
// is a record list: an array of at least as many elements as wire fields,
// section numbers as lower-case hex str. DagControl and HashInterval travel
// too; they live with the DAG's records.

#include <cstdint>
#include <string>
#include <vector>

#include "chain/dag_records.h"
#include "chain/dag_types.h"
#include "utils/bignumber.h"
#include "utils/ostrel_magic.h"

// The verdict on a transaction received as DagTransaction.
struct TransactionResult {
    BigNumber section; // section of the judged transaction
    std::string hash;  // the transaction's hash
    TransactionProveError error = TransactionProveError::NoError;

    OSTREL_REFLECT(TransactionResult, section, hash, error)
};

// The range of sections whose control points are asked for.
struct ControlRangeRequest {
    BigNumber from;
    BigNumber to;

    OSTREL_REFLECT(ControlRangeRequest, from, to)
};

struct DagControlRangeResponse {
    BigNumber from;
    BigNumber to;
    std::vector<DagControl> controls;

    OSTREL_REFLECT(DagControlRangeResponse, from, to, controls)
};

// A peer's answer to DagSyncLastInfo. The wire order puts the control hash
// before the control section.
struct DagLastInfo {
    BigNumber last_section; // -1 when the peer has none
    BigNumber control_section;
    std::string control_hash;
    std::uint64_t value = 0; // kept with the peer's entry, not interpreted
    DagStatus status = DagStatus::Started;

    OSTREL_REFLECT(DagLastInfo, last_section, control_section, control_hash, value, status)
    OSTREL_WIRE_MEMBERS(DagLastInfo, last_section, control_hash, control_section, value, status)
};
