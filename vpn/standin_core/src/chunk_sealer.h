#pragma once

// The sending half of a hop's byte stream: libsodium's secretstream
// (XChaCha20-Poly1305), one frame per chunk: the sealed chunk's length
// (2 bytes, big-endian), then the sealed chunk. The last chunk carries the
// final tag, so a stream cut short is told from one that ended.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include <sodium.h>

#include "core_config.h"

namespace tarvel::standin {

inline constexpr std::size_t kChunkHeaderSize = crypto_secretstream_xchacha20poly1305_HEADERBYTES;
inline constexpr std::size_t kChunkSealBytes = crypto_secretstream_xchacha20poly1305_ABYTES;
inline constexpr std::size_t kMaxChunk = 32 * 1024;
inline constexpr std::size_t kMaxFrame = 2 + kMaxChunk + kChunkSealBytes;

class ChunkSealer {
public:
    ChunkSealer() = default;
    ~ChunkSealer();
    ChunkSealer(const ChunkSealer&) = delete;
    ChunkSealer& operator=(const ChunkSealer&) = delete;

    // Starts the stream under `key`; the header its opener starts from.
    std::array<std::uint8_t, kChunkHeaderSize> start(const Key& key);
    // Appends the frame of one chunk of at most kMaxChunk bytes.
    void seal(std::span<const std::uint8_t> chunk, bool final, std::vector<std::uint8_t>& out);

private:
    crypto_secretstream_xchacha20poly1305_state m_state{};
};

} // namespace tarvel::standin
