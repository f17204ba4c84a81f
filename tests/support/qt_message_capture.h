/*
 * Puts its own Qt message handler in place on construction and the earlier one back on
 * destruction. The handler is a static function, so it finds the living object through one static
 * pointer and appends type and text under that object's lock. The readers work on a copy of the
 * list, so other threads may go on logging while a test looks through it.
 */
#pragma once

// Records the Qt messages (debug, warning, critical) written while the
// object lives, in place of printing them. One capture at a time.

#include <mutex>
#include <string>
#include <vector>

#include <QtGlobal>
#include <QString>

namespace test_support {

class QtMessageCapture {
public:
    struct Message {
        QtMsgType type;
        std::string text;
    };

    QtMessageCapture() {
        // Set before the handler goes in, so the first message routed here already finds its
        // object; the destructor undoes both steps in reverse order.
        current() = this;
        m_previous = qInstallMessageHandler(&QtMessageCapture::handle);
    }
    ~QtMessageCapture() {
        qInstallMessageHandler(m_previous);
        current() = nullptr;
    }
    QtMessageCapture(const QtMessageCapture&) = delete;
    QtMessageCapture& operator=(const QtMessageCapture&) = delete;

    std::vector<Message> messages() const {
        std::lock_guard lock(m_mutex);
        return m_messages;
    }
    void clear() {
        std::lock_guard lock(m_mutex);
        m_messages.clear();
    }
    // Messages whose text contains `part`.
    std::vector<Message> containing(const std::string& part) const {
        // An empty `part` matches every message.
        std::vector<Message> found;
        for (const Message& message : messages())
            if (message.text.find(part) != std::string::npos) found.push_back(message);
        return found;
    }
    std::string all() const {
        std::string text;
        for (const Message& message : messages()) text += message.text + "\n";
        return text;
    }

private:
    // A second capture alive at the same time would take this pointer over and null it on its way
    // out.
    static QtMessageCapture*& current() {
        static QtMessageCapture* capture = nullptr;
        return capture;
    }
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (QtMessageCapture* capture = current()) {
            std::lock_guard lock(capture->m_mutex);
            capture->m_messages.push_back({type, text.toStdString()});
        }
    }

    QtMessageHandler m_previous = nullptr;
    mutable std::mutex m_mutex;
    std::vector<Message> m_messages;
};

} // namespace test_support
