#pragma once

// The real program driven from the keyboard, as a user does at its login
// card: one run of it on a case's home and data root, what its log files
// gained during that run, and the keys typed through xdotool into its
// active window. The test's own event loop does not turn meanwhile.

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QStringList>

#include "program_run.h"

namespace gui_test {

// xdotool with these arguments; its standard output, trimmed.
inline QString xdotoolOutput(const QStringList& arguments, bool* ok = nullptr) {
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    const bool done = process.waitForFinished(30000);
    if (ok) *ok = done && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// Where a window's client area lies on the screen (xwininfo's absolute
// place: xdotool's counts the frame's offset twice under a reparenting
// window manager).
inline QRect windowGeometry(const QString& id) {
    QProcess process;
    process.start(QStringLiteral("xwininfo"), {"-id", id});
    process.waitForFinished(10000);
    std::map<QString, int> values;
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split('\n')) {
        const QStringList pair = line.trimmed().split(QStringLiteral(": "));
        if (pair.size() == 2) values[pair[0].trimmed()] = pair[1].trimmed().toInt();
    }
    return QRect(values["Absolute upper-left X"], values["Absolute upper-left Y"], values["Width"], values["Height"]);
}

// That area of the screen as it shows, kept as name.png with the tests' output.
inline QImage keepScreenPicture(const QRect& area, const char* name) {
    QScreen* screen = QGuiApplication::primaryScreen();
    QImage image = screen ? screen->grabWindow(0).toImage().copy(area) : QImage();
    image.save(QString(MIRELK_GUI_OUTPUT) + "/" + name + ".png");
    return image;
}

inline bool sleepUntil(const std::function<bool()>& done, int limitMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

// Every log file of a folder, with the bytes of each from `from` on (a file
// the map does not name from its start).
inline std::string logText(const std::filesystem::path& logs, const std::map<std::string, std::size_t>& from = {}) {
    std::string text;
    std::error_code error;
    for (auto it = std::filesystem::directory_iterator(logs, error);
         !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        if (it->path().extension() != ".log") continue;
        std::ifstream file(it->path());
        std::stringstream content;
        content << file.rdbuf();
        const std::string whole = content.str();
        const auto seen = from.find(it->path().string());
        const std::size_t start = seen == from.end() ? 0 : std::min(seen->second, whole.size());
        text += whole.substr(start);
    }
    return text;
}

inline std::map<std::string, std::size_t> logSizes(const std::filesystem::path& logs) {
    std::map<std::string, std::size_t> sizes;
    std::error_code error;
    for (auto it = std::filesystem::directory_iterator(logs, error);
         !error && it != std::filesystem::directory_iterator(); it.increment(error))
        sizes[it->path().string()] = static_cast<std::size_t>(it->file_size(error));
    return sizes;
}

// The last lines of a log, for a failure's message.
inline std::string logTail(const std::string& log) { return log.size() > 5000 ? log.substr(log.size() - 5000) : log; }

// One run of the program on a case's home and data root.
class ProgramSession {
public:
    ProgramSession(const std::vector<std::string>& environment, const std::filesystem::path& logs)
        : m_logs(logs), m_before(logSizes(logs)), m_program(environment) {}
    // A command line of its own: the executable first, then its arguments.
    ProgramSession(const std::vector<std::string>& environment, const std::filesystem::path& logs,
                   const std::vector<std::string>& command)
        : m_logs(logs), m_before(logSizes(logs)), m_command(command),
          m_program(environment, {m_command.begin() + 1, m_command.end()}, m_command.front().c_str()) {}

    Program& program() { return m_program; }
    // The log written since this run began.
    std::string log() const { return logText(m_logs, m_before); }
    bool logged(const std::string& line, int limitMs = 60000) const {
        return sleepUntil([&] { return log().find(line) != std::string::npos; }, limitMs);
    }
    // The program's main window, active, for the keys that follow; empty
    // when it did not come.
    QString activeWindow() {
        if (!waitForWindow("Mirelk VPN")) return {};
        QString id;
        sleepUntil([&] {
            return !(id = xdotoolOutput({"search", "--onlyvisible", "--name", "^Mirelk VPN$"}).section('\n', 0, 0))
                        .isEmpty();
        }, 20000);
        for (int attempt = 0; attempt < 5 && !id.isEmpty(); ++attempt) {
            xdotoolOutput({"windowactivate", "--sync", id});
            if (sleepUntil([&] { return xdotoolOutput({"getactivewindow"}) == id; }, 5000)) return id;
        }
        return {};
    }

private:
    std::filesystem::path m_logs;
    std::map<std::string, std::size_t> m_before;
    std::vector<std::string> m_command;
    Program m_program;
};

inline bool typeText(const QString& text) {
    bool ok = false;
    xdotoolOutput({"type", "--delay", "40", text}, &ok);
    return ok;
}

inline bool pressKeys(const QStringList& names) {
    for (const QString& name : names) {
        bool ok = false;
        xdotoolOutput({"key", "--clearmodifiers", name}, &ok);
        if (!ok) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }
    return true;
}

// A sign-in typed at the login card of a listed profile: login, Tab,
// password, then Continue, the consent and Log In.
inline bool typeSignIn(const QString& login, const QString& password) {
    return typeText(login) && pressKeys({"Tab"}) && typeText(password) && pressKeys({"Return", "space", "Return"});
}

} // namespace gui_test
