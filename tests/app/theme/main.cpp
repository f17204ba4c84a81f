// Theme tests: an offscreen GUI application with the program's QML types and
// singletons registered, every folder the program might write to its own.

#include "SRC/client/gui_startup.h"
#include "support/gui_test_main.h"

int main(int argc, char** argv) {
    GuiStartup::registerTypes();
    return test_support::runGuiTests(argc, argv);
}
