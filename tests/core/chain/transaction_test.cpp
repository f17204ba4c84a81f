/*
 * Pins down how a transaction is hashed, signed, compared, printed and carried as JSON and
 * MessagePack, down to the exact bytes. Expected values are built by hand from small text and byte
 * helpers, and expected hashes come from an external BLAKE3 program, so that an error in the code
 * under test can't hide in its own expectation. Much turns on the stored hash being separate from
 * the content: apart from the section setter, changing a field leaves it stale until the hash is
 * updated or the transaction is signed. Readers and copies keep the hash they were given, and
 * verification works from a recomputed one.
 */
#include "chain/transaction.h"

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sodium.h>

#include "chain/actor.h"
#include "utils/encoding.h"
#include "utils/json_convert.h"
#include "utils/message_pack.h"

namespace {

// A googletest environment is set up before the first test runs, so libsodium is ready for the key
// generation and signing done in the tests.
class SodiumForTransactions : public testing::Environment {
public:
    // sodium_init returns 0 the first time, 1 when the library is already initialised and -1 on
    // failure, so a repeated call from elsewhere in the test program passes too.
    void SetUp() override { ASSERT_GE(sodium_init(), 0); }
};
// The variable exists for its initialiser, which registers the environment during static
// initialisation. Googletest takes ownership of the object, so nothing here may delete it.
[[maybe_unused]] testing::Environment* const sodium_for_transactions =
    testing::AddGlobalTestEnvironment(new SodiumForTransactions);

const std::string kReceiver = "abababababababababababababababababababab";
const std::string kToken = "468faf2f1be6504a9a26f7f027f7e43380b0d77d";
const std::string kSender = "0123456789abcdef0123456789abcdef01234567";
// The two hashes differ in their letter so that their order is known: kHashA sorts before kHashB.
// sample() passes them the other way round to show that the order is settled later.
const std::string kHashA = std::string(64, 'a');
const std::string kHashB = std::string(64, 'b');

// BLAKE3 of a text, by the reference tool.
std::string b3sum(const std::string& text) {
    // mkstemp writes the unique name over the six X's, so this has to be a writable array and not
    // a pointer to a literal.
    char path[] = "/tmp/mirelk-b3-XXXXXX";
    const int fd = ::mkstemp(path);
    // EXPECT is used throughout this helper because ASSERT contains a plain return, which doesn't
    // compile in a function that returns a string.
    EXPECT_GE(fd, 0);
    // The text goes through a file, which keeps its characters away from the shell. The cast gives
    // both sides the signed type of write's result, where -1 means failure.
    EXPECT_EQ(::write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    ::close(fd);
    // Without --no-names the output would carry the file path after the digest.
    const std::string command = std::string(MIRELK_B3SUM) + " --no-names " + path;
    FILE* pipe = ::popen(command.c_str(), "r");
    // A 256-bit digest is 64 hex characters. If the tool prints less, the remaining bytes stay
    // zero and the fread check reports it.
    char digest[65] = {};
    EXPECT_EQ(std::fread(digest, 1, 64, pipe), 64U);
    ::pclose(pipe);
    ::unlink(path);
    return std::string(digest, 64);
}

// The section is set last on purpose: its setter recomputes the hash, so the result leaves here
// with a hash that matches its content. A setter called after it would make every user of sample()
// start from a stale hash.
Transaction sample() {
    Transaction tx;
    tx.set_sender(ActorId(kSender));
    tx.set_receiver(ActorId(kReceiver));
    tx.set_token(ActorId(kToken));
    // Written out as "c.5": the whole part 12 is hex c, while the fraction keeps its decimal digit
    // (a hex fraction would be .8).
    tx.set_amount(BigNumberFloat("12.5", NumeralBase::Decimal));
    tx.set_type(TransactionType::Reward);
    tx.set_timestamp(1700000000000ULL);
    tx.set_meta("hello");
    tx.set_prev_hashs({kHashB, kHashA});
    // 31 is 0x1f, hence the "1f" in the expected texts.
    tx.set_section(BigNumber("31", NumeralBase::Decimal));
    return tx;
}

// A field of the hashed text: its length, a colon and its text.
std::string field(const std::string& text) { return std::to_string(text.size()) + ":" + text; }

// The hashed text in its fixed order: section, type, sender, receiver, token, amount, time, meta,
// the number of earlier hashes, then those hashes ascending. It begins "2:1f1:440:0123". Being
// built from the constants above during static initialisation, it must stay below them in the
// file.
const std::string kSampleText = field("1f") + field("4") + field(kSender) + field(kReceiver) + field(kToken) +
                                field("c.5") + field("1700000000000") + field("hello") + field("2") + field(kHashA) +
                                field(kHashB);

// The text of a transaction with zero ids, amount and time, no meta and no
// earlier hashes, in the section and of the type given.
std::string empty_text(const std::string& section, const std::string& type) {
    const std::string zero(40, '0');
    // The bare "-" for a missing meta has no length and colon, which sets it apart from an empty
    // meta, written "0:". The last field is the count of earlier hashes. For section 0 and type 1
    // the text starts "1:01:140:".
    return field(section) + field(type) + field(zero) + field(zero) + field(zero) + field("0") + field("0") + "-" +
           field("0");
}

// Takes ints so that values such as 0x9b need no cast at the call, and appends them one by one so
// that zero bytes are kept.
std::string bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out.push_back(static_cast<char>(v));
    return out;
}
// MessagePack's str 8 form, a marker and one length byte. Packers choose it from 32 characters up,
// so a 40-character id becomes d9 28 and the text.
std::string str8(const std::string& text) { return bytes({0xd9, static_cast<int>(text.size())}) + text; }
// MessagePack's short string keeps the length in the low five bits of the marker: "hello" gives
// a5. The text must stay under 32 characters, because 0xa0 already has the bit for 32 set and a
// text of that length would be marked as empty.
std::string fixstr(const std::string& text) { return bytes({0xa0 | static_cast<int>(text.size())}) + text; }

// The tests rely on two calls giving different keys, as where one actor's signature is checked
// against another's.
Actor<KeyPrivate> new_actor() {
    Actor<KeyPrivate> actor;
    actor.create(ActorType::User);
    return actor;
}

// The length is passed explicitly because a signature may contain zero bytes.
std::string text_of(const Transaction::Signature& signature) {
    return std::string(reinterpret_cast<const char*>(signature.data()), signature.size());
}

} // namespace

