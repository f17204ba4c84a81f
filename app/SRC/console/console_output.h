#pragma once

// Console-only output of the console node, for what must never reach the
// log file (seed phrases, encrypted seeds).

#include <source_location>
#include <string_view>

namespace ConsoleOutput {

// Plain text on standard output, in order with the logger's lines.
void print(std::string_view text);

// A line in the form of an Info log line, shown on the console only.
void infoLine(std::string_view message, const std::source_location& location = std::source_location::current());

} // namespace ConsoleOutput
