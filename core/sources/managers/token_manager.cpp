/*
 * Creates tokens in two stages. create_token checks its input, obtains an actor for the token,
 * sends an InitContract transaction and keeps a description in m_pending under the hash of the
 * sent transaction. register_token is later given a transaction, finds the description by that
 * hash, completes it and stores it as JSON through the DFS controller. m_mutex guards m_pending in
 * both stages, while the validators and the key reader touch no members.
 */
#include "managers/token_manager.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include <boost/json/array.hpp>

#include "chain/transaction.h"
#include "dfs/dfs_controller.h"
#include "managers/account_controller.h"
#include "managers/ostrel_node.h"
#include "network/network_manager.h"
#include "utils/encoding.h"
#include "utils/json_convert.h"
#include "utils/logs_manager.h"
#include "utils/system_info.h"

namespace {

// Plain range checks keep the result independent of the locale and are defined for negative char
// values, unlike std::isalpha. Bytes of multi-byte UTF-8 characters fall outside the ranges and
// are refused.
bool ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool ascii_digit(char c) { return c >= '0' && c <= '9'; }

// Decodes a base64url string into a fixed-size key and writes out only when the length is exactly
// N, so a failed call leaves out unchanged. For N = 32 that means 43 unpadded characters: 258
// bits, of which 256 are used.
template <std::size_t N>
bool decode_key(const boost::json::value& value, std::array<std::uint8_t, N>& out) {
    if (!value.is_string()) return false;
    const auto bytes = Utils::from_base64url(std::string(value.as_string()));
    if (!bytes || bytes->size() != N) return false;
    std::copy(bytes->begin(), bytes->end(), out.begin());
    return true;
}

} // namespace

// The node becomes the QObject parent and so deletes this manager when it is destroyed itself.
TokenManager::TokenManager(OstrelNode* node) : QObject(node), m_node(node) {}

// Length is counted in bytes, which equals characters here because only ASCII passes. "A-1" is
// accepted, "ab" is too short.
bool TokenManager::valid_name(const std::string& name) {
    if (name.size() < 3 || name.size() > 20) return false;
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return ascii_letter(c) || ascii_digit(c) || c == ' ' || c == '-' || c == '_'; });
}

// Lower-case letters pass the check of the first character but fail all_of, so "AB1" is accepted
// while "1AB" and "Ab" are refused.
bool TokenManager::valid_ticker(const std::string& ticker) {
    if (ticker.size() < 2 || ticker.size() > 5) return false;
    if (!ascii_letter(ticker.front())) return false;
    return std::all_of(ticker.begin(), ticker.end(), [](char c) { return (c >= 'A' && c <= 'Z') || ascii_digit(c); });
}

