#pragma once

// A TUN device of the instance's own, with its address, MTU and (with
// auto_route) the routes that lead the machine's traffic into it. The
// device is not persistent: it goes with its descriptor, so with the
// instance or with the process when it dies, and the kernel removes every
// route through it with it.

#include <memory>
#include <string>

#include "core_config.h"

namespace tarvel::standin {

class TunDevice {
public:
    // The device made, addressed, up and routed; null and `error` set when
    // a step failed (what was made goes again).
    static std::unique_ptr<TunDevice> open(const Inbound& inbound, std::string& error);
    ~TunDevice();
    TunDevice(const TunDevice&) = delete;
    TunDevice& operator=(const TunDevice&) = delete;

    int fd() const { return m_fd; }
    const std::string& name() const { return m_name; }

    // The interface of the IPv4 default route (the device's own routes are
    // narrower); empty when there is none.
    static std::string defaultInterface();

private:
    TunDevice(int fd, std::string name) : m_fd(fd), m_name(std::move(name)) {}

    int m_fd;
    std::string m_name;
};

} // namespace tarvel::standin
