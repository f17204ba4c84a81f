/*
 * Creates, opens, imports and deletes user profiles on disk, and keeps the opened ones in memory
 * with one of them current. A JSON list holds the known profile ids, and the files of a profile
 * are opened with a key derived from a hash of login and password. login tries each listed id and
 * hands a single match to login_to, which opens the profile file or else rebuilds the profile from
 * its seed file. Creating and logging in pass through add_loaded and finish with post_login, while
 * the imports leave the current profile as it was, so a login has to follow. Methods that hold
 * m_mutex call others that take it again, so it must allow re-entry by the same thread.
 */
#include "managers/account_controller.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include <boost/json.hpp>

#include "chain/actor_index.h"
#include "dfs/dfs_controller.h"
#include "managers/imported_user.h"
#include "managers/ostrel_node.h"
#include "utils/encoding.h"
#include "utils/fs_path.h"
#include "utils/hash.h"
#include "utils/logs_manager.h"

namespace {

constexpr const char* kProfilesFolder = "profiles";

// Set before the first search of further seed actors; never cleared.
std::atomic<bool> g_seed_actors_derived{false};

// Gives "profiles/profiles" where the separator is a slash: the list has no extension and lies in
// the same folder as the .profile files.
std::string profiles_list_path() { return fmt::format("{}{}{}", kProfilesFolder, Utils::path_separator(), "profiles"); }

std::string profile_file_path(const ActorId& id) {
    return fmt::format("{}{}{}.profile", kProfilesFolder, Utils::path_separator(), id.text());
}

// Key derivation is done once per attempt: matching_profiles and login reuse one key for every
// listed id. The caller owns the result and has to wipe it when done.
Utils::expected<Cryptography::SymmetricKey, Cryptography::CryptoError> derive_file_key(const std::string& hash) {
    return Cryptography::derive_key(hash, Cryptography::Salt{});
}

std::string credentials_hash(const std::string& login, const std::string& password) {
    return Utils::calculate_hash(login + password);
}

// Tells callers whether the list may be written again. Missing and Read allow a plain write, and
// Damaged allows one after the old file has been copied aside. Unreadable means that the file
// exists but did not open, so its ids are unknown and writing would replace them.
enum class ListRead { Missing, Read, Damaged, Unreadable };

// Reads the list, keeping every valid id; reports what it could not read.
ListRead read_list(std::set<ActorId>& ids) {
    const std::string path = profiles_list_path();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return ListRead::Missing;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        LOG_MESSAGE(LogLevel::Warning, "Failed to open file: {}. Error: {}", path, std::strerror(errno));
        return ListRead::Unreadable;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    boost::json::error_code parse_error;
    const boost::json::value document = boost::json::parse(text, parse_error);
    // Text that does not parse, which includes an empty file, and JSON that is not an array both
    // count as damaged, and no id is taken from them.
    if (parse_error || !document.is_array()) {
        LOG_MESSAGE(LogLevel::Warning, "[Accounts] Profiles list {} is damaged: {}", path,
                    parse_error ? parse_error.message() : std::string("not an array"));
        return ListRead::Damaged;
    }
    ListRead result = ListRead::Read;
    for (const boost::json::value& element : document.as_array()) {
        // An element that is not a string is turned into the same error as a bad id, so one branch
        // below handles both. A list of one valid id and the number 5 yields that id and the
        // result Damaged.
        auto id = element.is_string() ? ActorId::from_string(std::string(element.as_string()))
                                      : Utils::expected<ActorId, ActorError>(Utils::unexpected(ActorError::IncorrectHex));
        if (!id) {
            LOG_MESSAGE(LogLevel::Warning, "[Accounts] Profiles list {} holds an invalid id: {}", path,
                        boost::json::serialize(element));
            // The loop goes on after a bad element, so the ids behind it are still collected. The
            // result stays Damaged whatever follows.
            result = ListRead::Damaged;
            continue;
        }
        ids.insert(*id);
    }
    return result;
}

// Replaces the list through a temporary file, so that it is always whole.
// A damaged list is kept beside it first, so no profile id is lost unseen.
bool write_list(const std::set<ActorId>& ids, bool keep_damaged, std::string& error) {
    const std::string path = profiles_list_path();
    if (keep_damaged) {
        std::error_code ec;
        // The copy has to come before the rename below, which replaces the damaged file. An
        // earlier .damaged copy is overwritten, so there is one at most.
        std::filesystem::copy_file(path, path + ".damaged", std::filesystem::copy_options::overwrite_existing, ec);
    }
    boost::json::array array;
    // The set hands out its ids sorted and without duplicates, so the same ids always give the
    // same text.
    for (const ActorId& id : ids) array.emplace_back(id.text());
    const std::string text = boost::json::serialize(array);
    const std::string temporary = path + ".tmp";
    {
        // The stream lives in its own block so that the temporary file is closed before it is
        // renamed.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            error = std::strerror(errno);
            return false;
        }
        out << text;
        // Without the flush, buffered text could fail to reach the file only when the stream
        // closes, after the check below, and a short file would then replace the list.
        out.flush();
        if (!out) {
            error = "write failed";
            std::remove(temporary.c_str());
            return false;
        }
    }
    // Until this call succeeds the old list is untouched. Each failure from the write onwards
    // removes the temporary file, so nothing half written stays behind.
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = std::strerror(errno);
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace

// The node is the QObject parent, so Qt deletes this controller together with it.
AccountController::AccountController(OstrelNode* node) : QObject(node), m_node(node) {}

AccountController::~AccountController() = default;

// ---------------------------------------------------------------------------
// Lookups.

const PrivateProfile& AccountController::current_profile() const {
    std::lock_guard lock(m_mutex);
    // Having no current profile is fatal here, and so is a current id with no loaded profile.
    // Callers that may run while signed out ask has_current_profile first.
    if (m_current.is_empty()) LOG_FATAL("Incorrect current profile");
    for (const PrivateProfile& profile : m_profiles)
        if (profile.system().id_ == m_current) return profile;
    LOG_FATAL("Can't find actor");
}

// The reference points into m_profiles and is used after the lock is released. An id that is not
// loaded is fatal, so this is not a way to test for one.
PrivateProfile& AccountController::profile(const ActorId& system_id) {
    std::lock_guard lock(m_mutex);
    for (PrivateProfile& loaded : m_profiles)
        if (loaded.system().id_ == system_id) return loaded;
    LOG_FATAL("getProfile: Can't find actor");
}

PrivateProfile& AccountController::target_profile(const ActorId& profile_id) {
    // An empty id stands for the current profile. The cast only removes the const that
    // current_profile adds, since the element of m_profiles itself is not const.
    if (profile_id.is_empty()) return const_cast<PrivateProfile&>(current_profile());
    return profile(profile_id);
}

const Actor<KeyPrivate>& AccountController::system_actor() const {
    {
        std::lock_guard lock(m_mutex);
        // This check gives an empty controller its own message. With profiles loaded but none
        // current, the call below is the one that fails.
        if (m_profiles.empty()) LOG_FATAL("[AccountController] No system actor");
    }
    return current_profile().system();
}

const Actor<KeyPrivate>& AccountController::current_actor() const { return current_profile().current(); }

bool AccountController::has_current_profile() const {
    std::lock_guard lock(m_mutex);
    // A set m_current is not enough: the profile must also be among the loaded ones, which is just
    // what current_profile needs to succeed.
    if (m_current.is_empty()) return false;
    return std::any_of(m_profiles.begin(), m_profiles.end(),
                       [this](const PrivateProfile& profile) { return profile.system().id_ == m_current; });
}

bool AccountController::empty() const {
    std::lock_guard lock(m_mutex);
    // Looks at the loaded profiles, not at the list on disk. After clear_current_profile this
    // still returns false, because signing out does not unload anything.
    return m_profiles.empty();
}

std::size_t AccountController::count() const {
    std::lock_guard lock(m_mutex);
    return m_profiles.size();
}

std::vector<ActorId> AccountController::actor_ids() const {
    std::lock_guard lock(m_mutex);
    std::vector<ActorId> ids;
    // Needs a current profile, for current_profile is fatal without one. snapshot is the variant
    // that copes with being signed out.
    for (const Actor<KeyPrivate>& actor : current_profile().actors()) ids.push_back(actor.id_);
    return ids;
}

ProfileSnapshot AccountController::snapshot() const {
    // One lock spans all the reads, so actors, main, system and names come from the same profile
    // at the same moment. The result is a copy that can be used without the lock.
    std::lock_guard lock(m_mutex);
    ProfileSnapshot copy;
    if (!has_current_profile()) return copy;
    const PrivateProfile& profile = current_profile();
    for (const Actor<KeyPrivate>& actor : profile.actors()) copy.actors.emplace_back(actor.id_, actor.type_);
    // A profile may have no main actor, in which case copy.main keeps its default value.
    if (const auto main = profile.main()) copy.main = main->get().id_;
    copy.system = profile.system().id_;
    copy.wallet_names = profile.wallet_names();
    return copy;
}

std::optional<std::string> AccountController::decrypt_name(const ActorId& actor, const std::string& sealed) const {
    std::lock_guard lock(m_mutex);
    if (!has_current_profile()) return std::nullopt;
    // Only an actor held by the current profile can open the name, as its private key is needed.
    // Each failed step, from a missing actor to bad base64url, empty bytes or a refused
    // decryption, gives nullopt.
    const auto holder = current_profile().find_actor(actor);
    if (!holder) return std::nullopt;
    const auto bytes = Utils::from_base64url(sealed);
    if (!bytes || bytes->empty()) return std::nullopt;
    const auto opened = holder->get().key_.decrypt(
        Cryptography::ByteView(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()));
    if (!opened) return std::nullopt;
    return std::string(opened->begin(), opened->end());
}

void AccountController::add_loaded(PrivateProfile profile) {
    std::lock_guard lock(m_mutex);
    m_profiles.push_back(std::move(profile));
    // The id is read from the stored element because the parameter has just been moved from. The
    // profile loaded last becomes the current one.
    m_current = m_profiles.back().system().id_;
}

// ---------------------------------------------------------------------------
// Profiles list.

std::set<ActorId> AccountController::profiles_list() {
    std::set<ActorId> ids;
    // The read result is dropped, so a missing list, an unreadable one and an empty one all look
    // the same to the caller: an empty set.
    read_list(ids);
    return ids;
}

void AccountController::insert_profile_id(const ActorId& id) {
    std::set<ActorId> ids;
    const ListRead state = read_list(ids);
    // Going on with an unreadable list would write one that holds only this id and lose the
    // others. A missing list is fine and becomes a list of one; an id already present leaves the
    // set unchanged.
    if (state == ListRead::Unreadable) return;
    ids.insert(id);
    std::string error;
    if (!write_list(ids, state == ListRead::Damaged, error))
        LOG_MESSAGE(LogLevel::Warning, "Failed to open file: {}. Error: {}", profiles_list_path(), error);
}

std::set<ActorId> AccountController::matching_profiles(const std::string& hash) const {
    std::set<ActorId> result;
    auto key = derive_file_key(hash);
    if (!key) return result;
    for (const ActorId& id : profiles_list()) {
        // The seed file is tried only when the profile file did not open. Matching adds nothing to
        // m_profiles and does not change the current profile.
        if (PrivateProfile::read_file(id, hash, m_node, *key) || SeedProfile::load(id.text(), *key)) result.insert(id);
    }
    Cryptography::wipe(*key);
    return result;
}

// ---------------------------------------------------------------------------
// Creating and logging in.

SeedProfile AccountController::create_profile(const std::string& hash, ActorType type,
                                              const std::optional<Actor<KeyPrivate>>& given_system) {
    if (hash.empty()) LOG_FATAL("[Accounts] Create actor: hash is empty");
    Cryptography::Seed seed = Cryptography::random_seed();
    // Kind 1 marks a current profile whose seed is held in m_seed_profile, kind 0 one without a
    // seed. create_wallet, change_credentials and derive_seed_actors branch on it.
    m_profile_kind = 1;

    Actor<KeyPrivate> system_actor;
    if (given_system) {
        system_actor = *given_system;
    } else {
        // The system actor takes index 0 of the seed and the main actor below takes index 1.
        // login_to relies on the same order when it rebuilds a profile from entries 0 and 1. The
        // type argument applies only to a system actor generated here.
        system_actor.generate_from_seed(seed, 0, type);
    }
    Actor<KeyPrivate> main_actor;
    main_actor.generate_from_seed(seed, 1, ActorType::User);

    add_loaded(PrivateProfile::create(system_actor, main_actor, hash, m_node, true));

    ActorIndex* index = m_node->actor_index();
    index->add_and_announce_actor(system_actor.public_actor());
    index->add_and_announce_actor(main_actor.public_actor());
    insert_profile_id(system_actor.id_);

    SeedProfile seed_profile(seed);
    Cryptography::wipe(seed);
    seed_profile.generate_actors();
    seed_profile.save(hash);
    m_seed_profile = seed_profile;

    LOG_MESSAGE(LogLevel::None, "[Accounts] Created new profile. System: {}, main: {}", system_actor.id_,
                main_actor.id_);
    // Comes last, so the profile, its list entry and the held seed are all in place when the node
    // starts its work after login.
    m_node->post_login();
    return seed_profile;
}

Utils::expected<void, LoginError> AccountController::login(const std::string& hash) {
    if (hash.empty()) return Utils::unexpected(LoginError::EmptyHash);
    const std::set<ActorId> listed = profiles_list();
    if (listed.empty()) return Utils::unexpected(LoginError::NoProfiles);

    auto key = derive_file_key(hash);
    if (!key) return Utils::unexpected(LoginError::NotLoaded);

    // Counts the ids whose files open with this key, since logging in needs exactly one. With A, B
    // and C listed and only B opening, matches is 1 and matched is B. If A and B both open,
    // matches is 2 and the login is refused instead of picking one.
    int matches = 0;
    ActorId matched;
    for (const ActorId& id : listed) {
        if (PrivateProfile::read_file(id, hash, m_node, *key)) {
            ++matches;
            matched = id;
            // A second match already decides the outcome, so the remaining files need not be
            // tried.
            if (matches > 1) break;
        } else if (SeedProfile::load(id.text(), *key)) {
            ++matches;
            matched = id;
        }
    }
    Utils::expected<void, LoginError> result;
    if (matches > 1) {
        LOG_MESSAGE(LogLevel::None, "[Accounts] Multiple profiles found for this login and password combination");
        result = Utils::unexpected(LoginError::MultipleMatches);
    } else if (matches == 0) {
        result = Utils::unexpected(LoginError::NoMatch);
    } else if (!login_to(matched, hash, *key)) {
        // Only the matching file can load, so the others are not tried.
        result = Utils::unexpected(LoginError::NotLoaded);
    }
    // login_to wipes its own copy of the key, so this one is wiped separately. Every outcome after
    // the derivation passes through here.
    Cryptography::wipe(*key);
    return result;
}

bool AccountController::login_to(const ActorId& system_id, const std::string& hash, const std::optional<FileKey>& given) {
    // A caller that has already derived the key passes it in, which saves a second derivation.
    // Without one the key is derived from the hash.
    std::optional<FileKey> key = given;
    if (!key) {
        auto derived = derive_file_key(hash);
        if (!derived) return false;
        key = *derived;
    }

    PrivateProfile opened = PrivateProfile::open(system_id, hash, m_node, *key);
    if (opened.is_valid()) {
        Cryptography::wipe(*key);
        ActorIndex* index = m_node->actor_index();
        DfsController* dfs = m_node->dfs_controller();
        for (const Actor<KeyPrivate>& actor : opened.actors()) {
            // Only actors the index has no data for are added, so an existing entry is not written
            // again.
            if (index->read_actor_data(actor.id_).empty()) index->add_actor(actor.public_actor());
            // This node keeps the files of every actor of a profile it opened.
            if (dfs) dfs->add_synchronized_owner(actor.id_);
        }
        add_loaded(std::move(opened));
        // This profile has no seed: one held from an earlier profile would
        // otherwise be exported and re-sealed in its name.
        m_profile_kind = 0;
        m_seed_profile = SeedProfile();
        m_node->post_login();
        return true;
    }

    // Reached when the profile file did not open as a valid profile. The key is still needed for
    // this load and is wiped right after it, whether the load worked or not.
    auto seed_profile = SeedProfile::load(system_id.text(), *key);
    Cryptography::wipe(*key);
    // Entries 0 and 1 become the system and main actor below, so a seed profile with fewer than
    // two actors cannot be rebuilt.
    if (!seed_profile || seed_profile->actors().size() < 2) return false;

    PrivateProfile rebuilt =
        PrivateProfile::create(seed_profile->actors()[0], seed_profile->actors()[1], hash, m_node, false);
    // Adds the further actors found for this seed, such as wallets made at index 2 and above. They
    // are added with false, as in derive_seed_actors and in create_wallet when a seed is held.
    for (const Actor<KeyPrivate>& actor : seed_profile->find_more_actors(m_node)) rebuilt.add_actor(actor, false);
    const ActorId first = seed_profile->actors()[0].id_;
    add_loaded(std::move(rebuilt));
    insert_profile_id(first);
    m_seed_profile = std::move(*seed_profile);
    m_profile_kind = 1;
    m_node->post_login();
    return true;
}

// ---------------------------------------------------------------------------
// Restoring from a seed.

bool AccountController::import_from_seed(const std::string& login, const std::string& password,
                                         const Cryptography::Seed& seed) {
    SeedProfile seed_profile(seed);
    // The actors must be generated before the id is read, because actors()[0], the system actor,
    // names the profile in the list.
    seed_profile.generate_actors();
    // Only the outcome of saving the seed is returned. A failure to write the list is logged by
    // insert_profile_id and does not reach the caller.
    const bool saved = seed_profile.save(credentials_hash(login, password)).has_value();
    insert_profile_id(seed_profile.actors()[0].id_);
    return saved;
}

bool AccountController::import_hex(const std::string& login, const std::string& password, const std::string& hex) {
    const std::string hash = credentials_hash(login, password);
    const std::string bytes = Utils::hex_to_bytes(hex);
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    // Reverses seed_hex, which seals the seed with the credentials hash of the profile. The login
    // and password given here must therefore be those in force at the time of the export; others
    // make the decryption fail.
    auto plain = Cryptography::decrypt_with_password(Cryptography::ByteView(data, bytes.size()), hash, true);
    if (!plain) return false;
    Cryptography::Seed seed{};
    // The smaller of the two sizes bounds the copy, so a long plain text cannot run past the end
    // of the seed.
    std::copy_n(plain->begin(), std::min(plain->size(), seed.size()), seed.begin());
    Cryptography::wipe(*plain);
    const bool imported = import_from_seed(login, password, seed);
    Cryptography::wipe(seed);
    return imported;
}

bool AccountController::import_phrase(const std::string& login, const std::string& password,
                                      const std::string& phrase) {
    auto seed = Cryptography::phrase_to_seed(phrase);
    if (!seed) return false;
    const bool imported = import_from_seed(login, password, *seed);
    Cryptography::wipe(*seed);
    return imported;
}

bool AccountController::import_profile(const ImportedUser& user, const std::string& hash) {
    // Both lists are checked in full before anything is written, so a refused import leaves no
    // file, index entry or list entry behind. A mismatch would otherwise enter an actor in the
    // index under a key that is not its own.
    for (const auto* actors : {&user.actors_, &user.imports_}) {
        for (const Actor<KeyPrivate>& actor : *actors) {
            if (id_matches_key(actor)) continue;
            LOG_MESSAGE(LogLevel::Warning, "[Accounts] Imported profile refused: actor {} does not belong to its key",
                        actor.id_);
            return false;
        }
    }
    PrivateProfile::import_user(user, hash, m_node);
    ActorIndex* index = m_node->actor_index();
    for (const Actor<KeyPrivate>& actor : user.actors_) index->add_actor(actor.public_actor());
    for (const Actor<KeyPrivate>& actor : user.imports_) index->add_actor(actor.public_actor());
    insert_profile_id(user.system_);
    LOG_MESSAGE(LogLevel::None, "[Accounts] Imported profile: {}", user.system_);
    return true;
}

// ---------------------------------------------------------------------------
// Seed export.

std::string AccountController::seed_hex() const {
    const Cryptography::Seed& seed = m_seed_profile.seed();
    // An empty string is the answer whenever something is lacking: the seed, a current profile,
    // its credentials hash or the sealing itself.
    if (Utils::is_zero32(seed) || !has_current_profile()) return {};
    const std::string& hash = current_profile().credentials_hash();
    if (hash.empty()) return {};
    auto sealed = Cryptography::encrypt_with_password(Cryptography::ByteView(seed.data(), seed.size()), hash, true);
    if (!sealed) return {};
    return Utils::to_hex(sealed->data(), sealed->size());
}

std::vector<std::string> AccountController::seed_phrase() const {
    return Cryptography::seed_to_phrase(m_seed_profile.seed());
}

bool AccountController::validate_phrase(const std::string& phrase) {
    if (phrase.empty()) return false;
    auto seed = Cryptography::phrase_to_seed(phrase);
    if (!seed) return false;
    // Only the fact that the phrase converts is wanted, so the seed is wiped at once and no member
    // changes.
    Cryptography::wipe(*seed);
    return true;
}

// ---------------------------------------------------------------------------
// Credentials and deletion.

bool AccountController::change_credentials(const std::string& old_login, const std::string& old_password,
                                           const std::string& new_login, const std::string& new_password) {
    if (!has_current_profile()) {
        LOG_MESSAGE(LogLevel::Warning, "[Account] No profile to change credentials for");
        return false;
    }
    PrivateProfile& current = const_cast<PrivateProfile&>(current_profile());
    const std::string old_hash = credentials_hash(old_login, old_password);
    if (old_hash != current.credentials_hash()) {
        LOG_MESSAGE(LogLevel::Warning, "[Account] Current credentials do not match");
        return false;
    }
    const std::string new_hash = credentials_hash(new_login, new_password);
    // Stands after the check of the old credentials, so true here also means that those were
    // right. Nothing is written when the hash stays the same.
    if (new_hash == old_hash) return true;

    if (m_profile_kind == 0) {
        current.set_credentials_hash(new_hash);
    } else {
        // The seed is saved under the new hash before the profile takes it over. If the save
        // fails, the loaded profile keeps its old hash and the caller gets false.
        if (!m_seed_profile.save(new_hash)) {
            LOG_MESSAGE(LogLevel::Warning, "[Account] Could not save the seed under the new credentials");
            return false;
        }
        current.replace_credentials_hash(new_hash);
    }
    LOG_MESSAGE(LogLevel::None, "[Account] Credentials changed");
    return true;
}

bool AccountController::delete_current_profile() {
    if (!has_current_profile()) {
        LOG_MESSAGE(LogLevel::Warning, "[Account] No profile to delete");
        return false;
    }
    const ActorId id = current_profile().system().id_;
    std::error_code ec;
    // A file that is already gone sets no error. If the list could not be rewritten the first
    // time, the deletion can thus be repeated and gets past this step. A real error stops here,
    // with the id still listed.
    std::filesystem::remove(profile_file_path(id), ec);
    if (ec) {
        LOG_MESSAGE(LogLevel::Warning, "[Account] Could not remove the profile file: {}", ec.message());
        return false;
    }
    std::set<ActorId> ids;
    const ListRead state = read_list(ids);
    ids.erase(id);
    std::string error;
    if (state == ListRead::Unreadable) {
        error = "the list cannot be read";
    } else if (write_list(ids, state == ListRead::Damaged, error)) {
        error.clear();
    }
    if (!error.empty()) {
        LOG_MESSAGE(LogLevel::Warning, "[Account] Could not rewrite the profiles list: {}", error);
        return false;
    }
    LOG_MESSAGE(LogLevel::None, "[Account] Deleted profile {}", id);
    return true;
}

void AccountController::clear_current_profile() {
    std::lock_guard lock(m_mutex);
    if (m_current.is_empty()) return;
    // The profile stays in m_profiles and only stops being current. Kind and seed are reset with
    // it, so that a later wallet is not derived from the seed of the profile just left.
    m_current = ActorId();
    m_profile_kind = 0;
    m_seed_profile = SeedProfile();
    LOG_MESSAGE(LogLevel::None, "[Accounts] Signed out; no profile is current");
}

// ---------------------------------------------------------------------------
// Actors.

void AccountController::derive_seed_actors() {
    if (m_profile_kind == 0) return;
    // exchange returns the previous value, so of several callers only the first goes on. The check
    // of the kind comes earlier so that a profile without a seed does not use up this one run.
    if (g_seed_actors_derived.exchange(true)) return;
    std::vector<Actor<KeyPrivate>> found;
    {
        std::lock_guard lock(m_mutex);
        found = m_seed_profile.find_more_actors(m_node);
    }
    if (found.empty() || !has_current_profile()) return;
    {
        std::lock_guard lock(m_mutex);
        PrivateProfile& current = const_cast<PrivateProfile&>(current_profile());
        for (const Actor<KeyPrivate>& actor : found) current.add_actor(actor, false);
    }
    // Sent after the lock is released, so slots do not run under it, and only when actors were
    // found and added.
    emit dogenerated();
}

Actor<KeyPrivate> AccountController::create_wallet(const ActorId& profile_id, const std::string& name) {
    Actor<KeyPrivate> wallet;
    // Read once, so that the steps below agree on the kind even if it changes meanwhile.
    const bool seed_held = m_profile_kind != 0;
    if (seed_held) {
        // Wallets are made on pool threads: the next seed index is taken and
        // used under the lock, or two quick wallets get one key.
        std::lock_guard lock(m_mutex);
        // The number of actors is the next free index: with system at 0 and main at 1 the size is
        // 2, so the first wallet gets index 2. Adding it to the seed profile makes the size 3,
        // which is the index of the next wallet.
        wallet.generate_from_seed(m_seed_profile.seed(), static_cast<std::int32_t>(m_seed_profile.actors().size()),
                                  ActorType::User);
        m_seed_profile.add_actor(wallet);
    } else {
        wallet.create(ActorType::User);
    }
    PrivateProfile& target = target_profile(profile_id);
    {
        std::lock_guard lock(m_mutex);
        target.add_actor(wallet, !seed_held);
    }
    // Announced before it is named: a name is only kept for a known actor.
    m_node->actor_index()->add_and_announce_actor(wallet.public_actor());
    if (!seed_held) {
        std::lock_guard lock(m_mutex);
        target.rename_wallet(wallet.id_, name);
    }
    return wallet;
}

Actor<KeyPrivate> AccountController::create_token_actor(const ActorId& profile_id,
                                                        const std::optional<Actor<KeyPrivate>>& given) {
    Actor<KeyPrivate> token;
    if (given) {
        token = *given;
    } else {
        token.create(ActorType::Service);
    }
    {
        std::lock_guard lock(m_mutex);
        // Lookup and change share one lock. An unknown profile id is fatal in target_profile,
        // before the token is announced.
        target_profile(profile_id).add_actor(token, true);
    }
    m_node->actor_index()->add_and_announce_actor(token.public_actor());
    return token;
}

bool AccountController::rename_wallet(const ActorId& profile_id, const ActorId& actor_id, const std::string& name) {
    std::lock_guard lock(m_mutex);
    return target_profile(profile_id).rename_wallet(actor_id, name);
}
