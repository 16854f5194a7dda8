#pragma once
#include <engine/core/Behaviour.h>
#include <engine/math/LayerMask.h>

/// Bakes the surface of one agent kind from the physics colliders of the
/// active scene whose objects are on `layerMask` (box, sphere, capsule and
/// mesh colliders, enabled and active in hierarchy; triggers left out), as
/// tiles whose cells carving obstacles can cut. The bake is synchronous.
/// While the surface is enabled and active its data answers the queries of
/// its kind; of two surfaces of one kind the later built answers.
class NavMeshSurface : public Behaviour {
public:
    int agentTypeID = 0;
    /// The area the baked polygons get (0 "Walkable").
    int defaultArea = 0;
    LayerMask layerMask = ~0;

    /// Collects and bakes now. A scene with nothing to stand on gives an
    /// empty surface and one warning in the log.
    void BuildNavMesh();
    /// Drops the baked data (queries of this kind then find nothing).
    void RemoveData();
    /// Whether baked data exists (empty or not).
    bool hasData() const;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    int _handle = 0;  // the navigation world's id for this surface's data; 0 none
};
