#pragma once

// Captures what the logger prints while the object lives. Console echo is
// switched on for that time, so lines of every level reach the capture.
// Standard output is what is captured, and Google Test prints a failed
// assertion there too: while the capture runs, failures are told on standard
// error as well, so none is lost with the captured text.

#include <cstdio>

#include <string>

#include <gtest/gtest.h>

#include "utils/logs_manager.h"

namespace test_support {

class LogCapture {
public:
    LogCapture() : m_echo(LogsManager::instance().console_echo()) {
        LogsManager::instance().set_console_echo(true);
        testing::UnitTest::GetInstance()->listeners().Append(m_failures);
        testing::internal::CaptureStdout();
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() {
        if (!m_done) testing::internal::GetCapturedStdout();
        stopTellingFailures();
        LogsManager::instance().set_console_echo(m_echo);
    }

    // Ends the capture on first call and returns the captured text.
    const std::string& text() {
        if (!m_done) {
            m_text = testing::internal::GetCapturedStdout();
            m_done = true;
            stopTellingFailures();
        }
        return m_text;
    }

private:
    class FailuresToStderr final : public testing::EmptyTestEventListener {
        void OnTestPartResult(const testing::TestPartResult& result) override {
            if (!result.failed()) return;
            std::fprintf(stderr, "%s:%d: Failure\n%s\n",
                         result.file_name() ? result.file_name() : "unknown file", result.line_number(),
                         result.message());
            std::fflush(stderr);
        }
    };

    void stopTellingFailures() {
        if (!m_failures) return;
        // Release hands the listener back to us; the list no longer calls it.
        delete testing::UnitTest::GetInstance()->listeners().Release(m_failures);
        m_failures = nullptr;
    }

    bool m_echo;
    bool m_done = false;
    std::string m_text;
    testing::TestEventListener* m_failures = new FailuresToStderr;
};

} // namespace test_support
