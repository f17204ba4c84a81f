#pragma once

// Test helpers: a fresh folder under the system's temp folder, removed at the
// end, optionally made the current directory for the test's lifetime (the
// node resolves its data paths against it); and a capture of the log lines
// the logger prints.

#include <filesystem>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "utils/logs_manager.h"

namespace test_support {

class TempFolder {
public:
    explicit TempFolder(bool enter = false) {
        std::random_device device;
        const auto base = std::filesystem::temp_directory_path();
        do {
            m_path = base / ("mirelk-test-" + std::to_string(device()) + std::to_string(device()));
        } while (std::filesystem::exists(m_path));
        std::filesystem::create_directories(m_path);
        if (enter) {
            m_previous = std::filesystem::current_path();
            std::filesystem::current_path(m_path);
        }
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ec;
        if (!m_previous.empty()) std::filesystem::current_path(m_previous, ec);
        std::filesystem::remove_all(m_path, ec);
    }

    const std::filesystem::path& path() const { return m_path; }
    std::string file(const std::string& name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
    std::filesystem::path m_previous;
};

// Every level reaches the console while a capture runs; the captured text is
// what the logger printed.
class LogCapture {
public:
    LogCapture() : m_echo(LogsManager::instance().console_echo()) {
        LogsManager::instance().set_console_echo(true);
        testing::internal::CaptureStdout();
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() {
        if (!m_done) testing::internal::GetCapturedStdout();
        LogsManager::instance().set_console_echo(m_echo);
    }

    std::string text() {
        if (!m_done) {
            m_text = testing::internal::GetCapturedStdout();
            m_done = true;
        }
        return m_text;
    }

private:
    bool m_echo;
    bool m_done = false;
    std::string m_text;
};

} // namespace test_support