TEST(Transaction, DefaultValuesAndHash) {
    const Transaction tx;
    EXPECT_TRUE(tx.sender().is_empty());
    EXPECT_TRUE(tx.receiver().is_empty());
    EXPECT_TRUE(tx.token().is_empty());
    EXPECT_EQ(tx.amount(), 0);
    EXPECT_FALSE(tx.meta().has_value());
    EXPECT_EQ(tx.section(), 0);
    EXPECT_EQ(tx.type(), TransactionType::Regular);
    EXPECT_EQ(tx.timestamp(), 0U);
    EXPECT_TRUE(tx.prev_hashs().empty());
    EXPECT_EQ(tx.signature(), Transaction::Signature{});
    // A default transaction already has its hash filled in, over section 0 and type 1, without any
    // call to update_hash.
    EXPECT_EQ(tx.hash(), b3sum(empty_text("0", "1")));
    // Filled hash and section 0: not empty by either test.
    EXPECT_FALSE(tx.is_empty());
    EXPECT_FALSE(tx.is_empty_except_receiver());
}

// hash() returns the stored value and calculate_hash() works it out from the content. Both are
// compared, one with the external tool and one with the other.
TEST(Transaction, HashesTheContentText) {
    const Transaction tx = sample();
    EXPECT_EQ(tx.hash(), b3sum(kSampleText));
    EXPECT_EQ(tx.calculate_hash(), tx.hash());

    // The earlier hashes go in ascending order, whatever order they came in.
    Transaction other = sample();
    other.set_prev_hashs({kHashA, kHashB});
    // Without this the check below would prove nothing: other would still hold the hash that
    // sample() gave it.
    other.update_hash();
    EXPECT_EQ(other.hash(), tx.hash());

    // No meta is written "-"; a negative section starts with "-".
    Transaction plain;
    // The section setter refreshes the hash, so no update_hash is needed. The section is written
    // as "2:-2", which can't be mistaken for the bare "-" of a missing meta.
    plain.set_section(BigNumber("-2", NumeralBase::Decimal));
    EXPECT_EQ(plain.hash(), b3sum(empty_text("-2", "1")));
}

