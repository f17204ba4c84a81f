#pragma once

// User-made tokens. create_token checks the request, makes the token's own
// actor (its id is the token id), sends the issuing InitContract transaction
// and keeps the token's description until the DAG records that transaction;
// register_token then stores the description as "token-description.json" in
// the issuing wallet's ":Contracts" folder. Created by the node, its parent.

#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include <QObject>
#include <QString>

#include "chain/actor.h"
#include "chain/actor_id.h"
#include "utils/bignumber.h"
#include "utils/bignumber_float.h"
#include "utils/expected.h"
#include "utils/ostrel_magic.h"

class OstrelNode;
class Transaction;

using TokenId = ActorId;

enum class TokenCreateError : int {
    NoConnections = 0,
    IncorrectCount = 1,
    IncorrectName = 2,
    NameExists = 3,
    SendFailed = 4,
    NoOwnerActor = 5,
};
OSTREL_REFLECT_ENUM(TokenCreateError, NoConnections, IncorrectCount, IncorrectName, NameExists, SendFailed,
                    NoOwnerActor)

struct TokenDescription {
    ActorId token_id;
    ActorId owner_id;
    std::string name;
    std::string ticker;
    BigNumberFloat count;
    std::string color;
    std::string smart;
    std::optional<BigNumber> section_id;
    std::optional<std::string> tx_hash;

    // The JSON key order of "token-description.json".
    OSTREL_REFLECT(TokenDescription, token_id, owner_id, count, name, ticker, color, smart, section_id, tx_hash)
};

// The issuing transaction's meta text.
struct TokenMeta {
    std::string name;
    std::string ticker;
    std::string color;
    std::optional<std::string> smart;

    OSTREL_REFLECT(TokenMeta, name, ticker, color, smart)
};

class TokenManager : public QObject {
    Q_OBJECT

public:
    static constexpr const char* kDescriptionFile = "token-description.json";
    static constexpr const char* kContractsFolder = ":Contracts";

    explicit TokenManager(OstrelNode* node);

    // token_actor: the text of a private actor, [id, type, public key,
    // secret key] with the keys as unpadded base64url, or empty for a new one.
    Utils::expected<ActorId, TokenCreateError> create_token(const ActorId& owner, const std::string& name,
                                                            const std::string& ticker, const BigNumberFloat& count,
                                                            const std::string& color, const std::string& token_actor);
    void register_token(const Transaction& transaction);

    // The rules of step 4: 3..20 letters, digits, ' ', '-', '_'; 2..5
    // upper-case letters or digits starting with a letter.
    static bool valid_name(const std::string& name);
    static bool valid_ticker(const std::string& ticker);
    // A private actor from its array text; empty when it is not one.
    static std::optional<Actor<KeyPrivate>> read_private_actor(const std::string& text);

    std::size_t pending_count() const;

signals:
    void errorNameTokenExist(QString reason);
    void errorTickerTokenExist(QString reason);
    void added(ActorId owner, TokenId token);
    void verifyActor(Actor<KeyPublic> actor);

private:
    OstrelNode* m_node;
    // create_token runs on its caller's thread, register_token on the DAG's.
    mutable std::mutex m_mutex;
    std::unordered_map<std::string, TokenDescription> m_pending;
};
