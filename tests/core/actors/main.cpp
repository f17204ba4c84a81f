// The actor tests run a node and a raw WebSocket peer with Qt timers, which need an
// application object (and its event loop) for the whole run.

#include <QCoreApplication>

#include <gtest/gtest.h>
#include <sodium.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    // The node initialises libsodium before anything uses a key.
    if (sodium_init() < 0) return 1;
    return RUN_ALL_TESTS();
}
