/*
 * Builds log lines and sends them to the console, to a log file or to both. write_line assembles
 * the text once in buffers the caller passes in, then asks the single LogsManager which outputs
 * want that level. Console and file have separate mutexes, so a write to one does not wait for the
 * other. The file side starts with enable_file_output, which clears out old logs and opens a file
 * named after the current time; while no file is open, file lines are dropped.
 */
#include "utils/logs_manager.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

#include <fmt/color.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "utils/fs_path.h"

namespace fs = std::filesystem;

LogsManager& LogsManager::instance() {
    static LogsManager manager;
    return manager;
}

// The id stored is that of the thread making the first instance() call, so that call has to come
// from the main thread for lines to be labelled "main" correctly.
LogsManager::LogsManager() : m_main_thread_id(std::this_thread::get_id()) {}

// Info and Fatal print regardless of settings; the other levels print only while m_console_echo is
// on. The file output is decided separately in write_line.
bool LogsManager::goes_to_console(LogLevel level) const {
    switch (level) {
    case LogLevel::Info:
    case LogLevel::Fatal:
        return true;
    case LogLevel::None:
    case LogLevel::Warning:
    case LogLevel::Critical:
    case LogLevel::Success:
        return m_console_echo;
    }
    return false;
}

void LogsManager::enable_file_output() {
    m_base_name = "mirelk";
    // A repeated call finds the flag set and leaves the open file alone.
    if (!m_file_output) {
        m_file_output = true;
        open_log_file();
    }
}

