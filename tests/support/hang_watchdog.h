#pragma once

// A case that hangs tells where. ctest ends a case at its time limit without
// a word of where it stood; shortly before that limit a thread of the test
// process writes every thread's stack of the process and of each program it
// started (gdb, attached for a moment) into the case's output. If the case
// has still not ended a few seconds before the limit, the thread ends the
// programs it started and the run, as a failure that names the case.
//
// One case per process (ctest's way): the first case's time counts from the
// process's start (processStart()), as ctest's limit does; later cases of a
// whole-program run each from their own start. Make it once the process has
// entered its namespaces: it starts a thread.

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

extern char** environ;

namespace test_support {

class HangWatchdog : public ::testing::EmptyTestEventListener {
public:
    using Clock = std::chrono::steady_clock;

    // `limit`: ctest's time limit of a case; the stacks are taken `margin`
    // before it, and the run ends `last` before it.
    HangWatchdog(Clock::time_point processStart, std::chrono::seconds limit, std::chrono::seconds margin,
                 std::chrono::seconds last = std::chrono::seconds(4))
        : m_limit(limit), m_margin(margin), m_last(last), m_nextStart(processStart) {
        m_thread = std::thread([this] { watch(); });
    }
    ~HangWatchdog() override {
        {
            const std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }
    HangWatchdog(const HangWatchdog&) = delete;
    HangWatchdog& operator=(const HangWatchdog&) = delete;

    void OnTestStart(const ::testing::TestInfo& info) override {
        {
            const std::lock_guard lock(m_mutex);
            m_case = std::string(info.test_suite_name()) + "." + info.name();
            m_end = m_nextStart + m_limit;
            m_armed = true;
            ++m_generation;
        }
        m_changed.notify_all();
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        {
            const std::lock_guard lock(m_mutex);
            m_armed = false;
            m_nextStart = Clock::now();
        }
        m_changed.notify_all();
    }

    // When this process started, on the steady clock: ctest's limit counts
    // from there, and loading a large sanitizer program on a loaded machine
    // may take minutes before main() runs. Now where the system does not say.
    static Clock::time_point processStart() {
        const std::string text = procText(::getpid(), "stat");
        const auto close = text.rfind(')');
        timespec boot{};
        const long ticks = ::sysconf(_SC_CLK_TCK);
        if (close == std::string::npos || ticks <= 0 || ::clock_gettime(CLOCK_BOOTTIME, &boot) != 0) return Clock::now();
        // The start time is the 20th field after the name, in clock ticks
        // since the boot.
        std::istringstream rest(text.substr(close + 2));
        std::string field;
        for (int i = 0; i < 20 && rest >> field;) ++i;
        char* end = nullptr;
        const unsigned long long started = std::strtoull(field.c_str(), &end, 10);
        if (!rest || end == field.c_str()) return Clock::now();
        const auto sinceBoot = std::chrono::seconds(boot.tv_sec) + std::chrono::nanoseconds(boot.tv_nsec);
        const auto atStart = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
            static_cast<double>(started) / static_cast<double>(ticks)));
        const auto age = std::chrono::duration_cast<Clock::duration>(sinceBoot) - atStart;
        return age > Clock::duration::zero() ? Clock::now() - age : Clock::now();
    }

    // The processes below `root` (children, theirs, ...), parents first.
    static std::vector<pid_t> descendants(pid_t root) {
        std::multimap<pid_t, pid_t> children;
        if (DIR* proc = ::opendir("/proc")) {
            while (const dirent* entry = ::readdir(proc)) {
                char* endOfNumber = nullptr;
                const long pid = std::strtol(entry->d_name, &endOfNumber, 10);
                if (pid <= 0 || *endOfNumber != '\0') continue;
                const pid_t parent = parentOf(static_cast<pid_t>(pid));
                if (parent > 0) children.emplace(parent, static_cast<pid_t>(pid));
            }
            ::closedir(proc);
        }
        std::vector<pid_t> found;
        std::vector<pid_t> next{root};
        while (!next.empty()) {
            const pid_t at = next.back();
            next.pop_back();
            const auto [from, to] = children.equal_range(at);
            for (auto it = from; it != to; ++it) {
                found.push_back(it->second);
                next.push_back(it->second);
            }
        }
        return found;
    }

