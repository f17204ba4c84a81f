/*
 * Runs the in-process backend against a scripted core library and compares what the backend
 * reports with what that library saw. Most cases feed start() a small JSON script naming the id to
 * create, the state a wait gives and the answers to stops, then read the library's call counters
 * through a second handle on the same file. The counters outlive a single backend, so the cases
 * use separate ids or compare with an earlier count. The last cases turn to loading: missing
 * exports, path rules, the default path and, for root, who owns the file and its folder.
 */
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/singbox_inprocess_backend.h"
#include "support/temp_dir.h"

namespace {

using tarvel::vpn::SingBoxInProcessBackend;

// How often the scripted core saw an export for an id.
int calls(const char* name, int id) {
    // Opened once and never closed, so the library stays loaded and its counts survive the end of
    // a test's backend. Opening a file that is already loaded gives the same image, which is why
    // this handle sees the backend's calls.
    static void* handle = ::dlopen(MIRELK_SCRIPTED_CORE, RTLD_NOW);
    using Counter = int (*)(const char*, int);
    static const auto counter = reinterpret_cast<Counter>(::dlsym(handle, "ScriptedCoreCalls"));
    return counter(name, id);
}

// script(10, 1) gives {"create": 10, "wait": 1, "stop": []}. The stops text is pasted in unquoted,
// so it must itself be a JSON array. State 1 is the one these tests treat as up.
std::string script(int id, int wait, const std::string& stops = "[]") {
    return R"({"create": )" + std::to_string(id) + R"(, "wait": )" + std::to_string(wait) + R"(, "stop": )" + stops + "}";
}

// Turns a throw into text so that a case can compare messages. A body that returns normally gives
// "(no error)", which then shows up as a mismatch. Classes derived from std::runtime_error, such
// as std::system_error, are caught as well; other exceptions pass through and fail the test.
std::string runtimeError(const std::function<void()>& body) {
    try {
        body();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "(no error)";
}

TEST(SingBoxInProcessBackend, ARefusedDocumentStartsNoThread) {
    SingBoxInProcessBackend backend(MIRELK_SCRIPTED_CORE);
    const auto result = backend.start(R"({"create": -7})");
    EXPECT_FALSE(result.ok);
    // The library's negative answer is handed on unchanged as the id, along with the error.
    EXPECT_EQ(result.instanceId, -7);
    EXPECT_EQ(result.error, "CreateSingBoxInstance failed");
    EXPECT_EQ(calls("run", -7), 0);
    EXPECT_EQ(calls("wait", -7), 0);
}

TEST(SingBoxInProcessBackend, AnInstanceThatComesUpRunsUntilStopped) {
    SingBoxInProcessBackend backend(MIRELK_SCRIPTED_CORE);
    const auto result = backend.start(script(10, 1));
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.instanceId, 10);
    EXPECT_EQ(result.error, "");
    // The number is part of the counter's name, so a wait with another timeout would leave this
    // count at 0.
    EXPECT_EQ(calls("wait_ms:15000", 10), 1);
    const auto stopped = backend.stop(10);
    EXPECT_TRUE(stopped.ok);
    EXPECT_EQ(stopped.error, "");
    EXPECT_EQ(calls("stop", 10), 1);
    EXPECT_EQ(calls("run", 10), 1); // joined: the run call has returned
}

// Every state but "up" stops the instance before its thread is joined; a
// state other than 0 would otherwise leave the join waiting for good.
TEST(SingBoxInProcessBackend, AStartThatDoesNotComeUpStopsAndForgetsTheInstance) {
    SingBoxInProcessBackend backend(MIRELK_SCRIPTED_CORE);
    // The ids differ so that the stop count for a case starts from 0. The states lie on both sides
    // of 1, including a negative one.
    const struct {
        int id;
        int state;
    } cases[] = {{20, 0}, {21, 2}, {22, -1}, {23, 5}};
    // One backend serves the four cases, so a failed start must not hinder the next one.
    for (const auto& c : cases) {
        const auto result = backend.start(script(c.id, c.state));
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.instanceId, c.id);
        EXPECT_EQ(result.error, "sing-box did not come up. State: " + std::to_string(c.state));
        EXPECT_EQ(calls("stop", c.id), 1) << c.state;
        // No entry is left: a later stop does not reach the library.
        EXPECT_TRUE(backend.stop(c.id).ok);
        EXPECT_EQ(calls("stop", c.id), 1);
    }
}

