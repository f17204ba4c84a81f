#pragma once

// The service's own line log: "YYYY-MM-DD hh:mm:ss message" in local time,
// appended to the log file and, in console mode or without a log file,
// written to standard error (the journal, under systemd).
// Each line is written whole, whichever thread logs it.
//
// The file is opened for appending only, never through a symbolic link and
// only when it is a regular file with one name: the service runs as root
// and the path may lie in a folder others can write.

#include <mutex>
#include <optional>
#include <string>

namespace tarvel::vpn {

// The log file opened for appending by the rules above (created 0640 when
// missing); -1, with the reason in error, when it cannot be.
int openLogFileForAppend(const std::string& path, std::string& error);

class Logger {
public:
    Logger(const std::optional<std::string>& logFile, bool echoToConsole);
    ~Logger();
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    void log(const std::string& message);

    bool fileOpen() const { return m_fd >= 0; }
    // Why the log file could not be opened; empty when it was or none was given.
    const std::string& openError() const { return m_openError; }

    // "YYYY-MM-DD hh:mm:ss" of the local time now.
    static std::string timeStamp();

private:
    bool m_echoToConsole;
    int m_fd = -1;
    std::string m_openError;
    std::mutex m_mutex;
};

} // namespace tarvel::vpn
