#pragma once

// The child process of the installer tests: it serves the artefacts of its
// folder on loopback, checks, downloads and installs. It ends with 0 when
// the application was told to quit by the install, and with
// kStayedExitCode when it was still running after three seconds.

namespace outside_test {

inline constexpr int kStayedExitCode = 7;

int runInstallChild(int argc, char** argv, const char* folder);

} // namespace outside_test
