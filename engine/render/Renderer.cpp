#include <engine/render/Renderer.h>

#include <engine/render/Material.h>
#include <engine/resources/Resources.h>
#include <engine/serialization/FieldVisitor.h>

Material* Renderer::sharedMaterial() const {
    return _sharedMaterial.empty() ? nullptr : Resources::Load<Material>(_sharedMaterial);
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& block) const { block = _block; }

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block) {
    ++_blockSets;
    _block = block;
}

void Renderer::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    Visit(v, "sharedMaterial", _sharedMaterial);
}
