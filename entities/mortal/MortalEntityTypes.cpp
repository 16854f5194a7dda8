/*
 * Binds class names, written as strings, to the component classes they stand for, in one function
 * that makes a flat run of calls into the engine's type registry. No call uses the result of
 * another, and the function itself keeps no state and has no branches. The long include list
 * serves those calls, since each one takes a class as its template argument; the matching header
 * includes nothing, so callers don't pull in the unit and building headers.
 */
#include "entities/mortal/MortalEntityTypes.h"

#include "entities/units/Knight.h"
#include "entities/units/Archer.h"
#include "entities/units/Bread.h"
#include "entities/units/MiniBread.h"
#include "entities/units/Wasp.h"
#include "entities/units/MeleeBot.h"
#include "entities/units/RangeBot.h"
#include "entities/units/Scorpion.h"
#include "entities/units/Jellyfish.h"
#include "entities/units/Cleric.h"
#include "entities/units/Electro.h"
#include "entities/units/Wolf.h"
#include "entities/units/Mammoth.h"
#include "entities/units/Marksman.h"
#include "entities/units/Catapult.h"
#include "entities/units/Bomb.h"
#include "entities/units/Bomberman.h"
#include "entities/units/Ninja.h"
#include "entities/units/Dummy.h"
#include "entities/units/Shieldman.h"
#include "entities/units/Ballista.h"
#include "entities/units/CastleDefence.h"
#include "entities/units/KnightHero.h"
#include "entities/units/ArcherHero.h"
#include "entities/units/ArmyTypeSwitcher.h"
#include "entities/units/BlendshapeAnimator.h"
#include "entities/units/CharacterAnimator.h"
#include "entities/units/ObjectDestruction.h"
#include "entities/mortal/Tower.h"
#include "entities/mortal/TowerHealthStates.h"
#include "entities/mortal/MountPoint.h"
#include "entities/mortal/ObstacleBuilding.h"
#include "entities/mortal/CoinsChestObstacle.h"
#include "entities/mortal/Interactable.h"
#include "entities/mortal/DamageZone.h"
#include "entities/mortal/TotemObstacle.h"
#include "entities/mortal/UnitsSpawnBuilding.h"
#include "entities/mortal/Cannon.h"
#include "entities/mortal/CannonTemporary.h"
#include "entities/mortal/AttackEntityAnimator.h"
#include "entities/mortal/BarrelObstacle.h"
#include "entities/mortal/ChestObstacle.h"
#include "entities/mortal/ArmyColoredRenderer.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu::Entities {

// There is no guard here: a second call repeats every registration, so calling it twice is
// harmless only as far as the registry accepts a name it already holds. The compiler doesn't
// compare the string with the template argument, so a misspelt name still builds. Renaming a class
// leaves its string as it was, and templates that use the old string depend on that.
void RegisterMortalEntityTypes() {
    TypeRegistry::RegisterComponent<Knight>("Knight");
    TypeRegistry::RegisterComponent<Archer>("Archer");
    TypeRegistry::RegisterComponent<Bread>("Bread");
    TypeRegistry::RegisterComponent<MiniBread>("MiniBread");
    TypeRegistry::RegisterComponent<Wasp>("Wasp");
    TypeRegistry::RegisterComponent<MeleeBot>("MeleeBot");
    TypeRegistry::RegisterComponent<RangeBot>("RangeBot");
    TypeRegistry::RegisterComponent<Scorpion>("Scorpion");
    TypeRegistry::RegisterComponent<Jellyfish>("Jellyfish");
    TypeRegistry::RegisterComponent<Cleric>("Cleric");
    TypeRegistry::RegisterComponent<Electro>("Electro");
    TypeRegistry::RegisterComponent<Wolf>("Wolf");
    TypeRegistry::RegisterComponent<Mammoth>("Mammoth");
    TypeRegistry::RegisterComponent<Marksman>("Marksman");
    TypeRegistry::RegisterComponent<Catapult>("Catapult");
    TypeRegistry::RegisterComponent<Bomb>("Bomb");
    TypeRegistry::RegisterComponent<Bomberman>("Bomberman");
    TypeRegistry::RegisterComponent<Ninja>("Ninja");
    // ProcceedFoundedTarget casts a target whose entity type is Dummy to this class to ask
    // AllowsAttacker. If such an entity is built from another class, the cast gives null and that
    // question is skipped.
    TypeRegistry::RegisterComponent<Dummy>("Dummy");
    TypeRegistry::RegisterComponent<Shieldman>("Shieldman");
    TypeRegistry::RegisterComponent<Ballista>("Ballista");
    TypeRegistry::RegisterComponent<CastleDefence>("CastleDefence");
    TypeRegistry::RegisterComponent<KnightHero>("KnightHero");
    TypeRegistry::RegisterComponent<ArcherHero>("ArcherHero");
    TypeRegistry::RegisterComponent<Tower>("Tower");
    // No header above carries this class's name, so its declaration arrives through one of the
    // other includes; check this line when removing any of them.
    TypeRegistry::RegisterComponent<EntityHealthStates>("EntityHealthStates");
    TypeRegistry::RegisterComponent<TowerHealthStates>("TowerHealthStates");
    // A seat derives from Entity, not MortalEntity, and looks up its host among its parents in
    // Awake. Placed where it finds none, it turns down every rider, as it does when its
    // RidersTypes list is empty.
    TypeRegistry::RegisterComponent<MountPoint>("MountPoint");
    TypeRegistry::RegisterComponent<ObstacleBuilding>("ObstacleBuilding");
    TypeRegistry::RegisterComponent<CoinsChestObstacle>("CoinsChestObstacle");
    TypeRegistry::RegisterComponent<TotemObstacle>("TotemObstacle");
    TypeRegistry::RegisterComponent<Interactable>("Interactable");
    TypeRegistry::RegisterComponent<DamageZone>("DamageZone");
    TypeRegistry::RegisterComponent<UnitsSpawnBuilding>("UnitsSpawnBuilding");
    TypeRegistry::RegisterComponent<Cannon>("Cannon");
    TypeRegistry::RegisterComponent<CannonTemporary>("CannonTemporary");
    TypeRegistry::RegisterComponent<AttackEntityAnimator>("AttackEntityAnimator");
    TypeRegistry::RegisterComponent<CharacterAnimator>("CharacterAnimator");
    TypeRegistry::RegisterComponent<BarrelObstacle>("BarrelObstacle");
    TypeRegistry::RegisterComponent<ChestObstacle>("ChestObstacle");
    TypeRegistry::RegisterComponent<ObjectDestruction>("ObjectDestruction");
    TypeRegistry::RegisterComponent<BlendshapeAnimator>("BlendshapeAnimator");
    TypeRegistry::RegisterComponent<ArmyTypeSwitcher>("ArmyTypeSwitcher");
    TypeRegistry::RegisterComponent<ArmyColoredRenderer>("ArmyColoredRenderer");
}

}  // namespace Vantu::Entities
