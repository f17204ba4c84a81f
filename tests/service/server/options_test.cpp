/*
 * Checks how the service's command line turns into options: the defaults, the two ways to give a
 * value, and the plain flags. The cases go through a helper that puts a program name in front of
 * the arguments, because the parser skips the first element. The table of values pins the less
 * obvious rules: the last of several values wins, a name without a value changes nothing, and
 * unknown or differently cased names are passed over.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "service_options.h"

namespace {

using tarvel::vpn::parseOptions;
using tarvel::vpn::ServiceOptions;

ServiceOptions parse(const std::vector<std::string>& arguments) {
    // Without this first element the first real argument would be taken for the program's name and
    // ignored.
    std::vector<std::string> command_line{"TarvelVpnService"};
    command_line.insert(command_line.end(), arguments.begin(), arguments.end());
    return parseOptions(command_line);
}

TEST(ServiceOptions, Defaults) {
    const ServiceOptions options = parse({});
    // Joined with "or", so a single flag that is on by default fails the check.
    EXPECT_FALSE(options.console || options.service || options.help || options.installService ||
                 options.uninstallService || options.start);
    EXPECT_EQ(options.startup, "delayed-auto");
    EXPECT_EQ(options.pipeName, R"(\\.\pipe\TarvelVpnService)");
    EXPECT_FALSE(options.logFile.has_value());
    // The program's own name is never an option.
    EXPECT_FALSE(parseOptions({"--console"}).console);
}

TEST(ServiceOptions, Table) {
    struct Case {
        std::vector<std::string> arguments;
        std::string startup;
        std::string pipeName;
        // Keeps two cases apart: no log file asked for is nullopt, while "--log-file=" is an empty
        // string that was given.
        std::optional<std::string> logFile;
    };
    const std::string defaultPipe = R"(\\.\pipe\TarvelVpnService)";
    for (const Case& c : {
             // In "--startup auto --startup=disabled" both forms set the same field and the later
             // one stays, giving "disabled". "--startup=" sets an empty value, not the default. A
             // lone "--startup" at the end has nothing to take and leaves "delayed-auto".
             // "--startup-mode=x" shows that a name must match whole, not just by its beginning.
             Case{{"--startup"}, "delayed-auto", defaultPipe, std::nullopt},
             Case{{"--startup=demand"}, "demand", defaultPipe, std::nullopt},
             Case{{"--startup", "demand"}, "demand", defaultPipe, std::nullopt},
             Case{{"--startup="}, "", defaultPipe, std::nullopt},
             Case{{"--startup", "auto", "--startup=disabled"}, "disabled", defaultPipe, std::nullopt},
             Case{{"--startup", "--console"}, "--console", defaultPipe, std::nullopt},
             Case{{"--log-file", "/var/log/a.log"}, "delayed-auto", defaultPipe, "/var/log/a.log"},
             Case{{"--log-file="}, "delayed-auto", defaultPipe, ""},
             Case{{"--log-file"}, "delayed-auto", defaultPipe, std::nullopt},
             Case{{"--pipe-name", "/run/x.sock", "--pipe-name=/run/y.sock"}, "delayed-auto", "/run/y.sock", std::nullopt},
             Case{{"--pipe-name"}, "delayed-auto", defaultPipe, std::nullopt},
             Case{{"--verbose", "--Console", "-x", "--startup-mode=x"}, "delayed-auto", defaultPipe, std::nullopt},
         }) {
        const ServiceOptions options = parse(c.arguments);
        EXPECT_EQ(options.startup, c.startup) << c.arguments.front();
        EXPECT_EQ(options.pipeName, c.pipeName) << c.arguments.front();
        EXPECT_EQ(options.logFile, c.logFile) << c.arguments.front();
    }
    EXPECT_FALSE(parse({"--startup", "--console"}).console); // consumed as the value
    EXPECT_FALSE(parse({"--verbose", "--Console"}).console);
}

TEST(ServiceOptions, Flags) {
    const ServiceOptions options =
        parse({"--console", "--service", "-h", "--install-service", "--uninstall-service", "--start"});
    EXPECT_TRUE(options.console && options.service && options.help && options.installService &&
                options.uninstallService && options.start);
    // The long form of "-h", which the call above has already covered.
    EXPECT_TRUE(parse({"--help"}).help);
}

} // namespace
