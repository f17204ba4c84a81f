/*
 * Runs a line editor on a reader thread and passes finished lines to the handler through a queued
 * signal. The reader polls for a key, handleKey changes the line and cursor under the mutex, and
 * redraw repaints the prompt. The queued connection makes handleCommand run from the event loop of
 * the thread this object lives in, outside that lock.
 */
#include "SRC/console/simple_console.h"

#include <string>
#include <utility>

#include <QCoreApplication>
#include <QMetaObject>

#include "SRC/console/console_output.h"

namespace {

void print(std::string_view text) { ConsoleOutput::print(text); }

} // namespace

SimpleConsole& SimpleConsole::instance(Handler handler) {
    static SimpleConsole console(std::move(handler), ConsoleInput::standardInput());
    return console;
}

SimpleConsole::SimpleConsole(Handler handler, std::unique_ptr<ConsoleInput> input)
    : m_handler(std::move(handler)), m_input(std::move(input)) {
    m_input->enterRawMode();
    // Set before the thread starts, since readLoop would otherwise return at once; the signal is
    // connected first too, so no early line is lost.
    m_running = true;
    connect(this, &SimpleConsole::commandEntered, this, &SimpleConsole::handleCommand, Qt::QueuedConnection);
    m_reader = std::thread([this] { readLoop(); });
    print("> ");
}

SimpleConsole::~SimpleConsole() {
    m_running = false;
    m_input->restoreMode();
    // The reader uses the input and the line, so it has to finish before the members are
    // destroyed. A thread cannot join itself, hence the id check.
    if (m_reader.joinable() && m_reader.get_id() != std::this_thread::get_id()) m_reader.join();
}

void SimpleConsole::readLoop() {
    while (m_running) {
        // The short wait lets the loop notice a cleared m_running even when no key is pressed.
        if (!m_input->keyWaiting(10)) continue;
        const int key = m_input->readKey();
        if (key == ConsoleInput::kEndOfInput) return; // nothing more will come; the node runs on
        if (key == ConsoleInput::kCtrlC) {
            print("\nExiting...\n");
            m_running = false;
            if (QCoreApplication* app = QCoreApplication::instance())
                QMetaObject::invokeMethod(app, &QCoreApplication::quit, Qt::QueuedConnection);
            return;
        }
        handleKey(key);
    }
}

void SimpleConsole::handleKey(int key) {
    std::lock_guard lock(m_mutex);
    if (key == ConsoleInput::kBackspace) {
        if (m_cursor == 0) return;
        m_line.erase(m_cursor - 1, 1);
        --m_cursor;
        redraw();
    } else if (key == '\n' || key == '\r') {
        if (m_line.empty()) {
            print("\n> ");
            return;
        }
        const std::string line = std::exchange(m_line, {});
        m_cursor = 0;
        print("\n");
        emit commandEntered(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
    } else if (key >= 32 && key <= 126) {
        m_line.insert(m_cursor, 1, static_cast<char>(key));
        ++m_cursor;
        redraw();
    }
}

void SimpleConsole::redraw() {
    std::string text = "\r\x1b[K> " + m_line;
    // With 5 characters and the cursor at 3, this moves left by 2. At the end of the line it is
    // skipped, because terminals treat a move of 0 as 1.
    if (m_cursor < m_line.size()) text += "\x1b[" + std::to_string(m_line.size() - m_cursor) + "D";
    print(text);
}

void SimpleConsole::handleCommand(QString command) {
    if (m_handler) m_handler(command.toStdString());
}
