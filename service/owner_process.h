#pragma once

// The process that asked for an instance, pinned when its connection was
// accepted: a pidfd refers to that very process, so a later process that
// reuses its id is never taken for it. Where no pidfd can be had, the id is
// tested with kill(pid, 0).

#include <sys/types.h>

#include <memory>

namespace tarvel::vpn {

class OwnerProcess {
public:
    // The peer of a connected Unix socket (SO_PEERPIDFD where the kernel has
    // it, else pidfd_open of the peer's pid).
    static std::shared_ptr<OwnerProcess> ofPeer(int socketFd, pid_t peerPid);
    // A process by id (pidfd_open, else the kill test).
    static std::shared_ptr<OwnerProcess> ofPid(pid_t pid);

    ~OwnerProcess();
    OwnerProcess(const OwnerProcess&) = delete;
    OwnerProcess& operator=(const OwnerProcess&) = delete;

    pid_t pid() const { return m_pid; }
    bool pinned() const { return m_pidfd >= 0; }
    // Whether the process has ended. Without a pidfd: whether no process has
    // its id any more.
    bool gone() const;

private:
    OwnerProcess(pid_t pid, int pidfd) : m_pid(pid), m_pidfd(pidfd) {}

    pid_t m_pid;
    int m_pidfd;
};

} // namespace tarvel::vpn
