#pragma once

// The listening end of the service pipe on Linux: a Unix stream socket, mode
// 0660, in a folder of the service's uid that others cannot write (0750 when
// the service makes it). One service per socket: a flock on "<socket>.lock"
// is held for the listener's life, and a socket file left behind is removed
// only under that lock. Everything that cannot be set up as asked fails
// closed, with an exception.
//
// A connected peer is admitted when its uid is root or the service's, or one
// of its groups is the socket's group: "tarvel-vpn" for a root service (root
// alone when that group does not exist), else the service user's primary
// group.

#include <sys/types.h>

#include <chrono>
#include <string>

namespace tarvel::vpn {

class PipeListener {
public:
    struct Peer {
        uid_t uid = 0;
        gid_t gid = 0;
        pid_t pid = 0;
    };

    static constexpr const char* kSocketGroup = "tarvel-vpn";

    // Resolves the pipe name (see pipeSocketPath), prepares the folder, takes
    // the lock and listens. Throws std::runtime_error with the reason.
    explicit PipeListener(const std::string& pipeName);
    ~PipeListener();
    PipeListener(const PipeListener&) = delete;
    PipeListener& operator=(const PipeListener&) = delete;

    const std::string& socketPath() const { return m_socketPath; }
    gid_t socketGroup() const { return m_group; }

    // A connected socket, or -1 when none arrived within the wait.
    int accept(std::chrono::milliseconds wait);
    // Whether the peer of a connected socket may use the pipe; its
    // credentials go to peer, the reason of a refusal to refusal.
    bool admit(int fd, Peer& peer, std::string& refusal) const;

private:
    void open(const std::string& pipeName);
    void release();
    void prepareFolder(const std::string& folder, bool madeByUs);

    std::string m_socketPath;
    std::string m_lockPath;
    gid_t m_group = 0;
    int m_lockFd = -1;
    int m_listenFd = -1;
    ino_t m_socketInode = 0;
    dev_t m_socketDevice = 0;
};

} // namespace tarvel::vpn
