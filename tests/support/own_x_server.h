#pragma once

// An X server of the calling process's own: Xvfb on a display it picks
// itself (-displayfd), 1280x800x24, no TCP, for the life of the object. Each
// window test process starts one, so cases draw, grab and take the focus side
// by side without meeting on a display. The server ends with the object, and
// also with the process that made it when that one dies first.
//
// Make it before the process enters a network namespace of its own: Xvfb
// finds a display free by its abstract socket, which is seen only in its own
// namespace, and where it takes a display by mistake it replaces the socket
// file of the server already there. Clients in any namespace reach it
// through that file.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace test_support {

class OwnXServer {
public:
    // `program` is Xvfb's path; empty: looked up on PATH.
    explicit OwnXServer(std::string program = {}) {
        if (program.empty()) program = on_path("Xvfb");
        if (program.empty()) {
            m_error = "Xvfb is not installed";
            return;
        }
        const std::string log = (m_dir / "xvfb.log").string();
        int number[2];
        if (::pipe2(number, O_CLOEXEC) != 0) {
            m_error = "pipe failed";
            return;
        }
        // Everything the child needs is made before the fork.
        const std::string fd = std::to_string(kDisplayFd);
        std::vector<std::string> args{program, "-displayfd", fd, "-screen", "0", "1280x800x24", "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        const pid_t parent = ::getpid();
        m_pid = ::fork();
        if (m_pid == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (::getppid() != parent) ::_exit(1);
            const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            if (out >= 0) {
                ::dup2(out, STDOUT_FILENO);
                ::dup2(out, STDERR_FILENO);
            }
            // The copy dup2 makes stays open across exec; the pipe's own end
            // on that number already is the copy, without its close-on-exec.
            if (number[1] == kDisplayFd) ::fcntl(kDisplayFd, F_SETFD, 0);
            else if (::dup2(number[1], kDisplayFd) != kDisplayFd) ::_exit(126);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(number[1]);
        if (m_pid < 0) {
            ::close(number[0]);
            m_error = "fork failed";
            return;
        }
        // Xvfb writes the display's number once it accepts clients.
        std::string text;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (text.find('\n') == std::string::npos) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                                    std::chrono::steady_clock::now());
            pollfd wait{number[0], POLLIN, 0};
            if (left.count() <= 0 || ::poll(&wait, 1, static_cast<int>(left.count())) <= 0) break;
            char buffer[32];
            const ssize_t got = ::read(number[0], buffer, sizeof buffer);
            if (got <= 0) break;
            text.append(buffer, static_cast<std::size_t>(got));
        }
        ::close(number[0]);
        const std::size_t end = text.find('\n');
        if (end == std::string::npos || end == 0) {
            m_error = "Xvfb gave no display number within 60 s; its log:\n" + read_text(log);
            stop();
            return;
        }
        m_display = ":" + text.substr(0, end);
    }
    ~OwnXServer() { stop(); }
    OwnXServer(const OwnXServer&) = delete;
    OwnXServer& operator=(const OwnXServer&) = delete;

    // ":N" once the server runs; empty when it does not (error() says why).
    const std::string& display() const { return m_display; }
    const std::string& error() const { return m_error; }

    // The program's path on PATH; empty when there is none.
    static std::string on_path(const std::string& name) {
        const char* path = std::getenv("PATH");
        std::string folders = path ? path : "/usr/bin:/bin";
        for (std::size_t from = 0; from <= folders.size();) {
            const std::size_t to = std::min(folders.find(':', from), folders.size());
            const std::string candidate = folders.substr(from, to - from) + "/" + name;
            if (to > from && ::access(candidate.c_str(), X_OK) == 0) return candidate;
            from = to + 1;
        }
        return {};
    }

private:
    static constexpr int kDisplayFd = 3;

    static std::string read_text(const std::string& path) {
        std::string text;
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return text;
        char buffer[4096];
        for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(got));
        ::close(fd);
        return text;
    }

    void stop() {
        if (m_pid <= 0) return;
        ::kill(m_pid, SIGTERM);
        int status = 0;
        for (int i = 0; i < 500 && ::waitpid(m_pid, &status, WNOHANG) == 0; ++i) ::usleep(10000);
        if (::waitpid(m_pid, &status, WNOHANG) == 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, &status, 0);
        }
        m_pid = -1;
    }

    TempDir m_dir;
    pid_t m_pid = -1;
    std::string m_display;
    std::string m_error;
};

} // namespace test_support
