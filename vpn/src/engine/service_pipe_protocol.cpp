/*
 * Carries messages over a stream socket as a four-byte length, lowest byte first, followed by the
 * body, and holds the helpers that name the socket and build or read the JSON inside. Plain reads
 * and writes run through one pump that waits for readiness under an optional absolute deadline,
 * which a whole message shares. File descriptors can travel with the first length byte, so a
 * receiver that wants them must take the length with the matching function before it reads the
 * body. Failures return false or an empty value, mostly with a text in `error`; after one in
 * mid-frame the stream no longer stands at a message boundary.
 */
#include "engine/service_pipe_protocol.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

namespace tarvel::vpn {

namespace {

// Bytes read into the body per step: a peer must send what it announces
// before the body grows by more.
constexpr std::size_t kReadChunk = 64 * 1024;

// Waits until fd is ready for the given events or the deadline passes.
// Returns 1 when ready, 0 on time-out, -1 on error (errno set).
int waitReady(int fd, short events, const PipeDeadline& deadline) {
    // Each turn takes the time left anew, so signals and capped steps do not move the deadline.
    for (;;) {
        int timeoutMs = -1;
        if (deadline) {
            // Rounded up, so that a last fraction of a millisecond still waits 1 ms instead of
            // counting as expired.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return 0;
            // The cap keeps the value within int. With 150 seconds left the waits are 60, 60 and
            // 30 seconds, and only the check above reports the time-out.
            timeoutMs = static_cast<int>(std::min<std::int64_t>(left.count(), 60000));
        }
        pollfd entry{fd, events, 0};
        const int result = ::poll(&entry, 1, timeoutMs);
        // Errors and hang-ups count as ready too; the send or read that follows then reports what
        // happened.
        if (result > 0) return 1;
        if (result < 0 && errno != EINTR) return -1;
        // Time-out of one step (the deadline is checked again) or a signal.
        if (!deadline && result == 0) continue;
    }
}

// waitReady with the pipe's error texts: false, with `error` set, unless fd is ready.
bool awaitReady(int fd, short events, const PipeDeadline& deadline, std::string& error) {
    const int ready = waitReady(fd, events, deadline);
    if (ready > 0) return true;
    error = ready == 0 ? std::string(kPipeTimedOutText) : formatSystemError("poll", errno);
    return false;
}

} // namespace

std::string systemErrorMessage(int code) {
    char buffer[256];
    // The GNU strerror_r returns the text, not always in the buffer.
    const char* text = ::strerror_r(code, buffer, sizeof buffer);
    // Copied into a string here because the text may lie in the local buffer. Code 2 gives "2: No
    // such file or directory" in the C locale.
    return std::to_string(code) + ": " + text;
}

std::string formatSystemError(std::string_view operation, int code) {
    return std::string(operation) + " failed. System error " + systemErrorMessage(code);
}

// Root gets the fixed system folder, other users a subfolder of XDG_RUNTIME_DIR. An unset or
// relative variable gives an empty string, which pipeSocketPath turns into an error.
std::string serviceRuntimeFolder(bool root) {
    if (root) return std::string(kSystemRuntimeFolder);
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || runtime[0] != '/') return {};
    // Trailing slashes are dropped before joining: "/run/user/1000//" becomes "/run/user/1000".
    // The size test keeps a lone "/" from becoming empty.
    std::string folder(runtime);
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder + "/" + std::string(kUserRuntimeSubfolder);
}

// Turns a pipe name into a socket path: an absolute path is returned unchanged, a prefixed name
// becomes NAME.sock in the runtime folder. An empty result means failure, and only then is `error`
// written.
std::string pipeSocketPath(std::string_view pipeName, bool root, std::string& error) {
    // Must come before front(), which is undefined on an empty view.
    if (pipeName.empty()) pipeName = kDefaultPipeName;
    if (pipeName.front() == '/') return std::string(pipeName);
    if (!pipeName.starts_with(kPipeNamePrefix)) {
        error = "Pipe name must be an absolute path or " + std::string(kPipeNamePrefix) + "NAME: " + std::string(pipeName);
        return {};
    }
    const std::string_view name = pipeName.substr(kPipeNamePrefix.size());
    // The name has to be a single file name inside the folder. A slash or a dot name could point
    // elsewhere, and a NUL would end the path early once it is used as a C string.
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos) {
        error = "Pipe name is not usable: " + std::string(pipeName);
        return {};
    }
    const std::string folder = serviceRuntimeFolder(root);
    if (folder.empty()) {
        error = "No runtime folder for the pipe: XDG_RUNTIME_DIR is not set";
        return {};
    }
    return folder + "/" + std::string(name) + ".sock";
}

