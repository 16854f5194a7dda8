/*
 * Enabling the part, the army-registered event and a new shade all lead to Apply. It walks from
 * the parent entity to its controller and settings, multiplies the material's colour by the shade
 * and writes the product to the renderer's property block. A missing link in that chain leaves the
 * renderer untouched.
 */
#include "entities/mortal/ArmyColoredRenderer.h"

#include "core/events/GameEvents.h"
#include "entities/framework/army/ArmyController.h"
#include "entities/framework/army/ArmySettings.h"
#include "entities/mortal/MortalEntity.h"

#include <engine/render/Material.h>
#include <engine/render/MaterialPropertyBlock.h>
#include <engine/render/Renderer.h>

namespace Vantu::Entities {

void ArmyColoredRenderer::OnEnable() {
    GameEvents::OnMortalEntityArmyRegistered =
        GameEvents::OnMortalEntityArmyRegistered + HANDLER(this, ArmyColoredRenderer::OnArmyRegistered);
    Apply();
}

void ArmyColoredRenderer::OnDisable() {
    // Must name the same handler that OnEnable added, or the event would go on calling a disabled
    // part.
    GameEvents::OnMortalEntityArmyRegistered =
        GameEvents::OnMortalEntityArmyRegistered - HANDLER(this, ArmyColoredRenderer::OnArmyRegistered);
}

void ArmyColoredRenderer::SetShade(const Color& shade) {
    _shade = shade;
    // On an inactive part the shade is only stored, and OnEnable applies it later.
    if (isActiveAndEnabled()) Apply();
}

void ArmyColoredRenderer::OnArmyRegistered(MortalEntity* entity) {
    if (entity != nullptr && entity == Entity()) Apply();
}

MortalEntity* ArmyColoredRenderer::Entity() {
    if (_entity.Get() == nullptr) _entity = GetComponentInParent<MortalEntity>(true);
    return _entity.Get();
}

void ArmyColoredRenderer::Apply() {
    MortalEntity* entity = Entity();
    ArmyController* controller = entity != nullptr ? entity->GetArmyController() : nullptr;
    const ArmySettings* settings = controller != nullptr ? controller->GetArmySettings() : nullptr;
    // Without a side (still in its pool, or left its army) the part keeps the colour it had.
    if (settings == nullptr || settings->ArmyMaterial.empty()) return;
    const Material* material = settings->ArmyMaterial.Get();
    if (material == nullptr) return;
    const Color color = material->GetColor(COLOR_PROPERTY) * _shade;
    // _applied starts out white, so without _hasApplied a first colour of white would be skipped.
    if (_hasApplied && color == _applied) return;
    Renderer* renderer = GetComponent<Renderer>();
    if (renderer == nullptr) return;
    MaterialPropertyBlock block;
    // The block is read first so that other properties already set on it survive the write.
    renderer->GetPropertyBlock(block);
    block.SetColor(COLOR_PROPERTY, color);
    renderer->SetPropertyBlock(block);
    _applied = color;
    _hasApplied = true;
}

}  // namespace Vantu::Entities
