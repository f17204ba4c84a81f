#pragma once

// BIP39 mnemonics over the English word list (embedded at build time from
// python3-mnemonic's list). Entropy of 16 to 32 bytes in steps of 4 maps to
// 12 to 24 words; the last word carries the SHA-256 checksum bits.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Cryptography::Bip39 {

inline constexpr std::size_t kWordCount = 2048;

// The 2048 words in list order (which is also sorted order).
std::span<const std::string_view, kWordCount> english_words();

// The words of the mnemonic of `entropy`; empty when its size is not one of
// 16, 20, 24, 28 or 32 bytes.
std::vector<std::string> to_words(std::span<const std::uint8_t> entropy);

// The entropy of a phrase of words separated by single spaces; empty when a
// word is unknown, the word count is not 12, 15, 18, 21 or 24, or the
// checksum does not match.
std::optional<std::vector<std::uint8_t>> to_entropy(std::string_view phrase);

} // namespace Cryptography::Bip39
