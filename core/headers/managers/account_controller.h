#pragma once

// The local user's profiles: which profile files exist (the profiles list),
// which profile is current, and whether the seed of the current profile is
// held. Creates profiles from a fresh seed, logs in with a credentials hash
// (BLAKE3 of login followed by password), restores profiles from a seed,
// changes credentials, deletes the current profile and makes further wallet
// and token actors. Created by the node, which is its Qt parent.

#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <QObject>

#include "chain/actor.h"
#include "chain/actor_id.h"
#include "chain/private_profile.h"
#include "chain/seed_profile.h"
#include "managers/profile_snapshot.h"
#include "encryption/encryption_tools.h"
#include "utils/expected.h"
#include "utils/ostrel_magic.h"

class OstrelNode;
struct ImportedUser;

enum class LoginError : int {
    NotLoaded = 0,       // one listed profile matched, but it could not be loaded
    EmptyHash = 1,       // the credentials hash is empty
    NoProfiles = 2,      // the profiles list is empty
    NoMatch = 3,         // no listed profile opens with these credentials
    MultipleMatches = 4, // more than one listed profile opens with them
};

OSTREL_REFLECT_ENUM(LoginError, NotLoaded, EmptyHash, NoProfiles, NoMatch, MultipleMatches)

class AccountController : public QObject {
    Q_OBJECT

public:
    using FileKey = Cryptography::SymmetricKey;

    explicit AccountController(OstrelNode* node);
    ~AccountController() override;

    // Lookups. current_profile, profile and system_actor end the process when
    // there is nothing to return; callers check has_current_profile or empty.
    const PrivateProfile& current_profile() const;
    PrivateProfile& profile(const ActorId& system_id);
    const Actor<KeyPrivate>& system_actor() const;
    const Actor<KeyPrivate>& current_actor() const;
    bool has_current_profile() const;
    bool empty() const;
    std::size_t count() const;
    std::vector<ActorId> actor_ids() const;
    // The current profile's actors, main and system ids and wallet names,
    // copied under the lock; empty without a current profile. For readers on
    // other threads than the node's.
    ProfileSnapshot snapshot() const;
    // A name stored sealed for one of the current profile's actors
    // (unpadded base64url), opened under the lock with that actor's key;
    // nothing when the actor is not the profile's or the text does not open.
    std::optional<std::string> decrypt_name(const ActorId& actor, const std::string& sealed) const;

    // The profiles list "profiles/profiles": the system ids of all local
    // profiles. A missing list is empty; a damaged one is reported and read
    // as far as it holds valid ids.
    static std::set<ActorId> profiles_list();
    static void insert_profile_id(const ActorId& id);
    // Listed ids whose files open with this hash.
    std::set<ActorId> matching_profiles(const std::string& credentials_hash) const;

    SeedProfile create_profile(const std::string& credentials_hash, ActorType type,
                               const std::optional<Actor<KeyPrivate>>& system_actor = std::nullopt);
    Utils::expected<void, LoginError> login(const std::string& credentials_hash);
    bool login_to(const ActorId& system_id, const std::string& credentials_hash,
                  const std::optional<FileKey>& key = std::nullopt);

    // Restoring from a seed writes the seed file and lists it; the user then
    // logs in.
    bool import_from_seed(const std::string& login, const std::string& password, const Cryptography::Seed& seed);
    bool import_hex(const std::string& login, const std::string& password, const std::string& hex);
    bool import_phrase(const std::string& login, const std::string& password, const std::string& phrase);
    // Stores an exported profile as a local one (not loaded). The record must
    // have been checked by the caller (see OstrelNode::import_profile); a
    // record holding an actor whose id is not its key's is refused whole
    // (false, nothing written).
    bool import_profile(const ImportedUser& user, const std::string& credentials_hash);

    // The held seed sealed under the current credentials, as hex; empty
    // without a held seed or current profile.
    std::string seed_hex() const;
    std::vector<std::string> seed_phrase() const;
    static bool validate_phrase(const std::string& phrase);

    bool change_credentials(const std::string& old_login, const std::string& old_password,
                            const std::string& new_login, const std::string& new_password);
    bool delete_current_profile();
    // Signs the current profile out: no profile is current and no seed is
    // held until the next login. The loaded profiles stay in the list, so
    // references other threads hold stay valid. Node thread.
    void clear_current_profile();
    // Once per process: adds the seed's further actors the network knows.
    void derive_seed_actors();

    // The zero id as profile id means the current profile.
    Actor<KeyPrivate> create_wallet(const ActorId& profile_id, const std::string& name);
    Actor<KeyPrivate> create_token_actor(const ActorId& profile_id,
                                         const std::optional<Actor<KeyPrivate>>& actor = std::nullopt);
    bool rename_wallet(const ActorId& profile_id, const ActorId& actor_id, const std::string& name);

    // 1 while a seed is held (the current profile came from a seed), else 0.
    int profile_kind() const { return m_profile_kind; }
    const SeedProfile& seed_profile() const { return m_seed_profile; }

signals:
    void dogenerated();

private:
    PrivateProfile& target_profile(const ActorId& profile_id);
    void add_loaded(PrivateProfile profile);

    OstrelNode* m_node;
    // A deque keeps references to loaded profiles valid while more are
    // loaded; other threads hold such references (current_profile).
    std::deque<PrivateProfile> m_profiles;
    ActorId m_current;
    int m_profile_kind = 0;
    SeedProfile m_seed_profile;
    // Guards the list of loaded profiles and the current id.
    mutable std::recursive_mutex m_mutex;
};
