#include "meta/castle/BuildPart.h"

#include "entities/effects/CastleParticles.h"

#include <engine/core/Transform.h>
#include <engine/render/Renderer.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::BuildingMeta {

VANTU_DEFINE_FIELDS(BuildPart, Entity, _overrideParticlesPivot, _camera, _partRenderers)

void BuildPart::PartRenderer::Init() {}
void BuildPart::PartRenderer::Set01Value(float) {}
float BuildPart::PartRenderer::Get01YPosition(float) const { return 0.0f; }
void BuildPart::PartRenderer::DisableGhostShader() {}

void BuildPart::Init() {}
void BuildPart::Set01Value(float value) { _value = value; }
void BuildPart::SetActive(bool active) { _isActive = active; }
void BuildPart::DisableGhostShader() {}
void BuildPart::SetScale(float) {}
void BuildPart::SetCameraActive(bool) {}
Vector3 BuildPart::Get01BuildPosition(float) const { return {}; }
Transform* BuildPart::Get01BuildTarget(float, Vector3& offset) const {
    offset = {};
    return nullptr;
}
Vector3 BuildPart::Get01ParticlesPosition(float) const { return {}; }
void BuildPart::UpdateFireParticles(bool) {}

}  // namespace Vantu::BuildingMeta
