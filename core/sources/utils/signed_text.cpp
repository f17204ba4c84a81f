/*
 * Joins fields into one text and hashes it. Length prefixes keep field borders distinct: "ab","c"
 * gives 2:ab1:c and "a","bc" gives 1:a2:bc.
 */
#include "utils/signed_text.h"

#include "utils/hash.h"

namespace Utils {

SignedText::SignedText(std::string_view kind) {
    m_text.reserve(256);
    add(kind);
}

SignedText& SignedText::add(std::string_view field) {
    m_text += std::to_string(field.size());
    m_text += ':';
    m_text += field;
    return *this;
}

SignedText& SignedText::add(std::uint64_t number) { return add(std::string_view(std::to_string(number))); }

SignedText& SignedText::add_optional(const std::optional<std::string>& field) {
    if (field) return add(std::string_view(*field));
    // An absent field differs from an empty one, which is written as "0:".
    m_text += '-';
    return *this;
}

std::string SignedText::hash() const { return calculate_hash(m_text); }

} // namespace Utils
