#pragma once

// The main() of the benchmarks that load the program's QML: a settings
// folder of their own, offscreen, the program's names and types. The
// software renderer unless `rhiAllowed` and MIRELK_BENCH_RHI is set.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "SRC/app_identity.h"
#include "SRC/gui_startup.h"

namespace bench_support {

inline int runQuickBenchmarks(int argc, char** argv, bool rhiAllowed) {
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!rhiAllowed || qEnvironmentVariableIsEmpty("MIRELK_BENCH_RHI")) qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(AppIdentity::kGuiApplication);
    QCoreApplication::setOrganizationName(AppIdentity::kOrganization);
    GuiStartup::registerTypes();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace bench_support
