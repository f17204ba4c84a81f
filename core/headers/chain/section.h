#pragma once

// A section of the DAG with its transactions, and the range of sections the
// node has stored. A section is stored as the JSON object
// {"transactions":[...],"control":"..."} ("control" only when set; the
// section's number names the file and is not part of it). The range is the
// JSON object {"first","last","last_cached"} of hex texts in the file
// "dag/range", and a msgpack array of the three texts in requests.

#include <optional>
#include <set>
#include <string>

#include "chain/transaction.h"
#include "utils/bignumber.h"
#include "utils/ostrel_magic.h"

struct Section {
    BigNumber number;                   // set by the DAG from the number it asked for
    std::set<Transaction> transactions; // in transaction order; equal ones collapse
    std::optional<std::string> control;

    // BLAKE3 of the transactions' hashes joined in set order ("" when empty).
    std::string hash() const;
    // Every earlier hash the transactions refer to.
    std::set<std::string> prev_hashes() const;
    // The transactions' own hashes: the earlier hashes of the next section.
    std::set<std::string> hashes() const;

    OSTREL_REFLECT(Section, transactions, control)
};

struct SectionRange {
    std::string first;       // first stored section, hex
    std::string last;        // last (current) section, hex
    std::string last_cached; // last section taken into the balance cache, hex
    OSTREL_REFLECT(SectionRange, first, last, last_cached)
};
