/*
 * Turns 16 to 32 bytes of entropy into a phrase of 12 to 24 words and back. to_words appends a
 * SHA-256 checksum byte to the entropy and reads the result in 11-bit groups, each an index into
 * the word list. to_entropy writes the indexes back to the same bit positions and then compares
 * the checksum.
 */
#include "encryption/bip39.h"

#include <algorithm>
#include <array>

#include <sodium.h>

#include "encryption/encryption_tools.h"

namespace Cryptography::Bip39 {

namespace detail {
// Defined in the source file generated from the word list at build time.
extern const std::array<std::string_view, kWordCount> english_words;
} // namespace detail

namespace {

constexpr std::size_t kBitsPerWord = 11;
constexpr std::size_t kMaxEntropy = 32;
constexpr std::size_t kMaxWords = 24;

// Entropy comes in 32-bit steps: each adds one checksum bit, and the 33 bits make exactly three
// words.
bool is_valid_entropy_size(std::size_t size) { return size >= 16 && size <= kMaxEntropy && size % 4 == 0; }

bool is_valid_word_count(std::size_t count) { return count >= 12 && count <= kMaxWords && count % 3 == 0; }

// Entropy followed by its checksum byte; the words read 11-bit groups of it.
using BitBuffer = std::array<std::uint8_t, kMaxEntropy + 1>;

// Bits count from the most significant bit of byte 0. With first_bit 11 the value takes the low
// five bits of byte 1, then the top six of byte 2.
unsigned read_bits(const BitBuffer& buffer, std::size_t first_bit) {
    unsigned value = 0;
    for (std::size_t i = 0; i < kBitsPerWord; ++i) {
        const std::size_t bit = first_bit + i;
        value = (value << 1) | ((buffer[bit / 8] >> (7 - bit % 8)) & 1u);
    }
    return value;
}

// The inverse of read_bits. It sets bits but clears none, so the buffer must start zeroed.
void write_bits(BitBuffer& buffer, std::size_t first_bit, unsigned value) {
    for (std::size_t i = 0; i < kBitsPerWord; ++i) {
        const std::size_t bit = first_bit + i;
        if ((value >> (kBitsPerWord - 1 - i)) & 1u) buffer[bit / 8] |= static_cast<std::uint8_t>(0x80u >> (bit % 8));
    }
}

std::uint8_t checksum_byte(const std::uint8_t* entropy, std::size_t size) {
    std::array<std::uint8_t, crypto_hash_sha256_BYTES> digest{};
    crypto_hash_sha256(digest.data(), entropy, size);
    const std::uint8_t first = digest[0];
    wipe(digest);
    return first;
}

int word_index(std::string_view word) {
    const auto& words = detail::english_words;
    // The binary search needs the list in ascending byte order; on a miss it lands on the next
    // greater word.
    const auto found = std::lower_bound(words.begin(), words.end(), word);
    if (found == words.end() || *found != word) return -1;
    return static_cast<int>(found - words.begin());
}

} // namespace

std::span<const std::string_view, kWordCount> english_words() { return detail::english_words; }

std::vector<std::string> to_words(std::span<const std::uint8_t> entropy) {
    if (!is_valid_entropy_size(entropy.size())) return {};
    BitBuffer buffer{};
    std::copy(entropy.begin(), entropy.end(), buffer.begin());
    // One checksum bit per 32 bits of entropy: at most 8, so one byte holds them.
    buffer[entropy.size()] = checksum_byte(entropy.data(), entropy.size());

    // For 16 bytes this is (128 + 4) / 11 = 12 words, for 32 bytes (256 + 8) / 11 = 24.
    const std::size_t word_count = (entropy.size() * 8 + entropy.size() / 4) / kBitsPerWord;
    std::vector<std::string> words;
    words.reserve(word_count);
    for (std::size_t i = 0; i < word_count; ++i)
        words.emplace_back(detail::english_words[read_bits(buffer, i * kBitsPerWord)]);
    wipe(buffer);
    return words;
}

std::optional<std::vector<std::uint8_t>> to_entropy(std::string_view phrase) {
    std::array<std::string_view, kMaxWords> words;
    std::size_t count = 0;
    std::size_t start = 0;
    // A doubled, leading or trailing space yields an empty word, which the lookup rejects. The
    // limit is tested before a word is stored, so a 25th word fails instead of overrunning the
    // array.
    while (true) {
        if (count == kMaxWords) return std::nullopt;
        const std::size_t end = phrase.find(' ', start);
        words[count++] = phrase.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    if (!is_valid_word_count(count)) return std::nullopt;

    BitBuffer buffer{};
    for (std::size_t i = 0; i < count; ++i) {
        const int index = word_index(words[i]);
        if (index < 0) {
            wipe(buffer);
            return std::nullopt;
        }
        write_bits(buffer, i * kBitsPerWord, static_cast<unsigned>(index));
    }

    // Twelve words carry 132 bits: 132 / 33 = 4 checksum bits, 16 bytes of entropy and mask 0xF0.
    // The mask drops digest bits that the phrase does not carry.
    const std::size_t checksum_bits = count * kBitsPerWord / 33;
    const std::size_t entropy_size = checksum_bits * 4;
    const std::uint8_t mask = static_cast<std::uint8_t>(0xFFu << (8 - checksum_bits));
    const bool checksum_ok =
        (checksum_byte(buffer.data(), entropy_size) & mask) == (buffer[entropy_size] & mask);
    std::optional<std::vector<std::uint8_t>> result;
    if (checksum_ok) result.emplace(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(entropy_size));
    wipe(buffer);
    return result;
}

} // namespace Cryptography::Bip39
