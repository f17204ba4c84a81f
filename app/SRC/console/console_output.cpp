/*
 * Writes console text through the logs manager; infoLine first builds a complete Info-style line
 * in a local buffer and then hands it to print.
 */
#include "SRC/console/console_output.h"

#include <iterator>

#include "utils/logs_manager.h"

namespace ConsoleOutput {

void print(std::string_view text) { LogsManager::instance().write_console(text); }

void infoLine(std::string_view message, const std::source_location& location) {
    Logging::Buffer line;
    Logging::append_current_time_text(line);
    fmt::format_to(std::back_inserter(line), " [{}] [file:/{}:{}] [", Logging::level_name(LogLevel::Info),
                   Logging::extract_file_name(location.file_name()), location.line());
    Logging::append_current_thread_name(line);
    line.append(std::string_view("] "));
    // Appended as it is rather than used as a format string, so braces in the message stay
    // literal.
    line.append(message);
    line.push_back('\n');
    print(std::string_view(line.data(), line.size()));
}

} // namespace ConsoleOutput