    // Every thread's stack of each of `pids` written to this process's error
    // output in that order, by one gdb each, all at once (a gdb takes
    // seconds on a loaded machine, most of them reading the program's
    // symbols); a gdb still at work at `deadline` is stopped, and its
    // process goes on. The number of processes whose stacks were written.
    static int writeStacks(const std::vector<pid_t>& pids, Clock::time_point deadline) {
        struct Dump {
            pid_t target;
            std::string command;
            FILE* out = nullptr;
            pid_t gdb = -1;
            int status = 0;
            bool running = false;
            bool late = false;
        };
        const auto started = Clock::now();
        std::vector<Dump> dumps;
        for (const pid_t pid : pids) {
            Dump dump{pid, commandOf(pid)};
            dump.out = std::tmpfile();
            if (dump.out) {
                const std::string target = std::to_string(pid);
                std::vector<std::string> args{"gdb", "-nx", "-batch", "-p", target,
                                              "-iex", "set debuginfod enabled off",
                                              "-ex", "set pagination off",
                                              // The main thread first: a hung case mostly waits
                                              // there, and gdb lists it last of dozens.
                                              "-ex", "thread apply 1 bt 40",
                                              "-ex", "thread apply all bt 40"};
                std::vector<char*> argv;
                for (std::string& arg : args) argv.push_back(arg.data());
                argv.push_back(nullptr);
                posix_spawn_file_actions_t actions;
                ::posix_spawn_file_actions_init(&actions);
                ::posix_spawn_file_actions_adddup2(&actions, ::fileno(dump.out), STDOUT_FILENO);
                ::posix_spawn_file_actions_adddup2(&actions, ::fileno(dump.out), STDERR_FILENO);
                ::posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
                dump.running = ::posix_spawnp(&dump.gdb, "gdb", &actions, nullptr, argv.data(), environ) == 0;
                ::posix_spawn_file_actions_destroy(&actions);
            }
            dumps.push_back(std::move(dump));
        }
        for (bool waiting = true; waiting;) {
            waiting = false;
            for (Dump& dump : dumps) {
                if (!dump.running) continue;
                if (::waitpid(dump.gdb, &dump.status, WNOHANG) != 0) {
                    dump.running = false;
                } else if (Clock::now() > deadline) {
                    ::kill(dump.gdb, SIGKILL);
                    ::waitpid(dump.gdb, &dump.status, 0);
                    // A tracer that dies may leave its process stopped.
                    ::kill(dump.target, SIGCONT);
                    dump.running = false;
                    dump.late = true;
                } else {
                    waiting = true;
                }
            }
            if (waiting) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started).count();
        int written = 0;
        for (Dump& dump : dumps) {
            std::fprintf(stderr, "\n--- process %d: %s\n", static_cast<int>(dump.target), dump.command.c_str());
            if (!dump.out) {
                std::fprintf(stderr, "(no stacks: no file for gdb's output)\n");
                continue;
            }
            std::rewind(dump.out);
            // gdb names each thread it finds as it attaches, a line each
            // before the first stack: left out.
            char line[4096];
            bool atStart = true;
            bool skipping = false;
            while (std::fgets(line, sizeof line, dump.out)) {
                if (atStart) skipping = std::strncmp(line, "[New LWP ", 9) == 0 || std::strncmp(line, "[New Thread ", 12) == 0;
                if (!skipping) std::fputs(line, stderr);
                atStart = std::strchr(line, '\n') != nullptr;
            }
            std::fclose(dump.out);
            if (dump.gdb < 0)
                std::fprintf(stderr, "(no stacks: gdb did not start)\n");
            else if (dump.late)
                std::fprintf(stderr, "(gdb did not finish in time)\n");
            else
                written += WIFEXITED(dump.status) && WEXITSTATUS(dump.status) == 0;
        }
        std::fprintf(stderr, "(the stacks of %zu processes taken in %lld ms)\n", dumps.size(),
                     static_cast<long long>(took));
        std::fflush(stderr);
        return written;
    }

private:
    // The text of a file below /proc; empty when the process is gone (a
    // read of a process that ends meanwhile fails, which the standard
    // streams would throw for).
    static std::string procText(pid_t pid, const char* name) {
        std::string text;
        const int fd = ::open(("/proc/" + std::to_string(pid) + "/" + name).c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return text;
        char buffer[4096];
        for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(got));
        ::close(fd);
        return text;
    }

    static pid_t parentOf(pid_t pid) {
        const std::string text = procText(pid, "stat");
        // "pid (name) state ppid ...": the name may hold spaces and brackets.
        const auto close = text.rfind(')');
        if (close == std::string::npos) return -1;
        std::istringstream rest(text.substr(close + 1));
        char state = 0;
        long parent = -1;
        rest >> state >> parent;
        return rest ? static_cast<pid_t>(parent) : -1;
    }

    static std::string commandOf(pid_t pid) {
        std::string text = procText(pid, "cmdline");
        for (char& c : text)
            if (c == '\0') c = ' ';
        return text.size() > 300 ? text.substr(0, 300) + "..." : text;
    }

    void watch() {
        std::unique_lock lock(m_mutex);
        while (!m_stop) {
            if (!m_armed) {
                m_changed.wait(lock);
                continue;
            }
            const unsigned generation = m_generation;
            const Clock::time_point end = m_end;
            if (m_changed.wait_until(lock, end - m_margin, [&] { return m_stop || m_generation != generation || !m_armed; }))
                continue;
            const std::string name = m_case;
            lock.unlock();
            dump(name, end);
            lock.lock();
            if (m_changed.wait_until(lock, end - m_last, [&] { return m_stop || m_generation != generation || !m_armed; }))
                continue;
            lock.unlock();
            fail(name);
        }
    }

    // The stacks of this process (it holds the in-process windows and
    // nodes) and of the programs it started.
    void dump(const std::string& name, Clock::time_point end) const {
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(m_limit - m_margin).count();
        std::fflush(stdout);
        std::fprintf(stderr, "\n=== %s still runs after %lld s, near its limit of %lld s: the stacks of its process "
                             "and of the programs it started\n",
                     name.c_str(), static_cast<long long>(seconds), static_cast<long long>(m_limit.count()));
        std::vector<pid_t> pids{::getpid()};
        for (const pid_t child : descendants(::getpid())) pids.push_back(child);
        writeStacks(pids, end - m_last);
        std::fprintf(stderr, "=== end of the stacks of %s\n", name.c_str());
        std::fflush(stderr);
    }

    // The programs the case started end with the run: no destructor runs
    // after this.
    [[noreturn]] static void fail(const std::string& name) {
        for (const pid_t child : descendants(::getpid())) ::kill(child, SIGKILL);
        std::fprintf(stderr, "[  FAILED  ] %s hung (its stacks above); the run ends here\n", name.c_str());
        std::fflush(nullptr);
        std::_Exit(1);
    }

    const std::chrono::seconds m_limit;
    const std::chrono::seconds m_margin;
    const std::chrono::seconds m_last;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    Clock::time_point m_nextStart;
    Clock::time_point m_end;
    std::string m_case;
    unsigned m_generation = 0;
    bool m_armed = false;
    bool m_stop = false;
    std::thread m_thread;
};

} // namespace test_support
