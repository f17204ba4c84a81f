/*
 * Runs sing-box inside the calling process: the constructor vets the library path, loads the
 * library and looks up five exported functions, which the other methods call. A start creates an
 * instance, gives it a thread of its own and waits for it to report that it is up. The map from
 * instance id to run thread is shared by starting and stopping, so it is touched only under its
 * mutex, while joins happen after the mutex is released. The library may be closed only once the
 * run threads are joined, since they execute its code.
 */
#include "engine/singbox_inprocess_backend.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace tarvel::vpn {

namespace {

// An empty result means no objection. Mode 0755 owned by uid 0 passes, while 0775 has the group
// write bit set and is refused.
std::string unsafeReason(const std::string& what, const struct stat& info) {
    if (info.st_uid != 0) return what + " is not owned by root";
    if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0) return what + " is writable by group or others";
    return {};
}

} // namespace

std::string SingBoxInProcessBackend::defaultLibraryPath() {
    // A variable that is set but empty counts as unset.
    if (const char* configured = std::getenv("TARVEL_VPN_CORE"); configured != nullptr && *configured != '\0') {
        if (configured[0] != '/')
            throw std::runtime_error(std::string("TARVEL_VPN_CORE must be an absolute path: ") + configured);
        return configured;
    }
    std::error_code error;
    // The link names the running executable whatever the working directory is, so a program in
    // /opt/app/bin looks for the library in /opt/app/bin.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) throw std::runtime_error("Cannot find the program's folder: " + error.message());
    return (program.parent_path() / kLibraryFileName).string();
}

std::string SingBoxInProcessBackend::ownershipProblem(const std::string& path) {
    char resolved[PATH_MAX];
    struct stat info {};
    if (::realpath(path.c_str(), resolved) == nullptr) {
        // A missing file is left to the loader to report; its folder must
        // still be safe, or the file could be planted before the load.
        const std::string folder = std::filesystem::path(path).parent_path().string();
        if (errno != ENOENT || ::realpath(folder.c_str(), resolved) == nullptr) return {};
        if (::stat(resolved, &info) != 0) return "cannot read " + std::string(resolved);
        return unsafeReason(resolved, info);
    }
    // The checks go on with the resolved path, so a link is judged by the file it leads to.
    const std::string file(resolved);
    if (::stat(file.c_str(), &info) != 0) return "cannot read " + file;
    if (std::string reason = unsafeReason(file, info); !reason.empty()) return reason;
    // The file's own folder, and the folder of the path as given when that
    // is a link elsewhere: whoever may write either could swap the file.
    for (const std::filesystem::path& folder :
         {std::filesystem::path(file).parent_path(), std::filesystem::path(path).parent_path()}) {
        if (::stat(folder.c_str(), &info) != 0) return "cannot read " + folder.string();
        if (std::string reason = unsafeReason(folder.string(), info); !reason.empty()) return reason;
    }
    return {};
}

SingBoxInProcessBackend::SingBoxInProcessBackend() : SingBoxInProcessBackend(defaultLibraryPath()) {}

