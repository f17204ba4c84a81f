#pragma once

// Captures what the logger prints while the object lives. Console echo is
// switched on for that time, so lines of every level reach the capture.

#include <string>

#include <gtest/gtest.h>

#include "utils/logs_manager.h"

namespace test_support {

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

    // Ends the capture on first call and returns the captured text.
    const std::string& text() {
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
