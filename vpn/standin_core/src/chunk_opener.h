#pragma once

// The receiving half of a hop's byte stream (see chunk_sealer.h).

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include <sodium.h>

#include "chunk_sealer.h"
#include "core_config.h"

namespace tarvel::standin {

class ChunkOpener {
public:
    ChunkOpener() = default;
    ~ChunkOpener();
    ChunkOpener(const ChunkOpener&) = delete;
    ChunkOpener& operator=(const ChunkOpener&) = delete;

    // False for a header the key cannot start from.
    bool start(const Key& key, std::span<const std::uint8_t, kChunkHeaderSize> header);
    // The size of the sealed chunk a frame's 2-byte prefix announces, or 0
    // when no chunk of that size can be sealed.
    static std::size_t sealedSize(std::span<const std::uint8_t, 2> prefix);
    // Opens one sealed chunk into `chunk`; false when it does not
    // authenticate or comes after the final one.
    bool open(std::span<const std::uint8_t> sealed, std::vector<std::uint8_t>& chunk, bool& final);
    bool ended() const { return m_ended; }

private:
    crypto_secretstream_xchacha20poly1305_state m_state{};
    bool m_started = false;
    bool m_ended = false;
};

} // namespace tarvel::standin
