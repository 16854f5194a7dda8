#pragma once
#include "entities/mortal/MortalEntity.h"

namespace Vantu::Entities {

/// A mortal entity with the mortal machinery switched off: it never dies,
/// never searches, never attacks and shows nothing. Used on its own as a
/// fixed point other code aims at (a unit's base position), and as the base
/// of the neutral objects, which bring back only their life.
class NullEntity : public MortalEntity {
public:
    int GetPoolStartElementsCount() const override { return 5; }

    bool IsAlive() const override { return true; }
    /// The alive flag of the entity's data, whatever IsAlive answers.
    bool BaseIsAlive() const { return EntityData.IsAlive; }
    float GetHitDelay() override { return -1.0f; }
    bool IsTargetFindAvailable() override { return false; }
    void FindTargets() override {}

protected:
    // Neutral kinds have no entry of their own in the type table.
    void AwaketSetup() override {}
    void AwakeVisual() override {}
    void ResetVisual() override {}
    void UpdateTargetPositions() override {}
    void UpdateTargets() override {}
    void StopHitCoroutine(bool /*immediately*/) override {}
};

}  // namespace Vantu::Entities
