// The five C exports of libtarvel-vpn-core over a table of instances.

#include <climits>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include <sodium.h>

#include "core_config.h"
#include "instance.h"
#include "tarvel_vpn_core.h"

namespace {

using tarvel::standin::Instance;

constexpr std::size_t kMaxInstances = 256;

struct Registry {
    std::mutex mutex;
    std::map<int, std::shared_ptr<Instance>> instances; // guarded by mutex
    int nextId = 0;                                      // guarded by mutex
};

// Created on first call, so it does not depend on the order in which static objects are
// initialized.
Registry& registry() {
    static Registry table;
    return table;
}

// Returns a shared owner, so the lock is released before the caller uses the instance, and a stop
// that erases the entry meanwhile cannot destroy it under that caller.
std::shared_ptr<Instance> find(int id) {
    Registry& table = registry();
    std::lock_guard lock(table.mutex);
    const auto entry = table.instances.find(id);
    return entry == table.instances.end() ? nullptr : entry->second;
}

} // namespace

extern "C" {

int CreateSingBoxInstance(const char* config) {
    if (config == nullptr) return TARVEL_CORE_NOT_JSON;
    // A repeated call returns 1, not an error, so only negative values count as failure.
    if (::sodium_init() < 0) return TARVEL_CORE_NO_CRYPTO;
    // Bounded before the length is even known in full.
    const std::size_t length = ::strnlen(config, tarvel::standin::kMaxDocumentSize + 1);
    // Validated before the lock is taken, so a large document does not hold up calls on other
    // instances.
    tarvel::standin::CoreConfig parsed;
    if (const int code = tarvel::standin::validateConfig(std::string_view(config, length), parsed); code < 0)
        return code;
    Registry& table = registry();
    std::lock_guard lock(table.mutex);
    if (table.instances.size() >= kMaxInstances) return TARVEL_CORE_TOO_MANY_INSTANCES;
    while (table.instances.contains(table.nextId)) table.nextId = table.nextId == INT_MAX ? 0 : table.nextId + 1;
    const int id = table.nextId;
    // Moving on even after a stop delays the reuse of ids: with 0 and 1 made and 0 stopped, the
    // next is 2. Past INT_MAX it wraps to 0, so ids stay non-negative, apart from the negative
    // refusal codes.
    table.nextId = id == INT_MAX ? 0 : id + 1;
    table.instances.emplace(id, std::make_shared<Instance>(std::move(parsed)));
    return id;
}

int RunSingBoxInstance(int id) {
    const std::shared_ptr<Instance> instance = find(id);
    return instance ? instance->run() : -1;
}

int WaitSingBoxInstanceStarted(int id, int timeoutMs) {
    const std::shared_ptr<Instance> instance = find(id);
    return instance ? instance->waitStarted(timeoutMs) : TARVEL_CORE_UNKNOWN_INSTANCE;
}

// The entry leaves the table under the lock, but stop() runs after its release, so other calls
// need not wait for it. A second stop of the same id finds nothing and gets -1.
int StopSingBoxInstance(int id) {
    std::shared_ptr<Instance> instance;
    {
        Registry& table = registry();
        std::lock_guard lock(table.mutex);
        const auto entry = table.instances.find(id);
        if (entry == table.instances.end()) return -1;
        instance = std::move(entry->second);
        table.instances.erase(entry);
    }
    instance->stop();
    return 0;
}

int StopAllSingBoxInstances(void) {
    std::map<int, std::shared_ptr<Instance>> taken;
    {
        Registry& table = registry();
        std::lock_guard lock(table.mutex);
        // The swap empties the table in one step; an instance created from here on is not stopped
        // by this call. nextId is kept, so numbering continues.
        taken.swap(table.instances);
    }
    for (auto& [id, instance] : taken) instance->stop();
    return 0;
}

} // extern "C"
