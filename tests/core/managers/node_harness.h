#pragma once

// Helpers of the node tests: a node in a temporary data folder, started in
// console mode (on this thread), and waiting on Qt's event loop. Every test
// that starts a node runs in a process of its own (RUN_ISOLATED), since a
// node is one per process.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

#include "managers/ostrel_node.h"
#include "support/dag_folders.h"
#include "support/temp_dir.h"

namespace node_test {

// Prints the failures of the running test; a death-test child reports
// nothing else to its parent.
inline void print_failures() {
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    if (!info) return;
    const testing::TestResult* result = info->result();
    for (int i = 0; i < result->total_part_count(); ++i) {
        const testing::TestPartResult& part = result->GetTestPartResult(i);
        if (part.failed())
            std::fprintf(stderr, "%s:%d: %s\n", part.file_name() ? part.file_name() : "?", part.line_number(),
                         part.summary());
    }
}

// Runs the body in a forked process of its own, as RUN_ISOLATED does, for a
// body with commas of its own and with the child's failures shown.
template <typename Body>
void run_isolated(Body&& body) {
    EXPECT_EXIT(
        {
            body();
            print_failures();
            std::fflush(nullptr);
            std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

// Runs Qt's events until the condition holds; false after the time limit.
// The limit only keeps a broken test from hanging.
inline bool spin_until(const std::function<bool()>& condition, int limit_ms = 20000) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > limit_ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

// Runs Qt's events for a while (to show that something does not happen).
inline void spin_for(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
}

inline std::string read_text(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

inline void write_text(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// Every file below a folder with its content, to show that nothing changed.
inline std::map<std::string, std::string> snapshot(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    if (!std::filesystem::exists(folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files[entry.path().string()] = read_text(entry.path());
    return files;
}

// A console-mode node started in `folder`, which becomes the current
// directory for the node's life.
class ConsoleNode {
public:
    explicit ConsoleNode(const std::filesystem::path& folder) : m_cwd(folder) {
        m_wrapper = std::make_unique<OstrelNodeWrapper>(nullptr, false, true, 17593);
        QObject::connect(m_wrapper->node(), &OstrelNode::ready, [this] { ++ready_count; });
        m_wrapper->start(false);
    }
    ~ConsoleNode() {
        QThreadPool::globalInstance()->waitForDone();
        m_wrapper.reset();
        test_support::wait_for_background_removals();
    }
    ConsoleNode(const ConsoleNode&) = delete;
    ConsoleNode& operator=(const ConsoleNode&) = delete;

    OstrelNode& node() { return *m_wrapper->node(); }
    AccountController& accounts() { return *m_wrapper->node()->account_controller(); }

    int ready_count = 0;

private:
    test_support::CurrentDirGuard m_cwd;
    std::unique_ptr<OstrelNodeWrapper> m_wrapper;
};

} // namespace node_test
