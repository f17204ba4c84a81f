#pragma once

// The replies that bring a peer's sections or balances to a node. Each
// travels as a msgpack array of its fields in the order listed with it;
// section numbers and amounts as their hex texts, transactions as their
// 11-element arrays.

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <msgpack/object_fwd_decl.hpp>

#include "chain/actor_id.h"
#include "chain/dag_records.h"
#include "chain/transaction.h"
#include "utils/bignumber.h"
#include "utils/bignumber_float.h"
#include "utils/ostrel_magic.h"

// The sections of a requested range: [range_end, transactions, controls],
// each control an array of at least 2 (section number, control text).
struct SectionSync {
    BigNumber range_end;
    std::set<Transaction> section_transactions;
    std::vector<DagControl> section_controls; // sections of the range that have a control text
    BigNumber sender_last;                    // the sender's current section; does not travel
    OSTREL_WIRE_MEMBERS(SectionSync, range_end, section_transactions, section_controls)
};

// The stored files of a range of sections: [range_end, files, sender_last],
// each file an array of at least 2 (section number, whole file text).
struct FileSectionsSync {
    BigNumber range_end;
    std::vector<std::pair<BigNumber, std::string>> section_files;
    BigNumber sender_last;
    OSTREL_WIRE_MEMBERS(FileSectionsSync, range_end, section_files, sender_last)

    // A file entry may carry more than its two elements.
    friend void ostrel_msgpack_read(const msgpack::object& object, FileSectionsSync& sync);
};

// Balances for a light-mode node: [balances, section, transactions,
// controls]. The balances are a msgpack map keyed by [actor id, token id]
// with the balance's hex text as value; each control is an array of exactly
// 2 (section number, control text).
struct DagLightPackage {
    std::map<std::pair<ActorId, ActorId>, BigNumberFloat> light_balances;
    BigNumber light_section;
    std::set<Transaction> light_transactions;
    std::vector<std::pair<BigNumber, std::string>> light_controls;
    OSTREL_WIRE_MEMBERS(DagLightPackage, light_balances, light_section, light_transactions, light_controls)
};