// Each pair would give the same text, or could be confused, if fields were joined without lengths.
// With amount and time, "64" + "1800000000123" and "641" + "800000000123" join to the same digits,
// but with lengths they start "2:64" and "3:641".
TEST(Transaction, DifferentContentsNeverShareAHash) {
    struct Pair {
        const char* name;
        void (*first)(Transaction&);
        void (*second)(Transaction&);
    };
    const Pair pairs[] = {
        {"amount and time joined the same",
         [](Transaction& t) {
             t.set_amount(BigNumberFloat("100", NumeralBase::Decimal)); // 0x64
             t.set_timestamp(1800000000123ULL);
         },
         [](Transaction& t) {
             t.set_amount(BigNumberFloat("1601", NumeralBase::Decimal)); // 0x641
             t.set_timestamp(800000000123ULL);
         }},
        {"section and type joined the same",
         [](Transaction& t) {
             t.set_type(TransactionType::Regular); // "11" + "1"
             t.set_section(BigNumber("11", NumeralBase::Hexadecimal));
         },
         [](Transaction& t) {
             // The type is written in decimal and the section in hex, so both transactions would
             // give "111" when joined.
             t.set_type(static_cast<TransactionType>(11)); // "1" + "11"
             t.set_section(BigNumber("1", NumeralBase::Hexadecimal));
         }},
        {"an empty meta and none", [](Transaction& t) { t.set_meta(""); }, [](Transaction&) {}},
        {"a meta holding an earlier hash and that hash",
         [](Transaction& t) { t.set_meta(kHashA); },
         [](Transaction& t) { t.set_prev_hashs({kHashA}); }},
        {"a meta that ends in a prefix of the next field and the shorter meta",
         [](Transaction& t) {
             // With lengths and the count, this one gives "2:x1" and "1:0", the other "1:x", "1:1"
             // and "1:1".
             t.set_meta("x1");
             t.set_prev_hashs({});
         },
         [](Transaction& t) {
             t.set_meta("x");
             t.set_prev_hashs({std::string("1")}); // "x" + "1" against "x1" + nothing
         }},
    };
    for (const Pair& pair : pairs) {
        Transaction a;
        Transaction b;
        pair.first(a);
        pair.second(b);
        // Most setters leave the hash alone, so without these calls two transactions could both
        // still carry the default hash.
        a.update_hash();
        b.update_hash();
        // Equality doesn't look at the hash. This check makes sure the contents really differ,
        // otherwise different hashes would not be expected.
        EXPECT_FALSE(a == b) << pair.name;
        EXPECT_NE(a.hash(), b.hash()) << pair.name;
    }
}

TEST(Transaction, OnlyTheSectionSetterRecomputesTheHash) {
    Transaction tx = sample();
    const std::string before = tx.hash();
    // From here the stored hash describes the old amount. calculate_hash() shows the difference
    // without storing anything; update_hash() is what stores it.
    tx.set_amount(BigNumberFloat(7));
    EXPECT_EQ(tx.hash(), before);
    EXPECT_NE(tx.calculate_hash(), before);
    tx.update_hash();
    EXPECT_EQ(tx.hash(), tx.calculate_hash());
    tx.set_section(BigNumber("32", NumeralBase::Decimal));
    EXPECT_EQ(tx.hash(), tx.calculate_hash());
}

// A received hash must reach the check against the content as it came: no
// copy on the way may mend it.
TEST(Transaction, CopiesAndMovesKeepTheCarriedHash) {
    Transaction stale = sample();
    // Setting the time after the section makes the hash stale, and that mismatch is what reveals a
    // copy or move that recomputes it.
    stale.set_timestamp(5);
    const Transaction copy(stale);
    EXPECT_EQ(copy.hash(), stale.hash());
    EXPECT_NE(copy.hash(), copy.calculate_hash());
    // Speaks for the content only, since equality ignores the hash; the hash is checked separately
    // above.
    EXPECT_EQ(copy, stale);
    Transaction assigned;
    assigned = stale;
    EXPECT_EQ(assigned.hash(), stale.hash());

    Transaction source = stale;
    const Transaction moved(std::move(source));
    EXPECT_EQ(moved.hash(), stale.hash());
    EXPECT_NE(moved.hash(), moved.calculate_hash());
    // A move leaves the source with an empty hash. This is a stated promise of the class, more
    // than the unspecified state a moved-from object usually has.
    EXPECT_EQ(source.hash(), ""); // NOLINT(bugprone-use-after-move)

    const auto actor = new_actor();
    Transaction signed_tx = sample();
    // sign() refuses an actor whose id is not the sender, so the sender has to be set first.
    signed_tx.set_sender(actor.id_);
    ASSERT_TRUE(signed_tx.sign(actor));
    Transaction target;
    target = std::move(signed_tx);
    EXPECT_EQ(target.sender(), actor.id_);
    EXPECT_NE(target.signature(), Transaction::Signature{});
    EXPECT_EQ(signed_tx.hash(), "");                          // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(signed_tx.signature(), Transaction::Signature{}); // NOLINT(bugprone-use-after-move)

    Transaction self = sample();
    const std::string hash = self.hash();
    Transaction& alias = self;
    // Moving empties the source, so an assignment that didn't notice that source and target are
    // the same object would wipe the hash here.
    self = std::move(alias);
    EXPECT_EQ(self.hash(), hash);
    EXPECT_EQ(self, sample());
}

