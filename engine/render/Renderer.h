#pragma once
#include <engine/core/Behaviour.h>
#include <engine/math/Bounds.h>
#include <engine/render/MaterialPropertyBlock.h>

#include <map>
#include <string>

class Material;
class Mesh;

/// Draws something of its object with a shared material (an asset path)
/// and an optional property block of per-renderer overrides. Headless the
/// values are kept for the window and read back by code and tests.
///
/// Serialized fields: "sharedMaterial" (a Material asset path, "" for none).
class Renderer : public Behaviour {
public:
    // Drawn by the window's passes, not by a per-frame hook: thousands of
    // them in a battle would otherwise be called three times a frame for nothing.
    Renderer() { SetIdleFrameHooks(ALL_FRAME_HOOKS); }

    /// The enabled renderers active in hierarchy, by instance id (creation
    /// order): what the window draws, without walking every object.
    static const std::map<InstanceId, Renderer*>& enabledRenderers();

    const std::string& sharedMaterialPath() const { return _sharedMaterial; }
    void SetSharedMaterialPath(std::string path) { _sharedMaterial = std::move(path); }
    /// The material asset at the path; null when none is set or it fails to load.
    Material* sharedMaterial() const;

    /// Copies the renderer's block into `block` (cleared when the renderer has none).
    void GetPropertyBlock(MaterialPropertyBlock& block) const;
    /// Copies `block` in; an empty block removes the renderer's block.
    void SetPropertyBlock(const MaterialPropertyBlock& block);
    bool HasPropertyBlock() const { return !_block.isEmpty(); }
    /// Sets one value of the renderer's block in place, keeping its other
    /// values: what code that changes a value every frame uses (no copy).
    void SetPropertyBlockFloat(std::string_view name, float value);
    void SetPropertyBlockColor(std::string_view name, const Color& value);
    /// The block itself, read without a copy (the window reads it every frame).
    const MaterialPropertyBlock& propertyBlock() const { return _block; }
    /// How many times SetPropertyBlock was called (tests read it).
    int propertyBlockSetCount() const { return _blockSets; }

    void VisitFields(FieldVisitor& visitor) override;
    const char* TypeName() const override { return "Renderer"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string _sharedMaterial;
    MaterialPropertyBlock _block;
    int _blockSets = 0;
};

/// Draws the mesh of its object's MeshFilter with its shared material and
/// property block, every sub-mesh; headless the window's part is left out
/// and the renderer answers what it would draw.
class MeshRenderer : public Renderer {
public:
    /// The mesh the object's MeshFilter holds; null without a filter or mesh.
    Mesh* mesh() const;
    /// The mesh's bounds carried into the world by the object's transform
    /// (the box around the eight moved corners); an empty box at the object
    /// without a mesh.
    Bounds bounds() const;

    const char* TypeName() const override { return "MeshRenderer"; }
};
