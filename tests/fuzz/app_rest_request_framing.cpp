// Fuzz target: where a request of the node REST channel ends.

#include <cstddef>
#include <cstdint>

#include "SRC/connector/rest_request_framing.h"
#include "support/round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const RestRequestFraming::Frame frame = RestRequestFraming::frame(input, 1048576);
    if (frame.state == RestRequestFraming::State::Complete) {
        // The body is what follows the first header terminator.
        const qsizetype end = input.indexOf("\r\n\r\n");
        fuzz::require(end >= 0 && frame.body == input.sliced(end + 4));
    } else {
        fuzz::require(frame.body.isEmpty());
    }
    return 0;
}
