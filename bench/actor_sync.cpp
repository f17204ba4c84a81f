// The actor synchronisation's costs: the digest over 100 000 known ids (what
// every peer connection and every digest request pays), and storing
// actors received from peers: 10 000 in batches of 100 while the first
// synchronisation buffers them (one transaction), 10 000 in batches of 100
// after it (one transaction per message), and 2 000 announced one by one as
// NewActor messages (one handler call each).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <QCoreApplication>

#include <fmt/format.h>
#include <sodium.h>

#include "chain/actor_index.h"
#include "managers/ostrel_node.h"
#include "network/responder.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kActors = 100000;

std::set<ActorId> random_ids(std::size_t count) {
    std::mt19937_64 random(42);
    std::set<ActorId> ids;
    while (ids.size() < count)
        ids.insert(ActorId(
            fmt::format("{:016x}{:016x}{:08x}", random(), random(), static_cast<std::uint32_t>(random()))));
    return ids;
}

const std::vector<Actor<KeyPublic>>& peer_actors() {
    static const std::vector<Actor<KeyPublic>> actors = [] {
        if (sodium_init() < 0) std::abort();
        std::vector<Actor<KeyPublic>> made;
        made.reserve(kActors);
        for (std::size_t i = 0; i < kActors; ++i) {
            Actor<KeyPrivate> actor;
            actor.create(ActorType::User);
            Actor<KeyPublic> open;
            open.id_ = actor.id_;
            open.type_ = actor.type_;
            open.key_ = KeyPublic(actor.key_.public_key_);
            made.push_back(open);
        }
        return made;
    }();
    return actors;
}

// A fresh store in a folder of its own, the current directory while it lives.
class Store {
public:
    Store() : m_previous(fs::current_path()) {
        std::random_device device;
        m_folder = fs::temp_directory_path() / ("mirelk-bench-actors-" + std::to_string(device()));
        fs::create_directories(m_folder / "actors");
        fs::current_path(m_folder);
    }
    ~Store() {
        std::error_code ec;
        fs::current_path(m_previous, ec);
        fs::remove_all(m_folder, ec);
    }
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

private:
    fs::path m_previous;
    fs::path m_folder;
};

void digest_of_known_ids(benchmark::State& state) {
    const auto ids = random_ids(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(ActorIndex::actors_digest(ids));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(digest_of_known_ids)->Arg(static_cast<std::int64_t>(kActors))->Unit(benchmark::kMillisecond);

// How the peers' actors reach the store.
enum class Arrival {
    // In messages of 100 while the first synchronisation buffers them.
    DuringFirstSync,
    // In messages of 100 after it.
    AfterFirstSync,
    // Announced one by one (NewActor), each handled as the dispatcher handles
    // one message, with a Qt event loop turn after every 16, as peer frames
    // arrive in runs.
    OneByOne,
};

void receive_actors(benchmark::State& state, Arrival arrival) {
    const auto& actors = peer_actors();
    const auto count = static_cast<std::size_t>(state.range(0));
    node_enabled.store(true);
    for (auto _ : state) {
        state.PauseTiming();
        {
            Store store;
            ActorIndex index(nullptr);
            // A peer announcing more actors than arrive keeps the first
            // synchronisation buffering; one announcing none ends it.
            index.network_actors_hash(arrival == Arrival::DuringFirstSync ? count + 1000 : 0, {}, Responder{});
            state.ResumeTiming();
            if (arrival == Arrival::OneByOne) {
                for (std::size_t i = 0; i < count; ++i) {
                    if (!index.network_new_actor(actors[i])) state.SkipWithError("actor refused");
                    if (i % 16 == 15) QCoreApplication::processEvents();
                }
                QCoreApplication::processEvents();
            } else {
                for (std::size_t from = 0; from < count; from += ActorIndex::batch_size) {
                    const auto end = std::min(count, from + ActorIndex::batch_size);
                    index.network_actors(std::vector<Actor<KeyPublic>>(
                        actors.begin() + static_cast<std::ptrdiff_t>(from), actors.begin() + static_cast<std::ptrdiff_t>(end)));
                }
                if (arrival == Arrival::DuringFirstSync) (void)index.save_pending_actors();
            }
            state.PauseTiming();
            if (index.actors_count() != static_cast<long long>(count)) state.SkipWithError("actors not stored");
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void receive_actors_buffered(benchmark::State& state) { receive_actors(state, Arrival::DuringFirstSync); }
void receive_actors_after_first_sync(benchmark::State& state) { receive_actors(state, Arrival::AfterFirstSync); }
void receive_new_actors_one_by_one(benchmark::State& state) { receive_actors(state, Arrival::OneByOne); }
// Every actor's file is flushed to the disk, so these run on parts of the set.
BENCHMARK(receive_actors_buffered)
    ->Arg(static_cast<std::int64_t>(kActors / 10))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(receive_actors_after_first_sync)
    ->Arg(static_cast<std::int64_t>(kActors / 10))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(receive_new_actors_one_by_one)
    ->Arg(static_cast<std::int64_t>(kActors / 50))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
