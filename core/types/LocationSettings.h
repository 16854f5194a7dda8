#pragma once
#include "core/types/BattleTypes.h"
#include <engine/resources/AssetRef.h>
#include <engine/serialization/FieldVisitor.h>

class GameObject;
class Material;

namespace Vantu {

/// The look of one battle location: which location it is, its castle hub
/// template and the materials of its ground, fronts and lines, held as
/// asset paths.
struct LocationSettings {
    Vantu::LocationType LocationType = Vantu::LocationType::None;
    AssetRef<GameObject> Castle;
    AssetRef<Material> GroundMaterial;
    AssetRef<Material> UserFrontMaterial;
    AssetRef<Material> EnemyFrontMaterial;
    AssetRef<Material> UserLineMaterial;
    AssetRef<Material> EnemyLineMaterial;
    AssetRef<Material> DefenseFrontMaterial;

    VANTU_RECORD(LocationType, Castle, GroundMaterial, UserFrontMaterial,
                 EnemyFrontMaterial, UserLineMaterial, EnemyLineMaterial, DefenseFrontMaterial)
};

}  // namespace Vantu
