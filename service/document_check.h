#pragma once

// What a root service refuses to hand to the core for a caller that is not
// root: a core running as root would otherwise open a statistics API off the
// loopback, an open proxy on any address and port, write a log file wherever
// the document says, or read any file as a rule set on the caller's behalf.

#include <sys/types.h>

#include <span>
#include <string>
#include <string_view>

namespace tarvel::vpn {

// Empty when the document may run; otherwise the reason. A text that is not
// a JSON object is left to the core to refuse.
//
// Each local rule set must have come as an open file, `files` in the order
// of the document's rule sets: a regular file of the caller. The core gets
// the document in `rewritten` with each path turned into the /proc path of
// its open file, so what was checked is what the core reads, and the
// service never opens a path the caller named. `rewritten` stays empty when
// the document names no rule set.
std::string documentRefusal(std::string_view config, uid_t callerUid, std::span<const int> files,
                            std::string& rewritten);

} // namespace tarvel::vpn
