/*
 * Pins the MessagePack layout of the file-system payloads: directory rows, file links, fragments,
 * removals, vector content, sizes and collection history. Samples are packed and compared with
 * hand-written hex, and Writer supplies inputs that serialize would not produce, such as short
 * arrays or wrong types. Readers follow different rules: rows, links and several packets insist on
 * their required elements, whereas the size packets and tuples accept a short array and leave the
 * rest at defaults. Id checks differ too, since a directory row validates and pads its actor id
 * while other payloads take the text as it comes. The helpers and constants hold no changing
 * state, so the tests are independent.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "dfs/dirs_row.h"
#include "dfs/file_data.h"
#include "dfs/file_link.h"
#include "dfs/historical_collection_row.h"
#include "dfs/packets.h"
#include "test_bytes.h"
#include "utils/message_pack.h"

using MessagePack::DeserializeError;
using MessagePack::deserialize;
using MessagePack::serialize;
using test_bytes::from_hex;
using test_bytes::to_hex;
using test_bytes::Writer;

namespace {

// The lengths matter to the byte expectations: both ids have 40 characters and the file id has 64,
// so all three need the two-byte string header d9 plus length. The ids are lower-case hexadecimal,
// which the directory row reader demands.
const std::string kOwner = "0123456789abcdef0123456789abcdef01234567";
const std::string kActor = "89abcdef0123456789abcdef0123456789abcdef";
const std::string kFile = std::string(64, 'e');

// Builds the expected hex for a string with a one-byte length, for example "d9 28" and then the 40
// bytes of an id. It matches the packer only for 32 to 255 bytes: shorter strings get a one-byte
// header, and a larger size would not fit the single length byte.
std::string str8(const std::string& text) {
    return "d9 " + to_hex(std::string(1, static_cast<char>(text.size()))) + " " + to_hex(text);
}

// The previous file id and the folder are left unset on purpose so that they pack as nil, and both
// hash strings stay empty. A size of 300 does not fit one byte, which makes the integer widths
// visible in the expected bytes.
Dfs::DirRow sample_row() {
    Dfs::DirRow row;
    row.actor_id = ActorId(kActor);
    row.owner_id = ActorId(kOwner);
    row.file_id = kFile;
    row.hash = "h";
    row.name = "a.txt";
    row.size = 300;
    row.created = 1;
    row.last_modified = 2;
    row.type = Dfs::FileType::File;
    row.encryption = true;
    row.state = Dfs::FileState::Ready;
    row.sign.fill(0x5a);
    return row;
}

// The assertion ends only this helper, not the calling test, and keeps error() from being read
// when decoding unexpectedly succeeded.
template <typename T>
void expect_unpack_error(const std::string& bytes, const char* what) {
    const auto result = deserialize<T>(bytes);
    ASSERT_FALSE(result) << what;
    EXPECT_EQ(result.error(), DeserializeError::UnpackError) << what;
}

} // namespace

// Sixteen elements are one too many for the short array header, which stops at 15, so the row
// starts with dc 00 10. The order puts the previous file id before the hash and the folder after
// it, hence the c0 on either side of a1 68.
TEST(DirRowPacket, SixteenElementsAbsentOptionalsAsNil) {
    const Dfs::DirRow row = sample_row();
    // The fourteen elements of every row, then the fragment and template hashes.
    const std::string expected = "dc 00 10 " + str8(kActor) + " " + str8(kOwner) + " d9 40 " + to_hex(kFile) +
                                 " c0 a1 68 c0 a5 " + to_hex("a.txt") + " cd 01 2c 01 02 0a c3 02 c4 40 " +
                                 to_hex(std::string(64, '\x5a')) + " a0 a0";
    // The expected text is joined from several pieces. Passing it through from_hex and to_hex
    // gives both sides the same formatting, so only the bytes are compared.
    EXPECT_EQ(to_hex(serialize(row)), to_hex(from_hex(expected)));

    Dfs::DirRow hashed = row;
    hashed.fragment_hashes = std::string(64, '1');
    hashed.template_hash = std::string(64, '2');
    const auto hashed_back = deserialize<Dfs::DirRow>(serialize(hashed));
    ASSERT_TRUE(hashed_back);
    EXPECT_EQ(hashed_back->fragment_hashes, hashed.fragment_hashes);
    EXPECT_EQ(hashed_back->template_hash, hashed.template_hash);

    Dfs::DirRow present = row;
    // An optional that holds an empty string must stay distinct from an unset one in both
    // directions. The bytes searched for at the end of the test are the empty previous id (a0),
    // hash "h" (a1 68) and folder "f" (a1 66) in a row.
    present.prev_file_id = "";
    present.folder = "f";
    const auto back = deserialize<Dfs::DirRow>(serialize(present));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->prev_file_id, std::optional<std::string>(""));
    EXPECT_EQ(back->folder, std::optional<std::string>("f"));
    EXPECT_EQ(back->sign, row.sign);
    EXPECT_EQ(back->state, Dfs::FileState::Ready);
    EXPECT_EQ(back->size, 300u);
    EXPECT_TRUE(back->encryption);
    // An empty but present prev_file_id is an empty str, not nil.
    EXPECT_NE(serialize(present).find(from_hex("a0 a1 68 a1 66")), std::string::npos);
}

TEST(DirRowPacket, IdsValidatedSignOfAtMost64Bytes) {
    // Writes a row of exactly fourteen elements in wire order, so only the actor id, the signature
    // bytes and their str or bin type vary between cases. Everything else stays valid, which ties
    // a failure to the part that was varied.
    const auto row_with = [](const std::string& actor, const std::string& sign_bytes, bool sign_as_bin) {
        Writer w;
        w.array(14).str(actor).str(kOwner).str(kFile).nil().str("h").nil().str("n");
        w.uinteger(1).uinteger(2).uinteger(3).integer(10).boolean(false).integer(1);
        if (sign_as_bin) {
            w.bin(sign_bytes);
        } else {
            w.str(sign_bytes);
        }
        return w.bytes();
    };
    // A short id is filled with zeros on the left up to 40 characters: "abc" gains 37 of them. Ids
    // that are too long or contain upper-case letters are refused, not trimmed or converted.
    const auto short_id = deserialize<Dfs::DirRow>(row_with("abc", "", true));
    ASSERT_TRUE(short_id);
    EXPECT_EQ(short_id->actor_id.text(), std::string(37, '0') + "abc");
    // A row of fourteen, as a node that carries no hashes sends it.
    EXPECT_TRUE(short_id->fragment_hashes.empty());
    EXPECT_TRUE(short_id->template_hash.empty());

    expect_unpack_error<Dfs::DirRow>(row_with(std::string(41, 'a'), "", true), "41-character id");
    expect_unpack_error<Dfs::DirRow>(row_with("ABC", "", true), "upper-case id");

    // The signature is accepted as str as well as bin. Two bytes fill positions 0 and 1 and the
    // rest of the 64 are zero, so a short signature decodes without an error; 65 bytes do not fit
    // and fail.
    const auto short_sign = deserialize<Dfs::DirRow>(row_with(kActor, "\x01\x02", false));
    ASSERT_TRUE(short_sign);
    EXPECT_EQ(short_sign->sign[0], 1);
    EXPECT_EQ(short_sign->sign[1], 2);
    EXPECT_EQ(short_sign->sign[2], 0);
    EXPECT_EQ(short_sign->sign[63], 0);
    expect_unpack_error<Dfs::DirRow>(row_with(kActor, std::string(65, 'x'), true), "sign of 65 bytes");
}

// Cuts one packed row into variants by hand. The offsets depend on the sample: a 3-byte header,
// two one-byte empty hashes at the end, and before them a signature of 66 bytes, which is c4 40
// plus 64. Changing the sample's hashes or the field order means recalculating them. Fourteen
// elements are the minimum, and the two hashes are optional one by one.
TEST(DirRowPacket, ShortArrayFailsLongArrayReadsFromTheFront) {
    const std::string packed = serialize(sample_row());
    // The fourteen elements without the array header (3 bytes) and the two
    // empty hashes (a0 a0).
    const std::string fourteen = packed.substr(3, packed.size() - 3 - 2);
    // Drop the last of them (the 66-byte sign) and claim 13 elements.
    const std::string thirteen = "\x9d" + fourteen.substr(0, fourteen.size() - 66);
    expect_unpack_error<Dfs::DirRow>(thirteen, "13 elements");
    // Fifteen: the fragment hashes only.
    const auto fifteen = deserialize<Dfs::DirRow>("\x9f" + fourteen + "\xa1\x37");
    ASSERT_TRUE(fifteen);
    EXPECT_EQ(fifteen->fragment_hashes, "7");
    EXPECT_TRUE(fifteen->template_hash.empty());
    // The length 3 is explicit because the header contains a zero byte. It announces 17 elements:
    // the original sixteen and one nil, which the reader must pass over.
    const std::string seventeen = std::string("\xdc\x00\x11", 3) + packed.substr(3) + "\xc0";
    const auto long_row = deserialize<Dfs::DirRow>(seventeen);
    ASSERT_TRUE(long_row);
    EXPECT_EQ(long_row->name, "a.txt");
}

TEST(FileDataPacket, OwnerAndRow) {
    Dfs::FileData data{ActorId(kOwner), sample_row()};
    const std::string packed = serialize(data);
    // The prefix is 46 bytes long: 1 for the outer array, 42 for the owner (d9 28 and 40
    // characters) and 3 for the row's own header. The row is therefore nested as a complete array
    // and not merged into the outer one.
    EXPECT_EQ(to_hex(packed.substr(0, 46)), to_hex(from_hex("92 " + str8(kOwner) + " dc 00 10")));
    const auto back = deserialize<Dfs::FileData>(packed);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->owner, ActorId(kOwner));
    EXPECT_EQ(back->row.file_id, kFile);

    Writer one;
    one.array(1).str(kOwner);
    expect_unpack_error<Dfs::FileData>(one.bytes(), "no row");
}

TEST(FileLinkPackets, LinkAndFragmentRequest) {
    // The numbers are given as 3, 1, 2 but leave as 01 02 03, because they are held in an ordered
    // set. The second 92 is the link, packed as its own array of two inside the request.
    Dfs::FileLinkFragment request{{ActorId(kOwner), kFile}, {3, 1, 2}};
    const std::string packed = serialize(request);
    EXPECT_EQ(to_hex(packed), to_hex(from_hex("92 92 " + str8(kOwner) + " d9 40 " + to_hex(kFile) + " 93 01 02 03")));

    // Repeated fragment numbers on the wire are not an error. The four values 5, 5, 1, 5 collapse
    // to the set {1, 5}, so the decoded count can be smaller than the array length received.
    Writer repeats;
    repeats.array(2).array(2).str(kOwner).str(kFile).array(4).integer(5).integer(5).integer(1).integer(5);
    const auto back = deserialize<Dfs::FileLinkFragment>(repeats.bytes());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->fragments, (std::set<std::uint64_t>{1, 5}));
    EXPECT_EQ(back->link, (Dfs::FileLink{ActorId(kOwner), kFile}));

    Writer negative;
    negative.array(2).array(2).str(kOwner).str(kFile).array(1).integer(-1);
    expect_unpack_error<Dfs::FileLinkFragment>(negative.bytes(), "negative fragment number");
    // The nested link has the same minimum as a link on its own, so a missing file id fails the
    // whole request even though an empty fragment list follows.
    Writer short_link;
    short_link.array(2).array(1).str(kOwner).array(0);
    expect_unpack_error<Dfs::FileLinkFragment>(short_link.bytes(), "link of one element");

    Dfs::FileLink link{ActorId(kOwner), "f"};
    EXPECT_EQ(to_hex(serialize(link)), to_hex(from_hex("92 " + str8(kOwner) + " a1 66")));
}

// Links decide the order first, and fragment sets only break ties. That is why fragment 9 of "a"
// sorts before fragment 1 of "b". Between equal links the sets compare element by element, and a
// set that is a prefix of another, {1} against {1, 2}, comes first.
TEST(FileLinkPackets, OrderingAndHash) {
    const Dfs::FileLink a{ActorId(kOwner), "a"};
    const Dfs::FileLink b{ActorId(kOwner), "b"};
    EXPECT_LT(a, b);
    EXPECT_LT((Dfs::FileLinkFragment{a, {1, 2}}), (Dfs::FileLinkFragment{a, {1, 3}}));
    EXPECT_LT((Dfs::FileLinkFragment{a, {1}}), (Dfs::FileLinkFragment{a, {1, 2}}));
    EXPECT_LT((Dfs::FileLinkFragment{a, {9}}), (Dfs::FileLinkFragment{b, {1}}));
    // FNV-1a 64 of the owner text followed by the file id.
    std::uint64_t expected = 14695981039346656037ull;
    // The hash is computed here independently, so a change to the algorithm or to the order of its
    // inputs is noticed. XOR comes before the multiplication, the multiplication relies on
    // unsigned 64-bit wrap-around, and the cast to unsigned char stops a negative char from
    // setting the high bits.
    for (const char c : kOwner + "a") {
        expected ^= static_cast<unsigned char>(c);
        expected *= 1099511628211ull;
    }
    EXPECT_EQ(std::hash<Dfs::FileLink>{}(a), static_cast<std::size_t>(expected));
}

// The state number follows the file id as 64, which is 100 in decimal; a0 is the empty hash and c2
// the false flag. The flag must be a real boolean: an integer 1 in that place is refused.
TEST(FileStatePacket, UnknownFileHasStateHundredAndEmptyHash) {
    Dfs::Packets::FileState state{ActorId(kOwner), "f", Dfs::FileState::Unknown, "", false};
    EXPECT_EQ(to_hex(serialize(state)), to_hex(from_hex("95 " + str8(kOwner) + " a1 66 64 a0 c2")));
    const auto back = deserialize<Dfs::Packets::FileState>(serialize(state));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->state, Dfs::FileState::Unknown);

    Writer flag_as_int;
    flag_as_int.array(5).str(kOwner).str("f").integer(2).str("h").integer(1);
    expect_unpack_error<Dfs::Packets::FileState>(flag_as_int.bytes(), "flag as integer");
}

TEST(FragmentDataPacket, SevenElementsBytesInStr) {
    // The sample contains a zero byte and ff, which is not valid UTF-8. It still travels under a
    // string header (a3), so nothing on the way may treat the field as readable text or stop at
    // the zero.
    const std::string bytes("\x00\x01\xff", 3);
    // The offset of 256000 needs more than 16 bits and becomes ce 00 03 e8 00, while the three
    // small numbers after it take one byte each.
    Dfs::Packets::FragmentData fragment{ActorId(kOwner), "f", bytes, 256000, 3, 2, 2};
    const std::string packed = serialize(fragment);
    EXPECT_EQ(to_hex(packed),
              to_hex(from_hex("97 " + str8(kOwner) + " a1 66 a3 00 01 ff ce 00 03 e8 00 03 02 02")));
    const auto back = deserialize<Dfs::Packets::FragmentData>(packed);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->data, bytes);
    EXPECT_EQ(back->offset, 256000u);

    Writer six;
    six.array(6).str(kOwner).str("f").bin(bytes).integer(0).integer(3).integer(1);
    expect_unpack_error<Dfs::Packets::FragmentData>(six.bytes(), "six elements");
}

TEST(RemoveFilePacket, SignatureAsBinOf64) {
    // The timestamp is beyond 32 bits, so it must be packed as a full 64-bit integer with the cf
    // header. Narrowing the field would lose its upper part.
    Dfs::Packets::RemoveFile remove{ActorId(kOwner), "f", {}, 1700000000000};
    remove.sign.fill(0x11);
    const std::string packed = serialize(remove);
    EXPECT_EQ(to_hex(packed), to_hex(from_hex("94 " + str8(kOwner) + " a1 66 c4 40 " +
                                              to_hex(std::string(64, '\x11')) + " cf 00 00 01 8b cf e5 68 00")));
    const auto back = deserialize<Dfs::Packets::RemoveFile>(packed);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->sign, remove.sign);
    EXPECT_EQ(back->timestamp, 1700000000000u);
}

TEST(VectorPackets, RowAddLayout) {
    // The row becomes a map, here 81 with "id" pointing to "7". A single entry keeps the expected
    // bytes independent of the order in which a map is walked.
    Dfs::Packets::VectorRowAdd add{ActorId(kOwner), "f", {{"id", "7"}}, true};
    EXPECT_EQ(to_hex(serialize(add)), to_hex(from_hex("94 " + str8(kOwner) + " a1 66 81 a2 69 64 a1 37 c3")));
}

TEST(VectorPackets, RowMapsAndTemplate) {
    Writer repeated_key;
    // The same key appears twice in the map. Decoding succeeds and the later value wins, so "k"
    // ends as "second".
    repeated_key.array(4).str(kOwner).str("f").map(2).str("k").str("first").str("k").str("second").boolean(true);
    const auto add = deserialize<Dfs::Packets::VectorRowAdd>(repeated_key.bytes());
    ASSERT_TRUE(add);
    EXPECT_EQ(add->row.at("k"), "second");
    EXPECT_TRUE(add->flag);

    Dfs::FieldBuilder id_field;
    id_field.m_name = "id";
    id_field.m_type = static_cast<Dfs::FieldType>(5);
    id_field.m_required = true;
    id_field.m_unique = true;
    // Only some attributes are set, so the packed field shows where each one belongs: the
    // autoincrement value 1 is the sixth element, the maximum length 10 (0a) the eleventh and the
    // allowed values the thirteenth. The positions between them are nil and must not be left out,
    // because meaning depends on position alone.
    Dfs::FieldBuilder value_field;
    value_field.m_name = "value";
    value_field.m_type = static_cast<Dfs::FieldType>(6);
    value_field.m_autoincrement = static_cast<SqlAutoincrement>(1);
    value_field.m_max_length = 10;
    value_field.m_allowed_values = std::vector<std::string>{"a", "b"};

    Dfs::Packets::DfsVectorContentPackage package;
    package.owner = ActorId(kOwner);
    package.file_id = "f";
    package.template_.m_name = "Vector";
    package.template_.m_fields = {value_field};
    package.template_.primary = id_field;
    package.template_.m_owner_id = ActorId(kActor); // does not travel
    package.template_.m_file_id = "template";        // does not travel
    package.rows = {{{"id", "1"}}};
    const std::string packed = serialize(package);
    // The field spec: 15 elements, absent attributes as nil.
    EXPECT_NE(packed.find(from_hex("9f a5 76 61 6c 75 65 06 c0 c0 c0 01 c0 c0 c0 c0 0a c0 92 a1 61 a1 62 c0 c0")),
              std::string::npos);
    // The template is an array of three: its name, a list of one field (91 9f) and then the
    // primary field, which is kept apart from the ordinary fields.
    EXPECT_NE(packed.find(from_hex("93 a6 56 65 63 74 6f 72 91 9f")), std::string::npos);
    // The text "template" was put only into the template's file id. The packet carries no member
    // names, so finding it anywhere would mean that this id had been packed.
    EXPECT_EQ(packed.find("template"), std::string::npos);

    const auto back = deserialize<Dfs::Packets::DfsVectorContentPackage>(packed);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->template_text.empty());
    ASSERT_TRUE(back->template_.primary);
    EXPECT_EQ(back->template_.primary->m_name, "id");
    EXPECT_EQ(back->template_.primary->m_required, std::optional<bool>(true));
    // An attribute that was never set comes back as an empty optional and not as a default value,
    // so "not specified" survives the round trip.
    EXPECT_FALSE(back->template_.primary->m_default);
    ASSERT_EQ(back->template_.m_fields.size(), 1u);
    EXPECT_EQ(back->template_.m_fields[0].m_allowed_values, value_field.m_allowed_values);
    EXPECT_EQ(back->template_.m_fields[0].m_autoincrement, value_field.m_autoincrement);
    // The sender's template had an owner, but the receiver sees forty zeros. Code that needs the
    // template's owner cannot take it from this part of a decoded package.
    EXPECT_EQ(back->template_.m_owner_id.text(), std::string(40, '0'));
    EXPECT_EQ(back->rows.at(0).at("id"), "1");

    // The count is checked for a field nested two levels down, inside the field list of the
    // template. Fourteen is one below the fifteen that a field requires.
    Writer short_field;
    short_field.array(5).str(kOwner).str("f").array(3).str("V").array(1).array(14);
    expect_unpack_error<Dfs::Packets::DfsVectorContentPackage>(short_field.bytes(), "field spec of 14");
}

// Only absence is forgiven in these packets. An empty array gives an actor of forty zeros and a
// missing size reads as 0, but an element that is present with a wrong value, or an input that is
// no array, still fails. A size of 0 may therefore mean that none was sent.
TEST(SizePackets, DefineListsReadAsFarAsTheyReach) {
    const auto none = deserialize<Dfs::Packets::RequestDfsSize>(Writer().array(0).bytes());
    ASSERT_TRUE(none);
    EXPECT_EQ(none->actor.text(), std::string(40, '0'));

    // The actor is taken over as plain text, even when it is no hexadecimal id. The caller
    // receives exactly these characters.
    Writer loose_id;
    loose_id.array(1).str("not an id");
    const auto loose = deserialize<Dfs::Packets::RequestDfsSize>(loose_id.bytes());
    ASSERT_TRUE(loose);
    EXPECT_EQ(loose->actor.text(), "not an id");

    Writer actor_only;
    actor_only.array(1).str(kOwner);
    const auto response = deserialize<Dfs::Packets::ResponseDfsSize>(actor_only.bytes());
    ASSERT_TRUE(response);
    EXPECT_EQ(response->size, 0u);

    // 70000 is above 65535, so the size takes the 32-bit form ce 00 01 11 70.
    Dfs::Packets::ResponseDfsSize full{ActorId(kOwner), 70000};
    EXPECT_EQ(to_hex(serialize(full)), to_hex(from_hex("92 " + str8(kOwner) + " ce 00 01 11 70")));
    Writer negative;
    negative.array(2).str(kOwner).integer(-5);
    expect_unpack_error<Dfs::Packets::ResponseDfsSize>(negative.bytes(), "negative size");
    expect_unpack_error<Dfs::Packets::RequestDfsSize>(Writer().str(kOwner).bytes(), "not an array");
}

TEST(DirectorySyncPayloads, DirsRowsAndOwnerRowPairs) {
    Writer rows;
    // The second row has a third element, which is skipped, and its time of 6 is still read
    // correctly. A row with only the owner fails, and the whole list fails with it.
    rows.array(2).array(2).str(kOwner).uinteger(5).array(3).str(kActor).uinteger(6).nil();
    const auto decoded = deserialize<std::vector<Dfs::Tables::DirsFile::DirsSpace::DirsRow>>(rows.bytes());
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->size(), 2u);
    EXPECT_EQ((*decoded)[1].last_modified, 6u);

    Writer short_row;
    short_row.array(1).array(1).str(kOwner);
    expect_unpack_error<std::vector<Dfs::Tables::DirsFile::DirsSpace::DirsRow>>(short_row.bytes(), "row of one");

    using OwnerRows = std::vector<std::pair<ActorId, std::vector<Dfs::DirRow>>>;
    const OwnerRows owner_rows = {{ActorId(kOwner), {sample_row()}}};
    const auto back = deserialize<OwnerRows>(serialize(owner_rows));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->at(0).second.at(0).name, "a.txt");

    // The pair's id is not validated; a pair needs exactly two elements.
    Writer loose_owner;
    loose_owner.array(1).array(2).str(std::string(41, 'a')).array(0);
    const auto loose = deserialize<OwnerRows>(loose_owner.bytes());
    ASSERT_TRUE(loose);
    EXPECT_EQ(loose->at(0).first.text(), std::string(41, 'a'));
    // Pairs are stricter than the records in this respect: a surplus third element is an error and
    // is not ignored.
    Writer triple;
    triple.array(1).array(3).str(kOwner).array(0).nil();
    expect_unpack_error<OwnerRows>(triple.bytes(), "pair of three");

    // This value travels as a bare integer with no array around it. A negative number is refused,
    // and a time in the range of 1700000000000 must come through without losing its upper bits.
    expect_unpack_error<std::uint64_t>(Writer().integer(-1).bytes(), "negative last modified");
    const auto mark = deserialize<std::uint64_t>(Writer().uinteger(1700000000000).bytes());
    ASSERT_TRUE(mark);
    EXPECT_EQ(*mark, 1700000000000u);
}

TEST(CollectionPayloads, PairsTuplesAndHistoryRows) {
    using Request = std::pair<ActorId, std::string>;
    using Content = std::tuple<ActorId, std::string, std::vector<std::unordered_map<std::string, std::string>>>;
    using History = std::tuple<ActorId, std::string, std::vector<HistoricalCollectionRow>>;
    using Change = std::tuple<ActorId, std::string, HistoricalCollectionRow>;

    const auto request = deserialize<Request>(serialize(Request{ActorId(kOwner), "f"}));
    ASSERT_TRUE(request);
    EXPECT_EQ(request->second, "f");

    // A tuple tolerates missing trailing elements, unlike a pair. With two of three sent, the list
    // of rows is simply empty, and the short actor text is kept without padding.
    Writer short_content;
    short_content.array(2).str("abc").str("f");
    const auto content = deserialize<Content>(short_content.bytes());
    ASSERT_TRUE(content);
    EXPECT_EQ(std::get<0>(*content).text(), "abc");
    EXPECT_TRUE(std::get<2>(*content).empty());

    HistoricalCollectionRow genesis;
    genesis.operation = static_cast<CollectionOperation>(1);
    genesis.data = "{}";
    genesis.timestamp = 9;
    genesis.actor_id = ActorId(kActor);
    HistoricalCollectionRow next = genesis;
    next.id = 1;
    // A previous id of 0 is a real reference to the first row and is packed as 00, whereas the
    // first row has no previous id and packs c0 in that position. Treating 0 as "none" would cut
    // the link between the two.
    next.prev_id = 0;
    next.operation = static_cast<CollectionOperation>(2);
    EXPECT_EQ(to_hex(serialize(next).substr(0, 8)), "97 01 00 02 a2 7b 7d 09");
    EXPECT_EQ(to_hex(serialize(genesis).substr(0, 3)), "97 00 c0");

    const auto history = deserialize<History>(serialize(History{ActorId(kOwner), "f", {genesis, next}}));
    ASSERT_TRUE(history);
    ASSERT_EQ(std::get<2>(*history).size(), 2u);
    EXPECT_FALSE(std::get<2>(*history)[0].prev_id);
    EXPECT_EQ(std::get<2>(*history)[1].prev_id, std::optional<std::uint32_t>(0));

    // 4294967296 is 2^32, one above the largest 32-bit id. It must fail, because cut to 32 bits it
    // would become 0 and look like the first row.
    Writer big_id;
    big_id.array(3).str(kOwner).str("f").array(7).uinteger(4294967296ull).nil().integer(0).str("").integer(0)
        .str(kActor).bin("");
    expect_unpack_error<Change>(big_id.bytes(), "id above 32 bits");
    // The surrounding tuple is complete, but the history row inside it lacks its seventh element.
    // The tuple's leniency does not extend to the rows it holds.
    Writer six;
    six.array(3).str(kOwner).str("f").array(6).integer(0).nil().integer(0).str("").integer(0).str(kActor);
    expect_unpack_error<Change>(six.bytes(), "history row of six");
}

// Integers and nil are not converted to booleans, so a peer that sends 1 for true gets an error,
// not a guess.
TEST(FlagPayloads, OnlyBooleans) {
    EXPECT_TRUE(deserialize<bool>(from_hex("c3")));
    const auto no = deserialize<bool>(from_hex("c2"));
    // The result object itself tests true once decoding has succeeded, even when the decoded value
    // is false. The value has to be read separately through the dereference.
    ASSERT_TRUE(no);
    EXPECT_FALSE(*no);
    expect_unpack_error<bool>(from_hex("01"), "integer 1");
    expect_unpack_error<bool>(from_hex("c0"), "nil");
    const auto empty = deserialize<bool>("");
    ASSERT_FALSE(empty);
    EXPECT_EQ(empty.error(), DeserializeError::EmptyData);
}
