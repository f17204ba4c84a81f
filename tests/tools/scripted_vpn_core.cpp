// A VPN core library for the backend's tests: the configuration document
// says what each call answers, and every call is counted.
//
//   {"create": <id or negative code>, "wait": <state>, "stop": [<result>, ...]}
//
// "create" defaults to a fresh id from 1000 up, "wait" to 1; each stop takes
// the next result of "stop" (0 once they are used up), and a 0 ends the
// instance's run. ScriptedCoreCalls(name, id) tells how often an export was
// called for an id (-1 for StopAllSingBoxInstances). Built a second time
// without StopAllSingBoxInstances (SCRIPTED_CORE_WITHOUT_STOP_ALL).

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <utility>

#include <boost/json.hpp>

#define EXPORT extern "C" __attribute__((visibility("default")))

namespace {

struct Script {
    int wait = 1;
    std::deque<int> stops;
    bool ended = false;
};

std::mutex mutex;
std::condition_variable changed;
std::map<int, Script> scripts;
std::map<std::pair<std::string, int>, int> calls;
int nextId = 1000;

void count(const char* name, int id) { ++calls[{name, id}]; }

} // namespace

EXPORT int ScriptedCoreCalls(const char* name, int id) {
    std::lock_guard lock(mutex);
    const auto found = calls.find({name, id});
    return found == calls.end() ? 0 : found->second;
}

EXPORT int CreateSingBoxInstance(const char* config) {
    boost::system::error_code error;
    const boost::json::value document = boost::json::parse(config, error);
    std::lock_guard lock(mutex);
    if (error || !document.is_object()) return -100;
    const boost::json::object& object = document.get_object();
    int id = nextId++;
    if (const auto* value = object.if_contains("create")) id = static_cast<int>(value->as_int64());
    count("create", id);
    if (id < 0 || scripts.contains(id)) return id; // a duplicate leaves the first untouched
    Script& script = scripts[id];
    if (const auto* value = object.if_contains("wait")) script.wait = static_cast<int>(value->as_int64());
    if (const auto* value = object.if_contains("stop"))
        for (const auto& result : value->as_array()) script.stops.push_back(static_cast<int>(result.as_int64()));
    return id;
}

EXPORT int RunSingBoxInstance(int id) {
    std::unique_lock lock(mutex);
    count("run", id);
    changed.wait(lock, [id] { return !scripts.contains(id) || scripts[id].ended; });
    scripts.erase(id);
    return 0;
}

EXPORT int WaitSingBoxInstanceStarted(int id, int timeoutMs) {
    std::lock_guard lock(mutex);
    count("wait", id);
    count(("wait_ms:" + std::to_string(timeoutMs)).c_str(), id);
    const auto found = scripts.find(id);
    return found == scripts.end() ? -1 : found->second.wait;
}

EXPORT int StopSingBoxInstance(int id) {
    int result = 0;
    {
        std::lock_guard lock(mutex);
        count("stop", id);
        const auto found = scripts.find(id);
        if (found == scripts.end()) return -1;
        if (!found->second.stops.empty()) {
            result = found->second.stops.front();
            found->second.stops.pop_front();
        }
        if (result == 0) found->second.ended = true;
    }
    changed.notify_all();
    return result;
}

#ifndef SCRIPTED_CORE_WITHOUT_STOP_ALL
EXPORT int StopAllSingBoxInstances() {
    {
        std::lock_guard lock(mutex);
        count("stopAll", -1);
        for (auto& [id, script] : scripts) script.ended = true;
    }
    changed.notify_all();
    return 0;
}
#endif
