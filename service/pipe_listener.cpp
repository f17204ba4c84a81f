/*
 * Sets up a Unix stream socket, waits for connections and decides by the peer's credentials who
 * may stay. The constructor runs open(), whose steps depend on their order: path, group, folder,
 * lock, old socket, new socket, access, listen. release() cleans up for both the destructor and a
 * failed constructor. accept() hands out a connection without judging it, so a caller has to pass
 * it to admit() before serving it.
 */
#include "pipe_listener.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "engine/service_pipe_protocol.h"

namespace tarvel::vpn {

namespace {

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what); }
[[noreturn]] void failErrno(const std::string& operation) { fail(formatSystemError(operation, errno)); }

gid_t socketGroupFor(bool root) {
    if (!root) return ::getegid();
    // Without the group only root may connect: closed rather than open.
    std::vector<char> buffer(16384);
    group entry{};
    group* found = nullptr;
    if (::getgrnam_r(PipeListener::kSocketGroup, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr)
        return found->gr_gid;
    return 0;
}

} // namespace

PipeListener::PipeListener(const std::string& pipeName) {
    try {
        open(pipeName);
    } catch (...) {
        // The destructor does not run when the constructor throws, so the descriptors and the
        // socket file are given back here.
        release();
        throw;
    }
}

void PipeListener::open(const std::string& pipeName) {
    const bool root = ::geteuid() == 0;
    std::string error;
    m_socketPath = pipeSocketPath(pipeName, root, error);
    if (m_socketPath.empty()) fail(error);
    // One byte is left for the closing zero: with the 108 bytes Linux has, 107 characters fit.
    if (m_socketPath.size() >= sizeof(sockaddr_un{}.sun_path)) fail("Socket path is too long: " + m_socketPath);
    m_group = socketGroupFor(root);

    const std::string folder = std::filesystem::path(m_socketPath).parent_path().string();
    // A name starting with a slash is a path into a folder that must exist already; for other
    // names the folder is made.
    prepareFolder(folder.empty() ? "/" : folder, pipeName.empty() || pipeName.front() != '/');

    m_lockPath = m_socketPath + ".lock";
    // A child that inherited this descriptor would keep the lock after the service ends, hence
    // O_CLOEXEC.
    m_lockFd = ::open(m_lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (m_lockFd < 0) failErrno("open(" + m_lockPath + ")");
    if (::flock(m_lockFd, LOCK_EX | LOCK_NB) != 0) {
        const int code = errno;
        ::close(m_lockFd);
        m_lockFd = -1;
        if (code == EWOULDBLOCK) fail("Another TarvelVpnService already serves " + m_socketPath);
        fail(formatSystemError("flock(" + m_lockPath + ")", code));
    }

    // Only a socket is replaced; anything else at the path is left alone.
    struct stat existing {};
    // lstat() does not follow a symbolic link, so a link at the path is refused like a plain file.
    if (::lstat(m_socketPath.c_str(), &existing) == 0) {
        if (!S_ISSOCK(existing.st_mode)) fail(m_socketPath + " exists and is not a socket");
        if (::unlink(m_socketPath.c_str()) != 0) failErrno("unlink(" + m_socketPath + ")");
    } else if (errno != ENOENT) {
        failErrno("lstat(" + m_socketPath + ")");
    }

    m_listenFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (m_listenFd < 0) failErrno("socket");
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::copy(m_socketPath.begin(), m_socketPath.end(), address.sun_path);
    // Born without access for anybody but the owner; opened to the group
    // only once its group is set.
    const mode_t previous = ::umask(0177);
    const int bound = ::bind(m_listenFd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    const int bindError = errno;
    ::umask(previous);
    if (bound != 0) fail(formatSystemError("bind(" + m_socketPath + ")", bindError));
    struct stat made {};
    if (::lstat(m_socketPath.c_str(), &made) != 0) failErrno("lstat(" + m_socketPath + ")");
    // Remembered for release(), which compares them before it unlinks.
    m_socketInode = made.st_ino;
    m_socketDevice = made.st_dev;
    if (::lchown(m_socketPath.c_str(), static_cast<uid_t>(-1), m_group) != 0) failErrno("chown(" + m_socketPath + ")");
    if (::chmod(m_socketPath.c_str(), 0660) != 0) failErrno("chmod(" + m_socketPath + ")");
    // Connections are refused until listen(), so none gets in before group and mode are set.
    if (::listen(m_listenFd, SOMAXCONN) != 0) failErrno("listen(" + m_socketPath + ")");
}

void PipeListener::prepareFolder(const std::string& folder, bool madeByUs) {
    const uid_t self = ::geteuid();
    if (madeByUs) {
        if (::mkdir(folder.c_str(), 0750) != 0 && errno != EEXIST) failErrno("mkdir(" + folder + ")");
    }
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0) failErrno("lstat(" + folder + ")");
    if (!S_ISDIR(info.st_mode)) fail("Socket folder " + folder + " is not a folder");
    if (info.st_uid != self)
        fail("Socket folder " + folder + " belongs to uid " + std::to_string(info.st_uid) + ", not to the service");
    if (madeByUs) {
        // The runtime folder is the service's own: group members may enter,
        // nobody else.
        if (::lchown(folder.c_str(), static_cast<uid_t>(-1), m_group) != 0) failErrno("chown(" + folder + ")");
        // The mode given to mkdir() is cut by the umask, and a folder that existed may have
        // another.
        if (::chmod(folder.c_str(), 0750) != 0) failErrno("chmod(" + folder + ")");
    } else if ((info.st_mode & S_IWOTH) != 0) {
        fail("Socket folder " + folder + " is writable by others");
    }
}

PipeListener::~PipeListener() { release(); }

// May run more than once, as the descriptors and the inode are reset. The lock goes last: while it
// is held, no other service puts its own socket at the path between the check and the unlink.
void PipeListener::release() {
    if (m_listenFd >= 0) ::close(m_listenFd);
    m_listenFd = -1;
    // Remove the socket only while it is still the one this listener made.
    struct stat info {};
    if (m_socketInode != 0 && ::lstat(m_socketPath.c_str(), &info) == 0 && info.st_ino == m_socketInode &&
        info.st_dev == m_socketDevice)
        ::unlink(m_socketPath.c_str());
    m_socketInode = 0;
    if (m_lockFd >= 0) ::close(m_lockFd);
    m_lockFd = -1;
}

int PipeListener::accept(std::chrono::milliseconds wait) {
    pollfd entry{m_listenFd, POLLIN, 0};
    if (::poll(&entry, 1, static_cast<int>(wait.count())) <= 0) return -1;
    // The listening socket does not block, so a connection that vanished after poll() gives -1
    // instead of a wait. The new socket is a blocking one, since accept4() does not pass that flag
    // on.
    const int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
    return fd;
}

bool PipeListener::admit(int fd, Peer& peer, std::string& refusal) const {
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0) {
        refusal = formatSystemError("getsockopt(SO_PEERCRED)", errno);
        return false;
    }
    peer = {credentials.uid, credentials.gid, credentials.pid};
    if (credentials.uid == 0 || credentials.uid == ::geteuid() || credentials.gid == m_group) return true;
    // SO_PEERCRED has the primary group only; the others come apart.
    std::vector<gid_t> groups(64);
    for (;;) {
        socklen_t bytes = static_cast<socklen_t>(groups.size() * sizeof(gid_t));
        if (::getsockopt(fd, SOL_SOCKET, SO_PEERGROUPS, groups.data(), &bytes) == 0) {
            // Cut to what the kernel wrote: the unused entries are 0 and would match when m_group
            // is 0.
            groups.resize(bytes / sizeof(gid_t));
            break;
        }
        // The kernel answers ERANGE with the size it needs: for 100 groups, 256 bytes are offered,
        // 400 asked for, and the second call has room. A size that did not grow ends the loop with
        // a refusal.
        if (errno != ERANGE || bytes <= groups.size() * sizeof(gid_t)) {
            refusal = formatSystemError("getsockopt(SO_PEERGROUPS)", errno);
            return false;
        }
        groups.resize(bytes / sizeof(gid_t));
    }
    if (std::find(groups.begin(), groups.end(), m_group) != groups.end()) return true;
    refusal = "Refused a client of uid " + std::to_string(credentials.uid) + " (pid " + std::to_string(credentials.pid) +
              "): not in the socket's group";
    return false;
}

} // namespace tarvel::vpn
