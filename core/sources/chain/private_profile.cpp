/*
 * Keeps a user's actors, wallet names and dates in memory and stores them as JSON encrypted under
 * the credentials hash. A profile is created fresh, imported, or opened from disk, where load
 * fills gaps in older data and writes the result back. Every change that must last goes through
 * save, which rewrites the whole file at a path derived from system_. Both system_ and
 * credentials_hash_ must therefore be set before reading or saving.
 */
#include "chain/private_profile.h"

#include <algorithm>
#include <chrono>

#include "chain/actor_index.h"
#include "managers/imported_user.h"
#include "managers/ostrel_node.h"
#include "utils/file_io.h"
#include "utils/json_convert.h"
#include "utils/logs_manager.h"

namespace {

std::uint64_t now_ms() {
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
}

// Gives null when there is no node, so callers test one pointer to cover both a missing node and a
// missing index.
ActorIndex* actor_index_of(OstrelNode* node) { return node ? node->actor_index() : nullptr; }

} // namespace

PrivateProfile PrivateProfile::create(const Actor<KeyPrivate>& system_actor, const Actor<KeyPrivate>& main_actor,
                                      const std::string& credentials_hash, OstrelNode* node, bool save) {
    PrivateProfile profile;
    // Order matters: system first, main second, because load takes the second actor as main when a
    // stored profile names none.
    profile.actors_ = {system_actor, main_actor};
    profile.system_ = system_actor.id_;
    profile.main_ = main_actor.id_;
    profile.credentials_hash_ = credentials_hash;
    profile.node_ = node;
    profile.creation_date_ = profile.modified_date_ = now_ms();
    if (save) profile.save(0);
    return profile;
}

PrivateProfile PrivateProfile::open(const ActorId& system, const std::string& credentials_hash, OstrelNode* node,
                                    const std::optional<FileKey>& key) {
    PrivateProfile profile;
    profile.system_ = system;
    profile.credentials_hash_ = credentials_hash;
    profile.node_ = node;
    // A failed load is not reported here. The profile then keeps the requested system id but gains
    // no actors, which is_valid reports as false.
    profile.load(key);
    return profile;
}

PrivateProfile PrivateProfile::import_user(const ImportedUser& user, const std::string& credentials_hash,
                                           OstrelNode* node) {
    PrivateProfile profile;
    profile.credentials_hash_ = credentials_hash;
    profile.node_ = node;
    profile.actors_ = user.actors_;
    profile.imports_ = user.imports_;
    profile.wallet_names_ = user.wallet_names_;
    // A creation date of zero means none was recorded, so the import time stands in for both
    // dates.
    if (user.creation_date_ != 0) {
        profile.creation_date_ = user.creation_date_;
        profile.modified_date_ = user.modified_date_;
    } else {
        profile.creation_date_ = profile.modified_date_ = now_ms();
    }
    profile.system_ = user.system_;
    profile.main_ = user.main_;
    profile.current_ = user.system_;
    profile.save(0);
    return profile;
}

// The temporary profile only supplies the path and the password for read. Unlike open, this
// returns the error and never repairs or saves anything.
PrivateProfile::ReadResult PrivateProfile::read_file(const ActorId& system, const std::string& credentials_hash,
                                                     OstrelNode* node, const std::optional<FileKey>& key) {
    PrivateProfile profile;
    profile.system_ = system;
    profile.credentials_hash_ = credentials_hash;
    profile.node_ = node;
    return profile.read(key);
}

std::string PrivateProfile::path() const { return profile_file::path_of(system_.text()); }

PrivateProfile::ReadResult PrivateProfile::read(const std::optional<FileKey>& key) const {
    const auto bytes = profile_file::read(path());
    if (!bytes) return Utils::unexpected(PrivateProfileReadError::OpenFailed);

    // A supplied key replaces the password route entirely; credentials_hash_ is not tried as a
    // second attempt if the key fails.
    auto plain = key ? Cryptography::decrypt_symmetric(*bytes, *key, false)
                     : Cryptography::decrypt_with_password(*bytes, credentials_hash_, false);
    if (!plain) return Utils::unexpected(PrivateProfileReadError::DecryptFailed);

    std::string text(plain->begin(), plain->end());
    Cryptography::wipe(*plain);
    auto document = json_convert::from_json_string<PrivateProfile>(text);
    // Wiped before the parse result is checked, so the decrypted text is cleared on the failure
    // path too.
    Cryptography::wipe(text);
    if (!document) return Utils::unexpected(PrivateProfileReadError::ParseFailed);
    return std::move(*document);
}

