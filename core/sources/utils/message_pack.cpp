/*
 * Helpers for MessagePack decoding: a log line for empty input and unpack limits.
 */
#include "utils/message_pack.h"

#include <algorithm>

namespace MessagePack {

void log_empty_input(const std::string& type) {
    LOG_MESSAGE(LogLevel::None, "[MessagePack] Empty deserialize {}", type);
}

msgpack::unpack_limit limits_for(std::size_t input_size) {
    // Every element takes at least one byte, so a count above the input size cannot be genuine.
    const std::size_t bound = std::min<std::size_t>(input_size, std::numeric_limits<std::uint32_t>::max());
    return msgpack::unpack_limit(bound, bound, bound, bound, bound);
}

} // namespace MessagePack
