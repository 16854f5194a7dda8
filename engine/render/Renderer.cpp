/*
 * Keeps the list of enabled renderers, which OnEnable and OnDisable fill and empty, together with
 * each renderer's material path and property block. MeshRenderer finds its mesh through the
 * object's MeshFilter and derives its world box from it.
 */
#include <engine/render/Renderer.h>

#include <engine/core/GameObject.h>
#include <engine/core/StaticSlot.h>
#include <engine/core/Transform.h>
#include <engine/render/Material.h>
#include <engine/render/Mesh.h>
#include <engine/render/MeshFilter.h>
#include <engine/resources/Resources.h>
#include <engine/serialization/FieldVisitor.h>

namespace {

// A function-local static, so the slot is built on first use and not during static initialization.
std::map<InstanceId, Renderer*>& Enabled() {
    static StaticSlot<std::map<InstanceId, Renderer*>> slot("Renderer");
    return *slot;
}

}  // namespace

const std::map<InstanceId, Renderer*>& Renderer::enabledRenderers() { return Enabled(); }

void Renderer::OnEnable() { Enabled()[GetInstanceID()] = this; }

void Renderer::OnDisable() { Enabled().erase(GetInstanceID()); }

Material* Renderer::sharedMaterial() const {
    return _sharedMaterial.empty() ? nullptr : Resources::Load<Material>(_sharedMaterial);
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& block) const { block = _block; }

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block) {
    ++_blockSets;
    _block = block;
}

// The in-place setters raise the same counter as SetPropertyBlock, so propertyBlockSetCount covers
// all three.
void Renderer::SetPropertyBlockFloat(std::string_view name, float value) {
    ++_blockSets;
    _block.SetFloat(name, value);
}

void Renderer::SetPropertyBlockColor(std::string_view name, const Color& value) {
    ++_blockSets;
    _block.SetColor(name, value);
}

void Renderer::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    Visit(v, "sharedMaterial", _sharedMaterial);
}

Mesh* MeshRenderer::mesh() const {
    const MeshFilter* filter = gameObject()->GetComponent<MeshFilter>();
    return filter != nullptr ? filter->sharedMesh() : nullptr;
}

Bounds MeshRenderer::bounds() const {
    const Transform* moved = transform();
    const Mesh* drawn = mesh();
    if (drawn == nullptr) return Bounds(moved->position(), Vector3::zero());
    const Vector3 lo = drawn->bounds().min();
    const Vector3 hi = drawn->bounds().max();
    Bounds world(moved->TransformPoint(lo), Vector3::zero());
    // Turning the object can make any corner the outermost one, so all eight are moved. The bits
    // of corner pick the side per axis: 5 (binary 101) gives hi.x, lo.y, hi.z. Corner 0 is lo,
    // which already seeded the box.
    for (int corner = 1; corner < 8; ++corner) {
        const Vector3 local((corner & 1) != 0 ? hi.x : lo.x, (corner & 2) != 0 ? hi.y : lo.y,
                            (corner & 4) != 0 ? hi.z : lo.z);
        world.Encapsulate(moved->TransformPoint(local));
    }
    return world;
}
