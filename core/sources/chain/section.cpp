/*
 * Derives a section's hash and its sets of hashes from its transactions.
 */
#include "chain/section.h"

#include "utils/hash.h"

std::string Section::hash() const {
    std::string joined;
    joined.reserve(transactions.size() * 64);
    // The stored hashes are joined in the container's iteration order, so that order is part of
    // what the section hash covers.
    for (const Transaction& transaction : transactions) joined += transaction.hash();
    return Utils::calculate_hash(joined);
}

std::set<std::string> Section::prev_hashes() const {
    std::set<std::string> result;
    for (const Transaction& transaction : transactions)
        result.insert(transaction.prev_hashs().begin(), transaction.prev_hashs().end());
    return result;
}

std::set<std::string> Section::hashes() const {
    std::set<std::string> result;
    for (const Transaction& transaction : transactions) result.insert(transaction.hash());
    return result;
}
