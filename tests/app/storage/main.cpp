// The storage page's objects under an offscreen GUI application. Each case
// runs in a process of its own (ctest); as root that process first takes a
// network namespace of its own, so the node's port is its alone.

#include <unistd.h>

#include "support/gui_test_main.h"
#include "support/own_netns.h"

int main(int argc, char** argv) {
    if (::geteuid() == 0) test_support::enter_own_netns();
    return test_support::runGuiTests(argc, argv);
}
