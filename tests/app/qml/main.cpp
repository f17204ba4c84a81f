// The QML tests' program: Qt Quick Test with the harness as its set-up.

#include <QtQuickTest>

#include "qml_harness.h"

QUICK_TEST_MAIN_WITH_SETUP(mirelk_qml, QmlHarness)
