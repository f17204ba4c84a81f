#pragma once

// The fixed token id of the chain, the same on every node: the token of the
// native coin (KELT), which the wallet, the rewards and the token
// allocations also name. Its only minter is the DAG's minting authority
// (Dag::minting_authority): the network id unless the setting
// "minting_authority" names another actor.

#include <string_view>

namespace chain {

// The id every node and the wallet use for the native coin.
inline constexpr std::string_view kNativeCoinTokenId = "468faf2f1be6504a9a26f7f027f7e43380b0d77d";

} // namespace chain
