/*
 * Starts a program with fork and execve over two pipes: one carries its standard output, the other
 * only the errno of a failed start. The parent drains the output to its end, then reaps the child,
 * and last reads the report, where end of file means the exec worked. Both pipes are
 * close-on-exec, so a successful exec closes the report by itself.
 */
#include "child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

extern char** environ;

namespace tarvel::vpn {

namespace {

constexpr std::size_t kMaxOutput = 64 * 1024;

void closeBoth(int fds[2]) {
    ::close(fds[0]);
    ::close(fds[1]);
}

} // namespace

ChildResult runChild(const std::vector<std::string>& argv) {
    ChildResult result;
    if (argv.empty()) {
        result.startError = EINVAL;
        return result;
    }
    // Built before the fork, because the child may not allocate memory.
    std::vector<char*> raw;
    for (const std::string& argument : argv) raw.push_back(const_cast<char*>(argument.c_str()));
    raw.push_back(nullptr);

    int output[2];
    int report[2];
    if (::pipe2(output, O_CLOEXEC) != 0) {
        result.startError = errno;
        return result;
    }
    if (::pipe2(report, O_CLOEXEC) != 0) {
        result.startError = errno;
        closeBoth(output);
        return result;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        result.startError = errno;
        closeBoth(output);
        closeBoth(report);
        return result;
    }
    if (child == 0) {
        // Only async-signal-safe calls from here on.
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        int error = 0;
        if (::dup2(output[1], STDOUT_FILENO) < 0) {
            error = errno;
        } else {
            ::execve(raw[0], raw.data(), environ);
            error = errno;
        }
        [[maybe_unused]] const ssize_t written = ::write(report[1], &error, sizeof error);
        ::_exit(127);
    }
    ::close(output[1]);
    ::close(report[1]);

    char buffer[4096];
    // Draining comes before waitpid: a child blocked on a full pipe would never exit.
    for (;;) {
        const ssize_t got = ::read(output[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        // At the limit room is 0, but reading goes on so the child can still write.
        const std::size_t room = kMaxOutput - result.output.size();
        result.output.append(buffer, std::min(room, static_cast<std::size_t>(got)));
    }
    ::close(output[0]);

    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t got = 0;
    do {
        got = ::read(report[0], &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    ::close(report[0]);
    // End of file without a report: the exec closed the pipe.
    if (got == static_cast<ssize_t>(sizeof error)) {
        // exitStatus stays -1 here; the 127 of the child is not passed on.
        result.startError = error;
        return result;
    }
    // Signal 9, for one, gives 137.
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

} // namespace tarvel::vpn
