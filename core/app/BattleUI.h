#pragma once
#include "core/app/CurrentInstance.h"

class Transform;

namespace Vantu::Entities {
class MortalEntity;
}  // namespace Vantu::Entities

namespace Vantu {

class Entity;

/// The battle HUD as the battle entities reach it: its world-tracking
/// clouds, and the place where the bars and badges that follow entities on
/// screen are put.
class IBattleUI {
public:
    virtual ~IBattleUI() = default;

    /// A pooled cloud over `entity` showing the energy it gave.
    virtual void SpawnEnergyCloud(Entities::MortalEntity* entity, float energyGain) = 0;
    /// A pooled cloud pointing from `entity` to the target it just chose.
    virtual void SpawnTargetCloud(Entities::MortalEntity* /*entity*/, Entities::MortalEntity* /*target*/) {}
    /// A pooled cloud over `target` hit by a critical shot.
    virtual void SpawnOneShotCloud(Entities::MortalEntity* /*target*/) {}
    /// Re-parents `element` under the screen, as its first or last child.
    virtual void Attach(Entity* /*element*/, bool /*lastSibling*/) {}

protected:
    /// What an Attach does: `element` under `parent` (its world pose not
    /// kept), drawn first or last among its siblings.
    static void AttachUnder(Transform* parent, Entity* element, bool lastSibling);
};

/// Where the battle entities ask for the HUD's clouds. The HUD is the
/// current instance from its initialisation to its destruction; which
/// clouds it makes while hidden is its own call.
class BattleUI : public CurrentInstance<IBattleUI> {
public:
    /// Smaller gains are not worth a cloud.
    static constexpr float MIN_ENERGY_CLOUD_GAIN = 1.0f;

    /// Nothing for a gain below MIN_ENERGY_CLOUD_GAIN or without a HUD.
    static void SpawnEnergyCloud(Entities::MortalEntity* entity, float energyGain) {
        IBattleUI* screen = Instance();
        if (screen == nullptr || energyGain < MIN_ENERGY_CLOUD_GAIN) return;
        screen->SpawnEnergyCloud(entity, energyGain);
    }
    static void SpawnTargetCloud(Entities::MortalEntity* entity, Entities::MortalEntity* target) {
        if (IBattleUI* screen = Instance()) screen->SpawnTargetCloud(entity, target);
    }
    static void SpawnOneShotCloud(Entities::MortalEntity* target) {
        if (IBattleUI* screen = Instance()) screen->SpawnOneShotCloud(target);
    }
    /// Without a HUD the element stays where it is.
    static void Attach(Entity* element, bool lastSibling) {
        if (IBattleUI* screen = Instance(); screen != nullptr && element != nullptr) screen->Attach(element, lastSibling);
    }
};

}  // namespace Vantu
