#pragma once

// Runs VPN core instances inside this process. The core is a shared library
// with five C exports, loaded from an absolute path only (TARVEL_VPN_CORE, or
// libtarvel-vpn-core.so beside the program); each instance runs on a thread
// of its own from its start until it is stopped.

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "engine/singbox_backend.h"

namespace tarvel::vpn {

class SingBoxInProcessBackend final : public SingBoxBackend {
public:
    // Makes the thread an instance runs on; tests put in one that fails.
    using ThreadStarter = std::function<std::thread(std::function<void()>)>;

    static constexpr const char* kLibraryFileName = "libtarvel-vpn-core.so";
    static constexpr int kStartTimeoutMs = 15000;

    // Loads defaultLibraryPath(). Throws std::runtime_error when the library
    // cannot be used.
    SingBoxInProcessBackend();
    explicit SingBoxInProcessBackend(const std::string& libraryPath, ThreadStarter startThread = {});
    ~SingBoxInProcessBackend() override;

    SingBoxInProcessBackend(const SingBoxInProcessBackend&) = delete;
    SingBoxInProcessBackend& operator=(const SingBoxInProcessBackend&) = delete;

    StartResult start(const std::string& config) override;
    StartResult startNotifying(const std::string& config, const CreatedCallback& created) override;
    Result stop(int instanceId) override;
    Result stopAll() override;

    // The absolute path in TARVEL_VPN_CORE, else the library file in the
    // folder of /proc/self/exe. A relative TARVEL_VPN_CORE throws: it would
    // be searched for.
    static std::string defaultLibraryPath();
    // Why a process running as root must not load this file: it, or its
    // folder, is not owned by root or is writable by group or others. Empty
    // when the file may be loaded.
    static std::string ownershipProblem(const std::string& path);

private:
    using CreateFn = int (*)(const char*);
    using RunFn = int (*)(int);
    using WaitFn = int (*)(int, int);
    using StopFn = int (*)(int);
    using StopAllFn = int (*)();

    void unload();

    void* m_library = nullptr;
    CreateFn m_create = nullptr;
    RunFn m_run = nullptr;
    WaitFn m_wait = nullptr;
    StopFn m_stop = nullptr;
    StopAllFn m_stopAll = nullptr;

    ThreadStarter m_startThread;
    std::mutex m_threadsMutex;
    std::map<int, std::thread> m_runThreads; // guarded by m_threadsMutex
};

} // namespace tarvel::vpn
