/*
 * Binds the class names that scenes and data assets use to the C++ types, components first and
 * then assets.
 */
#include <engine/render/RenderTypes.h>

#include <engine/render/Camera.h>
#include <engine/render/Material.h>
#include <engine/render/MeshFilter.h>
#include <engine/render/RenderTexture.h>
#include <engine/render/Renderer.h>
#include <engine/render/SkinnedMeshRenderer.h>
#include <engine/render/SpriteRenderer.h>
#include <engine/render/TrailRenderer.h>
#include <engine/serialization/TypeRegistry.h>

void RegisterEngineRenderTypes() {
    TypeRegistry::RegisterComponent<Camera>("Camera");
    // Registered so that references may name the base ({"type": "Renderer"}).
    TypeRegistry::RegisterComponent<Renderer>("Renderer");
    // For the renderers, the string equals what the class's TypeName returns; change the two
    // together.
    TypeRegistry::RegisterComponent<MeshRenderer>("MeshRenderer");
    TypeRegistry::RegisterComponent<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    TypeRegistry::RegisterComponent<MeshFilter>("MeshFilter");
    TypeRegistry::RegisterComponent<TrailRenderer>("TrailRenderer");
    TypeRegistry::RegisterComponent<SpriteRenderer>("SpriteRenderer");
    TypeRegistry::RegisterAsset<Material>("Material");
    // This is the name a data asset gives as its "$class", so renaming it breaks existing files.
    TypeRegistry::RegisterAsset<RenderTexture>("RenderTexture");
}
