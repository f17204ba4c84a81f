#include "SRC/console/termios_console_input.h"

#include <cerrno>

#include <poll.h>
#include <unistd.h>

std::unique_ptr<ConsoleInput> ConsoleInput::standardInput() { return std::make_unique<TermiosConsoleInput>(0); }

TermiosConsoleInput::TermiosConsoleInput(int fd) : m_fd(fd) {}

TermiosConsoleInput::~TermiosConsoleInput() { restoreMode(); }

bool TermiosConsoleInput::enterRawMode() {
    if (m_saved) return true;
    termios mode{};
    if (::tcgetattr(m_fd, &mode) != 0) return false;
    m_savedMode = mode;
    m_saved = true;
    // No line input, no echo, no signal keys (Ctrl+C arrives as code 3), no
    // CR-to-NL translation and no flow control. Output processing stays, so
    // "\n" still starts a new line.
    mode.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG | IEXTEN);
    mode.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IXON);
    mode.c_cc[VMIN] = 1;
    mode.c_cc[VTIME] = 0;
    return ::tcsetattr(m_fd, TCSANOW, &mode) == 0;
}

void TermiosConsoleInput::restoreMode() {
    if (!m_saved) return;
    ::tcsetattr(m_fd, TCSANOW, &m_savedMode);
    m_saved = false;
}

bool TermiosConsoleInput::keyWaiting(int timeoutMs) {
    pollfd entry{m_fd, POLLIN, 0};
    const int ready = ::poll(&entry, 1, timeoutMs);
    return ready > 0 && (entry.revents & (POLLIN | POLLHUP | POLLERR)) != 0;
}

int TermiosConsoleInput::readByte(int timeoutMs) {
    if (timeoutMs >= 0 && !keyWaiting(timeoutMs)) return -2;
    unsigned char byte = 0;
    for (;;) {
        const ssize_t got = ::read(m_fd, &byte, 1);
        if (got == 1) return byte;
        if (got < 0 && errno == EINTR) continue;
        return -1;
    }
}

int TermiosConsoleInput::readKey() {
    const int byte = readByte(-1);
    if (byte < 0) return kEndOfInput;
    // Terminals send DEL (or their erase character) for Backspace.
    if (byte == 127 || (m_saved && byte == m_savedMode.c_cc[VERASE])) return kBackspace;
    if (byte != 27) return byte;
    // An escape sequence: ESC [ parameters final, or ESC O final. A lone
    // ESC is taken as the key itself.
    const int second = readByte(20);
    if (second == '[' || second == 'O') {
        for (;;) {
            const int next = readByte(20);
            if (next < 0) break;
            if (second == 'O' || (next >= 0x40 && next <= 0x7e)) break;
        }
    }
    return kOtherKey;
}

std::optional<std::string> TermiosConsoleInput::readLine() {
    std::string line;
    for (;;) {
        const int byte = readByte(-1);
        if (byte < 0) {
            if (line.empty()) return std::nullopt;
            return line;
        }
        if (byte == '\n') return line;
        if (byte == '\r') continue;
        line.push_back(static_cast<char>(byte));
    }
}