TEST(Transaction, SignsTheHashTextAndVerifiesAgainstTheRecomputedHash) {
    const auto actor = new_actor();
    Transaction tx = sample();
    tx.set_sender(actor.id_);
    tx.set_timestamp(99); // stale hash until signing
    ASSERT_TRUE(tx.sign(actor));
    EXPECT_EQ(tx.hash(), tx.calculate_hash());

    // An Ed25519 detached signature of the 64 hex characters.
    unsigned char expected[crypto_sign_BYTES];
    // Ed25519 signing is deterministic: the same key and message give the same 64 bytes, which is
    // why the result can be compared exactly. The length output is optional, hence the null. The
    // message is the hex text of the hash, not the 32 bytes it stands for.
    ASSERT_EQ(crypto_sign_detached(expected, nullptr, reinterpret_cast<const unsigned char*>(tx.hash().data()),
                                   tx.hash().size(), actor.key_.secret_key_.data()),
              0);
    EXPECT_EQ(text_of(tx.signature()), std::string(reinterpret_cast<const char*>(expected), sizeof(expected)));
    EXPECT_TRUE(tx.verify(actor.public_actor()));

    // Any hashed field changed afterwards breaks the signature, even with the
    // stored hash left as it was.
    Transaction changed = tx;
    Transaction stale_hash = tx;
    // The stored hash still matches the signature here, so a verify that relied on it would
    // wrongly accept the new amount.
    stale_hash.set_amount(BigNumberFloat(1000));
    EXPECT_FALSE(stale_hash.verify(actor.public_actor()));
    changed.set_meta("other");
    EXPECT_FALSE(changed.verify(actor.public_actor()));

    // Another actor's key does not verify it.
    EXPECT_FALSE(tx.verify(new_actor().public_actor()));
}

TEST(Transaction, SigningByAnotherActorChangesNothing) {
    const auto actor = new_actor();
    Transaction tx = sample();
    tx.set_timestamp(42); // leaves the hash stale
    const std::string hash = tx.hash();
    // The sender is still the one from sample(), not this actor. The refusal must come before the
    // hash is renewed, so the stale hash has to survive.
    EXPECT_FALSE(tx.sign(actor));
    EXPECT_EQ(tx.hash(), hash);
    EXPECT_EQ(tx.signature(), Transaction::Signature{});
}

TEST(Transaction, UnsignedTransactionNeverVerifies) {
    const auto actor = new_actor();
    Transaction tx = sample();
    tx.set_sender(actor.id_);
    // Sender and hash are both right at this point, which leaves the all-zero signature as the
    // reason for the refusal.
    tx.update_hash();
    EXPECT_FALSE(tx.verify(actor.public_actor()));
}

// Packets are read into an existing transaction here, which keeps the hash
// it reads (a copy or move would recompute it).
TEST(Transaction, EmptinessTests) {
    const std::string zero_id = str8(std::string(40, '0'));
    const auto packet = [&](const std::string& receiver, const std::string& amount, const std::string& section) {
        // 0x9b opens an array of eleven. After the amount come time 0, a nil meta (c0), an empty
        // list of earlier hashes (90), an empty hash and a signature of zero bytes (c4 00).
        return bytes({0x9b}) + fixstr(section) + bytes({0x01}) + zero_id + receiver + zero_id + fixstr(amount) +
               bytes({0x00, 0xc0, 0x90}) + fixstr("") + bytes({0xc4, 0x00});
    };
    const auto probe = [](const Transaction& tx) { return std::make_pair(tx.is_empty(), tx.is_empty_except_receiver()); };
    const auto check = [&](const std::string& data, bool empty, bool except_receiver) {
        // The unpacked object refers to memory owned by the handle, so the handle has to stay
        // alive during the read.
        const msgpack::object_handle handle = msgpack::unpack(data.data(), data.size());
        Transaction tx;
        MessagePack::wire::read(handle.get(), tx);
        // An empty hash is part of being empty, as the default transaction with its filled hash
        // shows, so the reader must not fill it in.
        EXPECT_TRUE(tx.hash().empty());
        EXPECT_EQ(probe(tx), std::make_pair(empty, except_receiver));
    };
    check(packet(zero_id, "0", "-1"), true, true);
    // Only the receiver is filled, the one case where the two tests disagree. An amount above 0 or
    // a section other than -1 makes both false.
    check(packet(str8(kReceiver), "0", "-1"), false, true);
    check(packet(zero_id, "1", "-1"), false, false);
    check(packet(zero_id, "0", "0"), false, false);
    check(packet(zero_id, "-1", "-1"), true, true); // not above 0
}

