#pragma once

// The size of a file before the file operations of encryption_tools.h
// sealed it, read back from the sealed copy's size.

#include <cstddef>
#include <cstdint>

namespace Cryptography {

// The size of the file whose encryption in pieces of `chunk_size` (each
// with its nonce and tag) is `sealed_size` bytes long; 0 for a size no
// encryption gives.
std::uint64_t plain_file_size(std::uint64_t sealed_size, std::size_t chunk_size);

} // namespace Cryptography
