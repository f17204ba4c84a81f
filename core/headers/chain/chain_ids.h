#pragma once

// The two fixed actor ids of the chain, the same on every node: the token of
// the native coin (KELT), which the wallet, the rewards and the token
// allocations also name, and the only sender allowed to mint it. The
// minting authority is the deployment's own actor; the default below is the
// BLAKE3 prefix of a text, whose key nobody holds, so nothing can be minted
// until a deployment sets its authority (Dag::set_minting_authority).

#include <string_view>

namespace chain {

// The id every node and the wallet use for the native coin.
inline constexpr std::string_view kNativeCoinTokenId = "468faf2f1be6504a9a26f7f027f7e43380b0d77d";
// First 40 hex digits of BLAKE3("KELT minting authority").
inline constexpr std::string_view kMintingAuthorityId = "bfff119c4a01d0d76bbe62aa89d2e94c5e2b2662";

} // namespace chain
