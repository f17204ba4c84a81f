/*
 * Runs the analytics through one whole application lifetime inside a block, then looks at what is
 * left once the block has ended. The order carries the result: a network thread must be seen while
 * the application lives, or its absence later would prove nothing. After the block the client
 * pointers are checked first, then the process's threads as the kernel lists them under /proc.
 */
#include "app/outside/analytics_teardown_child.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <QCoreApplication>
#include <QSettings>

#include "SRC/analytics/app_analytics.h"
#include "SRC/app_identity.h"
#include "app/outside/helpers.h"
#include "support/http_test_server.h"
#include "utils/logs_manager.h"

namespace outside_test {

namespace {

// Threads of this process whose name starts with the network manager's
// thread name (the kernel keeps 15 characters of it).
int networkThreads() {
    int found = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        // Stays empty if the thread ended after it was listed and its file can no longer be read,
        // so such a thread is not counted.
        std::string name;
        std::getline(comm, name);
        if (name.rfind("QNetworkAccessM", 0) == 0) ++found;
    }
    return found;
}

} // namespace

int runAnalyticsTeardownChild(int argc, char** argv) {
    LogsManager::instance();
    int seen = 0;
    {
        QCoreApplication app(argc, argv);
        // QSettings without arguments finds its store by these two names, so they are set before
        // the first one is made.
        QCoreApplication::setOrganizationName(QString::fromLatin1(AppIdentity::kOrganization));
        QCoreApplication::setApplicationName(QString::fromLatin1(AppIdentity::kGuiApplication));
        http_test::Server services;
        services.handler = [](const http_test::Request&) { return http_test::Response::of(200, "1", "text/plain"); };
        {
            QSettings store;
            store.setValue(QStringLiteral("analytics/attributionUrl"), services.base());
            store.setValue(QStringLiteral("analytics/attributionKey"), QStringLiteral("abcdefghijk0123456789Z"));
            store.setValue(QStringLiteral("analytics/productUrl"), services.base());
            store.setValue(QStringLiteral("analytics/productToken"), QStringLiteral("0123456789abcdef0123456789abcdef"));
        }
        AppAnalytics::setup();
        AppAnalytics::logEvent(QStringLiteral("before_teardown"));
        // The network thread starts with the first request, so the count waits until an event has
        // arrived.
        waitUntil([&] { return !requestsUnder(services, "/track").empty(); });
        seen = networkThreads();
    }
    if (seen == 0) return kTeardownNoThreadSeen;
    if (AppAnalytics::appsFlyerClient() != nullptr || AppAnalytics::mixpanelClient() != nullptr) return kTeardownClientsLeft;
    // The managers' threads have finished once their managers are gone; the
    // kernel lists a finished thread a moment longer.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (networkThreads() != 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return networkThreads() == 0 ? kTeardownClean : kTeardownThreadsLeft;
}

} // namespace outside_test
