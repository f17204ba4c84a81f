#pragma once

// Where one HTTP/1.1 request of the node REST channel ends. Only the
// Content-Length header line is read (its name in any letter case); the
// request line and the other headers are not examined. The body is every
// byte behind the header block.

#include <QByteArray>

namespace RestRequestFraming {

enum class State {
    Incomplete, // wait for more bytes
    Complete,
    Invalid, // a Content-Length that is not a plain decimal within the limit, or two that differ
};

struct Frame {
    State state = State::Incomplete;
    QByteArray body;
};

Frame frame(const QByteArray& buffer, qint64 maxContentLength);

} // namespace RestRequestFraming
