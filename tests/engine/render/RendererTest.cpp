/*
 * Checks how a renderer stores property blocks and how it gets its shared material from data.
 * Blocks are copied on the way in and out, so a caller may reuse one block freely, and setting an
 * empty block is how a renderer's block is removed. Textures inside a block are watched and not
 * owned.
 */
#include <engine/core/GameObject.h>
#include <engine/render/Material.h>
#include <engine/render/MaterialPropertyBlock.h>
#include <engine/render/RenderTypes.h>
#include <engine/render/Renderer.h>
#include <engine/serialization/Instantiate.h>
#include <engine/ui/Texture.h>

#include "tests/support/TempDataRoot.h"
#include "tests/support/WorldTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class RendererTest : public WorldTest {};

TEST_F(RendererTest, APropertyBlockIsCopiedInAndOutAndAnEmptyOneRemovesIt) {
    auto* renderer = GameObject::Create("Ground")->AddComponent<MeshRenderer>();
    MaterialPropertyBlock block;
    EXPECT_TRUE(block.isEmpty());
    // Reading from a renderer that has no block must leave the target empty and must not create a
    // block on the renderer.
    renderer->GetPropertyBlock(block);
    EXPECT_TRUE(block.isEmpty());
    EXPECT_FALSE(renderer->HasPropertyBlock());

    Texture lut(256, 16);
    block.SetTexture("_LUT", &lut);
    block.SetFloat("_Amount", 0.5f);
    renderer->SetPropertyBlock(block);
    block.SetFloat("_Amount", 1.0f);  // the renderer holds its own copy
    MaterialPropertyBlock read;
    // This value is there to be wiped: reading a block replaces everything in the target and does
    // not merge into it.
    read.SetColor("_Stale", Color::red());
    renderer->GetPropertyBlock(read);
    EXPECT_TRUE(renderer->HasPropertyBlock());
    EXPECT_FALSE(read.HasProperty("_Stale"));
    EXPECT_EQ(read.GetTexture("_LUT"), &lut);
    EXPECT_FLOAT_EQ(read.GetFloat("_Amount"), 0.5f);
    EXPECT_EQ(read.GetColor("_Tint"), Color::white());

    read.Clear();
    renderer->SetPropertyBlock(read);
    EXPECT_FALSE(renderer->HasPropertyBlock());
    // Both calls count, the one that set values and the one that removed them with an empty block.
    EXPECT_EQ(renderer->propertyBlockSetCount(), 2);
}

TEST_F(RendererTest, ATextureInABlockReadsNullOnceItIsGone) {
    MaterialPropertyBlock block;
    auto texture = std::make_unique<Texture>(8, 8);
    block.SetTexture("_MainTex", texture.get());
    texture.reset();
    EXPECT_EQ(block.GetTexture("_MainTex"), nullptr);
    // The entry outlives its texture, so HasProperty being true does not promise a usable texture,
    // and the pointer still has to be checked for null.
    EXPECT_TRUE(block.HasProperty("_MainTex"));
}

TEST_F(RendererTest, TheSharedMaterialLoadsByPathFromData) {
    RegisterEngineRenderTypes();
    TestSupport::TempDataRoot data("renderer");
    data.WriteResource("Materials/Ground", R"({"$class": "Material", "shader": "Standard"})");
    data.WriteResource("Poolable/Tile", R"({"name": "Tile", "components": [
        {"type": "MeshRenderer", "sharedMaterial": "Materials/Ground"}]})");
    // Loading gives the source object, and the renderer examined below belongs to an instance of
    // it, so the material has to survive instantiation too.
    auto* source = Resources::Load<GameObject>("Poolable/Tile");
    ASSERT_NE(source, nullptr);
    // Found through the base type Renderer, although the data names a MeshRenderer.
    auto* renderer = Instantiate(source)->GetComponent<Renderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->sharedMaterial(), nullptr);
    EXPECT_EQ(renderer->sharedMaterial()->shader(), "Standard");
    // A renderer created in code has no default material, so null is a normal state.
    EXPECT_EQ(GameObject::Create("Bare")->AddComponent<MeshRenderer>()->sharedMaterial(), nullptr);
}

}  // namespace