namespace {

// Moves `count` bytes in steps as the descriptor becomes ready. `step` sends
// or reads at most the bytes left from the given offset and answers as the
// system call does; a peer that closed its end gives `closedText`.
template <typename Step>
bool pumpPipeBytes(int fd, short events, std::size_t count, PipeDeadline deadline, std::string& error,
                   std::string_view call, std::string_view closedText, Step step) {
    // Counts the bytes moved so far; partial transfers are normal on a stream, and each step
    // resumes at this offset. A count of 0 succeeds without touching the descriptor.
    std::size_t done = 0;
    while (done < count) {
        if (!awaitReady(fd, events, deadline, error)) return false;
        const ssize_t moved = step(done, count - done);
        if (moved < 0) {
            // Readiness can be gone by the time of the call, so these errors go back to the wait,
            // where the deadline is checked.
            if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
            error = errno == EPIPE || errno == ECONNRESET ? std::string(closedText) : formatSystemError(call, errno);
            return false;
        }
        // For a read, 0 is the end of the stream, even when part of the data has already arrived.
        if (moved == 0) {
            error = closedText;
            return false;
        }
        done += static_cast<std::size_t>(moved);
    }
    return true;
}

} // namespace

bool writePipeBytes(int fd, const void* data, std::size_t count, std::string& error, PipeDeadline deadline) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    return pumpPipeBytes(fd, POLLOUT, count, deadline, error, "send", kPipeClosedWritingText,
                         [fd, bytes](std::size_t offset, std::size_t left) {
                             // MSG_DONTWAIT keeps a large send on a blocking socket from waiting
                             // past the deadline for buffer room. MSG_NOSIGNAL turns a closed peer
                             // into EPIPE instead of a SIGPIPE that could end the process.
                             return ::send(fd, bytes + offset, left, MSG_NOSIGNAL | MSG_DONTWAIT);
                         });
}

bool readPipeBytes(int fd, void* data, std::size_t count, std::string& error, PipeDeadline deadline) {
    auto* bytes = static_cast<unsigned char*>(data);
    return pumpPipeBytes(fd, POLLIN, count, deadline, error, "read", kPipeClosedReadingText,
                         [fd, bytes](std::size_t offset, std::size_t left) { return ::read(fd, bytes + offset, left); });
}

// Rejects an oversized body before any byte is sent, so the stream is still usable after that
// error.
bool writePipeMessage(int fd, std::string_view body, std::string& error, PipeDeadline deadline) {
    if (body.size() > kMaxPipeMessageSize) {
        error = kPipeTooLargeText;
        return false;
    }
    const auto size = static_cast<std::uint32_t>(body.size());
    // Spelled out byte by byte to be independent of the host's byte order: a body of 300 bytes is
    // announced as 44, 1, 0, 0.
    const unsigned char length[4] = {static_cast<unsigned char>(size & 0xffu),
                                     static_cast<unsigned char>((size >> 8) & 0xffu),
                                     static_cast<unsigned char>((size >> 16) & 0xffu),
                                     static_cast<unsigned char>((size >> 24) & 0xffu)};
    // A small frame goes out in one piece, so the peer's read sees it whole.
    if (body.size() <= kReadChunk) {
        std::string frame(reinterpret_cast<const char*>(length), sizeof length);
        frame.append(body);
        return writePipeBytes(fd, frame.data(), frame.size(), error, deadline);
    }
    // A larger body is sent from the caller's memory without a copy; the length goes first, under
    // the same deadline.
    if (!writePipeBytes(fd, length, sizeof length, error, deadline)) return false;
    return writePipeBytes(fd, body.data(), body.size(), error, deadline);
}

// Separate from the body so that a caller can look at the announced size first. When it is too
// large, `size` still holds the announced value although the result is false.
bool readPipeLength(int fd, std::uint32_t& size, std::string& error, PipeDeadline deadline) {
    unsigned char length[4];
    if (!readPipeBytes(fd, length, sizeof length, error, deadline)) return false;
    // Each byte is widened to unsigned before the shift; as a plain int, a top byte above 127
    // would not fit after shifting by 24.
    size = static_cast<std::uint32_t>(length[0]) | (static_cast<std::uint32_t>(length[1]) << 8) |
           (static_cast<std::uint32_t>(length[2]) << 16) | (static_cast<std::uint32_t>(length[3]) << 24);
    if (size > kMaxPipeMessageSize) {
        error = kPipeTooLargeText;
        return false;
    }
    return true;
}

