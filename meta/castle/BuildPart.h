#pragma once
#include "core/entity/Entity.h"
#include "meta/castle/CastleShots.h"

#include <engine/core/Ref.h>
#include <engine/math/Vector3.h>
#include <engine/render/Renderer.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>

#include <vector>

class Transform;

namespace Vantu::Entities {
class CastlePartFireParticle;
}

namespace Vantu::BuildingMeta {

/// One build part of a castle: meshes cut off at a height (the material
/// value "_BuildHigh") so that the part rises from the ground as it fills.
class BuildPart : public Entity {
public:
    /// One mesh of the part and the vertical extent its cut runs over.
    struct PartRenderer {
        static constexpr const char* SHADER_HIGH_FLOAT = "_BuildHigh";

        Ref<::MeshRenderer> Renderer;

        /// Measures the mesh's vertical extent and draws it whole.
        void Init();
        /// "_BuildHigh" = min + value × (max − min), not clamped.
        void Set01Value(float value);
        /// min + clamp01(value) × (max − min).
        float Get01YPosition(float value) const;
        /// Draws the whole mesh again ("_BuildHigh" at the largest float).
        void DisableGhostShader();

        float YMin() const { return _yMinMaxBounds[0]; }
        float YMax() const { return _yMinMaxBounds[1]; }

        VANTU_RECORD(Renderer)

    private:
        /// Writes the cut height into the renderer's block, keeping the
        /// block's other values.
        void ApplyHigh(float high);

        float _yMinMaxBounds[2] = {0.0f, 0.0f};
    };

    /// Priorities of the close-up camera: on top while the part is built,
    /// below every other camera otherwise.
    static constexpr int CAMERA_ACTIVE_PRIORITY = SHOT_ACTIVE_PRIORITY;
    static constexpr int CAMERA_INACTIVE_PRIORITY = SHOT_INACTIVE_PRIORITY;
    /// How high above the part its fire burns.
    static constexpr float FIRE_HEIGHT = 3.0f;
    /// A fire lives until the part drops it.
    static constexpr float FIRE_LIFE_TIME = 99999.0f;

    bool IsActive() const { return _isActive; }
    /// The fill 0..1 as last set.
    float Value() const { return _value; }

    void Init();
    void Set01Value(float value);
    void SetActive(bool active);
    void DisableGhostShader();
    void SetScale(float scale);
    void SetCameraActive(bool active);
    Vector3 Get01BuildPosition(float value) const;
    /// The first renderer's transform; `offset` = up × H(value).
    Transform* Get01BuildTarget(float value, Vector3& offset) const;
    Vector3 Get01ParticlesPosition(float value) const;
    void UpdateFireParticles(bool isParticlesNeeded);
    /// The fire effect shown on the part, or null (also once the effect has
    /// gone back to its pool by itself, hidden with the castle).
    Entities::CastlePartFireParticle* FireParticle() const;
    /// The close-up camera's priority as last set.
    int CameraPriority() const { return _cameraPriority; }

    const std::vector<PartRenderer>& Renderers() const { return _partRenderers; }

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "BuildPart"; }

private:
    Ref<Transform> _overrideParticlesPivot;
    Ref<::GameObject> _camera;
    std::vector<PartRenderer> _partRenderers;
    Ref<Entities::CastlePartFireParticle> _fireParticle;
    // The effect's use when it was taken: a pooled effect given back and
    // taken by someone else is no longer this part's fire.
    int _fireUse = 0;
    int _cameraPriority = CAMERA_INACTIVE_PRIORITY;
    bool _isActive = true;
    float _value = 0.0f;
};

}  // namespace Vantu::BuildingMeta
