#pragma once
#include "entities/units/MortalEntityStats.h"

#include <memory>

namespace Vantu {

/// Hands out one shared, read-only copy per distinct stats record, so that
/// the entities of a battle, most of them made from a few records, do not
/// each keep their own basic stats (MortalEntityData). Remembers the last
/// few distinct records; a record it has let go of is still held by the
/// entities that share it, and an equal one met later gets a new copy.
class BasicStatsCache {
public:
    /// How many distinct records are remembered (a battle's kinds and levels).
    static constexpr int REMEMBERED = 32;

    /// A copy of `stats` without its owner, shared with every earlier caller
    /// that passed an equal record while it was remembered.
    static std::shared_ptr<const MortalEntityStats> Share(const MortalEntityStats& stats);
    /// The record of an entity that was never initialised.
    static std::shared_ptr<const MortalEntityStats> Empty();
};

}  // namespace Vantu
