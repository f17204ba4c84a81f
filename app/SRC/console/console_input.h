#pragma once

// The keyboard of the console node, one key at a time without echo. An
// interface, so the console logic does not depend on the terminal API
// underneath (termios here; another platform puts its console API behind it).

#include <memory>
#include <optional>
#include <string>

class ConsoleInput {
public:
    // Key codes the console acts on; other codes are ignored.
    static constexpr int kCtrlC = 3;
    static constexpr int kBackspace = 8;
    static constexpr int kEndOfInput = -1;
    // An escape sequence (arrow keys and the like), swallowed whole.
    static constexpr int kOtherKey = 0x100;

    virtual ~ConsoleInput() = default;

    // Keys arrive one by one, unechoed, Ctrl+C as a key; false when the
    // input is no terminal (keys then arrive as the input delivers them).
    virtual bool enterRawMode() = 0;
    virtual void restoreMode() = 0;
    // Waits up to timeoutMs for a key.
    virtual bool keyWaiting(int timeoutMs) = 0;
    // One key code, or kEndOfInput when the input has ended.
    virtual int readKey() = 0;
    // One line in the terminal's ordinary mode, without its line end; empty
    // optional at the end of input.
    virtual std::optional<std::string> readLine() = 0;

    // The standard input of this process.
    static std::unique_ptr<ConsoleInput> standardInput();
};
