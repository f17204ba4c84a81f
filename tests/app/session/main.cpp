// The client controller and its form and profile objects under an offscreen
// GUI application. Cases with a node make the process's one node, so ctest
// runs every case in a process of its own; each such process takes a network
// namespace of its own where it can, so nodes of parallel cases never meet on
// the node port.

#include "support/gui_test_main.h"
#include "support/own_netns_main.h"

int main(int argc, char** argv) { return test_support::runInOwnNetns(argc, argv, {}, test_support::runGuiTests); }
