/*
 * Installs and drives the service's systemd unit, by writing its file directly and by running
 * systemctl and groupadd as child processes. Each step returns a HostResult with a code and a text
 * naming the step, while queries return an empty optional when no answer could be had. Nothing is
 * cached between calls, so each query reflects the system at that moment. Since systemd reads unit
 * files only when loading them, a reload belongs after writeUnit or removeUnit.
 */
#include "systemd_service_host.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "child_process.h"
#include "engine/service_pipe_protocol.h"
#include "service_unit.h"

namespace tarvel::vpn {

namespace {

HostResult systemFailure(const std::string& step, int code) {
    return {code, step + " failed: " + systemErrorMessage(code)};
}

// The first line of a tool's output, without surrounding blanks.
std::string firstLine(const std::string& output) {
    std::string line = output.substr(0, output.find('\n'));
    const auto begin = line.find_first_not_of(" \t\r");
    if (begin == std::string::npos) return {};
    const auto end = line.find_last_not_of(" \t\r");
    return line.substr(begin, end - begin + 1);
}

// A tool that never started carries an errno value in startError and gets the system's text for
// it; one that ran is reported by its exit status.
HostResult childFailure(const std::string& step, const ChildResult& result) {
    if (result.startError != 0) return systemFailure(step, result.startError);
    // A status of 0 from a signal cannot happen; keep a failure non-zero.
    const int code = result.exitStatus == 0 ? 1 : result.exitStatus;
    return {code, step + " failed: exit status " + std::to_string(result.exitStatus)};
}

bool groupExists(const std::string& name) {
    group entry{};
    group* found = nullptr;
    std::vector<char> buffer(16384);
    for (;;) {
        const int error = ::getgrnam_r(name.c_str(), &entry, buffer.data(), buffer.size(), &found);
        // ERANGE means the entry did not fit. The buffer doubles from 16 KiB up to 4 MiB; past
        // that, the error counts as no such group, like other lookup failures.
        if (error == ERANGE && buffer.size() < (1u << 22)) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        return error == 0 && found != nullptr;
    }
}

// A write may take only part of the text, so the loop goes on from done. A write of 0 bytes sets
// no errno, hence EIO, so the caller has an error to report.
bool writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            if (written == 0) errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace

SystemdServiceHost::SystemdServiceHost() : SystemdServiceHost(Config{}) {}

SystemdServiceHost::SystemdServiceHost(Config config) : m_config(std::move(config)) {}

HostResult SystemdServiceHost::checkAccess() {
    // Writing units and driving the system manager is root's; fail before
    // any step rather than halfway through.
    if (::geteuid() != 0) return {EACCES, "Managing system services needs root: " + systemErrorMessage(EACCES)};
    return HostResult::success();
}

std::optional<std::string> SystemdServiceHost::executablePath(HostResult& failure) {
    if (!m_config.executable.empty()) return m_config.executable;
    std::vector<char> buffer(260);
    for (;;) {
        const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0) {
            failure = {errno, systemErrorMessage(errno)};
            return std::nullopt;
        }
        // A result that fills the buffer may have been cut short.
        if (static_cast<std::size_t>(length) < buffer.size()) return std::string(buffer.data(), static_cast<std::size_t>(length));
        // A link of exactly 260 bytes fills the first buffer and is read again with 520.
        buffer.resize(buffer.size() * 2);
    }
}

HostResult SystemdServiceHost::ensureGroup(const std::string& name) {
    // Looked up first because groupadd fails for a name that exists, which would make a repeated
    // install fail.
    if (groupExists(name)) return HostResult::success();
    const ChildResult result = runChild({m_config.groupadd, "--system", name});
    if (!result.succeeded()) return childFailure("groupadd --system " + name, result);
    return HostResult::success();
}

std::string SystemdServiceHost::unitPath() const {
    return (std::filesystem::path(m_config.unitFolder) / std::string(kServiceUnitName)).string();
}

bool SystemdServiceHost::unitInstalled() {
    struct stat info {};
    // With lstat a symbolic link counts as installed even if its target is missing.
    return ::lstat(unitPath().c_str(), &info) == 0;
}

HostResult SystemdServiceHost::writeUnit(const std::string& text) {
    const std::string step = "Writing " + unitPath();
    std::error_code error;
    std::filesystem::create_directories(m_config.unitFolder, error);
    if (error) return systemFailure(step, error.value());

    // Written beside the old unit under a name nobody can guess or hold
    // (O_EXCL), then renamed over it: the old unit stays until the new one
    // is whole on disk.
    std::string temporary = (std::filesystem::path(m_config.unitFolder) / ("." + std::string(kServiceUnitName) + ".XXXXXX")).string();
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return systemFailure(step, errno);
    // mkostemp creates the file with mode 0600, so it is opened up to 0644 for other readers. The
    // fsync must come before the rename, or a crash could leave the unit's name on incomplete
    // contents.
    const bool written = writeAll(fd, text) && ::fchmod(fd, 0644) == 0 && ::fsync(fd) == 0;
    // Saved at once, because close and unlink may overwrite errno; it is used only if a step above
    // failed.
    const int writeError = errno;
    // A failed close counts only when the writing went well; otherwise the earlier error is the
    // one reported below.
    if (::close(fd) != 0 && written) {
        const int closeError = errno;
        ::unlink(temporary.c_str());
        return systemFailure(step, closeError);
    }
    if (!written) {
        ::unlink(temporary.c_str());
        return systemFailure(step, writeError);
    }
    if (::rename(temporary.c_str(), unitPath().c_str()) != 0) {
        const int renameError = errno;
        ::unlink(temporary.c_str());
        return systemFailure(step, renameError);
    }
    // The rename itself reaches the disk with the folder.
    const int folder = ::open(m_config.unitFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened or synced does not fail the call, as the new unit is already
    // in place.
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return HostResult::success();
}

HostResult SystemdServiceHost::removeUnit() {
    // A unit that is already absent counts as removed, so this can be repeated.
    if (::unlink(unitPath().c_str()) != 0 && errno != ENOENT) return systemFailure("Removing " + unitPath(), errno);
    return HostResult::success();
}

HostResult SystemdServiceHost::systemctl(const std::vector<std::string>& arguments, std::string* output) {
    std::vector<std::string> argv{m_config.systemctl};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    const ChildResult result = runChild(argv);
    // Handed over before the exit status is judged, because activity needs the text of a call that
    // counts as failed.
    if (output) *output = result.output;
    if (!result.succeeded()) {
        std::string step = "systemctl";
        for (const std::string& argument : arguments) step += " " + argument;
        return childFailure(step, result);
    }
    return HostResult::success();
}

std::optional<ServiceActivity> SystemdServiceHost::activity() {
    std::string output;
    // is-active exits non-zero for every state but active: its word counts,
    // and no word means the manager could not be asked.
    systemctl({"is-active", std::string(kServiceUnitName)}, &output);
    const std::string state = firstLine(output);
    if (state.empty()) return std::nullopt;
    // Words for states in between, such as "activating" or "deactivating", count as running, so a
    // service on its way down is not taken as stopped too early.
    if (state == "inactive" || state == "failed" || state == "unknown") return ServiceActivity::Stopped;
    return ServiceActivity::Running;
}

std::optional<bool> SystemdServiceHost::processRemains() {
    std::string output;
    if (!systemctl({"show", "--property=MainPID", "--value", std::string(kServiceUnitName)}, &output).ok())
        return std::nullopt;
    const std::string pid = firstLine(output);
    // systemd gives MainPID as 0 when the unit has no main process.
    return !(pid.empty() || pid == "0");
}

HostResult SystemdServiceHost::reload() { return systemctl({"daemon-reload"}); }
HostResult SystemdServiceHost::enable() { return systemctl({"enable", std::string(kServiceUnitName)}); }
HostResult SystemdServiceHost::disable() { return systemctl({"disable", std::string(kServiceUnitName)}); }
HostResult SystemdServiceHost::mask() { return systemctl({"mask", std::string(kServiceUnitName)}); }
HostResult SystemdServiceHost::unmask() { return systemctl({"unmask", std::string(kServiceUnitName)}); }
HostResult SystemdServiceHost::start() { return systemctl({"start", std::string(kServiceUnitName)}); }
// With --no-block systemctl returns once the stop is queued, so success here does not mean the
// service has ended; activity and processRemains tell that.
HostResult SystemdServiceHost::requestStop() { return systemctl({"stop", "--no-block", std::string(kServiceUnitName)}); }

} // namespace tarvel::vpn
