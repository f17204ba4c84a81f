#pragma once

// The local user's key store: the actors the user owns, with their secret
// keys, the wallet names and the profile's dates. A profile is named by its
// system actor's id and sealed in its file under the user's credentials
// hash (the BLAKE3 hash of login and password), which is never written into
// the file. Every change is saved at once.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "chain/actor.h"
#include "chain/actor_id.h"
#include "chain/profile_file.h"
#include "encryption/encryption_tools.h"
#include "utils/expected.h"
#include "utils/ostrel_magic.h"

class OstrelNode;
struct ImportedUser;

enum class PrivateProfileError : std::uint32_t {
    NoActor = 1,   // no own actor has the id
    ZeroActor = 2, // the zero id was asked for
};

class PrivateProfile {
public:
    // The file key: derived once from the credentials hash, so that trying
    // several profiles with one login costs one derivation.
    using FileKey = Cryptography::SymmetricKey;
    using ActorRef = std::reference_wrapper<const Actor<KeyPrivate>>;
    using ActorResult = Utils::expected<ActorRef, PrivateProfileError>;
    using ReadResult = Utils::expected<PrivateProfile, PrivateProfileReadError>;

    PrivateProfile() = default;
    PrivateProfile(const PrivateProfile&) = default;
    PrivateProfile(PrivateProfile&&) noexcept = default;
    PrivateProfile& operator=(const PrivateProfile&) = default;
    PrivateProfile& operator=(PrivateProfile&&) = default;
    ~PrivateProfile() = default;

    // actors = [system, main]; both dates now; written when `save` is true.
    static PrivateProfile create(const Actor<KeyPrivate>& system_actor, const Actor<KeyPrivate>& main_actor,
                                 const std::string& credentials_hash, OstrelNode* node, bool save);
    // Reads the file of `system`; when it cannot be read the result has no
    // actors and is not valid.
    static PrivateProfile open(const ActorId& system, const std::string& credentials_hash, OstrelNode* node,
                               const std::optional<FileKey>& key = std::nullopt);
    // A profile made from an exported record, written at once. The caller
    // checks that the record's system actor is among its actors.
    static PrivateProfile import_user(const ImportedUser& user, const std::string& credentials_hash, OstrelNode* node);
    // Reads the file of `system` without keeping a profile.
    static ReadResult read_file(const ActorId& system, const std::string& credentials_hash, OstrelNode* node,
                                const std::optional<FileKey>& key = std::nullopt);

    // The file's document members only: no credentials hash, node or current actor.
    ReadResult read(const std::optional<FileKey>& key = std::nullopt) const;
    void load(const std::optional<FileKey>& key = std::nullopt);

    // Fatal when the profile breaks its invariants (see the messages).
    const Actor<KeyPrivate>& system() const;
    const Actor<KeyPrivate>& current() const;
    ActorResult main() const;
    // Own actors only; imported actors are never searched.
    ActorResult find_actor(const ActorId& id) const;
    bool is_valid() const;

    const std::vector<Actor<KeyPrivate>>& actors() const { return actors_; }
    const std::vector<Actor<KeyPrivate>>& imports() const { return imports_; }
    const std::string& credentials_hash() const { return credentials_hash_; }
    std::unordered_map<ActorId, std::string> wallet_names() const { return wallet_names_; }
    std::uint64_t creation_date() const { return creation_date_; }
    std::uint64_t modified_date() const { return modified_date_; }
    std::string path() const;

    void add_actor(const Actor<KeyPrivate>& actor, bool save);
    // Re-encrypts the file under the new credentials.
    void set_credentials_hash(const std::string& credentials_hash);
    // Takes the new credentials in memory only, for a profile whose file
    // holds its seed form (which the caller has sealed anew).
    void replace_credentials_hash(const std::string& credentials_hash) { credentials_hash_ = credentials_hash; }
    // False, changing nothing, for an empty name or an id the actor index
    // does not know.
    bool rename_wallet(const ActorId& id, const std::string& name);
    // Writes the file; 0 stamps the modification time with now.
    void save(std::uint64_t modified_ms = 0);

    OSTREL_REFLECT(PrivateProfile, system_, main_, actors_, imports_, wallet_names_, creation_date_, modified_date_)

private:
    ActorId system_;
    ActorId main_;
    ActorId current_;
    std::string credentials_hash_;
    std::vector<Actor<KeyPrivate>> actors_;
    std::vector<Actor<KeyPrivate>> imports_;
    std::unordered_map<ActorId, std::string> wallet_names_;
    std::uint64_t creation_date_ = 0;
    std::uint64_t modified_date_ = 0;
    OstrelNode* node_ = nullptr;
};
