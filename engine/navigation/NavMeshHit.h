#pragma once
#include <engine/math/Vector3.h>

/// The answer of NavMesh::SamplePosition and NavMesh::Raycast: where the
/// query met the surface, and the area there (`mask`: the area's bit).
/// `hit` false leaves the other fields meaningless (distance infinite).
struct NavMeshHit {
    Vector3 position;
    Vector3 normal;
    float distance = 0.0f;
    int mask = 0;
    bool hit = false;
};
