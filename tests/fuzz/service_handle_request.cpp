// Fuzzes the service's request handling: any text a client can send, from a
// root caller and from another user, against a backend that starts and
// stops nothing.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "singbox_named_pipe_server.h"

namespace {

class QuietBackend final : public tarvel::vpn::SingBoxBackend {
public:
    StartResult start(const std::string& config) override {
        // Every other start fails, so both reply paths are taken.
        if (config.size() % 2 == 1) return {false, -3, ""};
        return {true, m_next++, ""};
    }
    Result stop(int instanceId) override { return {instanceId % 3 != 0, ""}; }
    Result stopAll() override { return {true, ""}; }

private:
    int m_next = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static tarvel::vpn::SingBoxNamedPipeServer server("", std::make_shared<QuietBackend>(), {});
    if (size == 0) return 0;
    // The first byte picks the caller.
    const tarvel::vpn::SingBoxNamedPipeServer::Caller caller{(data[0] & 1) != 0 ? 1000u : 0u, 1, nullptr};
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::string reply = server.handleRequest(text, caller);
    if (reply.empty() || reply.front() != '{') __builtin_trap();
    return 0;
}
