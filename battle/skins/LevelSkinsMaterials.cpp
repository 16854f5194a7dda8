/*
 * Swaps scene materials for those of the current location. Each Start reads the settings and goes
 * through ApplyCurrent to the class's own ApplySkin, which picks the material and leaves the write
 * to SetMaterial. Null settings, a missing renderer or an empty material path each leave the
 * scene's look as it was.
 */
#include "battle/skins/LevelSkinsMaterials.h"

#include <engine/core/GameObject.h>
#include <engine/render/Renderer.h>

namespace Vantu {

namespace {

// A location without a material of that kind leaves the scene's own one:
// an empty material would make the mesh vanish.
void SetMaterial(MeshRenderer* renderer, const AssetRef<Material>& material) {
    if (renderer != nullptr && !material.empty()) renderer->SetSharedMaterialPath(material.path());
}

template <class TSkin> void ApplyCurrent(TSkin& skin, const LocationSettings* settings) {
    if (settings != nullptr) skin.ApplySkin(*settings);
}

}  // namespace

void LevelSkinsGround::ApplySkin(const LocationSettings& locationSettings) {
    // The search is not asked for inactive objects, so a renderer activated after Start keeps its
    // scene material.
    for (MeshRenderer* renderer : gameObject()->GetComponentsInChildren<MeshRenderer>()) {
        SetMaterial(renderer, locationSettings.GroundMaterial);
    }
}

void LevelSkinsGround::Start() { ApplyCurrent(*this, CurrentSettings()); }

void LevelSkinsUserFront::ApplySkin(const LocationSettings& locationSettings) {
    // Looks on this object alone, not below it; SetMaterial ignores a null result.
    SetMaterial(gameObject()->GetComponent<MeshRenderer>(), locationSettings.UserFrontMaterial);
}

void LevelSkinsUserFront::Start() { ApplyCurrent(*this, CurrentSettings()); }

void LevelSkinsEnemyFront::ApplySkin(const LocationSettings& locationSettings) {
    SetMaterial(gameObject()->GetComponent<MeshRenderer>(), locationSettings.EnemyFrontMaterial);
}

void LevelSkinsEnemyFront::Start() { ApplyCurrent(*this, CurrentSettings()); }

}  // namespace Vantu
