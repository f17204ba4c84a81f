#pragma once

// What a root service refuses to hand to the core for a caller that is not
// root: a core running as root would otherwise open a statistics API off the
// loopback, an open proxy on any address and port, write a log file wherever
// the document says, or read any file as a rule set on the caller's behalf.

#include <sys/types.h>

#include <string>
#include <string_view>

namespace tarvel::vpn {

// Empty when the document may run; otherwise the reason. A text that is not
// a JSON object is left to the core to refuse.
std::string documentRefusal(std::string_view config, uid_t callerUid);

} // namespace tarvel::vpn
