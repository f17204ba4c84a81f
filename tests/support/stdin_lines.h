#pragma once

// Hands each line a test tool reads on its standard input to `on_line` (without
// the newline) from the event loop; the end of the input ends the application.

#include <unistd.h>

#include <functional>
#include <memory>
#include <string>

#include <QCoreApplication>
#include <QObject>
#include <QSocketNotifier>

namespace test_support {

inline std::unique_ptr<QSocketNotifier> read_stdin_lines(std::function<void(const std::string&)> on_line) {
    auto input = std::make_unique<QSocketNotifier>(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(input.get(), &QSocketNotifier::activated,
                     [on_line = std::move(on_line), pending = std::string()]() mutable {
                         char buffer[4096];
                         const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
                         if (got <= 0) {
                             QCoreApplication::exit(0);
                             return;
                         }
                         pending.append(buffer, static_cast<std::size_t>(got));
                         for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
                             const std::string line = pending.substr(0, end);
                             pending.erase(0, end + 1);
                             on_line(line);
                         }
                     });
    return input;
}

} // namespace test_support