TEST(SingBoxInProcessBackend, StoppingUnknownOrStoppedIdsSucceeds) {
    SingBoxInProcessBackend backend(MIRELK_SCRIPTED_CORE);
    const auto unknown = backend.stop(424242);
    EXPECT_TRUE(unknown.ok);
    EXPECT_EQ(unknown.error, "");
    // An id with no entry is answered by the backend itself; the library is not asked.
    EXPECT_EQ(calls("stop", 424242), 0);
    ASSERT_TRUE(backend.start(script(30, 1)).ok);
    EXPECT_TRUE(backend.stop(30).ok);
    const auto twice = backend.stop(30);
    EXPECT_TRUE(twice.ok);
    EXPECT_EQ(twice.error, "");
    // Two stops but one library call: the first removed the entry.
    EXPECT_EQ(calls("stop", 30), 1);
}

TEST(SingBoxInProcessBackend, AFailedStopKeepsTheEntryAndAsksAgain) {
    SingBoxInProcessBackend backend(MIRELK_SCRIPTED_CORE);
    // The script's "[3]" makes the first stop answer 3. With the list used up the next stop
    // succeeds, so the two calls below give a failure and then a success.
    ASSERT_TRUE(backend.start(script(40, 1, "[3]")).ok);
    const auto first = backend.stop(40);
    EXPECT_FALSE(first.ok);
    EXPECT_EQ(first.error, "StopSingBoxInstance failed. Result: 3");
    const auto second = backend.stop(40);
    EXPECT_TRUE(second.ok);
    // Had the failed stop dropped the entry, the second call would have succeeded without reaching
    // the library and the count would be 1.
    EXPECT_EQ(calls("stop", 40), 2);
}

TEST(SingBoxInProcessBackend, StopAllWithNoInstancesStillAsksTheLibraryOnce) {
    // This count is not tied to an instance of this test, and other tests raise it too, so the
    // check is on the difference.
    const int before = calls("stopAll", -1);
    SingBoxInProcessBackend backend(MIRELK_SCRIPTED_CORE);
    const auto result = backend.stopAll();
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(calls("stopAll", -1), before + 1);
}

TEST(SingBoxInProcessBackend, StopAllEndsEveryRunningInstance) {
    SingBoxInProcessBackend backend(MIRELK_SCRIPTED_CORE);
    for (int id = 50; id < 54; ++id) ASSERT_TRUE(backend.start(script(id, 1)).ok);
    EXPECT_TRUE(backend.stopAll().ok);
    for (int id = 50; id < 54; ++id) {
        // Read straight after stopAll with no wait, so the run calls must have returned by the
        // time stopAll does.
        EXPECT_EQ(calls("run", id), 1);
        EXPECT_TRUE(backend.stop(id).ok);
        EXPECT_EQ(calls("stop", id), 0); // no entries left
    }
}

TEST(SingBoxInProcessBackend, ADuplicateIdLeavesTheRunningInstanceAlone) {
    SingBoxInProcessBackend backend(MIRELK_SCRIPTED_CORE);
    ASSERT_TRUE(backend.start(script(60, 1)).ok);
    // The same script makes the library hand out id 60 again while the first instance still runs.
    // The backend may neither wait on it nor stop it: both calls go by id and would hit the
    // running instance.
    const auto duplicate = backend.start(script(60, 1));
    EXPECT_FALSE(duplicate.ok);
    EXPECT_EQ(duplicate.instanceId, 60);
    EXPECT_EQ(duplicate.error, "Instance id already exists");
    EXPECT_EQ(calls("wait", 60), 1);
    EXPECT_EQ(calls("stop", 60), 0);
    EXPECT_TRUE(backend.stop(60).ok);
    // The count going from 0 to 1 shows that the refused start left the first entry in place.
    EXPECT_EQ(calls("stop", 60), 1);
}

