// The network tests drive real QWebSocket pairs and Qt timers, which need an
// application object (and its event loop) for the whole run.

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
