#pragma once
#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/math/LayerMask.h>
#include <engine/navigation/NavMeshPath.h>
#include <engine/navigation/NavMeshSurface.h>
#include <engine/physics/BoxCollider.h>
#include <engine/resources/ProjectSettings.h>

#include <gtest/gtest.h>

#include <string>

namespace NavTest {

constexpr int GROUND = 8;
constexpr int OBSTACLES = 12;
constexpr int GROUND_MASK = (1 << GROUND) | (1 << OBSTACLES);

/// The shipped agent kinds: 0 "Humanoid" (radius 0.5), 1 "Large" (radius 1).
inline void LoadProject() {
    ASSERT_TRUE(ProjectSettings::Load(std::string(VANTU_SOURCE_DIR) + "/data"));
}

/// A solid box whose base sits at `base` (its centre is size.y / 2 above).
inline BoxCollider* Block(const char* name, const Vector3& base, const Vector3& size, int layer) {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(layer);
    go->transform()->SetPosition(base + Vector3(0.0f, size.y * 0.5f, 0.0f));
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize(size);
    return box;
}

/// A floor whose top is y = 0, centred on `center` (x, z).
inline BoxCollider* Floor(const Vector3& center, float sizeX, float sizeZ, int layer = GROUND) {
    return Block("Floor", {center.x, -1.0f, center.z}, {sizeX, 1.0f, sizeZ}, layer);
}

inline NavMeshSurface* Bake(int agentTypeID = 0, int layerMask = GROUND_MASK) {
    auto* surface = GameObject::Create("Surface")->AddComponent<NavMeshSurface>();
    surface->agentTypeID = agentTypeID;
    surface->layerMask = layerMask;
    surface->BuildNavMesh();
    return surface;
}

inline float PathLength(const NavMeshPath& path) {
    float length = 0.0f;
    for (std::size_t i = 1; i < path.corners().size(); ++i) {
        length += Vector3::Distance(path.corners()[i - 1], path.corners()[i]);
    }
    return length;
}

}  // namespace NavTest