// Expects a JSON array of exactly four items: id, type number, public key, secret key. Malformed
// text, a wrong kind of item or keys that do not belong to the id all give nullopt; exceptions
// from parsing are caught here and do not reach the caller.
std::optional<Actor<KeyPrivate>> TokenManager::read_private_actor(const std::string& text) {
    try {
        const boost::json::value json = json_convert::detail::parse(text);
        if (!json.is_array()) return std::nullopt;
        const boost::json::array& items = json.as_array();
        if (items.size() != 4 || !items[0].is_string() || !items[1].is_int64()) return std::nullopt;
        auto id = ActorId::from_string(std::string(items[0].as_string()));
        if (!id) return std::nullopt;
        const std::int64_t type = items[1].as_int64();
        // The range is checked before the cast, so no number outside 0 to 2 becomes an ActorType.
        if (type < 0 || type > 2) return std::nullopt;
        Cryptography::PublicKey public_key{};
        Cryptography::SecretKey secret_key{};
        if (!decode_key(items[2], public_key) || !decode_key(items[3], secret_key)) return std::nullopt;
        Actor<KeyPrivate> actor;
        actor.id_ = *id;
        actor.type_ = static_cast<ActorType>(type);
        actor.key_ = KeyPrivate(secret_key, public_key);
        // The actor holds its own copy by now, so the local one is erased; the checks below read
        // the key from the actor.
        Cryptography::wipe(secret_key);
        // An Ed25519 secret key carries its public half: both must be the id's.
        const bool halves_match = std::equal(public_key.begin(), public_key.end(), actor.key_.secret_key_.begin() + 32);
        if (!halves_match || !id_matches_key(actor)) return std::nullopt;
        return actor;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Checks run from the connection to the input to the profile, and each failure returns its own
// kind of error before anything is sent. Bad names also emit errorNameTokenExist, with "name" for
// a malformed name or ticker and "exists" for a reserved one.
Utils::expected<ActorId, TokenCreateError> TokenManager::create_token(const ActorId& owner, const std::string& name,
                                                                      const std::string& ticker,
                                                                      const BigNumberFloat& count,
                                                                      const std::string& color,
                                                                      const std::string& token_actor) {
    // A null node ends in NoConnections here, which is why m_node is used without a check further
    // down.
    NetworkManager* network = m_node ? m_node->network_manager() : nullptr;
    if (!network || !network->has_active_connection()) {
        LOG_MESSAGE(LogLevel::None, "[TokenManager] No connections");
        return Utils::unexpected(TokenCreateError::NoConnections);
    }
    // Built from decimal text once, on the first call that gets this far. The limit itself is
    // excluded: 999999999999 passes, 1000000000000 does not, and zero is allowed.
    static const BigNumberFloat kCountLimit("1000000000000", NumeralBase::Decimal);
    if (count.is_nan() || count < 0 || !(count < kCountLimit)) {
        LOG_MESSAGE(LogLevel::None,
                    "[TokenManager] Error create token. Count: {} | name: {} | ticker: {} | rull address: {} | color: {}",
                    count, name, ticker, owner, color);
        return Utils::unexpected(TokenCreateError::IncorrectCount);
    }
    LOG_MESSAGE(LogLevel::None,
                "[TokenManager] Create token... Count: {} | name: {} | ticker: {} | rull address: {} | color: {}", count,
                name, ticker, owner, color);
    const bool name_ok = valid_name(name);
    const bool ticker_ok = valid_ticker(ticker);
    if (!name_ok || !ticker_ok) {
        LOG_MESSAGE(LogLevel::None, "[TokenManager] Incorrect name: {} {}", name_ok, ticker_ok);
        LOG_MESSAGE(LogLevel::None, "[TokenManager] Incorrect name. Name: {} | ticker: {}", name, ticker);
        emit errorNameTokenExist(QStringLiteral("name"));
        return Utils::unexpected(TokenCreateError::IncorrectName);
    }
    // Comparing in upper case also refuses spellings such as "OstrelCoin".
    if (Utils::to_upper(name) == "OSTRELCOIN" || Utils::to_upper(ticker) == "KELT") {
        LOG_MESSAGE(LogLevel::None, "[TokenManager] Name or ticker exists");
        emit errorNameTokenExist(QStringLiteral("exists"));
        return Utils::unexpected(TokenCreateError::NameExists);
    }
    AccountController* accounts = m_node->account_controller();
    if (!accounts || !accounts->has_current_profile()) return Utils::unexpected(TokenCreateError::NoOwnerActor);

    std::optional<Actor<KeyPrivate>> given;
    if (!token_actor.empty()) {
        given = read_private_actor(token_actor);
        // A text that names no usable actor makes none: the caller asked
        // for that actor, not for a fresh one.
        if (!given) {
            LOG_MESSAGE(LogLevel::Warning, "[TokenManager] The token actor text is not a private actor");
            return Utils::unexpected(TokenCreateError::NoOwnerActor);
        }
    }
    const Actor<KeyPrivate> token = accounts->create_token_actor(ActorId(), given);
    const auto owner_actor = accounts->current_profile().find_actor(owner);
    if (!owner_actor) return Utils::unexpected(TokenCreateError::NoOwnerActor);
    const Actor<KeyPrivate> issuer = owner_actor->get();

    // The token's id serves as both receiver and token, and the amount is the whole initial count.
    // Name, ticker and color travel as JSON in the meta field.
    Transaction transaction;
    transaction.set_sender(owner);
    transaction.set_receiver(token.id_);
    transaction.set_amount(count);
    transaction.set_token(token.id_);
    transaction.set_type(TransactionType::InitContract);
    transaction.set_meta(json_convert::to_json_string(TokenMeta{name, ticker, color, std::nullopt}));
    const auto sent = m_node->send_transaction(transaction, issuer);
    if (!sent) return Utils::unexpected(TokenCreateError::SendFailed);

    TokenDescription description;
    description.token_id = token.id_;
    description.owner_id = owner;
    description.name = name;
    description.ticker = ticker;
    description.count = count;
    description.color = color;
    // The key is the hash of the transaction that send_transaction returned, since register_token
    // looks it up by hash. The lock is taken only now, so it is not held while sending.
    std::lock_guard lock(m_mutex);
    m_pending.try_emplace(sent->hash(), std::move(description));
    return token.id_;
}

// A transaction whose hash is not in m_pending was not recorded by create_token on this manager
// and is ignored.
void TokenManager::register_token(const Transaction& transaction) {
    TokenDescription description;
    {
        std::lock_guard lock(m_mutex);
        const auto found = m_pending.find(transaction.hash());
        if (found == m_pending.end()) return;
        // Copied out so that the lock is released before the JSON is built and stored.
        description = found->second;
    }
    // create_token leaves these two fields unset; the section is read from the transaction passed
    // in.
    description.section_id = transaction.section();
    description.tx_hash = transaction.hash();
    const std::string json = json_convert::to_json_string(description);
    DfsController* dfs = m_node ? m_node->dfs_controller() : nullptr;
    const ActorId sender = transaction.sender();
    // Without a DFS controller the && stops before load_data, and the case is logged like a failed
    // store.
    const bool stored = dfs && dfs->load_data(sender, sender, std::vector<std::uint8_t>(json.begin(), json.end()),
                                              kContractsFolder, kDescriptionFile, 0, nullptr);
    if (!stored) LOG_MESSAGE(LogLevel::None, "[TokenManager] Error save file to dfs");
}

std::size_t TokenManager::pending_count() const {
    std::lock_guard lock(m_mutex);
    return m_pending.size();
}
