#pragma once

// The VPN service program in console mode on a socket in a folder of its
// own, for the object's life; its log lines are dropped. It loads the core
// TARVEL_VPN_CORE names, else the one beside it. Ended with SIGINT.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "engine/singbox_named_pipe_client.h"
#include "support/temp_dir.h"

namespace test_support {

class VpnServiceProcess {
public:
    explicit VpnServiceProcess(const std::string& program) : m_socket((m_dir / "s.sock").string()) {
        m_pid = ::fork();
        if (m_pid == 0) {
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, STDERR_FILENO);
            ::execl(program.c_str(), program.c_str(), "--console", "--pipe-name", m_socket.c_str(),
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        for (int i = 0; i < 500 && !m_ready; ++i)
            m_ready = tarvel::vpn::SingBoxNamedPipeClient::ping(m_socket, 20, nullptr);
    }
    ~VpnServiceProcess() {
        if (m_pid <= 0) return;
        ::kill(m_pid, SIGINT);
        ::waitpid(m_pid, nullptr, 0);
    }
    VpnServiceProcess(const VpnServiceProcess&) = delete;
    VpnServiceProcess& operator=(const VpnServiceProcess&) = delete;

    // True once it answered a ping.
    bool ready() const { return m_ready; }
    const std::string& socket() const { return m_socket; }

private:
    TempDir m_dir;
    std::string m_socket;
    pid_t m_pid = -1;
    bool m_ready = false;
};

} // namespace test_support
