#pragma once
#include <engine/core/Behaviour.h>
#include <engine/render/MaterialPropertyBlock.h>

#include <string>

class Material;

/// Draws something of its object with a shared material (an asset path)
/// and an optional property block of per-renderer overrides. Headless the
/// values are kept for the window and read back by code and tests.
///
/// Serialized fields: "sharedMaterial" (a Material asset path, "" for none).
class Renderer : public Behaviour {
public:
    const std::string& sharedMaterialPath() const { return _sharedMaterial; }
    void SetSharedMaterialPath(std::string path) { _sharedMaterial = std::move(path); }
    /// The material asset at the path; null when none is set or it fails to load.
    Material* sharedMaterial() const;

    /// Copies the renderer's block into `block` (cleared when the renderer has none).
    void GetPropertyBlock(MaterialPropertyBlock& block) const;
    /// Copies `block` in; an empty block removes the renderer's block.
    void SetPropertyBlock(const MaterialPropertyBlock& block);
    bool HasPropertyBlock() const { return !_block.isEmpty(); }
    /// How many times SetPropertyBlock was called (tests read it).
    int propertyBlockSetCount() const { return _blockSets; }

    void VisitFields(FieldVisitor& visitor) override;
    const char* TypeName() const override { return "Renderer"; }

private:
    std::string _sharedMaterial;
    MaterialPropertyBlock _block;
    int _blockSets = 0;
};

/// A renderer of the object's mesh.
class MeshRenderer : public Renderer {
public:
    const char* TypeName() const override { return "MeshRenderer"; }
};