void LogsManager::open_log_file() {
    if (!m_file_output) return;

    const auto folder = Utils::to_path(m_logs_folder);
    if (!folder) {
        std::fputs(fmt::format("Failed to create logs files: {}\n", static_cast<int>(folder.error())).c_str(), stdout);
    } else if (!Utils::path_exists(*folder)) {
        std::error_code ec;
        // create_directory also returns false when the folder already exists, for example because
        // another process made it after the check above, so only a set error code counts as
        // failure. Either way the code goes on, and a file that cannot be opened just leaves
        // write_file with nothing to do.
        if (!fs::create_directory(*folder, ec) && ec)
            std::fputs(fmt::format("Failed to create logs directory: {}\n", ec.message()).c_str(), stdout);
    }

    remove_old_logs(7);

    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so year 124 and month 2 print as 2024.03.
    const std::string file_name =
        fmt::format("{}-{:04d}.{:02d}.{:02d}_{:02d}-{:02d}-{:02d}.log", m_base_name, local.tm_year + 1900,
                    local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    std::lock_guard lock(m_file_mutex);
    // A run keeps writing to the file it opened first; the path keeps naming
    // that file (the log viewer reads it), never one that was not opened.
    if (m_log_stream.is_open()) return;
    m_log_file_path = m_logs_folder + "/" + file_name;
    // Append mode keeps earlier content if two runs start within the same second and get the same
    // name.
    m_log_stream.open(m_log_file_path, std::ios::out | std::ios::app);
}

// Goes by extension and last write time, not by base name, so any regular .log file directly in
// the folder can be deleted.
void LogsManager::remove_old_logs(int days) {
    const auto now = fs::file_time_type::clock::now();
    std::error_code ec;
    fs::directory_iterator it(m_logs_folder, ec);
    if (ec) return;
    for (const auto& entry : it) {
        std::error_code entry_ec;
        if (!entry.is_regular_file(entry_ec) || entry.path().extension() != ".log") continue;
        const auto written = entry.last_write_time(entry_ec);
        if (entry_ec) continue;
        // Both steps round down: 167 hours is 6 days and the file stays with a limit of 7, while
        // 168 hours is 7 days and it goes.
        const auto hours = std::chrono::duration_cast<std::chrono::hours>(now - written).count();
        if (hours / 24 >= days) fs::remove(entry.path(), entry_ec);
    }
}

// Write and flush share one lock, so lines from different threads do not mix.
void LogsManager::write_console(std::string_view styled) {
    std::lock_guard lock(m_console_mutex);
    std::fwrite(styled.data(), 1, styled.size(), stdout);
    std::fflush(stdout);
}

void LogsManager::write_file(std::string_view file_line) {
    std::lock_guard lock(m_file_mutex);
    if (!m_log_stream.is_open()) return;
    m_log_stream.write(file_line.data(), static_cast<std::streamsize>(file_line.size()));
    // Flushing after each line hands it to the system at once, so it survives a crash of the
    // process.
    m_log_stream.flush();
}

namespace Logging {

// The empty name for None makes write_line leave out the level tag altogether.
std::string_view level_name(LogLevel level) {
    switch (level) {
    case LogLevel::None: return {};
    case LogLevel::Info: return "Info";
    case LogLevel::Warning: return "Warning";
    case LogLevel::Critical: return "Critical";
    case LogLevel::Fatal: return "Fatal";
    case LogLevel::Success: return "Success";
    }
    return "Unknown";
}

std::string_view extract_file_name(std::string_view path) {
    const auto slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

namespace {

std::tm local_now(int& milliseconds) {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // Seconds and milliseconds come from one clock reading; two readings could pair the old second
    // with the new one's milliseconds.
    milliseconds = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

// Colour escapes are applied only to levels that have one; the rest print plain.
bool has_style(LogLevel level, fmt::text_style& style) {
    switch (level) {
    case LogLevel::Warning: style = fmt::fg(fmt::rgb(255, 255, 0)); return true;
    case LogLevel::Critical: style = fmt::fg(fmt::rgb(255, 69, 0)); return true;
    case LogLevel::Fatal: style = fmt::fg(fmt::rgb(255, 0, 0)) | fmt::emphasis::bold; return true;
    case LogLevel::Success: style = fmt::fg(fmt::rgb(0, 128, 0)); return true;
    default: return false;
    }
}

} // namespace

void append_current_time_text(Buffer& out) {
    int ms = 0;
    const std::tm local = local_now(ms);
    fmt::format_to(std::back_inserter(out), "{:02d}:{:02d}:{:02d}.{:03d}", local.tm_hour, local.tm_min, local.tm_sec,
                   ms);
}

void append_current_date_text(Buffer& out) {
    int ms = 0;
    const std::tm local = local_now(ms);
    fmt::format_to(std::back_inserter(out), "{:04d}.{:02d}.{:02d}", local.tm_year + 1900, local.tm_mon + 1,
                   local.tm_mday);
}

void append_current_thread_name(Buffer& out) {
    if (LogsManager::instance().is_main_thread()) {
        out.append(std::string_view("main"));
    } else {
        // The kernel's thread id is the number that tools such as top and gdb show, unlike
        // std::thread::id.
        fmt::format_to(std::back_inserter(out), "{}", static_cast<long>(::syscall(SYS_gettid)));
    }
}

void write_line(LogLevel level, const std::source_location& location, std::string_view message, Buffer& line,
          Buffer& console, Buffer& file_line) {
    write_line(level, std::string_view(location.file_name()), static_cast<unsigned>(location.line()), message, line,
               console, file_line);
}

// The three buffers are scratch space: each is cleared before use, so a caller can reuse them and
// save allocations, but two threads must not share them at the same time.
void write_line(LogLevel level, std::string_view file_name, unsigned line_number, std::string_view message,
                Buffer& line, Buffer& console, Buffer& file_line) {
    LogsManager& logs = LogsManager::instance();
    const std::string_view name = level_name(level);

    line.clear();
    append_current_time_text(line);
    if (!name.empty()) fmt::format_to(std::back_inserter(line), " [{}]", name);
    fmt::format_to(std::back_inserter(line), " [file:/{}:{}] [", extract_file_name(file_name), line_number);
    append_current_thread_name(line);
    line.append(std::string_view("] "));
    line.append(message);
    // This view points into line, which must stay unchanged until both outputs are done.
    const std::string_view text(line.data(), line.size());

    if (logs.goes_to_console(level)) {
        console.clear();
        fmt::text_style style;
        if (has_style(level, style)) {
            // The text goes in as an argument, not as the format string, so braces in a message
            // are printed as they are.
            fmt::format_to(std::back_inserter(console), style, "{}", text);
        } else {
            console.append(text);
        }
        console.push_back('\n');
        logs.write_console(std::string_view(console.data(), console.size()));
    }

    if (logs.file_output()) {
        // The date is read after the time: around midnight a line may carry
        // the new day's date with the old day's time.
        file_line.clear();
        append_current_date_text(file_line);
        file_line.push_back(' ');
        file_line.append(text);
        file_line.push_back('\n');
        logs.write_file(std::string_view(file_line.data(), file_line.size()));
    }
}

} // namespace Logging
