// The node is a QObject with Qt timers and threads, so the tests need an
// application object for the whole run. Node tests run each in a forked
// process of their own (one node per process); this process itself starts
// no node and no thread, so forking it is safe.

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
