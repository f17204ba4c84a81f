/*
 * Maintains a hash of a collection that can be updated one element at a time. Each element is
 * expanded with BLAKE3 into a row of 16-bit lanes, which is added to or subtracted from the state
 * lane by lane. The order of updates therefore does not matter, and an element added twice counts
 * twice.
 */
#include "utils/lattice_hash.h"

#include "blake3.h"

namespace Utils {

namespace {

// Low byte first on any machine: 34 12 reads as 0x1234. bytes() writes the same order.
std::uint16_t read_lane(const unsigned char* bytes) {
    return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
}

} // namespace

// Only the length can be wrong; any content of state_size bytes is a possible state.
std::optional<LatticeHash> LatticeHash::from_bytes(std::string_view bytes) {
    if (bytes.size() != state_size) return std::nullopt;
    LatticeHash hash;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    for (std::size_t i = 0; i < lane_count; ++i) hash.m_lanes[i] = read_lane(data + 2 * i);
    return hash;
}

// BLAKE3 output can be any length, so one call yields the two bytes needed for each lane.
LatticeHash::Lanes LatticeHash::lanes_of(std::string_view element) {
    blake3_hasher hasher;
    blake3_hasher_init(&hasher);
    blake3_hasher_update(&hasher, element.data(), element.size());
    std::array<unsigned char, state_size> output;
    blake3_hasher_finalize(&hasher, output.data(), output.size());
    Lanes lanes;
    for (std::size_t i = 0; i < lane_count; ++i) lanes[i] = read_lane(output.data() + 2 * i);
    return lanes;
}

void LatticeHash::add(std::string_view element) {
    const Lanes lanes = lanes_of(element);
    // Unsigned arithmetic wraps modulo 2^16 once cast back to 16 bits.
    for (std::size_t i = 0; i < lane_count; ++i) m_lanes[i] = static_cast<std::uint16_t>(m_lanes[i] + lanes[i]);
}

// Exactly undoes add, even through zero: 3 - 5 wraps to 65534, and adding 5 gives 3 again. Whether
// the element was ever added is not checked.
void LatticeHash::remove(std::string_view element) {
    const Lanes lanes = lanes_of(element);
    for (std::size_t i = 0; i < lane_count; ++i) m_lanes[i] = static_cast<std::uint16_t>(m_lanes[i] - lanes[i]);
}

std::string LatticeHash::bytes() const {
    std::string out(state_size, '\0');
    for (std::size_t i = 0; i < lane_count; ++i) {
        out[2 * i] = static_cast<char>(m_lanes[i] & 0xFF);
        out[2 * i + 1] = static_cast<char>(m_lanes[i] >> 8);
    }
    return out;
}

// Hashes the domain's length, the domain and the state, in that order, so equal states give
// different digests in different domains. The length goes first, low byte first, to mark where the
// domain ends: "ab" is preceded by 02 00 00 00.
std::string LatticeHash::digest(std::string_view domain) const {
    static constexpr char kDigits[] = "0123456789abcdef";
    const auto length = static_cast<std::uint32_t>(domain.size());
    const unsigned char prefix[4] = {static_cast<unsigned char>(length & 0xFF),
                                     static_cast<unsigned char>((length >> 8) & 0xFF),
                                     static_cast<unsigned char>((length >> 16) & 0xFF),
                                     static_cast<unsigned char>(length >> 24)};
    const std::string state = bytes();
    blake3_hasher hasher;
    blake3_hasher_init(&hasher);
    blake3_hasher_update(&hasher, prefix, sizeof prefix);
    blake3_hasher_update(&hasher, domain.data(), domain.size());
    blake3_hasher_update(&hasher, state.data(), state.size());
    std::uint8_t digest[BLAKE3_OUT_LEN];
    blake3_hasher_finalize(&hasher, digest, BLAKE3_OUT_LEN);
    std::string text(2 * BLAKE3_OUT_LEN, '\0');
    for (std::size_t i = 0; i < BLAKE3_OUT_LEN; ++i) {
        text[2 * i] = kDigits[digest[i] >> 4];
        text[2 * i + 1] = kDigits[digest[i] & 0x0F];
    }
    return text;
}

} // namespace Utils
