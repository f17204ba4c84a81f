// Vectors and dictionaries of the file store on real SQLite files: opening
// and creating, adding, replacing, finding and removing signed rows, sealed
// vectors, and the content package through which vectors travel.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "chain/actor_index.h"
#include "core/dfs/dfs_test_support.h"
#include "core/dfs/profile_node.h"
#include "dfs/dfs_utils.h"
#include "dfs/dfs_vector.h"
#include "support/log_capture.h"
#include "utils/file_io.h"
#include "utils/hash.h"
#include "utils/json_convert.h"

namespace {

// The earlier ordered hash of a vector's file, as an older node computed it.
std::string ordered_file_hash(const std::filesystem::path& path, const std::string& column) {
    DbConnector db(path, DbConnectorType::Regular);
    // A file that cannot be opened gives an empty string instead of a test failure here; the
    // equality check in ContentHashFollowsTheRows is where that would show.
    if (!db.open()) return {};
    const std::string hash = db.content_hash(column, {"VectorState"}).first;
    db.close();
    return hash;
}

namespace fs = std::filesystem;
using Dfs::FieldBuilder;
using Dfs::FieldType;
using dfs_test::make_actor;
using dfs_test::ProfileNode;
using test_support::TempDir;

// Builds the template the tests share. The order of the two fields matters, because tests reach
// them as m_fields[0] and m_fields[1]. The key goes into primary and not into m_fields, so a keyed
// template still has two fields while its table has a wallet column as well.
Dfs::CollectionTemplate names_template(bool keyed) {
    Dfs::CollectionTemplate t = *Dfs::make_template("Names");
    t.append_fields({FieldBuilder("name", FieldType{1}), FieldBuilder("note", FieldType{1})});
    if (keyed) {
        FieldBuilder key("wallet", FieldType{1});
        // Uniqueness is what lets several keys of one author stand side by side: "w1" and "w2" are
        // two rows, and a second "w1" replaces the first.
        key.m_unique = true;
        t.primary = key;
    }
    return t;
}

// Creates a vector owned and written by the same actor. A null node is enough for tests that work
// with plain rows of that one actor. The check is EXPECT and not ASSERT because ASSERT returns
// without a value, which a function with a result cannot do.
DfsVector create(OstrelNode* node, const Actor<KeyPrivate>& actor, const std::string& label, bool keyed,
                 Dfs::DataSecurity kind = Dfs::DataSecurity::None, Dfs::DataSecurityVariant security = {}) {
    Dfs::create_actor_dir(actor.id_);
    auto made = DfsVector::create(node, actor, actor.id_, dfs_test::file_id(label), names_template(keyed), kind,
                                  security, Dfs::FileType::Vector);
    EXPECT_TRUE(made);
    return std::move(*made);
}

// The same vector through another author's handle.
DfsVector as_author(OstrelNode* node, const DfsVector& vector, const Actor<KeyPrivate>& author) {
    // Owner, file id and type come from the given vector, so both handles work on the same files
    // and differ only in who signs. Security is fixed to None, so this helper suits plain vectors.
    auto opened = DfsVector::open(node, author, vector.owner(), vector.file_id(), Dfs::DataSecurity::None, {},
                                  vector.type());
    EXPECT_TRUE(opened);
    return std::move(*opened);
}

// Counts what select_rows returns, tombstones included: a removed key still counts as one row. An
// error counts as 0, which is also what a table without rows gives, since select_rows reports
// NotFound for it.
std::size_t stored_rows(const DfsVector& vector) {
    const auto rows = vector.select_rows();
    return rows ? rows->size() : 0;
}

TEST(DfsVectors, OpeningNeedsAnOwnerAndAValidFileIdAndTouchesNothingElse) {
    TempDir dir;
    // Makes the temporary directory the current one, so that the emptiness checks below see what
    // the store writes by relative path. It is declared after dir and so destroyed before it.
    test_support::CurrentDirGuard cwd(dir.path());
    const auto actor = make_actor();
    const std::string id = dfs_test::file_id("v");
    // Each case has one bad part: the first a default owner with a good file id, the others a good
    // owner with an id that is empty, climbs out of the directory, or has 64 characters that are
    // not acceptable ones.
    for (const auto& [owner, file] : std::vector<std::pair<ActorId, std::string>>{
             {ActorId(), id}, {actor.id_, ""}, {actor.id_, "../../etc"}, {actor.id_, std::string(64, 'G')}}) {
        for (const auto type : {Dfs::FileType::Vector, Dfs::FileType::Dictionary}) {
            EXPECT_EQ(DfsVector::open(nullptr, actor, owner, file, Dfs::DataSecurity::None, {}, type).error(),
                      DfsVectorError::Unknown);
            EXPECT_EQ(DfsVector::open_bare(nullptr, actor, owner, file, Dfs::DataSecurity::None, {}, type).error(),
                      DfsVectorError::Unknown);
        }
    }
    // The refusals come before any directory or database is made, so a bad id leaves no trace on
    // disk.
    EXPECT_TRUE(fs::is_empty(dir.path()));

    // A dictionary needs no template file; a vector without one does not open.
    const auto dictionary =
        DfsVector::open(nullptr, actor, actor.id_, id, Dfs::DataSecurity::None, {}, Dfs::FileType::Dictionary);
    ASSERT_TRUE(dictionary);
    EXPECT_EQ(dictionary->collection_template().m_name, "Dictionary");
    EXPECT_EQ(dictionary->key_column(), "id");
    EXPECT_EQ(dictionary->template_path().filename().string(), id + ".dictionary");
    // Capture starts just before the call under test. Unknown is also the error for a bad id, so
    // the logged text is what shows that the missing template was the cause here.
    test_support::LogCapture log;
    EXPECT_EQ(DfsVector::open(nullptr, actor, actor.id_, id, Dfs::DataSecurity::None, {}, Dfs::FileType::Vector).error(),
              DfsVectorError::Unknown);
    EXPECT_NE(log.text().find("[DfsVector] Can't find"), std::string::npos);
    // Covers the dictionary opened above too: template_path() names a file for it, but opening
    // writes none.
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST(DfsVectors, CreationWritesTheCallersTemplateAndTheBookkeepingColumnsInFront) {
    TempDir dir;
    test_support::CurrentDirGuard cwd(dir.path());
    const auto actor = make_actor();
    for (const bool sealed : {false, true}) {
        // Both branches are spelled as DataSecurityVariant because the conditional operator needs
        // a common type.
        const Dfs::DataSecurityVariant security =
            sealed ? Dfs::DataSecurityVariant(Dfs::DataSecuritySelf{actor.id_}) : Dfs::DataSecurityVariant();
        DfsVector vector = create(nullptr, actor, sealed ? "sealed" : "plain", true,
                                  sealed ? Dfs::DataSecurity::Self : Dfs::DataSecurity::None, security);
        EXPECT_EQ(vector.encrypted(), sealed);
        const auto text = Utils::read_file(vector.template_path());
        ASSERT_TRUE(text);
        const auto written = Utils::from_json<Dfs::CollectionTemplate>(std::string(text->begin(), text->end()));
        ASSERT_TRUE(written);
        ASSERT_EQ(written->m_fields.size(), 2u);
        // Sealing changes the template that is written: a field the caller gave as type 1 is
        // stored as type 6, and its column below becomes BLOB instead of TEXT. Code that compares
        // the file with the caller's template has to allow for this.
        EXPECT_EQ(written->m_fields[0].m_type, FieldType{sealed ? 6 : 1});
        // Reads the table through a separate connection, so the check rests on the file itself and
        // not on what the vector says about it.
        DbConnector db(vector.path());
        ASSERT_TRUE(db.open());
        std::vector<std::string> columns;
        for (const auto& column : db.table_columns("Vector")) columns.push_back(column.name + " " + column.type);
        db.close();
        const std::string value_type = sealed ? "BLOB" : "TEXT";
        // The comparison fixes the order as well as the types: the key, the four bookkeeping
        // columns, then the template's fields. The key stays TEXT in a sealed vector too, because
        // rows are looked up by its clear value.
        EXPECT_EQ(columns, (std::vector<std::string>{"wallet TEXT", "actor TEXT", "sign BLOB", "timestamp INTEGER",
                                                     "status INTEGER", "name " + value_type, "note " + value_type}));
        // The template's hash, which the catalogue row signs for good.
        const auto digest = vector.template_hash();
        ASSERT_TRUE(digest);
        // The hash and size are those of the file's bytes, so rewriting the template with other
        // spacing would change them even if its meaning stayed the same.
        EXPECT_EQ(digest->hash, *Utils::calculate_file_hash(vector.template_path()));
        EXPECT_EQ(digest->size, text->size());
    }
    Dfs::CollectionTemplate bad = names_template(false);
    // Field names become column names, and one with a space is refused. The builder accepts it;
    // the check is made when the vector is created.
    bad.m_fields.push_back(FieldBuilder("bad name", FieldType{1}));
    EXPECT_EQ(DfsVector::create(nullptr, actor, actor.id_, dfs_test::file_id("bad"), bad, Dfs::DataSecurity::None, {},
                                Dfs::FileType::Vector)
                  .error(),
              DfsVectorError::InvalidTemplate);
}

TEST(DfsVectors, RowsAreStampedSignedAndReplacedThroughTheirKey) {
    node_test::run_isolated([] {
        TempDir dir;
        ProfileNode n(dir.path());
        OstrelNode* node = &n.node();
        const Actor<KeyPrivate>& main = n.main();
        const auto other = make_actor();
        // A row carries its author's id but not the public key. The other actor is therefore
        // registered with the node before its signatures are checked.
        ASSERT_TRUE(node->actor_index()->add_actor(other.public_actor()));

        // Without a primary field each author has one row.
        DfsVector by_author = create(node, main, "authors", false);
        DbRow first{{"name", "a"}};
        // add_row completes the caller's row in place. Afterwards first holds the status, actor,
        // timestamp and signature that were stored, which is why the checks read it directly.
        // Thirteen digits are a time in milliseconds, and the signature is 64 raw bytes, not text.
        ASSERT_TRUE(by_author.add_row(first));
        EXPECT_EQ(first.at("status"), "1");
        EXPECT_EQ(first.at("actor"), main.id_.text());
        EXPECT_EQ(first.at("timestamp").size(), 13u);
        EXPECT_EQ(first.at("sign").size(), 64u);
        EXPECT_TRUE(by_author.verify_row(first));
        // A status the caller makes up is not kept: "7" is stored as "1". The exception is "0",
        // tried further down.
        DbRow second{{"name", "b"}, {"status", "7"}};
        ASSERT_TRUE(by_author.add_row(second));
        EXPECT_EQ(second.at("status"), "1");
        EXPECT_EQ(stored_rows(by_author), 1u);
        // With no primary field the author's id is the key, so this finds the main actor's single
        // row, now holding the second value.
        EXPECT_EQ(by_author.find_row(main.id_.text())->at("name"), "b");
        DfsVector other_handle = as_author(node, by_author, other);
        DbRow theirs{{"name", "c"}};
        ASSERT_TRUE(other_handle.add_row(theirs));
        EXPECT_EQ(stored_rows(by_author), 2u);
        EXPECT_TRUE(by_author.verify_row(theirs));
        // Only the name changes and the old signature stays, so the row must fail both when
        // verified and when stored.
        DbRow forged = theirs;
        forged["name"] = "d";
        EXPECT_FALSE(by_author.verify_row(forged));
        EXPECT_FALSE(by_author.store_row(forged, false));

        // With a unique primary field keys coexist and a key is replaced, whoever writes it.
        DfsVector keyed = create(node, main, "keyed", true);
        DbRow one{{"wallet", "w1"}, {"name", "x"}};
        DbRow two{{"wallet", "w2"}, {"name", "y"}};
        ASSERT_TRUE(keyed.add_row(one));
        ASSERT_TRUE(keyed.add_row(two));
        DfsVector keyed_other = as_author(node, keyed, other);
        DbRow replaced{{"wallet", "w1"}, {"name", "z"}};
        // The other actor writes to "w1", which the main actor wrote first. The count stays at 2
        // and the row's actor changes, so a key belongs to its latest writer and not to its first.
        ASSERT_TRUE(keyed_other.add_row(replaced));
        EXPECT_EQ(stored_rows(keyed), 2u);
        EXPECT_EQ(keyed.find_row("w1")->at("actor"), other.id_.text());

        // A status "0" stays; all-empty values cannot be signed.
        DbRow removal{{"wallet", "w3"}, {"name", "q"}, {"status", "0"}};
        // Adding a row with status "0" succeeds and stores a tombstone, so the lookup that follows
        // reports NotFound although the table has a row for "w3".
        ASSERT_TRUE(keyed.add_row(removal));
        EXPECT_EQ(removal.at("status"), "0");
        EXPECT_EQ(keyed.find_row("w3").error(), DfsVectorError::NotFound);
        DbRow empty{{"wallet", "w4"}, {"name", ""}};
        EXPECT_FALSE(keyed.add_row(empty));
        DbRow no_key{{"name", "k"}};
        EXPECT_FALSE(keyed.add_row(no_key));
        // A column the table does not have is refused, not thrown.
        DbRow extra{{"wallet", "w5"}, {"name", "k"}, {"nope", "1"}};
        EXPECT_FALSE(keyed.add_row(extra));
    });
}

TEST(DfsVectors, NewerRowsWinOlderOnesAreDroppedAndTombstonesCanBeRevived) {
    node_test::run_isolated([] {
        TempDir dir;
        ProfileNode n(dir.path());
        OstrelNode* node = &n.node();
        const Actor<KeyPrivate>& main = n.main();
        const auto other = make_actor();
        ASSERT_TRUE(node->actor_index()->add_actor(other.public_actor()));
        DfsVector vector = create(node, main, "times", true);
        DfsVector theirs = as_author(node, vector, other);

        DbRow held{{"wallet", "k"}, {"name", "held"}};
        ASSERT_TRUE(vector.add_row(held));
        // A row signed with an older timestamp: signed again by hand.
        const auto signed_at = [&](DbRow row, std::uint64_t time) {
            row["timestamp"] = std::to_string(time);
            // The right side of an assignment is evaluated first since C++17, so contains() runs
            // before row["status"] on the left can insert an empty entry. Split up in another
            // order, the default "1" would be lost.
            row["status"] = row.contains("status") ? row["status"] : "1";
            const auto signature = other.key_.sign(*theirs.signing_hash(row));
            row["actor"] = other.id_.text();
            row["sign"] = std::string(signature->begin(), signature->end());
            return row;
        };
        const std::uint64_t held_time = *Dfs::parse_decimal(held.at("timestamp"));
        // True does not mean that the row was kept. A valid row older than the held one is dropped
        // and the call still succeeds, so the lookup on the next line is the real check.
        EXPECT_TRUE(vector.store_row(signed_at({{"wallet", "k"}, {"name", "older"}}, held_time - 10), true));
        EXPECT_EQ(vector.find_row("k")->at("name"), "held");
        // A row of the same time: the greater signature stays, so that every
        // node keeps the same one whatever order they came in.
        const DbRow equal = signed_at({{"wallet", "k"}, {"name", "equal"}}, held_time);
        // Worked out before store_row, which may replace the held row. Signatures differ from run
        // to run, so the test cannot know the winner beforehand. std::string compares bytes as
        // unsigned values.
        const bool greater = equal.at("sign") > vector.find_row("k")->at("sign");
        EXPECT_TRUE(vector.store_row(equal, true));
        EXPECT_EQ(vector.find_row("k")->at("name"), greater ? "equal" : "held");
        // One millisecond later is enough, whatever the signatures are. From here on the row
        // belongs to the other actor, which is why the main actor's removal below fails.
        EXPECT_TRUE(vector.store_row(signed_at({{"wallet", "k"}, {"name", "equal"}}, held_time + 1), true));
        EXPECT_EQ(vector.find_row("k")->at("name"), "equal");

        // Only the author removes; a tombstone hides the key, an older row
        // replayed does not bring it back, a newer one does.
        EXPECT_FALSE(vector.remove_row("k"));
        EXPECT_FALSE(theirs.remove_row("missing"));
        // Removal returns the signed tombstone, ready to be passed on. Its value is "-" and not
        // empty because a row whose values are all empty cannot be signed.
        const auto tomb = theirs.remove_row("k");
        ASSERT_TRUE(tomb);
        EXPECT_EQ(tomb->at("status"), "0");
        EXPECT_EQ(tomb->at("name"), "-");
        EXPECT_EQ(vector.find_row("k").error(), DfsVectorError::NotFound);
        // The tombstone stays in the table in place of the row. Its timestamp is what the replayed
        // row is measured against; without it, the older row would look like a new key.
        EXPECT_EQ(stored_rows(vector), 1u);
        const std::uint64_t tomb_time = *Dfs::parse_decimal(tomb->at("timestamp"));
        EXPECT_TRUE(vector.store_row(signed_at({{"wallet", "k"}, {"name", "replayed"}}, held_time - 100), true));
        EXPECT_EQ(vector.find_row("k").error(), DfsVectorError::NotFound);
        EXPECT_TRUE(vector.store_row(signed_at({{"wallet", "k"}, {"name", "back"}}, tomb_time + 1), true));
        EXPECT_EQ(vector.find_row("k")->at("name"), "back");
    });
}

// A value moved from one field of a signed row to the next is a row its
// author never wrote: its signature fails and it is not stored.
TEST(DfsVectors, ValuesShiftedBetweenFieldsBreakTheRowsSignature) {
    node_test::run_isolated([] {
        TempDir dir;
        ProfileNode n(dir.path());
        DfsVector vector = create(&n.node(), n.main(), "shifted", true);
        DbRow row{{"wallet", "w1"}, {"name", "alice"}, {"note", "x"}};
        ASSERT_TRUE(vector.add_row(row));
        ASSERT_TRUE(vector.verify_row(row));
        // Each forgery keeps the joined text of the values and moves a boundary. "w1" + "alice"
        // and "w" + "1alice" both give "w1alice"; "alice" + "x", "alic" + "ex" and "alicex" with
        // no note all give "alicex". A signing hash over values merely strung together would
        // accept all three.
        const std::vector<std::pair<const char*, DbRow>> cases = {
            {"key into name", [&] { DbRow r = row; r["wallet"] = "w"; r["name"] = "1alice"; return r; }()},
            {"name into note", [&] { DbRow r = row; r["name"] = "alic"; r["note"] = "ex"; return r; }()},
            {"note into name", [&] { DbRow r = row; r["name"] = "alicex"; r.erase("note"); return r; }()},
        };
        for (const auto& [what, forged] : cases) {
            EXPECT_FALSE(vector.verify_row(forged)) << what << ": the shifted row still verifies";
            EXPECT_FALSE(vector.store_row(forged, true)) << what << ": the shifted row was stored";
        }
        // The first forgery used the key "w", so a row under it would mean that it had been
        // stored. The original under "w1" must be untouched as well.
        EXPECT_EQ(vector.find_row("w").error(), DfsVectorError::NotFound);
        EXPECT_EQ(vector.find_row("w1")->at("name"), "alice");
        EXPECT_EQ(vector.find_row("w1")->at("note"), "x");
    });
}

// Two changes of one key within a millisecond both reach the peers: the
// second is stamped later than the first.
TEST(DfsVectors, ARowReplacingAnotherIsAlwaysNewer) {
    node_test::run_isolated([] {
        TempDir dir;
        ProfileNode n(dir.path());
        DfsVector vector = create(&n.node(), n.main(), "stamps", true);
        std::uint64_t last = 0;
        // The loop runs fast enough for several changes to fall in one millisecond, so the clock
        // alone cannot give rising stamps. If the held row has time T and the clock still says T,
        // the new one needs at least T + 1; with equal times the greater signature would win and
        // the later change could be lost.
        for (int i = 0; i < 20; ++i) {
            DbRow row{{"wallet", "k"}, {"name", "v" + std::to_string(i)}};
            ASSERT_TRUE(vector.add_row(row));
            const std::uint64_t stamp = *Dfs::parse_decimal(row.at("timestamp"));
            EXPECT_GT(stamp, last) << "change " << i;
            last = stamp;
        }
    });
}

TEST(DfsVectors, SealedVectorsKeepBookkeepingInClearAndOpenRowsForTheirReaders) {
    node_test::run_isolated([] {
        TempDir dir;
        ProfileNode n(dir.path());
        OstrelNode* node = &n.node();
        const Actor<KeyPrivate>& main = n.main();

        const Dfs::DataSecurityVariant self = Dfs::DataSecuritySelf{main.id_};
        DfsVector sealed = create(node, main, "self", true, Dfs::DataSecurity::Self, self);
        DbRow row{{"wallet", "w"}, {"name", "secret"}, {"note", ""}};
        // Sealing happens in place too: afterwards row holds the sealed name, not "secret". An
        // empty value stays empty and the key stays readable. find_row gives the opened value
        // back.
        ASSERT_TRUE(sealed.add_row(row));
        EXPECT_NE(row.at("name"), "secret");
        EXPECT_EQ(row.at("note"), "");
        EXPECT_EQ(row.at("wallet"), "w");
        EXPECT_EQ(sealed.find_row("w")->at("name"), "secret");
        const auto tomb = sealed.remove_row("w");
        ASSERT_TRUE(tomb);
        EXPECT_EQ(tomb->at("status"), "0");
        EXPECT_EQ(tomb->at("actor"), main.id_.text());
        // Unlike find_row, remove_row hands back the row as stored, so the "-" of the tombstone is
        // sealed here. The next check opens it by hand with the actor's own key.
        EXPECT_NE(tomb->at("name"), "-");
        EXPECT_EQ(*main.key_.decrypt({reinterpret_cast<const std::uint8_t*>(tomb->at("name").data()),
                                      tomb->at("name").size()}),
                  std::vector<std::uint8_t>{'-'});

        // Sealed from one actor to another; read with an empty sender, each
        // row opens with its own author's key.
        const auto peer = make_actor();
        ASSERT_TRUE(node->actor_index()->add_actor(peer.public_actor()));
        const Dfs::DataSecurityVariant to_peer = Dfs::DataSecurityActor{main.id_, peer.id_};
        DfsVector shared = create(node, main, "shared", true, Dfs::DataSecurity::Actor, to_peer);
        DbRow mine{{"wallet", "m"}, {"name", "for peer"}};
        ASSERT_TRUE(shared.add_row(mine));
        const Dfs::DataSecurityVariant any_sender = Dfs::DataSecurityActor{ActorId(), peer.id_};
        // The node was given only the peer's public half, so the row is opened from the sender's
        // side. The sender is left empty in the handle and has to come from the row's actor
        // column.
        const auto reader = DfsVector::open(node, main, main.id_, shared.file_id(), Dfs::DataSecurity{1}, any_sender,
                                            Dfs::FileType::Vector);
        ASSERT_TRUE(reader);
        const auto rows = reader->select_rows();
        ASSERT_TRUE(rows);
        ASSERT_EQ(rows->size(), 1u);
        EXPECT_EQ(rows->front().at("name"), "for peer");

        // A key the profile does not hold fails the sealing.
        const Dfs::DataSecurityVariant foreign = Dfs::DataSecuritySelf{peer.id_};
        // Creating the vector succeeds although the key is not held; the lack shows when the first
        // value has to be sealed. encrypt_data is then called directly to see the exact error.
        DfsVector refused = create(node, main, "foreign", true, Dfs::DataSecurity::Self, foreign);
        DbRow lost{{"wallet", "l"}, {"name", "n"}};
        EXPECT_FALSE(refused.add_row(lost));
        EXPECT_EQ(refused.encrypt_data(lost, foreign).error(), DfsVectorError::EncryptionFailed);

        // A symmetric key.
        Dfs::DataSecurityKey key;
        key.key.fill(7);
        DfsVector keyed = create(node, main, "key", true, Dfs::DataSecurity::Key, key);
        DbRow k{{"wallet", "k"}, {"name", "boxed"}};
        ASSERT_TRUE(keyed.add_row(k));
        EXPECT_EQ(keyed.find_row("k")->at("name"), "boxed");
    });
}

TEST(DfsVectors, ContentPackagesCarryEveryRowAndForgedRowsAreSkipped) {
    node_test::run_isolated([] {
        TempDir dir;
        ProfileNode n(dir.path());
        OstrelNode* node = &n.node();
        const Actor<KeyPrivate>& main = n.main();
        DfsVector vector = create(node, main, "moving", true);
        for (const char* key : {"a", "b", "c"}) {
            DbRow row{{"wallet", key}, {"name", std::string("n") + key}};
            ASSERT_TRUE(vector.add_row(row));
        }
        // The removed row has to be in the package, or a peer that still holds "c" would never
        // learn of its removal.
        ASSERT_TRUE(vector.remove_row("c"));
        auto package = vector.content_package();
        ASSERT_TRUE(package);
        EXPECT_EQ(package->rows.size(), 3u); // the tombstone travels too
        EXPECT_EQ(package->template_.m_name, "Names");
        const auto template_file = Utils::read_file(vector.template_path());
        ASSERT_TRUE(template_file);
        // The text is the template file byte for byte. Receivers hash this text, so writing the
        // template out anew could break the match.
        EXPECT_EQ(package->template_text, std::string(template_file->begin(), template_file->end()));

        // Another owner's copy of the same file id, as a peer would apply it.
        for (DbRow& row : package->rows)
            if (row.at("wallet") == "b") row["name"] = "forged";
        const std::string file_id = dfs_test::file_id("copy");
        package->file_id = file_id;
        // open_bare does without a template file, which open would demand. The template arrives
        // with the package.
        auto copy = DfsVector::open_bare(node, main, main.id_, file_id, Dfs::DataSecurity::None, {},
                                         Dfs::FileType::Vector);
        ASSERT_TRUE(copy);
        // Rows are signed over their owner and file id: moved, none verifies.
        const std::string template_hash = Utils::calculate_hash(package->template_text);
        // The call succeeds although no row is taken: unverifiable rows are skipped one by one and
        // do not fail the package. The empty table then reads as NotFound.
        ASSERT_TRUE(copy->apply_content(*package, template_hash));
        EXPECT_EQ(copy->select_rows().error(), DfsVectorError::NotFound);

        auto same = vector.content_package();
        for (DbRow& row : same->rows)
            if (row.at("wallet") == "b") row["name"] = "forged";
        // Only the database goes; the template file stays. The target therefore already holds a
        // template, which the refusals further down depend on.
        fs::remove(vector.path());
        auto target = DfsVector::open_bare(node, main, main.id_, vector.file_id(), Dfs::DataSecurity::None, {},
                                           Dfs::FileType::Vector);
        ASSERT_TRUE(target->apply_content(*same, template_hash));
        const auto rows = target->select_rows();
        ASSERT_TRUE(rows);
        // Two of three: "a" and the tombstone of "c". The forged "b" is left out without harming
        // the others.
        EXPECT_EQ(rows->size(), 2u);
        EXPECT_EQ(target->find_row("a")->at("name"), "na");
        EXPECT_EQ(target->find_row("b").error(), DfsVectorError::NotFound);

        // A package whose template differs from the one held is refused.
        Dfs::Packets::DfsVectorContentPackage other = *same;
        // First the text alone is changed, then the text is restored and the parsed fields are
        // emptied. Either mismatch is enough for a refusal, so text and parsed template must
        // agree.
        other.template_text = R"({"name":"Other","fields":[{"name":"x","type":1}]})";
        EXPECT_FALSE(target->apply_content(other, template_hash));
        other.template_text = same->template_text;
        other.template_.m_fields.clear();
        EXPECT_FALSE(target->apply_content(other, template_hash));

        // A dictionary's package has no template text.
        auto dictionary = DfsVector::open(node, main, main.id_, dfs_test::file_id("dict"), Dfs::DataSecurity::None,
                                          {}, Dfs::FileType::Dictionary);
        ASSERT_TRUE(dictionary);
        const auto dictionary_package = dictionary->content_package();
        ASSERT_TRUE(dictionary_package);
        EXPECT_TRUE(dictionary_package->template_text.empty());
        EXPECT_TRUE(dictionary_package->rows.empty());
        // With no template file to read, the hash and size come from the built-in dictionary
        // template written as JSON. A change to that template or to its JSON form changes the
        // hash.
        const auto digest = dictionary->template_hash();
        const std::string builtin = json_convert::to_json_string(Dfs::dictionary_template());
        EXPECT_EQ(digest->hash, Utils::calculate_hash(builtin));
        EXPECT_EQ(digest->size, builtin.size());
    });
}

TEST(DfsVectors, PackagesTakeOnlyTheSignedTemplateAndNeverUndoNewerRows) {
    node_test::run_isolated([] {
        TempDir dir;
        ProfileNode n(dir.path());
        OstrelNode* node = &n.node();
        const Actor<KeyPrivate>& main = n.main();
        DfsVector vector = create(node, main, "replayed", true);
        // Each change gets a later millisecond than the one before.
        const auto next_ms = [] {
            // Spins until the clock shows another millisecond.
            const std::uint64_t start = Dfs::now_ms();
            while (Dfs::now_ms() == start) {
            }
        };
        DbRow one{{"wallet", "k1"}, {"name", "one"}};
        DbRow other{{"wallet", "k2"}, {"name", "x"}};
        ASSERT_TRUE(vector.add_row(one));
        ASSERT_TRUE(vector.add_row(other));
        // Taken while "k1" is "one" and "k2" is present. The newer package below has "k1" as "two"
        // and a tombstone for "k2", and these two states are played against each other.
        const auto older = vector.content_package();
        ASSERT_TRUE(older);
        next_ms();
        DbRow renamed{{"wallet", "k1"}, {"name", "two"}};
        ASSERT_TRUE(vector.add_row(renamed));
        next_ms();
        ASSERT_TRUE(vector.remove_row("k2"));
        const auto newer = vector.content_package();
        ASSERT_TRUE(newer);
        const std::string signed_hash = Utils::calculate_hash(newer->template_text);

        // Gives a target with neither database nor template, so the package alone decides what it
        // gets. All targets share the same paths: each call wipes what the previous target stored,
        // and an earlier target should not be used after it. The packages were taken beforehand
        // for that reason.
        const auto fresh = [&] {
            fs::remove(vector.path());
            fs::remove(vector.template_path());
            auto target = DfsVector::open_bare(node, main, main.id_, vector.file_id(), Dfs::DataSecurity::None, {},
                                               Dfs::FileType::Vector);
            EXPECT_TRUE(target);
            return std::move(*target);
        };

        // One package to be refused, with the content hash handed to apply_content beside it.
        struct Refused {
            const char* what;
            Dfs::Packets::DfsVectorContentPackage package;
            std::string hash;
        };
        std::vector<Refused> refused;
        refused.push_back({"a template the owner did not sign, vouched by no row", *newer, Utils::calculate_hash("x")});
        // The rows have to go, because verified rows can vouch for a template whose hash does not
        // match, as the vouched case below shows.
        refused.back().package.rows.clear();
        refused.push_back({"a text that describes another template", *newer, signed_hash});
        refused.back().package.template_.m_fields[0].m_type = FieldType{4};
        // The hash fits the text, so a wrong hash cannot be the reason for the refusal.
        refused.push_back({"a text that is no template", *newer, Utils::calculate_hash("not json")});
        refused.back().package.template_text = "not json";
        refused.push_back({"a template with an expression for a default", *newer, signed_hash});
        // SQLite evaluates a default in parentheses as an expression. The text is then made from
        // the changed template and the hash from that text, in this order, so that all three agree
        // and the default is the one thing left to refuse.
        refused.back().package.template_.m_fields[0].m_default = "(zeroblob(999999999))";
        refused.back().package.template_text = json_convert::to_json_string(refused.back().package.template_);
        refused.back().hash = Utils::calculate_hash(refused.back().package.template_text);
        for (const Refused& item : refused) {
            DfsVector target = fresh();
            EXPECT_FALSE(target.apply_content(item.package, item.hash)) << item.what;
            // A refused package must leave no template behind, since a template file is what lets
            // open accept a vector.
            EXPECT_FALSE(fs::exists(target.template_path())) << item.what;
        }

        // The signed template; an older package replayed afterwards undoes
        // neither the rename nor the removal.
        DfsVector target = fresh();
        ASSERT_TRUE(target.apply_content(*newer, signed_hash));
        EXPECT_EQ(target.find_row("k1")->at("name"), "two");
        EXPECT_EQ(target.find_row("k2").error(), DfsVectorError::NotFound);
        // The replay succeeds as a call, but its rows for "k1" and "k2" are older than the held
        // ones and are dropped.
        ASSERT_TRUE(target.apply_content(*older, signed_hash));
        EXPECT_EQ(target.find_row("k1")->at("name"), "two");
        EXPECT_EQ(target.find_row("k2").error(), DfsVectorError::NotFound);

        // Rows of their authors that verify vouch for a template once the
        // owner's row names later content.
        DfsVector vouched = fresh();
        ASSERT_TRUE(vouched.apply_content(*newer, Utils::calculate_hash("later content")));
        EXPECT_EQ(vouched.find_row("k1")->at("name"), "two");

        // A row that signs the template's hash takes that template only:
        // rows that verify vouch for no other, even one they would fit.
        Dfs::Packets::DfsVectorContentPackage other_template = *newer;
        // A plain literal is an acceptable default, unlike the expression above. The text is made
        // anew so that it agrees with the template, and the rows still fit and verify.
        other_template.template_.m_fields[1].m_default = "7";
        other_template.template_text = json_convert::to_json_string(other_template.template_);
        DfsVector unsigned_row = fresh();
        ASSERT_TRUE(unsigned_row.apply_content(other_template, Utils::calculate_hash("later content")))
            << "a row signed without the template hash still lets verified rows vouch";
        DfsVector forged = fresh();
        // The same package as just before, now with the template hash from a signed row as third
        // argument. The text hashes to something else, so the verified rows no longer help.
        EXPECT_FALSE(forged.apply_content(other_template, Utils::calculate_hash("later content"), signed_hash));
        EXPECT_FALSE(fs::exists(forged.template_path()));
        DfsVector signed_template = fresh();
        // The content hash does not match here either, but the text has the signed template hash,
        // so the rows may vouch again.
        ASSERT_TRUE(signed_template.apply_content(*newer, Utils::calculate_hash("later content"), signed_hash));
        EXPECT_EQ(signed_template.find_row("k1")->at("name"), "two");
    });
}

TEST(DfsVectors, ContentHashFollowsTheRows) {
    TempDir dir;
    test_support::CurrentDirGuard cwd(dir.path());
    const auto actor = make_actor();
    DfsVector vector = create(nullptr, actor, "hash", true);
    // A vector without rows has a hash too, which gives the comparison below its starting point.
    const auto empty = vector.content_hash();
    ASSERT_TRUE(empty);
    DbRow row{{"wallet", "a"}, {"name", "x"}};
    ASSERT_TRUE(vector.add_row(row));
    const auto one = vector.content_hash();
    ASSERT_TRUE(one);
    EXPECT_NE(one->hash, empty->hash);
    EXPECT_GT(one->size, empty->size);
    // Asked again without a change, the hash must be the same, or nodes could not compare their
    // copies by it.
    EXPECT_EQ(one->hash, vector.content_hash()->hash);
    // The ordered hash of earlier rows is another: it is kept only to check them.
    EXPECT_NE(one->hash, ordered_file_hash(vector.path(), "wallet"));
    // Shows that the older hash can still be computed by the vector itself and equals the one read
    // straight from the file, ordered by the key column.
    EXPECT_EQ(vector.ordered_content_hash()->hash, ordered_file_hash(vector.path(), "wallet"));
}

} // namespace
