#pragma once

// In service mode the process's standard output and error go into the log
// file, so whatever any part of the process writes there (the VPN core
// included) lands between the logger's own lines.

#include <string>

namespace tarvel::vpn {

class StandardStreamRedirection {
public:
    // A stream whose file cannot be opened stays as it is.
    explicit StandardStreamRedirection(const std::string& logFile);
    // Flushes, and gives the streams back what they were before.
    ~StandardStreamRedirection();
    StandardStreamRedirection(const StandardStreamRedirection&) = delete;
    StandardStreamRedirection& operator=(const StandardStreamRedirection&) = delete;

    bool outputRedirected() const { return m_savedOutput >= 0; }
    bool errorRedirected() const { return m_savedError >= 0; }

private:
    int m_savedOutput = -1;
    int m_savedError = -1;
};

} // namespace tarvel::vpn