// A thread that cannot be made is a failed start, and the created instance
// is stopped rather than left behind.
TEST(SingBoxInProcessBackend, AThreadThatCannotBeMadeIsAFailedStart) {
    // The second constructor argument makes the run thread. This one throws what std::thread
    // itself throws when the system has no thread to give.
    SingBoxInProcessBackend backend(MIRELK_SCRIPTED_CORE, [](std::function<void()>) -> std::thread {
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    });
    const auto result = backend.start(script(70, 1));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.instanceId, 70);
    // rfind with position 0 tests for a prefix. The rest of the message is the system's own
    // wording and is left open.
    EXPECT_EQ(result.error.rfind("Run thread could not be started: ", 0), 0u) << result.error;
    EXPECT_EQ(calls("stop", 70), 1);
    EXPECT_EQ(calls("wait", 70), 0);
    EXPECT_EQ(calls("run", 70), 0);
}

TEST(SingBoxInProcessBackend, StartsAndStopsFromManyThreads) {
    SingBoxInProcessBackend backend(MIRELK_SCRIPTED_CORE);
    // Workers count failures and the main thread checks the sum after the joins.
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 20; ++i) {
                // i stays below 100, so the ranges of two threads cannot meet: thread 0 ends at
                // 1000019, thread 1 begins at 1000100 and the last id is 1000719.
                const int id = 1000000 + t * 100 + i;
                // A failed start skips the stop, so a round adds at most one failure.
                if (!backend.start(script(id, 1)).ok || !backend.stop(id).ok) ++failures;
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(failures.load(), 0);
}

TEST(SingBoxInProcessBackend, ALibraryWithoutAnExportIsRefused) {
    // The refusal comes from the constructor, not from the first call that would need the export.
    EXPECT_EQ(runtimeError([] { SingBoxInProcessBackend backend(MIRELK_SCRIPTED_CORE_NO_STOP_ALL); }),
              "SingBoxInProcessBackend: required sing-box exports are missing");
}

TEST(SingBoxInProcessBackend, LoadFailuresNameThePathAndTheLoaderText) {
    const std::string missing = "/nonexistent-mirelk/libtarvel-vpn-core.so";
    const std::string text = runtimeError([&] { SingBoxInProcessBackend backend(missing); });
    EXPECT_EQ(text.rfind("dlopen(" + missing + ") failed: ", 0), 0u) << text;
    EXPECT_NE(text.find("No such file"), std::string::npos) << text;
    // A bare or relative name is never searched for.
    for (const char* name : {"libtarvel-vpn-core.so", "./libtarvel-vpn-core.so", ""})
        EXPECT_EQ(runtimeError([&] { SingBoxInProcessBackend backend(name); }),
                  std::string("VPN core path must be absolute: ") + name);
}

TEST(SingBoxInProcessBackend, TheDefaultPathIsTheVariableOrTheProgramsFolder) {
    const char* saved = std::getenv("TARVEL_VPN_CORE");
    // Copied because the pointer from getenv may go stale once the variable is changed; after
    // that, saved is used just for its null test.
    const std::string keep = saved != nullptr ? saved : "";
    ::unsetenv("TARVEL_VPN_CORE");
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(SingBoxInProcessBackend::defaultLibraryPath(), (program.parent_path() / "libtarvel-vpn-core.so").string());
    ::setenv("TARVEL_VPN_CORE", "/opt/core/libcore.so", 1);
    // Only the text is compared here; nothing is loaded from that path.
    EXPECT_EQ(SingBoxInProcessBackend::defaultLibraryPath(), "/opt/core/libcore.so");
    ::setenv("TARVEL_VPN_CORE", "relative/libcore.so", 1);
    EXPECT_EQ(runtimeError([] { SingBoxInProcessBackend::defaultLibraryPath(); }),
              "TARVEL_VPN_CORE must be an absolute path: relative/libcore.so");
    ::setenv("TARVEL_VPN_CORE", MIRELK_VPN_CORE, 1);
    EXPECT_NO_THROW(SingBoxInProcessBackend backend);
    // The environment belongs to the whole process, so later tests would see the changed value.
    // The checks above are EXPECTs, which do not leave the function when they fail.
    if (saved != nullptr) ::setenv("TARVEL_VPN_CORE", keep.c_str(), 1);
    else ::unsetenv("TARVEL_VPN_CORE");
}

