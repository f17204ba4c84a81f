#pragma once

// The real program in the window tests: started with an environment of the
// test's own, its exit status, and its windows found on the tests' X server
// by title.

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace gui_test {

class Program {
public:
    // `executable` runs with `arguments`; by default the program itself (a
    // case may put a launcher before it, such as `ip netns exec`).
    explicit Program(const std::vector<std::string>& environment, const std::vector<std::string>& arguments = {},
                     const char* executable = MIRELK_PROGRAM) {
        // Resolved before the fork: the child only runs it.
        std::vector<char*> argv{const_cast<char*>(executable)};
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        m_pid = ::fork();
        if (m_pid == 0) {
            for (const std::string& entry : environment) ::putenv(const_cast<char*>(entry.c_str()));
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
    }
    ~Program() {
        if (m_pid <= 0) return;
        ::kill(m_pid, SIGKILL);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
    }
    pid_t pid() const { return m_pid; }
    bool running() {
        if (m_pid <= 0) return false;
        int status = 0;
        const pid_t done = ::waitpid(m_pid, &status, WNOHANG);
        if (done == 0) return true;
        m_status = status;
        m_pid = -1;
        return false;
    }
    // The exit status once it has ended by itself (-1 when it did not end in
    // time or not normally).
    int waitForExit(int limitMs = 20000) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
        while (std::chrono::steady_clock::now() < deadline) {
            if (!running()) return WIFEXITED(m_status) ? WEXITSTATUS(m_status) : -1;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return -1;
    }
    // SIGTERM, then the exit status (-1 when it did not end in time).
    int terminate(int limitMs = 60000) {
        if (m_pid <= 0) return -1;
        ::kill(m_pid, SIGTERM);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
        while (std::chrono::steady_clock::now() < deadline) {
            if (!running()) return WIFEXITED(m_status) ? WEXITSTATUS(m_status) : -1;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return -1;
    }

private:
    pid_t m_pid = -1;
    int m_status = 0;
};

// The titles of the X server's windows.
// The environment of a program run of the test's own below `home`: its home,
// XDG folders (the runtime folder made, private) and data root ("" for none),
// on the tests' display.
inline std::vector<std::string> ownEnvironment(const std::filesystem::path& home, const std::string& dataRoot) {
    std::filesystem::create_directories(home / "runtime");
    std::filesystem::permissions(home / "runtime", std::filesystem::perms::owner_all);
    return {
        "HOME=" + home.string(),
        "TARVEL_DATA_ROOT=" + dataRoot,
        "XDG_CONFIG_HOME=" + (home / "config").string(),
        "XDG_DATA_HOME=" + (home / "data").string(),
        "XDG_CACHE_HOME=" + (home / "cache").string(),
        "XDG_RUNTIME_DIR=" + (home / "runtime").string(),
        "QT_QPA_PLATFORM=xcb",
        std::string("DISPLAY=") + std::getenv("DISPLAY"),
    };
}

inline std::string windowTree() {
    std::string out;
    FILE* pipe = ::popen("xwininfo -root -tree 2>/dev/null", "r");
    if (!pipe) return out;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
    ::pclose(pipe);
    return out;
}

inline bool waitForWindow(const std::string& title, int limitMs = 60000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (std::chrono::steady_clock::now() < deadline) {
        if (windowTree().find("\"" + title + "\"") != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return false;
}

} // namespace gui_test
