#pragma once

// The text a signature or a checked hash covers, built field by field. Each
// field goes in as its length, a colon and its bytes, so that no field can
// end early or run into the next: moving characters from one field to
// another, or changing any field, always changes the text. The first field
// names the kind of record, so that a signature made for one kind never
// verifies as another kind signed by the same key.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Utils {

class SignedText {
public:
    explicit SignedText(std::string_view kind);

    SignedText& add(std::string_view field);
    SignedText& add(std::uint64_t number);
    // An absent field differs from an empty one: '-' never starts a length.
    SignedText& add_optional(const std::optional<std::string>& field);

    const std::string& text() const { return m_text; }
    // BLAKE3 of the text as 64 lower-case hex digits.
    std::string hash() const;

private:
    std::string m_text;
};

} // namespace Utils
