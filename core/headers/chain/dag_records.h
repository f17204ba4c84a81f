#pragma once

// Small records of the DAG that appear in log lines (and, for the first two,
// inside packets between peers).

#include <optional>
#include <string>

#include <fmt/format.h>

#include "chain/actor_id.h"
#include "utils/bignumber.h"
#include "utils/ostrel_magic.h"

// A section number as it travels in signals and packets.
using SectionId = BigNumber;

// The control text stored for a section.
struct DagControl {
    BigNumber section_id;
    std::string control;
    OSTREL_REFLECT(DagControl, section_id, control)
};

// The control hash computed over a range of sections.
struct HashInterval {
    BigNumber from;
    BigNumber to;
    std::string hash;
    OSTREL_REFLECT(HashInterval, from, to, hash)
};

// A peer's system actor with the identifier of its node.
struct NodeId {
    ActorId actor_id;
    std::string node_identifier;
    OSTREL_REFLECT(NodeId, actor_id, node_identifier)
};

// "Some(DagControl { ... })" or "None".
template <>
struct fmt::formatter<std::optional<DagControl>> {
    constexpr auto parse(fmt::format_parse_context& ctx) {
        auto it = ctx.begin();
        if (it != ctx.end() && *it != '}') throw fmt::format_error("an optional record takes no format options");
        return it;
    }
    template <typename Context>
    auto format(const std::optional<DagControl>& control, Context& ctx) const {
        if (!control) return fmt::format_to(ctx.out(), "None");
        return fmt::format_to(ctx.out(), "Some({})", struct_to_string(*control));
    }
};
