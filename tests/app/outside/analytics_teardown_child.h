#pragma once

// The child process of the analytics teardown case: it sets the analytics
// up under an application object of its own, sends an event to a server on
// loopback, destroys the application object and says by its exit code
// whether the clients and their network threads went with it.

namespace outside_test {

enum AnalyticsTeardownResult {
    kTeardownClean = 0,
    kTeardownNoThreadSeen = 3,
    kTeardownClientsLeft = 4,
    kTeardownThreadsLeft = 5,
};

int runAnalyticsTeardownChild(int argc, char** argv);

} // namespace outside_test