void PrivateProfile::load(const std::optional<FileKey>& key) {
    auto read_result = read(key);
    if (!read_result) return;
    PrivateProfile& document = *read_result;

    // From here path() follows the id stored in the document. The node and credentials hash stay
    // as the caller set them, and the current actor goes back to system.
    system_ = document.system_;
    current_ = document.system_;
    main_ = document.main_;
    actors_ = std::move(document.actors_);
    imports_ = std::move(document.imports_);
    wallet_names_ = std::move(document.wallet_names_);

    if (document.creation_date_ != 0) {
        creation_date_ = document.creation_date_;
        modified_date_ = document.modified_date_;
    } else {
        // The file time must be read before save replaces the file. A reading of 1700000000000
        // becomes the creation date, while a failed, zero or negative reading falls back to the
        // present time.
        const auto written = Utils::read_file_creation_time_ms(path());
        creation_date_ = modified_date_ = written && *written > 0 ? static_cast<std::uint64_t>(*written) : now_ms();
        save(0);
    }

    if (document.main_.is_empty()) {
        if (actors_.size() < 2) {
            Actor<KeyPrivate> main_actor;
            main_actor.create(ActorType::User);
            // The position is the smaller of 1 and the actor count: with one actor the new main
            // goes to index 1, after system, and with none it goes to index 0.
            actors_.insert(actors_.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(1, actors_.size())),
                           main_actor);
            main_ = main_actor.id_;
            if (auto* index = actor_index_of(node_)) {
                // Only the id, type and public key are copied, so the secret key never reaches the
                // index.
                Actor<KeyPublic> announced;
                announced.id_ = main_actor.id_;
                announced.type_ = main_actor.type_;
                announced.key_ = KeyPublic(main_actor.key_.public_key_);
                // The result is dropped on purpose of control flow: the new actor is saved below
                // whether or not the announcement succeeds.
                static_cast<void>(index->add_and_announce_actor(announced));
            }
        } else {
            main_ = actors_[1].id_;
        }
        save(0);
    }
}

const Actor<KeyPrivate>& PrivateProfile::system() const {
    if (!system_.is_empty()) {
        const auto found = std::find_if(actors_.begin(), actors_.end(), [this](const auto& a) { return a.id_ == system_; });
        if (found != actors_.end()) return *found;
    }
    // No return follows, so this function depends on LOG_FATAL not coming back.
    LOG_FATAL("OstrelUser system error");
}

// An unset current actor means system. The reference points into actors_, so do not hold it across
// add_actor, which may move the elements.
const Actor<KeyPrivate>& PrivateProfile::current() const {
    if (current_.is_empty()) return system();
    const auto found = std::find_if(actors_.begin(), actors_.end(), [this](const auto& a) { return a.id_ == current_; });
    if (found == actors_.end()) LOG_FATAL("OstrelUser current error");
    return *found;
}

// An unset main id is fatal, but an id that matches no actor comes back as a NoActor error.
PrivateProfile::ActorResult PrivateProfile::main() const {
    if (main_.is_empty()) LOG_FATAL("Zero main");
    return find_actor(main_);
}

PrivateProfile::ActorResult PrivateProfile::find_actor(const ActorId& id) const {
    if (id.is_empty()) return Utils::unexpected(PrivateProfileError::ZeroActor);
    const auto found = std::find_if(actors_.begin(), actors_.end(), [&id](const auto& a) { return a.id_ == id; });
    if (found == actors_.end()) return Utils::unexpected(PrivateProfileError::NoActor);
    return ActorRef(*found);
}

bool PrivateProfile::is_valid() const { return !system_.is_empty() && !actors_.empty(); }

// Duplicates are not checked, and lookups return the first match, so a second actor with the same
// id would stay hidden. Without save_now the actor lives only in memory until some later save.
void PrivateProfile::add_actor(const Actor<KeyPrivate>& actor, bool save_now) {
    actors_.push_back(actor);
    if (save_now) save(0);
}

void PrivateProfile::set_credentials_hash(const std::string& credentials_hash) {
    credentials_hash_ = credentials_hash;
    // Saving at once re-encrypts the file under the new hash; otherwise the disk copy would still
    // need the old one.
    save(0);
}

bool PrivateProfile::rename_wallet(const ActorId& id, const std::string& name) {
    if (name.empty()) return false;
    auto* index = actor_index_of(node_);
    // The id is checked against the node's index, not actors_, so renaming fails without a node,
    // even for an actor held here.
    if (!index || !index->exists(id)) return false;
    wallet_names_[id] = name;
    save(0);
    return true;
}

void PrivateProfile::save(std::uint64_t modified_ms) {
    // Zero means now, while save(5000) would store 5000. The date is set before serializing so
    // that it reaches the file.
    modified_date_ = modified_ms != 0 ? modified_ms : now_ms();
    std::string document = json_convert::to_json_string(*this);
    const Cryptography::ByteView plain(reinterpret_cast<const std::uint8_t*>(document.data()), document.size());
    auto sealed = Cryptography::encrypt_with_password(plain, credentials_hash_, false);
    // The view in plain points into this string, so it can be wiped only after encryption, and is
    // wiped before the fatal check.
    Cryptography::wipe(document);
    if (!sealed) LOG_FATAL("Incorrect private profile save");
    profile_file::replace(path(), sealed->data(), sealed->size(), "Can't flush the profile", "Can't replace the profile");
}
