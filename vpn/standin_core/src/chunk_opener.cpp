#include "chunk_opener.h"

namespace tarvel::standin {

ChunkOpener::~ChunkOpener() { ::sodium_memzero(&m_state, sizeof m_state); }

bool ChunkOpener::start(const Key& key, std::span<const std::uint8_t, kChunkHeaderSize> header) {
    m_started = ::crypto_secretstream_xchacha20poly1305_init_pull(&m_state, header.data(), key.data()) == 0;
    m_ended = false;
    return m_started;
}

std::size_t ChunkOpener::sealedSize(std::span<const std::uint8_t, 2> prefix) {
    const std::size_t size = (std::size_t{prefix[0]} << 8) | prefix[1];
    return size < kChunkSealBytes || size > kMaxChunk + kChunkSealBytes ? 0 : size;
}

bool ChunkOpener::open(std::span<const std::uint8_t> sealed, std::vector<std::uint8_t>& chunk, bool& final) {
    if (!m_started || m_ended || sealed.size() < kChunkSealBytes || sealed.size() > kMaxChunk + kChunkSealBytes)
        return false;
    chunk.resize(sealed.size() - kChunkSealBytes);
    unsigned long long opened = 0;
    unsigned char tag = 0;
    if (::crypto_secretstream_xchacha20poly1305_pull(&m_state, chunk.data(), &opened, &tag, sealed.data(),
                                                     sealed.size(), nullptr, 0) != 0 ||
        (tag != crypto_secretstream_xchacha20poly1305_TAG_MESSAGE &&
         tag != crypto_secretstream_xchacha20poly1305_TAG_FINAL)) {
        // One bad chunk ends the stream: nothing after it is trusted.
        m_ended = true;
        chunk.clear();
        return false;
    }
    chunk.resize(static_cast<std::size_t>(opened));
    final = tag == crypto_secretstream_xchacha20poly1305_TAG_FINAL;
    m_ended = final;
    return true;
}

} // namespace tarvel::standin
