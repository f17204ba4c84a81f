#include "lwip_lock.h"

#include <mutex>

// lwIP declares its port's lock functions outside its C linkage block.
extern "C" {
#include <lwip/tcpip.h>
}

namespace tarvel::standin {

void LwipLock::start() {
    static std::once_flag once;
    std::call_once(once, [] { tcpip_init(nullptr, nullptr); });
}

LwipLock::LwipLock() {
    start();
    LOCK_TCPIP_CORE();
}

LwipLock::~LwipLock() { UNLOCK_TCPIP_CORE(); }

} // namespace tarvel::standin
