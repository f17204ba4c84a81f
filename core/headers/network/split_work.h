#pragma once

// Spreads a batch of independent pieces of work (sealing or opening the
// frames of one run) over the calling thread and whatever threads of Qt's
// global pool are idle at that moment. The calling thread always works too,
// so a busy pool only makes the batch take as long as doing it alone.

#include <cstddef>
#include <functional>

namespace Network {

// Calls work(i) once for every i in [0, count), in no set order and on more
// than one thread when `helpers` > 0 and the pool has threads free; returns
// once every call has returned. `work` must be safe to call concurrently for
// distinct indices.
// Pool threads worth asking to help seal or open a batch of this many
// bytes: none for a small one, whose hand-over would cost more than it saves.
std::size_t crypto_helpers(std::size_t bytes);

void split_work(std::size_t count, std::size_t helpers, const std::function<void(std::size_t)>& work);

} // namespace Network
