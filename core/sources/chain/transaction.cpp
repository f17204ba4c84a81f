/*
 * Holds a transaction's fields, its content hash and its signature, and defines how transactions
 * are hashed, signed, compared and ordered. hashed_text turns the content fields into one
 * unambiguous text, calculate_hash hashes it with Blake3, and sign signs the stored hash after
 * renewing it. Except for set_section, the field setters leave the stored hash as it was, so
 * update_hash or sign has to follow them. Verification without a given hash works it out anew from
 * the fields instead of relying on the stored one.
 */
#include "chain/transaction.h"

#include <algorithm>
#include <string_view>

#include "chain/actor.h"
#include "utils/hash.h"

namespace {

bool all_zero(const Transaction::Signature& signature) {
    return std::all_of(signature.begin(), signature.end(), [](std::uint8_t byte) { return byte == 0; });
}

// -1, 0 or 1 for the three-way results of the big numbers.
template <typename A>
int order_of(const A& a, const A& b) {
    const auto result = a <=> b;
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

} // namespace

// Every new transaction holds the same empty fields, so the same hash:
// worked out once, not for each of the thousands a section file parses into.
Transaction::Transaction() {
    // A function-local static is initialised once even when several threads construct
    // transactions, and calculate_hash doesn't read hash_, so it can run before that field is set.
    static const std::string empty_hash = calculate_hash();
    hash_ = empty_hash;
}

// Copies and moves keep the hash the source carries: a received
// transaction's hash is checked against its content, never mended by a copy.
Transaction::Transaction(const Transaction& other) = default;

Transaction::Transaction(Transaction&& other)
    : sender_(std::move(other.sender_)), receiver_(std::move(other.receiver_)), amount_(std::move(other.amount_)),
      meta_(std::move(other.meta_)), token_(std::move(other.token_)), section_(std::move(other.section_)),
      hash_(std::move(other.hash_)), signature_(other.signature_), type_(other.type_), timestamp_(other.timestamp_),
      prev_hashs_(std::move(other.prev_hashs_)) {
    // A moved-from string has an unspecified value; clearing it keeps the source from carrying a
    // hash its fields no longer match.
    other.hash_.clear();
}

Transaction& Transaction::operator=(const Transaction& other) = default;

Transaction& Transaction::operator=(Transaction&& other) {
    // Without this check a self-move would clear the object's own hash and signature at the end.
    if (this == &other) return *this;
    sender_ = std::move(other.sender_);
    receiver_ = std::move(other.receiver_);
    amount_ = std::move(other.amount_);
    meta_ = std::move(other.meta_);
    token_ = std::move(other.token_);
    section_ = std::move(other.section_);
    hash_ = std::move(other.hash_);
    signature_ = other.signature_;
    type_ = other.type_;
    timestamp_ = other.timestamp_;
    prev_hashs_ = std::move(other.prev_hashs_);
    other.hash_.clear();
    other.signature_.fill(0);
    return *this;
}

bool Transaction::is_empty() const { return receiver_.is_empty() && is_empty_except_receiver(); }

bool Transaction::is_empty_except_receiver() const {
    // Written as "not above zero", so a negative amount counts as no amount too.
    return sender_.is_empty() && !(amount_ > 0) && section_ == -1 && hash_.empty();
}

// The section is part of the hashed text, so the hash is renewed here; a signature made earlier no
// longer fits once the section changes.
void Transaction::set_section(const BigNumber& section) {
    section_ = section;
    update_hash();
}

void Transaction::set_sender(const ActorId& sender) { sender_ = sender; }
void Transaction::set_receiver(const ActorId& receiver) { receiver_ = receiver; }
void Transaction::set_token(const ActorId& token) { token_ = token; }
void Transaction::set_amount(const BigNumberFloat& amount) { amount_ = amount; }
void Transaction::set_type(TransactionType type) { type_ = type; }
void Transaction::set_timestamp(std::uint64_t timestamp) { timestamp_ = timestamp; }
void Transaction::set_meta(const std::string& meta) { meta_ = meta; }
void Transaction::set_prev_hashs(const std::set<std::string>& prev_hashs) { prev_hashs_ = prev_hashs; }

namespace {

// Each field goes in as its length, a colon and its text: no field's text
// can end it early or run into the next one, whatever it holds.
void append_field(std::string& text, std::string_view field) {
    // For example "ab" becomes 2:ab, while "a" followed by "b" becomes 1:a1:b.
    text += std::to_string(field.size());
    text += ':';
    text += field;
}

} // namespace

std::string Transaction::hashed_text() const {
    std::string text;
    append_field(text, section_.to_string(NumeralBase::Hexadecimal));
    append_field(text, std::to_string(static_cast<std::int32_t>(type_)));
    append_field(text, sender_.text());
    append_field(text, receiver_.text());
    append_field(text, token_.text());
    append_field(text, amount_.to_string(NumeralBase::Hexadecimal));
    append_field(text, std::to_string(timestamp_));
    // An absent meta differs from an empty one: '-' never starts a length.
    if (meta_) append_field(text, *meta_);
    else text += '-';
    // The count goes before the entries and the set iterates in sorted order, so the same hashes
    // give the same text in whatever order they were added.
    append_field(text, std::to_string(prev_hashs_.size()));
    for (const std::string& previous : prev_hashs_) append_field(text, previous);
    return text;
}

std::string Transaction::calculate_hash() const {
    return Utils::calculate_hash(hashed_text(), Utils::HashAlgorithm::Blake3);
}

void Transaction::update_hash() { hash_ = calculate_hash(); }

bool Transaction::sign(const Actor<KeyPrivate>& actor) {
    // Only the sender's own actor may sign. When the key yields no signature, the hash has been
    // renewed but the previous signature stays.
    if (!(actor.id_ == sender_)) return false;
    update_hash();
    const auto signature = actor.key_.sign(hash_);
    if (!signature) return false;
    signature_ = *signature;
    return true;
}

bool Transaction::verify(const Actor<KeyPublic>& actor) const { return verify(actor, calculate_hash()); }

// Takes a hash the caller has already worked out, which saves computing it twice; it must be the
// hash of this transaction's present content.
bool Transaction::verify(const Actor<KeyPublic>& actor, const std::string& content_hash) const {
    // An all-zero signature counts as unsigned and is rejected before the key is asked.
    if (all_zero(signature_)) return false;
    const auto verdict = actor.key_.verify(content_hash, signature_);
    return verdict && *verdict;
}

// Content alone decides equality: the stored hash and the signature are left out.
bool Transaction::operator==(const Transaction& other) const {
    return section_ == other.section_ && type_ == other.type_ && sender_ == other.sender_ &&
           receiver_ == other.receiver_ && token_ == other.token_ && amount_ == other.amount_ &&
           timestamp_ == other.timestamp_ && meta_ == other.meta_ && prev_hashs_ == other.prev_hashs_;
}

// Orders by section, then time, then hash; the remaining fields only break ties between equal
// hashes, down to the signature.
bool Transaction::operator<(const Transaction& other) const {
    if (const int c = order_of(section_, other.section_); c != 0) return c < 0;
    if (timestamp_ != other.timestamp_) return timestamp_ < other.timestamp_;
    if (hash_ != other.hash_) return hash_ < other.hash_;
    if (sender_ != other.sender_) return sender_ < other.sender_;
    if (receiver_ != other.receiver_) return receiver_ < other.receiver_;
    if (const int c = order_of(amount_, other.amount_); c != 0) return c < 0;
    if (token_ != other.token_) return token_ < other.token_;
    if (meta_ != other.meta_) return meta_ < other.meta_; // an absent meta sorts first
    if (type_ != other.type_) return static_cast<std::int32_t>(type_) < static_cast<std::int32_t>(other.type_);
    if (prev_hashs_ != other.prev_hashs_) return prev_hashs_ < other.prev_hashs_;
    return signature_ < other.signature_;
}
