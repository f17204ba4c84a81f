#pragma once

// Runs a program with separate arguments (fork and exec, no shell) and waits
// for it: its standard output is collected, its standard error is the
// caller's.

#include <string>
#include <vector>

namespace tarvel::vpn {

struct ChildResult {
    int startError = 0; // errno when the program could not be started
    int exitStatus = -1; // its exit status; 128 + signal when a signal ended it
    std::string output; // standard output, at most 64 KiB

    bool succeeded() const { return startError == 0 && exitStatus == 0; }
};

// argv[0] is the program's absolute path.
ChildResult runChild(const std::vector<std::string>& argv);

} // namespace tarvel::vpn
