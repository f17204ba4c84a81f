#pragma once

// The console node's prompt: a reader thread takes keys without echo, keeps
// an editable line behind "> " and hands each entered line to the main
// thread, where the command handler runs. One per process.

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <QObject>
#include <QString>

#include "SRC/console/console_input.h"

class SimpleConsole : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<void(const std::string&)>;

    // The one console, made on the first call (later handlers are ignored).
    static SimpleConsole& instance(Handler handler);

    SimpleConsole(Handler handler, std::unique_ptr<ConsoleInput> input);
    ~SimpleConsole() override;
    SimpleConsole(const SimpleConsole&) = delete;
    SimpleConsole& operator=(const SimpleConsole&) = delete;

signals:
    void commandEntered(QString command);

private slots:
    void handleCommand(QString command);

private:
    void readLoop();
    void handleKey(int key);
    void redraw();

    std::thread m_reader;
    std::atomic<bool> m_running{false};
    std::mutex m_mutex; // guards the line and the cursor
    std::string m_line;
    std::size_t m_cursor = 0;
    Handler m_handler;
    std::unique_ptr<ConsoleInput> m_input;
};
