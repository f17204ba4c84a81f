/*
 * Builds a small binary rule set from a list of source addresses and stores it in a private folder
 * of the user. The write method encodes first, then checks the folder, then overwrites the file in
 * place, so an address that does not parse leaves the old content untouched. The encoder holds no
 * state and touches no disk; the object keeps just the folder. Failures come back as false, and
 * the caller gets no reason beyond the log.
 */
#include "exit_admission_file.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include <QByteArray>
#include <QDebug>
#include <QStandardPaths>

namespace tarvel::vpn {

namespace {

// Seven bits a byte, lowest bits first, with the high bit set on each byte but the last. 300 gives
// 0xAC 0x02, and zero still gives one byte.
void uvarint(std::string& out, std::uint64_t value) {
    while (value >= 0x80) {
        out.push_back(static_cast<char>((value & 0x7f) | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<char>(value));
}

// Each end carries its own length, 4 for IPv4 and 16 for IPv6, which is how the two families can
// share one list.
void range(std::string& out, const std::string& first, const std::string& last) {
    uvarint(out, first.size());
    out += first;
    uvarint(out, last.size());
    out += last;
}

// A folder of this user's that no one else may write into.
bool ownFolder(const std::string& folder) {
    // The error is dropped on purpose to here: if the parent is still missing, the mkdir below
    // fails and reports it.
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(folder).parent_path(), error);
    // An existing entry is not a failure yet; the check below decides whether it will do. The mode
    // 0700 applies to a folder made here, not to one found.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
    struct stat info {};
    // lstat does not follow a link, so a symbolic link in the folder's place fails the directory
    // test even when it points to a good folder.
    return ::lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid() &&
           (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// Continues after short writes and interrupted calls. pwrite takes the offset from the counter, so
// the descriptor's own position neither matters nor moves.
bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

} // namespace

ExitAdmissionFile::ExitAdmissionFile(std::string folder) : m_folder(std::move(folder)) {}

std::string ExitAdmissionFile::defaultFolder() {
    return (QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/vpn")).toStdString();
}

std::string ExitAdmissionFile::path() const { return m_folder + "/exit-admitted.srs"; }

std::optional<std::string> ExitAdmissionFile::encode(const std::optional<std::vector<std::string>>& sources) {
    // Item 5 (source ranges), version 1, a 64-bit count, then each range.
    std::string ranges;
    // Must match the number of ranges appended, since it is written ahead of them.
    std::uint64_t count = 0;
    // No list and an empty list differ: no list covers the whole IPv4 and IPv6 space with two
    // ranges, an empty one gives a count of zero and no ranges.
    if (!sources) {
        range(ranges, std::string(4, '\0'), std::string(4, '\xff'));
        range(ranges, std::string(16, '\0'), std::string(16, '\xff'));
        count = 2;
    } else {
        for (const std::string& source : *sources) {
            unsigned char bytes[16] = {};
            std::size_t size = 4;
            if (::inet_pton(AF_INET, source.c_str(), bytes) != 1) {
                if (::inet_pton(AF_INET6, source.c_str(), bytes) != 1) return std::nullopt;
                size = 16;
            }
            const std::string address(reinterpret_cast<const char*>(bytes), size);
            range(ranges, address, address);
            ++count;
        }
    }
    // One plain rule of that item: its type, the item, the end and no invert.
    std::string body;
    uvarint(body, 1);
    // Appended as a char; as a string literal the zero byte would end the text and add nothing.
    body += '\x00';
    body += '\x05';
    body += '\x01';
    // Big-endian, unlike the varints: a count of 2 becomes seven zero bytes and then 02.
    for (int shift = 56; shift >= 0; shift -= 8) body.push_back(static_cast<char>((count >> shift) & 0xff));
    body += ranges;
    body += '\xff';
    body += '\x00';
    // qCompress puts the length before its zlib stream.
    const QByteArray compressed = qCompress(QByteArray(body.data(), static_cast<qsizetype>(body.size()))).mid(4);
    return std::string("SRS\x01", 4) + std::string(compressed.constData(), static_cast<std::size_t>(compressed.size()));
}

bool ExitAdmissionFile::write(const std::optional<std::vector<std::string>>& sources) const {
    const std::optional<std::string> bytes = encode(sources);
    if (!bytes) {
        qDebug() << "ExitAdmissionFile::write, an address of the exit's chains does not parse";
        return false;
    }
    if (!ownFolder(m_folder)) {
        qDebug() << "ExitAdmissionFile::write, the state folder is not this user's alone:" << m_folder.c_str();
        return false;
    }
    // No O_TRUNC, so the old content survives until the checks on the open file have passed.
    // O_NOFOLLOW refuses a link at the last part of the path.
    const int fd = ::open(path().c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600);
    if (fd < 0) return false;
    // The steps below stop at the first failure. The trim comes after the write: going from 80
    // bytes to 60 would otherwise leave 20 old bytes at the end.
    struct stat info {};
    // Rewritten in place: the core reads it through the descriptor it holds.
    const bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::getuid() &&
                    ::fchmod(fd, 0600) == 0 && writeAll(fd, *bytes) &&
                    ::ftruncate(fd, static_cast<off_t>(bytes->size())) == 0 && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok) qDebug() << "ExitAdmissionFile::write, cannot write" << path().c_str();
    return ok;
}

} // namespace tarvel::vpn
