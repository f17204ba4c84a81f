#pragma once

// One transfer of an amount of a token from a sender to a receiver, placed
// in a numbered section of the DAG, linked to earlier transactions by their
// hashes, named by its own hash and signed by the sender.
//
// The hash is BLAKE3 over a text made of the content (not of the hash or the
// signature), each field length-prefixed so that no two contents share a
// text; the signature is the sender's Ed25519 signature of the 64 hex
// characters of the hash. Copies and moves keep the hash they carry, so
// that a received hash can be checked against the content.
//
// Forms, all in the order section, type, sender, receiver, token, amount,
// timestamp, meta, prev_hashs, hash, signature: a msgpack array of those 11
// elements on the node network, a JSON object in the section files, and the
// one-line description of log lines. Section numbers and amounts travel as
// their hex texts.

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>

// The logger comes before Qt's headers, which define a macro "emit" that is
// also the name of one of the logger's functions.
#include "utils/logs_manager.h"

#include <QMetaType>

#include "chain/actor_id.h"
#include "utils/bignumber.h"
#include "utils/bignumber_float.h"
#include "utils/ostrel_magic.h"

template <typename Key>
struct Actor;
class KeyPrivate;
class KeyPublic;

enum class TransactionType : std::int32_t {
    Genesis = 0,
    Regular = 1,
    InitContract = 2,
    Repeatable = 3,
    Reward = 4,
    Burn = 5,
    Conversion = 6,
    Minting = 7,
    Balance = 99,
    Unknown = 100,
};
OSTREL_REFLECT_ENUM(TransactionType, Genesis, Regular, InitContract, Repeatable, Reward, Burn, Conversion, Minting,
                    Balance, Unknown)

class Transaction {
public:
    using Signature = std::array<std::uint8_t, 64>;

    // Zero ids, amount 0, no meta, section 0, type Regular, timestamp 0, no
    // earlier hashes, an all-zero signature and the hash of these values.
    Transaction();
    Transaction(const Transaction& other);
    // The hash is kept; the source is left with an empty hash.
    Transaction(Transaction&& other);
    Transaction& operator=(const Transaction& other);
    // The source is left with an empty hash and an all-zero signature.
    Transaction& operator=(Transaction&& other);

    // Both ids zero, amount not above 0, section -1 and no hash.
    virtual bool is_empty() const;
    // The same test without the receiver.
    virtual bool is_empty_except_receiver() const;
    virtual ~Transaction() = default;

    // References into the transaction: the proofs read these for every
    // transaction they walk past.
    const ActorId& sender() const { return sender_; }
    const ActorId& receiver() const { return receiver_; }
    const ActorId& token() const { return token_; }
    const BigNumberFloat& amount() const { return amount_; }
    const BigNumber& section() const { return section_; }
    const std::optional<std::string>& meta() const { return meta_; }
    const std::set<std::string>& prev_hashs() const { return prev_hashs_; }
    const std::string& hash() const { return hash_; }
    const Signature& signature() const { return signature_; }
    TransactionType type() const { return type_; }
    std::uint64_t timestamp() const { return timestamp_; }

    // Only the section setter recomputes the hash; after the others the
    // caller signs or calls update_hash.
    void set_section(const BigNumber& section);
    void set_sender(const ActorId& sender);
    void set_receiver(const ActorId& receiver);
    void set_token(const ActorId& token);
    void set_amount(const BigNumberFloat& amount);
    void set_type(TransactionType type);
    void set_timestamp(std::uint64_t timestamp);
    void set_meta(const std::string& meta);
    void set_prev_hashs(const std::set<std::string>& prev_hashs);

    // BLAKE3 of the content: section (hex), type, the three ids, amount (hex
    // form), timestamp, meta (or "-" when absent), the count of earlier
    // hashes and those hashes in ascending order, each field but the absent
    // meta written as its length in decimal, ':' and its text.
    std::string calculate_hash() const;
    void update_hash();

    // False, changing nothing, unless the actor is the sender; else the hash
    // is recomputed and signed. False when the key gives no signature.
    bool sign(const Actor<KeyPrivate>& actor);
    // The signature checked over the recomputed hash with the actor's public
    // key; false for an unsigned transaction or when no verdict comes back.
    bool verify(const Actor<KeyPublic>& actor) const;
    // The same over `content_hash`, the caller's calculate_hash() of this
    // transaction, so that one proof works it out once.
    bool verify(const Actor<KeyPublic>& actor, const std::string& content_hash) const;

    // The content, not the hash or the signature.
    bool operator==(const Transaction& other) const;
    // The order of a set: section, timestamp, hash, sender, receiver, amount,
    // token, meta, type, earlier hashes, signature.
    bool operator<(const Transaction& other) const;

private:
    std::string hashed_text() const;

    ActorId sender_;
    ActorId receiver_;
    BigNumberFloat amount_;
    std::optional<std::string> meta_;
    ActorId token_;
    BigNumber section_;
    std::string hash_;
    Signature signature_{};
    TransactionType type_ = TransactionType::Regular;
    std::uint64_t timestamp_ = 0;
    std::set<std::string> prev_hashs_;

    OSTREL_REFLECT(Transaction, section_, type_, sender_, receiver_, token_, amount_, timestamp_, meta_, prev_hashs_,
                   hash_, signature_)
};

Q_DECLARE_METATYPE(Transaction)
