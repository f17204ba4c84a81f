#pragma once

// The times of a run of frames, each from the change that asks for it to
// the frame that shows it, kept as the counters the frame targets are read
// against: the 95th percentile and the slowest.

#include <algorithm>
#include <vector>

#include <benchmark/benchmark.h>

namespace bench_support {

class FrameTimes {
public:
    void add(double ms) { m_ms.push_back(ms); }
    bool empty() const { return m_ms.empty(); }

    // The nearest-rank percentile (0 < p <= 100).
    double percentile(double p) const {
        if (m_ms.empty()) return 0;
        std::vector<double> sorted = m_ms;
        std::sort(sorted.begin(), sorted.end());
        auto rank = static_cast<std::size_t>(p / 100.0 * static_cast<double>(sorted.size()) + 0.999999);
        rank = std::clamp<std::size_t>(rank, 1, sorted.size());
        return sorted[rank - 1];
    }
    double slowest() const { return m_ms.empty() ? 0 : *std::max_element(m_ms.begin(), m_ms.end()); }

    void report(benchmark::State& state) const {
        state.counters["p95_frame_ms"] = percentile(95);
        state.counters["slowest_frame_ms"] = slowest();
        state.counters["frames_timed"] = static_cast<double>(m_ms.size());
    }

private:
    std::vector<double> m_ms;
};

} // namespace bench_support
