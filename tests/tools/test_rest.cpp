// Drives one end of the node REST channel for tests that run it between
// processes (each in a network namespace of its own). Spoken to by lines on
// standard input, answering by lines on standard output:
//
//   serve <port>              -> "listening <port>" or "failed"
//   answer <request id> <json> -> "answered <id> true|false"
//   send <ip> <port> <json>    -> later "response <ok 0|1> <json>"
//   fire <ip> <port> <json>    -> later "finished"
//
// Served requests print "request <peer address> <json>"; one holding
// "keep": true is kept open ("kept <id>");
// others are answered at once with {"echo": <request>}. A kept-open request
// that times out prints "timed-out <id>". End of input ends the program.

#include <iostream>
#include <string>
#include <thread>

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include "SRC/connector/tcp_rest_handler.h"

namespace {

void say(const std::string& line) {
    std::cout << line << std::endl;
}

std::string compact(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

QJsonObject parseObject(const std::string& text) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
}

// Splits off the first word.
std::string word(std::string& rest) {
    const auto space = rest.find(' ');
    std::string first = rest.substr(0, space);
    rest = space == std::string::npos ? std::string() : rest.substr(space + 1);
    return first;
}

void command(TcpRestHandler& handler, std::string line) {
    const std::string verb = word(line);
    if (verb == "serve") {
        const auto port = static_cast<quint16>(std::stoi(word(line)));
        say(handler.start(port) ? "listening " + std::to_string(handler.port()) : "failed");
    } else if (verb == "answer") {
        const QString id = QString::fromStdString(word(line));
        const bool ok = handler.sendDelayedResponse(id, parseObject(line));
        say("answered " + id.toStdString() + (ok ? " true" : " false"));
    } else if (verb == "send" || verb == "fire") {
        const QString host = QString::fromStdString(word(line));
        const auto port = static_cast<quint16>(std::stoi(word(line)));
        const QJsonObject body = parseObject(line);
        if (verb == "send") {
            handler.sendRequestWithResponse(host, port, body, [](const QJsonObject& response, bool ok) {
                say(std::string("response ") + (ok ? "1 " : "0 ") + compact(response));
            });
        } else {
            handler.sendFireAndForget(host, port, body, [] { say("finished"); });
        }
    } else {
        say("unknown " + verb);
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    TcpRestHandler handler;
    handler.setRequestHandler([](const QJsonObject& request, const QString& requestId, const QHostAddress& peer) {
        say("request " + peer.toString().toStdString() + " " + compact(request));
        if (request.value("keep").toBool()) {
            say("kept " + requestId.toStdString());
            return TcpRestHandler::HandlerResult{true, {}};
        }
        return TcpRestHandler::HandlerResult{false, [request] { return QJsonObject{{"echo", request}}; }};
    });
    QObject::connect(&handler, &TcpRestHandler::connectionTimedOut,
                     [](const QString& id) { say("timed-out " + id.toStdString()); });

    std::thread reader([&] {
        std::string line;
        while (std::getline(std::cin, line)) {
            QMetaObject::invokeMethod(&handler, [&handler, line] { command(handler, line); }, Qt::QueuedConnection);
        }
        QMetaObject::invokeMethod(&app, &QCoreApplication::quit, Qt::QueuedConnection);
    });
    const int code = app.exec();
    reader.join();
    return code;
}
