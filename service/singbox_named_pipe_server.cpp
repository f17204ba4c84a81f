/*
 * Accepts connections on a local socket, reads one JSON request from each and turns it into calls
 * on the backend. The thread in run admits peers and either gives a connection its own thread or
 * queues it under its uid. A client thread passes from handleClient through handleRequest and
 * answer to handleCommand, then writes the reply. The owners map filled by start commands tells
 * watchOwners, on a thread of its own, which instances to stop when a process exits. Shutdown
 * closes the listener and the queue first, then joins the watch, then waits for client threads.
 */
#include "singbox_named_pipe_server.h"

#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <boost/json/serialize.hpp>

#include "document_check.h"
#include "engine/service_pipe_protocol.h"
#include "owner_process.h"
#include "pipe_listener.h"
#include "request_budget.h"

namespace tarvel::vpn {

namespace {

using Clock = std::chrono::steady_clock;

// Echoes requestId exactly as sent, whatever its JSON type, so a client can match the reply; the
// key is left out when the request is null or has none.
boost::json::object makeBaseReply(const boost::json::object* request) {
    boost::json::object reply;
    reply["version"] = 1u;
    if (request != nullptr) {
        if (const boost::json::value* id = request->if_contains("requestId")) reply["requestId"] = *id;
    }
    return reply;
}

std::string makeErrorReply(const boost::json::object* request, const std::string& message) {
    boost::json::object reply = makeBaseReply(request);
    reply["ok"] = false;
    boost::json::object error;
    error["message"] = message;
    reply["error"] = std::move(error);
    return boost::json::serialize(reply);
}

std::string makeOkReply(const boost::json::object* request, boost::json::object payload) {
    boost::json::object reply = makeBaseReply(request);
    reply["ok"] = true;
    reply["payload"] = std::move(payload);
    return boost::json::serialize(reply);
}

} // namespace

// Held through shared_ptr by the server and by each detached client thread, so it lives until the
// last of them lets go. Its three mutexes guard separate things, and no code here takes one while
// holding another; nesting them would call for a fixed lock order.
struct SingBoxNamedPipeServer::State {
    std::string pipeName;
    std::shared_ptr<SingBoxBackend> backend;
    LogCallback log;
    uid_t serviceUid = ::geteuid();
    std::function<void(const std::string&)> onListening;

    mutable std::mutex ownersMutex;
    std::map<std::int32_t, Owner> owners; // guarded by ownersMutex

    RequestBudget budget{kRequestBudgetBytes};

    std::mutex clientsMutex;
    std::condition_variable clientsDone;
    // Client threads are detached and cannot be joined, so this count is how waitForClientThreads
    // learns that they have ended.
    unsigned activeClients = 0; // guarded by clientsMutex
    // A connection without a thread yet. The queue owns fd until startWaiting hands it to
    // startClient or closeWaiting closes it.
    struct Waiting {
        int fd;
        Caller caller;
        Clock::time_point accepted;
    };
    std::map<uid_t, unsigned> activePerUid;            // guarded by clientsMutex
    std::map<uid_t, std::deque<Waiting>> waitingPerUid; // guarded by clientsMutex

    std::atomic<bool> ownerWatchStop{false};
    std::mutex watchMutex;
    std::condition_variable watchWake;
    std::thread ownerWatchThread;

    // Runs the callback on whichever thread reports, so it must bear concurrent calls. Two
    // messages, the timeout at shutdown and the closing of a connection over its uid's share, are
    // sent with clientsMutex held; a callback that called connectionsWaitingForShare would
    // deadlock there.
    void say(const std::string& message) const {
        if (log) log(message);
    }