SingBoxInProcessBackend::SingBoxInProcessBackend(const std::string& libraryPath, ThreadStarter startThread)
    : m_startThread(std::move(startThread)) {
    // The caller's starter must return the thread that runs the body, because that handle is
    // joined later.
    if (!m_startThread) m_startThread = [](std::function<void()> body) { return std::thread(std::move(body)); };
    // A bare or relative name would be looked up along the search path, where
    // someone else's file could be found first.
    if (libraryPath.empty() || libraryPath.front() != '/')
        throw std::runtime_error("VPN core path must be absolute: " + libraryPath);
    // This has to come before dlopen, since loading a library already runs its initialisers, here
    // with root's rights.
    if (::geteuid() == 0) {
        if (const std::string problem = ownershipProblem(libraryPath); !problem.empty())
            throw std::runtime_error("Refusing VPN core " + libraryPath + ": " + problem);
    }
    // RTLD_NOW makes an unresolved function fail here rather than in the middle of a run;
    // RTLD_LOCAL keeps the library's symbols from serving libraries loaded later.
    m_library = ::dlopen(libraryPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (m_library == nullptr) {
        const char* text = ::dlerror();
        throw std::runtime_error("dlopen(" + libraryPath + ") failed: " + (text != nullptr ? text : "unknown error"));
    }
    const auto find = [this](const char* name) { return ::dlsym(m_library, name); };
    m_create = reinterpret_cast<CreateFn>(find("CreateSingBoxInstance"));
    m_run = reinterpret_cast<RunFn>(find("RunSingBoxInstance"));
    m_wait = reinterpret_cast<WaitFn>(find("WaitSingBoxInstanceStarted"));
    m_stop = reinterpret_cast<StopFn>(find("StopSingBoxInstance"));
    m_stopAll = reinterpret_cast<StopAllFn>(find("StopAllSingBoxInstances"));
    if (!m_create || !m_run || !m_wait || !m_stop || !m_stopAll) {
        // A constructor that throws gets no destructor call, so the handle is closed here.
        unload();
        throw std::runtime_error("SingBoxInProcessBackend: required sing-box exports are missing");
    }
}

SingBoxInProcessBackend::~SingBoxInProcessBackend() {
    stopAll();
    unload();
}

void SingBoxInProcessBackend::unload() {
    if (m_library != nullptr) ::dlclose(m_library);
    m_library = nullptr;
    m_create = nullptr;
    m_run = nullptr;
    m_wait = nullptr;
    m_stop = nullptr;
    m_stopAll = nullptr;
}

SingBoxBackend::StartResult SingBoxInProcessBackend::start(const std::string& config) { return startNotifying(config, {}); }

SingBoxBackend::StartResult SingBoxInProcessBackend::startNotifying(const std::string& config,
                                                                   const CreatedCallback& created) {
    const int id = m_create(config.c_str());
    if (id < 0) return {false, id, "CreateSingBoxInstance failed"};
    // The callback gets the id before the run thread exists and with the mutex free, so the caller
    // need not sit out the wait to learn it.
    if (created) created(id);
    {
        std::lock_guard lock(m_threadsMutex);
        if (m_runThreads.contains(id)) return {false, id, "Instance id already exists"};
        try {
            // The thread copies the function pointer and the id instead of holding this object.
            m_runThreads.emplace(id, m_startThread([run = m_run, id] { run(id); }));
        } catch (const std::system_error& error) {
            // The library holds the created instance; it must not outlive a
            // start that reports failure.
            m_stop(id);
            return {false, id, std::string("Run thread could not be started: ") + error.what()};
        }
    }
    // The mutex is free during the wait, so another thread can stop this instance meanwhile. Only
    // state 1 counts as up.
    const int state = m_wait(id, kStartTimeoutMs);
    if (state == 1) return {true, id, ""};

    // Whatever the state, the instance is stopped before its thread is
    // joined: a failed instance the library keeps running would block the
    // join for good.
    m_stop(id);
    std::thread thread;
    {
        std::lock_guard lock(m_threadsMutex);
        // A concurrent stop may have taken the entry already; the local thread then stays empty
        // and the join is left to that call.
        if (const auto entry = m_runThreads.find(id); entry != m_runThreads.end()) {
            thread = std::move(entry->second);
            m_runThreads.erase(entry);
        }
    }
    if (thread.joinable()) thread.join();
    return {false, id, "sing-box did not come up. State: " + std::to_string(state)};
}

SingBoxBackend::Result SingBoxInProcessBackend::stop(int instanceId) {
    std::thread thread;
    {
        std::lock_guard lock(m_threadsMutex);
        const auto entry = m_runThreads.find(instanceId);
        // An unknown id counts as stopped, so stopping twice succeeds.
        if (entry == m_runThreads.end()) return {true, ""};
        // On failure the entry stays in the map, so the stop can be tried again.
        if (const int result = m_stop(instanceId); result != 0)
            return {false, "StopSingBoxInstance failed. Result: " + std::to_string(result)};
        thread = std::move(entry->second);
        m_runThreads.erase(entry);
    }
    if (thread.joinable()) thread.join();
    return {true, ""};
}

SingBoxBackend::Result SingBoxInProcessBackend::stopAll() {
    if (m_stopAll != nullptr) m_stopAll();
    std::map<int, std::thread> taken;
    {
        std::lock_guard lock(m_threadsMutex);
        // The swap empties the map in one step, so no other call can join the same threads. Each
        // must be joined before the local map goes, as destroying a joinable std::thread ends the
        // program.
        taken.swap(m_runThreads);
    }
    for (auto& [id, thread] : taken) {
        if (thread.joinable()) thread.join();
    }
    return {true, ""};
}

} // namespace tarvel::vpn
