// The root controller's operations with a real node under an offscreen GUI
// application. Each case runs in a process of its own (ctest), and as root
// that process first takes a network and mount namespace of its own: the
// node's port and the DNS responders on port 53 are its alone, and the
// name files it mounts are seen by nobody else.

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cstdlib>

#include "support/gui_test_main.h"
#include "support/own_netns.h"

bool g_ownNamespaces = false;

int main(int argc, char** argv) {
    if (::geteuid() == 0 && ::unshare(CLONE_NEWNET | CLONE_NEWNS) == 0 &&
        ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
        test_support::run_quietly("ip link set lo up"))
        g_ownNamespaces = true;
    return test_support::runGuiTests(argc, argv);
}
