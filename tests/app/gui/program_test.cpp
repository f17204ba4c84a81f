// The real program on the tests' X server: its own data root and XDG
// folders, its window found by title, a second instance that only shows the
// message window, and SIGTERM ending either with exit status 0.

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "gui_harness.h"
#include "support/temp_dir.h"

namespace {

class Program {
public:
    explicit Program(const std::vector<std::string>& environment) {
        m_pid = ::fork();
        if (m_pid == 0) {
            for (const std::string& entry : environment) ::putenv(const_cast<char*>(entry.c_str()));
            ::execl(MIRELK_PROGRAM, MIRELK_PROGRAM, static_cast<char*>(nullptr));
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
    // SIGTERM, then the exit status (-1 when it did not end in time).
    int terminate(int limitMs = 20000) {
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
std::string windowTree() {
    std::string out;
    FILE* pipe = ::popen("xwininfo -root -tree 2>/dev/null", "r");
    if (!pipe) return out;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
    ::pclose(pipe);
    return out;
}

bool waitForWindow(const std::string& title, int limitMs = 60000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (std::chrono::steady_clock::now() < deadline) {
        if (windowTree().find("\"" + title + "\"") != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return false;
}

} // namespace

TEST(Program, WindowSecondInstanceAndSigterm) {
    if (!gui_test::xAvailable()) GTEST_SKIP() << "no X server";
    const test_support::TempDir home;
    std::vector<std::string> environment = {
        "HOME=" + home.path().string(),
        "TARVEL_DATA_ROOT=" + (home / "root").string(),
        "XDG_CONFIG_HOME=" + (home / "config").string(),
        "XDG_DATA_HOME=" + (home / "data").string(),
        "XDG_CACHE_HOME=" + (home / "cache").string(),
        "XDG_RUNTIME_DIR=" + (home / "runtime").string(),
        "QT_QPA_PLATFORM=xcb",
        std::string("DISPLAY=") + std::getenv("DISPLAY"),
    };
    std::filesystem::create_directories(home / "runtime");
    std::filesystem::permissions(home / "runtime", std::filesystem::perms::owner_all);

    Program first(environment);
    ASSERT_TRUE(waitForWindow("Mirelk VPN")) << windowTree();
    ASSERT_TRUE(first.running());
    EXPECT_TRUE(std::filesystem::exists(home / "root" / "public-data" / ".Mirelk.single-instance.lock"));

    Program second(environment);
    ASSERT_TRUE(waitForWindow("Mirelk")) << windowTree();
    EXPECT_TRUE(second.running());
    EXPECT_EQ(second.terminate(), 0);
    EXPECT_TRUE(first.running());

    EXPECT_EQ(first.terminate(), 0);
    // The log of the run is in the data directory's logs folder.
    bool logged = false;
    for (const auto& entry : std::filesystem::directory_iterator(home / "root" / "public-data" / "logs"))
        logged = logged || entry.path().extension() == ".log";
    EXPECT_TRUE(logged);
}
