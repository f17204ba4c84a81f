// The root controller's operations with a real node under an offscreen GUI
// application. Each case runs in a process of its own (ctest), and as root
// that process first takes a network and mount namespace of its own: the
// node's port and the DNS responders on port 53 are its alone, and the
// name files it mounts are seen by nobody else.

#include "support/gui_test_main.h"
#include "support/own_netns_main.h"

bool g_ownNamespaces = false;

int main(int argc, char** argv) {
    return test_support::runInOwnNetns(argc, argv, {.ownMounts = true, .entered = &g_ownNamespaces},
                                       test_support::runGuiTests);
}
