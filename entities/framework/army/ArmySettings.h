#pragma once
#include <engine/math/Color.h>
#include <engine/resources/AssetRef.h>
#include <engine/resources/ScriptableObject.h>
#include <engine/serialization/FieldVisitor.h>
#include "core/types/EntityTypes.h"

class Material;

namespace Vantu::Entities {

/// The look of one side: materials of its units, towers, capture effect and
/// cannon, the enraged unit material, and the colours of its drawing trail,
/// hit effects and debug overlays. One asset per side under "Data/Army/".
class ArmySettings : public ScriptableObject {
public:
    Vantu::ArmyType ArmyType = Vantu::ArmyType::Neutral;
    AssetRef<Material> ArmyMaterial;
    AssetRef<Material> TowerMaterial;
    AssetRef<Material> InvadeParticlesMaterial;
    AssetRef<Material> CannonRangeMaterial;
    AssetRef<Material> CannonOutlineMaterial;
    AssetRef<Material> ArmyMaterialRage;
    Color DrawTrailColor = Color::white();
    Color HitParticleColor = Color::white();
    Color UIDebugColor = Color::white();

    VANTU_FIELDS(ScriptableObject, ArmyType, ArmyMaterial, TowerMaterial, InvadeParticlesMaterial,
                 CannonRangeMaterial, CannonOutlineMaterial, ArmyMaterialRage, DrawTrailColor, HitParticleColor,
                 UIDebugColor)
};

}  // namespace Vantu::Entities
