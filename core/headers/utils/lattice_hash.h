#pragma once

// A multiset hash of the LtHash16 kind. Each element's BLAKE3 output,
// extended to 2048 bytes, is read as 1024 little-endian 16-bit lanes; the
// set's state is the lane-wise sum of its elements' lanes modulo 2^16. The
// state does not depend on the order elements came in, and adding or
// removing one costs the same whatever the set's size. Unlike a plain sum
// or XOR of element hashes, finding another set with the same state is a
// lattice problem, which generalised-birthday searches do not solve.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Utils {

class LatticeHash {
public:
    static constexpr std::size_t lane_count = 1024;
    static constexpr std::size_t state_size = 2 * lane_count;

    // The empty set: every lane zero.
    LatticeHash() = default;
    // A state as bytes() wrote it; nothing for any other length.
    static std::optional<LatticeHash> from_bytes(std::string_view bytes);

    void add(std::string_view element);
    void remove(std::string_view element);

    // The 2048 bytes of the state, lanes little-endian in order.
    std::string bytes() const;
    // BLAKE3 of the domain's length (4 bytes, little-endian), the domain and
    // the state, as 64 lower-case hex digits: states of different uses never
    // give the same digest.
    std::string digest(std::string_view domain) const;

    bool operator==(const LatticeHash&) const = default;

private:
    using Lanes = std::array<std::uint16_t, lane_count>;
    static Lanes lanes_of(std::string_view element);

    Lanes m_lanes{};
};

} // namespace Utils
