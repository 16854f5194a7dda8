/*
 * Draws one castle part filled up to a height and handles its close-up camera and its fire. Init
 * measures the vertical range of each mesh and has to run first, because Set01Value and the
 * position getters interpolate inside that range. Set01Value hands one fill to every renderer,
 * while the getters turn a fill into a world point on the first renderer, so effects can sit at
 * the cut. The fire is borrowed from a pool and is looked up through FireParticle, which checks
 * that it still belongs to this part.
 */
#include "meta/castle/BuildPart.h"

#include "core/app/Services.h"
#include "core/services/pools/IPoolService.h"
#include "entities/effects/CastleParticles.h"
#include "meta/castle/CastleShots.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/math/Bounds.h>
#include <engine/math/Quaternion.h>
#include <engine/render/Renderer.h>
#include <engine/serialization/FieldVisitor.h>

#include <algorithm>
#include <limits>

namespace Vantu::BuildingMeta {
namespace {

// Beyond the mesh at both ends by a tenth, so a fill of 0 hides it all and
// a fill of 1 shows it all.
constexpr float BOUNDS_MARGIN = 1.1f;

}  // namespace

// Only the references set in the scene are listed. Fire, fill, active flag and camera priority are
// runtime state and start from the header's defaults.
VANTU_DEFINE_FIELDS(BuildPart, Entity, _overrideParticlesPivot, _camera, _partRenderers)

// ---- one renderer -------------------------------------------------------------

void BuildPart::PartRenderer::Init() {
    ::MeshRenderer* renderer = Renderer.Get();
    if (renderer != nullptr) {
        const Bounds bounds = renderer->bounds();
        const float y = renderer->transform()->position().y;
        // The range is relative to the renderer's pivot, not to the world: a mesh from 4 to 9 with
        // its pivot at 5 gives -1 and 4, widened to -1.1 and 4.4. It is measured only here, so it
        // holds for the position and scale the mesh has now.
        _yMinMaxBounds[0] = (bounds.center.y - bounds.extents.y - y) * BOUNDS_MARGIN;
        _yMinMaxBounds[1] = (bounds.center.y + bounds.extents.y - y) * BOUNDS_MARGIN;
    }
    DisableGhostShader();
}

void BuildPart::PartRenderer::ApplyHigh(float high) {
    ::MeshRenderer* renderer = Renderer.Get();
    if (renderer != nullptr) renderer->SetPropertyBlockFloat(SHADER_HIGH_FLOAT, high);
}

// A renderer has one material here, so filling (every slot) and drawing whole
// again (the first slot) both write the renderer's one block.
void BuildPart::PartRenderer::Set01Value(float value) {
    // In a range of -1.1 to 4.4, a value of 0.5 cuts at -1.1 + 0.5 × 5.5 = 1.65.
    ApplyHigh(_yMinMaxBounds[0] + value * (_yMinMaxBounds[1] - _yMinMaxBounds[0]));
}

float BuildPart::PartRenderer::Get01YPosition(float value) const {
    // Clamped, unlike the cut itself, so a value of 1.2 still gives the top of the range.
    return _yMinMaxBounds[0] + std::clamp(value, 0.0f, 1.0f) * (_yMinMaxBounds[1] - _yMinMaxBounds[0]);
}

// The measured range is kept, so a later Set01Value cuts the mesh again.
void BuildPart::PartRenderer::DisableGhostShader() { ApplyHigh(std::numeric_limits<float>::max()); }

// ---- the part -----------------------------------------------------------------

void BuildPart::Init() {
    // Value() reads 0 from here on although the meshes are drawn whole until the first Set01Value.
    _value = 0.0f;
    for (PartRenderer& part : _partRenderers) part.Init();
}

void BuildPart::Set01Value(float value) {
    _value = value;
    for (PartRenderer& part : _partRenderers) part.Set01Value(value);
}

void BuildPart::SetActive(bool active) {
    _isActive = active;
    // Switches the renderers only; the game objects stay active, and the fire is left alone.
    for (PartRenderer& part : _partRenderers) {
        if (::MeshRenderer* renderer = part.Renderer.Get()) renderer->SetEnabled(active);
    }
}

void BuildPart::DisableGhostShader() {
    for (PartRenderer& part : _partRenderers) part.DisableGhostShader();
}

void BuildPart::SetScale(float scale) {
    for (PartRenderer& part : _partRenderers) {
        if (::MeshRenderer* renderer = part.Renderer.Get()) renderer->transform()->SetLocalScale({scale, scale, scale});
    }
}

void BuildPart::SetCameraActive(bool active) {
    _cameraPriority = active ? CAMERA_ACTIVE_PRIORITY : CAMERA_INACTIVE_PRIORITY;
    SetShotPriority(_camera.Get(), _cameraPriority);
}

Vector3 BuildPart::Get01BuildPosition(float value) const {
    Vector3 offset;
    const Transform* target = Get01BuildTarget(value, offset);
    // Without a usable first renderer the part's own position stands in.
    return target != nullptr ? target->position() + offset : transform()->position();
}

Transform* BuildPart::Get01BuildTarget(float value, Vector3& offset) const {
    // Cleared first, so a caller that gets null also gets a zero offset.
    offset = {};
    if (_partRenderers.empty()) return nullptr;
    const PartRenderer& first = _partRenderers.front();
    ::MeshRenderer* renderer = first.Renderer.Get();
    if (renderer == nullptr) return nullptr;
    offset = Vector3::up() * first.Get01YPosition(value);
    return renderer->transform();
}

Vector3 BuildPart::Get01ParticlesPosition(float value) const {
    const Transform* pivot = _overrideParticlesPivot.Get();
    if (pivot == nullptr) return Get01BuildPosition(value);
    Vector3 offset;
    const Transform* target = Get01BuildTarget(value, offset);
    Vector3 position = pivot->position();
    // The pivot gives x and z, the cut gives the height. With no target the pivot's own height
    // stays.
    if (target != nullptr) position.y = target->position().y + offset.y;
    return position;
}

// ---- fire ---------------------------------------------------------------------

Entities::CastlePartFireParticle* BuildPart::FireParticle() const {
    Entities::CastlePartFireParticle* fire = _fireParticle.Get();
    // The reference alone proves nothing, since the pool can hand the same object to another user;
    // a changed use count or an inactive object means the fire is gone.
    if (fire == nullptr || fire->UseCount() != _fireUse || !fire->gameObject()->activeSelf()) return nullptr;
    return fire;
}

void BuildPart::UpdateFireParticles(bool isParticlesNeeded) {
    Entities::CastlePartFireParticle* fire = FireParticle();
    // Past this line the fire exists exactly when it has to go, so the release below needs no null
    // check.
    if (isParticlesNeeded == (fire != nullptr)) return;
    if (!isParticlesNeeded) {
        fire->ReturnToPool();
        _fireParticle.Reset();
        return;
    }
    IPoolService* pools = Services::Pools();
    if (pools == nullptr) return;
    fire = pools->TakeElement<Entities::CastlePartFireParticle>();
    // Nothing is stored on failure, so the next call tries again.
    if (fire == nullptr) return;
    Transform* own = transform();
    Transform* placed = fire->transform();
    placed->SetParent(own, false);
    // Set in world space after parenting, so the part's scale does not stretch the fire's height.
    placed->SetPosition(own->position() + own->up() * FIRE_HEIGHT);
    placed->SetLocalRotation(Quaternion::identity());
    placed->SetLocalScale(Vector3::one());
    fire->SetLifeTime(FIRE_LIFE_TIME);
    _fireParticle = fire;
    // Read after the take, so it names this use and not an earlier one.
    _fireUse = fire->UseCount();
}

}  // namespace Vantu::BuildingMeta
