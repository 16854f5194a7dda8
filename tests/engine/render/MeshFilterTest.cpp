/*
 * Checks which mesh a MeshFilter holds, who owns it, and how a MeshRenderer on the same object
 * finds and places it. A shared mesh belongs to the caller and is only watched, while the filter's
 * own mesh lives and dies with the filter. The tests tell the two apart through ownsMesh() and by
 * asking whether an instance id is still alive.
 */
#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/loop/World.h>
#include <engine/render/Mesh.h>
#include <engine/render/MeshFilter.h>
#include <engine/render/RenderTypes.h>
#include <engine/render/Renderer.h>
#include <engine/serialization/Instantiate.h>

#include "tests/support/WorldTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class MeshFilterTest : public WorldTest {
protected:
    // The caller owns the result, so a test can either keep it and share the raw pointer or hand
    // it over to the filter with SetMesh.
    static std::unique_ptr<Mesh> Square(const char* name) {
        auto mesh = std::make_unique<Mesh>(name);
        mesh->SetVertices(std::vector<Vector3>{{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}});
        mesh->SetTriangles(std::vector<int>{0, 1, 2, 0, 2, 3}, 0);
        return mesh;
    }
};

TEST_F(MeshFilterTest, ASharedMeshIsHeldWeaklyAndTheOwnMeshIsACopy) {
    auto* filter = GameObject::Create("Ground")->AddComponent<MeshFilter>();
    EXPECT_EQ(filter->sharedMesh(), nullptr);
    auto shared = Square("Shared");
    filter->SetSharedMesh(shared.get());
    EXPECT_EQ(filter->sharedMesh(), shared.get());
    EXPECT_FALSE(filter->ownsMesh());

    // Asking for mesh() is what makes the filter copy the shared mesh. From then on sharedMesh()
    // gives the copy too, and clearing it leaves the four shared vertices alone.
    Mesh* own = filter->mesh();
    ASSERT_NE(own, shared.get());
    EXPECT_TRUE(filter->ownsMesh());
    EXPECT_EQ(filter->sharedMesh(), own);
    EXPECT_EQ(filter->mesh(), own);  // made once
    own->Clear();
    EXPECT_EQ(shared->vertexCount(), 4);

    // Going back to a shared mesh frees the own one.
    const InstanceId ownId = own->GetInstanceID();
    filter->SetSharedMesh(shared.get());
    EXPECT_FALSE(Object::IsAlive(ownId));
    shared.reset();
    EXPECT_EQ(filter->sharedMesh(), nullptr);
    EXPECT_EQ(filter->mesh()->vertexCount(), 0);  // nothing left to copy: an empty mesh
}

TEST_F(MeshFilterTest, TheFiltersOwnMeshGoesWithIt) {
    GameObject* ground = GameObject::Create("Ground");
    auto* filter = ground->AddComponent<MeshFilter>();
    filter->SetMesh(Square("Own"));
    const InstanceId id = filter->sharedMesh()->GetInstanceID();
    Object::Destroy(ground);
    // The step lets the destruction run before the id is checked.
    World::Step();
    EXPECT_FALSE(Object::IsAlive(id));
}

TEST_F(MeshFilterTest, TheRendererDrawsTheFiltersMeshWhereItsObjectIs) {
    RegisterEngineRenderTypes();
    GameObject* ground = GameObject::Create("Ground");
    auto* renderer = ground->AddComponent<MeshRenderer>();
    EXPECT_EQ(renderer->mesh(), nullptr);
    ground->transform()->SetPosition({10, 0, 5});
    // Without a filter the bounds fall back to a point of zero size at the object's position.
    EXPECT_EQ(renderer->bounds().center, Vector3(10, 0, 5));
    EXPECT_EQ(renderer->bounds().size(), Vector3::zero());

    auto mesh = Square("Tile");
    ground->AddComponent<MeshFilter>()->SetSharedMesh(mesh.get());
    ground->transform()->SetLocalScale({2, 1, 3});
    EXPECT_EQ(renderer->mesh(), mesh.get());
    // The square spans 0 to 1 in x and z. Scaled by (2, 1, 3) it reaches (2, 0, 3), and moved by
    // (10, 0, 5) it runs from (10, 0, 5) to (12, 0, 8).
    EXPECT_EQ(renderer->bounds().min(), Vector3(10, 0, 5));
    EXPECT_EQ(renderer->bounds().max(), Vector3(12, 0, 8));

    // A copy of the object draws the same mesh.
    GameObject* copy = Instantiate(ground);
    EXPECT_EQ(copy->GetComponent<MeshRenderer>()->mesh(), mesh.get());
    // Instantiating passes the shared mesh on by reference, so neither object owns it and the
    // test's own pointer must outlive both.
    EXPECT_FALSE(copy->GetComponent<MeshFilter>()->ownsMesh());
}

}  // namespace
