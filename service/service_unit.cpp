#include "service_unit.h"

#include <filesystem>
#include <set>

#include "engine/service_pipe_protocol.h"

namespace tarvel::vpn {

namespace {

bool isControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f;
}

// A quoted word of a setting, or the reason it cannot be one.
bool appendQuoted(std::string& line, std::string_view what, std::string_view text, QuoteContext context,
                  std::string& error) {
    const std::optional<std::string> quoted = quoteArgument(text, context);
    if (!quoted) {
        error = "The " + std::string(what) + " holds a control character";
        return false;
    }
    line += *quoted;
    return true;
}

// The folders the service must write besides its runtime folder: the log
// file's and, for a socket outside the runtime folder, the socket's.
std::set<std::string> writableFolders(const ServiceOptions& options) {
    std::set<std::string> folders;
    if (options.logFile && !options.logFile->empty())
        folders.insert(std::filesystem::path(*options.logFile).parent_path().string());
    if (options.pipeName.starts_with('/')) folders.insert(std::filesystem::path(options.pipeName).parent_path().string());
    folders.erase("");
    return folders;
}

} // namespace

StartType startTypeOf(std::string_view startup) {
    if (startup == "delayed-auto") return StartType::DelayedAuto;
    if (startup == "demand" || startup == "manual") return StartType::Demand;
    if (startup == "disabled") return StartType::Disabled;
    return StartType::Auto;
}

std::optional<std::string> quoteArgument(std::string_view text, QuoteContext context) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (isControl(c)) return std::nullopt;
        switch (c) {
        case '\\': quoted += "\\\\"; break;
        case '"': quoted += "\\\""; break;
        case '%': quoted += "%%"; break;
        case '$': quoted += context == QuoteContext::Argument ? "$$" : "$"; break;
        default: quoted += c;
        }
    }
    quoted += '"';
    return quoted;
}

std::string buildServiceBinaryPath(const ServiceUnitSettings& settings, std::string& error) {
    const ServiceOptions& options = settings.options;
    if (settings.executable.find_first_of("\"'\\") != std::string::npos) {
        error = "The executable path holds a quote or a backslash, which systemd does not accept in a program's path";
        return {};
    }
    std::string line;
    if (!appendQuoted(line, "executable path", settings.executable, QuoteContext::Program, error)) return {};
    line += " --service";
    if (options.logFile) {
        line += " --log-file ";
        if (!appendQuoted(line, "log file", *options.logFile, QuoteContext::Argument, error)) return {};
    }
    if (options.pipeName != kDefaultPipeName) {
        line += " --pipe-name ";
        if (!appendQuoted(line, "pipe name", options.pipeName, QuoteContext::Argument, error)) return {};
    }
    return line;
}

std::string serviceUnitText(const ServiceUnitSettings& settings, std::string& error) {
    const std::string command = buildServiceBinaryPath(settings, error);
    if (command.empty()) return {};
    const StartType type = startTypeOf(settings.options.startup);

    std::string text;
    text += "# " + std::string(kServiceDescription) + "\n";
    text += "[Unit]\n";
    text += "Description=" + std::string(kServiceDisplayName) + "\n";
    if (type == StartType::DelayedAuto) text += "Wants=network-online.target\nAfter=network-online.target\n";
    text += "\n[Service]\n";
    text += "Type=notify\n";
    text += "ExecStart=" + command + "\n";
    if (settings.corePath) {
        text += "Environment=";
        if (!appendQuoted(text, "core path", "TARVEL_VPN_CORE=" + *settings.corePath, QuoteContext::Setting, error))
            return {};
        text += "\n";
    }
    text += "Group=" + std::string(kServiceGroup) + "\n";
    text += "RuntimeDirectory=tarvel-vpn\n";
    text += "RuntimeDirectoryMode=0750\n";
    text += "UMask=0007\n";
    // Root, but with no more than a core with TUN devices and routes needs.
    text += "NoNewPrivileges=yes\n";
    text += "ProtectSystem=strict\n";
    // Hidden: users' rule sets arrive as files their clients opened.
    text += "ProtectHome=yes\n";
    text += "PrivateTmp=yes\n";
    // A TUN device is the one device a core may need.
    text += "PrivateDevices=yes\n";
    text += "DeviceAllow=/dev/net/tun rw\n";
    for (const char* setting : {"ProtectKernelTunables", "ProtectKernelModules", "ProtectKernelLogs",
                                "ProtectControlGroups", "ProtectClock", "ProtectHostname", "RestrictNamespaces",
                                "RestrictRealtime", "RestrictSUIDSGID", "LockPersonality", "MemoryDenyWriteExecute"})
        text += std::string(setting) + "=yes\n";
    text += "SystemCallArchitectures=native\n";
    text += "SystemCallFilter=@system-service\n";
    const std::set<std::string> folders = writableFolders(settings.options);
    if (!folders.empty()) {
        text += "ReadWritePaths=";
        bool first = true;
        for (const std::string& folder : folders) {
            if (!first) text += ' ';
            first = false;
            // "-": a folder that does not exist yet is skipped, rather than
            // keeping the service from starting at all.
            if (!appendQuoted(text, "writable folder", "-" + folder, QuoteContext::Setting, error)) return {};
        }
        text += "\n";
    }
    text += "CapabilityBoundingSet=CAP_NET_ADMIN CAP_NET_BIND_SERVICE CAP_NET_RAW\n";
    text += "RestrictAddressFamilies=AF_UNIX AF_INET AF_INET6 AF_NETLINK\n";
    text += "TimeoutStopSec=60\n";
    // Whether the service starts at boot is the installer's enable, not the text's.
    text += "\n[Install]\nWantedBy=multi-user.target\n";
    return text;
}

} // namespace tarvel::vpn
