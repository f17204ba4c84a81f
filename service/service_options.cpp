/*
 * Turns the program's arguments into a set of options and holds the help text. Parsing starts from
 * the defaults and walks the arguments once, trying each as a plain flag first and then as an
 * option with a value. It reports no errors and does not check the values; the code that uses them
 * decides what a start-up word or a pipe name means.
 */
#include "service_options.h"

#include "engine/service_pipe_protocol.h"

namespace tarvel::vpn {

// The unit's command line leaves out "--pipe-name" as long as the name still equals this default.
ServiceOptions::ServiceOptions() : pipeName(kDefaultPipeName) {}

std::vector<std::string> commandLineArguments(int argc, const char* const* argv) {
    std::vector<std::string> arguments;
    // Stops at a null entry even if argc promises more, since a string cannot be built from a null
    // pointer.
    for (int i = 0; i < argc && argv[i] != nullptr; ++i) arguments.emplace_back(argv[i]);
    return arguments;
}

ServiceOptions parseOptions(const std::vector<std::string>& arguments) {
    ServiceOptions options;
    struct Flag {
        std::string_view name;
        bool ServiceOptions::*field;
    };
    // Both help spellings set the same field. Names are compared whole, so "--startup" is not
    // taken for "--start".
    static constexpr Flag kFlags[] = {
        {"--console", &ServiceOptions::console},
        {"--service", &ServiceOptions::service},
        {"--help", &ServiceOptions::help},
        {"-h", &ServiceOptions::help},
        {"--install-service", &ServiceOptions::installService},
        {"--uninstall-service", &ServiceOptions::uninstallService},
        {"--start", &ServiceOptions::start},
    };
    // Starts at 1 because the first entry is the program's name; an empty list simply yields the
    // defaults.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool hasNext = i + 1 < arguments.size();
        bool matched = false;
        for (const Flag& flag : kFlags) {
            if (argument == flag.name) {
                options.*flag.field = true;
                matched = true;
                break;
            }
        }
        if (matched) continue;
        // A value option takes the next argument, or the rest after "=".
        const auto value = [&](std::string_view name, auto&& assign) {
            // Moving i on keeps the value from being read as an option itself: in "--startup
            // demand --start" the loop goes on at "--start". The next argument is taken whatever
            // it looks like, even with leading dashes. As the last argument, a bare name has no
            // value and is ignored.
            if (argument == name && hasNext) {
                assign(arguments[++i]);
                return true;
            }
            const std::string prefix = std::string(name) + "=";
            // "--startup=demand" gives "demand". Nothing after the "=" gives an empty string, so
            // "--log-file=" sets an empty path, which the logger treats as no file.
            if (argument.starts_with(prefix)) {
                assign(argument.substr(prefix.size()));
                return true;
            }
            return false;
        };
        if (value("--startup", [&](const std::string& text) { options.startup = text; })) continue;
        if (value("--log-file", [&](const std::string& text) { options.logFile = text; })) continue;
        // The last option to try, so its result is not needed: an argument that does not match
        // here either is dropped.
        value("--pipe-name", [&](const std::string& text) { options.pipeName = text; });
    }
    return options;
}

// The view refers to a string literal, so it stays valid for the whole run and the caller has
// nothing to free.
std::string_view usageText() {
    return "TarvelVpnService\n"
           "\n"
           "Usage:\n"
           "  TarvelVpnService --console [--log-file <path>] [--pipe-name <name>]\n"
           "  TarvelVpnService --service [--log-file <path>] [--pipe-name <name>]\n"
           "  TarvelVpnService --install-service [--startup <mode>] [--start] [--log-file <path>] [--pipe-name <name>]\n"
           "  TarvelVpnService --uninstall-service\n"
           "\n"
           "Options:\n"
           "  --console             Run as a foreground debug process.\n"
           "  --service             Run under systemd (a notify service).\n"
           "  --install-service     Register this executable as a systemd service.\n"
           "  --uninstall-service   Stop and remove the systemd service.\n"
           "  --startup <mode>      Service startup: delayed-auto, auto, demand, disabled.\n"
           "  --start               Start the service after installing it.\n"
           "  --log-file <path>     Append service logs to this file.\n"
           "  --pipe-name <name>    Override the socket: an absolute path, or \\\\.\\pipe\\NAME for\n"
           "                        NAME.sock in /run/tarvel-vpn (root) or $XDG_RUNTIME_DIR/tarvel-vpn.\n"
           "\n"
           "Examples:\n"
           "  TarvelVpnService --console --log-file /var/log/tarvel-vpn-service.log\n"
           "  TarvelVpnService --install-service --startup demand --start --log-file /var/log/tarvel-vpn-service.log\n"
           "  TarvelVpnService --uninstall-service\n";
}

} // namespace tarvel::vpn
