// QR generators and the image provider need a GUI application (offscreen).

#include "support/gui_test_main.h"

int main(int argc, char** argv) { return test_support::runGuiTests(argc, argv); }
