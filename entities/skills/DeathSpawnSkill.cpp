/*
 * Leaves MiniBread units behind when the host dies, on the host's own side. They appear around a
 * point slightly behind the body, and the player's spawn is also announced as a drawn wave.
 */
#include "entities/skills/DeathSpawnSkill.h"

#include "battle/drawing/WaveDrawCallback.h"
#include "core/events/GameEvents.h"
#include "entities/effects/CombatParticles.h"
#include "entities/framework/CharacterManager.h"
#include "entities/mortal/MortalEntity.h"
#include "entities/skills/SkillEffects.h"

#include <engine/math/Random.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(DeathSpawnSkill, DeathEffectSkill, _spawnCount)

void DeathSpawnSkill::ApplyEffect() {
    MortalEntity* host = GetMortalEntity();
    ArmyType side = ArmyType::Neutral;
    // A host without a side spawns nothing and shows no effect either.
    if (host == nullptr || !host->TryGetArmyType(side)) return;
    const Vector3 forward = host->transform()->forward();
    const Vector3 offset = forward * -SPAWN_BACK_OFFSET;
    const Vector3 origin = host->Position() + offset;
    for (int i = 0; i < _spawnCount; ++i) {
        // Only the direction is random, so units land on a ring of fixed radius around the origin,
        // not spread across its inside; two may land close together.
        const Vector3 scatter = Quaternion::Euler(0.0f, Random::Range(0.0f, 360.0f), 0.0f) * forward * SPAWN_SCATTER;
        const Vector3 position = origin + scatter;
        Managers::CharacterManager::CreateMortalEntity(
            side, MortalEntityType::MiniBread,
            [position](MortalEntity* spawned) { spawned->transform()->SetPosition(position); });
    }
    // One wave is raised for the whole group, placed at the skill's own transform rather than the
    // shifted origin. The callback is a local, so its address is valid only inside this block.
    if (side == ArmyType::Player) {
        WaveDrawCallback wave;
        wave.MortalEntityType = MortalEntityType::MiniBread;
        wave.Position = transform()->position();
        Raise(GameEvents::OnPlayerDrawnWave, &wave);
    }
    // Plays once however many units came out, even for a count of zero.
    PlaySkillEffect<BreadDeathParticle>(origin);
}

}  // namespace Vantu::Entities
