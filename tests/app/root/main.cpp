// The root controller runs with a real node under an offscreen GUI
// application. Each case makes the process's one node, so ctest runs every
// case in a process of its own.

#include "support/gui_test_main.h"

int main(int argc, char** argv) { return test_support::runGuiTests(argc, argv); }
