/*
 * Runs a crate that turns into units for the side that breaks it. The level hears of the unit kind
 * beforehand, and the kill then creates the units one by one around the crate's last position. The
 * capture event and the effect follow once the units exist.
 */
#include "entities/neutral/NeutralUnit.h"

#include "core/app/LevelSequence.h"
#include "core/events/GameEvents.h"
#include "core/util/Debug.h"
#include "entities/effects/CombatParticles.h"
#include "entities/effects/PooledPlacement.h"
#include "entities/framework/CharacterManager.h"
#include "entities/units/MortalEntityStatsModifier.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/math/Random.h>
#include <engine/physics/Collider.h>
#include <engine/ui/Text.h>

#include <memory>
#include <string>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(NeutralUnit, NeutralEntity, _unitType, _unitCount, _playDestroyParticles, _unitCountText)

void NeutralUnit::StartUnitType() {
    if (ILevelSequence* sequence = LevelSequence::Instance()) sequence->RegisterNeutralUnityType(_unitType);
    // The label is optional, and it is written once here, so a later change of the count would not
    // show.
    if (Text* text = _unitCountText.Get()) text->SetText(std::to_string(_unitCount));
}

void NeutralUnit::ResetCollider() {
    if (::Collider* collider = Collider()) collider->SetEnabled(true);
}

void NeutralUnit::OnKilledBy(MortalEntity* /*killedBy*/, ArmyType killedByArmy) {
    if (::Collider* collider = Collider()) collider->SetEnabled(false);
    // Taken from the saved kill position, because the crate has already been put away when the
    // prize is paid.
    const Vector3 cratePosition = KilledPosition();
    // A crate with no kind set releases nothing, yet it still raises the capture event and plays
    // its effect.
    if (_unitType == MortalEntityType::None) {
        Debug::LogError("NeutralUnit: " + gameObject()->name() + " holds no unit kind");
    } else {
        ReleaseUnits(killedByArmy, cratePosition);
    }
    Raise(GameEvents::OnNeutralUnitCapturedByArmy, this, killedByArmy);
    if (_playDestroyParticles) TakePooledAt<CaptureUnitBoxParticles>(cratePosition);
}

void NeutralUnit::ReleaseUnits(ArmyType side, Vector3 cratePosition) {
    // A count of zero or less releases nothing.
    for (int i = 0; i < _unitCount; ++i) {
        const Vector3 position = UnitPosition(cratePosition);
        // The callback captures the position by value, so it does not depend on this loop's local
        // variable.
        MortalEntity* unit = Managers::CharacterManager::CreateMortalEntity(
            side, _unitType, [position](MortalEntity* created) { created->transform()->SetPosition(position); });
        // One failed creation costs only that unit; the rest still come out.
        if (unit == nullptr) continue;
        // Units a side got for free pay nothing to whoever kills them.
        unit->EntityData.AddStatsModifier(
            std::make_shared<MortalEntityStatsModifier>(ModifierParameterType::Energy, ModifierApplyType::Multiply, 0.0f));
        unit->PlaySpawnParticles();
    }
}

Vector3 NeutralUnit::UnitPosition(Vector3 cratePosition) const {
    // A single unit needs no spreading and takes the crate's exact spot.
    if (_unitCount <= 1) return cratePosition;
    // Only x and z of the offset are used, so units keep the crate's height. A random point (0.6,
    // 0.4, -0.2) scales to (0.3, 0.2, -0.1), and a crate at (10, 0, 5) puts the unit at (10.3, 0,
    // 4.9).
    const Vector3 offset = Random::insideUnitSphere() * SPREAD_RADIUS;
    return Vector3(cratePosition.x + offset.x, cratePosition.y, cratePosition.z + offset.z);
}

}  // namespace Vantu::Entities