// A root process loads only a file that root owns, in a folder root owns,
// neither writable by group or others.
TEST(SingBoxInProcessBackend, ARootProcessRefusesACoreOthersCouldReplace) {
    test_support::TempDir folder;
    const std::filesystem::path copy = folder / "libtarvel-vpn-core.so";
    // Works on a copy, so the mode and owner changes below do not touch the built library.
    std::filesystem::copy_file(MIRELK_SCRIPTED_CORE, copy);
    ::chmod(folder.path().c_str(), 0755);
    ::chmod(copy.c_str(), 0644);
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to own and hand over files";
    ASSERT_EQ(::chown(folder.path().c_str(), 0, 0), 0);
    ASSERT_EQ(::chown(copy.c_str(), 0, 0), 0);
    EXPECT_EQ(SingBoxInProcessBackend::ownershipProblem(copy), "");
    EXPECT_NO_THROW(SingBoxInProcessBackend backend(copy));

    // A case spoils one property of either the file or its folder. 0664 sets the group's write
    // bit, 0646 that of others, and 0777 both.
    const struct {
        const char* what;
        std::filesystem::path path;
        mode_t mode;
        uid_t owner;
        const char* reason;
    } cases[] = {
        {"group-writable file", copy, 0664, 0, "is writable by group or others"},
        {"other-writable file", copy, 0646, 0, "is writable by group or others"},
        {"file of another user", copy, 0644, 65534, "is not owned by root"},
        {"other-writable folder", folder.path(), 0777, 0, "is writable by group or others"},
        {"folder of another user", folder.path(), 0755, 65534, "is not owned by root"},
    };
    // The loop's last two calls restore root as owner and mode 0644 or 0755, so the next case has
    // one fault again.
    for (const auto& c : cases) {
        ASSERT_EQ(::chmod(c.path.c_str(), c.mode), 0);
        ASSERT_EQ(::chown(c.path.c_str(), c.owner, 0), 0);
        const std::string text = runtimeError([&] { SingBoxInProcessBackend backend(copy); });
        // The message opens with the core's path even when the folder is at fault; the reason
        // follows later in the text.
        EXPECT_EQ(text.rfind("Refusing VPN core " + copy.string() + ": ", 0), 0u) << c.what << ": " << text;
        EXPECT_NE(text.find(c.reason), std::string::npos) << c.what << ": " << text;
        ::chmod(c.path.c_str(), c.path == copy ? 0644 : 0755);
        ::chown(c.path.c_str(), 0, 0);
    }

    // A link to the good file, lying in a folder others may write, is no better.
    test_support::TempDir links;
    const std::filesystem::path link = links / "libtarvel-vpn-core.so";
    std::filesystem::create_symlink(copy, link);
    ASSERT_EQ(::chown(links.path().c_str(), 0, 0), 0);
    ASSERT_EQ(::chmod(links.path().c_str(), 0777), 0);
    const std::string text = runtimeError([&] { SingBoxInProcessBackend backend(link); });
    // The link's target passes on its own, so naming this folder proves that the place where the
    // link lies is checked too.
    EXPECT_NE(text.find(links.path().string() + " is writable by group or others"), std::string::npos) << text;
    ASSERT_EQ(::chmod(links.path().c_str(), 0755), 0);
    // With the folder's mode put right the same link loads: being a link is no ground for refusal.
    EXPECT_NO_THROW(SingBoxInProcessBackend backend(link));
}

} // namespace
