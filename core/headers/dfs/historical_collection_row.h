#pragma once

// One signed row of a historical collection's chain of operations. Rows
// travel in the collection history and row change packets as record lists
// of 7.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "chain/actor_id.h"
#include "utils/ostrel_magic.h"

// What a history row does to the collection's data table.
enum class CollectionOperation : std::int32_t {};

struct HistoricalCollectionRow {
    std::uint32_t id = 0;                // 0 for the genesis row
    std::optional<std::uint32_t> prev_id; // absent on the genesis row
    CollectionOperation operation{};
    std::string data;
    std::uint64_t timestamp = 0; // milliseconds since the Unix epoch
    ActorId actor_id;
    std::array<std::uint8_t, 64> sign{};

    OSTREL_REFLECT(HistoricalCollectionRow, id, prev_id, operation, data, timestamp, actor_id, sign)
};
