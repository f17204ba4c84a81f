#include "owner_process.h"

#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

#ifndef SO_PEERPIDFD
#define SO_PEERPIDFD 77
#endif

namespace tarvel::vpn {

namespace {

int openPidfd(pid_t pid) {
#ifdef SYS_pidfd_open
    return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
#else
    (void)pid;
    errno = ENOSYS;
    return -1;
#endif
}

} // namespace

std::shared_ptr<OwnerProcess> OwnerProcess::ofPeer(int socketFd, pid_t peerPid) {
    int pidfd = -1;
    socklen_t size = sizeof pidfd;
    // The kernel's own pidfd of the peer leaves no window for the id to be
    // reused between connect and this call.
    if (::getsockopt(socketFd, SOL_SOCKET, SO_PEERPIDFD, &pidfd, &size) != 0 || pidfd < 0) pidfd = openPidfd(peerPid);
    return std::shared_ptr<OwnerProcess>(new OwnerProcess(peerPid, pidfd));
}

std::shared_ptr<OwnerProcess> OwnerProcess::ofPid(pid_t pid) {
    return std::shared_ptr<OwnerProcess>(new OwnerProcess(pid, openPidfd(pid)));
}

OwnerProcess::~OwnerProcess() {
    if (m_pidfd >= 0) ::close(m_pidfd);
}

bool OwnerProcess::gone() const {
    if (m_pidfd >= 0) {
        pollfd entry{m_pidfd, POLLIN, 0};
        // A pidfd becomes readable when its process has ended.
        return ::poll(&entry, 1, 0) > 0;
    }
    if (m_pid <= 0) return false;
    return ::kill(m_pid, 0) != 0 && errno == ESRCH;
}

} // namespace tarvel::vpn
