/*
 * Decides from the bytes received so far whether one request is whole, and cuts out its body.
 * Nothing is remembered between calls, so the whole buffer is passed in again after more bytes
 * arrive. Without a Content-Length the request is complete as soon as its header block is.
 */
#include "SRC/connector/rest_request_framing.h"

#include <optional>

namespace RestRequestFraming {

namespace {

constexpr char kHeaderEnd[] = "\r\n\r\n";

bool isBlank(char c) { return c == ' ' || c == '\t'; }

QByteArrayView trimmed(QByteArrayView text) {
    while (!text.isEmpty() && isBlank(text.front())) text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back())) text.chop(1);
    return text;
}

// A plain decimal number no larger than max; nothing for anything else.
std::optional<qint64> decimal(QByteArrayView text, qint64 max) {
    if (text.isEmpty()) return std::nullopt;
    qint64 value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        // The limit is tested after each digit, so a long number stops early: "250" with max 100
        // goes 2, 25, 250 and gives nothing.
        value = value * 10 + (c - '0');
        if (value > max) return std::nullopt;
    }
    return value;
}

} // namespace

Frame frame(const QByteArray& buffer, qint64 maxContentLength) {
    const qsizetype headerEnd = buffer.indexOf(kHeaderEnd);
    if (headerEnd < 0) return {};
    const QByteArrayView headers = QByteArrayView(buffer).first(headerEnd);

    std::optional<qint64> length;
    qsizetype lineStart = headers.indexOf("\r\n"); // the request line is skipped
    while (lineStart >= 0) {
        lineStart += 2;
        qsizetype lineEnd = headers.indexOf("\r\n", lineStart);
        // The view ends before the closing line breaks, so the last header line has none of its
        // own.
        if (lineEnd < 0) lineEnd = headers.size();
        const QByteArrayView line = headers.sliced(lineStart, lineEnd - lineStart);
        const qsizetype colon = line.indexOf(':');
        if (colon >= 0 && line.first(colon).compare("content-length", Qt::CaseInsensitive) == 0) {
            const auto value = decimal(trimmed(line.sliced(colon + 1)), maxContentLength);
            if (!value || (length && *length != *value)) return {State::Invalid, {}};
            length = value;
        }
        lineStart = lineEnd < headers.size() ? lineEnd : -1;
    }

    const qint64 bodyStart = headerEnd + 4;
    // With headerEnd 40 and a length of 10, the request is whole from 54 bytes on.
    if (buffer.size() < bodyStart + length.value_or(0)) return {};
    return {State::Complete, buffer.sliced(bodyStart)};
}

} // namespace RestRequestFraming