TEST(Transaction, EqualityIgnoresHashAndSignature) {
    const auto actor = new_actor();
    Transaction a = sample();
    a.set_sender(actor.id_);
    // Brings a's hash up to date before copying. Otherwise signing would renew only b's hash, and
    // the set below would tell the two apart by hash instead of by signature.
    a.update_hash();
    Transaction b = a;
    ASSERT_TRUE(b.sign(actor));
    EXPECT_EQ(a, b);
    // Equal, yet two elements of a set: the signature orders them.
    const std::set<Transaction> set{a, b};
    EXPECT_EQ(set.size(), 2U);

    Transaction c = a;
    c.set_amount(BigNumberFloat(3));
    EXPECT_FALSE(a == c);
    Transaction d = a;
    d.set_meta("");
    EXPECT_FALSE(a == d);
    Transaction e = a;
    e.set_prev_hashs({kHashA});
    EXPECT_FALSE(a == e);
}

TEST(Transaction, OrderComparesSectionFirstThenTimestampThenHash) {
    Transaction low = sample();
    Transaction high = sample();
    high.set_section(BigNumber("32", NumeralBase::Decimal));
    // A later time than high's, so low can come first only if the section (31 against 32) is
    // compared before the time.
    low.set_timestamp(9999999999999ULL);
    low.update_hash();
    EXPECT_TRUE(low < high);
    EXPECT_FALSE(high < low);

    Transaction early = sample();
    Transaction late = sample();
    late.set_timestamp(early.timestamp() + 1);
    late.update_hash();
    EXPECT_TRUE(early < late);

    // Same section and timestamp: the hash text decides.
    Transaction x = sample();
    Transaction y = sample();
    y.set_meta("another");
    y.update_hash();
    // Which hash is smaller isn't known beforehand, so the test asks that the order agrees with
    // the hash texts. The next line asks that exactly one direction holds.
    EXPECT_EQ(x < y, x.hash() < y.hash());
    EXPECT_NE(x < y, y < x);

    // Identical in all ten: one element.
    const std::set<Transaction> same{sample(), sample()};
    EXPECT_EQ(same.size(), 1U);
}

TEST(Transaction, JsonFormIsByteExact) {
    const auto actor = new_actor();
    Transaction tx = sample();
    const std::string json = json_convert::to_json_string(tx);
    // Section and amount travel as hex text, type and time as numbers. The unsigned signature is
    // 64 zero bytes: 512 bits at six per character make 86 characters in base64url without
    // padding, each an 'A'.
    EXPECT_EQ(json, "{\"section\":\"1f\",\"type\":4,\"sender\":\"" + kSender + "\",\"receiver\":\"" + kReceiver +
                        "\",\"token\":\"" + kToken +
                        "\",\"amount\":\"c.5\",\"timestamp\":1700000000000,\"meta\":\"hello\",\"prev_hashs\":[\"" +
                        kHashA + "\",\"" + kHashB + "\"],\"hash\":\"" + b3sum(kSampleText) + "\",\"signature\":\"" +
                        std::string(86, 'A') + "\"}");

    tx.set_sender(actor.id_);
    ASSERT_TRUE(tx.sign(actor));
    const std::string signed_json = json_convert::to_json_string(tx);
    EXPECT_NE(signed_json.find("\"signature\":\"" + Utils::to_base64url(text_of(tx.signature())) + "\""),
              std::string::npos);

    Transaction no_meta;
    // A missing meta leaves the key out altogether instead of writing null.
    EXPECT_EQ(json_convert::to_json_string(no_meta).find("meta"), std::string::npos);
}

TEST(Transaction, JsonFormReadsBack) {
    const auto actor = new_actor();
    Transaction tx = sample();
    tx.set_sender(actor.id_);
    ASSERT_TRUE(tx.sign(actor));
    const auto read = json_convert::from_json_string<Transaction>(json_convert::to_json_string(tx));
    ASSERT_TRUE(read.has_value()) << read.error();
    EXPECT_EQ(*read, tx);
    // Checked on their own because the comparison above ignores hash and signature.
    EXPECT_EQ((*read).hash(), tx.hash());
    EXPECT_EQ((*read).signature(), tx.signature());
    EXPECT_TRUE(read->verify(actor.public_actor()));
}

