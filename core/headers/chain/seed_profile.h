#pragma once

// The seed form of a profile: a 32-byte seed from which the user's actors
// are derived by index, so that they can be rebuilt from a seed phrase. Its
// file holds only the sealed seed, as base64url text.

#include <string>
#include <vector>

#include "chain/actor.h"
#include "chain/profile_file.h"
#include "encryption/encryption_tools.h"
#include "utils/expected.h"

class OstrelNode;

class SeedProfile {
public:
    using FileKey = Cryptography::SymmetricKey;
    using LoadResult = Utils::expected<SeedProfile, PrivateProfileReadError>;

    SeedProfile() = default;
    explicit SeedProfile(const Cryptography::Seed& seed);
    SeedProfile(const SeedProfile&) = default;
    SeedProfile(SeedProfile&&) noexcept = default;
    SeedProfile& operator=(const SeedProfile&) = default;
    SeedProfile& operator=(SeedProfile&&) = default;
    ~SeedProfile();

    // Appends the actors of index 0 and 1 (type User).
    void generate_actors();
    // Appends the actors of index 2, 3, ... that the node's actor index
    // knows, up to the first one it does not; returns those newly added.
    std::vector<Actor<KeyPrivate>> find_more_actors(OstrelNode* node);

    // Appends an actor derived elsewhere (a new wallet of the next index).
    void add_actor(const Actor<KeyPrivate>& actor) { actors_.push_back(actor); }

    // Reads the file of the profile id `name`, opened with a password (the
    // credentials hash) or with the file key derived from it.
    static LoadResult load(const std::string& name, const std::string& password);
    static LoadResult load(const std::string& name, const FileKey& key);
    // Writes the file under the id of the actor of index 0. The error false
    // means nothing was written (empty password or failed encryption).
    Utils::expected<void, bool> save(const std::string& password);

    const Cryptography::Seed& seed() const { return seed_; }
    const std::string& path() const { return path_; }
    const std::vector<Actor<KeyPrivate>>& actors() const { return actors_; }

private:
    template <typename Decrypt>
    static LoadResult load_with(const std::string& name, Decrypt&& decrypt);

    Cryptography::Seed seed_{};
    std::string path_;
    std::vector<Actor<KeyPrivate>> actors_;
};