    std::string handleRequest(const std::string& text, const Caller& caller, std::span<const int> files);
    std::string answer(const std::string& text, const Caller& caller, std::span<const int> files);
    std::string handleCommand(const boost::json::object& request, const Caller& caller, std::span<const int> files);
    std::string stopInstance(const boost::json::object& request, int id, const Caller& caller);
    std::string stopAll(const boost::json::object& request, const Caller& caller);
    void forgetOwner(std::int32_t id);
    void watchOwners();
    void stopOwnerWatch();
    void waitForClientThreads();
    static void handleClient(const std::shared_ptr<State>& state, int fd, const Caller& caller,
                             Clock::time_point accepted);
    // Starts a client thread for the connection; the caller holds
    // clientsMutex and has checked the limits.
    static void startClient(const std::shared_ptr<State>& state, Waiting client);
    // Starts waiting connections whose uid has room again.
    static void startWaiting(const std::shared_ptr<State>& state);
    void closeWaiting();
};

void SingBoxNamedPipeServer::State::startClient(const std::shared_ptr<State>& state, Waiting client) {
    // The counts go up before the thread exists and come back down in the catch if it cannot be
    // started; otherwise handleClient lowers them at its end. The descriptor follows the same
    // rule: closed by the thread, or here on failure.
    ++state->activeClients;
    ++state->activePerUid[client.caller.uid];
    try {
        std::thread(&State::handleClient, state, client.fd, std::move(client.caller), client.accepted).detach();
    } catch (...) {
        --state->activeClients;
        // The uid is still readable after the move above, because moving an integer only copies
        // it.
        if (--state->activePerUid[client.caller.uid] == 0) state->activePerUid.erase(client.caller.uid);
        ::close(client.fd);
        throw;
    }
}

// Called by run at the start of each round, before it accepts, so queued connections get freed
// places ahead of new ones. With 14 of a uid's 16 places in use and 5 connections queued, two
// start and three stay, provided the total of 64 leaves room.
void SingBoxNamedPipeServer::State::startWaiting(const std::shared_ptr<State>& state) {
    std::lock_guard lock(state->clientsMutex);
    for (auto it = state->waitingPerUid.begin(); it != state->waitingPerUid.end();) {
        std::deque<Waiting>& queue = it->second;
        while (!queue.empty() && state->activeClients < kMaxClients &&
               state->activePerUid[it->first] < kMaxClientsPerUid) {
            Waiting next = std::move(queue.front());
            queue.pop_front();
            startClient(state, std::move(next));
        }
        // Looking a uid up with [] inserts a zero entry; dropping it keeps the map to uids that
        // have a running client.
        if (state->activePerUid[it->first] == 0) state->activePerUid.erase(it->first);
        it = queue.empty() ? state->waitingPerUid.erase(it) : std::next(it);
    }
}

// Called by run when the listener is gone and no further startWaiting follows, so these
// connections never get a thread; their clients see a close without a reply.
void SingBoxNamedPipeServer::State::closeWaiting() {
    std::lock_guard lock(clientsMutex);
    for (auto& [uid, queue] : waitingPerUid)
        for (const Waiting& waiting : queue) ::close(waiting.fd);
    waitingPerUid.clear();
}

std::string SingBoxNamedPipeServer::State::handleRequest(const std::string& text, const Caller& caller,
                                                         std::span<const int> files) {
    std::string reply = answer(text, caller, files);
    if (reply.size() <= kMaxPipeMessageSize) return reply;
    // Every request gets its one reply: one that would not fit in a frame
    // becomes an error, and one whose echoed id alone is too large loses it.
    std::string parseError;
    const std::optional<boost::json::value> parsed = parsePipeJson(text, parseError);
    const boost::json::object* request = parsed && parsed->is_object() ? &parsed->get_object() : nullptr;
    reply = makeErrorReply(request, "The reply would be too large");
    return reply.size() <= kMaxPipeMessageSize ? reply : makeErrorReply(nullptr, "The reply would be too large");
}

std::string SingBoxNamedPipeServer::State::answer(const std::string& text, const Caller& caller,
                                                  std::span<const int> files) {
    try {
        std::string parseError;
        std::optional<boost::json::value> parsed = parsePipeJson(text, parseError);
        if (!parsed) return makeErrorReply(nullptr, parseError);
        if (!parsed->is_object()) return makeErrorReply(nullptr, "Request is not an object");
        const boost::json::object& request = parsed->get_object();
        // The inner handlers still have the request, so their replies can echo its id; the outer
        // one covers failures in parsing and in building those replies.
        try {
            return handleCommand(request, caller, files);
        } catch (const std::exception& error) {
            return makeErrorReply(&request, error.what());
        } catch (...) {
            return makeErrorReply(&request, "Unknown error");
        }
    } catch (...) {
        // Memory ran out even for the error reply: the shortest honest answer.
        return R"({"version":1,"ok":false,"error":{"message":"Out of memory"}})";
    }
}

std::string SingBoxNamedPipeServer::State::handleCommand(const boost::json::object& request, const Caller& caller,
                                                         std::span<const int> files) {
    const std::string command = pipeJsonString(request, "command");
    if (command.empty()) return makeErrorReply(&request, "Request command is missing");
    // Read where it is: a start's payload holds the whole document.
    const boost::json::object noPayload;
    const boost::json::value* given = request.if_contains("payload");
    // Both arms are const lvalues, so the reference binds to the original and nothing is copied. A
    // missing or non-object payload reads as an empty one, and a command that needs a field then
    // reports it as missing.
    const boost::json::object& payload = given != nullptr && given->is_object() ? given->get_object() : noPayload;

    if (command == "start") {
        const std::string config = pipeJsonString(payload, "config");
        if (config.empty()) return makeErrorReply(&request, "Start command misses config");
        // A core run as root acts with root's rights on what the document names.
        std::string rewritten;
        // Needed only where the core has more rights than the caller: a root caller gains nothing
        // by it, and a service under another uid has no root rights to lend. An empty refusal lets
        // the document go on, in the form left in rewritten if there is one.
        if (serviceUid == 0 && caller.uid != 0) {
            if (std::string refusal = documentRefusal(config, caller.uid, files, rewritten); !refusal.empty())
                return makeErrorReply(&request, refusal);
        }
        // The owner is the connection's peer, whatever "ownerProcessId" says,
        // and holds the instance from the moment it exists: while it comes up
        // no other user may stop it, and it ends if its owner does.
        const Owner owner{caller.uid, caller.pid, caller.process};
        int createdId = -1;
        // The lambda refers to createdId and owner on this stack, so it may run only while
        // startNotifying does. It locks ownersMutex from inside the backend call, so that mutex
        // must not be held by a thread that calls into the backend.
        const SingBoxBackend::StartResult started = backend->startNotifying(rewritten.empty() ? config : rewritten, [&](int id) {
            createdId = id;
            std::lock_guard lock(ownersMutex);
            owners[id] = owner;
        });
        if (!started.ok) {
            if (createdId >= 0) {
                std::lock_guard lock(ownersMutex);
                // The watch may have removed the entry already, or the id may belong to another
                // start by now, so uid and pid are compared before erasing.
                if (const auto entry = owners.find(createdId);
                    entry != owners.end() && entry->second.uid == owner.uid && entry->second.pid == owner.pid)
                    owners.erase(entry);
            }
            return makeErrorReply(&request, started.error.empty() ? "Failed to start sing-box" : started.error);
        }
        say("Started sing-box instance " + std::to_string(started.instanceId));
        boost::json::object reply;
        reply["instanceId"] = started.instanceId;
        return makeOkReply(&request, std::move(reply));
    }
    if (command == "stop") {
        const int id = pipeJsonInt(payload, "instanceId", -1);
        if (id < 0) return makeErrorReply(&request, "Stop command misses instance id");
        return stopInstance(request, id, caller);
    }
    if (command == "stopAll") return stopAll(request, caller);
    if (command == "ping") {
        boost::json::object reply;
        reply["status"] = "ok";
        return makeOkReply(&request, std::move(reply));
    }
    return makeErrorReply(&request, "Unknown command: " + command);
}

std::string SingBoxNamedPipeServer::State::stopInstance(const boost::json::object& request, int id,
                                                        const Caller& caller) {
    if (caller.uid != 0) {
        std::lock_guard lock(ownersMutex);
        if (const auto owner = owners.find(id); owner != owners.end() && owner->second.uid != caller.uid)
            return makeErrorReply(&request, "Instance belongs to another user");
    }
    const SingBoxBackend::Result stopped = backend->stop(id);
    // A failed stop returns before forgetOwner, so the owner entry remains and the watch can still
    // end the instance later.
    if (!stopped.ok) return makeErrorReply(&request, stopped.error.empty() ? "Failed to stop sing-box" : stopped.error);
    forgetOwner(id);
    say("Stopped sing-box instance " + std::to_string(id));
    return makeOkReply(&request, {});
}

std::string SingBoxNamedPipeServer::State::stopAll(const boost::json::object& request, const Caller& caller) {
    if (caller.uid == 0) {
        const SingBoxBackend::Result stopped = backend->stopAll();
        if (!stopped.ok)
            return makeErrorReply(&request, stopped.error.empty() ? "Failed to stop sing-box instances" : stopped.error);
        {
            std::lock_guard lock(ownersMutex);
            owners.clear();
        }
        say("Stopped all sing-box instances");
        return makeOkReply(&request, {});
    }
    // Another user's tunnels are not this caller's to end: only its own
    // instances are stopped, one by one.
    std::vector<std::int32_t> own;
    {
        std::lock_guard lock(ownersMutex);
        for (const auto& [id, owner] : owners)
            if (owner.uid == caller.uid) own.push_back(id);
    }
    std::string firstError;
    // One failure does not end the round. If a caller owns 3, 5 and 8 and stopping 5 fails, 3 and
    // 8 are stopped and forgotten, 5 keeps its owner, and the reply carries the error from 5.
    for (const std::int32_t id : own) {
        const SingBoxBackend::Result stopped = backend->stop(id);
        if (!stopped.ok) {
            if (firstError.empty()) firstError = stopped.error.empty() ? "Failed to stop sing-box instances" : stopped.error;
            continue;
        }
        forgetOwner(id);
    }
    if (!firstError.empty()) return makeErrorReply(&request, firstError);
    say("Stopped all sing-box instances of uid " + std::to_string(caller.uid));
    return makeOkReply(&request, {});
}

void SingBoxNamedPipeServer::State::forgetOwner(std::int32_t id) {
    std::lock_guard lock(ownersMutex);
    owners.erase(id);
}

// Checks the owners about once a second until told to stop. Entries to end are copied out under
// the lock and stopped without it, so a slow stop does not hold up starts and owner lookups.
void SingBoxNamedPipeServer::State::watchOwners() {
    while (!ownerWatchStop.load()) {
        {
            std::unique_lock lock(watchMutex);
            watchWake.wait_until(lock, Clock::now() + std::chrono::seconds(1), [this] { return ownerWatchStop.load(); });
        }
        if (ownerWatchStop.load()) return;

        std::vector<std::pair<std::int32_t, Owner>> gone;
        {
            std::lock_guard lock(ownersMutex);
            // An owner without a process handle is never taken as gone, so the watch leaves its
            // instance alone.
            for (const auto& [id, owner] : owners)
                if (owner.process && owner.process->gone()) gone.emplace_back(id, owner);
        }
        for (const auto& [id, owner] : gone) {
            say("Owner process " + std::to_string(owner.pid) + " is gone; stopping sing-box instance " +
                std::to_string(id));
            const SingBoxBackend::Result stopped = backend->stop(id);
            if (!stopped.ok) {
                // Kept, so the next cycle tries again: forgetting it would
                // leave the tunnel running with nobody to end it.
                say("Stopping sing-box instance " + std::to_string(id) + " failed: " + stopped.error);
                continue;
            }
            std::lock_guard lock(ownersMutex);
            // Unless a new start has taken the id meanwhile.
            if (const auto entry = owners.find(id); entry != owners.end() && entry->second.process == owner.process)
                owners.erase(entry);
        }
    }
}

void SingBoxNamedPipeServer::State::stopOwnerWatch() {
    {
        // The flag is atomic but still set under watchMutex: otherwise the store and the
        // notification could both fall between the watcher's test of the flag and its sleep, and
        // the join below would wait out the rest of the second.
        std::lock_guard lock(watchMutex);
        ownerWatchStop = true;
    }
    watchWake.notify_all();
    // Not joinable when the watch never started or was joined before, so run's guard and the
    // destructor may both call this.
    if (ownerWatchThread.joinable()) ownerWatchThread.join();
}

void SingBoxNamedPipeServer::State::waitForClientThreads() {
    std::unique_lock lock(clientsMutex);
    const auto deadline = Clock::now() + std::chrono::milliseconds(kShutdownWaitMs);
    // The wait releases clientsMutex, which handleClient needs to lower the count. After 60 s the
    // remaining threads are left to finish by themselves.
    clientsDone.wait_until(lock, deadline, [this] { return activeClients == 0; });
    if (activeClients != 0) say("Timed out waiting for " + std::to_string(activeClients) + " client thread(s)");
}

// Takes the length and files first, then room in the budget, then the body. A failed step skips
// the later ones but still reaches the end, where the budget, the descriptor and the counts are
// given back.
void SingBoxNamedPipeServer::State::handleClient(const std::shared_ptr<State>& state, int fd, const Caller& caller,
                                                 Clock::time_point accepted) {
    std::string text, error;
    // A client that connects and sends nothing holds its thread no longer
    // than this.
    const auto deadline = accepted + std::chrono::milliseconds(kRequestTimeoutMs);
    std::uint32_t size = 0;
    std::vector<FileDescriptor> files;
    bool read = readPipeLengthWithFiles(fd, size, files, error, deadline);
    // Room for a large request is taken before its body is read and held
    // until its reply is sent.
    const bool reserved = read && state->budget.reserve(size, deadline);
    if (read && !reserved) error = kPipeTimedOutText;
    read = reserved && readPipeBody(fd, size, text, error, deadline);
    if (!read) {
        state->say(error == kPipeTimedOutText ? "No request within " + std::to_string(kRequestTimeoutMs / 1000) +
                                                    " s from pid " + std::to_string(caller.pid) + "; connection closed"
                                              : error);
    } else {
        std::vector<int> fds;
        for (const FileDescriptor& file : files) fds.push_back(file.get());
        const std::string reply = state->handleRequest(text, caller, fds);
        // The reply gets a fresh 10 s, because a slow start may have used up the request's
        // deadline and its result would then have no time to be sent.
        if (!writePipeMessage(fd, reply, error, Clock::now() + std::chrono::milliseconds(kRequestTimeoutMs)))
            state->say(error);
    }
    // The text is freed before its bytes return to the budget, or another request could be let in
    // while this memory is still held; clear alone would keep the capacity.
    text.clear();
    text.shrink_to_fit();
    if (reserved) state->budget.release(size);
    ::close(fd);
    {
        std::lock_guard lock(state->clientsMutex);
        --state->activeClients;
        const auto own = state->activePerUid.find(caller.uid);
        if (own != state->activePerUid.end() && --own->second == 0) state->activePerUid.erase(own);
    }
    // Wakes run if it is waiting at the connection limit, and waitForClientThreads to test the
    // count again.
    state->clientsDone.notify_all();
}

SingBoxNamedPipeServer::SingBoxNamedPipeServer(std::string pipeName, std::shared_ptr<SingBoxBackend> backend,
                                               LogCallback log)
    : m_state(std::make_shared<State>()) {
    m_state->pipeName = pipeName.empty() ? std::string(kDefaultPipeName) : std::move(pipeName);
    m_state->backend = std::move(backend);
    m_state->log = std::move(log);
}

// The watch thread uses State by plain reference, so it must be joined before m_state is released.
// Client threads need no wait here, as each holds its own share.
SingBoxNamedPipeServer::~SingBoxNamedPipeServer() { m_state->stopOwnerWatch(); }

unsigned SingBoxNamedPipeServer::requestsWaitingForRoom() const { return m_state->budget.waiting(); }

unsigned SingBoxNamedPipeServer::connectionsWaitingForShare() const {
    std::lock_guard lock(m_state->clientsMutex);
    unsigned waiting = 0;
    for (const auto& [uid, queue] : m_state->waitingPerUid) waiting += static_cast<unsigned>(queue.size());
    return waiting;
}

const std::string& SingBoxNamedPipeServer::pipeName() const { return m_state->pipeName; }

std::map<std::int32_t, SingBoxNamedPipeServer::Owner> SingBoxNamedPipeServer::owners() const {
    std::lock_guard lock(m_state->ownersMutex);
    return m_state->owners;
}

// Stored without a lock, so set it before run starts on another thread; run reads it after the
// socket listens.
void SingBoxNamedPipeServer::setListeningCallback(std::function<void(const std::string&)> callback) {
    m_state->onListening = std::move(callback);
}

std::string SingBoxNamedPipeServer::handleRequest(const std::string& text, const Caller& caller,
                                                  std::span<const int> files) {
    return m_state->handleRequest(text, caller, files);
}

void SingBoxNamedPipeServer::run(const std::atomic<bool>& stopRequested) {
    State& state = *m_state;
    state.say("Named pipe server starting");
    if (!state.ownerWatchThread.joinable()) {
        state.ownerWatchStop = false;
        // The watch is joined before the state can go, so it needs no share.
        state.ownerWatchThread = std::thread([&state] { state.watchOwners(); });
    }
    // Stops the watch however run is left.
    struct WatchGuard {
        State& state;
        ~WatchGuard() { state.stopOwnerWatch(); }
    };
    std::unique_ptr<PipeListener> listener;
    {
        // Stands before the listener is built, because that can throw and the watch must not go on
        // once run has been left.
        WatchGuard guard{state};
        listener = std::make_unique<PipeListener>(state.pipeName);
        state.say("Listening on " + listener->socketPath());
        if (state.onListening) state.onListening(listener->socketPath());

        // An idle round lasts about 50 ms, in accept or in the wait for a free place, so
        // stopRequested is noticed soon and a queued connection gets a freed place without a
        // wake-up of its own.
        while (!stopRequested.load()) {
            State::startWaiting(m_state);
            {
                // Beyond the limit, new connections wait in the backlog.
                std::unique_lock lock(state.clientsMutex);
                if (state.activeClients >= kMaxClients) {
                    state.clientsDone.wait_for(lock, std::chrono::milliseconds(50));
                    continue;
                }
            }
            const int fd = listener->accept(std::chrono::milliseconds(50));
            if (fd < 0) continue;
            const auto accepted = Clock::now();
            PipeListener::Peer peer;
            std::string refusal;
            if (!listener->admit(fd, peer, refusal)) {
                state.say(refusal);
                ::close(fd);
                continue;
            }
            // The process is looked up now, while the peer has just connected, because a pid can
            // be reused once its process ends.
            Caller caller{peer.uid, peer.pid, OwnerProcess::ofPeer(fd, peer.pid)};
            std::lock_guard lock(state.clientsMutex);
            // A uid with queued connections gets no direct start even if a place is free, so a new
            // one cannot overtake those waiting.
            if (state.activePerUid[peer.uid] < kMaxClientsPerUid && state.waitingPerUid.count(peer.uid) == 0) {
                State::startClient(m_state, {fd, std::move(caller), accepted});
                continue;
            }
            std::deque<State::Waiting>& queue = state.waitingPerUid[peer.uid];
            // With 16 running and 64 queued, the uid's 81st connection is closed without a reply.
            if (queue.size() >= kMaxWaitingPerUid) {
                ::close(fd);
                state.say("Connection of uid " + std::to_string(peer.uid) + " closed: its share of " +
                          std::to_string(kMaxClientsPerUid) + " connections is in use and " +
                          std::to_string(kMaxWaitingPerUid) + " wait");
                continue;
            }
            queue.push_back({fd, std::move(caller), accepted});
        }
        // No new connection from here on; the socket goes with the listener.
        listener.reset();
        state.closeWaiting();
    }
    state.waitForClientThreads();
    state.say("Named pipe server stopped");
}

} // namespace tarvel::vpn
