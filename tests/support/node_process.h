#pragma once

// A child process spoken to by lines: commands to its standard input, its
// standard output read line by line with a time limit. Used to drive test
// nodes, each in a network namespace of its own.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace test_support {

class LineProcess {
public:
    explicit LineProcess(const std::vector<std::string>& argv) {
        int to_child[2];
        int from_child[2];
        if (::pipe(to_child) != 0 || ::pipe(from_child) != 0) return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::dup2(to_child[0], STDIN_FILENO);
            ::dup2(from_child[1], STDOUT_FILENO);
            ::close(to_child[1]);
            ::close(from_child[0]);
            std::vector<char*> args;
            for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
            args.push_back(nullptr);
            ::execvp(args[0], args.data());
            ::_exit(127);
        }
        ::close(to_child[0]);
        ::close(from_child[1]);
        m_in = to_child[1];
        m_out = from_child[0];
    }
    // Closing its input asks the child to end; one that does not within a
    // few seconds is killed.
    ~LineProcess() {
        if (m_in >= 0) ::close(m_in);
        if (m_pid > 0) {
            int status = 0;
            for (int i = 0; i < 300 && ::waitpid(m_pid, &status, WNOHANG) == 0; ++i) ::usleep(10000);
            if (::waitpid(m_pid, &status, WNOHANG) == 0) {
                ::kill(m_pid, SIGKILL);
                ::waitpid(m_pid, &status, 0);
            }
        }
        if (m_out >= 0) ::close(m_out);
    }
    // Ends the child at once, as a crash would.
    void kill_now() {
        if (m_pid <= 0) return;
        ::kill(m_pid, SIGKILL);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_pid = -1;
    }
    LineProcess(const LineProcess&) = delete;
    LineProcess& operator=(const LineProcess&) = delete;

    bool started() const { return m_pid > 0; }
    pid_t pid() const { return m_pid; }

    void send(const std::string& line) {
        const std::string text = line + "\n";
        std::size_t done = 0;
        while (done < text.size()) {
            const ssize_t wrote = ::write(m_in, text.data() + done, text.size() - done);
            if (wrote <= 0) return;
            done += static_cast<std::size_t>(wrote);
        }
    }

    // The first line not yet taken that starts with `prefix`, waiting up to
    // the limit; lines before it stay available to later calls.
    std::optional<std::string> wait_line(const std::string& prefix, int limit_ms = 30000) {
        return wait_for([&](const std::string& line) { return line.rfind(prefix, 0) == 0; }, limit_ms);
    }

    std::optional<std::string> wait_for(const std::function<bool(const std::string&)>& match, int limit_ms) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limit_ms);
        for (;;) {
            for (std::size_t i = 0; i < m_lines.size(); ++i) {
                if (!m_used[i] && match(m_lines[i])) {
                    m_used[i] = true;
                    return m_lines[i];
                }
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || !read_some(static_cast<int>(left.count()))) return std::nullopt;
        }
    }

    // Every line read so far.
    const std::vector<std::string>& lines() const { return m_lines; }
    // Reads whatever arrives within the time.
    void drain(int ms) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        for (;;) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || !read_some(static_cast<int>(left.count()))) return;
        }
    }

    // Waits for the process to end; its exit status, or -1.
    int wait_exit() {
        if (m_pid <= 0) return -1;
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    bool read_some(int limit_ms) {
        pollfd fd{m_out, POLLIN, 0};
        if (::poll(&fd, 1, limit_ms) <= 0) return false;
        char buffer[65536];
        const ssize_t got = ::read(m_out, buffer, sizeof buffer);
        if (got <= 0) return false;
        m_partial.append(buffer, static_cast<std::size_t>(got));
        for (std::size_t end; (end = m_partial.find('\n')) != std::string::npos;) {
            m_lines.push_back(m_partial.substr(0, end));
            m_used.push_back(false);
            m_partial.erase(0, end + 1);
        }
        return true;
    }

    pid_t m_pid = -1;
    int m_in = -1;
    int m_out = -1;
    std::string m_partial;
    std::vector<std::string> m_lines;
    std::vector<bool> m_used;
};

} // namespace test_support
