#include "chunk_sealer.h"

namespace tarvel::standin {

ChunkSealer::~ChunkSealer() { ::sodium_memzero(&m_state, sizeof m_state); }

std::array<std::uint8_t, kChunkHeaderSize> ChunkSealer::start(const Key& key) {
    std::array<std::uint8_t, kChunkHeaderSize> header{};
    ::crypto_secretstream_xchacha20poly1305_init_push(&m_state, header.data(), key.data());
    return header;
}

void ChunkSealer::seal(std::span<const std::uint8_t> chunk, bool final, std::vector<std::uint8_t>& out) {
    const std::size_t sealedSize = chunk.size() + kChunkSealBytes;
    const std::size_t at = out.size();
    out.resize(at + 2 + sealedSize);
    out[at] = static_cast<std::uint8_t>(sealedSize >> 8);
    out[at + 1] = static_cast<std::uint8_t>(sealedSize & 0xff);
    ::crypto_secretstream_xchacha20poly1305_push(
        &m_state, out.data() + at + 2, nullptr, chunk.data(), chunk.size(), nullptr, 0,
        final ? crypto_secretstream_xchacha20poly1305_TAG_FINAL : crypto_secretstream_xchacha20poly1305_TAG_MESSAGE);
}

} // namespace tarvel::standin
