// The storage page's objects under an offscreen GUI application. Each case
// runs in a process of its own (ctest); as root that process first takes a
// network namespace of its own, so the node's port is its alone.

#include "support/gui_test_main.h"
#include "support/own_netns_main.h"

int main(int argc, char** argv) { return test_support::runInOwnNetns(argc, argv, {}, test_support::runGuiTests); }
