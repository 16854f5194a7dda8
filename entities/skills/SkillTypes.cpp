/*
 * Fills the type registry with the components that unit templates refer to by name. It is one flat
 * list, and each entry pairs a class with the text that stands for it, so a new skill needs both
 * its include and its line here.
 */
#include "entities/skills/SkillTypes.h"

#include "entities/mortal/EntityLifeTimer.h"
#include "entities/skills/ArcherMultiarrowSkill.h"
#include "entities/skills/ClericBubbleSkill.h"
#include "entities/skills/ComingSoonSkill.h"
#include "entities/skills/DeathExplosionSkill.h"
#include "entities/skills/DeathSpawnSkill.h"
#include "entities/skills/DeathStunSkill.h"
#include "entities/skills/KnightHeroSkill.h"
#include "entities/skills/KnightWhirlwindSkill.h"
#include "entities/skills/LifeTimeMultiplierSkill.h"
#include "entities/skills/LowHpRageSkill.h"
#include "entities/skills/MammothRiderSkill.h"
#include "entities/skills/ModificatorSkill.h"
#include "entities/skills/NinjaInvisibleSkill.h"
#include "entities/skills/PassiveModifierSkill.h"
#include "entities/skills/ProjectileChangerSkill.h"
#include "entities/skills/PyroBotCircleSkill.h"
#include "entities/skills/TargetingWeightChangerSkill.h"
#include "entities/skills/TierObjectContainer.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu::Entities {

// Registration has to come before templates that use these names are loaded. The text is separate
// from the class name: renaming a class while keeping its text leaves templates working, while
// changing the text breaks those that hold the old one.
void RegisterSkillTypes() {
    TypeRegistry::RegisterComponent<ArcherMultiarrowSkill>("ArcherMultiarrowSkill");
    TypeRegistry::RegisterComponent<ClericBubbleSkill>("ClericBubbleSkill");
    TypeRegistry::RegisterComponent<KnightHeroSkill>("KnightHeroSkill");
    TypeRegistry::RegisterComponent<KnightWhirlwindSkill>("KnightWhirlwindSkill");
    TypeRegistry::RegisterComponent<PyroBotCircleSkill>("PyroBotCircleSkill");
    TypeRegistry::RegisterComponent<ComingSoonSkill>("ComingSoonSkill");
    TypeRegistry::RegisterComponent<LifeTimeMultiplierSkill>("LifeTimeMultiplierSkill");
    TypeRegistry::RegisterComponent<LowHpRageSkill>("LowHpRageSkill");
    TypeRegistry::RegisterComponent<MammothRiderSkill>("MammothRiderSkill");
    TypeRegistry::RegisterComponent<ModificatorSkill>("ModificatorSkill");
    TypeRegistry::RegisterComponent<NinjaInvisibleSkill>("NinjaInvisibleSkill");
    TypeRegistry::RegisterComponent<PassiveModifierSkill>("PassiveModifierSkill");
    // Shares a header with PassiveModifierSkill but is a component of its own, so it needs its own
    // entry.
    TypeRegistry::RegisterComponent<PassiveModifiersListSkill>("PassiveModifiersListSkill");
    TypeRegistry::RegisterComponent<ProjectileChangerSkill>("ProjectileChangerSkill");
    TypeRegistry::RegisterComponent<TargetingWeightChangerSkill>("TargetingWeightChangerSkill");
    TypeRegistry::RegisterComponent<DeathExplosionSkill>("DeathExplosionSkill");
    TypeRegistry::RegisterComponent<DeathSpawnSkill>("DeathSpawnSkill");
    TypeRegistry::RegisterComponent<DeathStunSkill>("DeathStunSkill");
    // Not an EntitySkill: it derives from MortalEntityPart and switches its own object by tier.
    TypeRegistry::RegisterComponent<TierObjectContainer>("TierObjectContainer");
    // Listed with the skills because LifeTimeMultiplierSkill refers to this component and
    // multiplies it.
    TypeRegistry::RegisterComponent<EntityLifeTimer>("EntityLifeTimer");
}

}  // namespace Vantu::Entities
