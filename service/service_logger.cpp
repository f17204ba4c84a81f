/*
 * Appends time-stamped lines to a log file, to standard error, or to both. The constructor opens
 * the file once and keeps the reason if that fails; the descriptor then stays the same until the
 * destructor closes it. Logging builds the full line first and writes it to each target under one
 * lock.
 */
#include "service_logger.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>

#include "engine/service_pipe_protocol.h"

namespace tarvel::vpn {

namespace {

void writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    // write may take only part of the text: if 20 of 50 bytes go out, the next round sends the
    // remaining 30. A signal that interrupts it before any byte is written only causes another
    // try.
    while (done < text.size()) {
        const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return; // a failed write is not reported
        done += static_cast<std::size_t>(written);
    }
}

} // namespace

int openLogFileForAppend(const std::string& path, std::string& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0640);
    if (fd < 0) {
        error = formatSystemError("open(" + path + ")", errno);
        return -1;
    }
    struct stat info {};
    // The check uses the open descriptor, not the path, so it describes the very file that will be
    // written.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_nlink != 1) {
        // A device, a pipe or a second name of another file: not ours to append to.
        error = "Log file " + path + " is not a regular file with a single name";
        ::close(fd);
        return -1;
    }
    return fd;
}

Logger::Logger(const std::optional<std::string>& logFile, bool echoToConsole) : m_echoToConsole(echoToConsole) {
    if (!logFile || logFile->empty()) return;
    m_fd = openLogFileForAppend(*logFile, m_openError);
}

Logger::~Logger() {
    if (m_fd >= 0) ::close(m_fd);
}

std::string Logger::timeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char text[32];
    // tm_year counts from 1900 and tm_mon from 0, hence the additions: 125 and 0 print as 2025-01.
    std::snprintf(text, sizeof text, "%04u-%02u-%02u %02u:%02u:%02u", static_cast<unsigned>(local.tm_year + 1900),
                  static_cast<unsigned>(local.tm_mon + 1), static_cast<unsigned>(local.tm_mday),
                  static_cast<unsigned>(local.tm_hour), static_cast<unsigned>(local.tm_min),
                  static_cast<unsigned>(local.tm_sec));
    return text;
}

void Logger::log(const std::string& message) {
    const std::string line = timeStamp() + " " + message + "\n";
    // The time is taken before the lock, so lines from two threads may land slightly out of time
    // order.
    std::lock_guard lock(m_mutex);
    if (m_fd >= 0) writeAll(m_fd, line);
    if (m_echoToConsole) writeAll(STDERR_FILENO, line);
}

} // namespace tarvel::vpn