// Expects the stream to stand just behind the length. The limit is checked again because `size`
// comes from the caller.
bool readPipeBody(int fd, std::uint32_t size, std::string& body, std::string& error, PipeDeadline deadline) {
    body.clear();
    if (size > kMaxPipeMessageSize) {
        error = kPipeTooLargeText;
        return false;
    }
    std::size_t done = 0;
    while (done < size) {
        // For 150000 bytes the steps are 65536, 65536 and 18928.
        const std::size_t step = std::min<std::size_t>(kReadChunk, size - done);
        body.resize(done + step);
        if (!readPipeBytes(fd, body.data() + done, step, error, deadline)) {
            // A half-read body is never handed out.
            body.clear();
            return false;
        }
        done += step;
    }
    return true;
}

bool readPipeMessage(int fd, std::string& body, std::string& error, PipeDeadline deadline) {
    body.clear();
    std::uint32_t size = 0;
    return readPipeLength(fd, size, error, deadline) && readPipeBody(fd, size, body, error, deadline);
}

// Sends a frame with the same bytes as writePipeMessage, with the descriptors attached to its
// first byte. The kernel gives the receiver duplicates; the caller's own descriptors stay open and
// remain the caller's to close.
bool writePipeMessageWithFiles(int fd, std::string_view body, std::span<const int> files, std::string& error,
                               PipeDeadline deadline) {
    if (files.empty()) return writePipeMessage(fd, body, error, deadline);
    if (body.size() > kMaxPipeMessageSize) {
        error = kPipeTooLargeText;
        return false;
    }
    if (files.size() > kMaxPipeFiles) {
        error = "Too many files for one request";
        return false;
    }
    // Holds the length only; the body is sent from the caller's memory at the end.
    std::string frame(4, '\0');
    const auto size = static_cast<std::uint32_t>(body.size());
    for (int i = 0; i < 4; ++i) frame[static_cast<std::size_t>(i)] = static_cast<char>((size >> (8 * i)) & 0xffu);
    // The files ride on the first byte alone.
    alignas(cmsghdr) unsigned char control[CMSG_SPACE(sizeof(int) * kMaxPipeFiles)] = {};
    // With a single byte, sendmsg either sends everything or nothing, so a retry cannot attach the
    // files twice.
    iovec first{frame.data(), 1};
    msghdr message{};
    message.msg_iov = &first;
    message.msg_iovlen = 1;
    message.msg_control = control;
    // The buffer has room for the largest allowed number of files, but only the part in use is
    // announced.
    message.msg_controllen = CMSG_SPACE(sizeof(int) * files.size());
    cmsghdr* header = CMSG_FIRSTHDR(&message);
    header->cmsg_level = SOL_SOCKET;
    header->cmsg_type = SCM_RIGHTS;
    // CMSG_LEN leaves out the trailing padding that CMSG_SPACE includes. The receiver derives the
    // number of files from this field, so padding must not be counted.
    header->cmsg_len = CMSG_LEN(sizeof(int) * files.size());
    std::memcpy(CMSG_DATA(header), files.data(), sizeof(int) * files.size());
    for (;;) {
        if (!awaitReady(fd, POLLOUT, deadline, error)) return false;
        const ssize_t sent = ::sendmsg(fd, &message, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent == 1) break;
        if (sent < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) continue;
        error = sent < 0 && errno != EPIPE && errno != ECONNRESET ? formatSystemError("sendmsg", errno)
                                                                 : std::string(kPipeClosedWritingText);
        return false;
    }
    // The first length byte has gone out with the files; the other three and the body follow as
    // plain data.
    return writePipeBytes(fd, frame.data() + 1, 3, error, deadline) &&
           writePipeBytes(fd, body.data(), body.size(), error, deadline);
}

