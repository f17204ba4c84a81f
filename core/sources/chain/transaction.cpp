#include "chain/transaction.h"

#include <algorithm>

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

Transaction::Transaction() { update_hash(); }

// Ids are assigned, not copied, so that they pass the id check once more.
Transaction::Transaction(const Transaction& other)
    : amount_(other.amount_), meta_(other.meta_), section_(other.section_), signature_(other.signature_),
      type_(other.type_), timestamp_(other.timestamp_), prev_hashs_(other.prev_hashs_) {
    sender_ = other.sender_;
    receiver_ = other.receiver_;
    token_ = other.token_;
    update_hash();
}

Transaction::Transaction(Transaction&& other)
    : amount_(std::move(other.amount_)), meta_(std::move(other.meta_)), section_(std::move(other.section_)),
      signature_(other.signature_), type_(other.type_), timestamp_(other.timestamp_),
      prev_hashs_(std::move(other.prev_hashs_)) {
    sender_ = std::move(other.sender_);
    receiver_ = std::move(other.receiver_);
    token_ = std::move(other.token_);
    other.hash_.clear();
    update_hash();
}

Transaction& Transaction::operator=(const Transaction& other) {
    if (this == &other) return *this;
    sender_ = other.sender_;
    receiver_ = other.receiver_;
    amount_ = other.amount_;
    meta_ = other.meta_;
    token_ = other.token_;
    section_ = other.section_;
    signature_ = other.signature_;
    type_ = other.type_;
    timestamp_ = other.timestamp_;
    prev_hashs_ = other.prev_hashs_;
    update_hash();
    return *this;
}

Transaction& Transaction::operator=(Transaction&& other) {
    if (this == &other) return *this;
    sender_ = std::move(other.sender_);
    receiver_ = std::move(other.receiver_);
    amount_ = std::move(other.amount_);
    meta_ = std::move(other.meta_);
    token_ = std::move(other.token_);
    section_ = std::move(other.section_);
    signature_ = other.signature_;
    type_ = other.type_;
    timestamp_ = other.timestamp_;
    prev_hashs_ = std::move(other.prev_hashs_);
    other.hash_.clear();
    other.signature_.fill(0);
    update_hash();
    return *this;
}

bool Transaction::is_empty() const { return receiver_.is_empty() && is_empty_except_receiver(); }

bool Transaction::is_empty_except_receiver() const {
    return sender_.is_empty() && !(amount_ > 0) && section_ == -1 && hash_.empty();
}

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

std::string Transaction::hashed_text() const {
    std::string text = section_.to_string(NumeralBase::Hexadecimal);
    text += std::to_string(static_cast<std::int32_t>(type_));
    text += sender_.text();
    text += receiver_.text();
    text += token_.text();
    text += amount_.to_string(NumeralBase::Hexadecimal);
    text += std::to_string(timestamp_);
    if (meta_) text += *meta_;
    for (const std::string& previous : prev_hashs_) text += previous;
    return text;
}

std::string Transaction::calculate_hash() const {
    return Utils::calculate_hash(hashed_text(), Utils::HashAlgorithm::Blake3);
}

void Transaction::update_hash() { hash_ = calculate_hash(); }

bool Transaction::sign(const Actor<KeyPrivate>& actor) {
    if (!(actor.id_ == sender_)) return false;
    update_hash();
    const auto signature = actor.key_.sign(hash_);
    if (!signature) return false;
    signature_ = *signature;
    return true;
}

bool Transaction::verify(const Actor<KeyPublic>& actor) const {
    if (all_zero(signature_)) return false;
    const auto verdict = actor.key_.verify(calculate_hash(), signature_);
    return verdict && *verdict;
}

bool Transaction::operator==(const Transaction& other) const {
    return section_ == other.section_ && type_ == other.type_ && sender_ == other.sender_ &&
           receiver_ == other.receiver_ && token_ == other.token_ && amount_ == other.amount_ &&
           timestamp_ == other.timestamp_ && meta_ == other.meta_ && prev_hashs_ == other.prev_hashs_;
}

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