TEST(Transaction, JsonReaderAcceptsTheLooseKinds) {
    const auto read = json_convert::from_json_string<Transaction>(
        "{\"type\":\"4\",\"timestamp\":true,\"meta\":null,\"signature\":\"-_8\",\"unknown\":1}");
    ASSERT_TRUE(read.has_value()) << read.error();
    EXPECT_EQ((*read).type(), TransactionType::Reward);
    EXPECT_EQ((*read).timestamp(), 1U);
    EXPECT_FALSE((*read).meta().has_value());
    Transaction::Signature expected{};
    // In base64url '-' is 62, '_' is 63 and '8' is 60, giving the bits 111110 111111 111100. The
    // first sixteen are fb ff and the last two are dropped. A short signature fills the front of
    // the array and leaves zeros behind it.
    expected[0] = 0xfb;
    expected[1] = 0xff;
    EXPECT_EQ((*read).signature(), expected);
    // The hash read stays, to be checked against the content.
    const auto bogus = json_convert::from_json_string<Transaction>("{\"hash\":\"bogus\"}");
    ASSERT_TRUE(bogus.has_value());
    EXPECT_EQ((*bogus).hash(), "bogus");
    EXPECT_NE((*bogus).calculate_hash(), "bogus");

    // A single base64 character carries only six bits, too few for a byte. Ids are padded to 40
    // characters before the hex check, so the message for "ABC" shows 37 zeros in front, while 41
    // characters are refused for their size.
    const std::pair<std::string, std::string> failing[] = {
        {"{\"signature\":\"Y\"}", "base 64 decode error"},
        {"{\"type\":\"x\"}", "invalid stoll argument"},
        {"{\"sender\":\"ABC\"}", "[ActorId] Not correct hex: " + std::string(37, '0') + "ABC"},
        {"{\"sender\":\"" + std::string(41, 'a') + "\"}", "[ActorId] Not correct size: 41 / '" + std::string(41, 'a') + "'"},
    };
    for (const auto& [json, error] : failing) {
        const auto result = json_convert::from_json_string<Transaction>(json);
        // Stops the test here, since an error may be read only from a result that failed.
        ASSERT_FALSE(result.has_value()) << json;
        EXPECT_EQ(result.error(), error);
    }
    // The loose reading has limits: a section must be text, a time given as text is refused
    // although true was accepted, and the earlier hashes must be an array.
    EXPECT_FALSE(json_convert::from_json_string<Transaction>("{\"section\":31}").has_value());
    EXPECT_FALSE(json_convert::from_json_string<Transaction>("{\"timestamp\":\"1\"}").has_value());
    EXPECT_FALSE(json_convert::from_json_string<Transaction>("{\"prev_hashs\":\"a\"}").has_value());
}

TEST(Transaction, PrintedFormIsByteExact) {
    const Transaction tx = sample();
    // A signature of all zeros is printed as the word empty. Earlier hashes are listed in
    // ascending order with spaces inside the brackets.
    EXPECT_EQ(fmt::format("{}", tx), "Transaction { section: 1f, type: TransactionType::Reward, sender: " + kSender +
                                         ", receiver: " + kReceiver + ", token: " + kToken +
                                         ", amount: c.5, timestamp: 1700000000000, meta: \"hello\", prev_hashs: [ \"" +
                                         kHashA + "\", \"" + kHashB + "\" ], hash: \"" + b3sum(kSampleText) +
                                         "\", signature: \"empty\" }");
    const Transaction plain;
    const std::string zero(40, '0');
    // Without a value, meta prints an unquoted null, and an empty list is "[]" with no inner
    // spaces.
    EXPECT_EQ(fmt::format("{}", plain), "Transaction { section: 0, type: TransactionType::Regular, sender: " + zero +
                                            ", receiver: " + zero + ", token: " + zero +
                                            ", amount: 0, timestamp: 0, meta: null, prev_hashs: [], hash: \"" +
                                            plain.hash() + "\", signature: \"empty\" }");
}

TEST(Transaction, TypeOutsideTheTableTravelsAsItsNumber) {
    Transaction tx = sample();
    tx.set_type(static_cast<TransactionType>(42));
    tx.update_hash();
    // A number without a name gives the prefix with nothing after it. Only the printed form loses
    // the value; JSON and MessagePack carry the 42 and reading accepts it.
    EXPECT_EQ(enum_to_string(tx.type()), "TransactionType::");
    EXPECT_NE(fmt::format("{}", tx).find("type: TransactionType::,"), std::string::npos);
    EXPECT_NE(json_convert::to_json_string(tx).find("\"type\":42"), std::string::npos);
    const auto read = MessagePack::deserialize<Transaction>(MessagePack::serialize(tx));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(static_cast<int>((*read).type()), 42);
    EXPECT_EQ(enum_to_string(TransactionType::Balance), "TransactionType::Balance");
}

