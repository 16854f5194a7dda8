#pragma once
#include "entities/mortal/Interactable.h"
#include "entities/units/MortalEntityStatsModifier.h"

#include <engine/core/Ref.h>
#include <engine/loop/Routine.h>
#include <engine/serialization/FieldMacros.h>

#include <memory>
#include <vector>

class Animation;
class GameObject;
class Text;

namespace Vantu::Entities {

/// A gate that lifts the units walking through it to their next card tier,
/// a fixed number of times. A unit at its side's level is replaced, where it
/// stands, by a new unit of its type and side at the level of the next tier,
/// with the same share of its health (never quite full); a unit already at
/// the top tier, or raging, keeps its level and rages for a while instead.
/// A unit whose level differs from its side's (one a gate already lifted)
/// passes unchanged. When its points are spent the gate plays its closing
/// and switches off.
class PowerGate : public Interactable {
public:
    /// The highest share of its health an upgraded unit keeps.
    static constexpr float MAX_HEALTH_FRACTION = 0.999f;
    /// Seconds the rage boost lasts.
    static constexpr float RAGE_DURATION = 5.0f;

    void OnInteractionWithCharacter(Character* character) override;

    int UpgradePoints() const { return _upgradePoints; }

    VANTU_DECLARE_FIELDS()

protected:
    void OnEnable() override;

private:
    struct MadeUnit {
        Ref<Character> unit;
        int use = 0;
    };

    bool CanUpgrade(Character* character);
    /// Whether this gate made `character` in its current pool use.
    bool MadeHere(const Character* character);
    /// The upgraded replacement of `character`, or null when none could be made.
    Character* CreateUpgraded(Character* character, bool& topTier);
    void ApplyRageBoost(Character* unit);
    static void EndRageBoost(Ref<Character> unit, int use,
                             std::vector<std::shared_ptr<MortalEntityStatsModifier>> modifiers);
    void UpdateCountText();
    Routine CloseRoutine();

    std::vector<std::shared_ptr<MortalEntityStatsModifier>> _rageModifiers;
    int _upgradePoints = 5;
    float _disableDelay = 0.5f;
    Ref<::Animation> _animation;
    std::vector<Ref<GameObject>> _objectsToDisable;
    Ref<::Text> _countText;

    std::vector<MadeUnit> _madeUnits;
};

}  // namespace Vantu::Entities
