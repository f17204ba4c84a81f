/*
 * Loads an installer and its detached signature into memory, checks the one against the other, and
 * runs the checked bytes from a sealed memory file. VerifiedInstaller::start() drives the helpers
 * in a fixed order: read the installer, decode the key, read and verify the signature, fill and
 * seal the copy, spawn it. A step that fails returns before anything is launched. After the first
 * read the installer's path supplies only the program's name, never its contents.
 */
#include "SRC/updater/verified_installer.h"

#include <cerrno>
#include <csignal>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <sodium.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

// The installer inherits this process's environment unchanged.
extern char** environ;

namespace {

constexpr std::size_t kSignatureBytes = crypto_sign_BYTES;
constexpr std::size_t kPublicKeyBytes = crypto_sign_PUBLICKEYBYTES;

// Owns one descriptor, with -1 meaning none. Copying is barred because two owners would close the
// same number twice, and by then it might belong to another file.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

// Reads a whole regular file of ours, never following a link. Nothing when it
// is missing, not ours, empty or larger than `limit`.
enum class ReadOutcome { Read, Missing, TooLarge, Failed };

// Checks and reads go through one descriptor, so the size and owner tested are those of the file
// being read. `out` is complete only on Read; after Failed it may be partly filled. `keepFd` is
// set only on Read, and the caller must close it.
ReadOutcome readOwnFile(const QString& path, qint64 limit, std::vector<unsigned char>& out, int* keepFd = nullptr) {
    const QByteArray native = QFile::encodeName(path);
    auto fd = std::make_unique<Descriptor>(::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    // With O_NOFOLLOW a link as the last path component fails to open, so it counts as Missing,
    // like any other open error.
    if (fd->get() < 0) return ReadOutcome::Missing;
    struct stat info {};
    if (::fstat(fd->get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid() || info.st_size <= 0)
        return ReadOutcome::Missing;
    if (info.st_size > limit) return ReadOutcome::TooLarge;
    out.resize(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    // A read may deliver less than asked, so the loop goes on from `done`. End of file before the
    // measured size means the file shrank, which is a failure.
    while (done < out.size()) {
        const ssize_t got = ::read(fd->get(), out.data() + done, out.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return ReadOutcome::Failed;
        done += static_cast<std::size_t>(got);
    }
    // A file that grew while being read is not the file that was measured.
    unsigned char extra = 0;
    if (::read(fd->get(), &extra, 1) != 0) return ReadOutcome::Failed;
    // The duplicate outlives `fd`, which closes on return. It is -1 if duplicating fails, and the
    // read still counts as good.
    if (keepFd != nullptr) *keepFd = ::fcntl(fd->get(), F_DUPFD_CLOEXEC, 0);
    return ReadOutcome::Read;
}

bool writeAll(int fd, const std::vector<unsigned char>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        done += static_cast<std::size_t>(put);
    }
    return true;
}

// Runs the sealed copy in a grandchild of its own session; true once the
// program has replaced the grandchild (the exec succeeded).
bool spawnDetached(int memfd, const QByteArray& name, const QByteArray& workDir) {
    int report[2];
    // O_CLOEXEC makes the pipe the success signal: a successful exec closes the write end without
    // a byte, while a failure sends errno first.
    if (::pipe2(report, O_CLOEXEC) != 0) return false;
    char* const argv[] = {const_cast<char*>(name.constData()), nullptr};
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(report[0]);
        ::close(report[1]);
        return false;
    }
    if (child == 0) {
        // Only async-signal-safe calls from here on.
        ::close(report[0]);
        ::setsid();
        const pid_t grandchild = ::fork();
        // The middle process exits at once, so the caller's waitpid is short and the installer is
        // never the caller's child to reap. Exit code 1 reports that the second fork failed.
        if (grandchild != 0) ::_exit(grandchild < 0 ? 1 : 0);
        // A signal mask survives fork and exec; without this the installer would start with
        // whatever the calling thread had blocked.
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        int error = 0;
        if (::chdir(workDir.constData()) != 0) {
            error = errno;
        } else {
            ::fexecve(memfd, argv, environ);
            error = errno;
        }
        [[maybe_unused]] const ssize_t written = ::write(report[1], &error, sizeof error);
        ::_exit(127);
    }
    ::close(report[1]);
    // The parent's write end had to be closed first, or the read below would never see end of
    // file.
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // End of file alone proves nothing: if the second fork failed, the pipe also closes empty, but
    // the exit status is 1. A failed chdir or exec delivers an int, so `got` is above 0.
    int error = 0;
    ssize_t got = 0;
    do {
        got = ::read(report[0], &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    ::close(report[0]);
    // End of file without a report: the exec closed the pipe.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && got == 0;
}

} // namespace

const char* VerifiedInstaller::describe(Result result) {
    switch (result) {
    case Result::Started: return "started";
    case Result::Missing: return "no installer file";
    case Result::BadKey: return "the publisher key is not 64 hex digits";
    case Result::BadSignature: return "the signature does not verify";
    case Result::Failed: return "the installer could not be read or started";
    }
    return "unknown";
}

VerifiedInstaller::Result VerifiedInstaller::start(const QString& file, const QString& signatureFile,
                                                   const QString& publisherKeyHex, const QString& workDir) {
    if (::sodium_init() < 0) return Result::Failed;

    std::vector<unsigned char> bytes;
    int fileFd = -1;
    switch (readOwnFile(file, kMaxBytes, bytes, &fileFd)) {
    case ReadOutcome::Read: break;
    case ReadOutcome::Missing: return Result::Missing;
    case ReadOutcome::TooLarge:
    case ReadOutcome::Failed: return Result::Failed;
    }
    // Takes over the duplicate at once, so every return below closes it.
    const Descriptor fileDescriptor(fileFd);

    const QByteArray keyText = publisherKeyHex.trimmed().toLatin1();
    unsigned char key[kPublicKeyBytes];
    std::size_t keyLength = 0;
    // 32 key bytes need exactly 64 digits. No characters are passed as ignorable, so a separator
    // such as a colon makes the decoding fail.
    if (keyText.size() != static_cast<qsizetype>(2 * kPublicKeyBytes) ||
        ::sodium_hex2bin(key, sizeof key, keyText.constData(), static_cast<std::size_t>(keyText.size()), nullptr,
                         &keyLength, nullptr) != 0 ||
        keyLength != kPublicKeyBytes)
        return Result::BadKey;

    std::vector<unsigned char> signature;
    // The 1024 limit only bounds the read; the size must then be exactly 64 bytes. A missing
    // signature file also ends as BadSignature, not Missing.
    if (readOwnFile(signatureFile, 1024, signature) != ReadOutcome::Read || signature.size() != kSignatureBytes)
        return Result::BadSignature;
    if (::crypto_sign_verify_detached(signature.data(), bytes.data(), bytes.size(), key) != 0)
        return Result::BadSignature;

    // The checked bytes, sealed against every change, are what runs. The
    // copy stays open across the exec so that an interpreted installer can
    // read itself.
    const Descriptor memfd(::memfd_create("mirelk-installer", MFD_ALLOW_SEALING));
    // The order matters: once F_SEAL_WRITE is set, writeAll() could no longer fill the copy. Mode
    // 0700 gives it the execute permission that fexecve needs.
    if (memfd.get() < 0 || !writeAll(memfd.get(), bytes) || ::fchmod(memfd.get(), 0700) != 0 ||
        ::fcntl(memfd.get(), F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) != 0)
        return Result::Failed;
    // The result is ignored because the run uses the memory copy, not this file.
    if (fileDescriptor.get() >= 0) ::fchmod(fileDescriptor.get(), 0700);

    const QByteArray name = QFile::encodeName(QFileInfo(file).fileName());
    if (!spawnDetached(memfd.get(), name, QFile::encodeName(workDir))) return Result::Failed;
    return Result::Started;
}
