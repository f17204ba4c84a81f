#pragma once

// The systemd unit that runs TarvelVpnService: its command line, quoted by
// systemd's own rules, the start type an installer's "--startup" word maps
// to, and the unit file's text with the hardening the service runs under.

#include <optional>
#include <string>
#include <string_view>

#include "service_options.h"

namespace tarvel::vpn {

inline constexpr std::string_view kServiceName = "TarvelVpnService";
inline constexpr std::string_view kServiceUnitName = "TarvelVpnService.service";
inline constexpr std::string_view kServiceDisplayName = "Tarvel VPN Service";
inline constexpr std::string_view kServiceDescription = "Runs privileged sing-box VPN operations for Mirelk.";
inline constexpr std::string_view kServiceGroup = "tarvel-vpn";

// delayed-auto: enabled, started once the network is online; auto: enabled;
// demand (or manual): installed, started only when asked; disabled: masked.
enum class StartType { DelayedAuto, Auto, Demand, Disabled };

// Exact, case-sensitive; any other word is Auto.
StartType startTypeOf(std::string_view startup);

// Where a quoted word ends up in the unit: ExecStart= expands "$NAME" in the
// arguments after the program, so a literal "$" is doubled there; in the
// program's path and in other settings it stands as it is.
enum class QuoteContext { Argument, Program, Setting };

// The text in double quotes with "\" and '"' escaped by a backslash and "%"
// doubled (and "$" in an argument), so systemd's unquoting gives it back
// unchanged. Empty for a text holding a control character, which a unit line
// cannot carry.
std::optional<std::string> quoteArgument(std::string_view text, QuoteContext context = QuoteContext::Argument);

// What the unit is made of; the installer fills it in.
struct ServiceUnitSettings {
    std::string executable; // absolute
    ServiceOptions options; // logFile, if set, absolute
    std::optional<std::string> corePath; // the core the service loads, when not its own folder's
};

// The ExecStart= value: the quoted executable, "--service", then
// "--log-file" and the quoted log file when one is set, then "--pipe-name"
// and the quoted name when it is not the default. Empty, with the reason in
// error, when a part cannot be quoted, or when the executable's path holds a
// quote or a backslash, which systemd refuses in a program's path.
std::string buildServiceBinaryPath(const ServiceUnitSettings& settings, std::string& error);

// The unit file's whole text; empty, with the reason in error, when a part
// cannot be written into it.
std::string serviceUnitText(const ServiceUnitSettings& settings, std::string& error);

} // namespace tarvel::vpn
