#pragma once

// Frame waiting for the benchmarks of Qt Quick windows.

#include <QCoreApplication>
#include <QQuickWindow>

namespace bench_support {

// Runs the event loop until `window` has drawn a frame after this call.
inline void waitForFrame(QQuickWindow* window) {
    bool drawn = false;
    const auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, [&] { drawn = true; });
    while (!drawn) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QObject::disconnect(connection);
}

} // namespace bench_support
