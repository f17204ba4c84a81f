# Run with cmake -P: turns a BIP39 word list (one word a line) into a C++
# source that defines Cryptography::Bip39::detail::english_words.
#   -DINPUT=<english.txt> -DOUTPUT=<generated .cpp>
if(NOT EXISTS "${INPUT}")
  message(FATAL_ERROR "BIP39 word list not found: ${INPUT}")
endif()
file(STRINGS "${INPUT}" _words)
list(LENGTH _words _count)
if(NOT _count EQUAL 2048)
  message(FATAL_ERROR "BIP39 word list ${INPUT} has ${_count} words, expected 2048")
endif()

set(_body "")
set(_previous "")
foreach(_word IN LISTS _words)
  if(NOT _word MATCHES "^[a-z]+$")
    message(FATAL_ERROR "BIP39 word list ${INPUT}: unexpected entry '${_word}'")
  endif()
  # Look-ups use binary search, so the list must be sorted.
  if(NOT _previous STREQUAL "" AND NOT _previous STRLESS _word)
    message(FATAL_ERROR "BIP39 word list ${INPUT} is not sorted at '${_word}'")
  endif()
  set(_previous "${_word}")
  string(APPEND _body "    \"${_word}\",\n")
endforeach()

file(WRITE "${OUTPUT}.tmp"
"// Generated from ${INPUT} at build time; do not edit.
#include <array>
#include <string_view>

namespace Cryptography::Bip39::detail {
extern const std::array<std::string_view, 2048> english_words;
const std::array<std::string_view, 2048> english_words = {
${_body}};
} // namespace Cryptography::Bip39::detail
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
