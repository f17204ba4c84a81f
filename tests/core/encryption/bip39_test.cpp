// BIP39 phrases checked against python3-mnemonic, the reference
// implementation, run as a separate process.

#include "encryption/bip39.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "encryption/encryption_tools.h"
#include "support/temp_dir.h"
#include "test_helpers.h"

using namespace Cryptography;
using crypto_test::hex_of;
using crypto_test::random_array;
using crypto_test::random_bytes;
using crypto_test::run_command;
using test_support::TempDir;

namespace {

// Word list installed with the Python package, one word per line.
constexpr const char* kWordListPath = "/usr/lib/python3/dist-packages/mnemonic/wordlist/english.txt";

// A final newline adds no extra entry, so "a\nb\n" gives two lines, while an empty line in between
// is kept as an empty string.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Runs a python3-mnemonic script that reads one input per line from the file
// named by sys.argv[1] and prints one answer per line.
std::vector<std::string> python_oracle(const std::string& script, const std::vector<std::string>& inputs) {
    TempDir dir;
    const auto input_file = dir / "inputs.txt";
    const auto script_file = dir / "oracle.py";
    {
        // The inner scope closes both streams, which flushes them, before Python opens the files.
        std::ofstream in(input_file);
        for (const auto& input : inputs) in << input << '\n';
        std::ofstream py(script_file);
        // The script text is an expression over `m` and `line`. Splitting on the newline alone
        // keeps leading and trailing spaces, which the validity test depends on, and [:-1] drops
        // the empty piece after the last newline.
        py << "import sys\nfrom mnemonic import Mnemonic\nm = Mnemonic('english')\n"
           << "for line in open(sys.argv[1]).read().split('\\n')[:-1]:\n"
           << "    print(" << script << ")\n";
    }
    return lines_of(run_command(std::string(MIRELK_TEST_PYTHON) + " " + script_file.string() + " " +
                                input_file.string()));
}

// The space goes in front of each word but the first, so {"a", "b"} gives "a b" with nothing
// trailing.
std::string join(const std::vector<std::string>& words) {
    std::string phrase;
    for (const auto& word : words) {
        if (!phrase.empty()) phrase += ' ';
        phrase += word;
    }
    return phrase;
}

} // namespace

TEST(Bip39, EmbeddedWordListIsPythonMnemonicsList) {
    std::ifstream file(kWordListPath);
    std::vector<std::string> expected;
    for (std::string word; std::getline(file, word);) expected.push_back(word);
    // An absent file yields no words, so the test stops here before expected[i] is indexed.
    ASSERT_EQ(expected.size(), 2048u);
    const auto words = Bip39::english_words();
    for (std::size_t i = 0; i < words.size(); ++i) ASSERT_EQ(words[i], expected[i]) << i;
    EXPECT_EQ(words.front(), "abandon");
    EXPECT_EQ(words.back(), "zoo");
}

TEST(Bip39, SeedPhrasesMatchTheReference) {
    // Ends up with 25 seeds: one value-initialised, one of 0xff bytes and 23 random ones.
    std::vector<Seed> seeds = {Seed{}, random_array<32>(), random_array<32>(), random_array<32>()};
    Seed ones;
    ones.fill(0xff);
    seeds.push_back(ones);
    for (int i = 0; i < 20; ++i) seeds.push_back(random_array<32>());

    std::vector<std::string> inputs;
    for (const auto& seed : seeds) inputs.push_back(hex_of(seed));
    const auto expected = python_oracle("m.to_mnemonic(bytes.fromhex(line))", inputs);
    // A failed Python run prints fewer lines, and the loop below indexes both lists together.
    ASSERT_EQ(expected.size(), seeds.size());

    for (std::size_t i = 0; i < seeds.size(); ++i) {
        const auto words = seed_to_phrase(seeds[i]);
        // 256 bits of entropy and 8 of checksum make 264 bits, and a word out of 2048 carries 11
        // of them: 264 / 11 = 24.
        EXPECT_EQ(words.size(), 24u);
        EXPECT_EQ(join(words), expected[i]) << inputs[i];
        // Reads the reference's phrase and not our own, so that matching mistakes in both
        // directions cannot cancel out.
        const auto back = phrase_to_seed(expected[i]);
        ASSERT_TRUE(back.has_value()) << expected[i];
        EXPECT_EQ(*back, seeds[i]);
    }
    // The last word differs because its 11 bits are the final 3 bits of entropy followed by the 8
    // checksum bits.
    EXPECT_EQ(join(seed_to_phrase(Seed{})),
              "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon "
              "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon art");
}

