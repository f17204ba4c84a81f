// The QML tests' program: Qt Quick Test with the harness as its set-up. Every
// folder the program might write to is a fresh one of the test's own, set
// before the application object exists.

#include <QtQuickTest>

#include "qml_harness.h"
#include "support/own_folders.h"
#include "support/temp_dir.h"

int main(int argc, char** argv) {
    const test_support::TempDir home;
    test_support::useOwnFolders(home);
    QmlHarness harness;
    return quick_test_main_with_setup(argc, argv, "mirelk_qml", nullptr, &harness);
}
