/*
 * Gives a catalogue row its signed digest, its bounds check, its removed form and its two
 * encodings: a msgpack array for peers and a cell map for the database. A received row is decoded,
 * has to pass within_bounds, and then has its signature checked against signing_hash. The digest
 * takes the fields in a fixed order, so signer and checker must build it alike.
 */
#include "dfs/dir_row.h"

#include <algorithm>
#include <string>

#include "dfs/dir_row_forms.h"
#include "utils/encoding.h"
#include "utils/message_pack.h"
#include "utils/signed_text.h"

namespace Dfs {

namespace {

bool is_hex_digits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

} // namespace

std::string DirRow::signing_hash(const ActorId& owner) const {
    // An absent predecessor or folder and an empty one are the same value:
    // the catalogue stores both as NULL.
    Utils::SignedText text("dfs catalogue row");
    // The state enters only as removed or not, so a node can move its copy between the other
    // states without breaking the owner's signature. The signature itself is left out, as it is
    // made from this hash.
    text.add(owner.text())
        .add(actor_id.text())
        .add(file_id)
        .add(prev_file_id.value_or(std::string()))
        .add(hash)
        .add(folder.value_or(std::string()))
        .add(name)
        .add(size)
        .add(created)
        .add(last_modified)
        .add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(type)))
        .add(encryption ? 1u : 0u)
        .add(state == FileState::Removed ? 1u : 0u)
        .add(fragment_hashes)
        .add(template_hash);
    return text.hash();
}

bool DirRow::within_bounds() const {
    switch (type) {
    case FileType::Folder:
    case FileType::File:
    case FileType::Collection:
    case FileType::Vector:
    case FileType::Dictionary:
        break;
    default:
        return false;
    }
    if (size > max_row_size) return false;
    // One hash per fragment of the announced size, or none.
    if (!fragment_hashes.empty() &&
        (type != FileType::File || fragment_hashes.size() != fragment_count(size) * hash_digits ||
         !is_hex_digits(fragment_hashes)))
        return false;
    if (!template_hash.empty() &&
        (type != FileType::Vector || template_hash.size() != hash_digits || !is_hex_digits(template_hash)))
        return false;
    return true;
}

std::string_view DirRow::fragment_hash(std::uint64_t number) const {
    // The number comes from a peer: divide, so a huge one cannot wrap round.
    if (number < 1 || number > fragment_hashes.size() / hash_digits) return {};
    // Numbers start at 1: number 2 begins at offset hash_digits. The view points into this row's
    // own string, so it must not outlive the row.
    return std::string_view(fragment_hashes).substr((number - 1) * hash_digits, hash_digits);
}

// The copy keeps the ids, the predecessor, the type and the old signature, which does not match
// the blanked fields; the result has to be signed again before it is sent.
DirRow DirRow::removal(std::uint64_t time) const {
    DirRow blanked = *this;
    blanked.hash.clear();
    blanked.folder.reset();
    blanked.name.clear();
    blanked.size = 0;
    blanked.fragment_hashes.clear();
    blanked.template_hash.clear();
    blanked.state = FileState::Removed;
    blanked.last_modified = time;
    return blanked;
}

void ostrel_msgpack_read(const msgpack::object& object, DirRow& row) {
    using namespace MessagePack::wire;
    constexpr std::uint32_t required = 14;
    expect_array(object, required);
    const msgpack::object* element = object.via.array.ptr;
    // Decoding fills a local row, so an exception part way leaves the caller's row as it was.
    DirRow read_row;
    read_member(element[0], read_row.actor_id);
    read_member(element[1], read_row.owner_id);
    read(element[2], read_row.file_id);
    read(element[3], read_row.prev_file_id);
    read(element[4], read_row.hash);
    read(element[5], read_row.folder);
    read(element[6], read_row.name);
    read(element[7], read_row.size);
    read(element[8], read_row.created);
    read(element[9], read_row.last_modified);
    read(element[10], read_row.type);
    read(element[11], read_row.encryption);
    read(element[12], read_row.state);
    read(element[13], read_row.sign);
    // The last two members may be absent: an array of 14 leaves both empty, one of 15 carries only
    // the fragment hashes.
    if (object.via.array.size > required) read(element[14], read_row.fragment_hashes);
    if (object.via.array.size > required + 1) read(element[15], read_row.template_hash);
    row = std::move(read_row);
}

} // namespace Dfs

template <>
DbRow DbConnector::to_row<Dfs::DirRow>(const Dfs::DirRow& row) {
    DbRow cells = Utils::to_dbrow(row);
    // SQLite lets many NULLs share a UNIQUE column but only one empty string, so an absent
    // predecessor has to be a missing cell.
    if (!row.prev_file_id) cells.erase("prev_file_id");
    if (!row.folder) cells.erase("folder");
    // The stored signature is standard base64 with padding (88 characters).
    cells["sign"] = Utils::to_base64(row.sign.data(), row.sign.size(), Utils::Base64Alphabet::Standard);
    return cells;
}