TEST(Transaction, MsgpackFormIsAnArrayOfElevenElements) {
    const auto actor = new_actor();
    Transaction tx = sample();
    // The time needs more than 32 bits, so it is cf and eight bytes, high byte first:
    // 0x018bcfe56800 is 1700000000000. The signature is binary, c4 and the length 0x40, then 64
    // zero bytes.
    const std::string expected = bytes({0x9b}) + fixstr("1f") + bytes({0x04}) + str8(kSender) + str8(kReceiver) +
                                 str8(kToken) + fixstr("c.5") +
                                 bytes({0xcf, 0x00, 0x00, 0x01, 0x8b, 0xcf, 0xe5, 0x68, 0x00}) + fixstr("hello") +
                                 bytes({0x92}) + str8(kHashA) + str8(kHashB) + str8(b3sum(kSampleText)) +
                                 bytes({0xc4, 0x40}) + std::string(64, '\0');
    EXPECT_EQ(MessagePack::serialize(tx), expected);

    Transaction no_meta;
    const std::string packed = MessagePack::serialize(no_meta);
    // Array marker 1, section "0" 2, type 1, three ids of 2 + 40 bytes, amount "0" 2 and time 1:
    // the meta stands at index 133.
    const auto nil_at = 1 + 2 + 1 + 3 * 42 + 2 + 1;
    // char may be signed, in which case 0xc0 would read as a negative number and never match.
    EXPECT_EQ(static_cast<unsigned char>(packed[nil_at]), 0xc0);

    tx.set_sender(actor.id_);
    ASSERT_TRUE(tx.sign(actor));
    const auto read = MessagePack::deserialize<Transaction>(MessagePack::serialize(tx));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, tx);
    EXPECT_EQ((*read).signature(), tx.signature());
    EXPECT_TRUE(read->verify(actor.public_actor()));
}

TEST(Transaction, MsgpackReaderRules) {
    // The three pieces hold the first ten elements: section and type, three ids, then amount,
    // time, nil meta, no earlier hashes and the hash "h". Each case adds its own signature.
    const std::string head = fixstr("1f") + bytes({0x01});
    const std::string ids = str8(kSender) + str8(kReceiver) + str8(kToken);
    const std::string tail = fixstr("1") + bytes({0x05, 0xc0, 0x90}) + fixstr("h");
    const auto decode = [](const std::string& data) { return MessagePack::deserialize<Transaction>(data); };

    // Ten elements are refused, twelve read from the first eleven.
    EXPECT_FALSE(decode(bytes({0x9a}) + head + ids + tail).has_value());
    // 0x9c announces twelve elements: the ten, a signature of the single byte 07, and a surplus
    // true (c3) that is passed over. The rest of the signature stays zero.
    const auto twelve = decode(bytes({0x9c}) + head + ids + tail + bytes({0xc4, 0x01, 0x07, 0xc3}));
    ASSERT_TRUE(twelve.has_value());
    EXPECT_EQ((*twelve).signature()[0], 0x07);
    EXPECT_EQ((*twelve).signature()[1], 0x00);
    EXPECT_EQ((*twelve).timestamp(), 5U);

    // Numbers, ids and texts as bin; a signature as str.
    const auto bin = [](const std::string& text) { return bytes({0xc4, static_cast<int>(text.size())}) + text; };
    // The signature given as text is taken as raw bytes, not as base64, so its third byte is
    // simply the 'g' of "sig".
    const auto as_bin = decode(bytes({0x9b}) + bin("1f") + bytes({0x01}) + bin(kSender) + bin(kReceiver) +
                               bin(kToken) + bin("c.5") + bytes({0x05}) + bin("m") + bytes({0x91}) + bin("p") +
                               bin("h") + fixstr("sig"));
    ASSERT_TRUE(as_bin.has_value());
    EXPECT_EQ((*as_bin).section(), 31);
    EXPECT_EQ((*as_bin).amount(), BigNumberFloat("12.5", NumeralBase::Decimal));
    EXPECT_EQ((*as_bin).sender(), ActorId(kSender));
    EXPECT_EQ((*as_bin).meta(), std::optional<std::string>("m"));
    EXPECT_EQ((*as_bin).prev_hashs(), std::set<std::string>{"p"});
    EXPECT_EQ((*as_bin).signature()[2], 'g');

    // A short id is padded with '0'.
    const auto padded = decode(bytes({0x9b}) + head + fixstr("abc") + str8(kReceiver) + str8(kToken) + tail +
                               bytes({0xc4, 0x00}));
    ASSERT_TRUE(padded.has_value());
    EXPECT_EQ((*padded).sender().text(), std::string(37, '0') + "abc");

    const std::string no_sig = bytes({0xc4, 0x00});
    // The base case decodes; each failing case below changes one thing.
    ASSERT_TRUE(decode(bytes({0x9b}) + head + ids + tail + no_sig).has_value());
    // In the first case ce 80000000 is 2147483648, one more than a 32-bit signed integer holds.
    // The third has an id of 41 characters and the sixth an integer among the earlier hashes. The
    // last announces eleven elements and brings ten.
    const std::string failing[] = {
        bytes({0x9b}) + fixstr("1f") + bytes({0xce, 0x80, 0x00, 0x00, 0x00}) + ids + tail + no_sig, // type > int32
        bytes({0x9b}) + head + fixstr("ABC") + str8(kReceiver) + str8(kToken) + tail + no_sig,     // upper case id
        bytes({0x9b}) + head + str8(std::string(41, 'a')) + str8(kReceiver) + str8(kToken) + tail + no_sig,
        bytes({0x9b}) + head + ids + fixstr("1") + bytes({0xff, 0xc0, 0x90}) + fixstr("h") + no_sig, // negative time
        bytes({0x9b}) + head + ids + fixstr("1") + bytes({0x05, 0x01, 0x90}) + fixstr("h") + no_sig, // int meta
        bytes({0x9b}) + head + ids + fixstr("1") + bytes({0x05, 0xc0, 0x91, 0x01}) + fixstr("h") + no_sig,
        bytes({0x9b}) + head + ids + tail + bytes({0xc4, 0x41}) + std::string(65, 'x'), // 65-byte signature
        bytes({0x9b}) + bytes({0x1f, 0x01}) + ids + tail + no_sig,             // section as integer
        bytes({0x9b}) + head + ids + tail,                                             // truncated
    };
    for (const std::string& data : failing) {
        const auto result = decode(data);
        ASSERT_FALSE(result.has_value()) << data.size();
        EXPECT_EQ(result.error(), MessagePack::DeserializeError::UnpackError);
    }
}

