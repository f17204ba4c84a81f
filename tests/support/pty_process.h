#pragma once

// Runs the real program on a pseudo-terminal of its own, as a user at a
// terminal would: the test reads what it prints, types keys and collects the
// exit status. The environment is the test's own plus the given variables;
// the program starts in `working_dir` when one is given.

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test_support {

class PtyProcess {
public:
    PtyProcess(const std::string& program, const std::vector<std::string>& args,
               const std::map<std::string, std::string>& environment, const std::string& working_dir = {}) {
        std::vector<std::string> argv_text{program};
        argv_text.insert(argv_text.end(), args.begin(), args.end());
        m_pid = ::forkpty(&m_master, nullptr, nullptr, nullptr);
        if (m_pid == 0) {
            for (const auto& [name, value] : environment) ::setenv(name.c_str(), value.c_str(), 1);
            if (!working_dir.empty() && ::chdir(working_dir.c_str()) != 0) std::_Exit(126);
            std::vector<char*> argv;
            for (std::string& arg : argv_text) argv.push_back(arg.data());
            argv.push_back(nullptr);
            ::execv(program.c_str(), argv.data());
            std::_Exit(127);
        }
    }
    PtyProcess(const PtyProcess&) = delete;
    PtyProcess& operator=(const PtyProcess&) = delete;
    ~PtyProcess() {
        if (m_pid > 0 && !m_exited) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        if (m_master >= 0) ::close(m_master);
    }

    bool started() const { return m_pid > 0; }

    // Reads until the output holds `text` after `from` (or the whole output
    // when from is 0); false when the time runs out or the program ends first.
    bool wait_for(const std::string& text, std::chrono::milliseconds limit = std::chrono::seconds(60)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        for (;;) {
            if (m_output.find(text, m_mark) != std::string::npos) return true;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                                   std::chrono::steady_clock::now());
            if (left.count() <= 0 || !read_some(static_cast<int>(left.count()))) return false;
        }
    }

    // Later waits look only at output after this point.
    void mark() { m_mark = m_output.size(); }

    void type(const std::string& keys) {
        std::size_t done = 0;
        while (done < keys.size()) {
            const ssize_t n = ::write(m_master, keys.data() + done, keys.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return;
            done += static_cast<std::size_t>(n);
        }
    }

    // The exit status (or 128 + signal); -1 when it did not end in time.
    int wait_exit(std::chrono::milliseconds limit = std::chrono::seconds(60)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            read_some(20);
            int status = 0;
            const pid_t done = ::waitpid(m_pid, &status, WNOHANG);
            if (done == m_pid) {
                m_exited = true;
                while (read_some(50)) {
                }
                if (WIFEXITED(status)) return WEXITSTATUS(status);
                if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
                return -1;
            }
        }
        return -1;
    }

    const std::string& output() const { return m_output; }
    std::string since_mark() const { return m_output.substr(m_mark); }

private:
    bool read_some(int timeout_ms) {
        pollfd entry{m_master, POLLIN, 0};
        if (::poll(&entry, 1, timeout_ms) <= 0) return false;
        char buffer[4096];
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n <= 0) return false;
        m_output.append(buffer, static_cast<std::size_t>(n));
        return true;
    }

    pid_t m_pid = -1;
    int m_master = -1;
    bool m_exited = false;
    std::string m_output;
    std::size_t m_mark = 0;
};

} // namespace test_support
