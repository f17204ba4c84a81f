/*
 * Keeps a seed from which a user's actors are derived by index, and stores that seed encrypted in
 * a profile file. Loading reads the file, decodes the base64url text, decrypts it, copies the seed
 * and derives actors 0 and 1 again, so the actors themselves aren't stored. Saving goes the other
 * way and names the file after actor 0. Both load overloads share one path and differ only in the
 * decryption they hand in.
 */
#include "chain/seed_profile.h"

#include <algorithm>

#include <fmt/format.h>

#include "chain/actor_index.h"
#include "chain/chain_constants.h"
#include "managers/ostrel_node.h"
#include "utils/encoding.h"
#include "utils/logs_manager.h"

namespace {

Actor<KeyPrivate> derived_actor(const Cryptography::Seed& seed, std::int32_t index) {
    Actor<KeyPrivate> actor;
    actor.generate_from_seed(seed, index, ActorType::User);
    return actor;
}

} // namespace

SeedProfile::SeedProfile(const Cryptography::Seed& seed) : seed_(seed) {}

// The seed is wiped so that key material doesn't linger in freed memory.
SeedProfile::~SeedProfile() { Cryptography::wipe(seed_); }

void SeedProfile::generate_actors() {
    actors_.push_back(derived_actor(seed_, 0));
    actors_.push_back(derived_actor(seed_, 1));
}

std::vector<Actor<KeyPrivate>> SeedProfile::find_more_actors(OstrelNode* node) {
    std::vector<Actor<KeyPrivate>> added;
    ActorIndex* index = node ? node->actor_index() : nullptr;
    if (!index) return added;
    // Indices 0 and 1 come from generate_actors, so the search starts at 2. It ends at the first
    // index whose actor the actor index doesn't know: if 2 and 3 exist and 4 doesn't, an actor at
    // 5 isn't looked for.
    for (std::int32_t i = 2;; ++i) {
        auto actor = derived_actor(seed_, i);
        if (!index->exists(actor.id_)) break;
        const bool held = std::any_of(actors_.begin(), actors_.end(), [&actor](const auto& a) { return a.id_ == actor.id_; });
        // An actor already held is skipped without ending the search, so a repeated call returns
        // only what is new.
        if (held) continue;
        actors_.push_back(actor);
        added.push_back(std::move(actor));
    }
    return added;
}

template <typename Decrypt>
SeedProfile::LoadResult SeedProfile::load_with(const std::string& name, Decrypt&& decrypt) {
    // The name comes from the profiles list file: only an id names a file.
    if (!ActorId::from_string(name) || name.size() != ActorId::kLength)
        return Utils::unexpected(PrivateProfileReadError::OpenFailed);
    const std::string path = profile_file::path_of(name);
    const auto bytes = profile_file::read(path);
    if (!bytes) return Utils::unexpected(PrivateProfileReadError::OpenFailed);

    const auto sealed = Utils::from_base64url(std::string(bytes->begin(), bytes->end()));
    if (!sealed) return Utils::unexpected(PrivateProfileReadError::OpenFailed);

    const Cryptography::ByteView box(reinterpret_cast<const std::uint8_t*>(sealed->data()), sealed->size());
    auto plain = decrypt(box);
    if (!plain) return Utils::unexpected(PrivateProfileReadError::DecryptFailed);

    SeedProfile profile;
    std::copy_n(plain->begin(), std::min(plain->size(), profile.seed_.size()), profile.seed_.begin());
    // The decrypted buffer is a second copy of the seed and is wiped as soon as the profile has
    // its own.
    Cryptography::wipe(*plain);
    profile.generate_actors();
    profile.path_ = path;
    return profile;
}

SeedProfile::LoadResult SeedProfile::load(const std::string& name, const std::string& password) {
    return load_with(name, [&password](Cryptography::ByteView box) {
        return Cryptography::decrypt_with_password(box, password, true);
    });
}

SeedProfile::LoadResult SeedProfile::load(const std::string& name, const FileKey& key) {
    return load_with(name, [&key](Cryptography::ByteView box) { return Cryptography::decrypt_symmetric(box, key, true); });
}

Utils::expected<void, bool> SeedProfile::save(const std::string& password) {
    // An empty password is refused before the seed is encrypted or a file is touched.
    if (password.empty()) return Utils::unexpected(false);
    const auto sealed = Cryptography::encrypt_with_password(seed_, password, true);
    if (!sealed) {
        LOG_MESSAGE(LogLevel::Critical, "Incorrect seed profile save: encryption");
        return Utils::unexpected(false);
    }
    const std::string text = Utils::to_base64url(std::string(sealed->begin(), sealed->end()));

    // The file is named by the actor of index 0, derived here if the
    // creator has not derived the actors yet.
    const ActorId first = actors_.empty() ? derived_actor(seed_, 0).id_ : actors_.front().id_;
    path_ = fmt::format("{}/{}{}", chain::kProfilesFolder, first.text(), chain::kProfileExtension);
    profile_file::replace(path_, reinterpret_cast<const std::uint8_t*>(text.data()), text.size(),
                          "Can't flush the seed profile", "Can't replace the seed profile");
    return {};
}
