/*
 * Adds stat modifiers one by one as the host's health ratio drops. Each handled hit tests only the
 * phase at _applyedIndex, so phases belong in falling order of HpPercent.
 */
#include "entities/skills/LowHpRageSkill.h"

#include "entities/mortal/MortalEntity.h"

#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(LowHpRageSkill, PassiveEntitySkill, _phases, _applyedIndex)

void LowHpRageSkill::Subscribe() {
    if (MortalEntity* host = GetMortalEntity()) host->OnHited += HANDLER(this, LowHpRageSkill::OnHostHited);
}

void LowHpRageSkill::Unsubscribe() {
    if (MortalEntity* host = GetMortalEntity()) host->OnHited -= HANDLER(this, LowHpRageSkill::OnHostHited);
}

void LowHpRageSkill::ApplyPassiveEffect() { _applyedIndex = 0; }

void LowHpRageSkill::OnHostHited(Vector3 /*hitPoint*/, AttackCommand* /*attackCommand*/) {
    MortalEntity* host = GetMortalEntity();
    if (host == nullptr || _applyedIndex < 0 || _applyedIndex >= static_cast<int>(_phases.size())) return;
    if (!IsSkillAvailable()) return;
    const RagePhase& phase = _phases[static_cast<std::size_t>(_applyedIndex)];
    // The ratio must be strictly lower: at 0.5 a phase of 0.5 waits. With phases 0.5 and 0.3, a
    // hit down to 0.2 adds the first, the next hit the second.
    if (phase.HpPercent <= host->EntityData.HitPointsRatio()) return;
    if (phase.Modifier != nullptr) host->EntityData.AddStatsModifier(phase.Modifier);
    ++_applyedIndex;
}

}  // namespace Vantu::Entities
