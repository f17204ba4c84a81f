#pragma once

// ConsoleInput on a POSIX terminal (termios), reading file descriptor 0.

#include <termios.h>

#include "SRC/console/console_input.h"

class TermiosConsoleInput : public ConsoleInput {
public:
    explicit TermiosConsoleInput(int fd = 0);
    ~TermiosConsoleInput() override;

    bool enterRawMode() override;
    void restoreMode() override;
    bool keyWaiting(int timeoutMs) override;
    int readKey() override;
    std::optional<std::string> readLine() override;

private:
    // One byte, or -1 at the end of input (or on a read error).
    int readByte(int timeoutMs);

    int m_fd;
    bool m_saved = false;
    termios m_savedMode{};
};
