#pragma once

// The process-wide logger. A call names a level, its source location and an
// fmt format string checked at compile time:
//
//     LOG_MESSAGE(LogLevel::Info, "[Dag] Section {} added", id);
//     LOG_FATAL("Second node in one process");
//
// A line that goes to no output is never formatted; a line of up to 500 bytes
// is built in per-thread inline buffers without touching the heap.

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <source_location>
#include <string>
#include <string_view>
#include <thread>

#include <fmt/format.h>

enum class LogLevel : std::uint8_t {
    None = 0,
    Info = 1,
    Warning = 2,
    Critical = 3,
    Fatal = 4,
    Success = 5,
};

class LogsManager {
public:
    static LogsManager& instance();

    LogsManager(const LogsManager&) = delete;
    LogsManager& operator=(const LogsManager&) = delete;

    // Opens this run's log file under the logs folder when file output is on.
    // A file already open stays open: a run never switches files.
    void open_log_file();
    // Deletes "*.log" files of the logs folder that are at least `days` old.
    void remove_old_logs(int days);

    void set_console_echo(bool on) { m_console_echo = on; }
    bool console_echo() const { return m_console_echo; }
    void set_file_output(bool on) { m_file_output = on; }
    bool file_output() const { return m_file_output; }
    void set_base_name(std::string name) { m_base_name = std::move(name); }
    const std::string& base_name() const { return m_base_name; }
    const std::string& log_file_path() const { return m_log_file_path; }
    const std::string& logs_folder() const { return m_logs_folder; }
    bool log_file_open() const { return m_log_stream.is_open(); }

    // What every caller that opens the log file does: the base name becomes
    // "mirelk" and, unless file output is already on, it is switched on and
    // the file opened. A second caller therefore opens nothing.
    void enable_file_output();

    bool goes_to_console(LogLevel level) const;
    bool goes_anywhere(LogLevel level) const { return goes_to_console(level) || m_file_output; }

    // Writes one finished line (without line end). `styled` is the console
    // form with colour escapes, `file_line` the dated form with its line end.
    void write_console(std::string_view styled);
    void write_file(std::string_view file_line);

    bool is_main_thread() const { return std::this_thread::get_id() == m_main_thread_id; }

private:
    LogsManager();

    std::ofstream m_log_stream;
    std::string m_log_file_path;
    bool m_console_echo = false;
    bool m_file_output = false;
    std::string m_logs_folder = "logs";
    std::thread::id m_main_thread_id;
    std::string m_base_name;
    std::mutex m_console_mutex;
    std::mutex m_file_mutex;
};

namespace Logging {

using Buffer = fmt::memory_buffer; // 500 bytes inline

std::string_view level_name(LogLevel level);
std::string_view extract_file_name(std::string_view path);
// Local time "HH:MM:SS.mmm" and local date "YYYY.MM.DD", appended to `out`.
void append_current_time_text(Buffer& out);
void append_current_date_text(Buffer& out);
void append_current_thread_name(Buffer& out);

// Builds the line from the formatted message and hands it to the outputs.
// (Not named "emit": Qt defines that word as a macro.)
void write_line(LogLevel level, const std::source_location& location, std::string_view message, Buffer& line,
          Buffer& console, Buffer& file_line);
// The same for a line whose source is given as text (Qt's own messages).
void write_line(LogLevel level, std::string_view file_name, unsigned line_number, std::string_view message,
                Buffer& line, Buffer& console, Buffer& file_line);

} // namespace Logging

template <typename... Args>
void log_message(LogLevel level, const std::source_location& location, fmt::format_string<Args...> format,
                 Args&&... args) {
    if (!LogsManager::instance().goes_anywhere(level)) return;
    // Per template instance and thread, so formatting needs no lock.
    thread_local Logging::Buffer message;
    thread_local Logging::Buffer line;
    thread_local Logging::Buffer console;
    thread_local Logging::Buffer file_line;
    message.clear();
    fmt::format_to(std::back_inserter(message), format, std::forward<Args>(args)...);
    Logging::write_line(level, location, std::string_view(message.data(), message.size()), line, console, file_line);
}

template <typename... Args>
[[noreturn]] void log_fatal(const std::source_location& location, fmt::format_string<Args...> format,
                            Args&&... args) {
    log_message(LogLevel::Fatal, location, format, std::forward<Args>(args)...);
    std::abort();
}

#define LOG_MESSAGE(level, ...) ::log_message((level), std::source_location::current(), __VA_ARGS__)
#define LOG_FATAL(...) ::log_fatal(std::source_location::current(), __VA_ARGS__)
