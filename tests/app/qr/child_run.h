#pragma once

// Runs one test of this executable again in a child process, for cases that
// need a fresh process (counters that start at one) or options of their own.

#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace qr_test {

inline constexpr const char* kChildVariable = "MIRELK_TEST_CHILD";

inline bool inChild() { return !qEnvironmentVariableIsEmpty(kChildVariable); }

// Runs the current test in a child; true when it passed there.
inline bool runCurrentTestInChild(const std::vector<std::pair<QString, QString>>& environment = {}) {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChildVariable), QStringLiteral("1"));
    for (const auto& [name, value] : environment) env.insert(name, value);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=%1.%2").arg(QLatin1String(info->test_suite_name()),
                                                           QLatin1String(info->name()))});
    if (!child.waitForFinished(120000)) return false;
    const QByteArray output = child.readAll();
    const bool passed = child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 &&
                        !output.contains("ERROR: AddressSanitizer") && output.contains("[  PASSED  ] 1 test");
    if (!passed) ADD_FAILURE() << output.toStdString();
    return passed;
}

} // namespace qr_test
