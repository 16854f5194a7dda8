#pragma once
#include "entities/units/MortalEntityStats.h"
#include "entities/units/MortalEntityStatsModifier.h"

#include <memory>
#include <vector>

namespace Vantu {

/// The steps that turn a stats record into the numbers an entity fights
/// with. Each works on a copy and returns the changed copy.
class StatsExtensions {
public:
    using Modifiers = std::vector<std::shared_ptr<MortalEntityStatsModifier>>;

    /// Sets the upgrade, rare and current level together.
    static MortalEntityStats SetUpgradeLevel(MortalEntityStats stats, int level);
    static MortalEntityStats SetMultiplyFactor(MortalEntityStats stats, float factor);
    /// Grows hit points, attack power and power rating level by level up to
    /// the upgrade level, then rounds the three to integers, halves to even
    /// (also at level 0).
    static MortalEntityStats ApplyUpgradeLevel(MortalEntityStats stats);
    /// Hit points and attack power times the multiply factor, unless it is 0.
    static MortalEntityStats ApplyMultiplyFactor(MortalEntityStats stats);
    /// Applies the modifiers in order to `stats`, each against `baseStats`.
    static MortalEntityStats ApplyModifiers(MortalEntityStats stats, const MortalEntityStats& baseStats,
                                            const Modifiers& modifiers);
    /// The same with a copy of `stats` as its own base.
    static MortalEntityStats ApplyModifiers(const MortalEntityStats& stats, const Modifiers& modifiers);
};

}  // namespace Vantu
