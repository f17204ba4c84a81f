#include "standard_stream_redirection.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>

#include "service_logger.h"

namespace tarvel::vpn {

namespace {

void flushAll() {
    std::cout.flush();
    std::cerr.flush();
    std::fflush(stdout);
    std::fflush(stderr);
}

// The old descriptor kept aside, or -1 when the stream was left alone.
int redirect(int target, const std::string& logFile) {
    std::string error;
    const int fd = openLogFileForAppend(logFile, error);
    if (fd < 0) return -1;
    const int saved = ::fcntl(target, F_DUPFD_CLOEXEC, 3);
    if (saved < 0 || ::dup2(fd, target) < 0) {
        if (saved >= 0) ::close(saved);
        ::close(fd);
        return -1;
    }
    ::close(fd);
    return saved;
}

void restore(int target, int saved) {
    if (saved < 0) return;
    ::dup2(saved, target);
    ::close(saved);
}

} // namespace

StandardStreamRedirection::StandardStreamRedirection(const std::string& logFile) {
    flushAll();
    m_savedOutput = redirect(STDOUT_FILENO, logFile);
    m_savedError = redirect(STDERR_FILENO, logFile);
    // Unbuffered, so each write lands in order with the logger's lines.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    std::cout.setf(std::ios::unitbuf);
}

StandardStreamRedirection::~StandardStreamRedirection() {
    flushAll();
    restore(STDOUT_FILENO, m_savedOutput);
    restore(STDERR_FILENO, m_savedError);
}

} // namespace tarvel::vpn