// Counterpart of writePipeMessageWithFiles; it also accepts a plain frame and then leaves `files`
// empty. The body is still to be read with readPipeBody.
bool readPipeLengthWithFiles(int fd, std::uint32_t& size, std::vector<FileDescriptor>& files, std::string& error,
                             PipeDeadline deadline) {
    files.clear();
    unsigned char length[4];
    alignas(cmsghdr) unsigned char control[CMSG_SPACE(sizeof(int) * kMaxPipeFiles)] = {};
    // Reads just the one byte that carries the files; the rest of the length is read as plain data
    // below.
    iovec first{length, 1};
    msghdr message{};
    message.msg_iov = &first;
    message.msg_iovlen = 1;
    for (;;) {
        if (!awaitReady(fd, POLLIN, deadline, error)) return false;
        // Set again on each try, because recvmsg writes the received control length back into the
        // message.
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        // MSG_CMSG_CLOEXEC marks the received descriptors close-on-exec from the start, leaving no
        // moment in which a started program could inherit them.
        const ssize_t got = ::recvmsg(fd, &message, MSG_CMSG_CLOEXEC | MSG_DONTWAIT);
        if (got < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) continue;
        if (got <= 0) {
            error = got == 0 || errno == ECONNRESET ? std::string(kPipeClosedReadingText)
                                                    : formatSystemError("recvmsg", errno);
            return false;
        }
        break;
    }
    for (cmsghdr* header = CMSG_FIRSTHDR(&message); header != nullptr; header = CMSG_NXTHDR(&message, header)) {
        if (header->cmsg_level != SOL_SOCKET || header->cmsg_type != SCM_RIGHTS) continue;
        // The length without its header, divided by the descriptor size: with 4-byte ints, two
        // files leave 8 bytes and give 2.
        const std::size_t count = (header->cmsg_len - CMSG_LEN(0)) / sizeof(int);
        for (std::size_t i = 0; i < count; ++i) {
            int received = -1;
            // Copied by memcpy because the control data need not be aligned for int.
            std::memcpy(&received, CMSG_DATA(header) + i * sizeof(int), sizeof received);
            // Every descriptor is put into `files` before the checks below, so one clear() there
            // covers them all.
            files.emplace_back(received);
        }
    }
    // Files cut off for want of room were closed by the kernel; the request
    // cannot be matched to its files any more.
    if ((message.msg_flags & MSG_CTRUNC) != 0 || files.size() > kMaxPipeFiles) {
        files.clear();
        error = "Too many files for one request";
        return false;
    }
    // A failure from here on returns with the received files still in `files`.
    if (!readPipeBytes(fd, length + 1, 3, error, deadline)) return false;
    size = static_cast<std::uint32_t>(length[0]) | (static_cast<std::uint32_t>(length[1]) << 8) |
           (static_cast<std::uint32_t>(length[2]) << 16) | (static_cast<std::uint32_t>(length[3]) << 24);
    if (size > kMaxPipeMessageSize) {
        error = kPipeTooLargeText;
        return false;
    }
    return true;
}

// Lists the "path" of each entry in route.rule_set. An entry without a path is skipped, while a
// path that is not a string yields an empty string, so the caller can still notice it: entries
// with "/a", no path and 5 give "/a" and "". A document of another shape gives an empty list.
std::vector<std::string> ruleSetPaths(const boost::json::value& document) {
    std::vector<std::string> paths;
    const boost::json::object* object = document.if_object();
    const boost::json::value* route = object != nullptr ? object->if_contains("route") : nullptr;
    const boost::json::value* sets =
        route != nullptr && route->is_object() ? route->get_object().if_contains("rule_set") : nullptr;
    if (sets == nullptr || !sets->is_array()) return paths;
    for (const boost::json::value& set : sets->get_array()) {
        const boost::json::object* entry = set.if_object();
        const boost::json::value* path = entry != nullptr ? entry->if_contains("path") : nullptr;
        if (path != nullptr) paths.push_back(path->is_string() ? std::string(path->get_string()) : std::string());
    }
    return paths;
}

std::optional<boost::json::value> parsePipeJson(std::string_view text, std::string& error) {
    boost::json::parse_options options;
    // Nesting deeper than this is a parse error, which bounds what a peer's text can make the
    // parser build.
    options.max_depth = 32;
    options.allow_comments = false;
    options.allow_trailing_commas = false;
    boost::system::error_code code;
    boost::json::value value = boost::json::parse(text, code, {}, options);
    if (code) {
        // The code's message alone: its full text would carry source paths.
        error = code.message();
        return std::nullopt;
    }
    return value;
}

std::string makePipeRequest(std::int64_t requestId, std::string_view command, const boost::json::object& payload) {
    boost::json::object request;
    request["version"] = 1u;
    // Sent as unsigned, so a negative id would appear as a large number: -1 becomes
    // 18446744073709551615.
    request["requestId"] = static_cast<std::uint64_t>(requestId);
    request["command"] = command;
    request["payload"] = payload;
    return boost::json::serialize(request);
}

// A missing key, a value of another type and an empty string all give the same empty result.
std::string pipeJsonString(const boost::json::object& object, std::string_view key) {
    const boost::json::value* value = object.if_contains(key);
    return value != nullptr && value->is_string() ? std::string(value->get_string()) : std::string();
}

// The fallback serves a missing key and values that are not integers; 5.0 is a double and gets it
// too.
int pipeJsonInt(const boost::json::object& object, std::string_view key, int fallback) {
    const boost::json::value* value = object.if_contains(key);
    if (value == nullptr) return fallback;
    // Keeps the low 32 bits instead of rejecting large values: 4294967297 gives 1 and 4294967295
    // gives -1.
    if (value->is_int64()) return static_cast<int>(static_cast<std::uint32_t>(value->get_int64()));
    if (value->is_uint64()) return static_cast<int>(static_cast<std::uint32_t>(value->get_uint64()));
    return fallback;
}

} // namespace tarvel::vpn
