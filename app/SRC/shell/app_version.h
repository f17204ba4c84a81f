#pragma once

// The version texts the program reports: its own (console banner, root
// controller, updater) and that of the node library.

namespace AppVersion {

inline constexpr const char* kApplication = "0.5.2.5";
inline constexpr const char* kCore = "0.25.0";

} // namespace AppVersion