TEST(Transaction, SetsTravelInSetOrder) {
    std::set<Transaction> set;
    for (int i = 0; i < 3; ++i) {
        Transaction tx = sample();
        // Times are inserted as 30, 29, 28, so the ascending result can only come from the set's
        // order.
        tx.set_timestamp(static_cast<std::uint64_t>(30 - i));
        tx.update_hash();
        set.insert(tx);
    }
    const std::string packed = MessagePack::serialize(set);
    // 0x93 is an array of three: a set travels as a plain array of its elements.
    EXPECT_EQ(static_cast<unsigned char>(packed[0]), 0x93);
    const auto read = MessagePack::deserialize<std::set<Transaction>>(packed);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, set);
    std::vector<std::uint64_t> times;
    for (const Transaction& tx : *read) times.push_back(tx.timestamp());
    EXPECT_EQ(times, (std::vector<std::uint64_t>{28, 29, 30}));

    const boost::json::value json = json_convert::detail::write_value(set);
    ASSERT_TRUE(json.is_array());
    EXPECT_EQ(json.as_array().size(), 3U);
    // as_uint64 asks for a value stored as unsigned, so this also fixes the number kind that the
    // writer uses for the time.
    EXPECT_EQ(json.as_array()[0].as_object().at("timestamp").as_uint64(), 28U);
}

TEST(Transaction, SetReadFromStaleHashesKeepsAndIsOrderedByTheCarriedHashes) {
    Transaction a = sample();
    Transaction b = sample();
    b.set_meta("other");
    b.update_hash();
    // From here a has the smaller true hash. It is then given the f's and b the zeros, so the
    // carried order is the reverse of the true one.
    if (b.hash() < a.hash()) std::swap(a, b);
    // Same section and timestamp: the hash orders them. The packet carries
    // hashes that order them the other way round; they stay as carried, so
    // that the check against the content can refuse them.
    std::string packed_a = MessagePack::serialize(a);
    std::string packed_b = MessagePack::serialize(b);
    // Same length in and out, so the length byte in front of the hash text stays right.
    packed_a.replace(packed_a.find(a.hash()), 64, std::string(64, 'f'));
    packed_b.replace(packed_b.find(b.hash()), 64, std::string(64, '0'));
    const auto read = MessagePack::deserialize<std::set<Transaction>>(bytes({0x92}) + packed_a + packed_b);
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ((*read).size(), 2U);
    EXPECT_EQ((*read).begin()->hash(), std::string(64, '0'));
    EXPECT_EQ(*(*read).begin(), b);
    EXPECT_EQ((*read).begin()->calculate_hash(), b.hash());
    EXPECT_EQ(std::next((*read).begin())->hash(), std::string(64, 'f'));
    EXPECT_EQ(*std::next((*read).begin()), a);
    // Lookup uses the ordering, which compares hashes. The elements carry the replaced ones, so
    // neither a nor b is found, although both compare equal to an element by content.
    EXPECT_EQ((*read).count(a), 0U);
    EXPECT_EQ((*read).count(b), 0U);
}