TEST(Bip39, ShorterPhrasesFillTheStartOfTheSeed) {
    std::vector<std::vector<std::uint8_t>> entropies;
    // Every 4 bytes add 32 bits of entropy and 1 of checksum, which is 3 words, so these sizes
    // give 12, 15, 18, 21 and 24 words.
    for (const std::size_t size : {16u, 20u, 24u, 28u, 32u})
        for (int i = 0; i < 3; ++i) entropies.push_back(random_bytes(size));
    std::vector<std::string> inputs;
    for (const auto& entropy : entropies) inputs.push_back(hex_of(entropy));
    const auto phrases = python_oracle("m.to_mnemonic(bytes.fromhex(line))", inputs);
    ASSERT_EQ(phrases.size(), entropies.size());

    for (std::size_t i = 0; i < entropies.size(); ++i) {
        EXPECT_EQ(join(Bip39::to_words(entropies[i])), phrases[i]);
        const auto seed = phrase_to_seed(phrases[i]);
        ASSERT_TRUE(seed.has_value()) << phrases[i];
        // Starts zero-filled, so the bytes after a short entropy compare as zeros.
        Seed expected{};
        std::copy(entropies[i].begin(), entropies[i].end(), expected.begin());
        EXPECT_EQ(*seed, expected) << phrases[i];
    }
    // 12 words: 16 bytes of entropy, then 16 zero bytes.
    const auto seed = phrase_to_seed("legal winner thank year wave sausage worth useful legal winner thank yellow");
    ASSERT_TRUE(seed.has_value());
    EXPECT_EQ(hex_of(*seed), "7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f00000000000000000000000000000000");
}

TEST(Bip39, ValidityAgreesWithTheReference) {
    const std::string valid = join(seed_to_phrase(random_array<32>()));
    std::vector<std::string> words = seed_to_phrase(random_array<32>());
    // Positions matter: entries 0 and 6 are checked by index at the end, so new phrases belong at
    // the back. The 12-word cut has a 4-bit checksum and passes by chance about once in 16 runs,
    // which is why the verdict is taken from the reference and not written down here.
    std::vector<std::string> phrases = {
        valid,
        valid + " ",                                   // trailing separator: an empty 25th word
        " " + valid,
        valid.substr(0, valid.rfind(' ')),             // 23 words
        valid + " abandon",                            // 25 words
        join(std::vector<std::string>(words.begin(), words.begin() + 12)), // checksum of other entropy
        "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about",
        "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon",
        "Abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about",
        "abandon  abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about",
        "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abou",
        "zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo wrong",
        "zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo",
        "letter advice cage absurd amount doctor acoustic avoid letter advice cage above",
        "notaword abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about",
        "abandon",
    };
    // Swapping the last word for its neighbour in the list breaks the checksum
    // of a 24-word phrase in all but 1 of 256 cases.
    std::vector<std::string> swapped = seed_to_phrase(random_array<32>());
    const auto list = Bip39::english_words();
    const auto at = std::find(list.begin(), list.end(), swapped.back()) - list.begin();
    // The modulo wraps the last word, index 2047, round to index 0.
    swapped.back() = std::string(list[static_cast<std::size_t>((at + 1) % 2048)]);
    phrases.push_back(join(swapped));

    const auto expected = python_oracle("m.check(line)", phrases);
    ASSERT_EQ(expected.size(), phrases.size());
    for (std::size_t i = 0; i < phrases.size(); ++i) {
        const auto seed = phrase_to_seed(phrases[i]);
        // Python prints its booleans as True and False, so our verdict is turned into the same
        // words.
        EXPECT_EQ(seed.has_value() ? "True" : "False", expected[i]) << "'" << phrases[i] << "'";
        if (!seed) {
            EXPECT_EQ(seed.error(), CryptoError::InvalidKey);
        }
    }
    // Two fixed verdicts, since agreement alone would also hold if both sides refused every
    // phrase.
    EXPECT_EQ(expected[0], "True");
    EXPECT_EQ(expected[6], "True");
}

TEST(Bip39, EmptyPhraseAndBadEntropySizes) {
    // No text at all and a lone separator are told apart: the first is EmptyData, the second
    // counts as a phrase that is not valid.
    EXPECT_EQ(phrase_to_seed("").error(), CryptoError::EmptyData);
    EXPECT_EQ(phrase_to_seed(" ").error(), CryptoError::InvalidKey);
    // Sizes next to the accepted 16 and 32 bytes, along with none and 64. A bad size is answered
    // by an empty word list, not by an error value.
    for (const std::size_t size : {0u, 1u, 15u, 17u, 31u, 33u, 64u}) EXPECT_TRUE(Bip39::to_words(random_bytes(size)).empty()) << size;
    // Very long input, once as a single word and once as nothing but separators, must end in an
    // ordinary refusal.
    EXPECT_FALSE(Bip39::to_entropy(std::string(100000, 'a')).has_value());
    EXPECT_FALSE(Bip39::to_entropy(std::string(1000, ' ')).has_value());
}
