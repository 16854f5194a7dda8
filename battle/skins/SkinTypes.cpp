/*
 * Ties each concrete skin component to the name that scene files know it by. LevelSkinsBase is
 * left out because its ApplySkin is pure virtual, so it cannot be created.
 */
#include "battle/skins/SkinTypes.h"

#include "battle/skins/GameRulesChanger.h"
#include "battle/skins/LevelSkinsContainer.h"
#include "battle/skins/LevelSkinsMaterials.h"
#include "battle/skins/LevelSkinsObject.h"
#include "battle/skins/SceneObjectsContainer.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu {

void RegisterSkinTypes() {
    // Each string equals the class's TypeName(), and the two must change together. A new component
    // of this folder needs its own line here before a scene file can name it.
    TypeRegistry::RegisterComponent<LevelSkinsObject>("LevelSkinsObject");
    TypeRegistry::RegisterComponent<LevelSkinsGround>("LevelSkinsGround");
    TypeRegistry::RegisterComponent<LevelSkinsUserFront>("LevelSkinsUserFront");
    TypeRegistry::RegisterComponent<LevelSkinsEnemyFront>("LevelSkinsEnemyFront");
    TypeRegistry::RegisterComponent<LevelSkinsContainer>("LevelSkinsContainer");
    TypeRegistry::RegisterComponent<SceneObjectsContainer>("SceneObjectsContainer");
    TypeRegistry::RegisterComponent<GameRulesChanger>("GameRulesChanger");
}

}  // namespace Vantu
